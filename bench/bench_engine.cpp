// Conversion engine figures: output capture rate, Stop answer time, the program's own CPU time while
// an encode runs, and the batch driver's overhead over a plain loop running the same encoder commands.
// Usage: bench_engine [capture|stop|quiet|quiet2|batch|overhead|gap]... (all when none is named)

#include "engine/childProcess.h"
#include "engine/command.h"
#include "platform/widgets/VirtualStringTree.h"

#include "encoderFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

double cpuSeconds(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the program's event loop (deferred deletions included, as in the program) until finish() has
// set the flag.
QEventLoop* runningLoop = nullptr;
void waitFor(const bool& flag) {
    if (flag)
        return;
    QEventLoop loop;
    runningLoop = &loop;
    loop.exec();
    runningLoop = nullptr;
}
void finish(bool& flag) {
    flag = true;
    if (runningLoop)
        runningLoop->quit();
}

void pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// seq 1000000 through the runner: every line must arrive complete and in order.
void benchCapture() {
    const int count = 1000000;
    for (int round = 0; round < 3; ++round) {
        TDosCommand runner;
        qint64 expected = 1;
        bool inOrder = true, ended = false;
        runner.OnNewLine = [&](TDosCommand*, const QByteArray& line, TOutputType type) {
            if (type != otEntireLine)
                return;
            inOrder = inOrder && line.toLongLong() == expected;
            ++expected;
        };
        runner.OnTerminated = [&](TDosCommand*, quint32) { finish(ended); };
        runner.CommandLine = "seq " + QByteArray::number(count);
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = cpuSeconds();
        runner.Execute();
        waitFor(ended);
        const double seconds = clock.nsecsElapsed() / 1e9;
        std::printf("capture: %d lines in %.3f s = %.0f lines/s (program CPU %.3f s), %s\n", count, seconds,
                    count / seconds, cpuSeconds() - cpuBefore,
                    inOrder && expected == count + 1 ? "complete and in order" : "WRONG");
    }
}

// Stop of a child that honours SIGTERM, answered by OnTerminated: 20 trials, stopped at different
// points after the start.
void benchStop() {
    const int trials = 20;
    QList<double> answers;
    for (int trial = 0; trial < trials; ++trial) {
        TDosCommand runner;
        bool ended = false;
        QElapsedTimer clock;
        runner.OnTerminated = [&](TDosCommand*, quint32) {
            answers << clock.nsecsElapsed() / 1e6;
            finish(ended);
        };
        runner.CommandLine = "sleep 600";
        runner.Execute();
        pause(150 + 7 * trial);
        clock.start();
        runner.Stop();
        waitFor(ended);
    }
    std::sort(answers.begin(), answers.end());
    std::printf("stop: OnTerminated after Stop: median %.2f ms, worst %.2f ms of %d (goal: worst <= 10 ms)\n",
                (answers[trials / 2 - 1] + answers[trials / 2]) / 2, answers.last(), trials);
}

// The program's own CPU time (all its threads, children excluded) while one encode runs through the
// driver and the runner, without a window: over a whole encode of 11 s (start and end included), and
// over 30 s in the middle of a longer one; the encoder's own CPU is the reference.
void benchQuiet() {
    TEncoderFixture fixture;
    QTemporaryDir clips;
    for (const double seconds : {11.0, 34.0}) {
        const QString clip = clips.filePath(QStringLiteral("long%1.avi").arg(seconds));
        TEncoderFixture::MakeClip(clip, seconds);
        TVirtualStringTree tree;
        PVirtualNode node = tree.AddChild();
        tree.GetNodeData(node)->ItemData.FileName = clip;
        tree.GetNodeData(node)->ItemData.FormatIndex = TEncoderFixture::fmtRealTime;
        TCommand driver(&tree);
        bool complete = false;
        int lines = 0;
        driver.OnProgress = [](TCommand*, quint32) {};
        driver.OnComplete = [&](TCommand*, bool) { finish(complete); };
        driver.OnOutputLine = [&](TDosCommand*, qint32) { ++lines; };
        const bool whole = seconds < 20;
        QElapsedTimer clock;
        clock.start();
        driver.Start();
        if (!whole)
            pause(2000);
        const double cpuBefore = cpuSeconds();
        const double encoderBefore = cpuSeconds(RUSAGE_CHILDREN);
        const qint64 wallBefore = clock.nsecsElapsed();
        const int linesBefore = lines;
        if (whole) {
            waitFor(complete);
        } else {
            pause(30000);
        }
        const double cpu = cpuSeconds() - cpuBefore;
        const double wall = (clock.nsecsElapsed() - wallBefore) / 1e9;
        const int linesSeen = lines - linesBefore;
        if (!whole)
            waitFor(complete);
        // A reaped child's CPU only: the encoder's whole run, scaled to the measured part.
        const double encoder = (cpuSeconds(RUSAGE_CHILDREN) - encoderBefore) * (whole ? 1.0 : 30.0 / seconds);
        std::printf("quiet: %s of %.1f s (%d output lines, status %d): program CPU %.4f s = %.3f %% of one "
                    "core; the encoder's own CPU %.3f s = %.2f %%; program / encoder = %.4f\n",
                    whole ? "whole encode" : "30 s in the middle of an encode", wall, linesSeen,
                    tree.GetNodeData(node)->Status, cpu, 100 * cpu / wall, encoder, 100 * encoder / wall,
                    cpu / encoder);
    }
}

// 20 short clips: TCommand against a plain loop of the very same argument vectors, interleaved.
void benchBatch() {
    TEncoderFixture fixture;
    QTemporaryDir clips;
    const int count = 20;
    QStringList inputs;
    for (int i = 0; i < count; ++i) {
        inputs << clips.filePath(QStringLiteral("clip%1.avi").arg(i, 2, 10, QLatin1Char('0')));
        TEncoderFixture::MakeClip(inputs.last(), 2);
    }
    const QByteArray encoder = (fixture.Folder() + "bin/ffmpeg").toUtf8();
    const QByteArray params = CommandManager->GetParams(TEncoderFixture::fmtQuick);
    auto emptyConvertFolder = [&] {
        const QStringList names = QDir(fixture.ConvertFolder()).entryList(QDir::Files);
        for (const QString& name : names)
            QFile::remove(fixture.ConvertFolder() + name);
    };

    auto plainLoop = [&] {
        emptyConvertFolder();
        QElapsedTimer clock;
        clock.start();
        for (const QString& in : inputs) {
            const QByteArray name = QFileInfo(in).completeBaseName().toUtf8() + ".mp4";
            const TCommand::TEncoderCommand command = TCommand::EncoderCommand(
                encoder, in.toUtf8(), params, fixture.ConvertFolder().toUtf8() + name);
            QProcess process;
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.setStandardInputFile(QProcess::nullDevice());
            process.start(command.Arguments.first(), command.Arguments.mid(1));
            process.waitForFinished(-1);
            if (process.exitCode() != 0)
                std::printf("plain loop: %s failed\n", qPrintable(in));
        }
        return clock.nsecsElapsed() / 1e9;
    };

    TVirtualStringTree tree;
    for (const QString& in : inputs) {
        PVirtualNode node = tree.AddChild();
        tree.GetNodeData(node)->ItemData.FileName = in;
        tree.GetNodeData(node)->ItemData.FormatIndex = TEncoderFixture::fmtQuick;
    }
    TCommand driver(&tree);
    bool complete = false;
    driver.OnProgress = [](TCommand*, quint32) {};
    driver.OnComplete = [&](TCommand*, bool) { finish(complete); };
    auto batch = [&] {
        emptyConvertFolder();
        complete = false;
        QElapsedTimer clock;
        clock.start();
        driver.Start();
        waitFor(complete);
        const double seconds = clock.nsecsElapsed() / 1e9;
        for (PVirtualNode node = tree.GetFirst(); node; node = tree.GetNextSibling(node)) {
            if (tree.GetNodeData(node)->Status != stConverted)
                std::printf("driver: item %u failed\n", node->Index());
        }
        return seconds;
    };

    plainLoop(); // warm the caches once
    // The machine is shared: the two take turns going first, and the figures are given as the ratio of
    // the totals, the median of the per-round ratios and the ratio of the best rounds.
    QList<double> plains, drivens, ratios;
    const int rounds = 6;
    for (int round = 0; round < rounds; ++round) {
        double plain, driven;
        if (round % 2 == 0) {
            plain = plainLoop();
            driven = batch();
        } else {
            driven = batch();
            plain = plainLoop();
        }
        plains << plain;
        drivens << driven;
        ratios << driven / plain;
        std::printf("batch round %d: plain loop %.3f s, TCommand %.3f s, ratio %.4f\n", round + 1, plain,
                    driven, driven / plain);
    }
    const double plainTotal = std::accumulate(plains.begin(), plains.end(), 0.0);
    const double drivenTotal = std::accumulate(drivens.begin(), drivens.end(), 0.0);
    std::sort(ratios.begin(), ratios.end());
    std::printf(
        "batch: %d clips x %d rounds: ratio of totals %.4f, median ratio %.4f, best rounds %.3f s / "
        "%.3f s = %.4f\n",
        count, rounds, drivenTotal / plainTotal, (ratios[rounds / 2 - 1] + ratios[rounds / 2]) / 2,
        *std::min_element(drivens.begin(), drivens.end()), *std::min_element(plains.begin(), plains.end()),
        *std::min_element(drivens.begin(), drivens.end()) / *std::min_element(plains.begin(), plains.end()));
}

// The driver's own cost per item, without the encoder's noise: an encoder that does nothing
// (/bin/true in place of bin/ffmpeg), 200 items, against a plain loop starting /bin/true as often.
void benchOverhead() {
    TEncoderFixture fixture(false);
    QFile::link(QStringLiteral("/bin/true"), fixture.Folder() + "bin/ffmpeg");
    const int count = 200;
    TVirtualStringTree tree;
    for (int i = 0; i < count; ++i) {
        PVirtualNode node = tree.AddChild();
        tree.GetNodeData(node)->ItemData.FileName = QStringLiteral("/nonexistent/clip%1.avi").arg(i);
        tree.GetNodeData(node)->ItemData.FormatIndex = TEncoderFixture::fmtQuick;
    }
    TCommand driver(&tree);
    bool complete = false;
    driver.OnProgress = [](TCommand*, quint32) {};
    driver.OnComplete = [&](TCommand*, bool) { finish(complete); };
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < count; ++i) {
            QProcess process;
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.setStandardInputFile(QProcess::nullDevice());
            process.start(QStringLiteral("/bin/true"), {"-i", "x", "y"});
            process.waitForFinished(-1);
        }
        const double plain = clock.nsecsElapsed() / 1e6;
        // The runner alone, one run after the other from its end event.
        TDosCommand runner;
        int runs = 0;
        bool ran = false;
        runner.CommandLine = "/bin/true";
        runner.Arguments = QStringList{"/bin/true", "-i", "x", "y"};
        runner.OnTerminated = [&](TDosCommand* sender, quint32) {
            sender->Stop();
            if (++runs < count)
                sender->Execute();
            else
                finish(ran);
        };
        clock.restart();
        const double cpuBefore = cpuSeconds();
        runner.Execute();
        waitFor(ran);
        const double alone = clock.nsecsElapsed() / 1e6;
        const double aloneCpu = (cpuSeconds() - cpuBefore) * 1000;
        complete = false;
        clock.restart();
        driver.Start();
        waitFor(complete);
        const double driven = clock.nsecsElapsed() / 1e6;
        std::printf(
            "overhead: %d runs of /bin/true: plain loop %.1f ms, TDosCommand alone %.1f ms (%.3f ms more "
            "per run, program CPU %.3f ms per run), TCommand %.1f ms: %.3f ms more per item\n",
            count, plain, alone, (alone - plain) / count, aloneCpu / count, driven, (driven - plain) / count);
    }
}

