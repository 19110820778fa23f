/*
 * Tests for the soft-sign drill (lukrena5) and the apostrophe drill (apostrof), both WordGapDrill
 * windows. Each test builds a drill through LetterDrillHarness from inline item text, where each
 * row is a word and a gap position. It then clicks the drill's buttons and checks captions,
 * colours, focus and the harness runtime's records: seeds, queued randoms, errors, started runs
 * and ends. The values queued in runtime.randoms choose which row each question asks, so a test
 * can fix the order of its questions.
 */
#include "LetterDrillHarness.h"
#include "shell/RulesWindow.h"
#include "letterdrills/WordGapDrill.h"

#include <QDir>
#include <QSet>
#include <QWindow>

namespace {

using letterdrills::WordGapDrill;

// A soft-sign or apostrophe drill with the given item file.
using Drill = LetterDrillHarness<WordGapDrill>;

// n items "слово1,7" .. with the soft sign at the end of every other word.
QString softSignItems(int n)
{
    QString text;
    for (int i = 1; i <= n; ++i)
        text += (i % 2 ? QStringLiteral("сіль%1,4\n") : QStringLiteral("сир%1,4\n")).arg(i, 2, 10, QChar(u'0'));
    return text;
}

}  // namespace

TEST(SoftSignDrill, LooksOfTheQuestion)
{
    Drill drill(QStringLiteral("lukrena5"), softSignItems(30));
    WordGapDrill& w = drill.w();
    EXPECT_EQ(w.Label5->caption(), QStringLiteral("Уставте, де потрібно, м'який знак:"));
    EXPECT_EQ(w.Label5->twips().left(), 1755);
    EXPECT_EQ(w.Label6->foreColor(), 0x00800080u);
    EXPECT_EQ(w.Label6->font().pixelSize(), 96);
    EXPECT_EQ(w.Command4->caption(), QStringLiteral("ь"));
    EXPECT_EQ(w.Command5->caption(), QStringLiteral("без м'якого знака"));
    EXPECT_EQ(w.Command4->twips().left(), 4347);
    EXPECT_EQ(w.Command5->twips().left(), 7707);
    EXPECT_FALSE(w.Command4->isVisible());
    EXPECT_EQ(w.Label18->caption(), QStringLiteral("0"));
    EXPECT_EQ(w.Label17->caption(), QString());
    // Opening the drill seeds the runtime's random source exactly once.
    EXPECT_EQ(drill.runtime.seeds, 1);
}

TEST(SoftSignDrill, ChoicesBuildTheWordAndTheCheckJudgesIt)
{
    // Row 1 кінь/4 (soft sign there), row 2 тонкий/4 (no soft sign), and enough other items.
    Drill drill(QStringLiteral("lukrena5"), QStringLiteral("кінь,4\nтонкий,4\n") + softSignItems(30));
    WordGapDrill& w = drill.w();
    // The soft-sign pick range is 60 rows (see the load test below), so 0.0 lands on row 1 and
    // 1/60 on row 2.
    drill.runtime.randoms = {0.0, 1.0 / 60};  // row 1, then row 2
    click(w.Command2);
    // The gap splits the word at position 4: "кін" is shown, then "...", then the rest, which is
    // empty here. For тонкий/4 the rest is "кий", giving "тон...кий".
    EXPECT_EQ(w.Label6->caption(), QStringLiteral("кін..."));
    EXPECT_FALSE(w.Command6->isVisible());
    click(w.Command4);
    EXPECT_EQ(w.Label6->caption(), QStringLiteral("кінь"));
    click(w.Command5);  // only the last choice counts
    EXPECT_EQ(w.Label6->caption(), QStringLiteral("кін"));
    // A wrong check raises the wrong count. It puts the unfilled word back and hides the choices
    // until Next.
    click(w.Command6);
    EXPECT_EQ(w.Label7->caption(), QStringLiteral("Неправильно! Треба писати:  кінь"));
    EXPECT_EQ(w.Label7->foreColor(), 0x000000FFu);
    EXPECT_EQ(w.Label20->caption(), QStringLiteral("1"));
    EXPECT_EQ(w.Label17->caption(), QString());  // no grade before the first right answer
    EXPECT_EQ(w.Label6->caption(), QStringLiteral("кін"));
    EXPECT_FALSE(w.Command4->isVisible());
    EXPECT_TRUE(w.Command3->hasFocus());

    click(w.Command3);
    EXPECT_EQ(w.Label7->caption(), QString());
    EXPECT_EQ(w.Label18->caption(), QStringLiteral("2"));
    EXPECT_EQ(w.Label6->caption(), QStringLiteral("тон...кий"));
    EXPECT_FALSE(w.Command3->isVisible());
    click(w.Command5);
    click(w.Command6);
    EXPECT_EQ(w.Label7->caption(), QStringLiteral("Правильно! Молодець!"));
    EXPECT_EQ(w.Label7->foreColor(), 0x00008000u);
    EXPECT_EQ(w.Label19->caption(), QStringLiteral("1"));
    // One right answer out of two questions asked: 1 × 11 / 2 = 5.5, shown as 6.
    EXPECT_EQ(w.Label17->caption(), QStringLiteral("6"));
    // Rows already asked are taken out of the table, so they cannot be drawn again.
    EXPECT_FALSE(w.run().table().hasItem(1));
    EXPECT_FALSE(w.run().table().hasItem(2));
}

