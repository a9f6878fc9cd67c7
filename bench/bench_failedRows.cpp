// What failed rows cost: a million-row list (paths shaped as in bench_items) after a run in which
// every row ran and 10 % of them failed, each keeping its reason and the encoder's last 20 lines,
// against the same list after a run with no failures and the same list before any run. Each
// figure comes from a fresh process; the bench runs each list several times and reports the median
// and the worst.
//
//   cmake -S . -B build -G Ninja -DQUELVID_BENCH=ON && cmake --build build --target bench_failedRows
//   QT_QPA_PLATFORM=offscreen build/bench/bench_failedRows [rows] [runs]
//   build/bench/bench_failedRows --one fresh|converted|failed [rows]   (one measurement)
//   build/bench/bench_failedRows --parse   (only what reading the encoder's output costs per line)

#include "engine/command.h"
#include "engine/encoderOutput.h"
#include "items/itemManager.h"
#include "items/treeManager.h"
#include "platform/bigAlloc.h"
#include "platform/widgets/VirtualStringTree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

qint64 heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd) + qint64(BigMappedBytes());
}

// What the encoder says when a damaged input makes it give up: its header, a progress line and the
// error, 20 lines of typical length, each row's own.
void sayFailure(TEncoderOutput& output, const QByteArray& input, const QByteArray& outputPath) {
    const QByteArray lines[] = {
        "Input #0, avi, from 'file:" + input + "':",
        "  Metadata:",
        "    software        : Lavf59.27.100",
        "  Duration: 00:02:31.40, start: 0.000000, bitrate: 4211 kb/s",
        "  Stream #0:0: Video: mpeg4 (Simple Profile) (FMP4 / 0x34504D46), yuv420p, 1280x720, 25 fps",
        "  Stream #0:1: Audio: pcm_s16le ([1][0][0][0] / 0x0001), 48000 Hz, stereo, s16, 1536 kb/s",
        "Stream mapping:",
        "  Stream #0:0 -> #0:0 (mpeg4 (native) -> h264 (libx264))",
        "  Stream #0:1 -> #0:1 (pcm_s16le (native) -> aac (native))",
        "[libx264 @ 0x55f53db05340] using SAR=1/1",
        "[libx264 @ 0x55f53db05340] profile High, level 3.1, 4:2:0, 8-bit",
        "Output #0, mp4, to 'file:" + outputPath + "':",
        "  Stream #0:0: Video: h264 (avc1 / 0x31637661), yuv420p(progressive), 1280x720, q=2-31, 25 fps",
        "  Stream #0:1: Audio: aac (LC) (mp4a / 0x6134706D), 48000 Hz, stereo, fltp, 160 kb/s",
        "frame=  412 fps= 61 q=29.0 size=    2048kB time=00:00:16.40 bitrate=1023.1kbits/s speed=2.43x",
        "[avi @ 0x55f53db04a80] Packet corrupt (stream = 0, dts = 413).",
        "file:" + input + ": corrupt input packet in stream 0",
        "[aac @ 0x55f53db06100] Qavg: 612.118",
        "[aac @ 0x55f53db06100] 2 frames left in the queue on closing",
        "Conversion failed!",
    };
    for (const QByteArray& line : lines)
        output.Take(line, true);
}

// Builds the list, lets every row "run" as the driver leaves it, and prints one line:
// "<rows> <path characters> <heap bytes for the rows and what the run left> <failed rows> <tail bytes>".
int measureOne(const QByteArray& mode, int count) {
    TVirtualStringTree tree;
    TItemManager staging;
    ItemManager = &staging;
    TTreeManager manager(&tree);

    const qint64 heapBefore = heapInUse();
    qint64 pathChars = 0;
    {
        QList<QByteArray> files;
        files.reserve(count);
        for (int i = 0; i < count; ++i) {
            files.append(QByteArray("/home/someone/Videos/2026 holiday/camera-a/clip-") +
                         QByteArray::number(i).rightJustified(7, '0') + ".mp4");
            pathChars += files.back().size();
        }
        for (int i = 0; i < count; ++i)
            staging.AddItem(files[i], i % 20, i % 3 ? QByteArray() : QByteArray("/home/someone/Converted/"));
        manager.AddItems(files);
    }

    qint64 failed = 0;
    qint64 tailBytes = 0;
    if (mode != "fresh") {
        TEncoderOutput output;
        int i = 0;
        for (PVirtualNode node = tree.GetFirst(); node; node = tree.GetNextSibling(node), ++i) {
            TItemData& item = tree.GetNodeData(node)->ItemData;
            // The output path the driver records for every row that ran.
            const QByteArray input = item.FileName.toUtf8();
            const QByteArray outputPath = QByteArray("/home/someone/Converted/") +
                                          input.mid(input.lastIndexOf('/') + 1).chopped(4) + ".mp4";
            TItemOutcome& outcome = item.Outcome.GetOrCreate();
            outcome.OutputFile = QString::fromUtf8(outputPath);
            outcome.OutputFile.squeeze();
            pathChars += outcome.OutputFile.size();
            if (mode == "failed" && i % 10 == 0) {
                output.Clear();
                sayFailure(output, input, outputPath);
                TCommand::KeepFailure(outcome, QString::fromUtf8(output.LastMessage()), output);
                tailBytes += outcome.Details().size();
                ++failed;
            }
        }
    }
    const qint64 heapAfter = heapInUse();
    std::printf("%d %lld %lld %lld %lld\n", count, static_cast<long long>(pathChars),
                static_cast<long long>(heapAfter - heapBefore), static_cast<long long>(failed),
                static_cast<long long>(tailBytes));
    return 0;
}

