#include "platform/ProgramMain.h"

#include "platform/DesktopRuntime.h"
#include "platform/GraphicalDisplay.h"
#include "platform/Looks.h"
#include "platform/Pictures.h"
#include "platform/ScreenFit.h"
#include "platform/SuiteFonts.h"
#include "platform/ToolkitTranslation.h"

#include <QApplication>
#include <QFileInfo>

namespace platform {

int runProgram(int argc, char* argv[], const QString& instanceName,
               const std::function<std::unique_ptr<Form>(Runtime&)>& makeAndLoad)
{
    useSuiteFonts();
    const std::unique_ptr<QApplication> application = makeApplication(argc, argv);
    installToolkitTranslation();
    setFitWindowsToScreen(true);
    // Every control of the suite sets its own font, and message boxes keep the desktop's. The font of the
    // application is then the one that every window's title line loads first, so that a control that lays
    // out its text before it gets its own font (a text box does as it is made) loads no other font.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(makeFont({QStringLiteral("Times New Roman"), 14.25}));
    QApplication::setFont(desktopFont, "QMessageBox");  // after the font of all classes, which clears it
    DesktopRuntime runtime(instanceName);
    std::unique_ptr<Form> window;
    runGuarded(runtime, [&] {
        QApplication::setWindowIcon(programIcon());
        window = makeAndLoad(runtime);
    });
    if (runtime.ending() || !window)
        return 1;
    window->showCentred();
    return QApplication::exec();
}

QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace platform
