/*
 * Drives the conversion driver TCommand end to end against real and scripted encoders. Each test
 * fills a plain item list with rows (input, catalogue format, output folder), starts a driver on
 * it, lets a TDriverRecorder wait for OnComplete, and then checks row statuses, outcomes, the
 * files left in the output folders and the order of events. The helpers in the anonymous namespace
 * replace PATH, the format catalogue or the encoder and prober binaries with shell scripts. That
 * makes it possible to force missing tools, signals, time-outs, stops, hostile file names and
 * files that appear mid-run. Clips are generated once in initTestCase and copied under per-test
 * names. The cleanup slot makes every test fail if it leaves a child process behind.
 */
#include "engine/command.h"
#include "engine/overwriteManager.h"
#include "platform/dialogSeam.h"
#include "platform/itemList.h"

#include "encoderFixture.h"
#include "itemRows.h"
#include "processProbe.h"

#include <QDateTime>
#include <QDirIterator>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

namespace {

// Everything the driver reports, in order: "progress:<percent>", "complete:<true|false>".
struct TDriverRecorder {
    // Appended to by both callbacks in the order the driver calls them, so comparing against a
    // literal list checks the order as well as the content.
    QStringList Events;
    bool Complete = false;
    // Captured inside OnComplete rather than afterwards, so it is true only if the driver has
    // already reset itself (idle, stopped, index 0, zero elapsed seconds) before announcing
    // completion.
    bool IdleAtComplete = false;

    // Overwrites the driver's OnProgress and OnComplete with lambdas holding this recorder's
    // address, so the recorder must outlive every callback the driver may still make.
    void Bind(TCommand& driver) {
        driver.OnProgress = [this](TCommand*, quint32 percent) {
            Events << QStringLiteral("progress:%1").arg(percent);
        };
        // stopped is the flag the driver passes; the stop tests expect it false when the stop hit
        // the last row.
        driver.OnComplete = [this](TCommand* sender, bool stopped) {
            Events << QStringLiteral("complete:%1").arg(stopped ? "true" : "false");
            IdleAtComplete = sender->IsIdle() && sender->Stopped() && sender->CurrentIndex() == 0 &&
                             sender->ElapsedSeconds() == 0;
            Complete = true;
        };
    }
};

// Walks top-level siblings only, from GetFirst onward, giving one Status per row in list order;
// nested rows would not appear.
QList<qint32> statuses(const TPlainItemList& tree) {
    QList<qint32> result;
    for (PVirtualNode node = tree.GetFirst(); node; node = tree.GetNextSibling(node))
        result << tree.GetNodeData(node)->Status;
    return result;
}

// True when no row is still flagged Running and every row's AnimationStep is back at 0; the driver
// is expected to clear both on each row it ends.
bool allAtRest(const TPlainItemList& tree) {
    for (PVirtualNode node = tree.GetFirst(); node; node = tree.GetNextSibling(node)) {
        if (tree.GetNodeData(node)->ItemData.Running || tree.GetNodeData(node)->ItemData.AnimationStep != 0)
            return false;
    }
    return true;
}

// PATH set for the life of the object, for the encoder look-up.
class TPathOverride {
public:
    // Keeps the old PATH bytes and restores them in the destructor, so overrides made in nested
    // scopes unwind in reverse order.
    explicit TPathOverride(const QString& path) : previous_(qgetenv("PATH")) {
        qputenv("PATH", path.toLocal8Bit());
    }
    ~TPathOverride() { qputenv("PATH", previous_); }

private:
    // PATH as it was at construction, written back on destruction.
    QByteArray previous_;
};

// The fixture's catalogue plus a third format that gives up at the first damaged packet of its input
// (after it has begun writing its output).
class TStrictCatalogue {
public:
    // Index of the third entry of the catalogue text below, counting from 0.
    enum { fmtStrict = 2 };
    // The strict entry also encodes sound, unlike the two entries before it, so its run covers
    // both streams of the clip before the damage is hit.
    explicit TStrictCatalogue(const TEncoderFixture& fixture)
        : catalogue_(fixture.Folder() + "strict-command",
                     "  <entry><format>MP4 quick</format><params>-nostdin -n -c:v mpeg4 -q:v 8</params>"
                     "<ext>mp4</ext></entry>\n"
                     "  <entry><format>MP4 real time</format><params>-nostdin -n -vf realtime -c:v mpeg4"
                     "</params><ext>mp4</ext></entry>\n"
                     "  <entry><format>MP4 strict</format><params>-nostdin -n -xerror -c:v mpeg4 -q:v 8 "
                     "-c:a aac -b:a 32k</params><ext>mp4</ext></entry>\n") {}

private:
    // Holds the replaced catalogue for this object's lifetime.
    TCatalogueOverride catalogue_;
};

// The fixture's catalogue replaced by formats of every shape: sound only (-vn), no sound (-an), a DVD
// (-target) and a video format; and a fake encoder that notes each run (its input's file name) and
// writes its output.
class TShapeCatalogue {
public:
    // Indices follow the order of the entries in the catalogue text, counting from 0.
    enum { fmtSound = 0, fmtPicture = 1, fmtDisc = 2, fmtVideo = 3 };
    // runs_ names a file in the fixture folder that the marking encoder appends to; it is never
    // created here, so it exists only once an encoder has run.
    explicit TShapeCatalogue(const TEncoderFixture& fixture)
        : runs_(fixture.Folder() + "runs"),
          catalogue_(fixture.Folder() + "shape-command",
                     "  <entry><format>Sound</format><params>-nostdin -n -vn -sn -c:a libmp3lame</params>"
                     "<ext>mp3</ext></entry>\n"
                     "  <entry><format>Picture</format><params>-nostdin -n -an -sn</params>"
                     "<ext>gif</ext></entry>\n"
                     "  <entry><format>Disc</format><params>-nostdin -n -sn -target pal-dvd</params>"
                     "<ext>mpg</ext></entry>\n"
                     "  <entry><format>Video</format><params>-nostdin -n -c:v mpeg4 -c:a aac</params>"
                     "<ext>mp4</ext></entry>\n") {}

    // The fake encoder's script: notes the run, then does `tail` (by default: writes its output).
    QByteArray MarkingEncoder(const QByteArray& tail = "printf x > \"$out\"\n") const {
        // The script treats its last argument as the output and strips a leading "file:". It then
        // takes the first "file:" argument, which is the input because it comes before the output,
        // and appends that argument's base name to the runs file before running the tail. Example:
        // "... -i file:/in/clip.avi ... file:/out/clip.mp4" appends "clip.avi".
        return "for last; do :; done\nout=\"${last#file:}\"\n"
               "for a; do case \"$a\" in file:*) n=\"${a#file:}\"; echo \"${n##*/}\" >> '" +
               runs_.toUtf8() + "'; break;; esac; done\n" + tail;
    }
    // The input of every encoder run so far, by file name.
    QStringList EncoderRuns() const {
        // A runs file that cannot be opened means no encoder has run yet, which reads as an empty
        // list.
        QFile file(runs_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // SkipEmptyParts drops the empty piece after the final newline, so N runs give exactly N
        // names.
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString runs_;
    TCatalogueOverride catalogue_;
};

// A loopback listener that counts every connection made to it.
class TConnectionWatch {
public:
    // Listens on a system-chosen loopback port; if listen fails the port reads as 0, which the
    // caller checks.
    TConnectionWatch() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // Drains every pending connection each time the signal fires, because one signal may
            // stand for several queued connections.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections_;
                // abort drops the connection without a graceful close, so a client gets no data
                // and does not linger; the count is all that matters.
                socket->abort();
                socket->deleteLater();
            }
        });
    }
    quint16 Port() const { return server_.serverPort(); }
    // Connections so far; takes in those the system has already queued.
    int Connections() {
        // Polls without waiting and then runs pending events, so connections the system already
        // accepted are counted before returning.
        server_.waitForNewConnection(0);
        QCoreApplication::processEvents();
        return connections_;
    }

private:
    QTcpServer server_;
    int connections_ = 0;
};

