/*
 * These tests cover the view behaviour that TTreeManager installs on a TVirtualStringTree: hint
 * text, cell text and status image, what screen readers read, painting of the progress box, when
 * the item menu opens, where the background picture sits, and what is left once the manager is
 * deleted. TListFixture builds the list with the column widths and row height of the main window.
 * It also attaches a menu through the global MenuDraw. TEncoderFixture supplies the format
 * catalogue and a working encoder. The two tests that run conversions point the global BatchDriver
 * at a TCommand and must clear it before they return. The pixel checks compare painted colours
 * against the constants below.
 */
#include "controls/menuDraw.h"
#include "controls/paintHelpers.h"
#include "engine/command.h"
#include "items/treeManager.h"
#include "items/treeManagerView.h"
#include "platform/widgets/VirtualStringTree.h"

#include "encoderFixture.h"
#include "pixelProbe.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// BoxColor is the outline and the busy bar, RowColor the row background set through the fixture's
// palette, and FillTop and FillBottom are the ends of the progress fill's vertical gradient.
const QColor BoxColor(127, 157, 185);
const QColor RowColor(233, 234, 238);
const QColor FillTop(214, 242, 196);
const QColor FillBottom(156, 214, 128);

// Row k (0..12) of the progress fill: the gradient from the top to the bottom inner row.
QColor FillColor(int k) {
    // There are 13 inner rows, so k runs 0..12. k = 0 gives FillTop and k = 12 gives FillBottom;
    // the inner row at y gives FillColor(y - 6).
    return PaintHelpers::GradientColor(QColorToTColor(FillTop), QColorToTColor(FillBottom), k, 12);
}

// A list control as the main window has it: two columns of 700 and 100 pixels, 25-pixel rows.
struct TListFixture {
    TVirtualStringTree tree;
    TTreeManager manager{&tree};
    QMenu menu;
    TMenuDraw draw;

    TListFixture() {
        tree.resize(828, 249);
        // With 25-pixel rows, row r covers y 25r..25r+24. That is why the click and pixel points
        // use y 12 for row 0 and y 37 for row 1.
        tree.SetDefaultNodeHeight(25);
        tree.setColumnWidth(0, 700);
        tree.setColumnWidth(1, 100);
        QPalette palette = tree.palette();
        // Unpainted cell pixels then read back as RowColor, which the pixel checks rely on.
        palette.setColor(QPalette::Base, RowColor);
        tree.setPalette(palette);
        menu.addAction(QStringLiteral("&Delete"));
        // The menu is published through the global MenuDraw. The destructor clears it so no later
        // test sees a destroyed object.
        draw.Attach(&menu);
        MenuDraw = &draw;
    }
    ~TListFixture() { MenuDraw = nullptr; }

    PVirtualNode Add(const QString& file, qint32 format, const QString& folder = QString()) {
        PVirtualNode node = tree.AddChild();
        TItemNodeData* data = tree.GetNodeData(node);
        // Kind 1 is what AddItems gives item rows, so these rows are treated like real items.
        data->NodeKind = 1;
        data->ItemData.FileName = file;
        data->ItemData.FormatIndex = format;
        data->ItemData.OutputFolder = folder;
        return node;
    }

    // Right-clicks a viewport point as the user does: the press selects, then the list asks for its menu.
    void RightClick(const QPoint& pos) {
        QTest::mousePress(tree.viewport(), Qt::RightButton, {}, pos);
        QTest::mouseRelease(tree.viewport(), Qt::RightButton, {}, pos);
        // QTest mouse events do not produce a context-menu event, so one is sent to the viewport
        // by hand after the press has set the selection.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tree.viewport()->mapToGlobal(pos));
        QApplication::sendEvent(tree.viewport(), &event);
    }
};

// The image has the size of one column-1 cell (100 by 25) and is pre-filled with RowColor, so only
// what PaintProgressBox draws differs from the background.
QImage PaintCell(const TItemData& item) {
    QImage image(100, 25, QImage::Format_RGB32);
    image.fill(RowColor);
    QPainter painter(&image);
    ItemListView::PaintProgressBox(painter, image.rect(), item);
    return image;
}

} // namespace

