/*
 * Tests one EntryBox alone on a host window beside a plain QLineEdit that takes the focus away
 * when a test needs it. The box's onTextChanged callback counts into changes and its onKeyDown
 * callback records each key code and shift state in keys, so a test can check how many change
 * reports an action raised and what key arrived first. The tests cover program writes, user edits,
 * the integer mode's filter on typed and committed text, the read-only mode and its menu,
 * normalising when focus leaves, Windows-style key codes, presses on and off the text band, and
 * painting.
 */
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "entry_box.h"
#include "window_fixture.h"

namespace quendal::testing {

// An entry box alone in a window, with its events recorded.
class EntryBoxTest : public QObject {
    Q_OBJECT

private:
    // Owns the box and neighbour as children, so resetting it in cleanup deletes both.
    std::unique_ptr<QWidget> host;
    EntryBox* box = nullptr;
    QLineEdit* neighbour = nullptr;
    int changes = 0;
    // One (key code, shift state) pair per onKeyDown call, in arrival order.
    std::vector<std::pair<int, int>> keys;

    // Opens the box's context menu as a right click does and triggers every
    // enabled action in it; returns their texts, without accelerators.
    QStringList triggerEveryEnabledMenuAction()
    {
        // A point inside the 120 by 40 box; a Mouse-reason context event sent straight to the box
        // acts as a right click, and the menu it opens is found as the application's active popup.
        const QPoint at(60, 20);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QCoreApplication::sendEvent(box, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return {QStringLiteral("no menu")};
        }
        QStringList triggered;
        for (QAction* action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator() && !action->menu()) {
                // Text after a tab holds the shortcut and '&' marks an accelerator, so both are
                // removed to compare plain names such as "Copy".
                triggered << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
                action->trigger();
            }
        }
        menu->close();
        return triggered;
    }

    void useMode(InputMode mode)
    {
        box->setInputMode(mode);
        box->setFocus();
        // Counters are reset after the mode change and focus so neither is counted against the
        // test's own actions.
        changes = 0;
        keys.clear();
    }

private slots:
    void init()
    {
        useWindowLook();
        host = std::make_unique<QWidget>();
        // 29 is the font's pixel height, the value pressOnlyOnTheTextBandPlacesTheCaret varies.
        box = new EntryBox(29, Qt::red, host.get());
        box->setGeometry(10, 10, 120, 40);
        neighbour = new QLineEdit(host.get());
        neighbour->setGeometry(10, 60, 120, 30);
        changes = 0;
        keys.clear();
        box->onTextChanged = [this] { ++changes; };
        box->onKeyDown = [this](std::int32_t code, std::int32_t shift) { keys.emplace_back(code, shift); };
        host->show();
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
    }

    void cleanup() { host.reset(); }

    void writeRaisesOnceAndPutsTheCaretAtTheStart()
    {
        // Every writeText call raises exactly once, even with unchanged text or an empty text on
        // an empty box, and leaves the caret at 0 with any selection cleared: four calls give four
        // changes.
        box->writeText(QStringLiteral("45"));
        QCOMPARE(changes, 1);
        QCOMPARE(box->cursorPosition(), 0);
        box->setSelectionLength(-1);
        box->writeText(QStringLiteral("45"));  // the same text still raises
        QCOMPARE(changes, 2);
        QCOMPARE(box->cursorPosition(), 0);
        QVERIFY(!box->hasSelectedText());
        box->writeText(QString());
        box->writeText(QString());  // "" on an empty box too
        QCOMPARE(changes, 4);
    }

    void writeRaisesInsideTheWrite()
    {
        int nestedText = -1;
        // The callback reads the box while writeText is still running and must already see 17.
        box->onTextChanged = [this, &nestedText] { nestedText = box->text().toInt(); };
        box->writeText(QStringLiteral("17"));
        QCOMPARE(nestedText, 17);
    }

