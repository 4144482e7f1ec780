/*
 * Starts the application with its name, style and fonts. It then runs the period window if the
 * command line asks for it, or else the calculator window on fresh program state.
 */
#include <QApplication>

#include "period_window.h"
#include "program_runner.h"
#include "window_style.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    quendal::describeApplication();
    quendal::useWindowLook();
    if (quendal::asksForPeriodWindow(argc, argv)) {
        return quendal::runPeriodWindow();
    }
    quendal::ProgramState program;
    return quendal::runProgram(program, [](const quendal::TickClock& clock) {
        return std::make_unique<quendal::MainWindow>(clock);
    });
}
