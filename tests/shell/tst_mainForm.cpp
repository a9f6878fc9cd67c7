/*
 * Tests the main window built by TMainWindowFixture, one fresh fixture per test, so the globals
 * mainDlg, ItemManager, TreeManager, BatchDriver, CommandManager, SaveManager and MenuDraw stand
 * only for that test's window. The window's look is checked by rendering it and reading pixels
 * through PixelProbe. Its behaviour is checked by sending input events straight to widgets and
 * reading back the button state, the label text and the count of dialogs opened through the
 * fixture's scripted dialogs. brokenCommandFileReportedOnce builds its window without the fixture
 * so that it can first put a damaged command file in the encoder folder. keyboardFocusIsDrawn,
 * defined after QTEST_MAIN, compares two renders of the whole window to find every pixel a focus
 * mark changed.
 */
#include "controls/FSProgressBar.h"
#include "controls/LinePanelUnit.h"
#include "controls/MyFlatHintUnit.h"
#include "controls/imagebutton.h"
#include "controls/menuDraw.h"
#include "engine/commandManager.h"
#include "items/itemManager.h"
#include "items/saveManager.h"
#include "items/treeManager.h"
#include "items/treeManagerView.h"
#include "shell/uihook.h"

#include "keyboardHelpers.h"
#include "mainWindowFixture.h"
#include "pixelProbe.h"

#include <QEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

namespace {

// Caption text colours: startsIdle expects DarkBlue on the captions of enabled buttons (Add,
// Convert) and Grey on the captions of disabled ones (Stop, Pause).
const QColor DarkBlue(21, 66, 139);
const QColor Grey(141, 141, 141);

// Reads the colour set in the label's palette rather than a rendered pixel, so antialiased glyph
// edges cannot blur the comparison.
QColor TextColor(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// Builds an enter event at local (2, 2), with the window and global positions mapped from the same
// point, so the widget sees the mouse come in just inside its top-left corner without the real
// cursor moving; sendEvent delivers it at once, so the caller can check the result on the next
// line.
void Enter(QWidget* widget) {
    QEnterEvent event(QPointF(2, 2), widget->mapTo(widget->window(), QPointF(2, 2)),
                      widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &event);
}

// A bare Leave event, delivered synchronously, which ends the hover that Enter started.
void Leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Each slot builds and drops its own window, so no state carries from one test to the next except
// the application name set once in initTestCase.
class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    // Set before any window exists, because windowFrame expects it as the title and
    // brokenCommandFileReportedOnce expects it as the message caption.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Quelvid")); }
    void windowFrame();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void itemListLook();
    void startsIdle();
    void captionHoverLightsItsButton_data();
    void captionHoverLightsItsButton();
    void captionClickRunsItsCommand();
    void rightPressOnCaptionNeverClicks();
    void hintsShowInTheFlatHintWindow();
    void acceleratorsOfPushButtonsOnly();
    void acceleratorsPressTheirButtons_data();
    void acceleratorsPressTheirButtons();
    void brokenCommandFileReportedOnce();
    void closingFreesEveryManager();
    void keyboardFocusIsDrawn_data();
    void keyboardFocusIsDrawn();
};

// The window has a fixed size (its minimum equals its maximum at 861x529) and offers close and
// minimize but no maximize; three probed pixels check the background, the list panel and the rule
// under the tab.
void TestMainForm::windowFrame() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    // mainDlg is the global that the window under test is reached through; it must be this
    // fixture's window.
    QCOMPARE(mainDlg, w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Quelvid"));
    QCOMPARE(w->size(), QSize(861, 529));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    const QImage shot = PixelProbe::Render(*w);
    QCOMPARE(PixelProbe::At(shot, QPoint(600, 300 - 180)), QColor(129, 164, 209)); // window background
    QCOMPARE(PixelProbe::At(shot, QPoint(400, 150)), QColor(191, 219, 255));       // list panel
    QCOMPARE(PixelProbe::At(shot, QPoint(400, 175)), QColor(141, 178, 227));       // rule under the tab
}

// Geometries are relative to each control's parent, and the rows fit together: VirtualStringTree1
// starts at y 40 and is 249 high, so with Shape1's one-pixel rule at y 39 they fill the 289-pixel
// height of LinePanel1.
void TestMainForm::controlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addRow("Image1") << "Image1" << QRect(0, 0, 400, 200);
    QTest::addRow("btnAdd") << "btnAdd" << QRect(16, 16, 112, 101);
    QTest::addRow("Image2") << "Image2" << QRect(0, 508, 861, 21);
    QTest::addRow("ProgressBar1") << "ProgressBar1" << QRect(16, 432, 828, 17);
    QTest::addRow("Image3") << "Image3" << QRect(849, 517, 11, 11);
    QTest::addRow("btnConvert") << "btnConvert" << QRect(144, 16, 112, 101);
    QTest::addRow("lbTimer") << "lbTimer" << QRect(600, 456, 244, 18);
    QTest::addRow("btnStop") << "btnStop" << QRect(272, 16, 112, 101);
    QTest::addRow("btnPause") << "btnPause" << QRect(400, 16, 112, 101);
    QTest::addRow("btnSupport") << "btnSupport" << QRect(528, 16, 112, 101);
    QTest::addRow("btnImport") << "btnImport" << QRect(16, 456, 121, 41);
    QTest::addRow("btnExport") << "btnExport" << QRect(144, 456, 121, 41);
    QTest::addRow("LinePanel1") << "LinePanel1" << QRect(16, 136, 828, 289);
    QTest::addRow("btnList") << "btnList" << QRect(8, 14, 66, 29);
    QTest::addRow("Shape1") << "Shape1" << QRect(0, 39, 828, 1);
    QTest::addRow("lbCount") << "lbCount" << QRect(576, 8, 244, 18);
    QTest::addRow("VirtualStringTree1") << "VirtualStringTree1" << QRect(0, 40, 828, 249);
}

