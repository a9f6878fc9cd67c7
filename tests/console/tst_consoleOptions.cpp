/*
 * Tests the console mode's argument parsing by feeding argument lists to ParseConsoleOptions and
 * checking every field of the result. It also checks that malformed lists come back as the Error
 * action with a message naming the offending word, that BatchSession::IsListFile goes by a
 * case-insensitive ".rfl" suffix, and that the usage and help texts name every option. Each data
 * function adds rows in the column order its test function fetches them.
 */
#include "console/consoleOptions.h"
#include "engine/batchSession.h"

#include <QtTest>

class tst_consoleOptions : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void usageErrors_data();
    void usageErrors();
    void listFile_data();
    void listFile();
    void texts();
};

using TAction = TConsoleOptions::TAction;
// The enum has to be a registered metatype so that addColumn<TAction> and QFETCH can store it in a
// data row; without this the test does not compile.
Q_DECLARE_METATYPE(TConsoleOptions::TAction)

namespace {
// The parser is handed the list the way a process receives it, program name first, so each row
// lists only the words a user would type after the program.
QStringList withProgram(const QStringList& arguments) {
    return QStringList{QStringLiteral("quelvid")} + arguments;
}
} // namespace

void tst_consoleOptions::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TAction>("action");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("output");
    QTest::addColumn<quint32>("shardIndex");
    QTest::addColumn<quint32>("shardCount");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QStringList>("inputs");

    const TAction convert = TAction::Convert;
    // An empty string stands for an option that was not given; such rows also expect the defaults
    // of shard 0 of 1, no report and quiet off.
    const QString none;
    QTest::addRow("format by number") << QStringList{"--convert", "--format", "3", "a.mp4"} << convert << "3"
                                      << none << 0u << 1u << none << false << QStringList{"a.mp4"};
    QTest::addRow("format by name, inline")
        << QStringList{"--convert", "--format=MP4 video (H.264 / AAC)", "a.mp4"} << convert
        << "MP4 video (H.264 / AAC)" << none << 0u << 1u << none << false << QStringList{"a.mp4"};
    // A value is taken from the next word even when it begins with dashes, so "--quiet" becomes
    // the format here and Quiet stays false.
    QTest::addRow("format value that looks like an option")
        << QStringList{"--format", "--quiet", "--convert", "a.mp4"} << convert << "--quiet" << none << 0u
        << 1u << none << false << QStringList{"a.mp4"};
    QTest::addRow("output") << QStringList{"--convert", "--output", "/tmp/out dir", "l.rfl"} << convert
                            << none << "/tmp/out dir" << 0u << 1u << none << false << QStringList{"l.rfl"};
    // Only the first '=' splits an inline option, so the value keeps the later '=' and reads
    // "/tmp/a=b".
    QTest::addRow("output inline, value with '='")
        << QStringList{"--convert", "--output=/tmp/a=b", "l.rfl"} << convert << none << "/tmp/a=b" << 0u << 1u
        << none << false << QStringList{"l.rfl"};
    QTest::addRow("shard 0/4") << QStringList{"--convert", "--shard", "0/4", "l.rfl"} << convert << none
                               << none << 0u << 4u << none << false << QStringList{"l.rfl"};
    QTest::addRow("shard 3/4 inline") << QStringList{"--convert", "--shard=3/4", "l.rfl"} << convert << none
                                      << none << 3u << 4u << none << false << QStringList{"l.rfl"};
    // Leading zeros are accepted and the digits are read as decimal, so "007/0010" yields index 7
    // and count 10.
    QTest::addRow("shard with leading zeros")
        << QStringList{"--convert", "--shard", "007/0010", "l.rfl"} << convert << none << none << 7u << 10u
        << none << false << QStringList{"l.rfl"};
    QTest::addRow("report") << QStringList{"--convert", "--report", "r.jsonl", "l.rfl"} << convert << none
                            << none << 0u << 1u << "r.jsonl" << false << QStringList{"l.rfl"};
    QTest::addRow("report inline") << QStringList{"--convert", "--report=r.jsonl", "l.rfl"} << convert << none
                                   << none << 0u << 1u << "r.jsonl" << false << QStringList{"l.rfl"};
    QTest::addRow("--quiet") << QStringList{"--convert", "--quiet", "l.rfl"} << convert << none << none << 0u
                             << 1u << none << true << QStringList{"l.rfl"};
    QTest::addRow("-q after the input") << QStringList{"l.rfl", "--convert", "-q"} << convert << none << none
                                        << 0u << 1u << none << true << QStringList{"l.rfl"};
    // After the first "--", every word is an input, including a second "--" and words that look
    // like options.
    QTest::addRow("-- ends the options")
        << QStringList{"--convert", "--format", "0", "--", "--quiet", "-x.mp4", "--"} << convert << "0"
        << none << 0u << 1u << none << false << QStringList{"--quiet", "-x.mp4", "--"};
    // Empty arguments are dropped and a lone "-" is kept as an input, while order and letter case
    // are preserved, so four inputs remain.
    QTest::addRow("several inputs in order, lone dash and empty argument")
        << QStringList{"--convert", "b.rfl", "", "a.mp4", "--format", "1", "-", "C.RFL"} << convert << "1"
        << none << 0u << 1u << none << false << QStringList{"b.rfl", "a.mp4", "-", "C.RFL"};
    QTest::addRow("every option") << QStringList{"--convert", "--format", "2", "--output", "out",   "--shard",
                                                 "1/3",       "--report", "r", "-q",       "x.avi", "y.rfl"}
                                  << convert << "2"
                                  << "out" << 1u << 3u << "r" << true << QStringList{"x.avi", "y.rfl"};
    QTest::addRow("list formats") << QStringList{"--list-formats"} << TAction::ListFormats << none << none
                                  << 0u << 1u << none << false << QStringList{};
    // --help overrides --convert without raising an error, and the inputs are still collected.
    QTest::addRow("help wins") << QStringList{"--convert", "--help", "a.mp4"} << TAction::Help << none << none
                               << 0u << 1u << none << false << QStringList{"a.mp4"};
    QTest::addRow("-h alone") << QStringList{"-h"} << TAction::Help << none << none << 0u << 1u << none
                              << false << QStringList{};
}

