#include "dom.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

#include <vector>

namespace quendal::dom {

namespace {

std::vector<EventSink*>& eventSinks()
{
    static std::vector<EventSink*> sinks;
    return sinks;
}

std::vector<std::function<void()>>& timerCallbacks()
{
    static std::vector<std::function<void()>> callbacks;
    return callbacks;
}

int slotOf(std::function<void()> callback)
{
    timerCallbacks().push_back(std::move(callback));
    return static_cast<int>(timerCallbacks().size() - 1);
}

}  // namespace

// Every event of the page reaches the module through this export, with the
// sink its listener was made for.
extern "C" EMSCRIPTEN_KEEPALIVE void quendal_dispatch_event(int sink, int eventHandle)
{
    JsValue event = JsValue::adopt(eventHandle);
    if (sink >= 0 && static_cast<std::size_t>(sink) < eventSinks().size()) {
        eventSinks()[static_cast<std::size_t>(sink)]->handleEvent(event["type"].asString(), event);
    }
}

// The browser's timers call this export directly: the banner's runs ten
// times a second.
extern "C" EMSCRIPTEN_KEEPALIVE void quendal_dispatch_timer(int slot)
{
    if (slot >= 0 && static_cast<std::size_t>(slot) < timerCallbacks().size()) {
        timerCallbacks()[static_cast<std::size_t>(slot)]();
    }
}

namespace {

EM_JS(void, quendal_listen, (int target, const char* type, int sink), {
    jsValue(target).addEventListener(UTF8ToString(type), (event) => _quendal_dispatch_event(sink, jsHandle(event)), true);
});

EM_JS(void, quendal_listen_window, (const char* type, int slot), {
    addEventListener(UTF8ToString(type), () => _quendal_dispatch_timer(slot));
});

EM_JS(int, quendal_set_timeout, (int slot, int milliseconds), {
    return setTimeout(() => _quendal_dispatch_timer(slot), milliseconds);
});

EM_JS(void, quendal_clear_timeout, (int timer), {
    clearTimeout(timer);
});

// The export is called through its name at each run: until its first call
// the name stands for a wrapper that allocates at every call.
EM_JS(void, quendal_set_interval, (int slot, int milliseconds), {
    setInterval(() => _quendal_dispatch_timer(slot), milliseconds);
});

// The value made from the number in JS: only the new string is allocated.
EM_JS(void, quendal_set_pixels, (int style, int property, int pixels), {
    jsValue(style)[jsValue(property)] = pixels + "px";
});

// Set in the next frame, in the layout that frame makes anyway: set now, it
// would make the browser lay out the page at once, over and over while the
// calculator writes its boxes.
EM_JS(void, quendal_scroll_to_start_before_paint, (int element), {
    const scrolled = jsValue(element);
    requestAnimationFrame(() => { scrolled.scrollLeft = 0; });
});

// Browsers limit how often a page may replace its address (WebKit throws
// after 100 times in 10 seconds): the address then lags behind, the page
// goes on.
EM_JS(void, quendal_replace_fragment, (const char* fragment), {
    try {
        history.replaceState(history.state, "", "#" + UTF8ToString(fragment));
    } catch (error) {
    }
});

// Read ten times a second by the banner: a number, no new object.
EM_JS(int, quendal_offset_width, (int element), {
    return jsValue(element).offsetWidth;
});

EM_JS(int, quendal_by_id, (const char* id), {
    return jsHandle(document.getElementById(UTF8ToString(id)));
});

EM_JS(int, quendal_is_visible, (int element), {
    const shown = jsValue(element);
    return shown.getClientRects().length > 0 && !shown.disabled;
});

}  // namespace

JsValue document()
{
    return JsValue::global("document");
}

JsValue byId(const char* id)
{
    return JsValue::adopt(quendal_by_id(id));
}

JsValue newElement(const char* tag, const char* className)
{
    JsValue made = document().call("createElement", std::string(tag));
    if (className) {
        made.set("className", std::string(className));
    }
    return made;
}

JsValue newTextElement(const char* tag, const char* className, const std::string& text)
{
    JsValue made = newElement(tag, className);
    made.set("textContent", text);
    return made;
}

JsValue toJs(const Text& gbk)
{
    return JsValue(fromGbk(gbk));
}

Text toText(const JsValue& string)
{
    return toGbk(string.asString());
}

int offsetWidth(const JsValue& element)
{
    return quendal_offset_width(element.handle());
}

void setStyle(const JsValue& element, const char* property, const char* value)
{
    element["style"].set(property, JsValue(value));
}

void setPixels(const JsValue& style, const JsValue& property, int pixels)
{
    quendal_set_pixels(style.handle(), property.handle(), pixels);
}

void scrollToStartBeforePaint(const JsValue& element)
{
    quendal_scroll_to_start_before_paint(element.handle());
}

bool isVisible(const JsValue& element)
{
    return quendal_is_visible(element.handle()) != 0;
}

void listen(const JsValue& target, std::initializer_list<const char*> types, EventSink& sink)
{
    eventSinks().push_back(&sink);
    const int sinkIndex = static_cast<int>(eventSinks().size() - 1);
    for (const char* type : types) {
        quendal_listen(target.handle(), type, sinkIndex);
    }
}

Timeout::Timeout(std::function<void()> callback) : slot_(slotOf(std::move(callback))) {}

void Timeout::start(int milliseconds)
{
    stop();
    timer_ = quendal_set_timeout(slot_, milliseconds);
}

void Timeout::stop()
{
    if (timer_ != 0) {
        quendal_clear_timeout(timer_);
        timer_ = 0;
    }
}

void every(int milliseconds, std::function<void()> callback)
{
    quendal_set_interval(slotOf(std::move(callback)), milliseconds);
}

void onWindowEvent(const char* type, std::function<void()> callback)
{
    quendal_listen_window(type, slotOf(std::move(callback)));
}

std::string locationFragment()
{
    return JsValue::global("location")["hash"].asString();
}

void replaceFragment(const std::string& fragment)
{
    quendal_replace_fragment(fragment.c_str());
}

}  // namespace quendal::dom