// The data row's name picks the widget from this table, and the test compares that widget's
// parent-relative geometry with the expected rectangle.
void TestMainForm::controlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    const QHash<QString, QWidget*> controls{{"Image1", w->Image1},
                                            {"btnAdd", w->btnAdd},
                                            {"Image2", w->Image2},
                                            {"ProgressBar1", w->ProgressBar1},
                                            {"Image3", w->Image3},
                                            {"btnConvert", w->btnConvert},
                                            {"lbTimer", w->lbTimer},
                                            {"btnStop", w->btnStop},
                                            {"btnPause", w->btnPause},
                                            {"btnSupport", w->btnSupport},
                                            {"btnImport", w->btnImport},
                                            {"btnExport", w->btnExport},
                                            {"LinePanel1", w->LinePanel1},
                                            {"btnList", w->btnList},
                                            {"Shape1", w->Shape1},
                                            {"lbCount", w->lbCount},
                                            {"VirtualStringTree1", w->VirtualStringTree1}};
    QCOMPARE(controls.value(name)->geometry(), geometry);
}

// The list uses 25-pixel rows, has no header, and has a 700-pixel name column and a 100-pixel
// second column, a vertical scroll bar that is always shown and no horizontal one.
void TestMainForm::itemListLook() {
    TMainWindowFixture f;
    TVirtualStringTree& list = f.List();
    QCOMPARE(list.DefaultNodeHeight(), 25);
    QVERIFY(list.isHeaderHidden());
    QCOMPARE(list.columnWidth(0), 700);
    QCOMPARE(list.columnWidth(1), 100);
    QCOMPARE(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(list.Images.size(), 4);
    // Inside a 5-pixel margin in the list's colour: the rows, the watermark in the bottom-right corner.
    const QSize client = list.viewport()->size();
    QCOMPARE(list.viewport()->geometry().topLeft(), QPoint(5, 5));
    // The 256x256 watermark sits flush with the viewport's bottom-right corner: a client 600 wide
    // and 300 high would give an offset of (344, 44).
    QCOMPARE(list.BackgroundOffset, QPoint(client.width() - 256, client.height() - 256));
    const QImage shot = PixelProbe::Render(list);
    // Both points fall outside the rows, at x 2 in the left margin and at y 246 in the bottom
    // margin of the 249-pixel-high list, and show the list's own colour.
    QCOMPARE(PixelProbe::At(shot, QPoint(2, 100)), QColor(233, 234, 238));
    QCOMPARE(PixelProbe::At(shot, QPoint(400, 246)), QColor(233, 234, 238));

    // The row with the keyboard focus gets no focus rectangle: an unselected focused row is plain.
    ItemManager->AddItem("/videos/a.avi", 0, "");
    TreeManager->AddItems({"/videos/a.avi"});
    list.setFocus();
    list.SetFocusedNode(list.GetFirst());
    QVERIFY(!list.Selected(list.GetFirst()));
    const QImage focused = PixelProbe::Render(list);
    // The points trace the first row in render coordinates: y 5 and y 29 are its top and bottom (5
    // + 25 - 1), x 704 is the last pixel of the name column (5 + 700 - 1), and x 800 lies in the
    // second column; each must keep the list colour.
    for (const QPoint p : {QPoint(5, 5), QPoint(600, 5), QPoint(600, 29), QPoint(704, 17), QPoint(800, 17)})
        QCOMPARE(PixelProbe::At(focused, p), QColor(233, 234, 238));
}

// A new window is idle: Add and Convert are enabled, Stop and Pause are not, the captions are
// coloured to match, and the counters read zero.
void TestMainForm::startsIdle() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    QVERIFY(w->btnAdd->Enabled());
    QVERIFY(w->btnConvert->Enabled());
    QVERIFY(!w->btnStop->Enabled());
    QVERIFY(!w->btnPause->Enabled());
    QCOMPARE(TextColor(w->lbAdd), DarkBlue);
    QCOMPARE(TextColor(w->lbConvert), DarkBlue);
    QCOMPARE(TextColor(w->lbStop), Grey);
    QCOMPARE(TextColor(w->lbPause), Grey);
    QCOMPARE(w->lbCount->text(), QStringLiteral("0 files finished 0 of 0"));
    QCOMPARE(w->lbTimer->text(), QStringLiteral("timestamp: 00:00:00"));
    // The readout's font lets a new second be drawn without laying the text out again.
    w->lbTimer->grab();
    const int layouts = w->lbTimer->LayoutCount();
    w->lbTimer->setText(QStringLiteral("timestamp: 01:23:45"));
    w->lbTimer->grab();
    QCOMPARE(w->lbTimer->LayoutCount(), layouts);
    QCOMPARE(w->ProgressBar1->Position(), 0);
    QCOMPARE(w->lbUpdate->cursor().shape(), Qt::PointingHandCursor);
}