void tst_consoleOptions::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(TAction, action);
    QFETCH(QString, format);
    QFETCH(QString, output);
    QFETCH(quint32, shardIndex);
    QFETCH(quint32, shardCount);
    QFETCH(QString, report);
    QFETCH(bool, quiet);
    QFETCH(QStringList, inputs);

    // QVERIFY2 prints the parser's own message when a row that should parse is rejected.
    const TConsoleOptions options = ParseConsoleOptions(withProgram(arguments));
    QVERIFY2(options.Error.isEmpty(), qPrintable(options.Error));
    QCOMPARE(options.Action, action);
    QCOMPARE(options.Format, format);
    QCOMPARE(options.OutputFolder, output);
    QCOMPARE(options.ShardIndex, shardIndex);
    QCOMPARE(options.ShardCount, shardCount);
    QCOMPARE(options.ReportFile, report);
    QCOMPARE(options.Quiet, quiet);
    QCOMPARE(options.Inputs, inputs);
}

void tst_consoleOptions::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mentions"); // a word the message holds

    QTest::addRow("unknown long option")
        << QStringList{"--convert", "--frobnicate", "l.rfl"} << "--frobnicate";
    QTest::addRow("unknown short option") << QStringList{"--convert", "-x", "l.rfl"} << "-x";
    QTest::addRow("flag given a value") << QStringList{"--convert", "--quiet=yes", "l.rfl"} << "--quiet=yes";
    QTest::addRow("--convert given a value") << QStringList{"--convert=1", "l.rfl"} << "--convert=1";
    QTest::addRow("--format without value") << QStringList{"--convert", "l.rfl", "--format"} << "--format";
    QTest::addRow("--format empty") << QStringList{"--convert", "--format=", "a.mp4"} << "--format";
    QTest::addRow("--output without value") << QStringList{"--convert", "l.rfl", "--output"} << "--output";
    QTest::addRow("--output empty") << QStringList{"--convert", "--output", "", "l.rfl"} << "--output";
    QTest::addRow("--report without value") << QStringList{"--convert", "l.rfl", "--report"} << "--report";
    QTest::addRow("--shard without value") << QStringList{"--convert", "l.rfl", "--shard"} << "--shard";
    // Every one of these must be refused: the index must be below a nonzero count, both parts must
    // be unsigned decimal with no sign, spaces, hex prefix or third part, and 4294967296 overflows
    // a quint32.
    for (const char* shard :
         {"4/4",  "5/4",  "1/0", "0/0", "-1/2", "1/-2", "+1/2", "x/2",   "1/x",   "1 /2",
          " 1/2", "1/2 ", "/2",  "1/",  "/",    "",     "1",    "1/2/3", "0x1/2", "4294967296/4294967297"})
        QTest::addRow("shard '%s'", shard)
            << QStringList{"--convert", "--shard", shard, "l.rfl"} << "--shard";
    // A file that is not a list needs an explicit --format, and the message names that file.
    QTest::addRow("loose file without --format")
        << QStringList{"--convert", "l.rfl", "clip.mp4"} << "clip.mp4";
    QTest::addRow("no inputs") << QStringList{"--convert", "--format", "0"} << "no list";
    // An empty argument is dropped, so this counts as giving no inputs at all.
    QTest::addRow("only empty inputs") << QStringList{"--convert", ""} << "no list";
    // Exactly one of --convert and --list-formats is required; --list-formats also refuses inputs
    // and --shard.
    QTest::addRow("neither action") << QStringList{"l.rfl"} << "--convert";
    QTest::addRow("both actions") << QStringList{"--convert", "--list-formats"} << "--list-formats";
    QTest::addRow("list formats with a file") << QStringList{"--list-formats", "l.rfl"} << "--list-formats";
    QTest::addRow("list formats with a shard")
        << QStringList{"--list-formats", "--shard", "1/2"} << "--list-formats";
}

