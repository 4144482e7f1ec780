#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "program_runner.h"
#include "row_name.h"
#include "wide_text.h"

namespace quendal::testing {

namespace {

std::wstring errorBoxText;
bool errorBoxFound = false;

// Runs inside the error box's own message loop: reads and dismisses it.
void CALLBACK dismissErrorBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND box = FindWindowW(nullptr, widen("错误").c_str());
    if (!box) {
        return;  // not up yet: the timer fires again
    }
    KillTimer(nullptr, timer);
    errorBoxFound = true;
    wchar_t text[512]{};
    GetDlgItemTextW(box, 0xFFFF, text, 512);  // the message box's text control
    errorBoxText = text;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}  // namespace

struct CloseRequest {
    const char* name;
    UINT message;
    WPARAM wParam;
    bool toWindow;  // else to the control with the focus
};

class ClosingTest : public ::testing::TestWithParam<CloseRequest> {};

// Esc, Close in the window menu (which the close button sends too) and the
// platform's close request end the event loop; the exit routine then
// releases the banner messages and the status is 0.
TEST_P(ClosingTest, ClosingEndsTheProgramWithStatusZero)
{
    ProgramState program;
    const int status = runProgram(program, [&](const TickClock& clock) {
        auto window = std::make_unique<MainWindow>(clock);
        // The user's request waits in the queue until the event loop runs.
        const CloseRequest& request = GetParam();
        PostMessageW(request.toWindow ? window->handle() : window->control(ControlId::rule3Button),
                     request.message, request.wParam, 1);
        return window;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(program.bannerIndex, 1);  // onWindowCreated ran
    for (const Text& message : program.bannerMessages) {
        EXPECT_TRUE(message.empty());
        EXPECT_EQ(message.capacity(), Text().capacity());
    }
}

INSTANTIATE_TEST_SUITE_P(Program, ClosingTest,
                         ::testing::Values(CloseRequest{"escape", WM_KEYDOWN, VK_ESCAPE, false},
                                           CloseRequest{"closeRequest", WM_CLOSE, 0, true},
                                           CloseRequest{"windowMenuClose", WM_SYSCOMMAND, SC_CLOSE, true}),
                         RowName());

TEST(ProgramRunnerTest, WindowThatCannotBeBuiltShowsTheErrorAndEndsWithMinusOne)
{
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, dismissErrorBox);
    ProgramState program;
    const int status = runProgram(program, [](const TickClock&) -> std::unique_ptr<MainWindow> {
        throw std::runtime_error("no memory");
    });
    KillTimer(nullptr, timer);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(errorBoxFound);
    EXPECT_EQ(errorBoxText.rfind(widen("运行时出错!\n"), 0), 0u) << toText(errorBoxText);
    EXPECT_NE(errorBoxText.find(widen("错误信息：载入启动窗口失败")), std::wstring::npos);
    EXPECT_EQ(program.bannerIndex, 0);  // no onWindowCreated on this path
}

}  // namespace quendal::testing
