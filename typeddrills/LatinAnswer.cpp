/*
 * Finds the first Latin letter in an answer that looks like a Ukrainian one, and builds a message
 * naming both letters.
 */
#include "typeddrills/LatinAnswer.h"

#include "platform/LookAlikeLetters.h"

namespace typeddrills {

std::optional<QString> latinAnswerProblem(const QString& where, const QString& answer)
{
    const QChar latin = platform::firstLatinLookAlike(answer);
    // A null character means the answer holds no such Latin letter.
    if (latin.isNull())
        return std::nullopt;
    return QStringLiteral("%1 стоїть латинська буква «%2», схожа на українську «%3». Поле відповіді ставить "
                          "замість неї українську букву, тож такої відповіді не ввести: запишіть у файлі "
                          "українську «%3».")
        .arg(where, QString(latin), QString(platform::ukrainianLookAlike(latin)));
}

}  // namespace typeddrills
