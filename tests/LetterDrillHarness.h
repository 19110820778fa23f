#pragma once

#include "DrillHarness.h"
#include "letterdrills/LetterDrill.h"
#include "drills/Catalogue.h"

// A letter-choice drill of that name with the given items in its item file, seen as the engine type
// that the test needs.
template <typename Engine = letterdrills::LetterDrill>
struct LetterDrillHarness : DrillHarness<Engine> {
    LetterDrillHarness(const QString& name, const QString& items)
    {
        const drills::Drill& drill = drills::findDrill(name);
        this->open(name, drill.run.itemFile, items, [&](platform::Runtime& runtime) {
            std::unique_ptr<shell::DrillWindow> window = drills::makeDrillWindow(drill, runtime);
            return std::unique_ptr<Engine>(static_cast<Engine*>(window.release()));
        });
    }
    Engine& w() { return *this->window; }
    // A control of the drill's own by name.
    template <typename Control>
    Control* control(const char* name)
    {
        return this->window->template findChild<Control*>(QString::fromUtf8(name));
    }
};
