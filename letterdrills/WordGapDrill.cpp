#include "WordGapDrill.h"

#include "Pictures.h"

namespace letters {

namespace {
using namespace vb::colour;
}  // namespace

vb::Label* makePromptLine(QWidget* parent, const Prompt& prompt, std::vector<vb::Label*>& overlays)
{
    auto* line = new vb::Label(parent);
    line->setObjectName(QStringLiteral("Label5"));
    line->setFontSpec(prompt.font);
    line->setForeColor(kDarkRed);
    line->setAlignment(Qt::AlignCenter);
    line->place(prompt.left, prompt.top, prompt.width, 675);
    line->setCaption(prompt.caption);
    line->setAutoSize(true);
    for (const Overlay& values : prompt.overlays) {
        auto* overlay = new vb::Label(parent);
        overlay->setObjectName(values.name);
        overlay->setFontSpec(values.font);
        overlay->setForeColor(kOrange);
        overlay->setAlignment(Qt::AlignCenter);
        overlay->place(values.left, values.top, values.width, values.height);
        overlay->setCaption(values.caption);
        overlay->setAutoSize(values.autoSize);
        overlays.push_back(overlay);
    }
    return line;
}

vb::CommandButton* makeChoiceButton(QWidget* parent, const QString& name, const ChoiceButton& values)
{
    auto* button = new vb::CommandButton(parent);
    button->setObjectName(name);
    button->setCaption(values.caption);
    button->place(values.left, values.top, values.width, values.height);
    button->setBackColor(values.color);
    button->setFontSpec(values.font);
    button->setButtonCursor(true);
    button->hide();
    return button;
}

WordGapDrill::WordGapDrill(const shell::DrillLooks& looks, const WordGapValues& values,
                           vb::Runtime& runtime)
    : LetterDrill(looks, values.items, runtime), values_(values), rule_(values.rule())
{
    Label5 = makePromptLine(this, values.prompt, overlays_);

    Label6 = new vb::Label(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFontSpec({QStringLiteral("Times New Roman"), 72});
    Label6->setForeColor(kPurple);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->place(values.wordLeft, values.wordTop, values.wordWidth, 1695);

    Command4 = makeChoiceButton(this, QStringLiteral("Command4"), values.command4);
    Command5 = makeChoiceButton(this, QStringLiteral("Command5"), values.command5);
    onClick(Command4, [this] { choose(Command4); });
    onClick(Command5, [this] { choose(Command5); });
    onClick(Command6, [this] { check(); });
    // The close button stays in front of everything.
    closeButton->raise();
}

vb::Label* overlayNamed(const std::vector<vb::Label*>& overlays, const QString& name)
{
    for (vb::Label* label : overlays) {
        if (label->objectName() == name)
            return label;
    }
    return nullptr;
}

vb::Label* WordGapDrill::overlay(const QString& name) const
{
    return overlayNamed(overlays_, name);
}

void WordGapDrill::checkItem(int row) const
{
    if (const std::optional<QString> problem = rule_->problem(itemTable().row(row)))
        itemDoesNotFit(row, *problem);
}

void WordGapDrill::showChoices()
{
    Command4->show();
    Command5->show();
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

void WordGapDrill::choose(vb::CommandButton* button)
{
    const QStringList item = itemTable().row(currentRow());
    const QString put = button == Command4 ? rule_->firstButtonPuts(item, values_.command4.puts)
                                           : values_.command5.puts;
    Label6->setCaption(rule_->filledWord(item, put));
    Command6->show();
}

void WordGapDrill::check()
{
    Command4->hide();
    Command5->hide();
    const bool right = Label6->caption() == currentWord();
    if (rule_->firstButtonCaption(itemTable().row(currentRow())))
        Command4->setCaption(QString());
    finishCheck(right);
}

}  // namespace letters
