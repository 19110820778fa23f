#pragma once

#include <cstdint>

namespace platform {

// A built-in picture as the build renders it from its SVG source (tools/render_picture.cpp): this header,
// then the rows of pixels from the top, 4 bytes a pixel as a 32-bit QImage holds them on the machine that
// built the suite, with no padding. Opaque pictures are QImage::Format_RGB32, the others
// QImage::Format_ARGB32_Premultiplied. The resource of pictures/<path>.svg is :/pictures/<path>.pixels.
struct RenderedPictureHeader {
    char magic[4];  // "ZPX1"
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t hasAlpha;  // 0 or 1
};

inline constexpr char kRenderedPictureMagic[4] = {'Z', 'P', 'X', '1'};

}  // namespace platform
