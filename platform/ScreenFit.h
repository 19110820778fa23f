#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <memory>

class QWidget;

// Windows on screens smaller than they are: every window lies wholly inside the screen's area for windows
// (panels excluded). A window that fits is shown as it is, one pixel per pixel; a larger one is shown
// scaled down as one piece in a view of its own, where every control works where it is drawn. Where the
// screen's area changes while the program runs, every shown window is fitted to it again.
namespace platform {

// The factor by which a window of `window` pixels is shown to lie inside an area of `available` pixels:
// 1 where it fits, else the largest that fits it in both directions.
double fitScale(QSize window, QSize available);

// `window` moved the least into `area` (to the area's top-left corner where it is larger).
QRect keptInside(QRect window, QRect area);

// Whether the windows of this program are fitted to the screen: off until the program's main turns it on
// (the tests' screen is small, and their windows stay one pixel per pixel). Once on, any change of the
// screen's area for windows (its size, its panels, another primary screen, a screen added or taken away)
// fits every shown window again.
bool fitsWindowsToScreen();
void setFitWindowsToScreen(bool on);

// The primary screen's area for windows, panels excluded; empty without a screen.
QRect screenArea();

// Where a window stands on the screen, frame included: its own place, or that of the view that shows it.
QRect placeOnScreen(const QWidget& window);

// Fits every shown window of the program to `area`, as the screen's area for windows is now: each as it
// is fitted when shown, from the place where it stands. The windows keep what they show and hold; one
// that had the keys has them again.
void fitShownWindows(QRect area);

// The frameless window on screen that shows a window scaled down.
class ScaledView;

// Where a window of its own shows on the screen: on its own, one pixel per pixel, where it fits in the
// screen's area for windows, and moved inside the area where it sticks out; else scaled down in a view,
// kept inside the area. Each time it is fitted it is centred as it was placed: on the screen's area, over
// another window as the screen shows that one, or else where it stands.
class ScreenPlace {
public:
    ScreenPlace(QWidget& window, bool taskBarButton);
    ~ScreenPlace();
    ScreenPlace(const ScreenPlace&) = delete;
    ScreenPlace& operator=(const ScreenPlace&) = delete;

    // Fits the window to the screen, where the program fits its windows, as it is about to show.
    void beforeShowing();
    // Shows or hides the window's view with the window.
    void showWith(bool visible);
    // How the window is centred each time it is fitted.
    void keepCentredOnScreen();
    void keepCentredOver(const QWidget& other);
    // Brings the window, as the screen shows it, in front and makes it active.
    void bringToFront();
    // Fits the shown window to `area` again; true where it now shows in another way (scaled or not). It
    // takes the keys only where it had them (`active`).
    bool fitShown(QRect area, bool active);

    QWidget& window() const { return window_; }
    // The window on the screen: the window itself, or the view that shows it.
    QWidget& onScreen() const;

private:
    // Fits the window to `area`; true where it moved into a view or out of one.
    bool fit(QRect area);

    // Where the window's centre goes in `area`.
    QPoint centreIn(QRect area) const;

    QWidget& window_;
    bool taskBarButton_;
    std::unique_ptr<ScaledView> view_;
    bool centredOnScreen_ = false;
    QPointer<const QWidget> centredOver_;
};

}  // namespace platform
