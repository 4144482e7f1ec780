/*
 * Holds the calculator window's one fixed layout table and answers lookups on it. layoutControl
 * and layoutIndex find a row by id, and ruleButtonId and ruleLabelId map a CalcRule to its
 * controls. focusCycle derives the Tab order once from the same table, so moving a row or changing
 * its kind also changes the focus order.
 */
#include "form/window_layout.h"

#include <algorithm>

namespace quendal {

namespace {

// Values are 0x00BBGGRR like LayoutControl's colours: red is the low byte, blue the third.
constexpr Colour black = 0x00000000;
constexpr Colour red = 0x000000FF;
constexpr Colour blue = 0x00FF0000;
constexpr Colour magenta = 0x00FF00FF;
constexpr Colour silver = 0x00C0C0C0;

// Each rule text is both its label's caption and the accessible name of its caption-less radio
// button, so a screen reader names the button by the words beside it.
constexpr const char* rule1Text = "已知开、竣工日期，计算工期及间隔天数";
constexpr const char* rule2Text = "已知开工日期及工期天数，计算竣工日期及间隔天数";
constexpr const char* rule3Text = "已知竣工日期及工期天数，计算开工日期及间隔天数";

using I = ControlId;
using K = ControlKind;
using P = ControlParent;

// Every ControlId appears exactly once here, so the lookups below always find a row; the row order
// is the stacking order and, reversed, the focus order.
constexpr std::array<LayoutControl, layoutControlCount> layout{{
    {I::bannerTimer, "时钟1", K::timer, P::window, 448, 112, 26, 26, "", black, 0, ""},
    {I::bannerLabel, "标签10", K::label, P::window, 471, 216, 471, 24, "标签", black, 0, ""},
    {I::rule3Label, "标签9", K::label, P::ruleGroup, 43, 73, 277, 24, rule3Text, magenta, 0, ""},
    {I::rule2Label, "标签8", K::label, P::ruleGroup, 42, 45, 277, 24, rule2Text, blue, 0, ""},
    {I::rule1Label, "标签7", K::label, P::ruleGroup, 41, 19, 220, 24, rule1Text, red, 0, ""},
    {I::ruleGroup, "分组框1", K::groupBox, P::window, 24, 107, 416, 107, "计算规则", black, 0, "计算规则"},
    {I::durationUnit, "标签5", K::label, P::window, 440, 16, 24, 24, "天", red, 0, ""},
    {I::durationBox, "编辑框_工期天数", K::entryBox, P::window, 312, 9, 120, 40, "", red, 29, "工期天数"},
    {I::durationCaption, "标签6", K::label, P::window, 240, 16, 64, 24, "工期天数：", red, 0, ""},
    {I::intervalUnit, "标签4", K::label, P::window, 440, 69, 24, 24, "天", black, 0, ""},
    {I::intervalBox, "编辑框_间隔天数", K::entryBox, P::window, 312, 62, 120, 40, "", silver, 21, "间隔天数"},
    {I::intervalCaption, "标签3", K::label, P::window, 240, 69, 64, 24, "间隔天数：", black, 0, ""},
    {I::endDateBox, "日期框_竣工日期", K::dateBox, P::window, 96, 67, 120, 32, "", black, 0, "竣工日期"},
    {I::endDateCaption, "标签2", K::label, P::window, 24, 69, 64, 24, "竣工日期：", black, 0, ""},
    {I::startDateBox, "日期框_开工日期", K::dateBox, P::window, 96, 14, 120, 32, "", black, 12, "开工日期"},
    {I::startDateCaption, "标签1", K::label, P::window, 24, 16, 64, 24, "开工日期：", black, 0, ""},
    {I::rule1Button, "单选框1", K::ruleButton, P::ruleGroup, 24, 21, 328, 24, "", red, 0, rule1Text},
    {I::rule2Button, "单选框2", K::ruleButton, P::ruleGroup, 24, 47, 328, 24, "", blue, 0, rule2Text},
    {I::rule3Button, "单选框3", K::ruleButton, P::ruleGroup, 24, 74, 328, 24, "", magenta, 0, rule3Text},
}};

bool takesFocus(ControlKind kind)
{
    return kind == K::ruleButton || kind == K::dateBox || kind == K::entryBox;
}

// Walks the rows from last to first, so rule3Button comes first. The table has exactly seven
// focus-taking rows (three rule buttons, two date boxes, two entry boxes), which fill the array;
// the size check keeps an eighth from writing past it.
std::array<ControlId, focusCycleLength> makeFocusCycle()
{
    std::array<ControlId, focusCycleLength> cycle{};
    std::size_t next = 0;
    for (auto row = layout.rbegin(); row != layout.rend(); ++row) {
        if (takesFocus(row->kind) && next < cycle.size()) {
            cycle[next++] = row->id;
        }
    }
    return cycle;
}

}  // namespace

const std::array<LayoutControl, layoutControlCount>& windowLayout()
{
    return layout;
}

std::size_t layoutIndex(ControlId id)
{
    const auto found =
        std::find_if(layout.begin(), layout.end(), [id](const LayoutControl& row) { return row.id == id; });
    return static_cast<std::size_t>(found - layout.begin());
}

const LayoutControl& layoutControl(ControlId id)
{
    return layout[layoutIndex(id)];
}

// fromEndAndDuration, and any value outside the switch, fall through to the third button.
ControlId ruleButtonId(CalcRule rule)
{
    switch (rule) {
    case CalcRule::fromBothDates:
        return I::rule1Button;
    case CalcRule::fromStartAndDuration:
        return I::rule2Button;
    case CalcRule::fromEndAndDuration:
        break;
    }
    return I::rule3Button;
}

ControlId ruleLabelId(CalcRule rule)
{
    switch (rule) {
    case CalcRule::fromBothDates:
        return I::rule1Label;
    case CalcRule::fromStartAndDuration:
        return I::rule2Label;
    case CalcRule::fromEndAndDuration:
        break;
    }
    return I::rule3Label;
}

// Built on the first call and kept for the rest of the run.
const std::array<ControlId, focusCycleLength>& focusCycle()
{
    static const std::array<ControlId, focusCycleLength> cycle = makeFocusCycle();
    return cycle;
}

}  // namespace quendal
