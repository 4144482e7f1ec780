#pragma once

#include <functional>
#include <memory>

#include "main_window.h"
#include "form/program.h"

namespace quendal {

using WindowBuilder = std::function<std::unique_ptr<MainWindow>(const TickClock&)>;

// Start-up, event loop and shutdown of the whole program, on the program's
// variables, which the caller holds for the whole run. Returns the exit
// status: 0 once the window has been closed and the exit routine has run,
// -1 when the window could not be built (after the "错误" box).
int runProgram(ProgramState& program, const WindowBuilder& buildWindow);

// Start-up, event loop and shutdown of the period window on its own,
// instead of the calculator; returns as runProgram does.
int runPeriodWindow();

// Start-up once the window is built: binds its events, runs
// onWindowCreated and shows it.
void startWindow(MainWindow& window, ProgramState& program);

}  // namespace quendal
