#include "platform/ScreenFit.h"

#include "platform/DesktopWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QScreen>
#include <algorithm>

namespace platform {

// The frameless window on screen that shows a window scaled down: of the same kind (with or without a
// task-bar button), title and icon. Closing it closes the window.
class ScaledView : public QGraphicsView {
public:
    ScaledView(QWidget& window, bool taskBarButton);
    // Hands the window back: the view does not own it.
    ~ScaledView() override;

    // Shows the window scaled by `scale`, centred on `centre` and kept inside `area`.
    void place(double scale, QPoint centre, QRect area);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget& window_;
    bool taskBarButton_;
    QGraphicsProxyWidget* proxy_;
};

namespace {

bool fitting = false;

// Every window of its own that the program fits to the screen.
QList<ScreenPlace*> places;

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

// Shows a window, or the view of one, that is not shown on the screen yet.
void showOnScreen(QWidget& window, bool taskBarButton)
{
    if (!taskBarButton)
        keepOffTaskBar(window);
    window.QWidget::setVisible(true);
}

// Fits the shown windows again once the screen has told all of its change: a screen that goes away is
// still there while it says so.
void fitShownWindowsSoon()
{
    QMetaObject::invokeMethod(qApp, [] { fitShownWindows(screenArea()); }, Qt::QueuedConnection);
}

void watchScreen(QScreen* screen)
{
    QObject::connect(screen, &QScreen::availableGeometryChanged, qApp, &fitShownWindowsSoon);
}

// A handful of connections, made before the first window shows, and no work until the screen changes.
void watchScreens()
{
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, [](QScreen* screen) {
        watchScreen(screen);
        fitShownWindowsSoon();
    });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, qApp, &fitShownWindowsSoon);
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, qApp, &fitShownWindowsSoon);
}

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
    static bool watching = false;
    fitting = on;
    if (on && !watching && qApp) {
        watchScreens();
        watching = true;
    }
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

void fitShownWindows(QRect area)
{
    if (!fitting || area.isEmpty())
        return;
    ScreenPlace* active = nullptr;
    bool shownAnew = false;
    for (ScreenPlace* place : QList(places)) {
        if (!place->window().isVisible())
            continue;
        const bool wasActive = QApplication::activeWindow() == &place->onScreen();
        if (wasActive)
            active = place;
        shownAnew = place->fitShown(area, wasActive) || shownAnew;
    }
    // A window shown anew may have taken the keys, or left none with them.
    if (active && shownAnew)
        active->bringToFront();
    // A message box is small: it is only moved inside the area.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Dialog)
            window->move(keptInside(window->frameGeometry(), area).topLeft());
    }
}

// ---- ScreenPlace

ScreenPlace::ScreenPlace(QWidget& window, bool taskBarButton) : window_(window), taskBarButton_(taskBarButton)
{
    places.append(this);
}

ScreenPlace::~ScreenPlace()
{
    places.removeOne(this);
}

void ScreenPlace::beforeShowing()
{
    // Going into its view, which shows it there, the window is fitted already.
    if (window_.graphicsProxyWidget() && !view_)
        return;
    if (fitting)
        fit(screenArea());
    if (!view_ && !taskBarButton_ && !window_.isVisible())
        keepOffTaskBar(window_);
}

void ScreenPlace::showWith(bool visible)
{
    if (!view_ || visible == view_->isVisible())
        return;
    if (visible)
        showOnScreen(*view_, taskBarButton_);
    else
        view_->hide();
}

void ScreenPlace::bringToFront()
{
    onScreen().raise();
    onScreen().activateWindow();
}

QWidget& ScreenPlace::onScreen() const
{
    return view_ ? *view_ : window_;
}

bool ScreenPlace::fitShown(QRect area, bool active)
{
    if (!fit(area))
        return false;
    // The window shows in another way now: in its new view, or on its own again, where the toolkit takes
    // it for shown already. It takes the keys only where it had them.
    if (!view_)
        window_.QWidget::setVisible(false);
    QWidget& shown = onScreen();
    const bool quiet = shown.testAttribute(Qt::WA_ShowWithoutActivating);
    shown.setAttribute(Qt::WA_ShowWithoutActivating, !active);
    showOnScreen(shown, taskBarButton_);
    shown.setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    return true;
}

bool ScreenPlace::fit(QRect area)
{
    if (area.isEmpty())
        return false;
    const bool wasScaled = view_ != nullptr;
    const QPoint centre = centreIn(area);
    const double scale = fitScale(window_.size(), area.size());
    if (scale < 1.0) {
        if (!view_)
            view_ = std::make_unique<ScaledView>(window_, taskBarButton_);
        view_->place(scale, centre, area);
    } else {
        view_.reset();
        QRect place(QPoint(), window_.size());
        place.moveCenter(centre);
        window_.move(keptInside(place, area).topLeft());
    }
    return wasScaled != (view_ != nullptr);
}

void ScreenPlace::keepCentredOnScreen()
{
    centredOnScreen_ = true;
    centredOver_ = nullptr;
}

void ScreenPlace::keepCentredOver(const QWidget& other)
{
    centredOnScreen_ = false;
    centredOver_ = &other;
}

QPoint ScreenPlace::centreIn(QRect area) const
{
    if (centredOver_)
        return placeOnScreen(*centredOver_).center();
    if (centredOnScreen_)
        return area.center();
    return placeOnScreen(window_).center();
}

// ---- ScaledView

ScaledView::ScaledView(QWidget& window, bool taskBarButton) : window_(window), taskBarButton_(taskBarButton)
{
    setWindowFlags(window.windowFlags());
    setWindowTitle(window.windowTitle());
    setWindowIcon(window.windowIcon());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The window stands at the top-left corner of the scene; the view takes its place on the screen.
    window.move(0, 0);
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

void ScaledView::place(double scale, QPoint centre, QRect area)
{
    setTransform(QTransform::fromScale(scale, scale));
    const QSize size = (QSizeF(window_.size()) * scale).toSize().boundedTo(area.size());
    QRect place(QPoint(), size);
    place.moveCenter(centre);
    setFixedSize(size);
    move(keptInside(place, area).topLeft());
}

void ScaledView::closeEvent(QCloseEvent* event)
{
    if (window_.isVisible() && !window_.close())
        event->ignore();
}

}  // namespace platform
