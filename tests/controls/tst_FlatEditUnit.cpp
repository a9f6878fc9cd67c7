/*
 * Checks TMyFlatEdit and TMyFlatComboBox by their text, their getters and pixels grabbed from
 * them. For the edit, the tests cover the typing and insertion rules of each value type, stepping
 * by arrow keys and wheel, and asInteger. They also cover the conversion message sent through the
 * dialog seam, the height taken from the font, and the frame colours when idle, focused or
 * hovered, including the parent colour. For the combo box, they cover the frame, the arrow in each
 * state, the focus highlight, the item height and the inner edit's place. They also check choosing
 * an item by key. Tests that depend on focus show a form and wait until it is active before moving
 * the focus.
 */
#include "controls/FlatEditUnit.h"
#include "platform/dialogSeam.h"
#include "platform/errors.h"

#include "keyboardHelpers.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// Grabs the widget's current rendering and reads one pixel, so each call repaints and sees any
// state changed since the last grab.
QColor Pixel(QWidget& w, int x, int y) {
    return w.grab().toImage().pixelColor(x, y);
}

// Sends a vertical wheel step of delta eighths of a degree at (5, 5); 120 is one notch forward and
// -120 one notch back.
void SendWheel(QWidget& w, int delta) {
    QWheelEvent e(QPointF(5, 5), QPointF(w.mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Cleared first, so the check passes only if the widget itself accepts the event; a failed
    // check returns from this helper alone, but the test is already marked failed.
    e.setAccepted(false);
    QApplication::sendEvent(&w, &e);
    QVERIFY2(e.isAccepted(), "the wheel is consumed");
}

// Delivers an enter event at (5, 5), as if the pointer had moved onto the widget, without moving
// the real cursor.
void SendEnter(QWidget& w) {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(w.mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(&w, &e);
}

// Border is the idle frame colour, Flat is the fill expected after SetColorFlat(14805739), and
// White is both the active frame and a white fill.
const QColor Border(160, 150, 131);
const QColor Flat(235, 234, 225);
const QColor White(255, 255, 255);

} // namespace

class TestFlatEditUnit : public QObject {
    Q_OBJECT
private slots:
    void keyRules_data() {
        QTest::addColumn<int>("valueType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret"); // -1: whole text selected
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        // In evtInteger mode only digits are typed. A leading zero is refused, and a backspace
        // that would empty the text leaves "0" instead. A digit typed after a lone 0 goes before
        // it, and Delete does nothing.
        QTest::addRow("digit typed at the end") << int(evtInteger) << "12" << 2 << int(Qt::Key_3) << "123";
        QTest::addRow("letter discarded") << int(evtInteger) << "12" << 2 << int(Qt::Key_A) << "12";
        QTest::addRow("minus discarded") << int(evtInteger) << "12" << 2 << int(Qt::Key_Minus) << "12";
        QTest::addRow("space discarded") << int(evtInteger) << "12" << 1 << int(Qt::Key_Space) << "12";
        QTest::addRow("backspace on one character leaves 0")
            << int(evtInteger) << "7" << 1 << int(Qt::Key_Backspace) << "0";
        QTest::addRow("backspace on empty text gives 0")
            << int(evtInteger) << "" << 0 << int(Qt::Key_Backspace) << "0";
        QTest::addRow("backspace on whole selection gives 0")
            << int(evtInteger) << "123" << -1 << int(Qt::Key_Backspace) << "0";
        QTest::addRow("backspace in a longer text deletes one")
            << int(evtInteger) << "123" << 3 << int(Qt::Key_Backspace) << "12";
        QTest::addRow("zero at the start ignored") << int(evtInteger) << "12" << 0 << int(Qt::Key_0) << "12";
        QTest::addRow("zero inside accepted") << int(evtInteger) << "12" << 1 << int(Qt::Key_0) << "102";
        QTest::addRow("zero on a whole selection ignored")
            << int(evtInteger) << "12" << -1 << int(Qt::Key_0) << "12";
        QTest::addRow("zero typed into 0 ignored") << int(evtInteger) << "0" << 1 << int(Qt::Key_0) << "0";
        QTest::addRow("digit typed into 0 goes before it")
            << int(evtInteger) << "0" << 1 << int(Qt::Key_5) << "50";
        QTest::addRow("zero into empty text accepted") << int(evtInteger) << "" << 0 << int(Qt::Key_0) << "0";
        QTest::addRow("delete swallowed") << int(evtInteger) << "123" << 0 << int(Qt::Key_Delete) << "123";
        // evtFloat takes no digits and swallows Delete, while evDefault behaves as a plain line
        // edit.
        QTest::addRow("float mode discards digits") << int(evtFloat) << "1" << 1 << int(Qt::Key_5) << "1";
        QTest::addRow("float mode swallows delete")
            << int(evtFloat) << "12" << 0 << int(Qt::Key_Delete) << "12";
        QTest::addRow("default mode takes letters") << int(evDefault) << "ab" << 2 << int(Qt::Key_C) << "abc";
        QTest::addRow("default mode takes a leading zero")
            << int(evDefault) << "12" << 0 << int(Qt::Key_0) << "012";
        QTest::addRow("default mode deletes") << int(evDefault) << "abc" << 0 << int(Qt::Key_Delete) << "bc";
        QTest::addRow("default mode backspace empties")
            << int(evDefault) << "a" << 1 << int(Qt::Key_Backspace) << "";
    }
    void keyRules() {
        QFETCH(int, valueType);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(QString, expected);
        TMyFlatEdit edit;
        edit.SetValueType(TEditValueType(valueType));
        edit.setText(text);
        if (caret < 0)
            edit.selectAll();
        else
            edit.setCursorPosition(caret);
        // Printable keys are sent as lower-case characters so keyClick delivers them as text: the
        // key code Qt::Key_A is upper-case 'A', and lowering it types 'a' without Shift. Other
        // keys are sent by key code.
        const char ch =
            key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde ? char(QChar(key).toLower().unicode()) : 0;
        if (ch)
            QTest::keyClick(&edit, ch);
        else
            QTest::keyClick(&edit, Qt::Key(key));
        QCOMPARE(edit.text(), expected);
    }

    // Text that arrives by paste, drop or input method obeys the typing rule: the number modes keep
    // only digits (none in evtFloat), so the edit never holds a non-number. One undo takes the
    // insertion back.
    void insertedTextKeepsTheModesCharacters_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("valueType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret"); // -1: whole text selected
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("expected");
        // Each row inserts the clipboard text by one path, with the caret or the selection set as
        // in keyRules.
        const int i = evtInteger;
        // Ctrl+V at the end of "12" keeps the digits 3, 4 and 5 and drops the letter, the minus,
        // the space and the newline.
        QTest::addRow("Ctrl+V keeps the digits") << "ctrl+v" << i << "12" << 2 << "3a-4 5\n"
                                                 << "12345";
        QTest::addRow("Shift+Insert keeps the digits") << "shift+insert" << i << "12" << 0 << "x9"
                                                       << "912";
        QTest::addRow("context menu Paste keeps the digits") << "menu" << i << "7" << 1 << "1,000"
                                                             << "71000";
        QTest::addRow("drop keeps the digits") << "drop" << i << "12" << 2 << "+3.4e"
                                               << "1234";
        // The commit string starts with a non-ASCII digit, which is dropped, so only the ASCII
        // digit 4 is added.
        QTest::addRow("input method keeps the digits") << "input method" << i << "12" << 2
                                                       << QString::fromUtf8("\u0663"
                                                                            "4x")
                                                       << "124";
        // Over a whole selection, a paste that keeps a digit replaces the selection, and one that
        // keeps none leaves both the text and the selection alone.
        QTest::addRow("Ctrl+V over a selection replaces it") << "ctrl+v" << i << "12" << -1 << "a5"
                                                             << "5";
        QTest::addRow("Ctrl+V without a digit keeps the selection") << "ctrl+v" << i << "12" << -1 << "abc"
                                                                    << "12";
        QTest::addRow("menu Paste without a digit changes nothing") << "menu" << i << "12" << 1 << "-"
                                                                    << "12";
        QTest::addRow("drop without a digit is refused") << "drop" << i << "12" << 2 << "abc"
                                                         << "12";
        QTest::addRow("float mode pastes nothing") << "ctrl+v" << int(evtFloat) << "1" << 1 << "23"
                                                   << "1";
        QTest::addRow("float mode takes no drop") << "drop" << int(evtFloat) << "1" << 1 << "23"
                                                  << "1";
        QTest::addRow("default mode pastes as it is") << "ctrl+v" << int(evDefault) << "ab" << 2 << "c-1"
                                                      << "abc-1";
        QTest::addRow("default mode menu Paste as it is") << "menu" << int(evDefault) << "ab" << 2 << "c-1"
                                                          << "abc-1";
        QTest::addRow("default mode drops as it is") << "drop" << int(evDefault) << "ab" << 2 << "c-1"
                                                     << "abc-1";
        // The middle-button path needs a selection clipboard, which only some platforms have, so
        // its row is added only there.
        if (QGuiApplication::clipboard()->supportsSelection())
            QTest::addRow("middle button keeps the digits") << "middle" << i << "12" << 2 << "3x"
                                                            << "123";
    }
    void insertedTextKeepsTheModesCharacters() {
        QFETCH(QString, path);
        QFETCH(int, valueType);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, inserted);
        QFETCH(QString, expected);
        // The edit sits in a window that is shown and exposed before any event is sent; the menu,
        // drop and click paths aim at points inside it.
        QWidget window;
        auto* edit = new TMyFlatEdit(&window);
        edit->setGeometry(10, 10, 150, 25);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->SetValueType(TEditValueType(valueType));
        edit->setText(text);
        if (caret < 0)
            edit->selectAll();
        else
            edit->setCursorPosition(caret);
        QGuiApplication::clipboard()->setText(inserted);
        // A point near the right end of the edit, halfway down, used for the menu, the drop and
        // the middle click; the drop rows expect the text to land after the last character.
        const QPoint end(edit->width() - 5, edit->height() / 2);
        if (path == "ctrl+v") {
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (path == "shift+insert") {
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (path == "menu") {
            // The menu opens as a popup, and QTRY_VERIFY waits until it is the active popup before
            // its actions are searched.
            QContextMenuEvent event(QContextMenuEvent::Mouse, end, edit->mapToGlobal(end));
            QApplication::sendEvent(edit, &event);
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QAction* paste = nullptr;
            // The Paste entry is found by the start of its text.
            for (QAction* action : menu->actions())
                if (action->text().startsWith("&Paste"))
                    paste = action;
            QVERIFY(paste);
            paste->trigger();
            // Closed explicitly so the popup does not outlive this row.
            menu->close();
        } else if (path == "drop") {
            QMimeData data;
            data.setText(inserted);
            // A drag enter precedes the drop, as in a real drag; the drop must be refused exactly
            // when the kept text would leave the edit unchanged.
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &enter);
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &drop);
            QCOMPARE(drop.isAccepted(), expected != text);
        } else if (path == "input method") {
            // The preedit text is sent first and must not show while it is composing; only the
            // commit inserts the filtered string.
            QInputMethodEvent preedit(inserted, {});
            QApplication::sendEvent(edit, &preedit);
            QCOMPARE(edit->displayText(), text); // no composing text shows
            QInputMethodEvent commit;
            commit.setCommitString(inserted);
            QApplication::sendEvent(edit, &commit);
        } else if (path == "middle") {
            QGuiApplication::clipboard()->setText(inserted, QClipboard::Selection);
            QTest::mouseClick(edit, Qt::MiddleButton, {}, end);
        }
        QCOMPARE(edit->text(), expected);
        // An insertion that changed the text must be taken back by a single undo call, returning
        // to the starting text.
        if (expected != text) {
            edit->undo();
            QCOMPARE(edit->text(), text);
        }
    }

    void stepping_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<QString>("input"); // "up", "down", "wheel+", "wheel-"
        QTest::addColumn<QString>("expected");
        // MaxValue 0 sets no upper limit, and an empty text steps up to 1.
        QTest::addRow("up without a limit when MaxValue is 0") << "41" << 0 << 0 << "up"
                                                               << "42";
        QTest::addRow("up from an empty text") << "" << 0 << 0 << "up"
                                               << "1";
        // At or above MaxValue, Up changes nothing; a typed 50 above MaxValue 10 stays as it is
        // rather than being lowered.
        QTest::addRow("up stops at MaxValue") << "10" << 0 << 10 << "up"
                                              << "10";
        QTest::addRow("up below MaxValue") << "9" << 0 << 10 << "up"
                                           << "10";
        // MinValue 5 stops Down at 5, and MinValue -3 lets 0 step down to -1.
        QTest::addRow("down stops at MinValue") << "5" << 5 << 0 << "down"
                                                << "5";
        QTest::addRow("up from MinValue") << "5" << 5 << 0 << "up"
                                          << "6";
        QTest::addRow("down above MinValue") << "5" << 0 << 0 << "down"
                                             << "4";
        QTest::addRow("down into negatives") << "0" << -3 << 0 << "down"
                                             << "-1";
        QTest::addRow("typed value above MaxValue does not step up") << "50" << 0 << 10 << "up"
                                                                     << "50";
        QTest::addRow("wheel forward steps up") << "3" << 0 << 0 << "wheel+"
                                                << "4";
        QTest::addRow("wheel backward steps down") << "3" << 0 << 0 << "wheel-"
                                                   << "2";
    }
    void stepping() {
        QFETCH(QString, text);
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        TMyFlatEdit edit;
        edit.SetValueType(evtInteger);
        edit.SetMinValue(minValue);
        edit.SetMaxValue(maxValue);
        edit.setText(text);
        if (input == "up")
            QTest::keyClick(&edit, Qt::Key_Up);
        else if (input == "down")
            QTest::keyClick(&edit, Qt::Key_Down);
        else
            SendWheel(edit, input == "wheel+" ? 120 : -120);
        QCOMPARE(edit.text(), expected);
    }

    // In evDefault mode the Up key and the wheel change nothing, yet SendWheel still requires the
    // wheel event to be accepted.
    void defaultModeIgnoresStepsButConsumesTheWheel() {
        TMyFlatEdit edit;
        edit.setText("3");
        QTest::keyClick(&edit, Qt::Key_Up);
        SendWheel(edit, 120);
        QCOMPARE(edit.text(), QString("3"));
    }

    void asIntegerFollowsTheMode() {
        TMyFlatEdit edit;
        edit.setText("17");
        // asInteger gives 0 in evDefault mode even for numeric text; in evtInteger mode an empty
        // text also gives 0 and "-8" set by setText reads as -8.
        QCOMPARE(edit.asInteger(), 0);
        edit.SetValueType(evtInteger);
        QCOMPARE(edit.asInteger(), 17);
        edit.setText("");
        QCOMPARE(edit.asInteger(), 0);
        edit.setText("-8");
        QCOMPARE(edit.asInteger(), -8);
    }

    void pastedNonNumberFailsWithTheConversionMessage() {
        TMyFlatEdit edit;
        edit.SetValueType(evtInteger);
        edit.setText("12a");
        // setText is not filtered, so a non-number can reach asInteger, which then throws
        // EConvertError.
        try {
            (void)edit.asInteger();
            QFAIL("no conversion error");
        } catch (const EConvertError& e) {
            QCOMPARE(e.message(), QString("'12a' is not a valid integer value"));
        }
        // A step from the keyboard shows the message and leaves the text alone.
        TScriptedDialogs dialogs;
        SetDialogs(&dialogs);
        QTest::keyClick(&edit, Qt::Key_Up);
        SendWheel(edit, -120);
        SetDialogs(nullptr);
        QCOMPARE(edit.text(), QString("12a"));
        // One message comes from the Up key and one from the wheel step, each with the conversion
        // text and the critical icon.
        QCOMPARE(dialogs.Messages.size(), 2);
        QCOMPARE(dialogs.Messages[0].Text, QString("'12a' is not a valid integer value"));
        QCOMPARE(dialogs.Messages[0].Icon, TDialogSeam::miCritical);
    }

    void heightIsTextHeightPlusSix() {
        QWidget form;
        // The expected heights use the metrics of whatever font Qt resolves for this name, so the
        // test holds even where the family is missing.
        QFont font("Trebuchet MS");
        font.setPixelSize(16);
        form.setFont(font);
        TMyFlatEdit edit(&form);
        const QFontMetrics fm(font);
        // The default width is 121, and the height follows the font the edit inherits; setting a
        // larger font on the edit recomputes the height.
        QCOMPARE(edit.width(), 121);
        QCOMPARE(edit.height(), fm.ascent() + fm.descent() + 6);
        QFont big = font;
        big.setPixelSize(30);
        edit.setFont(big);
        const QFontMetrics fmBig(big);
        QCOMPARE(edit.height(), fmBig.ascent() + fmBig.descent() + 6);
    }

    void idleFrameUsesBorderAndFlatColours() {
        QWidget form;
        TMyFlatEdit edit(&form);
        // Setting a flat colour switches ParentColor off, so the parent's palette no longer drives
        // the fill.
        edit.SetColorFlat(14805739);
        QVERIFY(!edit.ParentColor());
        edit.resize(121, 25);
        const QImage img = edit.grab().toImage();
        // The outer one-pixel ring is Border, while the two rings inside it and the interior show
        // Flat.
        QCOMPARE(img.pixelColor(0, 0), Border);
        QCOMPARE(img.pixelColor(60, 0), Border);
        QCOMPARE(img.pixelColor(120, 24), Border);
        QCOMPARE(img.pixelColor(1, 12), Flat);
        QCOMPARE(img.pixelColor(2, 12), Flat);
        QCOMPARE(img.pixelColor(118, 12), Flat);
        QCOMPARE(img.pixelColor(60, 2), Flat);
        QCOMPARE(img.pixelColor(60, 22), Flat);
        QCOMPARE(img.pixelColor(60, 12), Flat); // background follows the fill colour
    }

    void parentColorIsCopiedWhileOn() {
        QWidget form;
        QPalette pal = form.palette();
        pal.setColor(QPalette::Window, QColor(10, 120, 200));
        form.setPalette(pal);
        TMyFlatEdit edit(&form);
        QVERIFY(edit.ParentColor());
        // While ParentColor is on, ColorFlat copies the parent's Window colour at construction and
        // again after each palette change on the parent, and the repaint shows it.
        QCOMPARE(edit.ColorFlat(), RGBColor(10, 120, 200));
        pal.setColor(QPalette::Window, QColor(30, 40, 50));
        form.setPalette(pal);
        QCOMPARE(edit.ColorFlat(), RGBColor(30, 40, 50));
        QCOMPARE(Pixel(edit, 1, 8), QColor(30, 40, 50));

        // SetColorFlat switches ParentColor off, so a later palette change leaves the colour as
        // set; SetParentColor(true) copies the parent's current colour again.
        edit.SetColorFlat(RGBColor(1, 2, 3));
        QVERIFY(!edit.ParentColor());
        pal.setColor(QPalette::Window, QColor(90, 90, 90));
        form.setPalette(pal);
        QCOMPARE(edit.ColorFlat(), RGBColor(1, 2, 3));

        edit.SetParentColor(true);
        QCOMPARE(edit.ColorFlat(), RGBColor(90, 90, 90));
    }

    void focusMakesTheFrameActive() {
        QWidget form;
        auto* edit = new TMyFlatEdit(&form);
        edit->SetColorFlat(14805739);
        auto* other = new QPushButton("x", &form);
        other->move(0, 40);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QEvent leave(QEvent::Leave); // the pointer is elsewhere
        QApplication::sendEvent(edit, &leave);
        // With the focus elsewhere the edit is idle, so pixel (1, 8) is Flat.
        other->setFocus();
        QCOMPARE(Pixel(*edit, 1, 8), Flat);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // With the focus, the two inner rings at x = 1 and x = 2 turn white while the outer border
        // at x = 0 stays.
        QCOMPARE(Pixel(*edit, 1, 8), White);
        QCOMPARE(Pixel(*edit, 2, 8), White);
        QCOMPARE(Pixel(*edit, 0, 8), Border);
        other->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(Pixel(*edit, 1, 8), Flat);
    }

    void hoverActivatesOnlyWhileNoOtherFlatEditHasTheFocus() {
        QWidget form;
        auto* a = new TMyFlatEdit(&form);
        auto* b = new TMyFlatEdit(&form);
        auto* button = new QPushButton("x", &form);
        a->SetColorFlat(14805739);
        b->move(0, 30);
        button->move(0, 60);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        b->setFocus();
        QTRY_VERIFY(b->hasFocus());
        // a is hovered while b, another flat edit, has the focus, so a does not become active.
        SendEnter(*a);
        QVERIFY(!a->IsActive());
        QCOMPARE(Pixel(*a, 1, 8), Flat);

        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        QVERIFY(a->IsActive()); // still hovered, and no flat edit has the focus now
        QCOMPARE(Pixel(*a, 1, 8), White);

        QEvent leave(QEvent::Leave);
        // Leaving ends the hover, and without focus of its own a returns to idle.
        QApplication::sendEvent(a, &leave);
        QVERIFY(!a->IsActive());
        QCOMPARE(Pixel(*a, 1, 8), Flat);
    }

    void floatModeMovesTheCaretToTheStartOnFocusLoss() {
        QWidget form;
        auto* edit = new TMyFlatEdit(&form);
        auto* button = new QPushButton("x", &form);
        button->move(0, 40);
        edit->SetValueType(evtFloat);
        edit->setText("3.25");
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        edit->setFocus();
        // The caret is placed at the end after setFocus, so its move to 0 can only come from
        // losing the focus.
        edit->setCursorPosition(4);
        button->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(edit->cursorPosition(), 0);
    }

    // Combo box ----------------------------------------------------------------------------

    void comboFrameAndArrowButton() {
        // At 100 x 21 in csDropDownList style, the arrow button spans x = 87 to 99, and its left
        // edge at 87 is also the frame's right edge.
        TMyFlatComboBox combo;
        combo.SetStyle(csDropDownList);
        combo.SetColor(RGBColor(255, 255, 255));
        combo.resize(100, 21);
        const QImage img = combo.grab().toImage();
        const QColor arrowFace(217, 214, 197);
        QCOMPARE(img.pixelColor(0, 0), Border);
        QCOMPARE(img.pixelColor(0, 20), Border);
        QCOMPARE(img.pixelColor(87, 10), Border); // frame right edge = arrow button left edge
        // Inside the frame, columns 1 and 2 and the pixels near the button at x = 85 and 86 show
        // the white set by SetColor.
        QCOMPARE(img.pixelColor(1, 10), White);
        QCOMPARE(img.pixelColor(2, 10), White);
        QCOMPARE(img.pixelColor(85, 1), White);
        QCOMPARE(img.pixelColor(86, 2), White);
        // The button has its own border on its right, top and bottom edges, and a face in
        // arrowFace.
        QCOMPARE(img.pixelColor(99, 10), Border);
        QCOMPARE(img.pixelColor(93, 0), Border);
        QCOMPARE(img.pixelColor(93, 20), Border);
        QCOMPARE(img.pixelColor(89, 4), arrowFace);
    }

    void comboArrowPointsDownClosedUpOpenAndGreyWhenDisabled_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QList<QPoint>>("arrow"); // pixels in the arrow colour
        QTest::addColumn<QList<QPoint>>("white"); // pixels of the white offset copy
        QTest::addColumn<QList<QPoint>>("face");  // pixels left in the button face colour
        QTest::addColumn<QColor>("arrowColour");
        // 100 x 21: button from x = 87, cx = 93, y0 = 9.
        const QList<QPoint> down = {{91, 9}, {93, 9}, {95, 9}, {92, 10}, {94, 10}, {93, 11}};
        // Closed, the arrow is a triangle pointing down, 91 to 95 wide at y = 9 with its tip at
        // (93, 11); open, it is the same shape pointing up, and the face points lie just outside
        // each triangle.
        const QList<QPoint> up = {{93, 9}, {92, 10}, {94, 10}, {91, 11}, {93, 11}, {95, 11}};
        QTest::addRow("closed") << "closed" << down << QList<QPoint>{}
                                << QList<QPoint>{{90, 9},  {96, 9},  {91, 10}, {95, 10},
                                                 {92, 11}, {93, 12}, {93, 8}}
                                << QColor(0, 0, 0);
        QTest::addRow("open") << "open" << up << QList<QPoint>{}
                              << QList<QPoint>{{93, 8},  {92, 9},  {91, 10}, {95, 10},
                                               {90, 11}, {96, 11}, {93, 12}}
                              << QColor(0, 0, 0);
        // Disabled, the arrow is grey and a white copy shifted one pixel right and down shows
        // where the grey arrow does not cover it.
        QTest::addRow("disabled") << "disabled" << down
                                  << QList<QPoint>{{96, 10}, {95, 10}, {94, 11}, {95, 11}, {94, 12}}
                                  << QList<QPoint>{{90, 9}, {93, 13}, {97, 10}} << QColor(128, 128, 128);
    }
    void comboArrowPointsDownClosedUpOpenAndGreyWhenDisabled() {
        QFETCH(QString, state);
        QFETCH(QList<QPoint>, arrow);
        QFETCH(QList<QPoint>, white);
        QFETCH(QList<QPoint>, face);
        QFETCH(QColor, arrowColour);
        TMyFlatComboBox combo;
        combo.SetStyle(csDropDownList);
        combo.addItems({"mp4", "avi"});
        combo.resize(100, 21);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        if (state == "open") {
            // A click on the text area opens the list, and the grab is taken while DroppedDown is
            // true.
            QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(50, 10));
            QTRY_VERIFY(combo.view()->isVisible());
            QVERIFY(combo.DroppedDown());
        }
        if (state == "disabled")
            combo.setEnabled(false);
        const QImage img = combo.grab().toImage();
        for (const QPoint& pt : arrow)
            QVERIFY2(img.pixelColor(pt) == arrowColour,
                     qPrintable(QString("arrow at %1,%2").arg(pt.x()).arg(pt.y())));
        for (const QPoint& pt : white)
            QVERIFY2(img.pixelColor(pt) == White,
                     qPrintable(QString("white at %1,%2").arg(pt.x()).arg(pt.y())));
        for (const QPoint& pt : face)
            QVERIFY2(img.pixelColor(pt) == QColor(217, 214, 197),
                     qPrintable(QString("face at %1,%2").arg(pt.x()).arg(pt.y())));
        if (state == "open") {
            // After hidePopup the arrow points down again.
            combo.hidePopup();
            QVERIFY(!combo.DroppedDown());
            QCOMPARE(combo.grab().toImage().pixelColor(91, 9), QColor(0, 0, 0)); // pointing down again
        }
    }

    void comboTextAreaShowsTheHighlightWhileFocusedAndClosed() {
        TMyFlatComboBox combo;
        combo.SetStyle(csDropDownList);
        combo.SetColor(RGBColor(255, 255, 255));
        combo.resize(100, 21);
        combo.show();
        combo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&combo));
        // The highlight is read from the active palette group, the one in use while the window is
        // active.
        const QColor highlight = combo.palette().color(QPalette::Active, QPalette::Highlight);
        combo.clearFocus();
        QTRY_VERIFY(!combo.hasFocus());
        // Without focus the text area shows white; with focus the highlight fills from (3, 3) to
        // (83, 17), leaving column 84 next to the button and the ring at (2, 2) white.
        QCOMPARE(combo.grab().toImage().pixelColor(3, 3), White);
        combo.setFocus();
        QTRY_VERIFY(combo.hasFocus());
        const QImage img = combo.grab().toImage();
        QCOMPARE(img.pixelColor(3, 3), highlight);
        QCOMPARE(img.pixelColor(83, 17), highlight); // (W - 17, H - 4)
        QCOMPARE(img.pixelColor(79, 10), highlight); // the fill from W - 21
        QCOMPARE(img.pixelColor(84, 10), White);
        QCOMPARE(img.pixelColor(2, 2), White);
    }

    void comboItemHeightAndItsResetOnAFontChange() {
        TMyFlatComboBox combo;
        combo.addItems({"mp4", "avi"});
        // The default ItemHeight here is 13, and SetItemHeight(22) makes each list row 22 high; a
        // font change puts ItemHeight back to 13 until it is set again.
        QCOMPARE(combo.ItemHeight(), 13);
        combo.SetItemHeight(22);
        QCOMPARE(combo.view()->sizeHintForRow(0), 22);
        QFont font("Trebuchet MS");
        font.setPixelSize(16);
        combo.setFont(font);
        QCOMPARE(combo.ItemHeight(), 13);
        combo.SetItemHeight(22);
        QCOMPARE(combo.view()->sizeHintForRow(0), 22);
    }

    void comboEditableStyleHasItsInnerEditInsideTheFrame() {
        TMyFlatComboBox combo;
        QCOMPARE(combo.Style(), csDropDown);
        combo.resize(120, 24);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QVERIFY(combo.lineEdit());
        // csDropDown is the default style, and its inner edit sits 3 pixels inside the top, left
        // and bottom edges and ends 16 pixels before the right edge: 120 - 3 - 101 = 16 and 24 - 3
        // - 18 = 3. csDropDownList has no inner edit.
        QCOMPARE(combo.lineEdit()->geometry(), QRect(3, 3, 101, 18));
        combo.SetStyle(csDropDownList);
        QVERIFY(!combo.lineEdit());
    }

    void comboItemsAndItemIndex() {
        TMyFlatComboBox combo;
        combo.SetStyle(csDropDownList);
        // SetItems replaces the list, SetItemIndex selects by position, and currentText follows
        // the selection.
        combo.SetItems({"mp4", "avi", "mkv"});
        QCOMPARE(combo.Items(), QStringList({"mp4", "avi", "mkv"}));
        combo.SetItemIndex(2);
        QCOMPARE(combo.ItemIndex(), 2);
        QCOMPARE(combo.currentText(), QString("mkv"));
    }

    // The drop-down list opens with Alt+Down, F4 or Space; the arrows choose in it and Return takes
    // the choice; Escape closes it unchanged. Closed, Up and Down choose directly. Every choice
    // made by key is announced as one made with the mouse.
    void comboChoosesByKey_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("announced");
        // Each row starts at index 1 of three items. Return takes the choice and counts one
        // announcement, while Escape keeps index 1 and counts none. Up or Down while closed moves
        // one item and counts one.
        QTest::addRow("Alt+Down, Down, Return") << "alt+down,down,return" << 2 << 1;
        QTest::addRow("F4, Up, Return") << "f4,up,return" << 0 << 1;
        QTest::addRow("Space, End, Return") << "space,end,return" << 2 << 1;
        QTest::addRow("Alt+Down, Down, Escape") << "alt+down,down,escape" << 1 << 0;
        QTest::addRow("Down while closed") << "down" << 2 << 1;
        QTest::addRow("Up while closed") << "up" << 0 << 1;
    }
    void comboChoosesByKey() {
        QFETCH(QString, keys);
        QFETCH(int, index);
        QFETCH(int, announced);
        TMyFlatComboBox combo;
        combo.SetStyle(csDropDownList);
        combo.SetItems({"mp4", "avi", "mkv"});
        combo.SetItemIndex(1);
        combo.resize(120, 24);
        combo.show();
        combo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&combo));
        combo.setFocus();
        // The spy counts activated, the signal QComboBox emits for a user's choice, so the
        // announced column is the number of choices recorded.
        QSignalSpy spy(&combo, &QComboBox::activated);
        for (const QString& key : keys.split(u',')) {
            // While the list is open, keys go to it.
            QWidget* target = combo.DroppedDown() ? static_cast<QWidget*>(combo.view()) : &combo;
            if (key == "alt+down")
                QTest::keyClick(target, Qt::Key_Down, Qt::AltModifier);
            else if (key == "f4")
                QTest::keyClick(target, Qt::Key_F4);
            else if (key == "space")
                QTest::keyClick(target, Qt::Key_Space);
            else if (key == "down")
                QTest::keyClick(target, Qt::Key_Down);
            else if (key == "up")
                QTest::keyClick(target, Qt::Key_Up);
            else if (key == "end")
                QTest::keyClick(target, Qt::Key_End);
            else if (key == "return")
                QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::keyClick(target, Qt::Key_Escape);
            // After a key that opens the list, the loop waits until the list is open, so the next
            // key goes to the view.
            if (key == "alt+down" || key == "f4" || key == "space")
                QTRY_VERIFY(combo.DroppedDown());
        }
        // The list must end closed after the last key, and QTRY_VERIFY gives it time to close.
        QTRY_VERIFY(!combo.DroppedDown());
        QCOMPARE(combo.ItemIndex(), index);
        QCOMPARE(int(spy.count()), announced);
    }

    // A read-only edit shows no caret: with the keyboard focus, once a key was pressed in the window,
    // a dotted frame in the text colour lies one pixel inside the border; without the focus it is
    // painted as before.
    void readOnlyEditMarksTheKeyboardFocus_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("marked");
        // Only a read-only edit with the focus shows the dotted frame; an editable one relies on
        // its caret.
        QTest::addRow("read-only, focused") << true << true << true;
        QTest::addRow("read-only, not focused") << true << false << false;
        QTest::addRow("editable, focused: the caret shows it") << false << true << false;
    }
    void readOnlyEditMarksTheKeyboardFocus() {
        QFETCH(bool, readOnly);
        QFETCH(bool, focused);
        QFETCH(bool, marked);
        ForgetEarlierKeys();
        QWidget form;
        auto* edit = new TMyFlatEdit(&form);
        edit->setReadOnly(readOnly);
        // Border and fill are both white, so any non-white pixel on the inner ring is the dotted
        // frame in the text colour (147, 121, 121).
        edit->SetColorBorder(RGBColor(255, 255, 255));
        edit->SetColorFlat(RGBColor(255, 255, 255));
        edit->resize(120, edit->height());
        QPalette palette = edit->palette();
        const QColor text(147, 121, 121);
        palette.setColor(QPalette::Text, text);
        edit->setPalette(palette);
        auto* other = new QPushButton("x", &form);
        other->move(0, 40);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QEvent leave(QEvent::Leave);
        // The Leave event rules out hover, so only the focus can change the painting.
        QApplication::sendEvent(edit, &leave);
        (focused ? static_cast<QWidget*>(edit) : other)->setFocus(Qt::TabFocusReason);
        // Shift is pressed after the focus is placed, giving the window the key press the dotted
        // frame waits for.
        QTest::keyClick(&form, Qt::Key_Shift);
        const QImage img = edit->grab().toImage();
        // right and bottom are the inner ring's last column and last row, one pixel inside the
        // border.
        const int right = edit->width() - 2, bottom = edit->height() - 2;
        // Dots where x + y is even, along the ring one pixel inside the border.
        QCOMPARE(img.pixelColor(1, 1), marked ? text : White);
        QCOMPARE(img.pixelColor(2, 1), White);
        QCOMPARE(img.pixelColor(1, 3), marked ? text : White);
        // The bottom-right check moves up one row when right + bottom is odd, so it lands on a dot
        // where x + y is even; for example, right 118 and bottom 23 give the point (118, 22).
        QCOMPARE(img.pixelColor(right, bottom - (right + bottom) % 2), marked ? text : White);
        QCOMPARE(img.pixelColor(0, 5), White); // the border stays
        QCOMPARE(img.pixelColor(2, 5), White); // the inner frame line stays
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include supplies the
// Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TestFlatEditUnit)
#include "tst_FlatEditUnit.moc"
