/*
 * Builds the object a rule button returns for WM_GETOBJECT. The oleacc and oleaut32 functions are
 * looked up once, on first use. If any is missing, or the standard proxy cannot be made, the
 * caller gets 0. Otherwise a RuleButtonAccessible wraps the system's standard proxy for the
 * button, answers name, role and checked state itself for the button's own child id, and forwards
 * every other call to the proxy. The object starts with one reference, LresultFromObject takes its
 * own, and the creator's is released right after.
 */
#include "rule_button_accessible.h"

#include <oleacc.h>

#include <atomic>
#include <utility>

namespace quendal {

namespace {

// oleacc and OLE under it are loaded only when a screen reader first asks:
// the program's start-up does not pay for them.
struct Oleacc {
    // Each pointer is typed after the function it holds, so calls through it keep that function's
    // declared signature.
    decltype(&CreateStdAccessibleObject) createStandard = nullptr;
    decltype(&LresultFromObject) answerWith = nullptr;
    decltype(&SysAllocStringLen) allocateString = nullptr;
};

// The module handle is not released here, so the library stays loaded while the pointers are used;
// a missing export gives null.
template <typename Function> Function exported(const wchar_t* library, const char* name)
{
    const HMODULE module = LoadLibraryW(library);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                  : nullptr;
}

// Null when a part is missing.
const Oleacc* oleacc()
{
    // A function-local static, so the lookup runs once; a failed lookup keeps its null pointers
    // and is not tried again.
    static const Oleacc loaded{
        exported<decltype(&CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject"),
        exported<decltype(&LresultFromObject)>(L"oleacc.dll", "LresultFromObject"),
        exported<decltype(&SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen")};
    // All three must be present; one null makes the whole set unusable.
    const bool complete = loaded.createStandard && loaded.answerWith && loaded.allocateString;
    return complete ? &loaded : nullptr;
}

bool isSelf(const VARIANT& child)
{
    // Only a VT_I4 CHILDID_SELF means the button itself; any other child id goes to the proxy.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// IAccessible over the standard proxy, with the name, role and state of
// the button. A client finds the button's window through the parent, the
// proxy's window object.
class RuleButtonAccessible final : public IAccessible {
public:
    // Takes over the single proxy reference the caller passes in, without adding one; the
    // destructor releases it.
    RuleButtonAccessible(HWND button, IAccessible* standard, std::wstring name)
        : button_(button), standard_(standard), name_(std::move(name))
    {
    }
    // Copying is deleted because two copies would release the same proxy reference twice.
    RuleButtonAccessible(const RuleButtonAccessible&) = delete;
    RuleButtonAccessible& operator=(const RuleButtonAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object) {
            return E_POINTER;
        }
        // This one object serves all three interfaces, since IAccessible derives from IDispatch,
        // which derives from IUnknown.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = this;
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    // The count is atomic, so AddRef and Release called from different threads do not lose
    // updates.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references_;
        if (left == 0) {
            // The last release deletes the object, and its destructor releases the proxy.
            delete this;
        }
        return left;
    }

    // The button's own answers.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        // Other children and a null out-pointer get the proxy's answer. oleacc() is non-null here,
        // because the object is only made after it succeeded.
        if (!isSelf(child) || !name) {
            return standard_->get_accName(child, name);
        }
        *name = oleacc()->allocateString(name_.data(), static_cast<UINT>(name_.size()));
        // SysAllocStringLen returns null when it cannot allocate, and that is reported as out of
        // memory; otherwise the string belongs to the caller.
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!isSelf(child) || !role) {
            return standard_->get_accRole(child, role);
        }
        // Always the radio-button role for the button itself, whatever the proxy would say.
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_RADIOBUTTON;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        // Starts from the proxy's state so its other bits stay, and replaces only the checked bit
        // from the live button. For example, a focused and checked button reports focused plus
        // checked, and an unchecked one has the checked bit cleared even if the proxy set it.
        const HRESULT result = standard_->get_accState(child, state);
        // Only a successful answer about the button itself, held as an integer, is changed.
        if (SUCCEEDED(result) && isSelf(child) && state->vt == VT_I4) {
            const bool checked = SendMessageW(button_, BM_GETCHECK, 0, 0) == BST_CHECKED;
            state->lVal =
                checked ? (state->lVal | STATE_SYSTEM_CHECKED) : (state->lVal & ~STATE_SYSTEM_CHECKED);
        }
        return result;
    }

    // The standard proxy's.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        // The IDispatch calls pass through unchanged.
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override
    {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override
    {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception, argumentError);
    }
    // Parent, children, location, navigation, hit testing and actions stay with the proxy, so a
    // client still finds the button's window through it.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override
    {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return standard_->accDoDefaultAction(child);
    }
    // Setters go to the proxy too, so a name set here does not change what get_accName returns for
    // the button itself.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return standard_->put_accValue(child, value);
    }

private:
    // The destructor is private, so only Release can delete the object; it gives back the proxy
    // reference taken at construction.
    ~RuleButtonAccessible() { standard_->Release(); }

    // Starts at 1, the reference held by the creating code.
    std::atomic<ULONG> references_{1};
    HWND button_;
    IAccessible* standard_;
    std::wstring name_;
};

}  // namespace

LRESULT answerRuleButtonObject(HWND button, const std::wstring& name, WPARAM flags)
{
    const Oleacc* library = oleacc();
    IAccessible* standard = nullptr;
    // On either failure no wrapper is made and nothing is handed out.
    if (!library || FAILED(library->createStandard(button, OBJID_CLIENT, __uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&standard)))) {
        return 0;  // the system's own answer, as without this object
    }
    // The proxy's reference passes to the new object, which starts with a count of 1.
    auto* object = new RuleButtonAccessible(button, standard, name);
    // flags is the WM_GETOBJECT wParam, passed on as received.
    const LRESULT answer = library->answerWith(__uuidof(IAccessible), flags, object);
    object->Release();  // the answer holds its own reference
    return answer;
}

}  // namespace quendal
