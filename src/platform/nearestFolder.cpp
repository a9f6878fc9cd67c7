/*
 * Walks up from a remembered path, cutting its last component at each step, until a folder exists;
 * the root and empty input are handled on their own.
 */
#include "platform/nearestFolder.h"

#include <QDir>
#include <QFileInfo>

QString NearestExistingFolder(const QString& remembered) {
    if (remembered.isEmpty())
        return QString();
    QString folder = QDir::cleanPath(QFileInfo(remembered).absoluteFilePath());
    const QString root = QDir::rootPath();
    if (folder == root)
        return QFileInfo(root).isDir() ? root : QString();
    while (!folder.isEmpty() && folder != root) {
        if (QFileInfo(folder).isDir())
            return folder;
        const qsizetype slash = folder.lastIndexOf(u'/');
        // A slash at position 0 means only the root is left.
        if (slash <= 0)
            break;
        folder.truncate(slash);
    }
    return QString();
}
