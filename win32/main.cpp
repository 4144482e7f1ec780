#include <windows.h>

#include "program_runner.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    quendal::ProgramState program;
    return quendal::runProgram(program, [](const quendal::TickClock& clock) {
        return std::make_unique<quendal::MainWindow>(clock);
    });
}