void TestMainForm::captionHoverLightsItsButton_data() {
    QTest::addColumn<QString>("caption");
    QTest::addRow("Add") << "lbAdd";
    QTest::addRow("Convert") << "lbConvert";
    QTest::addRow("Support") << "lbSupport";
    QTest::addRow("List") << "lbList";
}

// Hovering a caption label lights the picture button behind it, and leaving restores the exact
// pixels.
void TestMainForm::captionHoverLightsItsButton() {
    QFETCH(QString, caption);
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    const QHash<QString, QPair<QLabel*, TImageButton*>> pairs{{"lbAdd", {w->lbAdd, w->btnAdd}},
                                                              {"lbConvert", {w->lbConvert, w->btnConvert}},
                                                              {"lbSupport", {w->lbSupport, w->btnSupport}},
                                                              {"lbList", {w->lbList, w->btnList}}};
    auto [label, button] = pairs.value(caption);
    // Every caption lies inside its button's picture.
    QVERIFY(button->geometry().contains(label->geometry()));
    // The unlit grab is the baseline: hover must change at least one pixel, and after Leave the
    // image must match it again pixel for pixel.
    const QImage normal = button->grab().toImage();
    Enter(label);
    QVERIFY(button->Hover());
    QVERIFY(button->grab().toImage() != normal);
    Leave(label);
    QVERIFY(!button->Hover());
    QCOMPARE(button->grab().toImage(), normal);
}

