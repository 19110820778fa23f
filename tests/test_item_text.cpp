// Item files as teachers save them: in Windows-1251, UTF-8 with or without a byte-order mark or UTF-16,
// and files that hold characters no item file can hold.
#include "FakeRuntime.h"
#include "items/ItemTable.h"
#include "items/ItemText.h"
#include "platform/Runtime.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray utf16(const QString& text, bool littleEndian)
{
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes.append(littleEndian ? low : high);
        bytes.append(littleEndian ? high : low);
    }
    return bytes;
}

struct Encoding {
    const char* name;
    QByteArray (*encode)(const QString&);
};

const Encoding kEncodings[] = {
    {"Windows1251", [](const QString& text) { return encodeCp1251(text); }},
    {"Utf8", [](const QString& text) { return text.toUtf8(); }},
    {"Utf8WithByteOrderMark", [](const QString& text) { return QByteArray("\xEF\xBB\xBF") + text.toUtf8(); }},
    {"Utf16LittleEndianWithByteOrderMark", [](const QString& text) { return utf16(text, true); }},
    {"Utf16BigEndianWithByteOrderMark", [](const QString& text) { return utf16(text, false); }},
};

void PrintTo(const Encoding& e, std::ostream* out)
{
    *out << e.name;
}

// Writes the bytes as the drill's item file and returns its path.
QString writeBytes(SuiteFolder& suite, const QByteArray& bytes)
{
    const QString folder = suite.addDrill(QStringLiteral("lukrena5"), QStringLiteral("/bukva.txt"), {});
    QFile file(folder + QStringLiteral("/bukva.txt"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return file.fileName();
}

// Gap records over several lines with every kind of line end, quotes, blanks, a tab and a number with a
// leading zero; the first field of the file is a word, so a byte-order mark would show in it.
const char* const kItems = "кінь,4\r\n\"м'ята, свіжа\",2\nЇжак,\t1\rҐанок,2\n  Єнот , 05\n\"щастя\"\n6\n";

class Encodings : public ::testing::TestWithParam<Encoding> {};

}  // namespace

TEST_P(Encodings, GiveTheSameItemTableAsWindows1251)
{
    SuiteFolder suite;
    const QString text = QString::fromUtf8(kItems);
    const items::ItemTable expected = items::loadItemFile(writeBytes(suite, encodeCp1251(text)), 2, 2);
    const items::ItemTable table = items::loadItemFile(writeBytes(suite, GetParam().encode(text)), 2, 2);
    for (int row = 1; row <= items::ItemTable::kRows; ++row) {
        EXPECT_EQ(table.row(row), expected.row(row)) << "row " << row;
        EXPECT_EQ(table.line(row), expected.line(row)) << "row " << row;
    }
    const QStringList rows[] = {{"кінь", "4"}, {"м'ята, свіжа", "2"}, {"Їжак", "1"},
                                {"Ґанок", "2"}, {"Єнот", "5"},         {"щастя", "6"}};
    const int lines[] = {1, 2, 3, 4, 5, 6};
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(table.row(row), rows[row - 1]) << "row " << row;
        EXPECT_EQ(table.line(row), lines[row - 1]) << "row " << row;
    }
    EXPECT_FALSE(table.hasItem(7));
}

