// A drill program: the drill window named by the build, run on the event loop.
#include "platform/DesktopRuntime.h"
#include "letterdrills/LetterDrills.h"
#include "platform/Pictures.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString name = QStringLiteral(DRILL_NAME);
    QApplication::setApplicationName(name);
    QApplication::setWindowIcon(platform::programIcon());
    platform::DesktopRuntime runtime;

    std::unique_ptr<shell::DrillWindow> window = letterdrills::makeLetterDrill(name, runtime);
    if (!window)
        return 1;
    window->load();
    if (runtime.ended())
        return 1;
    window->showCentred();
    return QApplication::exec();
}
