#include "entry_box.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <limits>

#include "colours.h"
#include "form/entry_rules.h"
#include "key_codes.h"
#include "qt_text.h"

namespace quendal {

namespace {

QString acceptedCharacters(InputMode mode, const QString& typed)
{
    QString kept;
    for (const QChar character : typed) {
        if (acceptsTypedCharacter(mode, character.unicode())) {
            kept.append(character);
        }
    }
    return kept;
}

}  // namespace

EntryBox::EntryBox(int pixelHeight, QColor textColour, QWidget* parent)
    : QLineEdit(parent), textColour_(textColour)
{
    QFont stored = QApplication::font();
    stored.setPixelSize(pixelHeight);
    stored.setWeight(QFont::Normal);
    setFont(stored);
    setAlignment(Qt::AlignCenter);
    setMaxLength(std::numeric_limits<int>::max());
    setAcceptDrops(false);
    setFocusPolicy(Qt::StrongFocus);
    // User edits only; program writes raise the event themselves.
    connect(this, &QLineEdit::textEdited, this, [this] { raiseTextChanged(); });
    applyLook();
}

void EntryBox::writeText(const QString& text)
{
    setText(text);
    deselect();
    setCursorPosition(0);
    raiseTextChanged();
}

void EntryBox::setInputMode(InputMode mode)
{
    const bool readOnlyChanged = (mode == InputMode::readOnly) != (mode_ == InputMode::readOnly);
    mode_ = mode;
    update();
    if (!readOnlyChanged) {
        return;
    }
    // A screen reader learns that typing now does (or no longer does) work.
    QAccessible::State changed;
    changed.readOnly = true;
    changed.editable = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void EntryBox::setBackgroundColour(Colour colour)
{
    background_ = colour;
    applyLook();
}

void EntryBox::setSelectionStart(int start)
{
    if (start == -1) {
        deselect();
        setCursorPosition(static_cast<int>(text().size()));
    }
}

void EntryBox::setSelectionLength(int length)
{
    if (length == -1) {
        selectAll();
    }
}

void EntryBox::raiseTextChanged()
{
    if (onTextChanged) {
        onTextChanged();
    }
}

void EntryBox::applyLook()
{
    // A flat one-pixel border; the background fills the whole box in every
    // mode, and the face colour is looked up from the palette when drawing.
    const QString fill = background_ == systemDefaultColour ? QStringLiteral("palette(window)")
                                                            : toQColor(background_, palette()).name();
    // Without the focus the selection is kept but not shown.
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(dark); background: %1; color: %2; }"
                                 "QLineEdit:!focus { selection-background-color: %1; selection-color: %2; }")
                      .arg(fill, textColour_.name()));
}

bool EntryBox::readOnlyAllows(const QKeyEvent& event) const
{
    if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::SelectAll)) {
        return true;
    }
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

void EntryBox::keyPressEvent(QKeyEvent* event)
{
    if (onKeyDown) {
        onKeyDown(windowsKeyCode(event->key()), shiftStateOf(*event));
    }
    if (!editable()) {
        if (readOnlyAllows(*event)) {
            QLineEdit::keyPressEvent(event);
        } else {
            event->ignore();
        }
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).unicode() >= 32) {
        const Qt::KeyboardModifiers held = event->modifiers();
        const bool control = held.testFlag(Qt::ControlModifier);
        const bool alt = held.testFlag(Qt::AltModifier);
        // Ctrl+Alt is AltGr where a layout has no key of its own for it: its
        // character is typed. Ctrl alone makes a command (paste, undo).
        if (control && !alt) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        // Alt or Meta with a character is a system key and types nothing.
        if ((alt && !control) || held.testFlag(Qt::MetaModifier)) {
            event->accept();
            return;
        }
        const QString kept = acceptedCharacters(mode_, typed);
        if (kept.isEmpty()) {
            event->accept();
            return;
        }
        if (kept != typed) {
            QKeyEvent filtered(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                               static_cast<quint16>(kept.size()));
            QLineEdit::keyPressEvent(&filtered);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// Input methods commit whole strings: they are typed characters too.
void EntryBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!editable()) {
        event->accept();
        return;
    }
    const QString kept = acceptedCharacters(mode_, event->commitString());
    if (kept != event->commitString()) {
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&filtered);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void EntryBox::focusOutEvent(QFocusEvent* event)
{
    // A context menu borrows the focus without the user leaving the box.
    if (mode_ == InputMode::integerEntry && event->reason() != Qt::PopupFocusReason) {
        normaliseInteger();
    }
    QLineEdit::focusOutEvent(event);
}

void EntryBox::normaliseInteger()
{
    const QString cleaned = toQString(normalisedIntegerText(toText(text())));
    if (cleaned == text()) {
        return;
    }
    const int remembered = hasSelectedText() ? selectionStart() : cursorPosition();
    writeText(cleaned);
    setCursorPosition(remembered);
}

bool EntryBox::onTextBand(int y) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inner = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int band = fontMetrics().height();
    const int top = inner.top() + (inner.height() - band) / 2;
    return y >= top && y < top + band;
}

// A press off the text band neither places the caret nor starts a
// selection; the box still takes the focus, which Qt gives before the press.
bool EntryBox::takePressOffBand(QMouseEvent* event)
{
    pressOffBand_ = !onTextBand(event->position().toPoint().y());
    if (pressOffBand_) {
        event->accept();
    }
    return pressOffBand_;
}

void EntryBox::mousePressEvent(QMouseEvent* event)
{
    if (!takePressOffBand(event)) {
        QLineEdit::mousePressEvent(event);
    }
}

void EntryBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!takePressOffBand(event)) {
        QLineEdit::mouseDoubleClickEvent(event);
    }
}

void EntryBox::mouseMoveEvent(QMouseEvent* event)
{
    if (pressOffBand_ && event->buttons().testFlag(Qt::LeftButton)) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void EntryBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressOffBand_) {
        pressOffBand_ = false;
        event->accept();
        return;
    }
    // X11 pastes the primary selection on a middle click.
    if (!editable() && event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EntryBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = editable() ? createStandardContextMenu() : createReadOnlyMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Qt's own menu cannot be used here: its actions carry nothing that tells
// them apart. The same entries with Qt's texts, of which only what leaves
// the text alone can be chosen.
QMenu* EntryBox::createReadOnlyMenu()
{
    auto* menu = new QMenu(this);
    const auto add = [menu](const char* text, const QKeySequence& keys, bool enabled) {
        QString label = QCoreApplication::translate("QLineEdit", text);
        if (!keys.isEmpty() && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) &&
            QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
            label += QLatin1Char('\t') + keys.toString(QKeySequence::NativeText);
        }
        QAction* action = menu->addAction(label);
        action->setEnabled(enabled);
        return action;
    };
    add("&Undo", QKeySequence::Undo, false);
    add("&Redo", QKeySequence::Redo, false);
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, false);
    connect(add("&Copy", QKeySequence::Copy, hasSelectedText()), &QAction::triggered, this, &QLineEdit::copy);
    add("&Paste", QKeySequence::Paste, false);
    add("Delete", QKeySequence(), false);
    menu->addSeparator();
    connect(add("Select All", QKeySequence::SelectAll, !text().isEmpty()), &QAction::triggered, this,
            &QLineEdit::selectAll);
    return menu;
}

}  // namespace quendal
