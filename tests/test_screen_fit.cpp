#include "FakeRuntime.h"
#include "drills/Catalogue.h"
#include "launcher/StartWindow.h"
#include "platform/ScreenFit.h"

#include <QApplication>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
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
    SuiteFolder suite;
    FakeRuntime runtime;
    const drills::Drill& drill = drills::findDrill(QStringLiteral("lukrena5"));
    runtime.folder = suite.addDrill(QStringLiteral("lukrena5"), drill.run.itemFile, QStringLiteral("кінь,4\n"));
    const std::unique_ptr<shell::DrillWindow> window = drills::makeDrillWindow(drill, runtime);
    window->load();
    window->showCentred();
    QGraphicsView* view = shownView();
    ASSERT_NE(view, nullptr);
    QApplication::setActiveWindow(view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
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
