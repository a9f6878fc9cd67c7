/*
 * Tests the program's command-line handling. ParseCommandLine takes an argument list with the
 * program path first and returns a TCommandLine whose Action, Files and Error are checked against
 * table rows. AbsoluteFileNames resolves names against a given folder. ArgumentsFromArgv with
 * PathToBytes must carry a name that is not UTF-8 through parsing and resolving with its bytes
 * unchanged. The usage, help and version texts are checked for their line shape. Each data-driven
 * slot reads the columns of its _data twin through QFETCH.
 */
#include "platform/pathNames.h"
#include "shell/commandLine.h"

#include <QtTest>

class tst_commandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void absoluteFileNames_data();
    void absoluteFileNames();
    void argumentsKeepTheirBytes();
    void texts();
};

using TAction = TCommandLine::TAction;
// Registering the enum as a metatype is what lets addColumn<TAction> and QFETCH store and read it.
Q_DECLARE_METATYPE(TCommandLine::TAction)

void tst_commandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TAction>("action");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("error");

    const QStringList none;
    QTest::addRow("no arguments") << QStringList{} << TAction::Run << none << QString();
    QTest::addRow("files in order") << QStringList{"b.rfl", "a.mp4", "c.rfl"} << TAction::Run
                                    << QStringList{"b.rfl", "a.mp4", "c.rfl"} << QString();
    QTest::addRow("--help") << QStringList{"--help"} << TAction::Help << none << QString();
    // Help still reports the files seen before the option.
    QTest::addRow("-h after a file") << QStringList{"a.mp4", "-h"} << TAction::Help << QStringList{"a.mp4"}
                                     << QString();
    QTest::addRow("--version") << QStringList{"--version"} << TAction::Version << none << QString();
    // Help is chosen over Version whatever their order.
    QTest::addRow("help wins over version")
        << QStringList{"--version", "--help"} << TAction::Help << none << QString();
    // On an error the file list comes back empty, even for files that came before the bad option.
    QTest::addRow("unknown long option") << QStringList{"a.mp4", "--frobnicate"} << TAction::Error << none
                                         << QString("unknown option '--frobnicate'");
    QTest::addRow("unknown short option")
        << QStringList{"-x"} << TAction::Error << none << QString("unknown option '-x'");
    // After "--" every argument is a file name, even one shaped like an option.
    QTest::addRow("double dash ends options") << QStringList{"--", "--help", "-x", "a.mp4"} << TAction::Run
                                              << QStringList{"--help", "-x", "a.mp4"} << QString();
    QTest::addRow("single dash is a file")
        << QStringList{"-"} << TAction::Run << QStringList{"-"} << QString();
    QTest::addRow("empty argument skipped")
        << QStringList{"", "a.mp4"} << TAction::Run << QStringList{"a.mp4"} << QString();
    // A toolkit option such as -platform takes the next argument as its value, so "offscreen" is
    // not taken as a file.
    QTest::addRow("toolkit option with value passes") << QStringList{"-platform", "offscreen", "a.mp4"}
                                                      << TAction::Run << QStringList{"a.mp4"} << QString();
    QTest::addRow("toolkit option with inline value passes")
        << QStringList{"--style=fusion", "a.mp4"} << TAction::Run << QStringList{"a.mp4"} << QString();
    QTest::addRow("toolkit flag passes")
        << QStringList{"-reverse", "a.mp4"} << TAction::Run << QStringList{"a.mp4"} << QString();
    // A value-taking toolkit option given last, with nothing after it, is an error rather than a
    // flag.
    QTest::addRow("toolkit option without its value") << QStringList{"a.mp4", "-style"} << TAction::Error
                                                      << none << QString("option '-style' needs a value");
    QTest::addRow("file name with spaces and quotes") << QStringList{"my \"clip\" $1.mp4"} << TAction::Run
                                                      << QStringList{"my \"clip\" $1.mp4"} << QString();
}

