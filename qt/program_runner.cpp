/*
 * Drives the calculator window's life: set the floating-point mode, build the window, bind its
 * events, let the program react to its creation, show it and run the event loop. After the loop
 * the window is destroyed before the exit routine runs. A build that throws or returns nothing
 * shows the start-up failure box and returns -1.
 */
#include "program_runner.h"

#include <QApplication>
#include <QMessageBox>
#include <cfenv>
#include <exception>

#include "form/program.h"
#include "quendal_version.h"

namespace quendal {

namespace {

void showStartupFailure(std::string_view reason)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(startupFailureTitle),
                    QString::fromUtf8(startupFailureText(reason)));
    box.exec();
}

}  // namespace

void describeApplication()
{
    QApplication::setApplicationName(QString::fromUtf8(quendalProductName));
    QApplication::setApplicationVersion(QString::fromUtf8(quendalVersion));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quendal.png")));
}

int runProgram(ProgramState& program, const WindowBuilder& buildWindow)
{
    // Round to nearest with every floating-point exception masked.
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);

    const SteadyTickClock clock;
    std::unique_ptr<MainWindow> window;
    try {
        window = buildWindow(clock);
    } catch (const std::exception& error) {
        // The exception's message becomes the reason shown in the failure box.
        showStartupFailure(error.what());
        return -1;
    }
    if (!window) {
        // A null window gives an empty reason.
        showStartupFailure({});
        return -1;
    }
    window->bindEvents(program);
    onWindowCreated(window->form(), program);
    window->showCentred();
    QApplication::exec();
    // The window and its controls are gone before onProgramExit, so the exit routine runs with no
    // window left.
    window.reset();
    onProgramExit(program);
    return 0;
}

}  // namespace quendal
