// `quelvid --convert FOLDER`: every video and sound file below the folder, converted into the same
// subfolders below --output, or beside each original with --output-beside; a subfolder that cannot
// be read is one log line and the rest goes on. The built program, with the real ffmpeg.

#include "deepFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the built quelvid as a child process through runProgram, with an environment reduced to
// PATH and HOME, and checks its exit code, its standard error and the .mp4 files it leaves behind.
// initTestCase must run first: it makes clip_ with ffmpeg, and makeTree copies clip_ into every
// tree. Each conversion test builds its own tree in a fresh temporary folder. Only home_ and clip_
// are shared, and both live in work_. filesBelow turns the outputs into sorted relative paths, so
// they can be compared with the expected list of each row.
const QString Program = QStringLiteral(QUELVID_BUILD_DIR "/quelvid");

// Finished stays false and ExitCode stays -1 when the process never starts.
struct TRun {
    bool Finished = false;
    int ExitCode = -1;
    QString Err;
};

// As a script runs it: nothing in the environment but PATH and HOME.
TRun runProgram(const QStringList& arguments, const QString& home, const QString& folder) {
    QProcess process;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), home);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(Program, arguments);
    TRun run;
    if (!process.waitForStarted(10000))
        return run;
    // A crash, or a run longer than 120 seconds, leaves Finished false. The exit code and standard
    // error are still read afterwards.
    run.Finished = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    run.ExitCode = process.exitCode();
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Returns true only when the file opens and its single byte is written.
bool writeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// The files below a folder, hidden ones too, by their path below it, sorted.
QStringList filesBelow(const QString& folder, const QString& suffix) {
    QStringList files;
    // QDir::Hidden is included so that a hidden clip converted by mistake would show up in the
    // comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(suffix))
            files << path.mid(folder.size() + 1);
    }
    // The sort uses plain character order, so "day 2/c.mp4" comes before "day1/b.mp4", because a
    // space sorts before '1'.
    files.sort();
    return files;
}

} // namespace

class tst_consoleFolders : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void convertsATree_data();
    void convertsATree();
    void unreadableSubfolderIsOneLine();
    void usageErrors_data();
    void usageErrors();

private:
    // A tree of three clips (one at the top, two in subfolders), a hidden clip and a text file.
    bool makeTree(const QString& tree) const;

    // Holds home_ and clip_ for the whole run, and is the working folder for usageErrors.
    QTemporaryDir work_;
    QString home_;
    // A one-second 64x48 AVI with mpeg4 video and PCM sound, made by ffmpeg in initTestCase.
    QString clip_;
};

void tst_consoleFolders::initTestCase() {
    QVERIFY(work_.isValid());
    home_ = work_.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home_));
    clip_ = work_.filePath(QStringLiteral("clip.avi"));
    // -nostdin keeps ffmpeg from reading the test's standard input, and -y lets it overwrite an
    // existing clip_.
    QCOMPARE(QProcess::execute(QStringLiteral(QUELVID_FFMPEG),
                               {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                "testsrc=size=64x48:rate=10:duration=1", "-f", "lavfi", "-i",
                                "sine=frequency=440:sample_rate=8000:duration=1", "-c:v", "mpeg4", "-c:a",
                                "pcm_s16le", "-f", "avi", clip_}),
             0);
}

bool tst_consoleFolders::makeTree(const QString& tree) const {
    // The steps are chained with &&, so the first failure stops the rest and returns false.
    return QDir().mkpath(tree + "/day1") && QDir().mkpath(tree + "/day 2") &&
           QDir().mkpath(tree + "/.hidden") && QFile::copy(clip_, tree + "/a.avi") &&
           QFile::copy(clip_, tree + "/day1/b.avi") && QFile::copy(clip_, tree + "/day 2/c.avi") &&
           QFile::copy(clip_, tree + "/.hidden/d.avi") && writeFile(tree + "/notes.txt");
}

void tst_consoleFolders::convertsATree_data() {
    QTest::addColumn<QStringList>("arguments"); // %TREE and %OUT stand for the tree and the output folder
    QTest::addColumn<QString>("where");         // where the outputs are looked for: "out" or "tree"
    QTest::addColumn<QStringList>("outputs");   // every .mp4 file there afterwards
    // None of the rows lists .hidden/d.avi or notes.txt, so a hidden folder and a file that is not
    // a clip must both be skipped.
    QTest::addRow("mirrored below --output") << QStringList{"--output", "%OUT", "%TREE"} << "out"
                                             << QStringList{"a.mp4", "day 2/c.mp4", "day1/b.mp4"};
    QTest::addRow("mirrored below --output, the folder with a trailing slash")
        << QStringList{"--output=%OUT", "%TREE/"} << "out"
        << QStringList{"a.mp4", "day 2/c.mp4", "day1/b.mp4"};
    QTest::addRow("beside each original") << QStringList{"--output-beside", "%TREE"} << "tree"
                                          << QStringList{"a.mp4", "day 2/c.mp4", "day1/b.mp4"};
    QTest::addRow("a loose file beside its original")
        << QStringList{"--output-beside", "%TREE/day1/b.avi"} << "tree" << QStringList{"day1/b.mp4"};
}

