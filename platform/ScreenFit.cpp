#include "platform/ScreenFit.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace platform {

namespace {

bool fitting = false;

// Holds a window in its view. As on the screen, a release goes to the control that took the press, even
// where that control ignores the press (a label does).
class WindowProxy : public QGraphicsProxyWidget {
public:
    using QGraphicsProxyWidget::QGraphicsProxyWidget;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        QGraphicsProxyWidget::mousePressEvent(event);
        event->accept();
    }

    // As a window shown on its own: when the view becomes active, the keys go to the control that had the
    // focus, or, where none had it yet, to the first control in the tab order.
    void focusInEvent(QFocusEvent* event) override
    {
        if (widget() && !widget()->focusWidget())
            focusNextPrevChild(true);
        else
            QGraphicsProxyWidget::focusInEvent(event);
    }
};

}  // namespace

double fitScale(QSize window, QSize available)
{
    if (window.isEmpty() || available.isEmpty())
        return 1.0;
    return std::min({1.0, double(available.width()) / window.width(), double(available.height()) / window.height()});
}

QRect keptInside(QRect window, QRect area)
{
    window.moveLeft(std::max(area.left(), std::min(window.left(), area.right() - window.width() + 1)));
    window.moveTop(std::max(area.top(), std::min(window.top(), area.bottom() - window.height() + 1)));
    return window;
}

bool fitsWindowsToScreen()
{
    return fitting;
}

void setFitWindowsToScreen(bool on)
{
    fitting = on;
}

QRect screenArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect placeOnScreen(const QWidget& window)
{
    if (const QGraphicsProxyWidget* proxy = window.graphicsProxyWidget()) {
        const QList<QGraphicsView*> views = proxy->scene()->views();
        if (!views.isEmpty())
            return views.first()->frameGeometry();
    }
    return window.frameGeometry();
}

std::unique_ptr<ScaledView> ScaledView::fitToScreen(QWidget& window)
{
    // Embedding shows the window once more: it is then in its view already.
    if (window.graphicsProxyWidget())
        return nullptr;
    const QRect area = screenArea();
    const double scale = fitScale(window.size(), area.size());
    if (scale < 1.0)
        return std::unique_ptr<ScaledView>(new ScaledView(window, scale));
    if (!area.isEmpty())
        window.move(keptInside(window.geometry(), area).topLeft());
    return nullptr;
}

void ScaledView::showWith(bool visible)
{
    setVisible(visible);
    if (visible) {
        raise();
        activateWindow();
    }
}

ScaledView::ScaledView(QWidget& window, double scale) : window_(window)
{
    setWindowFlags(window.windowFlags());
    setWindowTitle(window.windowTitle());
    setWindowIcon(window.windowIcon());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransform(QTransform::fromScale(scale, scale));

    // The window stands at the top-left corner of the scene; the view takes its place on the screen.
    const QRect area = screenArea();
    const QSize size = (QSizeF(window.size()) * scale).toSize().boundedTo(area.size());
    QRect place(QPoint(), size);
    place.moveCenter(window.geometry().center());
    window.move(0, 0);
    setFixedSize(size);
    move(keptInside(place, area).topLeft());

    auto* scene = new QGraphicsScene(this);
    proxy_ = new WindowProxy(nullptr, window.windowFlags());
    proxy_->setWidget(&window);
    // The window itself takes no focus, but its view hands the keys on to the window's controls: the
    // window's part in the view holds the focus of the view, also through a click on a label or on empty
    // window area (which the view would otherwise take for a click beside every control), and passes it on.
    proxy_->setFocusPolicy(Qt::StrongFocus);
    // The window is drawn at its own size and that picture scaled down smoothly: drawn scaled control by
    // control, edges that fall between pixels would show seams, and one-pixel borders would be lost.
    proxy_->setCacheMode(QGraphicsItem::ItemCoordinateCache);
    scene->addItem(proxy_);
    proxy_->setFocus(Qt::ActiveWindowFocusReason);
    scene->setSceneRect(QRectF(QPointF(), QSizeF(window.size())));
    setScene(scene);
}

ScaledView::~ScaledView()
{
    if (proxy_->widget())
        proxy_->setWidget(nullptr);
}

void ScaledView::closeEvent(QCloseEvent* event)
{
    if (window_.isVisible() && !window_.close())
        event->ignore();
}

}  // namespace platform
