#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "program_runner.h"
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

TEST(ProgramRunnerTest, EscapeEndsTheProgramWithStatusZero)
{
    bool built = false;
    const int status = runProgram([&](const TickClock& clock) {
        auto window = std::make_unique<MainWindow>(clock);
        built = true;
        // The user's Esc waits in the queue until the event loop runs.
        PostMessageW(window->control(ControlId::rule3Button), WM_KEYDOWN, VK_ESCAPE, 1);
        return window;
    });
    EXPECT_TRUE(built);
    EXPECT_EQ(status, 0);
}

TEST(ProgramRunnerTest, WindowThatCannotBeBuiltShowsTheErrorAndEndsWithMinusOne)
{
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, dismissErrorBox);
    const int status = runProgram(
        [](const TickClock&) -> std::unique_ptr<MainWindow> { throw std::runtime_error("no memory"); });
    KillTimer(nullptr, timer);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(errorBoxFound);
    EXPECT_EQ(errorBoxText.rfind(widen("运行时出错!\n"), 0), 0u) << toText(errorBoxText);
    EXPECT_NE(errorBoxText.find(widen("错误信息：载入启动窗口失败")), std::wstring::npos);
}

}  // namespace quendal::testing
