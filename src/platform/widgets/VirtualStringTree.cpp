/*
 * Adapts the item store to a QTreeView. A flat table model exposes only the rows already
 * announced, and a delegate paints each cell from the On* callbacks. Appends inside
 * BeginUpdate/EndUpdate only grow the store; flushPending later announces them to the model and
 * repaints the dirty row range. Selection, focus and popup calls flush first so the rows they
 * address exist in the model. Deletions take nodes out of the store between the model's begin and
 * end remove or reset calls, then raise OnFreeNode and release each record.
 */
#include "platform/widgets/VirtualStringTree.h"

#include "platform/widgets/focusCues.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

// The flat model behind the view. It reports only the rows already announced to the view; rows
// appended inside an update are announced together at the outermost EndUpdate.
class TVirtualTreeModel : public QAbstractTableModel {
public:
    explicit TVirtualTreeModel(TVirtualStringTree* tree) : QAbstractTableModel(tree), tree_(tree) {}

    // The view sees only shown_ rows; rows appended during an update stay in the store, unseen,
    // until announceAppended raises shown_.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shown_; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : TVirtualStringTree::ColumnCount;
    }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        if (parent.isValid() || row < 0 || row >= shown_ || column < 0 ||
            column >= TVirtualStringTree::ColumnCount)
            return {};
        // The node pointer rides in the index, so data() and the delegate reach the record without
        // another lookup by row.
        return createIndex(row, column, tree_->store_.At(size_t(row)));
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        auto* node = static_cast<PVirtualNode>(index.internalPointer());
        switch (role) {
        case Qt::DisplayRole:
            return tree_->OnGetText ? tree_->OnGetText(node, index.column()) : QString();
        case Qt::DecorationRole: {
            // An image index outside Images gives no decoration; -1 is the usual value for no
            // picture.
            const int image = tree_->OnGetImageIndex ? tree_->OnGetImageIndex(node, index.column()) : -1;
            if (image >= 0 && image < tree_->Images.size())
                return tree_->Images[image];
            return {};
        }
        case Qt::ToolTipRole:
            return tree_->OnGetHint ? tree_->OnGetHint(node, index.column()) : QString();
        case Qt::AccessibleTextRole:
            // Assistive tools read OnGetAccessibleText when it is bound, and otherwise the same
            // text the cell shows.
            if (tree_->OnGetAccessibleText)
                return tree_->OnGetAccessibleText(node, index.column());
            return tree_->OnGetText ? tree_->OnGetText(node, index.column()) : QString();
        case Qt::AccessibleDescriptionRole:
            return tree_->OnGetAccessibleDescription ? tree_->OnGetAccessibleDescription(node, index.column())
                                                     : QString();
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Column names come from AccessibleColumns; a section beyond its length falls back to the
        // base class's default header.
        if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) &&
            section >= 0 && section < tree_->AccessibleColumns.size())
            return tree_->AccessibleColumns.at(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    PVirtualNode nodeOf(const QModelIndex& index) const {
        return index.isValid() ? static_cast<PVirtualNode>(index.internalPointer()) : nullptr;
    }
    QModelIndex indexOf(PVirtualNode node, int column = 0) const {
        // The row is the node's position, so a node at or beyond shown_ yields an invalid index;
        // callers flush pending rows first when they need a real one.
        return node ? index(int(node->Index()), column) : QModelIndex();
    }

    // Rows [shown_, count) become visible to the view.
    void announceAppended(int count) {
        // Example: shown_ 5 and count 8 announce rows 5..7 in one insert; a count not above shown_
        // does nothing, so repeated calls are harmless.
        if (count <= shown_)
            return;
        beginInsertRows({}, shown_, count - 1);
        shown_ = count;
        endInsertRows();
    }
    void beginRemove(int first, int last) { beginRemoveRows({}, first, last); }
    // shown_ shrinks by the number of rows the caller took out between beginRemove and this call.
    void endRemove(int removed) {
        shown_ -= removed;
        endRemoveRows();
    }
    void beginReset() { beginResetModel(); }
    // The caller empties the store between beginReset and this call, so shown_ is set to the
    // store's new size.
    void endReset(int count) {
        shown_ = count;
        endResetModel();
    }
    void rowsChanged(int first, int last) {
        // The range spans all ColumnCount columns, hidden ones included, so readers of the hidden
        // columns also hear of the change.
        emit dataChanged(index(first, 0), index(last, TVirtualStringTree::ColumnCount - 1));
    }

    int shown_ = 0;

private:
    TVirtualStringTree* tree_;
};

