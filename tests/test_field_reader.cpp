/*
 * Checks how items::loadItemFile turns a drill's item file into an ItemTable. Each file is written
 * into a SuiteFolder and loaded, and cells, line numbers and row presence are read back through
 * the 1-based cell, line and hasItem accessors. The checks cover how text splits into records and
 * fields, how blanks, quotes and numbers are stored, the 100-record limit, the error text that
 * names the file, record and line, and the refusal of special and oversized files. The last two
 * tests cover items::pickRow, driven by a FakeRuntime's queued randoms, and items::storedText on
 * its own.
 */
#include "FakeRuntime.h"
#include "items/FieldReader.h"
#include "items/ItemTable.h"
#include "platform/Runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

// One table-driven reading case: the file text, the field count per record, and the expected
// stored cells, where index 0 of rows is table row 1.
struct ReaderCase {
    const char* name;
    const char* text;
    int fields;
    std::vector<std::vector<const char*>> rows;  // rows 1.. as stored
};

// gtest calls this to print a parameter, so a failing case shows only its name rather than its raw
// fields.
void PrintTo(const ReaderCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReaderTable : public ::testing::TestWithParam<ReaderCase> {};

// addDrill's return value is used as the drill's folder, so appending the file name gives the full
// path of the written item file.
QString writeItems(SuiteFolder& suite, const QString& text)
{
    return suite.addDrill(QStringLiteral("drill"), QStringLiteral("/bukva.txt"), text) +
           QStringLiteral("/bukva.txt");
}

}  // namespace

TEST_P(ReaderTable, StoresRecordsAsText)
{
    const ReaderCase& c = GetParam();
    SuiteFolder suite;
    // The case's field count is passed as both numeric arguments, so each case fixes how many
    // fields make one record.
    const items::ItemTable table =
        items::loadItemFile(writeItems(suite, QString::fromUtf8(c.text)), c.fields, c.fields);
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
        for (std::size_t f = 0; f < c.rows[r].size(); ++f) {
            // ItemTable rows and fields are 1-based, so vector index r, f maps to cell r+1, f+1;
            // for RecordOverTwoLines, rows[1][0] is cell(2,1) "свято".
            EXPECT_EQ(table.cell(int(r) + 1, int(f) + 1), QString::fromUtf8(c.rows[r][f]))
                << "row " << r + 1 << " field " << f + 1;
        }
    }
    // The row just past the last expected one must be absent, which catches trailing blank lines
    // read as a record; for EmptyFile this checks that row 1 does not exist.
    EXPECT_FALSE(table.hasItem(int(c.rows.size()) + 1));
}

// Records are counted by fields, not by lines. With 2 fields, "кінь,4,тонкий,4" gives two rows,
// and in RecordOverTwoLines each line end ends a field just as a comma does, whether it is LF or
// CRLF.
INSTANTIATE_TEST_SUITE_P(
    ReadingRules, ReaderTable,
    ::testing::Values(
        ReaderCase{"TwoRecordsOnOneLine", "кінь,4,тонкий,4\n", 2, {{"кінь", "4"}, {"тонкий", "4"}}},
        ReaderCase{"RecordOverTwoLines", "кінь\n4\r\nсвято\r\n3", 2, {{"кінь", "4"}, {"свято", "3"}}},
        ReaderCase{"UnquotedNumberIsConverted", "кінь,05\n", 2, {{"кінь", "5"}}},
        ReaderCase{"QuotedNumberIsKept", "кінь,\"05\"\n", 2, {{"кінь", "05"}}},
        ReaderCase{"BlanksTrimmedUnlessQuoted", "  кінь  , 4 \n\" м'ята \",2", 2,
                   {{"кінь", "4"}, {" м'ята ", "2"}}},
        ReaderCase{"QuotedCommaKept", "\"кінь, кінь\",4\n", 2, {{"кінь, кінь", "4"}}},
        // What stands between the closing quote and the comma belongs to no field.
        ReaderCase{"TextAfterTheClosingQuoteIsDropped", "\"кінь\" ,4\nсвято,3", 2, {{"кінь", "4"}, {"свято", "3"}}},
        ReaderCase{"LineStartingWithCommaIsAnAbsentRow", "кінь,4\n,3\nсвято,3\n", 2,
                   {{"кінь", "4"}, {"", "3"}, {"свято", "3"}}},
        ReaderCase{"BlankLinesAfterTheLastRecordAreNoRecord", "кінь,4\n\n  \n\n", 2, {{"кінь", "4"}}},
        ReaderCase{"LastLineOfBlanksAndTabsIsNoRecord", "кінь,4\n \t\n", 2, {{"кінь", "4"}}},
        ReaderCase{"EmptyFile", "", 2, {}},
        ReaderCase{"OneFieldRecords", "зробити\nсказати", 1, {{"зробити"}, {"сказати"}}},
        ReaderCase{"ThreeFieldRecords", "тонна,3,2\nгрупа,4,1\n", 3, {{"тонна", "3", "2"}, {"група", "4", "1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ItemFile, HoldsExactlyOneHundredRecords)
{
    QString text;
    // Each line is one complete 2-field record, so record n starts on line n and the 100th
    // cell(100,1) is "слово100".
    for (int i = 1; i <= 100; ++i)
        text += QStringLiteral("слово%1,1\n").arg(i);
    SuiteFolder suite;
    const items::ItemTable table = items::loadItemFile(writeItems(suite, text), 2, 2);
    EXPECT_EQ(table.cell(100, 1), QStringLiteral("слово100"));

    // Adding a 101st line and writing the file again through the same suite must make the load
    // throw rather than drop the extra record.
    text += QStringLiteral("зайве,1\n");
    try {
        items::loadItemFile(writeItems(suite, text), 2, 2);
        FAIL() << "a 101st record was accepted";
    } catch (const platform::RunError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("bukva.txt")));
        // The message gives both the record number and its starting line, which are equal here
        // because each line holds one record.
        EXPECT_TRUE(error.message().contains(QStringLiteral("запис 101 (рядок 101)"))) << error.message().toStdString();
    }
}

TEST(ItemFile, BadFilesAreReportedByNameRecordAndLine)
{
    SuiteFolder suite;
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"кінь,4\nсвято", "посеред запису 2 (рядок 2): у записі має бути полів: 2, а знайдено: 1."},
        // An empty line is an empty field.
        {"кінь,4\n\nсвято,3\n", "посеред запису 3 (рядок 3)"},
        // The quote opens on line 3, in the second field of record 2.
        {"кінь,4\nсвято\n\"3\n", "запис 2 (рядок 3): лапки"},
        {"кінь,4,\"свято,3\n", "запис 2 (рядок 1): лапки"},
    };
    for (const auto& c : cases) {
        try {
            items::loadItemFile(writeItems(suite, QString::fromUtf8(c.text)), 2, 2);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const platform::RunError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("bukva.txt"))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.message().toStdString();
        }
    }
    try {
        // The folder "none" does not exist, so the error must come from opening the file and still
        // name the path given.
        items::loadItemFile(QDir(suite.path()).filePath(QStringLiteral("none/bukva.txt")), 2, 2);
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const platform::RunError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("none")));
    }
}

