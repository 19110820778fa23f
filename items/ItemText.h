#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The text of an item file, whatever encoding a teacher's editor saved it in.
namespace items {

// The bytes of an item file as text. A file that begins with the UTF-8 byte-order mark, or whose bytes
// are valid UTF-8 with at least one character of more than one byte, is UTF-8; one that begins with a
// UTF-16 byte-order mark is UTF-16 (little- or big-endian as the mark says); every other file is
// Windows-1251. The byte-order mark is not part of the text. Bytes that do not decode become U+FFFD.
QString decodeItemText(const QByteArray& bytes);

// A character that no item file can hold, and the line it stands on (counted from 1).
struct BadCharacter {
    int line = 0;
    char32_t code = 0;
};

// The first character that no item file can hold: a control character other than tab, CR and LF (NUL
// included), a byte that did not decode (U+FFFD) or half of a UTF-16 surrogate pair. Lines end at CR, LF
// or CR LF, as the field reader reads them.
std::optional<BadCharacter> firstBadCharacter(const QString& text);

}  // namespace items
