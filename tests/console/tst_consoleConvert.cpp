// `quelvid --convert` and `quelvid --list-formats` as a script or a batch system runs them: the built
// program, started with nothing in its environment but PATH and HOME (no display at all), converting
// clips made here with the real ffmpeg.

#include "console/consoleOptions.h"
#include "platform/pathNames.h"
#include "processProbe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The built program, found through the compile-time build folder; every test runs it from there
// except the cannotStart rows, which run a copy made under the work folder.
const QString Program = QStringLiteral(QUELVID_BUILD_DIR "/quelvid");
// The default PATH of every scrubbed run: only the two system folders, so no encoder or helper can
// come from the test's own PATH; cannotStart swaps in an empty folder to leave none at all.
const QString SystemPath = QStringLiteral("/usr/bin:/bin");
// The name the shipped catalogue gives its format 0; listFormats checks that the first printed row
// is exactly "0", a tab, and this text.
const QString H264Format = QStringLiteral("MP4 video (H.264 / AAC)");

// The result of one run with both outputs decoded as UTF-8. Finished is true only when the process
// ended on its own within the timeout, and ExitCode stays -1 when it never started.
struct TRun {
    bool Finished = false;
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// Like `env -i PATH=<path> HOME=<home>`.
QProcessEnvironment scrubbedEnvironment(const QString& home, const QString& path = SystemPath) {
    // Starts from an empty environment rather than the system one, so no DISPLAY, LANG or other
    // variable of the test reaches the program; only the two inserted below are set.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), path);
    environment.insert(QStringLiteral("HOME"), home);
    return environment;
}

// Must be called before start, since the environment, working folder and input file only apply to
// a process that has not started yet. Standard input is the null device, so any read returns end
// of file at once.
void prepare(QProcess& process, const QString& home, const QString& folder,
             const QString& path = SystemPath) {
    process.setProcessEnvironment(scrubbedEnvironment(home, path));
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice());
}

// Waits first and reads both channels only after the end, so QProcess keeps everything written
// meanwhile. A death by signal gives a crash exit status, so Finished is false then; the signal
// tests therefore need the program to exit normally with 128 plus the signal.
TRun finish(QProcess& process, int timeoutMs = 180000) {
    TRun run;
    run.Finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    run.ExitCode = process.exitCode();
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Returns a default TRun (Finished false, ExitCode -1) when the program does not start within 10
// s, so callers that check Finished fail with the empty error text.
TRun runProgram(const QString& program, const QStringList& arguments, const QString& home,
                const QString& folder, const QString& path = SystemPath, int timeoutMs = 180000) {
    QProcess process;
    prepare(process, home, folder, path);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return {};
    return finish(process, timeoutMs);
}

// Gives an empty array both for an empty file and for one that cannot be opened, so callers cannot
// tell the two apart.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes a clip of the given length: a 160x120 test picture at 10 frames a second and a 440 Hz tone
// at 8000 samples a second, mpeg4 video and 16-bit PCM sound in AVI. For seconds = 60 both sources
// get ":duration=60", so sound and picture end together. Only exit code 0 counts; -y lets ffmpeg
// write over an existing file.
bool makeClip(const QString& path, int seconds) {
    const QString duration = QStringLiteral(":duration=%1").arg(seconds);
    return QProcess::execute(QStringLiteral(QUELVID_FFMPEG),
                             {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                              "testsrc=size=160x120:rate=10" + duration, "-f", "lavfi", "-i",
                              "sine=frequency=440:sample_rate=8000" + duration, "-c:v", "mpeg4", "-c:a",
                              "pcm_s16le", "-f", "avi", path}) == 0;
}

// Opening WriteOnly truncates any old content; true only when every byte was written, so a short
// write counts as a failure.
bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A list file as the program writes it: each row its file, format index and output folder.
bool writeList(const QString& path, const QStringList& inputs, const QString& outputFolder, int format = 0) {
    // CRLF line ends throughout. Each name and the folder go through toHtmlEscaped, so &, <, > and
    // quotes in a path survive the XML.
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<list>\r\n";
    // The output folder gets a trailing slash: "/t/out" is written as <path>/t/out/</path>. Every
    // row gets the same format index.
    for (const QString& input : inputs)
        text += "<item><filename>" + input.toHtmlEscaped().toUtf8() + "</filename><format>" +
                QByteArray::number(format) + "</format><path>" +
                (outputFolder + u'/').toHtmlEscaped().toUtf8() + "</path></item>\r\n";
    text += "</list>\r\n";
    return writeFile(path, text);
}

// Every entry of a folder, hidden ones included.
QStringList entriesOf(const QString& folder) {
    // Hidden and System are needed so dot files such as the reservation markers, FIFOs and broken
    // links are listed too. The list is sorted by name ignoring case, QDir's default, which the
    // exact list comparisons in the tests rely on.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The reservation markers the program may leave in an output folder; every test that checks them
// expects none after the run has ended.
QStringList markersIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".quelvid-*.reserved")}, QDir::Files | QDir::Hidden);
}

// The report's lines, each parsed as a JSON object; false when a line is not one.
bool readReport(const QString& path, QList<QJsonObject>& lines) {
    // Appends to the caller's list without clearing it. A file that cannot be opened, is empty, or
    // lacks a final newline fails, so a report cut off mid-line is caught.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    if (!text.endsWith('\n'))
        return false;
    // chopped(1) drops the final newline so split does not yield an empty last element; an empty
    // line anywhere else fails the JSON parse and the whole read.
    for (const QByteArray& line : text.chopped(1).split('\n')) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            qWarning("not a JSON object: %s", line.constData());
            return false;
        }
        lines << document.object();
    }
    return true;
}

// ffprobe prints only the codec_type of the first video stream, with no key, because of csv=p=0; a
// file with no video prints nothing and fails, as does one ffprobe cannot read within 30 s.
bool hasVideoStream(const QString& path) {
    QProcess probe;
    probe.start(QStringLiteral(QUELVID_FFPROBE), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                                  "stream=codec_type", "-of", "csv=p=0", path});
    return probe.waitForFinished(30000) && probe.exitCode() == 0 &&
           probe.readAllStandardOutput().trimmed() == "video";
}

// Processes, zombies included, whose command line holds the text.
QList<qint64> processesMentioning(const QString& text) {
    // Reads every numeric /proc entry; cmdline holds the arguments separated by NUL bytes, so a
    // plain byte search finds the text inside any one argument, such as an output folder path.
    QList<qint64> found;
    const QByteArray needle = text.toUtf8();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        // The numeric test comes first, so entries such as "self" are never opened; a process that
        // vanished after the listing fails to open and is skipped. The test's own process is left
        // out.
        if (numeric && pid != qint64(::getpid()) && commandLine.open(QIODevice::ReadOnly) &&
            commandLine.readAll().contains(needle))
            found << pid;
    }
    return found;
}

// The ids of a process's children, zombies included.
QList<qint64> childrenOf(qint64 parent) {
    // Finds children by their parent id in /proc/<pid>/stat rather than by walking down from the
    // parent, so only one scan of /proc is needed per call.
    QList<qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The process name in parentheses may hold spaces or ')', so the split starts after the
        // last ')'; +2 skips ") ". For "1234 (ffmpeg) S 1200 ..." the fields are "S", "1200", ...,
        // so fields[1] is the parent id 1200.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == parent)
            children << entry.toLongLong();
    }
    return children;
}

// Quotes for a POSIX shell: the text goes inside single quotes and each inner quote becomes '\''
// (close, escaped quote, reopen), so it's becomes 'it'\''s'. The copy is needed because replace
// changes the string in place.
QString shellQuoted(const QString& text) {
    QString quoted = text;
    return u'\'' + quoted.replace(u'\'', QLatin1String("'\\''")) + u'\'';
}

QString fileNameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

// Columns on a terminal: the wide characters of Chinese take two.
int columns(const QString& line) {
    int width = 0;
    for (const char32_t c : line.toUcs4())
        width += (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                         (c >= 0xFFE0 && c <= 0xFFE6)
                     ? 2
                     : 1;
    return width;
}

// The widest line of a text in terminal columns; an empty text gives 0.
int widestLine(const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, columns(line));
    return widest;
}

