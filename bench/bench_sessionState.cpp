// What keeping the list in the state folder costs the commands of a million-row list: add 1,000
// files, delete a row, clear, import the million rows. Each command is timed in a freshly started
// process, with the list kept (a session keeper bound to the list, as in the program) and without,
// five processes each; the figures are the median and the worst, and their ratio (goal <= 1.05).
// Each command is timed until the event loop has handled what it posted (layout, paint). The list
// is written by the keeper's own thread afterwards; that write is waited for, untimed, before the
// next command, and reported on its own. "delete during a write" is a delete that arrives while the
// keeper's thread writes the million rows: it gives that write up first.
//
//   cmake -S . -B build -G Ninja -DQUELVID_BENCH=ON && cmake --build build --target bench_sessionState
//   QT_QPA_PLATFORM=offscreen build/bench/bench_sessionState [rows]

#include "items/itemManager.h"
#include "items/saveManager.h"
#include "items/treeManager.h"
#include "platform/widgets/VirtualStringTree.h"
#include "shell/sessionKeeper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QItemSelectionModel>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QList<QByteArray> fileNames(int count, int from) {
    QList<QByteArray> files;
    files.reserve(count);
    for (int i = from; i < from + count; ++i)
        files.append(QByteArray("/home/someone/Videos/2026 holiday/camera-a/clip-") +
                     QByteArray::number(i).rightJustified(7, '0') + ".mp4");
    return files;
}

void addFiles(TTreeManager& manager, const QList<QByteArray>& files) {
    for (int i = 0; i < files.size(); ++i)
        ItemManager->AddItem(files[i], i % 20, i % 3 ? QByteArray() : QByteArray("/home/someone/Converted/"));
    manager.AddItems(files);
}

