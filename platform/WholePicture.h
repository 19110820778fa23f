#pragma once

#include <QByteArrayView>

namespace platform {

// Whether the bytes of a picture file hold their picture whole. The picture reader takes a GIF, a JPEG or
// a BMP that was cut short without a word and shows what it got (blank or grey where the rest would be),
// so these are walked to their end here: a GIF to the end of its image data, a JPEG to the end of its
// image or, where its end marker is missing, through all of its image data, a BMP to the end of its
// pixels. A picture whose every pixel is in the file is whole, also where its closing marker is missing,
// as the reader shows it the same. Other bytes are left to the reader, which reports a cut PNG itself.
bool isWholePicture(QByteArrayView bytes);

}  // namespace platform