// The option names and the placeholders of a help or usage text, which no translation touches.
QStringList untranslatedWords(const QString& text) {
    // Takes short and long option names and the fixed placeholder words, but only when no word
    // character or hyphen touches them on either side, so "FILE" inside "FILES" or an option
    // inside "x--y" is not taken. Static so it is compiled once; repeated words are kept once, in
    // first-seen order.
    static const QRegularExpression word(
        QStringLiteral(R"((?<![\w-])(--?[a-z][a-z-]*|LIST\.rfl|FILE|DIR|NAME|N\|auto|I/N)(?![\w-]))"));
    QStringList words;
    for (const QRegularExpressionMatch& match : word.globalMatch(text))
        if (!words.contains(match.captured(1)))
            words << match.captured(1);
    return words;
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the rows for the slot of the same
// name. initTestCase builds the shared homes, clips and program copies once, before any test.
class tst_consoleConvert : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void listWithFailures();
    void looseFiles_data();
    void looseFiles();
    void existingOutputs_data();
    void existingOutputs();
    void listFormats();
    void aNameThatIsNotText();
    void shortFormatIntoANewFolder();
    void usageErrors_data();
    void usageErrors();
    void cannotStart_data();
    void cannotStart();
    void stopBySignal_data();
    void stopBySignal();
    void stopWhileStalled_data();
    void stopWhileStalled();
    void standardStreams_data();
    void standardStreams();
    void reportCannotBeWritten();
    void controlCharactersInNames();
    void terminal();
    void quiet_data();
    void quiet();
    void shardsShareOneFolder();
    void severalAtOnce_data();
    void severalAtOnce();
    void stopWithSeveralAtOnce();
    void pauseAndGoOn();
    void finishOnSigusr1();
    void commandLineLanguage_data();
    void commandLineLanguage();

private:
    // A program folder of its own: the built program and its console half, with or without the
    // catalogue and bin/ffmpeg.
    bool copyProgram(const QString& folder, bool catalogue, bool encoder);
    // Replaces %OUT, %REPORT, %GOOD, %DIR in the arguments.
    QStringList expand(const QStringList& arguments, const QString& folder) const;

    // Deleted with all its contents when the test object goes; holds both homes, the clips and the
    // two program copies.
    QTemporaryDir work_;
    QString home_;     // an empty home: the shipped catalogue is used
    QString slowHome_; // a home whose own catalogue's one format encodes no faster than real time
    // Set once in initTestCase. missing_ is never created, so it names an input that does not
    // exist; damaged_ holds random bytes under an .mp4 name.
    QString good_, second_, damaged_, missing_, long_;
};

// Stops at the first step that fails. The encoder is a symbolic link to the real ffmpeg rather
// than a copy. The "no encoder" copy keeps the catalogue but has no bin/ffmpeg, and the "no
// catalogue" copy the reverse.
bool tst_consoleConvert::copyProgram(const QString& folder, bool catalogue, bool encoder) {
    if (!QDir().mkpath(folder + "/bin"))
        return false;
    for (const char* name : {"quelvid", "quelvid-cli"})
        if (!QFile::copy(QStringLiteral(QUELVID_BUILD_DIR "/") + name, folder + u'/' + name))
            return false;
    if (catalogue && !QFile::copy(QStringLiteral(QUELVID_BUILD_DIR "/command"), folder + "/command"))
        return false;
    return !encoder || QFile::link(QStringLiteral(QUELVID_FFMPEG), folder + "/bin/ffmpeg");
}

// %DIRNAME must be replaced before this is called: replacing %DIR here would turn "%DIRNAME" into
// the folder path followed by "NAME". For folder /t, "%OUT/missing/below" becomes
// /t/out/missing/below.
QStringList tst_consoleConvert::expand(const QStringList& arguments, const QString& folder) const {
    QStringList expanded;
    for (QString argument : arguments)
        expanded << argument.replace("%OUT", folder + "/out")
                        .replace("%REPORT", folder + "/out/report.jsonl")
                        .replace("%GOOD", good_)
                        .replace("%DIR", folder);
    return expanded;
}

// Any failed step here fails every test, since each one depends on these fixtures.
void tst_consoleConvert::initTestCase() {
    QVERIFY(work_.isValid());
    QVERIFY(QFileInfo(Program).isExecutable());
    QVERIFY(QFileInfo(QStringLiteral(QUELVID_BUILD_DIR "/quelvid-cli")).isExecutable());
    const QDir work(work_.path());
    home_ = work.filePath("home");
    slowHome_ = work.filePath("slow home");
    // The slow home's own catalogue goes under .config/quelvid, the place the field comment says
    // the program reads it from, instead of the shipped one.
    QVERIFY(work.mkpath("home") && work.mkpath("slow home/.config/quelvid") && work.mkpath("clips"));
    // Its one format is index 0, so "--format 0" in the slow tests picks it and writes .mp4. The
    // realtime filter holds encoding to playing speed, so a 60 s clip takes about a minute; -n
    // makes ffmpeg refuse to write over an existing file.
    QVERIFY(writeFile(slowHome_ + "/.config/quelvid/command",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<formats>\n"
                      "  <entry><format>MP4 real time</format>"
                      "<params>-nostdin -n -vf realtime -c:v mpeg4 -q:v 8 -c:a aac -b:a 32k</params>"
                      "<ext>mp4</ext></entry>\n</formats>\n"));
    good_ = work.filePath("clips/good.avi");
    second_ = work.filePath("clips/second clip.avi");
    damaged_ = work.filePath("clips/damaged.mp4");
    missing_ = work.filePath("clips/missing.avi");
    long_ = work.filePath("clips/long.avi");
    QVERIFY(makeClip(good_, 1));
    QVERIFY(makeClip(second_, 1));
    // Sixty seconds so that an encoder at playing speed is still running when the signal tests act
    // on it.
    QVERIFY(makeClip(long_, 60));
    QByteArray noise(64 * 1024, '\0');
    // A fixed seed gives the same noise on every run, so the damaged file fails the same way each
    // time.
    QRandomGenerator random(20240611);
    // fillRange counts 32-bit words, hence the byte size divided by 4: 65536 / 4 = 16384 words
    // fill the whole array.
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    QVERIFY(writeFile(damaged_, noise));
    // The two program copies the cannotStart rows run, made once here under the work folder.
    QVERIFY(copyProgram(work.filePath("no encoder"), true, false));
    QVERIFY(copyProgram(work.filePath("no catalogue"), false, true));
}

// The list file gives each row's format and output folder, so no --format or --output is passed.
// Any failed row makes the exit code 1.
void tst_consoleConvert::listWithFailures() {
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QString list = dir.filePath("three.rfl");
    QVERIFY(writeList(list, {good_, damaged_, missing_}, out));
    const QString report = dir.filePath("report.jsonl");

    const TRun run = runProgram(Program, {"--convert", "--report", report, list}, home_, dir.path());
    QVERIFY2(run.Finished, qPrintable(run.Err));
    QCOMPARE(run.ExitCode, 1);
    // Nothing goes to standard output during a conversion; all progress and the summary go to
    // standard error.
    QVERIFY(run.Out.isEmpty());
    // Standard error is a pipe here, not a terminal, so no carriage returns of a rewritten status
    // line may appear.
    QVERIFY2(!run.Err.contains(u'\r'), qPrintable(run.Err));

    QList<QJsonObject> lines;
    QVERIFY(readReport(report, lines));
    QCOMPARE(lines.size(), 3);
    // Rows are looked up by input, so the checks do not depend on the order in which the report
    // lines were written.
    QHash<QString, QJsonObject> byInput;
    for (const QJsonObject& line : lines) {
        byInput.insert(line["input"].toString(), line);
        QCOMPARE(line["format"].toString(), H264Format);
        QVERIFY(line["seconds"].isDouble() && line["seconds"].toDouble() >= 0);
    }
    const QString converted = out + "/good.mp4";
    QCOMPARE(byInput[good_]["status"].toString(), QStringLiteral("converted"));
    QCOMPARE(byInput[good_]["output"].toString(), converted);
    QCOMPARE(byInput[good_]["reason"].toString(), QString());
    for (const QString& failed : {damaged_, missing_}) {
        const QJsonObject line = byInput[failed];
        QCOMPARE(line["status"].toString(), QStringLiteral("failed"));
        QCOMPARE(line["output"].toString(), QString());
        QVERIFY2(!line["reason"].toString().isEmpty(), qPrintable(failed));
    }
    QVERIFY2(byInput[damaged_]["reason"].toString().contains("Invalid data"),
             qPrintable(byInput[damaged_]["reason"].toString()));
    QVERIFY2(byInput[missing_]["reason"].toString().contains("No such file"),
             qPrintable(byInput[missing_]["reason"].toString()));

    // One plain line as each item starts and ends; the failures with their reasons.
    const QStringList expected{
        "[1/3] converting " + good_,
        "[1/3] converted " + good_ + " -> " + converted + " (",
        "[2/3] converting " + damaged_,
        "[2/3] failed " + damaged_ + ": " + byInput[damaged_]["reason"].toString(),
        "[3/3] converting " + missing_,
        "[3/3] failed " + missing_ + ": " + byInput[missing_]["reason"].toString(),
        "quelvid: 1 converted, 2 failed, 0 not started; elapsed ",
    };
    // Lines are compared by prefix because the converted line ends with a time in parentheses and
    // the summary ends with the elapsed time; SkipEmptyParts drops the empty piece after the final
    // newline.
    const QStringList printed = run.Err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(printed.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(printed[i].startsWith(expected[i]), qPrintable(printed[i]));

    // The good output plays; a failed row leaves nothing, and no name stays reserved.
    QVERIFY(hasVideoStream(converted));
    // Only the converted file remains: the failed rows left no output and no marker behind.
    QCOMPARE(entriesOf(out), QStringList{"good.mp4"});
    QVERIFY(markersIn(out).isEmpty());
}

// The format given by its index, by its exact catalogue name, and by the name of another format;
// the output extension follows the chosen format.
void tst_consoleConvert::looseFiles_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");

    QTest::addRow("by number") << "0"
                               << "mp4";
    QTest::addRow("by exact name") << H264Format << "mp4";
    QTest::addRow("another format by name") << "AVI video (MPEG-4 / MP3)"
                                            << "avi";
}

