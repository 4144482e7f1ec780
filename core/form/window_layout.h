#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "form/calculator_form.h"

namespace quendal {

// The window's controls. Numbered from 100 so that a toolkit can use the
// numbers as its control ids without meeting reserved small ones.
enum class ControlId : int {
    bannerLabel = 100,  // 标签10
    rule3Label,         // 标签9
    rule2Label,         // 标签8
    rule1Label,         // 标签7
    ruleGroup,          // 分组框1
    durationUnit,       // 标签5
    durationBox,        // 编辑框_工期天数
    durationCaption,    // 标签6
    intervalUnit,       // 标签4
    intervalBox,        // 编辑框_间隔天数
    intervalCaption,    // 标签3
    endDateBox,         // 日期框_竣工日期
    endDateCaption,     // 标签2
    startDateBox,       // 日期框_开工日期
    startDateCaption,   // 标签1
    rule1Button,        // 单选框1
    rule2Button,        // 单选框2
    rule3Button,        // 单选框3
    bannerTimer,        // 时钟1
};

enum class ControlKind { timer, label, groupBox, entryBox, dateBox, ruleButton };

// Controls of the rule group are placed in the group box's own rectangle.
enum class ControlParent { window, ruleGroup };

// One control of the window as laid out, the same for every toolkit:
// geometry in layout pixels (96 dpi), texts UTF-8, colours 0x00BBGGRR,
// fontHeight the character height in pixels or 0 for the default GUI font,
// accessibleName empty where the control's own caption names it.
struct LayoutControl {
    ControlId id;
    const char* layoutName;
    ControlKind kind;
    ControlParent parent;
    int left;
    int top;
    int width;
    int height;
    const char* text;
    Colour textColour;
    int fontHeight;
    const char* accessibleName;
};

inline constexpr std::string_view windowTitle = "Quendal1.0-By:Qorv kelm31";
inline constexpr int windowOuterWidth = 471;
inline constexpr int windowOuterHeight = 276;

inline constexpr std::size_t layoutControlCount = 19;

// In layout order: the first lies on top of the later ones of its parent.
const std::array<LayoutControl, layoutControlCount>& windowLayout();

const LayoutControl& layoutControl(ControlId id);

// The place of id in windowLayout(), for tables kept beside the layout.
std::size_t layoutIndex(ControlId id);

// The button and the label that choose a rule.
ControlId ruleButtonId(CalcRule rule);
ControlId ruleLabelId(CalcRule rule);

// The focus cycle: the controls that take the focus, later in the layout
// first (every focus key is 0): the rule buttons 3, 2, 1, the date boxes,
// the interval box, the duration box.
inline constexpr std::size_t focusCycleLength = 7;
const std::array<ControlId, focusCycleLength>& focusCycle();

}  // namespace quendal
