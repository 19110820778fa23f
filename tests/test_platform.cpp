#include "DrillHarness.h"
#include "platform/Controls.h"
#include "platform/Cp1251.h"
#include "platform/DesktopRuntime.h"
#include "platform/GraphicalDisplay.h"
#include "platform/InstanceLock.h"
#include "platform/Looks.h"
#include "platform/Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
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

// Menu A runs; menu B starts, warns and carries on; A ends (it started a drill); the drill starts menu C,
// which warns because B still runs; once B has ended too, the next menu runs alone.
TEST(InstanceLock, EveryRunningInstanceCountsWhateverTheOrderOfStartsAndEnds)
{
    QTemporaryDir folder;
    auto menu = [&] { return std::make_unique<platform::InstanceLock>(QStringLiteral("Zembrola"), folder.path()); };
    auto a = menu();
    EXPECT_FALSE(a->heldByAnother());
    EXPECT_FALSE(a->heldByAnother());  // asked again
    auto b = menu();
    EXPECT_TRUE(b->heldByAnother());
    // Another program's lock is another lock.
    EXPECT_FALSE(platform::InstanceLock(QStringLiteral("lukrena5"), folder.path()).heldByAnother());
    a.reset();
    auto c = menu();
    EXPECT_TRUE(c->heldByAnother());
    b.reset();
    EXPECT_TRUE(menu()->heldByAnother());  // C still runs
    c.reset();
    EXPECT_FALSE(menu()->heldByAnother());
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

// A launcher that starts at the very instant another one has found itself alone, while that one changes its
// whole lock into a share (flock() lets go of the lock before it takes the share), must still see it:
// it waits at the gate until the other holds its share.
TEST(InstanceLock, TwoLaunchersStartingTogetherSeeEachOther)
{
    QTemporaryDir folder;
    const auto openFile = [&](const char* name) {
        return ::open(QFile::encodeName(folder.filePath(QString::fromUtf8(name))).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    };
    // The first launcher, caught between finding itself alone and holding its share: it holds the gate
    // and nothing of the lock.
    const int gate = openFile("Zembrola.gate");
    const int lock = openFile("Zembrola.lock");
    ASSERT_GE(gate, 0);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(gate, LOCK_EX), 0);
    // The system's list of locks shows a lock that this process waits for: the second launcher at the gate.
    const QString lockList = QStringLiteral("/proc/locks");
    ASSERT_TRUE(QFile(lockList).open(QIODevice::ReadOnly));
    const auto waitsAtTheGate = [&] {
        QFile locks(lockList);
        locks.open(QIODevice::ReadOnly);
        for (const QByteArray& line : locks.readAll().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() > 5 && words[1] == "->" && words[5] == QByteArray::number(::getpid()))
                return true;
        }
        return false;
    };
    auto second = std::async(std::launch::async, [&] {
        return platform::InstanceLock(QStringLiteral("Zembrola"), folder.path()).heldByAnother();
    });
    while (second.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && !waitsAtTheGate()) {
    }
    // The first launcher holds its share and lets go of the gate.
    EXPECT_EQ(::flock(lock, LOCK_SH), 0);
    ::close(gate);
    EXPECT_TRUE(second.get());
    ::close(lock);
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

TEST(GraphicalDisplay, NamedByTheEnvironmentForThePlatformsTried)
{
    const struct {
        const char* platforms;
        const char* x11;
        const char* wayland;
        bool named;
    } cases[] = {
        {"", "", "", false},
        {"", ":0", "", true},
        {"", "", "wayland-0", true},
        {"xcb", "", "", false},
        {"xcb", "", "wayland-0", false},
        {"xcb:nograb", ":1", "", true},
        {"wayland", "", "", true},  // the toolkit tries the default Wayland display
        {"wayland;xcb", "", "", true},
        {"offscreen", "", "", true},
        {"xcb;offscreen", "", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::displayNamed(c.platforms, c.x11, c.wayland), c.named)
            << c.platforms << " DISPLAY=" << c.x11 << " WAYLAND_DISPLAY=" << c.wayland;
    }
}

// A program started where no graphical display can be opened says so in a short Ukrainian message and ends
// with exit code 1: where the environment names none, and where the X display it names does not answer.
TEST(GraphicalDisplay, ProgramWithoutDisplaySaysSoAndEndsWithCodeOne)
{
    const struct {
        const char* platform;
        const char* display;
    } cases[] = {{nullptr, nullptr}, {"xcb", ":65000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display ? c.display : "no display");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (c.platform) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(SUITE_BUILD_DIR "/lukrena5/lukrena5"), {});
        ASSERT_TRUE(program.waitForFinished(20000));
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(program.exitCode(), 1) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QStringLiteral("Не вдалося відкрити графічний дисплей"))) << errors.toStdString();
        EXPECT_FALSE(errors.contains(QStringLiteral("Reinstalling"))) << errors.toStdString();
    }
}

// A display that takes the connection and never answers (here a port of the X displays that is listened on
// and never read) ends the program after a bounded wait, with a message and exit code 1.
TEST(GraphicalDisplay, DisplayThatNeverAnswersEndsTheProgram)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int display = 0;
    for (int candidate = 500; candidate < 600 && display == 0; ++candidate) {
        address.sin_port = htons(std::uint16_t(6000 + candidate));  // X display n listens on port 6000 + n
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            display = candidate;
    }
    ASSERT_NE(display, 0);
    ASSERT_EQ(::listen(listener, 4), 0);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral("127.0.0.1:%1").arg(display));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SUITE_BUILD_DIR "/lukrena5/lukrena5"), {});
    const bool ended = program.waitForFinished(30000);
    ::close(listener);
    ASSERT_TRUE(ended) << "the program still waits for the display";
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(program.exitCode(), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Не вдалося відкрити графічний дисплей: він не відповів за 10 секунд.")))
        << errors.toStdString();
}
