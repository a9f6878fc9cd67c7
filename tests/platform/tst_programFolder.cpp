/*
 * Checks where the program folder and the default output folder come from. ProgramFolder is the
 * application folder, or the folder set by SetProgramFolderOverride, with a trailing slash.
 * cleanup clears the override after every test function so that no row inherits it. The default
 * output is expected to be a writable "convert" folder beside the program, and otherwise "Quelvid"
 * under the movies location. Neither folder is ever created. QStandardPaths runs in test mode so
 * that the movies location is a test location.
 */
#include "platform/programFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestProgramFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { SetProgramFolderOverride(QString()); }

    void programFolderEndsWithASlash() {
        QVERIFY(ProgramFolder().endsWith(u'/'));
        QCOMPARE(ProgramFolder(), QCoreApplication::applicationDirPath() + u'/');
        SetProgramFolderOverride(QStringLiteral("/opt/app"));
        QCOMPARE(ProgramFolder(), QStringLiteral("/opt/app/"));
    }

    void defaultOutputFolder_data() {
        QTest::addColumn<QString>("convert"); // what stands at <program folder>convert
        QTest::addColumn<bool>("besideProgram");
        QTest::addRow("writable folder beside the program") << "folder" << true;
        QTest::addRow("no folder beside the program") << "none" << false;
        QTest::addRow("a file named convert") << "file" << false;
        QTest::addRow("a folder the user cannot write") << "read-only" << false;
        QTest::addRow("a link to a writable folder") << "link" << true;
    }
    void defaultOutputFolder() {
        QFETCH(QString, convert);
        QFETCH(bool, besideProgram);
        // Permission bits do not stop root from writing, so this row could not come out as
        // expected and is skipped.
        if (convert == "read-only" && ::geteuid() == 0)
            QSKIP("root may write into any folder");
        QTemporaryDir program;
        QTemporaryDir elsewhere;
        const QString path = program.filePath("convert");
        if (convert == "folder" || convert == "read-only")
            QVERIFY(QDir().mkpath(path));
        if (convert == "read-only")
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
        if (convert == "file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (convert == "link")
            QVERIFY(QFile::link(elsewhere.path(), path));
        SetProgramFolderOverride(program.path());
        // Taken before the call, so that the check below can tell whether DefaultOutputFolder
        // created the folder.
        const bool videosFolderExisted = QFileInfo::exists(
            QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + QStringLiteral("/Quelvid"));

        const QString folder = DefaultOutputFolder();
        const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        QCOMPARE(folder, besideProgram ? program.path() + QStringLiteral("/convert/")
                                       : videos + QStringLiteral("/Quelvid/"));
        QVERIFY(folder.endsWith(u'/'));
        // Asking never creates anything.
        QCOMPARE(QFileInfo::exists(videos + QStringLiteral("/Quelvid")), videosFolderExisted);
        if (convert == "none")
            QVERIFY(!QFileInfo::exists(path));
        // Write permission is given back so that QTemporaryDir can remove the folder when it goes
        // out of scope.
        if (convert == "read-only")
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// An application object is created, since the expected ProgramFolder comes from
// QCoreApplication::applicationDirPath.
QTEST_MAIN(TestProgramFolder)
#include "tst_programFolder.moc"
