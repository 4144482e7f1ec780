/*
 * Drives the duration and interval boxes in-process with synthesized key presses, pastes,
 * characters and clicks. It then reads back text, selection, caret, clipboard and context menu to
 * check what each box accepts and which keyDown codes reach the calculator. IntegerBoxTest
 * switches to rule 2 and wraps the duration box's onKeyDown. Each event is both recorded in
 * keyDowns and forwarded to onDurationKeyDown, so the calculator keeps reacting while the test
 * watches. ReadOnlyBoxTest keeps the rule the window starts with, counts text changes and primes
 * the clipboard with a value that would show if any paste got through. A timer callback reads the
 * context menu while the menu's modal loop holds the test.
 */
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "row_name.h"
#include "window_fixture.h"
#include "windows_controls.h"

namespace quendal::testing {

namespace {

using KeyDown = std::pair<std::int32_t, std::int32_t>;

}  // namespace

// The duration box under rule 2 (integer entry, focused), with its keyDown
// events recorded on their way to the calculator.
class IntegerBoxTest : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        chooseRule(2);
        // Captures this so the vector outlives each call. Forwarding to onDurationKeyDown keeps
        // the calculator's handling in the path, so the box's text expectations still see the
        // calculator's effects.
        window().durationBox().onKeyDown = [this](std::int32_t keyCode, std::int32_t shiftState) {
            keyDowns.emplace_back(keyCode, shiftState);
            onDurationKeyDown(window().form(), keyCode, shiftState);
        };
    }

    std::vector<KeyDown> keyDowns;
};

struct KeyCombination {
    const char* name;
    UINT virtualKey;
    // Bitmask of the modifiers held during the press, built from none, ctrl, alt and shift.
    int held;
    const wchar_t* text;  // after "4" and the combination
    // The pair (key code, shift state) expected in keyDowns. The rows show ctrl as 1, shift as 2
    // and alt as 4, so Alt+Shift+B gives {66, 6}.
    KeyDown keyDown;
};

class KeyCombinationTest : public IntegerBoxTest, public ::testing::WithParamInterface<KeyCombination> {};

// No combination types a refused character; Ctrl shortcuts work; keyDown is
// raised for every one.
TEST_P(KeyCombinationTest, NoCombinationTypesARefusedCharacter)
{
    // With "7" on the clipboard, only the Ctrl+V row may grow the text to "47". Every other row
    // ending at "4" proves nothing was pasted or typed.
    putOnClipboard(L"7");
    type("4");
    // Drops the keyDown raised by typing "4", so the vector holds only the combination's own
    // events.
    keyDowns.clear();
    press(GetParam().virtualKey, GetParam().held);
    EXPECT_EQ(textOf(duration()), GetParam().text);
    // Exactly one event per combination, including the ones whose character is refused.
    EXPECT_EQ(keyDowns, std::vector<KeyDown>{GetParam().keyDown});
}

// The keypad 5 row reports 53, the same code as the top-row digit, so the calculator sees one code
// per digit whichever key typed it.
INSTANTIATE_TEST_SUITE_P(Entry, KeyCombinationTest,
                         ::testing::Values(KeyCombination{"letter", 'A', none, L"4", {65, 0}},
                                           KeyCombination{"space", VK_SPACE, none, L"4", {32, 0}},
                                           KeyCombination{"altLetter", 'A', alt, L"4", {65, 4}},
                                           KeyCombination{"altPeriod", VK_OEM_PERIOD, alt, L"4", {190, 4}},
                                           KeyCombination{"altShiftLetter", 'B', alt | shift, L"4", {66, 6}},
                                           KeyCombination{"ctrlAltLetter", 'E', ctrl | alt, L"4", {69, 5}},
                                           KeyCombination{"digit", '5', none, L"45", {53, 0}},
                                           KeyCombination{"keypadDigit", VK_NUMPAD5, none, L"45", {53, 0}},
                                           KeyCombination{"ctrlPaste", 'V', ctrl, L"47", {86, 1}}),
                         RowName());