void tst_consoleConvert::looseFiles() {
    QFETCH(QString, format);
    QFETCH(QString, extension);
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));

    // Loose files need --format and --output, unlike list rows, which carry both.
    const TRun run = runProgram(Program, {"--convert", "--format", format, "--output", out, good_, second_},
                                home_, dir.path());
    QVERIFY2(run.Finished, qPrintable(run.Err));
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    // Each output keeps the input's base name, space included, with the format's extension.
    const QStringList outputs{out + "/good." + extension, out + "/second clip." + extension};
    QVERIFY2(run.Err.contains("[1/2] converted " + good_ + " -> " + outputs[0] + " ("), qPrintable(run.Err));
    QVERIFY2(run.Err.contains("[2/2] converted " + second_ + " -> " + outputs[1] + " ("),
             qPrintable(run.Err));
    QVERIFY2(run.Err.contains("quelvid: 2 converted, 0 failed, 0 not started; elapsed "),
             qPrintable(run.Err));
    for (const QString& output : outputs)
        QVERIFY2(hasVideoStream(output), qPrintable(output));
    // Exactly the two outputs: no marker, temporary or half-written file stays beside them.
    QCOMPARE(entriesOf(out).size(), 2);
}

// --existing against what stands at the output's name: nothing, a complete file (made by plain
// ffmpeg, or by an earlier run, as a requeued batch task finds it), what a stopped run kept, what a
// killed run left half-written. A complete file is skipped or replaced as asked; what a stopped or
// killed run left never counts as complete; nothing is ever lost.
void tst_consoleConvert::existingOutputs_data() {
    // Each row: the --existing mode, what stands at out/good.avi beforehand, the expected report
    // status and output name, and the expected folder listing.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("entries");
    const QStringList one{"good.avi", "report.jsonl"};
    const QStringList two{"good.avi", "good_2.avi", "report.jsonl"};
    // Five states times three modes give fifteen rows. For "skip, stopped" the old file is not
    // complete, so the row expects converted into good_2.avi with both files kept.
    for (const QString state : {"absent", "plain ffmpeg", "earlier run", "stopped", "killed"}) {
        const bool absent = state == QLatin1String("absent");
        // Only a file made by plain ffmpeg or by an earlier run counts as complete; a stopped or
        // killed run's file never does.
        const bool complete = state == QLatin1String("plain ffmpeg") || state == QLatin1String("earlier run");
        // rename always writes a new name unless nothing stands there; replace always writes
        // good.avi and leaves one video file.
        QTest::addRow("rename, %s", qPrintable(state))
            << "rename" << state << "converted" << (absent ? "good.avi" : "good_2.avi")
            << (absent ? one : two);
        QTest::addRow("skip, %s", qPrintable(state))
            << "skip" << state << (complete ? "skipped" : "converted")
            << (absent || complete ? "good.avi" : "good_2.avi") << (absent || complete ? one : two);
        QTest::addRow("replace, %s", qPrintable(state)) << "replace" << state << "converted"
                                                        << "good.avi" << one;
    }
}

void tst_consoleConvert::existingOutputs() {
    QFETCH(QString, mode);
    QFETCH(QString, state);
    QFETCH(QString, status);
    QFETCH(QString, output);
    QFETCH(QStringList, entries);
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QString old = out + "/good.avi";
    const QString report = out + "/report.jsonl";
    const QString avi = QStringLiteral("AVI video (MPEG-4 / MP3)");
    // The old file is made as each state describes before the measured run.
    if (state == "plain ffmpeg") {
        QVERIFY(makeClip(old, 1));
    } else if (state == "earlier run") {
        // The earlier run writes good.avi itself without a report, so the report read below holds
        // only the measured run's line.
        const TRun first =
            runProgram(Program, {"--convert", "--format", avi, "--output", out, good_}, home_, dir.path());
        QVERIFY2(first.Finished && first.ExitCode == 0, qPrintable(first.Err));
    } else if (state != "absent") {
        // What a stopped run kept is marked partial; a killed run's file still carries the mark of a
        // conversion under way.
        QVERIFY(writeFile(old, "left by a run that did not finish"));
        // Extended attributes in the user namespace mark the file: partial for what a stopped run
        // kept, made for a conversion under way. The QCOMPARE fails the row when the file system
        // refuses user attributes.
        const QByteArray name = state == "stopped" ? "user.quelvid.partial" : "user.quelvid.made";
        QCOMPARE(::setxattr(QFile::encodeName(old).constData(), name.constData(), "1", 1, 0), 0);
    }
    // The content and inode are taken before the run so that afterwards it can be told whether the
    // same file survived; for the absent state the stat fails, leaves oldFile zeroed, and the
    // check below is skipped.
    const QByteArray before = state == "absent" ? QByteArray() : contentOf(old);
    struct stat oldFile = {};
    ::stat(QFile::encodeName(old).constData(), &oldFile);

    const TRun run = runProgram(
        Program,
        {"--convert", "--existing", mode, "--format", avi, "--output", out, "--report", report, good_}, home_,
        dir.path());
    QVERIFY2(run.Finished, qPrintable(run.Err));
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    QList<QJsonObject> lines;
    QVERIFY(readReport(report, lines));
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0]["status"].toString(), status);
    QCOMPARE(lines[0]["output"].toString(), out + u'/' + output);
    // Compared in the name order entriesOf gives, so the report sits last after the video files.
    QCOMPARE(entriesOf(out), entries);
    QVERIFY(hasVideoStream(out + u'/' + output));
    // The summary counts a skipped row as already there.
    if (status == "skipped")
        QVERIFY2(run.Err.contains("1 already there"), qPrintable(run.Err));
    // The old file is what it was, unless it was replaced by a complete new one (which an earlier
    // run of the same conversion may have made byte for byte alike: another file all the same).
    if (!before.isEmpty()) {
        struct stat now = {};
        QCOMPARE(::stat(QFile::encodeName(old).constData(), &now), 0);
        // True only when both the inode and the bytes are unchanged. A replace after an earlier
        // run may write identical bytes, but a new inode still makes this false, as replace
        // expects; skip and rename leave the old file as it was, so true.
        QCOMPARE(now.st_ino == oldFile.st_ino && contentOf(old) == before, mode != "replace");
    }
}