// Clicks on a caption reach its button's command only while that button is enabled.
void TestMainForm::captionClickRunsItsCommand() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    // A click on the Add caption opens the file dialog (answered with nothing: cancelled).
    QTest::mouseClick(w->lbAdd, Qt::LeftButton);
    // The scripted dialogs answer the file dialog with no files, so the list stays empty.
    QCOMPARE(f.Dialogs.DialogsOpened, 1);
    QCOMPARE(w->lbCount->text(), QStringLiteral("0 files, finished 0 of 0"));
    // The Stop caption's button is disabled while idle: nothing happens.
    QTest::mouseClick(w->lbStop, Qt::LeftButton);
    QVERIFY(!w->btnStop->Pressed());
    QVERIFY(BatchDriver->IsIdle());
}

// A right press shows the button as pressed, and the right release only clears that look: no click
// follows and no dialog opens.
void TestMainForm::rightPressOnCaptionNeverClicks() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    QTest::mousePress(w->lbAdd, Qt::RightButton);
    QVERIFY(w->btnAdd->Pressed());
    QTest::mouseRelease(w->lbAdd, Qt::RightButton);
    QVERIFY(!w->btnAdd->Pressed());
    QCOMPARE(f.Dialogs.DialogsOpened, 0);
}

// HintOf asks for the hint at a point in the widget's own coordinates. Export is probed at y 20
// because that button is only 41 pixels high.
void TestMainForm::hintsShowInTheFlatHintWindow() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    QCOMPARE(TMyFlatHint::HintOf(w->btnAdd, QPoint(50, 40)), QStringLiteral("add video files"));
    QCOMPARE(TMyFlatHint::HintOf(w->btnStop, QPoint(50, 40)), QStringLiteral("stop converting"));
    QCOMPARE(TMyFlatHint::HintOf(w->btnPause, QPoint(50, 40)), QStringLiteral("pause converting"));
    QCOMPARE(TMyFlatHint::HintOf(w->btnExport, QPoint(50, 20)), QStringLiteral("save list to a disk file"));
    QVERIFY(TMyFlatHint::HintWindow());
    // A row's hint comes from the list manager.
    ItemManager->AddItem("/videos/a b.avi", 0, "");
    TreeManager->AddItems({"/videos/a b.avi"});
    // Viewport coordinates: x 300 lies in the name column (0 to 700) of the first 25-pixel row and
    // yields the three-line item hint; x 750 lies in the second column, which has no hint.
    QCOMPARE(TMyFlatHint::HintOf(f.List().viewport(), QPoint(300, 12)),
             QStringLiteral("[File Name]: /videos/a b.avi\n[format]: MP4 quick\n[path]: "));
    QCOMPARE(TMyFlatHint::HintOf(f.List().viewport(), QPoint(750, 12)), QString());
}

// Alt+I and Alt+E press Import and Export.
void TestMainForm::acceleratorsOfPushButtonsOnly() {
    // The window is made active first because Alt shortcuts reach it only then.
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_I, Qt::AltModifier);
    QCOMPARE(f.Dialogs.DialogsOpened, 1);
    // Import's dialog is opened with a filter written as a description and a pattern joined by
    // "|".
    QCOMPARE(f.Dialogs.Filters.last(), QStringLiteral("Ruxo File List File (*.rfl)|*.rfl"));
    // Export needs items to act on.
    ItemManager->AddItem("/videos/a.avi", 0, "");
    TreeManager->AddItems({"/videos/a.avi"});
    QTest::keyClick(w, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(f.Dialogs.DialogsOpened, 2);
}

// Alt with a picture button's underlined letter presses it as a quick click does (pressed, then a
// click), only while it is enabled; the Pause button's letter follows its caption (Pause, Resume).
void TestMainForm::acceleratorsPressTheirButtons_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("paused"); // the Pause button shows Resume
    QTest::addColumn<bool>("clicks");
    QTest::addRow("Alt+A, Add") << int(Qt::Key_A) << "btnAdd" << true << false << true;
    QTest::addRow("Alt+A, Add disabled") << int(Qt::Key_A) << "btnAdd" << false << false << false;
    QTest::addRow("Alt+C, Convert") << int(Qt::Key_C) << "btnConvert" << true << false << true;
    QTest::addRow("Alt+C, Convert disabled") << int(Qt::Key_C) << "btnConvert" << false << false << false;
    QTest::addRow("Alt+S, Stop") << int(Qt::Key_S) << "btnStop" << true << false << true;
    QTest::addRow("Alt+S, Stop disabled") << int(Qt::Key_S) << "btnStop" << false << false << false;
    QTest::addRow("Alt+P, Pause") << int(Qt::Key_P) << "btnPause" << true << false << true;
    QTest::addRow("Alt+P, Pause disabled") << int(Qt::Key_P) << "btnPause" << false << false << false;
    QTest::addRow("Alt+R, Resume") << int(Qt::Key_R) << "btnPause" << true << true << true;
    QTest::addRow("Alt+R, while it shows Pause") << int(Qt::Key_R) << "btnPause" << true << false << false;
    QTest::addRow("Alt+P, while it shows Resume") << int(Qt::Key_P) << "btnPause" << true << true << false;
    QTest::addRow("Alt+U, Support") << int(Qt::Key_U) << "btnSupport" << true << false << true;
    QTest::addRow("Alt+U, Support disabled") << int(Qt::Key_U) << "btnSupport" << false << false << false;
}

