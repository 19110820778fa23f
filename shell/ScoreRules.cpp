#include "shell/ScoreRules.h"

#include "platform/Twips.h"

namespace shell {

ClockCaptions tickClock(const ClockCaptions& clock)
{
    ClockCaptions next = clock;
    next.seconds = QString::number(next.seconds.toInt() + 1);
    if (next.seconds.toInt() > 59) {
        next.seconds = QStringLiteral("0");
        next.minutes = QString::number(next.minutes.toInt() + 1);
    }
    if (next.minutes.toInt() > 59) {
        next.minutes = QStringLiteral("0");
        next.hours = QString::number(next.hours.toInt() + 1);
    }
    if (next.hours.toInt() > 23)
        next.hours = QStringLiteral("0");
    return {padClock(next.hours), padClock(next.minutes), padClock(next.seconds)};
}

QString padClock(const QString& caption)
{
    return caption.size() < 2 ? QStringLiteral("0") + caption : caption;
}

QString gradeText(int rightAnswers, int questionsAsked)
{
    return QString::number(platform::roundHalfEven(rightAnswers * 11.0 / questionsAsked));
}

}  // namespace shell
