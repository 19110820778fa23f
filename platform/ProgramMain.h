#pragma once

#include "platform/Controls.h"
#include "platform/Runtime.h"

#include <functional>
#include <memory>

namespace platform {

// The main of every program of the suite: makes the application and the real runtime, builds and loads
// the main window behind the one place that reports run-time errors, shows it centred and runs the event
// loop. A window that could not be made or loaded ends the program with exit code 1 after the report.
int runProgram(int argc, char* argv[], const QString& instanceName,
               const std::function<std::unique_ptr<Form>(Runtime&)>& makeAndLoad);

// The name of the running program file without its folder and ending ("lukrena5").
QString programName();

}  // namespace platform
