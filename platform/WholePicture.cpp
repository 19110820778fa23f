#include "platform/WholePicture.h"

#include <QLibrary>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <jerror.h>
#include <jpeglib.h>

namespace platform {

namespace {

// Reads the picture's bytes from the start; a read past the end is 0 and leaves atEnd() true.
class Bytes {
public:
    explicit Bytes(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype size() const { return bytes_.size(); }
    bool past(qsizetype at) const { return at > bytes_.size(); }
    unsigned byte(qsizetype at) const { return at < bytes_.size() ? std::uint8_t(bytes_[at]) : 0; }
    unsigned word(qsizetype at) const { return byte(at) | byte(at + 1) << 8; }
    std::uint32_t doubleWord(qsizetype at) const { return word(at) | std::uint32_t(word(at + 2)) << 16; }
    bool startsWith(QByteArrayView start) const { return bytes_.startsWith(start); }

private:
    QByteArrayView bytes_;
};

// The size of a GIF colour table that the flags of a screen or image descriptor announce.
qsizetype colourTableSize(unsigned flags)
{
    return flags & 0x80 ? 3 * (qsizetype(2) << (flags & 7)) : 0;
}

// A GIF: the header and screen descriptor, then extensions and images, each ending in data sub-blocks,
// up to the trailer. The picture is whole once the data of an image has ended: the reader shows it the
// same without the trailer, and steps over zero bytes that an encoder leaves between the blocks.
bool isWholeGif(const Bytes& gif)
{
    qsizetype at = 13 + colourTableSize(gif.byte(10));
    const auto skipSubBlocks = [&] {
        while (at < gif.size()) {
            const unsigned size = gif.byte(at++);
            if (size == 0)
                return true;
            at += size;
        }
        return false;
    };
    bool imageEnded = false;
    while (at < gif.size()) {
        switch (gif.byte(at)) {
        case 0x3B:  // trailer
            return true;
        case 0x00:  // a stray zero byte
            ++at;
            continue;
        case 0x21:  // extension: introducer and label
            at += 2;
            if (!skipSubBlocks())
                return false;
            break;
        case 0x2C:  // image descriptor, colour table, the code size of the image data
            at += 10 + colourTableSize(gif.byte(at + 9)) + 1;
            if (!skipSubBlocks())
                return false;
            imageEnded = true;
            break;
        default:
            return false;
        }
    }
    return imageEnded;
}

// A JPEG: marker segments from the start of the image to its end (EOI); the data of a scan runs to the
// next marker that is not a restart marker (a 0xFF within the data is followed by 0).
bool reachesEndOfImage(const Bytes& jpeg)
{
    qsizetype at = 2;
    while (at + 1 < jpeg.size()) {
        if (jpeg.byte(at) != 0xFF) {
            ++at;  // stray bytes between segments, which the reader skips
            continue;
        }
        const unsigned marker = jpeg.byte(at + 1);
        at += 2;
        if (marker == 0xD9)
            return true;
        if (marker == 0xFF) {
            --at;  // a fill byte before a marker
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;  // markers without a segment
        at += jpeg.byte(at) << 8 | jpeg.byte(at + 1);
        if (marker != 0xDA)
            continue;
        const auto endsScan = [&](qsizetype i) {
            const unsigned next = jpeg.byte(i + 1);
            return jpeg.byte(i) == 0xFF && next != 0 && !(next >= 0xD0 && next <= 0xD7);
        };
        while (at + 1 < jpeg.size() && !endsScan(at))
            ++at;
    }
    return false;
}

// The JPEG library's messages while it reads a picture: an error ends the reading, and the warning that
// the data of a scan ended before the scan did is kept. Its own manager comes first, as the library
// knows only that.
struct JpegMessages {
    jpeg_error_mgr manager;
    std::jmp_buf stop;
    bool scanCutShort = false;
};

[[noreturn]] void stopReading(j_common_ptr jpeg)
{
    std::longjmp(reinterpret_cast<JpegMessages*>(jpeg->err)->stop, 1);
}

void noteMessage(j_common_ptr jpeg, int level)
{
    if (level < 0 && jpeg->err->msg_code == JWRN_HIT_MARKER)
        reinterpret_cast<JpegMessages*>(jpeg->err)->scanCutShort = true;
}

// The functions of the JPEG library that the check below calls. The library is loaded only when a JPEG
// without its end marker is met, which few files are: the programs start without it.
struct JpegLibrary {
    decltype(&jpeg_std_error) stdError;
    decltype(&jpeg_CreateDecompress) createDecompress;
    decltype(&jpeg_mem_src) memorySource;
    decltype(&jpeg_read_header) readHeader;
    decltype(&jpeg_read_coefficients) readCoefficients;
    decltype(&jpeg_destroy_decompress) destroyDecompress;
};

const JpegLibrary* jpegLibrary()
{
    static const std::optional<JpegLibrary> library = []() -> std::optional<JpegLibrary> {
        QLibrary file(QStringLiteral("jpeg"), JPEG_LIB_VERSION);
        const auto find = [&file](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(file.resolve(name));
            return function != nullptr;
        };
        JpegLibrary found{};
        if (find(found.stdError, "jpeg_std_error") && find(found.createDecompress, "jpeg_CreateDecompress") &&
            find(found.memorySource, "jpeg_mem_src") && find(found.readHeader, "jpeg_read_header") &&
            find(found.readCoefficients, "jpeg_read_coefficients") &&
            find(found.destroyDecompress, "jpeg_destroy_decompress"))
            return found;
        return std::nullopt;
    }();
    return library ? &*library : nullptr;
}

// Whether a JPEG without its end marker holds every pixel: the JPEG library reads the data of every scan
// without running out of it (the coefficients, without drawing them), and in a picture of several scans
// every coefficient has come to its last bit, as it does in the last scan of an encoder. Without the
// library nothing can tell, and the picture counts as cut short.
bool holdsEveryPixel(QByteArrayView bytes)
{
    const JpegLibrary* library = jpegLibrary();
    if (!library)
        return false;
    jpeg_decompress_struct jpeg{};
    JpegMessages messages{};
    jpeg.err = library->stdError(&messages.manager);
    messages.manager.error_exit = stopReading;
    messages.manager.emit_message = noteMessage;
    bool whole = false;
    if (setjmp(messages.stop) == 0) {
        library->createDecompress(&jpeg, JPEG_LIB_VERSION, sizeof jpeg);
        library->memorySource(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()),
                              static_cast<unsigned long>(bytes.size()));
        library->readHeader(&jpeg, TRUE);
        library->readCoefficients(&jpeg);
        whole = !messages.scanCutShort;
        for (int component = 0; jpeg.progressive_mode && component < jpeg.num_components; ++component) {
            for (int k = 0; k < DCTSIZE2; ++k)
                whole = whole && jpeg.coef_bits[component][k] == 0;
        }
    }
    library->destroyDecompress(&jpeg);
    return whole;
}

// A BMP: the pixels from their place in the file, as many rows as the picture has; packed pixels take the
// size that the header gives them.
bool isWholeBmp(const Bytes& bmp)
{
    const std::uint32_t pixelsAt = bmp.doubleWord(10);
    const std::uint32_t header = bmp.doubleWord(14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    unsigned bitsPerPixel = 0;
    std::uint32_t packing = 0;
    if (header == 12) {
        width = bmp.word(18);
        height = bmp.word(20);
        bitsPerPixel = bmp.word(24);
    } else if (header >= 40) {
        width = std::int32_t(bmp.doubleWord(18));
        height = std::llabs(std::int32_t(bmp.doubleWord(22)));
        bitsPerPixel = bmp.word(28);
        packing = bmp.doubleWord(30);
    } else {
        return true;  // left to the reader
    }
    if (bmp.past(qsizetype(14) + header) || pixelsAt > bmp.size())
        return false;
    const qsizetype pixelBytes = bmp.size() - pixelsAt;
    // Rows of whole 32-bit words, without packing or with bit fields (3 and 6).
    if (packing == 0 || packing == 3 || packing == 6) {
        if (width <= 0 || bitsPerPixel == 0)
            return true;  // left to the reader
        const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        return height <= pixelBytes / rowBytes;
    }
    return bmp.doubleWord(34) <= pixelBytes;
}

}  // namespace

bool isWholePicture(QByteArrayView bytes)
{
    const Bytes picture(bytes);
    if (picture.startsWith("GIF8"))
        return isWholeGif(picture);
    if (picture.startsWith("\xFF\xD8"))
        return reachesEndOfImage(picture) || holdsEveryPixel(bytes);
    if (picture.startsWith("BM"))
        return isWholeBmp(picture);
    return true;
}

}  // namespace platform
