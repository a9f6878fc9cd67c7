// Pausing a run of the batch driver and letting it finish the running rows only: with the real
// ffmpeg, through the encoder guard, on clips made here that encode no faster than they play.

#include "engine/command.h"
#include "engine/runClock.h"
#include "platform/itemList.h"

#include "encoderFixture.h"
#include "itemRows.h"
#include "processProbe.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

namespace {

// The encoders this test started, below their guards.
QList<qint64> encoders() {
    return DescendantsNamed("ffmpeg");
}

bool allStopped(const QList<qint64>& pids) {
    if (pids.isEmpty())
        return false;
    for (qint64 pid : pids)
        if (ProcessState(pid) != 'T')
            return false;
    return true;
}

double durationOf(const QString& path) {
    QProcess probe;
    probe.start(QStringLiteral(QUELVID_FFPROBE),
                {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return -1;
    return probe.readAllStandardOutput().trimmed().toDouble();
}

const TItemOutcome* outcomeOf(const TPlainItemList& tree, PVirtualNode node) {
    return tree.GetNodeData(node)->ItemData.Outcome.get();
}

// What the driver announced.
struct TRecorder {
    bool Complete = false;
    bool CompleteStopped = false;
    QList<bool> Paused;
    int Ticks = 0;
    QList<PVirtualNode> Started;
    QList<TCommand::TItemEnd> Ended;

    void Bind(TCommand& driver) {
        driver.OnProgress = [](TCommand*, quint32) {};
        driver.OnComplete = [this](TCommand*, bool stopped) {
            Complete = true;
            CompleteStopped = stopped;
        };
        driver.OnPaused = [this](TCommand*, bool paused) { Paused << paused; };
        driver.OnTimer = [this](TCommand*) { ++Ticks; };
        driver.OnItemStarted = [this](TCommand*, PVirtualNode node) { Started << node; };
        driver.OnItemEnded = [this](TCommand*, const TCommand::TItemEnd& end) { Ended << end; };
    }
};

} // namespace

class TestPause : public QObject {
    Q_OBJECT

    QTemporaryDir clips_;
    QString clip_;     // 3 s
    QString longClip_; // 20 s
    static constexpr double ClipSeconds = 3.0;

    QString copyOf(const QString& clip, const QString& name) {
        const QString path = clips_.filePath(name);
        QFile::remove(path);
        return QFile::copy(clip, path) ? path : QString();
    }

    // Waits until the first row's encoder runs and has written a second of its video.
    static bool encoding(const TPlainItemList& tree, PVirtualNode node) {
        const TItemOutcome* outcome = outcomeOf(tree, node);
        return outcome && outcome->Permille > 0 && !encoders().isEmpty();
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(clips_.isValid());
        clip_ = clips_.filePath("clip.avi");
        longClip_ = clips_.filePath("long.avi");
        QVERIFY(TEncoderFixture::MakeClip(clip_, ClipSeconds));
        QVERIFY(TEncoderFixture::MakeClip(longClip_, 20));
        QVERIFY2(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/quelvid-guard"),
                 "the encoder guard beside the test");
    }
    void cleanup() { QTRY_VERIFY_WITH_TIMEOUT(ChildProcesses().isEmpty(), 15000); }

    void clockLeavesOutItsPauses() {
        TRunClock clock;
        QCOMPARE(clock.elapsed(), qint64(0));
        clock.start();
        QTest::qWait(100);
        clock.Pause();
        const qint64 atPause = clock.nsecsElapsed();
        QTest::qWait(300);
        QCOMPARE(clock.nsecsElapsed(), atPause);
        clock.Pause(); // a second pause changes nothing
        clock.Resume();
        QTest::qWait(100);
        clock.Resume();
        QVERIFY(clock.elapsed() >= 200 && clock.elapsed() < 350);
        clock.restart();
        QVERIFY(!clock.Paused() && clock.elapsed() < 50);
    }

    void plannerLeavesOutThePause_data() {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("allowed");
        QTest::addRow("running") << false << 2;
        QTest::addRow("paused") << true << 1;
    }
    // A job measured alone long enough lets Automatic try two at once; the same job held in a pause
    // for that long has not been measured at all.
    void plannerLeavesOutThePause() {
        QFETCH(bool, paused);
        QFETCH(int, allowed);
        TJobPlanner planner;
        planner.StateFile.clear();
        planner.Cores = [] { return 4; };
        planner.AvailableKiB = [] { return qint64(-1); };
        planner.HasThreads = [](const QByteArray&, const QByteArray&) { return 1; };
        planner.Begin(TJobCount{}, "ffmpeg");
        const int token = planner.Started("mpeg4", {});
        if (paused)
            planner.Pause();
        QTest::qWait(1800);
        planner.Resume();
        planner.Ended(token, 1.0, true, 0);
        QCOMPARE(planner.AllowedLevel("mpeg4"), allowed);
        planner.End();
    }

    // A pause holds everything, and the run then goes on to the end as if it had not been: every
    // output plays to its full length. The runner's time limits are shorter than the pause; they
    // would fail the row if they counted it.
    void pauseAndResume() {
        TEncoderFixture fixture;
        QTemporaryDir out;
        TPlainItemList tree;
        const PVirtualNode first =
            addItem(tree, copyOf(clip_, "first.avi"), TEncoderFixture::fmtRealTime, out.path() + u'/');
        const PVirtualNode second =
            addItem(tree, copyOf(clip_, "second.avi"), TEncoderFixture::fmtRealTime, out.path() + u'/');
        TCommand driver(&tree);
        driver.Runner()->MaxTimeAfterLastOutput = 2;
        driver.Runner()->MaxTimeAfterBeginning = 6;
        TRecorder recorder;
        recorder.Bind(driver);
        QElapsedTimer wall;
        wall.start();
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(encoding(tree, first), 20000);

        driver.Pause();
        QVERIFY(driver.Paused());
        QCOMPARE(recorder.Paused, QList<bool>{true});
        // The encoder's whole group stops; its guard does not.
        QTRY_VERIFY_WITH_TIMEOUT(allStopped(encoders()), 5000);
        for (qint64 guard : ChildProcesses())
            QVERIFY2(ProcessState(guard) != 'T', qPrintable(QString::number(guard)));
        const qint64 elapsed = driver.ElapsedSeconds();
        const int ticks = recorder.Ticks;
        const qint32 secondsLeft = outcomeOf(tree, first)->SecondsLeft;
        const qint64 size = QFileInfo(out.filePath("first.mp4")).size();
        driver.Pause(); // a second pause changes nothing
        QTest::qWait(3500);
        QCOMPARE(driver.ElapsedSeconds(), elapsed);
        QCOMPARE(recorder.Ticks, ticks);
        QCOMPARE(outcomeOf(tree, first)->SecondsLeft, secondsLeft);
        QCOMPARE(QFileInfo(out.filePath("first.mp4")).size(), size);
        QCOMPARE(recorder.Started, QList<PVirtualNode>{first});
        QCOMPARE(tree.GetNodeData(second)->Status, stWaiting);
        QVERIFY(allStopped(encoders()));
        const qint64 pausedMs = 3500;

        driver.Resume();
        QVERIFY(!driver.Paused());
        QCOMPARE(recorder.Paused, (QList<bool>{true, false}));
        QTRY_VERIFY_WITH_TIMEOUT(!encoders().isEmpty() && !allStopped(encoders()), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 60000);
        QVERIFY(!recorder.CompleteStopped);
        QCOMPARE(driver.Counts().Converted, 2u);
        QCOMPARE(driver.Counts().NotStarted, 0u);
        for (const QString name : {"first.mp4", "second.mp4"}) {
            const double duration = durationOf(out.filePath(name));
            QVERIFY2(qAbs(duration - ClipSeconds) < 0.35, qPrintable(name + QString::number(duration)));
        }
        // The first row's own time leaves the pause out.
        QCOMPARE(recorder.Ended.size(), 2);
        QVERIFY2(recorder.Ended[0].Seconds < double(wall.elapsed() - pausedMs) / 1000.0,
                 qPrintable(QString::number(recorder.Ended[0].Seconds)));
        QVERIFY2(recorder.Ended[0].Seconds < ClipSeconds + 2.5,
                 qPrintable(QString::number(recorder.Ended[0].Seconds)));
    }

    void stopWhilePaused_data() {
        QTest::addColumn<bool>("destroy");
        QTest::addRow("Stop") << false;
        QTest::addRow("the driver destroyed") << true;
    }
    // A paused encoder that is stopped is let go on to take its SIGTERM: it ends within moments and
    // what it made plays.
    void stopWhilePaused() {
        QFETCH(bool, destroy);
        TEncoderFixture fixture;
        QTemporaryDir out;
        TPlainItemList tree;
        const PVirtualNode row =
            addItem(tree, copyOf(longClip_, "paused.avi"), TEncoderFixture::fmtRealTime, out.path() + u'/');
        auto driver = std::make_unique<TCommand>(&tree);
        TRecorder recorder;
        recorder.Bind(*driver);
        driver->Start();
        QTRY_VERIFY2_WITH_TIMEOUT(
            encoding(tree, row) && outcomeOf(tree, row)->Permille > 60,
            qPrintable(QStringLiteral("permille %1, %2 encoders")
                           .arg(outcomeOf(tree, row) ? outcomeOf(tree, row)->Permille : -2)
                           .arg(encoders().size())),
            20000);
        driver->Pause();
        QTRY_VERIFY_WITH_TIMEOUT(allStopped(encoders()), 5000);
        const QList<qint64> paused = encoders();
        const QString output = out.filePath("paused.mp4");

        QElapsedTimer clock;
        clock.start();
        if (destroy) {
            driver.reset();
            // The guards end the encoders the careful way, paused or not.
            QTRY_VERIFY_WITH_TIMEOUT(ChildProcesses().isEmpty(), 5000);
            for (qint64 encoder : paused)
                QVERIFY(!ProcessExists(encoder));
            return;
        }
        driver->Stop();
        QCOMPARE(recorder.Paused, (QList<bool>{true, false}));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 10000);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        for (qint64 encoder : paused)
            QVERIFY(!ProcessExists(encoder));
        QCOMPARE(driver->Counts().Stopped, 1u);
        QVERIFY(!driver->Paused());
        QCOMPARE(outcomeOf(tree, row)->Reason(),
                 QStringLiteral("stopped; the partial output was kept: ") + output);
        QVERIFY(TEncoderFixture::IsPlayable(output));
    }

    void finishRunning_data() {
        QTest::addColumn<bool>("whilePaused");
        QTest::addRow("running") << false;
        QTest::addRow("while paused") << true;
    }
    // The running row ends as it would and converts; the others stay waiting and count as not
    // started, and the run completes as a stop completes it.
    void finishRunning() {
        QFETCH(bool, whilePaused);
        TEncoderFixture fixture;
        QTemporaryDir out;
        TPlainItemList tree;
        QList<PVirtualNode> rows;
        for (const QString name : {"a.avi", "b.avi", "c.avi"})
            rows << addItem(tree, copyOf(clip_, name), TEncoderFixture::fmtRealTime, out.path() + u'/');
        TCommand driver(&tree);
        TRecorder recorder;
        recorder.Bind(driver);
        driver.Start();
        QTRY_VERIFY_WITH_TIMEOUT(encoding(tree, rows[0]), 20000);
        if (whilePaused) {
            driver.Pause();
            QTRY_VERIFY_WITH_TIMEOUT(allStopped(encoders()), 5000);
        }
        driver.FinishRunning();
        QVERIFY(driver.Finishing());
        QVERIFY(!driver.Stopped());
        if (whilePaused) {
            QTest::qWait(500);
            QVERIFY(!recorder.Complete);
            driver.Resume();
        }
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Complete, 30000);
        QVERIFY(recorder.CompleteStopped);
        QCOMPARE(recorder.Started, QList<PVirtualNode>{rows[0]});
        QCOMPARE(driver.Counts().Converted, 1u);
        QCOMPARE(driver.Counts().NotStarted, 2u);
        QCOMPARE(tree.GetNodeData(rows[0])->Status, stConverted);
        QCOMPARE(tree.GetNodeData(rows[1])->Status, stWaiting);
        QCOMPARE(tree.GetNodeData(rows[2])->Status, stWaiting);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"a.mp4"});
        QVERIFY(qAbs(durationOf(out.filePath("a.mp4")) - ClipSeconds) < 0.35);
        QVERIFY(driver.IsIdle());
    }
};

QTEST_GUILESS_MAIN(TestPause)
#include "tst_pause.moc"
