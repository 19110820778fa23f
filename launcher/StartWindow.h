#pragma once

#include "Controls.h"
#include "MenuItems.h"
#include "Runtime.h"

#include <array>
#include <functional>

namespace launcher {

// The menu window `start`: a title line, the close button, four section headings with their bullets and
// lines, and the 20 topics of the control array `Label1`. The topic under the mouse turns orange and
// `Line1` moves under it; a button released on a topic starts its drill (left button only) and ends the
// launcher.
class StartWindow : public vb::Form {
    Q_OBJECT
public:
    explicit StartWindow(vb::Runtime& runtime);

    // The window's Load: warns when another launcher is already running, then carries on.
    void load();

    // The menu item numbered index (1 to 20).
    vb::Label* Label1(int index) const;

    vb::Label* Label14;           // title line
    vb::CommandButton* Command8;  // "х"
    vb::Label* Label2;            // headings, each with its bullet and the line under it
    vb::Label* Label7;
    vb::Label* Label3;
    vb::Label* Label4;
    vb::Picture* Image1;
    vb::Picture* Image4;
    vb::Picture* Image2;
    vb::Picture* Image3;
    vb::Line* Line1;  // under the first heading until it underlines the topic last hovered
    vb::Line* Line4;
    vb::Line* Line2;
    vb::Line* Line3;

private:
    void hover(int index);
    void release(int index, Qt::MouseButton button);
    void guarded(const std::function<void()>& handler);

    vb::Runtime& runtime_;
    std::array<vb::Label*, kMenuItemCount> items_{};
};

}  // namespace launcher
