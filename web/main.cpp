#include "page_window.h"
#include "form/program.h"

// Builds the page's controls, starts the calculator on them and returns:
// from then on the browser's event loop delivers every event and tick.
int main()
{
    // For the life of the page: the runtime stays after main returns.
    static const quendal::SteadyTickClock clock;
    static quendal::PageWindow window(clock);
    static quendal::ProgramState program;
    window.bindEvents(program);
    quendal::onWindowCreated(window.form(), program);
    window.openLink();
    window.show();
    return 0;
}