class TestTreeManagerView : public QObject {
    Q_OBJECT
private slots:
    void hintText_data();
    void hintText();
    void hintNamesWhatWasLeftOut();
    void progressText_data();
    void progressText();
    void textAndPictureByColumn();
    void accessibleCells_data();
    void accessibleCells();
    void progressBox_data();
    void progressBox();
    void busyBarPaintedInTheList();
    void realRunShowsReasonAndProgress();
    void popupMenuRule();
    void noPopupMenuWhileConverting();
    void watermarkAnchoredBottomRight_data();
    void watermarkAnchoredBottomRight();
    void listOutlivesItsManager();
};

void TestTreeManagerView::hintText_data() {
    QTest::addColumn<qint32>("format");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<qint32>("status");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("ran"); // the row has an outcome with the fields below
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("output");
    QTest::addColumn<qint32>("permille");
    QTest::addColumn<qint32>("secondsLeft");
    QTest::addColumn<QString>("hint");
    const QString file = QStringLiteral("/videos/clip one.avi");
    // Format 1 of the encoder fixture's catalogue is shown as "MP4 real time" and format 0 as "MP4
    // quick". An empty folder leaves the path line empty.
    const QString base = "[File Name]: " + file + "\n[format]: MP4 real time\n[path]: ";
    const QString out = QStringLiteral("/opt/q/convert/clip one_2.mp4");
    const QString none;
    QTest::addRow("default output folder")
        << 1 << QString() << qint32(stWaiting) << false << false << none << none << -1 << -1 << base;
    QTest::addRow("own output folder")
        << 0 << QStringLiteral("/data/out/") << qint32(stWaiting) << false << false << none << none << -1
        << -1 << "[File Name]: " + file + "\n[format]: MP4 quick\n[path]: /data/out/";
    // An index outside the catalogue is not an error; the hint names the raw index instead.
    QTest::addRow("index past the catalogue")
        << 7 << QString() << qint32(stWaiting) << false << false << none << none << -1 << -1
        << "[File Name]: " + file + "\n[format]: (unknown format, index 7)\n[path]: ";
    QTest::addRow("no format (empty catalogue)")
        << -1 << QString() << qint32(stWaiting) << false << false << none << none << -1 << -1
        << "[File Name]: " + file + "\n[format]: (unknown format, index -1)\n[path]: ";
    QTest::addRow("converted row: the output file used")
        << 1 << QString() << qint32(stConverted) << false << true << none << out << -1 << -1
        << base + "\n[output]: " + out;
    QTest::addRow("failed row: the reason as a fourth line")
        << 1 << QString() << qint32(stFailed) << false << true << "Invalid data found when processing input"
        << none << -1 << -1 << base + "\n[error]: Invalid data found when processing input";
    QTest::addRow("stopped row: the reason names the output kept")
        << 1 << QString() << qint32(stFailed) << false << true
        << "stopped; the partial output was kept: " + out << out << -1 << -1
        << base + "\n[error]: stopped; the partial output was kept: " + out;
    // A failed row does not list an output file, even when the outcome still holds one.
    QTest::addRow("failed row: its removed output is not offered")
        << 1 << QString() << qint32(stFailed) << false << true << "Conversion failed!" << out << -1 << -1
        << base + "\n[error]: Conversion failed!";
    // CR LF and LF inside the reason become single spaces, and the trailing break is dropped:
    // "first\r\nsecond\n" gives "first second".
    QTest::addRow("reason with line breaks stays one line")
        << 1 << QString() << qint32(stFailed) << false << true << "first\r\nsecond\n"
        << none << -1 << -1 << base + "\n[error]: first second";
    // The error line depends on the failed status, not on whether a reason is stored.
    QTest::addRow("reason kept on a row that is not failed is not shown")
        << 1 << QString() << qint32(stWaiting) << false << true << "old reason" << none << -1 << -1 << base;
    // 420 permille is shown as 42 %, and 70 seconds as 1:10.
    QTest::addRow("running row: progress and time left")
        << 1 << QString() << qint32(stConverting) << true << true << none << out << 420 << 70
        << base + "\n[progress]: 42 %, about 1:10 left\n[output]: " + out;
    QTest::addRow("running row: time left not known yet")
        << 1 << QString() << qint32(stConverting) << true << true << none << out << 420 << -1
        << base + "\n[progress]: 42 %\n[output]: " + out;
    // A permille of -1 drops the progress line entirely, even while running.
    QTest::addRow("running row: progress unknown (no duration)")
        << 1 << QString() << qint32(stConverting) << true << true << none << out << -1 << -1
        << base + "\n[output]: " + out;
    // The progress line needs Running; a finished row with 1000 permille shows none.
    QTest::addRow("progress left on a row no longer running is not shown")
        << 1 << QString() << qint32(stConverted) << false << true << none << out << 1000 << 0
        << base + "\n[output]: " + out;
}

