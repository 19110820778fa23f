// The launcher: the menu of the suite, at the top of the suite folder.
#include "launcher/StartWindow.h"
#include "platform/ProgramMain.h"

int main(int argc, char* argv[])
{
    return platform::runProgram(argc, argv, QStringLiteral("Zembrola"), [](platform::Runtime& runtime) {
        auto window = std::make_unique<launcher::StartWindow>(runtime);
        window->load();
        return window;
    });
}
