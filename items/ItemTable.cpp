/*
 * Holds a drill's items in one flat row-major vector with rows and columns counted from 1; an
 * out-of-range read gives an empty string and an out-of-range write is ignored. loadItemFile
 * checks the raw file in a fixed order before cutting it into records: size and opening, then
 * mixed encodings on the bytes, then bad characters on the decoded text. Only after that does
 * FieldReader fill one table row per record, and every failure is thrown as a RunError. pickRow
 * draws random rows from the filled table, while itemProblem and quoted build the texts of later
 * messages.
 */
#include "items/ItemTable.h"

#include "items/FieldReader.h"
#include "items/ItemText.h"
#include "platform/RegularFile.h"
#include "platform/Runtime.h"

#include <QDir>
#include <algorithm>

namespace items {

// All kRows × columns cells start empty and every line starts at 0, so no row holds an item until
// loadItemFile fills it.
ItemTable::ItemTable(int columns)
    : columns_(columns), cells_(std::size_t(kRows * columns)), lines_(std::size_t(kRows))
{
}

QString ItemTable::cell(int row, int column) const
{
    if (row < 1 || row > kRows || column < 1 || column > columns_)
        return {};
    // Index example with 5 columns: row 2, column 3 maps to (2−1)·5 + 3 − 1 = 7.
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

int ItemTable::line(int row) const
{
    if (row < 1 || row > kRows)
        return 0;
    return lines_[std::size_t(row - 1)];
}

void ItemTable::setLine(int row, int line)
{
    if (row >= 1 && row <= kRows)
        lines_[std::size_t(row - 1)] = line;
}

bool ItemTable::anyItemIn(int firstRows) const
{
    // Stops at kRows even when firstRows is larger, so a pick range above 100 is checked against
    // the existing rows only.
    for (int row = 1; row <= firstRows && row <= kRows; ++row) {
        if (hasItem(row))
            return true;
    }
    return false;
}

namespace {

// The first record read so far that the drill's check finds wrong, as a sentence for the teacher.
QString firstWrongRecord(const ItemTable& table, int records, const RecordCheck& check)
{
    if (!check)
        return {};
    // The row equal to `records` is the record still being read when the file ended, so it is
    // skipped as incomplete. Only the first wrong row is reported.
    for (int row = 1; row < records && row <= ItemTable::kRows; ++row) {
        if (!table.hasItem(row))
            continue;
        if (const std::optional<QString> problem = check(table.row(row))) {
            return QStringLiteral("\nНайімовірніше, поле пропущено в записі %1 (рядок %2) або перед ним: %3")
                .arg(QString::number(row), QString::number(table.line(row)), *problem);
        }
    }
    return {};
}

}  // namespace

ItemTable loadItemFile(const QString& path, int fields, int columns, const std::vector<int>& textFields,
                       const RecordCheck& check)
{
    const QString shown = QDir::toNativeSeparators(path);
    platform::RegularFile file(path);
    const QByteArray bytes = file.read(kMaxItemFileBytes);
    // The size and open problems are tested before `bytes` is used; a file over the limit is
    // reported as too large rather than read in part.
    if (file.problem() == platform::RegularFile::Problem::TooLarge) {
        throw platform::RunError(
            QStringLiteral("Файл завдань\n«%1»\nзавеликий: файл завдань може мати щонайбільше %2 МБ (%3 байтів), "
                           "а цей має більше. Можливо, це не той файл.")
                .arg(shown, QString::number(kMaxItemFileBytes / (1024 * 1024)), QString::number(kMaxItemFileBytes)));
    }
    if (file.problem() != platform::RegularFile::Problem::None) {
        throw platform::RunError(
            QStringLiteral("Не вдалося відкрити файл завдань\n«%1»:\n%2.")
                .arg(shown, file.problem() == platform::RegularFile::Problem::Missing
                                ? QStringLiteral("такого файлу немає")
                                : QStringLiteral("його не можна прочитати")));
    }
    // Runs on the raw bytes, line by line, before decoding, because decodeItemText picks a single
    // encoding for the whole file.
    if (const std::optional<MixedEncoding> mixed = mixedEncoding(bytes)) {
        const QString utf8 = QStringLiteral("UTF-8");
        const QString cp1251 = QStringLiteral("Windows-1251");
        throw platform::RunError(
            QStringLiteral("Файл завдань «%1», рядок %2: рядок записано в кодуванні %3, а решту файлу — в кодуванні "
                           "%4. Збережіть увесь файл в одному кодуванні.")
                .arg(shown, QString::number(mixed->line), mixed->lineIsUtf8 ? utf8 : cp1251,
                     mixed->lineIsUtf8 ? cp1251 : utf8));
    }
    const QString text = decodeItemText(bytes);
    // Runs on the decoded text, from which the invisible characters of isDropped have already been
    // removed, so they are never reported.
    if (const std::optional<BadCharacter> bad = firstBadCharacter(text)) {
        throw platform::RunError(
            QStringLiteral("Файл завдань «%1», рядок %2: знак з кодом U+%3 не може стояти у файлі завдань. "
                           "Можливо, це не текстовий файл.")
                .arg(shown, QString::number(bad->line),
                     QString::number(uint(bad->code), 16).toUpper().rightJustified(4, u'0')));
    }
    FieldReader reader(text);
    ItemTable table(columns);
    int record = 0;
    // atEnd keeps trailing blank lines from counting as a record. The record number also serves as
    // the table row it fills.
    while (!reader.atEnd()) {
        ++record;
        // Read before the fields are taken, so every message names the line on which the record
        // begins.
        const int line = reader.line();
        QStringList values;
        for (int j = 1; j <= fields; ++j) {
            const std::optional<Field> field = reader.next();
            // Here j − 1 is the number of fields found. For example, a 5-field record cut off
            // after its third field reports 3.
            if (!field) {
                throw platform::RunError(
                    QStringLiteral("Файл завдань «%1» закінчується посеред запису %2 (рядок %3): у записі має "
                                   "бути полів: %4, а знайдено: %5.")
                        .arg(shown, QString::number(record), QString::number(line), QString::number(fields),
                             QString::number(j - 1)) +
                    firstWrongRecord(table, record, check));
            }
            // An unclosed quote has already consumed the rest of the text. Reporting it here stops
            // it from surfacing later as a file that ends mid-record.
            if (reader.lastFieldUnclosed()) {
                throw platform::RunError(
                    QStringLiteral("Файл завдань «%1», запис %2 (рядок %3): лапки відкрито, але не закрито.")
                        .arg(shown, QString::number(record), QString::number(field->line)));
            }
            // Example with textFields {1}: a first field "05" stays "05", while the same text in
            // field 2 is stored as "5".
            const bool asText = std::find(textFields.begin(), textFields.end(), j) != textFields.end();
            values << (asText ? field->text : storedText(*field));
        }
        // Tested only after all fields of the 101st record are read, so a record that is also cut
        // short is reported as the early end instead.
        if (record > ItemTable::kRows) {
            throw platform::RunError(
                QStringLiteral("Файл завдань «%1» має більше ніж %2 записів: запис %3 (рядок %4) зайвий.")
                    .arg(shown, QString::number(ItemTable::kRows), QString::number(record), QString::number(line)));
        }
        // Only columns 1 to `fields` are written; setCell ignores a field beyond `columns`, and
        // columns past `fields` stay empty.
        for (int j = 1; j <= fields; ++j)
            table.setCell(record, j, values[j - 1]);
        table.setLine(record, line);
    }
    return table;
}

std::optional<int> pickRow(const ItemTable& table, int pickRange, platform::Runtime& runtime)
{
    // This guard is what lets the loop below end: at least one row in 1..pickRange holds an item,
    // so some draw finds it.
    if (!table.anyItemIn(pickRange))
        return std::nullopt;
    for (;;) {
        // Example: random() = 0.999 with pickRange 60 gives 59 + 1 = 60, so rows range over
        // 1..pickRange. As rows are emptied, more draws are needed per pick.
        const int row = static_cast<int>(runtime.random() * pickRange) + 1;
        if (table.hasItem(row))
            return row;
    }
}

QString itemProblem(const QString& path, int row, int line, const QString& what)
{
    return QStringLiteral("Файл завдань «%1», запис %2 (рядок %3): %4")
        .arg(QDir::toNativeSeparators(path), QString::number(row), QString::number(line), what);
}

QString quoted(const QString& field)
{
    // Length is counted in UTF-16 code units, so a character beyond U+FFFF counts as two.
    if (field.size() <= kQuotedLength)
        return QStringLiteral("«%1»").arg(field);
    // A cut never splits a character that takes two code units.
    const qsizetype cut = field[kQuotedLength - 1].isHighSurrogate() ? kQuotedLength - 1 : kQuotedLength;
    // Example: a 61-unit field shows its first 60 units, then "…" and the length 61. The cut is 59
    // when unit 60 is a high surrogate.
    return QStringLiteral("«%1…» (усього знаків у полі: %2)").arg(field.left(cut), QString::number(field.size()));
}

}  // namespace items