// A converted row's hint also names what its output's container could not hold; a failed row's
// does not.
void TestTreeManagerView::hintNamesWhatWasLeftOut() {
    TEncoderFixture encoder;
    TListFixture list;
    PVirtualNode node = list.Add(QStringLiteral("/videos/film.mkv"), 1, QString());
    TItemNodeData* data = list.tree.GetNodeData(node);
    data->Status = stConverted;
    // GetOrCreate gives the row an outcome record if it has none yet.
    TItemOutcome& outcome = data->ItemData.Outcome.GetOrCreate();
    outcome.OutputFile = QStringLiteral("/opt/q/convert/film.mp4");
    outcome.SetNote(QStringLiteral("the attached font cannot go into a .mp4 file"));
    const QString converted = list.tree.OnGetHint(node, 0);
    QVERIFY2(
        converted.endsWith(QStringLiteral("\n[output]: /opt/q/convert/film.mp4\n[left out]: the attached "
                                          "font cannot go into a .mp4 file")),
        qPrintable(converted));
    // The same row turned failed loses the left-out line, though the note is still stored.
    data->Status = stFailed;
    QVERIFY(!list.tree.OnGetHint(node, 0).contains(QStringLiteral("[left out]")));
}

void TestTreeManagerView::hintText() {
    QFETCH(qint32, format);
    QFETCH(QString, folder);
    QFETCH(qint32, status);
    QFETCH(bool, running);
    QFETCH(bool, ran);
    QFETCH(QString, reason);
    QFETCH(QString, output);
    QFETCH(qint32, permille);
    QFETCH(qint32, secondsLeft);
    QFETCH(QString, hint);
    TEncoderFixture encoder;
    TListFixture list;
    PVirtualNode node = list.Add(QStringLiteral("/videos/clip one.avi"), format, folder);
    TItemNodeData* data = list.tree.GetNodeData(node);
    data->Status = status;
    data->ItemData.Running = running;
    // Without ran the row has no outcome at all, which the hint must also handle.
    if (ran) {
        TItemOutcome& outcome = data->ItemData.Outcome.GetOrCreate();
        // The second argument never shows up in any expected hint above.
        outcome.SetFailure(reason, "frame=1\nlast line\n");
        outcome.OutputFile = output;
        outcome.Permille = permille;
        outcome.SecondsLeft = secondsLeft;
    }
    QCOMPARE(list.tree.OnGetHint(node, 0), hint);
    // Only column 0 has a hint.
    QCOMPARE(list.tree.OnGetHint(node, 1), QString());
    // The list control asks for the hint of the row under the pointer.
    list.tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list.tree));
    // (300, 12) lies in column 0 of row 0 and (750, 12) in column 1, since column 0 spans x
    // 0..699.
    QCOMPARE(list.tree.HintAt(QPoint(300, 12)), hint);
    QCOMPARE(list.tree.HintAt(QPoint(750, 12)), QString());
}

void TestTreeManagerView::progressText_data() {
    QTest::addColumn<qint32>("permille");
    QTest::addColumn<qint32>("secondsLeft");
    QTest::addColumn<QString>("text");
    // A secondsLeft of -1 means the time is unknown, so the text stops after the percent.
    QTest::addRow("just started, time unknown") << 0 << -1 << "0 %";
    QTest::addRow("seconds only") << 420 << 7 << "42 %, about 0:07 left";
    QTest::addRow("minutes and seconds") << 420 << 70 << "42 %, about 1:10 left";
    QTest::addRow("just under an hour") << 10 << 3599 << "1 %, about 59:59 left";
    // From one hour on, hours are shown: 3725 s is 1 h, 2 min and 5 s, giving 1:02:05. 5 permille
    // is 0.5 %, which rounds down to 0.
    QTest::addRow("an hour and more") << 5 << 3725 << "0 %, about 1:02:05 left";
    // Percent is permille / 10 rounded down, so 999 gives 99 rather than 100.
    QTest::addRow("percent rounds down until done") << 999 << 0 << "99 %, about 0:00 left";
    QTest::addRow("done") << 1000 << 0 << "100 %, about 0:00 left";
    // Values above 1000 are capped at 100 %.
    QTest::addRow("beyond 1000 is taken as done") << 1200 << -1 << "100 %";
}