// A file named in Latin-1, given on the command line (as the shell passes its bytes) and in a list
// file: converted into files whose names keep the bytes; the log shows the name readably.
void tst_consoleConvert::aNameThatIsNotText() {
    QTemporaryDir dir;
    // The 0xE9 byte stands alone, so the name is not valid UTF-8; such a name can only be given to
    // the file system as bytes.
    const QByteArray clip = QFile::encodeName(dir.path()) + "/caf\xe9.avi";
    QVERIFY(QFile::copy(good_, dir.filePath("made.avi")));
    // QFile::copy takes a QString path, so the clip is copied under a plain name first and then
    // renamed with the raw bytes.
    QVERIFY(::rename(QFile::encodeName(dir.filePath("made.avi")).constData(), clip.constData()) == 0);
    QVERIFY(QDir().mkpath(dir.filePath("out")));
    QFile list(dir.filePath("list.rfl"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // The list carries the name as the text PathFromBytes gives for the raw bytes; the report
    // check below expects the program to turn it back into those same bytes.
    list.write("<?xml version=\"1.0\"?>\r\n<list>\r\n<item><filename>" + PathFromBytes(clip).toUtf8() +
               "</filename><format>0</format><path>" + dir.filePath("out").toUtf8() +
               "/</path></item>\r\n</list>\r\n");
    list.close();
    // printf turns the octal escape into the single raw byte, so the program gets it as the shell
    // passes it rather than through QProcess's text arguments. "$0" is Program, given after the
    // command, and exec leaves the program in the shell's place.
    const QString command = QStringLiteral("exec \"$0\" --convert --format 0 --output out --report "
                                           "report.jsonl \"$(printf 'caf\\351.avi')\" list.rfl");
    // The same clip comes once from the command line and once from the list, so two rows want the
    // same name and the second gets the _2 suffix.
    const TRun run = runProgram(QStringLiteral("/bin/sh"), {"-c", command, Program}, home_, dir.path());
    QVERIFY2(run.Finished && run.ExitCode == 0, qPrintable(run.Err));
    // The log shows the byte that is not UTF-8 as U+FFFD.
    QVERIFY2(run.Err.contains(QStringLiteral("caf\uFFFD.avi")), qPrintable(run.Err));
    QStringList outputs;
    for (const QString& name : FolderEntries(dir.filePath("out")))
        outputs << QString::fromLatin1(PathToBytes(name));
    outputs.sort();
    QCOMPARE(outputs,
             QStringList({QString::fromLatin1("caf\xe9.mp4"), QString::fromLatin1("caf\xe9_2.mp4")}));
    // The report gives the real bytes of such a name beside its text.
    QList<QJsonObject> lines;
    QVERIFY(readReport(dir.filePath("report.jsonl"), lines));
    QCOMPARE(lines.size(), 2);
    QSet<QByteArray> outputBytes;
    for (const QJsonObject& line : lines) {
        QCOMPARE(line["status"].toString(), QStringLiteral("converted"));
        // input_bytes is the base64 of the path's raw bytes; input is its text form, the same one
        // the list used.
        QCOMPARE(QByteArray::fromBase64(line["input_bytes"].toString().toLatin1()), clip);
        QCOMPARE(PathFromBytes(clip), line["input"].toString());
        outputBytes.insert(QByteArray::fromBase64(line["output_bytes"].toString().toLatin1()));
    }
    const QByteArray outBytes = QFile::encodeName(dir.filePath("out"));
    // Compared as sets because the two rows may be reported in either order.
    QCOMPARE(outputBytes, (QSet<QByteArray>{outBytes + "/caf\xe9.mp4", outBytes + "/caf\xe9_2.mp4"}));
}

// The empty home leaves the shipped catalogue in use, so each <entry> in it gives one printed row
// of index, tab and name, with nothing on standard error.
void tst_consoleConvert::listFormats() {
    QTemporaryDir dir;
    const TRun run = runProgram(Program, {"--list-formats"}, home_, dir.path());
    QVERIFY(run.Finished);
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Err, QString());
    QFile catalogue(QStringLiteral(QUELVID_BUILD_DIR "/command"));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    const QStringList printed = run.Out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(printed.size(), catalogue.readAll().count("<entry>"));
    for (qsizetype i = 0; i < printed.size(); ++i) {
        const QStringList fields = printed[i].split(u'\t');
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[0], QString::number(i));
        QVERIFY(!fields[1].isEmpty());
    }
    QCOMPARE(printed.first(), "0\t" + H264Format);
    // Index 6 is the AVI format the other tests pick by name.
    QVERIFY(printed.contains("6\tAVI video (MPEG-4 / MP3)"));
}

// A format given by its extension, the first line naming the format it picked, into an output folder
// that is made with its parents.
void tst_consoleConvert::shortFormatIntoANewFolder() {
    // "MP4" is neither an index nor a full name, so the program picks a format from it and says
    // which on the first line.
    QTemporaryDir dir;
    // Two folder levels that do not exist yet; the run has to make both.
    const QString out = dir.filePath("new/deeper");
    const TRun run =
        runProgram(Program, {"--convert", "--format", "MP4", "--output", out, good_}, home_, dir.path());
    QVERIFY2(run.Finished && run.ExitCode == 0, qPrintable(run.Err));
    QVERIFY2(run.Err.startsWith("quelvid: format 0: " + H264Format + "\n"), qPrintable(run.Err));
    const QStringList made = entriesOf(out);
    QCOMPARE(made.size(), 1);
    QVERIFY(made.first().endsWith(".mp4"));
    QVERIFY(hasVideoStream(out + "/" + made.first()));
}

// Every row must end with exit code 2 at once, leaving the output folder empty and every input
// untouched; the %-placeholders are filled by expand.
void tst_consoleConvert::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QStringList to{"--output", "%OUT", "--report", "%REPORT"};
    QTest::addRow("unknown option") << QStringList{"--convert", "--format", "0", "--frobnicate"} + to +
                                           QStringList{"%GOOD"}
                                    << "unknown option '--frobnicate'";
    QTest::addRow("unknown option before --convert")
        << QStringList{"--frobnicate", "--convert", "--format", "0"} + to + QStringList{"%GOOD"}
        << "unknown option '--frobnicate'";
    QTest::addRow("format number out of range")
        << QStringList{"--convert", "--format", "99"} + to + QStringList{"%GOOD"} << "unknown format '99'";
    // "video" is part of several format names, so the message lists the candidates, beginning with
    // format 0.
    QTest::addRow("format part of several names")
        << QStringList{"--convert", "--format", "video"} + to + QStringList{"%GOOD"}
        << "the format 'video' matches several; give one of them by its number or name:\n  0  MP4 video";
    // A shard index must be below the count, so 4/4 is refused; shardsShareOneFolder uses 0/4 to
    // 3/4.
    QTest::addRow("bad shard") << QStringList{"--convert", "--format", "0", "--shard", "4/4"} + to +
                                      QStringList{"%GOOD"}
                               << "bad --shard '4/4'";
    QTest::addRow("loose file without --format")
        << QStringList{"--convert"} + to + QStringList{"%GOOD"} << "give its format with --format";
    QTest::addRow("no inputs") << QStringList{"--convert", "--format", "0"} + to << "no list file or file";
    // A missing output folder is made only once the run is sure to start.
    QTest::addRow("output folder missing, format unknown")
        << QStringList{"--convert",          "--format", "zzz",     "--output",
                       "%OUT/missing/below", "--report", "%REPORT", "%GOOD"}
        << "unknown format 'zzz'";
    // The good clip given as the output folder: it exists but is a file.
    QTest::addRow("output is a file")
        << QStringList{"--convert", "--format", "0", "--output", "%GOOD", "--report", "%REPORT", "%GOOD"}
        << "is not a folder";
    QTest::addRow("report is the input") << QStringList{"--convert", "--format", "0",           "--output",
                                                        "%OUT",      "--report", "%DIR/in.avi", "%DIR/in.avi"}
                                         << "is the input";
    // link.avi is a hard link to in.avi and the input path runs through the parent and the
    // folder's own name, so the program has to compare files by identity, not by their text.
    QTest::addRow("report is the input by another name") << QStringList{"--convert",
                                                                        "--format",
                                                                        "0",
                                                                        "--output",
                                                                        "%OUT",
                                                                        "--report",
                                                                        "%DIR/link.avi",
                                                                        "%DIR/../%DIRNAME/in.avi"}
                                                         << "is the input";
    QTest::addRow("report is the list file")
        << QStringList{"--convert", "--report", "%DIR/list.rfl", "%DIR/list.rfl"} << "is the input";
    QTest::addRow("report is a file in the list")
        << QStringList{"--convert", "--report", "%DIR/in.avi", "%DIR/list.rfl"} << "is the input";
    // Opening a FIFO with no reader for writing would block; the time limit in usageErrors
    // requires the program to refuse it without waiting.
    QTest::addRow("report is a FIFO without a reader")
        << QStringList{"--convert", "--format", "0", "--output", "%OUT", "--report", "%DIR/fifo", "%GOOD"}
        << "is not a regular file";
    QTest::addRow("report is a device")
        << QStringList{"--convert", "--format", "0", "--output", "%OUT", "--report", "/dev/full", "%GOOD"}
        << "is not a regular file";
    QTest::addRow("report folder missing")
        << QStringList{"--convert", "--format", "0", "--output", "%OUT", "--report", "%OUT/missing/r.jsonl",
                       "%GOOD"}
        << "Cannot create file";
}

