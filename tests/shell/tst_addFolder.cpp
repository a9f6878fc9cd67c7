// The window's ways to add a whole folder: the item menu's "Add folder...", and what the Add Files
// dialog then does with the files found (mirrored output folders, or beside each original); folders
// that cannot be read are named in one message.

#include "controls/MyListBox.h"
#include "controls/imagebutton.h"
#include "engine/folderSearch.h"
#include "platform/pathNames.h"
#include "platform/programFolder.h"
#include "shell/uihook.h"

#include "deepFolders.h"
#include "mainWindowFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

class TestAddFolder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Quelvid")); }
    void theEntryComesFirstInTheItemMenu();
    void addFolderFromTheItemMenu_data();
    void addFolderFromTheItemMenu();
    void cancelledPickerAddsNothing();
    void unreadableFoldersInOneMessage();
    void longSearchShowsItsProgressAndCancels();
};

void TestAddFolder::theEntryComesFirstInTheItemMenu() {
    TMainWindowFixture f;
    const QList<QAction*> actions = f.Window->PopupMenu1->actions();
    QCOMPARE(actions.indexOf(f.Window->pmiAddFolder), 0);
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(f.Window->pmiAddFolder->text(), QStringLiteral("&Add folder…"));
    QCOMPARE(f.Window->pmiAddFolder->statusTip(),
             QStringLiteral("add every video in a folder and its subfolders"));
}

void TestAddFolder::addFolderFromTheItemMenu_data() {
    QTest::addColumn<QString>("place");       // "mirrored", "beside" or "default"
    QTest::addColumn<QStringList>("outputs"); // relative to the output folder, the folder or the default
    QTest::addRow("mirrored below the chosen folder") << "mirrored" << QStringList{"", "day 2/", "day1/"};
    QTest::addRow("beside each original") << "beside" << QStringList{"", "day 2/", "day1/"};
    QTest::addRow("below the default folder") << "default" << QStringList{"", "day 2/", "day1/"};
}

// The folder picked leads to the Add Files dialog with the files found (hidden ones and other files
// left out), and the rows get the folders the dialog's choice makes; a run makes the mirrored
// subfolders and converts into them.
void TestAddFolder::addFolderFromTheItemMenu() {
    QFETCH(QString, place);
    QFETCH(QStringList, outputs);
    TMainWindowFixture f;
    QTemporaryDir dir;
    const QString trip = dir.filePath(QStringLiteral("trip"));
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(trip + "/day1") && QDir().mkpath(trip + "/day 2") && QDir().mkpath(out));
    QVERIFY(QDir().mkpath(trip + "/.thumbnails"));
    const QStringList inputs{trip + "/a.avi", trip + "/day 2/c.avi", trip + "/day1/b.avi"};
    for (const QString& input : inputs)
        QVERIFY(TEncoderFixture::MakeClip(input, 0.5));
    QVERIFY(writeFile(trip + "/notes.txt") && writeFile(trip + "/.thumbnails/a.avi") &&
            writeFile(trip + "/day1/.b.avi"));

    f.Dialogs.FolderAnswers << trip;
    if (place == "mirrored")
        f.Dialogs.FolderAnswers << out;
    QStringList listed;
    TMainWindowFixture::OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TaddDlg*>(modal);
        QVERIFY(dialog);
        for (int i = 0; i < dialog->MyListBox1->count(); ++i)
            listed << dialog->MyListBox1->item(i)->text();
        if (place == "mirrored")
            QTest::mouseClick(dialog->btDirectory, Qt::LeftButton);
        if (place == "beside")
            dialog->cbBeside->click();
        QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    });
    f.Window->pmiAddFolder->trigger();
    QCOMPARE(listed, inputs);
    QCOMPARE(f.List().TotalCount(), 3u);
    QCOMPARE(f.Dialogs.Messages.size(), 0);
    const QString base = place == "mirrored" ? out + u'/'
                         : place == "beside" ? trip + u'/'
                                             : DefaultOutputFolder();
    for (quint32 i = 0; i < 3; ++i) {
        QCOMPARE(f.Row(i).ItemData.FileName, inputs[int(i)]);
        // A file at the top of the default folder keeps the empty field: it follows the default.
        const QString expected = place == "default" && i == 0 ? QString() : base + outputs[int(i)];
        QCOMPARE(f.Row(i).ItemData.OutputFolder, expected);
    }

    QTest::mouseClick(f.Window->btnConvert, Qt::LeftButton, {}, QPoint(56, 40));
    QTRY_VERIFY_WITH_TIMEOUT(BatchDriver->IsIdle(), 60000);
    QCOMPARE(BatchDriver->Counts().Converted, 3u);
    for (const QString& folder : outputs)
        QVERIFY2(PathIsFile(base + folder + QFileInfo(inputs[outputs.indexOf(folder)]).baseName() + ".mp4"),
                 qPrintable(base + folder));
    // The choice is remembered for the next Add.
    if (place == "beside") {
        f.Dialogs.FolderAnswers << trip;
        bool beside = false;
        TMainWindowFixture::OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TaddDlg*>(modal);
            QVERIFY(dialog);
            beside = dialog->Beside() && !dialog->etDirectory->isEnabled();
            QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
        });
        f.Window->pmiAddFolder->trigger();
        QVERIFY(beside);
    }
}

