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
// Characters that show nothing and mean nothing in Ukrainian text are dropped wherever they stand, as the
// teacher cannot see them: the byte-order mark (also where two files were joined), the soft hyphen, the
// zero-width space, non-joiner and joiner, and the word joiner.
QString decodeItemText(const QByteArray& bytes);

// A line of a file without a byte-order mark whose lines are not all in one encoding: some hold valid
// UTF-8 with characters of more than one byte, others bytes that are not valid UTF-8 (Windows-1251, as
// a line pasted from another editor). The encoding of most such lines is taken for the file's (of the
// first such line, where as many are in each); `line` is the first line in the other one, counted from 1
// as the field reader counts lines. Lines of ASCII alone fit both encodings.
struct MixedEncoding {
    int line = 0;
    bool lineIsUtf8 = false;  // the line is UTF-8 and the rest of the file Windows-1251, or the reverse
};
std::optional<MixedEncoding> mixedEncoding(const QByteArray& bytes);

// A character that no item file can hold, and the line it stands on (counted from 1).
struct BadCharacter {
    int line = 0;
    char32_t code = 0;
};

// The first character that no item file can hold: a control character other than tab, CR and LF (NUL
// included), a byte that did not decode (U+FFFD), half of a UTF-16 surrogate pair, or a format character
// that decodeItemText() keeps: direction marks, embeddings, overrides and isolates change how the text is
// shown, so a word would not be what the teacher sees. Lines end at CR, LF or CR LF, as the field reader
// reads them.
std::optional<BadCharacter> firstBadCharacter(const QString& text);

}  // namespace items
