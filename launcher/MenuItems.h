#pragma once

#include <QString>
#include <array>

namespace launcher {

// One topic of the menu: a label at the left edge of the menu, one line high, that starts the drill
// program of the same name in the drill folder of that name.
struct MenuItem {
    QString text;  // begins with the item's number
    double top;
    double width;
    QString drill;  // the drill folder and its program file
};

inline constexpr int kMenuItemCount = 20;
inline constexpr double kMenuItemLeft = 1200;
inline constexpr double kMenuItemHeight = 330;

// The topics in menu order; the item numbered k is menuItems()[k - 1].
const std::array<MenuItem, kMenuItemCount>& menuItems();
const MenuItem& menuItem(int index);

// The item's program file relative to the suite folder: "<drill>/<drill>" in the platform's form.
QString programPath(const MenuItem& item);

}  // namespace launcher