void TestTreeManagerView::progressText() {
    QFETCH(qint32, permille);
    QFETCH(qint32, secondsLeft);
    QFETCH(QString, text);
    QCOMPARE(ItemListView::ProgressText(permille, secondsLeft), text);
}

void TestTreeManagerView::textAndPictureByColumn() {
    TListFixture list;
    PVirtualNode node = list.Add(QStringLiteral("/videos/a.mp4"), 0);
    list.tree.GetNodeData(node)->Status = stConverted;
    QCOMPARE(list.tree.OnGetText(node, 0), QStringLiteral("/videos/a.mp4"));
    QCOMPARE(list.tree.OnGetText(node, 1), QString());
    // In column 0 the image index equals the status value. Column 1 shows no image, since it is
    // painted.
    QCOMPARE(list.tree.OnGetImageIndex(node, 0), int(stConverted));
    QCOMPARE(list.tree.OnGetImageIndex(node, 1), -1);
}

void TestTreeManagerView::accessibleCells_data() {
    QTest::addColumn<qint32>("status");
    QTest::addColumn<bool>("ran"); // the row has an outcome with the two fields below
    QTest::addColumn<qint32>("permille");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("cells");
    const QString file = QStringLiteral("/videos/clip one.avi");
    const QString format = QStringLiteral("MP4 real time");
    const QString ownFolder = QStringLiteral("/data/out/");
    // Cells are listed in column order: file name, status text, format, folder. The placeholder
    // for the default folder is swapped for the real path in the test.
    QTest::addRow("waiting, default folder")
        << qint32(stWaiting) << false << -1 << QString() << QString()
        << QStringList{file, "waiting", format, "(the default output folder)"};
    QTest::addRow("waiting, own folder") << qint32(stWaiting) << false << -1 << QString() << ownFolder
                                         << QStringList{file, "waiting", format, ownFolder};
    // 427 permille shows as 42 %, rounded down as in the hint.
    QTest::addRow("converting, progress known")
        << qint32(stConverting) << true << 427 << QString() << ownFolder
        << QStringList{file, "converting 42 %", format, ownFolder};
    QTest::addRow("converting, progress unknown")
        << qint32(stConverting) << true << -1 << QString() << ownFolder
        << QStringList{file, "converting", format, ownFolder};
    QTest::addRow("converted") << qint32(stConverted) << true << 1000 << QString() << ownFolder
                               << QStringList{file, "converted", format, ownFolder};
    QTest::addRow("failed, reason on one line")
        << qint32(stFailed) << true << -1 << "Invalid data\nfound" << ownFolder
        << QStringList{file, "failed: Invalid data found", format, ownFolder};
    // A failed row without an outcome still reads "failed", with no colon.
    QTest::addRow("failed without a reason") << qint32(stFailed) << false << -1 << QString() << ownFolder
                                             << QStringList{file, "failed", format, ownFolder};
}

// What a screen reader reads in a row's cells, through the list's own accessible interface.
void TestTreeManagerView::accessibleCells() {
    QFETCH(qint32, status);
    QFETCH(bool, ran);
    QFETCH(qint32, permille);
    QFETCH(QString, reason);
    QFETCH(QString, folder);
    QFETCH(QStringList, cells);
    TEncoderFixture encoder;
    TListFixture list;
    PVirtualNode node = list.Add(QStringLiteral("/videos/clip one.avi"), 1, folder);
    TItemNodeData* data = list.tree.GetNodeData(node);
    data->Status = status;
    if (ran) {
        TItemOutcome& outcome = data->ItemData.Outcome.GetOrCreate();
        outcome.SetFailure(reason, "");
        outcome.Permille = permille;
    }
    list.tree.setAccessibleName(QStringLiteral("Files to convert"));
    list.tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list.tree));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&list.tree);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Files to convert"));
    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 1);
    // The table has four columns, although only two are visible.
    QCOMPARE(table->columnCount(), 4);
    QStringList read, headers;
    for (int column = 0; column < table->columnCount(); ++column) {
        read << table->cellAt(0, column)->text(QAccessible::Name);
        // Qt makes the header cells anew for each question and hands them to the caller, who frees
        // them through the accessibility cache.
        const QList<QAccessibleInterface*> header =
            table->cellAt(0, column)->tableCellInterface()->columnHeaderCells();
        QVERIFY(!header.isEmpty());
        headers << header.first()->text(QAccessible::Name);
        for (QAccessibleInterface* cell : header)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
    }
    // The default folder's path is only known at run time, so the expected text is filled in here.
    if (folder.isEmpty())
        cells[icFolder] = DefaultOutputFolder();
    QCOMPARE(read, cells);
    // The file name's cell also says what its hidden neighbours say.
    QCOMPARE(table->cellAt(0, icPath)->text(QAccessible::Description),
             cells[icFormat] + QStringLiteral(", to ") + cells[icFolder]);
    QCOMPARE(table->cellAt(0, icProgress)->text(QAccessible::Description), QString());
    QCOMPARE(headers, (QStringList{"File name", "Status", "Format", "Folder"}));
    // The two columns only screen readers read take no room on the screen.
    QCOMPARE(list.tree.columnWidth(0), 700);
    QVERIFY(list.tree.isColumnHidden(icFormat) && list.tree.isColumnHidden(icFolder));
}

