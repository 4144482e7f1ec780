#pragma once

#include <functional>
#include <memory>

#include "main_window.h"

namespace quendal {

using WindowBuilder = std::function<std::unique_ptr<MainWindow>(const TickClock&)>;

// Start-up, event loop and shutdown of the whole program. Returns the exit
// status: 0 after the window was closed, -1 when it could not be built.
int runProgram(const WindowBuilder& buildWindow);

// Start-up once the window is built: binds its events, runs
// onWindowCreated and shows it.
void startWindow(MainWindow& window, ProgramState& program);

}  // namespace quendal