// A paste far beyond the control's default limit arrives whole. The number
// is 10^99999 + 123: 10^k is a multiple of 2^32 once k >= 32, so its 32-bit
// value is 123, while any cut keeps only the leading 10^k, worth 0.
TEST_F(IntegerBoxTest, HundredThousandCharacterPasteStaysWhole)
{
    // 1 followed by 99996 zeros and 123: 100000 characters in all.
    const std::wstring pasted = L"1" + std::wstring(99996, L'0') + L"123";
    putOnClipboard(pasted);
    press('V', ctrl);
    EXPECT_EQ(textOf(duration()), pasted);
    // The interval reads one less than the duration's 32-bit value, 123 − 1 = 122, as the start-up
    // tips' 30 and 29 also show.
    EXPECT_EQ(textOf(interval()), L"122");
    press(VK_BACK);
    // After Backspace the text is 10^99998 + 12, whose 32-bit value is 12, so the interval must
    // read 11. A cut text would give 0 instead.
    EXPECT_EQ(textOf(duration()), pasted.substr(0, pasted.size() - 1));
    EXPECT_EQ(textOf(interval()), L"11");
}

using EnterUnderWindowsTest = UnderWindows<StartedWindow>;

// Windows' EDIT beeps at a '\r' (Enter) or '\n' (Ctrl+Enter) it is given:
// in neither box, read-only or taking digits, does one reach it.
TEST_F(EnterUnderWindowsTest, EnterNeverReachesTheEditAsACharacter)
{
    // Both the read-only rule and the digit-taking rule, each with both boxes focused in turn:
    // twelve presses in all.
    for (const int rule : {1, 2}) {
        chooseRule(rule);
        for (const HWND box : {duration(), interval()}) {
            SetFocus(box);
            press(VK_RETURN);
            press(VK_RETURN, ctrl);
            // The third argument marks the key as extended, which is what distinguishes keypad
            // Enter from the main Enter.
            press(VK_RETURN, none, true);  // the keypad's
        }
    }
    SetFocus(duration());
    // Typing one digit afterwards gives the record a known content. If any of the twelve Enter
    // presses had delivered a character, it would show up before the "4".
    type("4");
    EXPECT_EQ(windowsControls.charactersSeenByEdits, L"4");
    EXPECT_EQ(textOf(duration()), L"4");
}

// A character that reaches the box without a key of its own (AltGr, an
// input method) passes the same filter.
TEST_F(IntegerBoxTest, CharactersFromAnyKeyPassTheFilter)
{
    for (const wchar_t character : {L'a', L'\u20AC', L'\uFF11', L' ', L'7'}) {
        // The lParam of 1 is a repeat count of one with no scan code, so the character arrives
        // with no key behind it. Each is processed before the next to keep the order.
        PostMessageW(duration(), WM_CHAR, character, 1);
        process();
    }
    // Only the ASCII digit survives. The letter, the euro sign, the full-width digit one and the
    // space are all refused.
    EXPECT_EQ(textOf(duration()), L"7");
}

TEST_F(IntegerBoxTest, CtrlShortcutsStay)
{
    type("45");
    press('A', ctrl);
    // Ctrl+A selects both typed digits, from 0 to 2.
    EXPECT_EQ(selectionOf(duration()), std::make_pair(DWORD{0}, DWORD{2}));
    press('C', ctrl);
    EXPECT_EQ(clipboardText(), L"45");
}

struct KeyCode {
    const char* name;
    UINT virtualKey;
    int held;
    bool extended;
    KeyDown keyDown;
};

class KeyCodeTest : public IntegerBoxTest, public ::testing::WithParamInterface<KeyCode> {};

TEST_P(KeyCodeTest, KeysArriveWithTheirCalculatorCodes)
{
    // The extended flag lets rows tell keypad Divide and keypad Enter from their main-keyboard
    // twins.
    press(GetParam().virtualKey, GetParam().held, GetParam().extended);
    // One press may raise more than one event, so only the first is compared, after making sure
    // there is one.
    ASSERT_FALSE(keyDowns.empty());
    EXPECT_EQ(keyDowns.front(), GetParam().keyDown);
}

