#pragma once

#include "items/ItemTable.h"
#include "platform/Runtime.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace shell {

// What every drill sets about its items and its run.
struct RunValues {
    QString itemFile;        // "/bukva.txt": beside the program file
    int fields = 2;          // fields per record
    int columns = 0;         // columns of the table; 0: one per field
    int pickRange = 50;      // questions are drawn from rows 1 to this
    int questionLimit = 30;  // questions of a run
    std::vector<int> textFields;  // fields kept as written, never read as numbers
};

// What is wrong with an item for the drill that asks it, or nothing when it can be asked.
using ItemCheck = items::RecordCheck;

// The run that every drill shares, apart from any window: the items read at load, the row on screen, the
// random pick and the end of the run.
class DrillRun {
public:
    DrillRun(RunValues values, platform::Runtime& runtime);

    const RunValues& values() const { return values_; }
    QString itemFilePath() const;

    // Reads the item file and checks every item of the rows that can be asked, so that a pupil never
    // meets an item that does not fit; the first that does not is a run-time error naming the record and
    // its line. A file that ends inside a record names the first record that the check finds wrong.
    void load(const ItemCheck& check);

    // The random pick of Start and Next; a run-time error when no row of the pick range holds an item.
    void pickNextRow();
    int currentRow() const { return currentRow_; }
    QStringList currentItem() const { return table_.row(currentRow_); }
    QString currentField(int column) const { return table_.cell(currentRow_, column); }

    // The end of a check: the row is emptied so that it is not asked again. True when the run is over:
    // the question just judged reached the limit, or the pick range holds no item any more.
    bool finishQuestion(int questionNumber);

    const items::ItemTable& table() const { return table_; }

private:
    RunValues values_;
    platform::Runtime& runtime_;
    items::ItemTable table_;
    int currentRow_ = 0;
};

}  // namespace shell