// One process: the commands once, with or without a keeper; prints "name ms" lines.
int runOnce(bool kept, int rows, const QString& listFile) {
    TVirtualStringTree tree;
    tree.resize(828, 249);
    tree.setColumnWidth(0, 700);
    tree.setColumnWidth(1, 100);
    tree.SetDefaultNodeHeight(25);
    tree.OnGetText = [&](PVirtualNode node, int column) {
        return column == 0 ? tree.GetNodeData(node)->ItemData.FileName : QString();
    };
    tree.show();
    for (int i = 0; i < 100 && !(tree.windowHandle() && tree.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    settle();
    TItemManager staging;
    ItemManager = &staging;
    TTreeManager manager(&tree);
    TSaveManager saveManager(&tree);

    QTemporaryDir state;
    std::unique_ptr<TSessionKeeper> keeper;
    QElapsedTimer writeClock;
    qint64 lastWrite = -1;
    if (kept) {
        keeper = std::make_unique<TSessionKeeper>(&tree, state.path());
        if (!keeper->Open())
            return 1;
        tree.OnRowsChanging = [&] { keeper->ListChanging(); };
        tree.OnRowsChanged = [&] { keeper->ListChanged(); };
        QObject::connect(keeper.get(), &TSessionKeeper::Written, [&] { lastWrite = writeClock.elapsed(); });
    }
    // Waits, untimed, for the keeper to write what the command changed; reports how long its
    // thread took from the end of the coalescing delay.
    const auto written = [&](const char* what) {
        // The same pause in both modes before the next command (QUELVID_BENCH_PAUSE_MS, default 0).
        const int pause = qEnvironmentVariableIntValue("QUELVID_BENCH_PAUSE_MS");
        const auto wait = [pause] {
            QElapsedTimer paused;
            paused.start();
            while (paused.elapsed() < pause)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        };
        if (!keeper) {
            wait();
            return;
        }
        QEventLoop loop;
        const QMetaObject::Connection done =
            QObject::connect(keeper.get(), &TSessionKeeper::Written, &loop, &QEventLoop::quit);
        keeper->SetDelay(0);
        writeClock.start();
        loop.exec();
        QObject::disconnect(done);
        std::printf("write-after-%s %lld\n", what, static_cast<long long>(lastWrite));
        // The program's delay again: the next command's write must not start while it is timed.
        keeper->SetDelay(1000);
        wait();
    };

    addFiles(manager, fileNames(rows, 0));
    settle();
    written("setup");

    QElapsedTimer clock;
    clock.start();
    addFiles(manager, fileNames(1000, rows));
    settle();
    std::printf("add-1000 %.3f\n", clock.nsecsElapsed() / 1e6);
    written("add");

    tree.Selected(tree.NodeAt(quint32(rows / 2)), true);
    clock.start();
    tree.DeleteSelectedNodes();
    settle();
    std::printf("delete-row %.3f\n", clock.nsecsElapsed() / 1e6);
    written("delete");

    if (keeper) {
        // A delete while the keeper's thread is half-way through the list.
        keeper->SetDelay(0);
        tree.Selected(tree.NodeAt(quint32(rows / 3)), true);
        tree.DeleteSelectedNodes();
        settle(); // the write starts
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 100)
            QCoreApplication::processEvents();
        tree.Selected(tree.NodeAt(quint32(rows / 4)), true);
        keeper->SetDelay(1000);
        clock.start();
        tree.DeleteSelectedNodes();
        settle();
        std::printf("delete-during-write %.3f\n", clock.nsecsElapsed() / 1e6);
        written("delete-during-write");
    }

    clock.start();
    tree.Clear();
    settle();
    std::printf("clear %.3f\n", clock.nsecsElapsed() / 1e6);
    written("clear");

    clock.start();
    saveManager.Import(listFile);
    settle();
    std::printf("import %.3f\n", clock.nsecsElapsed() / 1e6);
    written("import");
    std::printf("rows %u\n", tree.TotalCount());
    if (keeper)
        keeper->Close();
    tree.OnRowsChanging = nullptr;
    tree.OnRowsChanged = nullptr;
    tree.Clear();
    ItemManager = nullptr;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 5 && args[1] == QLatin1String("--once"))
        return runOnce(args[2] == QLatin1String("kept"), args[3].toInt(), args[4]);

    const int rows = args.size() > 1 ? args[1].toInt() : 1000000;
    const int rounds = 5;
    // The list Import reads: the million rows, written once.
    QTemporaryDir dir;
    const QString listFile = dir.filePath(QStringLiteral("million.rfl"));
    {
        TPlainItemList list;
        for (const QByteArray& file : fileNames(rows, 0)) {
            TItemData item;
            item.FileName = QString::fromUtf8(file);
            AppendItemRow(&list, std::move(item));
        }
        TListFile(&list).Export(listFile);
    }
    std::printf("%d rows, %d fresh processes each, with and without the kept list\n\n", rows, rounds);
    std::map<QString, std::vector<double>> figures[2]; // [0] without, [1] kept
    for (int round = 0; round < rounds; ++round)
        for (int kept = 0; kept < 2; ++kept) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--once"), kept ? QStringLiteral("kept") : QStringLiteral("plain"),
                         QString::number(rows), listFile});
            child.waitForFinished(-1);
            for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> parts = line.split(' ');
                if (parts.size() == 2)
                    figures[kept][QString::fromUtf8(parts[0])].push_back(parts[1].toDouble());
            }
        }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const auto worst = [](const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
    };
    std::printf("%-22s %21s %21s %15s\n", "command (ms)", "without: median worst", "kept: median worst",
                "ratio med/worst");
    for (const char* name : {"add-1000", "delete-row", "clear", "import"}) {
        const std::vector<double>& plain = figures[0][QString::fromLatin1(name)];
        const std::vector<double>& kept = figures[1][QString::fromLatin1(name)];
        std::printf("%-22s %10.2f %10.2f %10.2f %10.2f %7.3f %7.3f  (goal <= 1.05)\n", name, median(plain),
                    worst(plain), median(kept), worst(kept), median(kept) / median(plain),
                    worst(kept) / worst(plain));
    }
    std::printf("\nkept only (ms)\n");
    for (const auto& [name, values] : figures[1]) {
        if (name == QLatin1String("rows") || figures[0].count(name))
            continue;
        std::printf("%-34s median %9.2f worst %9.2f\n", qPrintable(name), median(values), worst(values));
    }
    return 0;
}
