#pragma once

#include <QString>
#include <optional>

namespace items {

// One field of an item file as the reader cut it.
struct Field {
    QString text;
    bool quoted = false;
    int line = 0;  // the line the field begins on, counted from 1
};

// Cuts the text of an item file into fields: a field ends at a comma or a line end (CR, LF or CR LF);
// blanks around an unquoted field are dropped; a field that begins with a double quote runs to the next
// double quote and keeps its commas and blanks.
class FieldReader {
public:
    explicit FieldReader(QString text);

    // True when only blanks and line ends are left: trailing blank lines are not a record.
    bool atEnd() const;
    // The next field; nothing at the end of the text.
    std::optional<Field> next();
    // True when the last field began with a double quote that was never closed.
    bool lastFieldUnclosed() const { return unclosed_; }
    // The line that the next field begins on, counted from 1.
    int line() const { return line_; }

private:
    // Moves on to `to`, counting the line ends passed.
    void moveTo(qsizetype to);

    QString text_;
    qsizetype pos_ = 0;
    int line_ = 1;
    bool unclosed_ = false;
};

// The text under which a field is stored: an unquoted field that reads as a number becomes the decimal
// text of that number ("05" -> "5"); everything else is kept as it stands.
QString storedText(const Field& field);

// A stored text read as a whole number; nothing when it is no whole number.
std::optional<int> wholeNumber(const QString& text);

}  // namespace items