void tst_consoleFolders::convertsATree() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, where);
    QFETCH(QStringList, outputs);
    QTemporaryDir dir;
    const QString tree = dir.filePath(QStringLiteral("trip"));
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(makeTree(tree));
    QVERIFY(QDir().mkpath(out));
    arguments.replaceInStrings(QStringLiteral("%TREE"), tree);
    arguments.replaceInStrings(QStringLiteral("%OUT"), out);
    // Every row gets "--convert --format 0" in front of its own arguments, and the child runs with
    // dir as its working folder.
    const TRun run = runProgram(QStringList{"--convert", "--format", "0"} + arguments, home_, dir.path());
    QVERIFY2(run.Finished, qPrintable(run.Err));
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    // The summary count comes from the row. Three outputs expect "quelvid: 3 converted, 0 failed",
    // and the loose-file row expects "1 converted".
    QVERIFY2(run.Err.contains(QStringLiteral("quelvid: %1 converted, 0 failed").arg(outputs.size())),
             qPrintable(run.Err));
    const QString folder = where == "out" ? out : tree;
    QCOMPARE(filesBelow(folder, QStringLiteral(".mp4")), outputs);
    // An empty suffix matches every file, so the output folder must hold the .mp4 files and
    // nothing else.
    if (where == "out")
        QCOMPARE(filesBelow(out, QString()), outputs);
    // The first row is the file at the top: the natural order of the relative paths.
    if (outputs.size() == 3)
        QVERIFY2(run.Err.contains("[1/3] converted " + tree + "/a.avi -> " + folder + "/a.mp4"),
                 qPrintable(run.Err));
}

void tst_consoleFolders::unreadableSubfolderIsOneLine() {
    QTemporaryDir dir;
    const QString tree = dir.filePath(QStringLiteral("trip"));
    QVERIFY(makeTree(tree));
    // The checks below expect a folder under day1, starting with "ddd", whose reading fails with
    // "File name too long".
    QVERIFY(MakeTooDeep(QFile::encodeName(tree + "/day1")));
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const TRun run = runProgram({"--convert", "--format", "0", "--output", out, tree}, home_, dir.path());
    QVERIFY2(run.Finished, qPrintable(run.Err));
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    // Exactly one line may mention the unreadable folder, however deep its contents go.
    const QStringList lines = run.Err.split(u'\n').filter(QStringLiteral("cannot be read"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith("quelvid: the folder \"" + tree + "/day1/ddd"), qPrintable(lines[0]));
    QVERIFY2(lines[0].endsWith(QStringLiteral("(File name too long); its files are left out")),
             qPrintable(lines[0]));
    // The readable clips, including day1/b.avi beside the deep folder, are still converted, and
    // the exit code stays 0.
    QCOMPARE(filesBelow(out, QStringLiteral(".mp4")), QStringList({"a.mp4", "day 2/c.mp4", "day1/b.mp4"}));
    // The tree is deleted with rm -rf before dir goes out of scope, and the removal must succeed.
    QCOMPARE(QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), tree}), 0);
}

void tst_consoleFolders::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addRow("--output and --output-beside")
        << QStringList{"--convert", "--format", "0", "--output", "/tmp", "--output-beside", "x/"}
        << "--output and --output-beside do not go together";
    QTest::addRow("--output-beside with --list-formats") << QStringList{"--list-formats", "--output-beside"}
                                                         << "--list-formats takes no other options or files";
    // Without --format, the folder argument is taken as a list file, so it is rejected for not
    // being a .rfl.
    QTest::addRow("a folder needs a format")
        << QStringList{"--convert", "--output-beside", "videos/"} << "'videos/' is not a list file (.rfl)";
}

void tst_consoleFolders::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const TRun run = runProgram(arguments, home_, work_.path());
    QVERIFY(run.Finished);
    // Each of these usage errors must exit with code 2, and the message must begin the standard
    // error.
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Err.startsWith("quelvid: " + error), qPrintable(run.Err));
}

QTEST_GUILESS_MAIN(tst_consoleFolders)
#include "tst_consoleFolders.moc"
