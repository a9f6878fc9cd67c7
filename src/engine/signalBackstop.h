#pragma once

// The last word on a stop signal, shared by the window and `quelvid --convert`.
//
// Each front end ends in order on SIGTERM and its kin: its handler writes to a pipe that the event
// loop reads, and the loop stops the encoders, writes what is left to write and returns. That needs
// a main thread that runs its loop; one that hangs (in an open() that never returns, on a log that
// nobody reads) would never get there. So the handler also arms this backstop: a thread of its own,
// started beforehand, wakes and, should the process still be there SIGNAL_BACKSTOP_MS later, asks
// every encoder group the process started to end (their guards end the encoders the careful way,
// and would do so anyway once the process has gone) and ends the process with 128 + the signal.

constexpr int SIGNAL_BACKSTOP_MS = 1500;

// Starts the backstop's thread, once; later calls do nothing. `lastWords` is written to standard
// error when the backstop ends the process (it cannot be put into words in that moment).
void InstallSignalBackstop(const char* lastWords);

// Called from a signal handler: async-signal-safe. The first call sets the deadline; later ones
// change nothing. Does nothing before InstallSignalBackstop.
void ArmSignalBackstop(int signal) noexcept;