void TestTreeManagerView::progressBox_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("permille"); // -2: the row has no outcome at all
    QTest::addColumn<int>("barLeft");  // in cell coordinates; -1: no bar
    QTest::addColumn<int>("fillWidth");
    QTest::addRow("idle row: empty box") << false << 30 << -2 << -1 << 0;
    // The bar's left edge is the box's left edge 5 plus the step. Step 74 puts the bar at 79..93,
    // the last inner column, so steps run 0..74.
    QTest::addRow("bar at step 0 touches the left edge") << true << 0 << -2 << 5 << 0;
    QTest::addRow("bar at step 74 ends at the box's last inner pixel") << true << 74 << -2 << 79 << 0;
    QTest::addRow("progress unknown: the busy bar alone") << true << 30 << -1 << 35 << 0;
    QTest::addRow("0 permille: no fill yet") << true << 60 << 0 << 65 << 0;
    // The fill width is 88 inner columns times permille / 1000, rounded: 500 gives 44, 1000 gives
    // 88, 1 gives 0.088 (so 0) and 6 gives 0.528 (so 1).
    QTest::addRow("500 permille: half the inner width, bar on top") << true << 0 << 500 << 5 << 44;
    QTest::addRow("500 permille, bar beyond the fill") << true << 60 << 500 << 65 << 44;
    QTest::addRow("1000 permille: the whole inner width") << true << 74 << 1000 << 79 << 88;
    QTest::addRow("1 permille: 0.088 pixels rounds to none") << true << 40 << 1 << 45 << 0;
    QTest::addRow("6 permille: 0.528 pixels rounds to one") << true << 40 << 6 << 45 << 1;
    // A row that is not running paints neither fill nor bar, whatever its outcome says.
    QTest::addRow("progress left on an idle row: no fill") << false << 30 << 700 << -1 << 0;
}

// The box is the cell shrunk by 5 pixels: (5, 5) to (94, 19). The bar is 15 pixels wide and covers
// the box's full height. The fill covers the inside, (6, 6) to (93, 18), from its left edge, with
// a gradient from the top inner row to the bottom inner row; the bar is painted over it.
void TestTreeManagerView::progressBox() {
    QFETCH(bool, running);
    QFETCH(int, step);
    QFETCH(int, permille);
    QFETCH(int, barLeft);
    QFETCH(int, fillWidth);
    TItemData item;
    item.Running = running;
    item.AnimationStep = quint32(step);
    // -2 stands for "no outcome record"; -1 and up create one with that permille.
    if (permille > -2)
        item.Outcome.GetOrCreate().Permille = permille;
    const QImage cell = PaintCell(item);
    // Corners and edge midpoints of the outline, drawn whatever the row's state.
    for (const QPoint p :
         {QPoint(5, 5), QPoint(94, 5), QPoint(5, 19), QPoint(94, 19), QPoint(50, 5), QPoint(5, 12)})
        QCOMPARE(QColor(cell.pixel(p)), BoxColor);
    // One pixel outside each side of the box stays background, so the box is exactly 90 by 15.
    for (const QPoint p : {QPoint(4, 12), QPoint(95, 12), QPoint(50, 4), QPoint(50, 20)})
        QCOMPARE(QColor(cell.pixel(p)), RowColor);
    if (barLeft < 0) {
        QCOMPARE(QColor(cell.pixel(50, 12)), RowColor);
        QCOMPARE(QColor(cell.pixel(6, 12)), RowColor);
        return;
    }
    // The bar is 15 pixels wide: barLeft..barLeft+14.
    const int barRight = barLeft + 14;
    // Every inner pixel: the bar, else the fill, else the row's background.
    for (int y = 6; y <= 18; ++y)
        for (int x = 6; x <= 93; ++x) {
            // The bar wins over the fill, and the fill only covers columns 6..5+fillWidth.
            const QColor expected = x >= barLeft && x <= barRight ? BoxColor
                                    : x < 6 + fillWidth           ? FillColor(y - 6)
                                                                  : RowColor;
            QVERIFY2(QColor(cell.pixel(x, y)) == expected,
                     qPrintable(
                         QStringLiteral("at %1,%2: %3").arg(x).arg(y).arg(QColor(cell.pixel(x, y)).name())));
        }
    // No BoxColor pixel lies outside the box, so the bar never spills past it.
    QCOMPARE(PixelProbe::BoundsOf(cell, BoxColor), QRect(5, 5, 90, 15));
    if (fillWidth > 0) {
        // The gradient's ends are the colours of the table, exactly.
        const int x = barLeft > 6 ? 6 : barRight + 1;
        // When the bar covers all of a narrow fill, there is no free filled column to check.
        if (x < 6 + fillWidth) {
            QCOMPARE(QColor(cell.pixel(x, 6)), FillTop);
            QCOMPARE(QColor(cell.pixel(x, 18)), FillBottom);
        }
    }
}