// Keypad minus and keypad point report the same codes as the main minus (189) and the main period
// (190). Ctrl pressed alone reports shift state 0.
INSTANTIATE_TEST_SUITE_P(Entry, KeyCodeTest,
                         ::testing::Values(KeyCode{"keypad5", VK_NUMPAD5, none, false, {53, 0}},
                                           KeyCode{"keypadMinus", VK_SUBTRACT, none, false, {189, 0}},
                                           KeyCode{"shiftMinus", VK_OEM_MINUS, shift, false, {189, 2}},
                                           KeyCode{"keypadPoint", VK_DECIMAL, none, false, {190, 0}},
                                           KeyCode{"keypadDivide", VK_DIVIDE, none, true, {191, 0}},
                                           KeyCode{"ctrlEnter", VK_RETURN, ctrl, false, {13, 1}},
                                           KeyCode{"keypadEnter", VK_RETURN, none, true, {13, 0}},
                                           KeyCode{"ctrlAlone", VK_CONTROL, ctrl, false, {17, 0}},
                                           KeyCode{"f1", VK_F1, none, false, {112, 0}}),
                         RowName());

// The text sits in a band one line high, centred; a press above or below
// it is a press on the background.
TEST_F(IntegerBoxTest, APressOutsideTheTextBandDoesNotPlaceTheCaret)
{
    type("12345");
    // The caret sits after the fifth digit, so a press that moved it would be visible.
    ASSERT_EQ(selectionOf(duration()).first, 5u);
    RECT frame;
    GetWindowRect(duration(), &frame);
    RECT band;
    GetClientRect(duration(), &band);
    // Maps the client rectangle to screen coordinates so that it and the window rectangle share
    // one origin.
    MapWindowPoints(duration(), nullptr, reinterpret_cast<POINT*>(&band), 2);
    // The band's top offset from the frame, converted to layout units, minus one: the last layout
    // row above the text band. below is the first row past its bottom.
    const int above = window().scale().toLayout(band.top - frame.top) - 1;
    const int below = window().scale().toLayout(band.bottom - frame.top) + 1;
    // More than one layout pixel above the band guarantees the press lands in the margin rather
    // than on the frame's edge.
    ASSERT_GT(above, 1);  // a margin wide enough to press in
    clickAt(window(), duration(), POINT{10, above});
    EXPECT_EQ(selectionOf(duration()), std::make_pair(DWORD{5}, DWORD{5}));
    clickAt(window(), duration(), POINT{10, below});
    EXPECT_EQ(selectionOf(duration()), std::make_pair(DWORD{5}, DWORD{5}));
    // A press at y = 20, inside the band and near the left edge, does move the caret, here to the
    // start.
    clickAt(window(), duration(), POINT{10, 20});
    EXPECT_EQ(selectionOf(duration()).first, 0u);
}

TEST_F(StartedWindow, TextBandIsCentredInBothBoxes)
{
    for (const HWND box : {duration(), interval()}) {
        RECT frame;
        GetWindowRect(box, &frame);
        RECT band;
        GetClientRect(box, &band);
        MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&band), 2);
        // Frame height less a one-pixel border at top and bottom.
        const int inner = (frame.bottom - frame.top) - 2;
        const int height = band.bottom - band.top;
        EXPECT_GT(height, 0);
        // Centring check: a 30-pixel frame gives inner 28. A 16-pixel band leaves 12, so its top
        // must sit 1 + 6 = 7 pixels below the frame's top. Odd leftovers round down.
        EXPECT_EQ(band.top - frame.top - 1, (inner - height) / 2);
    }
}

// Rule 1: the duration box is read-only, holding '30'.
class ReadOnlyBoxTest : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        // No rule is chosen, so the duration box stays in its read-only state; only focus is
        // given.
        SetFocus(duration());
        window().durationBox().onTextChanged = [this] { ++textChanges; };
        // "99" differs from the box's "30", so any paste that got through would change the text.
        putOnClipboard(L"99");
    }

    int textChanges = 0;
};

