#pragma once

#include "Controls.h"
#include "DrillLooks.h"
#include "Runtime.h"

#include <functional>
#include <memory>

namespace shell {

class RulesWindow;

// The main window of every drill program: title strip, frame lines, close button, drill clock, score
// panel, "Старт", "Далі", "Перевірка", "Правила" and the result button. Drill engines add their answer
// controls and handlers.
class DrillWindow : public vb::Form {
    Q_OBJECT
public:
    DrillWindow(const DrillLooks& looks, vb::Runtime& runtime);
    ~DrillWindow() override;

    const DrillLooks& looks() const { return looks_; }
    vb::Runtime& runtime() const { return runtime_; }

    // The window's Load: runs once before the pupil can press anything.
    virtual void load() {}

    // The rules window once "Правила" has made it.
    RulesWindow* rulesWindow() const { return rules_.get(); }

    vb::Frame* Frame2;
    vb::Label* Label14;
    vb::CommandButton* secondClose = nullptr;  // lies beneath the close button, no action
    vb::CommandButton* closeButton;
    vb::Line* Line1;
    vb::Line* Line2;
    vb::Line* Line3;
    vb::Line* Line4;
    vb::Frame* Frame1;
    vb::Label* Label1;
    vb::Label* Label2;
    vb::Label* Label3;
    vb::Label* Label4;
    vb::Label* Label18;  // number of the question on screen
    vb::Label* Label19;  // right answers
    vb::Label* Label20;  // wrong answers
    vb::Label* Label17;  // grade
    vb::Label* Label13;  // clock hours
    vb::Label* Label12;  // clock minutes
    vb::Label* Label11;  // clock seconds
    vb::Timer* Timer1;
    vb::CommandButton* Command2;            // "Старт"
    vb::CommandButton* Command3;            // "Далі"
    vb::CommandButton* Command6 = nullptr;  // "Перевірка"
    vb::CommandButton* Command7;            // "Правила"
    vb::CommandButton* Command1;            // the result button

protected:
    // Runs a handler behind the one place that reports run-time errors.
    void guarded(const std::function<void()>& handler);
    // Wires a button's click to a guarded handler.
    void onClick(vb::CommandButton* button, std::function<void()> handler);

    // The first steps of every Start: clock set to "00" "00" "00", switched on, padded.
    void startClock();
    // The number of the question on screen, read from its label.
    int questionNumber() const;
    // Adds one to the right or the wrong count and applies the grade rule.
    void countAnswer(bool right);
    // After the check: "Далі" while questions are ahead, else the result button; each gets the focus.
    void offerNextOrResult(bool runOver);

    vb::CommandButton* makeButton(const QString& name, const QString& caption, Spot place, double width,
                                  double height, std::uint32_t color, const vb::FontSpec& font,
                                  bool buttonCursor);

private:
    void tick();
    void showRules();
    void returnToLauncher();

    const DrillLooks& looks_;
    vb::Runtime& runtime_;
    std::unique_ptr<RulesWindow> rules_;
};

// Adds one to a count that lives as decimal text in a label.
void addOne(vb::Label* count);

}  // namespace shell
