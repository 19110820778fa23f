/*
 * Turns OLE colour values and font specs into toolkit colours and fonts.
 */
#include "platform/Looks.h"

#include "platform/Twips.h"

#include <QHash>

namespace platform {

QColor oleColor(std::uint32_t value)
{
    // With the top bit set, the value is a system colour: highlight text is white, and every other
    // one, button text included, is black.
    if (value & 0x80000000u) {
        switch (value) {
        case kSysHighlightText:
            return QColor(255, 255, 255);
        case kSysButtonText:
        default:
            return QColor(0, 0, 0);
        }
    }
    // Red is the low byte, then green, then blue; for example 0x00FF8000 gives red 0, green 128
    // and blue 255.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QString standInFace(const QString& face)
{
    static const QHash<QString, QString> standIns = {
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Times New Roman CYR"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Monotype Corsiva"), QStringLiteral("Z003")},
    };
    // A face that is not in the table is used unchanged.
    return standIns.value(face, face);
}

QFont makeFont(const FontSpec& spec)
{
    QFont font(standInFace(spec.face));
    // Points become pixels at 4/3 each, so 12 pt gives 16 px and 10 pt gives 13.33, rounded to 13.
    font.setPixelSize(roundHalfEven(spec.points * 4.0 / 3.0));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace platform
