#include "platform/Pictures.h"

#include "platform/Runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

QPixmap builtInPicture(const QString& resource, int width, int height)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        throw RunError(QStringLiteral("Немає вбудованого малюнка «%1».").arg(resource));
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return picture;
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
        throw RunError(QStringLiteral("Файл малюнка\n«%1»\nне вдалося прочитати: він пошкоджений або має формат, "
                                      "якого програма не знає (GIF, PNG, BMP, JPEG).")
                           .arg(shown));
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
