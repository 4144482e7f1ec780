#pragma once

#include <string>

#include "form/calculator_form.h"

namespace quendal {

// A date as the result sentence names it, in UTF-8: "2026年12月13日（星期日）";
// empty when the date is off the calendar.
std::string sentenceDate(DateValue date);

// The result the form shows, as one Chinese sentence to pass on (GBK):
// "开工日期 2026年12月13日（星期日），竣工日期 2027年1月26日（星期二），
// 工期 45 天（含开工、竣工当日），间隔 44 天。" The figures are given only when
// both day boxes agree with the calendar days the date boxes show; otherwise
// (出错！, a box without a figure, a duration not yet computed) the sentence
// says what is wrong, so a passed-on figure is never one day off.
Text resultSentence(const CalculatorForm& form);

}  // namespace quendal
