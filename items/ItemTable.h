#pragma once

#include <QString>
#include <QStringList>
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

private:
    int columns_;
    std::vector<QString> cells_;
};

// Reads an item file (Windows-1251) into a table of `columns` columns, `fields` fields per record.
// A missing file, a 101st record, a file that ends inside a record or an unclosed quote is a run-time
// error whose message names the file and the record.
// Fields numbered in `textFields` are kept as written (a key of digits keeps a leading 0); the others
// follow the number rule of storedText().
ItemTable loadItemFile(const QString& path, int fields, int columns, const std::vector<int>& textFields = {});

// The random pick: the whole part of a random number in [0, 1) times the pick range, plus 1, drawn again
// while that row holds no item. Nothing when no row of the range holds an item.
std::optional<int> pickRow(const ItemTable& table, int pickRange, platform::Runtime& runtime);

// The message of an item that does not fit its use.
QString itemProblem(const QString& path, int row, const QString& what);

}  // namespace items