TEST_F(ReadOnlyBoxTest, NoEditingActionChangesTheText)
{
    // Selects everything first, so cut, clear and paste would each have a selection to act on.
    SendMessageW(duration(), EM_SETSEL, 0, -1);
    for (const UINT action : {WM_UNDO, WM_CUT, WM_PASTE, WM_CLEAR}) {
        // The edit messages are sent directly, bypassing the keyboard path that the presses below
        // take.
        SendMessageW(duration(), action, 0, 0);
    }
    type("5");
    press(VK_DELETE);
    press(VK_BACK);
    press('V', ctrl);
    press('X', ctrl);
    press('Z', ctrl);
    EXPECT_EQ(textOf(duration()), L"30");
    // No change was even reported, not merely undone.
    EXPECT_EQ(textChanges, 0);
    press('C', ctrl);
    // Copy still works on the selection made above, giving the whole "30".
    EXPECT_EQ(clipboardText(), L"30");
}

TEST_F(ReadOnlyBoxTest, KeepsTheCaretAndRaisesKeyDown)
{
    std::vector<KeyDown> keyDowns;
    window().durationBox().onKeyDown = [&](std::int32_t keyCode, std::int32_t shiftState) {
        keyDowns.emplace_back(keyCode, shiftState);
    };
    type("5");
    // The digit is refused as text yet still raises keyDown with the code 53.
    EXPECT_EQ(keyDowns, std::vector<KeyDown>{KeyDown(53, 0)});
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetCurrentThreadId(), &thread);
    // The box still shows a caret despite being read-only.
    EXPECT_EQ(thread.hwndCaret, duration());
    press(VK_END);
    press(VK_LEFT, shift);
    // End puts the caret after "30" at 2; Shift+Left extends one character back, selecting 1 to 2.
    EXPECT_EQ(selectionOf(duration()), std::make_pair(DWORD{1}, DWORD{2}));
}

// The menu a right click opens, read item by item while it is open.
struct MenuItem {
    UINT id;
    bool enabled;
};

// Filled by the timer callback, since a timer callback has no way to carry the test's own state.
std::vector<MenuItem> openedMenu;

void CALLBACK readOpenMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    // Kills the timer first so the callback runs once, even though the menu's modal loop keeps
    // dispatching.
    KillTimer(nullptr, timer);
    // #32768 is the system class of popup menu windows; MN_GETHMENU asks it for the menu it shows.
    const HWND menuWindow = FindWindowW(L"#32768", nullptr);
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    // A null menu reads no items, leaving the list empty so the comparison in the test fails.
    for (int index = 0; menu && index < GetMenuItemCount(menu); ++index) {
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE;
        GetMenuItemInfoW(menu, static_cast<UINT>(index), TRUE, &item);
        if (!(item.fType & MFT_SEPARATOR)) {
            // Undo is WM_UNDO in one menu and EM_UNDO in another.
            openedMenu.push_back({item.wID == EM_UNDO ? WM_UNDO : item.wID, !(item.fState & MFS_DISABLED)});
        }
    }
    // Closes the menu, which ends the modal loop and lets the test's SendMessageW return.
    EndMenu();
}

TEST_F(ReadOnlyBoxTest, ContextMenuOffersOnlyCopyAndSelectAll)
{
    // Selects the first character so Copy has something to copy and shows as enabled.
    SendMessageW(duration(), EM_SETSEL, 0, 1);
    openedMenu.clear();
    // Set before the menu opens because SendMessageW does not return while the menu is up. The 100
    // ms timer fires inside the menu's own loop.
    SetTimer(nullptr, 0, 100, readOpenMenu);
    RECT box;
    GetWindowRect(duration(), &box);
    SendMessageW(duration(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(duration()),
                 MAKELPARAM(box.left + 10, box.top + 20));
    std::vector<std::pair<UINT, bool>> seen;
    for (const MenuItem& item : openedMenu) {
        seen.emplace_back(item.id, item.enabled);
    }
    // The standard edit menu's items in order; Select All carries EM_SETSEL as its id.
    const std::vector<std::pair<UINT, bool>> expected{{WM_UNDO, false},  {WM_CUT, false},
                                                      {WM_COPY, true},   {WM_PASTE, false},
                                                      {WM_CLEAR, false}, {EM_SETSEL, true}};
    EXPECT_EQ(seen, expected);
    // Opening and closing the menu leaves the text unchanged.
    EXPECT_EQ(textOf(duration()), L"30");
}

}  // namespace quendal::testing