// The fixtures are made fresh for each row in its own temporary folder.
void tst_consoleConvert::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("out")));
    // An input, a hard link to it, a list naming it and a FIFO, for the rows that name them.
    const QString input = dir.filePath("in.avi"), list = dir.filePath("list.rfl");
    QVERIFY(QFile::copy(good_, input));
    // A hard link: a second name for the same inode.
    QVERIFY(::link(QFile::encodeName(input).constData(),
                   QFile::encodeName(dir.filePath("link.avi")).constData()) == 0);
    QVERIFY(writeList(list, {input}, dir.filePath("out")));
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0644) == 0);
    const QByteArray inputBefore = contentOf(input), listBefore = contentOf(list);
    // Done before expand, whose %DIR replacement would otherwise break "%DIRNAME".
    for (QString& argument : arguments)
        argument.replace("%DIRNAME", QFileInfo(dir.path()).fileName());

    QElapsedTimer clock;
    clock.start();
    // Nothing of a usage error waits: not for a reader of a FIFO, nor for anything else.
    const TRun run = runProgram(Program, expand(arguments, dir.path()), home_, dir.path(), SystemPath, 10000);
    QVERIFY2(run.Finished, "hangs");
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // Exit code 2 marks a usage error; what a run cannot start for is 3, in cannotStart.
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Err.startsWith("quelvid: ") && run.Err.contains(message), qPrintable(run.Err));
    QCOMPARE(run.Out, QString());
    QCOMPARE(entriesOf(dir.filePath("out")), QStringList());
    QVERIFY(contentOf(input) == inputBefore);
    QVERIFY(contentOf(list) == listBefore);
}

// Each row must end with exit code 3, the message given, and an empty output folder.
void tst_consoleConvert::cannotStart_data() {
    QTest::addColumn<QString>("program"); // a program folder under the work folder; empty: the build's
    QTest::addColumn<QString>("path");    // PATH; %DIR: an empty folder
    QTest::addColumn<QByteArray>("list"); // the content of %DIR/list.rfl, when not empty
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QStringList loose{"--convert", "--format", "0", "--output", "%OUT", "--report", "%REPORT", "%GOOD"};
    const QStringList list{"--convert", "--report", "%REPORT", "%DIR/list.rfl"};
    // PATH is an empty folder and the copy has no bin/ffmpeg beside it, so no encoder can be found
    // anywhere.
    QTest::addRow("no encoder beside the program nor on the PATH")
        << "no encoder"
        << "%DIR" << QByteArray() << loose << "Quelvid needs ffmpeg to convert";
    // This copy has bin/ffmpeg but no catalogue, and the empty home supplies none either.
    QTest::addRow("no catalogue") << "no catalogue" << SystemPath << QByteArray() << loose
                                  << "no format list found";
    QTest::addRow("missing list file") << QString() << SystemPath << QByteArray()
                                       << QStringList{"--convert", "%DIR/nowhere.rfl"} << "nowhere.rfl";
    // The XML breaks off inside an element, so the list cannot be parsed.
    QTest::addRow("malformed list") << QString() << SystemPath
                                    << QByteArray(
                                           "<?xml version=\"1.0\"?>\n<list><item><filename>%GOOD</filename>"
                                           "<format>0</format><path>%OUT/</path></item>\n<item><filen")
                                    << list << "Invalid Document";
    // A list row's format must be an index; the message names the bad value.
    QTest::addRow("list row with a format that is no number")
        << QString() << SystemPath
        << QByteArray(
               "<list><item><filename>%GOOD</filename><format>mp4</format><path>%OUT/</path></item></list>")
        << list << "mp4";
}

void tst_consoleConvert::cannotStart() {
    QFETCH(QString, program);
    QFETCH(QString, path);
    QFETCH(QByteArray, list);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("out")));
    QVERIFY(QDir().mkpath(dir.filePath("empty")));
    // The list text also goes through expand, so %GOOD and %OUT inside the XML become real paths;
    // expand takes a list, hence the one-element wrap.
    if (!list.isEmpty())
        QVERIFY(writeFile(dir.filePath("list.rfl"),
                          expand({QString::fromUtf8(list)}, dir.path()).first().toUtf8()));

    const QString executable = program.isEmpty() ? Program : work_.filePath(program + "/quelvid");
    const TRun run = runProgram(executable, expand(arguments, dir.path()), home_, dir.path(),
                                QString(path).replace("%DIR", dir.filePath("empty")));
    QVERIFY(run.Finished);
    QCOMPARE(run.ExitCode, 3);
    QVERIFY2(run.Err.startsWith("quelvid: ") && run.Err.contains(message), qPrintable(run.Err));
    QCOMPARE(entriesOf(dir.filePath("out")), QStringList());
}

void tst_consoleConvert::stopBySignal_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("exitCode");
    // The expected exit code is 128 plus the signal number: SIGTERM 15 gives 143, SIGINT 2 gives
    // 130, SIGHUP 1 gives 129, SIGQUIT 3 gives 131.
    QTest::addRow("SIGTERM") << int(SIGTERM) << 143;
    QTest::addRow("SIGINT") << int(SIGINT) << 130;
    QTest::addRow("SIGHUP") << int(SIGHUP) << 129;
    QTest::addRow("SIGQUIT") << int(SIGQUIT) << 131;
}

void tst_consoleConvert::stopBySignal() {
    QFETCH(int, signal);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QString report = dir.filePath("report.jsonl");
    const QString partial = out + "/long.mp4";

    QProcess process;
    // The slow home makes encoding run at playing speed, so the 60-second clip is still being
    // converted when the signal arrives.
    prepare(process, slowHome_, dir.path());
    // One at a time, so that the second item is never reached.
    process.start(Program, {"--convert", "--jobs", "1", "--format", "0", "--output", out, "--report", report,
                            long_, good_});
    QVERIFY(process.waitForStarted(10000));
    // The console half replaces the program in the same process; its encoder runs below it (under
    // the encoder guard, when the guard is there).
    const qint64 pid = process.processId();
    // Breadth first: the list grows while it is walked, so an index loop visits the appended
    // children too, where a range loop over a growing list would not be valid. For pid → guard →
    // ffmpeg it yields guard, then ffmpeg.
    const auto descendants = [&] {
        QList<qint64> all = childrenOf(pid);
        for (qsizetype i = 0; i < all.size(); ++i)
            all << childrenOf(all[i]);
        return all;
    };
    // The process name from /proc, trimmed of its trailing newline; empty when the process is
    // gone.
    const auto named = [](qint64 process) {
        QFile name(QStringLiteral("/proc/%1/comm").arg(process));
        return name.open(QIODevice::ReadOnly) ? name.readAll().trimmed() : QByteArray();
    };
    QList<qint64> encoders;
    // The comma operator first refreshes encoders and then tests it, so the pids kept for the
    // check after the stop are the ones found in the last poll, taken once an ffmpeg runs and the
    // output has bytes.
    QTRY_VERIFY_WITH_TIMEOUT(
        (encoders = descendants(),
         std::any_of(encoders.cbegin(), encoders.cend(), [&](qint64 p) { return named(p) == "ffmpeg"; })) &&
            QFileInfo(partial).size() > 0,
        20000);
    // Half a second more so the encoder has written past its first bytes.
    QTest::qWait(500);

    // Sent to the program's pid only, not to a process group, so passing the stop to the encoder
    // is left to the program.
    QCOMPARE(::kill(pid_t(pid), signal), 0);
    const TRun run = finish(process);
    QVERIFY2(run.Finished, qPrintable(run.Err));
    QCOMPARE(run.ExitCode, exitCode);
    // Every encoder was ended and reaped before the program went.
    for (qint64 encoder : encoders)
        QVERIFY2(!ProcessExists(encoder), qPrintable(QString::number(encoder)));
    // No process at all, the encoder or anything else, still has the output folder among its
    // arguments.
    QCOMPARE(processesMentioning(out), QList<qint64>());

    QVERIFY2(run.Err.contains("quelvid: 0 converted, 0 failed, 1 stopped, 1 not started; elapsed "),
             qPrintable(run.Err));
    QVERIFY2(
        run.Err.contains("[1/2] stopped " + long_ + ": stopped; the partial output was kept: " + partial),
        qPrintable(run.Err));
    QList<QJsonObject> lines;
    QVERIFY(readReport(report, lines));
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0]["status"].toString(), QStringLiteral("stopped"));
    QCOMPARE(lines[0]["output"].toString(), partial);
    // The encoder was ended the way that lets it finish its file: what it made so far plays.
    QVERIFY(hasVideoStream(partial));
    QCOMPARE(entriesOf(out), QStringList{"long.mp4"});
    QVERIFY(markersIn(out).isEmpty());
}

void tst_consoleConvert::stopWhileStalled_data() {
    QTest::addColumn<int>("signal");
    QTest::addRow("SIGTERM") << int(SIGTERM);
    QTest::addRow("SIGHUP") << int(SIGHUP);
}

