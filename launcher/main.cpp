// The launcher: the menu of the suite, started from the suite folder.
#include "platform/DesktopRuntime.h"
#include "platform/Pictures.h"
#include "launcher/StartWindow.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zembrola"));
    platform::DesktopRuntime runtime(QStringLiteral("Zembrola"));

    std::unique_ptr<launcher::StartWindow> window;
    platform::runGuarded(runtime, [&] {
        QApplication::setWindowIcon(platform::programIcon());
        window = std::make_unique<launcher::StartWindow>(runtime);
        window->load();
    });
    if (runtime.ended())
        return 1;
    window->showCentred();
    return QApplication::exec();
}