INSTANTIATE_TEST_SUITE_P(ItemFiles, Encodings, ::testing::ValuesIn(kEncodings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemFileEncoding, Windows1251IsNotTakenForUtf8)
{
    const QString alphabet = QStringLiteral("АаБбВвГгҐґДдЕеЄєЖжЗзИиІіЇїЙйКкЛлМмНнОоПпРрСсТтУуФфХхЦцЧчШшЩщЬьЮюЯя'");
    EXPECT_EQ(alphabet.size(), 67);
    EXPECT_EQ(items::decodeItemText(encodeCp1251(alphabet)), alphabet);

    // Nor is any sample item file of the suite.
    QDirIterator samples(QStringLiteral(SUITE_SOURCE_DIR), {QStringLiteral("*.txt")}, QDir::Files,
                         QDirIterator::Subdirectories);
    int files = 0;
    while (samples.hasNext()) {
        QFile file(samples.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_EQ(items::decodeItemText(encodeCp1251(text)), text) << file.fileName().toStdString();
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST(ItemFileEncoding, PlainAsciiAndUtf8WithoutMarkDecode)
{
    EXPECT_EQ(items::decodeItemText("cat,1\n"), QStringLiteral("cat,1\n"));
    EXPECT_EQ(items::decodeItemText(QStringLiteral("ґанок").toUtf8()), QStringLiteral("ґанок"));
    // A byte-order mark alone is an empty file.
    EXPECT_EQ(items::decodeItemText("\xEF\xBB\xBF"), QString());
    EXPECT_EQ(items::decodeItemText("\xFF\xFE"), QString());
}

namespace {

// The bytes of a literal, NUL bytes inside it included.
template <std::size_t N>
QByteArray bytes(const char (&literal)[N])
{
    return QByteArray(literal, qsizetype(N - 1));
}

struct BadCase {
    const char* name;
    QByteArray bytes;
    int line;
    const char* code;
};

void PrintTo(const BadCase& c, std::ostream* out)
{
    *out << c.name;
}

const BadCase kBad[] = {
    // "кінь,4", "свято,3" in Windows-1251, then NUL bytes.
    {"NulByte", bytes("\xEA\xB3\xED\xFC,4\n\xF1\xE2\xFF\xF2\xEE,3\n\x00\x00,1\n"), 3, "U+0000"},
    {"ControlCharacter", bytes("\xEA\xB3\xED\xFC,4\x01\n"), 1, "U+0001"},
    {"Delete", bytes("\xEA\xB3\xED\xFC,4\r\n\x7F,1\n"), 2, "U+007F"},
    {"ByteThatWindows1251DoesNotHave", bytes("\xEA\xB3\xED\xFC,4\r\r\x98,1\n"), 3, "U+FFFD"},
    {"BrokenUtf8AfterByteOrderMark", bytes("\xEF\xBB\xBF\xD0\xBA,4\n\xD0,1\n"), 2, "U+FFFD"},
    {"Utf16CutInTheMiddleOfACharacter", bytes("\xFF\xFE\x3A\x04,\x00\x31"), 1, "U+FFFD"},
    {"Utf16HalfASurrogatePair", bytes("\xFF\xFE\n\x00\x00\xD8,\x00"), 2, "U+D800"},
    {"PictureFile", bytes("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR"), 2, "U+001A"},
};

class BadCharacters : public ::testing::TestWithParam<BadCase> {};

}  // namespace

TEST_P(BadCharacters, AreNamedWithTheFileAndTheLine)
{
    const BadCase& c = GetParam();
    SuiteFolder suite;
    const QString path = writeBytes(suite, c.bytes);
    try {
        items::loadItemFile(path, 2, 2);
        FAIL() << "the file was read";
    } catch (const platform::RunError& error) {
        const QString message = error.message();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("рядок %1:").arg(c.line))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.code))) << message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(ItemFiles, BadCharacters, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemFileCharacters, LinesEndAtCrLfOrCrLfAndTabsAreText)
{
    EXPECT_EQ(items::firstBadCharacter(QStringLiteral("а\tб,1\r\nв\rг\nґ,\u20AC 2")), std::nullopt);
    const QString text = QStringLiteral("а\rб\r\nв\n\nг") + QChar(u'\0');
    const auto bad = items::firstBadCharacter(text);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->line, 5);
    EXPECT_EQ(bad->code, U'\0');
    // A character beyond U+FFFF is two UTF-16 units, and fine.
    EXPECT_EQ(items::firstBadCharacter(QString::fromUtf8("\xF0\x9F\x98\x80,1")), std::nullopt);
}
