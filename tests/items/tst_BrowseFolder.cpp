/*
 * Tests BrowseForFolder in two ways. A recording subclass of the scripted dialog seam shows how
 * each scripted answer becomes a folder field, and which owner, title and starting folder reach
 * the picker. The real Qt folder dialog is also driven, from a zero-delay timer that runs inside
 * the picker's modal loop. Each scripted test installs its own stack seam with SetDialogs, and
 * cleanup clears the pointer again. The real-picker test installs no seam of its own and relies on
 * what initTestCase set up.
 */
#include "items/BrowseFolder.h"
#include "platform/dialogSeam.h"
#include "platform/widgets/desktopSeams.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Answers like the scripted seam and remembers what the picker was opened with.
class TRecordingDialogs : public TScriptedDialogs {
public:
    // Hold the arguments of the most recent call only; each call overwrites them.
    QString Title;
    QString InitialFolder;
    QWidget* Owner = nullptr;
    // Records the call, then lets the scripted base produce the answer, so the result is the same
    // as with an unrecorded seam.
    QString BrowseForFolder(QWidget* owner, const QString& title, const QString& initialFolder) override {
        Owner = owner;
        Title = title;
        InitialFolder = initialFolder;
        return TScriptedDialogs::BrowseForFolder(owner, title, initialFolder);
    }
};
} // namespace

class TestBrowseFolder : public QObject {
    Q_OBJECT
private slots:
    // The real Qt dialogs, as the program with a window uses them.
    void initTestCase() { UseDesktopSeams(); }
    // The seams are locals of each test, so the global pointer must not carry into the next test.
    void cleanup() { SetDialogs(nullptr); }

    void answerBecomesFolderField_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("expected");
        // A trailing '/' is added only when missing, so "/data/out" and "/data/out/" both give
        // "/data/out/".
        QTest::addRow("folder without trailing slash") << "/data/out" << QByteArray("/data/out/");
        QTest::addRow("folder with trailing slash") << "/data/out/" << QByteArray("/data/out/");
        QTest::addRow("root keeps one slash") << "/" << QByteArray("/");
        // Cancelling and an answer that is not a local path both give an empty field.
        QTest::addRow("cancelled") << "" << QByteArray();
        QTest::addRow("no file-system path") << "smb:share/x" << QByteArray();
        QTest::addRow("non-ASCII name") << "/data/Vidéos/片" << QByteArray("/data/Vidéos/片/");
    }
    void answerBecomesFolderField() {
        QFETCH(QString, answer);
        QFETCH(QByteArray, expected);
        TRecordingDialogs dialogs;
        dialogs.FolderAnswers << answer;
        SetDialogs(&dialogs);
        QWidget owner;
        QCOMPARE(BrowseForFolder(&owner, "Save Directory", TFileName()).ListText(), expected);
        QCOMPARE(dialogs.DialogsOpened, 1);
        QCOMPARE(dialogs.Owner, &owner);
        QCOMPARE(dialogs.Title, QString("Save Directory"));
        QVERIFY(dialogs.InitialFolder.isEmpty());
    }

    void initialFolderReachesThePicker() {
        TRecordingDialogs dialogs;
        SetDialogs(&dialogs);
        // The field's list bytes must reach the picker decoded as UTF-8.
        BrowseForFolder(nullptr, "Pick", TFileName::FromListText("/srv/v\xc3\xa4"));
        QCOMPARE(dialogs.InitialFolder, QString::fromUtf8("/srv/v\xc3\xa4"));
    }

    // The production picker is the real Qt folder dialog: a user who picks a folder gets it back
    // with a trailing '/', one who cancels gets nothing.
    void realPickerChoosesAndCancels() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + "/clips";
        QVERIFY(QDir().mkpath(folder));

        QString seenTitle;
        auto answer = [&](bool choose) {
            // choose is captured by value because answer's parameter is gone when the timer fires.
            // The timer fires only once BrowseForFolder's modal loop runs events.
            QTimer::singleShot(0, this, [&, choose] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                seenTitle = dialog->windowTitle();
                if (choose) {
                    // Setting the directory and pressing Return accepts the folder shown.
                    dialog->setDirectory(folder);
                    QTest::keyClick(dialog, Qt::Key_Return);
                } else {
                    QTest::keyClick(dialog, Qt::Key_Escape);
                }
            });
        };
        answer(true);
        // The folder picked comes back with one '/' appended.
        QCOMPARE(BrowseForFolder(nullptr, "Save Directory", TFileName::FromText(dir.path())).Text(),
                 folder + "/");
        QCOMPARE(seenTitle, QString("Save Directory"));
        // Escape cancels, which must give an empty field.
        answer(false);
        QVERIFY(BrowseForFolder(nullptr, "Save Directory", TFileName::FromText(dir.path())).IsEmpty());
    }
};

QTEST_MAIN(TestBrowseFolder)
#include "tst_BrowseFolder.moc"
