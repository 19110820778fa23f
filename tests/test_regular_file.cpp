// Files of the installation are read into memory from a regular file opened without waiting.
#include "FakeRuntime.h"
#include "items/ItemTable.h"
#include "platform/Pictures.h"
#include "platform/RegularFile.h"
#include "platform/Runtime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

using Problem = platform::RegularFile::Problem;

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

}  // namespace

// A file that another program shortens after it was opened, as a teacher copies a new picture set over
// the old one, reads as the bytes that are left: the read never reaches past the file's end.
TEST(RegularFile, ShortenedAfterItWasOpenedReadsAsWhatIsLeft)
{
    QTemporaryDir folder;
    QByteArray bytes;
    for (int i = 0; i < 200 * 1024; ++i)
        bytes.append(char('a' + i % 26));
    const QString path = writeFile(QDir(folder.path()).filePath(QStringLiteral("2.gif")), bytes);
    platform::RegularFile file(path);
    ASSERT_EQ(file.problem(), Problem::None);
    ASSERT_TRUE(QFile::resize(path, 1000));
    EXPECT_EQ(file.read(1024 * 1024), bytes.left(1000));
    EXPECT_EQ(file.problem(), Problem::None);
}

// Only a regular file within the limit is read whole; the size that a too-large file had is kept.
TEST(RegularFile, ReadsARegularFileWithinItsLimit)
{
    QTemporaryDir folder;
    const QString path = writeFile(QDir(folder.path()).filePath(QStringLiteral("bukva.txt")), "0123456789");
    const struct {
        const char* name;
        QString path;
        qint64 limit;
        Problem problem;
        QByteArray bytes;
    } cases[] = {
        {"whole", path, 10, Problem::None, "0123456789"},
        {"one byte too many", path, 9, Problem::TooLarge, {}},
        {"missing", QDir(folder.path()).filePath(QStringLiteral("none.txt")), 10, Problem::Missing, {}},
        {"below a file", path + QStringLiteral("/bukva.txt"), 10, Problem::Missing, {}},
        {"folder", folder.path(), 10, Problem::Unreadable, {}},
        {"device", QStringLiteral("/dev/null"), 10, Problem::Unreadable, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RegularFile file(c.path);
        EXPECT_EQ(file.read(c.limit), c.bytes);
        EXPECT_EQ(file.problem(), c.problem);
    }
    platform::RegularFile file(path);
    file.read(9);
    EXPECT_EQ(file.size(), 10);
}

namespace {

// Runs `read` on a thread of its own and returns its outcome. An open that waits for a writer fails the
// test after a few seconds; a writer then opens the pipe, so that the open returns and the test ends.
template <typename Read>
auto withoutWaiting(const QString& pipe, Read read)
{
    auto outcome = std::async(std::launch::async, read);
    if (outcome.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the open of a named pipe waits";
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        outcome.wait();
        ::close(writer);
    }
    return outcome.get();
}

}  // namespace

// A named pipe in the place of an item file or a picture, as one put there between a look at the file and
// its open, goes through the open that reads the file: it is opened without waiting for a writer and
// refused as unreadable.
TEST(RegularFile, NamedPipeIsRefusedWithoutWaiting)
{
    SuiteFolder suite;
    const QString items = suite.addDrill(QStringLiteral("sinonim"), QStringLiteral("/slova.txt"), {}) +
                          QStringLiteral("/slova.txt");
    const QString marker = QFileInfo(items).dir().filePath(QStringLiteral("2.gif"));
    for (const QString& pipe : {items, marker}) {
        QFile::remove(pipe);
        ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    }

    EXPECT_EQ(withoutWaiting(items, [&] { return platform::RegularFile(items).problem(); }), Problem::Unreadable);
    const auto refusal = [](const std::function<void()>& read) -> QString {
        try {
            read();
        } catch (const platform::RunError& error) {
            return error.message();
        }
        return QStringLiteral("read");
    };
    EXPECT_EQ(withoutWaiting(items, [&] { return refusal([&] { items::loadItemFile(items, 5, 5); }); }),
              QStringLiteral("Не вдалося відкрити файл завдань\n«%1»:\nйого не можна прочитати.")
                  .arg(QDir::toNativeSeparators(items)));
    EXPECT_EQ(withoutWaiting(marker, [&] { return refusal([&] { platform::readPictureFile(marker); }); }),
              QStringLiteral("Не вдалося відкрити файл малюнка\n«%1»:\nйого не можна прочитати.")
                  .arg(QDir::toNativeSeparators(marker)));
}
