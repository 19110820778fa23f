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

QByteArray cp1251(const char* text)
{
    return encodeCp1251(QString::fromUtf8(text));
}

// The message with which the item file is refused at load.
QString refusal(const QString& path)
{
    try {
        items::loadItemFile(path, 2, 2);
    } catch (const platform::RunError& error) {
        return error.message();
    }
    ADD_FAILURE() << "the file was read";
    return {};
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
    {"DirectionOverride", QByteArray("кінь,4\r\nсвят\u202Eо,3"), 2, "U+202E"},
};

class BadCharacters : public ::testing::TestWithParam<BadCase> {};

}  // namespace

TEST_P(BadCharacters, AreNamedWithTheFileAndTheLine)
{
    const BadCase& c = GetParam();
    SuiteFolder suite;
    const QString path = writeBytes(suite, c.bytes);
    const QString message = refusal(path);
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("рядок %1:").arg(c.line))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.code))) << message.toStdString();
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

// Characters that show nothing and mean nothing in Ukrainian text are dropped wherever they stand, in
// every encoding: a byte-order mark where two files were joined, a word processor's soft hyphen (also the
// byte 0xAD of Windows-1251), the zero-width space, non-joiner and joiner, and the word joiner. What is
// left is read by the usual rules: a quote opens a field, blanks around a field go, a number is a number.
TEST(ItemFileCharacters, InvisibleOnesAreDroppedFromEveryField)
{
    const QString text = QStringLiteral("кі\u00ADльце,0\u200B4\n"
                                        "\uFEFF\"м'ята, свіжа\",2\n"
                                        " \u200Bсвя\u200Cто\u200D ,3\n"
                                        "сло\u2060во\uFEFF,1\n");
    const QStringList rows[] = {{"кільце", "4"}, {"м'ята, свіжа", "2"}, {"свято", "3"}, {"слово", "1"}};
    SuiteFolder suite;
    for (const Encoding& encoding : kEncodings) {
        if (!std::string_view(encoding.name).starts_with("Utf"))
            continue;
        SCOPED_TRACE(encoding.name);
        const items::ItemTable table = items::loadItemFile(writeBytes(suite, encoding.encode(text)), 2, 2);
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(table.row(row), rows[row - 1]) << "row " << row;
    }
    // Windows-1251 holds only the soft hyphen of these.
    const items::ItemTable table = items::loadItemFile(
        writeBytes(suite, encodeCp1251(QStringLiteral("кі\u00ADльце,4\n\u00AD\"м'ята, свіжа\",2\n"))), 2, 2);
    EXPECT_EQ(table.row(1), rows[0]);
    EXPECT_EQ(table.row(2), rows[1]);
}

// Characters that change how the text is shown (direction marks, embeddings, overrides, isolates) and
// every other format character are refused with their line and code, as other bad characters are.
TEST(ItemFileCharacters, FormatCharactersThatAreNotDroppedAreBad)
{
    const char32_t refused[] = {0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067,
                                0x2068, 0x2069, 0x061C, 0x2061, 0xFFF9, 0xE0001};
    for (const char32_t code : refused) {
        SCOPED_TRACE(std::to_string(code));
        const QString text = QStringLiteral("кінь,4\nсвя") + QString::fromUcs4(&code, 1) + QStringLiteral("то,3\n");
        const auto bad = items::firstBadCharacter(items::decodeItemText(text.toUtf8()));
        ASSERT_TRUE(bad);
        EXPECT_EQ(bad->line, 2);
        EXPECT_EQ(bad->code, code);
    }
}

namespace {

struct MixedCase {
    const char* name;
    QByteArray bytes;
    const char* says;
};

void PrintTo(const MixedCase& c, std::ostream* out)
{
    *out << c.name;
}

const MixedCase kMixed[] = {
    {"Utf8FileWithOneWindows1251Line", QByteArray("кінь,4\nсвято,3\n") + cp1251("тонкий,4\n") + QByteArray("маля,2\n"),
     "рядок 3: рядок записано в кодуванні Windows-1251, а решту файлу — в кодуванні UTF-8."},
    {"Windows1251FileWithOneUtf8Line", cp1251("кінь,4\r\n") + QByteArray("свято,3\r\n") + cp1251("тонкий,4\r\nмаля,2\r\n"),
     "рядок 2: рядок записано в кодуванні UTF-8, а решту файлу — в кодуванні Windows-1251."},
    // The encoding of most lines is the file's, wherever the odd line stands; lines of ASCII fit both.
    {"OddLineFirst", cp1251("кінь,4\r") + QByteArray("cat,1\rсвято,3\rтонкий,4\r"),
     "рядок 1: рядок записано в кодуванні Windows-1251, а решту файлу — в кодуванні UTF-8."},
    {"AsManyLinesOfEach", QByteArray("cat,1\n\nкінь,4\n") + cp1251("свято,3\n"),
     "рядок 4: рядок записано в кодуванні Windows-1251, а решту файлу — в кодуванні UTF-8."},
};

class MixedEncodings : public ::testing::TestWithParam<MixedCase> {};

}  // namespace

// A file in which some lines are UTF-8 and others Windows-1251 (a line pasted from another editor) is
// refused with the first line that does not fit the encoding of the rest, so that the teacher can save
// the file in one encoding.
TEST_P(MixedEncodings, AreRefusedWithTheLineThatDoesNotFit)
{
    const MixedCase& c = GetParam();
    SuiteFolder suite;
    const QString path = writeBytes(suite, c.bytes);
    EXPECT_EQ(refusal(path), QStringLiteral("Файл завдань «%1», %2 Збережіть увесь файл в одному кодуванні.")
                                 .arg(QDir::toNativeSeparators(path), QString::fromUtf8(c.says)));
}

INSTANTIATE_TEST_SUITE_P(ItemFiles, MixedEncodings, ::testing::ValuesIn(kMixed),
                         [](const auto& info) { return std::string(info.param.name); });