// The list paints column 1 of every row through the manager, from the row's record.
void TestTreeManagerView::busyBarPaintedInTheList() {
    TListFixture list;
    list.Add(QStringLiteral("/videos/a.mp4"), 0);
    PVirtualNode second = list.Add(QStringLiteral("/videos/b.mp4"), 0);
    list.Add(QStringLiteral("/videos/c.mp4"), 0);
    list.tree.GetNodeData(second)->ItemData.Running = true;
    list.tree.GetNodeData(second)->ItemData.AnimationStep = 40;
    list.tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list.tree));
    QImage shot = list.tree.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Row 1 spans y 25..49; its box spans x 705..794, y 30..44; the bar starts at 705 + 40.
    QCOMPARE(QColor(shot.pixel(745, 37)), BoxColor);
    QCOMPARE(QColor(shot.pixel(759, 37)), BoxColor);
    // 745 + 14 = 759 is the bar's last column, so 760 is background again.
    QCOMPARE(QColor(shot.pixel(760, 37)), RowColor);
    QCOMPARE(QColor(shot.pixel(744, 37)), RowColor);
    // Left of the bar nothing is filled yet, since the row has no outcome.
    QCOMPARE(QColor(shot.pixel(720, 37)), RowColor);
    // Row 2 is not running: its box is empty.
    QCOMPARE(QColor(shot.pixel(705, 55)), BoxColor);
    QCOMPARE(QColor(shot.pixel(745, 62)), RowColor);

    // The driver reports 40 % and repaints the row: 35 of the 88 inner columns (706..740) fill,
    // under the unchanged bar.
    list.tree.GetNodeData(second)->ItemData.Outcome.GetOrCreate().Permille = 400;
    list.tree.InvalidateNode(second);
    shot = list.tree.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The box's inner rows run y 31..43: the top one is FillTop, the bottom one FillBottom.
    QCOMPARE(QColor(shot.pixel(706, 31)), FillTop);
    QCOMPARE(QColor(shot.pixel(740, 43)), FillBottom);
    // y 37 is inner row 6, so it has gradient step 6.
    QCOMPARE(QColor(shot.pixel(720, 37)), FillColor(6));
    // 741 is the first column past the 35 filled ones.
    QCOMPARE(QColor(shot.pixel(741, 37)), RowColor);
    QCOMPARE(QColor(shot.pixel(745, 37)), BoxColor);
    QCOMPARE(QColor(shot.pixel(759, 37)), BoxColor);
    QCOMPARE(QColor(shot.pixel(760, 37)), RowColor);
    // The repaint of row 1 left row 2 unfilled.
    QCOMPARE(QColor(shot.pixel(720, 62)), RowColor);
}

