/*
 * Runs the period window when the command line asks for it, and otherwise the calculator's main
 * window through runProgram.
 */
#include <windows.h>

#include "period_window.h"
#include "program_runner.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    if (quendal::asksForPeriodWindow(GetCommandLineW())) {
        return quendal::runPeriodWindow();
    }
    quendal::ProgramState program;
    return quendal::runProgram(program, [](const quendal::TickClock& clock) {
        return std::make_unique<quendal::MainWindow>(clock);
    });
}
