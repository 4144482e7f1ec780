#include <QApplication>

#include "program_runner.h"
#include "window_style.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    quendal::describeApplication();
    quendal::useWindowLook();
    quendal::ProgramState program;
    return quendal::runProgram(program, [](const quendal::TickClock& clock) {
        return std::make_unique<quendal::MainWindow>(clock);
    });
}
