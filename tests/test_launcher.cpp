#include "drills/Catalogue.h"
#include "FakeRuntime.h"
#include "launcher/MenuItems.h"
#include "launcher/StartWindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using namespace platform::colour;

// The menu shown from a temporary suite folder that is the current folder, as when a school starts it,
// or from another current folder, as a desktop shortcut may start it.
struct Menu {
    SuiteFolder suite;
    FakeRuntime runtime;
    QString savedFolder = QDir::currentPath();
    QTemporaryDir elsewhere;
    std::unique_ptr<launcher::StartWindow> window;

    explicit Menu(bool otherInstance = false, bool startedElsewhere = false)
    {
        for (const char* drill : {"lukrena", "lukrena5", "prefix", "lukrena14"})
            suite.addProgram(program(drill));
        QDir::setCurrent(startedElsewhere ? elsewhere.path() : suite.path());
        runtime.folder = suite.path();
        runtime.otherInstance = otherInstance;
        window = std::make_unique<launcher::StartWindow>(runtime);
        window->load();
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // A mouse move reaches the window only where the pointer goes somewhere else.
        QTest::mouseMove(window->Image1);
    }
    ~Menu() { QDir::setCurrent(savedFolder); }

    static QString program(const char* drill)
    {
        const QString name = QString::fromUtf8(drill);
        return name + QStringLiteral("/") + platform::programFileName(name);
    }

    // The pointer moves onto a menu item, as the pupil moves the mouse: no button held.
    void hover(int index) { QTest::mouseMove(window->Label1(index), QPoint(10, 10)); }

    QList<std::uint32_t> itemColours() const
    {
        QList<std::uint32_t> colours;
        for (int i = 1; i <= launcher::kMenuItemCount; ++i)
            colours << window->Label1(i)->foreColor();
        return colours;
    }
};

QList<std::uint32_t> coloursWithOrange(int orange)
{
    QList<std::uint32_t> colours(launcher::kMenuItemCount, kDarkBlue);
    colours[orange - 1] = kOrange;
    return colours;
}


QLineF ends(const platform::Line* line)
{
    return {line->x1(), line->y1(), line->x2(), line->y2()};
}

}  // namespace

TEST(Launcher, WindowHeadingsAndItemsLieWhereTheMenuPutsThem)
{
    Menu menu;
    launcher::StartWindow& w = *menu.window;
    EXPECT_EQ(w.size(), QSize(954, 716));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.windowType(), Qt::Tool);  // no task-bar button
    EXPECT_EQ(w.Label14->caption(), QStringLiteral("  Українська мова, 5 клас               Автори програми: "
                                                   "О.Л.Зорвельська, Р.Д.Крилобай"));
    EXPECT_EQ(w.Label14->twips(), QRectF(240, 120, 11055, 375));
    EXPECT_EQ(w.Command8->twips(), QRectF(13560, 120, 375, 360));
    EXPECT_EQ(w.Command8->caption(), QStringLiteral("х"));
    EXPECT_EQ(w.Label2->twips(), QRectF(1200, 2160, 8895, 495));
    EXPECT_EQ(w.Label7->twips(), QRectF(1200, 6600, 8415, 495));
    EXPECT_EQ(w.Label4->caption(), QStringLiteral("Будова слова. Орфографія"));
    EXPECT_EQ(w.Image3->twips(), QRectF(600, 8520, 360, 615));
    EXPECT_EQ(ends(w.Line3), QLineF(960, 9000, 9840, 9000));

    EXPECT_EQ(w.Label1(4)->caption(), QStringLiteral("4. Написання літер   и,  і   після шиплячих  та  "
                                                     "[г], [к], [х] в коренях слів"));
    EXPECT_EQ(w.Label1(4)->twips(), QRectF(1200, 3585, 8775, 330));
    EXPECT_EQ(w.Label1(20)->caption(), QStringLiteral("20. Написання префіксів пре-, при- "));
    EXPECT_EQ(w.Label1(17)->twips(), QRectF(1200, 9070, 4935, 330));
    for (int i = 1; i <= launcher::kMenuItemCount; ++i) {
        EXPECT_TRUE(w.Label1(i)->caption().startsWith(QString::number(i) + QStringLiteral(". "))) << i;
        // Topics lie on top of the headings they touch, so the mouse reaches them.
        EXPECT_EQ(w.childAt(w.Label1(i)->geometry().topLeft() + QPoint(2, 2)), w.Label1(i)) << i;
    }
    // Every text fits its item's one line but item 12's, which wraps and shows only its first line.
    for (int i = 1; i <= launcher::kMenuItemCount; ++i) {
        platform::Label* item = w.Label1(i);
        EXPECT_TRUE(item->wordWrap());
        EXPECT_EQ(item->heightForWidth(item->width()) > item->height(), i == 12) << i;
    }
    EXPECT_EQ(w.Label1(12)->cursor().shape(), Qt::BitmapCursor);
}

