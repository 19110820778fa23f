// The launcher: the menu of the suite, started from the suite folder.
#include "DesktopRuntime.h"
#include "Pictures.h"
#include "StartWindow.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zembrola"));
    vb::DesktopRuntime runtime(QStringLiteral("Zembrola"));

    std::unique_ptr<launcher::StartWindow> window;
    vb::runGuarded(runtime, [&] {
        QApplication::setWindowIcon(vb::programIcon());
        window = std::make_unique<launcher::StartWindow>(runtime);
        window->load();
    });
    if (runtime.ended())
        return 1;
    window->showCentred();
    return QApplication::exec();
}