TEST(ItemFile, RecordsKeepTheLineTheyBeginOn)
{
    SuiteFolder suite;
    // Two records on line 1, one over lines 2 and 3, a quoted word over lines 4 and 5, CR line ends.
    const items::ItemTable table = items::loadItemFile(
        writeItems(suite, QStringLiteral("кінь,4,тонкий,4\nсвято\n3\r\"ду\nже\",1\rмаля,2")), 2, 2);
    const int lines[] = {1, 1, 2, 4, 6};
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(table.line(row), lines[row - 1]) << "row " << row;
    // A line break inside quotes stays in the field as a newline.
    EXPECT_EQ(table.cell(4, 1), QStringLiteral("ду\nже"));
    // Line numbers for rows that hold no record read as 0.
    EXPECT_EQ(table.line(6), 0);
}

// A record that lacks a field early in the file shifts every later field; the message names the first
// record whose fields do not fit, where the field is most likely missing, beside the record at the end.
TEST(ItemFile, FileEndingInsideARecordNamesTheFirstRecordThatDoesNotFit)
{
    // A RecordCheck returns nullopt to accept a whole record, or a message to reject it; value(1)
    // is the second field and yields an empty string if it is missing.
    const items::RecordCheck positionIsANumber = [](const QStringList& record) -> std::optional<QString> {
        if (items::wholeNumber(record.value(1)))
            return std::nullopt;
        return QStringLiteral("позиція «%1» не число").arg(record.value(1));
    };
    QString text;
    for (int i = 1; i <= 11; ++i)
        text += QStringLiteral("кінь,4\n");
    text += QStringLiteral("тонкий\n");  // line 12 lacks its position
    for (int i = 13; i <= 60; ++i)
        text += QStringLiteral("свято,3\n");
    SuiteFolder suite;
    try {
        // The check rejects record 12 because its second field "свято" is not a whole number, and
        // that first misfit is reported along with the cut-off record 60.
        items::loadItemFile(writeItems(suite, text), 2, 2, {}, positionIsANumber);
        FAIL() << "the file was read";
    } catch (const platform::RunError& error) {
        const QString message = error.message();
        EXPECT_TRUE(message.contains(QStringLiteral("посеред запису 60 (рядок 60)"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("записі 12 (рядок 12)"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("позиція «свято» не число"))) << message.toStdString();
    }
    // Without a check the message names the end only.
    try {
        items::loadItemFile(writeItems(suite, text), 2, 2);
        FAIL() << "the file was read";
    } catch (const platform::RunError& error) {
        EXPECT_FALSE(error.message().contains(QStringLiteral("записі 12"))) << error.message().toStdString();
    }
}

// Only a regular file is read as an item file: a named pipe (whose opening waits for a writer) or a
// device that never ends is refused at once as unreadable, and a file larger than 1 MB as too large,
// before it is read whole.
TEST(ItemFile, SpecialAndHugeFilesAreRefusedAtOnce)
{
    SuiteFolder suite;
    // This writes an empty file only to create the drill folder and learn the path; the file is
    // then replaced by each special file in turn.
    const QString path = writeItems(suite, QString());
    // The lambda returns the refusal text, or "accepted" when loading succeeds, so the contains
    // checks below fail on acceptance; every refusal must also name the path in native separators.
    const auto refusal = [&path]() -> QString {
        try {
            items::loadItemFile(path, 2, 2);
        } catch (const platform::RunError& error) {
            EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(path))) << error.message().toStdString();
            return error.message();
        }
        return QStringLiteral("accepted");
    };

    QFile::remove(path);
    // A named pipe with no writer; the load must refuse it without opening it for reading, or the
    // test would block.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_TRUE(refusal().contains(QStringLiteral("його не можна прочитати")));
    QFile::remove(path);
    // /dev/zero never ends, so it is linked in only where it exists and the path then points at a
    // character device.
    if (QFileInfo::exists(QStringLiteral("/dev/zero"))) {
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        EXPECT_TRUE(refusal().contains(QStringLiteral("його не можна прочитати")));
        QFile::remove(path);
    }

    // A record and blank lines up to exactly 1 MB are read; one byte more is too much.
    constexpr qsizetype kMegabyte = 1024 * 1024;
    QByteArray bytes = encodeCp1251(QStringLiteral("кінь,4\n"));
    // The file is padded with newlines to exactly 1048576 bytes; trailing blank lines form no
    // record, so the single record still loads.
    bytes.append(kMegabyte - bytes.size(), '\n');
    const auto write = [&path](const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    };
    write(bytes);
    EXPECT_EQ(items::loadItemFile(path, 2, 2).cell(1, 1), QStringLiteral("кінь"));
    // 1048577 bytes, one over the limit, must be refused as too large.
    write(bytes + '\n');
    const QString message = refusal();
    EXPECT_TRUE(message.contains(QStringLiteral("завеликий"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("1 МБ"))) << message.toStdString();
}

TEST(RandomPick, RedrawsWhileTheRowIsEmptyAndNeverLoopsOnAnEmptyRange)
{
    // Only row 3 holds a cell, so every draw in 1..4 except row 3 finds an empty row.
    items::ItemTable table(2);
    table.setCell(3, 1, QStringLiteral("кінь"));
    FakeRuntime runtime;
    runtime.randoms = {0.0, 0.1, 0.55, 0.5};  // rows 1, 1, 3 of a range of 4
    // pickRow keeps drawing while the drawn row is empty: 0.0 and 0.1 land on row 1 and are
    // redrawn, and 0.55 lands on row 3 and is returned, so three of the four queued values are
    // used.
    EXPECT_EQ(items::pickRow(table, 4, runtime), 3);
    EXPECT_EQ(runtime.randoms.size(), 1u);
    table.emptyRow(3);
    // With rows 1 to 4 all empty, pickRow must give up with nullopt rather than keep consuming
    // randoms.
    EXPECT_EQ(items::pickRow(table, 4, runtime), std::nullopt);
    // Rows above the pick range are never drawn.
    table.setCell(5, 1, QStringLiteral("свято"));
    // Row 5 is filled but lies above the range of 4, so the result is still nullopt.
    EXPECT_EQ(items::pickRow(table, 4, runtime), std::nullopt);
}

// storedText takes the field and whether it was quoted. An unquoted field in plain ASCII decimal
// or exponent form is rewritten as its number ("2.50" becomes "2.5", "1e20" becomes "1e+20").
// Anything else is kept as written, including other scripts' digits, spaces and hexadecimal, and a
// quoted field is always kept.
TEST(StoredText, AnUnquotedFieldThatReadsAsANumberIsStoredAsThatNumber)
{
    struct Row {
        const char* field;
        const char* stored;
    };
    const Row rows[] = {
        {"05", "5"},         {"+7", "7"},        {"-3", "-3"},       {"-0", "0"},        {"2.50", "2.5"},
        {"5.", "5"},         {".5", "0.5"},      {"-.25", "-0.25"},  {"1e3", "1000"},    {"1E+2", "100"},
        {"25e-1", "2.5"},    {"3.0e0", "3"},     {"1e20", "1e+20"},  {"0.1", "0.1"},
        // not numbers: kept as written
        {".", "."},          {"+", "+"},         {"-", "-"},         {"1e", "1e"},       {"e5", "e5"},
        {"1e+", "1e+"},      {"1.2.3", "1.2.3"}, {"12а", "12а"},     {"1 000", "1 000"}, {"0x10", "0x10"},
        {"٣", "٣"},          {"１２", "１２"},    {"", ""},           {"кінь", "кінь"},   {"Ⅻ", "Ⅻ"},
    };
    for (const Row& row : rows) {
        const QString field = QString::fromUtf8(row.field);
        EXPECT_EQ(items::storedText({field, false}), QString::fromUtf8(row.stored)) << row.field;
        EXPECT_EQ(items::storedText({field, true}), field) << row.field << " quoted";
    }
}
