/*
 * Checks NearestExistingFolder, which gives the closest folder on the path of a remembered folder
 * that still exists on disk. initTestCase builds one temporary tree once, and each data row gives
 * a remembered path and the expected result, written with "@" so that the test function can put in
 * the real temporary path before comparing. A separate case checks that the lookup creates
 * nothing.
 */
#include "platform/nearestFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Where a dialog starts when the folder it remembers may have gone since.
class TestNearestFolder : public QObject {
    Q_OBJECT
    QTemporaryDir Dir; // holds "kept/" and the file "kept/clip.avi"

private slots:
    // Runs once before all rows. The file is only created, never written, because the rows need
    // nothing from it but a file standing where a folder would be.
    void initTestCase() {
        QVERIFY(QDir(Dir.path()).mkpath(QStringLiteral("kept")));
        QFile file(Dir.filePath(QStringLiteral("kept/clip.avi")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    void startsInTheNearestFolderThatExists_data() {
        QTest::addColumn<QString>("remembered"); // "@" stands for the temporary folder
        QTest::addColumn<QString>("expected");
        QTest::addRow("still there") << "@/kept"
                                     << "@/kept";
        QTest::addRow("still there, trailing slash") << "@/kept/"
                                                     << "@/kept";
        QTest::addRow("removed") << "@/kept/gone"
                                 << "@/kept";
        QTest::addRow("removed with its parent") << "@/kept/gone/deeper/still"
                                                 << "@/kept";
        // A component that is a file, not a folder, is passed over like a missing one, so the
        // result falls back to "kept".
        QTest::addRow("a file where the folder was") << "@/kept/clip.avi/sub"
                                                     << "@/kept";
        // The path reduces to @/kept/x. The expected text holds no "." or ".." components, so none
        // may survive in the returned path.
        QTest::addRow("dots") << "@/kept/gone/../../kept/./x"
                              << "@/kept";
        QTest::addRow("nothing remembered") << ""
                                            << "";
        // If nothing below the root exists, the result is empty rather than "/". Only a path that
        // is "/" itself gives "/", as the next row shows.
        QTest::addRow("nothing left below the root") << "/no such folder/at all"
                                                     << "";
        QTest::addRow("the root itself") << "/"
                                         << "/";
    }
    void startsInTheNearestFolderThatExists() {
        QFETCH(QString, remembered);
        QFETCH(QString, expected);
        // replace works on the fetched copies, so every row starts again from its own "@" text.
        remembered.replace(u'@', Dir.path());
        expected.replace(u'@', Dir.path());
        QCOMPARE(NearestExistingFolder(remembered), expected);
    }

    // A removed folder is not brought back by looking for it.
    void createsNothing() {
        const QString gone = Dir.filePath(QStringLiteral("kept/never"));
        NearestExistingFolder(gone);
        QVERIFY(!QFileInfo::exists(gone));
    }
};

QTEST_GUILESS_MAIN(TestNearestFolder)
#include "tst_nearestFolder.moc"
