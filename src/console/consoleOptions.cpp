/*
 * Turns the process's arguments into a TConsoleOptions that names one action: Help, ListFormats,
 * Convert or Error. A single pass collects flags, option values and inputs, then checks how they
 * combine. Every failure returns at once through usageError with a translated message, so nothing
 * parsed before it reaches the caller. The usage and help texts live here too; the help text is
 * the usage text followed by the longer description.
 */
#include "console/consoleOptions.h"

#include "engine/batchSession.h"

#include <QCoreApplication>

namespace {

// Starts from a fresh default object, so nothing parsed before the error is kept; only Action and
// Error are set.
TConsoleOptions usageError(const QString& error) {
    TConsoleOptions options;
    options.Action = TConsoleOptions::TAction::Error;
    options.Error = error;
    return options;
}

// "I/N" with 0 <= I < N.
bool parseShard(const QString& text, quint32& index, quint32& count) {
    // A slash at position 0 ("/3") or no slash at all fails here, so the index part is never
    // empty; an empty count ("2/") or a second slash ("1/2/3") makes toULongLong fail on the part
    // after the first slash.
    const qsizetype slash = text.indexOf(u'/');
    if (slash <= 0)
        return false;
    bool indexOk = false, countOk = false;
    const qulonglong i = text.left(slash).toULongLong(&indexOk);
    const qulonglong n = text.mid(slash + 1).toULongLong(&countOk);
    // toULongLong takes a sign and blanks; a shard is written in plain digits.
    for (QChar c : text)
        if (c != u'/' && !c.isDigit())
            return false;
    // n == 0 rejects "0/0" and i >= n rejects "3/3"; capping n at the quint32 maximum also bounds
    // i, so the casts below lose nothing: "2/4" gives index 2 and count 4.
    if (!indexOk || !countOk || n == 0 || i >= n || n > 0xFFFFFFFFull)
        return false;
    index = quint32(i);
    count = quint32(n);
    return true;
}

} // namespace

