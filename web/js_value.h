#pragma once

#include <array>
#include <string>

namespace quendal::dom {

// A value of the page's JavaScript held by the module: an element, an event,
// a string. Each JsValue holds a slot of its own on the JavaScript side
// (web/js_values.js), freed when it goes; copying one takes a new slot for
// the same value.
class JsValue final {
public:
    JsValue() = default;  // undefined
    explicit JsValue(const std::string& text);
    explicit JsValue(const char* text);
    explicit JsValue(int number);
    explicit JsValue(bool flag);
    JsValue(const JsValue& other);
    JsValue(JsValue&& other) noexcept;
    JsValue& operator=(const JsValue& other);
    JsValue& operator=(JsValue&& other) noexcept;
    ~JsValue();

    static JsValue global(const char* name);
    // Takes over a slot the JavaScript side has filled for the module.
    static JsValue adopt(int handle);
    int handle() const { return handle_; }

    JsValue operator[](const char* property) const;
    template <typename T>
    void set(const char* property, const T& value) const
    {
        setValue(property, argument(value));
    }
    template <typename... Args>
    JsValue call(const char* method, const Args&... args) const
    {
        const std::array<JsValue, sizeof...(Args)> values{argument(args)...};
        std::array<int, sizeof...(Args)> handles{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            handles[i] = values[i].handle_;
        }
        return callWith(method, handles.data(), static_cast<int>(handles.size()));
    }

    std::string asString() const;
    int asInt() const;
    bool asBool() const;
    bool isNull() const { return handle_ == nullHandle; }
    bool isString() const;
    bool isInstanceOf(const char* constructorName) const;
    bool strictlyEquals(const JsValue& other) const;

private:
    static constexpr int undefinedHandle = 0;
    static constexpr int nullHandle = 1;

    static const JsValue& argument(const JsValue& value) { return value; }
    template <typename T>
    static JsValue argument(const T& value)
    {
        return JsValue(value);
    }
    void setValue(const char* property, const JsValue& value) const;
    JsValue callWith(const char* method, const int* handles, int count) const;

    int handle_ = undefinedHandle;
};

}  // namespace quendal::dom
