#pragma once

#include "platform/Looks.h"

#include <QString>
#include <vector>

namespace letterdrills {

// A label laid over the prompt line: the letters that the line names, in orange.
struct Overlay {
    QString name;  // "Label8", "Label9", "Label10"
    QString caption;
    double left = 0;
    double top = 1080;
    double width = 615;
    double height = 1095;
    platform::FontSpec font{QStringLiteral("Times New Roman"), 48, true, true};
    bool autoSize = false;
};

// The prompt line `Label5`: sized to its text from its left edge.
struct Prompt {
    QString caption;
    double left = 0;
    double top = 1440;
    double width = 0;  // at design; the line is sized to its text
    platform::FontSpec font{QStringLiteral("Times New Roman"), 30, true};
    std::vector<Overlay> overlays;
};

// A choice button: its caption, and the text it puts into the gap.
struct ChoiceButton {
    QString caption;
    QString puts;  // the text the button puts into the gap (in the case of the word's letters there)
    double left = 0;
    double top = 6960;
    double width = 1100;
    double height = 1100;
    platform::FontSpec font;
    std::uint32_t color = 0x00FFC0FF;
};

}  // namespace letterdrills
