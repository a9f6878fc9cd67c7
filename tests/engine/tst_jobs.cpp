// Several rows at once: the batch driver with a fixed count (real ffmpeg) and with Automatic (stand-in
// encoders whose speed the test sets).
#include "engine/command.h"
#include "engine/jobPlanner.h"
#include "platform/itemList.h"

#include "encoderFixture.h"
#include "itemRows.h"
#include "processProbe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <limits>

namespace {

PVirtualNode addRow(TPlainItemList& tree, const QString& fileName, qint32 format) {
    TItemData item;
    item.FileName = fileName;
    item.FormatIndex = format;
    return AppendItemRow(&tree, std::move(item));
}

// What a run did, as its announcements told it.
struct TRunLog {
    QList<int> StartedRows;    // row positions, in the order they started
    QList<int> EndedRows;      // row positions, in the order they ended
    QList<int> RunningAtStart; // rows under way (this one included) at each start
    QList<qint64> StartedAtMs; // when each row started, from Bind on
    QElapsedTimer Clock;
    QList<quint32> Percents; // OnProgress, in order
    QList<quint32> Finished; // FinishedCount at each OnProgress
    int Running = 0;
    int MostAtOnce = 0;
    bool Complete = false;
    bool Stopped = false;

    void Bind(TCommand& driver) {
        Clock.start();
        driver.OnItemStarted = [this](TCommand*, TVirtualNode* node) {
            StartedAtMs << Clock.elapsed();
            StartedRows << int(node->Index());
            RunningAtStart << ++Running;
            MostAtOnce = std::max(MostAtOnce, Running);
        };
        driver.OnItemEnded = [this](TCommand*, const TCommand::TItemEnd& end) {
            EndedRows << int(end.Node->Index());
            --Running;
        };
        driver.OnProgress = [this](TCommand* sender, quint32 percent) {
            Percents << percent;
            Finished << sender->FinishedCount();
        };
        driver.OnComplete = [this](TCommand*, bool stopped) {
            Complete = true;
            Stopped = stopped;
        };
    }
};

// The stand-in encoder of the Automatic tests: it reports ten seconds of "input" in steps of a
// tenth of a second. Alone it encodes a second of input per step; beside another one it does the
// same when the folder's "mode" says "double" (two at once double the throughput) and a quarter of
// that when it says "halve".
const char* const RateEncoder = R"sh(#!/bin/sh
for last; do :; done
out=${last#file:}
reg="$QUELVID_RATE_DIR/running"
touch "$reg/$$"
echo "  Duration: 00:00:10.00, start: 0.000000, bitrate: 1 kb/s" >&2
t=0
while [ $t -lt 1000 ]; do
  sleep 0.1
  n=$(ls "$reg" | wc -l)
  step=100
  if [ "$n" -ge 2 ] && [ "$(cat "$QUELVID_RATE_DIR/mode")" = halve ]; then step=25; fi
  t=$((t + step))
  printf 'frame=1 fps=1 q=1.0 size=1kB time=00:00:%02d.%02d bitrate=1kbits/s speed=1x\r' $((t / 100)) $((t % 100)) >&2
done
rm -f "$reg/$$"
printf x > "$out"
)sh";

// The processes still running whose command line holds `marker`.
QStringList runningWith(const QByteArray& marker) {
    QStringList found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!stat.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QByteArray state = text.mid(text.lastIndexOf(')') + 2, 1);
        QByteArray line = cmdline.readAll();
        line.replace('\0', ' ');
        if (state != "Z" && state != "X" && line.contains(marker))
            found << entry + u' ' + QString::fromLocal8Bit(line);
    }
    return found;
}

// Makes `folder`/bin/ffmpeg an encoder whose answer to "-h encoder=..." never comes (its sleeper,
// bin/ffmpeg-sleep, in place of the script or as its child), and that converts with the real encoder.
bool installHangingEncoder(const QString& folder, bool wrapped) {
    const QString encoder = folder + QStringLiteral("bin/ffmpeg");
    QFile::remove(encoder);
    if (!QFile::copy(QStringLiteral(QUELVID_FIXTURES "/hang_question.sh"), encoder) ||
        !QFile::setPermissions(encoder, QFile::permissions(encoder) | QFileDevice::ExeOwner) ||
        !QFile::link(QStandardPaths::findExecutable(QStringLiteral("sleep")), encoder + "-sleep"))
        return false;
    qputenv("QUELVID_REAL_ENCODER", QUELVID_FFMPEG);
    qputenv("QUELVID_HANG", wrapped ? "wrapped" : "direct");
    return true;
}

} // namespace

