/*
 * Reads what Active Accessibility exposes for a control's client object: name, role, state and the
 * window it claims, each for CHILDID_SELF. has tests bits of the copied state.
 */
#include "accessible_read.h"

#include <oleacc.h>

namespace quendal::testing {

namespace {

VARIANT self()
{
    // A VT_I4 holding CHILDID_SELF asks about the object itself, not one of its children.
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    return child;
}

}  // namespace

AccessibleRead readAccessible(HWND control)
{
    AccessibleRead read;
    IAccessible* object = nullptr;
    read.found = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&object));
    // On failure the read keeps found's error, an empty name, a zero role and state, and a null
    // window.
    if (FAILED(read.found) || !object) {
        return read;
    }
    BSTR name = nullptr;
    if (object->get_accName(self(), &name) == S_OK && name) {
        read.name.assign(name, SysStringLen(name));
    }
    // The name is freed whether or not it was set, since SysFreeString does nothing with null.
    SysFreeString(name);
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(object->get_accRole(self(), &value)) && value.vt == VT_I4) {
        read.role = value.lVal;
    }
    // The VARIANT is reset before its reuse for the state.
    VariantInit(&value);
    if (SUCCEEDED(object->get_accState(self(), &value)) && value.vt == VT_I4) {
        read.state = value.lVal;
    }
    WindowFromAccessibleObject(object, &read.window);
    // Releases the one reference AccessibleObjectFromWindow handed out.
    object->Release();
    return read;
}

bool has(const AccessibleRead& read, long state)
{
    return (read.state & state) != 0;
}

}  // namespace quendal::testing