TConsoleOptions ParseConsoleOptions(const QStringList& arguments) {
    TConsoleOptions options;
    bool convert = false, listFormats = false, help = false, optionsEnded = false, formatGiven = false;
    // Index 0 is skipped, as argv's first entry holds the program rather than an argument.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // After "--", and for a lone "-" or any word not starting with '-', the argument is an
        // input; empty arguments are dropped without error.
        if (optionsEnded || argument.size() < 2 || !argument.startsWith(u'-')) {
            if (!argument.isEmpty())
                options.Inputs << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString name = argument;
        QString value;
        bool inlineValue = false;
        // Only long options accept "--name=value", split at the first '='; a short form such as
        // "-j=4" stays whole and ends as an unknown option.
        if (argument.startsWith(QLatin1String("--"))) {
            const qsizetype equals = argument.indexOf(u'=');
            if (equals > 0) {
                name = argument.left(equals);
                value = argument.mid(equals + 1);
                inlineValue = true;
            }
        }
        // Uses the inline value when present, else consumes the next argument and advances i so
        // the loop skips it; it fails only at the end of the list. The next argument is taken even
        // if it starts with '-': "--output --quiet" sets the folder to "--quiet".
        const auto takeValue = [&]() -> bool {
            if (inlineValue)
                return true;
            if (i + 1 >= arguments.size())
                return false;
            value = arguments.at(++i);
            return true;
        };
        // Flags refuse an inline value, so "--convert=yes" falls through to the unknown-option
        // branch; repeating a flag is harmless, and repeating a value option keeps the last value.
        if (name == QLatin1String("--convert") && !inlineValue) {
            convert = true;
        } else if (name == QLatin1String("--list-formats") && !inlineValue) {
            listFormats = true;
        } else if ((name == QLatin1String("--help") || name == QLatin1String("-h")) && !inlineValue) {
            help = true;
        } else if ((name == QLatin1String("--quiet") || name == QLatin1String("-q")) && !inlineValue) {
            options.Quiet = true;
        } else if (name == QLatin1String("--format")) {
            // An explicit empty inline value ("--format=") is rejected as if the value were
            // missing.
            if (!takeValue() || value.isEmpty())
                return usageError(QCoreApplication::translate(
                    "ConsoleOptions", "option '--format' needs a format number or name"));
            options.Format = value;
            formatGiven = true;
        } else if (name == QLatin1String("--output-beside") && !inlineValue) {
            options.OutputBeside = true;
        } else if (name == QLatin1String("--output")) {
            if (!takeValue() || value.isEmpty())
                return usageError(
                    QCoreApplication::translate("ConsoleOptions", "option '--output' needs a folder"));
            options.OutputFolder = value;
        } else if (name == QLatin1String("--report")) {
            if (!takeValue() || value.isEmpty())
                return usageError(
                    QCoreApplication::translate("ConsoleOptions", "option '--report' needs a file name"));
            options.ReportFile = value;
        } else if (name == QLatin1String("--jobs") || name == QLatin1String("-j")) {
            // Unlike --format, an empty value is not refused here; whether it is acceptable is
            // left to TJobCount::Parse.
            if (!takeValue())
                return usageError(QCoreApplication::translate("ConsoleOptions",
                                                              "option '--jobs' needs a number or 'auto'"));
            if (!TJobCount::Parse(value, &options.Jobs))
                return usageError(QCoreApplication::translate(
                                      "ConsoleOptions", "bad --jobs '%1': give auto or a number from 1 to %2")
                                      .arg(value)
                                      .arg(TJobCount::MaxFixed));
            options.JobsGiven = true;
        } else if (name == QLatin1String("--existing")) {
            // A missing value and a bad one share one message, which then quotes an empty value.
            if (!takeValue() || !TCommand::ParseExisting(value, &options.Existing))
                return usageError(QCoreApplication::translate(
                                      "ConsoleOptions", "bad --existing '%1': give rename, skip or replace")
                                      .arg(value));
            options.ExistingGiven = true;
        } else if (name == QLatin1String("--copy")) {
            // Matching ignores letter case, so "YES" gives true; a missing value is reported as
            // "bad --copy ''" rather than as a missing value.
            const bool taken = takeValue();
            if (taken && (value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 ||
                          value.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0))
                options.Copy = value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
            else
                return usageError(
                    QCoreApplication::translate("ConsoleOptions", "bad --copy '%1': give yes or no")
                        .arg(value));
            // The *Given flags record that an option was written, so later checks can tell it
            // apart from the default.
            options.CopyGiven = true;
        } else if (name == QLatin1String("--shard")) {
            if (!takeValue())
                return usageError(
                    QCoreApplication::translate("ConsoleOptions", "option '--shard' needs a value I/N"));
            // parseShard writes the two fields only on success, and on failure the parse ends here
            // anyway.
            if (!parseShard(value, options.ShardIndex, options.ShardCount))
                return usageError(QCoreApplication::translate("ConsoleOptions",
                                                              "bad --shard '%1': give I/N with 0 <= I < N")
                                      .arg(value));
        } else {
            // Reached by any other dash argument, including short forms not handled above and
            // flags written with "=value".
            return usageError(
                QCoreApplication::translate("ConsoleOptions", "unknown option '%1'").arg(argument));
        }
    }
    // Help is decided only after the loop, so it outranks every combination check ("--help
    // --convert --list-formats" gives Help), but an error raised inside the loop still wins.
    if (help) {
        options.Action = TConsoleOptions::TAction::Help;
        return options;
    }
    // Exactly one mode is required: both and neither are errors, and the message is chosen by
    // which case occurred.
    if (convert == listFormats)
        return usageError(
            convert ? QCoreApplication::translate("ConsoleOptions",
                                                  "--convert and --list-formats do not go together")
                    : QCoreApplication::translate("ConsoleOptions", "give --convert or --list-formats"));
    // Applies to both modes, before the list-formats checks.
    if (options.OutputBeside && !options.OutputFolder.isEmpty())
        return usageError(
            QCoreApplication::translate("ConsoleOptions", "--output and --output-beside do not go together"));
    // Of the other options only --quiet is accepted with --list-formats; the shard is judged by
    // its count differing from 1, since no flag records that it was given.
    if (listFormats) {
        if (options.OutputBeside)
            return usageError(QCoreApplication::translate("ConsoleOptions",
                                                          "--list-formats takes no other options or files"));
        if (!options.Inputs.isEmpty() || formatGiven || !options.OutputFolder.isEmpty() ||
            !options.ReportFile.isEmpty() || options.ShardCount != 1 || options.JobsGiven ||
            options.ExistingGiven || options.CopyGiven)
            return usageError(QCoreApplication::translate("ConsoleOptions",
                                                          "--list-formats takes no other options or files"));
        options.Action = TConsoleOptions::TAction::ListFormats;
        return options;
    }
    // Convert needs at least one list file, file or folder.
    if (options.Inputs.isEmpty())
        return usageError(QCoreApplication::translate("ConsoleOptions", "no list file or file to convert"));
    // Without --format, every input must be a list file per BatchSession::IsListFile, because only
    // list rows carry their own format; the first plain file or folder is named in the error.
    if (!formatGiven) {
        for (const QString& input : options.Inputs)
            if (!BatchSession::IsListFile(input))
                return usageError(
                    QCoreApplication::translate(
                        "ConsoleOptions", "'%1' is not a list file (.rfl): give its format with --format")
                        .arg(input));
    }
    options.Action = TConsoleOptions::TAction::Convert;
    return options;
}