TEST(ApostropheDrill, JudgesWithTheTypewriterApostrophe)
{
    Drill drill(QStringLiteral("apostrof"),
                QStringLiteral("м'ята,2\nсвято,3\nм\u2019ясо,2\n") + softSignItems(30));
    WordGapDrill& w = drill.w();
    EXPECT_EQ(w.Label5->caption(), QStringLiteral("Уставте, де потрібно, апостроф :"));
    EXPECT_EQ(w.Command1->caption(), QStringLiteral("Повідомити результат учителю"));
    const struct {
        double random;
        const char* gapWord;
        bool apostrophe;
        const char* verdict;
        const char* grade;
    } questions[] = {
        {0.0, "м...ята", true, "Правильно! Молодець!", "11"},
        {1.0 / 52, "св...ято", true, "Неправильно! Треба писати:  свято", "6"},
        // A typographic apostrophe in the file is not the drill's letter.
        {2.0 / 52, "м...\u2019ясо", false, "Правильно! Молодець!", "7"},
    };
    for (const auto& q : questions) {
        drill.runtime.randoms.push_back(q.random);
        // The first question is opened with Start (Command2) and the later ones with Next
        // (Command3).
        click(w.Command2->isVisible() ? w.Command2 : w.Command3);
        EXPECT_EQ(w.Label6->caption(), QString::fromUtf8(q.gapWord));
        click(q.apostrophe ? w.Command4 : w.Command5);
        click(w.Command6);
        EXPECT_EQ(w.Label7->caption(), QString::fromUtf8(q.verdict));
        EXPECT_EQ(w.Label17->caption(), QString::fromUtf8(q.grade));
    }
}

TEST(SoftSignDrill, RulesWindowOpensOnceAndTheDrillStaysUsable)
{
    Drill drill(QStringLiteral("lukrena5"), softSignItems(30));
    WordGapDrill& w = drill.w();
    click(w.Command2);
    click(w.Command7);
    shell::RulesWindow* rules = w.rulesWindow();
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->isVisible());
    EXPECT_EQ(rules->size(), QSize(775, 583));
    // A window of its own that the drill window does not own, so that a click on the drill window brings
    // that in front: centred over it.
    EXPECT_TRUE(rules->isWindow());
    // The rules window has no parent widget and no transient parent, so it is a separate top-level
    // window.
    EXPECT_EQ(rules->parentWidget(), nullptr);
    EXPECT_EQ(rules->windowHandle()->transientParent(), nullptr);
    // "Centred" is allowed one pixel of rounding between the two frame centres.
    EXPECT_LE((rules->frameGeometry().center() - w.frameGeometry().center()).manhattanLength(), 1);
    EXPECT_EQ(rules->Command1->caption(), QStringLiteral("Закрити"));
    click(w.Command7);
    // A second click on the rules button reuses the window it already made.
    EXPECT_EQ(w.rulesWindow(), rules);
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Exactly one visible top-level widget named "pravil" exists after two clicks.
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](QWidget* widget) { return widget->objectName() == "pravil" && widget->isVisible(); }),
              1);
    // Answering goes on while the rules are shown.
    click(w.Command4);
    click(w.Command6);
    EXPECT_TRUE(w.Command3->isVisible());
    click(rules->Command1);
    EXPECT_FALSE(rules->isVisible());
    click(w.Command7);
    EXPECT_TRUE(rules->isVisible());
    // The window manager's close does what "Закрити" does.
    ASSERT_TRUE(rules->windowHandle()->close());
    EXPECT_FALSE(rules->isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(drill.runtime.ends, 0);
    click(w.Command7);
    EXPECT_TRUE(rules->isVisible());
    click(w.closeButton);
    // Through all the rules window traffic, only one run was started and it ended once.
    EXPECT_EQ(drill.runtime.started.size(), 1);
    EXPECT_EQ(drill.runtime.ends, 1);
}

// Tab from the window goes through the choice buttons, then "Перевірка" once it shows, "Правила" and "х",
// and round again.
TEST(SoftSignDrill, TabGoesThroughTheChoiceButtonsThenCheckRulesAndClose)
{
    Drill drill(QStringLiteral("lukrena5"), softSignItems(30));
    WordGapDrill& w = drill.w();
    click(w.Command2);
    // Puts focus on the drill window, presses Tab count times, and collects the name of each
    // widget that gets focus.
    const auto tabs = [&](int count) {
        w.setFocus();
        QStringList visited;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited.join(u' ').toStdString();
    };
    // Command6 (the check button) is hidden until a choice is made, so Tab skips it. The fifth Tab
    // wraps back to Command4.
    EXPECT_EQ(tabs(5), "Command4 Command5 Command7 Command8 Command4");
    click(w.Command4);
    EXPECT_EQ(tabs(5), "Command4 Command5 Command6 Command7 Command8");
}

