#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace vb {

// OLE colour values &H00BBGGRR&, and the two system colours the programs use.
inline constexpr std::uint32_t kSysHighlightText = 0x8000000E;
inline constexpr std::uint32_t kSysButtonText = 0x80000012;

QColor oleColor(std::uint32_t value);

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

}  // namespace vb