// A main thread that never comes back to its event loop (as in an open() that never returns): a
// stop signal still ends the process within 2 s, with 128 + the signal, and its encoder is ended.
void tst_consoleConvert::stopWhileStalled() {
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    QProcess process;
    prepare(process, slowHome_, dir.path());
    // Read back and set again after prepare, because prepare sets the whole environment; the added
    // variable keeps the main thread from returning to its event loop.
    QProcessEnvironment environment = process.processEnvironment();
    environment.insert(QStringLiteral("QUELVID_FAULT_STALL_MAIN_THREAD"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(Program, {"--convert", "--jobs", "1", "--format", "0", "--output", out, long_});
    QVERIFY(process.waitForStarted(10000));
    // Waits until the encoder has written into the output before stalling matters.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out + "/long.mp4").size() > 0, 20000);
    // The encoder reports its progress twice a second; the first report stalls the main thread.
    QTest::qWait(1500);

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
    // Two seconds is the whole allowance for the stalled process to end.
    const TRun run = finish(process, 2000);
    QVERIFY2(run.Finished, qPrintable(QStringLiteral("still running after %1 ms").arg(clock.elapsed())));
    QCOMPARE(run.ExitCode, 128 + signal);
    QVERIFY2(run.Err.contains("stopped at once"), qPrintable(run.Err));
    // The encoder's guard ends it the careful way, a moment later.
    QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(out), QList<qint64>(), 5000);
}

void tst_consoleConvert::standardStreams_data() {
    // Inside bash, "${@:3}" is every argument from the third on, here the two clips.
    QTest::addColumn<QString>("command"); // bash; $0 the program, $1 the output folder, $2 the report
    QTest::addColumn<QString>("log");     // what reaches the test's standard error

    // <&- >&- 2>&- closes the program's standard input, output and error; it must still convert
    // both files, and the test gets an empty standard error.
    QTest::addRow("standard streams closed")
        << R"("$0" --convert --jobs 1 --format 0 --output "$1" --report "$2" "${@:3}" <&- >&- 2>&-)"
        << QString();
    // The reader goes after ten bytes: the rest of the log has no reader, the run goes on.
    QTest::addRow("log into a pipe that closes")
        << R"("$0" --convert --jobs 1 --format 0 --output "$1" --report "$2" "${@:3}" 2>&1 | head -c 10 >&2;
             exit "${PIPESTATUS[0]}")"
        << "[1/2] conv";
}

void tst_consoleConvert::standardStreams() {
    QFETCH(QString, command);
    QFETCH(QString, log);
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QString report = dir.filePath("report.jsonl");
    const TRun run =
        runProgram(QStringLiteral("/bin/bash"), {"-c", command, Program, out, report, good_, second_}, home_,
                   dir.path(), SystemPath, 60000);
    QVERIFY2(run.Finished, qPrintable(run.Err));
    // Both rows convert everything and exit 0, whatever happens to the log.
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Err, log);
    QCOMPARE(run.Out, QString());
    QList<QJsonObject> lines;
    QVERIFY(readReport(report, lines));
    QCOMPARE(lines.size(), 2);
    for (const QJsonObject& line : lines)
        QCOMPARE(line["status"].toString(), QStringLiteral("converted"));
    QVERIFY(hasVideoStream(out + "/good.mp4"));
    QVERIFY(hasVideoStream(out + "/second clip.mp4"));
}

// A report the disk no longer takes (here: the file size limit, which fails a write as a full disk
// does): the run stops, says why and fails; the report keeps only whole lines.
void tst_consoleConvert::reportCannotBeWritten() {
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QString report = dir.filePath("report.jsonl");
    // Exactly 1 MiB: 8 bytes of {"pad":" plus 1048565 x's plus the 3 bytes "}\n make 1048576.
    const QByteArray before = "{\"pad\":\"" + QByteArray(1024 * 1024 - 11, 'x') + "\"}\n";
    QVERIFY(writeFile(report, before));
    // prlimit caps file size at the report's current size, so the report cannot grow by a single
    // byte and its first write fails with EFBIG.
    const TRun run =
        runProgram(QStringLiteral("prlimit"),
                   {QStringLiteral("--fsize=%1").arg(before.size()), "--", Program, "--convert", "--jobs",
                    "1", "--format", "0", "--output", out, "--report", report, good_, second_},
                   home_, dir.path(), SystemPath, 60000);
    QVERIFY2(run.Finished, qPrintable(run.Err));
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains(QStringLiteral("quelvid: the report \"%1\" cannot be written: %2; stopping")
                                  .arg(report, QString::fromLocal8Bit(std::strerror(EFBIG)))),
             qPrintable(run.Err));
    // The run stopped after the failed write, so the second clip is not reported as converted.
    QVERIFY2(!run.Err.contains("[2/2] converted"), qPrintable(run.Err));
    // Byte for byte as before: nothing was appended, not even part of a line.
    QVERIFY(contentOf(report) == before);
}

// Control characters in a name are shown escaped in the log, one line per event; the report keeps
// the name as it is.
void tst_consoleConvert::controlCharactersInNames() {
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    // The name holds a newline, tab, escape, carriage return and DEL.
    const QString name = dir.filePath(QStringLiteral("two\nlines\t\x1b[31mred\r\x7f.avi"));
    QVERIFY(QFile::copy(good_, name));
    const QString report = dir.filePath("report.jsonl");
    const TRun run =
        runProgram(Program, {"--convert", "--format", "0", "--output", out, "--report", report, name}, home_,
                   dir.path(), SystemPath, 60000);
    QVERIFY2(run.Finished && run.ExitCode == 0, qPrintable(run.Err));
    // Each control character appears as a backslash escape: \n, \t, \x1b, \r, \x7f.
    const QString shown = dir.filePath(QStringLiteral("two\\nlines\\t\\x1b[31mred\\r\\x7f.avi"));
    QVERIFY2(run.Err.contains("[1/1] converting " + shown + u'\n'), qPrintable(run.Err));
    QVERIFY2(run.Err.contains("[1/1] converted " + shown + " -> "), qPrintable(run.Err));
    for (const QChar c : run.Err)
        QVERIFY2(c == u'\n' || (c.unicode() >= 0x20 && c.unicode() != 0x7f), qPrintable(run.Err));
    // Three lines in all: converting, converted and the summary; the newline in the name did not
    // split a line.
    QCOMPARE(run.Err.count(u'\n'), 3);
    QList<QJsonObject> lines;
    QVERIFY(readReport(report, lines));
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0]["input"].toString(), name);
    // The name is valid text, so unlike the Latin-1 name no raw-byte field is written.
    QVERIFY(!lines[0].contains("input_bytes"));
}

void tst_consoleConvert::terminal() {
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QString command = QStringList{shellQuoted(Program),
                                        "--convert",
                                        "--jobs",
                                        "1",
                                        "--format",
                                        "0",
                                        "--output",
                                        shellQuoted(out),
                                        shellQuoted(good_),
                                        shellQuoted(damaged_)}
                                .join(u' ');
    // script runs the command on a pseudo-terminal with its own log sent to /dev/null; -e makes
    // script exit with the command's code, and -q leaves out its start and end messages.
    const TRun run = runProgram(QStringLiteral("script"), {"-qec", command, "/dev/null"}, home_, dir.path());
    QVERIFY2(run.Finished, qPrintable(run.Err));
    QCOMPARE(run.ExitCode, 1);
    // On a terminal, standard error and output reach the same device, so everything arrives in
    // Out.
    const QString& shown = run.Out; // the terminal's output, standard error included
    // One status line rewritten in place, naming the item and its place in the run.
    QVERIFY2(shown.contains("\r\033[K[1/2] " + fileNameOf(good_)), qPrintable(shown));
    QVERIFY2(shown.contains("\r\033[K[2/2] " + fileNameOf(damaged_)), qPrintable(shown));
    // The status line carries the counts and the elapsed time, still under a minute here.
    QVERIFY2(shown.contains("converted, 0 failed  |  00:00:"), qPrintable(shown));
    // Failures and the summary stay; the plain per-item lines are for logs only.
    QVERIFY2(shown.contains("[2/2] failed " + damaged_ + ": "), qPrintable(shown));
    QVERIFY2(shown.contains("quelvid: 1 converted, 1 failed, 0 not started; elapsed "), qPrintable(shown));
    // The per-item converting and converted lines are left out on a terminal.
    QVERIFY2(!shown.contains("converting"), qPrintable(shown));
    QVERIFY2(!shown.contains("[1/2] converted"), qPrintable(shown));
    QVERIFY(hasVideoStream(out + "/good.mp4"));
}

void tst_consoleConvert::quiet_data() {
    QTest::addColumn<bool>("onTerminal");
    QTest::addColumn<bool>("withFailure");

    QTest::addRow("log, all converted") << false << false;
    QTest::addRow("log, one failed") << false << true;
    QTest::addRow("terminal, one failed") << true << true;
}