void TestAddFolder::cancelledPickerAddsNothing() {
    TMainWindowFixture f;
    f.Window->pmiAddFolder->trigger();
    QCOMPARE(f.Dialogs.DialogsOpened, 1);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f.List().TotalCount(), 0u);
}

// Seven folders that cannot be read: one message names five of them and counts the rest; the files
// that could be read are still offered.
void TestAddFolder::unreadableFoldersInOneMessage() {
    TMainWindowFixture f;
    QTemporaryDir dir;
    const QString top = dir.filePath(QStringLiteral("top"));
    QVERIFY(QDir().mkpath(top));
    QVERIFY(writeFile(top + "/a.mp4"));
    for (int i = 1; i <= 7; ++i) {
        const QString branch = top + QStringLiteral("/deep%1").arg(i);
        QVERIFY(QDir().mkpath(branch));
        QVERIFY(MakeTooDeep(QFile::encodeName(branch)));
    }
    f.Dialogs.FolderAnswers << top;
    int listed = 0;
    TMainWindowFixture::OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TaddDlg*>(modal);
        QVERIFY(dialog);
        listed = dialog->MyListBox1->count();
        QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    });
    f.Window->pmiAddFolder->trigger();
    QTRY_COMPARE(listed, 1);
    QCOMPARE(f.List().TotalCount(), 1u);
    QCOMPARE(f.Dialogs.Messages.size(), 1);
    const QString text = f.Dialogs.Messages[0].Text;
    QVERIFY2(text.startsWith(QStringLiteral("These folders could not be read; their files are left out:\n")),
             qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("/deep")), 5);
    QVERIFY2(text.endsWith(QStringLiteral("\nand 2 more")), qPrintable(text));
    // Names too long for QTemporaryDir's own removal: rm walks the tree folder by folder.
    QCOMPARE(QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), top}), 0);
}

// A search that takes its time shows how far it has got; its Cancel ends it, and nothing is added.
void TestAddFolder::longSearchShowsItsProgressAndCancels() {
    TMainWindowFixture f;
    QTemporaryDir dir;
    const QByteArray top = QFile::encodeName(dir.filePath(QStringLiteral("big")));
    QCOMPARE(::mkdir(top.constData(), 0755), 0);
    for (int i = 0; i < 6000; ++i) {
        const QByteArray folder = top + "/f" + QByteArray::number(i);
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        const int fd = ::open((folder + "/a.mp4").constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    const int delay = std::exchange(TUIHook::SearchProgressDelayMs, 0);
    f.Dialogs.FolderAnswers << QFile::decodeName(top);
    QString label, title;
    bool wasProgress = false;
    TMainWindowFixture::OnNextModal([&](QWidget* modal) {
        auto* progress = qobject_cast<QProgressDialog*>(modal);
        if (!progress) {
            // The search ended first: the Add Files dialog is closed again.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            return;
        }
        wasProgress = true;
        label = progress->labelText();
        title = progress->windowTitle();
        for (QPushButton* button : progress->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Cancel"))
                QTest::mouseClick(button, Qt::LeftButton);
    });
    f.Window->pmiAddFolder->trigger();
    TUIHook::SearchProgressDelayMs = delay;
    QVERIFY(wasProgress);
    QVERIFY2(label.startsWith(
                 QStringLiteral("Looking for video and sound files in \"%1\"\n").arg(QFile::decodeName(top))),
             qPrintable(label));
    QVERIFY2(label.contains(QStringLiteral(" folders")), qPrintable(label));
    QCOMPARE(title, QStringLiteral("Quelvid"));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f.List().TotalCount(), 0u);
    QCOMPARE(f.Dialogs.Messages.size(), 0);
}

QTEST_MAIN(TestAddFolder)
#include "tst_addFolder.moc"
