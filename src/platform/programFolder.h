#pragma once

#include <QString>

// The folder of the program's own executable, with a trailing '/'. The encoder (bin/ffmpeg), the
// format catalogue (command) and the default output folder (convert/) are all found through it.
QString ProgramFolder();

// Tests point the program at a folder of their own; an empty text restores the real one.
void SetProgramFolderOverride(const QString& folder);

// Where a row with an empty output folder is converted to, with a trailing '/':
// <program folder>convert/ when that folder exists and the user may write into it (a build tree,
// a portable copy), otherwise the user's videos folder plus "Quelvid/" (an installed program's
// folder belongs to root). The folder is not created here; the driver creates it when the first
// row that needs it starts. Everything that shows the default folder asks this function.
QString DefaultOutputFolder();

// The user's state folder for this program, with a trailing '/': $XDG_STATE_HOME/quelvid/, by
// default ~/.local/state/quelvid/. What a program learns and keeps between its runs lives there
// (the kept item list, what the job count learned). Not created here.
QString UserStateFolder();
