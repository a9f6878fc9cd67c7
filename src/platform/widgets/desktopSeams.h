#pragma once

// Makes the real Qt dialogs, message boxes and the desktop's file manager the defaults behind
// Dialogs() and Desktop(). A program with a window calls it once, before its first command.
void UseDesktopSeams();