TEST(Launcher, HoverTurnsTheItemOrangeUnderlinedAndTheOthersDarkBlue)
{
    Menu menu;
    launcher::StartWindow& w = *menu.window;
    EXPECT_EQ(menu.itemColours(), QList<std::uint32_t>(launcher::kMenuItemCount, kDarkRed));
    EXPECT_EQ(ends(w.Line1), QLineF(960, 2535, 9840, 2535));

    menu.hover(3);
    EXPECT_EQ(menu.itemColours(), coloursWithOrange(3));
    menu.hover(4);
    EXPECT_EQ(menu.itemColours(), coloursWithOrange(4));
    EXPECT_EQ(ends(w.Line1), QLineF(1200, 3585 + 330 - 1, 1200 + 8775, 3585 + 330 - 1));
    EXPECT_EQ(w.Line1->color(), kOrange);

    // The mouse leaves the menu: the last item hovered stays orange and underlined.
    QTest::mouseMove(w.Image2);
    QTest::mouseMove(&w, QPoint(5, 5));
    EXPECT_EQ(menu.itemColours(), coloursWithOrange(4));
    EXPECT_EQ(w.Line1->y1(), 3914);
}

TEST(Launcher, ReleasedButtonStartsTheDrillOnlyWhenLeftAndEndsTheMenu)
{
    struct Case {
        int item;
        Qt::MouseButton button;
        std::optional<const char*> started;
    };
    const Case cases[] = {
        {19, Qt::LeftButton, "prefix"},   {7, Qt::LeftButton, "lukrena5"},
        {1, Qt::LeftButton, "lukrena"},   {20, Qt::LeftButton, "lukrena14"},
        {19, Qt::RightButton, std::nullopt}, {4, Qt::MiddleButton, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " button " << c.button);
        Menu menu;
        QTest::mouseRelease(menu.window->Label1(c.item), c.button);
        EXPECT_EQ(menu.runtime.started,
                  c.started ? QStringList{Menu::program(*c.started)} : QStringList());
        EXPECT_EQ(menu.runtime.startedIn, c.started ? QStringList{menu.suite.path()} : QStringList());
        EXPECT_EQ(menu.runtime.ends, 1);
        EXPECT_TRUE(menu.runtime.errors.isEmpty());
        EXPECT_TRUE(menu.runtime.messages.empty());
    }
}

// Started from another folder, the launcher still starts its drills in its own folder, the suite folder.
TEST(Launcher, StartedFromAnotherFolderStartsTheDrillInTheSuiteFolder)
{
    Menu menu(false, true);
    ASSERT_NE(QDir::currentPath(), QDir(menu.suite.path()).canonicalPath());
    QTest::mouseRelease(menu.window->Label1(19), Qt::LeftButton);
    EXPECT_EQ(menu.runtime.started, QStringList{Menu::program("prefix")});
    EXPECT_EQ(menu.runtime.startedIn, QStringList{menu.suite.path()});
    EXPECT_TRUE(menu.runtime.errors.isEmpty()) << menu.runtime.errors.join(u'\n').toStdString();
    EXPECT_EQ(menu.runtime.ends, 1);
}

TEST(Launcher, MissingDrillProgramIsNamedAndTheMenuEnds)
{
    // Item 10's drill is not part of the suite; item 8's drill folder is missing here.
    const std::pair<int, const char*> cases[] = {{10, "lukrena7"}, {8, "lukrena6"}};
    for (const auto& [item, drill] : cases) {
        SCOPED_TRACE(item);
        Menu menu;
        QTest::mouseRelease(menu.window->Label1(item), Qt::LeftButton);
        ASSERT_EQ(menu.runtime.errors.size(), 1);
        const QString path = QDir(menu.suite.path()).filePath(Menu::program(drill));
        EXPECT_TRUE(menu.runtime.errors[0].contains(QDir::toNativeSeparators(path)))
            << menu.runtime.errors[0].toStdString();
        EXPECT_EQ(menu.runtime.ends, 1);
    }
}

