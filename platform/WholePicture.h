#pragma once

#include <QByteArrayView>

namespace platform {

// Whether the bytes of a picture file hold their picture whole. The picture reader takes a GIF, a JPEG or
// a BMP that was cut short without a word and shows what it got (blank or grey where the rest would be),
// so these are walked to their end here: a GIF to its trailer, a JPEG to the end of its image, a BMP to
// the end of its pixels. Other bytes are left to the reader, which reports a cut PNG itself.
bool isWholePicture(QByteArrayView bytes);

}  // namespace platform
