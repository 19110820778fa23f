#include "letterdrills/AnswerBoxLayout.h"

#include "letterdrills/GapWords.h"

namespace letterdrills {

BoxLayout splitWordLayout(const QString& word, int judged, const SplitWidths& widths, double windowWidth)
{
    BoxLayout layout;
    layout.before = letters(word, 1, qint64(judged) - 1);
    layout.beforeWidth = double(layout.before.size()) * widths.before;
    layout.after = letters(word, qint64(judged) + widths.gap, word.size());
    layout.afterWidth = double(layout.after.size()) * widths.after;
    layout.beforeLeft = (windowWidth - (layout.afterWidth + layout.beforeWidth + widths.box)) / 2 + widths.shift;
    layout.boxLeft = layout.beforeLeft + layout.beforeWidth;
    layout.afterLeft = layout.boxLeft + widths.box;
    return layout;
}

BoxLayout boxInFrontLayout(const QString& word, double windowWidth)
{
    constexpr double kPerLetter = 700;
    BoxLayout layout;
    layout.afterWidth = double(word.size()) * kPerLetter;
    layout.afterLeft = (windowWidth - layout.afterWidth) / 2 + kAnswerBoxWidth / 2;
    layout.after = letters(word, 2, word.size());
    layout.boxLeft = layout.afterLeft - kAnswerBoxWidth;
    layout.beforeLeft = layout.boxLeft;
    return layout;
}

}  // namespace letterdrills
