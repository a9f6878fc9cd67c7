/*
 * Tests the dialog layer that code reaches through Dialogs(). It covers the conversion of
 * pipe-separated filters to Qt filter strings, a TScriptedDialogs object installed with
 * SetDialogs, and the real Qt dialogs installed by UseDesktopSeams. It also covers the
 * TSettingsStore file that remembers the last picked folder. Each real-dialog test first passes a
 * handler to OnNextModal; the handler is given the modal widget and answers it by typing a name,
 * rejecting it or pressing Escape, and the blocking Dialogs() call then returns that answer. Tests
 * that touch settings point TSettingsStore at a file in a temporary folder and end with an empty
 * name, which selects the default file again.
 */
#include "platform/dialogSeam.h"
#include "platform/widgets/desktopSeams.h"

#include "onNextModal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

class TestDialogSeam : public QObject {
    Q_OBJECT
private slots:
    // The real Qt dialogs, as the program with a window uses them.
    void initTestCase() { UseDesktopSeams(); }
    void filtersBecomeQtFilters_data() {
        QTest::addColumn<QString>("vcl");
        QTest::addColumn<QString>("qt");
        // Each description and pattern pair becomes "description (patterns)": semicolons become
        // spaces, *.* becomes *, and pairs are joined by ";;". A description that already ends
        // with its patterns in parentheses does not get them a second time.
        QTest::addRow("two entries") << "All Supported Formats|*.mpg;*.mp4|All Files|*.*"
                                     << "All Supported Formats (*.mpg *.mp4);;All Files (*)";
        QTest::addRow("description with patterns") << "Ruxo File List File (*.rfl)|*.rfl"
                                                   << "Ruxo File List File (*.rfl)";
    }
    void filtersBecomeQtFilters() {
        QFETCH(QString, vcl);
        QFETCH(QString, qt);
        QCOMPARE(VclFilterToQt(vcl), qt);
    }
    void scriptedAnswersComeInOrderThenCancel() {
        TScriptedDialogs scripted;
        // Answers are handed out in order, and once they run out the call returns an empty string,
        // as a cancel would; every call counts as an opened dialog, so two answers and three calls
        // give 3.
        scripted.SaveFileNameAnswers << "/tmp/a"
                                     << "/tmp/b";
        SetDialogs(&scripted);
        QCOMPARE(Dialogs().GetSaveFileName(nullptr, "x|*.x"), QString("/tmp/a"));
        QCOMPARE(Dialogs().GetSaveFileName(nullptr, "x|*.x"), QString("/tmp/b"));
        QVERIFY(Dialogs().GetSaveFileName(nullptr, "x|*.x").isEmpty());
        QCOMPARE(scripted.DialogsOpened, 3);
        // The message is recorded in Messages.
        Dialogs().ShowMessage(nullptr, "done", "Quelvid", TDialogSeam::miInformation);
        QCOMPARE(scripted.Messages.size(), 1);
        // After SetDialogs(nullptr), Dialogs() no longer returns the scripted object, which goes
        // out of scope at the end of this test.
        SetDialogs(nullptr);
        QVERIFY(&Dialogs() != &scripted);
    }

