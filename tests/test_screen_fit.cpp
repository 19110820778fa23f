#include "FakeRuntime.h"
#include "drills/Catalogue.h"
#include "launcher/StartWindow.h"
#include "platform/ScreenFit.h"
#include "shell/RulesWindow.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct FitCase {
    const char* name;
    QSize window;
    QSize available;
    double scale;
};

// The launcher is 954 x 716 pixels, a drill 877 x 642.
const FitCase kFitCases[] = {
    {"launcher on a large screen", {954, 716}, {1920, 1050}, 1.0},
    {"launcher at 1024x768 with a 24-pixel panel", {954, 716}, {1024, 744}, 1.0},
    {"window exactly as large as the area", {954, 716}, {954, 716}, 1.0},
    {"launcher at 1024x600: the height rules", {954, 716}, {1024, 600}, 600.0 / 716},
    {"launcher at 800x600: the height rules, just", {954, 716}, {800, 600}, 600.0 / 716},
    {"drill at 800x600: the width rules", {877, 642}, {800, 600}, 800.0 / 877},
    {"drill at 1024x600 with a 30-pixel panel", {877, 642}, {1024, 570}, 570.0 / 642},
    {"one pixel too wide", {801, 100}, {800, 600}, 800.0 / 801},
    {"no screen", {954, 716}, {0, 0}, 1.0},
};

// Windows are fitted to the screen while it lives, as in the programs.
struct FittingOn {
    FittingOn() { platform::setFitWindowsToScreen(true); }
    ~FittingOn() { platform::setFitWindowsToScreen(false); }
};

// The view on screen that shows a window scaled down.
QGraphicsView* shownView()
{
    QGraphicsView* view = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<QGraphicsView*>(top); candidate && candidate->isVisible())
            view = candidate;
    return view;
}

// The view that shows a window scaled down, or nothing where the window shows on its own.
QGraphicsView* viewOf(const QWidget& window)
{
    const QGraphicsProxyWidget* proxy = window.graphicsProxyWidget();
    return proxy ? proxy->scene()->views().value(0) : nullptr;
}

// What the screen shows of a window: the window itself, or its view.
const QWidget& onScreen(const QWidget& window)
{
    const QGraphicsView* view = viewOf(window);
    return view ? *view : window;
}

// A drill with the given items, loaded and shown centred on the screen, as its program shows it.
struct ShownDrill {
    SuiteFolder suite;
    FakeRuntime runtime;
    std::unique_ptr<shell::DrillWindow> window;

    ShownDrill(const QString& name, const QString& items)
    {
        const drills::Drill& drill = drills::findDrill(name);
        runtime.folder = suite.addDrill(name, drill.run.itemFile, items);
        window = drills::makeDrillWindow(drill, runtime);
        window->load();
        window->showCentred();
    }
};

// Makes the window that shows `window` the active one, as a click on it does.
void activate(const QWidget& window)
{
    QWidget& top = const_cast<QWidget&>(onScreen(window));
    QCoreApplication::processEvents();  // after the activations asked for before
    top.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
}

}  // namespace

TEST(ScreenFit, WindowIsScaledOnlyWhereItIsLargerThanTheAreaAndThenToFitIt)
{
    for (const FitCase& c : kFitCases) {
        const double scale = platform::fitScale(c.window, c.available);
        EXPECT_DOUBLE_EQ(scale, c.scale) << c.name;
        if (!c.available.isEmpty()) {
            const QSize shown = (QSizeF(c.window) * scale).toSize();
            EXPECT_LE(shown.width(), c.available.width()) << c.name;
            EXPECT_LE(shown.height(), c.available.height()) << c.name;
        }
    }
}

