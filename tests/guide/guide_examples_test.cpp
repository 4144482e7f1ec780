// The worked examples of the user's guide, done again on the core: every
// figure that the guide marks must be what the window shows after the user
// has done what the example says. The guide is read as its reader reads it:
// each figure is the visible text of its element.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "duration_entry.h"
#include "explanations.h"
#include "memory_form.h"
#include "result_sentence.h"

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

Figures figuresIn(const std::string& html)
{
    static const std::regex figure(R"re(<span data-figure="([a-z-]+)">([^<]*)</span>)re");
    Figures figures;
    for (std::sregex_iterator it(html.begin(), html.end(), figure), end; it != end; ++it) {
        const std::string text = (*it)[2];
        // Plain text only, so the element's content is what the reader sees.
        EXPECT_EQ(text.find('&'), std::string::npos) << "an entity in the figure " << text;
        EXPECT_TRUE(figures.emplace((*it)[1], text).second) << "a second " << (*it)[1] << " in " << html;
    }
    return figures;
}

std::vector<Example> examplesIn(const std::string& guide)
{
    static const std::regex paragraph(R"re(<p class="example" data-rule="([0-9])">([\s\S]*?)</p>)re");
    std::vector<Example> examples;
    for (std::sregex_iterator it(guide.begin(), guide.end(), paragraph), end; it != end; ++it) {
        examples.push_back({std::stoi((*it)[1]), (*it)[2], figuresIn((*it)[2])});
    }
    return examples;
}

std::string sectionOf(const std::string& guide, const std::string& id)
{
    const std::regex section("<section id=\"" + id + R"re(">([\s\S]*?)</section>)re");
    std::smatch match;
    EXPECT_TRUE(std::regex_search(guide, match, section)) << "no section " << id;
    return match[1];
}

// The date a guide's "2027年3月1日（星期一）" names, at a time of day as a
// date box holds one; its weekday is checked by the comparison afterwards.
DateValue givenDate(const Figures& figures, const std::string& role)
{
    static const std::regex date(R"re(^([0-9]{1,4})年([0-9]{1,2})月([0-9]{1,2})日)re");
    const auto found = figures.find(role);
    std::smatch match;
    if (found == figures.end() || !std::regex_search(found->second, match, date)) {
        ADD_FAILURE() << "the example gives no " << role << " date";
        return 0.0;
    }
    const auto value = dateFromParts({static_cast<std::uint16_t>(std::stoi(match[1])),
                                      static_cast<std::uint16_t>(std::stoi(match[2])),
                                      static_cast<std::uint16_t>(std::stoi(match[3])), 9, 0, 0});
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
    return {{"start", sentenceDate(form.startDate())},
            {"end", sentenceDate(form.endDate())},
            {"duration", fromGbk(form.durationText())},
            {"interval", fromGbk(form.intervalText())}};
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
        ASSERT_GE(example.rule, 1);
        ASSERT_LE(example.rule, 3);
        EXPECT_EQ(example.figures, computed(example));
    }
}

TEST(GuideExamples, GiveTheCalendarsRange)
{
    const Figures range = figuresIn(sectionOf(guideText(), "range"));
    EXPECT_EQ(range, (Figures{{"first-day", dayNames(minDateValue)->date},
                              {"last-day", dayNames(maxDateValue)->date}}));
}

}  // namespace
}  // namespace quendal