TEST(Launcher, CloseButtonHoldsTheFocusAndEndsTheMenuByClickSpaceOrEnter)
{
    for (const char* way : {"click", "space", "enter"}) {
        SCOPED_TRACE(way);
        Menu menu;
        launcher::StartWindow& w = *menu.window;
        // The menu shows with the focus on "х", the one control that keys can press.
        EXPECT_EQ(QApplication::focusWidget(), w.Command8);
        // A click on a heading or the background leaves the focus on "х".
        QTest::mouseClick(w.Label2, Qt::LeftButton);
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(900, 600));
        EXPECT_EQ(QApplication::focusWidget(), w.Command8);
        const QString how = QString::fromUtf8(way);
        if (how == "click")
            QTest::mouseClick(w.Command8, Qt::LeftButton);
        else
            QTest::keyClick(w.windowHandle(), how == "space" ? Qt::Key_Space : Qt::Key_Return);
        EXPECT_EQ(menu.runtime.ends, 1);
        EXPECT_TRUE(menu.runtime.started.isEmpty());
    }
}

// The window manager's close (Alt+F4, a task bar's close) ends the launcher as "х" does, so that no menu
// lives on without a window.
TEST(Launcher, WindowManagerCloseEndsTheMenu)
{
    Menu menu;
    ASSERT_TRUE(menu.window->windowHandle()->close());
    EXPECT_FALSE(menu.window->isVisible());
    EXPECT_EQ(menu.runtime.ends, 1);
    EXPECT_TRUE(menu.runtime.started.isEmpty());
}

// Clicks that come together (a double click on a busy computer) start one drill: from the first release the
// menu is ending and takes no click, key or hover any more.
TEST(Launcher, HurriedClicksStartOneDrill)
{
    Menu menu;
    launcher::StartWindow& w = *menu.window;
    menu.hover(7);
    QTest::mouseClick(w.Label1(7), Qt::LeftButton);
    QTest::mouseClick(w.Label1(7), Qt::LeftButton);
    QTest::mouseClick(w.Label1(19), Qt::LeftButton);
    menu.hover(19);
    QTest::keyClick(w.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(menu.runtime.started, QStringList{Menu::program("lukrena5")});
    EXPECT_EQ(menu.runtime.ends, 1);
    EXPECT_EQ(menu.itemColours(), coloursWithOrange(7));
}

TEST(Launcher, SecondLauncherWarnsAndCarriesOn)
{
    Menu menu(true);
    ASSERT_EQ(menu.runtime.messages.size(), 1u);
    EXPECT_EQ(menu.runtime.messages[0].text, QStringLiteral("Програма вже відкрита!"));
    EXPECT_EQ(menu.runtime.messages[0].title, QStringLiteral("Помилка користувача"));
    EXPECT_EQ(menu.runtime.messages[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(menu.runtime.ends, 0);
    EXPECT_TRUE(menu.window->isVisible());
    QTest::mouseRelease(menu.window->Label1(7), Qt::LeftButton);
    EXPECT_EQ(menu.runtime.started, QStringList{Menu::program("lukrena5")});

    Menu first;
    EXPECT_TRUE(first.runtime.messages.empty());
}

TEST(Launcher, EveryTopicButItemTenIsADrillOfTheSuite)
{
    for (int index = 1; index <= launcher::kMenuItemCount; ++index) {
        const launcher::MenuItem& item = launcher::menuItem(index);
        if (index == 10) {
            // A drill of its own that the suite does not hold.
            EXPECT_THROW(drills::findDrill(item.drill), platform::RunError);
            continue;
        }
        EXPECT_EQ(drills::findDrill(item.drill).looks.menuItem, index) << item.drill.toStdString();
    }
}

TEST(Launcher, UnknownDrillNameIsReportedByName)
{
    try {
        drills::findDrill(QStringLiteral("lukrena99"));
        FAIL() << "no error";
    } catch (const platform::RunError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("lukrena99")));
    }
}
