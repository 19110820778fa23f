#pragma once

#include <Qt>

class QWidget;

// How the suite's windows meet the desktop: their kind, the task bar and their owners.
namespace platform {

// The kind of a window of its own, with or without a button in the task bar. Without one it is a tool
// window, except on X: there a window manager keeps a tool window above every other window of its program,
// as it keeps a window above its owner, so it is an ordinary window that asks the task bar to leave it out.
Qt::WindowFlags windowKind(bool taskBarButton);

// Asks the task bar to leave out a window without a task-bar button; on X this is asked anew before each
// show, since a window manager forgets it when the window is hidden. Elsewhere its kind does it.
void keepOffTaskBar(QWidget& window);

// The parent of a window that is placed over `window`: none, so that the window is not owned by `window`
// and a click on `window` brings `window` in front of it; under Wayland, where the desktop places a window
// without a parent wherever it likes, `window`, which the desktop then keeps it above.
QWidget* parentForPlacingOver(QWidget& window);

}  // namespace platform
