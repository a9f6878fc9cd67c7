#include "platform/stateFile.h"

#include "hostileFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// What the program finds under a state file's name, and what each way of reading or writing it does:
// a small file is used; anything else is set aside (renamed beside itself) with a note, never read
// whole, never written through, and nothing blocks.
class TestStateFile : public QObject {
    Q_OBJECT

    static QString asideOf(const QString& path) {
        const QFileInfo info(path);
        const QStringList names = QDir(info.path())
                                      .entryList({info.fileName() + QStringLiteral(".damaged-*")},
                                                 QDir::AllEntries | QDir::System | QDir::Hidden);
        return names.size() == 1 ? info.path() + u'/' + names.first() : QString();
    }
    static mode_t typeOf(const QString& path) {
        struct stat info;
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
    }

private slots:
    void init() {
        TakeStateFileNotes();
        // A regression that blocks fails here instead of holding up the suite.
        ::alarm(60);
    }
    void cleanup() { ::alarm(0); }

    void eachWayLeavesWhatIsNotAFileAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        for (const char* way : {"read", "write", "append", "settings"})
            for (const char* kind : {"none", "garbage", "link", "fifo", "folder", "huge", "device"})
                QTest::addRow("%s, %s", kind, way) << kind << way;
    }
    void eachWayLeavesWhatIsNotAFileAlone() {
        QFETCH(QString, kind);
        QFETCH(QString, way);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("state"));
        const QString outside = dir.filePath(QStringLiteral("outside.txt"));
        if (kind != QLatin1String("none") && !HostileFile::Make(kind, path, outside))
            QSKIP("cannot make it here (a device needs root)");
        const mode_t before = typeOf(path);
        const bool hostile = kind != QLatin1String("none") && kind != QLatin1String("garbage");

        QElapsedTimer clock;
        clock.start();
        if (way == QLatin1String("read")) {
            TStateCheck check = TStateCheck::Regular;
            const QByteArray data = ReadStateFile(path, SettingsFileLimit, &check);
            QCOMPARE(check, kind == QLatin1String("none") ? TStateCheck::Absent
                            : hostile                     ? TStateCheck::SetAside
                                                          : TStateCheck::Regular);
            QCOMPARE(data, kind == QLatin1String("garbage") ? HostileFile::Garbage() : QByteArray());
        } else if (way == QLatin1String("write")) {
            QVERIFY(WriteStateFile(path, "fresh\n"));
        } else if (way == QLatin1String("append")) {
            const int fd = OpenStateFileForAppend(path, false);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "line\n", 5), 5);
            ::close(fd);
        } else {
            TStateSettings state(path, SettingsFileLimit);
            QCOMPARE(state.Readable(), kind != QLatin1String("garbage"));
            state.Settings().setValue(QStringLiteral("group/key"), 7);
            QVERIFY(state.Commit());
        }
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));

        // Never written through.
        if (kind == QLatin1String("link"))
            QCOMPARE(HostileFile::ReadOutside(outside), HostileFile::OutsideContent);
        // Whatever was there is set aside as it was, and the note says so. (A write replaces a FIFO,
        // a device, a link or a file by renaming over it; only a folder has to go aside first.)
        const QStringList notes = TakeStateFileNotes();
        // Appending takes a file of any size.
        const bool setAside = hostile && (way != QLatin1String("write") || kind == QLatin1String("folder")) &&
                              (way != QLatin1String("append") || kind != QLatin1String("huge"));
        QCOMPARE(notes.size(), setAside ? 1 : 0);
        if (setAside) {
            const QString aside = asideOf(path);
            QVERIFY(!aside.isEmpty());
            QCOMPARE(typeOf(aside), before);
            QVERIFY2(notes.first().startsWith(path + QStringLiteral(" is ")), qPrintable(notes.first()));
            QVERIFY2(notes.first().contains(QStringLiteral("set aside as ") + aside),
                     qPrintable(notes.first()));
        }
        // What is written is a file of its own under the name, and nothing is left beside it.
        if (way != QLatin1String("read")) {
            QCOMPARE(typeOf(path), mode_t(S_IFREG));
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            // The end of it only: what was appended to may be large.
            QVERIFY(written.seek(std::max<qint64>(0, written.size() - 4096)));
            const QByteArray content = written.readAll();
            if (way == QLatin1String("write"))
                QCOMPARE(content, QByteArray("fresh\n"));
            else if (way == QLatin1String("append"))
                QVERIFY(content.endsWith("line\n"));
            else
                QVERIFY2(content.contains("key=7"), content.constData());
            QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.new-*")}, QDir::AllEntries | QDir::System),
                     QStringList());
        }
    }

    // A file at the limit is read whole; one byte more is too large. What grows while it is read is
    // read no further than the limit.
    void readsUpToTheLimit() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("state"));
        QVERIFY(WriteStateFile(path, QByteArray(100, 'x')));
        QCOMPARE(ReadStateFile(path, 100).size(), 100);
        QVERIFY(TakeStateFileNotes().isEmpty());
        QVERIFY(WriteStateFile(path, QByteArray(101, 'x')));
        TStateCheck check = TStateCheck::Regular;
        QVERIFY(ReadStateFile(path, 100, &check).isEmpty());
        QCOMPARE(check, TStateCheck::SetAside);
        QVERIFY(TakeStateFileNotes().first().contains(QStringLiteral("101 bytes")));
    }

    // A writer that is not committed leaves nothing; a sink installed later gets the notes queued.
    void uncommittedWritesLeaveNothingAndNotesReachASink() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("state"));
        {
            TStateFileWriter writer(path);
            QVERIFY(writer.IsOpen());
            QVERIFY(writer.Write("half"));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        QCOMPARE(CheckStateFile(path, 10), TStateCheck::SetAside);
        QStringList told;
        SetStateFileNoteSink([&told](const QString& note) { told << note; });
        QCOMPARE(told.size(), 1);
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        QCOMPARE(CheckStateFile(path, 10), TStateCheck::SetAside);
        QCOMPARE(told.size(), 2);
        SetStateFileNoteSink(nullptr);
        QVERIFY(TakeStateFileNotes().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStateFile)
#include "tst_stateFile.moc"
