#pragma once

#include "platform/itemList.h"

#include <QList>
#include <QString>

// The three item texts of every row of a list, in list order, for comparing whole lists at once.
struct Row {
    QString fileName;
    qint32 formatIndex;
    QString outputFolder;
    bool operator==(const Row&) const = default;
};

inline QList<Row> rows(const TItemList& tree) {
    QList<Row> list;
    for (PVirtualNode n = tree.GetFirst(); n; n = tree.GetNextSibling(n)) {
        const TItemNodeData* d = tree.GetNodeData(n);
        list.append({d->ItemData.FileName, d->ItemData.FormatIndex, d->ItemData.OutputFolder});
    }
    return list;
}

// Appends a waiting row of `fileName` in the format at `formatIndex`, into `outputFolder` (empty: the
// default output folder), as the driver's tests build their lists.
inline PVirtualNode addItem(TPlainItemList& tree, const QString& fileName, qint32 formatIndex,
                            const QString& outputFolder = QString()) {
    PVirtualNode node = tree.AddChild();
    TItemNodeData* data = tree.GetNodeData(node);
    data->NodeKind = 1;
    data->ItemData.FileName = fileName;
    data->ItemData.FormatIndex = formatIndex;
    data->ItemData.OutputFolder = outputFolder;
    return node;
}
