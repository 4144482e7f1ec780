#include "words/printout_lines.h"

#include "words/result_sentence.h"
#include "form/window_layout.h"
#include "words/workdays_words.h"

namespace quendal {

namespace {

std::string chosenRuleWords(const CalculatorForm& form)
{
    for (const CalcRule rule : allRules) {
        if (form.ruleChecked(rule)) {
            return layoutControl(ruleLabelId(rule)).text;
        }
    }
    return {};
}

}  // namespace

std::vector<PrintoutLine> calculationPrintoutLines(const CalculatorForm& form)
{
    std::vector<PrintoutLine> lines{
        {"", fromGbk(resultSentence(form))},
        {"开工日期", sentenceDate(form.startDate())},
        {"竣工日期", sentenceDate(form.endDate())},
        {"工期天数", fromGbk(form.durationText())},
    };
    if (const auto workdays = formWorkdays(form)) {
        lines.push_back({"其中工作日", workdaysAmount(*workdays)});
    }
    lines.push_back({"间隔天数", fromGbk(form.intervalText())});
    lines.push_back({"计算方法", chosenRuleWords(form)});
    return lines;
}

std::vector<PrintoutLine> printoutLines(std::vector<PrintoutLine> results, DateValue printedOn,
                                        const std::string& link)
{
    results.push_back({"打印日期", sentenceDate(printedOn)});
    results.push_back({"链接", link});
    return results;
}

}  // namespace quendal
