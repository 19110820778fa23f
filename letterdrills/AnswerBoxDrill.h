#pragma once

#include "letterdrills/AnswerBoxLayout.h"
#include "letterdrills/DrillValues.h"
#include "letterdrills/LetterDrill.h"

#include <optional>

namespace letterdrills {

// The values of a drill that asks for the missing letter with an answer box.
struct AnswerBoxValues {
    Prompt prompt;
    int fixedLetter = 0;  // the letter that the box stands for in every word; 0: the gap position of field 2
    std::optional<SplitWidths> splitWord;  // nothing: the box stands in front of the word
    std::uint32_t boxColorAfterNext = 0;   // the text colour of the box from the second question on
    double feedbackPoints = 27.75;
    ChoiceButton command4;
    ChoiceButton command5;
};

// The letter of the item's word that the box stands for, counted from 1 (0 when field 2 is no number).
int judgedLetter(const AnswerBoxValues& values, const QStringList& item);

// What the choice button puts into the box for the item: its letter, in the case of the letter that the box
// stands for.
QString boxPuts(const AnswerBoxValues& values, const QStringList& item, const ChoiceButton& button);

// What is wrong with an item for the box, or nothing: the letter that the box stands for must lie in the
// word and be what a choice button puts there; a box in front of the word needs letters after it.
std::optional<QString> answerBoxProblem(const AnswerBoxValues& values, const QStringList& item);

// The verdict on the box: the word as the box spells it, and whether the box holds exactly the letter of
// the kept word (the word on screen when a choice button was last pressed) that it stands for.
struct BoxVerdict {
    QString word;
    bool right = false;
};
BoxVerdict judgeBox(const AnswerBoxValues& values, const QStringList& item, const QString& keptWord,
                    const QString& boxText);

// The letter-choice drills with an answer box `Text1`: a choice button puts its letter into the box, the
// pupil may also type into it, and "Перевірка" compares the whole text of the box with the word's letter
// that the box stands for. The box splits the word (`Label6` | `Text1` | `Label8`) or stands in front of
// it (`Text1` | `Label6`).
class AnswerBoxDrill : public LetterDrill {
    Q_OBJECT
public:
    AnswerBoxDrill(const shell::DrillLooks& looks, const shell::RunValues& run, const AnswerBoxValues& values,
                   platform::Runtime& runtime);

    platform::Label* Label6;  // the letters before the box; in front of the box: the word from letter 2 on
    platform::TextBox* Text1;
    platform::Label* Label8 = nullptr;  // the letters after the box (a box in front of the word has none)
    // The word of the row on screen as the last choice button kept it.
    const QString& keptWord() const { return keptWord_; }

protected:
    std::optional<QString> itemProblem(const QStringList& item) const override;
    void showAnswerControls() override;
    void showQuestion(const QStringList& item) override;
    void clearWord() override;

private:
    void choose(const ChoiceButton& button);
    void check();

    AnswerBoxValues values_;
    platform::Label* beforeBox_;  // Label6, or nothing when the box stands in front of the word
    platform::Label* afterBox_;   // Label8, or Label6 when the box stands in front of the word
    QString keptWord_;
};

}  // namespace letterdrills
