#pragma once

#include <QStringList>

// The console front end: `quelvid --convert` and `quelvid --list-formats` (see ConsoleHelpText). It
// runs the same engine as the window (catalogue, batch driver, output names, failure reasons) on a
// list held in memory, and prints what happens to standard error: one line rewritten in place on a
// terminal, plain lines for a log file or a batch system. Needs a QCoreApplication and nothing of a
// display. Returns the process's exit status:
//   0 every item converted, 1 some item failed or the report could not be written (the run stops
//   there), 2 a usage error (nothing run), 3 nothing could start (no encoder, no catalogue, a list
//   that cannot be read), 128 + the signal's number when SIGHUP, SIGINT, SIGQUIT or SIGTERM stopped
//   the run (the encoders are stopped as the window's Stop does; see engine/signalBackstop.h for a
//   main thread that does not get to that).
int RunConsole(const QStringList& arguments);

enum : int {
    ConsoleConverted = 0,
    ConsoleSomeFailed = 1,
    ConsoleUsageError = 2,
    ConsoleCannotStart = 3,
};
