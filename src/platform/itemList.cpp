/*
 * Keeps list rows in slabs where each row's place never moves, with a vector giving their order
 * and a free list of released places. Append reuses a freed place first, or else takes the next
 * place of the last slab, opening a bigger slab when that one is full. Removing takes two steps: a
 * Take call drops rows from the order, then Release destroys each one. Compact then returns
 * trailing free places and empty slabs.
 */
#include "platform/itemList.h"

#include <algorithm>
#include <new>

TItemStore::~TItemStore() {
    for (PVirtualNode node : nodes_)
        node->~TVirtualNode();
    nodes_.clear();
    releaseSlabs();
}

PVirtualNode TItemStore::Append() {
    PVirtualNode node;
    if (!free_.empty()) {
        void* place = free_.back();
        free_.pop_back();
        node = new (place) TVirtualNode;
    } else {
        if (slabs_.empty() || slabs_.back().used == slabs_.back().capacity) {
            // Slabs grow from a few rows to 8 MiB, so a short list stays small and a long one costs
            // few large blocks.
            constexpr size_t largest = (size_t(8) << 20) / sizeof(TVirtualNode);
            // Capacities double from 64 (64, 128, 256 and so on) until a slab reaches 8 MiB.
            const size_t capacity = slabs_.empty() ? 64 : std::min(slabs_.back().capacity * 2, largest);
            slabs_.push_back(
                {static_cast<TVirtualNode*>(BigAlloc(capacity * sizeof(TVirtualNode))), capacity, 0});
        }
        TSlab& slab = slabs_.back();
        node = new (slab.nodes + slab.used++) TVirtualNode;
    }
    // index_ must equal the row's position in nodes_, since Next and Take rely on it.
    node->index_ = quint32(nodes_.size());
    nodes_.push_back(node);
    return node;
}

std::vector<PVirtualNode> TItemStore::Take(size_t first, size_t last) {
    std::vector<PVirtualNode> gone(nodes_.begin() + ptrdiff_t(first), nodes_.begin() + ptrdiff_t(last) + 1);
    nodes_.erase(nodes_.begin() + ptrdiff_t(first), nodes_.begin() + ptrdiff_t(last) + 1);
    // Rows after the removed range move up, so each one from first on is renumbered; rows before
    // it keep their index.
    for (size_t i = first; i < nodes_.size(); ++i)
        nodes_[i]->index_ = quint32(i);
    return gone;
}

TBigVector<PVirtualNode> TItemStore::TakeFrom(size_t count) {
    if (count >= nodes_.size())
        return {};
    // Built from reverse iterators, so the last row comes first: count 2 of 5 rows gives rows 4,
    // 3, 2.
    TBigVector<PVirtualNode> gone(nodes_.rbegin(), nodes_.rend() - ptrdiff_t(count));
    nodes_.resize(count);
    return gone;
}

TBigVector<PVirtualNode> TItemStore::TakeAll() {
    TBigVector<PVirtualNode> gone;
    gone.swap(nodes_);
    return gone;
}

void TItemStore::Release(PVirtualNode node) {
    node->~TVirtualNode();
    free_.push_back(node);
}

void TItemStore::Compact() {
    while (!nodes_.empty() && !free_.empty()) {
        TSlab& slab = slabs_.back();
        // Moves the free places inside the last slab to the end and sorts them, so the loop below
        // can pop those at the slab's top and shrink used while its last places are free.
        const auto inSlab = std::partition(free_.begin(), free_.end(), [&](PVirtualNode place) {
            return place < slab.nodes || place >= slab.nodes + slab.used;
        });
        std::sort(inSlab, free_.end());
        const size_t others = size_t(inSlab - free_.begin());
        while (free_.size() > others && free_.back() == slab.nodes + slab.used - 1) {
            free_.pop_back();
            --slab.used;
        }
        if (slab.used > 0 || slabs_.size() == 1)
            break;
        BigFree(slab.nodes, slab.capacity * sizeof(TVirtualNode));
        slabs_.pop_back();
    }
    if (nodes_.empty())
        releaseSlabs();
    else if (nodes_.size() < nodes_.capacity() / 4)
        nodes_.shrink_to_fit();
}

void TItemStore::releaseSlabs() {
    for (const TSlab& slab : slabs_)
        BigFree(slab.nodes, slab.capacity * sizeof(TVirtualNode));
    slabs_.clear();
    free_.clear();
}

PVirtualNode TPlainItemList::AddChild(PVirtualNode) {
    return store_.Append();
}

void TPlainItemList::DeleteFrom(quint32 count) {
    for (PVirtualNode node : store_.TakeFrom(count))
        store_.Release(node);
    store_.Compact();
}

void TPlainItemList::Clear() {
    for (PVirtualNode node : store_.TakeAll())
        store_.Release(node);
    store_.Compact();
}

PVirtualNode AppendItemRow(TItemList* tree, TItemData&& item) {
    TTreeUpdate update(tree);
    PVirtualNode node = tree->AddChild(nullptr);
    TItemNodeData* data = tree->GetNodeData(node);
    data->NodeKind = 1;
    data->ItemData = std::move(item);
    data->Status = stWaiting;
    tree->InvalidateNode(node);
    return node;
}
