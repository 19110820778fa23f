#include "platform/Pictures.h"

#include "platform/RenderedPicture.h"
#include "platform/Runtime.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtDebug>
#include <cstring>

namespace platform {

namespace {

// The resource that the build rendered from an SVG resource: ":/pictures/x.svg" -> ":/pictures/x.pixels".
QString renderedResource(const QString& resource)
{
    static const QString svg = QStringLiteral(".svg");
    if (!resource.endsWith(svg))
        return resource;
    return resource.chopped(svg.size()) + QStringLiteral(".pixels");
}

// The pixels of a rendered picture; a null image when the data is not one.
QImage readRenderedPicture(const QByteArray& data)
{
    RenderedPictureHeader header{};
    if (data.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, data.constData(), sizeof header);
    if (std::memcmp(header.magic, kRenderedPictureMagic, sizeof header.magic) != 0 || header.width == 0 ||
        header.height == 0 || header.width > 16384 || header.height > 16384)
        return {};
    const qsizetype rowBytes = qsizetype(header.width) * 4;
    if (data.size() != qsizetype(sizeof header) + rowBytes * header.height)
        return {};
    QImage image(int(header.width), int(header.height),
                 header.hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const char* row = data.constData() + sizeof header;
    for (int y = 0; y < image.height(); ++y, row += rowBytes)
        std::memcpy(image.scanLine(y), row, std::size_t(rowBytes));
    return image;
}

}  // namespace

QPixmap builtInPicture(const QString& resource, int width, int height)
{
    const QResource rendered(renderedResource(resource));
    if (!rendered.isValid())
        throw RunError(QStringLiteral("Немає вбудованого малюнка «%1».").arg(resource));
    // Uncompressed resources are read where the program file is mapped; compressed ones are unpacked.
    const QByteArray data = rendered.compressionAlgorithm() == QResource::NoCompression
                                ? QByteArray::fromRawData(reinterpret_cast<const char*>(rendered.data()),
                                                          qsizetype(rendered.size()))
                                : rendered.uncompressedData();
    QImage image = readRenderedPicture(data);
    if (image.isNull())
        throw RunError(QStringLiteral("Вбудований малюнок «%1» пошкоджено.").arg(resource));
    if (image.size() != QSize(width, height)) {
        // The picture is rendered at the size its SVG states; drawn at another size it loses sharpness.
        qWarning("Built-in picture %s is %dx%d pixels, drawn at %dx%d", qPrintable(resource), image.width(),
                 image.height(), width, height);
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return QPixmap::fromImage(std::move(image));
}

QPixmap pictureFile(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QFileInfo file(path);
    if (!file.isFile())
        throw RunError(QStringLiteral("Немає файлу малюнка\n«%1».").arg(shown));
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        throw RunError(QStringLiteral("Файл малюнка\n«%1»\nне вдалося прочитати: %2.")
                           .arg(shown, reader.errorString()));
    }
    return QPixmap::fromImage(image);
}

const QCursor& buttonCursor()
{
    static const QCursor cursor(builtInPicture(QStringLiteral(":/pictures/cursor.svg"), 32, 32), 6, 16);
    return cursor;
}

const QIcon& programIcon()
{
    static const QIcon icon(builtInPicture(QStringLiteral(":/pictures/icon.svg"), 128, 128));
    return icon;
}

}  // namespace platform
