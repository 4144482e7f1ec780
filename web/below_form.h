#pragma once

#include <optional>
#include <string>

#include "calendar/date_value.h"
#include "form/calculator_form.h"
#include "period_section.h"
#include "printout.h"
#include "words/calculation_link.h"
#include "working_days_line.h"

namespace quendal {

// What lies below the form: the working days of the result, 期限计算, the
// printed copy and the address written back. The form's figures come
// first: this is built once they are painted, or at the page's load event
// if that comes first (a page reported loaded is whole, also where the
// engine paints only after it), or earlier by build() for an action on the
// page. Until then it shows nothing and writes no address.
class BelowForm final {
public:
    explicit BelowForm(const CalculatorForm& form);

    // What the page's address opened: 期限计算 starts on its period, else
    // on the form's start date; an opened link is written back as the page
    // writes it once this is built.
    void open(const std::optional<Period>& linked, bool writeBack);

    // Builds it after the next paint of the page, or at its load event.
    void buildAfterFirstPaint();
    // Builds it now, if not built yet.
    void build();

    // The form changed: the lines, the address and the printout follow.
    void follow();
    // The printout again, with the moment it is printed.
    void refreshPrintout();

    // What 分享 passes on: the result's and the period's sentences, and
    // the page's address with both.
    std::string sentence() const;
    std::string calculationAddress() const;

private:
    void updateAddress();

    const CalculatorForm& form_;
    Printout printout_;
    WorkingDaysLine workingDays_;
    std::optional<PeriodSection> period_;
    std::optional<Period> linkedPeriod_;
    DateValue periodFrom_{};
    bool writeBack_ = false;
    std::string addressLink_;  // the fragment last written to the address bar
};

}  // namespace quendal
