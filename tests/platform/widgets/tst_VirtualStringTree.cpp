/*
 * Exercises TVirtualStringTree both as a bare row store and as a shown widget. The headless tests
 * add rows through addRows, then check numbering, selection, focus, deletion and the model signals
 * that BeginUpdate and EndUpdate hold back. The widget tests build a 400 by 200 pixel tree through
 * shownTree and wait for it to be exposed. They then drive it with simulated mouse, key, wheel and
 * scroll-bar input and check the callbacks it raises and the pixels it paints. Shown and CountOf
 * let the background test compare what the window really displays before and after a scroll.
 */
#include "platform/widgets/VirtualStringTree.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <memory>

namespace {

// Appends rows whose FileName is their creation number.
QList<PVirtualNode> addRows(TVirtualStringTree& tree, int count) {
    QList<PVirtualNode> nodes;
    for (int i = 0; i < count; ++i) {
        PVirtualNode node = tree.AddChild(nullptr);
        // TotalCount() already includes the node just added, so subtracting one gives its
        // zero-based creation number: on an empty tree the first row is named "0", and after 1000
        // remaining rows the next one is named "1000".
        tree.GetNodeData(node)->ItemData.FileName = QString::number(tree.TotalCount() - 1);
        nodes << node;
    }
    return nodes;
}

QStringList names(const TVirtualStringTree& tree) {
    QStringList list;
    // Walks only top-level rows, from GetFirst through sibling links; a null next sibling ends the
    // walk, so an empty tree gives an empty list.
    for (PVirtualNode n = tree.GetFirst(); n; n = tree.GetNextSibling(n))
        list << tree.GetNodeData(n)->ItemData.FileName;
    return list;
}

std::unique_ptr<TVirtualStringTree> shownTree() {
    auto tree = std::make_unique<TVirtualStringTree>();
    tree->resize(400, 200);
    // The two columns, 300 and 100 pixels wide, fill the 400-pixel width, and rows are 25 pixels
    // high, which cellsArePaintedThroughTheEvents checks.
    tree->setColumnWidth(0, 300);
    tree->setColumnWidth(1, 100);
    tree->SetDefaultNodeHeight(25);
    // Captures the raw pointer, not the unique_ptr, so the handler still reaches the same tree
    // after the unique_ptr is moved out to the caller; column 1 shows no text.
    tree->OnGetText = [t = tree.get()](PVirtualNode node, int column) {
        return column == 0 ? t->GetNodeData(node)->ItemData.FileName : QString();
    };
    tree->show();
    // Waits until the window is on screen so that visualRect, hit tests and grabs see laid-out
    // rows; the result itself is left unchecked.
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(tree.get());
    return tree;
}

QPoint rowCentre(TVirtualStringTree& tree, PVirtualNode node, int column) {
    // The tree is flat, so a node's index is also its model row; visualRect is in viewport
    // coordinates, which is what the QTest mouse helpers take for the viewport.
    return tree.visualRect(tree.model()->index(int(node->Index()), column)).center();
}

// The viewport as the window shows it now: read back from the window's backing store, so that
// pixels a scroll copied are seen as they are (grab() would paint the widget afresh).
QImage Shown(TVirtualStringTree& tree) {
    // grabWindow crops from the whole window, so the viewport's origin is mapped into window
    // coordinates first.
    const QPoint at = tree.viewport()->mapTo(tree.window(), QPoint(0, 0));
    const QSize size = tree.viewport()->size();
    // Converted to RGB32 so that it compares equal, format and pixels, with the picture converted
    // the same way in the background test.
    return tree.screen()
        ->grabWindow(tree.window()->winId(), at.x(), at.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Counts exact colour matches only, so a blended pixel does not count; the background test uses it
// to see that the 40 by 20 core appears exactly once.
int CountOf(const QImage& image, const QColor& color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

} // namespace

class TestVirtualStringTree : public QObject {
    Q_OBJECT
private slots:
    void newRowsAreZeroFilledAndAppended() {
        TVirtualStringTree tree;
        QCOMPARE(tree.GetFirst(), nullptr);
        // GetNodeData accepts null and returns null.
        QCOMPARE(tree.GetNodeData(nullptr), nullptr);
        const auto nodes = addRows(tree, 3);
        QCOMPARE(tree.TotalCount(), 3u);
        QCOMPARE(names(tree), QStringList({"0", "1", "2"}));
        const TItemNodeData* data = tree.GetNodeData(nodes[2]);
        // Every field of a new record starts at zero or false.
        QCOMPARE(data->NodeKind, quint8(0));
        QCOMPARE(data->Status, 0);
        QCOMPARE(data->ItemData.FormatIndex, 0);
        QVERIFY(!data->ItemData.Running);
        QCOMPARE(data->ItemData.AnimationStep, 0u);
        QCOMPARE(tree.GetNextSibling(nodes[2]), nullptr);
        // The index is available both from the tree and from the node itself, and top-level rows
        // sit at level 0.
        QCOMPARE(tree.Index(nodes[1]), 1u);
        QCOMPARE(nodes[1]->Index(), 1u);
        QCOMPARE(tree.GetNodeLevel(nodes[1]), 0);
    }

    // Deleting a row keeps the handles of the others valid and renumbers them.
    void deletingKeepsOtherHandles() {
        TVirtualStringTree tree;
        const auto nodes = addRows(tree, 5);
        QList<QString> freed;
        // The handler runs while the record still exists, so it can still read the file name.
        tree.OnFreeNode = [&](PVirtualNode node) { freed << tree.GetNodeData(node)->ItemData.FileName; };
        tree.Selected(nodes[1], true);
        tree.Selected(nodes[3], true); // single selection: row 1 is no longer selected
        QVERIFY(!tree.Selected(nodes[1]));
        QCOMPARE(tree.GetFirstSelected(), nodes[3]);
        // Only the selected row "3" is freed; nodes[4] keeps its handle but its index drops from 4
        // to 3, and nodes[2] now links straight to it.
        tree.DeleteSelectedNodes();
        QCOMPARE(freed, QStringList({"3"}));
        QCOMPARE(names(tree), QStringList({"0", "1", "2", "4"}));
        QCOMPARE(nodes[4]->Index(), 3u);
        QCOMPARE(tree.GetNextSibling(nodes[2]), nodes[4]);
        QCOMPARE(tree.GetNodeData(nodes[4])->ItemData.FileName, QString("4"));
        tree.DeleteSelectedNodes(); // nothing selected any more
        QCOMPARE(tree.TotalCount(), 4u);
    }

    void deletingTheFocusedRowLeavesNoFocus() {
        TVirtualStringTree tree;
        const auto nodes = addRows(tree, 3);
        // Deleting the focused row clears focus rather than moving it to a neighbour, and focus
        // can be set again afterwards.
        tree.SetFocusedNode(nodes[1]);
        tree.Selected(nodes[1], true);
        QCOMPARE(tree.FocusedNode(), nodes[1]);
        tree.DeleteSelectedNodes();
        QCOMPARE(tree.FocusedNode(), nullptr);
        tree.SetFocusedNode(nodes[2]);
        QCOMPARE(tree.FocusedNode(), nodes[2]);
    }

    void clearReleasesEveryRecord() {
        TVirtualStringTree tree;
        addRows(tree, 4);
        int freed = 0;
        tree.OnFreeNode = [&](PVirtualNode) { ++freed; };
        // Clear raises OnFreeNode once per row and empties the model as well, and the tree takes
        // new rows afterwards.
        tree.Clear();
        QCOMPARE(freed, 4);
        QCOMPARE(tree.TotalCount(), 0u);
        QCOMPARE(tree.GetFirst(), nullptr);
        QCOMPARE(tree.model()->rowCount(), 0);
        addRows(tree, 1);
        QCOMPARE(tree.model()->rowCount(), 1);
    }

    // A change that fails half-way takes back the rows it appended: rows the view never saw leave
    // without a notification, shown ones as one removal, and the places they leave are reused
    // safely, also when whole slabs of rows go back to the system.
    void deleteFromTakesBackTrailingRows() {
        TVirtualStringTree tree;
        const auto nodes = addRows(tree, 3000);
        for (int row : {2990, 2991}) { // places in the newest slab wait in the free list
            tree.Selected(tree.NodeAt(quint32(row)), true);
            tree.DeleteSelectedNodes();
        }
        // Focus lies inside the range DeleteFrom drops, so DeleteFrom must clear it.
        tree.SetFocusedNode(tree.NodeAt(1500));
        QStringList freed;
        tree.OnFreeNode = [&](PVirtualNode node) { freed << tree.GetNodeData(node)->ItemData.FileName; };
        QSignalSpy inserted(tree.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(tree.model(), &QAbstractItemModel::rowsRemoved);
        // 3000 rows minus the two deleted leaves 2998; keeping the first 1000 drops 1998, reported
        // as a single removal of model rows 1000 to 2997.
        tree.DeleteFrom(1000);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed[0][1].toInt(), 1000);
        QCOMPARE(removed[0][2].toInt(), 2997);
        QCOMPARE(freed.size(), 1998);
        QCOMPARE(freed.first(), QString("2999")); // last row first
        QCOMPARE(tree.FocusedNode(), nullptr);

        // Rows added and taken back within one update never reach the model, so there is neither
        // an insertion nor a second removal.
        tree.BeginUpdate();
        addRows(tree, 50); // hidden until EndUpdate
        tree.DeleteFrom(1000);
        tree.EndUpdate();
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(tree.TotalCount(), 1000u);
        QCOMPARE(tree.model()->rowCount(), 1000);
        // nodes[999] is still the same handle after all the deleting.
        QCOMPARE(tree.GetLast(), nodes[999]);

        // New rows are named from TotalCount, so they continue at "1000" and end at "3999", and
        // the places freed above are reused without disturbing the order.
        addRows(tree, 3000);
        QCOMPARE(tree.TotalCount(), 4000u);
        QCOMPARE(names(tree).mid(998, 3), QStringList({"998", "999", "1000"}));
        QCOMPARE(tree.GetNodeData(tree.GetLast())->ItemData.FileName, QString("3999"));
        tree.DeleteFrom(4000); // nothing past the end
        // DeleteFrom(0) empties the tree completely, and naming restarts at "0".
        tree.DeleteFrom(0);
        QCOMPARE(tree.TotalCount(), 0u);
        QCOMPARE(tree.model()->rowCount(), 0);
        addRows(tree, 2);
        QCOMPARE(names(tree), QStringList({"0", "1"}));

        // A long tail taken back, with a hole in it, gives its large slabs back to the system.
        const size_t mapped = BigMappedBytes();
        // Deleting row 200000 first leaves a hole inside the tail; DeleteFrom(2) must still bring
        // BigMappedBytes back exactly to its value before the 300000 rows were added.
        addRows(tree, 300000);
        QVERIFY(BigMappedBytes() > mapped);
        tree.Selected(tree.NodeAt(200000), true);
        tree.DeleteSelectedNodes();
        tree.DeleteFrom(2);
        QCOMPARE(BigMappedBytes(), mapped);
        QCOMPARE(names(tree), QStringList({"0", "1"}));
    }

    // Rows added inside nested updates reach the view as one insertion at the outermost end, and
    // repaints of rows the view already shows wait for it too.
    void updatesBatchNotifications() {
        TVirtualStringTree tree;
        const auto first = addRows(tree, 2);
        QSignalSpy inserted(tree.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(tree.model(), &QAbstractItemModel::dataChanged);
        tree.BeginUpdate();
        for (int i = 0; i < 3; ++i) {
            // The inner EndUpdate calls only drop the nesting count back to one, so nothing is
            // sent to the view yet.
            tree.BeginUpdate();
            PVirtualNode node = tree.AddChild();
            // Invalidating a row the model has not seen yet gives no dataChanged; only first[1],
            // which was already shown, is reported at the end.
            tree.InvalidateNode(node);
            tree.EndUpdate();
        }
        tree.InvalidateNode(first[1]);
        QCOMPARE(tree.TotalCount(), 5u);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(changed.count(), 0);
        tree.EndUpdate();
        // One insertion covering rows 2 to 4, the three rows added, and one dataChanged for row 1.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted[0][1].toInt(), 2);
        QCOMPARE(inserted[0][2].toInt(), 4);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].value<QModelIndex>().row(), 1);
        QCOMPARE(tree.model()->rowCount(), 5);
        // Outside any update an invalidation is reported at once.
        tree.InvalidateNode(first[0]);
        QCOMPARE(changed.count(), 2);
        tree.EndUpdate(); // unbalanced: ignored
        QCOMPARE(tree.UpdateCount(), 0);
    }

    void rightClickSelectsAndAsksForTheMenu_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("belowLastRow");
        QTest::addRow("path column") << 0 << false;
        QTest::addRow("progress column") << 1 << false;
        QTest::addRow("below the last row") << 0 << true;
    }
    // A right click selects and focuses the row under the pointer; the context-menu event then
    // asks OnGetPopupMenu with that row and column. A click below the last row passes null and
    // selects nothing, and only a non-null menu is shown.
    void rightClickSelectsAndAsksForTheMenu() {
        QFETCH(int, column);
        QFETCH(bool, belowLastRow);
        auto tree = shownTree();
        const auto nodes = addRows(*tree, 3);
        QMenu menu;
        menu.addAction("&Delete");
        // Starts at a non-null row so that the below-the-last-row case proves a null row was
        // passed.
        PVirtualNode askedNode = nodes[0];
        int askedColumn = -1;
        tree->OnGetPopupMenu = [&](PVirtualNode node, int col, const QPoint&) -> QMenu* {
            askedNode = node;
            askedColumn = col;
            return col == 0 ? &menu : nullptr;
        };
        QPoint pos = rowCentre(*tree, nodes[1], column);
        if (belowLastRow)
            pos.setY(rowCentre(*tree, nodes[2], column).y() + 60);
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, pos);
        // The menu request comes from a separate context-menu event, sent here at the same
        // position as the click.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tree->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(tree->viewport(), &event);
        QCOMPARE(askedColumn, column);
        QCOMPARE(askedNode, belowLastRow ? nullptr : nodes[1]);
        QCOMPARE(tree->Selected(nodes[1]), !belowLastRow);
        QCOMPARE(tree->FocusedNode(), belowLastRow ? nullptr : nodes[1]);
        // QTRY_COMPARE processes events while it polls, so the check waits for the menu to appear;
        // the menu is hidden afterwards.
        QTRY_COMPARE(menu.isVisible(), column == 0);
        menu.hide();
    }

