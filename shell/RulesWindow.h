#pragma once

#include "platform/Controls.h"
#include "shell/DrillLooks.h"

namespace shell {

// The window that shows the rule of the drill's topic as a picture, with the one button "Закрити". It is a
// child window of the drill window, which the desktop keeps it over. Closed from outside (the window
// manager's close), it only hides, as "Закрити" does.
class RulesWindow : public platform::Form {
    Q_OBJECT
public:
    RulesWindow(const RulesLooks& looks, const QPixmap& picture, QWidget* drillWindow);

    platform::CommandButton* Command1;  // "Закрити"
};

}  // namespace shell
