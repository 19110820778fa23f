#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace platform {

// OLE colour values &H00BBGGRR&, and the two system colours the programs use.
inline constexpr std::uint32_t kSysHighlightText = 0x8000000E;
inline constexpr std::uint32_t kSysButtonText = 0x80000012;

QColor oleColor(std::uint32_t value);

// The colours of the suite.
namespace colour {
inline constexpr std::uint32_t kDarkRed = 0x00000040;   // frames, title strips, prompt lines
inline constexpr std::uint32_t kOrange = 0x000080FF;
inline constexpr std::uint32_t kPink = 0x00FFC0FF;
inline constexpr std::uint32_t kViolet = 0x00FF80FF;
inline constexpr std::uint32_t kBeige = 0x00C0E0FF;     // the drill window's own colour
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kPurple = 0x00800080;    // the word of the question
inline constexpr std::uint32_t kGreen = 0x00008000;     // a right answer
inline constexpr std::uint32_t kRed = 0x000000FF;       // a wrong answer, the grade
inline constexpr std::uint32_t kDarkBlue = 0x00400000;  // menu items not under the mouse
inline constexpr std::uint32_t kBrown = 0x000040C0;     // the menu's section headings
}  // namespace colour

// A font by face name and point size. A point is 20 twips, so the pixel size is points x 4/3 whatever
// the screen's DPI. Faces that are not installed get stand-ins with Ukrainian letters.
struct FontSpec {
    QString face;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

QString standInFace(const QString& face);
QFont makeFont(const FontSpec& spec);

}  // namespace platform
