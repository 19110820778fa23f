#include "DrillHarness.h"
#include "platform/Controls.h"
#include "platform/Cp1251.h"
#include "platform/DesktopRuntime.h"
#include "platform/InstanceLock.h"
#include "platform/Looks.h"
#include "platform/Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <chrono>
#include <memory>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

TEST(Twips, HalvesRoundToTheEvenNeighbour)
{
    EXPECT_EQ(platform::roundHalfEven(0.5), 0);
    EXPECT_EQ(platform::roundHalfEven(1.5), 2);
    EXPECT_EQ(platform::roundHalfEven(2.5), 2);
    EXPECT_EQ(platform::roundHalfEven(4.5), 4);
    EXPECT_EQ(platform::roundHalfEven(5.5), 6);
    EXPECT_EQ(platform::roundHalfEven(-2.5), -2);
}

TEST(Twips, ControlsThatMeetInTwipsMeetInPixels)
{
    // A split word: two labels and a box edge to edge from a half-twip left edge.
    const QRect left = platform::twipsToPixels(QRectF(4127.5, 3000, 1900, 1695));
    const QRect box = platform::twipsToPixels(QRectF(6027.5, 3000, 1000, 1695));
    EXPECT_EQ(left.right() + 1, box.left());
    EXPECT_EQ(platform::twipsToPixels(13155), 877);
}

TEST(Looks, OleColoursAreBgr)
{
    EXPECT_EQ(platform::oleColor(0x000080FF), QColor(255, 128, 0));
    EXPECT_EQ(platform::oleColor(0x00C0E0FF), QColor(255, 224, 192));
    EXPECT_EQ(platform::oleColor(0x00800080), QColor(128, 0, 128));
    EXPECT_EQ(platform::oleColor(platform::kSysHighlightText), QColor(255, 255, 255));
}

TEST(Looks, FontsArePixelSizedWithStandIns)
{
    const QFont title = platform::makeFont({QStringLiteral("Times New Roman"), 14.25});
    EXPECT_EQ(title.pixelSize(), 19);
    EXPECT_EQ(title.family(), QStringLiteral("Liberation Serif"));
    const QFont word = platform::makeFont({QStringLiteral("Times New Roman"), 72});
    EXPECT_EQ(word.pixelSize(), 96);
    EXPECT_EQ(platform::standInFace(QStringLiteral("MS Sans Serif")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(platform::standInFace(QStringLiteral("Monotype Corsiva")), QStringLiteral("Z003"));
    EXPECT_EQ(platform::standInFace(QStringLiteral("Times New Roman CYR")), QStringLiteral("Liberation Serif"));
}

TEST(Cp1251, DecodesUkrainianLetters)
{
    EXPECT_EQ(platform::decodeCp1251(QByteArray("\xB2\xB3\xAF\xBF\xAA\xBA\xA5\xB4")),
              QStringLiteral("ІіЇїЄєҐґ"));
    EXPECT_EQ(platform::decodeCp1251(QByteArray("\xC0\xDF\xE0\xFF\xFC'")), QStringLiteral("АЯаяь'"));
    EXPECT_EQ(platform::decodeCp1251(QByteArray("\x92")), QStringLiteral("\u2019"));
}

// Every run seeds the generator from the clock, so two runs started a moment apart ask in other orders.
TEST(DesktopRuntime, RunsSeededAMomentApartDrawOtherNumbers)
{
    const auto firstDraw = [] {
        platform::DesktopRuntime runtime;
        runtime.seedRandom();
        return runtime.random();
    };
    const double first = firstDraw();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_NE(firstDraw(), first);
}

TEST(Controls, LabelKeepsItsPlaceInTwips)
{
    QWidget parent;
    platform::Label label(&parent);
    label.place(4127.5, 3000, 1900, 1695);
    EXPECT_DOUBLE_EQ(label.twips().left(), 4127.5);
    EXPECT_EQ(label.geometry(), QRect(275, 200, 127, 113));
}

TEST(Controls, TextBoxChangeFiresWhenThePupilTypesAndWhenCodeSetsTheText)
{
    QWidget parent;
    platform::TextBox box(&parent);
    parent.show();
    QStringList seen;
    QObject::connect(&box, &platform::TextBox::changed, [&] { seen << box.text(); });
    typeText(&box, QStringLiteral("зі"));
    box.setLocked(true);
    typeText(&box, QStringLiteral("х"));  // a locked box ignores the pupil
    box.setText(QStringLiteral("с"));             // but code may still set its text
    EXPECT_EQ(seen, QStringList({QStringLiteral("з"), QStringLiteral("зі"), QStringLiteral("с")}));
}

TEST(InstanceLock, OneHolderAtATimeUntilItEnds)
{
    QTemporaryDir folder;
    auto first = std::make_unique<platform::InstanceLock>(QStringLiteral("Zembrola"), folder.path());
    EXPECT_FALSE(first->heldByAnother());
    EXPECT_FALSE(first->heldByAnother());  // the holder asks again
    platform::InstanceLock second(QStringLiteral("Zembrola"), folder.path());
    EXPECT_TRUE(second.heldByAnother());
    // Another program's lock is another lock.
    EXPECT_FALSE(platform::InstanceLock(QStringLiteral("lukrena5"), folder.path()).heldByAnother());
    first.reset();
    EXPECT_FALSE(second.heldByAnother());
}

// A launcher killed with SIGKILL cleans up nothing: its lock file stays, and must not block the next one.
TEST(InstanceLock, ALockWhoseProgramWasKilledNeverBlocks)
{
    QTemporaryDir folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::close(ready[0]);
        platform::InstanceLock lock(QStringLiteral("Zembrola"), folder.path());
        const char held = lock.heldByAnother() ? 'n' : 'y';
        if (::write(ready[1], &held, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_TRUE(platform::InstanceLock(QStringLiteral("Zembrola"), folder.path()).heldByAnother());
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("Zembrola.lock"))));
    EXPECT_FALSE(platform::InstanceLock(QStringLiteral("Zembrola"), folder.path()).heldByAnother());
}

// The lock lies in this user's own runtime folder, never in a folder that all users share, and does not
// depend on USER.
TEST(InstanceLock, LiesInTheUsersOwnRuntimeFolder)
{
    const QByteArray savedUser = qgetenv("USER");
    qunsetenv("USER");
    const QString folder = platform::userRuntimeFolder();
    qputenv("USER", savedUser);
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(folder, platform::userRuntimeFolder());
    const QFileInfo info(folder);
    EXPECT_EQ(info.ownerId(), ::geteuid());
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_NE(QDir(folder).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
}
