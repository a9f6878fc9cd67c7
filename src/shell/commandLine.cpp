/*
 * Turns the program's arguments into a TCommandLine and builds its help texts. ParseCommandLine
 * walks the arguments after argv[0] once. Plain words, and everything after "--", become files;
 * its own options set flags; toolkit options are passed over, together with their value when they
 * take one. --convert, --list-formats, an unknown option or a missing value each end the walk at
 * once. AbsoluteFileNames later makes the files absolute for another process.
 */
#include "shell/commandLine.h"
#include "platform/pathNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <array>

namespace {

// Options the toolkit reads itself; the first group takes a value.
constexpr std::array<const char*, 14> ToolkitValueOptions = {
    "platform", "platformpluginpath", "platformtheme", "plugin",      "style", "stylesheet", "display",
    "geometry", "qwindowgeometry",    "qwindowtitle",  "qwindowicon", "name",  "title",      "session"};
constexpr std::array<const char*, 5> ToolkitFlagOptions = {"reverse", "sync", "nograb", "dograb",
                                                           "widgetcount"};

// The option's name without its dashes and any "=value", or empty when it is not a toolkit option.
bool IsToolkitOption(const QString& argument, bool& takesValue) {
    // One or two leading dashes are accepted, so "-style" and "--style" both give "style".
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(u'=');
    const bool inlineValue = equals >= 0;
    if (inlineValue)
        name.truncate(equals);
    for (const char* option : ToolkitValueOptions)
        if (name == QLatin1String(option)) {
            // takesValue tells the caller to skip the next argument: "-style fusion" sets it,
            // "-style=fusion" does not.
            takesValue = !inlineValue;
            return true;
        }
    // A flag written with "=value" matches nothing here, so the caller reports it as an unknown
    // option.
    if (!inlineValue)
        for (const char* option : ToolkitFlagOptions)
            if (name == QLatin1String(option)) {
                takesValue = false;
                return true;
            }
    return false;
}

} // namespace

QStringList ArgumentsFromArgv(int argc, char** argv) {
    QStringList arguments;
    // argv[0] is kept, which is why ParseCommandLine starts at index 1.
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(ArgumentPath(argv[i]));
    return arguments;
}

TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine result;
    bool optionsEnded = false;
    bool help = false;
    bool version = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Empty arguments are dropped rather than taken as files.
        if (argument.isEmpty())
            continue;
        // A lone "-" is shorter than 2 characters, so it is a file, and after "--" even "-h" is
        // one.
        if (optionsEnded || argument.size() < 2 || !argument.startsWith(u'-')) {
            result.Files.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--convert") || argument == QLatin1String("--list-formats")) {
            // The console front end rereads the whole command line, so the files gathered so far
            // are dropped and nothing after this argument is checked.
            result.Action = TCommandLine::TAction::Console;
            result.Files.clear();
            return result;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h") ||
                   argument == QLatin1String("-?")) {
            // Help and version are only noted here, so an unknown option later still ends as an
            // error, and help wins over version at the end.
            help = true;
        } else if (argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
            version = true;
        } else {
            bool takesValue = false;
            // Any other dashed argument must be a toolkit option.
            if (!IsToolkitOption(argument, takesValue)) {
                result.Action = TCommandLine::TAction::Error;
                result.Error =
                    QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(argument);
                result.Files.clear();
                return result;
            }
            if (takesValue) {
                // A value option given as the last argument has nothing after it to skip.
                if (i + 1 >= arguments.size()) {
                    result.Action = TCommandLine::TAction::Error;
                    result.Error =
                        QCoreApplication::translate("CommandLine", "option '%1' needs a value").arg(argument);
                    result.Files.clear();
                    return result;
                }
                // The value is skipped even when it starts with a dash. With "quelvid -display :0
                // a.mkv", ":0" is skipped and a.mkv is a file.
                ++i;
            }
        }
    }
    if (help)
        result.Action = TCommandLine::TAction::Help;
    else if (version)
        result.Action = TCommandLine::TAction::Version;
    return result;
}

QString UsageText() {
    return QCoreApplication::translate("CommandLine",
                                       "Usage: quelvid [--help] [--version] [--] [FILE | FOLDER]...\n"
                                       "       quelvid --convert [OPTION...] (LIST.rfl | FILE | FOLDER)...\n"
                                       "       quelvid --list-formats\n");
}

// HelpText adds its text after UsageText, so the usage lines are written in one place. Both are
// translated in the "CommandLine" context.
QString HelpText() {
    return UsageText() +
           QCoreApplication::translate(
               "CommandLine",
               "\n"
               "Quelvid converts a list of videos with ffmpeg, one file after another.\n"
               "\n"
               "Files on the command line are opened in the running Quelvid window, or in a\n"
               "new one when none is running: list files (.rfl) are imported in the order\n"
               "given, and every other file is offered in the Add Files dialog. A folder\n"
               "stands for every video and sound file in it and in its subfolders, which are\n"
               "converted into the same subfolders below the chosen output folder.\n"
               "\n"
               "Options:\n"
               "  -h, --help     show this help and exit\n"
               "  -v, --version  show the version and exit\n"
               "  --             treat every later argument as a file name\n"
               "\n"
               "Without a window (scripts, servers, batch systems; see quelvid --convert --help):\n"
               "  --convert      convert the given list files and files, print the progress\n"
               "                 and exit with a status a script can act on\n"
               "  --list-formats print the formats, by number and name\n");
}

QString VersionText(const QString& version) {
    // Only the version is filled in, and this line is not passed through translation.
    return QStringLiteral("Quelvid %1\n").arg(version);
}

QStringList AbsoluteFileNames(const QStringList& files, const QString& workingFolder) {
    const QDir base(workingFolder);
    QStringList absolute;
    absolute.reserve(files.size());
    for (const QString& file : files) {
        // Drop "." parts and doubled slashes only: ".." stays, because after a symbolic link it does
        // not lead where removing the part before it would.
        const QStringList parts = base.absoluteFilePath(file).split(u'/', Qt::SkipEmptyParts);
        // With working folder /home/u and file ./a/../b, the parts are home, u, ., a, .., b, which
        // gives /home/u/a/../b.
        QString path;
        for (const QString& part : parts)
            if (part != QLatin1String("."))
                path += u'/' + part;
        // A path with no parts left, such as "/" itself, becomes "/".
        absolute.append(path.isEmpty() ? QStringLiteral("/") : path);
    }
    return absolute;
}
