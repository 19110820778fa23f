#pragma once

#include "DrillHarness.h"
#include "LetterDrill.h"
#include "LetterDrills.h"

// A letter-choice drill of that name with the given items in its item file, seen as the engine type
// that the test needs.
template <typename Engine = letters::LetterDrill>
struct LetterDrillHarness : DrillHarness<Engine> {
    LetterDrillHarness(const QString& name, const QString& items)
    {
        const QString file = letters::letterDrillItems(name)->itemFile;
        this->open(name, file, items, [&](vb::Runtime& runtime) {
            std::unique_ptr<shell::DrillWindow> window = letters::makeLetterDrill(name, runtime);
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