class TestJobs : public QObject {
    Q_OBJECT

    QTemporaryDir clips_;
    QString shortClip_, longClip_;

    // A copy of `clip` under `name` in a folder of the test's own.
    QString input(const QString& clip, const QString& name) {
        const QString path = clips_.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
        QFile::copy(clip, path);
        return path;
    }

    // A planner that learns nothing from earlier tests, on a machine of `cores` processors with as
    // much memory as `availableKiB` says (negative: no limit).
    static void isolate(TCommand& driver, int cores, qint64 availableKiB, int threads) {
        TJobPlanner& planner = driver.Planner();
        planner.StateFile.clear();
        planner.Cores = [cores] { return cores; };
        planner.AvailableKiB = [availableKiB] { return availableKiB; };
        planner.HasThreads = [threads](const QByteArray&, const QByteArray&) { return threads; };
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        shortClip_ = clips_.filePath("source-short.avi");
        longClip_ = clips_.filePath("source-long.avi");
        QVERIFY(TEncoderFixture::MakeClip(shortClip_, 0.5));
        QVERIFY(TEncoderFixture::MakeClip(longClip_, 5));
    }
    void cleanup() { QTRY_VERIFY(ChildProcesses().isEmpty()); }

    // Automatic learns an encoder's pace from the rows it encodes; a row whose picture and sound
    // are copied goes as fast as the disk does, and teaches it nothing.
    void aCopyingRowTeachesAutomaticNothing_data() {
        QTest::addColumn<bool>("copy");
        QTest::addRow("copied") << true;
        QTest::addRow("encoded") << false;
    }
    void aCopyingRowTeachesAutomaticNothing() {
        QFETCH(bool, copy);
        TEncoderFixture fixture;
        TCatalogueOverride catalogue(
            fixture.Folder() + "copy-command",
            "  <entry><format>MKV</format><params>-nostdin -n -c:v libx264 -preset "
            "ultrafast -c:a aac</params><ext>mkv</ext><copy>h264 aac</copy></entry>\n");
        const QString clip = clips_.filePath("h264.mkv");
        if (!QFileInfo::exists(clip))
            QCOMPARE(
                QProcess::execute(QStringLiteral(QUELVID_FFMPEG), {"-nostdin",
                                                                   "-v",
                                                                   "error",
                                                                   "-f",
                                                                   "lavfi",
                                                                   "-i",
                                                                   "testsrc=size=160x120:rate=25:duration=2",
                                                                   "-f",
                                                                   "lavfi",
                                                                   "-i",
                                                                   "sine=duration=2",
                                                                   "-c:v",
                                                                   "libx264",
                                                                   "-preset",
                                                                   "ultrafast",
                                                                   "-pix_fmt",
                                                                   "yuv420p",
                                                                   "-c:a",
                                                                   "aac",
                                                                   clip}),
                0);
        QTemporaryDir out;
        TPlainItemList tree;
        for (int i = 0; i < 3; ++i)
            addItem(tree, input(clip, QStringLiteral("copy%1/film.mkv").arg(i)), 0, out.path() + u'/');
        TCommand driver(&tree);
        isolate(driver, 2, -1, 1);
        QTemporaryDir state;
        driver.Planner().StateFile = state.filePath("jobs");
        driver.SetJobCount(TJobCount{});
        driver.SetCopy(copy);
        bool complete = false;
        driver.OnComplete = [&](TCommand*, bool) { complete = true; };
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(complete, 60000);
        QCOMPARE(driver.Counts().Converted, 3u);
        QSettings learned(state.filePath("jobs"), QSettings::IniFormat);
        QStringList levels;
        for (const QString& key : learned.allKeys())
            if (key.contains(QLatin1String("level")))
                levels << key;
        QCOMPARE(levels.isEmpty(), copy);
    }

