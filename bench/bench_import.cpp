// Importing a million-row list as a user does it: each run is a freshly started process that
// imports the list through TSaveManager::Import into a real, shown list control with the list
// manager bound, exactly the path of the Import command, timed until the list has laid out and
// painted the new rows. Reports the median and worst of the runs,
// the peak memory of the import (VmHWM) against the memory the list keeps afterwards (VmRSS), and
// the ratio to a reference run in the same way: a fresh process that only reads the file into
// memory. The page cache is warmed once before any run, so every variant finds the file cached.
// The variant without huge pages turns them off for the list's slabs and for the heap's growth.
//
//   cmake -S . -B build -G Ninja -DQUELVID_BENCH=ON && cmake --build build --target bench_import
//   QT_QPA_PLATFORM=offscreen build/bench/bench_import [rows] [runs]
// Goals: import <= 1000 ms median; peak memory <= 1.3 x the settled memory.

#include "items/saveManager.h"
#include "items/treeManager.h"
#include "platform/bigAlloc.h"
#include "platform/simpleXml.h"
#include "platform/widgets/VirtualStringTree.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

qint64 statusKiB(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}

qint64 cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The child's one line for the parent: wall ms, CPU ms, peak KiB, settled KiB, KiB before, rows.
void reportChild(qint64 ms, qint64 cpu, quint64 rows, qint64 before) {
    std::printf("RESULT %lld %lld %lld %lld %lld %llu\n", static_cast<long long>(ms),
                static_cast<long long>(cpu), static_cast<long long>(statusKiB("VmHWM:")),
                static_cast<long long>(statusKiB("VmRSS:")), static_cast<long long>(before),
                static_cast<unsigned long long>(rows));
    std::fflush(stdout);
}

int oneImport(int argc, char** argv, const QString& file) {
    QApplication app(argc, argv);
    TVirtualStringTree tree;
    tree.resize(828, 249);
    tree.setColumnWidth(0, 700);
    tree.setColumnWidth(1, 100);
    tree.SetDefaultNodeHeight(25);
    TTreeManager manager(&tree);
    TSaveManager saveManager(&tree);
    tree.show();
    for (int i = 0; i < 100 && !(tree.windowHandle() && tree.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    const qint64 before = statusKiB("VmRSS:");
    QElapsedTimer wall;
    wall.start();
    const qint64 cpu = cpuMs();
    saveManager.Import(file);
    const qint64 importMs = wall.elapsed();
    // Until the list shows the new rows: the view lays them out and paints.
    QCoreApplication::processEvents();
    tree.viewport()->repaint();
    const qint64 ms = wall.elapsed();
    const qint64 cpuUsed = cpuMs() - cpu;
    std::fprintf(stderr, "import %lld ms, shown %lld ms\n", static_cast<long long>(importMs),
                 static_cast<long long>(ms));
    reportChild(ms, cpuUsed, tree.TotalCount(), before);
    std::_Exit(0); // the list's teardown is not part of the figure
}

// The reference: a fresh process reads the file into memory, as plainly as it can be done.
int oneRead(const QString& file) {
    const qint64 before = statusKiB("VmRSS:");
    QElapsedTimer wall;
    wall.start();
    const qint64 cpu = cpuMs();
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    const off_t size = fd >= 0 ? ::lseek(fd, 0, SEEK_END) : 0;
    char* buffer = static_cast<char*>(std::malloc(size_t(size) + 1));
    size_t got = 0;
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t r; (r = ::read(fd, buffer + got, size_t(size) + 1 - got)) > 0;)
        got += size_t(r);
    ::close(fd);
    reportChild(wall.elapsed(), cpuMs() - cpu, got, before);
    std::_Exit(0);
}

struct TResult {
    qint64 ms, cpu, hwm, rss, before;
    quint64 rows;
};

bool runChild(const QStringList& args, TResult& r) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(600000))
        return false;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("RESULT "))
            continue;
        const QList<QByteArray> f = line.mid(7).split(' ');
        if (f.size() < 6)
            return false;
        r = {f[0].toLongLong(), f[1].toLongLong(), f[2].toLongLong(),
             f[3].toLongLong(), f[4].toLongLong(), f[5].toULongLong()};
        return true;
    }
    return false;
}

