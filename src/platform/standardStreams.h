#pragma once

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null. Called first thing in
// main: a program started with a standard stream closed (`quelvid --convert ... >&- 2>&-`) would
// otherwise hand that number to the first file it opens, and its log lines would land in that file.
void OpenClosedStandardStreams();
