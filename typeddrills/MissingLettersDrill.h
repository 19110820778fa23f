#pragma once

#include "letterdrills/AnswerBoxLayout.h"
#include "letterdrills/DrillValues.h"
#include "shell/DrillWindow.h"

#include <optional>

namespace typeddrills {

// The values of the drill in which the pupil types the letters missing from a word.
struct MissingLettersValues {
    letterdrills::Prompt prompt;
    // The letters on either side of the box, how many letters the box stands for, and the box.
    letterdrills::SplitWidths split;
    int boxLength = 4;  // characters the box takes
};

// What is wrong with an item (word, position of the first missing letter), or nothing: all the missing
// letters must lie inside the word, and none of them be a Latin letter that the box turns into a
// Ukrainian one.
std::optional<QString> missingLettersProblem(const MissingLettersValues& values, const QStringList& item);

// The verdict on the box: the letters it stands for, and whether the box, less the blanks around it,
// holds exactly those letters.
struct MissingLettersVerdict {
    QString letters;
    bool right = false;
};
MissingLettersVerdict judgeMissingLetters(const MissingLettersValues& values, const QStringList& item,
                                          const QString& typed);

// The missing-letters drill: the word split around the answer box `Text1` (`Label6` | `Text1` | `Label8`),
// centred as one block; the pupil types the missing letters, Enter leads to "Перевірка", which judges
// them.
class MissingLettersDrill : public shell::DrillWindow {
    Q_OBJECT
public:
    MissingLettersDrill(const shell::DrillLooks& looks, const shell::RunValues& run,
                        const MissingLettersValues& values, platform::Runtime& runtime);

    platform::Label* Label5;   // prompt line
    platform::Label* Label6;   // the letters before the box
    platform::TextBox* Text1;  // the missing letters
    platform::Label* Label8;   // the letters after the box
    platform::Label* Label7;   // feedback line

protected:
    std::optional<QString> itemProblem(const QStringList& item) const override;
    void showAnswerControls() override;
    void clearQuestion() override;
    void showQuestion(const QStringList& item) override;

private:
    void answerChanged();
    void keyDown(int key);
    void check();

    MissingLettersValues values_;
};

}  // namespace typeddrills
