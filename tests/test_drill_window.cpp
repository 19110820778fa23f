#include "DrillHarness.h"
#include "drills/Catalogue.h"
#include "shell/RulesWindow.h"

#include "platform/Twips.h"

#include <QDir>
#include <QWindow>
#include <algorithm>
#include <map>

namespace {

const char* const kDrills[] = {"lukrena",   "lukrena10", "lukrena1",     "lukrena2",  "lukrena3",
                               "lukrena4",  "lukrena5",  "lukrena6",     "apostrof",  "lukrena8",
                               "podvoenni", "sinonim",   "antonim",      "frazeolog", "frazeologizm",
                               "spilnokorenevi", "lukrena9", "prefix",   "lukrena14"};

// A bare drill window of that drill in a drill folder of the suite.
struct Shell : DrillHarness<shell::DrillWindow> {
    explicit Shell(const QString& drill = QStringLiteral("lukrena5"), const QString& folder = {})
    {
        const drills::Drill& definition = drills::findDrill(drill);
        open(folder.isEmpty() ? drill : folder, definition.run.itemFile, QString(),
             [&](platform::Runtime& runtime) {
                 return std::make_unique<shell::DrillWindow>(definition.looks, definition.run, runtime);
             });
    }
};


}  // namespace

TEST(DrillWindow, EveryDrillHasItsSharedControls)
{
    for (const char* name : kDrills) {
        SCOPED_TRACE(name);
        Shell shell(QString::fromUtf8(name));
        shell::DrillWindow& w = *shell.window;
        const shell::DrillLooks& looks = w.looks();
        EXPECT_EQ(w.size(), QSize(platform::twipsToPixels(looks.width), platform::twipsToPixels(looks.height)));
        EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(w.windowType() == Qt::Tool, QString::fromUtf8(name) == "apostrof");
        EXPECT_EQ(w.Label14->caption(), looks.title);
        EXPECT_EQ(w.Command6 != nullptr, looks.flow.check.has_value());
        // The close button lies on top of its silent twin and takes the click.
        const QPoint closeCentre = w.closeButton->geometry().center();
        EXPECT_EQ(w.childAt(closeCentre), w.closeButton);
        EXPECT_EQ(w.closeButton->objectName(), looks.close.name);
        // Hidden until Start or the check.
        EXPECT_FALSE(w.Command7->isVisible());
        EXPECT_FALSE(w.Command1->isVisible());
        EXPECT_TRUE(w.Command2->isVisible());
        EXPECT_FALSE(w.Timer1->isEnabled());
    }
}

// Read from left to right as the pupil reads them, the clock boxes show hours, minutes and seconds:
// 3725 ticks after Start are 1 hour, 2 minutes and 5 seconds.
TEST(DrillWindow, ClockBoxesShowHoursMinutesAndSecondsFromLeftToRight)
{
    const drills::Drill& drill = drills::findDrill(QStringLiteral("lukrena5"));
    DrillHarness<shell::DrillWindow> harness;
    harness.open(drill.looks.name, drill.run.itemFile, QStringLiteral("кінь,4\n"),
                 [&](platform::Runtime& runtime) { return drills::makeDrillWindow(drill, runtime); });
    shell::DrillWindow& w = *harness.window;
    click(w.Command2);
    for (int tick = 0; tick < 3725; ++tick)
        w.Timer1->fire();
    std::vector<platform::Label*> boxes{w.Label11, w.Label12, w.Label13};
    std::sort(boxes.begin(), boxes.end(),
              [](platform::Label* a, platform::Label* b) { return a->twips().left() < b->twips().left(); });
    QStringList shown;
    for (platform::Label* box : boxes)
        shown << box->caption();
    EXPECT_EQ(shown.join(u':'), QStringLiteral("01:02:05"));
}

TEST(DrillWindow, PlacesColoursAndFontsOfTheSoftSignDrill)
{
    Shell shell;
    shell::DrillWindow& w = *shell.window;
    EXPECT_EQ(w.Frame2->twips(), QRectF(90, 0, 12975, 495));
    EXPECT_EQ(w.Label14->twips(), QRectF(120, 120, 7095, 375));
    EXPECT_EQ(w.Frame1->twips(), QRectF(90, 8600, 12950, 960));
    EXPECT_EQ(w.Label17->twips(), QRectF(12000, 240, 735, 615));
    EXPECT_EQ(w.Label11->twips(), QRectF(12240, 600, 645, 645));
    EXPECT_EQ(w.Command2->twips(), QRectF(5670, 6960, 1815, 615));
    EXPECT_EQ(w.Command3->twips(), QRectF(5760, 7560, 1815, 615));
    EXPECT_EQ(w.Command1->twips(), QRectF(3570, 7560, 6015, 615));
    EXPECT_EQ(w.closeButton->twips(), QRectF(12600, 100, 375, 360));
    EXPECT_EQ(w.Command2->backColor(), 0x000080FFu);
    EXPECT_EQ(w.Command7->backColor(), 0x00FFC0FFu);
    EXPECT_EQ(w.Label17->foreColor(), 0x000000FFu);
    EXPECT_EQ(w.Label18->foreColor(), 0x00800080u);
    EXPECT_EQ(w.Line3->y1(), 9600);
    EXPECT_EQ(w.Label1->caption(), QStringLiteral("Всього: "));
    EXPECT_EQ(w.Label14->font().pixelSize(), 19);
    EXPECT_EQ(w.Label11->caption(), QStringLiteral("00"));
}

