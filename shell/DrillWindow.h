#pragma once

#include "platform/Controls.h"
#include "platform/Runtime.h"
#include "shell/DrillLooks.h"
#include "shell/DrillRun.h"

#include <functional>
#include <memory>

namespace shell {

class RulesWindow;

// The main window of every drill program: title strip, frame lines, close button, drill clock, score
// panel, "Старт", "Далі", "Перевірка", "Правила" and the result button, and the run that every drill
// shares: Load, Start, Next and the end of a check.
//
// An engine adds its answer controls and supplies, through the hooks below, how it checks an item at
// load, what Start shows besides the question, what Next clears, and how a question is shown; its own
// handlers judge the answer and end with finishCheck().
class DrillWindow : public platform::Form {
    Q_OBJECT
public:
    DrillWindow(const DrillLooks& looks, const RunValues& run, platform::Runtime& runtime);
    ~DrillWindow() override;

    const DrillLooks& looks() const { return looks_; }
    platform::Runtime& runtime() const { return runtime_; }
    const DrillRun& run() const { return run_; }

    // The window's Load: the Tab order set, counts to "0", the random generator seeded, "Далі" hidden,
    // the items read and every item that can be asked checked.
    void load();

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
    // What is wrong with an item that the drill may ask, or nothing.
    virtual std::optional<QString> itemProblem(const QStringList&) const { return std::nullopt; }
    // Load, after the items: reads the files of the drill folder that the drill needs besides its item
    // file, so that a missing or unreadable one is reported before the pupil starts.
    virtual void loadDrillFiles() {}
    // Start: shows the answer controls (and moves the focus) before the first question is picked.
    virtual void showAnswerControls() {}
    // Next: clears what the pupil saw of the last question and makes the answer controls ready again.
    virtual void clearQuestion() {}
    // Shows the item of the row just picked.
    virtual void showQuestion(const QStringList&) {}

    // The end of every check: "Перевірка" hidden, the right or the wrong count up by one, the grade, the
    // row emptied, then "Далі" while questions are ahead, else the result button; each gets the focus.
    void finishCheck(bool right);

    // Runs a handler behind the one place that reports run-time errors.
    void guarded(const std::function<void()>& handler);
    // Wires a button's click to a guarded handler.
    void onClick(platform::CommandButton* button, std::function<void()> handler);

    int questionNumber() const;

    // A control of the engine's that the pupil may use but never needs to answer: Tab reaches it after the
    // flow buttons, so that it never stands before "Старт".
    void tabAfterFlowButtons(QWidget* control) { afterFlowButtons_ << control; }

    // Closed from outside (the window manager's close, Alt+F4): the return to the launcher, as "х" does.
    void closeEvent(QCloseEvent* event) override;

private:
    // Tab goes in reading order: the answer controls, then "Старт", "Перевірка", "Далі" and the result
    // button, then the controls that come after them, then "Правила", then "х". The window shows with the
    // focus on the first of them that is shown: "Старт", as the answer controls show only from Start on.
    void orderTabs();
    void start();
    void next();
    void tick();
    void showRules();
    void returnToLauncher();

    const DrillLooks& looks_;
    platform::Runtime& runtime_;
    DrillRun run_;
    std::unique_ptr<RulesWindow> rules_;
    QList<QWidget*> afterFlowButtons_;
};

// Adds one to a count that lives as decimal text in a label.
void addOne(platform::Label* count);

}  // namespace shell
