/*
 * Exposes an EntryBox to assistive technology as editable text. state() reports the box's input
 * mode, and the text interface reads the text, caret and selection from the box on every call,
 * keeping no state of its own. The box has at most one selection, so selection calls act on index
 * 0 only and ignore or report empty any other index.
 */
#include "entry_box_accessible.h"

#include <QFontMetrics>

#include "entry_box.h"

namespace quendal {

EntryBoxAccessible::EntryBoxAccessible(EntryBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

EntryBox* EntryBoxAccessible::box() const
{
    // The widget is the box passed to the constructor, so the downcast holds.
    return static_cast<EntryBox*>(widget());
}

QAccessible::State EntryBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // readOnly and editable are always opposite, replacing what the base class derives from a
    // QLineEdit that is editable in every mode.
    const bool readOnly = box()->inputMode() == InputMode::readOnly;
    state.readOnly = readOnly;
    state.editable = !readOnly;
    // Selecting works in every mode, read-only included.
    state.selectable = true;
    state.selected = box()->hasSelectedText();
    return state;
}

QString EntryBoxAccessible::text(QAccessible::Text t) const
{
    // Value is the box's text; the name, description and other texts come from the widget as
    // usual.
    if (t == QAccessible::Value) {
        return box()->text();
    }
    return QAccessibleWidget::text(t);
}

void* EntryBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void EntryBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    // With no selection, or any index but 0, the span is 0 to 0.
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

int EntryBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void EntryBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // Only one selection can exist, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void EntryBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        box()->deselect();
    }
}

void EntryBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        // QLineEdit takes a start and a length: offsets 2 to 5 become setSelection(2, 3).
        box()->setSelection(startOffset, endOffset - startOffset);
    }
}

int EntryBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void EntryBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString EntryBoxAccessible::text(int startOffset, int endOffset) const
{
    // A reversed range gives an empty string; mid clips an end that runs past the text.
    if (startOffset > endOffset) {
        return {};
    }
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int EntryBoxAccessible::characterCount() const
{
    return static_cast<int>(box()->text().size());
}

QRect EntryBoxAccessible::characterRect(int offset) const
{
    const QString shown = box()->text();
    // An offset outside the text, or any offset on an empty text, gives an empty rectangle.
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    // Measured from the caret, whose place already includes the alignment
    // and any horizontal scrolling of the text.
    const QFontMetrics metrics(box()->font());
    const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Example: with the caret at 3 and offset 1, the left edge lies left of the caret by the width
    // of characters 1 and 2.
    const int left = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                     metrics.horizontalAdvance(shown.left(box()->cursorPosition()));
    const QRect character(left, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
    // The caret rectangle is in box coordinates, and the interface answers in screen coordinates.
    return character.translated(box()->mapToGlobal(QPoint(0, 0)));
}

int EntryBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = box()->mapFromGlobal(point);
    // Gives -1 when the point lies outside the box.
    return box()->rect().contains(local) ? box()->cursorPositionAt(local) : -1;
}

void EntryBoxAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    // A single line scrolls only to keep the caret in view.
    box()->setCursorPosition(startIndex);
}

QString EntryBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One font and colour for the whole text: no runs to report.
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

}  // namespace quendal
