#pragma once

#include <QString>

// The folder a dialog starts in when the folder it remembers may have gone: the remembered folder
// itself when it still exists, else its nearest parent that does (a removed project folder starts
// the dialog in the folder that held it). Empty when nothing below the root is left, or when nothing
// was remembered: the dialog then starts in its own default, not in "/".
QString NearestExistingFolder(const QString& remembered);
