#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "js_value.h"
#include "text/text.h"

namespace quendal::dom {

JsValue document();
JsValue byId(const char* id);

// A new element, with a class (none for nullptr) and, in the second form,
// its text.
JsValue newElement(const char* tag, const char* className = nullptr);
JsValue newTextElement(const char* tag, const char* className, const std::string& text);

// The calculator's GBK texts and the page's strings.
JsValue toJs(const Text& gbk);
Text toText(const JsValue& string);

// The element's laid-out width in whole CSS pixels.
int offsetWidth(const JsValue& element);

void setStyle(const JsValue& element, const char* property, const char* value);
// A whole number of CSS pixels into an element's style object. The banner
// writes one ten times a second: it keeps its style and the property's name
// as values made once, so that only the value itself is a new JS string.
void setPixels(const JsValue& style, const JsValue& property, int pixels);

// Scrolls a box back to the start of its text before the page is painted
// again.
void scrollToStartBeforePaint(const JsValue& element);

bool isVisible(const JsValue& element);

// The page's address's fragment as the address bar holds it ("#..." or
// empty), and its replacement without a new history entry.
std::string locationFragment();
void replaceFragment(const std::string& fragment);

// An event's listener.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void handleEvent(const std::string& type, JsValue& event) = 0;
};

// Sends the events of these types on target (in the capture phase, so before
// the target's own handling) to sink.
void listen(const JsValue& target, std::initializer_list<const char*> types, EventSink& sink);

// Runs callback after milliseconds, from the browser's event loop; a
// later start replaces the pending run.
class Timeout final {
public:
    explicit Timeout(std::function<void()> callback);
    void start(int milliseconds);
    void stop();

private:
    int slot_;
    int timer_ = 0;  // the browser's timer; its ids start at 1
};

// Runs callback on every event of this type at the window itself.
void onWindowEvent(const char* type, std::function<void()> callback);

// Runs callback every milliseconds.
void every(int milliseconds, std::function<void()> callback);

}  // namespace quendal::dom
