#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Runtime;
}

namespace items {

// The items of a drill: rows 1 to 100, a few columns of text. A row whose first column is empty holds
// no item; the row of an answered question is emptied, so no item is asked twice in a run.
class ItemTable {
public:
    static constexpr int kRows = 100;

    explicit ItemTable(int columns = 1);

    int columns() const { return columns_; }
    // Rows and columns count from 1.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    QStringList row(int row) const;
    bool hasItem(int row) const { return !cell(row, 1).isEmpty(); }
    void emptyRow(int row);
    bool anyItemIn(int firstRows) const;
    // The line of the item file that the row's record begins on; 0 for a row that no record filled.
    int line(int row) const;
    void setLine(int row, int line);

private:
    int columns_;
    std::vector<QString> cells_;
    std::vector<int> lines_;
};

// What is wrong with a record for the drill that reads it, or nothing when it fits.
using RecordCheck = std::function<std::optional<QString>(const QStringList& record)>;

// The largest item file that is read: a hundred records of any drill take a small part of it. A larger
// file is refused before it is read, so that no file (a huge one, a device that never ends) fills memory.
inline constexpr qint64 kMaxItemFileBytes = 1024 * 1024;

// Reads an item file into a table of `columns` columns, `fields` fields per record; the encoding is the
// one the file is in (decodeItemText(): Windows-1251 unless the file is UTF-8 or UTF-16).
// Only a regular file is read, into memory (platform::RegularFile). A missing or unreadable file, a file
// larger than kMaxItemFileBytes, a file whose lines mix UTF-8 and Windows-1251 (mixedEncoding()), a
// character that no item file holds, a 101st record, a file that ends inside a record or an unclosed quote
// is a run-time error whose message names the file, the record and its line. When the file ends inside a
// record, the message also names the first record that `check` finds wrong, as that is most likely where
// a field is missing.
// Fields numbered in `textFields` are kept as written (a key of digits keeps a leading 0); the others
// follow the number rule of storedText().
ItemTable loadItemFile(const QString& path, int fields, int columns, const std::vector<int>& textFields = {},
                       const RecordCheck& check = {});

// The random pick: the whole part of a random number in [0, 1) times the pick range, plus 1, drawn again
// while that row holds no item. Nothing when no row of the range holds an item.
std::optional<int> pickRow(const ItemTable& table, int pickRange, platform::Runtime& runtime);

// The message of an item that does not fit its use: the file, the record and the line it begins on.
QString itemProblem(const QString& path, int row, int line, const QString& what);

// A field as a message quotes it: «field»; a field longer than kQuotedLength characters as «its start…»
// followed by its length, so that a message stays short and shows at once whatever the field holds.
inline constexpr int kQuotedLength = 60;
QString quoted(const QString& field);

}  // namespace items
