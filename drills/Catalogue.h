#pragma once

#include "letterdrills/AnswerBoxDrill.h"
#include "letterdrills/WordGapDrill.h"
#include "picturedrills/PictureChoiceDrill.h"
#include "shell/DrillLooks.h"
#include "shell/DrillRun.h"
#include "shell/DrillWindow.h"
#include "typeddrills/LettersAndSoundsDrill.h"
#include "typeddrills/MissingLettersDrill.h"
#include "typeddrills/IdiomMatchingDrill.h"
#include "typeddrills/WordStructureDrill.h"

#include <memory>
#include <variant>
#include <vector>

// Every drill program of the suite, each in one definition: how its window looks, its items and run, and
// the values of its engine.
namespace drills {

// The engine of a drill with its values; nothing for a drill whose engine is not part of the suite yet.
using Engine = std::variant<std::monostate, letterdrills::WordGapValues, letterdrills::AnswerBoxValues,
                            picturedrills::PictureChoiceValues, typeddrills::LettersAndSoundsValues,
                            typeddrills::MissingLettersValues, typeddrills::WordStructureValues,
                            typeddrills::IdiomMatchingValues>;

struct Drill {
    shell::DrillLooks looks;
    shell::RunValues run;
    Engine engine;
};

// All drills, in the order of the launcher's menu.
const std::vector<Drill>& catalogue();

// The drill of that name; a run-time error names a drill that the suite does not have.
const Drill& findDrill(const QString& name);

// The drill's window, ready to load; a run-time error when the drill has no engine.
std::unique_ptr<shell::DrillWindow> makeDrillWindow(const Drill& drill, platform::Runtime& runtime);

// The definitions of each family of drills.
std::vector<Drill> letterDrills();
std::vector<Drill> pictureDrills();
std::vector<Drill> typedDrills();
std::vector<Drill> matchingDrills();

}  // namespace drills