// With the real driver and encoder: a damaged input ends as a red row whose hint says why, and the
// next row's box fills as its encoder goes, with the percent in its hint.
void TestTreeManagerView::realRunShowsReasonAndProgress() {
    TEncoderFixture encoder;
    const QString damaged = encoder.Folder() + QStringLiteral("damaged.avi");
    const QString clip = encoder.Folder() + QStringLiteral("clip.avi");
    QVERIFY(TEncoderFixture::MakeClip(damaged, 2));
    // Cutting the 2-length clip down to 600 bytes gives the encoder an input it must fail on.
    QVERIFY(QFile::resize(damaged, 600));
    QVERIFY(TEncoderFixture::MakeClip(clip, 20));
    TListFixture list;
    PVirtualNode bad = list.Add(damaged, TEncoderFixture::fmtQuick);
    PVirtualNode good = list.Add(clip, TEncoderFixture::fmtRealTime);
    TCommand driver(&list.tree);
    bool completed = false;
    // Only completion matters here; the flag set by OnComplete ends the wait after Stop.
    driver.OnProgress = [](TCommand*, quint32) {};
    driver.OnComplete = [&](TCommand*, bool) { completed = true; };
    // The view reads the global BatchDriver, so it must be cleared before the driver goes out of
    // scope.
    BatchDriver = &driver;
    list.tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list.tree));
    driver.Start();

    // This gives -1 unless the second row is running and has an outcome, so the wait below only
    // passes during that row's conversion.
    const auto permilleOf = [&] {
        const TItemOutcome* outcome = list.tree.GetNodeData(good)->ItemData.Outcome.get();
        return outcome && list.tree.GetNodeData(good)->ItemData.Running ? outcome->Permille : -1;
    };
    // The wait ends once the second row reaches 100 permille (10 %). The checks after it expect
    // the damaged first row to have failed by then.
    QTRY_VERIFY_WITH_TIMEOUT(permilleOf() >= 100, 15000);
    QCOMPARE(list.tree.OnGetImageIndex(bad, 0), int(stFailed));
    const QString badHint = list.tree.OnGetHint(bad, 0);
    // The fourth line must be the error line, with more than its 9-character label, so the reason
    // is not empty.
    QVERIFY2(badHint.section(u'\n', 3, 3).startsWith("[error]: ") && badHint.section(u'\n', 3, 3).size() > 10,
             qPrintable(badHint));
    const QString goodHint = list.tree.OnGetHint(good, 0);
    QVERIFY2(goodHint.contains("\n[progress]: ") &&
                 goodHint.contains("\n[output]: " + encoder.ConvertFolder()),
             qPrintable(goodHint));

    // Row 1's box: x 705..794, y 30..44; its fill starts at the inner left column 706, row 31.
    const TItemData& item = list.tree.GetNodeData(good)->ItemData;
    const QImage shot = list.tree.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // At least 100 permille of 88 columns is 8.8 or more, so at least 8 columns are filled.
    const int fill = ItemListView::ProgressFillWidth(88, item.Outcome->Permille);
    QVERIFY(fill >= 8);
    const int barLeft = 705 + int(item.AnimationStep);
    // This is the same choice of a bar-free column as in progressBox, shifted by column 0's 700
    // pixels.
    const int x = barLeft > 706 ? 706 : barLeft + 15;
    if (x < 706 + fill) {
        QCOMPARE(QColor(shot.pixel(x, 31)), FillTop);
        QCOMPARE(QColor(shot.pixel(x, 43)), FillBottom);
    }
    QCOMPARE(QColor(shot.pixel(barLeft, 37)), BoxColor);
    // The fill ends where the part done ends.
    if (706 + fill <= 793)
        QVERIFY(QColor(shot.pixel(706 + fill, 37)) != FillColor(6));

    // The stop ends the second row's conversion. After completion its hint must show the stopped
    // reason and no progress.
    driver.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(completed, 10000);
    BatchDriver = nullptr;
    // Stopped: no fill, no progress line; the reason says what became of the output.
    QVERIFY(!list.tree.OnGetHint(good, 0).contains("[progress]"));
    QVERIFY2(list.tree.OnGetHint(good, 0).contains("\n[error]: stopped"),
             qPrintable(list.tree.OnGetHint(good, 0)));
}

