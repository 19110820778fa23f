#pragma once

#include "platform/Controls.h"
#include "shell/DrillWindow.h"
#include "shell/FeedbackLine.h"

#include <QRectF>
#include <array>
#include <optional>

// The matching drills: the pupil answers with one character in each of four answer boxes, judged box by
// box against the item's answer key.
namespace typeddrills {

inline constexpr int kMatchingBoxes = 4;

using BoxTexts = std::array<QString, kMatchingBoxes>;

// The verdict on the four boxes: box k is right when its text is exactly character k of the key (capital
// and small letters distinct, nothing trimmed); where the key has no character k, only an empty box is
// right; characters after the fourth are not looked at.
struct MatchingVerdict {
    std::array<bool, kMatchingBoxes> boxes{};
    bool right = false;
};
MatchingVerdict judgeMatching(const QString& key, const BoxTexts& boxes);

// What is wrong with an answer key for the four boxes, or nothing. `readAsNumber`: the key's field
// follows the number rule of the item files, so a key of digits loses a leading 0 unless quoted. A key
// holds no Latin letter that the boxes turn into a Ukrainian one.
std::optional<QString> keyProblem(const QString& key, bool readAsNumber);

// An answer box of a matching drill: its control name and its place (left, top in twips).
struct BoxSpot {
    QString name;
    double left = 0;
    double top = 0;
    bool inPicture1 = false;  // placed within the picture area `Picture1` instead of the window
};

// How a matching drill lays out what the two drills share.
struct MatchingLooks {
    QString prompt;  // the caption of `Label5`, which is sized to its text from its left edge
    QRectF promptPlace;
    platform::FontSpec promptFont;
    QRectF picture1;  // the area that the answer boxes stand over
    QRectF picture2;  // the area of the answer shown after a wrong answer
    std::array<BoxSpot, kMatchingBoxes> boxes;
    shell::FeedbackLooks feedback;
    int keyColumn = 2;  // the column of the item that holds the answer key
    bool keyReadAsNumber = false;
};

// What the two matching drills share besides the shell: the prompt line, the picture areas `Picture1`
// and `Picture2`, the four one-character answer boxes with their change steps, the feedback line and the
// check. Each drill adds how a question and the right answer are shown.
//
// The change steps of box k: boxes 1 to 3 pass the focus to the next box once they hold text; when all
// four hold text (a blank counts), "Перевірка" is shown, and a change of box 4 also gives it the focus.
// Nothing hides "Перевірка" again or moves the focus back before the check.
class MatchingDrill : public shell::DrillWindow {
    Q_OBJECT
public:
    MatchingDrill(const shell::DrillLooks& looks, const shell::RunValues& run, const MatchingLooks& matching,
                  platform::Runtime& runtime);

    platform::Label* Label5;    // prompt line
    platform::Picture* Picture1;
    platform::Picture* Picture2;
    platform::Label* Label7;    // feedback line
    // The answer boxes 1 to 4 (`Text2`..`Text5` or `Text1`, `Text3`..`Text5`).
    const std::array<platform::TextBox*, kMatchingBoxes>& boxes() const { return boxes_; }

protected:
    std::optional<QString> itemProblem(const QStringList& item) const override;
    // Start: the boxes shown and box 1 focused.
    void showAnswerControls() override;
    // Next: the boxes editable, box 1 focused, the boxes emptied and dark red again, the feedback emptied.
    void clearQuestion() override;
    // After a wrong answer: shows the right answer of the item.
    virtual void showRightAnswer(const QStringList& item) = 0;

    const MatchingLooks& matching() const { return matching_; }

private:
    void boxChanged(int box);
    bool allBoxesHoldText() const;
    void check();

    MatchingLooks matching_;
    std::array<platform::TextBox*, kMatchingBoxes> boxes_{};
};

}  // namespace typeddrills
