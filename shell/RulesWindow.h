#pragma once

#include "platform/Controls.h"
#include "shell/DrillLooks.h"

namespace shell {

// The window that shows the rule of the drill's topic as a picture, with the one button "Закрити".
class RulesWindow : public platform::Form {
    Q_OBJECT
public:
    RulesWindow(const RulesLooks& looks, const QPixmap& picture);

    platform::CommandButton* Command1;  // "Закрити"
};

}  // namespace shell
