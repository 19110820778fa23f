#pragma once

#include "letterdrills/DrillValues.h"
#include "shell/DrillWindow.h"

#include <optional>

namespace typeddrills {

// A picture built into the program, shown at its own size.
struct AnswerPicture {
    QString resource;  // ":/pictures/....svg"
    int width = 0;     // pixels
    int height = 0;
    double left = 0;  // twips
    double top = 0;
};

// The values of the drill on the numbers of letters and sounds in a word.
struct LettersAndSoundsValues {
    letterdrills::Prompt prompt;
    int countLength = 4;  // characters an answer box takes; a count of the item file has at most as many digits
    AnswerPicture rightPicture;  // Image2
    AnswerPicture wrongPicture;  // Image1
};

// What is wrong with an item (word, letter count, sound count), or nothing: each count must be a whole
// number written in digits that an answer box can hold.
std::optional<QString> countsProblem(const LettersAndSoundsValues& values, const QStringList& item);

// The verdict on the two boxes: each trimmed box compared as text with its stored count.
struct CountsVerdict {
    bool letters = false;
    bool sounds = false;
    bool right() const { return letters && sounds; }
};
CountsVerdict judgeCounts(const QStringList& item, const QString& lettersTyped, const QString& soundsTyped);

// The second verdict line after a wrong answer: both stored counts.
QString rightCountsText(const QStringList& item);

// The letters-and-sounds drill: the word in `Label6`, its letter count typed into `Text1` and its sound
// count into `Text3`; "Перевірка" judges both, colours each box by its own count and shows a picture.
class LettersAndSoundsDrill : public shell::DrillWindow {
    Q_OBJECT
public:
    LettersAndSoundsDrill(const shell::DrillLooks& looks, const shell::RunValues& run,
                          const LettersAndSoundsValues& values, platform::Runtime& runtime);

    platform::Label* Label5;   // prompt line
    platform::Label* Label6;   // the word
    platform::Label* Label8;   // "букв:"
    platform::TextBox* Text1;  // the letter count
    platform::Label* Label9;   // " звуків:"
    platform::TextBox* Text3;  // the sound count
    platform::Label* Label7;   // feedback line
    platform::Label* Label10;  // the right counts after a wrong answer
    platform::Picture* Image1; // wrong answer
    platform::Picture* Image2; // right answer

protected:
    std::optional<QString> itemProblem(const QStringList& item) const override;
    void showAnswerControls() override;
    void clearQuestion() override;
    void showQuestion(const QStringList& item) override;

private:
    void soundsChanged();
    void check();

    LettersAndSoundsValues values_;
};

}  // namespace typeddrills