    void doubleClickReportsTheColumn() {
        auto tree = shownTree();
        const auto nodes = addRows(*tree, 2);
        QList<int> columns;
        tree->OnColumnDblClick = [&](int column) { columns << column; };
        // Each double click reports its column, in order, and the last one leaves focus on its
        // row.
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rowCentre(*tree, nodes[1], 1));
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rowCentre(*tree, nodes[0], 0));
        QCOMPARE(columns, QList<int>({1, 0}));
        QCOMPARE(tree->FocusedNode(), nodes[0]);
    }

    void pointsMapToRowsAndHints() {
        auto tree = shownTree();
        const auto nodes = addRows(*tree, 2);
        tree->OnGetHint = [&](PVirtualNode node, int column) {
            return column == 0 ? "hint " + tree->GetNodeData(node)->ItemData.FileName : QString();
        };
        QCOMPARE(tree->GetNodeAt(rowCentre(*tree, nodes[1], 0)), nodes[1]);
        // A point below both rows maps to no node; HintAt passes the column under the point, so
        // column 1 gets an empty hint.
        QCOMPARE(tree->GetNodeAt(QPoint(10, 190)), nullptr);
        QCOMPARE(tree->HintAt(rowCentre(*tree, nodes[1], 0)), QString("hint 1"));
        QCOMPARE(tree->HintAt(rowCentre(*tree, nodes[1], 1)), QString());
    }

    // Each cell is painted by OnBeforeCellPaint first, then the row's picture over it.
    void cellsArePaintedThroughTheEvents() {
        auto tree = shownTree();
        const auto nodes = addRows(*tree, 2);
        QPixmap picture(16, 16);
        picture.fill(QColor(0, 200, 0));
        tree->Images = {picture};
        tree->OnGetImageIndex = [](PVirtualNode node, int column) {
            // Only row 1, column 0 has a picture; -1 means no picture.
            return column == 0 && node->Index() == 1 ? 0 : -1;
        };
        QList<int> paintedColumns;
        tree->OnBeforeCellPaint = [&](QPainter* painter, PVirtualNode node, int column, const QRect& rect) {
            if (node == nodes[1])
                paintedColumns << column;
            // Every cell is filled red first, so any pixel the picture does not cover stays red.
            painter->fillRect(rect, QColor(200, 0, 0));
        };
        tree->viewport()->update();
        // grab() renders the viewport immediately, so the paint callbacks have run before the
        // checks below.
        const QImage image = tree->viewport()->grab().toImage();
        QVERIFY(paintedColumns.contains(0) && paintedColumns.contains(1));
        const QRect cell0 = tree->visualRect(tree->model()->index(1, 0));
        const QRect cell1 = tree->visualRect(tree->model()->index(1, 1));
        QCOMPARE(cell0.height(), 25);
        QCOMPARE(image.pixelColor(cell1.center()), QColor(200, 0, 0));
        // The picture is expected 2 pixels in from the cell's left edge; 2 + 8 is the middle of
        // the 16-pixel picture.
        QCOMPARE(image.pixelColor(cell0.left() + 2 + 8, cell0.center().y()), QColor(0, 200, 0));
        const QRect row0Cell0 = tree->visualRect(tree->model()->index(0, 0));
        // Row 0 has no picture, so the same spot in it stays red.
        QCOMPARE(image.pixelColor(row0Cell0.left() + 10, row0Cell0.center().y()), QColor(200, 0, 0));
    }

    // A change of one cell repaints that cell: the other cell of its row is neither asked for its
    // text nor painted. Inside an update the whole row waits for the end.
    void invalidatingACellPaintsThatCellOnly() {
        auto tree = shownTree();
        const auto nodes = addRows(*tree, 3);
        QList<QPair<quint32, int>> painted, asked;
        tree->OnBeforeCellPaint = [&](QPainter*, PVirtualNode node, int column, const QRect&) {
            painted << qMakePair(node->Index(), column);
        };
        tree->OnGetText = [&](PVirtualNode node, int column) {
            asked << qMakePair(node->Index(), column);
            return QString("row %1").arg(node->Index());
        };
        QTest::qWait(50); // the first paint of the rows
        painted.clear();
        asked.clear();
        // Only cell (1, 1) is repainted, and only its text is fetched.
        tree->InvalidateCell(nodes[1], 1);
        QCoreApplication::processEvents(); // the pending repaint
        QCOMPARE(painted, (QList<QPair<quint32, int>>{{1, 1}}));
        QCOMPARE(asked, (QList<QPair<quint32, int>>{{1, 1}}));

        painted.clear();
        // Inside an update the cell's change waits for EndUpdate and then repaints the whole row,
        // so both columns of row 2 are painted.
        tree->BeginUpdate();
        tree->InvalidateCell(nodes[2], 1);
        tree->EndUpdate();
        QCoreApplication::processEvents();
        QCOMPARE(painted, (QList<QPair<quint32, int>>{{2, 0}, {2, 1}}));
    }

    // The background picture stays where it is, drawn once, however the rows scroll.
    void theBackgroundPictureDoesNotScrollWithTheRows_data() {
        QTest::addColumn<QString>("means");
        QTest::addRow("one wheel notch down") << "wheel down";
        QTest::addRow("one wheel notch up") << "wheel up";
        QTest::addRow("arrow key past the last shown row") << "key down";
        QTest::addRow("arrow key above the first shown row") << "key up";
        QTest::addRow("page down key") << "key page down";
        QTest::addRow("scroll bar arrow") << "bar step";
        QTest::addRow("scroll bar dragged to a value") << "bar value";
        QTest::addRow("scrolled to a row by the program") << "scroll to";
        QTest::addRow("horizontal scroll bar") << "bar horizontal";
    }
    void theBackgroundPictureDoesNotScrollWithTheRows() {
        QFETCH(QString, means);
        auto tree = shownTree();
        // 300 rows of 25 pixels overflow the 200-pixel viewport, so the vertical bar has room to
        // scroll.
        const auto nodes = addRows(*tree, 300);
        // A frame of one colour round a core of another, so a shifted copy shows in either.
        const QColor rim(10, 200, 30), core(200, 30, 160);
        QPixmap picture(60, 40);
        picture.fill(rim);
        {
            QPainter p(&picture);
            p.fillRect(10, 10, 40, 20, core);
        }
        tree->Background = picture;
        QScrollBar* bar = tree->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 200); // the rows are laid out, the scroll bars settled
        const QSize client = tree->viewport()->size();
        // Right of the row texts and clear of the first and last shown rows, which a key selects.
        tree->BackgroundOffset = QPoint(client.width() - 60, 60);
        // Starts from a middle position so scrolls both up and down have room.
        bar->setValue(100);
        tree->viewport()->update();
        const QRect place(tree->BackgroundOffset, picture.size());
        const QImage drawn = picture.toImage().convertToFormat(QImage::Format_RGB32);
        // Waits until the window shows the picture pixel for pixel at BackgroundOffset, so the
        // offset is in viewport coordinates, not content coordinates.
        QTRY_COMPARE(Shown(*tree).copy(place), drawn);
        const QImage before = Shown(*tree);
        // The core is 40 by 20, so exactly 800 core-coloured pixels means one whole copy and no
        // other.
        QCOMPARE(CountOf(before, core), 40 * 20);

        // The rows at the top and near the bottom; the key cases put focus on one of them so that
        // a single key press must scroll.
        const int firstShown = tree->indexAt(QPoint(5, 5)).row();
        const int lastShown = tree->indexAt(QPoint(5, client.height() - 30)).row();
        const int valueBefore = bar->value();
        const int horizontalBefore = tree->horizontalScrollBar()->value();
        auto wheel = [&](int delta) {
            // An angle delta of 120 is one standard wheel notch, and a negative delta scrolls
            // down.
            QWheelEvent e(QPointF(50, 50), tree->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(tree->viewport(), &e);
        };
        if (means == "wheel down") {
            wheel(-120);
        } else if (means == "wheel up") {
            wheel(120);
        } else if (means == "key down" || means == "key up" || means == "key page down") {
            tree->setFocus();
            // Up starts from the first shown row, down and page down from the last shown one, so
            // the key moves past the visible edge.
            tree->SetFocusedNode(nodes[means == "key up" ? firstShown : lastShown]);
            QTest::keyClick(tree.get(), means == "key down" ? Qt::Key_Down
                                        : means == "key up" ? Qt::Key_Up
                                                            : Qt::Key_PageDown);
        } else if (means == "bar step") {
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        } else if (means == "bar value") {
            bar->setValue(bar->value() + 2);
        } else if (means == "scroll to") {
            tree->scrollTo(tree->model()->index(lastShown + 2, 0)); // as the running row is shown
        } else if (means == "bar horizontal") {
            // Widening column 0 to 600 pixels makes the 400-pixel tree scroll sideways.
            tree->setColumnWidth(0, 600);
            QTRY_VERIFY(tree->horizontalScrollBar()->maximum() > 0);
            tree->horizontalScrollBar()->setValue(37);
        }
        // Each case must really have moved its scroll bar, or the picture checks below would prove
        // nothing.
        if (means == "bar horizontal")
            QVERIFY(tree->horizontalScrollBar()->value() != horizontalBefore);
        else
            QVERIFY2(bar->value() != valueBefore, "the rows scrolled");
        // Wait until the window shows the rows moved: the row texts along the left edge change.
        const QRect texts(0, 0, 60, client.height() - 50);
        QTRY_VERIFY(Shown(*tree).copy(texts) != before.copy(texts));
        // One more pass of events so that any repaint following the scroll lands before the final
        // grab.
        QCoreApplication::processEvents();
        const QImage after = Shown(*tree);
        // Same place, still exactly one core, and an unchanged count of frame pixels, so the
        // scroll left no shifted copy behind.
        QCOMPARE(after.copy(place), before.copy(place));
        QCOMPARE(CountOf(after, core), 40 * 20);
        QCOMPARE(CountOf(after, rim), CountOf(before, rim));
    }

    void resizeRaisesOnResize() {
        auto tree = shownTree();
        int resizes = 0;
        tree->OnResize = [&] { ++resizes; };
        tree->resize(300, 150);
        // The resize reaches the widget through events, so the check polls.
        QTRY_VERIFY(resizes > 0);
    }
};

// QTEST_MAIN with widgets creates a QApplication, which the shown trees and screen grabs need.
QTEST_MAIN(TestVirtualStringTree)
#include "tst_VirtualStringTree.moc"
