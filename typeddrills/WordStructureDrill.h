#pragma once

#include "typeddrills/MatchingBoxes.h"

namespace typeddrills {

// The values of the word-structure drill.
struct WordStructureValues {
    MatchingLooks matching;
    QString pictureFolder;  // "img/": the task and answer pictures, below the current folder
};

// The word-structure drill: a task picture shows four words and four structure schemes; the pupil types
// the letter of each word's scheme into the four boxes over the picture's answer sheet. A wrong answer
// shows the answer picture. The item: task picture, answer key, answer picture; the pictures are named
// by file within the picture folder, which is found through the current folder (the suite folder when
// the menu started the drill). At load every picture of the rows that can be asked must be there, and
// right after the window's first frame each is read, so that a damaged picture is named before the run
// begins.
class WordStructureDrill : public MatchingDrill {
    Q_OBJECT
public:
    WordStructureDrill(const shell::DrillLooks& looks, const shell::RunValues& run, const WordStructureValues& values,
                       platform::Runtime& runtime);

protected:
    std::optional<QString> itemProblem(const QStringList& item) const override;
    void loadDrillFiles() override;
    void clearQuestion() override;
    void showQuestion(const QStringList& item) override;
    void showRightAnswer(const QStringList& item) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What is wrong with the picture that field 1 or 3 names; `read` also reads the whole picture.
    std::optional<QString> pictureProblem(const QStringList& item, int field, bool read) const;
    void readAskedPictures() const;

    WordStructureValues values_;
    bool picturesToRead_ = false;
};

}  // namespace typeddrills
