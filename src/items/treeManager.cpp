/*
 * Binds the list manager to its list control and turns staged files into rows. AddRows pairs the
 * file at position i with staging entry i and converts each entry's folder through one
 * TSharedFolderText for the whole batch. The staging list must therefore hold the same files in
 * the same order, and it is emptied after the last row.
 */
#include "items/treeManager.h"

#include "items/itemManager.h"
#include "platform/sharedFolderText.h"
#include "platform/widgets/VirtualStringTree.h"

TTreeManager* TreeManager = nullptr;

TTreeManager::TTreeManager(TVirtualStringTree* tree) : tree_(tree) {
    if (tree_) {
        BindView();
        BindProperties();
    }
}

namespace {

template <typename TName, typename TToText>
void AddRows(TVirtualStringTree* tree, const QList<TName>& fileList, TToText toText) {
    // With no control or no staging list, nothing is appended and the staging list is kept.
    if (fileList.isEmpty() || !tree || !ItemManager)
        return;
    // One outer update around the per-row updates: the rows reach the view as one notification.
    TTreeUpdate update(tree);
    TSharedFolderText folders;
    for (int i = 0; i < fileList.size(); ++i) {
        TItemData item;
        item.FileName = toText(fileList[i]);
        item.FormatIndex = ItemManager->GetFormatIndex(i);
        item.OutputFolder = folders.Widen(ItemManager->GetPath(i));
        AppendItemRow(tree, std::move(item));
    }
    ItemManager->Clear();
}

} // namespace

void TTreeManager::AddItems(const QList<QByteArray>& fileList) {
    AddRows(tree_, fileList, [](const QByteArray& name) { return QString::fromUtf8(name); });
}

void TTreeManager::AddFiles(const QList<TFileName>& files) {
    AddRows(tree_, files, [](const TFileName& name) { return name.Text(); });
}
