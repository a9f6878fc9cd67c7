#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do on its command line: `quelvid [OPTION...] [FILE...]`.
// Read before any application object exists, so that --help, --version and a wrong option answer
// without a display and without opening a window.
struct TCommandLine {
    // Console: a batch without a window (--convert, --list-formats); the console front end reads
    // the whole command line itself.
    enum class TAction { Run, Help, Version, Error, Console };
    TAction Action = TAction::Run;
    // The files to open, as given (not yet made absolute), in order.
    QStringList Files;
    // For Error: what was wrong, for standard error.
    QString Error;
};

// The arguments as the program received them (argv[0] first), decoded as file names are.
QStringList ArgumentsFromArgv(int argc, char** argv);

// Reads the arguments (argv[0] first). "--" ends the options; "-" alone is a file name. The options
// of the toolkit itself (-platform, -style, -display, ...) are let through to it.
TCommandLine ParseCommandLine(const QStringList& arguments);

// The one usage line, the full --help text and the --version line.
QString UsageText();
QString HelpText();
QString VersionText(const QString& version);

// The files made absolute against the given working folder, so another process can open them.
QStringList AbsoluteFileNames(const QStringList& files, const QString& workingFolder);
