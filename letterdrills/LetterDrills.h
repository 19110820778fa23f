#pragma once

#include "shell/DrillWindow.h"
#include "letterdrills/LetterDrill.h"

#include <QStringList>
#include <memory>
#include <optional>

namespace letterdrills {

// The letter-choice drill of that name, or nothing when it is not one.
std::unique_ptr<shell::DrillWindow> makeLetterDrill(const QString& name, platform::Runtime& runtime);

// The item file, record and limits of the letter-choice drill of that name.
std::optional<ItemValues> letterDrillItems(const QString& name);

// Every word that the drill's choice buttons can build for an item (the stored fields of one row).
QStringList buildableWords(const QString& name, const QStringList& item);

}  // namespace letterdrills
