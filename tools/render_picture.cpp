// Build-time tool: draws an SVG picture at the pixel size its width and height state and writes it in the
// form the programs load without QtSvg (platform/RenderedPicture.h).
//   render_picture <picture.svg> <picture.pixels>
#include "platform/RenderedPicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>
#include <cstring>

namespace {

int fail(const QString& text)
{
    std::fprintf(stderr, "render_picture: %s\n", qPrintable(text));
    return 1;
}

// What the SVG reader warns of (an element it drops, an attribute it ignores): the picture would not look
// as written, so the build stops on it.
QStringList svgWarnings;
QtMessageHandler defaultHandler = nullptr;

void collectSvgWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && std::strcmp(context.category, "qt.svg") == 0)
        svgWarnings << message;
    else
        defaultHandler(type, context, message);
}

bool opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Text in the pictures needs the fonts of a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return fail(QStringLiteral("usage: render_picture <picture.svg> <picture.pixels>"));
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);

    defaultHandler = qInstallMessageHandler(collectSvgWarnings);
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail(QStringLiteral("%1 is no SVG picture that can be drawn").arg(source));
    const QSize size = renderer.defaultSize();
    if (size.isEmpty())
        return fail(QStringLiteral("%1 states no width and height in pixels").arg(source));

    // Drawn as the programs drew their SVG pictures at run time: on a transparent premultiplied surface.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    }
    if (!svgWarnings.isEmpty())
        return fail(QStringLiteral("%1 is not drawn as written:\n%2").arg(source, svgWarnings.join(u'\n')));
    const bool hasAlpha = !opaque(image);
    if (!hasAlpha)
        image = image.convertToFormat(QImage::Format_RGB32);

    platform::RenderedPictureHeader header{};
    std::memcpy(header.magic, platform::kRenderedPictureMagic, sizeof header.magic);
    header.width = std::uint32_t(size.width());
    header.height = std::uint32_t(size.height());
    header.hasAlpha = hasAlpha ? 1 : 0;

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(target, file.errorString()));
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        file.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
    if (!file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(target, file.errorString()));
    return 0;
}
