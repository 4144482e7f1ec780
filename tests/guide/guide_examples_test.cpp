// The worked examples of the user's guide, done again on the core: every
// figure that the guide marks must be what the window shows after the user
// has done what the example says. The guide is read as its reader reads it:
// each figure is the visible text of its element.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/calendar_day.h"
#include "form/duration_entry.h"
#include "words/explanations.h"
#include "memory_form.h"
#include "calendar/official_calendar.h"
#include "words/month_grid.h"
#include "words/period_deadline.h"
#include "words/result_sentence.h"
#include "words/span_holidays.h"
#include "words/workdays_words.h"

namespace quendal {
namespace {

// Role ("start", "end", "duration", "interval", ...) to the text shown.
using Figures = std::map<std::string, std::string>;

struct Example {
    int rule;
    std::string html;
    Figures figures;
};

std::string guideText()
{
    std::ifstream in(QUENDAL_GUIDE_PATH, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << QUENDAL_GUIDE_PATH;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An element of the guide as written there: <open...value">content</close>.
struct Element {
    std::string value;
    std::string content;
};

std::vector<Element> elementsIn(const std::string& html, const std::string& open, const std::string& close)
{
    std::vector<Element> elements;
    for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at)) {
        const std::size_t valueStart = at + open.size();
        const std::size_t valueEnd = html.find("\">", valueStart);
        const std::size_t contentEnd = valueEnd == std::string::npos ? valueEnd : html.find(close, valueEnd);
        if (contentEnd == std::string::npos) {
            ADD_FAILURE() << "an unclosed " << open;
            break;
        }
        elements.push_back({html.substr(valueStart, valueEnd - valueStart),
                            html.substr(valueEnd + 2, contentEnd - valueEnd - 2)});
        at = contentEnd + close.size();
    }
    return elements;
}

Figures figuresIn(const std::string& html)
{
    Figures figures;
    for (const Element& figure : elementsIn(html, "<span data-figure=\"", "</span>")) {
        // Plain text only, so the element's content is what the reader sees.
        EXPECT_EQ(figure.content.find_first_of("<&"), std::string::npos)
            << "markup in the figure " << figure.content;
        EXPECT_TRUE(figures.emplace(figure.value, figure.content).second)
            << "a second " << figure.value << " in " << html;
    }
    return figures;
}

std::vector<Example> examplesIn(const std::string& guide)
{
    std::vector<Example> examples;
    for (const Element& paragraph : elementsIn(guide, "<p class=\"example\" data-rule=\"", "</p>")) {
        const bool known = paragraph.value == "1" || paragraph.value == "2" || paragraph.value == "3";
        EXPECT_TRUE(known) << "an example of rule " << paragraph.value;
        examples.push_back(
            {known ? paragraph.value[0] - '0' : 0, paragraph.content, figuresIn(paragraph.content)});
    }
    return examples;
}

// A paragraph <p data-part="name"> of a section, which must have exactly one.
std::string partOf(const std::string& section, const std::string& name)
{
    std::vector<std::string> found;
    for (const Element& part : elementsIn(section, "<p data-part=\"", "</p>")) {
        if (part.value == name) {
            found.push_back(part.content);
        }
    }
    EXPECT_EQ(found.size(), 1u) << "paragraphs " << name;
    return found.empty() ? std::string{} : found.front();
}

// The attributes of an element's opening tag written as name="value" ...,
// the last value without its closing quote as elementsIn leaves it.
std::map<std::string, std::string> attributesIn(const std::string& tag)
{
    std::map<std::string, std::string> attributes;
    const std::string text = tag + "\"";
    for (std::size_t at = 0;;) {
        const std::size_t equals = text.find("=\"", at);
        if (equals == std::string::npos) {
            break;
        }
        const std::size_t nameStart = text.find_first_not_of(' ', at);
        const std::size_t valueEnd = text.find('"', equals + 2);
        EXPECT_TRUE(attributes
                        .emplace(text.substr(nameStart, equals - nameStart),
                                 text.substr(equals + 2, valueEnd - equals - 2))
                        .second)
            << tag;
        at = valueEnd + 1;
    }
    return attributes;
}

std::string sectionOf(const std::string& guide, const std::string& id)
{
    for (const Element& section : elementsIn(guide, "<section id=\"", "</section>")) {
        if (section.value == id) {
            return section.content;
        }
    }
    ADD_FAILURE() << "no section " << id;
    return {};
}

// The date a guide's "2027年3月1日（星期一）" names, at a time of day as a
// date box holds one; its weekday is checked by the comparison afterwards.
DateValue givenDate(const Figures& figures, const std::string& role, std::uint16_t hour = 9)
{
    const auto found = figures.find(role);
    unsigned year = 0;
    unsigned month = 0;
    unsigned day = 0;
    if (found == figures.end() ||
        std::sscanf(found->second.c_str(), "%u年%u月%u日", &year, &month, &day) != 3 || year > 9999 ||
        month > 12 || day > 31) {
        ADD_FAILURE() << "the example gives no " << role << " date";
        return 0.0;
    }
    const auto value = dateFromParts({static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                      static_cast<std::uint16_t>(day), hour, 0, 0});
    EXPECT_TRUE(value.has_value()) << found->second;
    return value.value_or(0.0);
}

// What the window shows after the user has done what the example says:
// rule 1 picks both dates; rules 2 and 3 one date, then type the duration
// and press Enter.
Figures computed(const Example& example)
{
    const auto rule = static_cast<CalcRule>(example.rule);
    const DateValue given =
        givenDate(example.figures, rule == CalcRule::fromEndAndDuration ? "end" : "start");
    testing::MemoryForm form{given,
                             rule == CalcRule::fromBothDates ? givenDate(example.figures, "end") : given};
    form.clickRuleButton(rule);
    if (rule != CalcRule::fromBothDates) {
        const auto duration = example.figures.find("duration");
        if (duration == example.figures.end()) {
            ADD_FAILURE() << "the example gives no duration";
            return {};
        }
        for (char c : duration->second) {
            form.typeCharacter(c);
        }
        form.pressKey(enterKeyCode);
    }
    Figures shown{{"start", sentenceDate(form.startDate())},
                  {"end", sentenceDate(form.endDate())},
                  {"duration", fromGbk(form.durationText())},
                  {"interval", fromGbk(form.intervalText())}};
    if (example.figures.count("workdays")) {
        const auto workdays = formWorkdays(form);
        shown.emplace("workdays", workdays ? workdaysPhrase(*workdays) : "(none)");
    }
    if (example.figures.count("holidays")) {
        shown.emplace("holidays", formHolidaysLine(form));
    }
    return shown;
}

TEST(GuideExamples, AreWhatTheCalculatorComputes)
{
    const std::vector<Example> examples = examplesIn(guideText());
    for (const CalcRule rule : allRules) {
        const auto forRule = [rule](const Example& e) { return e.rule == static_cast<int>(rule); };
        EXPECT_TRUE(std::any_of(examples.begin(), examples.end(), forRule))
            << "no worked example of rule " << static_cast<int>(rule);
    }
    for (const Example& example : examples) {
        SCOPED_TRACE(example.html);
        if (example.rule == 0) {
            continue;
        }
        EXPECT_EQ(example.figures, computed(example));
    }
}

TEST(GuideExamples, GiveTheCalendarsRange)
{
    const Figures range = figuresIn(sectionOf(guideText(), "range"));
    EXPECT_EQ(range, (Figures{{"first-day", dayNames(minDateValue)->date},
                              {"last-day", dayNames(maxDateValue)->date}}));
}

// A day as the period's lines and the guide write it: "2026年10月5日（星期一）".
std::string dayText(const DateParts& day)
{
    return sentenceDate(dateFromParts(day).value_or(0.0));
}

// The periods the guide works out, as 期限计算 computes them: the day found
// (the last day, or counted back the latest day) in the first line; in the
// second, exactly where the guide gives one, forward the working day a rest
// day extends to ("extended"), back the last working day before a rest day
// ("latest-workday"). data-unit names the unit, data-dir="before" counts
// back, as a link does.
TEST(GuideExamples, PeriodsAreWhatThePeriodSectionComputes)
{
    const std::map<std::string, PeriodUnit> units{{"day", PeriodUnit::calendarDays},
                                                  {"workday", PeriodUnit::workdays},
                                                  {"month", PeriodUnit::months},
                                                  {"year", PeriodUnit::years}};
    const std::vector<Element> examples =
        elementsIn(sectionOf(guideText(), "workdays"), "<li class=\"period-example\" ", "</li>");
    std::map<std::string, int> seen;
    for (const Element& example : examples) {
        SCOPED_TRACE(example.content);
        const std::map<std::string, std::string> attributes = attributesIn(example.value);
        const auto unit = attributes.find("data-unit");
        ASSERT_TRUE(unit != attributes.end() && units.count(unit->second)) << example.value;
        const auto direction = attributes.find("data-dir");
        const bool back = direction != attributes.end();
        if (back) {
            ASSERT_EQ(direction->second, "before");
        }
        ASSERT_EQ(attributes.size(), back ? 2u : 1u) << example.value;
        const Figures figures = figuresIn(example.content);
        ASSERT_TRUE(figures.count("n") && figures.count("last"));
        const auto from = partsFromDate(givenDate(figures, "from", 0));
        ASSERT_TRUE(from.has_value());
        const Period period{*from, std::stoi(figures.at("n")), units.at(unit->second),
                            back ? PeriodDirection::before : PeriodDirection::after};
        const PeriodOutcome outcome = periodOutcome(period);
        const std::vector<std::string>& lines = outcome.lines;
        ASSERT_TRUE(outcome.days.has_value()) << lines.at(0);
        EXPECT_EQ(dayText(outcome.days->found), figures.at("last"));
        EXPECT_NE(lines[0].find(figures.at("last")), std::string::npos) << lines[0];
        const std::string movedRole = back ? "latest-workday" : "extended";
        EXPECT_EQ(figures.count(back ? "extended" : "latest-workday"), 0u)
            << (back ? "an extension counted back" : "a latest working day counted forward");
        const bool moved = figures.count(movedRole) > 0;
        EXPECT_EQ(outcome.days->moved.has_value(), moved);
        if (moved && outcome.days->moved) {
            EXPECT_EQ(dayText(*outcome.days->moved), figures.at(movedRole));
            ASSERT_GT(lines.size(), 1u);
            EXPECT_NE(lines[1].find(figures.at(movedRole)), std::string::npos) << lines[1];
        }
        ++seen[unit->second];
        if (unit->second == "day" && !back) {
            ++seen[moved ? "day extended" : "day on a working day"];
        }
        if (back) {
            ++seen[moved ? "back onto a rest day" : "back"];
        }
    }
    EXPECT_GT(seen["day on a working day"], 0) << "no period that ends on a working day";
    EXPECT_GT(seen["day extended"], 0) << "no period extended past a rest day";
    EXPECT_GT(seen["workday"], 0) << "no period in working days";
    EXPECT_GT(seen["month"], 0) << "no period in months";
    EXPECT_GT(seen["year"], 0) << "no period in years";
    EXPECT_GT(seen["back"] + seen["back onto a rest day"], 0) << "no period counted back";
    EXPECT_GT(seen["back onto a rest day"], 0) << "no period counted back onto a rest day";
}

// The marks of the page's month calendar, on the days the guide names: a
// day off with its holiday's name, and a make-up working day, a weekend day.
TEST(GuideExamples, NameTheMonthCalendarsMarks)
{
    const Figures figures = figuresIn(partOf(sectionOf(guideText(), "workdays"), "grid"));
    const auto cellOf = [&figures](const std::string& role) {
        const auto day = partsFromDate(givenDate(figures, role, 0));
        EXPECT_TRUE(day.has_value()) << role;
        GridDay found;
        if (!day) {
            return found;
        }
        EXPECT_EQ(dayText(*day), figures.at(role));
        for (const auto& week : monthGrid(day->year, day->month, PeriodDays{*day, *day, std::nullopt}).weeks) {
            for (const GridDay& cell : week) {
                if (cell.day == day->day) {
                    found = cell;
                }
            }
        }
        EXPECT_EQ(found.day, day->day) << role << " not in its month";
        return found;
    };
    const GridDay dayOff = cellOf("day-off");
    EXPECT_EQ(dayOff.mark, DayMark::dayOff);
    EXPECT_EQ(dayOff.markText, "休");
    EXPECT_EQ(dayOff.holiday, figures.at("holiday"));
    const GridDay makeup = cellOf("makeup-day");
    EXPECT_EQ(makeup.mark, DayMark::makeupWorkday);
    EXPECT_EQ(makeup.markText, "班");
    EXPECT_TRUE(makeup.weekend);
}

TEST(GuideExamples, GiveTheCalendarsYearsAndWhatItSaysBeyondThem)
{
    const Figures years = figuresIn(partOf(sectionOf(guideText(), "workdays"), "years"));
    EXPECT_EQ(years.at("first-covered-year"), std::to_string(firstCoveredYear()));
    EXPECT_EQ(years.at("last-covered-year"), std::to_string(lastCoveredYear()));
    const auto from = partsFromDate(givenDate(years, "uncovered-from", 0));
    ASSERT_TRUE(from.has_value());
    const std::vector<std::string> lines = periodOutcome(Period{*from, 5, PeriodUnit::workdays}).lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), years.at("uncovered-note")), lines.end());
}

}  // namespace
}  // namespace quendal
