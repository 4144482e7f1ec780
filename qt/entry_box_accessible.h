#pragma once

#include <QAccessibleWidget>

namespace quendal {

class EntryBox;

// What assistive technology sees of an entry box. Read-only mode is emulated
// on an editable QLineEdit (a read-only QLineEdit hides its caret), so Qt's
// own interface would call the box editable in every mode; this one reports
// the box's input mode. It offers the text for reading, the caret and the
// selection, but no editing interface: text reaches the box only as keys,
// through the box's own filtering.
class EntryBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit EntryBoxAccessible(EntryBox* box);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    EntryBox* box() const;
};

}  // namespace quendal
