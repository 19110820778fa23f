/*
 * Builds the idiom-matching drill on top of the shared matching drill. The constructor makes eight
 * numbered labels and two answer-sheet pictures, all hidden, plus the key-line box. The base class
 * then calls the overrides in turn: the item is checked, the labels and the answer sheet appear
 * with the answer controls, and the labels take the item's texts. A wrong answer brings up the
 * small sheet with the key, and clearing hides that sheet again.
 */
#include "typeddrills/IdiomMatchingDrill.h"

#include "platform/Builders.h"
#include "platform/Pictures.h"

namespace typeddrills {

using namespace platform::colour;

namespace {

// "1. " to "4. ": the number in front of an idiom or a meaning.
QString numbered(int number, const QString& text)
{
    return QStringLiteral("%1. ").arg(number) + text;
}

}  // namespace

QString keyLine(const QString& key)
{
    // Each of the key's first four characters goes into its own cell, and characters past the
    // fourth are dropped. A shorter key leaves blanks, because mid past the end gives an empty
    // string. Key "3142" gives "  3    1     4    2".
    const auto c = [&key](int k) { return key.mid(k, 1); };
    return QStringLiteral("  ") + c(0) + QStringLiteral("    ") + c(1) + QStringLiteral("     ") + c(2) +
           QStringLiteral("    ") + c(3);
}

IdiomMatchingDrill::IdiomMatchingDrill(const shell::DrillLooks& looks, const shell::RunValues& run,
                                       const IdiomMatchingValues& values, platform::Runtime& runtime)
    : MatchingDrill(looks, run, values.matching, runtime)
{
    // Idioms fill fields 0 to 3 and meanings fill 4 to 7, so labels_ follows the item's field
    // order. Each caption starts as its bare number, "1. " to "4. ".
    int field = 0;
    for (const LabelColumn* column : {&values.idioms, &values.meanings}) {
        for (int k = 0; k < kMatchingBoxes; ++k) {
            platform::Label* label =
                platform::makeLabel(this, column->names[k], {column->left, values.labelTops[k], column->width,
                                                             values.labelHeight},
                                    values.labelFont, column->color, numbered(k + 1, {}));
            // A text too long for its line wraps, and what falls below the label is cut off.
            label->setWordWrap(true);
            label->hide();
            labels_[field++] = label;
        }
    }

    Picture1->setPicture(platform::builtInPicture(values.answerSheet.resource, values.answerSheet.width,
                                                  values.answerSheet.height));
    Picture1->hide();
    Picture2->setPicture(platform::builtInPicture(values.smallAnswerSheet.resource, values.smallAnswerSheet.width,
                                                  values.smallAnswerSheet.height));
    Picture2->hide();
    // The boxes stand in front of the answer sheet, the key line in front of the small one.
    for (platform::TextBox* box : boxes())
        box->raise();
    Text6 = platform::makeTextBox(this, QStringLiteral("Text6"), values.keyLinePlace, values.keyLineFont, kRed, kBeige,
                                  Qt::AlignLeft);
    // The key line is shown from the start and takes typing, but holds no answer.
    tabAfterFlowButtons(Text6);
    closeButton->raise();
}

std::optional<QString> IdiomMatchingDrill::itemProblem(const QStringList& item) const
{
    // Fields are counted from 1, as the message shows them, and are read at field - 1. Field 6 is
    // reported as meaning (6 - 1) % 4 + 1 = 2. Only the first empty field is reported, and the
    // base checks run only when none is empty.
    for (int field = 2; field <= 2 * kMatchingBoxes; ++field) {
        if (item.value(field - 1).isEmpty()) {
            return QStringLiteral("поле %1 (%2 %3) порожнє.")
                .arg(QString::number(field),
                     field <= kMatchingBoxes ? QStringLiteral("фразеологізм") : QStringLiteral("тлумачення"),
                     QString::number((field - 1) % kMatchingBoxes + 1));
        }
    }
    return MatchingDrill::itemProblem(item);
}

void IdiomMatchingDrill::showAnswerControls()
{
    for (platform::Label* label : labels_)
        label->show();
    Picture1->show();
    MatchingDrill::showAnswerControls();
}

void IdiomMatchingDrill::clearQuestion()
{
    MatchingDrill::clearQuestion();
    Picture2->hide();
    Text6->clear();
}

void IdiomMatchingDrill::showQuestion(const QStringList& item)
{
    // Field 5 gets "2. " plus the second meaning's text. A missing field leaves just the number.
    for (int field = 0; field < 2 * kMatchingBoxes; ++field)
        labels_[field]->setCaption(numbered(field % kMatchingBoxes + 1, item.value(field)));
}

void IdiomMatchingDrill::showRightAnswer(const QStringList& item)
{
    Picture2->show();
    // keyColumn counts from 1, so the key is read at index keyColumn - 1.
    Text6->setText(keyLine(item.value(matching().keyColumn - 1)));
}

}  // namespace typeddrills
