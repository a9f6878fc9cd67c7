#pragma once

// Signals the program handles itself. Called once at start-up, before the main window exists.
//  - SIGXFSZ is ignored: a write past the file size limit then fails with an error the writer
//    reports (the list stays, the old file survives) instead of ending the program.
//  - SIGTERM, SIGINT and SIGHUP close the program as its close box does: open dialogs are closed,
//    the main window closes, the running encoder is ended and the program exits with code 0. Should
//    that not be done within SIGNAL_BACKSTOP_MS (engine/signalBackstop.h), the encoders are asked
//    to end and the program exits with 128 + the signal's number.
void InstallSignalHandlers();
