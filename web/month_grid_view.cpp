/*
 * Builds one table per month of a computed period inside the page's period-grids container. show
 * compares the period with the one last shown. It rebuilds only when they differ, with one table
 * per grid that periodMonthGrids gives. Each table has a caption, a weekday head row and one row
 * per week of dayCell cells.
 */
#include "month_grid_view.h"

#include <cstddef>
#include <string>

namespace quendal {

namespace {

// What is seen, left out of what a screen reader reads (the label says it
// in full), and the label itself, read but not seen: one reading of the
// cell in every engine, rather than a label that some readers give and
// others skip on an element that takes no focus.
void appendSeenAndRead(const dom::JsValue& parent, const dom::JsValue& seen, const std::string& read)
{
    seen.call("setAttribute", std::string("aria-hidden"), std::string("true"));
    parent.call("append", seen);
    parent.call("append", dom::newTextElement("span", "visually-hidden", read));
}

dom::JsValue headRow()
{
    dom::JsValue row = dom::newElement("tr");
    // gridWeekdayNames is read with the same index, so it must list the full names in the same
    // order as the heads.
    for (std::size_t i = 0; i < gridWeekdayHeads().size(); ++i) {
        dom::JsValue head = dom::newElement("th");
        head.set("scope", std::string("col"));
        appendSeenAndRead(head, dom::newTextElement("span", nullptr, gridWeekdayHeads()[i]),
                          gridWeekdayNames()[i]);
        row.call("append", head);
    }
    return row;
}

std::string cellClasses(const GridDay& day)
{
    // Classes are joined by single spaces with none leading: a weekend day off with a role gives
    // "weekend day-off has-role", and a plain weekday gives an empty string.
    std::string classes = day.weekend ? "weekend" : "";
    const auto add = [&classes](const char* name) {
        classes += (classes.empty() ? "" : " ") + std::string(name);
    };
    if (day.mark == DayMark::dayOff) {
        add("day-off");
    } else if (day.mark == DayMark::makeupWorkday) {
        add("makeup-workday");
    }
    if (!day.role.empty()) {
        add("has-role");
    }
    return classes;
}

dom::JsValue dayCell(const GridDay& day)
{
    dom::JsValue cell = dom::newElement("td");
    // Such a cell gets no class and no content, only its place in the week's row.
    if (day.day == 0) {
        return cell;  // outside the month
    }
    // className is set only when there is a class, so plain weekdays carry no empty class
    // attribute.
    if (const std::string classes = cellClasses(day); !classes.empty()) {
        cell.set("className", classes);
    }
    dom::JsValue seen = dom::newElement("span");
    seen.call("append", dom::newTextElement("span", "day-number", std::to_string(day.day)));
    if (!day.markText.empty()) {
        seen.call("append", dom::newTextElement("span", "day-mark", day.markText));
    }
    if (!day.holiday.empty()) {
        seen.call("append", dom::newTextElement("span", "day-holiday", day.holiday));
    }
    if (!day.role.empty()) {
        seen.call("append", dom::newTextElement("span", "day-role", day.role));
    }
    appendSeenAndRead(cell, seen, day.label);
    return cell;
}

dom::JsValue monthTable(const MonthGrid& grid)
{
    dom::JsValue table = dom::newElement("table", "month-grid");
    table.call("append", dom::newTextElement("caption", nullptr, grid.caption));
    dom::JsValue head = dom::newElement("thead");
    head.call("append", headRow());
    table.call("append", head);
    dom::JsValue body = dom::newElement("tbody");
    for (const auto& week : grid.weeks) {
        dom::JsValue row = dom::newElement("tr");
        for (const GridDay& day : week) {
            row.call("append", dayCell(day));
        }
        body.call("append", row);
    }
    table.call("append", body);
    return table;
}

}  // namespace

MonthGridView::MonthGridView() : container_(dom::byId("period-grids")) {}

void MonthGridView::show(const std::optional<PeriodDays>& days)
{
    // Equal periods, two empty ones included, leave the tables untouched, so repeated calls with
    // an unchanged outcome rebuild nothing.
    if (days == shown_) {
        return;
    }
    shown_ = days;
    // With no arguments replaceChildren removes every table, so a period that becomes empty leaves
    // the container bare.
    container_.call("replaceChildren");
    if (!days) {
        return;
    }
    for (const MonthGrid& grid : periodMonthGrids(*days)) {
        container_.call("append", monthTable(grid));
    }
}

}  // namespace quendal
