#pragma once

#include <QObject>
#include <QWidget>
#include <vector>

#include "form/date_change_gate.h"

namespace quendal {

// Reports a date change that the gate still holds back before a later user
// action on one of the watched controls is handled (a key, a typed or
// committed text, a press, or the focus leaving, which cleans the duration
// box), so that the action works on the dates as the user left them, however
// quickly it followed. The date boxes are not watched: their own changes
// pass the gate, which keeps only the latest.
class HeldDateChangeFlush final : public QObject {
public:
    // Filters the controls' events. Build it after their other event
    // filters: the last one installed runs first.
    HeldDateChangeFlush(DateChangeGate& gate, const std::vector<QWidget*>& controls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DateChangeGate& gate_;
};

}  // namespace quendal
