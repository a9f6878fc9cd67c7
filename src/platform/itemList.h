#pragma once

#include "platform/bigAlloc.h"
#include "platform/itemRecord.h"

#include <QtGlobal>
#include <vector>

// One row of an item list. A node is a stable handle: it stays valid while other rows are added or
// deleted, until its own row is deleted or the list is cleared.
struct TVirtualNode {
    TItemNodeData Data; // zero-filled when the row is created
    // The row's zero-based position in the list.
    quint32 Index() const { return index_; }

private:
    friend class TItemStore;
    quint32 index_ = 0;
};
using PVirtualNode = TVirtualNode*;

// The rows of a list in order, each in a place of its own that does not move. Rows live in slabs; a
// deleted row's place is reused by the next new row. Appending, clearing and walking cost linear
// time overall, so a million rows stay fast.
class TItemStore {
public:
    TItemStore() = default;
    ~TItemStore();
    TItemStore(const TItemStore&) = delete;
    TItemStore& operator=(const TItemStore&) = delete;

    PVirtualNode Append();
    PVirtualNode At(size_t index) const { return nodes_[index]; }
    PVirtualNode First() const { return nodes_.empty() ? nullptr : nodes_.front(); }
    PVirtualNode Last() const { return nodes_.empty() ? nullptr : nodes_.back(); }
    PVirtualNode Next(PVirtualNode node) const {
        return (node && size_t(node->index_) + 1 < nodes_.size()) ? nodes_[node->index_ + 1] : nullptr;
    }
    size_t Size() const { return nodes_.size(); }
    bool Empty() const { return nodes_.empty(); }
    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }

    // Takes the rows [first, last] out of the order; the caller releases each with Release. The
    // rows after them move up.
    std::vector<PVirtualNode> Take(size_t first, size_t last);
    // Takes every row from position `count` on out of the order, the last one first.
    TBigVector<PVirtualNode> TakeFrom(size_t count);
    // Takes every row out of the order.
    TBigVector<PVirtualNode> TakeAll();
    // Destroys a row taken out of the order and keeps its place for the next new row.
    void Release(PVirtualNode node);
    // After rows appended last were released: their places go back to the slab, and a slab left
    // empty goes back to the system, so that rows taken back after a long failed change cost no
    // memory. With no rows left, every slab goes.
    void Compact();

private:
    void releaseSlabs();

    struct TSlab {
        TVirtualNode* nodes;
        size_t capacity;
        size_t used;
    };
    std::vector<TSlab> slabs_;
    std::vector<PVirtualNode> free_;
    TBigVector<PVirtualNode> nodes_;
};

// What the batch driver and the list file reader see of an item list: its rows in order, their
// records, and word of a change that should show. The window's list control is one; TPlainItemList,
// a list in memory with nothing to show, is another.
class TItemList {
public:
    virtual ~TItemList() = default;

    // Appends a row after the last one and returns it. Only top-level rows exist: a parent other
    // than nullptr is ignored.
    virtual PVirtualNode AddChild(PVirtualNode parent = nullptr) = 0;
    TItemNodeData* GetNodeData(PVirtualNode node) const { return node ? &node->Data : nullptr; }
    virtual PVirtualNode GetFirst() const = 0;
    virtual PVirtualNode GetNextSibling(PVirtualNode node) const = 0;
    // The row at a position, or nullptr outside the list.
    virtual PVirtualNode NodeAt(quint32 index) const = 0;
    virtual quint32 TotalCount() const = 0;
    quint32 Index(PVirtualNode node) const { return node ? node->Index() : 0; }

    // A row, or one cell of it, changed and should show again.
    virtual void InvalidateNode(PVirtualNode node) = 0;
    virtual void InvalidateCell(PVirtualNode node, int column) = 0;
    // Changes between BeginUpdate and the outermost EndUpdate show as one.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // Deletes the rows from position `count` on, releasing their records, so that a change that
    // failed half-way can take back the rows it appended.
    virtual void DeleteFrom(quint32 count) = 0;
};

// An item list held in memory only: for a front end without a window, and for tests.
class TPlainItemList final : public TItemList {
public:
    PVirtualNode AddChild(PVirtualNode parent = nullptr) override;
    PVirtualNode GetFirst() const override { return store_.First(); }
    PVirtualNode GetNextSibling(PVirtualNode node) const override { return store_.Next(node); }
    PVirtualNode NodeAt(quint32 index) const override {
        return index < store_.Size() ? store_.At(index) : nullptr;
    }
    quint32 TotalCount() const override { return quint32(store_.Size()); }
    void InvalidateNode(PVirtualNode) override {}
    void InvalidateCell(PVirtualNode, int) override {}
    void BeginUpdate() override { ++updateCount_; }
    void EndUpdate() override {
        if (updateCount_ > 0)
            --updateCount_;
    }
    int UpdateCount() const { return updateCount_; }
    void DeleteFrom(quint32 count) override;
    void Clear();

private:
    TItemStore store_;
    int updateCount_ = 0;
};

// Brackets a change of a list with BeginUpdate/EndUpdate, also when the change ends in an error.
class TTreeUpdate {
public:
    explicit TTreeUpdate(TItemList* tree) : tree_(tree) { tree_->BeginUpdate(); }
    ~TTreeUpdate() { tree_->EndUpdate(); }
    TTreeUpdate(const TTreeUpdate&) = delete;
    TTreeUpdate& operator=(const TTreeUpdate&) = delete;

private:
    TItemList* tree_;
};

// Appends a new waiting row holding item after the last row, the way Add and Import create rows.
PVirtualNode AppendItemRow(TItemList* tree, TItemData&& item);
