#pragma once

#include "letterdrills/DrillValues.h"
#include "shell/DrillWindow.h"

#include <vector>

namespace letterdrills {

// The prompt line `Label5`, sized to its text, and the labels laid over it, which it adds to `overlays`.
platform::Label* makePromptLine(QWidget* parent, const Prompt& prompt, std::vector<platform::Label*>& overlays);

// What every letter-choice drill has besides the shell: a prompt line (with the letters it names laid
// over it), two choice buttons and a feedback line. Engines add how the gap is shown and judged.
class LetterDrill : public shell::DrillWindow {
    Q_OBJECT
public:
    LetterDrill(const shell::DrillLooks& looks, const shell::RunValues& run, const Prompt& prompt,
                const ChoiceButton& command4, const ChoiceButton& command5, platform::Runtime& runtime);

    platform::Label* Label5;  // prompt line
    platform::Label* Label7;  // feedback line
    platform::CommandButton* Command4;
    platform::CommandButton* Command5;
    // The prompt overlay of that name, or nothing.
    platform::Label* overlay(const QString& name) const;

protected:
    void showAnswerControls() override;
    void clearQuestion() override;
    // Clears what the pupil saw of the last question beyond the feedback line.
    virtual void clearWord() {}

    // Hides the choice buttons, writes the verdict and ends the check.
    void finishLetterCheck(bool right);

    QString currentWord() const { return run().currentField(1); }

private:
    std::vector<platform::Label*> overlays_;
};

}  // namespace letterdrills