TEST(ScreenFit, WindowIsMovedTheLeastIntoTheArea)
{
    const QRect area(0, 30, 800, 570);  // a panel of 30 pixels at the top
    const struct {
        const char* name;
        QRect window;
        QPoint topLeft;
    } cases[] = {
        {"inside", {100, 100, 300, 200}, {100, 100}},
        {"sticking out right and below", {600, 500, 300, 200}, {500, 400}},
        {"over the panel and off the left edge", {-20, 10, 300, 200}, {0, 30}},
        {"as large as the area", {5, 5, 800, 570}, {0, 30}},
        {"larger than the area", {-77, -58, 954, 716}, {0, 30}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::keptInside(c.window, area).topLeft(), c.topLeft) << c.name;
}

// On the test platform's small screen the launcher (954 x 716) does not fit: it is shown scaled down in a
// view inside the screen, and a click where a menu item or "х" is drawn presses it.
TEST(ScreenFit, LargerWindowIsShownScaledInsideTheScreenAndItsControlsWorkWhereDrawn)
{
    const QRect area = platform::screenArea();
    const double scale = std::min(area.width() / 954.0, area.height() / 716.0);
    ASSERT_LT(scale, 1.0) << "the test platform's screen is larger than expected";
    const FittingOn fitting;
    // Places in twips, 15 to the pixel: menu item 7 at 1200, 4575 (3255 x 330), a label that takes no press
    // but the release; "х" at 13560, 120 (375 x 360). Each click ends its launcher, so each has its own.
    const auto drawn = [scale](double left, double top) { return (QPointF(left, top) / 15 * scale).toPoint(); };
    const struct {
        QPoint click;
        QStringList started;
    } clicks[] = {
        {drawn(1200 + 3255 / 2, 4575 + 330 / 2), {QStringLiteral("lukrena5/lukrena5")}},
        {drawn(13560 + 375 / 2, 120 + 360 / 2), {}},
    };
    for (const auto& c : clicks) {
        FakeRuntime runtime;
        launcher::StartWindow window(runtime);
        window.showCentred();
        QGraphicsView* view = shownView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
        EXPECT_TRUE(area.contains(view->frameGeometry())) << "shown at " << view->x() << "," << view->y();
        EXPECT_NEAR(view->width(), 954 * scale, 1.0);
        EXPECT_NEAR(view->height(), 716 * scale, 1.0);
        EXPECT_EQ(platform::placeOnScreen(window), view->frameGeometry());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, c.click);
        EXPECT_EQ(runtime.started, c.started);
        EXPECT_EQ(runtime.ends, 1);
    }
    FakeRuntime runtime;
    {
        launcher::StartWindow window(runtime);
        window.showCentred();
        QGraphicsView* view = shownView();
        ASSERT_NE(view, nullptr);
        // A window of its own with the launcher as its parent (as a rules window has its drill) is not
        // drawn inside the launcher's view: it fits, and shows one pixel per pixel inside the screen.
        platform::Form child(&window, 9000, 6000, false);
        child.move(area.right() - 100, area.top());
        child.show();
        EXPECT_EQ(child.graphicsProxyWidget(), nullptr);
        EXPECT_TRUE(area.contains(child.frameGeometry())) << "shown at " << child.x() << "," << child.y();
        EXPECT_EQ(child.size(), QSize(600, 400));

        window.hide();
        EXPECT_FALSE(view->isVisible());
    }
}

// The keys reach a window shown scaled down as they reach it on a large screen: once its view is active,
// Enter presses the first control in the tab order ("Старт"), with no click before; a click on empty
// window area leaves the focus where it was.
TEST(ScreenFit, KeysReachTheControlsOfAWindowShownScaled)
{
    const FittingOn fitting;
    ShownDrill drill(QStringLiteral("lukrena5"), QStringLiteral("кінь,4\n"));
    shell::DrillWindow* window = drill.window.get();
    QGraphicsView* view = viewOf(*window);
    ASSERT_NE(view, nullptr);
    activate(*window);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(window->Command2->isVisible());
    EXPECT_EQ(window->Label18->caption(), QStringLiteral("1"));
    QWidget* focused = window->focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_TRUE(focused->hasFocus());
    // Empty window area between the prompt line and the score panel: 6000, 6000 twips.
    const double scale = view->width() / double(window->width());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, (QPointF(6000, 6000) / 15 * scale).toPoint());
    const QWidget* now = QApplication::focusWidget();
    EXPECT_TRUE(focused->hasFocus()) << "the focus went to " << (now ? now->metaObject()->className() : "nothing");
    window->hide();
}

