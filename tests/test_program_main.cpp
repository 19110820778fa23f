// A program of the suite as it starts and runs (the main of every program), without the test's own
// application: what the toolkit shows in its window speaks Ukrainian.
#include "TextBoxMenu.h"
#include "platform/Builders.h"
#include "platform/ProgramMain.h"

#include <gtest/gtest.h>

// A right click on a text box of the program's window opens the context menu in Ukrainian.
TEST(ProgramMain, TheToolkitInTheWindowSpeaksUkrainian)
{
    char name[] = "program_main_tests";
    char* argv[] = {name, nullptr};
    int argc = 1;
    std::string menu;
    const int exitCode = platform::runProgram(argc, argv, {}, [&menu](platform::Runtime&) {
        auto window = std::make_unique<platform::Form>(nullptr, 4000, 2000, true);
        platform::TextBox* box = platform::makeTextBox(window.get(), QStringLiteral("Text1"), {500, 500, 3000, 600},
                                                       {QStringLiteral("Times New Roman"), 14.25}, 0, 0xFFFFFF);
        box->setText(QStringLiteral("слово"));
        QTimer::singleShot(0, box, [&menu, box] {
            menu = textBoxMenu(box);
            QCoreApplication::exit(0);
        });
        return window;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(menu, kUkrainianTextBoxMenu);
}