TEST(DrillWindow, WindowsThatDifferFromTheCommonFrame)
{
    Shell prefix(QStringLiteral("prefix"));
    EXPECT_EQ(prefix.window->Frame2->twips(), QRectF(70, 0, 12945, 495));
    EXPECT_EQ(prefix.window->Label14->twips().left(), 240);
    EXPECT_EQ(prefix.window->Line1->x1(), 50);
    EXPECT_EQ(prefix.window->Line3->x2(), 13080);
    EXPECT_EQ(prefix.window->closeButton->objectName(), QStringLiteral("Command9"));
    EXPECT_EQ(prefix.window->secondClose->twips().left(), 12570);

    Shell tall(QStringLiteral("lukrena9"));
    EXPECT_EQ(tall.window->Frame1->twips().top(), 9600);
    EXPECT_EQ(tall.window->Line1->y2(), 10560);
    EXPECT_EQ(tall.window->Line3->y1(), 10560);
    EXPECT_EQ(tall.window->Command7->twips().top(), 720);
}

TEST(DrillWindow, ReturnsToTheLauncherInTheParentFolder)
{
    for (const char* folder : {"lukrena5", "soft-sign drill"}) {
        SCOPED_TRACE(folder);
        Shell shell(QStringLiteral("lukrena5"), QString::fromUtf8(folder));
        click(shell.window->closeButton);
        shell.expectBackAtTheLauncher();
        EXPECT_TRUE(shell.runtime.messages.empty());
    }
}

