#include "control_layout.h"

#include <commctrl.h>

namespace quendal {

namespace {

// No WS_BORDER: the control would turn it into a sunken edge; the box
// draws its own flat line.
// SS_NOTIFY: a press reaches the label instead of passing through it.
constexpr DWORD labelStyle = SS_LEFT | SS_NOPREFIX | SS_NOTIFY;
// The banner, repainted on every tick, is drawn by the STATIC itself on one
// line, centred vertically: no subclass, whose every message costs round
// trips to the server under Wine.
constexpr DWORD bannerStyle = SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOPREFIX;
constexpr DWORD entryStyle = ES_CENTER | ES_AUTOHSCROLL | ES_READONLY;
constexpr DWORD dateStyle = DTS_LONGDATEFORMAT;
constexpr DWORD radioStyle = BS_AUTORADIOBUTTON | BS_LEFT | BS_VCENTER;
constexpr DWORD groupStyle = BS_GROUPBOX | WS_CLIPCHILDREN;

LayoutRow rowOf(const LayoutControl& control)
{
    switch (control.kind) {
    case ControlKind::label:
        return {control, WC_STATICW, control.id == ControlId::bannerLabel ? bannerStyle : labelStyle, 0};
    case ControlKind::groupBox:
        return {control, WC_BUTTONW, groupStyle, 0};
    case ControlKind::entryBox:
        return {control, WC_EDITW, entryStyle, 0};
    case ControlKind::dateBox:
        return {control, DATETIMEPICK_CLASSW, dateStyle, WS_EX_CLIENTEDGE};
    case ControlKind::ruleButton:
        return {control, WC_BUTTONW, radioStyle, 0};
    case ControlKind::timer:
        break;
    }
    return {control, nullptr, 0, 0};  // a timer is a window's, not a control
}

std::array<LayoutRow, layoutControlCount - 1> makeLayout()
{
    std::array<LayoutRow, layoutControlCount - 1> rows{};
    std::size_t next = 0;
    for (const LayoutControl& control : windowLayout()) {
        if (control.kind != ControlKind::timer) {
            rows[next++] = rowOf(control);
        }
    }
    return rows;
}

}  // namespace

const std::array<LayoutRow, layoutControlCount - 1>& controlLayout()
{
    static const std::array<LayoutRow, layoutControlCount - 1> layout = makeLayout();
    return layout;
}

}  // namespace quendal