// With -q only failures and the summary are printed, on a terminal as in a log.
void tst_consoleConvert::quiet() {
    QFETCH(bool, onTerminal);
    QFETCH(bool, withFailure);
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QStringList inputs = withFailure ? QStringList{good_, damaged_} : QStringList{good_, second_};
    const QStringList arguments = QStringList{"--convert", "-q", "--format", "0", "--output", out} + inputs;

    TRun run;
    if (onTerminal) {
        QStringList command{shellQuoted(Program)};
        for (const QString& argument : arguments)
            command << shellQuoted(argument);
        run = runProgram(QStringLiteral("script"), {"-qec", command.join(u' '), "/dev/null"}, home_,
                         dir.path());
        // The terminal ends its lines with CRLF, so they are turned to \n and moved into Err,
        // letting the checks below cover both cases alike.
        run.Err = run.Out.replace("\r\n", "\n"); // the terminal ends its lines so
    } else {
        run = runProgram(Program, arguments, home_, dir.path());
    }
    QVERIFY2(run.Finished, qPrintable(run.Err));
    QCOMPARE(run.ExitCode, withFailure ? 1 : 0);
    // No carriage return at all: under -q there is no status line even on a terminal.
    QVERIFY2(!run.Err.contains(u'\r'), qPrintable(run.Err));
    const QStringList printed = run.Err.split(u'\n', Qt::SkipEmptyParts);
    QStringList expected;
    if (withFailure)
        expected << "[2/2] failed " + damaged_ + ": ";
    // The elapsed time starts with 00:00: because these short runs end within a minute.
    expected << QStringLiteral("quelvid: %1 converted, %2 failed, 0 not started; elapsed 00:00:")
                    .arg(withFailure ? 1 : 2)
                    .arg(withFailure ? 1 : 0);
    QCOMPARE(printed.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(printed[i].startsWith(expected[i]), qPrintable(printed[i]));
}

void tst_consoleConvert::shardsShareOneFolder() {
    // Twenty rows of one clip: every row wants the same output name in the same folder.
    const int rows = 20, shards = 4;
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QString list = dir.filePath("twenty.rfl");
    // Twenty copies of the same clip path.
    QVERIFY(writeList(list, QStringList(rows, good_), out));

    // Held by unique_ptr because QProcess, a QObject, can be neither copied nor moved.
    std::vector<std::unique_ptr<QProcess>> processes;
    // All four are started before any is waited on, so they run at the same time.
    for (int shard = 0; shard < shards; ++shard) {
        auto process = std::make_unique<QProcess>();
        prepare(*process, home_, dir.path());
        process->start(Program,
                       {"--convert", "--shard", QStringLiteral("%1/%2").arg(shard).arg(shards), "--report",
                        dir.filePath(QStringLiteral("report-%1.jsonl").arg(shard)), list});
        processes.push_back(std::move(process));
    }
    for (auto& process : processes) {
        const TRun run = finish(*process);
        QVERIFY2(run.Finished && run.ExitCode == 0, qPrintable(run.Err));
        QVERIFY2(run.Err.contains(
                     QStringLiteral("quelvid: %1 converted, 0 failed, 0 not started").arg(rows / shards)),
                 qPrintable(run.Err));
    }

    QSet<QString> reported;
    for (int shard = 0; shard < shards; ++shard) {
        QList<QJsonObject> lines;
        QVERIFY(readReport(dir.filePath(QStringLiteral("report-%1.jsonl").arg(shard)), lines));
        QCOMPARE(lines.size(), rows / shards);
        for (const QJsonObject& line : lines) {
            QCOMPARE(line["status"].toString(), QStringLiteral("converted"));
            QCOMPARE(line["input"].toString(), good_);
            reported.insert(fileNameOf(line["output"].toString()));
        }
    }
    const QStringList outputs = entriesOf(out);
    QCOMPARE(outputs.size(), rows);
    // Twenty lines give a set of twenty names equal to the folder's twenty entries, so no two rows
    // were given the same file.
    QCOMPARE(reported, QSet<QString>(outputs.begin(), outputs.end()));
    QVERIFY(markersIn(out).isEmpty());
    for (const QString& output : outputs)
        QVERIFY2(QFileInfo(out + u'/' + output).size() > 0, qPrintable(output));
}

void tst_consoleConvert::severalAtOnce_data() {
    QTest::addColumn<int>("jobs");
    QTest::addRow("2 at once") << 2;
    QTest::addRow("3 at once") << 3;
}

// A long clip first and short ones after, one of them damaged, at the speed they play: the short
// ones end beside the long one, each is counted as it ends, and the summary is right.
void tst_consoleConvert::severalAtOnce() {
    QFETCH(int, jobs);
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QString three = dir.filePath("three.avi");
    // Four seconds at playing speed, while the one-second clips finish earlier beside it on the
    // other jobs.
    QVERIFY(makeClip(three, 4));
    const QString report = dir.filePath("report.jsonl");
    const TRun run = runProgram(Program,
                                {"--convert", "--jobs", QString::number(jobs), "--format", "0", "--output",
                                 out, "--report", report, three, good_, damaged_, second_},
                                slowHome_, dir.path());
    QVERIFY2(run.Finished, qPrintable(run.Err));
    // Exit code 1 because the damaged clip failed.
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains("quelvid: 3 converted, 1 failed, 0 not started; elapsed "),
             qPrintable(run.Err));
    QList<QJsonObject> lines;
    QVERIFY(readReport(report, lines));
    QCOMPARE(lines.size(), 4);
    // The report follows the order in which rows end, so the longest clip, started first, is
    // written last.
    QCOMPARE(lines.last()["input"].toString(), three);
    QCOMPARE(lines.last()["status"].toString(), QStringLiteral("converted"));
    // The damaged clip left no output.
    QCOMPARE(entriesOf(out), (QStringList{"good.mp4", "second clip.mp4", "three.mp4"}));
}

// SIGTERM while two encoders run: both are ended and reaped, both rows count as stopped and keep
// what they made, and the row not reached counts as not started.
void tst_consoleConvert::stopWithSeveralAtOnce() {
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QString other = dir.filePath("other long.avi");
    // A second long clip, so two encoders run at the same time with two jobs; the good clip,
    // third, is never started.
    QVERIFY(QFile::copy(long_, other));
    QProcess process;
    prepare(process, slowHome_, dir.path());
    process.start(Program,
                  {"--convert", "--jobs", "2", "--format", "0", "--output", out, long_, other, good_});
    QVERIFY(process.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo(out + "/long.mp4").size() > 0 && QFileInfo(out + "/other long.mp4").size() > 0, 20000);
    QTest::qWait(500);
    QCOMPARE(::kill(pid_t(process.processId()), SIGTERM), 0);
    const TRun run = finish(process);
    QVERIFY2(run.Finished, qPrintable(run.Err));
    // A stop by SIGTERM exits with 128 + 15 = 143 even with several encoders.
    QCOMPARE(run.ExitCode, 128 + SIGTERM);
    QVERIFY2(run.Err.contains("quelvid: 0 converted, 0 failed, 2 stopped, 1 not started; elapsed "),
             qPrintable(run.Err));
    QCOMPARE(processesMentioning(out), QList<qint64>());
    QVERIFY(hasVideoStream(out + "/long.mp4"));
    QVERIFY(hasVideoStream(out + "/other long.mp4"));
}

// The state of a process ('R', 'S', 'T', ...); '?' when it is gone.
static char processState(qint64 pid) {
    // Reads the state letter, the field right after the process name.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray text = stat.readAll();
    const qsizetype at = text.lastIndexOf(')') + 2;
    // Without ')' in the text, lastIndexOf gives -1 and at becomes 1, which at > 1 refuses; at <
    // size keeps the index inside the text.
    return at > 1 && at < text.size() ? text[at] : '?';
}

// Every process below `pid`, and the encoders (ffmpeg) among them.
static QList<qint64> descendantsOf(qint64 pid) {
    // The same breadth-first walk as in stopBySignal: the list grows as it is walked.
    QList<qint64> all = childrenOf(pid);
    for (qsizetype i = 0; i < all.size(); ++i)
        all << childrenOf(all[i]);
    return all;
}
// Matched by process name from /proc, trimmed of its newline.
static QList<qint64> encodersBelow(qint64 pid) {
    QList<qint64> found;
    for (qint64 process : descendantsOf(pid)) {
        QFile name(QStringLiteral("/proc/%1/comm").arg(process));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "ffmpeg")
            found << process;
    }
    return found;
}

