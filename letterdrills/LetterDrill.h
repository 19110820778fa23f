#pragma once

#include "letterdrills/DrillValues.h"
#include "shell/DrillWindow.h"
#include "items/ItemTable.h"

#include <vector>

namespace letterdrills {

// What every letter-choice drill sets: its item file and record, how many rows it asks from and how many
// questions a run has.
struct ItemValues {
    QString itemFile;    // "/bukva.txt": beside the program file
    int fields = 2;      // fields per record
    int columns = 2;     // columns of the table (may be one more than the fields)
    int pickRange = 50;  // questions are drawn from rows 1 to this
    int questionLimit = 30;
};

// The run that every letter-choice drill shares: Load reads the items, Start and Next pick a row and
// show it, the check judges, counts, grades, empties the row and offers "Далі" or the result button.
// Every drill has a prompt line, two choice buttons and a feedback line; engines supply how a question
// is shown and judged.
class LetterDrill : public shell::DrillWindow {
    Q_OBJECT
public:
    LetterDrill(const shell::DrillLooks& looks, const ItemValues& values, const Prompt& prompt,
                const ChoiceButton& command4, const ChoiceButton& command5, platform::Runtime& runtime);

    void load() override;

    const items::ItemTable& itemTable() const { return table_; }
    int currentRow() const { return currentRow_; }
    QString itemFilePath() const;

    platform::Label* Label5;  // prompt line
    platform::Label* Label7;  // feedback line
    platform::CommandButton* Command4;
    platform::CommandButton* Command5;
    // The prompt overlay of that name, or nothing.
    platform::Label* overlay(const QString& name) const;

protected:
    // Shows the question of the current row; throws when its item does not fit.
    virtual void showQuestion() = 0;
    // Checks an item of the asked rows when the file is loaded; throws with a message naming the record.
    virtual void checkItem(int row) const = 0;
    // Shows the choice buttons (and whatever else answers) of a new question.
    virtual void showChoices();
    // Clears what the pupil saw of the last question (beyond the feedback line).
    virtual void clearQuestion() {}

    // The steps of Start and Next around the question; the engine's own first steps come before them.
    void start();
    void next();
    // Hides the choice buttons, writes the verdict, counts, grades, empties the row and offers "Далі" or
    // the result button.
    void finishCheck(bool right);

    QString currentWord() const { return table_.cell(currentRow_, 1); }
    QString currentField(int column) const { return table_.cell(currentRow_, column); }
    // A message about the item in that row.
    [[noreturn]] void itemDoesNotFit(int row, const QString& what) const;

private:
    void pickNextRow();

    ItemValues values_;
    std::vector<platform::Label*> overlays_;
    items::ItemTable table_;
    int currentRow_ = 0;
};

}  // namespace letterdrills
