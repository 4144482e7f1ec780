#pragma once

#include <optional>

#include "dom.h"
#include "words/month_grid.h"

namespace quendal {

// The month calendars under 期限计算's result, one table a month, drawn as
// the core lays them out (periodMonthGrids): each day's number, its mark
// (休, 班) and its words (a holiday's name, the day's role in the period)
// as visible text, and the core's label as what a screen reader reads for
// the cell. Nothing while no period is computed.
class MonthGridView final {
public:
    MonthGridView();

    void show(const std::optional<PeriodDays>& days);

private:
    dom::JsValue container_;
    std::optional<PeriodDays> shown_;
};

}  // namespace quendal
