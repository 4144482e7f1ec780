#include "form/period_window_layout.h"

#include <algorithm>

namespace quendal {

namespace {

using I = PeriodControlId;
using K = PeriodControlKind;

// Mnemonics: 起算日 F, 数量 N, 日历天 D, 工作日 W, 个月 M, 年 Y, 之后 A,
// 之前 B, 结果 R, 复制 C; none taken twice.
constexpr std::array<PeriodLayoutControl, periodLayoutControlCount> layout{{
    {I::fromCaption, K::label, 16, 18, 72, 20, "起算日(&F)：", ""},
    {I::fromBox, K::dateBox, 96, 14, 160, 26, "", "起算日"},
    {I::countCaption, K::label, 16, 54, 72, 20, "数量(&N)：", ""},
    {I::countBox, K::entryBox, 96, 50, 80, 26, "", "数量"},
    {I::unitGroup, K::groupBox, 16, 84, 200, 76, "单位", "单位"},
    {I::calendarDaysButton, K::radioButton, 28, 104, 80, 22, "日历天(&D)", "日历天"},
    {I::workdaysButton, K::radioButton, 120, 104, 80, 22, "工作日(&W)", "工作日"},
    {I::monthsButton, K::radioButton, 28, 130, 80, 22, "个月(&M)", "个月"},
    {I::yearsButton, K::radioButton, 120, 130, 80, 22, "年(&Y)", "年"},
    {I::directionGroup, K::groupBox, 228, 84, 196, 76, "方向", "方向"},
    {I::afterButton, K::radioButton, 240, 104, 176, 22, "之后(&A)：自起算日向后", "之后"},
    {I::beforeButton, K::radioButton, 240, 130, 176, 22, "之前(&B)：自起算日向前", "之前"},
    {I::resultCaption, K::label, 16, 168, 200, 20, "结果(&R)：", ""},
    {I::resultBox, K::resultBox, 16, 188, 408, 76, "", "结果"},
    {I::coverageLabel, K::label, 16, 270, 320, 30, "", ""},  // two lines under the larger fonts
    {I::copyButton, K::button, 344, 268, 80, 26, "复制(&C)", "复制"},
}};

}  // namespace

const std::array<PeriodLayoutControl, periodLayoutControlCount>& periodWindowLayout()
{
    return layout;
}

const PeriodLayoutControl& periodLayoutControl(PeriodControlId id)
{
    return *std::find_if(layout.begin(), layout.end(), [id](const PeriodLayoutControl& c) { return c.id == id; });
}

}  // namespace quendal