    // The import dialog takes a typed name that does not exist (the caller reports it) and starts
    // in the folder it is given.
    void realOpenDialogTakesAMissingName() {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("not here.rfl"));
        QString startedIn;
        // The handler records the folder the dialog started in, types the missing path into the
        // name field it finds by object name, and presses Return to accept.
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            startedIn = dialog->directory().absolutePath();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(missing);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QCOMPARE(Dialogs().GetOpenFileName(nullptr, QStringLiteral("Ruxo File List File (*.rfl)|*.rfl"),
                                           dir.path()),
                 missing);
        QCOMPARE(startedIn, dir.path());
    }

    // With no initial folder the folder picker starts in the folder picked last time.
    void realFolderPickerStartsInTheLastPick() {
        QTemporaryDir config, dir;
        // A file in a temporary folder, so the remembered folder starts empty and the user's own
        // settings are not touched.
        TSettingsStore::SetFile(config.filePath(QStringLiteral("quelvid.conf")));
        const QString picked = dir.filePath(QStringLiteral("picked"));
        QVERIFY(QDir().mkpath(picked));
        QStringList startedIn;
        // answer is captured by value because the handler runs after pick has returned and its
        // argument is gone.
        const auto pick = [&](const QString& answer) {
            OnNextModal([&, answer](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QVERIFY(dialog);
                startedIn << dialog->directory().absolutePath();
                if (answer.isEmpty()) {
                    dialog->reject();
                    return;
                }
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(answer);
                QTest::keyClick(name, Qt::Key_Return);
            });
        };
        pick(picked);
        // The first pick starts in the given folder and answers with picked, which is then
        // remembered.
        QCOMPARE(Dialogs().BrowseForFolder(nullptr, QStringLiteral("Save Directory"), dir.path()), picked);
        pick(QString());
        // With no start given the picker opens in the remembered folder, and cancelling it returns
        // an empty string.
        QVERIFY(Dialogs().BrowseForFolder(nullptr, QStringLiteral("Save Directory"), QString()).isEmpty());
        QCOMPARE(startedIn, QStringList({dir.path(), picked}));
        // An empty name selects the default file again for the tests that follow.
        TSettingsStore::SetFile(QString());
    }

    // A remembered pick, or a given start, that has been removed since: the picker starts in the
    // nearest folder that is still there, and remembers nothing new when cancelled.
    void realFolderPickerStartsInTheNearestFolderLeft() {
        QTemporaryDir config, dir;
        TSettingsStore::SetFile(config.filePath(QStringLiteral("quelvid.conf")));
        const QString kept = dir.filePath(QStringLiteral("kept"));
        QVERIFY(QDir().mkpath(kept + QStringLiteral("/picked/clips")));
        // The remembered folder is kept/picked/clips; kept/picked is then removed, so neither the
        // folder nor its parent is left.
        TSettingsStore::SetValue(QStringLiteral("dialogs/pickedFolder"),
                                 kept + QStringLiteral("/picked/clips"));
        QVERIFY(QDir(kept + QStringLiteral("/picked")).removeRecursively());
        QStringList startedIn;
        const auto cancelNextPick = [&] {
            OnNextModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QVERIFY(dialog);
                startedIn << dialog->directory().absolutePath();
                dialog->reject();
            });
        };
        // First call: no start is given, so the remembered folder is tried; it and its parent are
        // gone, so the picker opens in kept.
        cancelNextPick();
        QVERIFY(Dialogs().BrowseForFolder(nullptr, QStringLiteral("Save Directory"), QString()).isEmpty());
        // Second call: the given start kept/gone/too never existed, and walking up again reaches
        // kept.
        cancelNextPick();
        QVERIFY(Dialogs()
                    .BrowseForFolder(nullptr, QStringLiteral("Save Directory"),
                                     kept + QStringLiteral("/gone/too"))
                    .isEmpty());
        QCOMPARE(startedIn, QStringList({kept, kept}));
        // Trying the missing folder must not create it again.
        QVERIFY(!QFileInfo::exists(kept + QStringLiteral("/picked")));
        TSettingsStore::SetFile(QString());
    }

    // Settings: what is written is read back by a fresh store; a damaged file reads as empty and is
    // replaced by the next write.
    void settingsRoundTripAndDamage() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("quelvid.conf"));
        TSettingsStore::SetFile(file);
        // A key that was never written gives an invalid QVariant, not zero.
        QVERIFY(!TSettingsStore::Value(QStringLiteral("add/format")).isValid());
        TSettingsStore::SetValue(QStringLiteral("add/format"), 3);
        // Setting the same file again makes the store read it from disk, as a fresh store would.
        TSettingsStore::SetFile(file);
        QCOMPARE(TSettingsStore::Value(QStringLiteral("add/format")).toInt(), 3);

        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Bytes that are not valid text surround a section the reader might partly recover, so the
        // file can be parsed only in part.
        damaged.write(QByteArray::fromHex("00ff5b5b5b013d0afe80") + "[add]\nformat=9\n\xff\xfe\x00");
        damaged.close();
        TSettingsStore::SetFile(file);
        bool ok = false;
        const int format = TSettingsStore::Value(QStringLiteral("add/format")).toInt(&ok);
        QVERIFY(!ok || format == 9); // the reader may keep what it could read, never anything else
        // A write after the damage must produce a file that reads back correctly.
        TSettingsStore::SetValue(QStringLiteral("add/outputFolder"), QStringLiteral("/srv/out/"));
        TSettingsStore::SetFile(file);
        QCOMPARE(TSettingsStore::Value(QStringLiteral("add/outputFolder")).toString(),
                 QStringLiteral("/srv/out/"));
        TSettingsStore::SetFile(QString());
    }

    // The user's own file: organization and application "quelvid" under the XDG config folder.
    void settingsLiveInTheConfigFolder() {
        QTemporaryDir dir;
        // The suite's own value is saved here and restored at the end, so later tests see the
        // environment they started with.
        const QByteArray suiteConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        TSettingsStore::SetFile(QString());
        QCOMPARE(TSettingsStore::FileName(), dir.path() + QStringLiteral("/quelvid/quelvid.conf"));
        TSettingsStore::SetValue(QStringLiteral("dialogs/addFolder"), QStringLiteral("/srv"));
        // The file exists once the first value has been written.
        QVERIFY(QFile::exists(TSettingsStore::FileName()));
        TSettingsStore::SetFile(QString());
        if (suiteConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", suiteConfig);
    }
    // Escape closes each real dialog as its Cancel does: the file dialogs and the folder picker
    // hand back nothing, the message box returns.
    void escapeClosesTheRealDialogs_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addRow("message box") << "message";
        QTest::addRow("folder picker") << "folder";
        QTest::addRow("open files") << "open files";
        QTest::addRow("open file") << "open file";
        QTest::addRow("save file") << "save file";
    }
    void escapeClosesTheRealDialogs() {
        QFETCH(QString, dialog);
        QTemporaryDir config, dir;
        TSettingsStore::SetFile(config.filePath(QStringLiteral("quelvid.conf")));
        bool closedByEscape = false;
        // Escape goes to the focused widget when it belongs to the dialog, otherwise to the dialog
        // itself. If Escape did not close it, the handler closes it so that the blocking call
        // returns and the test fails instead of hanging.
        OnNextModal([&](QWidget* modal) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused && focused->window() == modal ? focused : modal, Qt::Key_Escape);
            closedByEscape = !modal->isVisible();
            if (!closedByEscape)
                modal->close();
        });
        QString answer;
        if (dialog == "message")
            Dialogs().ShowMessage(nullptr, QStringLiteral("done"), QStringLiteral("Quelvid"),
                                  TDialogSeam::miInformation);
        else if (dialog == "folder")
            answer = Dialogs().BrowseForFolder(nullptr, QStringLiteral("Save Directory"), dir.path());
        else if (dialog == "open files")
            answer =
                Dialogs().GetOpenFileNames(nullptr, QStringLiteral("All Files|*.*"), dir.path()).join(u';');
        else if (dialog == "open file")
            answer = Dialogs().GetOpenFileName(nullptr, QStringLiteral("All Files|*.*"), dir.path());
        else
            answer = Dialogs().GetSaveFileName(nullptr, QStringLiteral("All Files|*.*"), dir.path());
        // Settings are reset before the checks, because a failing QVERIFY returns from the test
        // early.
        TSettingsStore::SetFile(QString());
        QVERIFY(closedByEscape);
        QVERIFY(answer.isEmpty());
    }
};

QTEST_MAIN(TestDialogSeam)
#include "tst_dialogSeam.moc"