void tst_consoleOptions::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, mentions);

    const TConsoleOptions options = ParseConsoleOptions(withProgram(arguments));
    // Every usage error must set the Error action and a non-empty message that contains the row's
    // word.
    QCOMPARE(options.Action, TAction::Error);
    QVERIFY(!options.Error.isEmpty());
    QVERIFY2(options.Error.contains(mentions), qPrintable(options.Error));
}

void tst_consoleOptions::listFile_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("isList");

    // Only the last suffix of the path counts, compared without regard to case, so ".rfl" on its
    // own is a list.
    QTest::addRow("plain") << "list.rfl" << true;
    QTest::addRow("upper case") << "LIST.RFL" << true;
    QTest::addRow("mixed case, in a folder") << "/srv/a b/Batch.Rfl" << true;
    QTest::addRow("only the suffix") << ".rfl" << true;
    QTest::addRow("video") << "clip.mp4" << false;
    // A suffix inside the name or in a folder name, a trailing blank, a missing dot or an empty
    // path each make it no list.
    QTest::addRow("suffix inside the name") << "list.rfl.mp4" << false;
    QTest::addRow("folder named like a list") << "old.rfl/clip.avi" << false;
    QTest::addRow("trailing blank") << "list.rfl " << false;
    QTest::addRow("no dot") << "listrfl" << false;
    QTest::addRow("empty") << "" << false;
}

void tst_consoleOptions::listFile() {
    QFETCH(QString, input);
    QFETCH(bool, isList);
    QCOMPARE(BatchSession::IsListFile(input), isList);
}

void tst_consoleOptions::texts() {
    const QString usage = ConsoleUsageText();
    QVERIFY(usage.contains("--convert") && usage.contains("--list-formats"));
    // The help text has to start with the whole usage text, so the help text only extends the
    // usage.
    QVERIFY(ConsoleHelpText().startsWith(usage));
    for (const char* option : {"--format", "--output", "--shard", "--report", "--quiet"})
        QVERIFY2(usage.contains(option) && ConsoleHelpText().contains(option), option);
}

// QTEST_APPLESS_MAIN creates no application object, so these slots run with plain QtCore only.
QTEST_APPLESS_MAIN(tst_consoleOptions)
#include "tst_consoleOptions.moc"