// Each row sets the button's enabled state and the Pause face, then presses Alt with one letter
// and counts the Click signals the target button emits.
void TestMainForm::acceleratorsPressTheirButtons() {
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(bool, enabled);
    QFETCH(bool, paused);
    QFETCH(bool, clicks);
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    const QHash<QString, TImageButton*> buttons{{"btnAdd", w->btnAdd},
                                                {"btnConvert", w->btnConvert},
                                                {"btnStop", w->btnStop},
                                                {"btnPause", w->btnPause},
                                                {"btnSupport", w->btnSupport}};
    TImageButton* target = buttons.value(button);
    // The state is set by hand: only the key is under test, not what the click does.
    for (TImageButton* each : buttons)
        QObject::disconnect(each, &TImageButton::Click, nullptr, nullptr);
    w->ShowPauseFace(paused);
    target->SetEnabled(enabled);
    QSignalSpy clicked(target, &TImageButton::Click);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key(key), Qt::AltModifier);
    // Pressed first, as under the mouse; the click follows.
    QCOMPARE(target->Pressed(), clicks);
    if (clicks)
        QTRY_COMPARE(clicked.count(), 1);
    // The extra wait lets a late second click or a pressed look that never clears show up; a key
    // that clicks must give exactly one Click, and a key that does not must give none.
    QTest::qWait(200);
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
    QVERIFY(!target->Pressed());
    for (TImageButton* each : buttons)
        QVERIFY(each == target || !each->Pressed());
}

// A damaged command file is reported in a single message at start, and the window still comes up
// with every manager made.
void TestMainForm::brokenCommandFileReportedOnce() {
    TScriptedDialogs dialogs;
    SetDialogs(&dialogs);
    TEncoderFixture encoder;
    QFile command(encoder.Folder() + QStringLiteral("command"));
    QVERIFY(command.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The entry element is never closed before formats ends, so the document is not well-formed
    // XML.
    command.write("<formats><entry><format>MP4</format></formats>");
    command.close();
    {
        // The window is built directly, without the fixture, so the command file written above is
        // the one it reads.
        TmainDlg window;
        QCOMPARE(dialogs.Messages.size(), 1);
        QVERIFY(dialogs.Messages[0].Text.startsWith(QStringLiteral("Invalid Document")));
        QCOMPARE(dialogs.Messages[0].Caption, QStringLiteral("Quelvid"));
        QVERIFY(CommandManager);
        QCOMPARE(CommandManager->Count(), 0);
        QVERIFY(BatchDriver && TreeManager && SaveManager && ItemManager);
    }
    // Checked after the window is destroyed: closing it adds no second message about the same
    // file.
    QCOMPARE(dialogs.Messages.size(), 1);
    SetDialogs(nullptr);
}

void TestMainForm::closingFreesEveryManager() {
    {
        TMainWindowFixture f;
        QVERIFY(CommandManager && ItemManager && MenuDraw && TreeManager && BatchDriver && SaveManager);
        QCOMPARE(MenuDraw->Menu(), f.Window->PopupMenu1);
    }
    // When the fixture goes out of scope the window is destroyed and every global manager pointer,
    // and mainDlg, is null again.
    QVERIFY(!CommandManager && !ItemManager && !MenuDraw && !TreeManager && !BatchDriver && !SaveManager);
    QVERIFY(!mainDlg);
}

// QTEST_MAIN supplies main; the two keyboardFocusIsDrawn slots defined below are declared in the
// class, so moc still registers them.
QTEST_MAIN(TestMainForm)
#include "tst_mainForm.moc"

// Each control with the keyboard focus draws its mark, once a key was pressed in the window: only
// pixels inside the control change, all to the mark's colour; where the mouse alone was used, the
// window looks as it did.
void TestMainForm::keyboardFocusIsDrawn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withRow");
    QTest::addColumn<bool>("keyPressed");
    QTest::addColumn<QColor>("mark");
    // The mark is dark blue on the buttons and the List tab, white on the update link, and the row
    // text colour in the list, with or without a row.
    const QColor darkBlue(21, 66, 139), white(255, 255, 255), rowText(147, 121, 121);
    QTest::addRow("Import") << "btnImport" << false << true << darkBlue;
    QTest::addRow("Export") << "btnExport" << false << true << darkBlue;
    QTest::addRow("Add") << "btnAdd" << false << true << darkBlue;
    QTest::addRow("Support") << "btnSupport" << false << true << darkBlue;
    QTest::addRow("List tab") << "btnList" << false << true << darkBlue;
    QTest::addRow("update link") << "lbUpdate" << false << true << white;
    QTest::addRow("empty list") << "VirtualStringTree1" << false << true << rowText;
    QTest::addRow("list with a row") << "VirtualStringTree1" << true << true << rowText;
    QTest::addRow("Import, no key yet") << "btnImport" << false << false << darkBlue;
    QTest::addRow("list, no key yet") << "VirtualStringTree1" << true << false << rowText;
}

