#pragma once

#include "letterdrills/DrillValues.h"
#include "letterdrills/GapWords.h"
#include "letterdrills/LetterDrill.h"

namespace letterdrills {

// The values of a drill whose word stands whole in `Label6` with the gap marker inside it.
struct WordGapValues {
    std::shared_ptr<const GapRule> rule;
    Prompt prompt;
    double wordLeft = 1027;
    double wordTop = 3120;
    double wordWidth = 11100;
    ChoiceButton command4;
    ChoiceButton command5;
};

// The verdict on a choice: the word that the choice button builds afresh from the stored word and its
// gap position, and whether it is the stored word.
struct GapVerdict {
    QString word;
    bool right = false;
};

// What choice button 4 or 5 puts into the gap of an item, in the case of the word's letters there.
QString choicePuts(const WordGapValues& values, const QStringList& item, int button);
GapVerdict judgeChoice(const WordGapValues& values, const QStringList& item, int button);

// What is wrong with an item for the drill, or nothing: the gap must fit the word, and one of the two
// choice buttons must build the word, or no answer could be right.
std::optional<QString> wordGapProblem(const WordGapValues& values, const QStringList& item);

// The letter-choice drills whose word shows the gap marker inside it: a choice button builds the whole
// word, and "Перевірка" judges the word that the last choice built.
class WordGapDrill : public LetterDrill {
    Q_OBJECT
public:
    WordGapDrill(const shell::DrillLooks& looks, const shell::RunValues& run, const WordGapValues& values,
                 platform::Runtime& runtime);

    platform::Label* Label6;  // the word

protected:
    std::optional<QString> itemProblem(const QStringList& item) const override;
    void showQuestion(const QStringList& item) override;
    void clearWord() override;

private:
    void choose(int button);
    void check();

    WordGapValues values_;
    GapVerdict chosen_;
};

}  // namespace letterdrills
