/*
 * Checks FileSizeOf, which takes a file name encoded for the file system and returns its size as a
 * 64-bit count or raises EOSError. Each test builds its files with makeFile in a temporary folder.
 * A decoy axb.mp4 sits beside names containing * or ?, so a call that expanded wildcards would
 * find it instead.
 */
#include "items/_consts.h"
#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates or truncates the file and extends it with resize, which adds zero bytes without writing
// them; any failure ends the whole run through qFatal.
void makeFile(const QString& path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        qFatal("cannot make %s", qPrintable(path));
}

} // namespace

class TestConsts : public QObject {
    Q_OBJECT
private slots:
    // A sparse file takes no disk space but reports its full 64-bit size.
    void sizeBeyondFourGiB() {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.mkv");
        // 5 GiB plus 3 bytes is 5368709123, past what 32 bits can hold, so a truncated size would
        // show.
        const qint64 size = (qint64(5) << 30) + 3;
        makeFile(path, size);
        QCOMPARE(FileSizeOf(QFile::encodeName(path)), size);
    }

    void sizesOfOrdinaryNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addRow("empty file") << "empty.avi" << qint64(0);
        QTest::addRow("blanks and utf-8")
            << QString::fromUtf8("f\xC3\xBCr mich \xE4\xB8\xAD.mp4") << qint64(12345);
        QTest::addRow("asterisk means itself") << "a*b.mp4" << qint64(7);
        QTest::addRow("question mark means itself") << "a?b.mp4" << qint64(9);
    }
    void sizesOfOrdinaryNames() {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QTemporaryDir dir;
        makeFile(dir.filePath(name), size);
        makeFile(dir.filePath("axb.mp4"), 1000); // would match a wildcard
        QCOMPARE(FileSizeOf(QFile::encodeName(dir.filePath(name))), size);
    }

    // A folder (as a list file may bring in) reports 0 bytes, whatever its directory entry holds.
    void folderReportsZeroBytes() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("clips.mp4");
        QVERIFY(QDir().mkpath(folder));
        // 200 long names make the folder's own entry grow, yet FileSizeOf must give 0, with or
        // without a trailing slash.
        for (int i = 0; i < 200; ++i)
            makeFile(folder + QString("/a-long-name-to-grow-the-folder-%1.mp4").arg(i), 1);
        QCOMPARE(FileSizeOf(QFile::encodeName(folder)), qint64(0));
        QCOMPARE(FileSizeOf(QFile::encodeName(folder + "/")), qint64(0));
    }

    void missingFileRaisesTheSystemError_data() {
        QTest::addColumn<QString>("name");
        QTest::addRow("moved away") << "gone.mp4";
        QTest::addRow("wildcard matching another file") << "a?b.mp4";
        QTest::addRow("asterisk matching another file") << "a*.mp4";
    }
    void missingFileRaisesTheSystemError() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        makeFile(dir.filePath("axb.mp4"), 1000);
        try {
            FileSizeOf(QFile::encodeName(dir.filePath(name)));
            QFAIL("no error");
        } catch (const EOSError& e) {
            // The error keeps errno ENOENT and a message with the code 2 and the system text; a
            // wildcard name that would match axb.mp4 still counts as missing.
            QCOMPARE(e.errorCode(), ENOENT);
            QCOMPARE(e.message(), QString("System Error.  Code: 2.\nNo such file or directory"));
        }
    }
};

QTEST_APPLESS_MAIN(TestConsts)
#include "tst_consts.moc"
