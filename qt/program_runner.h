#pragma once

#include <functional>
#include <memory>

#include "form/date_change_gate.h"
#include "main_window.h"
#include "form/program.h"

namespace quendal {

using WindowBuilder = std::function<std::unique_ptr<MainWindow>(const TickClock&)>;

// Start-up, event loop and shutdown, on the program's variables, which the
// caller holds for the whole run. Returns the exit status: 0 once the window
// has been closed and the exit routine has run, -1 if the window could not be
// built (after the "错误" box).
int runProgram(ProgramState& program, const WindowBuilder& buildWindow);

// Sets the application's name and version from the version record.
void describeApplication();

}  // namespace quendal
