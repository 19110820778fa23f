#include "platform/Pictures.h"

#include "platform/RenderedPicture.h"
#include "platform/Runtime.h"
#include "platform/WholePicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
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

// The pixels of a rendered picture as an image over the data itself, which must outlive it (they are
// copied only when they are not aligned for an image); a null image when the data is not a rendered picture.
QImage readRenderedPicture(const char* data, qsizetype size)
{
    RenderedPictureHeader header{};
    if (size < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, data, sizeof header);
    const qsizetype bytesPerLine = qsizetype(header.width) * 4;
    if (std::memcmp(header.magic, kRenderedPictureMagic, sizeof header.magic) != 0 || header.width == 0 ||
        header.height == 0 || header.width > 16384 || header.height > 16384 ||
        size != qsizetype(sizeof header) + bytesPerLine * header.height)
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(data + sizeof header);
    const QImage image(pixels, int(header.width), int(header.height), bytesPerLine,
                       header.hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (reinterpret_cast<quintptr>(pixels) % 4 == 0)
        return image;
    QImage copy(image.size(), image.format());
    for (int y = 0; y < copy.height(); ++y)
        std::memcpy(copy.scanLine(y), pixels + y * bytesPerLine, std::size_t(bytesPerLine));
    return copy;
}

void deleteBytes(void* bytes)
{
    delete static_cast<QByteArray*>(bytes);
}

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// The picture file at `path`. Where no file has exactly that name, the first file of the same folder (in
// the order of names) whose name differs only in letter case, as an item file written on Windows may
// name ZAVD02.PNG for zavd02.png; the folder is read only then. A missing file is a run-time error that
// names the path as written.
QString existingPictureFile(const QString& path)
{
    const QFileInfo file(path);
    if (file.isFile())
        return path;
    const QDir folder = file.dir();
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        if (name.compare(file.fileName(), Qt::CaseInsensitive) == 0 && QFileInfo(folder.filePath(name)).isFile())
            return folder.filePath(name);
    }
    throw RunError(QStringLiteral("Немає файлу малюнка\n«%1».").arg(shownPath(path)));
}

}  // namespace

QPixmap builtInPicture(const QString& resource, int width, int height)
{
    const QResource rendered(renderedResource(resource));
    if (!rendered.isValid())
        throw RunError(QStringLiteral("Немає вбудованого малюнка «%1».").arg(resource));
    // Uncompressed pixels are drawn where the program file holds them, without a copy; packed ones are
    // unpacked once and drawn from there for as long as the picture lives.
    QImage image;
    if (rendered.compressionAlgorithm() == QResource::NoCompression) {
        image = readRenderedPicture(reinterpret_cast<const char*>(rendered.data()), qsizetype(rendered.size()));
    } else {
        auto* bytes = new QByteArray(rendered.uncompressedData());
        const QImage view = readRenderedPicture(bytes->constData(), bytes->size());
        if (view.constBits() == reinterpret_cast<const uchar*>(bytes->constData()) + sizeof(RenderedPictureHeader)) {
            image = QImage(view.constBits(), view.width(), view.height(), view.bytesPerLine(), view.format(),
                           deleteBytes, bytes);
        } else {
            image = view;  // null, or a copy of its own
            delete bytes;
        }
    }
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

void requirePictureFile(const QString& path)
{
    existingPictureFile(path);
}

QImage readPictureFile(const QString& path)
{
    const QString found = existingPictureFile(path);
    // The file is read through a mapping where it can be: the bytes are looked at twice, whole and as a
    // picture, without a copy.
    QFile file(found);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        if (const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr)
            bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(file.size()));
        else
            bytes = file.readAll();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull() || !isWholePicture(bytes)) {
        throw RunError(QStringLiteral("Файл малюнка\n«%1»\nне вдалося прочитати: він пошкоджений або має формат, "
                                      "якого програма не знає (GIF, PNG, BMP, JPEG).")
                           .arg(shownPath(found)));
    }
    return image;
}

QPixmap pictureFile(const QString& path)
{
    return QPixmap::fromImage(readPictureFile(path));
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