    void writeScrollsALongTextToItsStart()
    {
        // 501 characters overflow the box; the caret rectangle in the left half shows the view was
        // scrolled back to the start, not left at the end.
        const QString digits(500, QLatin1Char('9'));
        box->writeText(QStringLiteral("1") + digits);
        QCOMPARE(box->cursorPosition(), 0);
        QVERIFY(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < box->width() / 2);
    }

    void eachUserEditRaisesOnce()
    {
        useMode(InputMode::integerEntry);
        // Each keystroke, the backspace, undo, cut and paste is one change: "45" typed gives 2,
        // and each of the next four actions adds one, reaching 6.
        type(QStringLiteral("45"));
        QCOMPARE(changes, 2);
        press(Qt::Key_Backspace);
        QCOMPARE(changes, 3);
        press(Qt::Key_Z, Qt::ControlModifier);  // undo
        QCOMPARE(box->text(), QStringLiteral("45"));
        QCOMPARE(changes, 4);
        box->selectAll();
        press(Qt::Key_X, Qt::ControlModifier);  // cut
        QCOMPARE(box->text(), QString());
        QCOMPARE(changes, 5);
        press(Qt::Key_V, Qt::ControlModifier);  // paste
        QCOMPARE(box->text(), QStringLiteral("45"));
        QCOMPARE(changes, 6);
    }