// The program's own CPU while two encoders run side by side (two rows at once, each encoding no
// faster than its clip plays): 30 s in the middle of the run, 5 runs, median and worst.
void benchQuietJobs() {
    TEncoderFixture fixture;
    QTemporaryDir clips;
    const QString clip = clips.filePath(QStringLiteral("long.avi"));
    TEncoderFixture::MakeClip(clip, 36.0);
    std::vector<double> shares;
    for (int run = 0; run < 5; ++run) {
        TVirtualStringTree tree;
        for (int row = 0; row < 2; ++row) {
            PVirtualNode node = tree.AddChild();
            tree.GetNodeData(node)->ItemData.FileName = clip;
            tree.GetNodeData(node)->ItemData.FormatIndex = TEncoderFixture::fmtRealTime;
        }
        TCommand driver(&tree);
        driver.SetJobCount(TJobCount{2});
        bool complete = false;
        driver.OnProgress = [](TCommand*, quint32) {};
        driver.OnComplete = [&](TCommand*, bool) { finish(complete); };
        driver.Start();
        pause(3000);
        const double cpuBefore = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        pause(30000);
        const double cpu = cpuSeconds() - cpuBefore;
        const double wall = clock.nsecsElapsed() / 1e9;
        waitFor(complete);
        shares.push_back(100 * cpu / wall);
        std::printf("quiet2 run %d: program CPU %.4f s of %.1f s = %.3f %% of one core with 2 encoders\n",
                    run + 1, cpu, wall, shares.back());
        std::fflush(stdout);
    }
    std::sort(shares.begin(), shares.end());
    std::printf("quiet2: median %.3f %%, worst %.3f %% of one core (goal: <= 0.2 %%)\n", shares[2],
                shares[4]);
}

