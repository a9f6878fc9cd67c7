#pragma once

#include "platform/listFile.h"

// The window's list files: Export and Import of the item list control, as TListFile does them.
class TSaveManager : public TListFile {
public:
    using TListFile::TListFile;
};

// The program's one list file manager; the controller creates and frees it.
extern TSaveManager* SaveManager;