struct TFigures {
    qint64 PathChars = 0;
    qint64 Heap = 0;
    qint64 Failed = 0;
    qint64 TailBytes = 0;
};

bool runOne(const QString& mode, int count, TFigures& figures) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--one", mode, QString::number(count)});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 5)
        return false;
    figures = {words[1].toLongLong(), words[2].toLongLong(), words[3].toLongLong(), words[4].toLongLong()};
    return true;
}

// Nanoseconds per line that reading the encoder's output costs the driver, and, as a reference, what
// the runner already spends on every line: a copy of its text.
void measureParsing() {
    QList<QByteArray> lines;
    for (int i = 0; i < 100; ++i) {
        lines << "  Stream #0:1: Audio: aac (LC) (mp4a / 0x6134706D), 48000 Hz, stereo, fltp, 160 kb/s"
              << "frame=  412 fps= 61 q=29.0 size=    2048kB time=00:00:" + QByteArray::number(10 + i % 50) +
                     ".40 bitrate=1023.1kbits/s speed=2.43x    "
              << "[libx264 @ 0x55f53db05340] frame I:3     Avg QP:20.51  size: 22866";
    }
    lines.prepend("  Duration: 00:02:31.40, start: 0.000000, bitrate: 4211 kb/s");
    const int rounds = 10000;
    const double total = double(rounds) * double(lines.size());
    std::vector<double> parse;
    std::vector<double> copy;
    qint64 sink = 0;
    for (int run = 0; run < 5; ++run) {
        TEncoderOutput output;
        QElapsedTimer clock;
        clock.start();
        for (int r = 0; r < rounds; ++r)
            for (const QByteArray& line : std::as_const(lines))
                output.Take(line, true);
        parse.push_back(double(clock.nsecsElapsed()) / total);
        sink += output.Permille();
        clock.restart();
        for (int r = 0; r < rounds; ++r)
            for (const QByteArray& line : std::as_const(lines))
                sink += QByteArray(line.constData(), line.size()).size();
        copy.push_back(double(clock.nsecsElapsed()) / total);
    }
    std::sort(parse.begin(), parse.end());
    std::sort(copy.begin(), copy.end());
    std::printf("\nreading the encoder's output: median %.1f ns, worst %.1f ns per line; "
                "copying a line: median %.1f ns (ratio %.2f)%s\n",
                parse[2], parse[4], copy[2], parse[2] / copy[2], sink == 42 ? " " : "");
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args[1] == "--parse") {
        measureParsing();
        return 0;
    }
    if (args.size() >= 3 && args[1] == "--one")
        return measureOne(args[2].toUtf8(), args.size() > 3 ? args[3].toInt() : 1000000);

    const int count = args.size() > 1 ? args[1].toInt() : 1000000;
    const int runs = std::max(5, args.size() > 2 ? args[2].toInt() : 5);
    std::printf("%d rows, %d fresh processes per list\n", count, runs);

    // Heap per row beyond the path text (FileName, and OutputFile once a row has run: 2 bytes a
    // character), for each list.
    const QStringList modes{"fresh", "converted", "failed"};
    std::vector<std::vector<double>> perRow(modes.size());
    TFigures failedFigures;
    for (int run = 0; run < runs; ++run) {
        for (int m = 0; m < modes.size(); ++m) {
            TFigures figures;
            if (!runOne(modes[m], count, figures)) {
                std::fprintf(stderr, "measuring %s failed\n", qPrintable(modes[m]));
                return 1;
            }
            perRow[m].push_back(double(figures.Heap - 2 * figures.PathChars) / count);
            if (modes[m] == "failed")
                failedFigures = figures;
        }
    }
    for (int m = 0; m < modes.size(); ++m) {
        std::printf("%-44s median %7.1f  worst %7.1f bytes%s\n",
                    qPrintable("per row beyond path text, " + modes[m] + ":"), median(perRow[m]),
                    *std::max_element(perRow[m].begin(), perRow[m].end()),
                    modes[m] == "failed" ? " (goal <= 400)" : "");
    }
    std::vector<double> versusConverted;
    std::vector<double> versusFresh;
    for (int run = 0; run < runs; ++run) {
        versusConverted.push_back(perRow[2][size_t(run)] - perRow[1][size_t(run)]);
        versusFresh.push_back(perRow[2][size_t(run)] - perRow[0][size_t(run)]);
    }
    std::printf("\n%lld failed rows, average tail %.0f bytes\n", static_cast<long long>(failedFigures.Failed),
                double(failedFigures.TailBytes) / double(std::max<qint64>(1, failedFigures.Failed)));
    std::printf("%-44s median %7.1f  worst %7.1f bytes\n",
                "failures, per row, vs no failures:", median(versusConverted),
                *std::max_element(versusConverted.begin(), versusConverted.end()));
    std::printf("%-44s median %7.1f  worst %7.1f bytes\n",
                "failures, per row, vs a list never run:", median(versusFresh),
                *std::max_element(versusFresh.begin(), versusFresh.end()));
    return 0;
}