    void hasNoLengthLimit()
    {
        useMode(InputMode::integerEntry);
        // 40000 characters are more than QLineEdit's default maxLength of 32767, so the whole
        // paste arrives only if the box lifts that limit.
        const QString longText(40000, QLatin1Char('7'));
        QGuiApplication::clipboard()->setText(longText);
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text().size(), longText.size());
    }

    void integerModeFiltersTypedCharactersOnly()
    {
        useMode(InputMode::integerEntry);
        // The typed 'a' is refused and raises nothing; a typed '-' is accepted even between
        // digits, and pasted text passes unfiltered, so "12ab" arrives whole.
        type(QStringLiteral("4a5"));
        QCOMPARE(box->text(), QStringLiteral("45"));
        QCOMPARE(changes, 2);  // the refused 'a' raised nothing
        box->setCursorPosition(1);
        type(QStringLiteral("-"));
        QCOMPARE(box->text(), QStringLiteral("4-5"));
        box->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("12ab"));
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("12ab"));
    }

    void noKeyTypesARefusedCharacter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("shiftState");
        // In these rows the shift state adds 1 for Control, 2 for Shift and 4 for Alt, so AltGr,
        // sent as Control with Alt, gives 5 and Alt with Shift gives 6, while Meta and group
        // switch add nothing. Every row leaves "4" except the AltGr digit, which types 7, and
        // Ctrl+V, which pastes "x9" unfiltered.
        const auto alt = int(Qt::AltModifier);
        const auto altGr = int(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("space") << int(Qt::Key_Space) << QStringLiteral(" ") << 0 << QStringLiteral("4") << 0;
        QTest::newRow("alt letter") << int(Qt::Key_A) << QStringLiteral("a") << alt << QStringLiteral("4")
                                    << 4;
        QTest::newRow("alt full stop")
            << int(Qt::Key_Period) << QStringLiteral(".") << alt << QStringLiteral("4") << 4;
        QTest::newRow("alt digit") << int(Qt::Key_5) << QStringLiteral("5") << alt << QStringLiteral("4")
                                   << 4;
        QTest::newRow("alt shift letter")
            << int(Qt::Key_A) << QStringLiteral("A") << int(Qt::AltModifier | Qt::ShiftModifier)
            << QStringLiteral("4") << 6;
        QTest::newRow("meta letter") << int(Qt::Key_B) << QStringLiteral("b") << int(Qt::MetaModifier)
                                     << QStringLiteral("4") << 0;
        QTest::newRow("meta digit") << int(Qt::Key_5) << QStringLiteral("5") << int(Qt::MetaModifier)
                                    << QStringLiteral("4") << 0;
        QTest::newRow("altgr euro") << int(Qt::Key_E) << QStringLiteral("€") << altGr << QStringLiteral("4")
                                    << 5;
        QTest::newRow("altgr digit") << int(Qt::Key_7) << QStringLiteral("7") << altGr << QStringLiteral("47")
                                     << 5;
        QTest::newRow("group switch letter") << int(Qt::Key_Q) << QStringLiteral("@")
                                             << int(Qt::GroupSwitchModifier) << QStringLiteral("4") << 0;
        QTest::newRow("ctrl paste unfiltered")
            << int(Qt::Key_V) << QString() << int(Qt::ControlModifier) << QStringLiteral("4x9") << 1;
    }

    // "4" typed, then one key: no modifier lets a refused character in, and
    // the key is still announced first.
    void noKeyTypesARefusedCharacter()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        QFETCH(int, shiftState);
        useMode(InputMode::integerEntry);
        QGuiApplication::clipboard()->setText(QStringLiteral("x9"));
        type(QStringLiteral("4"));
        // Cleared after "4" so only the modifier press and the key itself remain, the key last;
        // changes is 1 for "4" plus 1 when the key's edit went through.
        keys.clear();
        QTest::sendKeyEvent(QTest::Click, box, static_cast<Qt::Key>(key), text,
                            Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->text(), shown);
        QCOMPARE(changes, shown.size() == 1 ? 1 : 2);
        QVERIFY(!keys.empty());
        QCOMPARE(keys.back().second, shiftState);
    }

    void integerModeFiltersInputMethodCommits()
    {
        useMode(InputMode::integerEntry);
        QInputMethodEvent commit;
        // Only ASCII digits and the minus pass: the full-width four and the ideograph are dropped,
        // leaving "5-".
        commit.setCommitString(QStringLiteral("４5期-"));
        QCoreApplication::sendEvent(box, &commit);
        QCOMPARE(box->text(), QStringLiteral("5-"));
    }

    void readOnlyModeKeepsTheTextButTakesFocusSelectsAndCopies()
    {
        box->writeText(QStringLiteral("30"));
        // Typing, backspace, paste and an input-method commit must all leave "30" with no change
        // report, yet the typed '5' still raises onKeyDown with code 53; selecting, copying,
        // moving the caret and program writes keep working.
        useMode(InputMode::readOnly);
        QVERIFY(box->hasFocus());
        type(QStringLiteral("5"));
        press(Qt::Key_Backspace);
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        press(Qt::Key_V, Qt::ControlModifier);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("7"));
        QCoreApplication::sendEvent(box, &commit);
        QCOMPARE(box->text(), QStringLiteral("30"));
        QCOMPARE(changes, 0);
        QCOMPARE(keys.front(), std::make_pair(53, 0));  // keyDown still raised
        press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->selectedText(), QStringLiteral("30"));
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("30"));
        press(Qt::Key_Home);
        QCOMPARE(box->cursorPosition(), 0);
        box->writeText(QStringLiteral("31"));  // program writes still work
        QCOMPARE(box->text(), QStringLiteral("31"));
        QCOMPARE(changes, 1);
    }

    void readOnlyMenuOffersOnlyCopyAndSelectAll()
    {
        box->writeText(QStringLiteral("30"));
        useMode(InputMode::readOnly);
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        box->selectAll();
        // With all text selected only Copy and Select All are enabled; triggering Copy replaces
        // the clipboard's "99" with "30", and after deselect Copy is no longer enabled.
        const QStringList triggered = triggerEveryEnabledMenuAction();
        QCOMPARE(triggered, (QStringList{QStringLiteral("Copy"), QStringLiteral("Select All")}));
        QCOMPARE(box->text(), QStringLiteral("30"));
        QCOMPARE(changes, 0);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("30"));
        box->deselect();
        QVERIFY(!triggerEveryEnabledMenuAction().contains(QStringLiteral("Copy")));  // nothing selected
    }

    void integerModeKeepsQtsOwnMenu()
    {
        box->writeText(QStringLiteral("30"));
        useMode(InputMode::integerEntry);
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        box->setCursorPosition(2);
        // Every enabled action of Qt's menu runs in order, so only the start of the text, "30"
        // with "99" pasted at position 2, is checked.
        QVERIFY(triggerEveryEnabledMenuAction().contains(QStringLiteral("Paste")));
        QVERIFY(box->text().startsWith(QStringLiteral("3099")));
    }

    void normalisesWhenTheFocusLeaves_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<int>("events");
        // Leading zeros and a trailing minus go, zero and letters become empty, values beyond a
        // 32-bit int clamp to its limits, and clean or empty text raises no change.
        QTest::newRow("leading zeros") << QStringLiteral("007") << QStringLiteral("7") << 1;
        QTest::newRow("trailing minus") << QStringLiteral("45-") << QStringLiteral("45") << 1;
        QTest::newRow("zero") << QStringLiteral("0") << QString() << 1;
        QTest::newRow("letters") << QStringLiteral("abc") << QString() << 1;
        QTest::newRow("too large") << QStringLiteral("99999999999") << QStringLiteral("2147483647") << 1;
        QTest::newRow("too small") << QStringLiteral("-99999999999") << QStringLiteral("-2147483648") << 1;
        QTest::newRow("clean") << QStringLiteral("45") << QStringLiteral("45") << 0;
        QTest::newRow("empty") << QString() << QString() << 0;
    }

    void normalisesWhenTheFocusLeaves()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cleaned);
        QFETCH(int, events);
        useMode(InputMode::integerEntry);
        QGuiApplication::clipboard()->setText(typed);
        // Pasted rather than typed, since the integer filter would refuse letters; an empty row
        // checks focus loss alone.
        if (!typed.isEmpty()) {
            press(Qt::Key_V, Qt::ControlModifier);
        }
        // Counts only the change raised by normalising.
        changes = 0;
        neighbour->setFocus();
        QCOMPARE(box->text(), cleaned);
        QCOMPARE(changes, events);
    }

    void normaliseKeepsTheCaretWhereTheSelectionStarted()
    {
        useMode(InputMode::integerEntry);
        // "0071" with the caret at 2 becomes "71" and the caret stays at 2.
        type(QStringLiteral("0071"));
        box->setCursorPosition(2);
        neighbour->setFocus();
        QCOMPARE(box->text(), QStringLiteral("71"));
        QCOMPARE(box->cursorPosition(), 2);
    }

    void keyDownComesFirstWithWindowsKeyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("shiftState");
        // The codes follow the Windows virtual keys the test names: keypad Enter, minus and 5
        // expect the same codes as their main keys, and Control pressed alone gives 17 with shift
        // state 0.
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << 13 << 0;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13 << 0;
        QTest::newRow("ctrl enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 13 << 1;
        QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << 189 << 0;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << 189 << 0;
        QTest::newRow("shift minus") << int(Qt::Key_Underscore) << int(Qt::ShiftModifier) << 189 << 2;
        QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << 53 << 0;
        QTest::newRow("keypad point") << int(Qt::Key_Period) << int(Qt::KeypadModifier) << 190 << 0;
        QTest::newRow("keypad divide") << int(Qt::Key_Slash) << int(Qt::KeypadModifier) << 191 << 0;
        QTest::newRow("ctrl alone") << int(Qt::Key_Control) << int(Qt::ControlModifier) << 17 << 0;
        QTest::newRow("alt 5") << int(Qt::Key_5) << int(Qt::AltModifier) << 53 << 4;
        QTest::newRow("f1") << int(Qt::Key_F1) << 0 << 112 << 0;
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << 37 << 0;
    }

    void keyDownComesFirstWithWindowsKeyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, keyCode);
        QFETCH(int, shiftState);
        useMode(InputMode::integerEntry);
        QString textWhenRaised = QStringLiteral("not raised");
        // Capturing the text at the call shows whether onKeyDown fires before the box inserts the
        // key's character.
        box->onKeyDown = [&](std::int32_t code, std::int32_t shift) {
            keys.emplace_back(code, shift);
            textWhenRaised = box->text();
        };
        // QTest presses the modifier keys first, each a keyDown of its own.
        QTest::keyPress(box, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!keys.empty());
        QCOMPARE(keys.back(), std::make_pair(keyCode, shiftState));
        QCOMPARE(textWhenRaised, QString());  // before the box saw the key
    }

    void pressOnlyOnTheTextBandPlacesTheCaret_data()
    {
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("onBand");
        // 120 x 40 boxes; a 29-pixel font leaves two rows above and below
        // its band, a 21-pixel font six or seven.
        QTest::newRow("duration, top row") << 29 << 1 << false;
        QTest::newRow("duration, bottom row") << 29 << 38 << false;
        QTest::newRow("duration, middle") << 29 << 20 << true;
        QTest::newRow("interval, above") << 21 << 4 << false;
        QTest::newRow("interval, below") << 21 << 35 << false;
        QTest::newRow("interval, middle") << 21 << 20 << true;
    }

    void pressOnlyOnTheTextBandPlacesTheCaret()
    {
        QFETCH(int, pixelHeight);
        QFETCH(int, y);
        QFETCH(bool, onBand);
        // A second box with the row's font height, beside the first; writeText has put its caret
        // at 0 before integer mode is set.
        auto* target = new EntryBox(pixelHeight, Qt::gray, host.get());
        target->setGeometry(140, 10, 120, 40);
        target->show();
        target->writeText(QStringLiteral("12345"));
        target->setInputMode(InputMode::integerEntry);
        // x 110 lies past the end of "12345": on the band the click moves the caret to 5, off it
        // the box takes focus but keeps the caret at 0; the drag and double-click that follow
        // select only when they start on the band.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(110, y));
        QVERIFY(target->hasFocus());
        QCOMPARE(target->cursorPosition(), onBand ? 5 : 0);
        target->setCursorPosition(0);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, QPoint(110, y));
        QTest::mouseMove(target, QPoint(10, 20));
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
        QCOMPARE(target->hasSelectedText(), onBand);
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(60, y));
        QCOMPARE(target->hasSelectedText(), onBand);
        delete target;
    }

    void selectionWrites()
    {
        box->writeText(QStringLiteral("45"));
        box->setFocus();
        // A start of -1 moves the caret to the end without selecting, a length of -1 selects all
        // and keeps the caret at 2, and neither raises a change beyond the write's one.
        box->setSelectionStart(-1);
        QCOMPARE(box->cursorPosition(), 2);
        QVERIFY(!box->hasSelectedText());
        box->setSelectionLength(-1);
        QCOMPARE(box->selectedText(), QStringLiteral("45"));
        QCOMPARE(box->cursorPosition(), 2);
        QCOMPARE(changes, 1);
    }

    void selectionShowsOnlyWithTheFocus()
    {
        box->writeText(QStringLiteral("30"));
        neighbour->setFocus();
        // Without focus a selection must leave the painted image unchanged; once focused its
        // highlight must show.
        const QImage plain = box->grab().toImage();
        box->setSelectionLength(-1);
        QCOMPARE(box->grab().toImage(), plain);
        box->setFocus();
        QVERIFY(box->hasSelectedText());
        QVERIFY(box->grab().toImage() != plain);
    }

    void backgroundFillsTheBoxInEveryMode()
    {
        // White must fill the box in read-only mode too, and systemDefaultColour must paint the
        // palette's Window colour.
        box->setBackgroundColour(whiteColour);
        useMode(InputMode::readOnly);
        const QImage shot = box->grab().toImage();
        QCOMPARE(shot.pixelColor(4, 4), QColor(Qt::white));
        box->setBackgroundColour(systemDefaultColour);
        QCOMPARE(box->grab().toImage().pixelColor(4, 4), box->palette().color(QPalette::Window));
    }
};

}  // namespace quendal::testing

QTEST_MAIN(quendal::testing::EntryBoxTest)
#include "entry_box_test.moc"
