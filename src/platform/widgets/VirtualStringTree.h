#pragma once

#include "platform/itemList.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <QTreeView>
#include <functional>
#include <utility>

class QMenu;
class QPainter;
class TVirtualTreeModel;

// The item list control: a flat list of rows, each owning one TItemNodeData, shown in a QTreeView
// with two columns (and two more, hidden, that only assistive tools read). Texts, pictures, hints, the
// context menu and cell backgrounds come from the On* events; an unbound event is skipped. Appending,
// clearing and walking cost linear time overall, and changes between BeginUpdate and the outermost EndUpdate
// reach the view as one notification, so a million rows stay fast.
//
// Keys: Tab into a list without a selection selects its focused row (the first one when none had
// the focus); the arrows, Page Up/Down, Home and End move the focus and the selection; the Menu key and
// Shift+F10 open the popup menu at the focused row; Enter raises OnEnterKey. While the window shows
// focus marks, the list with the focus draws a dotted frame around its focused row (inside its
// margin when no row has the focus).
class TVirtualStringTree : public QTreeView, public TItemList {
    Q_OBJECT
public:
    explicit TVirtualStringTree(QWidget* parent = nullptr);
    ~TVirtualStringTree() override;

    // Appends a row after the last one and returns it. Only top-level rows exist: a parent other
    // than nullptr is ignored.
    PVirtualNode AddChild(PVirtualNode parent = nullptr) final;
    PVirtualNode GetFirst() const final { return store_.First(); }
    PVirtualNode GetLast() const { return store_.Last(); }
    PVirtualNode GetNextSibling(PVirtualNode node) const final { return store_.Next(node); }
    // The row at a position, or nullptr outside the list.
    PVirtualNode NodeAt(quint32 index) const final {
        return index < store_.Size() ? store_.At(index) : nullptr;
    }
    quint32 TotalCount() const final { return quint32(store_.Size()); }
    int GetNodeLevel(PVirtualNode) const { return 0; }

    // The columns of the list, the shown ones first; assistive tools read them all.
    static constexpr int ColumnCount = 4;
    static constexpr int ShownColumns = 2;

    // Tells assistive tools that the text they read in a cell changed, when it did since the last
    // call for that cell (the first call for a cell always tells). Nothing while no tool listens, or
    // for a row not shown yet. A settled cell's text stays until something else changes it, and the
    // text told is not kept, so that a long list keeps no text per row.
    void NotifyAccessibleCell(PVirtualNode node, int column, bool settled = false);

    // Repaints one row (after the outermost EndUpdate when inside an update).
    void InvalidateNode(PVirtualNode node) final;
    // Repaints one cell of a row, for a change that shows in that column only (inside an update,
    // or for a row not shown yet, the whole row as InvalidateNode does).
    void InvalidateCell(PVirtualNode node, int column) final;

    // Selection is one row at a time: selecting a row drops the previous selection.
    void Selected(PVirtualNode node, bool selected);
    bool Selected(PVirtualNode node) const;
    PVirtualNode GetFirstSelected() const;
    PVirtualNode FocusedNode() const;
    void SetFocusedNode(PVirtualNode node);

    // Deletes the selected row(s), releasing their records (OnFreeNode first). When the focused
    // row goes, no row has the focus afterwards.
    void DeleteSelectedNodes();
    // Deletes every row, releasing all records.
    void Clear();
    // Deletes the rows from position `count` on, releasing their records (OnFreeNode first), so
    // that a change that failed half-way can take back the rows it appended. The memory of rows
    // appended last goes back to the list's store for the next rows, or to the system.
    void DeleteFrom(quint32 count) final;

    void BeginUpdate() final;
    void EndUpdate() final;
    int UpdateCount() const { return updateCount_; }

    // The row under a point of the viewport, or nullptr.
    PVirtualNode GetNodeAt(const QPoint& viewportPos) const;
    // The hint for a point of the viewport (OnGetHint of that row and column), or empty text.
    QString HintAt(const QPoint& viewportPos) const;

    // Events.
    std::function<QString(PVirtualNode node, int column)> OnGetText;
    std::function<int(PVirtualNode node, int column)> OnGetImageIndex; // -1: no picture
    std::function<QString(PVirtualNode node, int column)> OnGetHint;
    std::function<QMenu*(PVirtualNode node, int column, const QPoint& globalPos)> OnGetPopupMenu;
    std::function<void(QPainter* painter, PVirtualNode node, int column, const QRect& cellRect)>
        OnBeforeCellPaint;
    std::function<void(PVirtualNode node)> OnFreeNode;
    // Raised before the rows or a row's item change (rows added or deleted, or an item changed
    // between BeginUpdate and EndUpdate), and after the change; a change bracketed by
    // BeginUpdate/EndUpdate is raised once, at the outermost pair.
    std::function<void()> OnRowsChanging;
    std::function<void()> OnRowsChanged;
    std::function<void()> OnResize;
    std::function<void(int column)> OnColumnDblClick;
    // Enter or Return pressed in the list (whatever row has the focus, or none).
    std::function<void()> OnEnterKey;

    // Opens the popup menu (OnGetPopupMenu) for the focused row, at that row, as the Menu key and
    // Shift+F10 do; with no focused row, at the top left of the list.
    void PopupAtFocusedNode();

    // What assistive tools read: each column's name, and each cell's text (unbound: the shown text).
    QStringList AccessibleColumns;
    std::function<QString(PVirtualNode node, int column)> OnGetAccessibleText;
    std::function<QString(PVirtualNode node, int column)> OnGetAccessibleDescription;

    // Pictures for OnGetImageIndex.
    QList<QPixmap> Images;
    // A picture drawn unscaled behind the rows at BackgroundOffset (viewport coordinates); it does
    // not scroll with the rows: while there is one, every scroll repaints the whole viewport.
    // Call viewport()->update() after changing either.
    QPixmap Background;
    QPoint BackgroundOffset;

    // Row height in pixels (all rows share it).
    void SetDefaultNodeHeight(int height);
    int DefaultNodeHeight() const { return nodeHeight_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class TVirtualTreeModel;
    friend class TVirtualTreeDelegate;

    void flushPending();
    void freeNode(PVirtualNode node);
    // Raise OnRowsChanging / OnRowsChanged, for a change outside any BeginUpdate/EndUpdate pair.
    void rowsChanging() const {
        if (updateCount_ == 0 && OnRowsChanging)
            OnRowsChanging();
    }
    void rowsChanged() const {
        if (updateCount_ == 0 && OnRowsChanged)
            OnRowsChanged();
    }

    TItemStore store_;
    TVirtualTreeModel* model_ = nullptr;
    int updateCount_ = 0;
    int nodeHeight_ = 18;
    // Rows invalidated inside an update, repainted at the outermost EndUpdate.
    quint32 dirtyFirst_ = 0, dirtyLast_ = 0;
    bool dirty_ = false;
    // The cell texts last told to assistive tools.
    QHash<std::pair<PVirtualNode, int>, QString> toldCells_;
};
