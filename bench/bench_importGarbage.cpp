// Importing a huge file of garbage as a user does it: each run is a freshly started process that
// imports the file through TSaveManager::Import, the path of the Import command, and reports the
// time, the peak memory the import added (VmHWM against VmRSS before it) and the message it ended
// with. The reference is `cat FILE >/dev/null`, a fresh process too, run in turn with the imports so
// that a busy moment of the shared machine falls on both alike; both are timed by this process from
// start to exit ("process", which for the import includes starting a Qt program, about 100 ms
// here), and the import also by itself ("call alone"). Files:
// - a sparse file of 2 GiB - 1 NUL bytes (the largest file a list may be), read as filler before a
//   root element that never comes;
// - a list whose two items stand 256 MiB of line breaks apart (a real file, cached before the runs).
//
//   cmake -S . -B build -G Ninja -DQUELVID_BENCH=ON && cmake --build build --target bench_importGarbage
//   build/bench/bench_importGarbage [runs] [folder for the files]
// Goals: filler is read at about the speed of cat (ratio near 1); the memory an import adds stays
// within a few MiB of the read window (256 KiB), whatever the file's size.

#include "items/saveManager.h"
#include "platform/widgets/VirtualStringTree.h"
#include "platform/errors.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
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

// The child: one import, then one line for the parent: import ms, KiB added at the peak, rows
// added, and the message.
int oneImport(int argc, char** argv, const QString& file) {
    QApplication app(argc, argv);
    TVirtualStringTree tree;
    TSaveManager manager(&tree);
    const qint64 before = statusKiB("VmRSS:");
    QElapsedTimer wall;
    wall.start();
    QString message = QStringLiteral("(no error)");
    try {
        manager.Import(file);
    } catch (const EXmlError& e) {
        message = e.message();
    }
    const qint64 ms = wall.elapsed();
    std::printf("RESULT %lld %lld %u %s\n", static_cast<long long>(ms),
                static_cast<long long>(statusKiB("VmHWM:") - before), tree.TotalCount(), qPrintable(message));
    std::fflush(stdout);
    std::_Exit(0);
}

struct TResult {
    qint64 wallMs = 0, ownMs = 0, addedKiB = 0;
    QByteArray rest; // rows and message
};

bool runChild(const QString& program, const QStringList& args, bool quietOutput, TResult& r) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (quietOutput)
        child.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer wall;
    wall.start();
    child.start(program, args);
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return false;
    r.wallMs = wall.elapsed();
    if (quietOutput)
        return true;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("RESULT "))
            continue;
        const QList<QByteArray> f = line.mid(7).split(' ');
        if (f.size() < 4)
            return false;
        r.ownMs = f[0].toLongLong();
        r.addedKiB = f[1].toLongLong();
        r.rest = line.mid(7 + f[0].size() + 1 + f[1].size() + 1);
        return true;
    }
    return false;
}

template <class T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool makeNulFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(qint64(0x7FFFFFFF));
}

bool makeSpreadList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray item = "  <item>\r\n    <filename>/v/a.mp4</filename>\r\n    <format>1</format>\r\n"
                            "    <path/>\r\n  </item>";
    const QByteArray breaks(1 << 20, '\n');
    bool ok = file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<list>\r\n" + item) > 0;
    for (int i = 0; ok && i < 256; ++i)
        ok = file.write(breaks) == breaks.size();
    return ok && file.write(item + "\r\n</list>\r\n") > 0;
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
    if (argc >= 3 && QByteArray(argv[1]) == "--one-import")
        return oneImport(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    const int runs = std::max(5, argc > 1 ? QByteArray(argv[1]).toInt() : 5);
    QTemporaryDir dir(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/bench-garbage-XXXXXX" : QString());
    const QString cat = QStandardPaths::findExecutable("cat");
    struct TFile {
        const char* name;
        QString path;
        bool (*make)(const QString&);
    };
    const std::vector<TFile> files{
        {"2 GiB - 1 NUL bytes (sparse)", dir.filePath("nul.rfl"), makeNulFile},
        {"2 items, 256 MiB of line breaks between", dir.filePath("spread.rfl"), makeSpreadList},
    };
    std::printf("%d fresh processes per variant, reference `cat FILE >/dev/null`\n", runs);
    for (const TFile& f : files) {
        if (!f.make(f.path)) {
            std::printf("%s: cannot write %s\n", f.name, qPrintable(f.path));
            return 1;
        }
        warmCache(f.path);
        std::vector<TResult> reference, import;
        for (int run = 0; run < runs; ++run) {
            TResult r;
            if (!runChild(cat, {f.path}, true, r)) {
                std::printf("%s: cat failed\n", f.name);
                return 1;
            }
            reference.push_back(r);
            if (!runChild(QCoreApplication::applicationFilePath(), {"--one-import", f.path}, false, r)) {
                std::printf("%s: import failed\n", f.name);
                return 1;
            }
            import.push_back(r);
        }
        auto figures = [](const std::vector<TResult>& results, qint64 TResult::*field) {
            std::vector<qint64> v;
            for (const TResult& r : results)
                v.push_back(r.*field);
            return std::pair{median(v), *std::max_element(v.begin(), v.end())};
        };
        const auto [catMedian, catWorst] = figures(reference, &TResult::wallMs);
        const auto [importMedian, importWorst] = figures(import, &TResult::wallMs);
        const auto [ownMedian, ownWorst] = figures(import, &TResult::ownMs);
        const auto [addedMedian, addedWorst] = figures(import, &TResult::addedKiB);
        std::printf("\n%s, %lld MiB on disk\n", f.name,
                    static_cast<long long>(QFileInfo(f.path).size() >> 20));
        std::printf("  cat                 median %5lld ms, worst %5lld ms\n",
                    static_cast<long long>(catMedian), static_cast<long long>(catWorst));
        std::printf("  Import (process)    median %5lld ms, worst %5lld ms, %.2f x cat (worst %.2f x)\n",
                    static_cast<long long>(importMedian), static_cast<long long>(importWorst),
                    catMedian > 0 ? double(importMedian) / double(catMedian) : 0.0,
                    catWorst > 0 ? double(importWorst) / double(catWorst) : 0.0);
        std::printf("  Import (call alone) median %5lld ms, worst %5lld ms, %.2f x cat (worst %.2f x)\n",
                    static_cast<long long>(ownMedian), static_cast<long long>(ownWorst),
                    catMedian > 0 ? double(ownMedian) / double(catMedian) : 0.0,
                    catWorst > 0 ? double(ownWorst) / double(catWorst) : 0.0);
        std::printf("  memory added at the peak median %lld KiB, worst %lld KiB\n",
                    static_cast<long long>(addedMedian), static_cast<long long>(addedWorst));
        std::printf("  rows and message: %s\n", import.back().rest.constData());
        QFile::remove(f.path);
    }
    std::printf("\ngoals: Import about as fast as cat; memory added within a few MiB whatever the size\n");
    return 0;
}