// Passed through translate so a translation can replace the whole block, the column alignment of
// its continuation lines included.
QString ConsoleUsageText() {
    return QCoreApplication::translate(
        "ConsoleOptions",
        "Usage: quelvid --convert [--format N|NAME] [--output DIR] [--jobs N|auto] [--shard I/N]\n"
        "                         [--existing rename|skip|replace] [--copy yes|no] [--report FILE]\n"
        "                         [--quiet] [--output-beside] (LIST.rfl | FILE | FOLDER)...\n"
        "       quelvid --list-formats\n");
}

// The two texts are translated separately, so the usage part has one translation shared with
// ConsoleUsageText.
QString ConsoleHelpText() {
    return ConsoleUsageText() +
           QCoreApplication::translate(
               "ConsoleOptions",
               "\n"
               "Converts without a window: each row of the list files, and each other file given, is\n"
               "converted by ffmpeg, in list order and by default several at once (see --jobs), with\n"
               "the same formats, output names and failure reasons as the Quelvid window. A folder\n"
               "stands for every video and sound file in it and in its subfolders (hidden ones\n"
               "aside), converted into the same subfolders below --output, or beside each original\n"
               "with --output-beside.\n"
               "\n"
               "  --format N|NAME  the format of the files that are not list files: its number or its\n"
               "                   name, as --list-formats prints them, an extension (mp4, webm: the\n"
               "                   first format with it) or a part of its name (h.265), letter case\n"
               "                   aside (rows of a list file keep their own format and folder)\n"
               "  --output DIR     where those files are converted to (default: the default output folder);\n"
               "                   made when missing; the files of a folder go into its subfolders' names\n"
               "                   below DIR\n"
               "  --output-beside  convert each of those files into its own folder, beside the original\n"
               "  -j, --jobs N|auto  how many files are converted at once: N, or auto (the default,\n"
               "                   unless the window's \"Simultaneous conversions\" says otherwise), which\n"
               "                   finds the fastest count for each encoder while the batch runs\n"
               "  --shard I/N      convert only the rows whose position in the whole input is I modulo N,\n"
               "                   so that N processes, each with its own I, share one input\n"
               "  --existing rename|skip|replace  when a complete file of the output's name is\n"
               "                   there already: take a new name (the default, unless the window's\n"
               "                   setting says otherwise), skip the item, or replace the file once the\n"
               "                   new one is complete\n"
               "  --copy yes|no    copy the sound and picture that already are what the format makes\n"
               "                   instead of encoding them again: faster, no loss of quality (the\n"
               "                   default, unless the window's setting says otherwise)\n"
               "  --report FILE    append one JSON line per item as it ends (input, output, format,\n"
               "                   status, seconds, reason, copied); a converted item's reason names\n"
               "                   the tracks its format could not hold\n"
               "  -q, --quiet      print only failures and the summary\n"
               "\n"
               "Ctrl+Z (SIGTSTP) pauses the encoders, then the command; fg or bg (SIGCONT) lets them go\n"
               "on. SIGUSR1 (kill -USR1) lets the files being converted finish and starts no more.\n"
               "\n"
               "Exit status: 0 every item converted, 1 some item failed or was not started (SIGUSR1),\n"
               "2 a usage error (nothing run), 3 nothing could start (no encoder, no catalogue, a list\n"
               "that cannot be read), 130 or 143 stopped by SIGINT or SIGTERM (outputs made so far are\n"
               "kept).\n");
}
