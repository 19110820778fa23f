#pragma once

#include "platform/Controls.h"
#include "launcher/MenuItems.h"
#include "platform/Runtime.h"

#include <array>
#include <functional>

namespace launcher {

// The menu window `start`: a title line, the close button, four section headings with their bullets and
// lines, and the 20 topics of the control array `Label1`. The topic under the mouse turns orange and
// `Line1` moves under it; a button released on a topic starts its drill (left button only) and ends the
// launcher.
class StartWindow : public platform::Form {
    Q_OBJECT
public:
    explicit StartWindow(platform::Runtime& runtime);

    // The window's Load: warns when another launcher is already running, then carries on.
    void load();

    // The menu item numbered index (1 to 20).
    platform::Label* Label1(int index) const;

    platform::Label* Label14;           // title line
    platform::CommandButton* Command8;  // "х"
    platform::Label* Label2;            // headings, each with its bullet and the line under it
    platform::Label* Label7;
    platform::Label* Label3;
    platform::Label* Label4;
    platform::Picture* Image1;
    platform::Picture* Image4;
    platform::Picture* Image2;
    platform::Picture* Image3;
    platform::Line* Line1;  // under the first heading until it underlines the topic last hovered
    platform::Line* Line4;
    platform::Line* Line2;
    platform::Line* Line3;

protected:
    // Closed from outside (the window manager's close, Alt+F4): the launcher ends, as on "х".
    void closeEvent(QCloseEvent* event) override;

private:
    void hover(int index);
    void release(int index, Qt::MouseButton button);

    platform::Runtime& runtime_;
    std::array<platform::Label*, kMenuItemCount> items_{};
};

}  // namespace launcher
