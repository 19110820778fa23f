/*
 * Builds the suite's one list of drills and turns a drill's definition into its window.
 * catalogue() joins the four families once, sorts them by menu item and keeps the result for the
 * rest of the run. findDrill searches that list by name. makeDrillWindow picks the window class
 * from the type held in the drill's engine. The references that the first two return point into
 * the one static list, so they stay valid while the program runs.
 */
#include "drills/Catalogue.h"

#include <algorithm>

namespace drills {

const std::vector<Drill>& catalogue()
{
    // The lambda runs only on the first call; every later call returns the same vector without
    // rebuilding it.
    static const std::vector<Drill> all = [] {
        std::vector<Drill> drills;
        // Elements of an initializer_list are const, so each family is first copied into family
        // and then moved out of that copy.
        for (std::vector<Drill> family : {letterDrills(), pictureDrills(), typedDrills(), matchingDrills()})
            std::move(family.begin(), family.end(), std::back_inserter(drills));
        // std::sort is not stable, so two drills with equal menuItem may end up in either order.
        std::sort(drills.begin(), drills.end(),
                  [](const Drill& a, const Drill& b) { return a.looks.menuItem < b.looks.menuItem; });
        return drills;
    }();
    return all;
}

const Drill& findDrill(const QString& name)
{
    // A linear search in menu order that returns the first drill whose name matches; a duplicate
    // name further down is never returned.
    for (const Drill& drill : catalogue()) {
        if (drill.looks.name == name)
            return drill;
    }
    // The thrown message carries the requested name between «», so an unknown name from the
    // command line or launcher shows up in the error.
    throw platform::RunError(QStringLiteral("Невідома вправа «%1»: такої вправи в наборі немає.").arg(name));
}

std::unique_ptr<shell::DrillWindow> makeDrillWindow(const Drill& drill, platform::Runtime& runtime)
{
    return std::visit(
        [&](const auto& values) -> std::unique_ptr<shell::DrillWindow> {
            using Values = std::decay_t<decltype(values)>;
            // Only the branch that matches the held alternative is compiled for each type.
            // std::monostate, or a new Engine alternative without its own branch here, still
            // compiles and reaches the final throw at run time.
            if constexpr (std::is_same_v<Values, letterdrills::WordGapValues>)
                return std::make_unique<letterdrills::WordGapDrill>(drill.looks, drill.run, values, runtime);
            else if constexpr (std::is_same_v<Values, letterdrills::AnswerBoxValues>)
                return std::make_unique<letterdrills::AnswerBoxDrill>(drill.looks, drill.run, values, runtime);
            else if constexpr (std::is_same_v<Values, typeddrills::LettersAndSoundsValues>)
                return std::make_unique<typeddrills::LettersAndSoundsDrill>(drill.looks, drill.run, values, runtime);
            else if constexpr (std::is_same_v<Values, typeddrills::MissingLettersValues>)
                return std::make_unique<typeddrills::MissingLettersDrill>(drill.looks, drill.run, values, runtime);
            else if constexpr (std::is_same_v<Values, picturedrills::PictureChoiceValues>)
                return std::make_unique<picturedrills::PictureChoiceDrill>(drill.looks, drill.run, values, runtime);
            else if constexpr (std::is_same_v<Values, typeddrills::WordStructureValues>)
                return std::make_unique<typeddrills::WordStructureDrill>(drill.looks, drill.run, values, runtime);
            else if constexpr (std::is_same_v<Values, typeddrills::IdiomMatchingValues>)
                return std::make_unique<typeddrills::IdiomMatchingDrill>(drill.looks, drill.run, values, runtime);
            else
                throw platform::RunError(
                    QStringLiteral("Вправа «%1» ще не входить до набору.").arg(drill.looks.name));
        },
        drill.engine);
}

}  // namespace drills
