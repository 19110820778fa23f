#pragma once

#include "shell/DrillWindow.h"

#include <QPixmap>
#include <vector>

namespace picturedrills {

// A text of the answer area that never changes: the prompt line or the hint under it, sized to its text
// from its left edge and centred in it.
struct FixedText {
    QString caption;
    double left = 0;
    double top = 0;
    double width = 0;  // at design; the label is sized to its text
    double height = 0;
    platform::FontSpec font;
};

// Where one option stands: its marker button and, to its right, its text.
struct OptionPlace {
    shell::Spot marker;
    shell::Spot text;
};

// The values of a picture-choice drill. The record of an item holds one text per option and then the
// number of the right option.
struct PictureChoiceValues {
    FixedText prompt;                   // `Label5`
    FixedText hint;                     // `Label6`
    std::vector<OptionPlace> options;   // one per option, in the order of the record
    double optionTextWidth = 4605;
    std::uint32_t nextColour = platform::colour::kPurple;  // of the option texts from the second question on
};

// The verdict on a pick: whether the picked option is the right one, and which option that is.
struct PickVerdict {
    bool right = false;
    int rightOption = 0;
};

// The answer field of an item: the field after the option texts.
QString answerField(const PictureChoiceValues& values, const QStringList& item);
// What is wrong with an item for the drill, or nothing: every option has a text, and the answer field is
// the decimal text of one of the option numbers, as the pupil's pick is compared with it.
std::optional<QString> pickProblem(const PictureChoiceValues& values, const QStringList& item);
// Option `picked` (from 1) of an item that passed pickProblem().
PickVerdict judgePick(const PictureChoiceValues& values, const QStringList& item, int picked);

// The drills in which the pupil clicks the marker button beside the option that the prompt asks for; the
// marker shows a right or wrong mark, and after a wrong pick the right option's text turns green.
class PictureChoiceDrill : public shell::DrillWindow {
    Q_OBJECT
public:
    PictureChoiceDrill(const shell::DrillLooks& looks, const shell::RunValues& run,
                       const PictureChoiceValues& values, platform::Runtime& runtime);

    platform::Label* Label5;  // prompt line
    platform::Label* Label6;  // hint
    std::vector<platform::Picture*> markers;     // `Picture1`, `Picture2` ...
    std::vector<platform::Label*> optionTexts;   // `Label7`, `Label8` ...

protected:
    std::optional<QString> itemProblem(const QStringList& item) const override;
    void loadDrillFiles() override;
    void showAnswerControls() override;
    void clearQuestion() override;
    void showQuestion(const QStringList& item) override;

private:
    void pick(int option);
    void setMarkersEnabled(bool enabled);

    PictureChoiceValues values_;
    QPixmap neutral_;
    QPixmap right_;
    QPixmap wrong_;
};

}  // namespace picturedrills
