#pragma once

#include "Controls.h"
#include "DrillLooks.h"

namespace shell {

// The window that shows the rule of the drill's topic as a picture, with the one button "Закрити".
class RulesWindow : public vb::Form {
    Q_OBJECT
public:
    RulesWindow(const RulesLooks& looks, const QPixmap& picture);

    vb::CommandButton* Command1;  // "Закрити"
};

}  // namespace shell
