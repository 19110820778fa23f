/*
 * Judges the choices of the drills that show a word with a gap, and runs their window.
 * choicePuts() takes button 4's text through the rule's firstButtonPuts(), or button 5's text as
 * designed, and matches it to the case of the hidden letters. judgeChoice() builds the word from
 * that text and compares it with field 0. wordGapProblem() uses both to turn away items that no
 * button can build. The window shows the gap word, swaps in the chosen word on every choice, and
 * judges the last choice when Command6 is pressed.
 */
#include "letterdrills/WordGapDrill.h"

#include "items/ItemTable.h"
#include "platform/Builders.h"

namespace letterdrills {

using namespace platform::colour;

QString choicePuts(const WordGapValues& values, const QStringList& item, int button)
{
    // Any button number other than 4 is taken as button 5.
    const QString put =
        button == 4 ? values.rule->firstButtonPuts(item, values.command4.puts) : values.command5.puts;
    return values.rule->puts(item, put);
}

GapVerdict judgeChoice(const WordGapValues& values, const QStringList& item, int button)
{
    const QString word = values.rule->filledWord(item, choicePuts(values, item, button));
    // The choice is right only when the built word equals the stored word exactly, case included.
    return {word, word == item.value(0)};
}

namespace {

// What a choice button puts, as the teacher reads it in a message.
QString shownPut(const QString& put)
{
    // An empty put, as from a button that adds no letter, reads "нічого"; any other put is set in
    // guillemets.
    return put.isEmpty() ? QStringLiteral("нічого") : QStringLiteral("«%1»").arg(put);
}

}  // namespace

std::optional<QString> wordGapProblem(const WordGapValues& values, const QStringList& item)
{
    // The rule's own check comes first, so the buttons are only tried on a gap that fits the word.
    if (std::optional<QString> problem = values.rule->problem(item))
        return problem;
    if (judgeChoice(values, item, 4).right || judgeChoice(values, item, 5).right)
        return std::nullopt;
    return QStringLiteral("жодна з кнопок не дає слова %1: на місце пропуску (позиція %2) вони ставлять %3 "
                          "або %4.")
        .arg(items::quoted(item.value(0)), item.value(1), shownPut(choicePuts(values, item, 4)),
             shownPut(choicePuts(values, item, 5)));
}

WordGapDrill::WordGapDrill(const shell::DrillLooks& looks, const shell::RunValues& run,
                           const WordGapValues& values, platform::Runtime& runtime)
    : LetterDrill(looks, run, values.prompt, values.command4, values.command5, runtime), values_(values)
{
    Label6 = platform::makeLabel(this, QStringLiteral("Label6"), {values.wordLeft, values.wordTop, values.wordWidth, 1695},
                                 {QStringLiteral("Times New Roman"), 72}, kPurple, {}, Qt::AlignCenter);

    onClick(Command4, [this] { choose(4); });
    onClick(Command5, [this] { choose(5); });
    onClick(Command6, [this] { check(); });
}

std::optional<QString> WordGapDrill::itemProblem(const QStringList& item) const
{
    return wordGapProblem(values_, item);
}

void WordGapDrill::clearWord()
{
    Label6->setCaption(QString());
}

void WordGapDrill::showQuestion(const QStringList& item)
{
    Label6->setCaption(values_.rule->gapWord(item));
    if (const std::optional<QString> caption = values_.rule->firstButtonCaption(item))
        Command4->setCaption(*caption);
}

void WordGapDrill::choose(int button)
{
    // Each choice overwrites chosen_, so choosing again before the check replaces the earlier
    // verdict.
    chosen_ = judgeChoice(values_, run().currentItem(), button);
    Label6->setCaption(chosen_.word);
    Command6->show();
}

void WordGapDrill::check()
{
    // The caption is cleared only when it is set for each word, so a designed caption stays in
    // place.
    if (values_.rule->firstButtonCaption(run().currentItem()))
        Command4->setCaption(QString());
    finishLetterCheck(chosen_.right);
}

}  // namespace letterdrills
