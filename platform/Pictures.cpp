#include "platform/Pictures.h"

#include "platform/RegularFile.h"
#include "platform/RenderedPicture.h"
#include "platform/Runtime.h"
#include "platform/WholePicture.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtDebug>
#include <cstring>
#include <limits>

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

RunError missingPicture(const QString& path)
{
    return RunError(QStringLiteral("Немає файлу малюнка\n«%1».").arg(shownPath(path)));
}

// The picture file at `path`. Where no file has exactly that name, the first regular file of the same
// folder (in the order of names) whose name differs only in letter case, as an item file written on
// Windows may name ZAVD02.PNG for zavd02.png; the folder is read only then. A missing file is a run-time
// error that names the path as written.
QString existingPictureFile(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists())
        return path;
    const QDir folder = file.dir();
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        if (name.compare(file.fileName(), Qt::CaseInsensitive) == 0 && QFileInfo(folder.filePath(name)).isFile())
            return folder.filePath(name);
    }
    throw missingPicture(path);
}

// The most memory that the toolkit gives the pixels of one picture, in bytes. It bounds the picture file
// that is read too: no picture format holds a picture in many more bytes than its pixels take.
qint64 largestPictureBytes()
{
    const int megabytes = QImageReader::allocationLimit();
    return megabytes > 0 ? qint64(megabytes) << 20 : std::numeric_limits<qint64>::max();
}

// The memory that the pixels of a picture take as the toolkit decodes it, rows of whole 32-bit words.
qint64 pixelBytes(QSize size, QImage::Format format)
{
    const qint64 bitsPerPixel = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return (size.width() * bitsPerPixel + 31) / 32 * 4 * size.height();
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
    const qint64 limit = largestPictureBytes();
    RegularFile file(found);
    QByteArray bytes = file.read(limit);
    switch (file.problem()) {
    case RegularFile::Problem::None:
        break;
    case RegularFile::Problem::Missing:
        throw missingPicture(path);
    case RegularFile::Problem::Unreadable:
        throw RunError(QStringLiteral("Не вдалося відкрити файл малюнка\n«%1»:\nйого не можна прочитати.")
                           .arg(shownPath(found)));
    case RegularFile::Problem::TooLarge:
        throw RunError(QStringLiteral("Файл малюнка\n«%1»\nзавеликий: у ньому %2 байтів, а файл малюнка може мати "
                                      "щонайбільше %3 МБ. Можливо, це не той файл.")
                           .arg(shownPath(found), QString::number(file.size()), QString::number(limit >> 20)));
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    QImage image = reader.read();
    if (image.isNull() && size.isValid() && pixelBytes(size, format) > limit) {
        throw RunError(QStringLiteral("Малюнок у файлі\n«%1»\nзавеликий: %2 × %3 пікселів. Програма читає лише "
                                      "малюнки, що займають у пам'яті щонайбільше %4 МБ.")
                           .arg(shownPath(found), QString::number(size.width()), QString::number(size.height()),
                                QString::number(limit >> 20)));
    }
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
