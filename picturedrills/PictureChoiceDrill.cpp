/*
 * Runs the drills in which the pupil picks one of several options by clicking its marker picture,
 * and checks items for them. Option i of the layout shows field i-1 of the record. The field right
 * after the texts holds the right option's number, which pickProblem() checks and judgePick()
 * reads. Clearing a question restores and enables the neutral markers and resets the text colour.
 * A pick disables all markers, puts the right or wrong picture on the clicked one, turns the right
 * option's text green after a wrong pick and ends the check. The three marker pictures come from
 * the program folder in loadDrillFiles().
 */
#include "picturedrills/PictureChoiceDrill.h"

#include "items/ItemTable.h"
#include "platform/Builders.h"
#include "platform/Pictures.h"

namespace picturedrills {

namespace {

using namespace platform::colour;

// The marker pictures of the drill folder: put on by Next, by a right pick and by a wrong pick.
const QString kNeutralFile = QStringLiteral("/2.gif");
const QString kRightFile = QStringLiteral("/3.gif");
const QString kWrongFile = QStringLiteral("/4.gif");

// The marker picture built into the program, shown during the first question.
const QString kBuiltInMarker = QStringLiteral(":/pictures/markers/marker.svg");
// The built-in marker is drawn at 55 by 55 pixels, into a marker whose layout size is 855 square.
constexpr int kBuiltInMarkerPixels = 55;
constexpr double kMarkerSize = 855;
constexpr double kOptionTextHeight = 795;

platform::Label* makeFixedText(QWidget* parent, const QString& name, const FixedText& text)
{
    platform::Label* label = platform::makeLabel(parent, name, {text.left, text.top, text.width, text.height},
                                                 text.font, kDarkRed, text.caption, Qt::AlignCenter);
    label->setAutoSize(true);
    return label;
}

// "1, 2, 3 або 4": the option numbers that an answer field may hold.
QString optionNumbers(int count)
{
    // Numbers 1 to count-1 are joined by commas and the last is added after " або "; for example,
    // count 3 gives "1, 2 або 3".
    QStringList numbers;
    for (int option = 1; option < count; ++option)
        numbers << QString::number(option);
    return numbers.join(QStringLiteral(", ")) + QStringLiteral(" або ") + QString::number(count);
}

}  // namespace

QString answerField(const PictureChoiceValues& values, const QStringList& item)
{
    // The answer sits at the index equal to the option count. With four options, fields 0 to 3 are
    // texts and field 4 is the answer; a record that is too short gives an empty string.
    return item.value(int(values.options.size()));
}

std::optional<QString> pickProblem(const PictureChoiceValues& values, const QStringList& item)
{
    const QString answer = answerField(values, item);
    const int count = int(values.options.size());
    for (int option = 1; option <= count; ++option) {
        // Only the exact decimal text passes, so " 2" or "02" are refused.
        if (answer == QString::number(option))
            return std::nullopt;
    }
    return QStringLiteral("номер правильного варіанта має бути %1, а не %2.")
        .arg(optionNumbers(count), items::quoted(answer));
}

PickVerdict judgePick(const PictureChoiceValues& values, const QStringList& item, int picked)
{
    const QString answer = answerField(values, item);
    // rightOption comes from toInt(); it is a valid option number only for items that passed
    // pickProblem().
    return {answer == QString::number(picked), answer.toInt()};
}

PictureChoiceDrill::PictureChoiceDrill(const shell::DrillLooks& looks, const shell::RunValues& run,
                                       const PictureChoiceValues& values, platform::Runtime& runtime)
    : shell::DrillWindow(looks, run, runtime), values_(values)
{
    Label5 = makeFixedText(this, QStringLiteral("Label5"), values.prompt);
    Label6 = makeFixedText(this, QStringLiteral("Label6"), values.hint);

    const QPixmap builtInMarker =
        platform::builtInPicture(kBuiltInMarker, kBuiltInMarkerPixels, kBuiltInMarkerPixels);
    const platform::FontSpec optionFont{QStringLiteral("Times New Roman"), 30};
    for (std::size_t i = 0; i < values.options.size(); ++i) {
        const int option = int(i) + 1;
        const OptionPlace& place = values.options[i];
        platform::Picture* marker = platform::makePicture(
            this, QStringLiteral("Picture%1").arg(option),
            {place.marker.left, place.marker.top, kMarkerSize, kMarkerSize});
        platform::fillBackground(*marker, kBeige);
        marker->setPicture(builtInMarker);
        marker->setCursor(platform::buttonCursor());
        marker->hide();
        // Each marker's lambda captures its own option number, counted from 1.
        connect(marker, &platform::Picture::clicked, this, [this, option] { guarded([this, option] { pick(option); }); });
        markers.push_back(marker);

        platform::Label* text = platform::makeLabel(
            this, QStringLiteral("Label%1").arg(6 + option),
            {place.text.left, place.text.top, values.optionTextWidth, kOptionTextHeight}, optionFont, kPurple);
        text->hide();
        optionTexts.push_back(text);
    }
    // The close button stays in front of everything.
    closeButton->raise();
}

std::optional<QString> PictureChoiceDrill::itemProblem(const QStringList& item) const
{
    return pickProblem(values_, item);
}

void PictureChoiceDrill::loadDrillFiles()
{
    const QString folder = runtime().programFolder();
    neutral_ = platform::pictureFile(folder + kNeutralFile);
    right_ = platform::pictureFile(folder + kRightFile);
    wrong_ = platform::pictureFile(folder + kWrongFile);
}

void PictureChoiceDrill::setMarkersEnabled(bool enabled)
{
    for (platform::Picture* marker : markers)
        marker->setEnabled(enabled);
}

void PictureChoiceDrill::showAnswerControls()
{
    for (platform::Picture* marker : markers)
        marker->show();
    for (platform::Label* text : optionTexts)
        text->show();
    setFocus();
}

void PictureChoiceDrill::clearQuestion()
{
    setFocus();
    setMarkersEnabled(true);
    // Setting nextColour here undoes the green that a wrong pick left on the previous question's
    // right option.
    for (platform::Picture* marker : markers)
        marker->setPicture(neutral_);
    for (platform::Label* text : optionTexts) {
        text->setForeColor(values_.nextColour);
        text->setCaption(QString());
    }
}

void PictureChoiceDrill::showQuestion(const QStringList& item)
{
    // Only as many fields as there are option texts are read; missing fields show as empty
    // captions.
    for (std::size_t i = 0; i < optionTexts.size(); ++i)
        optionTexts[i]->setCaption(item.value(int(i)));
}

void PictureChoiceDrill::pick(int option)
{
    // The markers are disabled first, so a second click cannot pick again before the next
    // question.
    setMarkersEnabled(false);
    setFocus();
    const PickVerdict verdict = judgePick(values_, run().currentItem(), option);
    // Options count from 1, so marker option-1 is the one that was clicked.
    markers[option - 1]->setPicture(verdict.right ? right_ : wrong_);
    if (!verdict.right)
        optionTexts[verdict.rightOption - 1]->setForeColor(kGreen);
    finishCheck(verdict.right);
}

}  // namespace picturedrills
