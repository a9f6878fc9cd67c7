#pragma once

#include "platform/pathNames.h"

#include <QByteArray>
#include <QString>

class QWidget;

// The modal folder chooser: the chosen folder's name with a trailing '/', or an empty name when the
// user cancelled or the choice is not a folder of the file system.
TFileName BrowseForFolder(QWidget* owner, const QString& title, const TFileName& initialFolder);

// Folder fields end in '/': one is appended unless the text is empty or already ends in one
// (so the root "/" stays "/").
QString WithTrailingSlash(const QString& folder);
