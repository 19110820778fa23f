#include "letterdrills/AnswerBoxDrill.h"

#include "platform/Builders.h"
#include "platform/LookAlikeLetters.h"

#include "items/FieldReader.h"
#include "items/ItemTable.h"
#include "letterdrills/GapWords.h"

#include <algorithm>

namespace letterdrills {

using namespace platform::colour;

AnswerBoxDrill::AnswerBoxDrill(const shell::DrillLooks& looks, const shell::RunValues& run,
                               const AnswerBoxValues& values, platform::Runtime& runtime)
    : LetterDrill(looks, run, values.prompt, values.command4, values.command5, runtime), values_(values)
{
    Label7->setFontSpec({QStringLiteral("Monotype Corsiva"), values.feedbackPoints, false, true});

    // The split word stands at top 3000; the box in front of the word and the word 120 lower.
    const bool split = values.splitWord.has_value();
    const double top = split ? 3000 : 3120;
    const platform::FontSpec wordFont{QStringLiteral("Times New Roman"), 72};
    Text1 = platform::makeTextBox(this, QStringLiteral("Text1"), {split ? 6067.0 : 3840.0, top, kAnswerBoxWidth, 1695},
                                  wordFont, kPurple, kBeige, split ? Qt::AlignHCenter : Qt::AlignRight);
    Text1->setText(QStringLiteral("..."));
    Text1->hide();
    platform::takeUkrainianLetters(*Text1);
    if (split) {
        Label6 = platform::makeLabel(this, QStringLiteral("Label6"), {1507, top, 4500, 1695}, wordFont, kPurple, {},
                                     Qt::AlignRight);
        Label8 = platform::makeLabel(this, QStringLiteral("Label8"), {7147, top, 4500, 1695}, wordFont, kPurple, {},
                                     Qt::AlignLeft);
        beforeBox_ = Label6;
        afterBox_ = Label8;
    } else {
        Label6 = platform::makeLabel(this, QStringLiteral("Label6"), {4920, top, 8055, 1695}, wordFont, kPurple, {},
                                     Qt::AlignLeft);
        beforeBox_ = nullptr;
        afterBox_ = Label6;
    }

    onClick(Command4, [this] { choose(values_.command4); });
    onClick(Command5, [this] { choose(values_.command5); });
    onClick(Command6, [this] { check(); });
}

int judgedLetter(const AnswerBoxValues& values, const QStringList& item)
{
    if (values.fixedLetter > 0)
        return values.fixedLetter;
    return items::wholeNumber(item.value(1)).value_or(0);
}

QString boxPuts(const AnswerBoxValues& values, const QStringList& item, const ChoiceButton& button)
{
    const int judged = judgedLetter(values, item);
    return putInCaseOfGap(button.puts, letters(item.value(0), judged, judged));
}

std::optional<QString> answerBoxProblem(const AnswerBoxValues& values, const QStringList& item)
{
    const QString word = item.value(0);
    if (values.fixedLetter == 0) {
        if (std::optional<QString> problem = gapPositionProblem(item, int(word.size())))
            return problem;
    } else if (word.size() < values.fixedLetter) {
        return QStringLiteral("у слові %1 має бути щонайменше %2 букви: пропуск стоїть на місці букви %2.")
            .arg(items::quoted(word), QString::number(values.fixedLetter));
    }
    const QString rest = letters(word, 2, word.size());
    if (!values.splitWord && std::none_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); })) {
        return QStringLiteral("%1 — не слово: після букви, яку ставлять у рамку, мають іти ще букви слова.")
            .arg(items::quoted(word));
    }
    const int judged = judgedLetter(values, item);
    const QString letter = letters(word, judged, judged);
    for (const ChoiceButton* button : {&values.command4, &values.command5}) {
        if (letter == boxPuts(values, item, *button))
            return std::nullopt;
    }
    return QStringLiteral("у слові %1 на місці пропуску (буква %2) стоїть «%3», а кнопки ставлять «%4» або «%5».")
        .arg(items::quoted(word), QString::number(judged), letter, values.command4.puts, values.command5.puts);
}

BoxVerdict judgeBox(const AnswerBoxValues& values, const QStringList& item, const QString& keptWord,
                    const QString& boxText)
{
    const int judged = judgedLetter(values, item);
    return {replacedFilledWord(keptWord, judged, 1, boxText), boxText == letters(keptWord, judged, judged)};
}

std::optional<QString> AnswerBoxDrill::itemProblem(const QStringList& item) const
{
    return answerBoxProblem(values_, item);
}

void AnswerBoxDrill::showAnswerControls()
{
    LetterDrill::showAnswerControls();
    Text1->show();
}

void AnswerBoxDrill::clearWord()
{
    Label6->setCaption(QString());
    Text1->setText(QStringLiteral("..."));
    Text1->setForeColor(values_.boxColorAfterNext);
}

void AnswerBoxDrill::showQuestion(const QStringList& item)
{
    const QString word = item.value(0);
    const double windowWidth = looks().width;
    const BoxLayout layout = values_.splitWord
                                 ? splitWordLayout(word, judgedLetter(values_, item), *values_.splitWord, windowWidth)
                                 : boxInFrontLayout(word, windowWidth);
    if (beforeBox_) {
        beforeBox_->setCaption(layout.before);
        beforeBox_->place(layout.beforeLeft, beforeBox_->twips().top(), layout.beforeWidth,
                          beforeBox_->twips().height());
    }
    afterBox_->setCaption(layout.after);
    afterBox_->place(layout.afterLeft, afterBox_->twips().top(), layout.afterWidth, afterBox_->twips().height());
    Text1->setLeft(layout.boxLeft);
}

void AnswerBoxDrill::choose(const ChoiceButton& button)
{
    keptWord_ = currentWord();
    Text1->setText(boxPuts(values_, run().currentItem(), button));
    Command6->show();
}

void AnswerBoxDrill::check()
{
    const bool right = judgeBox(values_, run().currentItem(), keptWord_, Text1->text()).right;
    Text1->setForeColor(right ? kGreen : kRed);
    finishLetterCheck(right);
}

}  // namespace letterdrills
