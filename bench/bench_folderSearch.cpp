// What finding the videos below a big folder costs: a generated tree of 100,000 files in 1,000
// folders (nine in ten of them videos, the rest other files, a few hidden), listed by the folder
// search that `quelvid --convert DIR` and the window use, beside `find DIR -type f`. Each listing
// runs in a freshly started process, five times; the figures are the median and the worst, and the
// ratio of the medians.
//
//   cmake -S . -B build -G Ninja -DQUELVID_BENCH=ON && cmake --build build --target bench_folderSearch
//   build/bench/bench_folderSearch [folders] [files per folder]

#include "engine/folderSearch.h"
#include "platform/pathNames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool makeTree(const QByteArray& root, int folders, int files) {
    for (int f = 0; f < folders; ++f) {
        // Ten folders at the top, each with its share below it, two levels deep.
        const QByteArray top = root + "/camera " + QByteArray::number(f % 10);
        const QByteArray folder = top + "/day " + QByteArray::number(f);
        if ((::mkdir(top.constData(), 0755) != 0 && errno != EEXIST) ||
            ::mkdir(folder.constData(), 0755) != 0)
            return false;
        for (int i = 0; i < files; ++i) {
            QByteArray name = folder + '/';
            if (i % 10 == 9)
                name += i % 20 == 9 ? ".thumb " + QByteArray::number(i) + ".jpg"
                                    : "notes " + QByteArray::number(i) + ".txt";
            else
                name += "clip " + QByteArray::number(i) + (i % 3 ? ".mp4" : ".MOV");
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0)
                return false;
            ::close(fd);
        }
    }
    return true;
}

// Milliseconds from start to end of a fresh process, or -1 when it failed.
double timed(const QString& program, const QStringList& arguments, QByteArray* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return -1;
    const double ms = clock.nsecsElapsed() / 1e6;
    if (output)
        *output = process.readAllStandardOutput();
    return ms;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // One listing: what the search finds, one relative path a line, as find prints its paths.
    if (argc == 3 && qstrcmp(argv[1], "--list") == 0) {
        QCoreApplication app(argc, argv);
        const TFolderSearch found = SearchFolder(ArgumentPath(argv[2]));
        QByteArray text;
        text.reserve(found.Files.size() * 40);
        for (const TFoundFile& file : found.Files)
            text += PathToBytes(file.Path) + '\n';
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return found.Problems.isEmpty() ? 0 : 1;
    }
    QCoreApplication app(argc, argv);
    const int folders = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    const int files = argc > 2 ? std::max(1, atoi(argv[2])) : 100;
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path()) + "/videos";
    if (::mkdir(root.constData(), 0755) != 0 || !makeTree(root, folders, files)) {
        std::fprintf(stderr, "cannot make the tree\n");
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString rootText = PathFromBytes(root);
    std::printf("%d folders, %d files, %d of them videos\n", folders, folders * files,
                folders * files * 9 / 10);
    // One listing of each first, so that both find the folders in the page cache.
    QByteArray listed, all;
    timed(self, {"--list", rootText}, &listed);
    timed("find", {rootText, "-type", "f"}, &all);
    std::printf("found: search %lld, find %lld\n", qlonglong(listed.count('\n')), qlonglong(all.count('\n')));
    std::vector<double> search, find;
    for (int round = 0; round < 5; ++round) {
        search.push_back(timed(self, {"--list", rootText}, nullptr));
        find.push_back(timed("find", {rootText, "-type", "f"}, nullptr));
    }
    const double searchMedian = median(search), findMedian = median(find);
    std::printf("%-26s %10s %10s\n", "fresh process, 5 rounds", "median ms", "worst ms");
    std::printf("%-26s %10.1f %10.1f\n", "folder search", searchMedian,
                *std::max_element(search.begin(), search.end()));
    std::printf("%-26s %10.1f %10.1f\n", "find DIR -type f", findMedian,
                *std::max_element(find.begin(), find.end()));
    std::printf("ratio of the medians       %10.2f\n", searchMedian / findMedian);
    QProcess::execute("rm", {"-rf", rootText});
    return 0;
}
