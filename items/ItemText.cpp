#include "items/ItemText.h"

#include "platform/Cp1251.h"

namespace items {

namespace {

bool startsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark)
{
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (const unsigned char byte : mark) {
        if (static_cast<unsigned char>(bytes[i++]) != byte)
            return false;
    }
    return true;
}

bool hasByteOrderMark(const QByteArray& bytes)
{
    return startsWith(bytes, {0xEF, 0xBB, 0xBF}) || startsWith(bytes, {0xFF, 0xFE}) || startsWith(bytes, {0xFE, 0xFF});
}

// What a run of bytes holds: ASCII alone (which reads the same in UTF-8 and Windows-1251), well-formed
// UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) with at least one character of more
// than one byte, or bytes that are not UTF-8.
enum class BytesKind { Ascii, Utf8, NotUtf8 };

BytesKind kindOf(QByteArrayView bytes)
{
    bool multiByte = false;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        unsigned char low = 0x80;  // the range the second byte must lie in
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return BytesKind::NotUtf8;
        }
        if (size - i <= more)
            return BytesKind::NotUtf8;
        for (int k = 1; k <= more; ++k) {
            const auto byte = static_cast<unsigned char>(bytes[i + k]);
            if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF))
                return BytesKind::NotUtf8;
        }
        multiByte = true;
        i += more + 1;
    }
    return multiByte ? BytesKind::Utf8 : BytesKind::Ascii;
}

QString decodeUtf16(const QByteArray& bytes, bool littleEndian)
{
    QString text;
    text.reserve(bytes.size() / 2 + 1);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text.append(QChar(char16_t(littleEndian ? first | second << 8 : second | first << 8)));
    }
    if (bytes.size() % 2 != 0)
        text.append(QChar::ReplacementCharacter);  // a file cut off in the middle of a character
    return text;
}

// Characters that show nothing and mean nothing in Ukrainian text: the byte-order mark (also the zero-width
// no-break space), the soft hyphen, the zero-width space, non-joiner and joiner, and the word joiner.
bool isDropped(char32_t code)
{
    return code == 0xFEFF || code == 0x00AD || (code >= 0x200B && code <= 0x200D) || code == 0x2060;
}

// Control characters but tab and line ends, what did not decode, half of a surrogate pair, and format
// characters that are not dropped: these change how the text is shown (direction marks, embeddings,
// overrides and isolates) or have no place in it.
bool isBad(char32_t code)
{
    if (code == u'\t' || code == u'\r' || code == u'\n')
        return false;
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == QChar::ReplacementCharacter ||
           (code >= 0xD800 && code <= 0xDFFF) || (QChar::category(code) == QChar::Other_Format && !isDropped(code));
}

QString decodeWithoutDropping(const QByteArray& bytes)
{
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (startsWith(bytes, {0xFF, 0xFE}))
        return decodeUtf16(bytes.mid(2), true);
    if (startsWith(bytes, {0xFE, 0xFF}))
        return decodeUtf16(bytes.mid(2), false);
    if (kindOf(bytes) == BytesKind::Utf8)
        return QString::fromUtf8(bytes);
    return platform::decodeCp1251(bytes);
}

}  // namespace

QString decodeItemText(const QByteArray& bytes)
{
    QString text = decodeWithoutDropping(bytes);
    text.removeIf([](QChar c) { return isDropped(c.unicode()); });
    return text;
}

std::optional<MixedEncoding> mixedEncoding(const QByteArray& bytes)
{
    if (hasByteOrderMark(bytes))
        return std::nullopt;
    int utf8Lines = 0;
    int otherLines = 0;
    int firstUtf8 = 0;
    int firstOther = 0;
    int line = 1;
    const qsizetype size = bytes.size();
    for (qsizetype begin = 0, i = 0; i <= size; ++i) {
        if (i < size && bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        switch (kindOf(QByteArrayView(bytes).sliced(begin, i - begin))) {
        case BytesKind::Utf8:
            if (utf8Lines++ == 0)
                firstUtf8 = line;
            break;
        case BytesKind::NotUtf8:
            if (otherLines++ == 0)
                firstOther = line;
            break;
        case BytesKind::Ascii:
            break;
        }
        if (i + 1 < size && bytes[i] == '\r' && bytes[i + 1] == '\n')
            ++i;  // CR LF is one line end
        begin = i + 1;
        ++line;
    }
    if (utf8Lines == 0 || otherLines == 0)
        return std::nullopt;
    const bool fileIsUtf8 = utf8Lines != otherLines ? utf8Lines > otherLines : firstUtf8 < firstOther;
    return fileIsUtf8 ? MixedEncoding{firstOther, false} : MixedEncoding{firstUtf8, true};
}

std::optional<BadCharacter> firstBadCharacter(const QString& text)
{
    int line = 1;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);  // a whole character beyond U+FFFF
        if (isBad(code))
            return BadCharacter{line, code};
        if (c == u'\n' || (c == u'\r' && !(i + 1 < size && text[i + 1] == u'\n')))
            ++line;
    }
    return std::nullopt;
}

}  // namespace items
