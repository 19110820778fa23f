// Every drill program: the drill named like its program file, found in the catalogue, on the event loop.
#include "drills/Catalogue.h"
#include "platform/ProgramMain.h"

int main(int argc, char* argv[])
{
    return platform::runProgram(argc, argv, {}, [](platform::Runtime& runtime) -> std::unique_ptr<platform::Form> {
        std::unique_ptr<shell::DrillWindow> window =
            drills::makeDrillWindow(drills::findDrill(platform::programName()), runtime);
        window->load();
        return window;
    });
}
