/*
 * Each JsValue owns one handle into the JavaScript side's slots and releases it in its destructor.
 * Copies ask for a new slot, while moves hand the handle over. Property reads, calls and globals
 * come back as new handles that adopt takes over without another copy. Strings, numbers and flags
 * cross as handles made here or read out through the JavaScript side's queries.
 */
#include "js_value.h"

#include <utility>

// The JavaScript side, web/js_values.js.
extern "C" {
void quendal_js_release(int handle);
int quendal_js_copy(int handle);
int quendal_js_string(const char* text, int length);
int quendal_js_number(int number);
int quendal_js_boolean(int flag);
int quendal_js_global(const char* name);
int quendal_js_get(int handle, const char* property);
void quendal_js_set(int handle, const char* property, int value);
int quendal_js_call(int handle, const char* method, const int* argumentHandles, int count);
int quendal_js_int_of(int handle);
int quendal_js_truth_of(int handle);
int quendal_js_is_string(int handle);
int quendal_js_is_instance_of(int handle, const char* constructorName);
int quendal_js_strictly_equal(int first, int second);
int quendal_js_utf8_length(int handle);
void quendal_js_utf8_copy(int handle, char* buffer, int size);
}

namespace quendal::dom {

JsValue::JsValue(const std::string& text)
    : handle_(quendal_js_string(text.data(), static_cast<int>(text.size())))
{
}

JsValue::JsValue(const char* text) : JsValue(std::string(text)) {}

JsValue::JsValue(int number) : handle_(quendal_js_number(number)) {}

JsValue::JsValue(bool flag) : handle_(quendal_js_boolean(flag ? 1 : 0)) {}

JsValue::JsValue(const JsValue& other) : handle_(quendal_js_copy(other.handle_)) {}

// The moved-from value is left holding the undefined handle, so its destructor does not release
// the slot now owned here.
JsValue::JsValue(JsValue&& other) noexcept : handle_(std::exchange(other.handle_, undefinedHandle)) {}

JsValue& JsValue::operator=(const JsValue& other)
{
    // The copy takes a new slot and is then move-assigned in, so the old handle ends up in the
    // temporary and is released when the statement ends.
    if (this != &other) {
        *this = JsValue(other);
    }
    return *this;
}

JsValue& JsValue::operator=(JsValue&& other) noexcept
{
    // Swapping hands this value's old handle to other, whose destructor releases it.
    std::swap(handle_, other.handle_);
    return *this;
}

JsValue::~JsValue()
{
    quendal_js_release(handle_);
}

JsValue JsValue::global(const char* name)
{
    return adopt(quendal_js_global(name));
}

JsValue JsValue::adopt(int handle)
{
    // The default value's undefined handle is overwritten, not released, so the adopted slot is
    // the only one this value holds.
    JsValue value;
    value.handle_ = handle;
    return value;
}

JsValue JsValue::operator[](const char* property) const
{
    return adopt(quendal_js_get(handle_, property));
}

void JsValue::setValue(const char* property, const JsValue& value) const
{
    quendal_js_set(handle_, property, value.handle_);
}

JsValue JsValue::callWith(const char* method, const int* handles, int count) const
{
    return adopt(quendal_js_call(handle_, method, handles, count));
}

std::string JsValue::asString() const
{
    // The UTF-8 length is in bytes: for "ab" the string gets 2 characters and the copy is told a
    // size of 3.
    std::string text(static_cast<std::size_t>(quendal_js_utf8_length(handle_)), '\0');
    // The terminator goes where std::string keeps its own.
    quendal_js_utf8_copy(handle_, text.data(), static_cast<int>(text.size()) + 1);
    return text;
}

int JsValue::asInt() const
{
    return quendal_js_int_of(handle_);
}

bool JsValue::asBool() const
{
    return quendal_js_truth_of(handle_) != 0;
}

bool JsValue::isString() const
{
    return quendal_js_is_string(handle_) != 0;
}

bool JsValue::isInstanceOf(const char* constructorName) const
{
    return quendal_js_is_instance_of(handle_, constructorName) != 0;
}

bool JsValue::strictlyEquals(const JsValue& other) const
{
    return quendal_js_strictly_equal(handle_, other.handle_) != 0;
}

}  // namespace quendal::dom
