#pragma once

#include <QString>

namespace shell {

// The drill clock as its three captions: hours, minutes, seconds.
struct ClockCaptions {
    QString hours;
    QString minutes;
    QString seconds;
    bool operator==(const ClockCaptions&) const = default;
};

// One tick of the drill clock: seconds up by one, carried into minutes and hours, and after 23:59:59
// back to 00:00:00; every caption then padded to two digits.
ClockCaptions tickClock(const ClockCaptions& clock);

// "7" -> "07"; captions of two characters or more stay as they are.
QString padClock(const QString& caption);

// The grade on the scale 0 to 11: right answers x 11 / questions asked, halves to the even neighbour.
QString gradeText(int rightAnswers, int questionsAsked);

}  // namespace shell
