#include "dom.h"

#include <emscripten/bind.h>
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

// The listener's sink is named by a data attribute of the element that
// listens, read from the event's current target.
void dispatchEvent(val event)
{
    const val slot = event["currentTarget"]["dataset"]["sink"];
    if (slot.isUndefined()) {
        return;
    }
    const std::size_t index = static_cast<std::size_t>(std::stoul(slot.as<std::string>()));
    if (index < eventSinks().size()) {
        eventSinks()[index]->handleEvent(event["type"].as<std::string>(), event);
    }
}

}  // namespace

// The browser's timers call this export with no embind in between: an
// embind function's call allocates on the JS heap, and the banner's timer
// runs ten times a second.
extern "C" EMSCRIPTEN_KEEPALIVE void quendal_dispatch_timer(int slot)
{
    if (slot >= 0 && static_cast<std::size_t>(slot) < timerCallbacks().size()) {
        timerCallbacks()[static_cast<std::size_t>(slot)]();
    }
}

namespace {

// Calls the export through the loader's name for it, which stands for a
// wrapper (one more allocation a call) only until the first call and for
// the export itself from then on.
EM_JS(emscripten::EM_VAL, quendal_timer_dispatcher, (), {
    return Emval.toHandle((slot) => _quendal_dispatch_timer(slot));
});

// The value made from the number in JS: through embind it would be a C
// string read back into a JS string character by character.
EM_JS(void, quendal_set_pixels, (emscripten::EM_VAL style, emscripten::EM_VAL property, int pixels), {
    Emval.toValue(style)[Emval.toValue(property)] = pixels + "px";
});

// Set in the next frame, in the layout that frame makes anyway: set now, it
// would make the browser lay out the page at once, over and over while the
// calculator writes its boxes.
EM_JS(void, quendal_scroll_to_start_before_paint, (emscripten::EM_VAL element), {
    const scrolled = Emval.toValue(element);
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

// Read ten times a second by the banner: through embind each read made the
// property's name into a JS string anew.
EM_JS(int, quendal_offset_width, (emscripten::EM_VAL element), {
    return Emval.toValue(element).offsetWidth;
});

EM_JS(void, quendal_listen_window, (const char* type, int slot), {
    addEventListener(UTF8ToString(type), () => _quendal_dispatch_timer(slot));
});

val timerDispatcher()
{
    return val::take_ownership(quendal_timer_dispatcher());
}

}  // namespace

EMSCRIPTEN_BINDINGS(quendal_dom)
{
    emscripten::function("dispatchEvent", &dispatchEvent);
}

val document()
{
    return val::global("document");
}

val byId(const std::string& id)
{
    return document().call<val>("getElementById", id);
}

val toJs(const Text& gbk)
{
    return val(fromGbk(gbk));
}

Text toText(const val& string)
{
    return toGbk(string.as<std::string>());
}

int offsetWidth(const val& element)
{
    return quendal_offset_width(element.as_handle());
}

void setStyle(val& element, const char* property, const char* value)
{
    element["style"].set(property, val(value));
}

void setPixels(val& style, const val& property, int pixels)
{
    quendal_set_pixels(style.as_handle(), property.as_handle(), pixels);
}

void scrollToStartBeforePaint(const val& element)
{
    quendal_scroll_to_start_before_paint(element.as_handle());
}

bool isVisible(const val& element)
{
    return element.call<val>("getClientRects")["length"].as<int>() > 0 && !element["disabled"].as<bool>();
}

void listen(val& target, std::initializer_list<const char*> types, EventSink& sink)
{
    eventSinks().push_back(&sink);
    target["dataset"].set("sink", val(std::to_string(eventSinks().size() - 1)));
    const val listener = val::module_property("dispatchEvent");
    for (const char* type : types) {
        target.call<void>("addEventListener", val(type), listener, val(true));
    }
}

Timeout::Timeout(std::function<void()> callback) : slot_(slotOf(std::move(callback))) {}

void Timeout::start(int milliseconds)
{
    stop();
    handle_ = val::global("setTimeout")(timerDispatcher(), milliseconds, slot_);
}

void Timeout::stop()
{
    if (!handle_.isNull()) {
        val::global("clearTimeout")(handle_);
        handle_ = val::null();
    }
}

void every(int milliseconds, std::function<void()> callback)
{
    val::global("setInterval")(timerDispatcher(), milliseconds,
                               slotOf(std::move(callback)));
}

void onWindowEvent(const char* type, std::function<void()> callback)
{
    quendal_listen_window(type, slotOf(std::move(callback)));
}

std::string locationFragment()
{
    return val::global("location")["hash"].as<std::string>();
}

void replaceFragment(const std::string& fragment)
{
    quendal_replace_fragment(fragment.c_str());
}

}  // namespace quendal::dom
