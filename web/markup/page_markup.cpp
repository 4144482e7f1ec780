// Writes the page's controls from the core's layout table at build time, so
// that the browser parses and lays out the form while it still fetches the
// module: with "html" the form's markup in the window's focus order, with
// "css" the stylesheet's rules that place each control (layout rectangle,
// stacking, font size, colour). The module then only takes the controls
// over by their ids.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "calendar/date_value.h"
#include "form/window_layout.h"

namespace {

using namespace quendal;

constexpr Colour faceColour = 0x00F0F0F0;
constexpr const char* defaultFontSize = "12px";

// The document's order, which is the keyboard's: the window's focus cycle
// (the rules from the last, the dates, the interval, the duration), each
// control beside its caption and unit, so that Tab from before the form
// enters where the window starts and Shift+Tab from after it at the cycle's
// end. The stylesheet places them in the reading order on a narrow screen.
constexpr ControlId documentOrder[] = {
    ControlId::ruleGroup,       ControlId::rule3Button,     ControlId::rule3Label,
    ControlId::rule2Button,     ControlId::rule2Label,      ControlId::rule1Button,
    ControlId::rule1Label,      ControlId::startDateCaption, ControlId::startDateBox,
    ControlId::endDateCaption,  ControlId::endDateBox,      ControlId::intervalCaption,
    ControlId::intervalBox,     ControlId::intervalUnit,    ControlId::durationCaption,
    ControlId::durationBox,     ControlId::durationUnit,    ControlId::bannerLabel,
};

// Whether the controls that take the focus come in documentOrder as in the
// core's focus cycle: a changed layout table fails the build, not the page.
bool followsFocusCycle()
{
    const auto& cycle = focusCycle();
    std::size_t next = 0;
    for (const ControlId id : documentOrder) {
        if (std::find(cycle.begin(), cycle.end(), id) != cycle.end()) {
            if (cycle[next] != id) {
                return false;
            }
            ++next;
        }
    }
    return next == cycle.size();
}

double channel(Colour colour, int shift)
{
    const double value = static_cast<double>((colour >> shift) & 0xFF) / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(Colour colour)
{
    return 0.2126 * channel(colour, 0) + 0.7152 * channel(colour, 8) + 0.0722 * channel(colour, 16);
}

double contrast(Colour a, Colour b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::fmax(la, lb) + 0.05) / (std::fmin(la, lb) + 0.05);
}

// The layout's colour darkened, its hue kept, until it is legible on the
// face colour (WCAG AA, 4.5:1): the desktop's pure red, magenta and silver
// are too light on a page.
Colour legible(Colour colour)
{
    Colour shade = colour;
    for (int scale = 255; scale > 0 && contrast(shade, faceColour) < 4.5; --scale) {
        const auto scaled = [colour, scale](int shift) {
            return static_cast<Colour>((((colour >> shift) & 0xFF) * static_cast<Colour>(scale) / 255)
                                       << shift);
        };
        shade = scaled(0) | scaled(8) | scaled(16);
    }
    return shade;
}

std::string cssColour(Colour colour)
{
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return css;
}

std::string escaped(const char* text)
{
    std::string out;
    for (const char* c = text; *c != '\0'; ++c) {
        switch (*c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += *c;
        }
    }
    return out;
}

std::optional<CalcRule> ruleOfLabel(ControlId id)
{
    for (const CalcRule rule : allRules) {
        if (ruleLabelId(rule) == id) {
            return rule;
        }
    }
    return std::nullopt;
}

// One control's element with what every page has from the start.
std::string element(const LayoutControl& row)
{
    std::string common = " id=\"" + escaped(row.layoutName) + "\" class=\"control\"";
    if (*row.accessibleName != '\0') {
        common += " aria-label=\"" + escaped(row.accessibleName) + "\"";
    }
    const std::string text = escaped(row.text);
    switch (row.kind) {
    case ControlKind::label:
        if (const std::optional<CalcRule> rule = ruleOfLabel(row.id)) {
            // A label names nothing here (its button has its own name) but
            // takes the button's place in the accessibility tree.
            return "<label" + common + " for=\"" + escaped(layoutControl(ruleButtonId(*rule)).layoutName) +
                   "\">" + text + "</label>";
        }
        // The banner's caption in the layout is a placeholder that the
        // module's first step replaces: the first paint shows it empty.
        return row.id == ControlId::bannerLabel ? "<p" + common + "></p>"
                                                : "<span" + common + ">" + text + "</span>";
    case ControlKind::groupBox:
        return "<fieldset" + common + "><legend>" + text + "</legend>";
    case ControlKind::entryBox:
        return "<input type=\"text\"" + common + " inputmode=\"numeric\" autocomplete=\"off\" spellcheck=\"false\">";
    case ControlKind::dateBox:
        // The calendar's range is in the markup, so that the parser makes
        // each box with it while the module is on its way: set by the
        // module, it made a first visit's start-up about 15 ms longer.
        return "<input type=\"date\"" + common + " min=\"" + isoDay(*partsFromDate(minDateValue)) + "\" max=\"" +
               isoDay(*partsFromDate(maxDateValue)) + "\" required>";
    case ControlKind::ruleButton:
        // As laid out: rule 1 is chosen. No shared name: a named group is one
        // stop that Tab enters at its checked button, where the window's
        // order enters at rule 3; the module keeps one button checked.
        return "<input type=\"radio\"" + common +
               (row.id == ruleButtonId(CalcRule::fromBothDates) ? " checked" : "") + ">";
    case ControlKind::timer:
        break;
    }
    return "";
}

void writeMarkup()
{
    bool inGroup = false;
    for (const ControlId id : documentOrder) {
        const LayoutControl& row = layoutControl(id);
        if (inGroup && row.parent != ControlParent::ruleGroup) {
            std::puts("</fieldset>");
            inGroup = false;
        }
        std::puts(element(row).c_str());
        inGroup = inGroup || row.kind == ControlKind::groupBox;
        if (id == ControlId::durationUnit) {
            // Enter for a keypad without one (a phone's), shown by the
            // stylesheet on a touch screen under rules 2 and 3; out of the
            // Tab order, which is the window's (a keyboard has Enter).
            std::puts("<button type=\"button\" id=\"compute\" tabindex=\"-1\">计算</button>");
        }
    }
    if (inGroup) {
        std::puts("</fieldset>");
    }
}

// Where the wide layout puts each control, in layout pixels relative to its
// parent; an earlier control of the layout lies above a later one.
void writeRules()
{
    for (const LayoutControl& row : windowLayout()) {
        if (row.kind == ControlKind::timer) {
            continue;
        }
        std::printf("#%s { --left: %dpx; --top: %dpx; --width: %dpx; --height: %dpx; --stack: %zu;", row.layoutName,
                    row.left, row.top, row.width, row.height, layoutControlCount - layoutIndex(row.id));
        if (row.fontHeight != 0) {
            std::printf(" --font-size: %dpx;", row.fontHeight);
        } else {
            std::printf(" --font-size: %s;", defaultFontSize);
        }
        if (row.kind != ControlKind::dateBox) {
            std::printf(" --colour: %s;", cssColour(legible(row.textColour)).c_str());
        }
        std::puts(" }");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!followsFocusCycle()) {
        std::fputs("page_markup: the document order is not the focus cycle's\n", stderr);
        return 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "html") == 0) {
        writeMarkup();
    } else if (argc == 2 && std::strcmp(argv[1], "css") == 0) {
        writeRules();
    } else {
        std::fputs("usage: page_markup html|css\n", stderr);
        return 2;
    }
    return 0;
}
