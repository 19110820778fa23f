// Renders a marker picture (SVG) at its own pixel size and writes it as a GIF with a transparent
// background, for the drill folders of the picture-choice drills. Used by scripts/make-markers.
//
//   render <in.svg> <out.gif>
//
// GIF knows only fully transparent or opaque pixels: a pixel at least half covered becomes opaque and
// its soft edge is blended onto the back colour of the marker buttons (RGB 255, 224, 192), the rest
// becomes transparent. The output depends on nothing but the SVG, so the same SVG gives the same file.
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSvgRenderer>

#include <gif_lib.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

const QRgb kButtonBack = qRgb(255, 224, 192);

// The image as palette indices with the colours they stand for; `transparent` is the index of the
// transparent pixels.
struct Indexed {
    std::vector<GifByteType> pixels;
    QList<QRgb> colours;
    int transparent = 0;
};

// Flattens the rendered picture onto the button's back colour, keeping the transparent pixels apart.
std::vector<QRgb> flatten(const QImage& image, std::vector<bool>& clear)
{
    std::vector<QRgb> opaque;
    clear.clear();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int a = qAlpha(p);
            clear.push_back(a < 128);
            const auto mix = [a](int over, int under) { return (over * a + under * (255 - a) + 127) / 255; };
            opaque.push_back(qRgb(mix(qRed(p), qRed(kButtonBack)), mix(qGreen(p), qGreen(kButtonBack)),
                                  mix(qBlue(p), qBlue(kButtonBack))));
        }
    }
    return opaque;
}

// Exact palette in order of first appearance when the picture has at most 255 colours, otherwise a
// median-cut palette of 255 colours; the last entry is the transparent one.
bool toIndexed(const QImage& image, Indexed& out)
{
    std::vector<bool> clear;
    const std::vector<QRgb> opaque = flatten(image, clear);
    const std::size_t count = opaque.size();
    QHash<QRgb, int> index;
    for (std::size_t i = 0; i < count; ++i) {
        if (!clear[i] && !index.contains(opaque[i])) {
            index.insert(opaque[i], int(out.colours.size()));
            out.colours << opaque[i];
        }
    }
    out.pixels.assign(count, 0);
    if (out.colours.size() <= 255) {
        for (std::size_t i = 0; i < count; ++i)
            out.pixels[i] = clear[i] ? 0 : GifByteType(index.value(opaque[i]));
    } else {
        std::vector<GifByteType> red(count), green(count), blue(count);
        for (std::size_t i = 0; i < count; ++i) {
            red[i] = GifByteType(qRed(opaque[i]));
            green[i] = GifByteType(qGreen(opaque[i]));
            blue[i] = GifByteType(qBlue(opaque[i]));
        }
        int size = 128;
        std::vector<GifColorType> map(256);
        if (GifQuantizeBuffer(unsigned(image.width()), unsigned(image.height()), &size, red.data(), green.data(),
                              blue.data(), out.pixels.data(), map.data()) != GIF_OK)
            return false;
        out.colours.clear();
        for (int i = 0; i < size; ++i)
            out.colours << qRgb(map[std::size_t(i)].Red, map[std::size_t(i)].Green, map[std::size_t(i)].Blue);
    }
    out.transparent = int(out.colours.size());
    out.colours << kButtonBack;
    for (std::size_t i = 0; i < count; ++i) {
        if (clear[i])
            out.pixels[i] = GifByteType(out.transparent);
    }
    return true;
}

bool writeGif(const char* path, int width, int height, const Indexed& picture)
{
    int size = 2;
    while (size < picture.colours.size())
        size *= 2;
    std::vector<GifColorType> colours(std::size_t(size), GifColorType{0, 0, 0});
    for (int i = 0; i < picture.colours.size(); ++i) {
        const QRgb c = picture.colours[i];
        colours[std::size_t(i)] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    int error = 0;
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    GifFileType* gif = file < 0 ? nullptr : EGifOpenFileHandle(file, &error);
    if (!gif) {
        std::fprintf(stderr, "%s: %s\n", path, file < 0 ? "cannot be written" : GifErrorString(error));
        if (file >= 0)
            close(file);
        return false;
    }
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    EGifSetGifVersion(gif, true);
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = picture.transparent;
    GifByteType extension[4];
    const std::size_t extensionLength = EGifGCBToExtension(&control, extension);
    bool ok = map && EGifPutScreenDesc(gif, width, height, size, picture.transparent, map) == GIF_OK &&
              EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(extensionLength), extension) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y) {
        ok = EGifPutLine(gif, const_cast<GifByteType*>(picture.pixels.data()) + std::size_t(y * width), width) ==
             GIF_OK;
    }
    if (!ok)
        std::fprintf(stderr, "%s: %s\n", path, GifErrorString(gif->Error));
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK) {
        std::fprintf(stderr, "%s: %s\n", path, GifErrorString(error));
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <in.svg> <out.gif>\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: not a readable SVG picture\n", argv[1]);
        return 1;
    }
    const QSize size = svg.defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    Indexed picture;
    if (!toIndexed(image.convertToFormat(QImage::Format_ARGB32), picture)) {
        std::fprintf(stderr, "%s: the colours cannot be reduced\n", argv[1]);
        return 1;
    }
    return writeGif(argv[2], size.width(), size.height(), picture) ? 0 : 1;
}
