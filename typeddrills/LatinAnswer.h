#pragma once

#include <QString>
#include <optional>

namespace typeddrills {

// What is wrong with an answer of the item file that the pupil must type, or nothing: the answer boxes
// turn a Latin letter that looks like a Ukrainian one into that Ukrainian letter, so an answer holding
// such a Latin letter could never be typed. `where` names the answer in the message ("у ключі «...»").
std::optional<QString> latinAnswerProblem(const QString& where, const QString& answer);

}  // namespace typeddrills
