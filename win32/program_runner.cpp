/*
 * Runs the program from start to end: resets the floating-point state, builds the main window
 * through the caller's builder, binds it to the program state, shows it, pumps messages, then
 * destroys the window before the exit routine runs. A build that throws or yields no window shows
 * an error box and returns -1, and the program state is never touched. runPeriodWindow runs a
 * standalone period window the same way and stops its loop once that window is gone.
 */
#include "program_runner.h"

#include <cfenv>
#include <exception>
#include <float.h>
#include <string>

#include "form/program.h"
#include "period_window.h"
#include "wide_text.h"

namespace quendal {

namespace {

void showStartupFailure(std::string_view reason)
{
    MessageBoxW(nullptr, widen(startupFailureText(reason)).c_str(), widen(startupFailureTitle).c_str(),
                MB_OK | MB_ICONERROR);
}

void resetFloatingPoint()
{
    // Round to nearest with every floating-point exception masked.
    _controlfp(_MCW_EM, _MCW_EM);
    // The rounding mode is set apart from the exception mask, and pending flags are cleared so
    // that none from earlier work carries into the run.
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

void runEventLoop(MainWindow& window)
{
    if (!window.exists()) {
        return;
    }
    // Ends with the WM_QUIT that the window's destruction posts.
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on error, so "> 0" ends the loop in both cases.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        window.deliver(message);
    }
}

}  // namespace

int runPeriodWindow()
{
    std::unique_ptr<PeriodWindow> window;
    try {
        window = std::make_unique<PeriodWindow>();
    } catch (const std::exception& error) {
        showStartupFailure(error.what());
        return -1;
    }
    window->show();
    MSG message;
    // exists() is checked before each wait, so the loop ends once the window is destroyed even if
    // no WM_QUIT arrives.
    while (window->exists() && GetMessageW(&message, nullptr, 0, 0) > 0) {
        window->deliver(message);
    }
    return 0;
}

void startWindow(MainWindow& window, ProgramState& program)
{
    // Events are bound before onWindowCreated runs, and the window is shown only after both steps.
    window.bindEvents(program);
    onWindowCreated(window.form(), program);
    window.show();
}

int runProgram(ProgramState& program, const WindowBuilder& buildWindow)
{
    resetFloatingPoint();
    const SteadyTickClock clock;
    std::unique_ptr<MainWindow> window;
    try {
        window = buildWindow(clock);
    } catch (const std::exception& error) {
        showStartupFailure(error.what());
        return -1;
    }
    if (!window) {
        showStartupFailure({});
        return -1;
    }
    startWindow(*window, program);
    runEventLoop(*window);
    // The window is destroyed before onProgramExit, so the exit routine runs with no window left.
    window.reset();
    onProgramExit(program);
    return 0;
}

}  // namespace quendal