void TestTreeManagerView::popupMenuRule() {
    TListFixture list;
    PVirtualNode first = list.Add(QStringLiteral("/videos/a.mp4"), 0);
    PVirtualNode second = list.Add(QStringLiteral("/videos/b.mp4"), 0);
    list.tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list.tree));

    // Over column 1: the row is selected, but no menu opens.
    list.RightClick(QPoint(750, 37));
    QVERIFY(list.tree.Selected(second));
    QCOMPARE(list.tree.FocusedNode(), second);
    QVERIFY(!list.menu.isVisible());

    // Over column 0: the row is selected and the item menu opens.
    list.RightClick(QPoint(300, 12));
    QVERIFY(list.tree.Selected(first));
    // QTRY_VERIFY allows for the menu being shown after the event returns.
    QTRY_VERIFY(list.menu.isVisible());
    list.menu.close();

    // Below the last row, still column 0: the menu opens too.
    list.RightClick(QPoint(300, 200));
    QTRY_VERIFY(list.menu.isVisible());
    list.menu.close();
}

void TestTreeManagerView::noPopupMenuWhileConverting() {
    TEncoderFixture encoder;
    const QString clip = encoder.Folder() + QStringLiteral("clip.avi");
    QVERIFY(TEncoderFixture::MakeClip(clip, 20));
    TListFixture list;
    PVirtualNode node = list.Add(clip, TEncoderFixture::fmtRealTime);
    TCommand driver(&list.tree);
    bool completed = false;
    driver.OnProgress = [](TCommand*, quint32) {};
    driver.OnComplete = [&](TCommand*, bool) { completed = true; };
    BatchDriver = &driver;
    list.tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list.tree));
    driver.Start();
    // Right after Start the driver is already busy.
    QVERIFY(!driver.IsIdle());

    // While a conversion runs, the click still selects the row but the item menu stays closed.
    list.RightClick(QPoint(300, 12));
    QVERIFY(list.tree.Selected(node));
    QVERIFY(!list.menu.isVisible());

    driver.Stop();
    // Between the stop request and the end of the run the item menu is still withheld.
    list.RightClick(QPoint(300, 12));
    QVERIFY(!list.menu.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(completed, 10000);
    BatchDriver = nullptr;
    // Once the run has completed and BatchDriver is cleared, the same click opens the menu.
    list.RightClick(QPoint(300, 12));
    QTRY_VERIFY(list.menu.isVisible());
    list.menu.close();
}

void TestTreeManagerView::watermarkAnchoredBottomRight_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("offset");
    // The offset is the client size minus the picture size: 803 - 256 = 547 and 239 - 256 = -17.
    QTest::addRow("main window's list") << QSize(803, 239) << QPoint(803 - 256, 239 - 256);
    // In a client smaller than the picture the offset goes negative, so the picture is cut at the
    // top and left.
    QTest::addRow("100 x 100 client area") << QSize(100, 100) << QPoint(-156, -156);
}

void TestTreeManagerView::watermarkAnchoredBottomRight() {
    QFETCH(QSize, client);
    QFETCH(QPoint, offset);
    QCOMPARE(ItemListView::WatermarkOffset(client, QSize(256, 256)), offset);

    // The list control moves the picture on every resize.
    TListFixture list;
    list.tree.Background = QPixmap(256, 256);
    // Without scroll bars and frame the viewport equals the widget size, as checked below.
    list.tree.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.tree.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.tree.setFrameShape(QFrame::NoFrame);
    list.tree.resize(client);
    list.tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list.tree));
    QCOMPARE(list.tree.viewport()->size(), client);
    QCOMPARE(list.tree.BackgroundOffset, offset);
}

// At shutdown the manager goes before the list control; the control must not call into it afterwards.
void TestTreeManagerView::listOutlivesItsManager() {
    TVirtualStringTree tree;
    tree.resize(400, 100);
    // The manager is made on the heap so it can be deleted while the tree lives on.
    auto* manager = new TTreeManager(&tree);
    PVirtualNode node = tree.AddChild();
    tree.GetNodeData(node)->ItemData.FileName = QStringLiteral("/videos/a.avi");
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    delete manager;
    // Deleting the manager clears every callback it installed on the tree.
    QVERIFY(!tree.OnGetText && !tree.OnGetHint && !tree.OnBeforeCellPaint && !tree.OnGetPopupMenu &&
            !tree.OnResize && !tree.OnColumnDblClick);
    // Resizing and repainting afterwards go through the paths that would have called the manager.
    tree.resize(300, 100);
    tree.viewport()->repaint();
    // With no manager, the row under the pointer has no hint.
    QCOMPARE(tree.HintAt(QPoint(10, 5)), QString());
}

QTEST_MAIN(TestTreeManagerView)
#include "tst_treeManagerView.moc"
