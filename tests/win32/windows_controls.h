#pragma once

#include <windows.h>

#include <string>

namespace quendal::testing {

// What Windows' own controls do and Wine's do not, imitated in every control
// created on this thread while the object lives. The imitation sits under
// the program's subclass (it is installed as the control is created, before
// the program subclasses it), where Windows' own window procedure is:
// - an unchecked automatic radio button that takes the focus reports
//   BN_CLICKED to its parent, during its WM_SETFOCUS;
// - a date picker reports DTN_DATETIMECHANGE for a date the program writes
//   with DTM_SETSYSTEMTIME, inside that write;
// - an EDIT's own procedure receives WM_CHAR: charactersSeenByEdits holds
//   every character that got that far.
class WindowsControls {
public:
    WindowsControls();
    ~WindowsControls();
    WindowsControls(const WindowsControls&) = delete;
    WindowsControls& operator=(const WindowsControls&) = delete;

    std::wstring charactersSeenByEdits;

private:
    static LRESULT CALLBACK watchCreation(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK imitate(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self);

    HHOOK hook_;
};

// A window fixture whose window is built over controls that behave as
// Windows' own.
template <typename Fixture> class UnderWindows : public Fixture {
protected:
    WindowsControls windowsControls;
};

}  // namespace quendal::testing