template <class T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void writeList(const QString& path, int rows) {
    TSimpleXmlWriter writer(path);
    writer.StartElement("list");
    for (int i = 0; i < rows; ++i) {
        writer.StartElement("item");
        writer.TextElement("filename", QByteArray("/home/someone/Videos/2026 holiday/camera-a/clip-") +
                                           QByteArray::number(i).rightJustified(7, '0') + ".mp4");
        writer.TextElement("format", QByteArray::number(i % 20));
        writer.TextElement("path", i % 3 ? QByteArray() : QByteArray("/home/someone/Converted/"));
        writer.EndElement();
    }
    writer.EndElement();
    writer.Commit();
}

void warmCache(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.read(1 << 20).isEmpty()) {
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && QByteArray(argv[1]) == "--one-import") {
        if (argc >= 4 && QByteArray(argv[3]) == "--plain-pages")
            SetBigAllocHugePages(false);
        return oneImport(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    if (argc >= 3 && QByteArray(argv[1]) == "--one-read")
        return oneRead(QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 1000000;
    const int runs = std::max(5, argc > 2 ? QByteArray(argv[2]).toInt() : 7);
    QTemporaryDir dir;
    const QString file = dir.filePath("million.rfl");
    writeList(file, rows);
    warmCache(file);
    std::printf("%d rows, %lld MiB list file, %d fresh processes per variant\n\n", rows,
                static_cast<long long>(QFileInfo(file).size() >> 20), runs);

    struct TVariant {
        const char* name;
        QStringList args;
        std::vector<TResult> results;
    };
    std::vector<TVariant> variants{
        {"reference: read the file", {"--one-read", file}, {}},
        {"Import", {"--one-import", file}, {}},
        {"Import, no huge pages", {"--one-import", file, "--plain-pages"}, {}},
    };
    // Round robin, so that a busy moment of a shared machine falls on every variant alike.
    for (int run = 0; run < runs; ++run) {
        for (TVariant& v : variants) {
            TResult r{};
            if (!runChild(v.args, r)) {
                std::printf("%s: run failed\n", v.name);
                return 1;
            }
            v.results.push_back(r);
        }
    }
    const qint64 reference = [&] {
        std::vector<qint64> ms;
        for (const TResult& r : variants[0].results)
            ms.push_back(r.ms);
        return median(ms);
    }();
    for (const TVariant& v : variants) {
        std::vector<qint64> ms, cpu;
        std::vector<double> peak;
        quint64 rowsSeen = 0;
        for (const TResult& r : v.results) {
            ms.push_back(r.ms);
            cpu.push_back(r.cpu);
            peak.push_back(double(r.hwm) / double(r.rss));
            rowsSeen = r.rows;
        }
        std::printf("%-28s wall median %5lld ms, worst %5lld ms (%.2f x reference); CPU median %5lld ms, "
                    "worst %5lld ms\n",
                    v.name, static_cast<long long>(median(ms)),
                    static_cast<long long>(*std::max_element(ms.begin(), ms.end())),
                    reference > 0 ? double(median(ms)) / double(reference) : 0.0,
                    static_cast<long long>(median(cpu)),
                    static_cast<long long>(*std::max_element(cpu.begin(), cpu.end())));
        std::printf("%-28s peak/settled memory median %.2f, worst %.2f (settled %lld MiB, before %lld MiB, "
                    "%llu rows)\n",
                    "", median(peak), *std::max_element(peak.begin(), peak.end()),
                    static_cast<long long>(v.results.back().rss >> 10),
                    static_cast<long long>(v.results.back().before >> 10),
                    static_cast<unsigned long long>(rowsSeen));
    }
    std::printf("\ngoals: Import median <= 1000 ms; peak <= 1.3 x settled memory\n");
    return 0;
}