    void countsParseAndPrint_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("fixed");
        QTest::addRow("auto") << "auto" << true << 0;
        QTest::addRow("AUTO") << " AUTO " << true << 0;
        QTest::addRow("one") << "1" << true << 1;
        QTest::addRow("most") << "64" << true << 64;
        QTest::addRow("zero") << "0" << false << 0;
        QTest::addRow("too many") << "65" << false << 0;
        QTest::addRow("negative") << "-2" << false << 0;
        QTest::addRow("word") << "fast" << false << 0;
        QTest::addRow("empty") << "" << false << 0;
    }
    void countsParseAndPrint() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, fixed);
        TJobCount count{7};
        QCOMPARE(TJobCount::Parse(text, &count), valid);
        if (valid) {
            QCOMPARE(count.Fixed, fixed);
            QCOMPARE(count.Text(), fixed ? QString::number(fixed) : QStringLiteral("auto"));
        }
    }

    void encoderKeys_data() {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QByteArray>("ext");
        QTest::addColumn<QByteArray>("key");
        QTest::addRow("video encoder")
            << QByteArray("-c:v libvpx -c:a libvorbis") << QByteArray("webm") << QByteArray("libvpx");
        QTest::addRow("old spelling")
            << QByteArray("-vcodec flv -acodec mp3") << QByteArray("flv") << QByteArray("flv");
        QTest::addRow("dvd") << QByteArray("-sn -target pal-dvd") << QByteArray("mpg")
                             << QByteArray("mpeg2video");
        QTest::addRow("audio only") << QByteArray("-vn -c:a libopus") << QByteArray("ogg")
                                    << QByteArray("libopus");
        QTest::addRow("by extension") << QByteArray("-an -loop 0") << QByteArray("GIF") << QByteArray("gif");
    }
    void encoderKeys() {
        QFETCH(QByteArray, params);
        QFETCH(QByteArray, ext);
        QFETCH(QByteArray, key);
        QCOMPARE(EncoderKey(params, ext), key);
    }

    // A long clip first and short ones after: with 2 or 3 at once the short rows end first, and the
    // progress and the finished count follow the rows that have ended, in the order they end.
    void rowsEndOutOfOrder_data() {
        QTest::addColumn<int>("jobs");
        QTest::addRow("2 at once") << 2;
        QTest::addRow("3 at once") << 3;
    }
    void rowsEndOutOfOrder() {
        QFETCH(int, jobs);
        TEncoderFixture fixture;
        TPlainItemList tree;
        addRow(tree, input(longClip_, "row-long.avi"), TEncoderFixture::fmtRealTime);
        for (int i = 1; i <= 4; ++i)
            addRow(tree, input(shortClip_, QStringLiteral("short%1.avi").arg(i)),
                   TEncoderFixture::fmtRealTime);
        TCommand driver(&tree);
        driver.SetJobCount(TJobCount{jobs});
        TRunLog log;
        log.Bind(driver);
        driver.Start();
        QCOMPARE(driver.MaxJobs(), jobs);
        QTRY_VERIFY_WITH_TIMEOUT(log.Complete, 60000);
        QVERIFY(!log.Stopped);
        QCOMPARE(log.StartedRows, (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(log.MostAtOnce, jobs);
        QCOMPARE(log.EndedRows.last(), 0);
        QCOMPARE(log.Percents, (QList<quint32>{20, 40, 60, 80, 100}));
        QCOMPARE(log.Finished, (QList<quint32>{1, 2, 3, 4, 5}));
        QCOMPARE(driver.Counts().Converted, 5u);
        QCOMPARE(driver.Counts().NotStarted, 0u);
        for (PVirtualNode node = tree.GetFirst(); node; node = tree.GetNextSibling(node)) {
            const TItemNodeData* data = tree.GetNodeData(node);
            QCOMPARE(data->Status, qint32(stConverted));
            QVERIFY(!data->ItemData.Running);
            QVERIFY(TEncoderFixture::IsPlayable(data->ItemData.Outcome->OutputFile));
            QVERIFY(data->ItemData.Outcome->EncodeMilliseconds > 0);
        }
        // The long row's own time is its clip's length, whatever ran beside it.
        QVERIFY(tree.GetNodeData(tree.GetFirst())->ItemData.Outcome->EncodeMilliseconds >= 3500);
    }

    // Stop while 2 or 3 rows run: every encoder ends, each running row counts as stopped and keeps a
    // playable output, and the rows not reached count as not started.
    void stopEndsEveryRunningRow_data() { rowsEndOutOfOrder_data(); }
    void stopEndsEveryRunningRow() {
        QFETCH(int, jobs);
        TEncoderFixture fixture;
        TPlainItemList tree;
        for (int i = 0; i < 5; ++i)
            addRow(tree, input(longClip_, QStringLiteral("long%1.avi").arg(i)), TEncoderFixture::fmtRealTime);
        TCommand driver(&tree);
        driver.SetJobCount(TJobCount{jobs});
        TRunLog log;
        log.Bind(driver);
        driver.Start();
        QTRY_COMPARE_WITH_TIMEOUT(log.Running, jobs, 10000);
        QTest::qWait(1500);
        driver.Stop();
        QTRY_VERIFY_WITH_TIMEOUT(log.Complete, 30000);
        QVERIFY(log.Stopped);
        QCOMPARE(driver.Counts().Stopped, quint32(jobs));
        QCOMPARE(driver.Counts().Converted + driver.Counts().Failed, 0u);
        QCOMPARE(driver.Counts().NotStarted, quint32(5 - jobs));
        QVERIFY(ChildProcesses().isEmpty());
        int stoppedWithOutput = 0;
        for (PVirtualNode node = tree.GetFirst(); node; node = tree.GetNextSibling(node)) {
            const TItemNodeData* data = tree.GetNodeData(node);
            QVERIFY(!data->ItemData.Running);
            if (data->Status == stFailed && QFile::exists(data->ItemData.Outcome->OutputFile)) {
                QVERIFY(TEncoderFixture::IsPlayable(data->ItemData.Outcome->OutputFile));
                ++stoppedWithOutput;
            }
        }
        QCOMPARE(stoppedWithOutput, jobs);
    }

    // A row that fails at once while a long one runs beside it: the run goes on, and each row ends
    // as it should.
    void failedRowBesideARunningOne() {
        TEncoderFixture fixture;
        TPlainItemList tree;
        addRow(tree, input(longClip_, "row-long.avi"), TEncoderFixture::fmtRealTime);
        addRow(tree, clips_.filePath("missing.avi"), TEncoderFixture::fmtQuick);
        addRow(tree, input(shortClip_, "row-short.avi"), TEncoderFixture::fmtQuick);
        TCommand driver(&tree);
        driver.SetJobCount(TJobCount{2});
        TRunLog log;
        log.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(log.Complete, 60000);
        QCOMPARE(log.EndedRows, (QList<int>{1, 2, 0}));
        QCOMPARE(driver.Counts().Converted, 2u);
        QCOMPARE(driver.Counts().Failed, 1u);
        const QList<qint32> expected{stConverted, stFailed, stConverted};
        int i = 0;
        for (PVirtualNode node = tree.GetFirst(); node; node = tree.GetNextSibling(node), ++i)
            QCOMPARE(tree.GetNodeData(node)->Status, expected[i]);
        QVERIFY(
            !tree.GetNodeData(tree.GetNextSibling(tree.GetFirst()))->ItemData.Outcome->Reason().isEmpty());
    }

    // Ten rows whose inputs share one name, three at once into one folder: ten outputs, none
    // written over another.
    void sameNamesGiveDistinctOutputs() {
        TEncoderFixture fixture;
        TPlainItemList tree;
        for (int i = 0; i < 10; ++i)
            addRow(tree, input(shortClip_, QStringLiteral("in%1/clip.avi").arg(i)),
                   TEncoderFixture::fmtQuick);
        TCommand driver(&tree);
        driver.SetJobCount(TJobCount{3});
        TRunLog log;
        log.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(log.Complete, 60000);
        QCOMPARE(driver.Counts().Converted, 10u);
        QSet<QString> outputs;
        for (PVirtualNode node = tree.GetFirst(); node; node = tree.GetNextSibling(node))
            outputs.insert(tree.GetNodeData(node)->ItemData.Outcome->OutputFile);
        QCOMPARE(outputs.size(), 10);
        const QStringList files = QDir(fixture.ConvertFolder()).entryList(QDir::Files);
        QCOMPARE(files.size(), 10);
        for (const QString& file : files)
            QVERIFY2(file.startsWith(QLatin1String("clip")) && file.endsWith(QLatin1String(".mp4")),
                     qPrintable(file));
    }

    // Automatic, driven by a stand-in encoder whose speed beside another one the test sets.
    void automaticFollowsThroughput_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("later"); // the mode from the fifth ended row on
        QTest::addColumn<int>("allowedAtEnd");
        QTest::addColumn<bool>("twoAtOnceAtEnd"); // the last rows ran two at once
        QTest::addRow("climbs when a second job doubles throughput") << "double"
                                                                     << "double" << 2 << true;
        QTest::addRow("stays at one when a second job halves it") << "halve"
                                                                  << "halve" << 1 << false;
        QTest::addRow("steps back when the gain goes away") << "double"
                                                            << "halve" << 1 << false;
    }
    void automaticFollowsThroughput() {
        QFETCH(QString, mode);
        QFETCH(QString, later);
        QFETCH(int, allowedAtEnd);
        QFETCH(bool, twoAtOnceAtEnd);
        TEncoderFixture fixture(false);
        TCatalogueOverride catalogue(fixture.Folder() + "rate-command",
                                     "<entry><format>Rate</format><params>-nostdin -n -c:v mpeg4</params>"
                                     "<ext>mp4</ext></entry>\n");
        QTemporaryDir rate;
        QVERIFY(QDir(rate.path()).mkpath("running"));
        const auto setMode = [&](const QString& m) {
            QFile file(rate.filePath("mode"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(m.toUtf8() + '\n');
        };
        setMode(mode);
        QFile encoder(fixture.Folder() + "bin/ffmpeg");
        QVERIFY(encoder.open(QIODevice::WriteOnly));
        encoder.write(RateEncoder);
        encoder.close();
        encoder.setPermissions(encoder.permissions() | QFileDevice::ExeOwner);
        qputenv("QUELVID_RATE_DIR", rate.path().toLocal8Bit());

        TPlainItemList tree;
        const int rows = 14;
        for (int i = 0; i < rows; ++i)
            addRow(tree, input(shortClip_, QStringLiteral("rate%1.avi").arg(i)), 0);
        TCommand driver(&tree);
        driver.SetJobCount(TJobCount{});
        isolate(driver, 2, -1, 1);
        TRunLog log;
        log.Bind(driver);
        const auto ended = driver.OnItemEnded;
        driver.OnItemEnded = [&](TCommand* sender, const TCommand::TItemEnd& end) {
            ended(sender, end);
            if (log.EndedRows.size() == 5)
                setMode(later);
        };
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(log.Complete, 120000);
        qunsetenv("QUELVID_RATE_DIR");
        QCOMPARE(driver.Counts().Converted, quint32(rows));
        QCOMPARE(driver.Planner().AllowedLevel("mpeg4"), allowedAtEnd);
        // An encoder with threads is first measured alone, for a second and a half (on a busy
        // machine one row can take that long, and the second row then starts beside it).
        QCOMPARE(log.RunningAtStart.first(), 1);
        QVERIFY2(log.RunningAtStart.at(1) == 1 || log.StartedAtMs.at(1) - log.StartedAtMs.at(0) >= 1400,
                 qPrintable(QString::number(log.StartedAtMs.at(1) - log.StartedAtMs.at(0))));
        QVERIFY(log.MostAtOnce <= 2);
        // The last rows but one (the very last may start alone when nothing is left beside it).
        const QList<int> lastStarts = log.RunningAtStart.mid(rows - 4, 3);
        if (twoAtOnceAtEnd)
            QVERIFY2(lastStarts.contains(2), qPrintable(QString::number(lastStarts.count(2))));
        else
            QCOMPARE(lastStarts, (QList<int>{1, 1, 1}));
    }

    // An encoder that takes much memory: Automatic starts no second one when the available memory
    // cannot hold it, and does when it can.
    void memoryKeepsTheCountDown_data() {
        QTest::addColumn<qint64>("availableMiB");
        QTest::addColumn<int>("mostAtOnce");
        QTest::addRow("room for one") << qint64(300) << 1;
        QTest::addRow("room for more") << qint64(4096) << 3;
    }
    void memoryKeepsTheCountDown() {
        QFETCH(qint64, availableMiB);
        QFETCH(int, mostAtOnce);
        TEncoderFixture fixture(false);
        QVERIFY(QFile::link(QStringLiteral(QUELVID_MEMORY_HOG), fixture.Folder() + "bin/ffmpeg"));
        qputenv("QUELVID_HOG_MIB", "256");
        TPlainItemList tree;
        for (int i = 0; i < 6; ++i)
            addRow(tree, input(shortClip_, QStringLiteral("hog%1.avi").arg(i)), TEncoderFixture::fmtQuick);
        TCommand driver(&tree);
        driver.SetJobCount(TJobCount{});
        // Three processors, and an encoder without threads: Automatic tries more at once at once.
        isolate(driver, 3, availableMiB * 1024, 0);
        TRunLog log;
        log.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(log.Complete, 60000);
        qunsetenv("QUELVID_HOG_MIB");
        QCOMPARE(driver.Counts().Converted, 6u);
        QCOMPARE(log.MostAtOnce, mostAtOnce);
        // What the encoder took was measured, by the kernel's count at its end or while it ran.
        QVERIFY2(driver.Planner().PeakKiB("mpeg4") >= 256 * 1024,
                 qPrintable(QString::number(driver.Planner().PeakKiB("mpeg4"))));
    }

    // An encoder whose answer to "-h encoder=..." never comes, alone or below a shell script: the
    // run starts at once all the same (the question waits on nobody), and nothing of the question is
    // left after the run's end, after Stop, or past the question's time limit while the run goes on.
    void hangingQuestionLeavesNothing_data() {
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<QString>("ending"); // "run": the run ends; "stop"; "limit": the run outlasts it
        for (const bool wrapped : {false, true}) {
            const char* how = wrapped ? "below a script" : "alone";
            QTest::addRow("the run ends, %s", how) << wrapped << "run";
            QTest::addRow("Stop, %s", how) << wrapped << "stop";
            QTest::addRow("the time limit, %s", how) << wrapped << "limit";
        }
    }
    void hangingQuestionLeavesNothing() {
        QFETCH(bool, wrapped);
        QFETCH(QString, ending);
        TEncoderFixture fixture(false);
        QVERIFY(installHangingEncoder(fixture.Folder(), wrapped));
        const QByteArray marker = QFile::encodeName(fixture.Folder()) + "bin/ffmpeg-sleep";
        TPlainItemList tree;
        if (ending == "run")
            addRow(tree, input(shortClip_, "asked.avi"), TEncoderFixture::fmtQuick);
        else
            addRow(tree, input(longClip_, "asked.avi"), TEncoderFixture::fmtRealTime);
        TCommand driver(&tree);
        driver.SetJobCount(TJobCount{});
        TJobPlanner& planner = driver.Planner();
        planner.StateFile.clear();
        planner.Cores = [] { return 2; };
        planner.AvailableKiB = [] { return qint64(-1); };
        TRunLog log;
        log.Bind(driver);
        QElapsedTimer clock;
        clock.start();
        driver.Start();
        const qint64 startTook = clock.elapsed();
        QVERIFY2(startTook < 1000, qPrintable(QString::number(startTook)));
        QTRY_VERIFY_WITH_TIMEOUT(!runningWith(marker).isEmpty(), 5000);
        QCOMPARE(planner.QuestionsRunning(), 1);
        if (ending == "stop") {
            QTest::qWait(300);
            driver.Stop();
        }
        if (ending == "limit") {
            QTRY_VERIFY_WITH_TIMEOUT(runningWith(marker).isEmpty(), TJobPlanner::QuestionLimitMs + 2000);
            QVERIFY2(clock.elapsed() >= TJobPlanner::QuestionLimitMs - 100,
                     qPrintable(QString::number(clock.elapsed())));
            QVERIFY(!log.Complete);
            QTRY_COMPARE(planner.QuestionsRunning(), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(log.Complete, 30000);
        QCOMPARE(driver.Counts().Stopped, ending == "stop" ? 1u : 0u);
        // Taken down with the run, long before the time limit would have.
        QTRY_VERIFY_WITH_TIMEOUT(runningWith(marker).isEmpty(), 1000);
        if (ending != "limit")
            QVERIFY2(clock.elapsed() < TJobPlanner::QuestionLimitMs,
                     qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(planner.QuestionsRunning(), 0);
        qunsetenv("QUELVID_HANG");
        qunsetenv("QUELVID_REAL_ENCODER");
    }

    // The console program, ended with SIGTERM while the question hangs and a row converts: nothing
    // it started is left, the question's sleeper included.
    void hangingQuestionEndsWithTheProgram_data() {
        QTest::addColumn<bool>("wrapped");
        QTest::addRow("alone") << false;
        QTest::addRow("below a script") << true;
    }
    void hangingQuestionEndsWithTheProgram() {
        QFETCH(bool, wrapped);
        QTemporaryDir folder;
        const QString program = folder.filePath("quelvid-cli");
        QVERIFY(QDir().mkpath(folder.filePath("bin")) && QDir().mkpath(folder.filePath("out")) &&
                QDir().mkpath(folder.filePath("state")));
        QVERIFY(QFile::copy(QStringLiteral(QUELVID_BUILD_DIR "/quelvid-cli"), program));
        QVERIFY(QFile::copy(QStringLiteral(QUELVID_BUILD_DIR "/quelvid-guard"),
                            folder.filePath("quelvid-guard")));
        QFile command(folder.filePath("command"));
        QVERIFY(command.open(QIODevice::WriteOnly));
        command.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<formats>\n"
                      "  <entry><format>MP4 real time</format>"
                      "<params>-nostdin -n -vf realtime -c:v mpeg4 -q:v 8 -c:a aac -b:a 32k</params>"
                      "<ext>mp4</ext></entry>\n</formats>\n");
        command.close();
        QVERIFY(installHangingEncoder(folder.path() + u'/', wrapped));
        const auto unset = qScopeGuard([] {
            qunsetenv("QUELVID_HANG");
            qunsetenv("QUELVID_REAL_ENCODER");
        });
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_STATE_HOME", folder.filePath("state"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, {"--convert", "--jobs", "auto", "--format", "0", "--output",
                                folder.filePath("out"), input(longClip_, "program.avi")});
        QVERIFY(process.waitForStarted());
        const QByteArray sleeper = QFile::encodeName(folder.path()) + "/bin/ffmpeg-sleep";
        const QByteArray anything = QFile::encodeName(folder.path());
        QTRY_VERIFY_WITH_TIMEOUT(!runningWith(sleeper).isEmpty(), 5000);
        QCOMPARE(::kill(pid_t(process.processId()), SIGTERM), 0);
        QVERIFY(process.waitForFinished(10000));
        // The sleeper goes with the program, well before the question's time limit would end it; the
        // guards that ran the question follow once they have seen it end (at most 2 s on a busy machine).
        QTRY_VERIFY2_WITH_TIMEOUT(runningWith(sleeper).isEmpty(),
                                  qPrintable(runningWith(sleeper).join(u'\n')), 1000);
        QTRY_VERIFY2_WITH_TIMEOUT(runningWith(anything).isEmpty(),
                                  qPrintable(runningWith(anything).join(u'\n')), 3000);
    }

    // What a damaged or hand-made state file says that no run can have left is no knowledge: a peak
    // of INT64_MAX, a negative or unreadable one, NaN rates, a thread answer other than 0 or 1. An
    // encoder whose memory is thus unknown gets no second job beside the first while less than
    // 4 GiB are available; a sane peak that fits lets it start.
    void insaneLearnedValuesAreDropped_data() {
        QTest::addColumn<QString>("peak");
        QTest::addColumn<QString>("level1");
        QTest::addColumn<qint64>("learnedPeak");
        QTest::addColumn<bool>("secondJob");
        QTest::addRow("sane") << "102400"
                              << "3:1.5" << qint64(102400) << true;
        QTest::addRow("INT64_MAX") << QString::number(std::numeric_limits<qint64>::max()) << "3:1.5"
                                   << qint64(0) << false;
        QTest::addRow("more than the machine has")
            << QString::number(qint64(1) << 50) << "3:1.5" << qint64(0) << false;
        QTest::addRow("negative") << "-5"
                                  << "3:1.5" << qint64(0) << false;
        QTest::addRow("not a number") << "lots"
                                      << "nan:nan" << qint64(0) << false;
        QTest::addRow("NaN rate") << "nan"
                                  << "nan:1.5" << qint64(0) << false;
        QTest::addRow("infinite rate") << "inf"
                                       << "inf:1.5" << qint64(0) << false;
    }
    void insaneLearnedValuesAreDropped() {
        QFETCH(QString, peak);
        QFETCH(QString, level1);
        QFETCH(qint64, learnedPeak);
        QFETCH(bool, secondJob);
        QTemporaryDir state;
        const QString file = state.filePath("jobs");
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QStringLiteral("[mpeg4]\npeakKiB=%1\nthreads=7\nlevel1=%2\nlevel2=-1:2\nlevel9=1:1\n")
                          .arg(peak, level1)
                          .toUtf8());
        }
        TJobPlanner planner;
        planner.StateFile = file;
        planner.Cores = [] { return 2; };
        planner.AvailableKiB = [] { return qint64(1) << 20; }; // 1 GiB
        // An encoder without threads may run two at once from the start: only memory holds it back.
        planner.HasThreads = [](const QByteArray&, const QByteArray&) { return 0; };
        planner.Begin(TJobCount{}, "ffmpeg");
        QCOMPARE(planner.PeakKiB("mpeg4"), learnedPeak);
        planner.Started("mpeg4", [] { return qint64(0); });
        QCOMPARE(planner.MayStart("mpeg4"), secondJob);
    }

    // A fixed count is the most that run at once, and no more than memory holds at the encoder's
    // known peak: a huge one (even INT64_MAX, where the sum of peak and margin must not overflow)
    // stops a second job, one that fits does not.
    void fixedCountKeepsToMemory_data() {
        QTest::addColumn<qint64>("peakKiB");
        QTest::addColumn<qint64>("availableKiB");
        QTest::addColumn<bool>("secondJob");
        QTest::addRow("fits") << qint64(100 << 10) << qint64(1 << 20) << true;
        QTest::addRow("does not fit") << qint64(900 << 10) << qint64(1 << 20) << false;
        QTest::addRow("INT64_MAX") << std::numeric_limits<qint64>::max() << qint64(1 << 20) << false;
        QTest::addRow("not known yet") << qint64(0) << qint64(1 << 20) << true;
    }
    void fixedCountKeepsToMemory() {
        QFETCH(qint64, peakKiB);
        QFETCH(qint64, availableKiB);
        QFETCH(bool, secondJob);
        TJobPlanner planner;
        planner.StateFile.clear();
        planner.Cores = [] { return 2; };
        planner.AvailableKiB = [availableKiB] { return availableKiB; };
        planner.Begin(TJobCount{3}, "ffmpeg");
        const int first = planner.Started("mpeg4", [] { return qint64(0); });
        planner.Ended(first, 1, true, peakKiB);
        planner.Started("mpeg4", [] { return qint64(0); });
        QCOMPARE(planner.MayStart("mpeg4"), secondJob);
        if (secondJob) {
            planner.Started("mpeg4", [] { return qint64(0); });
            planner.Started("mpeg4", [] { return qint64(0); });
            QVERIFY(!planner.MayStart("mpeg4")); // three at most
        }
        QCOMPARE(planner.QuestionsRunning(), 0); // a fixed count asks nothing
    }
};

QTEST_GUILESS_MAIN(TestJobs)
#include "tst_jobs.moc"