TEST(SoftSignDrill, CloseReturnsToTheLauncherInEveryState)
{
    // Before Start, asking, answered, judged.
    for (int steps = 0; steps < 4; ++steps) {
        SCOPED_TRACE(steps);
        Drill drill(QStringLiteral("lukrena5"), softSignItems(30));
        WordGapDrill& w = drill.w();
        // Step count 0 closes before Start, 1 after Start, 2 after a choice, and 3 after the
        // check.
        QWidget* const path[] = {w.Command2, w.Command4, w.Command6};
        for (int i = 0; i < steps && i < 3; ++i)
            click(path[i]);
        click(w.closeButton);
        EXPECT_EQ(drill.runtime.started.size(), 1);
        EXPECT_EQ(drill.runtime.ends, 1);
    }
}

TEST(SoftSignDrill, BadItemsAreReportedWhenTheFileIsLoaded)
{
    const struct {
        const char* items;
        const char* says;
    } cases[] = {
        {"кінь,6\n", "запис 1 (рядок 1)"},
        {"кінь,4\nтонкий,нуль\n", "запис 2 (рядок 2)"},
        {"кінь\n4\nтонкий\nнуль\n", "запис 2 (рядок 3)"},
        {"кінь,4\nтонкий,0\n", "від 1 до 7"},
        {"кінь,4\nтонкий", "посеред запису 2 (рядок 2)"},
        // Line 2 lacks its gap position: the message leads to it.
        {"кінь,4\nтонкий\nсвято,3\n", "посеред запису 3 (рядок 3)"},
        {"кінь,4\nтонкий\nсвято,3\n", "записі 2 (рядок 2) або перед ним: позиція пропуску «свято»"},
    };
    for (const auto& c : cases) {
        Drill drill(QStringLiteral("lukrena5"), QString::fromUtf8(c.items));
        // Each bad file yields exactly one error, naming bukva.txt, and the run ends.
        ASSERT_EQ(drill.runtime.errors.size(), 1) << c.items;
        EXPECT_TRUE(drill.runtime.errors[0].contains(QStringLiteral("bukva.txt")));
        EXPECT_TRUE(drill.runtime.errors[0].contains(QString::fromUtf8(c.says)))
            << drill.runtime.errors[0].toStdString();
        EXPECT_EQ(drill.runtime.ends, 1);
    }
    // Rows above the pick range are never asked, so they are not checked.
    Drill drill(QStringLiteral("lukrena5"), softSignItems(60) + QStringLiteral("кінь,9\n"));
    EXPECT_TRUE(drill.runtime.errors.isEmpty());
}

TEST(SoftSignDrill, MissingItemFileIsNamed)
{
    // This uses the plain harness with a folder but no item file written, so load() must report
    // the missing file.
    DrillHarness<shell::DrillWindow> drill;
    drill.runtime.folder = QDir(drill.suite.path()).filePath(QStringLiteral("lukrena5"));
    auto window = drills::makeDrillWindow(drills::findDrill(QStringLiteral("lukrena5")), drill.runtime);
    window->load();
    ASSERT_EQ(drill.runtime.errors.size(), 1);
    EXPECT_TRUE(drill.runtime.errors[0].contains(QStringLiteral("lukrena5")));
    EXPECT_TRUE(drill.runtime.errors[0].contains(QStringLiteral("bukva.txt")));
    EXPECT_EQ(drill.runtime.ends, 1);
}

TEST(SoftSignDrill, TooFewItemsEndTheRunEarlyInsteadOfHanging)
{
    // With only three rows there is nothing left to ask after the third check. Next stays hidden
    // and the result button (Command1) takes focus.
    Drill drill(QStringLiteral("lukrena5"), softSignItems(3));
    WordGapDrill& w = drill.w();
    click(w.Command2);
    for (int question = 1; question <= 3; ++question) {
        click(w.Command4);
        click(w.Command6);
        if (question < 3)
            click(w.Command3);
    }
    EXPECT_FALSE(w.Command3->isVisible());
    EXPECT_TRUE(w.Command1->isVisible());
    EXPECT_TRUE(w.Command1->hasFocus());
    EXPECT_TRUE(drill.runtime.errors.isEmpty());
}

TEST(SoftSignDrill, StartWithoutAnyItemSaysSo)
{
    // A file holding one blank line loads without complaint. Start finds nothing to ask, reports
    // it, and ends the run.
    Drill drill(QStringLiteral("lukrena5"), QStringLiteral("\n"));
    EXPECT_TRUE(drill.runtime.errors.isEmpty());
    click(drill.w().Command2);
    ASSERT_EQ(drill.runtime.errors.size(), 1);
    EXPECT_TRUE(drill.runtime.errors[0].contains(QStringLiteral("bukva.txt")));
    EXPECT_EQ(drill.runtime.ends, 1);
}
