#include "items/ItemTable.h"

#include "platform/Cp1251.h"
#include "items/FieldReader.h"
#include "platform/Runtime.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace items {

ItemTable::ItemTable(int columns) : columns_(columns), cells_(std::size_t(kRows * columns)) {}

QString ItemTable::cell(int row, int column) const
{
    if (row < 1 || row > kRows || column < 1 || column > columns_)
        return {};
    return cells_[std::size_t((row - 1) * columns_ + column - 1)];
}

void ItemTable::setCell(int row, int column, const QString& text)
{
    if (row < 1 || row > kRows || column < 1 || column > columns_)
        return;
    cells_[std::size_t((row - 1) * columns_ + column - 1)] = text;
}

QStringList ItemTable::row(int row) const
{
    QStringList fields;
    for (int column = 1; column <= columns_; ++column)
        fields << cell(row, column);
    return fields;
}

void ItemTable::emptyRow(int row)
{
    for (int column = 1; column <= columns_; ++column)
        setCell(row, column, QString());
}

bool ItemTable::anyItemIn(int firstRows) const
{
    for (int row = 1; row <= firstRows && row <= kRows; ++row) {
        if (hasItem(row))
            return true;
    }
    return false;
}

ItemTable loadItemFile(const QString& path, int fields, int columns, const std::vector<int>& textFields)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw platform::RunError(
            QStringLiteral("Не вдалося відкрити файл завдань\n«%1»:\n%2.")
                .arg(shown, file.exists() ? QStringLiteral("його не можна прочитати")
                                          : QStringLiteral("такого файлу немає")));
    }
    FieldReader reader(platform::decodeCp1251(file.readAll()));
    ItemTable table(columns);
    int record = 0;
    while (!reader.atEnd()) {
        ++record;
        QStringList values;
        for (int j = 1; j <= fields; ++j) {
            const std::optional<Field> field = reader.next();
            if (!field) {
                throw platform::RunError(
                    QStringLiteral("Файл завдань «%1» закінчується посеред запису %2: у записі має бути "
                                   "полів: %3, а знайдено: %4.")
                        .arg(shown)
                        .arg(record)
                        .arg(fields)
                        .arg(j - 1));
            }
            if (reader.lastFieldUnclosed()) {
                throw platform::RunError(
                    QStringLiteral("Файл завдань «%1», запис %2: лапки відкрито, але не закрито.")
                        .arg(shown)
                        .arg(record));
            }
            const bool asText = std::find(textFields.begin(), textFields.end(), j) != textFields.end();
            values << (asText ? field->text : storedText(*field));
        }
        if (record > ItemTable::kRows) {
            throw platform::RunError(
                QStringLiteral("Файл завдань «%1» має більше ніж %2 записів: запис %3 зайвий.")
                    .arg(shown)
                    .arg(ItemTable::kRows)
                    .arg(record));
        }
        for (int j = 1; j <= fields; ++j)
            table.setCell(record, j, values[j - 1]);
    }
    return table;
}

std::optional<int> pickRow(const ItemTable& table, int pickRange, platform::Runtime& runtime)
{
    if (!table.anyItemIn(pickRange))
        return std::nullopt;
    for (;;) {
        const int row = static_cast<int>(runtime.random() * pickRange) + 1;
        if (table.hasItem(row))
            return row;
    }
}

QString itemProblem(const QString& path, int row, const QString& what)
{
    return QStringLiteral("Файл завдань «%1», запис %2: %3")
        .arg(QDir::toNativeSeparators(path))
        .arg(row)
        .arg(what);
}

}  // namespace items
