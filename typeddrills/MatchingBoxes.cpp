/*
 * Holds the shared verdict and key check of the four-box matching drills and the window both
 * drills build on. The constructor makes the prompt line, the two picture areas and four
 * one-character boxes, and wires each box's change to boxChanged, which moves the focus along and
 * reveals "Перевірка". check locks the boxes, judges them with judgeMatching against the current
 * item's key column, colours each box, and calls the subclass's showRightAnswer only after a wrong
 * verdict. clearQuestion undoes the lock, colours and feedback before the next item.
 */
#include "typeddrills/MatchingBoxes.h"

#include "items/ItemTable.h"
#include "platform/Builders.h"
#include "platform/LookAlikeLetters.h"
#include "typeddrills/LatinAnswer.h"

#include <QRegularExpression>

namespace typeddrills {

using namespace platform::colour;

MatchingVerdict judgeMatching(const QString& key, const BoxTexts& boxes)
{
    MatchingVerdict verdict;
    // The verdict starts right and is ANDed with each box, so one wrong box makes it wrong, while
    // the loop still fills every box flag that check uses to colour the boxes.
    verdict.right = true;
    for (int k = 0; k < kMatchingBoxes; ++k) {
        // mid gives an empty string past the key's end, so with key "абв" the fourth box is right
        // only when empty.
        verdict.boxes[k] = boxes[k] == key.mid(k, 1);
        verdict.right = verdict.right && verdict.boxes[k];
    }
    return verdict;
}

std::optional<QString> keyProblem(const QString& key, bool readAsNumber)
{
    // A key of exactly four characters passes the length test and is then checked only for Latin
    // letters.
    if (key.size() == kMatchingBoxes)
        return latinAnswerProblem(QStringLiteral("у ключі відповіді «%1»").arg(key), key);
    static_assert(kMatchingBoxes == 4, "the message counts four boxes");
    QString problem = QStringLiteral("ключ відповіді %1 має складатися з чотирьох символів, по одному на кожне "
                                     "поле відповіді, а символів у ньому: %2.")
                          .arg(items::quoted(key), QString::number(key.size()));
    // Static, so the pattern is built once for all calls.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    // The quoting hint is added only for a shorter all-digit key from a number-read field, e.g.
    // "0123" read as 123 gives three characters; longer keys or keys with other characters get the
    // bare length message.
    if (readAsNumber && key.size() < kMatchingBoxes && digits.match(key).hasMatch()) {
        problem += QStringLiteral(" Ключ із цифр без лапок читається як число, і нуль на його початку губиться: "
                                  "запишіть такий ключ у подвійних лапках, наприклад \"0123\".");
    }
    return problem;
}

MatchingDrill::MatchingDrill(const shell::DrillLooks& looks, const shell::RunValues& run,
                             const MatchingLooks& matching, platform::Runtime& runtime)
    : shell::DrillWindow(looks, run, runtime), matching_(matching)
{
    Label7 = shell::makeFeedbackLine(this, matching.feedback);
    Label5 = platform::makeLabel(this, QStringLiteral("Label5"), matching.promptPlace, matching.promptFont,
                                 kDarkRed, matching.prompt, Qt::AlignCenter);
    Label5->setAutoSize(true);

    Picture1 = platform::makePicture(this, QStringLiteral("Picture1"), matching.picture1);
    Picture2 = platform::makePicture(this, QStringLiteral("Picture2"), matching.picture2);
    for (platform::Picture* area : {Picture1, Picture2})
        platform::fillBackground(*area, kBeige);

    // The boxes stand in front of the picture area; box 1 of the word-structure drill lies inside it.
    const platform::FontSpec boxFont{QStringLiteral("Times New Roman"), 30, true};
    for (int k = 0; k < kMatchingBoxes; ++k) {
        const BoxSpot& spot = matching.boxes[k];
        // A box flagged inPicture1 gets Picture1 as its parent instead of the window.
        QWidget* parent = spot.inPicture1 ? static_cast<QWidget*>(Picture1) : this;
        platform::TextBox* box = platform::makeTextBox(parent, spot.name, {spot.left, spot.top, 855, 945}, boxFont,
                                                       kDarkRed, kWhite);
        box->setBorder(true);
        // One character per box, matching one character of the key.
        box->setMaxLength(1);
        platform::takeUkrainianLetters(*box);
        // Hidden until showAnswerControls shows all four at the start.
        box->hide();
        // k is captured by value, so each box reports its own index.
        connect(box, &platform::TextBox::changed, this, [this, k] { guarded([this, k] { boxChanged(k); }); });
        boxes_[k] = box;
    }
    // The boxes were created after the close button, so it is raised to stay in front of them.
    closeButton->raise();
    onClick(Command6, [this] { check(); });
}

std::optional<QString> MatchingDrill::itemProblem(const QStringList& item) const
{
    // keyColumn counts from 1; a missing column gives an empty key, which keyProblem reports as
    // having 0 characters.
    return keyProblem(item.value(matching_.keyColumn - 1), matching_.keyReadAsNumber);
}

bool MatchingDrill::allBoxesHoldText() const
{
    // A box holding a blank is not empty, so it counts as filled.
    for (const platform::TextBox* box : boxes_) {
        if (box->text().isEmpty())
            return false;
    }
    return true;
}

void MatchingDrill::boxChanged(int box)
{
    const bool last = box == kMatchingBoxes - 1;
    // Focus moves on only from a non-empty box 1 to 3; emptying a box leaves the focus where it
    // is.
    if (!last && !boxes_[box]->text().isEmpty())
        boxes_[box + 1]->setFocus();
    if (allBoxesHoldText())
        Command6->show();
    // Example: with boxes 1, 2 and 4 filled, typing in box 3 shows "Перевірка" but focuses box 4;
    // only a change of box 4 with all filled focuses "Перевірка".
    if (last && allBoxesHoldText())
        Command6->setFocus();
}

void MatchingDrill::showAnswerControls()
{
    for (platform::TextBox* box : boxes_)
        box->show();
    boxes_[0]->setFocus();
}

void MatchingDrill::clearQuestion()
{
    for (platform::TextBox* box : boxes_)
        box->setLocked(false);
    boxes_[0]->setFocus();
    for (platform::TextBox* box : boxes_)
        box->clear();
    for (platform::TextBox* box : boxes_)
        box->setForeColor(kDarkRed);
    Label7->setCaption(QString());
}

void MatchingDrill::check()
{
    // The boxes stay locked until clearQuestion, so the judged texts stay as shown.
    for (platform::TextBox* box : boxes_)
        box->setLocked(true);
    const QStringList item = run().currentItem();
    BoxTexts texts;
    for (int k = 0; k < kMatchingBoxes; ++k)
        texts[k] = boxes_[k]->text();
    // The same 1-based key column that itemProblem checked at load.
    const MatchingVerdict verdict = judgeMatching(item.value(matching_.keyColumn - 1), texts);
    for (int k = 0; k < kMatchingBoxes; ++k)
        boxes_[k]->setForeColor(verdict.boxes[k] ? kGreen : kRed);
    shell::showVerdict(Label7, verdict.right, QStringLiteral("Неправильно! Правильна відповідь:  "));
    if (!verdict.right)
        showRightAnswer(item);
    finishCheck(verdict.right);
}

}  // namespace typeddrills