// Paints a cell: the row's background and selection, then OnBeforeCellPaint, then the picture and
// the text. No focus rectangle.
class TVirtualTreeDelegate : public QStyledItemDelegate {
public:
    explicit TVirtualTreeDelegate(TVirtualStringTree* tree) : QStyledItemDelegate(tree), tree_(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        auto* node = static_cast<PVirtualNode>(index.internalPointer());
        const int column = index.column();
        QStyleOptionViewItem opt = option;
        // Clearing the focus state keeps the style from drawing its per-cell focus rectangle;
        // paintEvent draws a row-wide mark instead.
        opt.state &= ~QStyle::State_HasFocus;
        QStyle* style = tree_->style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, tree_);
        if (tree_->OnBeforeCellPaint) {
            // save/restore keep pen, brush or clip changes made by the callback out of the picture
            // and text drawn next.
            painter->save();
            tree_->OnBeforeCellPaint(painter, node, column, opt.rect);
            painter->restore();
        }
        // The content keeps a 2-pixel inner margin on each side; after a picture, the text starts
        // 4 pixels past the picture's width.
        QRect r = opt.rect.adjusted(2, 0, -2, 0);
        const int image = tree_->OnGetImageIndex ? tree_->OnGetImageIndex(node, column) : -1;
        if (image >= 0 && image < tree_->Images.size()) {
            const QPixmap& pm = tree_->Images[image];
            // deviceIndependentSize gives the logical size, so a 32x32 pixmap with device pixel
            // ratio 2 takes 16x16 of the cell.
            const QSize size = pm.deviceIndependentSize().toSize();
            painter->drawPixmap(QPoint(r.left(), r.top() + (r.height() - size.height()) / 2), pm);
            r.setLeft(r.left() + size.width() + 4);
        }
        const QString text = tree_->OnGetText ? tree_->OnGetText(node, column) : QString();
        if (!text.isEmpty() && r.width() > 0) {
            const bool selected = opt.state & QStyle::State_Selected;
            painter->setFont(opt.font);
            painter->setPen(
                opt.palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
            // Text too wide for the remaining width is cut at the right with an ellipsis, on a
            // single line.
            const QString shown = opt.fontMetrics.elidedText(text, Qt::ElideRight, r.width());
            painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // The width is nominal; with uniform row heights the view takes the row height from this
        // hint, which is why SetDefaultNodeHeight relays out.
        return {100, tree_->nodeHeight_};
    }

private:
    TVirtualStringTree* tree_;
};

TVirtualStringTree::TVirtualStringTree(QWidget* parent) : QTreeView(parent) {
    model_ = new TVirtualTreeModel(this);
    setModel(model_);
    setItemDelegate(new TVirtualTreeDelegate(this));
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    // Columns from ShownColumns on stay in the model for assistive tools but are never shown.
    for (int column = ShownColumns; column < ColumnCount; ++column)
        setColumnHidden(column, true);
    setAllColumnsShowFocus(true);
    FocusCues::Watch();
}

TVirtualStringTree::~TVirtualStringTree() {
    // The records are released by the store's own destructor; OnFreeNode is not raised here, since
    // the object it is bound to may already be gone at shutdown.
    model_->beginReset();
    // TakeAll empties the store inside the reset, so the model never reports rows whose records
    // are being released.
    TBigVector<PVirtualNode> gone = store_.TakeAll();
    model_->endReset(0);
    for (PVirtualNode node : gone)
        store_.Release(node);
}

PVirtualNode TVirtualStringTree::AddChild(PVirtualNode) {
    // The parent argument is unused. Inside an update the row is only stored; it is announced at
    // the outermost EndUpdate, so a bulk append costs one insert notification.
    rowsChanging();
    PVirtualNode node = store_.Append();
    if (updateCount_ == 0)
        model_->announceAppended(int(store_.Size()));
    rowsChanged();
    return node;
}

void TVirtualStringTree::InvalidateNode(PVirtualNode node) {
    if (!node)
        return;
    const quint32 row = node->Index();
    // Rows inside an update, or stored but not yet announced, fold into one range [dirtyFirst_,
    // dirtyLast_] for flushPending; invalidating rows 7, 3 and 9 leaves 3..9.
    if (updateCount_ > 0 || int(row) >= model_->shown_) {
        if (!dirty_) {
            dirtyFirst_ = dirtyLast_ = row;
            dirty_ = true;
        } else {
            dirtyFirst_ = std::min(dirtyFirst_, row);
            dirtyLast_ = std::max(dirtyLast_, row);
        }
        return;
    }
    model_->rowsChanged(int(row), int(row));
}

void TVirtualStringTree::NotifyAccessibleCell(PVirtualNode node, int column, bool settled) {
    // With no tool listening nothing is recorded, so an unobserved list keeps no toldCells_
    // entries.
    if (!node || !QAccessible::isActive())
        return;
    const QModelIndex index = model_->index(int(node->Index()), column);
    if (!index.isValid())
        return;
    const QString text = index.data(Qt::AccessibleTextRole).toString();
    const std::pair<PVirtualNode, int> cell{node, column};
    const auto told = toldCells_.constFind(cell);
    // known means the text equals the one last told. A settled call drops the entry either way,
    // and an unsettled one stores a changed text. Example: a first call with some text tells and
    // records it, a repeat is silent, and a settled call tells only if the text differs, then
    // forgets.
    const bool known = told != toldCells_.constEnd() && *told == text;
    if (settled)
        toldCells_.remove(cell);
    else if (!known)
        toldCells_.insert(cell, text);
    if (known)
        return;
    // The cell as the view's own interface numbers it, so that its events and the tool's view of
    // the list agree.
    executeDelayedItemsLayout();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    if (QAccessibleInterface* iface = table ? table->cellAt(index.row(), column) : nullptr) {
        QAccessibleEvent event(iface, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TVirtualStringTree::InvalidateCell(PVirtualNode node, int column) {
    if (!node)
        return;
    const QModelIndex index = model_->index(int(node->Index()), column);
    // Inside an update, or for a row the view does not have yet, the whole row joins the dirty
    // range; otherwise only the cell's rectangle is repainted, without a model signal.
    if (updateCount_ > 0 || !index.isValid()) {
        InvalidateNode(node);
        return;
    }
    viewport()->update(visualRect(index));
}

void TVirtualStringTree::BeginUpdate() {
    // rowsChanging checks updateCount_ before the increment, so OnRowsChanging fires only when the
    // outermost update begins.
    rowsChanging();
    ++updateCount_;
}

void TVirtualStringTree::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored rather than driving the count
    // negative.
    if (updateCount_ == 0)
        return;
    if (--updateCount_ == 0) {
        // The rows are announced and repainted before OnRowsChanged, so its handlers see the view
        // up to date.
        flushPending();
        rowsChanged();
    }
}

void TVirtualStringTree::flushPending() {
    const int shownBefore = model_->shown_;
    model_->announceAppended(int(store_.Size()));
    // Example: with shownBefore 10, dirty 8..14 signals rows 8..9, while dirty 12..14 signals
    // nothing.
    if (dirty_) {
        dirty_ = false;
        // Rows announced just now are painted anyway; repaint the others that changed.
        if (int(dirtyFirst_) < shownBefore)
            model_->rowsChanged(int(dirtyFirst_), std::min(int(dirtyLast_), shownBefore - 1));
    }
}

void TVirtualStringTree::Selected(PVirtualNode node, bool selected) {
    if (!node)
        return;
    // Flushing first gives a just-appended node a valid index.
    flushPending();
    // ClearAndSelect keeps the one-row selection, and Rows selects every column of the row.
    selectionModel()->select(model_->indexOf(node), (selected ? QItemSelectionModel::ClearAndSelect
                                                              : QItemSelectionModel::Deselect) |
                                                        QItemSelectionModel::Rows);
}

bool TVirtualStringTree::Selected(PVirtualNode node) const {
    // A row not yet announced is reported unselected without asking the selection model.
    return node && int(node->Index()) < model_->shown_ &&
           selectionModel()->isRowSelected(int(node->Index()), QModelIndex());
}

PVirtualNode TVirtualStringTree::GetFirstSelected() const {
    // The loop picks the row with the lowest position among those selected.
    const QModelIndexList rows = selectionModel()->selectedRows();
    PVirtualNode first = nullptr;
    for (const QModelIndex& index : rows) {
        PVirtualNode node = model_->nodeOf(index);
        if (!first || node->Index() < first->Index())
            first = node;
    }
    return first;
}

PVirtualNode TVirtualStringTree::FocusedNode() const {
    return model_->nodeOf(selectionModel()->currentIndex());
}

void TVirtualStringTree::SetFocusedNode(PVirtualNode node) {
    flushPending();
    const QModelIndex index = model_->indexOf(node);
    // NoUpdate moves the focus without touching the selection; a null or unannounced node gives an
    // invalid index, which clears the focus.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (index.isValid())
        scrollTo(index);
}

void TVirtualStringTree::freeNode(PVirtualNode node) {
    // Entries told for the node's cells are dropped so none outlives its record. OnFreeNode then
    // runs before the record is released.
    if (!toldCells_.isEmpty())
        for (int column = 0; column < ColumnCount; ++column)
            toldCells_.remove({node, column});
    if (OnFreeNode)
        OnFreeNode(node);
    store_.Release(node);
}

void TVirtualStringTree::DeleteSelectedNodes() {
    // Flushing makes the selection's row numbers match store positions.
    flushPending();
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty())
        return;
    rowsChanging();
    std::sort(rows.begin(), rows.end());
    const QModelIndex current = selectionModel()->currentIndex();
    // The current index is cleared before removal, so the selection model does not move the focus
    // to a neighbouring row.
    if (current.isValid() && std::binary_search(rows.begin(), rows.end(), current.row()))
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    // Remove runs of adjacent rows from the last one backwards, so earlier positions stay valid.
    size_t end = rows.size();
    // Example: selected rows 2, 3, 4 and 7 are removed as 7..7 first, then 2..4.
    while (end > 0) {
        size_t begin = end - 1;
        while (begin > 0 && rows[begin - 1] == rows[begin] - 1)
            --begin;
        const int first = rows[begin], last = rows[end - 1];
        model_->beginRemove(first, last);
        // The store loses positions first..last between the model's begin and end calls, so the
        // model's count and the store agree when the view reads again.
        const std::vector<PVirtualNode> gone = store_.Take(size_t(first), size_t(last));
        model_->endRemove(last - first + 1);
        for (PVirtualNode node : gone)
            freeNode(node);
        end = begin;
    }
    rowsChanged();
}

// All OnFreeNode calls run after the model already reports zero rows, and before any record is
// released.
void TVirtualStringTree::Clear() {
    rowsChanging();
    model_->beginReset();
    const TBigVector<PVirtualNode> gone = store_.TakeAll();
    // Pending repaints and told texts refer only to removed rows, so both are dropped.
    dirty_ = false;
    toldCells_.clear();
    model_->endReset(0);
    if (OnFreeNode) {
        for (PVirtualNode node : gone)
            OnFreeNode(node);
    }
    for (PVirtualNode node : gone)
        store_.Release(node);
    store_.Compact();
    rowsChanged();
}

void TVirtualStringTree::DeleteFrom(quint32 count) {
    // A count at or past the size deletes nothing and raises no events.
    if (count >= store_.Size())
        return;
    rowsChanging();
    const QModelIndex current = selectionModel()->currentIndex();
    if (current.isValid() && current.row() >= int(count))
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    const int shown = model_->shown_;
    // Only the announced part of the doomed rows goes through the model. With shown_ 10 and 15
    // stored, count 12 removes no model rows, while count 6 removes model rows 6..9 and store rows
    // 6..14.
    if (int(count) < shown)
        model_->beginRemove(int(count), shown - 1);
    const TBigVector<PVirtualNode> gone = store_.TakeFrom(count);
    if (int(count) < shown)
        model_->endRemove(shown - int(count));
    // The dirty range is clipped to the surviving rows: dirty 5..20 with count 8 becomes 5..7, and
    // a range starting at 8 or later is dropped.
    if (dirty_) {
        if (dirtyFirst_ >= count)
            dirty_ = false;
        else
            dirtyLast_ = std::min(dirtyLast_, count - 1);
    }
    // Records are freed only after the model has stopped reporting their rows.
    for (PVirtualNode node : gone)
        freeNode(node);
    store_.Compact();
    rowsChanged();
}

PVirtualNode TVirtualStringTree::GetNodeAt(const QPoint& viewportPos) const {
    return model_->nodeOf(indexAt(viewportPos));
}

QString TVirtualStringTree::HintAt(const QPoint& viewportPos) const {
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid() || !OnGetHint)
        return {};
    return OnGetHint(model_->nodeOf(index), index.column());
}

void TVirtualStringTree::SetDefaultNodeHeight(int height) {
    nodeHeight_ = height;
    // A relayout is scheduled so the delegate's new sizeHint height takes effect.
    scheduleDelayedItemsLayout();
}

void TVirtualStringTree::paintEvent(QPaintEvent* event) {
    // The picture is drawn before the base paint, so rows and their backgrounds paint over it.
    if (!Background.isNull()) {
        QPainter painter(viewport());
        painter.drawPixmap(BackgroundOffset, Background);
    }
    QTreeView::paintEvent(event);
    // The row mark is drawn only while FocusCues reports marks shown for this list.
    if (!FocusCues::Shown(this))
        return;
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // The focused row's mark spans the whole row, in the colour of the row's text.
    QRect row = visualRect(current);
    // The mark spans the viewport's full width rather than one cell, then is inset by 1 pixel
    // left, right and bottom.
    row.setLeft(0);
    row.setRight(viewport()->width() - 1);
    const bool selected = selectionModel()->isSelected(current);
    QPainter painter(viewport());
    FocusCues::DrawMark(
        painter, row.adjusted(1, 0, -1, -1),
        palette().color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
}

void TVirtualStringTree::scrollContentsBy(int dx, int dy) {
    // Without a background picture the base class scrolls normally.
    if (Background.isNull()) {
        QTreeView::scrollContentsBy(dx, dy);
        return;
    }
    // Scrolling by copying pixels would carry the background picture along with the rows, so the
    // rows move by a repaint of the whole viewport instead. The view still hears of the scroll (it
    // cancels a pending auto-scroll, and a horizontal one moves the header).
    QTreeView::scrollContentsBy(dx, 0);
    viewport()->update();
}

void TVirtualStringTree::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    // OnResize runs after the base class has laid out the new size.
    if (OnResize)
        OnResize();
}

void TVirtualStringTree::mousePressEvent(QMouseEvent* event) {
    // The base handler is not called for a right click, so it starts no drag selection. A click
    // below the last row changes neither selection nor focus.
    if (event->button() == Qt::RightButton) {
        // A right click selects the row under the mouse and gives it the focus.
        if (PVirtualNode node = GetNodeAt(event->position().toPoint())) {
            SetFocusedNode(node);
            Selected(node, true);
        }
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void TVirtualStringTree::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    // The base handler runs first. The callback gets the column under the pointer, and is skipped
    // when columnAt reports -1 beyond the last column.
    if (event->button() != Qt::LeftButton || !OnColumnDblClick)
        return;
    const int column = columnAt(event->position().toPoint().x());
    if (column >= 0)
        OnColumnDblClick(column);
}

void TVirtualStringTree::contextMenuEvent(QContextMenuEvent* event) {
    // With no OnGetPopupMenu the event is left unaccepted.
    if (!OnGetPopupMenu)
        return;
    if (event->reason() != QContextMenuEvent::Mouse) {
        // From the keyboard: at the focused row, wherever the mouse is.
        event->accept();
        // Skipped while another popup is open, so a second menu does not open over the one already
        // shown.
        if (!QApplication::activePopupWidget())
            PopupAtFocusedNode();
        return;
    }
    const QPoint pos = event->pos();
    const int column = event->reason() == QContextMenuEvent::Mouse ? columnAt(pos.x()) : 0;
    PVirtualNode node = event->reason() == QContextMenuEvent::Mouse ? GetNodeAt(pos) : FocusedNode();
    // The callback may return nullptr to show no menu; a click below the last row passes a null
    // node.
    if (QMenu* menu = OnGetPopupMenu(node, column, event->globalPos()))
        menu->popup(event->globalPos());
    event->accept();
}

void TVirtualStringTree::PopupAtFocusedNode() {
    if (!OnGetPopupMenu)
        return;
    flushPending();
    PVirtualNode node = FocusedNode();
    // With no focused row, the menu opens 8 pixels into the viewport's top left. Otherwise the row
    // is scrolled into view first, so its rectangle is on screen, and the menu opens 8 pixels into
    // it at its vertical centre.
    QPoint at(8, 8);
    if (node) {
        scrollTo(model_->indexOf(node));
        const QRect row = visualRect(model_->indexOf(node));
        at = QPoint(row.left() + 8, row.center().y());
    }
    const QPoint global = viewport()->mapToGlobal(at);
    if (QMenu* menu = OnGetPopupMenu(node, 0, global))
        menu->popup(global);
}

void TVirtualStringTree::keyPressEvent(QKeyEvent* event) {
    // KeypadModifier is masked out, so the keypad's Enter counts as unmodified.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        event->accept();
        PopupAtFocusedNode();
        return;
    }
    // Enter is accepted even when OnEnterKey is unbound, so the base class never handles it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        event->accept();
        if (OnEnterKey)
            OnEnterKey();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void TVirtualStringTree::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    // Tabbing into a list with no selection selects its focused row (the view focuses the first
    // one), so that what Delete and the item menu act on is the row the mark shows.
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && currentIndex().isValid() &&
        !selectionModel()->hasSelection())
        Selected(FocusedNode(), true);
    // Both the frame and the viewport are repainted, so the margin mark and the row mark follow
    // the focus.
    update();
    viewport()->update();
}

void TVirtualStringTree::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    // Repainting both areas removes whichever mark was shown.
    update();
    viewport()->update();
}

bool TVirtualStringTree::event(QEvent* event) {
    // The mark is painted after the base handler, on the widget itself rather than the viewport, 2
    // pixels outside contentsRect, so the frame does not cover it.
    const bool handled = QTreeView::event(event);
    // With no focused row, the list's own mark lies in its margin, around the rows and the scroll
    // bar.
    if (event->type() == QEvent::Paint && !FocusedNode() && FocusCues::Shown(this)) {
        QPainter painter(this);
        FocusCues::DrawMark(painter, contentsRect().adjusted(-2, -2, 2, 2), palette().color(QPalette::Text));
    }
    return handled;
}

bool TVirtualStringTree::viewportEvent(QEvent* event) {
    // Tooltips come from HintAt rather than the model's ToolTipRole. The visualRect passed hides
    // the tip once the pointer leaves that cell, and returning true keeps the base class from
    // showing its own.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString hint = HintAt(help->pos());
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, viewport(), visualRect(indexAt(help->pos())));
        return true;
    }
    return QTreeView::viewportEvent(event);
}
