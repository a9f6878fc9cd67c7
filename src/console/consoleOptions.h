#pragma once

#include "engine/command.h"
#include "engine/jobPlanner.h"

#include <QString>
#include <QStringList>

// What `quelvid --convert` and `quelvid --list-formats` were asked to do. Read from the arguments
// alone (argv[0] first), before any catalogue or file is looked at.
struct TConsoleOptions {
    enum class TAction { Convert, ListFormats, Help, Error };
    TAction Action = TAction::Error;
    QString Format;       // --format: a catalogue index or an exact format name; empty when not given
    QString OutputFolder; // --output, as given; empty: the default output folder
    // --output-beside: each output goes into its input's own folder
    bool OutputBeside = false;
    quint32 ShardIndex = 0;
    quint32 ShardCount = 1; // --shard I/N
    QString ReportFile;     // --report
    bool Quiet = false;
    bool JobsGiven = false;
    TJobCount Jobs; // --jobs; without it, the saved setting (Automatic unless set)
    bool ExistingGiven = false;
    TCommand::TExisting Existing = TCommand::TExisting::Rename; // --existing; else the saved setting
    bool CopyGiven = false;
    bool Copy = true;   // --copy yes|no; else the saved setting
    QStringList Inputs; // list files (.rfl), other files and folders, as given, in order
    QString Error;      // for Error: what was wrong
};

TConsoleOptions ParseConsoleOptions(const QStringList& arguments);

// The usage lines and the --help text of the console front end.
QString ConsoleUsageText();
QString ConsoleHelpText();
