/*
 * Delivers any date change the gate is holding back as soon as a user action reaches one of the
 * watched controls, through an event filter installed on each of them.
 */
#include "held_date_change_flush.h"

#include <QEvent>

namespace quendal {

HeldDateChangeFlush::HeldDateChangeFlush(DateChangeGate& gate, const std::vector<QWidget*>& controls)
    : gate_(gate)
{
    for (QWidget* control : controls) {
        control->installEventFilter(this);
    }
}

bool HeldDateChangeFlush::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusOut:
        // This runs before the control handles the event.
        gate_.deliverHeldChange();
        break;
    default:
        break;
    }
    return false;  // the action itself goes on as usual
}

}  // namespace quendal
