#pragma once

#include "letterdrills/DrillValues.h"
#include "letterdrills/GapWords.h"
#include "letterdrills/LetterDrill.h"

#include <functional>

namespace letterdrills {

// The values of a drill whose word stands whole in `Label6` with the gap marker inside it.
struct WordGapValues {
    ItemValues items;
    std::function<std::unique_ptr<GapRule>()> rule;
    Prompt prompt;
    double wordLeft = 1027;
    double wordTop = 3120;
    double wordWidth = 11100;
    ChoiceButton command4;
    ChoiceButton command5;
};

// The letter-choice drills whose word shows the gap marker inside it: a choice button builds the whole
// word afresh from the stored word and its gap position, and "Перевірка" compares it with the word.
class WordGapDrill : public LetterDrill {
    Q_OBJECT
public:
    WordGapDrill(const shell::DrillLooks& looks, const WordGapValues& values, platform::Runtime& runtime);

    platform::Label* Label6;  // the word

protected:
    void showQuestion() override;
    void checkItem(int row) const override;
    void clearQuestion() override;

private:
    void choose(platform::CommandButton* button);
    void check();

    WordGapValues values_;
    std::unique_ptr<GapRule> rule_;
};

}  // namespace letterdrills
