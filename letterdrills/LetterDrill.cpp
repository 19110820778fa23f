#include "LetterDrill.h"

#include <QDir>

namespace letters {

namespace {
using namespace vb::colour;
}  // namespace

LetterDrill::LetterDrill(const shell::DrillLooks& looks, const ItemValues& values, vb::Runtime& runtime)
    : shell::DrillWindow(looks, runtime), values_(values), table_(values.columns)
{
    Label7 = new vb::Label(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFontSpec({QStringLiteral("Monotype Corsiva"), 27.75, false, true});
    Label7->setForeColor(kRed);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->place(150, 5520, 12735, 855);
    Label7->lower();

    onClick(Command2, [this] { start(); });
    onClick(Command3, [this] { next(); });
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
    throw vb::RunError(items::itemProblem(itemFilePath(), row, what));
}

void LetterDrill::pickNextRow()
{
    currentRow_ = items::pickRow(table_, values_.pickRange, runtime());
    if (currentRow_ == 0) {
        throw vb::RunError(QStringLiteral("У файлі завдань\n«%1»\nнемає жодного завдання серед перших %2 "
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

}  // namespace letters
