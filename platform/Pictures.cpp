#include "platform/Pictures.h"

#include "platform/Runtime.h"

#include <QFile>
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
