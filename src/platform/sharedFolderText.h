#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

// Widens the output folders of a run of new rows, sharing one string among all rows with the
// same folder (an Add gives all its files one folder), so that a long list stores each folder
// once rather than once per row. Rows mostly share the folder of the row before them: that one is
// given again without a lookup.
class TSharedFolderText {
public:
    QString Widen(QByteArrayView narrow) {
        if (narrow.isEmpty())
            return {};
        if (narrow == lastNarrow_)
            return lastWide_;
        lastNarrow_ = narrow.toByteArray();
        auto it = folders_.constFind(lastNarrow_);
        if (it == folders_.cend())
            it = folders_.insert(lastNarrow_, QString::fromUtf8(lastNarrow_));
        lastWide_ = *it;
        return lastWide_;
    }

private:
    QHash<QByteArray, QString> folders_;
    QByteArray lastNarrow_;
    QString lastWide_;
};