// The screen's area for windows changes under a running drill (a projector plugged in and out, another
// resolution, another primary screen): the drill, scaled down on the small screen, shows one pixel per
// pixel once the area is large enough and scaled again once it is small, each time inside the area, and
// an open message box is moved inside it. The run goes on as it was: the question, the pupil's choice, the
// counts, the clock, the rules window, open over the drill, and the keys, with the drill or with the
// rules window.
TEST(ScreenFit, ShownWindowsAreFittedAgainWhenTheScreensAreaChangesAndTheRunGoesOn)
{
    const FittingOn fitting;
    const QRect small = platform::screenArea();
    const QRect large(0, 0, 1280, 1024);
    ShownDrill drill(QStringLiteral("lukrena5"), QStringLiteral("кінь,4\nсир,4\nдень,4\n"));
    shell::DrillWindow& w = *drill.window;
    auto* word = w.findChild<platform::Label*>(QStringLiteral("Label6"));
    auto* softSign = w.findChild<platform::CommandButton*>(QStringLiteral("Command4"));
    ASSERT_TRUE(word && softSign);
    activate(w);
    w.Command2->click();
    softSign->click();
    softSign->setFocus();
    const QString shownWord = word->caption();
    w.Command7->click();
    shell::RulesWindow* rules = w.rulesWindow();
    QMessageBox message(QMessageBox::NoIcon, QStringLiteral("Повідомлення"), QStringLiteral("Текст"));
    message.show();
    message.move(900, 700);

    const struct {
        const char* name;
        std::function<void()> change;
        QRect area;
        const QWidget* active;
    } changes[] = {
        {"a large screen", [&] { platform::fitShownWindows(large); }, large, &w},
        {"the small screen's area, as the screen tells", [] {
             QScreen* screen = QGuiApplication::primaryScreen();
             emit screen->availableGeometryChanged(screen->availableGeometry());
         }, small, &w},
        {"a large screen again", [&] { platform::fitShownWindows(large); }, large, rules},
        {"another primary screen, a small one", [] {
             emit qApp->primaryScreenChanged(QGuiApplication::primaryScreen());
         }, small, rules},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        activate(*c.active);
        c.change();
        QCoreApplication::processEvents();
        const QWidget& drillOnScreen = onScreen(w);
        EXPECT_EQ(viewOf(w) != nullptr, c.area == small);
        EXPECT_TRUE(drillOnScreen.windowHandle() && drillOnScreen.windowHandle()->isVisible());
        EXPECT_TRUE(c.area.contains(drillOnScreen.frameGeometry()))
            << "shown at " << drillOnScreen.x() << "," << drillOnScreen.y();
        if (c.area == small)
            EXPECT_NEAR(drillOnScreen.width(), small.width(), 1.0);
        else
            EXPECT_EQ(drillOnScreen.size(), QSize(877, 642));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &onScreen(*c.active); }, 1000));
        EXPECT_EQ(w.focusWidget(), softSign);
        EXPECT_EQ(softSign->hasFocus(), c.active == &w);
        EXPECT_EQ(word->caption(), shownWord);
        EXPECT_EQ(w.Label18->caption(), QStringLiteral("1"));
        EXPECT_EQ(w.Label19->caption(), QStringLiteral("0"));
        EXPECT_TRUE(w.Timer1->isEnabled());
        const int seconds = w.Label11->caption().toInt();
        w.Timer1->fire();
        EXPECT_EQ(w.Label11->caption().toInt(), seconds + 1);
        EXPECT_LE((drillOnScreen.frameGeometry().center() - c.area.center()).manhattanLength(), 1)
            << "the drill is centred on the screen";
        EXPECT_TRUE(rules->isVisible());
        EXPECT_TRUE(c.area.contains(onScreen(*rules).frameGeometry()));
        EXPECT_LE((onScreen(*rules).frameGeometry().center() - drillOnScreen.frameGeometry().center()).manhattanLength(),
                  1)
            << "the rules window is centred over the drill";
        EXPECT_TRUE(c.area.contains(message.frameGeometry()));
    }
    // The pupil's choice is judged as before.
    w.Command6->click();
    EXPECT_EQ(w.Label19->caption(), QStringLiteral("1"));
}

