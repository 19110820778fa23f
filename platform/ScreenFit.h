#pragma once

#include <QGraphicsView>
#include <QRect>
#include <QSize>
#include <memory>

class QGraphicsProxyWidget;

// Windows on screens smaller than they are: every window lies wholly inside the screen's area for windows
// (panels excluded). A window that fits is shown as it is, one pixel per pixel; a larger one is shown
// scaled down as one piece in a view of its own, where every control works where it is drawn.
namespace platform {

// The factor by which a window of `window` pixels is shown to lie inside an area of `available` pixels:
// 1 where it fits, else the largest that fits it in both directions.
double fitScale(QSize window, QSize available);

// `window` moved the least into `area` (to the area's top-left corner where it is larger).
QRect keptInside(QRect window, QRect area);

// Whether the windows of this program are fitted to the screen: off until the program's main turns it on
// (the tests' screen is small, and their windows stay one pixel per pixel).
bool fitsWindowsToScreen();
void setFitWindowsToScreen(bool on);

// The primary screen's area for windows, panels excluded; empty without a screen.
QRect screenArea();

// Where a window stands on the screen, frame included: its own place, or that of the view that shows it.
QRect placeOnScreen(const QWidget& window);

// The window on screen that shows a window scaled down: frameless, of the same kind (with or without a
// task-bar button), title and icon, centred where the window would stand and kept inside the screen's area.
// Shown and hidden with the window; closing it closes the window.
class ScaledView : public QGraphicsView {
    Q_OBJECT
public:
    // Fits a window about to be shown to the screen's area: one that fits is moved inside it where it
    // sticks out, and gets no view; one that does not is shown in the view returned.
    static std::unique_ptr<ScaledView> fitToScreen(QWidget& window);
    // Shows or hides the view with its window, in front and active when shown.
    void showWith(bool visible);
    // Hands the window back before the view goes: the view does not own it.
    ~ScaledView() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ScaledView(QWidget& window, double scale);

    QWidget& window_;
    QGraphicsProxyWidget* proxy_;
};

}  // namespace platform
