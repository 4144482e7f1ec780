#include "below_form.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

#include <utility>
#include <vector>

#include "dom.h"
#include "words/printout_lines.h"
#include "words/result_sentence.h"

namespace quendal {

namespace {

// The window event that says the page has been painted since it was asked for.
constexpr const char* paintedEvent = "quendal-painted";

// A task queued from a frame's callback runs once that frame is rendered.
EM_JS(void, quendal_signal_after_next_paint, (const char* type), {
    const name = UTF8ToString(type);
    requestAnimationFrame(() => setTimeout(() => dispatchEvent(new Event(name))));
});

}  // namespace

BelowForm::BelowForm(const CalculatorForm& form) : form_(form) {}

void BelowForm::open(const std::optional<Period>& linked, bool writeBack)
{
    linkedPeriod_ = linked;
    periodFrom_ = form_.startDate();
    writeBack_ = writeBack;
}

void BelowForm::buildAfterFirstPaint()
{
    dom::onWindowEvent(paintedEvent, [this] { build(); });
    dom::onWindowEvent("load", [this] { build(); });
    quendal_signal_after_next_paint(paintedEvent);
}

void BelowForm::build()
{
    if (period_) {
        return;
    }
    period_.emplace([this] {
        updateAddress();
        refreshPrintout();
    });
    period_->start(periodFrom_, linkedPeriod_);
    // The address stands for this state from now on.
    addressLink_ = pageLinkOf(form_, period_->outcome().period);
    if (writeBack_) {
        dom::replaceFragment(addressLink_);
    }
    workingDays_.show(form_);
    refreshPrintout();
}

void BelowForm::follow()
{
    if (!period_) {
        return;  // shows the state as it is when it is built
    }
    workingDays_.show(form_);
    updateAddress();
    refreshPrintout();
}

void BelowForm::refreshPrintout()
{
    std::vector<PrintoutLine> results = calculationPrintoutLines(form_);
    for (PrintoutLine& line : periodPrintoutLines(period_->outcome())) {
        results.push_back(std::move(line));
    }
    printout_.show(printoutLines(std::move(results), currentDateTime(), calculationAddress()));
}

std::string BelowForm::sentence() const
{
    return fromGbk(resultSentence(form_)) + periodSentence(period_->outcome());
}

std::string BelowForm::calculationAddress() const
{
    const std::string address = dom::JsValue::global("location")["href"].asString();
    return address.substr(0, address.find('#')) + "#" + pageLinkOf(form_, period_->outcome().period);
}

// The address bar holds the current calculation, so that a bookmark or a
// copied address opens it again; an address without one stays so until the
// user changes something.
void BelowForm::updateAddress()
{
    std::string link = pageLinkOf(form_, period_->outcome().period);
    if (link != addressLink_) {
        addressLink_ = std::move(link);
        dom::replaceFragment(addressLink_);
    }
}

}  // namespace quendal
