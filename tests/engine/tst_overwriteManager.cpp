/*
 * Tests how TOverwriteManager picks a free output path and holds it while a conversion runs. Each
 * test builds a QTemporaryDir and fills it with files, folders, links, FIFOs or marker files. It
 * then checks the UTF-8 byte path that UniqueName or Reserve returns. TNameReservation objects own
 * marker files at MarkerOf(path); releasing or replacing one removes its marker. One test forks
 * eight processes to show that concurrent reservations never collide.
 */
#include "engine/overwriteManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Each private slot is a QTest case, and a slot ending in _data supplies the rows that its
// namesake fetches.
class TestOverwriteManager : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a wanted path relative to the temporary folder, the files and folders that
    // already exist, and the path UniqueName must return.
    void uniqueNameInsertsTwoBeforeTheExtension_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        QTest::addRow("free name stays") << "clip.mp4" << QStringList() << QStringList() << "clip.mp4";
        QTest::addRow("taken name") << "clip.mp4" << QStringList{"clip.mp4"} << QStringList() << "clip_2.mp4";
        // With clip.mp4 and clip_2.mp4 both taken, another "_2" is appended rather than counting
        // on, so clip_3.mp4 existing does not matter.
        QTest::addRow("always 2, never a counter")
            << "clip.mp4" << QStringList{"clip.mp4", "clip_2.mp4", "clip_3.mp4"} << QStringList()
            << "clip_2_2.mp4";
        QTest::addRow("last dot only")
            << "movie.part1.mp4" << QStringList{"movie.part1.mp4"} << QStringList() << "movie.part1_2.mp4";
        QTest::addRow("no extension")
            << "clip" << QStringList{"clip", "clip_2"} << QStringList() << "clip_2_2";
        // The extension comes from the last path component only, so the result is not v1_2.d/clip.
        QTest::addRow("a dot in a folder name is no extension")
            << "v1.d/clip" << QStringList{"v1.d/clip"} << QStringList{"v1.d"} << "v1.d/clip_2";
        QTest::addRow("a folder counts as taken")
            << "clip.mp4" << QStringList() << QStringList{"clip.mp4"} << "clip_2.mp4";

        // Names at the file system's limit (255 bytes on ext4 and tmpfs).
        const qsizetype limit = ::pathconf(QFile::encodeName(QDir::tempPath()).constData(), _PC_NAME_MAX);
        const auto repeat = [](const QString& text, qsizetype times) { return text.repeated(times); };
        // With a limit of 255, a is 244 characters and a.mp4 is 248 bytes; three "_2" make 254
        // bytes, and a fourth would make 256.
        const QString a = repeat("a", limit - 11); // a..a.mp4 leaves room for three "_2"
        QTest::addRow("the _2 chain up to the name limit")
            << a + ".mp4" << QStringList{a + ".mp4", a + "_2.mp4", a + "_2_2.mp4"} << QStringList()
            << a + "_2_2_2.mp4";
        // Once another "_2" would pass the limit, numbering starts at 3: _3 and _5 are taken, so
        // _4 is returned.
        QTest::addRow("past the name limit: the smallest free number from 3")
            << a + ".mp4" << QStringList{a + ".mp4",       a + "_2.mp4", a + "_2_2.mp4",
                                         a + "_2_2_2.mp4", a + "_3.mp4", a + "_5.mp4"}
            << QStringList() << a + "_4.mp4";
        const QString b = repeat("b", limit + 5);
        // b.mp4 cannot exist, so it is never returned; the stem is cut to limit - 6 characters so
        // that stem plus "_3.mp4" is exactly the limit (249 + 6 = 255).
        QTest::addRow("a name beyond the limit never counts as free; its stem is shortened")
            << b + ".mp4" << QStringList() << QStringList() << b.left(limit - 6) + "_3.mp4";
        const QString c = repeat("c", limit - 6);
        // The input is limit - 1 bytes and taken; "_2" would pass the limit, so the stem drops one
        // character, and _3 is taken, giving _4.
        QTest::addRow("shortened stems get their own numbers")
            << c + "c.mp4" << QStringList{c + "c.mp4", c + "_3.mp4"} << QStringList() << c + "_4.mp4";
        // At 255, e is 129 characters (258 bytes); 249 bytes are left for the stem, an odd count,
        // so the stem keeps 124 whole characters (248 bytes) and 254 bytes in total.
        const QString e = repeat(QStringLiteral("\u00e9"), limit / 2 + 2); // two bytes each in UTF-8
        QTest::addRow("a stem is never cut inside a character")
            << e + ".mp4" << QStringList() << QStringList() << e.left((limit - 6) / 2) + "_3.mp4";
        // A taken name of limit - 1 bytes cannot take "_2", so one character goes and "_3" makes
        // exactly limit bytes.
        QTest::addRow("no extension past the limit")
            << repeat("d", limit - 1) << QStringList{repeat("d", limit - 1)} << QStringList()
            << repeat("d", limit - 2) + "_3";
    }
    // Folders are made first so files can be created inside them, and every file is created empty.
    void uniqueNameInsertsTwoBeforeTheExtension() {
        QFETCH(QString, path);
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString& folder : folders)
            QVERIFY(QDir(dir.path()).mkpath(folder));
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
        }
        TOverwriteManager manager;
        const QByteArray found = manager.UniqueName(dir.filePath(path).toUtf8());
        QCOMPARE(QString::fromUtf8(found), dir.filePath(expected));
        // The name found can be created (a folder in its way is the encoder's to report).
        QFile file(QString::fromUtf8(found));
        // The created-file check is skipped when the expected name is itself one of the folders
        // made above.
        if (!folders.contains(expected))
            QVERIFY2(file.open(QIODevice::NewOnly), qPrintable(file.errorString()));
    }

    // The link points into a folder that does not exist, so the link dangles, yet its name still
    // counts as taken.
    void danglingLinkCountsAsTaken() {
        QTemporaryDir dir;
        QVERIFY(QFile::link(dir.filePath("nowhere/target.mp4"), dir.filePath("clip.mp4")));
        TOverwriteManager manager;
        QCOMPARE(manager.UniqueName(dir.filePath("clip.mp4").toUtf8()), dir.filePath("clip_2.mp4").toUtf8());
    }

    // A name held by a running conversion is not given to the next one, here or in another
    // process, and is free again once released.
    void aReservedNameIsTakenUntilReleased() {
        QTemporaryDir dir;
        TOverwriteManager manager;
        const QByteArray wanted = dir.filePath("clip.mp4").toUtf8();
        // A held reservation writes its marker beside the wanted path before any output exists.
        TNameReservation first = manager.Reserve(wanted);
        QVERIFY(first.Held());
        QCOMPARE(first.Path(), wanted);
        QVERIFY(QFileInfo::exists(QString::fromUtf8(TOverwriteManager::MarkerOf(wanted))));
        // The first marker holds clip.mp4, so the second reservation falls back to clip_2.mp4.
        TNameReservation second = manager.Reserve(wanted);
        QCOMPARE(second.Path(), dir.filePath("clip_2.mp4").toUtf8());
        // UniqueName also respects both holds, so it appends "_2" twice.
        QCOMPARE(manager.UniqueName(wanted), dir.filePath("clip_2_2.mp4").toUtf8());
        first.Release();
        QVERIFY(!QFileInfo::exists(QString::fromUtf8(TOverwriteManager::MarkerOf(wanted))));
        QCOMPARE(manager.UniqueName(wanted), wanted);
        // Assigning an empty reservation drops the second hold; the empty folder afterwards shows
        // that no marker or output remains.
        second = TNameReservation();
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A marker left by a process of this machine that no longer runs holds nothing; one whose holder
    // still runs, or that names another machine, holds its name.
    void leftOverMarkers_data() {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("taken");
        QTest::addRow("a process that ended") << "ended" << false;
        QTest::addRow("a process that runs") << "running" << true;
        QTest::addRow("another machine") << "elsewhere" << true;
        QTest::addRow("a process that ended, beside an output that exists") << "ended, output" << false;
        // Never opened through nor waited on: a FIFO would hold the open for ever.
        QTest::addRow("a FIFO") << "fifo" << true;
        QTest::addRow("a folder") << "folder" << true;
        QTest::addRow("a link to a marker of a process that ended") << "link" << true;
    }
    void leftOverMarkers() {
        QFETCH(QString, holder);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QByteArray wanted = dir.filePath("clip.mp4").toUtf8();
        // Running the short-lived "true" command yields the id of a process known to have
        // finished.
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        QVERIFY(ended.waitForStarted());
        const qint64 endedPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        const qint64 pid = holder == "running" ? QCoreApplication::applicationPid() : endedPid;
        QByteArray host = QSysInfo::machineHostName().toUtf8();
        if (holder == "elsewhere")
            host += "-elsewhere";
        const QByteArray markerPath = TOverwriteManager::MarkerOf(wanted);
        // Marker contents are the host name, the process id and the file name, one per line.
        const QByteArray content =
            host + '\n' + QByteArray::number(holder == "elsewhere" ? 1 : pid) + "\nclip.mp4\n";
        // For the link row the marker is written here and the marker path becomes a symlink to it.
        const QByteArray stale = dir.filePath("stale").toUtf8();
        if (holder == "fifo") {
            QVERIFY(::mkfifo(markerPath.constData(), 0600) == 0);
        } else if (holder == "folder") {
            QVERIFY(::mkdir(markerPath.constData(), 0700) == 0);
        } else {
            QFile marker(QString::fromUtf8(holder == "link" ? stale : markerPath));
            QVERIFY(marker.open(QIODevice::WriteOnly));
            marker.write(content);
            marker.close();
            if (holder == "link")
                QVERIFY(::symlink(stale.constData(), markerPath.constData()) == 0);
        }
        // The dead marker no longer holds clip.mp4, but the real output does, so clip_2.mp4 is
        // expected.
        if (holder == "ended, output") {
            QFile output(QString::fromUtf8(wanted));
            QVERIFY(output.open(QIODevice::WriteOnly));
        }
        TOverwriteManager manager;
        QElapsedTimer clock;
        clock.start();
        TNameReservation reservation = manager.Reserve(wanted);
        // A time bound makes the FIFO row fail instead of hanging if the FIFO is opened.
        QVERIFY(clock.elapsed() < 5000);
        const bool outputExists = holder == "ended, output";
        QCOMPARE(reservation.Path(), taken || outputExists ? dir.filePath("clip_2.mp4").toUtf8() : wanted);
        // A marker of a process that ended goes, wherever it is met; anything else stays as it is.
        struct stat info;
        // lstat inspects the marker path itself, so a link is seen as present even when its target
        // is not.
        const bool markerThere = ::lstat(markerPath.constData(), &info) == 0;
        // The marker stays if it still holds the name; in the ended row it exists because the new
        // reservation wrote its own marker there.
        QCOMPARE(markerThere, taken || (!outputExists && reservation.Held()));
        // Removing a stale marker never follows a link to delete its target.
        if (holder == "link")
            QVERIFY(QFile::exists(QString::fromUtf8(stale)));
    }

    // Many processes reserving one name at once each get a name of their own.
    void racingProcessesGetDistinctNames() {
        QTemporaryDir dir;
        const QByteArray wanted = dir.filePath("clip.mp4").toUtf8();
        TOverwriteManager manager;
        QList<pid_t> children;
        for (int i = 0; i < 8; ++i) {
            // Each child inherits the manager, reserves, and exits with 1 if O_EXCL creation
            // fails, which happens only when two children got the same name.
            const pid_t child = ::fork();
            if (child == 0) {
                TNameReservation held = manager.Reserve(wanted);
                // The name is used: a file stands there before the hold goes.
                const int fd = ::open(held.Path().constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                held.Release();
                ::_exit(fd >= 0 ? 0 : 1);
            }
            children << child;
        }
        for (pid_t child : children) {
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        // Eight distinct files must exist, and none may end in ".reserved", the suffix checked for
        // leftover markers.
        const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(names.size(), 8);
        for (const QString& name : names)
            QVERIFY2(!name.endsWith(".reserved"), qPrintable(name));
    }
};

// Including the .moc file is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestOverwriteManager)
#include "tst_overwriteManager.moc"
