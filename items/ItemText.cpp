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

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF)
// with at least one character of more than one byte.
bool isMultiByteUtf8(const QByteArray& bytes)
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
            return false;
        }
        if (size - i <= more)
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto byte = static_cast<unsigned char>(bytes[i + k]);
            if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF))
                return false;
        }
        multiByte = true;
        i += more + 1;
    }
    return multiByte;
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

bool isBad(char32_t code)
{
    if (code == u'\t' || code == u'\r' || code == u'\n')
        return false;
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == QChar::ReplacementCharacter ||
           (code >= 0xD800 && code <= 0xDFFF);
}

}  // namespace

QString decodeItemText(const QByteArray& bytes)
{
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (startsWith(bytes, {0xFF, 0xFE}))
        return decodeUtf16(bytes.mid(2), true);
    if (startsWith(bytes, {0xFE, 0xFF}))
        return decodeUtf16(bytes.mid(2), false);
    if (isMultiByteUtf8(bytes))
        return QString::fromUtf8(bytes);
    return platform::decodeCp1251(bytes);
}

std::optional<BadCharacter> firstBadCharacter(const QString& text)
{
    int line = 1;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            ++i;  // a whole character beyond U+FFFF
            continue;
        }
        if (isBad(c.unicode()))
            return BadCharacter{line, c.unicode()};
        if (c == u'\n' || (c == u'\r' && !(i + 1 < size && text[i + 1] == u'\n')))
            ++line;
    }
    return std::nullopt;
}

}  // namespace items
