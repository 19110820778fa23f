#pragma once

#include "DrillWindow.h"

#include <memory>

namespace letters {

// The letter-choice drill of that name, or nothing when it is not one.
std::unique_ptr<shell::DrillWindow> makeLetterDrill(const QString& name, vb::Runtime& runtime);

}  // namespace letters