void TestMainForm::keyboardFocusIsDrawn() {
    QFETCH(QString, name);
    QFETCH(bool, withRow);
    QFETCH(bool, keyPressed);
    QFETCH(QColor, mark);
    // Called before the window is built, so that a key pressed in an earlier row cannot count as a
    // key pressed in this one; the "no key yet" rows depend on that.
    ForgetEarlierKeys();
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    if (withRow)
        f.AddFiles({"/videos/a.avi"});
    const QHash<QString, QWidget*> controls{{"btnImport", w->btnImport},
                                            {"btnExport", w->btnExport},
                                            {"btnAdd", w->btnAdd},
                                            {"btnSupport", w->btnSupport},
                                            {"btnList", w->btnList},
                                            {"lbUpdate", w->lbUpdate},
                                            {"VirtualStringTree1", w->VirtualStringTree1}};
    QWidget* control = controls.value(name);
    QVERIFY(control);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The focus starts on a control apart from this one; its own mark is left out below.
    QWidget* elsewhere = control == w->btnImport ? static_cast<QWidget*>(w->btnExport) : w->btnImport;
    elsewhere->setFocus(Qt::TabFocusReason);
    if (keyPressed)
        QTest::keyClick(elsewhere, Qt::Key_Shift);
    const QImage without = PixelProbe::Render(*w);
    // Not the Tab reason: tabbing into the list would also select its first row.
    control->setFocus(Qt::OtherFocusReason);
    QVERIFY(control->hasFocus());
    const QImage with = PixelProbe::Render(*w);
    // Both rectangles are in window coordinates, matching the rendered images; pixels inside apart
    // are skipped because elsewhere loses its own mark when the focus leaves it.
    const QRect area(control->mapTo(w, QPoint(0, 0)), control->size());
    const QRect apart(elsewhere->mapTo(w, QPoint(0, 0)), elsewhere->size());
    int marked = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            // Any pixel that changed must lie inside the focused control and be exactly the mark
            // colour; a change anywhere else fails at once with its position.
            if (with.pixel(x, y) == without.pixel(x, y) || apart.contains(x, y))
                continue;
            if (!area.contains(x, y) || PixelProbe::At(with, {x, y}) != mark)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) changed").arg(x).arg(y)));
            ++marked;
        }
    // With a key pressed the mark must cover at least 20 pixels; with the mouse alone nothing may
    // change at all.
    if (keyPressed)
        QVERIFY2(marked >= 20, qPrintable(QString::number(marked)));
    else
        QCOMPARE(marked, 0);
}
