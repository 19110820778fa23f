#include "platform/ProgramMain.h"

#include "platform/DesktopRuntime.h"
#include "platform/Pictures.h"
#include "platform/SuiteFonts.h"

#include <QApplication>
#include <QFileInfo>

namespace platform {

int runProgram(int argc, char* argv[], const QString& instanceName,
               const std::function<std::unique_ptr<Form>(Runtime&)>& makeAndLoad)
{
    useSuiteFonts();
    QApplication app(argc, argv);
    DesktopRuntime runtime(instanceName);
    std::unique_ptr<Form> window;
    runGuarded(runtime, [&] {
        QApplication::setWindowIcon(programIcon());
        window = makeAndLoad(runtime);
    });
    if (runtime.ended() || !window)
        return 1;
    window->showCentred();
    return QApplication::exec();
}

QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace platform
