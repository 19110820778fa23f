/*
 * Checks and judges items of the missing-letters drill and runs its window. An item gives a word
 * and a whole-number position; missingLetters takes the gap-long run of letters from that
 * position, used both by the load check and by the verdict. showQuestion asks splitWordLayout for
 * the text before and after the gap and their places, and moves the labels and the box to match.
 * Typing shows "Перевірка", Enter leads to it, and check locks the box, compares its trimmed text
 * with the missing letters and colours it; clearQuestion unlocks and empties everything for the
 * next item.
 */
#include "typeddrills/MissingLettersDrill.h"

#include "items/FieldReader.h"
#include "items/ItemTable.h"
#include "letterdrills/GapWords.h"
#include "letterdrills/LetterDrill.h"
#include "platform/Builders.h"
#include "platform/LookAlikeLetters.h"
#include "shell/FeedbackLine.h"
#include "typeddrills/LatinAnswer.h"
#include "typeddrills/TrimmedAnswer.h"

namespace typeddrills {

namespace {

using namespace platform::colour;

const platform::FontSpec kWordFont{QStringLiteral("Times New Roman"), 72};
constexpr double kWordTop = 3000;
constexpr double kWordHeight = 1695;

int position(const QStringList& item)
{
    // The position is the item's second field; a field that is not a whole number gives 0.
    return items::wholeNumber(item.value(1)).value_or(0);
}

// The letters of the word that the box stands for.
QString missingLetters(const MissingLettersValues& values, const QStringList& item)
{
    const int p = position(item);
    // The run ends at p + gap − 1, summed in 64 bits so a very large position cannot overflow int;
    // e.g. p = 3, gap = 2 asks for letters 3 to 4.
    return letterdrills::letters(item.value(0), p, qint64(p) + values.split.gap - 1);
}

}  // namespace

std::optional<QString> missingLettersProblem(const MissingLettersValues& values, const QStringList& item)
{
    const QString word = item.value(0);
    const int gap = values.split.gap;
    // Checked before the position, so the largest allowed position passed below is at least 1.
    if (word.size() < gap) {
        return QStringLiteral("у слові %1 має бути щонайменше %2 букви: стільки букв пропущено.")
            .arg(items::quoted(word), QString::number(gap));
    }
    // The largest position is size − gap + 1, e.g. 4 for a five-letter word and a gap of 2.
    if (std::optional<QString> problem = letterdrills::gapPositionProblem(item, int(word.size()) - gap + 1))
        return problem;
    const QString missing = missingLetters(values, item);
    // The message names the missing letters and the quoted word in which a Latin letter was found.
    return latinAnswerProblem(QStringLiteral("у пропущених буквах «%1» слова %2").arg(missing, items::quoted(word)), missing);
}

MissingLettersVerdict judgeMissingLetters(const MissingLettersValues& values, const QStringList& item,
                                          const QString& typed)
{
    const QString missing = missingLetters(values, item);
    // Compared exactly after trimming blanks: capital and small letters differ.
    return {missing, trimmedAnswer(typed) == missing};
}

MissingLettersDrill::MissingLettersDrill(const shell::DrillLooks& looks, const shell::RunValues& run,
                                         const MissingLettersValues& values, platform::Runtime& runtime)
    : shell::DrillWindow(looks, run, runtime), values_(values)
{
    std::vector<platform::Label*> noOverlays;
    Label5 = letterdrills::makePromptLine(this, values.prompt, noOverlays);
    Label6 = platform::makeLabel(this, QStringLiteral("Label6"), {660, kWordTop, 4140, kWordHeight}, kWordFont,
                                 kPurple, {}, Qt::AlignRight);
    // The box stands 110 higher than the letters and 60 taller.
    Text1 = platform::makeTextBox(this, QStringLiteral("Text1"), {4860, kWordTop - 110, values.split.box, 1755},
                                  kWordFont, kDarkRed, kWhite);
    // Limits typing to boxLength characters, which may differ from the number of missing letters.
    Text1->setMaxLength(values.boxLength);
    platform::takeUkrainianLetters(*Text1);
    Text1->setBorder(true);
    // Hidden until showAnswerControls shows it and gives it the focus.
    Text1->hide();
    Label8 = platform::makeLabel(this, QStringLiteral("Label8"), {8220, kWordTop, 4500, kWordHeight}, kWordFont,
                                 kPurple, {}, Qt::AlignLeft);
    Label7 = shell::makeFeedbackLine(this, {});

    connect(Text1, &platform::TextBox::changed, this, [this] { guarded([this] { answerChanged(); }); });
    connect(Text1, &platform::TextBox::keyDown, this, [this](int key) { guarded([this, key] { keyDown(key); }); });
    onClick(Command6, [this] { check(); });
}

std::optional<QString> MissingLettersDrill::itemProblem(const QStringList& item) const
{
    return missingLettersProblem(values_, item);
}

void MissingLettersDrill::showAnswerControls()
{
    Text1->show();
    Text1->setFocus();
}

void MissingLettersDrill::showQuestion(const QStringList& item)
{
    const letterdrills::BoxLayout layout =
        letterdrills::splitWordLayout(item.value(0), position(item), values_.split, looks().width);
    Label6->setCaption(layout.before);
    Label6->place(layout.beforeLeft, kWordTop, layout.beforeWidth, kWordHeight);
    // Only the box's left edge changes per item; its top and size are fixed at construction.
    Text1->setLeft(layout.boxLeft);
    Label8->setCaption(layout.after);
    Label8->place(layout.afterLeft, kWordTop, layout.afterWidth, kWordHeight);
}

// Text in the box shows "Перевірка"; emptying the box again does not hide it.
void MissingLettersDrill::answerChanged()
{
    if (!Text1->text().isEmpty())
        Command6->show();
}

// Enter asks for an answer in an empty box, and leads from a filled box to "Перевірка". After a check the
// box is locked and "Перевірка" hidden: Enter then does nothing.
void MissingLettersDrill::keyDown(int key)
{
    // Keys other than Return or Enter are ignored, as is any key once check has locked the box.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || Text1->locked())
        return;
    if (Text1->text().isEmpty()) {
        runtime().showMessage(QStringLiteral("Спочатку слід ввести відповідь!"), QStringLiteral("Помилка користувача"),
                              platform::MessageIcon::None);
    } else if (Command6->isVisible()) {
        Command6->setFocus();
    }
}

void MissingLettersDrill::check()
{
    Text1->setLocked(true);
    const QString word = run().currentField(1);
    // Judges the box's raw text; judgeMissingLetters trims it and recomputes the letters from the
    // current item.
    const bool right = judgeMissingLetters(values_, run().currentItem(), Text1->text()).right;
    shell::showVerdict(Label7, right, QStringLiteral("Неправильно! Треба писати:  ") + word);
    // Stays coloured until clearQuestion sets dark red again.
    Text1->setForeColor(right ? kGreen : kRed);
    finishCheck(right);
}

void MissingLettersDrill::clearQuestion()
{
    Text1->setLocked(false);
    setFocus();
    Text1->clear();
    Text1->setForeColor(kDarkRed);
    Label7->setCaption(QString());
}

}  // namespace typeddrills
