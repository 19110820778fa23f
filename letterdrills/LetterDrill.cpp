/*
 * Builds what the letter-choice drills share (the prompt line with its overlays, two choice
 * buttons and the feedback line) and shows or hides the buttons around each question. Both buttons
 * start hidden. clearQuestion() shows them and empties the word and the feedback line.
 * finishLetterCheck() hides them again before writing the verdict, so no choice can be made
 * between a check and the next question.
 */
#include "letterdrills/LetterDrill.h"

#include "platform/Builders.h"
#include "shell/FeedbackLine.h"

namespace letterdrills {

namespace {

using namespace platform::colour;

// Builds a choice button from its design values and hides it; it first appears through
// showAnswerControls().
platform::CommandButton* makeChoiceButton(QWidget* parent, const QString& name, const ChoiceButton& values)
{
    platform::CommandButton* button =
        platform::makeButton(parent, name, values.caption, {values.left, values.top, values.width, values.height},
                             values.color, values.font);
    button->hide();
    return button;
}

}  // namespace

platform::Label* makePromptLine(QWidget* parent, const Prompt& prompt, std::vector<platform::Label*>& overlays)
{
    // The height is fixed at 675 whatever the prompt holds; auto size then fits the label to its
    // caption.
    platform::Label* line = platform::makeLabel(parent, QStringLiteral("Label5"),
                                                {prompt.left, prompt.top, prompt.width, 675}, prompt.font,
                                                kDarkRed, prompt.caption, Qt::AlignCenter);
    line->setAutoSize(true);
    for (const Overlay& values : prompt.overlays) {
        platform::Label* overlay = platform::makeLabel(
            parent, values.name, {values.left, values.top, values.width, values.height}, values.font, kOrange,
            values.caption, Qt::AlignCenter);
        overlay->setAutoSize(values.autoSize);
        overlays.push_back(overlay);
    }
    return line;
}

LetterDrill::LetterDrill(const shell::DrillLooks& looks, const shell::RunValues& run, const Prompt& prompt,
                         const ChoiceButton& command4, const ChoiceButton& command5, platform::Runtime& runtime)
    : shell::DrillWindow(looks, run, runtime)
{
    Label5 = makePromptLine(this, prompt, overlays_);
    Command4 = makeChoiceButton(this, QStringLiteral("Command4"), command4);
    Command5 = makeChoiceButton(this, QStringLiteral("Command5"), command5);
    // The close button stays in front of everything.
    closeButton->raise();
    Label7 = shell::makeFeedbackLine(this, {});
}

// Looks the name up in creation order and returns the first match; an unknown name gives nullptr,
// so callers must check the result.
platform::Label* LetterDrill::overlay(const QString& name) const
{
    for (platform::Label* label : overlays_) {
        if (label->objectName() == name)
            return label;
    }
    return nullptr;
}

void LetterDrill::showAnswerControls()
{
    Command4->show();
    Command5->show();
    setFocus();
}

void LetterDrill::clearQuestion()
{
    showAnswerControls();
    clearWord();
    Label7->setCaption(QString());
}

void LetterDrill::finishLetterCheck(bool right)
{
    Command4->hide();
    Command5->hide();
    shell::showVerdict(Label7, right, QStringLiteral("Неправильно! Треба писати:  ") + currentWord());
    finishCheck(right);
}

}  // namespace letterdrills
