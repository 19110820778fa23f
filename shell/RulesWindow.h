#pragma once

#include "platform/Controls.h"
#include "shell/DrillLooks.h"

namespace shell {

// The window that shows the rule of the drill's topic as a picture, with the one button "Закрити". The
// drill window does not own it (only where the desktop places no window without a parent is it the drill
// window's child): a click on the drill window brings that in front. Closed from outside (the window
// manager's close), it only hides, as "Закрити" does.
class RulesWindow : public platform::Form {
    Q_OBJECT
public:
    RulesWindow(const RulesLooks& looks, const QPixmap& picture, QWidget* parent);

    platform::CommandButton* Command1;  // "Закрити"
};

}  // namespace shell
