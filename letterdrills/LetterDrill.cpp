#include "letterdrills/LetterDrill.h"

#include <QDir>

namespace letterdrills {

namespace {

using namespace platform::colour;

platform::Label* makePromptLine(QWidget* parent, const Prompt& prompt, std::vector<platform::Label*>& overlays)
{
    auto* line = new platform::Label(parent);
    line->setObjectName(QStringLiteral("Label5"));
    line->setFontSpec(prompt.font);
    line->setForeColor(kDarkRed);
    line->setAlignment(Qt::AlignCenter);
    line->place(prompt.left, prompt.top, prompt.width, 675);
    line->setCaption(prompt.caption);
    line->setAutoSize(true);
    for (const Overlay& values : prompt.overlays) {
        auto* overlay = new platform::Label(parent);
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

platform::CommandButton* makeChoiceButton(QWidget* parent, const QString& name, const ChoiceButton& values)
{
    auto* button = new platform::CommandButton(parent);
    button->setObjectName(name);
    button->setCaption(values.caption);
    button->place(values.left, values.top, values.width, values.height);
    button->setBackColor(values.color);
    button->setFontSpec(values.font);
    button->setButtonCursor(true);
    button->hide();
    return button;
}

}  // namespace

LetterDrill::LetterDrill(const shell::DrillLooks& looks, const ItemValues& values, const Prompt& prompt,
                         const ChoiceButton& command4, const ChoiceButton& command5, platform::Runtime& runtime)
    : shell::DrillWindow(looks, runtime), values_(values), table_(values.columns)
{
    Label5 = makePromptLine(this, prompt, overlays_);
    Command4 = makeChoiceButton(this, QStringLiteral("Command4"), command4);
    Command5 = makeChoiceButton(this, QStringLiteral("Command5"), command5);
    // The close button stays in front of everything.
    closeButton->raise();

    Label7 = new platform::Label(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFontSpec({QStringLiteral("Monotype Corsiva"), 27.75, false, true});
    Label7->setForeColor(kRed);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->place(150, 5520, 12735, 855);
    Label7->lower();

    onClick(Command2, [this] { start(); });
    onClick(Command3, [this] { next(); });
}

platform::Label* LetterDrill::overlay(const QString& name) const
{
    for (platform::Label* label : overlays_) {
        if (label->objectName() == name)
            return label;
    }
    return nullptr;
}

void LetterDrill::showChoices()
{
    Command4->show();
    Command5->show();
}

QString LetterDrill::itemFilePath() const
{
    return runtime().programFolder() + values_.itemFile;
}

void LetterDrill::load()
{
    guarded([this] {
        Label18->setCaption(QStringLiteral("0"));
        Label19->setCaption(QStringLiteral("0"));
        Label20->setCaption(QStringLiteral("0"));
        runtime().seedRandom();
        Command3->hide();
        table_ = items::loadItemFile(itemFilePath(), values_.fields, values_.columns);
        // Items that cannot be asked are reported now, before the pupil begins, not in the middle of a run.
        for (int row = 1; row <= values_.pickRange; ++row) {
            if (table_.hasItem(row))
                checkItem(row);
        }
    });
}

void LetterDrill::itemDoesNotFit(int row, const QString& what) const
{
    throw platform::RunError(items::itemProblem(itemFilePath(), row, what));
}

void LetterDrill::pickNextRow()
{
    currentRow_ = items::pickRow(table_, values_.pickRange, runtime());
    if (currentRow_ == 0) {
        throw platform::RunError(QStringLiteral("У файлі завдань\n«%1»\nнемає жодного завдання серед перших %2 "
                                          "записів.")
                               .arg(QDir::toNativeSeparators(itemFilePath()))
                               .arg(values_.pickRange));
    }
}

void LetterDrill::start()
{
    Command2->hide();
    Command7->show();
    startClock();
    Label18->setCaption(QStringLiteral("1"));
    showChoices();
    setFocus();
    pickNextRow();
    showQuestion();
}

void LetterDrill::next()
{
    showChoices();
    setFocus();
    clearQuestion();
    Label7->setCaption(QString());
    shell::addOne(Label18);
    pickNextRow();
    showQuestion();
    Command3->hide();
}

void LetterDrill::finishCheck(bool right)
{
    Command4->hide();
    Command5->hide();
    if (right) {
        Label7->setForeColor(kGreen);
        Label7->setCaption(QStringLiteral("Правильно! Молодець!"));
    } else {
        Label7->setForeColor(kRed);
        Label7->setCaption(QStringLiteral("Неправильно! Треба писати:  ") + currentWord());
    }
    countAnswer(right);
    if (Command6)
        Command6->hide();
    table_.emptyRow(currentRow_);
    // The run is over at the question limit, or earlier when the asked rows hold no item any more.
    const bool runOver =
        questionNumber() > values_.questionLimit - 1 || !table_.anyItemIn(values_.pickRange);
    offerNextOrResult(runOver);
}

}  // namespace letterdrills
