#pragma once

#include "platform/Controls.h"
#include "shell/DrillLooks.h"
#include "platform/Runtime.h"

#include <functional>
#include <memory>

namespace shell {

class RulesWindow;

// The main window of every drill program: title strip, frame lines, close button, drill clock, score
// panel, "Старт", "Далі", "Перевірка", "Правила" and the result button. Drill engines add their answer
// controls and handlers.
class DrillWindow : public platform::Form {
    Q_OBJECT
public:
    DrillWindow(const DrillLooks& looks, platform::Runtime& runtime);
    ~DrillWindow() override;

    const DrillLooks& looks() const { return looks_; }
    platform::Runtime& runtime() const { return runtime_; }

    // The window's Load: runs once before the pupil can press anything.
    virtual void load() {}

    // The rules window once "Правила" has made it.
    RulesWindow* rulesWindow() const { return rules_.get(); }

    platform::Frame* Frame2;
    platform::Label* Label14;
    platform::CommandButton* secondClose = nullptr;  // lies beneath the close button, no action
    platform::CommandButton* closeButton;
    platform::Line* Line1;
    platform::Line* Line2;
    platform::Line* Line3;
    platform::Line* Line4;
    platform::Frame* Frame1;
    platform::Label* Label1;
    platform::Label* Label2;
    platform::Label* Label3;
    platform::Label* Label4;
    platform::Label* Label18;  // number of the question on screen
    platform::Label* Label19;  // right answers
    platform::Label* Label20;  // wrong answers
    platform::Label* Label17;  // grade
    platform::Label* Label13;  // clock hours
    platform::Label* Label12;  // clock minutes
    platform::Label* Label11;  // clock seconds
    platform::Timer* Timer1;
    platform::CommandButton* Command2;            // "Старт"
    platform::CommandButton* Command3;            // "Далі"
    platform::CommandButton* Command6 = nullptr;  // "Перевірка"
    platform::CommandButton* Command7;            // "Правила"
    platform::CommandButton* Command1;            // the result button

protected:
    // Runs a handler behind the one place that reports run-time errors.
    void guarded(const std::function<void()>& handler);
    // Wires a button's click to a guarded handler.
    void onClick(platform::CommandButton* button, std::function<void()> handler);

    // The first steps of every Start: clock set to "00" "00" "00", switched on, padded.
    void startClock();
    // The number of the question on screen, read from its label.
    int questionNumber() const;
    // Adds one to the right or the wrong count and applies the grade rule.
    void countAnswer(bool right);
    // After the check: "Далі" while questions are ahead, else the result button; each gets the focus.
    void offerNextOrResult(bool runOver);

    platform::CommandButton* makeButton(const QString& name, const QString& caption, Spot place, double width,
                                  double height, std::uint32_t color, const platform::FontSpec& font,
                                  bool buttonCursor);

private:
    void tick();
    void showRules();
    void returnToLauncher();

    const DrillLooks& looks_;
    platform::Runtime& runtime_;
    std::unique_ptr<RulesWindow> rules_;
};

// Adds one to a count that lives as decimal text in a label.
void addOne(platform::Label* count);

}  // namespace shell
