#include "items/BrowseFolder.h"

#include "platform/dialogSeam.h"

#include <QDir>

TFileName BrowseForFolder(QWidget* owner, const QString& title, const TFileName& initialFolder) {
    const QString chosen = Dialogs().BrowseForFolder(owner, title, initialFolder.Text());
    // Anything but an absolute path (a cancelled picker, a place without a file-system path)
    // counts as cancelled.
    if (chosen.isEmpty() || !QDir::isAbsolutePath(chosen))
        return TFileName();
    return TFileName::FromText(QDir::fromNativeSeparators(chosen)).AsFolder();
}

QString WithTrailingSlash(const QString& folder) {
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}