// The program's own time between one item's end and the next item's start: a stand-in encoder that
// ends at once notes when it began and ended; the gap is the next one's start minus this one's end.
// No prober is found (PATH is emptied), so the gap is the driver's and the runner's alone.
void benchGap() {
    // QUELVID_BENCH_NO_GUARD=1 starts the stand-in directly, to show what the guard adds.
    if (qEnvironmentVariableIsSet("QUELVID_BENCH_NO_GUARD"))
        SetGuardProgram(QString());
    TEncoderFixture fixture(false);
    QFile::link(QStringLiteral(QUELVID_STAND_IN), fixture.Folder() + "bin/ffmpeg");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    const int count = 400;
    QTemporaryDir inputs;
    TVirtualStringTree tree;
    for (int i = 0; i < count; ++i) {
        const QString input = inputs.filePath(QStringLiteral("clip%1.avi").arg(i));
        QFile(input).open(QIODevice::WriteOnly);
        PVirtualNode node = tree.AddChild();
        tree.GetNodeData(node)->ItemData.FileName = input;
        tree.GetNodeData(node)->ItemData.FormatIndex = TEncoderFixture::fmtQuick;
    }
    // The same gaps in a plain loop that starts the stand-in with posix_spawn and waits for it: what
    // starting a process costs at all, whoever starts it.
    const auto gapsIn = [](const QString& log) {
        QFile file(log);
        file.open(QIODevice::ReadOnly);
        std::vector<double> gaps;
        long long lastEnd = -1;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> times = line.split(' ');
            if (times.size() != 2)
                continue;
            if (lastEnd >= 0)
                gaps.push_back(double(times[0].toLongLong() - lastEnd) / 1e6);
            lastEnd = times[1].toLongLong();
        }
        std::sort(gaps.begin(), gaps.end());
        return gaps;
    };
    for (int round = 0; round < 5; ++round) {
        const QString plainLog = inputs.filePath(QStringLiteral("plain%1").arg(round));
        qputenv("QUELVID_GAP_LOG", plainLog.toLocal8Bit());
        const QByteArray standIn = QUELVID_STAND_IN;
        const QByteArray out = inputs.filePath("plain-output").toLocal8Bit();
        for (int i = 0; i < count; ++i) {
            char* argv[] = {const_cast<char*>(standIn.constData()), const_cast<char*>(out.constData()),
                            nullptr};
            pid_t pid = -1;
            if (::posix_spawn(&pid, standIn.constData(), nullptr, nullptr, argv, environ) == 0)
                ::waitpid(pid, nullptr, 0);
        }
        const std::vector<double> plain = gapsIn(plainLog);
        const QString log = inputs.filePath(QStringLiteral("gaps%1").arg(round));
        qputenv("QUELVID_GAP_LOG", log.toLocal8Bit());
        for (const QString& output : QDir(fixture.ConvertFolder()).entryList(QDir::Files))
            QFile::remove(fixture.ConvertFolder() + output);
        TCommand driver(&tree);
        bool complete = false;
        driver.OnProgress = [](TCommand*, quint32) {};
        driver.OnComplete = [&](TCommand*, bool) { finish(complete); };
        const double cpuBefore = cpuSeconds();
        driver.Start();
        waitFor(complete);
        const double cpu = (cpuSeconds() - cpuBefore) * 1000 / count;
        const std::vector<double> gaps = gapsIn(log);
        if (gaps.empty() || plain.empty())
            continue;
        std::printf(
            "gap round %d: %zu items, median %.3f ms, 90th %.3f ms, worst %.3f ms (a plain posix_spawn "
            "loop: median %.3f ms, so the program's own %.3f ms); program CPU %.3f ms per item\n",
            round + 1, gaps.size() + 1, gaps[gaps.size() / 2], gaps[gaps.size() * 9 / 10], gaps.back(),
            plain[plain.size() / 2], gaps[gaps.size() / 2] - plain[plain.size() / 2], cpu);
    }
    qunsetenv("QUELVID_GAP_LOG");
    qputenv("PATH", path);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList parts = app.arguments().mid(1);
    if (parts.isEmpty())
        parts = {"capture", "stop", "quiet", "batch", "overhead", "gap"};
    for (const QString& part : parts) {
        if (part == "capture")
            benchCapture();
        else if (part == "stop")
            benchStop();
        else if (part == "quiet")
            benchQuiet();
        else if (part == "batch")
            benchBatch();
        else if (part == "overhead")
            benchOverhead();
        else if (part == "gap")
            benchGap();
        else if (part == "quiet2")
            benchQuietJobs();
        std::fflush(stdout);
    }
    return 0;
}
