#pragma once

#include "typeddrills/MatchingBoxes.h"

namespace typeddrills {

// A column of four numbered labels: the idioms or their meanings.
struct LabelColumn {
    std::array<QString, kMatchingBoxes> names;
    double left = 0;
    double width = 0;
    std::uint32_t color = 0;
};

// A picture built into the program, drawn at its pixel size.
struct BuiltInPicture {
    QString resource;
    int width = 0;
    int height = 0;
};

// The values of the idiom-matching drill.
struct IdiomMatchingValues {
    MatchingLooks matching;
    LabelColumn idioms;
    LabelColumn meanings;
    std::array<double, kMatchingBoxes> labelTops{};
    double labelHeight = 0;
    platform::FontSpec labelFont;
    BuiltInPicture answerSheet;       // in `Picture1`, under the answer boxes
    BuiltInPicture smallAnswerSheet;  // in `Picture2`, shown after a wrong answer
    QRectF keyLinePlace;              // `Text6`, over the lower cells of the small answer sheet
    platform::FontSpec keyLineFont;
};

// The key line: each character of the key spaced so that it stands in its cell of the small answer sheet.
QString keyLine(const QString& key);

// The idiom-matching drill: four numbered idioms on the left, four numbered meanings on the right, and
// under them the answer sheet with the four boxes, one under each idiom's number, for the number of its
// meaning. A wrong answer shows the small answer sheet with the key written into it (`Text6`, a text box
// that nothing locks or reads). The item: idioms 1 to 4, meanings 1 to 4, the key.
class IdiomMatchingDrill : public MatchingDrill {
    Q_OBJECT
public:
    IdiomMatchingDrill(const shell::DrillLooks& looks, const shell::RunValues& run, const IdiomMatchingValues& values,
                       platform::Runtime& runtime);

    platform::TextBox* Text6;  // the key line
    // The idiom (1 to 4) and meaning (5 to 8) labels in the order of the item's fields.
    const std::array<platform::Label*, 2 * kMatchingBoxes>& labels() const { return labels_; }

protected:
    std::optional<QString> itemProblem(const QStringList& item) const override;
    void showAnswerControls() override;
    void clearQuestion() override;
    void showQuestion(const QStringList& item) override;
    void showRightAnswer(const QStringList& item) override;

private:
    std::array<platform::Label*, 2 * kMatchingBoxes> labels_{};
};

}  // namespace typeddrills
