#pragma once

#include <QString>

namespace typeddrills {

// What the pupil typed into an answer box, less the blanks at its start and at its end (only blanks: any
// other character stays and is compared).
QString trimmedAnswer(const QString& typed);

}  // namespace typeddrills
