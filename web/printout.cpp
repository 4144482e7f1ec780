#include "printout.h"

#include "result_sentence.h"

namespace quendal {

namespace {

void setText(dom::JsValue& element, const std::string& text)
{
    if (element["textContent"].asString() != text) {
        element.set("textContent", text);
    }
}

}  // namespace

Printout::Printout()
    : sentence_(dom::byId("printout-sentence")), start_(dom::byId("printout-start")),
      end_(dom::byId("printout-end")), duration_(dom::byId("printout-duration")),
      interval_(dom::byId("printout-interval")), rule_(dom::byId("printout-rule")),
      printed_(dom::byId("printout-printed")), link_(dom::byId("printout-link"))
{
}

void Printout::show(const CalculatorForm& form, const std::string& ruleWords, const std::string& link)
{
    setText(sentence_, fromGbk(resultSentence(form)));
    setText(start_, sentenceDate(form.startDate()));
    setText(end_, sentenceDate(form.endDate()));
    setText(duration_, fromGbk(form.durationText()));
    setText(interval_, fromGbk(form.intervalText()));
    setText(rule_, ruleWords);
    setText(printed_, sentenceDate(currentDateTime()));
    setText(link_, link);
}

}  // namespace quendal
