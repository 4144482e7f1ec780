#include "control_layout.h"

#include <commctrl.h>

namespace quendal {

namespace {

constexpr Colour black = 0x00000000;
constexpr Colour red = 0x000000FF;
constexpr Colour blue = 0x00FF0000;
constexpr Colour magenta = 0x00FF00FF;
constexpr Colour silver = 0x00C0C0C0;

// No WS_BORDER: the control would turn it into a sunken edge; the box
// draws its own flat line.
// SS_NOTIFY: a press reaches the label instead of passing through it.
constexpr const wchar_t* label = WC_STATICW;
constexpr DWORD labelStyle = SS_LEFT | SS_NOPREFIX | SS_NOTIFY;
// The banner, repainted on every tick, is drawn by the STATIC itself on one
// line, centred vertically: no subclass, whose every message costs round
// trips to the server under Wine.
constexpr DWORD bannerStyle = SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOPREFIX;
constexpr DWORD entryStyle = ES_CENTER | ES_AUTOHSCROLL | ES_READONLY;
constexpr DWORD dateStyle = DTS_LONGDATEFORMAT;
constexpr DWORD radioStyle = BS_AUTORADIOBUTTON | BS_LEFT | BS_VCENTER;
constexpr DWORD groupStyle = BS_GROUPBOX | WS_CLIPCHILDREN;

using K = ControlKind;
using P = ControlParent;
using I = ControlId;

}  // namespace

const std::array<LayoutRow, 18>& controlLayout()
{
    static const std::array<LayoutRow, 18> layout{{
        {I::bannerLabel, K::label, P::window, label, bannerStyle, 0, 471, 216, 471, 24, "标签", black, 0},
        {I::rule3Label, K::label, P::ruleGroup, label, labelStyle, 0, 43, 73, 277, 24,
         "已知竣工日期及工期天数，计算开工日期及间隔天数", magenta, 0},
        {I::rule2Label, K::label, P::ruleGroup, label, labelStyle, 0, 42, 45, 277, 24,
         "已知开工日期及工期天数，计算竣工日期及间隔天数", blue, 0},
        {I::rule1Label, K::label, P::ruleGroup, label, labelStyle, 0, 41, 19, 220, 24,
         "已知开、竣工日期，计算工期及间隔天数", red, 0},
        {I::ruleGroup, K::groupBox, P::window, WC_BUTTONW, groupStyle, 0, 24, 107, 416, 107, "计算规则",
         black, 0},
        {I::durationUnit, K::label, P::window, label, labelStyle, 0, 440, 16, 24, 24, "天", red, 0},
        {I::durationBox, K::entryBox, P::window, WC_EDITW, entryStyle, 0, 312, 9, 120, 40, "", red, 29},
        {I::durationCaption, K::label, P::window, label, labelStyle, 0, 240, 16, 64, 24, "工期天数：", red,
         0},
        {I::intervalUnit, K::label, P::window, label, labelStyle, 0, 440, 69, 24, 24, "天", black, 0},
        {I::intervalBox, K::entryBox, P::window, WC_EDITW, entryStyle, 0, 312, 62, 120, 40, "", silver, 21},
        {I::intervalCaption, K::label, P::window, label, labelStyle, 0, 240, 69, 64, 24, "间隔天数：", black,
         0},
        {I::endDateBox, K::dateBox, P::window, DATETIMEPICK_CLASSW, dateStyle, WS_EX_CLIENTEDGE, 96, 67, 120,
         32, "", black, 0},
        {I::endDateCaption, K::label, P::window, label, labelStyle, 0, 24, 69, 64, 24, "竣工日期：", black,
         0},
        {I::startDateBox, K::dateBox, P::window, DATETIMEPICK_CLASSW, dateStyle, WS_EX_CLIENTEDGE, 96, 14,
         120, 32, "", black, 12},
        {I::startDateCaption, K::label, P::window, label, labelStyle, 0, 24, 16, 64, 24, "开工日期：", black,
         0},
        {I::rule1Button, K::ruleButton, P::ruleGroup, WC_BUTTONW, radioStyle, 0, 24, 21, 328, 24, "", red, 0},
        {I::rule2Button, K::ruleButton, P::ruleGroup, WC_BUTTONW, radioStyle, 0, 24, 47, 328, 24, "", blue,
         0},
        {I::rule3Button, K::ruleButton, P::ruleGroup, WC_BUTTONW, radioStyle, 0, 24, 74, 328, 24, "", magenta,
         0},
    }};
    return layout;
}

}  // namespace quendal