void tst_commandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(TAction, action);
    QFETCH(QStringList, files);
    QFETCH(QString, error);
    // The parser sees a real argv layout, so the program path goes first and the rows list only
    // what follows it.
    arguments.prepend(QStringLiteral("/usr/bin/quelvid"));
    const TCommandLine parsed = ParseCommandLine(arguments);
    QCOMPARE(parsed.Action, action);
    QCOMPARE(parsed.Files, files);
    QCOMPARE(parsed.Error, error);
}

void tst_commandLine::absoluteFileNames_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("absolute");
    QTest::addRow("relative") << "clip.mp4"
                              << "/home/user/videos/clip.mp4";
    QTest::addRow("dot part dropped") << "./sub/./clip.mp4"
                                      << "/home/user/videos/sub/clip.mp4";
    // A "." part is removed, but ".." stays, since folding it away would be wrong when the folder
    // before it is a symbolic link.
    QTest::addRow("dot-dot kept (symbolic links)") << "../clip.mp4"
                                                   << "/home/user/videos/../clip.mp4";
    // A doubled slash is collapsed.
    QTest::addRow("absolute stays") << "/data//clip.mp4"
                                    << "/data/clip.mp4";
    QTest::addRow("unicode") << QString::fromUtf8("片 😀.mp4")
                             << QString::fromUtf8("/home/user/videos/片 😀.mp4");
}

void tst_commandLine::absoluteFileNames() {
    QFETCH(QString, file);
    QFETCH(QString, absolute);
    // A fixed base folder keeps the results independent of the current directory.
    QCOMPARE(AbsoluteFileNames({file}, QStringLiteral("/home/user/videos")), QStringList{absolute});
}

// A file name given in Latin-1 (an old archive's) reaches the program with its own bytes.
void tst_commandLine::argumentsKeepTheirBytes() {
    char program[] = "quelvid";
    char latin1[] = "/videos/caf\xe9.avi";
    char utf8[] = "/videos/caf\xc3\xa9.avi";
    char* argv[] = {program, latin1, utf8, nullptr};
    // The count of 3 leaves out the closing null pointer.
    const QStringList arguments = ArgumentsFromArgv(3, argv);
    QCOMPARE(arguments.size(), 3);
    // The first name is not valid UTF-8, so it must come back through PathToBytes as exactly its
    // original bytes.
    QCOMPARE(PathToBytes(arguments[1]), QByteArray(latin1));
    QCOMPARE(arguments[2], QString::fromUtf8(utf8));
    const TCommandLine parsed = ParseCommandLine(arguments);
    // The bytes must also survive ParseCommandLine and AbsoluteFileNames. With "/" as the base,
    // the absolute name is unchanged.
    QCOMPARE(PathToBytes(AbsoluteFileNames(parsed.Files, QStringLiteral("/"))[0]), QByteArray(latin1));
}

void tst_commandLine::texts() {
    QVERIFY(UsageText().startsWith(QStringLiteral("Usage: quelvid")));
    // One line for each way to start it: the window, a batch without a display, the format list.
    const QStringList lines = UsageText().split(u'\n');
    // The text ends in a newline, so splitting yields an empty last element: three lines give four
    // entries.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.last().isEmpty());
    QVERIFY(lines.at(1).trimmed().startsWith(QStringLiteral("quelvid --convert ")));
    QCOMPARE(lines.at(2).trimmed(), QStringLiteral("quelvid --list-formats"));
    // Help repeats the usage text at its start and adds the options after it.
    QVERIFY(HelpText().startsWith(UsageText()));
    QVERIFY(HelpText().contains(QStringLiteral("--version")));
    QCOMPARE(VersionText(QStringLiteral("1.0")), QStringLiteral("Quelvid 1.0\n"));
}

// No application object is created, since nothing here needs an event loop or widgets.
QTEST_APPLESS_MAIN(tst_commandLine)
#include "tst_commandLine.moc"
