#include "letterdrills/WordGapDrill.h"

namespace letterdrills {

namespace {
using namespace platform::colour;
}  // namespace

WordGapDrill::WordGapDrill(const shell::DrillLooks& looks, const WordGapValues& values,
                           platform::Runtime& runtime)
    : LetterDrill(looks, values.items, values.prompt, values.command4, values.command5, runtime),
      values_(values), rule_(values.rule())
{
    Label6 = new platform::Label(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFontSpec({QStringLiteral("Times New Roman"), 72});
    Label6->setForeColor(kPurple);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->place(values.wordLeft, values.wordTop, values.wordWidth, 1695);

    onClick(Command4, [this] { choose(Command4); });
    onClick(Command5, [this] { choose(Command5); });
    onClick(Command6, [this] { check(); });
}

void WordGapDrill::checkItem(int row) const
{
    if (const std::optional<QString> problem = rule_->problem(itemTable().row(row)))
        itemDoesNotFit(row, *problem);
}

void WordGapDrill::clearQuestion()
{
    Label6->setCaption(QString());
}

void WordGapDrill::showQuestion()
{
    const QStringList item = itemTable().row(currentRow());
    if (const std::optional<QString> problem = rule_->problem(item))
        itemDoesNotFit(currentRow(), *problem);
    Label6->setCaption(rule_->gapWord(item));
    if (const std::optional<QString> caption = rule_->firstButtonCaption(item))
        Command4->setCaption(*caption);
}

void WordGapDrill::choose(platform::CommandButton* button)
{
    const QStringList item = itemTable().row(currentRow());
    const QString put = button == Command4 ? rule_->firstButtonPuts(item, values_.command4.puts)
                                           : values_.command5.puts;
    Label6->setCaption(rule_->filledWord(item, put));
    Command6->show();
}

void WordGapDrill::check()
{
    const bool right = Label6->caption() == currentWord();
    if (rule_->firstButtonCaption(itemTable().row(currentRow())))
        Command4->setCaption(QString());
    finishCheck(right);
}

}  // namespace letterdrills
