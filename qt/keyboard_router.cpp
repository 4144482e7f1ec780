/*
 * Handles window-level keys through an event filter installed on the window and on every control
 * of the focus cycle, so the filter sees a key on the focused control before the control does.
 * Tab, Esc and the arrow keys on rule buttons are consumed here when their modifiers fit, and all
 * other events pass on. Focus moves and rule steps both walk their lists through cyclicNeighbour,
 * passing over hidden or disabled widgets.
 */
#include "keyboard_router.h"

#include <QKeyEvent>
#include <algorithm>

#include "form/focus_cycle.h"

namespace quendal {

namespace {

bool takesPart(const QWidget* widget)
{
    // A hidden or disabled widget cannot take the focus, so the walk passes over it.
    return widget->isVisible() && widget->isEnabled();
}

// The element after (or before) current in a cyclic list, skipping those
// that cannot take part; from outside the list the walk starts at its far
// end. Null when none can take part.
template <class T> T* neighbour(const std::vector<T*>& cycle, const QWidget* current, bool forward)
{
    const auto found = std::find(cycle.begin(), cycle.end(), current);
    const std::size_t count = cycle.size();
    // From outside the list, a forward walk starts at the last index so its step lands on the
    // first element. A backward walk starts at 0 so its step lands on the last element.
    const std::size_t index =
        found == cycle.end() ? (forward ? count - 1 : 0) : static_cast<std::size_t>(found - cycle.begin());
    const std::size_t next =
        cyclicNeighbour(index, count, forward, [&cycle](std::size_t at) { return takesPart(cycle[at]); });
    // An index at or past count means that no element can take part.
    return next < count ? cycle[next] : nullptr;
}

}  // namespace

KeyboardRouter::KeyboardRouter(QWidget* window, std::vector<QWidget*> focusCycle,
                               std::vector<QRadioButton*> ruleButtons)
    : QObject(window), window_(window), focusCycle_(std::move(focusCycle)),
      ruleButtons_(std::move(ruleButtons))
{
    window_->installEventFilter(this);
    for (QWidget* control : focusCycle_) {
        control->installEventFilter(this);
    }
}

void KeyboardRouter::moveFocus(bool forward)
{
    if (QWidget* next = neighbour(focusCycle_, window_->focusWidget(), forward)) {
        // If no control can take the focus, it stays where it is.
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

bool KeyboardRouter::eventFilter(QObject* watched, QEvent* event)
{
    // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which then reaches
    // handleKey, instead of letting the focused control claim it.
    if (event->type() == QEvent::ShortcutOverride) {
        // Keep Esc and Tab from being claimed as shortcuts by a control.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        // watched is the window or a cycle control, and both are widgets.
        return handleKey(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
    }
    return false;
}

bool KeyboardRouter::handleKey(QWidget* target, const QKeyEvent& key)
{
    // Only these four modifiers count; the keypad flag and any others are ignored.
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    switch (key.key()) {
    case Qt::Key_Escape:
        if (modifiers == Qt::NoModifier) {
            window_->close();
            return true;
        }
        return false;
    case Qt::Key_Tab:
        if (modifiers == Qt::NoModifier) {
            moveFocus(true);
            return true;
        }
        return false;
    case Qt::Key_Backtab:
        // Backtab is accepted with or without Shift in the reported modifiers.
        if (modifiers == Qt::ShiftModifier || modifiers == Qt::NoModifier) {
            moveFocus(false);
            return true;
        }
        return false;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        auto* button = qobject_cast<QRadioButton*>(target);
        // Arrows on any other widget keep their usual meaning.
        if (!button || std::find(ruleButtons_.begin(), ruleButtons_.end(), button) == ruleButtons_.end()) {
            return false;
        }
        // Shift, Ctrl and Meta do not change the order; with Alt the arrow is
        // a system key and moves nothing.
        if (!modifiers.testFlag(Qt::AltModifier)) {
            stepRule(button, key.key() == Qt::Key_Right || key.key() == Qt::Key_Down);
        }
        // The key is consumed even with Alt, so the radio button's own arrow handling never runs.
        return true;
    }
    default:
        return false;
    }
}

void KeyboardRouter::stepRule(QRadioButton* from, bool forward)
{
    QRadioButton* chosen = neighbour(ruleButtons_, from, forward);
    if (!chosen) {
        return;
    }
    for (QRadioButton* each : ruleButtons_) {
        // Auto-exclusion stops a checked button from being unchecked directly. It is therefore
        // turned off while the checks are set and turned back on afterwards.
        each->setAutoExclusive(false);
        each->setChecked(each == chosen);
        each->setAutoExclusive(true);
    }
    QPointer<QRadioButton> guard(chosen);
    // Emitting clicked runs the same handlers as a mouse click. The guard covers a handler that
    // deletes the button.
    emit chosen->clicked(true);
    if (guard) {
        chosen->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace quendal
