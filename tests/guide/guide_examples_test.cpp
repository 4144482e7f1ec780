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

#include "form/duration_entry.h"
#include "words/explanations.h"
#include "memory_form.h"
#include "calendar/official_calendar.h"
#include "words/period_deadline.h"
#include "words/result_sentence.h"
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

// The periods the guide works out, as the page's 期限计算 computes them: the
// last day in the first line, and an extension past a rest day, in the
// second, exactly where the guide gives one.
TEST(GuideExamples, PeriodsAreWhatThePeriodSectionComputes)
{
    const std::vector<Element> examples =
        elementsIn(sectionOf(guideText(), "workdays"), "<li class=\"period-example\" data-unit=\"", "</li>");
    std::map<std::string, int> seen;
    for (const Element& example : examples) {
        SCOPED_TRACE(example.content);
        const Figures figures = figuresIn(example.content);
        ASSERT_TRUE(example.value == "day" || example.value == "workday") << example.value;
        ASSERT_TRUE(figures.count("n") && figures.count("last"));
        const auto from = partsFromDate(givenDate(figures, "from", 0));
        ASSERT_TRUE(from.has_value());
        const Period period{*from, std::stoi(figures.at("n")),
                            example.value == "day" ? PeriodUnit::calendarDays : PeriodUnit::workdays};
        const PeriodOutcome outcome = periodOutcome(period);
        const std::vector<std::string>& lines = outcome.lines;
        ASSERT_TRUE(outcome.days.has_value());
        EXPECT_NE(lines[0].find(figures.at("last")), std::string::npos) << lines[0];
        const bool extended = figures.count("extended") > 0;
        EXPECT_EQ(outcome.days->moved.has_value(), extended);
        if (extended && lines.size() > 1) {
            EXPECT_NE(lines[1].find(figures.at("extended")), std::string::npos) << lines[1];
        }
        ++seen[example.value + (extended ? "+extended" : "")];
    }
    EXPECT_GT(seen["day"], 0) << "no period that ends on a working day";
    EXPECT_GT(seen["day+extended"], 0) << "no period extended past a rest day";
    EXPECT_GT(seen["workday"], 0) << "no period in working days";
}

TEST(GuideExamples, GiveTheCalendarsYearsAndWhatItSaysBeyondThem)
{
    const std::vector<Element> parts = elementsIn(sectionOf(guideText(), "workdays"), "<p data-part=\"", "</p>");
    ASSERT_EQ(parts.size(), 1u);
    const Figures years = figuresIn(parts[0].content);
    EXPECT_EQ(years.at("first-covered-year"), std::to_string(firstCoveredYear()));
    EXPECT_EQ(years.at("last-covered-year"), std::to_string(lastCoveredYear()));
    const auto from = partsFromDate(givenDate(years, "uncovered-from", 0));
    ASSERT_TRUE(from.has_value());
    const std::vector<std::string> lines = periodOutcome(Period{*from, 5, PeriodUnit::workdays}).lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), years.at("uncovered-note")), lines.end());
}

}  // namespace
}  // namespace quendal