// Ctrl+Z (SIGTSTP) pauses the encoders and then stops the command itself; SIGCONT (fg) lets them all
// go on, and every file is converted to its full length.
void tst_consoleConvert::pauseAndGoOn() {
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QString three = dir.filePath("three.avi");
    QVERIFY(makeClip(three, 3));
    QProcess process;
    prepare(process, slowHome_, dir.path());
    process.start(Program, {"--convert", "--jobs", "1", "--format", "0", "--output", out, three, good_});
    QVERIFY(process.waitForStarted(10000));
    const qint64 pid = process.processId();
    QTRY_VERIFY_WITH_TIMEOUT(!encodersBelow(pid).isEmpty() && QFileInfo(out + "/three.mp4").size() > 0,
                             20000);

    // SIGTSTP to the program only; pausing the encoders is left to the program.
    QCOMPARE(::kill(pid_t(pid), SIGTSTP), 0);
    const auto allPaused = [&] {
        const QList<qint64> encoders = encodersBelow(pid);
        // The non-empty check is needed because all_of is true on an empty list, so a vanished
        // encoder would otherwise pass as paused.
        return processState(pid) == 'T' && !encoders.isEmpty() &&
               std::all_of(encoders.cbegin(), encoders.cend(),
                           [](qint64 p) { return processState(p) == 'T'; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allPaused(), 5000);
    // The output size must stay the same over 1.5 s, showing the paused encoder wrote nothing.
    const qint64 size = QFileInfo(out + "/three.mp4").size();
    QTest::qWait(1500);
    QVERIFY(allPaused());
    QCOMPARE(QFileInfo(out + "/three.mp4").size(), size);

    // SIGCONT to the program only; it must let its encoders go on as well.
    QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
    QTRY_VERIFY_WITH_TIMEOUT(processState(pid) != 'T' && !encodersBelow(pid).isEmpty() &&
                                 processState(encodersBelow(pid).first()) != 'T',
                             5000);
    const TRun run = finish(process, 60000);
    QVERIFY2(run.Finished, qPrintable(run.Err));
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Err.contains("quelvid: paused\n") && run.Err.contains("quelvid: going on\n"),
             qPrintable(run.Err));
    QVERIFY2(run.Err.contains("quelvid: 2 converted, 0 failed, 0 not started; elapsed "),
             qPrintable(run.Err));
    QProcess probe;
    probe.start(QStringLiteral(QUELVID_FFPROBE),
                {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", out + "/three.mp4"});
    QVERIFY(probe.waitForFinished(30000));
    const double duration = probe.readAllStandardOutput().trimmed().toDouble();
    // Within 0.35 s of three seconds: the pause neither cut the clip short nor lengthened it.
    QVERIFY2(qAbs(duration - 3.0) < 0.35, qPrintable(QString::number(duration)));
    QVERIFY(hasVideoStream(out + "/good.mp4"));
}

// SIGUSR1: the running file is converted to its end, no further one starts, and the command ends
// with its summary, the rest counted as not started; not everything was converted, so it exits 1.
void tst_consoleConvert::finishOnSigusr1() {
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QString three = dir.filePath("three.avi");
    // A three-second clip first, then two more that SIGUSR1 must keep from starting.
    QVERIFY(makeClip(three, 3));
    const QString report = dir.filePath("report.jsonl");
    QProcess process;
    prepare(process, slowHome_, dir.path());
    process.start(Program, {"--convert", "--jobs", "1", "--format", "0", "--output", out, "--report", report,
                            three, good_, second_});
    QVERIFY(process.waitForStarted(10000));
    const qint64 pid = process.processId();
    QTRY_VERIFY_WITH_TIMEOUT(!encodersBelow(pid).isEmpty() && QFileInfo(out + "/three.mp4").size() > 0,
                             20000);
    QCOMPARE(::kill(pid_t(pid), SIGUSR1), 0);
    const TRun run = finish(process, 60000);
    QVERIFY2(run.Finished, qPrintable(run.Err));
    // Exit code 1 because two files were not started.
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains("quelvid: finishing the running files; no further file will start (SIGUSR1)"),
             qPrintable(run.Err));
    QVERIFY2(
        run.Err.contains("quelvid: finished the running files and started no more (SIGUSR1): 2 not started"),
        qPrintable(run.Err));
    QVERIFY2(run.Err.contains("quelvid: 1 converted, 0 failed, 2 not started; elapsed "),
             qPrintable(run.Err));
    QList<QJsonObject> lines;
    QVERIFY(readReport(report, lines));
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0]["status"].toString(), QStringLiteral("converted"));
    // Only the file that was running when the signal came.
    QCOMPARE(entriesOf(out), QStringList{"three.mp4"});
    QVERIFY(hasVideoStream(out + "/three.mp4"));
}

void tst_consoleConvert::commandLineLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("english"); // empty: the window program's text, from LANG=C

    // An option error in the console half prints its message and then the usage text.
    const QString consoleError = "quelvid: unknown option '--frobnicate'\n" + ConsoleUsageText();
    // Eight languages with four rows each give thirty-two rows.
    for (const char* language : {"de", "fr", "es", "it", "pt_BR", "ru", "pl", "zh_CN"}) {
        QTest::addRow("%s quelvid --help", language) << language << QStringList{"--help"} << 0 << QString();
        QTest::addRow("%s quelvid --frobnicate", language)
            << language << QStringList{"--frobnicate", "x.rfl"} << 2 << QString();
        QTest::addRow("%s quelvid --convert --help", language)
            << language << QStringList{"--convert", "--help"} << 0 << ConsoleHelpText();
        QTest::addRow("%s quelvid --convert --frobnicate", language)
            << language << QStringList{"--convert", "--frobnicate"} << 2 << consoleError;
    }
}

// The help, usage and option errors speak the language of the locale, with the option names and
// placeholders as they are typed, and no wider than the English where it fits a terminal; a locale
// of C means the English texts exactly.
void tst_consoleConvert::commandLineLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, english);
    // Each "NAME=value" is split at its first '='; section(u'=', 1) keeps everything after it, so
    // a value holding '=' survives.
    const auto run = [&](const QStringList& variables) {
        QProcess process;
        prepare(process, home_, work_.path());
        QProcessEnvironment environment = process.processEnvironment();
        for (const QString& variable : variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        process.setProcessEnvironment(environment);
        process.start(Program, arguments);
        // A program that does not start gives a default TRun, which fails the Finished check
        // below.
        return process.waitForStarted(10000) ? finish(process) : TRun{};
    };
    // Help exits 0 and goes to standard output; an option error exits 2 and goes to standard
    // error.
    const auto text = [exitCode](const TRun& done) { return exitCode == 0 ? done.Out : done.Err; };

    // Three runs: no locale variables at all; LANG=C with LANGUAGE set, which must still give
    // English; and a UTF-8 English locale with LANGUAGE set, which must give the translation.
    const TRun plain = run({});
    const TRun c = run({"LANG=C", "LANGUAGE=" + language});
    const TRun translated = run({"LANG=en_US.UTF-8", "LANGUAGE=" + language});
    for (const TRun* done : {&plain, &c, &translated}) {
        QVERIFY(done->Finished);
        QCOMPARE(done->ExitCode, exitCode);
        // The other stream stays empty in every run.
        QCOMPARE(exitCode == 0 ? done->Err : done->Out, QString());
    }
    if (english.isEmpty()) {
        // For the window program's rows, the English text is the one printed with no locale set.
        english = text(plain);
        QVERIFY2(english.startsWith(exitCode == 0 ? "Usage: quelvid [--help]"
                                                  : "quelvid: unknown option '--frobnicate'\nUsage: "),
                 qPrintable(english));
    }
    QCOMPARE(text(plain), english);
    QCOMPARE(text(c), english);

    const QString words = text(translated);
    // The translation must differ from the English and must not keep the English "Usage:".
    QVERIFY2(words != english, qPrintable(words));
    QVERIFY2(!words.contains(QLatin1String("Usage:")), qPrintable(words));
    QCOMPARE(words.endsWith(u'\n'), true);
    // Each option name and placeholder of the English text appears unchanged in the translation.
    for (const QString& word : untranslatedWords(english))
        QVERIFY2(untranslatedWords(words).contains(word), qPrintable(word + QStringLiteral(" in\n") + words));
    // The limit is 80 columns, or the English width when that is larger: with English 72 wide a
    // translation may reach 80, with English 95 wide it may reach 95.
    QVERIFY2(widestLine(words) <= std::max(80, widestLine(english)), qPrintable(words));
}

// QCoreApplication only, so the test itself needs no display either.
QTEST_GUILESS_MAIN(tst_consoleConvert)
#include "tst_consoleConvert.moc"
