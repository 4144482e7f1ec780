#pragma once

#include <windows.h>

#include <array>

#include "calculator_form.h"

namespace quendal {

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
};

enum class ControlKind { label, groupBox, entryBox, dateBox, ruleButton };

// Controls of the rule group are placed in the group box's own rectangle.
enum class ControlParent { window, ruleGroup };

// One control of the window as laid out: geometry in layout pixels (96 dpi),
// texts UTF-8, colours 0x00BBGGRR, fontHeight 0 for the default GUI font.
struct LayoutRow {
    ControlId id;
    ControlKind kind;
    ControlParent parent;
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
    int left;
    int top;
    int width;
    int height;
    const char* text;
    Colour textColour;
    int fontHeight;
};

// In layout order: the first lies on top of the later ones of its parent.
// The banner timer 时钟1 has no window and is not listed.
const std::array<LayoutRow, 18>& controlLayout();

}  // namespace quendal