// A window manager's close of a window shown scaled down does what the window's own close does: the
// launcher ends; a drill starts the launcher and ends.
TEST(ScreenFit, ClosingAScaledWindowFromOutsideClosesTheWindow)
{
    const FittingOn fitting;
    {
        FakeRuntime runtime;
        launcher::StartWindow window(runtime);
        window.showCentred();
        ASSERT_NE(viewOf(window), nullptr);
        viewOf(window)->windowHandle()->close();
        EXPECT_EQ(runtime.ends, 1);
        EXPECT_TRUE(runtime.started.isEmpty());
    }
    ShownDrill drill(QStringLiteral("lukrena5"), QStringLiteral("кінь,4\n"));
    ASSERT_NE(viewOf(*drill.window), nullptr);
    viewOf(*drill.window)->windowHandle()->close();
    EXPECT_EQ(drill.runtime.started,
              QStringList{QDir(drill.suite.path()).filePath(platform::programFileName(QStringLiteral("Zembrola")))});
    EXPECT_EQ(drill.runtime.ends, 1);
}

// "Правила" pressed again while the rules window, scaled down as its drill is, lies behind the drill
// brings the rules window in front and active, each time.
TEST(ScreenFit, AScaledWindowShownAgainComesActive)
{
    const FittingOn fitting;
    ShownDrill drill(QStringLiteral("lukrena"), QStringLiteral("щітка,5,6\n"));
    shell::DrillWindow& w = *drill.window;
    w.Command2->click();
    w.Command7->click();
    ASSERT_NE(viewOf(*w.rulesWindow()), nullptr) << "the rules window of lukrena fits the test platform's screen";
    for (int time = 1; time <= 2; ++time) {
        activate(w);
        w.Command7->click();
        EXPECT_TRUE(QTest::qWaitForWindowActive(viewOf(*w.rulesWindow()))) << "time " << time;
    }
}

// Where windows shown scaled down stand: a view centred where its window would stand, and kept inside the
// area; a rules window centred over its drill as the screen shows the drill (the drill's view), whether
// the rules window fits (lukrena5's) or is scaled down too (lukrena's).
TEST(ScreenFit, ScaledWindowsStandCentredWhereTheWindowsWould)
{
    const FittingOn fitting;
    const QRect area = platform::screenArea();
    ASSERT_EQ(area, QRect(0, 0, 800, 800)) << "the test platform's screen is not as expected";
    {
        // 1200 x 400 pixels whose centre stands at 399, 199: 800 x 267 pixels around the same centre.
        platform::Form window(nullptr, 18000, 6000, false);
        window.move(-200, 0);
        window.show();
        ASSERT_NE(viewOf(window), nullptr);
        EXPECT_EQ(viewOf(window)->frameGeometry(), QRect(0, 66, 800, 267));
    }
    const struct {
        const char* drill;
        const char* items;
    } drills[] = {{"lukrena5", "кінь,4\n"}, {"lukrena", "щітка,5,6\n"}};
    for (const auto& d : drills) {
        SCOPED_TRACE(d.drill);
        ShownDrill drill(QString::fromUtf8(d.drill), QString::fromUtf8(d.items));
        shell::DrillWindow& w = *drill.window;
        ASSERT_NE(viewOf(w), nullptr);
        const QPoint drillCentre = viewOf(w)->frameGeometry().center();
        EXPECT_LE((drillCentre - area.center()).manhattanLength(), 1);
        w.Command2->click();
        w.Command7->click();
        const QRect rules = onScreen(*w.rulesWindow()).frameGeometry();
        EXPECT_LE((rules.center() - drillCentre).manhattanLength(), 1)
            << "the rules window stands at " << rules.x() << "," << rules.y();
        EXPECT_TRUE(area.contains(rules));
    }
}
