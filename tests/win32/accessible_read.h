#pragma once

#include <windows.h>

#include <string>

namespace quendal::testing {

// What a screen reader reads of a control through Microsoft Active
// Accessibility: its accessible object as the system's proxy (or the
// control) gives it.
struct AccessibleRead {
    HRESULT found = E_FAIL;
    std::wstring name;
    long role = 0;
    long state = 0;
    HWND window = nullptr;  // the window the object says it is
};

// A fresh object each time, as a screen reader asks again after a change.
// Read in this process: Wine does not marshal IAccessible between
// processes, as Windows does for a real screen reader.
AccessibleRead readAccessible(HWND control);

bool has(const AccessibleRead& read, long state);

}  // namespace quendal::testing
