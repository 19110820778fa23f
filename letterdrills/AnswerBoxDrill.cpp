#include "letterdrills/AnswerBoxDrill.h"

#include "items/FieldReader.h"
#include "letterdrills/GapWords.h"

namespace letterdrills {

namespace {
using namespace platform::colour;

platform::Label* makeWordPart(QWidget* parent, const QString& name, double left, double top, double width,
                        Qt::Alignment align)
{
    auto* label = new platform::Label(parent);
    label->setObjectName(name);
    label->setFontSpec({QStringLiteral("Times New Roman"), 72});
    label->setForeColor(kPurple);
    label->setAlignment(align);
    label->place(left, top, width, 1695);
    return label;
}
}  // namespace

AnswerBoxDrill::AnswerBoxDrill(const shell::DrillLooks& looks, const AnswerBoxValues& values,
                               platform::Runtime& runtime)
    : LetterDrill(looks, values.items, values.prompt, values.command4, values.command5, runtime),
      values_(values)
{
    Label7->setFontSpec({QStringLiteral("Monotype Corsiva"), values.feedbackPoints, false, true});

    // The split word stands at top 3000; the box in front of the word and the word 120 lower.
    const bool split = values.splitWord.has_value();
    const double top = split ? 3000 : 3120;
    Text1 = new platform::TextBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFontSpec({QStringLiteral("Times New Roman"), 72});
    Text1->setForeColor(kPurple);
    Text1->setBackColor(kBeige);
    Text1->setAlignment((split ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignTop);
    Text1->setTextMargins(0, 0, 0, 0);
    Text1->place(split ? 6067 : 3840, top, kAnswerBoxWidth, 1695);
    Text1->setText(QStringLiteral("..."));
    Text1->hide();
    if (split) {
        Label6 = makeWordPart(this, QStringLiteral("Label6"), 1507, top, 4500, Qt::AlignRight);
        Label8 = makeWordPart(this, QStringLiteral("Label8"), 7147, top, 4500, Qt::AlignLeft);
        beforeBox_ = Label6;
        afterBox_ = Label8;
    } else {
        Label6 = makeWordPart(this, QStringLiteral("Label6"), 4920, top, 8055, Qt::AlignLeft);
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

std::optional<QString> AnswerBoxDrill::problem(const QStringList& item) const
{
    const QString word = item.value(0);
    if (values_.fixedLetter == 0)
        return gapPositionProblem(item, int(word.size()));
    if (word.size() < values_.fixedLetter) {
        return QStringLiteral("у слові «%1» має бути щонайменше %2 букви: пропуск стоїть на місці букви %2.")
            .arg(word)
            .arg(values_.fixedLetter);
    }
    return std::nullopt;
}

void AnswerBoxDrill::checkItem(int row) const
{
    if (const std::optional<QString> what = problem(itemTable().row(row)))
        itemDoesNotFit(row, *what);
}

void AnswerBoxDrill::showChoices()
{
    LetterDrill::showChoices();
    Text1->show();
}

void AnswerBoxDrill::clearQuestion()
{
    Label6->setCaption(QString());
    Text1->setText(QStringLiteral("..."));
    Text1->setForeColor(values_.boxColorAfterNext);
}

void AnswerBoxDrill::showQuestion()
{
    const QStringList item = itemTable().row(currentRow());
    if (const std::optional<QString> what = problem(item))
        itemDoesNotFit(currentRow(), *what);
    const QString word = item.value(0);
    const double windowWidth = looks().width;
    const BoxLayout layout = values_.splitWord
                                 ? splitWordLayout(word, judgedLetter(values_, item), *values_.splitWord, windowWidth)
                                 : boxInFrontLayout(word, windowWidth);
    if (beforeBox_) {
        beforeBox_->setCaption(layout.before);
        beforeBox_->place(layout.beforeLeft, beforeBox_->twips().top(), layout.beforeWidth, beforeBox_->twips().height());
    }
    afterBox_->setCaption(layout.after);
    afterBox_->place(layout.afterLeft, afterBox_->twips().top(), layout.afterWidth, afterBox_->twips().height());
    Text1->setLeft(layout.boxLeft);
}

void AnswerBoxDrill::choose(const ChoiceButton& button)
{
    keptWord_ = currentWord();
    Text1->setText(button.puts);
    Command6->show();
}

void AnswerBoxDrill::check()
{
    const int judged = judgedLetter(values_, itemTable().row(currentRow()));
    const bool right = Text1->text() == letters(keptWord_, judged, judged);
    Text1->setForeColor(right ? kGreen : kRed);
    finishCheck(right);
}

}  // namespace letterdrills
