// The same kinds of native controls as the Win32 calculator at the same
// places, with nothing behind them: what any Win32 window of this size
// costs. A 100 ms timer moves the banner two pixels to the left with one
// SetWindowPos.
#include <windows.h>

#include <commctrl.h>

namespace {

// The main window's only timer, so WM_TIMER handling does not check its id.
constexpr UINT_PTR bannerTimer = 1;
// Stays 96 until wWinMain reads the screen's LOGPIXELSY; it must be set before the first call to
// scaled, which sizes the window and every control.
int dpi = 96;
// Set in wWinMain before addControls; add's default argument is read at each call, so controls get
// this font and not null.
HFONT messageFont = nullptr;
HWND banner = nullptr;
// In unscaled layout pixels, starting at 471, the window's unscaled width, so the banner enters
// from the right edge.
int bannerLeft = 471;

// Converts 96-dpi layout pixels to screen pixels; at 144 dpi, 24 becomes 36.
int scaled(int pixels)
{
    return MulDiv(pixels, dpi, 96);
}

// place holds left, top, width and height, not right and bottom, each scaled. The font is set
// without redrawing because the control has not been painted yet.
HWND add(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, RECT place,
         HFONT font = messageFont, DWORD extendedStyle = 0)
{
    const HWND control = CreateWindowExW(extendedStyle, className, text, WS_CHILD | WS_VISIBLE | style,
                                         scaled(place.left), scaled(place.top), scaled(place.right),
                                         scaled(place.bottom), parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// The negative height asks for the character height, not the cell height; the zeroed fields leave
// face and weight to the font mapper.
HFONT fontOfHeight(int pixels)
{
    LOGFONTW description{};
    description.lfHeight = -scaled(pixels);
    return CreateFontIndirectW(&description);
}

// left, top, width, height as in the calculator's layout
void addControls(HWND window)
{
    const HFONT durationFont = fontOfHeight(29);
    const HFONT intervalFont = fontOfHeight(21);
    add(window, WC_STATICW, L"开工日期：", SS_LEFT, {24, 16, 64, 24});
    add(window, DATETIMEPICK_CLASSW, L"", DTS_LONGDATEFORMAT | WS_TABSTOP, {96, 14, 120, 32}, messageFont,
        WS_EX_CLIENTEDGE);
    add(window, WC_STATICW, L"竣工日期：", SS_LEFT, {24, 69, 64, 24});
    add(window, DATETIMEPICK_CLASSW, L"", DTS_LONGDATEFORMAT | WS_TABSTOP, {96, 67, 120, 32}, messageFont,
        WS_EX_CLIENTEDGE);
    add(window, WC_STATICW, L"工期天数：", SS_LEFT, {240, 16, 64, 24});
    add(window, WC_EDITW, L"30", ES_CENTER | ES_READONLY | WS_BORDER | WS_TABSTOP, {312, 9, 120, 40}, durationFont);
    add(window, WC_STATICW, L"天", SS_LEFT, {440, 16, 24, 24});
    add(window, WC_STATICW, L"间隔天数：", SS_LEFT, {240, 69, 64, 24});
    add(window, WC_EDITW, L"29", ES_CENTER | ES_READONLY | WS_BORDER | WS_TABSTOP, {312, 62, 120, 40}, intervalFont);
    add(window, WC_STATICW, L"天", SS_LEFT, {440, 69, 24, 24});
    // The radio buttons are children of this group box, so their places are relative to it.
    const HWND group = add(window, WC_BUTTONW, L"计算规则", BS_GROUPBOX, {24, 107, 416, 107});
    const wchar_t* rules[] = {L"已知开、竣工日期，计算工期及间隔天数", L"已知开工日期及工期天数，计算竣工日期及间隔天数",
                              L"已知竣工日期及工期天数，计算开工日期及间隔天数"};
    for (int i = 0; i < 3; ++i) {
        const HWND button =
            add(group, WC_BUTTONW, rules[i], BS_AUTORADIOBUTTON | WS_TABSTOP, {24, 21 + 27 * i, 328, 24});
        // Only the first rule starts checked.
        SendMessageW(button, BM_SETCHECK, i == 0 ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    banner = add(window, WC_STATICW, L"修改开、竣工日期可计算工期及间隔天数", SS_LEFT, {471, 216, 216, 24});
}

// One tick: two pixels to the left, back to the right edge once the whole
// label has left on the left.
void moveBanner()
{
    // With a 216-pixel label and a 2-pixel step, the reset comes when left reaches -217. That is
    // after (471 + 217) / 2 = 344 ticks, about 34.4 s per pass at 100 ms.
    bannerLeft -= 2;
    if (bannerLeft + 216 <= -1) {
        bannerLeft = 471;
    }
    // Only the position changes; SWP_NOSIZE keeps the width and height given at creation.
    SetWindowPos(banner, nullptr, scaled(bannerLeft), scaled(216), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        moveBanner();
        return 0;
    // Posting WM_QUIT makes GetMessageW return 0 and ends the loop in wWinMain.
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    // The date-time picker class must be registered here before addControls creates
    // DATETIMEPICK_CLASSW controls.
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
    HDC screen = GetDC(nullptr);
    dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    messageFont = CreateFontIndirectW(&metrics.lfMessageFont);

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"QuendalFloor";
    RegisterClassW(&windowClass);
    // The width and height include the frame; the window is centred on the primary screen.
    const int width = scaled(471);
    const int height = scaled(276);
    const HWND window = CreateWindowExW(
        0, L"QuendalFloor", L"QuendalFloor1.0-By:Qorv kelm31",
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
        (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
        nullptr, nullptr, instance, nullptr);
    addControls(window);
    // The timer starts only after the banner exists, because moveBanner moves it on every tick.
    SetTimer(window, bannerTimer, 100, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Escape is caught before IsDialogMessageW, which would only send IDCANCEL, and windowProc
        // passes that to DefWindowProcW without closing.
        if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
            DestroyWindow(window);
            continue;
        }
        // IsDialogMessageW supplies Tab moves between WS_TABSTOP controls and arrow keys within
        // the radio group.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
