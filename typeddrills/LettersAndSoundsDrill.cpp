/*
 * Runs the drill that shows a word and asks how many letters and sounds it has; the item is the
 * word, the letter count and the sound count. The item check accepts only counts of plain digits
 * that fit the boxes. Once the sound count changes with both boxes filled, the check button
 * appears. check locks the boxes, compares each count as text, shows a picture, the verdict and
 * the colours, and passes the result on. clearQuestion undoes all of this for the next word.
 */
#include "typeddrills/LettersAndSoundsDrill.h"

#include "items/ItemTable.h"
#include "letterdrills/LetterDrill.h"
#include "platform/Builders.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "shell/FeedbackLine.h"
#include "typeddrills/TrimmedAnswer.h"

#include <algorithm>

namespace typeddrills {

namespace {

using namespace platform::colour;

const platform::FontSpec kCaptionFont{QStringLiteral("Times New Roman"), 21.75, true};
const platform::FontSpec kCountFont{QStringLiteral("Times New Roman"), 48};
const shell::FeedbackLooks kFeedback{{3000, 6120, 7455, 735}};

// Both count boxes share top, size and font and differ only in left. The maximum length keeps
// typing within the digits the item check allows.
platform::TextBox* makeCountBox(QWidget* parent, const QString& name, double left, int length)
{
    platform::TextBox* box =
        platform::makeTextBox(parent, name, {left, 4260, 1275, 1215}, kCountFont, kDarkRed, kWhite);
    box->setMaxLength(length);
    box->setBorder(true);
    box->hide();
    return box;
}

platform::Label* makeCaption(QWidget* parent, const QString& name, const QRectF& place, const QString& caption)
{
    platform::Label* label = platform::makeLabel(parent, name, place, kCaptionFont, kDarkRed, caption, Qt::AlignCenter);
    label->hide();
    return label;
}

// The picture is drawn at its pixel size, so its pixel width and height are turned into twips for
// the place; left and top are taken as given.
platform::Picture* makeAnswerPicture(QWidget* parent, const QString& name, const AnswerPicture& values)
{
    using platform::kTwipsPerPixel;
    platform::Picture* image = platform::makePicture(
        parent, name, {values.left, values.top, values.width * kTwipsPerPixel, values.height * kTwipsPerPixel});
    image->setPicture(platform::builtInPicture(values.resource, values.width, values.height));
    image->hide();
    return image;
}

// Accepts 1 to length ASCII digits and nothing else. With length 2, "7" and "07" pass, while "",
// "123", " 7" and "-1" fail.
std::optional<QString> countProblem(const QString& count, const QString& what, const QString& word, int length)
{
    const bool digits = !count.isEmpty() && count.size() <= length &&
                        std::all_of(count.begin(), count.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digits)
        return std::nullopt;
    return QStringLiteral("кількість %1 у слові %2 має бути цілим числом щонайбільше з %3 цифр, а не %4.")
        .arg(what, items::quoted(word), QString::number(length), items::quoted(count));
}

}  // namespace

// The letter count is checked first, and only the first problem is returned.
std::optional<QString> countsProblem(const LettersAndSoundsValues& values, const QStringList& item)
{
    if (auto problem = countProblem(item.value(1), QStringLiteral("букв"), item.value(0), values.countLength))
        return problem;
    return countProblem(item.value(2), QStringLiteral("звуків"), item.value(0), values.countLength);
}

// Counts are compared as text, not as numbers. Only the typed side is trimmed, and the item field
// must match it exactly.
CountsVerdict judgeCounts(const QStringList& item, const QString& lettersTyped, const QString& soundsTyped)
{
    return {trimmedAnswer(lettersTyped) == item.value(1), trimmedAnswer(soundsTyped) == item.value(2)};
}

// Counts "5" and "6" give "Правильна відповідь: 5 букв та 6 звуків ", with the trailing space
// kept.
QString rightCountsText(const QStringList& item)
{
    return QStringLiteral("Правильна відповідь: ") + item.value(1) + QStringLiteral(" букв та ") + item.value(2) +
           QStringLiteral(" звуків ");
}

LettersAndSoundsDrill::LettersAndSoundsDrill(const shell::DrillLooks& looks, const shell::RunValues& run,
                                             const LettersAndSoundsValues& values, platform::Runtime& runtime)
    : shell::DrillWindow(looks, run, runtime), values_(values)
{
    std::vector<platform::Label*> noOverlays;
    Label5 = letterdrills::makePromptLine(this, values.prompt, noOverlays);
    Label6 = platform::makeLabel(this, QStringLiteral("Label6"), {240, 2280, 12720, 1695},
                                 {QStringLiteral("Times New Roman"), 72}, kPurple, {}, Qt::AlignCenter);
    Label8 = makeCaption(this, QStringLiteral("Label8"), {3840, 4800, 1185, 735}, QStringLiteral("букв:"));
    Text1 = makeCountBox(this, QStringLiteral("Text1"), 5040, values.countLength);
    Label9 = makeCaption(this, QStringLiteral("Label9"), {6360, 4800, 1785, 735}, QStringLiteral(" звуків:"));
    Text3 = makeCountBox(this, QStringLiteral("Text3"), 8040, values.countLength);
    Label7 = shell::makeFeedbackLine(this, kFeedback);
    Label10 = platform::makeLabel(this, QStringLiteral("Label10"), {3000, 6840, 8895, 735}, kFeedback.font, kRed, {},
                                  Qt::AlignCenter);
    // The second verdict line runs behind "Старт" and takes no click from it.
    Label10->lower();
    Image1 = makeAnswerPicture(this, QStringLiteral("Image1"), values.wrongPicture);
    Image2 = makeAnswerPicture(this, QStringLiteral("Image2"), values.rightPicture);

    // Only the sound box is watched, so typing the letter count last does not bring up the check
    // button.
    connect(Text3, &platform::TextBox::changed, this, [this] { guarded([this] { soundsChanged(); }); });
    onClick(Command6, [this] { check(); });
}

std::optional<QString> LettersAndSoundsDrill::itemProblem(const QStringList& item) const
{
    return countsProblem(values_, item);
}

void LettersAndSoundsDrill::showAnswerControls()
{
    Text1->show();
    Text3->show();
    Label8->show();
    Label9->show();
    Text1->setFocus();
    Label6->setCaption(QString());
}

void LettersAndSoundsDrill::showQuestion(const QStringList& item)
{
    Label6->setCaption(item.value(0));
}

// "Перевірка" comes only with a change of the sound count, once both boxes hold text (blanks count).
void LettersAndSoundsDrill::soundsChanged()
{
    if (!Text3->text().isEmpty() && !Text1->text().isEmpty())
        Command6->show();
}

void LettersAndSoundsDrill::check()
{
    // Locked so the judged counts cannot change; clearQuestion unlocks them.
    Text1->setLocked(true);
    Text3->setLocked(true);
    const QStringList item = run().currentItem();
    const CountsVerdict verdict = judgeCounts(item, Text1->text(), Text3->text());
    (verdict.right() ? Image2 : Image1)->show();
    shell::showVerdict(Label7, verdict.right(), QStringLiteral("Неправильно! "));
    // The right counts are written only after a wrong answer; otherwise Label10 stays empty, as
    // clearQuestion left it.
    if (!verdict.right())
        Label10->setCaption(rightCountsText(item));
    // Each box is coloured by its own count, so one can turn green while the answer as a whole is
    // wrong.
    Text1->setForeColor(verdict.letters ? kGreen : kRed);
    Text3->setForeColor(verdict.sounds ? kGreen : kRed);
    finishCheck(verdict.right());
}

void LettersAndSoundsDrill::clearQuestion()
{
    Text1->setLocked(false);
    Text3->setLocked(false);
    // Focus leaves the count boxes; showAnswerControls puts it back into the letter box.
    setFocus();
    Label6->setCaption(QString());
    Text1->clear();
    Text3->clear();
    // Back to the dark red the count boxes are made with, undoing the colours set by check.
    Text1->setForeColor(kDarkRed);
    Text3->setForeColor(kDarkRed);
    Label7->setCaption(QString());
    Label10->setCaption(QString());
    Image1->hide();
    Image2->hide();
}

}  // namespace typeddrills