TEST(DrillWindow, MissingLauncherIsNamedAndTheDrillEndsAllTheSame)
{
    Shell shell;
    QFile::remove(QDir(shell.suite.path()).filePath(platform::programFileName(QStringLiteral("Zembrola"))));
    click(shell.window->closeButton);
    ASSERT_EQ(shell.runtime.messages.size(), 1u);
    EXPECT_TRUE(shell.runtime.messages[0].text.contains(QStringLiteral("Zembrola")));
    EXPECT_EQ(shell.runtime.messages[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(shell.runtime.ends, 1);
}

TEST(DrillWindow, SilentSecondCloseButtonDoesNothing)
{
    Shell shell(QStringLiteral("antonim"));
    shell.window->secondClose->click();
    EXPECT_TRUE(shell.runtime.started.isEmpty());
    EXPECT_EQ(shell.runtime.ends, 0);
}

// The window manager's close (Alt+F4, the title bar's close) does what "х" does, also in apostrof, whose
// window has no task-bar button. The end of the program closes every window once more, and that close
// starts nothing.
TEST(DrillWindow, WindowManagerCloseReturnsToTheLauncherOnce)
{
    for (const char* name : {"lukrena5", "apostrof", "prefix"}) {
        SCOPED_TRACE(name);
        Shell shell(QString::fromUtf8(name));
        ASSERT_TRUE(shell.window->windowHandle()->close());
        EXPECT_FALSE(shell.window->isVisible());
        shell.expectBackAtTheLauncher();
        EXPECT_TRUE(shell.window->close());
        shell.expectBackAtTheLauncher();
    }
    Shell shell;
    click(shell.window->closeButton);
    EXPECT_TRUE(shell.window->close());
    shell.expectBackAtTheLauncher();
}

// Clicks that come together on "х" or the result button start the launcher once: from the first the drill
// is ending and takes no click, key or tick of its clock any more.
TEST(DrillWindow, HurriedClicksReturnToTheLauncherOnce)
{
    for (const bool resultButton : {false, true}) {
        SCOPED_TRACE(resultButton ? "result button" : "close button");
        Shell shell;
        shell::DrillWindow& w = *shell.window;
        platform::CommandButton* button = resultButton ? w.Command1 : w.closeButton;
        button->show();
        w.Timer1->fire();
        click(button);
        click(button);
        QTest::keyClick(button, Qt::Key_Return);
        w.Timer1->fire();
        shell.expectBackAtTheLauncher();
        EXPECT_EQ(w.Label11->caption(), QStringLiteral("01"));
    }
}

// The window shows with the focus on "Старт", so that the first Space or Enter starts the drill. Only
// controls that can be pressed or typed in take the focus by Tab, in reading order: the answer controls
// row by row from the top, then "Старт", "Перевірка", "Далі" and the result button, then the key line of
// the idiom-matching drill, then "Правила", then "х". The silent "х" beneath the close button takes none.
TEST(DrillWindow, FirstFocusOnStartAndTabFromTheAnswerControlsToTheFlowButtonsToRulesAndClose)
{
    const std::map<QString, QStringList> answerControls{
        {QStringLiteral("lukrena5"), {QStringLiteral("Command4"), QStringLiteral("Command5")}},
        {QStringLiteral("lukrena1"), {QStringLiteral("Text1"), QStringLiteral("Command4"), QStringLiteral("Command5")}},
        {QStringLiteral("lukrena"), {QStringLiteral("Text1"), QStringLiteral("Text3")}},
        {QStringLiteral("lukrena3"), {QStringLiteral("Text1")}},
        {QStringLiteral("sinonim"), {}},
        {QStringLiteral("lukrena9"),
         {QStringLiteral("Text2"), QStringLiteral("Text3"), QStringLiteral("Text4"), QStringLiteral("Text5")}},
        {QStringLiteral("frazeologizm"),
         {QStringLiteral("Text1"), QStringLiteral("Text3"), QStringLiteral("Text4"), QStringLiteral("Text5")}},
    };
    for (const drills::Drill& drill : drills::catalogue()) {
        if (std::holds_alternative<std::monostate>(drill.engine))
            continue;
        SCOPED_TRACE(drill.looks.name.toStdString());
        DrillHarness<shell::DrillWindow> harness;
        harness.open(drill.looks.name, drill.run.itemFile, QString(),
                     [&](platform::Runtime& runtime) { return drills::makeDrillWindow(drill, runtime); });
        shell::DrillWindow& w = *harness.window;
        EXPECT_EQ(QApplication::focusWidget(), w.Command2);
        QStringList tabStops;
        for (QWidget* control = w.nextInFocusChain(); control != &w; control = control->nextInFocusChain()) {
            if (control->focusPolicy() & Qt::TabFocus)
                tabStops << control->objectName();
        }
        QStringList shellButtons{QStringLiteral("Command2"), QStringLiteral("Command6"), QStringLiteral("Command3"),
                                 QStringLiteral("Command1"), QStringLiteral("Command7"), drill.looks.close.name};
        if (!drill.looks.flow.check)
            shellButtons.removeOne(QStringLiteral("Command6"));
        if (drill.looks.name == QStringLiteral("frazeologizm"))
            shellButtons.insert(shellButtons.indexOf(QStringLiteral("Command1")) + 1, QStringLiteral("Text6"));
        ASSERT_GE(tabStops.size(), shellButtons.size()) << tabStops.join(u' ').toStdString();
        const QStringList answers = tabStops.first(tabStops.size() - shellButtons.size());
        EXPECT_EQ(tabStops.mid(answers.size()).join(u' ').toStdString(), shellButtons.join(u' ').toStdString());
        const auto known = answerControls.find(drill.looks.name);
        if (known != answerControls.end())
            EXPECT_EQ(answers.join(u' ').toStdString(), known->second.join(u' ').toStdString());
        if (w.secondClose)
            EXPECT_FALSE(w.secondClose->focusPolicy() & (Qt::TabFocus | Qt::ClickFocus));
    }
}

TEST(DrillWindow, EscapePressesStartInThePictureChoiceDrillsOnly)
{
    const QStringList pressedByEscape{QStringLiteral("sinonim"), QStringLiteral("antonim"),
                                      QStringLiteral("frazeolog"), QStringLiteral("spilnokorenevi")};
    for (const char* name : kDrills) {
        Shell shell(QString::fromUtf8(name));
        int presses = 0;
        QObject::connect(shell.window->Command2, &QPushButton::clicked, [&] { ++presses; });
        QTest::keyClick(shell.window.get(), Qt::Key_Escape);
        EXPECT_EQ(presses, pressedByEscape.contains(QString::fromUtf8(name)) ? 1 : 0) << name;
    }
}

// Every engine checks, at load, each item of the rows that it asks, so that no pupil meets an item that
// nobody can answer: records whose every field is "-1" fit no drill, and the message names the file, the
// first record and its line.
TEST(DrillWindow, EveryEngineTurnsAwayItemsThatItCannotAsk)
{
    for (const drills::Drill& drill : drills::catalogue()) {
        if (std::holds_alternative<std::monostate>(drill.engine))
            continue;  // not part of the suite yet
        SCOPED_TRACE(drill.looks.name.toStdString());
        QString items;
        for (int row = 1; row <= drill.run.pickRange; ++row)
            items += QStringList(drill.run.fields, QStringLiteral("-1")).join(u',') + u'\n';
        DrillHarness<shell::DrillWindow> harness;
        harness.open(drill.looks.name, drill.run.itemFile, items,
                     [&](platform::Runtime& runtime) { return drills::makeDrillWindow(drill, runtime); });
        ASSERT_EQ(harness.runtime.errors.size(), 1);
        const QString& error = harness.runtime.errors[0];
        EXPECT_TRUE(error.contains(drill.run.itemFile.mid(1) + QStringLiteral("», запис 1 (рядок 1): ")))
            << error.toStdString();
        EXPECT_EQ(harness.runtime.ends, 1);
    }
}
