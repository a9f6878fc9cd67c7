/*
 * Holds the program's one list file manager, null until created.
 */
#include "items/saveManager.h"

TSaveManager* SaveManager = nullptr;