// Writes a shell script as a fake encoder (argv capture, exit codes, faults); executable or not.
bool writeScript(const QString& path, const QByteArray& body, bool executable = true) {
    // The body is written after a "#!/bin/sh" line; a failed open or write returns false and skips
    // the permission step.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body) < 0)
        return false;
    file.close();
    // With executable false the permissions are left as created, which gives a bundled encoder
    // that exists but cannot be run.
    return !executable || file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// Returns a shared, default-constructed outcome for rows that have none yet, so tests can read
// Reason, OutputFile or Permille without null checks; the static lives for the whole program, so
// the reference stays valid.
const TItemOutcome& outcomeOf(const TPlainItemList& tree, PVirtualNode node) {
    static const TItemOutcome none;
    const TItemOutcome* outcome = tree.GetNodeData(node)->ItemData.Outcome.get();
    return outcome ? *outcome : none;
}

// Plain files only, sorted by name, so results can be compared with literal ordered lists; folders
// left in the output folder are not listed.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Each private slot is one test case run by QTest; slots ending in _data supply the rows for the
// slot of the same name.
class TestCommand : public QObject {
    Q_OBJECT

    QTemporaryDir clips_;
    // Paths of the generated clips, filled in initTestCase and copied by input() rather than
    // converted in place.
    QString shortClip_, longClip_, mediumClip_;

    // A copy of a generated clip under a name of the test's choice.
    QString input(const QString& clip, const QString& name, const QString& folder = QString()) {
        // Copies go to clips_/in unless a folder is given; mkpath makes the folder if it is
        // missing.
        const QString dir = folder.isEmpty() ? clips_.filePath("in") : folder;
        QDir().mkpath(dir);
        const QString path = dir + u'/' + name;
        // QFile::copy refuses to overwrite, so an earlier copy under the same name is removed
        // first.
        QFile::remove(path);
        if (!QFile::copy(clip, path))
            qWarning("cannot copy %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase() {
        // Test mode sends standard locations to test folders, so removing the videos folder in
        // theDefaultFolderIsMadeWhenNeeded touches no real user data.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(clips_.isValid());
        shortClip_ = clips_.filePath("short.avi");
        mediumClip_ = clips_.filePath("medium.avi");
        longClip_ = clips_.filePath("long.avi");
        // Clips of 0.5, 2.5 and 6 seconds: the short one converts quickly, and the long one under
        // the real-time format keeps an encoder busy long enough to be stopped mid-row.
        QVERIFY(TEncoderFixture::MakeClip(shortClip_, 0.5));
        QVERIFY(TEncoderFixture::MakeClip(mediumClip_, 2.5));
        QVERIFY(TEncoderFixture::MakeClip(longClip_, 6));
        // An input with a picture and no sound, and one with sound and no picture.
        QCOMPARE(
            QProcess::execute(QStringLiteral(QUELVID_FFMPEG),
                              {"-nostdin", "-v", "error", "-f", "lavfi", "-i", "testsrc=size=32x24:rate=5",
                               "-t", "0.4", "-c:v", "ffv1", clips_.filePath("picture.mkv")}),
            0);
        // A sound-only FLAC clip of 0.4 s; together with picture.mkv it feeds the tests of targets
        // that cannot hold their input.
        QCOMPARE(QProcess::execute(QStringLiteral(QUELVID_FFMPEG),
                                   {"-nostdin", "-v", "error", "-f", "lavfi", "-i", "sine=sample_rate=8000",
                                    "-t", "0.4", clips_.filePath("sound.flac")}),
                 0);
    }
    // Runs after every test: waits until no child process remains, so a leaked encoder or prober
    // fails the test that left it.
    void cleanup() { QTRY_VERIFY(ChildProcesses().isEmpty()); }

    // The expected percentages truncate done/total: three rows give 1*100/3 = 33 and 2*100/3 = 66,
    // not 67; one event follows each row and a single complete:false comes at the end.
    void progressIsReportedOncePerItem_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("one item") << 1 << QStringList{"progress:100", "complete:false"};
        QTest::addRow("three items") << 3
                                     << QStringList{"progress:33", "progress:66", "progress:100",
                                                    "complete:false"};
        QTest::addRow("four items") << 4
                                    << QStringList{"progress:25", "progress:50", "progress:75",
                                                   "progress:100", "complete:false"};
    }
    void progressIsReportedOncePerItem() {
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        TEncoderFixture fixture;
        TPlainItemList tree;
        QStringList outputs;
        for (int i = 0; i < count; ++i) {
            // Distinct input names give distinct outputs clip0.mp4, clip1.mp4 and so on, which the
            // check on the convert folder lists in name order.
            addItem(tree, input(shortClip_, QStringLiteral("clip%1.avi").arg(i)), TEncoderFixture::fmtQuick);
            outputs << QStringLiteral("clip%1.mp4").arg(i);
        }
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        // Start returns at once with the driver busy and not stopped; the conversion itself goes
        // on in the event loop that QTRY spins.
        driver.Start();
        QVERIFY(!driver.Stopped());
        QVERIFY(!driver.IsIdle());
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QCOMPARE(recorder.Events, expected);
        QVERIFY(recorder.IdleAtComplete);
        // Every row ends converted, and the list has count rows in total.
        QCOMPARE(statuses(tree), QList<qint32>(count, stConverted));
        QVERIFY(allAtRest(tree));
        // A blank output folder means convert/ in the program's folder.
        QCOMPARE(filesIn(fixture.ConvertFolder()), outputs);
        // Only the last output is opened by a player check; the earlier ones are only checked for
        // being present.
        QVERIFY(TEncoderFixture::IsPlayable(fixture.ConvertFolder() + outputs.last()));
    }

    void commandLineIsBuiltFromTheItem() {
        TEncoderFixture fixture;
        TPlainItemList tree;
        const QString in = input(shortClip_, "clip.avi");
        PVirtualNode node = addItem(tree, in, TEncoderFixture::fmtQuick);
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        QList<PVirtualNode> started;
        // Checked inside the callback, so this fails if the driver announces a row before setting
        // its status.
        driver.OnItemStarted = [&](TCommand*, PVirtualNode startedNode) {
            // Announced once the row shows as converting.
            QCOMPARE(tree.GetNodeData(startedNode)->Status, stConverting);
            started << startedNode;
        };
        driver.Start();

        // The bundled encoder path under the fixture folder, the one the fixture installs by
        // default.
        const QByteArray encoder = (fixture.Folder() + "bin/ffmpeg").toUtf8();
        const QByteArray params = CommandManager->GetParams(TEncoderFixture::fmtQuick);
        const QByteArray output = (fixture.ConvertFolder() + "clip.mp4").toUtf8();
        QCOMPARE(driver.EncoderPath(), encoder);
        // CommandLine is the readable form shown to users: the quoted encoder, "-i" and the quoted
        // input, the catalogue parameters as written, then the quoted output. Arguments, checked
        // next, is what is actually run.
        QCOMPARE(driver.Runner()->CommandLine,
                 "\"" + encoder + "\" -i \"" + in.toUtf8() + "\" " + params + " \"" + output + "\"");
        // The encoder is told to open local files only: both names as "file:" names, the input
        // under a protocol whitelist. The output was made before the encoder starts, and the encoder
        // writes into that very file (told to replace it, so never asking) through a private link
        // that bears the output's name.
        QStringList words = QString::fromUtf8(params).split(u' ');
        // The catalogue's -n is dropped and -y goes right after the encoder, because the driver
        // has already created the output file that the encoder must write into.
        words.removeAll("-n");
        QStringList arguments =
            QStringList{QString::fromUtf8(encoder), "-y", "-protocol_whitelist", "file", "-i", "file:" + in}
            << words;
        const QStringList actual = driver.Runner()->Arguments;
        // Every argument but the last is compared exactly; the last is the private link, whose
        // folder changes from run to run.
        QCOMPARE(actual.mid(0, actual.size() - 1), arguments);
        // mid(5) strips the five characters of "file:", leaving the link's own path.
        const QString link = actual.last().mid(5);
        QVERIFY(actual.last().startsWith("file:"));
        QCOMPARE(QFileInfo(link).fileName(), QStringLiteral("clip.mp4"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).canonicalFilePath(), QString::fromUtf8(output));
        // The link's folder must grant neither read nor write access to group or others.
        QCOMPARE(QFileInfo(QFileInfo(link).path()).permissions() &
                     (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());
        QCOMPARE(tree.GetNodeData(node)->ItemData.Outcome->OutputFile, QString::fromUtf8(output));
        QCOMPARE(driver.Timer()->timerType(), Qt::PreciseTimer);
        // Checked synchronously right after Start: the first row is already converting and running
        // before the event loop has turned once.
        QCOMPARE(tree.GetNodeData(node)->Status, stConverting);
        QVERIFY(tree.GetNodeData(node)->ItemData.Running);
        QCOMPARE(started, QList<PVirtualNode>{node});
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
    }

    void outputNameIsFreeAndFollowsTheInput_data() {
        QTest::addColumn<QString>("inputName");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        // Each taken name gets "_2" inserted before its extension: clip.mp4 is taken, so
        // clip_2.mp4; that is taken too, so clip_2_2.mp4.
        QTest::addRow("taken names get _2 inserted")
            << "clip.avi" << QStringList{"clip.mp4", "clip_2.mp4"} << "clip_2_2.mp4";
        QTest::addRow("only the last dot starts the extension")
            << "movie.part1.avi" << QStringList() << "movie.part1.mp4";
        QTest::addRow("a name without a dot gets the extension") << "noext" << QStringList() << "noext.mp4";
        // A trailing slash in an existing name means a folder to create instead of a file.
        QTest::addRow("a folder takes the name as a file does")
            << "clip.avi" << QStringList{"clip.mp4/"} << "clip_2.mp4";
    }
    void outputNameIsFreeAndFollowsTheInput() {
        QFETCH(QString, inputName);
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        TEncoderFixture fixture;
        QTemporaryDir out;
        for (const QString& name : existing) {
            if (name.endsWith(u'/')) {
                QVERIFY(QDir(out.path()).mkdir(name));
                continue;
            }
            QFile file(out.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("taken");
        }
        TPlainItemList tree;
        // A row with its own output folder (with a trailing slash) writes there, not into the
        // convert folder.
        addItem(tree, input(shortClip_, inputName), TEncoderFixture::fmtQuick, out.path() + u'/');
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QCOMPARE(statuses(tree), QList<qint32>{stConverted});
        QVERIFY(TEncoderFixture::IsPlayable(out.filePath(expected)));
        // Files and folders that held the names before are left as they were: folders still
        // folders, files still reading "taken".
        for (const QString& name : existing) {
            if (name.endsWith(u'/')) {
                QVERIFY(QFileInfo(out.filePath(name)).isDir());
                continue;
            }
            QFile file(out.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("taken"));
        }
        // Nothing lands in the default convert folder when the row names its own folder.
        QVERIFY(filesIn(fixture.ConvertFolder()).isEmpty());
    }

    void stopEndsTheRunningItem_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<qint32>>("expectedStatuses");
        // Stopping during row 1 of 4 ends that row as failed after 25 and 50 percent are reported;
        // rows 2 and 3 are never started and stay waiting, and OnComplete reports stopped.
        QTest::addRow("during the second of four")
            << 4 << 1 << QStringList{"progress:25", "progress:50", "complete:true"}
            << QList<qint32>{stConverted, stFailed, stWaiting, stWaiting};
        // A stop during the last row still reports 100 percent and complete:false, because no row
        // is left undone.
        QTest::addRow("during the last")
            << 2 << 1 << QStringList{"progress:50", "progress:100", "complete:false"}
            << QList<qint32>{stConverted, stFailed};
    }
    void stopEndsTheRunningItem() {
        QFETCH(int, count);
        QFETCH(int, stopAt);
        QFETCH(QStringList, expected);
        QFETCH(QList<qint32>, expectedStatuses);
        TEncoderFixture fixture;
        TPlainItemList tree;
        for (int i = 0; i < count; ++i) {
            // Row 0 is short and quick so it finishes; the later rows are long and real time, so
            // the stopped row is still encoding when Stop comes.
            addItem(tree, input(i == 0 ? shortClip_ : longClip_, QStringLiteral("clip%1.avi").arg(i)),
                    i == 0 ? TEncoderFixture::fmtQuick : TEncoderFixture::fmtRealTime);
        }
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        const QString stoppedOutput = fixture.ConvertFolder() + QStringLiteral("clip%1.mp4").arg(stopAt);
        // Waits until the target row is the current one and its output already has bytes, so the
        // stop leaves something that can still play.
        QTRY_VERIFY_WITH_TIMEOUT(driver.CurrentIndex() == stopAt && QFileInfo(stoppedOutput).size() > 0,
                                 60000);
        driver.Stop();
        // Stopped at once, but still busy until the encoder has ended and OnComplete has come.
        QVERIFY(driver.Stopped());
        QVERIFY(!driver.IsIdle());
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 30000);
        QCOMPARE(recorder.Events, expected);
        QVERIFY(recorder.IdleAtComplete);
        QCOMPARE(statuses(tree), expectedStatuses);
        QVERIFY(allAtRest(tree));
        QVERIFY(ChildProcesses().isEmpty());
        // The encoder was asked to end, not killed: it closed a shorter, still playable file, which
        // is kept and named in the row's reason.
        QVERIFY(TEncoderFixture::IsPlayable(stoppedOutput));
        // Marked as partial, so that no later run takes it for a complete conversion; a converted
        // file carries no mark.
        QCOMPARE(TMadeFile::MarksOf(QFile::encodeName(stoppedOutput)), TMadeFile::TMarks::Partial);
        QCOMPARE(TMadeFile::MarksOf(QFile::encodeName(fixture.ConvertFolder() + "clip0.mp4")),
                 TMadeFile::TMarks::None);
        // Steps from the first row to the stopAt-th row to find the stopped one.
        PVirtualNode stoppedNode = tree.GetFirst();
        for (int i = 0; i < stopAt; ++i)
            stoppedNode = tree.GetNextSibling(stoppedNode);
        QCOMPARE(outcomeOf(tree, stoppedNode).Reason(),
                 "stopped; the partial output was kept: " + stoppedOutput);
        QCOMPARE(outcomeOf(tree, stoppedNode).OutputFile, stoppedOutput);
        // Permille is back at -1 once the row has ended, meaning no progress is shown.
        QCOMPARE(outcomeOf(tree, stoppedNode).Permille, -1);
        QVERIFY(outcomeOf(tree, tree.GetFirst()).Reason().isEmpty());
        QVERIFY(outcomeOf(tree, tree.GetFirst()).Details().isEmpty());
    }

    void secondRunConvertsEverythingAgain() {
        TEncoderFixture fixture;
        TPlainItemList tree;
        addItem(tree, input(shortClip_, "a.avi"), TEncoderFixture::fmtQuick);
        addItem(tree, input(mediumClip_, "b.avi"), TEncoderFixture::fmtRealTime);
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        QList<qint64> seconds;
        // Records ElapsedSeconds at each timer callback, to check that the count restarts from the
        // beginning on every run.
        driver.OnTimer = [&](TCommand* sender) { seconds << sender->ElapsedSeconds(); };

        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QVERIFY(!seconds.isEmpty());
        // The first tick reports 1, so elapsed time counts from Start; after completion it reads 0
        // again.
        QCOMPARE(seconds.first(), 1);
        QCOMPARE(driver.ElapsedSeconds(), 0);

        seconds.clear();
        // A fresh recorder clears Complete and Events; Bind then installs the callbacks again.
        recorder = {};
        recorder.Bind(driver);
        driver.Start();
        // Checked right after the second Start: the first row already shows converting, while the
        // second keeps its converted status from the last run until its turn comes.
        QCOMPARE(statuses(tree), (QList<qint32>{stConverting, stConverted}));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QCOMPARE(recorder.Events, (QStringList{"progress:50", "progress:100", "complete:false"}));
        QVERIFY(!seconds.isEmpty());
        QCOMPARE(seconds.first(), 1);
        QCOMPARE(statuses(tree), (QList<qint32>{stConverted, stConverted}));
        // The first run's outputs still take a.mp4 and b.mp4, so the second run writes a_2.mp4 and
        // b_2.mp4 beside them.
        QCOMPARE(filesIn(fixture.ConvertFolder()), (QStringList{"a.mp4", "a_2.mp4", "b.mp4", "b_2.mp4"}));
    }

    void busyBarRunsThroughSeventyFiveSteps() {
        TEncoderFixture fixture;
        TPlainItemList tree;
        PVirtualNode node = addItem(tree, input(longClip_, "long.avi"), TEncoderFixture::fmtRealTime);
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        QList<quint32> steps;
        // Each timer callback records the running row's animation step after that tick has
        // advanced it.
        driver.OnTimer = [&](TCommand*) { steps << tree.GetNodeData(node)->ItemData.AnimationStep; };
        driver.Start();
        const quint32 before = tree.GetNodeData(node)->ItemData.AnimationStep;
        const qint64 elapsedBefore = driver.ElapsedSeconds();
        // Ticks are driven by hand with no event loop in between, so the real timer cannot add
        // ticks and the count is exactly 75.
        for (int tick = 0; tick < 75; ++tick)
            driver.TimerTick();
        // After 75 ticks the step is back where it started, so one cycle of the bar is 75 steps:
        // 75 distinct values with a maximum of 74, that is 0 to 74.
        QCOMPARE(tree.GetNodeData(node)->ItemData.AnimationStep, before);
        // Each tick also adds one second to the elapsed time.
        QCOMPARE(driver.ElapsedSeconds(), elapsedBefore + 75);
        QCOMPARE(steps.size(), 75);
        QCOMPARE(QSet<quint32>(steps.begin(), steps.end()).size(), 75);
        QCOMPARE(*std::max_element(steps.begin(), steps.end()), 74u);
        driver.Stop();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 30000);
        // Once the row has ended, its animation step is reset to 0.
        QCOMPARE(tree.GetNodeData(node)->ItemData.AnimationStep, 0u);
    }

    void specialFileNamesAreNeverInterpreted() {
        TEncoderFixture fixture;
        QTemporaryDir work;
        const QString previousDir = QDir::currentPath();
        // A shell run anywhere during the test would create its file in this folder, where the
        // walk below looks for it.
        QDir::setCurrent(work.path()); // where a shell would run "touch pwned"
        // Names with quotes, command substitution, separators, a newline and non-ASCII text; each
        // must reach the encoder as a plain name.
        const QStringList names{"with spaces.avi",      "double\"quote.avi", "single'quote.avi",
                                "$(touch pwned).avi",   "`touch pwned`.avi", "semi;touch pwned;.avi",
                                "amp&touch pwned&.avi", "new\nline.avi",     "中文视频.avi",
                                "emoji 🎬.avi"};
        // The input and output folders themselves carry such characters too, so whole paths are
        // tested, not only the base names.
        const QString in = work.filePath("in dir $(touch pwned)");
        const QString out = work.filePath("out 'dir' \"x\"") + u'/';
        QDir().mkpath(out);
        TPlainItemList tree;
        for (const QString& name : names)
            addItem(tree, input(shortClip_, name, in), TEncoderFixture::fmtQuick, out);
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 120000);
        // The working folder is restored before any check can return early.
        QDir::setCurrent(previousDir);

        QCOMPARE(statuses(tree), QList<qint32>(names.size(), stConverted));
        for (const QString& name : names) {
            // The expected output is everything before the last dot plus ".mp4", the same rule as
            // in outputNameIsFreeAndFollowsTheInput.
            const QString output = out + name.left(name.lastIndexOf(u'.')) + ".mp4";
            QVERIFY2(TEncoderFixture::IsPlayable(output), qPrintable(output));
        }
        // Hidden files are included and the walk goes into subfolders, so no stray file can escape
        // the check.
        QDirIterator it(work.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            QVERIFY2(QFileInfo(it.next()).fileName() != "pwned", qPrintable(it.filePath()));
        // The fixture folder is the other place a shell started by the program could have run.
        QVERIFY(!QFileInfo::exists(fixture.Folder() + "pwned"));
    }

    void encoderIsLookedForInTheProgramFolderThenOnThePath_data() {
        QTest::addColumn<QString>("bundled"); // "link", "script", "not executable", "folder", "none"
        QTest::addColumn<bool>("onPath");
        QTest::addColumn<QString>("expected"); // "bundled", "path", "none"
        QTest::addRow("own encoder wins over the PATH") << "link" << true << "bundled";
        QTest::addRow("own encoder without a PATH") << "script" << false << "bundled";
        QTest::addRow("own encoder missing: the PATH's") << "none" << true << "path";
        QTest::addRow("own encoder not executable: the PATH's") << "not executable" << true << "path";
        QTest::addRow("a folder named ffmpeg: the PATH's") << "folder" << true << "path";
        QTest::addRow("neither") << "none" << false << "none";
    }
    void encoderIsLookedForInTheProgramFolderThenOnThePath() {
        QFETCH(QString, bundled);
        QFETCH(bool, onPath);
        QFETCH(QString, expected);
        // The fixture installs its own encoder only in the "link" case; the other cases fill
        // bin/ffmpeg themselves or leave it empty.
        TEncoderFixture fixture(bundled == "link");
        const QString own = fixture.Folder() + "bin/ffmpeg";
        if (bundled == "script" || bundled == "not executable") {
            // A script that exits 0 stands in as the bundled encoder; its executable bit is set
            // only in the "script" case.
            QVERIFY(writeScript(own, "exit 0\n", bundled == "script"));
        } else if (bundled == "folder") {
            QVERIFY(QDir().mkpath(own));
        }
        QTemporaryDir pathDir;
        const QString onPathEncoder = pathDir.filePath("ffmpeg");
        // The PATH's encoder is a link to the real ffmpeg under the name the lookup searches for.
        if (onPath)
            QVERIFY(QFile::link(QStringLiteral(QUELVID_FFMPEG), onPathEncoder));
        // A PATH entry that does not exist comes first, so the lookup must skip it and go on to
        // the next one.
        TPathOverride path(QStringLiteral("/nonexistent-quelvid:") + pathDir.path());

        const QString found = TCommand::FindEncoder();
        if (expected == "bundled")
            QCOMPARE(found, own);
        else if (expected == "path")
            QCOMPARE(found, onPathEncoder);
        else
            QVERIFY(found.isEmpty());

        // The message names both places it looked at.
        const QString message = TCommand::EncoderMissingMessage();
        QVERIFY(message.contains(own));
        // The message quotes PATH in parentheses exactly as it was set, including the missing
        // entry.
        QVERIFY(message.contains(u'(' + QStringLiteral("/nonexistent-quelvid:") + pathDir.path() + u')'));
        QVERIFY(message.contains("apt install ffmpeg"));

        // A run uses what the look found, and shows the program's own place when nothing was found.
        TPlainItemList tree;
        addItem(tree, input(shortClip_, "clip.avi"), TEncoderFixture::fmtQuick);
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        // Scripted dialogs take any message a missing encoder produces, so the run never blocks on
        // a window; they are unset again after the run.
        TScriptedDialogs dialogs;
        SetDialogs(&dialogs);
        driver.Start();
        // With nothing found, the driver still reports the bundled path as its encoder, which is
        // the place named in the message.
        QCOMPARE(driver.EncoderPath(), (found.isEmpty() ? own : found).toUtf8());
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        SetDialogs(nullptr);
    }

    void onlyLocalFilesReachTheEncoder_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("because");
        // Each reason is a fragment of the text the encoder is expected to give when refused: no
        // such file for URL names, invalid data or not permitted for lists that name URLs.
        QTest::addRow("an http item") << "http input"
                                      << "No such file or directory";
        QTest::addRow("a tcp output folder") << "tcp output"
                                             << "No such file or directory";
        QTest::addRow("an HLS playlist naming a URL") << "hls"
                                                      << "Invalid data";
        QTest::addRow("a concat list naming a URL") << "ffconcat"
                                                    << "not permitted";
    }
    void onlyLocalFilesReachTheEncoder() {
        QFETCH(QString, kind);
        QFETCH(QString, because);
        TEncoderFixture fixture;
        TConnectionWatch watch;
        QVERIFY(watch.Port() != 0);
        // Every URL points at the watch, so any attempt to fetch it would be counted.
        const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(watch.Port());
        QTemporaryDir work;
        QString item = input(shortClip_, "clip.avi");
        QString folder = work.path() + u'/';
        if (kind == "http input") {
            item = url + "clip.avi";
        } else if (kind == "tcp output") {
            // A tcp URL used as the output folder instead of a local path.
            folder = QStringLiteral("tcp://127.0.0.1:%1/").arg(watch.Port());
        } else {
            item = work.filePath(kind == "hls" ? "list.m3u8" : "list.ffconcat");
            QFile list(item);
            QVERIFY(list.open(QIODevice::WriteOnly));
            // An HLS playlist with one segment at the URL, or a concat list with one file at the
            // URL; both are local files whose content names a remote place.
            list.write(kind == "hls" ? "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\n" + url.toUtf8() +
                                           "seg.ts\n#EXT-X-ENDLIST\n"
                                     : "ffconcat version 1.0\nfile " + url.toUtf8() + "clip.avi\n");
        }
        TPlainItemList tree;
        PVirtualNode node = addItem(tree, item, TEncoderFixture::fmtQuick, folder);
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QCOMPARE(statuses(tree), QList<qint32>{stFailed});
        QVERIFY2(outcomeOf(tree, node).Reason().contains(because),
                 qPrintable(outcomeOf(tree, node).Reason()));
        // Counted after the run: no connection reached the listener in any case.
        QCOMPARE(watch.Connections(), 0);
        // The playlist or list file may be in work, but nothing else; for the http and tcp cases
        // work stays empty.
        QVERIFY(filesIn(work.path()).size() <= 1);

        // The listener does see an encoder that is not held to local files.
        QProcess direct;
        // A plain ffmpeg run with no whitelist; rw_timeout is in microseconds, so 2000000 gives up
        // after 2 s on the aborted connection.
        direct.start(QStringLiteral(QUELVID_FFMPEG),
                     {"-nostdin", "-rw_timeout", "2000000", "-i", url + "clip.avi", "-f", "null", "-"});
        QVERIFY(direct.waitForFinished(30000));
        // Exactly one connection proves the watch does count, so the 0 seen above carries meaning.
        QCOMPARE(watch.Connections(), 1);
    }

    void aColonIsPartOfTheFileName() {
        TEncoderFixture fixture;
        QTemporaryDir work;
        QTemporaryDir out;
        const QString previousDir = QDir::currentPath();
        QDir::setCurrent(work.path());
        QVERIFY(QFile::copy(shortClip_, work.filePath("a:b.avi")));
        TPlainItemList tree;
        // A relative name whose part before the colon could be taken for a protocol name; the
        // working folder set above is where it resolves.
        PVirtualNode node = addItem(tree, "a:b.avi", TEncoderFixture::fmtQuick, out.path() + u'/');
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QDir::setCurrent(previousDir);
        QCOMPARE(statuses(tree), QList<qint32>{stConverted});
        QVERIFY(TEncoderFixture::IsPlayable(out.filePath("a:b.mp4")));
        // The colon is kept in the output name too: a:b.avi becomes a:b.mp4 in the chosen folder.
        QCOMPARE(outcomeOf(tree, node).OutputFile, out.filePath("a:b.mp4"));
        QVERIFY(outcomeOf(tree, node).Reason().isEmpty());
    }

    // Hundreds of items of one name: the "_2" chain soon outgrows the file system's name limit.
    void everyItemOfOneNameGetsAFreeName() {
        // No real encoder is installed here; the script below stands in for it.
        TEncoderFixture fixture(false);
        // Writes its output as the encoder does: over an existing file only when told to (-y).
        QVERIFY(
            writeScript(fixture.Folder() + "bin/ffmpeg",
                        "for last; do :; done\nout=\"${last#file:}\"\n"
                        "[ \"$1\" != -y ] && [ -e \"$out\" ] && exit 1\nprintf x > \"$out\" || exit 2\n"));
        QTemporaryDir out;
        const QString in = input(shortClip_, "clip.avi");
        // Three hundred rows from one input into one folder all compete for the same names.
        const int count = 300;
        TPlainItemList tree;
        for (int i = 0; i < count; ++i)
            addItem(tree, in, TEncoderFixture::fmtQuick, out.path() + u'/');
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 600000);
        QCOMPARE(statuses(tree), QList<qint32>(count, stConverted));
        QSet<QString> outputs;
        for (PVirtualNode node = tree.GetFirst(); node; node = tree.GetNextSibling(node))
            outputs << outcomeOf(tree, node).OutputFile;
        // Every row got its own output name, and every one of them is on disk.
        QCOMPARE(outputs.size(), count);
        QCOMPARE(filesIn(out.path()).size(), count);
        // The file system's maximum byte length for a name in this folder; every output must fit
        // within it.
        const qsizetype limit = ::pathconf(QFile::encodeName(out.path()).constData(), _PC_NAME_MAX);
        QString longest;
        for (const QString& name : filesIn(out.path())) {
            QVERIFY(QFile::encodeName(name).size() <= limit);
            if (name.size() > longest.size())
                longest = name;
        }
        // The chain ran up to the limit before numbers took over.
        QVERIFY(QFile::encodeName(longest).size() > limit - 2);
        // clip_3.mp4 is among the outputs, so numbered names are in use as well as the "_2" chain.
        QVERIFY(outputs.contains(out.filePath("clip_3.mp4")));
    }

    // An encoder that ends with success but leaves no file, or an empty one, has converted nothing:
    // the row fails with a plain reason, the empty file goes, and the run goes on.
    void successWithoutOutputIsAFailure_data() {
        QTest::addColumn<QString>("encoder"); // a fake's script, or "real"
        QTest::addRow("exits 0, writes nothing") << "exit 0\n";
        QTest::addRow("exits 0, leaves an empty file")
            << "for last; do :; done\nout=\"${last#file:}\"\n: > \"$out\"\nexit 0\n";
        QTest::addRow("the real encoder: a still through a frame-rate filter into GIF") << "real";
    }
    void successWithoutOutputIsAFailure() {
        QFETCH(QString, encoder);
        const bool real = encoder == "real";
        TEncoderFixture fixture(real);
        qint32 format = TEncoderFixture::fmtQuick;
        QString in = input(shortClip_, "clip.avi");
        QTemporaryDir own;
        std::unique_ptr<TCatalogueOverride> gif;
        if (real) {
            // The real ffmpeg ends with 0 here and leaves an empty file: the fps filter drops the one
            // frame of a still before the palette is made (the GIF format this program ships avoids
            // that filter).
            gif = std::make_unique<TCatalogueOverride>(
                own.filePath("command"),
                "<entry><format>GIF</format><params>-nostdin -n -an -vf "
                "fps=10,split[a][b];[a]palettegen[p];[b][p]paletteuse -loop 0</params>"
                "<ext>gif</ext></entry>\n");
            // The override catalogue has one entry, so its GIF format is index 0.
            format = 0;
            in = clips_.filePath("still.png");
            // A single-frame PNG still made by the real encoder; -y lets it be remade when the
            // clips folder already holds one.
            QCOMPARE(QProcess::execute(QStringLiteral(QUELVID_FFMPEG),
                                       {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                        "testsrc=size=64x48:rate=1", "-frames:v", "1", in}),
                     0);
        } else {
            QVERIFY(writeScript(fixture.Folder() + "bin/ffmpeg", encoder.toUtf8()));
        }
        QTemporaryDir out;
        TPlainItemList tree;
        // Two rows with the same input show that the first row's failure does not stop the run
        // from going on to the second.
        const PVirtualNode empty = addItem(tree, in, format, out.path() + u'/');
        const PVirtualNode next = addItem(tree, in, format, out.path() + u'/');
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        QList<TCommand::TEnd> ends;
        // Collects how each row ended, in the order the driver reports them.
        driver.OnItemEnded = [&](TCommand*, const TCommand::TItemEnd& end) { ends << end.End; };
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QCOMPARE(statuses(tree), (QList<qint32>{stFailed, stFailed}));
        QCOMPARE(ends, (QList<TCommand::TEnd>{TCommand::TEnd::Failed, TCommand::TEnd::Failed}));
        // The counts agree with the statuses: nothing converted, two rows failed.
        QCOMPARE(driver.Counts().Converted, 0u);
        QCOMPARE(driver.Counts().Failed, 2u);
        QCOMPARE(outcomeOf(tree, empty).Reason(), QStringLiteral("the encoder wrote nothing"));
        QCOMPARE(outcomeOf(tree, next).Reason(), QStringLiteral("the encoder wrote nothing"));
        // Empty files are removed, so the output folder ends up with nothing in it.
        QCOMPARE(filesIn(out.path()), QStringList());
    }

    // With the setting on, a converted file takes its input's modification time; by default, and
    // for a failed row, nothing is changed.
    void convertedFileMayTakeTheInputsTime_data() {
        QTest::addColumn<QByteArray>("setting"); // the settings file's content
        QTest::addColumn<bool>("taken");
        // An empty settings file, a setting that is off, and a setting that is on.
        QTest::addRow("by default") << QByteArray() << false;
        QTest::addRow("set off") << QByteArray("[output]\nkeepInputTime=false\n") << false;
        QTest::addRow("set on") << QByteArray("[output]\nkeepInputTime=true\n") << true;
    }
    void convertedFileMayTakeTheInputsTime() {
        QFETCH(QByteArray, setting);
        QFETCH(bool, taken);
        TEncoderFixture fixture;
        QTemporaryDir config, out;
        QFile settings(config.filePath("quelvid.conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(setting);
        settings.close();
        // Points the settings store at this file; it is reset to an empty name after the run so
        // later tests do not read it.
        TSettingsStore::SetFile(settings.fileName());
        const QString in = input(shortClip_, "made long ago.avi");
        const QDateTime longAgo(QDate(2001, 9, 8), QTime(7, 6, 5), Qt::UTC);
        {
            // setFileTime needs an open file; the scope closes it before the run so nothing holds
            // it open.
            QFile file(in);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        TPlainItemList tree;
        addItem(tree, in, TEncoderFixture::fmtQuick, out.path() + u'/');
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        TSettingsStore::SetFile(QString());
        QCOMPARE(statuses(tree), QList<qint32>{stConverted});
        // A taken time must match exactly; otherwise the file must have been written within the
        // last 600 seconds.
        const QDateTime made = QFileInfo(out.filePath("made long ago.mp4")).lastModified();
        if (taken)
            QCOMPARE(made, longAgo);
        else
            QVERIFY(made.secsTo(QDateTime::currentDateTimeUtc()) < 600);
    }

    // A target that cannot hold the input fails the row before any encoder runs, in plain words;
    // the next row, which it can hold, still converts.
    void targetThatCannotHoldTheInputFailsAtOnce_data() {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<qint32>("format");
        QTest::addColumn<QString>("reason");
        // Each row pairs an input with a target that lacks the stream it needs; the expected
        // reason names the missing stream and the target's extension.
        QTest::addRow("audio format, picture only") << "picture.mkv" << qint32(TShapeCatalogue::fmtSound)
                                                    << "has no sound track to put in a .mp3 file";
        QTest::addRow("sound dropped, sound only")
            << "sound.flac" << qint32(TShapeCatalogue::fmtPicture) << "has no picture to put in a .gif file";
        QTest::addRow("DVD, sound only")
            << "sound.flac" << qint32(TShapeCatalogue::fmtDisc) << "has no picture to put in a .mpg file";
        QTest::addRow("video format, sound only")
            << "sound.flac" << qint32(TShapeCatalogue::fmtVideo) << "has no picture to put in a .mp4 file";
    }
    void targetThatCannotHoldTheInputFailsAtOnce() {
        QFETCH(QString, clip);
        QFETCH(qint32, format);
        QFETCH(QString, reason);
        TEncoderFixture fixture(false);
        TShapeCatalogue catalogue(fixture);
        // The marking encoder records each run, so the test can tell whether the refused row ever
        // reached it.
        QVERIFY(writeScript(fixture.Folder() + "bin/ffmpeg", catalogue.MarkingEncoder()));
        // The refusal depends on the probe's answer, so the test needs a probe to be found.
        QVERIFY(!TCommand::FindProbe().isEmpty());
        QTemporaryDir out;
        TPlainItemList tree;
        // The refused row uses the clip straight from the clips folder; the held row uses a copy
        // named clip.avi, the name the runs file must show.
        const PVirtualNode refused = addItem(tree, clips_.filePath(clip), format, out.path() + u'/');
        const PVirtualNode held = addItem(tree, input(shortClip_, "clip.avi"), format, out.path() + u'/');
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QCOMPARE(statuses(tree), (QList<qint32>{stFailed, stConverted}));
        QCOMPARE(outcomeOf(tree, refused).Reason(), reason);
        QVERIFY(outcomeOf(tree, refused).Details().isEmpty());
        QVERIFY(outcomeOf(tree, refused).OutputFile.isEmpty());
        // The encoder ran once, for the second row only.
        QCOMPARE(catalogue.EncoderRuns(), QStringList{"clip.avi"});
        // The driver's own count of encoder runs agrees with the runs file.
        QCOMPARE(driver.Counts().EncoderRuns, 1u);
        QCOMPARE(driver.Counts().Failed, 1u);
        // The output name takes its extension from the format's catalogue entry, so it differs
        // from row to row.
        const QString written = "clip." + QString::fromUtf8(CommandManager->GetExt(format));
        QCOMPARE(filesIn(out.path()), QStringList{written});
        QCOMPARE(outcomeOf(tree, held).OutputFile, out.filePath(written));
    }

    // Without ffprobe, or with an input it cannot read, the encoder decides as it always did, and its
    // own words are the reason.
    void withoutAnAnswerFromTheProbeTheEncoderDecides_data() {
        QTest::addColumn<QString>("probe"); // "missing": none anywhere; "real": the input is no media
        QTest::addRow("no ffprobe anywhere") << "missing";
        QTest::addRow("ffprobe cannot read the input") << "real";
    }
    void withoutAnAnswerFromTheProbeTheEncoderDecides() {
        QFETCH(QString, probe);
        TEncoderFixture fixture(false);
        TShapeCatalogue catalogue(fixture);
        // The fake records its run, then prints an ffmpeg-like error line and exits 1; that line
        // must become the reason.
        QVERIFY(writeScript(
            fixture.Folder() + "bin/ffmpeg",
            catalogue.MarkingEncoder("echo 'Output file #0 does not contain any stream'\nexit 1\n")));
        QTemporaryDir emptyPath;
        std::unique_ptr<TPathOverride> path;
        QString in = clips_.filePath("sound.flac");
        if (probe == "missing") {
            // PATH holds only an empty folder and the fixture installs no bundled tools, so no
            // prober can be found at all.
            path = std::make_unique<TPathOverride>(emptyPath.path());
            QVERIFY(TCommand::FindProbe().isEmpty());
        } else {
            in = clips_.filePath("notes.dat");
            QFile notes(in);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("not a sound at all\n");
        }
        QTemporaryDir out;
        TPlainItemList tree;
        const PVirtualNode node = addItem(tree, in, TShapeCatalogue::fmtPicture, out.path() + u'/');
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QCOMPARE(statuses(tree), QList<qint32>{stFailed});
        QCOMPARE(catalogue.EncoderRuns().size(), 1);
        // The encoder ran once for the single row, so the probe's silence did not keep it from
        // deciding.
        QCOMPARE(driver.Counts().EncoderRuns, 1u);
        QCOMPARE(outcomeOf(tree, node).Reason(),
                 QStringLiteral("Output file #0 does not contain any stream"));
    }

    // Each row's input is looked at once, one prober at a time, ahead of time: while a row converts,
    // the next row's input is being looked at, so only the first row waits for its look.
    void inputsAreLookedAtAheadOneAtATime() {
        TEncoderFixture fixture;
        const QString looks = fixture.Folder() + "looks";
        // A wrapper around the real ffprobe: it logs a start and an end line with millisecond
        // timestamps (named by the input's base name) around the real call and passes on its exit
        // status.
        QVERIFY(writeScript(fixture.Folder() + "bin/ffprobe",
                            "for last; do :; done\nname=\"${last##*/}\"\n"
                            "echo \"start $name $(date +%s%3N)\" >> '" +
                                looks.toUtf8() +
                                "'\n'" QUELVID_FFPROBE
                                "' \"$@\"\nstatus=$?\necho \"end $name $(date +%s%3N)\" >> '" +
                                looks.toUtf8() + "'\nexit $status\n"));
        QTemporaryDir out;
        TPlainItemList tree;
        const QStringList names{"a.avi", "b.avi", "c.avi", "d.avi"};
        for (const QString& name : names)
            addItem(tree, input(shortClip_, name), TEncoderFixture::fmtRealTime, out.path() + u'/');
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        QHash<QString, qint64> ended;
        // Notes when each row ended, by input base name, to compare with when the next look
        // started.
        driver.OnItemEnded = [&](TCommand*, const TCommand::TItemEnd& end) {
            const QString file = tree.GetNodeData(end.Node)->ItemData.FileName;
            ended[file.mid(file.lastIndexOf(u'/') + 1)] = QDateTime::currentMSecsSinceEpoch();
        };
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QCOMPARE(statuses(tree), QList<qint32>(4, stConverted));

        QFile file(looks);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // One look per row, in list order. (A look that a row waits for while it runs on idle time
        // starts over at the encoders' priority, so a busy machine may show two starts.)
        QHash<QString, qint64> started;
        QStringList endedLooks;
        for (const QString& line : lines) {
            const QStringList words = line.split(u' ');
            QCOMPARE(words.size(), 3);
            // Only the first start of each name is kept, so a restarted look does not move its
            // start later.
            if (words[0] == QLatin1String("start") && !started.contains(words[1]))
                started[words[1]] = words[2].toLongLong();
            else if (words[0] == QLatin1String("end"))
                endedLooks << words[1];
        }
        // Exactly one finished look per row, and in list order.
        QCOMPARE(endedLooks, names);
        // Each later row's look began while the row before it was still converting.
        for (qsizetype i = 1; i < names.size(); ++i)
            QVERIFY2(started[names[i]] < ended[names[i - 1]], qPrintable(names[i]));
    }

    // A prober that never answers: a stop ends the row before any encoder runs; without a stop the
    // row's time-out ends the look, and the encoder decides.
    void aProberWithoutAnAnswer_data() {
        QTest::addColumn<bool>("stop");
        QTest::addRow("stopped while looking") << true;
        QTest::addRow("no answer in time") << false;
    }
    void aProberWithoutAnAnswer() {
        QFETCH(bool, stop);
        TEncoderFixture fixture(false);
        TShapeCatalogue catalogue(fixture);
        QVERIFY(writeScript(fixture.Folder() + "bin/ffmpeg", catalogue.MarkingEncoder()));
        // exec replaces the shell with a ten-minute sleep, so the prober never prints and never
        // exits by itself.
        QVERIFY(writeScript(fixture.Folder() + "bin/ffprobe", "exec sleep 600\n"));
        QTemporaryDir out;
        TPlainItemList tree;
        // Refused at once, had the prober answered.
        const PVirtualNode node =
            addItem(tree, clips_.filePath("sound.flac"), TShapeCatalogue::fmtPicture, out.path() + u'/');
        TCommand driver(&tree);
        if (!stop)
            driver.Runner()->MaxTimeAfterLastOutput = 1;
        TDriverRecorder recorder;
        recorder.Bind(driver);
        QList<TCommand::TEnd> ends;
        driver.OnItemEnded = [&](TCommand*, const TCommand::TItemEnd& end) { ends << end.End; };
        driver.Start();
        // The probe path is chosen at Start: the fixture's bundled ffprobe, which is the stalling
        // script.
        QCOMPARE(driver.ProbePath(), (fixture.Folder() + "bin/ffprobe").toUtf8());
        if (stop) {
            // Waits until the prober is actually running before stopping, so the stop lands during
            // the look.
            QTRY_VERIFY_WITH_TIMEOUT(!ChildProcesses().isEmpty(), 30000);
            driver.Stop();
        }
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 30000);
        if (stop) {
            // A stop during the look ends the row as stopped, with no output name, no encoder run
            // and no file made.
            QCOMPARE(ends, QList<TCommand::TEnd>{TCommand::TEnd::Stopped});
            QCOMPARE(outcomeOf(tree, node).Reason(), QStringLiteral("stopped"));
            QVERIFY(outcomeOf(tree, node).OutputFile.isEmpty());
            QVERIFY(catalogue.EncoderRuns().isEmpty());
            QCOMPARE(driver.Counts().EncoderRuns, 0u);
            QVERIFY(filesIn(out.path()).isEmpty());
        } else {
            QCOMPARE(ends, QList<TCommand::TEnd>{TCommand::TEnd::Converted});
            // After the time-out the marking encoder ran for this row and wrote its output, so the
            // row converted even though a probe answer would have refused it.
            QCOMPARE(catalogue.EncoderRuns(), QStringList{"sound.flac"});
        }
    }

    void probeIsLookedForInTheProgramFolderThenOnThePath_data() {
        QTest::addColumn<bool>("bundled");
        QTest::addColumn<bool>("onPath");
        QTest::addColumn<QString>("expected");
        QTest::addRow("own ffprobe first") << true << true << "bundled";
        QTest::addRow("else the PATH's") << false << true << "path";
        QTest::addRow("neither") << false << false << "none";
    }
    void probeIsLookedForInTheProgramFolderThenOnThePath() {
        QFETCH(bool, bundled);
        QFETCH(bool, onPath);
        QFETCH(QString, expected);
        TEncoderFixture fixture;
        const QString own = fixture.Folder() + "bin/ffprobe";
        // The bundled probe always sits in the fixture's bin folder, whether or not a file is
        // there.
        QCOMPARE(TCommand::BundledProbePath(), own);
        if (bundled)
            QVERIFY(QFile::link(QStringLiteral(QUELVID_FFPROBE), own));
        QTemporaryDir pathDir;
        const QString onPathProbe = pathDir.filePath("ffprobe");
        if (onPath)
            QVERIFY(QFile::link(QStringLiteral(QUELVID_FFPROBE), onPathProbe));
        // PATH holds only pathDir, so the lookup can find nothing but the link made in it.
        TPathOverride path(pathDir.path());
        const QString found = TCommand::FindProbe();
        QCOMPARE(found, expected == "bundled" ? own : expected == "path" ? onPathProbe : QString());
        // A run asks afresh when it starts.
        TPlainItemList tree;
        addItem(tree, input(shortClip_, "clip.avi"), TEncoderFixture::fmtQuick);
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        // The path the driver reads at Start matches what FindProbe returned just before.
        QCOMPARE(driver.ProbePath(), found.toUtf8());
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QCOMPARE(statuses(tree), QList<qint32>{stConverted});
    }

    void aFailedItemLeavesNoJunk() {
        TEncoderFixture fixture;
        TStrictCatalogue catalogue(fixture);
        QTemporaryDir out;
        // A clip cut short: its last packet is damaged, which the strict format does not forgive.
        const QString damaged = input(mediumClip_, "clip.avi");
        // Cuts the medium clip to half its size, so its data ends partway through.
        QVERIFY(QFile::resize(damaged, QFileInfo(damaged).size() / 2));
        // Control: that encoder run does leave an output file behind by itself.
        const QStringList control =
            QStringList{"-v", "quiet", "-i", damaged}
            << QString::fromUtf8(CommandManager->GetParams(TStrictCatalogue::fmtStrict)).split(u' ')
            << out.filePath("control.mp4");
        // Control: the same run outside the driver fails and leaves a non-empty file; the driver
        // is therefore what removes such leftovers.
        QVERIFY(QProcess::execute(QStringLiteral(QUELVID_FFMPEG), control) != 0);
        QVERIFY(QFileInfo(out.filePath("control.mp4")).size() > 0);
        QVERIFY(QFile::remove(out.filePath("control.mp4")));
        {
            // A file already named clip.mp4 makes the damaged row write to clip_2.mp4, and must
            // survive the failure untouched.
            QFile taken(out.filePath("clip.mp4"));
            QVERIFY(taken.open(QIODevice::WriteOnly));
            taken.write("taken");
        }
        TPlainItemList tree;
        const PVirtualNode good =
            addItem(tree, input(shortClip_, "good.avi"), TEncoderFixture::fmtQuick, out.path() + u'/');
        const PVirtualNode bad = addItem(tree, damaged, TStrictCatalogue::fmtStrict, out.path() + u'/');
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QCOMPARE(statuses(tree), (QList<qint32>{stConverted, stFailed}));
        // Only the good output and the file that held the name remain; clip_2.mp4 from the failed
        // row is gone.
        QCOMPARE(filesIn(out.path()), (QStringList{"clip.mp4", "good.mp4"}));
        QFile taken(out.filePath("clip.mp4"));
        QVERIFY(taken.open(QIODevice::ReadOnly));
        QCOMPARE(taken.readAll(), QByteArray("taken"));

        // Why: the encoder's own words, and its last lines.
        const TItemOutcome& failed = outcomeOf(tree, bad);
        QCOMPARE(failed.OutputFile, out.filePath("clip_2.mp4"));
        QVERIFY2(failed.Reason().contains("corrupt input packet"), qPrintable(failed.Reason()));
        // The details contain the reason line, end with the encoder's closing line, and are kept
        // to at most 20 lines and 8192 bytes.
        QVERIFY(failed.Details().contains(failed.Reason().toUtf8()));
        QVERIFY(failed.Details().endsWith("Conversion failed!\n"));
        QVERIFY(failed.Details().count('\n') <= 20);
        QVERIFY(failed.Details().size() <= 8192);
        QCOMPARE(outcomeOf(tree, good).OutputFile, out.filePath("good.mp4"));
        QVERIFY(outcomeOf(tree, good).Reason().isEmpty());
        QVERIFY(outcomeOf(tree, good).Details().isEmpty());

        // The next run starts without the old failure texts.
        recorder = {};
        recorder.Bind(driver);
        // The damaged input is replaced by the short clip, so the second run converts it.
        QVERIFY(QFile::remove(damaged));
        QVERIFY(QFile::copy(shortClip_, damaged));
        driver.Start();
        // Checked right after Start, before any event runs: the row's old reason and details are
        // already cleared.
        QVERIFY(outcomeOf(tree, bad).Reason().isEmpty());
        QVERIFY(outcomeOf(tree, bad).Details().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QCOMPARE(statuses(tree), (QList<qint32>{stConverted, stConverted}));
        QVERIFY(outcomeOf(tree, bad).Reason().isEmpty());
        // clip.mp4 is still taken, so the row's output is again clip_2.mp4.
        QCOMPARE(outcomeOf(tree, bad).OutputFile, out.filePath("clip_2.mp4"));
    }

    // Another program takes the output's name while the encoder runs: its file is never written
    // into nor removed, whether the encoder then succeeds or fails.
    void aFileThatTakesTheOutputsNameMeanwhileStaysUntouched_data() {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QByteArray>("then");
        QTest::addColumn<bool>("folder");
        // exec replaces the script's shell with the real encoder and passes on every argument, so
        // the encoder runs with the driver's own command line.
        const QByteArray encoder = "exec '" QUELVID_FFMPEG "' \"$@\"\n";
        // Each action runs inside the fake encoder before it encodes or fails; $final is the row's
        // output name in the output folder.
        QTest::addRow("a file renamed over it, the encoder succeeds")
            << QByteArray("printf theirs > \"$final.new\" && mv \"$final.new\" \"$final\"\n") << encoder
            << false;
        QTest::addRow("removed and made again, the encoder succeeds")
            << QByteArray("rm -f \"$final\" && printf theirs > \"$final\"\n") << encoder << false;
        QTest::addRow("removed and made again, the encoder fails")
            << QByteArray("rm -f \"$final\" && printf theirs > \"$final\"\n") << QByteArray("exit 1\n")
            << false;
        QTest::addRow("a folder in its place, the encoder fails")
            << QByteArray("rm -f \"$final\" && mkdir \"$final\"\n") << QByteArray("exit 1\n") << true;
    }
    void aFileThatTakesTheOutputsNameMeanwhileStaysUntouched() {
        QFETCH(QByteArray, action);
        QFETCH(QByteArray, then);
        QFETCH(bool, folder);
        TEncoderFixture fixture(false);
        QTemporaryDir out;
        const QString final = out.filePath("clip.mp4");
        // The script sets final, then runs the action and then the tail, in that order.
        QVERIFY(
            writeScript(fixture.Folder() + "bin/ffmpeg", "final='" + final.toUtf8() + "'\n" + action + then));
        TPlainItemList tree;
        const PVirtualNode node =
            addItem(tree, input(shortClip_, "clip.avi"), TEncoderFixture::fmtQuick, out.path() + u'/');
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        // The row fails in every case, even when the encoder itself succeeded, because the file at
        // the name is no longer the one the driver made.
        QCOMPARE(statuses(tree), QList<qint32>{stFailed});
        if (folder) {
            QVERIFY(QFileInfo(final).isDir());
        } else {
            QFile theirs(final);
            QVERIFY(theirs.open(QIODevice::ReadOnly));
            QCOMPARE(theirs.readAll(), QByteArray("theirs"));
        }
        // Nothing else was left or made beside it.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"clip.mp4"});
        // Only when the real encoder ran does the reason name the other program; the failing fake
        // gives its own exit.
        if (then.startsWith("exec"))
            QVERIFY2(outcomeOf(tree, node).Reason().contains("another program put a file"),
                     qPrintable(outcomeOf(tree, node).Reason()));
    }

    // An encoder ended from outside is said to be so, not with its last header line.
    void anEncoderEndedByASignalSaysSo_data() {
        QTest::addColumn<int>("signal");
        // The signal numbers the fake sends to itself; each must show up in the reason.
        QTest::addRow("SIGKILL") << 9;
        QTest::addRow("SIGTERM") << 15;
    }
    void anEncoderEndedByASignalSaysSo() {
        QFETCH(int, signal);
        TEncoderFixture fixture(false);
        // The fake writes one ffmpeg-style header line to stderr, then signals its own process, so
        // without special handling that line would be the last thing it said.
        QVERIFY(writeScript(fixture.Folder() + "bin/ffmpeg",
                            "echo \"Output #0, mp4, to 'clip.mp4':\" >&2\nkill -" +
                                QByteArray::number(signal) + " $$\n"));
        TPlainItemList tree;
        const PVirtualNode node = addItem(tree, input(shortClip_, "clip.avi"), TEncoderFixture::fmtQuick);
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 30000);
        QCOMPARE(statuses(tree), QList<qint32>{stFailed});
        QCOMPARE(outcomeOf(tree, node).Reason(),
                 QStringLiteral("the encoder was killed (signal %1)").arg(signal));
        // A killed encoder leaves no file in the convert folder.
        QVERIFY(filesIn(fixture.ConvertFolder()).isEmpty());
    }

    // What a stopped encoder leaves is kept and named only when it plays.
    void aStoppedPartialThatDoesNotPlayIsRemoved() {
        TEncoderFixture fixture(false);
        QTemporaryDir out;
        // Writes 48 bytes of a file that no player reads, then waits to be stopped.
        QVERIFY(writeScript(fixture.Folder() + "bin/ffmpeg",
                            "for last; do :; done\nout=\"${last#file:}\"\n"
                            "printf '%048d' 0 > \"$out\"\necho 'frame=    1 fps=0.0 q=0.0 size=       0kB "
                            "time=00:00:00.04 bitrate=N/A speed=N/A' >&2\nexec sleep 60\n"));
        TPlainItemList tree;
        const PVirtualNode node =
            addItem(tree, input(shortClip_, "clip.avi"), TEncoderFixture::fmtQuick, out.path() + u'/');
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        // Stops only once all 48 bytes are on disk, so there is a non-empty partial file to judge.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out.filePath("clip.mp4")).size() == 48, 30000);
        driver.Stop();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 30000);
        QCOMPARE(statuses(tree), QList<qint32>{stFailed});
        QCOMPARE(outcomeOf(tree, node).Reason(), QStringLiteral("stopped"));
        // The partial does not play, so it is removed and the reason is plain "stopped", with no
        // file named.
        QVERIFY(filesIn(out.path()).isEmpty());
    }

    void aTimedOutItemSaysSoAndLeavesNoJunk() {
        TEncoderFixture fixture(false);
        // Starts its output, says one line, then hangs.
        QVERIFY(writeScript(fixture.Folder() + "bin/ffmpeg",
                            "for last; do :; done\nout=\"${last#file:}\"\necho partial > \"$out\"\n"
                            "echo started\nexec sleep 600\n"));
        QTemporaryDir out;
        TPlainItemList tree;
        PVirtualNode node =
            addItem(tree, input(shortClip_, "clip.avi"), TEncoderFixture::fmtQuick, out.path() + u'/');
        TCommand driver(&tree);
        // A one-second limit on silence ends the row soon after the encoder's only line.
        driver.Runner()->MaxTimeAfterLastOutput = 1;
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(out.filePath("clip.mp4")), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 30000);
        // A timed-out row still counts toward the progress percentage, and the run reports
        // complete:false.
        QCOMPARE(recorder.Events, (QStringList{"progress:100", "complete:false"}));
        QCOMPARE(statuses(tree), QList<qint32>{stFailed});
        QCOMPARE(outcomeOf(tree, node).Reason(), QStringLiteral("no output for 1 s"));
        // The details hold everything the encoder said, here its single line.
        QCOMPARE(outcomeOf(tree, node).Details(), QByteArray("started\n"));
        QVERIFY(filesIn(out.path()).isEmpty());
    }

    void progressOfTheRunningItem() {
        TEncoderFixture fixture;
        const QString clip = clips_.filePath("twenty.avi");
        // The 20-second clip is made once and reused if an earlier run already left it in the
        // clips folder.
        if (!QFileInfo::exists(clip))
            QVERIFY(TEncoderFixture::MakeClip(clip, 20));
        TPlainItemList tree;
        PVirtualNode node = addItem(tree, input(clip, "twenty.avi"), TEncoderFixture::fmtRealTime);
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        QList<qint32> seen;
        qint32 secondsLeft = -1;
        // Called for each encoder line; records each new Permille value once, in the order seen,
        // and the latest known seconds left.
        driver.OnOutputLine = [&](TDosCommand*, qint32) {
            const TItemOutcome& outcome = outcomeOf(tree, node);
            if (seen.isEmpty() || seen.last() != outcome.Permille)
                seen << outcome.Permille;
            if (outcome.SecondsLeft >= 0)
                secondsLeft = outcome.SecondsLeft;
        };
        driver.Start();
        // Right after Start no progress is known yet.
        QCOMPARE(outcomeOf(tree, node).Permille, -1);
        // Waits for at least four distinct values reaching 100 permille, that is a tenth of the
        // clip, before stopping.
        QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 4 && seen.last() >= 100, 60000);
        driver.Stop();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 30000);
        // Progress never goes back, and never passes 1000 permille.
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        QVERIFY(seen.last() <= 1000);
        // Real time: 20 s of clip, a few seconds done.
        QVERIFY2(secondsLeft >= 5 && secondsLeft <= 40, qPrintable(QString::number(secondsLeft)));
        // After the stop the row's progress and time left both read -1 again.
        QCOMPARE(outcomeOf(tree, node).Permille, -1);
        QCOMPARE(outcomeOf(tree, node).SecondsLeft, -1);
    }

    void anInputWithoutADurationShowsNoProgress() {
        TEncoderFixture fixture;
        // A bare video stream: the encoder knows no duration for it.
        const QString stream = clips_.filePath("stream.m4v");
        // The video stream is copied into a raw m4v file without sound, which carries no duration.
        QVERIFY(QProcess::execute(QStringLiteral(QUELVID_FFMPEG),
                                  {"-nostdin", "-v", "error", "-y", "-i", mediumClip_, "-an", "-c:v", "copy",
                                   "-f", "m4v", stream}) == 0);
        TPlainItemList tree;
        PVirtualNode node = addItem(tree, stream, TEncoderFixture::fmtQuick);
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        QSet<qint32> seen;
        int progressLines = 0;
        TDosCommand* runner = driver.Runner();
        // Keeps the handler already on the runner and calls it first, so the driver still sees
        // every line.
        const auto previous = runner->OnNewLine;
        runner->OnNewLine = [&](TDosCommand* sender, const QByteArray& line, TOutputType type) {
            previous(sender, line, type);
            // Counts lines that look like encoder progress reports, to prove progress lines did
            // arrive.
            progressLines += line.startsWith("frame=") && line.contains("time=");
            seen << outcomeOf(tree, node).Permille;
        };
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QCOMPARE(statuses(tree), QList<qint32>{stConverted});
        QVERIFY(progressLines > 0);
        // Even with progress lines arriving, the row's Permille stayed -1 throughout.
        QCOMPARE(seen, QSet<qint32>{-1});
    }

    void theDefaultFolderIsMadeWhenNeeded_data() {
        QTest::addColumn<bool>("chosen");
        QTest::addRow("the default folder is made") << false;
        QTest::addRow("a chosen folder is never made") << true;
    }
    void theDefaultFolderIsMadeWhenNeeded() {
        QFETCH(bool, chosen);
        TEncoderFixture fixture;
        // Without convert/ beside the program the default is the user's videos folder (a test
        // location here).
        QVERIFY(QDir(fixture.ConvertFolder()).removeRecursively());
        // The default folder: the program's subfolder of the user's videos location, removed first
        // so the test sees whether the run makes it.
        const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + "/Quelvid/";
        QVERIFY(QDir(videos).removeRecursively());
        QTemporaryDir work;
        // Two levels of folder that do not exist, given with a trailing slash as a chosen output
        // folder.
        const QString missing = work.filePath("missing/deeper/");
        TPlainItemList tree;
        PVirtualNode node = addItem(tree, input(shortClip_, "clip.avi"), TEncoderFixture::fmtQuick,
                                    chosen ? missing : QString());
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        QVERIFY(!QFileInfo::exists(videos));
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        if (chosen) {
            QCOMPARE(statuses(tree), QList<qint32>{stFailed});
            // A missing chosen folder is neither made nor replaced by the videos folder; the row
            // fails with the system's no-such-file text.
            QVERIFY(!QFileInfo::exists(work.filePath("missing")));
            QVERIFY(!QFileInfo::exists(videos));
            QVERIFY(outcomeOf(tree, node).Reason().contains("No such file or directory"));
        } else {
            QCOMPARE(statuses(tree), QList<qint32>{stConverted});
            QVERIFY(TEncoderFixture::IsPlayable(videos + "clip.mp4"));
            QCOMPARE(outcomeOf(tree, node).OutputFile, videos + "clip.mp4");
            // Removes the videos folder again, so the next row of data starts without it.
            QVERIFY(QDir(videos).removeRecursively());
        }
        // The convert folder, removed at the start, is not made again in either case.
        QVERIFY(!QFileInfo::exists(fixture.ConvertFolder()));
    }

    void missingEncoderFailsEveryItemAndTheProgramCarriesOn() {
        TEncoderFixture fixture(false);
        QTemporaryDir emptyPath;
        // PATH holds only an empty folder and the fixture installs no encoder, so no encoder can
        // be found anywhere.
        TPathOverride path(emptyPath.path());
        TScriptedDialogs dialogs;
        SetDialogs(&dialogs);
        TPlainItemList tree;
        for (int i = 0; i < 3; ++i)
            addItem(tree, input(shortClip_, QStringLiteral("clip%1.avi").arg(i)), TEncoderFixture::fmtQuick);
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 30000);
        // One message per row reaches the scripted dialogs.
        QTRY_COMPARE(int(dialogs.Messages.size()), 3);
        SetDialogs(nullptr);
        // Progress still advances for each failed row, and the run is not reported as stopped.
        QCOMPARE(recorder.Events,
                 (QStringList{"progress:33", "progress:66", "progress:100", "complete:false"}));
        QCOMPARE(statuses(tree), QList<qint32>(3, stFailed));
        // Each row says why: the runner's text for its own command line.
        int row = 0;
        for (PVirtualNode node = tree.GetFirst(); node; node = tree.GetNextSibling(node), ++row) {
            const QString reason = outcomeOf(tree, node).Reason();
            // Each reason is the runner's start error: it begins with the quoted encoder path and
            // "-i" and ends naming the row's own output.
            QVERIFY2(reason.startsWith("\"" + fixture.Folder() + "bin/ffmpeg\" -i \""), qPrintable(reason));
            QVERIFY2(reason.endsWith(QStringLiteral("clip%1.mp4\" doesn't exist.").arg(row)),
                     qPrintable(reason));
        }
        PVirtualNode last = tree.GetFirst();
        while (tree.GetNextSibling(last))
            last = tree.GetNextSibling(last);
        // The last row's reason is exactly the runner's last start error.
        QCOMPARE(outcomeOf(tree, last).Reason(), driver.Runner()->LastStartError());
        for (const TScriptedDialogs::TShownMessage& message : dialogs.Messages) {
            QVERIFY(message.Text.startsWith("\"" + fixture.Folder() + "bin/ffmpeg\" -i \""));
            QVERIFY(message.Text.endsWith(".mp4\" doesn't exist."));
        }

        // The same driver, with an encoder now installed, converts every row on its next Start.
        fixture.InstallEncoder();
        recorder = {};
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QCOMPARE(statuses(tree), QList<qint32>(3, stConverted));
    }

    void itemWithoutCatalogueFormatFailsWithoutEncoder() {
        TEncoderFixture fixture;
        TScriptedDialogs dialogs;
        SetDialogs(&dialogs);
        TPlainItemList tree;
        addItem(tree, input(shortClip_, "a.avi"), TEncoderFixture::fmtQuick);
        // Format indices 7 and -1 name no entry in the catalogue.
        addItem(tree, input(shortClip_, "b.avi"), 7);
        addItem(tree, input(shortClip_, "c.avi"), -1);
        addItem(tree, input(shortClip_, "d.avi"), TEncoderFixture::fmtQuick);
        TCommand driver(&tree);
        TDriverRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        SetDialogs(nullptr);
        QCOMPARE(recorder.Events, (QStringList{"progress:25", "progress:50", "progress:75", "progress:100",
                                               "complete:false"}));
        QCOMPARE(statuses(tree), (QList<qint32>{stConverted, stFailed, stFailed, stConverted}));
        QVERIFY(allAtRest(tree));
        // Only the rows with a known format wrote output.
        QCOMPARE(filesIn(fixture.ConvertFolder()), (QStringList{"a.mp4", "d.mp4"}));
        // An unknown format fails its row without showing any message.
        QVERIFY(dialogs.Messages.isEmpty());
        const PVirtualNode unknown = tree.GetNextSibling(tree.GetFirst());
        QVERIFY(outcomeOf(tree, unknown).Reason().contains("format"));
        QVERIFY(outcomeOf(tree, unknown).OutputFile.isEmpty());
    }

    void freeingTheDriverMidRunEndsTheEncoderSilently() {
        TEncoderFixture fixture;
        TPlainItemList tree;
        addItem(tree, input(longClip_, "a.avi"), TEncoderFixture::fmtRealTime);
        addItem(tree, input(longClip_, "b.avi"), TEncoderFixture::fmtRealTime);
        // Made on the heap so it can be deleted while its encoder is still running.
        auto* driver = new TCommand(&tree);
        int callbacksAfterFree = 0;
        bool freed = false;
        // Each callback counts only after the driver is freed, so any late call shows up in the
        // counter.
        driver->OnProgress = [&](TCommand*, quint32) { callbacksAfterFree += freed; };
        driver->OnComplete = [&](TCommand*, bool) { callbacksAfterFree += freed; };
        driver->OnTimer = [&](TCommand*) { callbacksAfterFree += freed; };
        driver->OnOutputLine = [&](TDosCommand*, qint32) { callbacksAfterFree += freed; };
        driver->Start();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(fixture.ConvertFolder() + "a.mp4").size() > 0, 60000);
        // The encoder, once the look inside the next row's input is done.
        QTRY_COMPARE_WITH_TIMEOUT(ChildProcesses().size(), 1, 10000);
        freed = true;
        delete driver;
        // The global overwrite manager is cleared when the driver is deleted.
        QVERIFY(!OverwriteManager);
        QTRY_VERIFY_WITH_TIMEOUT(ChildProcesses().isEmpty(), 10000);
        QTest::qWait(1200); // one driver tick: nothing may arrive any more
        QCOMPARE(callbacksAfterFree, 0);
        // The first row keeps its converting status, because no end was reported for it once the
        // driver was gone.
        QCOMPARE(tree.GetNodeData(tree.GetFirst())->Status, stConverting);
    }
};

QTEST_MAIN(TestCommand)
#include "tst_command.moc"
