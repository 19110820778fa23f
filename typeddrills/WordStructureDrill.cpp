/*
 * Extends the matching window with a task picture and an answer picture named by item fields 1 and
 * 3 within pictureFolder. itemProblem adds to the key check a test that each picture file is
 * there; loadDrillFiles only sets a flag, and the first paint after it clears the flag and queues
 * readAskedPictures, which reads every picture of rows 1 to pickRange and throws for the first bad
 * one. showQuestion loads the task picture into Picture1, showRightAnswer the answer picture into
 * Picture2, and clearQuestion empties both.
 */
#include "typeddrills/WordStructureDrill.h"

#include "items/ItemTable.h"
#include "platform/Pictures.h"
#include "platform/Runtime.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <utility>

namespace typeddrills {

namespace {
// The longest name of a file that file systems allow: a longer picture name can name no file.
constexpr int kLongestFileName = 255;
}  // namespace

WordStructureDrill::WordStructureDrill(const shell::DrillLooks& looks, const shell::RunValues& run,
                                       const WordStructureValues& values, platform::Runtime& runtime)
    : MatchingDrill(looks, run, values.matching, runtime), values_(values)
{
}

std::optional<QString> WordStructureDrill::pictureProblem(const QStringList& item, int field, bool read) const
{
    // Callers pass only field 1 or 3; any field other than 1 gets the answer-picture wording.
    const QString role = field == 1 ? QStringLiteral("малюнок завдання") : QStringLiteral("малюнок відповіді");
    const QString file = item.value(field - 1);
    if (file.isEmpty())
        return QStringLiteral("%1 (поле %2) не названо: поле порожнє.").arg(role, QString::number(field));
    if (file.size() > kLongestFileName) {
        return QStringLiteral("%1 (поле %2): назва %3 задовга, назва файлу має щонайбільше %4 знаків.")
            .arg(role, QString::number(field), items::quoted(file), QString::number(kLongestFileName));
    }
    // Plain concatenation: the folder value must end with its separator.
    const QString path = values_.pictureFolder + file;
    // Checked before the file, so a missing folder is reported with its absolute path instead of
    // as a missing picture.
    if (!QFileInfo(values_.pictureFolder).isDir()) {
        return QStringLiteral("%1 «%2» (поле %3) не знайдено: вправа шукає малюнки в теці\n«%4»,\nа такої теки "
                              "немає. Запускайте вправу з меню вправ: тоді поточною є тека набору вправ.")
            .arg(role, path, QString::number(field),
                 QDir::toNativeSeparators(QDir(values_.pictureFolder).absolutePath()));
    }
    // Both calls report failure by throwing RunError, whose message is wrapped with the role and
    // the file name.
    try {
        if (read)
            platform::readPictureFile(path);
        else
            platform::requirePictureFile(path);
    } catch (const platform::RunError& error) {
        return QStringLiteral("%1 %2 (поле %3):\n%4")
            .arg(role, items::quoted(file), QString::number(field), error.message());
    }
    return std::nullopt;
}

std::optional<QString> WordStructureDrill::itemProblem(const QStringList& item) const
{
    // The key is checked first, then field 1, then field 3; the first problem found is returned.
    if (std::optional<QString> problem = MatchingDrill::itemProblem(item))
        return problem;
    if (std::optional<QString> problem = pictureProblem(item, 1, false))
        return problem;
    return pictureProblem(item, 3, false);
}

void WordStructureDrill::loadDrillFiles()
{
    picturesToRead_ = true;
}

void WordStructureDrill::paintEvent(QPaintEvent* event)
{
    MatchingDrill::paintEvent(event);
    // Reading every picture takes a moment, so it waits for the window's first frame, and is done before
    // the pupil's first click is handled: a damaged picture is still named before the run begins.
    if (std::exchange(picturesToRead_, false))
        QTimer::singleShot(0, this, [this] { guarded([this] { readAskedPictures(); }); });
}

void WordStructureDrill::readAskedPictures() const
{
    for (int row = 1; row <= run().values().pickRange; ++row) {
        // Rows from 1 to pickRange that the table lacks are skipped.
        if (!run().table().hasItem(row))
            continue;
        for (int field : {1, 3}) {
            if (const std::optional<QString> problem = pictureProblem(run().table().row(row), field, true)) {
                // The first problem ends the reading: later rows and fields are not read.
                throw platform::RunError(
                    items::itemProblem(run().itemFilePath(), row, run().table().line(row), *problem));
            }
        }
    }
}

void WordStructureDrill::clearQuestion()
{
    MatchingDrill::clearQuestion();
    // An empty picture removes the previous item's task picture, and Picture2 the answer shown
    // after a wrong answer.
    Picture1->setPicture({});
    Picture2->setPicture({});
}

void WordStructureDrill::showQuestion(const QStringList& item)
{
    Picture1->setPicture(platform::pictureFile(values_.pictureFolder + item.value(0)));
}

void WordStructureDrill::showRightAnswer(const QStringList& item)
{
    Picture2->setPicture(platform::pictureFile(values_.pictureFolder + item.value(2)));
}

}  // namespace typeddrills
