/*
 * Drives the main window through its UI hook as a user would: clicks, keys, drags and menu
 * triggers go to the real widgets. The fixture's dialog seam answers file and folder dialogs from
 * queued answers and records every message box, and its desktop seam records the files and folders
 * handed to the desktop. Conversions run the real encoder on clips the encoder fixture generates,
 * and the global batch driver's callbacks are wrapped to sample the count label and progress bar
 * as each row ends. Settings passed to the fixture, together with its Restart, check what survives
 * a new start; the text helpers are checked on their own with data rows.
 */
#include "controls/FSProgressBar.h"
#include "controls/FlatEditUnit.h"
#include "controls/MyListBox.h"
#include "controls/imagebutton.h"
#include "engine/folderSearch.h"
#include "engine/madeFile.h"
#include "items/itemManager.h"
#include "items/treeManager.h"
#include "items/treeManagerView.h"
#include "platform/pathNames.h"
#include "shell/sessionKeeper.h"
#include "shell/uihook.h"

#include "mainWindowFixture.h"
#include "processProbe.h"

#include "items/ItemForm.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <sys/stat.h>

namespace {

// The end message of a run with no failures, which several tests compare with or build on.
const QString WorksDone = QStringLiteral("Congratulations, works done!");

// Records the web pages the program asks the desktop to open.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    // Registering for both schemes sends every web address opened through QDesktopServices to Open
    // instead of a browser.
    TUrlRecorder() {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
    }
    // Unregistering matters: webPageWithoutABrowser relies on no handler being left over from an
    // earlier test.
    ~TUrlRecorder() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    // The addresses, in the order they were opened.
    QList<QUrl> Opened;
public slots:
    void Open(const QUrl& url) { Opened << url; }
};

// Clips are named "clip 1.avi" upward in the encoder folder, which is used as a prefix and so must
// end with a separator. Any failed clip makes the result an empty list, which the callers' size
// checks catch.
QStringList MakeClips(const TEncoderFixture& encoder, int count, double seconds) {
    QStringList clips;
    for (int i = 1; i <= count; ++i) {
        const QString clip = encoder.Folder() + QStringLiteral("clip %1.avi").arg(i);
        if (!TEncoderFixture::MakeClip(clip, seconds))
            return {};
        clips << clip;
    }
    return clips;
}

bool writeFileOf(const QString& path) {
    QFile file(path);
    // True only when the file opened and its single byte was written.
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

bool IsIdleState(const TmainDlg* w) {
    // The idle shape of the window: Add and Convert are usable, Stop is not.
    return w->btnAdd->Enabled() && w->btnConvert->Enabled() && !w->btnStop->Enabled();
}

void Click(TImageButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(56, 40));
}

} // namespace

class TestUIHook : public QObject {
    Q_OBJECT
private slots:
    // Set once, before any window is built.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Quelvid")); }
    void countText();
    void timestampText_data();
    void timestampText();
    void listFileName_data();
    void listFileName();

    void addThreeFilesThenCancel();
    void convertOnEmptyListChangesNothing();
    void convertAllThreeToTheEnd();
    void stopDuringTheSecondItem();
    void severalAtOnce_data();
    void severalAtOnce();
    void jobsMenuChoosesTheCount();
    void existingMenuSkipsCompleteOutputs();
    void copyMenuEntryIsKeptAndFollowed();
    void exportThenImportRoundTrip();
    void listCommandsRefusedWhileConverting();
    void menuEntriesDeleteAndClear();
    void propertiesOfTheFocusedRow();
    void damagedListFileShowsItsMessage();
    void webPages();
    void webPageWithoutABrowser();
    void pauseButtonHoldsTheRun();
    void closingDuringARunEndsTheEncoder();

    void endOfRunMessage_data();
    void endOfRunMessage();
    void stoppedRunMessage_data();
    void stoppedRunMessage();
    void failedItemsAreCountedAtTheEnd();
    void encoderThatCannotStartIsNamed();
    void missingEncoderStartsNothing();
    void importOfAMissingNameSaysSo();
    void outputEntriesOfTheItemMenu();
    void deleteKeyRemovesTheSelectedRow();
    void listKeys_data();
    void listKeys();
    void tabReachesEveryCommand_data();
    void tabReachesEveryCommand();
    void dropOnTheList_data();
    void dropOnTheList();
    void dropDuringARunIsRefused();
    void openFilesWaitsForTheRunToEnd();
    void openFilesReportsMissingFiles();
    void aNameThatIsNotTextConvertsFromEveryWayIn();
    void choicesRememberedAcrossRestarts();
    void removedRememberedFoldersStartInTheNearestFolderLeft();
    void damagedSettingsMeanDefaults_data();
    void damagedSettingsMeanDefaults();
    void convertGoesOnAfterARestore();
};

// Zero files still reads in the plural.
void TestUIHook::countText() {
    QCOMPARE(CountText(3, 0), QStringLiteral("3 files, finished 0 of 3"));
    QCOMPARE(CountText(3, 2), QStringLiteral("3 files, finished 2 of 3"));
    QCOMPARE(CountText(0, 0), QStringLiteral("0 files, finished 0 of 0"));
}

void TestUIHook::timestampText_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::addRow("start") << qint64(0) << "timestamp: 00:00:00";
    QTest::addRow("first tick") << qint64(1) << "timestamp: 00:00:01";
    QTest::addRow("59 s") << qint64(59) << "timestamp: 00:00:59";
    // 3661 seconds is 1 hour, 1 minute and 1 second, each field shown with two digits.
    QTest::addRow("3661 s") << qint64(3661) << "timestamp: 01:01:01";
    // At 360000 seconds, which is 100 hours, the hours field takes three digits rather than
    // wrapping.
    QTest::addRow("360000 s: hours take more digits") << qint64(360000) << "timestamp: 100:00:00";
}

void TestUIHook::timestampText() {
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(TimestampText(seconds), text);
}

void TestUIHook::listFileName_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // ".rfl" is appended unless the name already ends with it in lower case. Only the name's end
    // counts, so a folder called my.rfl does not.
    QTest::addRow("no extension") << "/tmp/list"
                                  << "/tmp/list.rfl";
    QTest::addRow("already .rfl") << "/tmp/list.rfl"
                                  << "/tmp/list.rfl";
    QTest::addRow("upper case is another extension") << "/tmp/list.RFL"
                                                     << "/tmp/list.RFL.rfl";
    QTest::addRow("other extension") << "/tmp/list.txt"
                                     << "/tmp/list.txt.rfl";
    QTest::addRow("dot in a folder name only") << "/tmp/my.rfl/list"
                                               << "/tmp/my.rfl/list.rfl";
}

void TestUIHook::listFileName() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(ListFileName(chosen), written);
}

void TestUIHook::addThreeFilesThenCancel() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    // The second argument, 1, is the format index every row must end with, as checked below.
    f.AddFiles({"/videos/a.avi", "/videos/b.avi", "/videos/c.avi"}, 1);
    QCOMPARE(f.List().TotalCount(), 3u);
    QCOMPARE(w->lbCount->text(), QStringLiteral("3 files, finished 0 of 3"));
    // The first filter offers every file of the one table the folder search takes too, the second
    // the sound files; every file comes last.
    const QStringList filters = f.Dialogs.Filters.last().split(u'|');
    // The filter string alternates names and pattern lists joined by '|', so three filters give
    // six parts.
    QCOMPARE(filters.size(), 6);
    QCOMPARE(filters[0], QStringLiteral("All Supported Formats"));
    // The first filter's patterns are exactly those built from the media extension table. Each
    // listed extension must be in it and must also be accepted by IsMediaFileName.
    QCOMPARE(filters[1].split(u';'), PatternsOf(MediaExtensions()));
    for (const char* wanted : {"mpg",  "mpeg", "wmv", "avi", "vob", "mov", "mp2", "mpv",  "mp4", "flv", "mkv",
                               "webm", "m4v",  "ts",  "mts", "3gp", "ogv", "mp3", "flac", "wav", "m4a"}) {
        QVERIFY2(filters[1].split(u';').contains(QStringLiteral("*.") + QLatin1String(wanted)), wanted);
        QVERIFY(IsMediaFileName(QByteArray("clip.") + wanted));
    }
    QCOMPARE(filters[2], QStringLiteral("Sound files"));
    // The sound filter is built from its own table: mp3 is in it, mkv is not.
    QCOMPARE(filters[3].split(u';'), PatternsOf(SoundExtensions()));
    QVERIFY(filters[3].contains(QStringLiteral("*.mp3")) && !filters[3].contains(QStringLiteral("*.mkv")));
    QCOMPARE(filters[4], QStringLiteral("All Files"));
    QCOMPARE(filters[5], QStringLiteral("*.*"));
    for (quint32 i = 0; i < 3; ++i) {
        QCOMPARE(f.Row(i).Status, stWaiting);
        // With no output folder chosen, each row's folder stays empty.
        QCOMPARE(f.Row(i).ItemData.FormatIndex, 1);
        QCOMPARE(f.Row(i).ItemData.OutputFolder, QString());
    }
    QCOMPARE(f.Row(2).ItemData.FileName, QStringLiteral("/videos/c.avi"));
    QCOMPARE(ItemManager->Count(), 0);

    // Cancelling the Add Files dialog adds nothing; cancelling the file dialog neither. Both rewrite the
    // count label.
    w->lbCount->setText(QString());
    // The label was blanked first, so its text afterwards proves it was rewritten. The third
    // argument, false, cancels the Add Files dialog that follows the file dialog.
    f.AddFiles({"/videos/d.avi"}, 0, false);
    QCOMPARE(f.List().TotalCount(), 3u);
    QCOMPARE(w->lbCount->text(), QStringLiteral("3 files, finished 0 of 3"));
    QCOMPARE(ItemManager->Count(), 0);
    w->lbCount->setText(QString());
    // An empty answer list stands for a cancelled file dialog.
    f.AddFiles({});
    QCOMPARE(w->lbCount->text(), QStringLiteral("3 files, finished 0 of 3"));
}

void TestUIHook::convertOnEmptyListChangesNothing() {
    TMainWindowFixture f;
    Click(f.Window->btnConvert);
    QVERIFY(IsIdleState(f.Window.get()));
    QVERIFY(BatchDriver->IsIdle());
    QCOMPARE(f.Window->lbCount->text(), QStringLiteral("0 files finished 0 of 0"));
}

void TestUIHook::convertGoesOnAfterARestore() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    // Four one-second clips. Their paths go into the saved list, so the restore refers to real
    // files.
    const QStringList clips = MakeClips(f.Encoder, 4, 1);
    QCOMPARE(clips.size(), 4);
    // What a session killed during its third row left: rows 1-2 converted, row 3 started.
    QTemporaryDir state;
    // Writes into the state folder the session keeper will open; a failed open marks the test
    // failed from inside the lambda.
    const auto write = [&state](const QString& name, const QByteArray& content) {
        QFile file(state.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    QByteArray list = "<list>";
    // Every item has format 0 and an empty path element.
    for (const QString& clip : clips)
        list += "<item><filename>" + clip.toUtf8() + "</filename><format>0</format><path/></item>";
    write(QStringLiteral("list-1.rfl"), list + "</list>");
    const QString out = f.Encoder.ConvertFolder();
    QVERIFY(QDir().mkpath(out));
    QByteArray outcomes;
    // Rows 0 and 1 get a start line and an end line in the journal, row 2 a start line only, as a
    // run killed in its third row leaves it.
    for (int row = 0; row < 3; ++row) {
        const QByteArray output = (out + QStringLiteral("clip %1.mp4").arg(row + 1)).toUtf8();
        // Made as a conversion makes its output, with the proof that goes into the journal.
        TMadeFile made = TMadeFile::Create(output);
        QVERIFY(made.Made());
        QFile file(QString::fromUtf8(output));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("made before");
        file.close();
        // Release comes only after the content is written, and the record then goes into the
        // journal lines.
        made.Release();
        // Journal lines are tab-separated: session, row and event, then the made record and the
        // output path. An end line puts the outcome before the record and adds a trailing empty
        // field.
        outcomes += "1\t" + QByteArray::number(row) + "\tstart\t" + made.Record() + '\t' + output + '\n';
        if (row < 2)
            outcomes += "1\t" + QByteArray::number(row) + "\tend\tconverted\t" + made.Record() + '\t' +
                        output + "\t\n";
    }
    write(QStringLiteral("outcomes-1"), outcomes);
    // A lock file is present too, as a killed session leaves one.
    write(QStringLiteral("lock"), "999999999\n");

    TSessionKeeper keeper(&f.List(), state.path());
    QVERIFY(keeper.Open());
    // Handing the keeper to the hook restores the list and shows exactly one information box.
    w->UIHook()->KeepSession(&keeper);
    QCOMPARE(f.Dialogs.Messages.size(), 1);
    QCOMPARE(f.Dialogs.Messages[0].Text,
             QStringLiteral("Quelvid did not close properly the last time it ran. Its list is back: 2 of 4 "
                            "files are left to convert, and Convert goes on with them."));
    QCOMPARE(f.Dialogs.Messages[0].Icon, TDialogSeam::miInformation);
    // The count label restarts at 0 finished even though two rows are already converted.
    QCOMPARE(w->lbCount->text(), QStringLiteral("4 files, finished 0 of 4"));
    QCOMPARE(f.Row(0).Status, stConverted);
    QCOMPARE(f.Row(1).Status, stConverted);
    QCOMPARE(f.Row(1).ItemData.Outcome->OutputFile, out + QStringLiteral("clip 2.mp4"));
    QCOMPARE(f.Row(2).Status, stWaiting);
    // Row 3's partial output was removed on restore, and the row waits again.
    QVERIFY(!QFile::exists(out + QStringLiteral("clip 3.mp4"))); // the partial output of row 3

    // The first Convert goes on with rows 3 and 4; the end message counts them only.
    Click(w->btnConvert);
    // Only the two rows that are left run.
    QCOMPARE(BatchDriver->RunRowCount(), 2u);
    QTRY_COMPARE_WITH_TIMEOUT(f.Dialogs.Messages.size(), 2, 60000);
    QCOMPARE(f.Dialogs.Messages[1].Text, WorksDone);
    QCOMPARE(BatchDriver->Counts().Converted, 2u);
    QCOMPARE(w->lbCount->text(), QStringLiteral("4 files, finished 4 of 4"));
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
             QStringList({"clip 1.mp4", "clip 2.mp4", "clip 3.mp4", "clip 4.mp4"}));
    QFile first(out + QStringLiteral("clip 1.mp4"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    // Row 1's output still holds the bytes written above, so it was not converted again.
    QCOMPARE(first.readAll(), QByteArray("made before"));
    // Every later Convert converts every row again.
    QVERIFY(!w->UIHook()->GoesOnAfterRestore());
    Click(w->btnConvert);
    // This time all four rows run.
    QCOMPARE(BatchDriver->RunRowCount(), 4u);
    QTRY_COMPARE_WITH_TIMEOUT(f.Dialogs.Messages.size(), 3, 60000);
    QCOMPARE(BatchDriver->Counts().Converted, 4u);
    // The hook lets go of the keeper before the keeper is closed.
    w->UIHook()->KeepSession(nullptr);
    keeper.Close();
}

void TestUIHook::convertAllThreeToTheEnd() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    const QStringList clips = MakeClips(f.Encoder, 3, 1);
    QCOMPARE(clips.size(), 3);
    f.AddFiles(clips);
    QCOMPARE(w->lbCount->text(), QStringLiteral("3 files, finished 0 of 3"));

    // The count label and the progress bar as each item finishes.
    QStringList counts;
    QList<int> positions;
    // The original handler is kept and called first, so the label and bar are read after it has
    // updated them.
    auto progress = BatchDriver->OnProgress;
    BatchDriver->OnProgress = [&](TCommand* sender, quint32 percent) {
        progress(sender, percent);
        counts << w->lbCount->text();
        positions << w->ProgressBar1->Position();
    };
    Click(w->btnConvert);
    QVERIFY(!w->btnAdd->Enabled() && !w->btnConvert->Enabled() && w->btnStop->Enabled());
    // Add and Convert do nothing while converting.
    Click(w->btnAdd);
    Click(w->btnConvert);
    // The count is still the one left by AddFiles, so the Add click during the run opened no
    // dialog.
    QCOMPARE(f.Dialogs.DialogsOpened, 1);
    QTRY_COMPARE_WITH_TIMEOUT(f.Dialogs.Messages.size(), 1, 60000);
    QCOMPARE(f.Dialogs.Messages[0].Text, WorksDone);
    QCOMPARE(f.Dialogs.Messages[0].Caption, QStringLiteral("Quelvid"));
    QCOMPARE(f.Dialogs.Messages[0].Icon, TDialogSeam::miInformation);
    QVERIFY(IsIdleState(w));
    QCOMPARE(counts, QStringList({"3 files, finished 1 of 3", "3 files, finished 2 of 3",
                                  "3 files, finished 3 of 3"}));
    // The bar shows the integer percent of rows finished: 1 of 3 gives 33, 2 of 3 gives 66.
    QCOMPARE(positions, QList<int>({33, 66, 100}));
    QCOMPARE(w->lbCount->text(), QStringLiteral("3 files, finished 3 of 3"));
    QCOMPARE(w->ProgressBar1->Position(), 100);
    for (quint32 i = 0; i < 3; ++i) {
        QCOMPARE(f.Row(i).Status, stConverted);
        QVERIFY(!f.Row(i).ItemData.Running);
    }
    const QStringList outputs = QDir(f.Encoder.ConvertFolder()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(outputs, QStringList({"clip 1.mp4", "clip 2.mp4", "clip 3.mp4"}));
    for (const QString& output : outputs)
        QVERIFY2(TEncoderFixture::IsPlayable(f.Encoder.ConvertFolder() + output), qPrintable(output));
    // The item menu reaches the converted file of a row.
    f.List().Selected(f.List().NodeAt(1), true);
    // Emitting aboutToShow runs the menu's setup for the selected row without opening the menu.
    emit w->PopupMenu1->aboutToShow();
    QVERIFY(w->pmiShowOutput->isVisible());
    w->pmiShowOutput->trigger();
    // The desktop seam received row 1's output, clip 2.mp4.
    QCOMPARE(f.Desktop.ShownFiles, QStringList({f.Encoder.ConvertFolder() + QStringLiteral("clip 2.mp4")}));
    // The message is shown once, the readouts keep their values.
    QTest::qWait(50);
    // After a short wait lets queued events run, a second end message would have shown up here.
    QCOMPARE(f.Dialogs.Messages.size(), 1);
}

void TestUIHook::severalAtOnce_data() {
    QTest::addColumn<int>("jobs");
    QTest::addRow("2 at once") << 2;
    QTest::addRow("3 at once") << 3;
}

// A long clip first and short ones after, 2 or 3 at once: the short rows end beside the long one,
// every running row shows its busy bar, and the count and the progress bar follow the rows as they
// end.
void TestUIHook::severalAtOnce() {
    QFETCH(int, jobs);
    // The settings text sets the job count, and the driver must read it back as MaxJobs.
    TMainWindowFixture f(true, true, QStringLiteral("[convert]\njobs=%1\n").arg(jobs).toUtf8());
    TmainDlg* w = f.Window.get();
    const QString longClip = f.Encoder.Folder() + QStringLiteral("long.avi");
    // A 7-second clip first and three of 1.5 seconds after it, so the short ones can end while the
    // long one is still running.
    QVERIFY(TEncoderFixture::MakeClip(longClip, 7));
    const QStringList clips = MakeClips(f.Encoder, 3, 1.5);
    QCOMPARE(clips.size(), 3);
    f.AddFiles({longClip}, TEncoderFixture::fmtRealTime);
    f.AddFiles(clips, TEncoderFixture::fmtRealTime);
    QStringList counts;
    QList<int> positions;
    auto progress = BatchDriver->OnProgress;
    BatchDriver->OnProgress = [&](TCommand* sender, quint32 percent) {
        progress(sender, percent);
        counts << w->lbCount->text();
        positions << w->ProgressBar1->Position();
    };
    QList<quint32> ended;
    auto itemEnded = BatchDriver->OnItemEnded;
    // Records each ended row's index after the original handler has run.
    BatchDriver->OnItemEnded = [&](TCommand* sender, const TCommand::TItemEnd& end) {
        itemEnded(sender, end);
        ended << end.Node->Index();
    };
    Click(w->btnConvert);
    QCOMPARE(BatchDriver->MaxJobs(), jobs);
    // Each running row animates its own busy bar.
    const auto animated = [&] {
        int rows = 0;
        for (quint32 i = 0; i < 4; ++i)
            rows += f.Row(i).ItemData.Running && f.Row(i).ItemData.AnimationStep > 0;
        return rows;
    };
    // At least two rows animate at once, which needs a job count above 1.
    QTRY_VERIFY_WITH_TIMEOUT(animated() >= 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(f.Dialogs.Messages.size(), 1, 60000);
    QCOMPARE(f.Dialogs.Messages[0].Text, WorksDone);
    QVERIFY(IsIdleState(w));
    // Row 0, the long clip, is the last to end, so the short rows ran beside it.
    QCOMPARE(ended.last(), 0u);
    QCOMPARE(counts, QStringList({"4 files, finished 1 of 4", "4 files, finished 2 of 4",
                                  "4 files, finished 3 of 4", "4 files, finished 4 of 4"}));
    // With four rows, each row that ends adds 25 percent.
    QCOMPARE(positions, QList<int>({25, 50, 75, 100}));
    for (quint32 i = 0; i < 4; ++i) {
        QCOMPARE(f.Row(i).Status, stConverted);
        QVERIFY(!f.Row(i).ItemData.Running);
    }
    QCOMPARE(QDir(f.Encoder.ConvertFolder()).entryList(QDir::Files).size(), 4);
}

// The item menu's "Simultaneous conversions": Automatic, one at a time and each count up to the
// processors, the one in force checked; a choice is kept in the settings and followed.
void TestUIHook::jobsMenuChoosesTheCount() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    QVERIFY(w->PopupMenu1->actions().contains(w->pmiJobs));
    // The entry just before Simultaneous conversions must be a separator.
    QVERIFY(w->PopupMenu1->actions().at(w->PopupMenu1->actions().indexOf(w->pmiJobs) - 1)->isSeparator());
    const QList<QAction*> entries = w->JobsMenu->actions();
    // Automatic, plus one entry per usable core.
    QCOMPARE(entries.size(), 1 + UsableCores());
    QCOMPARE(entries.at(0)->text(), QStringLiteral("&Automatic"));
    QCOMPARE(entries.at(1)->text(), QStringLiteral("&1 at a time"));
    QVERIFY(entries.at(0)->isChecked());
    QVERIFY(BatchDriver->JobCount().Automatic());
    entries.at(1)->trigger();
    QVERIFY(entries.at(1)->isChecked() && !entries.at(0)->isChecked());
    QCOMPARE(BatchDriver->JobCount().Fixed, 1);
    // A fixed choice is stored as its number, in text.
    QCOMPARE(TSettingsStore::Value(TJobCount::SettingKey).toString(), QStringLiteral("1"));
    // The next start of the program shows and follows the choice.
    f.Restart();
    // Restart builds a new window, so the window is read from f.Window again.
    QVERIFY(f.Window->JobsMenu->actions().at(1)->isChecked());
    QCOMPARE(BatchDriver->JobCount().Fixed, 1);
}

// The item menu's "Copy what already fits": on at first; turned off, the driver encodes everything,
// and the next start of the program shows and follows the choice.
void TestUIHook::copyMenuEntryIsKeptAndFollowed() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    QVERIFY(w->PopupMenu1->actions().contains(w->pmiCopy));
    QCOMPARE(w->pmiCopy->text(), QStringLiteral("&Copy what already fits (faster, no loss of quality)"));
    QVERIFY(w->pmiCopy->isCheckable() && w->pmiCopy->isChecked());
    QVERIFY(BatchDriver->Copy());
    w->pmiCopy->trigger();
    QVERIFY(!BatchDriver->Copy());
    // Turning the entry off stores false, and the driver stops copying at once.
    QCOMPARE(TSettingsStore::Value(TCommand::CopyKey).toBool(), false);
    f.Restart();
    // Restart replaces the window, so the pointer is fetched again; the old one would point at a
    // destroyed window.
    w = f.Window.get();
    QVERIFY(!w->pmiCopy->isChecked());
    QVERIFY(!BatchDriver->Copy());
    w->pmiCopy->trigger();
    QVERIFY(BatchDriver->Copy());
}

// The item menu's "When the converted file exists": the choice is kept and followed. With "Skip the
// file", a row whose complete output is there is not converted again: it shows "already there",
// and the end message counts it.
void TestUIHook::existingMenuSkipsCompleteOutputs() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    QVERIFY(w->PopupMenu1->actions().contains(w->pmiExisting));
    const QList<QAction*> entries = w->ExistingMenu->actions();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Make a &new name"));
    QVERIFY(entries.at(0)->isChecked());
    QCOMPARE(BatchDriver->Existing(), TCommand::TExisting::Rename);
    entries.at(1)->trigger();
    // Skip is stored as the text "skip".
    QCOMPARE(BatchDriver->Existing(), TCommand::TExisting::Skip);
    QCOMPARE(TSettingsStore::Value(TCommand::ExistingKey).toString(), QStringLiteral("skip"));
    f.Restart();
    w = f.Window.get();
    QVERIFY(w->ExistingMenu->actions().at(1)->isChecked());
    QCOMPARE(BatchDriver->Existing(), TCommand::TExisting::Skip);

    const QStringList clips = MakeClips(f.Encoder, 2, 1);
    QCOMPARE(clips.size(), 2);
    const QString out = f.Encoder.ConvertFolder();
    QVERIFY(QDir().mkpath(out));
    // A copy of the first clip is placed where its output would go, under the same base name with
    // .mp4.
    const QString there = out + QFileInfo(clips[0]).completeBaseName() + QStringLiteral(".mp4");
    QVERIFY(QFile::copy(clips[0], there));
    f.AddFiles(clips, TEncoderFixture::fmtQuick);
    Click(w->btnConvert);
    QTRY_COMPARE_WITH_TIMEOUT(f.Dialogs.Messages.size(), 1, 60000);
    // The end message gains a sentence for the skipped row. That row counts as converted, shows
    // "already there", and takes the existing file as its output.
    QCOMPARE(f.Dialogs.Messages[0].Text,
             WorksDone + QStringLiteral(" 1 file was already there, complete, and was not converted again."));
    QCOMPARE(f.Row(0).Status, stConverted);
    QCOMPARE(ItemListView::StatusText(f.Row(0)), QStringLiteral("already there"));
    QCOMPARE(f.Row(0).ItemData.Outcome->OutputFile, there);
    QCOMPARE(ItemListView::StatusText(f.Row(1)), QStringLiteral("converted"));
    // Two files in the folder: the one placed there and row 1's conversion.
    QCOMPARE(QDir(out).entryList(QDir::Files).size(), 2);
}

void TestUIHook::stopDuringTheSecondItem() {
    // One row at a time, so that the stop lands in the second row.
    TMainWindowFixture f(true, true, "[convert]\njobs=1\n");
    TmainDlg* w = f.Window.get();
    // Three 20-second clips. The first uses fmtQuick and the others fmtRealTime, so the run is
    // still in row 1 when the stop lands.
    const QStringList clips = MakeClips(f.Encoder, 3, 20);
    QCOMPARE(clips.size(), 3);
    f.AddFiles(clips.mid(0, 1), TEncoderFixture::fmtQuick);
    f.AddFiles(clips.mid(1), TEncoderFixture::fmtRealTime);
    bool stoppedReported = false;
    Click(w->btnConvert);
    // The completion handler is wrapped after Convert is clicked; it only runs at the end, so
    // nothing is missed.
    auto complete = BatchDriver->OnComplete;
    BatchDriver->OnComplete = [&](TCommand* sender, bool stopped) {
        stoppedReported = stopped;
        complete(sender, stopped);
    };
    // Waits until the second row is the current one.
    QTRY_COMPARE_WITH_TIMEOUT(BatchDriver->CurrentIndex(), 1, 30000);
    QCOMPARE(w->lbCount->text(), QStringLiteral("3 files, finished 1 of 3"));
    QCOMPARE(w->ProgressBar1->Position(), 33);
    // The Stop caption stops the run like its button.
    QTest::mouseClick(w->lbStop, Qt::LeftButton);
    // The run ends as stopped, with no message box.
    QTRY_VERIFY_WITH_TIMEOUT(BatchDriver->IsIdle(), 10000);
    QVERIFY(stoppedReported);
    QVERIFY(IsIdleState(w));
    QCOMPARE(f.Dialogs.Messages.size(), 0);
    QCOMPARE(f.Row(0).Status, stConverted);
    // The stopped row fails and the untouched row waits. The label counts the failed row among the
    // finished.
    QCOMPARE(f.Row(1).Status, stFailed);
    QCOMPARE(f.Row(2).Status, stWaiting);
    QCOMPARE(w->lbCount->text(), QStringLiteral("3 files, finished 2 of 3"));
}

void TestUIHook::exportThenImportRoundTrip() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    // An ampersand and non-Latin characters exercise the list file's escaping and encoding.
    const QStringList files{"/videos/one & two.avi", "/videos/曲 🎬.mp4", "/videos/three.avi"};
    f.AddFiles(files, 1);
    // Export on an empty list opens no dialog; so the first dialog here is the export's.
    const QString chosen = f.Encoder.Folder() + QStringLiteral("saved");
    f.Dialogs.SaveFileNameAnswers << chosen;
    QTest::mouseClick(w->btnExport, Qt::LeftButton);
    // The chosen name had no extension, so .rfl was added.
    QVERIFY(QFile::exists(chosen + QStringLiteral(".rfl")));
    QCOMPARE(w->lbCount->text(), QStringLiteral("3 files, finished 0 of 3"));

    w->pmiClear->trigger();
    QCOMPARE(f.List().TotalCount(), 0u);
    QCOMPARE(w->lbCount->text(), QStringLiteral("0 files, finished 0 of 0"));
    const int opened = f.Dialogs.DialogsOpened;
    QTest::mouseClick(w->btnExport, Qt::LeftButton);
    // Export on an empty list opened no dialog.
    QCOMPARE(f.Dialogs.DialogsOpened, opened);

    // The import answer names the written file, extension included.
    f.Dialogs.OpenFileNameAnswers << chosen + QStringLiteral(".rfl");
    QTest::mouseClick(w->btnImport, Qt::LeftButton);
    QCOMPARE(f.List().TotalCount(), 3u);
    QCOMPARE(w->lbCount->text(), QStringLiteral("3 files, finished 0 of 3"));
    for (quint32 i = 0; i < 3; ++i) {
        QCOMPARE(f.Row(i).ItemData.FileName, files[int(i)]);
        QCOMPARE(f.Row(i).ItemData.FormatIndex, 1);
        QCOMPARE(f.Row(i).Status, stWaiting);
    }
    // A cancelled import changes nothing, not even the count label.
    w->lbCount->setText(QStringLiteral("unchanged"));
    // No answer is queued for this import, and neither the list nor the label changes.
    QTest::mouseClick(w->btnImport, Qt::LeftButton);
    QCOMPARE(f.List().TotalCount(), 3u);
    QCOMPARE(w->lbCount->text(), QStringLiteral("unchanged"));
}

void TestUIHook::listCommandsRefusedWhileConverting() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    const QStringList clips = MakeClips(f.Encoder, 1, 20);
    QCOMPARE(clips.size(), 1);
    f.AddFiles(clips, TEncoderFixture::fmtRealTime);
    const QString list = f.Encoder.Folder() + QStringLiteral("list.rfl");
    f.Dialogs.SaveFileNameAnswers << list;
    QTest::mouseClick(w->btnExport, Qt::LeftButton);
    // The list is exported before the run, so the import below would have a real file to read.
    QVERIFY(QFile::exists(list));
    const int opened = f.Dialogs.DialogsOpened;

    Click(w->btnConvert);
    QVERIFY(!BatchDriver->IsIdle());
    // Answers are queued so that a dialog, if one opened, would not block; none may open.
    f.Dialogs.OpenFileNameAnswers << list;
    f.Dialogs.SaveFileNameAnswers << list;
    QTest::mouseClick(w->btnImport, Qt::LeftButton);
    QTest::mouseClick(w->btnExport, Qt::LeftButton);
    f.List().Selected(f.List().GetFirst(), true);
    w->pmiDelete->trigger();
    w->pmiClear->trigger();
    QCOMPARE(f.Dialogs.DialogsOpened, opened);
    // Delete and Clear left the row in place.
    QCOMPARE(f.List().TotalCount(), 1u);

    // Delete on the keyboard does nothing while converting, as the menu's Delete.
    f.List().setFocus();
    QTest::keyClick(&f.List(), Qt::Key_Delete);
    QCOMPARE(f.List().TotalCount(), 1u);

    Click(w->btnStop);
    QTRY_VERIFY_WITH_TIMEOUT(BatchDriver->IsIdle(), 10000);
    QVERIFY(IsIdleState(w));
    // A stop that hit the last (only) item is a stop for the user: no closing message.
    QCOMPARE(f.Row(0).Status, stFailed);
    QTest::qWait(50);
    QCOMPARE(f.Dialogs.Messages.size(), 0);
}

void TestUIHook::menuEntriesDeleteAndClear() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    f.AddFiles({"/videos/a.avi", "/videos/b.avi", "/videos/c.avi"});
    // Selecting row 1 and deleting it moves c.avi to index 1.
    f.List().Selected(f.List().NodeAt(1), true);
    w->pmiDelete->trigger();
    QCOMPARE(f.List().TotalCount(), 2u);
    QCOMPARE(f.Row(1).ItemData.FileName, QStringLiteral("/videos/c.avi"));
    QCOMPARE(w->lbCount->text(), QStringLiteral("2 files, finished 0 of 2"));
    // Properties with no focused row does nothing.
    w->pmiProperties->trigger();
    QVERIFY(!QApplication::activeModalWidget());
    w->pmiClear->trigger();
    QCOMPARE(w->lbCount->text(), QStringLiteral("0 files, finished 0 of 0"));
}

// The menu entry and a double-click in the list open the Properties dialog for the focused row; a
// vanished input file gives its error message instead.
void TestUIHook::propertiesOfTheFocusedRow() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    const QString clip = f.Encoder.Folder() + QStringLiteral("here.avi");
    // A five-byte input that exists; gone.avi is never created.
    QFile file(clip);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();
    f.AddFiles({clip, f.Encoder.Folder() + QStringLiteral("gone.avi")});
    QStringList captions;
    // Records the dialog's title and closes it with Escape, so the modal call returns.
    const auto closeDialog = [&](QWidget* modal) {
        captions << modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Escape);
    };
    f.List().SetFocusedNode(f.List().GetFirst());
    // The handler is armed again before the double-click below.
    TMainWindowFixture::OnNextModal(closeDialog);
    w->pmiProperties->trigger();
    QCOMPARE(captions, QStringList({"Item Property"}));

    TMainWindowFixture::OnNextModal(closeDialog);
    // A point inside the first row. The single click comes first, as a real double-click is
    // preceded by one.
    const QPoint firstRow(300, 12);
    QTest::mouseClick(f.List().viewport(), Qt::LeftButton, {}, firstRow);
    QTest::mouseDClick(f.List().viewport(), Qt::LeftButton, {}, firstRow);
    QCOMPARE(captions, QStringList({"Item Property", "Item Property"}));

    f.List().SetFocusedNode(f.List().NodeAt(1));
    // The missing input gives an error message instead of a dialog.
    w->pmiProperties->trigger();
    QCOMPARE(f.Dialogs.Messages.size(), 1);
    QVERIFY(f.Dialogs.Messages[0].Text.startsWith(QStringLiteral("System Error.  Code: 2.")));
    QVERIFY(!QApplication::activeModalWidget());
}

// An error ends the command with its message in a box; the program carries on.
void TestUIHook::damagedListFileShowsItsMessage() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    const QString damaged = f.Encoder.Folder() + QStringLiteral("damaged.rfl");
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The second item is cut off, so the document is not well-formed.
    file.write("<list><item><filename>/videos/a.avi</filename><format>0</format></item><item>");
    file.close();
    f.Dialogs.OpenFileNameAnswers << damaged;
    QTest::mouseClick(w->btnImport, Qt::LeftButton);
    QCOMPARE(f.Dialogs.Messages.size(), 1);
    QVERIFY2(f.Dialogs.Messages[0].Text.startsWith(QStringLiteral("Invalid Document")),
             qPrintable(f.Dialogs.Messages[0].Text));
    QCOMPARE(f.Dialogs.Messages[0].Caption, QStringLiteral("Quelvid"));
    QCOMPARE(f.Dialogs.Messages[0].Icon, TDialogSeam::miCritical);
    // Nothing is added, not even the complete first item.
    QCOMPARE(f.List().TotalCount(), 0u);
    // The window still works after the error.
    f.AddFiles({"/videos/a.avi"});
    QCOMPARE(f.List().TotalCount(), 1u);
}

void TestUIHook::webPages() {
    TUrlRecorder recorder;
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    // The button, its caption and the update link: the first two open the support page, the link
    // opens the home page.
    Click(w->btnSupport);
    QTest::mouseClick(w->lbSupport, Qt::LeftButton);
    QTest::mouseClick(w->lbUpdate, Qt::LeftButton);
    QCOMPARE(recorder.Opened, QList<QUrl>({QUrl(WebPages::SupportPage), QUrl(WebPages::SupportPage),
                                           QUrl(WebPages::HomePage)}));
    QCOMPARE(f.Dialogs.Messages.size(), 0);
    // The List tab only shows the list.
    f.List().hide();
    // The list was hidden first, so the click on the tab is what shows it again.
    QTest::mouseClick(w->lbList, Qt::LeftButton);
    QVERIFY(f.List().isVisible());
}

// Where no program opens web pages (here, no handler and no desktop), Support says so and names the
// address, which can be copied from the message.
void TestUIHook::webPageWithoutABrowser() {
    // No TUrlRecorder here, so no handler is registered for web addresses.
    TMainWindowFixture f;
    Click(f.Window->btnSupport);
    QCOMPARE(f.Dialogs.Messages.size(), 1);
    QCOMPARE(f.Dialogs.Messages[0].Text,
             QStringLiteral("No program on this computer opens web pages. The address is:\n") +
                 WebPages::SupportPage);
}

void TestUIHook::pauseButtonHoldsTheRun() {
    // One job at a time, so a single encoder process is watched.
    TMainWindowFixture f(true, true, "[convert]\njobs=1\n");
    TmainDlg* w = f.Window.get();
    const QStringList clips = MakeClips(f.Encoder, 1, 20);
    QCOMPARE(clips.size(), 1);
    f.AddFiles(clips, TEncoderFixture::fmtRealTime);
    // Idle: Pause is disabled, and shows Pause.
    QVERIFY(!w->btnPause->Enabled());
    QCOMPARE(w->btnPause->toolTip(), QStringLiteral("pause converting"));
    Click(w->btnConvert);
    QVERIFY(w->btnPause->Enabled());
    // Waits for the encoder to start, then keeps its process IDs.
    QTRY_VERIFY_WITH_TIMEOUT(!DescendantsNamed("ffmpeg").isEmpty(), 10000);
    const QList<qint64> encoders = DescendantsNamed("ffmpeg");

    // Its caption presses it as the picture does.
    QTest::mouseClick(w->lbPause, Qt::LeftButton);
    QVERIFY(BatchDriver->Paused());
    // The caption switches to Resume; the check matches part of the word.
    QVERIFY(w->lbPause->text().contains(QStringLiteral("esume")));
    QCOMPARE(w->btnPause->toolTip(), QStringLiteral("resume converting"));
    // The probe's state letter for the encoder must become 'T' while paused, and must leave it
    // after resuming.
    QTRY_VERIFY_WITH_TIMEOUT(ProcessState(encoders.first()) == 'T', 5000);
    // The elapsed time stands still.
    const QString shown = w->lbTimer->text();
    // More than two seconds, so a clock still ticking once a second would have changed.
    QTest::qWait(2200);
    QCOMPARE(w->lbTimer->text(), shown);
    QCOMPARE(ProcessState(encoders.first()), 'T');

    Click(w->btnPause);
    QVERIFY(!BatchDriver->Paused());
    QCOMPARE(w->btnPause->toolTip(), QStringLiteral("pause converting"));
    QTRY_VERIFY_WITH_TIMEOUT(ProcessState(encoders.first()) != 'T', 5000);
    QTRY_VERIFY_WITH_TIMEOUT(w->lbTimer->text() != shown, 3000);

    // Paused again, then stopped: the encoder ends as a stop ends it, and Pause is back to its start.
    Click(w->btnPause);
    QTRY_VERIFY_WITH_TIMEOUT(ProcessState(encoders.first()) == 'T', 5000);
    Click(w->btnStop);
    // Pause is disabled as soon as Stop is clicked.
    QVERIFY(!w->btnPause->Enabled());
    QTRY_VERIFY_WITH_TIMEOUT(BatchDriver->IsIdle(), 10000);
    // The held encoder is ended by the stop.
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessExists(encoders.first()), 5000);
    QVERIFY(IsIdleState(w));
    QVERIFY(!w->btnPause->Enabled());
    QCOMPARE(w->btnPause->toolTip(), QStringLiteral("pause converting"));
    QCOMPARE(f.Row(0).Status, stFailed);
}

void TestUIHook::closingDuringARunEndsTheEncoder() {
    TMainWindowFixture f;
    const QStringList clips = MakeClips(f.Encoder, 1, 20);
    QCOMPARE(clips.size(), 1);
    f.AddFiles(clips, TEncoderFixture::fmtRealTime);
    // Child processes before the run, to compare with those left after the window closes.
    const QList<qint64> before = ChildProcesses();
    Click(f.Window->btnConvert);
    QTRY_VERIFY(ChildProcesses().size() > before.size());
    f.Window->close();
    // Destroying the window also clears the global batch driver.
    f.Window.reset();
    QVERIFY(!BatchDriver);
    // Every encoder started for the run has ended.
    QTRY_COMPARE_WITH_TIMEOUT(ChildProcesses(), before, 10000);
    QCOMPARE(f.Dialogs.Messages.size(), 0);
}

void TestUIHook::endOfRunMessage_data() {
    QTest::addColumn<quint32>("converted");
    QTest::addColumn<quint32>("failed");
    QTest::addColumn<bool>("neverStarted");
    QTest::addColumn<QString>("text");
    // Six converted and none failed give the plain all-done text.
    QTest::addRow("all converted") << 6u << 0u << false << WorksDone;
    QTest::addRow("two of six failed")
        << 4u << 2u << false << "4 of 6 files converted. 2 failed: hover over a red row to see why.";
    // One file takes the singular noun.
    QTest::addRow("the only file failed")
        << 0u << 1u << false << "0 of 1 file converted. 1 failed: hover over a red row to see why.";
    // When the encoder never started, the message names the path that was tried instead of
    // counting files.
    QTest::addRow("encoder never started")
        << 0u << 3u << true
        << "No file was converted: the encoder could not be started (tried /opt/q/bin/ffmpeg).";
}

void TestUIHook::endOfRunMessage() {
    QFETCH(quint32, converted);
    QFETCH(quint32, failed);
    QFETCH(bool, neverStarted);
    QFETCH(QString, text);
    QCOMPARE(EndOfRunMessage(converted, failed, neverStarted, "/opt/q/bin/ffmpeg"), text);
}

void TestUIHook::stoppedRunMessage_data() {
    QTest::addColumn<quint32>("converted");
    QTest::addColumn<quint32>("total");
    QTest::addColumn<QString>("text");
    // The singular for one file, the plural otherwise.
    QTest::addRow("two of five") << 2u << 5u << "Stopped: 2 of 5 files converted.";
    QTest::addRow("the only file") << 0u << 1u << "Stopped: 0 of 1 file converted.";
}

void TestUIHook::stoppedRunMessage() {
    QFETCH(quint32, converted);
    QFETCH(quint32, total);
    QFETCH(QString, text);
    QCOMPARE(StoppedRunMessage(converted, total), text);
}

// Two good clips and one damaged (a generated clip cut short): a warning that counts them, once.
void TestUIHook::failedItemsAreCountedAtTheEnd() {
    TMainWindowFixture f;
    QStringList clips = MakeClips(f.Encoder, 3, 1);
    QCOMPARE(clips.size(), 3);
    // Cutting the second clip to 600 bytes damages it, so its conversion fails.
    QVERIFY(QFile::resize(clips[1], 600));
    f.AddFiles(clips);
    Click(f.Window->btnConvert);
    QTRY_COMPARE_WITH_TIMEOUT(f.Dialogs.Messages.size(), 1, 60000);
    QCOMPARE(f.Dialogs.Messages[0].Text,
             QStringLiteral("2 of 3 files converted. 1 failed: hover over a red row to see why."));
    QCOMPARE(f.Dialogs.Messages[0].Caption, QStringLiteral("Quelvid"));
    // Failures give a warning icon rather than an information icon.
    QCOMPARE(f.Dialogs.Messages[0].Icon, TDialogSeam::miWarning);
    QCOMPARE(f.Row(1).Status, stFailed);
    QTest::qWait(50);
    // Still one message after queued events have run.
    QCOMPARE(f.Dialogs.Messages.size(), 1);
}

// An encoder file that the system cannot run: every row fails and the end says which file was tried.
void TestUIHook::encoderThatCannotStartIsNamed() {
    TMainWindowFixture f(true, false);
    // An executable file in the fixture's bin folder whose contents are not a program, so starting
    // it fails.
    const QString encoder = f.Encoder.Folder() + QStringLiteral("bin/ffmpeg");
    QFile broken(encoder);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\x7f"
                 "ELF not really a program");
    broken.close();
    QVERIFY(broken.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Two rows, each of which will fail to start the encoder.
    f.AddFiles({f.Encoder.Folder() + QStringLiteral("a.avi"), f.Encoder.Folder() + QStringLiteral("b.avi")});
    Click(f.Window->btnConvert);
    QTRY_VERIFY_WITH_TIMEOUT(BatchDriver->IsIdle(), 30000);
    const QString expected =
        QStringLiteral("No file was converted: the encoder could not be started (tried %1).").arg(encoder);
    // The messages may arrive in any order, so the expected text is searched for rather than
    // indexed.
    QTRY_VERIFY(std::any_of(f.Dialogs.Messages.cbegin(), f.Dialogs.Messages.cend(),
                            [&](const auto& m) { return m.Text == expected; }));
    // The runner's own box for each failed start follows its end event; wait for both, so that none
    // arrives during the next test.
    QTRY_COMPARE(
        std::count_if(f.Dialogs.Messages.cbegin(), f.Dialogs.Messages.cend(),
                      [](const auto& m) { return m.Text.endsWith(QStringLiteral(" doesn't exist.")); }),
        2);
    QCOMPARE(f.Row(0).Status, stFailed);
    QCOMPARE(f.Row(1).Status, stFailed);
}

// No bin/ffmpeg and nothing on the PATH: one message naming both places, and no row changes.
void TestUIHook::missingEncoderStartsNothing() {
    const QByteArray path = qgetenv("PATH");
    // PATH is emptied so the encoder cannot be found there either. It is restored right after the
    // click, before any check can return early.
    qputenv("PATH", "");
    TMainWindowFixture f(true, false);
    f.AddFiles({"/videos/a.avi", "/videos/b.avi"});
    Click(f.Window->btnConvert);
    qputenv("PATH", path);
    QCOMPARE(f.Dialogs.Messages.size(), 1);
    QVERIFY2(f.Dialogs.Messages[0].Text.contains(f.Encoder.Folder() + QStringLiteral("bin/ffmpeg")) &&
                 f.Dialogs.Messages[0].Text.contains(QStringLiteral("PATH")),
             qPrintable(f.Dialogs.Messages[0].Text));
    QVERIFY(IsIdleState(f.Window.get()));
    QVERIFY(BatchDriver->IsIdle());
    // No row starts or changes.
    QCOMPARE(f.Row(0).Status, stWaiting);
    QCOMPARE(f.Row(1).Status, stWaiting);
    QVERIFY(!f.Row(0).ItemData.Running);
}

// The import dialog takes a typed name that does not exist; the command then says so.
void TestUIHook::importOfAMissingNameSaysSo() {
    TMainWindowFixture f;
    const QString missing = f.Encoder.Folder() + QStringLiteral("nowhere.rfl");
    f.Window->lbCount->setText(QString());
    f.Dialogs.OpenFileNameAnswers << missing;
    QTest::mouseClick(f.Window->btnImport, Qt::LeftButton);
    // The label is rewritten even though the import fails.
    QCOMPARE(f.Window->lbCount->text(), QStringLiteral("0 files, finished 0 of 0"));
    QCOMPARE(f.Dialogs.Messages.size(), 1);
    QCOMPARE(f.Dialogs.Messages[0].Text,
             QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
    QCOMPARE(f.List().TotalCount(), 0u);
}

void TestUIHook::outputEntriesOfTheItemMenu() {
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    const QString chosen = f.Encoder.Folder() + QStringLiteral("chosen/");
    QVERIFY(QDir().mkpath(chosen));
    const QString output = f.Encoder.ConvertFolder() + QStringLiteral("clip_2.mp4");
    QFile file(output);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    f.AddFiles({"/videos/clip.avi", "/videos/other.avi", "/videos/third.avi"});
    // Row 0 converted to the default folder; row 1 waits for a folder of its own; row 2 failed.
    f.Row(0).Status = stConverted;
    // GetOrCreate gives row 0 an outcome record to hold its output file.
    f.Row(0).ItemData.Outcome.GetOrCreate().OutputFile = output;
    f.Row(1).ItemData.OutputFolder = chosen;
    f.Row(2).Status = stFailed;

    // Selects the row and runs the menu's setup for it, which decides which entries are visible.
    const auto openMenuOn = [&](quint32 row) {
        f.List().Selected(f.List().NodeAt(row), true);
        emit w->PopupMenu1->aboutToShow();
    };
    openMenuOn(0);
    QVERIFY(w->pmiShowOutput->isVisible());
    QVERIFY(w->pmiOpenFolder->isVisible());
    w->pmiShowOutput->trigger();
    w->pmiOpenFolder->trigger();
    // Show output hands over the file; Open folder hands over the default convert folder as a
    // local URL.
    QCOMPARE(f.Desktop.ShownFiles, QStringList({output}));
    QCOMPARE(f.Desktop.OpenedUrls, QList<QUrl>({QUrl::fromLocalFile(f.Encoder.ConvertFolder())}));

    openMenuOn(1);
    QVERIFY(!w->pmiShowOutput->isVisible());
    w->pmiOpenFolder->trigger();
    // Row 1 has no output, but its own chosen folder is opened.
    QCOMPARE(f.Desktop.OpenedUrls.last(), QUrl::fromLocalFile(chosen));
    openMenuOn(2);
    QVERIFY(!w->pmiShowOutput->isVisible());

    // The output file is gone: the usual message, nothing handed to the desktop.
    QVERIFY(QFile::remove(output));
    openMenuOn(0);
    w->pmiShowOutput->trigger();
    // With the output gone, the desktop received nothing more and a Cannot open file message
    // appeared.
    QCOMPARE(f.Desktop.ShownFiles.size(), 1);
    QCOMPARE(f.Dialogs.Messages.size(), 1);
    QVERIFY(f.Dialogs.Messages[0].Text.startsWith(QStringLiteral("Cannot open file")));
    // The entries come after the specified ones, with their hints.
    const QList<QAction*> actions = w->PopupMenu1->actions();
    // Open folder sits two places after Properties.
    QCOMPARE(actions.indexOf(w->pmiOpenFolder), actions.indexOf(w->pmiProperties) + 2);
    QCOMPARE(w->pmiOpenFolder->statusTip(), QStringLiteral("open the folder of the output"));
    QCOMPARE(w->pmiShowOutput->statusTip(), QStringLiteral("show the converted file"));

    // No program opens folders: a message names the folder, for both entries.
    f.Desktop.CanOpen = false;
    // With CanOpen false the desktop refuses, and each entry's message names the folder.
    openMenuOn(1);
    w->pmiOpenFolder->trigger();
    QCOMPARE(f.Dialogs.Messages.size(), 2);
    QCOMPARE(f.Dialogs.Messages[1].Text,
             QStringLiteral("No program on this computer opens folders. The folder is:\n") + chosen);
    // The output is written again, so Show output gets past the missing-file check to the
    // desktop's refusal. That message names the output's folder.
    QVERIFY(writeFileOf(output));
    openMenuOn(0);
    w->pmiShowOutput->trigger();
    QCOMPARE(f.Dialogs.Messages.size(), 3);
    QCOMPARE(f.Dialogs.Messages[2].Text,
             QStringLiteral("No program on this computer opens folders. The folder is:\n") +
                 QFileInfo(output).absolutePath());
}

void TestUIHook::deleteKeyRemovesTheSelectedRow() {
    TMainWindowFixture f;
    f.AddFiles({"/videos/a.avi", "/videos/b.avi", "/videos/c.avi"});
    f.List().setFocus();
    f.List().Selected(f.List().NodeAt(1), true);
    f.Window->lbCount->setText(QString());
    // The label was blanked first, so its text afterwards proves the delete rewrote it.
    QTest::keyClick(&f.List(), Qt::Key_Delete);
    QCOMPARE(f.List().TotalCount(), 2u);
    QCOMPARE(f.Row(1).ItemData.FileName, QStringLiteral("/videos/c.avi"));
    QCOMPARE(f.Window->lbCount->text(), QStringLiteral("2 files, finished 0 of 2"));
    // Other keys, and Delete with a modifier, leave the list alone.
    f.List().Selected(f.List().NodeAt(0), true);
    QTest::keyClick(&f.List(), Qt::Key_Backspace);
    // Backspace and Shift+Delete both leave the two rows.
    QTest::keyClick(&f.List(), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(f.List().TotalCount(), 2u);
}

namespace {

// Plays a drag of `urls` onto the list's viewport: enter, move, drop. Returns whether the enter was
// accepted; `dropped` tells whether the drop was.
bool DragOnto(TVirtualStringTree& list, const QList<QUrl>& urls, bool* dropped = nullptr) {
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint at(200, 20);
    // Events are sent directly and handled before sendEvent returns, so their acceptance can be
    // read right after.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &drop);
    if (dropped)
        *dropped = drop.isAccepted();
    // A drag counts as offered only when both enter and move were accepted; the drop's own result
    // goes out through `dropped`.
    return enter.isAccepted() && move.isAccepted();
}

// A failed open writes nothing and reports nothing.
void WriteFile(const QString& path, const QByteArray& content = "x") {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray ListFileOf(const QStringList& names) {
    // A list file in the program's XML form, with CRLF line ends, every item with format 1 and an
    // empty path.
    QByteArray text = "<?xml version=\"1.0\"?>\r\n<list>\r\n";
    for (const QString& name : names)
        text += "<item><filename>" + name.toUtf8() + "</filename><format>1</format><path/></item>\r\n";
    return text + "</list>\r\n";
}

} // namespace

void TestUIHook::dropOnTheList_data() {
    QTest::addColumn<QStringList>("files"); // created in a fresh folder; "dir/" makes a folder
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("listed"); // in the Add Files dialog; empty: no dialog
    QTest::addColumn<QStringList>("rows");   // file names of the rows afterwards
    // Dropped files go through the Add Files dialog in the order dropped.
    QTest::addRow("two files, as if picked")
        << QStringList{"b.avi", "a.mov"} << QStringList{"b.avi", "a.mov"} << QStringList{"b.avi", "a.mov"}
        << QStringList{"b.avi", "a.mov"};
    // A folder is searched through all its subfolders. The case of the extension does not matter,
    // other files and hidden files are left out, and the results come sorted with capitals first.
    QTest::addRow("a folder: its videos and sounds in every subfolder, nothing else")
        << QStringList{"v/",       "v/b.avi", "v/A.MP4",     "v/c.txt",
                       "v/.h.avi", "v/sub/",  "v/sub/d.mkv", "v/sub/e.mp3"}
        << QStringList{"v"} << QStringList{"v/A.MP4", "v/b.avi", "v/sub/d.mkv", "v/sub/e.mp3"}
        << QStringList{"v/A.MP4", "v/b.avi", "v/sub/d.mkv", "v/sub/e.mp3"};
    // A dropped list file is imported at once, with no Add Files dialog.
    QTest::addRow("a list file is imported") << QStringList{"saved.rfl"} << QStringList{"saved.rfl"}
                                             << QStringList{} << QStringList{"one.avi", "two.avi"};
    // The list file is taken first even though it was dropped second; the video follows through
    // the dialog.
    QTest::addRow("a list file and a video")
        << QStringList{"saved.rfl", "c.flv"} << QStringList{"c.flv", "saved.rfl"} << QStringList{"c.flv"}
        << QStringList{"one.avi", "two.avi", "c.flv"};
}

void TestUIHook::dropOnTheList() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, rows);
    TMainWindowFixture f;
    QTemporaryDir dir;
    const QString base = dir.path() + u'/';
    // Names ending in a slash become folders, .rfl names become list files of one.avi and two.avi
    // in the base folder, and everything else a one-byte file.
    for (const QString& name : files) {
        if (name.endsWith(u'/'))
            QVERIFY(QDir().mkpath(base + name));
        else if (name.endsWith(QStringLiteral(".rfl")))
            WriteFile(base + name, ListFileOf({base + "one.avi", base + "two.avi"}));
        else
            WriteFile(base + name);
    }
    QList<QUrl> urls;
    for (const QString& name : dropped)
        urls << QUrl::fromLocalFile(base + name);
    // A remote address is added to every drop and must be ignored.
    urls << QUrl(QStringLiteral("https://example.org/remote.avi"));

    QStringList shown;
    // The dialog handler is armed only when the row expects the dialog.
    if (!listed.isEmpty())
        TMainWindowFixture::OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TaddDlg*>(modal);
            QVERIFY(dialog);
            for (int i = 0; i < dialog->MyListBox1->count(); ++i)
                shown << dialog->MyListBox1->item(i)->text();
            QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
        });
    bool accepted = false;
    QVERIFY(DragOnto(f.List(), urls, &accepted));
    QVERIFY(accepted);
    QStringList expectedRows;
    for (const QString& name : rows)
        expectedRows << base + name;
    // Retried, since files may be added after the drop returns.
    QTRY_COMPARE(f.List().TotalCount(), quint32(rows.size()));
    QStringList actualRows;
    for (quint32 i = 0; i < f.List().TotalCount(); ++i)
        actualRows << f.Row(i).ItemData.FileName;
    QCOMPARE(actualRows, expectedRows);
    QStringList expectedListed;
    for (const QString& name : listed)
        expectedListed << base + name;
    QCOMPARE(shown, expectedListed);
    QCOMPARE(f.Dialogs.Messages.size(), 0);
    // The count label matches the rows, with none finished.
    QCOMPARE(f.Window->lbCount->text(), CountText(rows.size(), 0));
    // Addresses that are not local files are not offered for dropping.
    QVERIFY(!DragOnto(f.List(), {QUrl(QStringLiteral("https://example.org/remote.avi"))}));
}

void TestUIHook::dropDuringARunIsRefused() {
    TMainWindowFixture f;
    const QStringList clips = MakeClips(f.Encoder, 1, 20);
    QCOMPARE(clips.size(), 1);
    f.AddFiles(clips, TEncoderFixture::fmtRealTime);
    Click(f.Window->btnConvert);
    QVERIFY(!BatchDriver->IsIdle());
    // Starts as true, so the check below shows the drop was refused.
    bool dropped = true;
    QVERIFY(!DragOnto(f.List(), {QUrl::fromLocalFile(clips[0])}, &dropped));
    QVERIFY(!dropped);
    Click(f.Window->btnStop);
    QTRY_VERIFY_WITH_TIMEOUT(BatchDriver->IsIdle(), 10000);
    QTest::qWait(50);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f.List().TotalCount(), 1u);
    // A refused drop is not kept for later, unlike files handed to OpenFiles during a run.
    QVERIFY(f.Window->UIHook()->PendingFiles().isEmpty());
}

// Files handed in during a run wait for its end, then are taken as usual: nothing is lost.
void TestUIHook::openFilesWaitsForTheRunToEnd() {
    TMainWindowFixture f;
    const QStringList clips = MakeClips(f.Encoder, 1, 20);
    QCOMPARE(clips.size(), 1);
    f.AddFiles(clips, TEncoderFixture::fmtRealTime);
    const QString list = f.Encoder.Folder() + QStringLiteral("waiting.rfl");
    WriteFile(list, ListFileOf({"/videos/x.avi"}));
    Click(f.Window->btnConvert);
    // Handed in during the run, the names wait in PendingFiles and the list stays unchanged.
    f.Window->UIHook()->OpenFiles({list, clips[0]});
    QCOMPARE(f.List().TotalCount(), 1u);
    QCOMPARE(f.Window->UIHook()->PendingFiles(), QStringList({list, clips[0]}));
    QStringList shown;
    TMainWindowFixture::OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TaddDlg*>(modal);
        QVERIFY(dialog);
        shown << dialog->MyListBox1->item(0)->text();
        QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    });
    // Stopping ends the run. The list file is then imported first as row 1, and the clip goes
    // through the Add Files dialog as row 2.
    Click(f.Window->btnStop);
    QTRY_COMPARE_WITH_TIMEOUT(f.List().TotalCount(), 3u, 10000);
    QCOMPARE(f.Row(1).ItemData.FileName, QStringLiteral("/videos/x.avi"));
    QCOMPARE(f.Row(2).ItemData.FileName, clips[0]);
    QCOMPARE(shown, QStringList({clips[0]}));
    QVERIFY(f.Window->UIHook()->PendingFiles().isEmpty());
}

// A file named in Latin-1 (an old archive's): handed over on the command line, dropped, and found in
// a dropped folder, it shows readably, converts into a file whose name has the same bytes, and a list
// file gives the same bytes back.
void TestUIHook::aNameThatIsNotTextConvertsFromEveryWayIn() {
    TMainWindowFixture f;
    // A folder name holding byte E9, which alone is not valid UTF-8. It is built from bytes with
    // mkdir, so no text conversion touches it.
    const QByteArray folder = QFile::encodeName(f.Encoder.Folder()) + "archiv\xe9";
    QVERIFY(::mkdir(folder.constData(), 0755) == 0);
    const QByteArray clipBytes = folder + "/caf\xe9.avi";
    const QString made = f.Encoder.Folder() + QStringLiteral("made.avi");
    QVERIFY(TEncoderFixture::MakeClip(made, 0.5));
    // A generated clip is renamed to the byte path, so the file behind that name is a playable
    // clip.
    QVERIFY(::rename(QFile::encodeName(made).constData(), clipBytes.constData()) == 0);
    // PathFromBytes gives the QString the program uses for that path.
    const QString clip = PathFromBytes(clipBytes);

    QStringList listed;
    const auto acceptAddFiles = [&] {
        TMainWindowFixture::OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TaddDlg*>(modal);
            QVERIFY(dialog);
            listed << dialog->MyListBox1->item(0)->text();
            QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
        });
    };
    acceptAddFiles();
    // Three ways in: OpenFiles, a dropped file address and a dropped folder address, each
    // percent-encoded from the raw bytes.
    f.Window->UIHook()->OpenFiles({clip});
    QTRY_COMPARE(f.List().TotalCount(), 1u);
    acceptAddFiles();
    QVERIFY(DragOnto(f.List(), {QUrl::fromEncoded("file://" + clipBytes.toPercentEncoding("/"))}));
    QTRY_COMPARE(f.List().TotalCount(), 2u);
    acceptAddFiles();
    QVERIFY(DragOnto(f.List(), {QUrl::fromEncoded("file://" + folder.toPercentEncoding("/"))}));
    QTRY_COMPARE(f.List().TotalCount(), 3u);
    QCOMPARE(f.Dialogs.Messages.size(), 0);
    const QString readable = PathForDisplay(clip);
    // The display form replaces each undecodable byte with U+FFFD.
    QVERIFY(readable.endsWith(QStringLiteral("archiv\uFFFD/caf\uFFFD.avi")));
    QCOMPARE(listed, QStringList(3, readable));
    for (quint32 i = 0; i < 3; ++i) {
        // Each row still holds the original bytes.
        QCOMPARE(PathToBytes(f.Row(i).ItemData.FileName), clipBytes);
        QCOMPARE(TreeManager->GetText(f.List().NodeAt(i), 0), readable);
    }

    // The list file keeps the bytes.
    QTemporaryDir lists;
    f.Dialogs.SaveFileNameAnswers << lists.filePath(QStringLiteral("saved.rfl"));
    QTest::mouseClick(f.Window->btnExport, Qt::LeftButton);
    f.Dialogs.OpenFileNameAnswers << lists.filePath(QStringLiteral("saved.rfl"));
    QTest::mouseClick(f.Window->btnImport, Qt::LeftButton);
    // Export followed by import doubles the list to six rows.
    QCOMPARE(f.List().TotalCount(), 6u);
    QCOMPARE(PathToBytes(f.Row(5).ItemData.FileName), clipBytes);

    // Converted: each output's name has the input's bytes, with the new extension.
    Click(f.Window->btnConvert);
    QTRY_VERIFY_WITH_TIMEOUT(BatchDriver->IsIdle(), 60000);
    QCOMPARE(BatchDriver->Counts().Converted, 6u);
    const QByteArray outputs = QFile::encodeName(f.Encoder.ConvertFolder());
    const QStringList outputNames = FolderEntries(f.Encoder.ConvertFolder());
    QCOMPARE(outputNames.size(), 6);
    for (const QString& name : outputNames) {
        const QByteArray bytes = PathToBytes(name);
        // Every output name keeps the input's bytes at its start and ends with .mp4. stat on the
        // byte path proves each file exists and is not empty.
        QVERIFY2(bytes.startsWith("caf\xe9") && bytes.endsWith(".mp4"), bytes.constData());
        struct stat info;
        QVERIFY(::stat((outputs + bytes).constData(), &info) == 0 && info.st_size > 0);
    }
    // Row 0's output has exactly the input's name with .mp4.
    QCOMPARE(PathToBytes(f.Row(0).ItemData.Outcome->OutputFile), outputs + "caf\xe9.mp4");
}

void TestUIHook::openFilesReportsMissingFiles() {
    TMainWindowFixture f;
    const QString here = f.Encoder.Folder() + QStringLiteral("here.avi");
    WriteFile(here);
    const QString gone = f.Encoder.Folder() + QStringLiteral("gone.avi");
    const QString goneList = f.Encoder.Folder() + QStringLiteral("gone.rfl");
    // Only the existing file reaches the dialog.
    TMainWindowFixture::OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TaddDlg*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->MyListBox1->count(), 1);
        QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    });
    f.Window->UIHook()->OpenFiles({gone, here, goneList});
    QCOMPARE(f.List().TotalCount(), 1u);
    QCOMPARE(f.Row(0).ItemData.FileName, here);
    QCOMPARE(f.Dialogs.Messages.size(), 1);
    // Both missing names are reported in one message, separated by a blank line.
    QCOMPARE(f.Dialogs.Messages[0].Text,
             QStringLiteral("Cannot open file \"%1\". No such file or directory\n\n"
                            "Cannot open file \"%2\". No such file or directory")
                 .arg(gone, goneList));
}

void TestUIHook::choicesRememberedAcrossRestarts() {
    TMainWindowFixture f;
    QTemporaryDir videos, lists, exports, output;
    const QString clip = videos.path() + QStringLiteral("/a.avi");
    WriteFile(clip);
    // Add with the second format and a folder picked in the dialog.
    f.Dialogs.OpenFileNamesAnswers << QStringList{clip};
    f.Dialogs.FolderAnswers << output.path();
    TMainWindowFixture::OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TaddDlg*>(modal);
        QVERIFY(dialog);
        dialog->ComboBox1->setCurrentIndex(1);
        QTest::mouseClick(dialog->btDirectory, Qt::LeftButton);
        QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    });
    Click(f.Window->btnAdd);
    QCOMPARE(f.List().TotalCount(), 1u);
    f.Dialogs.SaveFileNameAnswers << exports.path() + QStringLiteral("/saved");
    QTest::mouseClick(f.Window->btnExport, Qt::LeftButton);
    f.Dialogs.OpenFileNameAnswers << exports.path() + QStringLiteral("/saved.rfl");
    QTest::mouseClick(f.Window->btnImport, Qt::LeftButton);
    QCOMPARE(f.List().TotalCount(), 2u);
    // A first start knew nothing: every dialog started in its own default.
    QCOMPARE(f.Dialogs.InitialFolders, QStringList({"", "", "", ""}));

    // After the restart, each dialog must start where the last run left it.
    f.Restart();
    f.Dialogs.InitialFolders.clear();
    f.Dialogs.OpenFileNamesAnswers << QStringList{clip};
    int format = -1;
    QString folder;
    TMainWindowFixture::OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TaddDlg*>(modal);
        QVERIFY(dialog);
        format = dialog->ComboBox1->currentIndex();
        folder = dialog->etDirectory->text();
        // The memo's third line shows the remembered folder, with a trailing slash.
        QCOMPARE(dialog->Memo1->Lines().value(2), QStringLiteral("save to: ") + output.path() + u'/');
        QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
    });
    Click(f.Window->btnAdd);
    QCOMPARE(format, 1);
    QCOMPARE(folder, output.path() + u'/');
    // No answer is queued, so the import only records its initial folder.
    QTest::mouseClick(f.Window->btnImport, Qt::LeftButton);
    QTest::mouseClick(f.Window->btnExport, Qt::LeftButton); // the list is empty: no dialog
    // The Add file dialog starts in the videos folder; the import starts in the folder the list
    // was last saved to.
    QCOMPARE(f.Dialogs.InitialFolders, QStringList({videos.path(), exports.path()}));
}

// The folders the Add, Import and Export dialogs remember have been removed since: each starts in
// the nearest folder above its own that is still there.
void TestUIHook::removedRememberedFoldersStartInTheNearestFolderLeft() {
    QTemporaryDir home;
    const QString kept = home.path() + QStringLiteral("/kept");
    QVERIFY(QDir().mkpath(kept + QStringLiteral("/lists")));
    // Add and Import remember folders under kept that do not exist. Export remembers one under a
    // folder that was never made.
    const QByteArray settings =
        QStringLiteral("[dialogs]\naddFolder=%1/videos/2025\nimportFolder=%1/lists/old\n"
                       "exportFolder=%2/exports\n")
            .arg(kept, home.path() + QStringLiteral("/gone"))
            .toUtf8();
    TMainWindowFixture f(true, true, settings);
    f.AddFiles({kept + QStringLiteral("/a.avi")});
    QTest::mouseClick(f.Window->btnImport, Qt::LeftButton);
    QTest::mouseClick(f.Window->btnExport, Qt::LeftButton);
    // Each dialog starts in the nearest existing folder above its own: kept, kept/lists and home.
    QCOMPARE(f.Dialogs.InitialFolders, QStringList({kept, kept + QStringLiteral("/lists"), home.path()}));
    // Nothing created the remembered folder along the way.
    QVERIFY(!QFileInfo::exists(kept + QStringLiteral("/videos")));
}

void TestUIHook::damagedSettingsMeanDefaults_data() {
    QTest::addColumn<QByteArray>("content");
    // Bytes that are not settings text at all.
    QTest::addRow("binary garbage") << QByteArray::fromHex("00ff5b5b5b013d0afe80") + "add/format=zz" +
                                           QByteArray(1, '\0');
    // Values that can be read but are out of range, or that point to folders that are gone.
    QTest::addRow("format out of range, folder gone")
        << QByteArray("[add]\nformat=7\noutputFolder=/no/such/folder/\n[dialogs]\naddFolder=/no/such/\n");
    QTest::addRow("format not a number") << QByteArray("[add]\nformat=second\n");
    QTest::addRow("negative format") << QByteArray("[add]\nformat=-3\n");
}

void TestUIHook::damagedSettingsMeanDefaults() {
    QFETCH(QByteArray, content);
    TMainWindowFixture f(true, true, content);
    int format = -1;
    QString folder = "unset";
    f.Dialogs.OpenFileNamesAnswers << QStringList{"/videos/a.avi"};
    TMainWindowFixture::OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TaddDlg*>(modal);
        QVERIFY(dialog);
        format = dialog->ComboBox1->currentIndex();
        folder = dialog->etDirectory->text();
        QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    });
    Click(f.Window->btnAdd);
    // Every case falls back to the first format, no output folder, no initial folder and no
    // message.
    QCOMPARE(format, 0);
    QCOMPARE(folder, QString());
    QCOMPARE(f.Dialogs.InitialFolders, QStringList({""}));
    QCOMPARE(f.List().TotalCount(), 1u);
    QCOMPARE(f.Dialogs.Messages.size(), 0);
    // What this run chose is written, and read back by the next start.
    f.Restart();
    f.AddFiles({"/videos/b.avi"}, 1);
    f.Restart();
    TMainWindowFixture::OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TaddDlg*>(modal);
        QVERIFY(dialog);
        format = dialog->ComboBox1->currentIndex();
        QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
    });
    f.Dialogs.OpenFileNamesAnswers << QStringList{"/videos/c.avi"};
    Click(f.Window->btnAdd);
    QCOMPARE(format, 1);
}

// The item list by keyboard alone: the arrows, Home and End move the focus and the selection
// together; Delete removes the selected row; the Menu key and Shift+F10 open the item menu at the
// focused row; Enter opens Properties for it.
void TestUIHook::listKeys_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("focused");    // the focused row afterwards, -1: none
    QTest::addColumn<QString>("rows");   // the names of the rows left
    QTest::addColumn<QString>("opened"); // "menu", "properties" or empty
    const QString all = QStringLiteral("a b c");
    // The empty key list only checks that tabbing in focuses the first row.
    QTest::addRow("Tab in focuses the first row") << "" << 0 << all << "";
    QTest::addRow("Down") << "down" << 1 << all << "";
    QTest::addRow("Down stops at the last row") << "down,down,down,down" << 2 << all << "";
    QTest::addRow("End") << "end" << 2 << all << "";
    QTest::addRow("End, Home") << "end,home" << 0 << all << "";
    QTest::addRow("End, Up") << "end,up" << 1 << all << "";
    // After a delete, no row is focused.
    QTest::addRow("Down, Delete") << "down,delete" << -1 << "a c"
                                  << "";
    // The first Delete removes c. The second finds no selected row and removes nothing.
    QTest::addRow("End, Delete, Delete") << "end,delete,delete" << -1 << "a b"
                                         << "";
    QTest::addRow("Menu key") << "down,menu" << 1 << all << "menu";
    // Shift+F10 also opens the menu at the focused row.
    QTest::addRow("Shift+F10") << "end,shift+f10" << 2 << all << "menu";
    QTest::addRow("Enter") << "down,return" << 1 << all << "properties";
}

void TestUIHook::listKeys() {
    QFETCH(QString, keys);
    QFETCH(int, focused);
    QFETCH(QString, rows);
    QFETCH(QString, opened);
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    QStringList files;
    // The files exist, so Enter can open Properties without an error.
    for (const char* name : {"a", "b", "c"}) {
        files << f.Encoder.Folder() + QLatin1String(name) + QStringLiteral(".avi");
        WriteFile(files.constLast());
    }
    f.AddFiles(files);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Into the list with Tab, from the List tab before it.
    w->btnList->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->btnList, Qt::Key_Tab);
    QVERIFY(f.List().hasFocus());
    // The pointer is far from every row: a menu opened by key does not follow it.
    QCursor::setPos(w->mapToGlobal(QPoint(800, 20)));

    QString dialogFile;
    // Properties is closed with Escape, and its file is noted for comparison with the focused
    // row's.
    if (opened == "properties")
        f.OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TItemDlg*>(modal);
            QVERIFY(dialog);
            dialogFile = dialog->MyListBox1->Items().value(0);
            QTest::keyClick(dialog->btnOk, Qt::Key_Escape);
        });
    // Keys go to the list one at a time; unknown words are ignored.
    for (const QString& key : keys.split(u',', Qt::SkipEmptyParts)) {
        if (key == "down")
            QTest::keyClick(&f.List(), Qt::Key_Down);
        else if (key == "up")
            QTest::keyClick(&f.List(), Qt::Key_Up);
        else if (key == "home")
            QTest::keyClick(&f.List(), Qt::Key_Home);
        else if (key == "end")
            QTest::keyClick(&f.List(), Qt::Key_End);
        else if (key == "delete")
            QTest::keyClick(&f.List(), Qt::Key_Delete);
        else if (key == "menu")
            QTest::keyClick(&f.List(), Qt::Key_Menu);
        else if (key == "shift+f10")
            QTest::keyClick(&f.List(), Qt::Key_F10, Qt::ShiftModifier);
        else if (key == "return")
            QTest::keyClick(&f.List(), Qt::Key_Return);
    }

    TVirtualStringTree& list = f.List();
    // -1 stands for no focused row. A focused row must also be selected.
    QCOMPARE(list.FocusedNode() ? int(list.Index(list.FocusedNode())) : -1, focused);
    if (focused >= 0)
        QVERIFY(list.Selected(list.FocusedNode()));
    QStringList left;
    // The names left are read back by walking the remaining rows.
    for (PVirtualNode node = list.GetFirst(); node; node = list.GetNextSibling(node))
        left << QFileInfo(list.GetNodeData(node)->ItemData.FileName).completeBaseName();
    QCOMPARE(left.join(u' '), rows);

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A popup must be open exactly when the row expects the menu.
    QCOMPARE(menu == w->PopupMenu1, opened == "menu");
    if (menu) {
        const QModelIndex row = list.model()->index(focused, 0);
        const QRect rect = list.visualRect(row);
        // The menu opens 8 pixels into the focused row, level with its middle, and not at the
        // pointer.
        QCOMPARE(menu->pos(), list.viewport()->mapToGlobal(QPoint(rect.left() + 8, rect.center().y())));
        QTest::keyClick(menu, Qt::Key_Escape);
        // Retried until the menu is gone, so no popup is left for the next row.
        QTRY_VERIFY(!menu->isVisible());
    }
    if (opened == "properties")
        QCOMPARE(dialogFile, PathForDisplay(files.at(focused)));
    else
        QVERIFY(!QApplication::activeModalWidget());
}

// From the first control (Import), Tab walks Export, the List tab, the list, Add, Convert, Support
// and the update link, then wraps; Stop is passed by while no run is in progress. Each command
// runs on Space or Enter where Tab left the focus.
void TestUIHook::tabReachesEveryCommand_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
    // `tabs` counts Tab presses from Import: 2 reaches the List tab, 4 Add, 6 Support and 7 the
    // update link.
    QTest::addRow("Import by Space") << 0 << int(Qt::Key_Space) << "dialog";
    QTest::addRow("Export by Enter") << 1 << int(Qt::Key_Return) << "dialog";
    QTest::addRow("List tab by Space") << 2 << int(Qt::Key_Space) << "list shown";
    QTest::addRow("Add by Space") << 4 << int(Qt::Key_Space) << "dialog";
    QTest::addRow("Add by Enter") << 4 << int(Qt::Key_Return) << "dialog";
    QTest::addRow("Support by Enter") << 6 << int(Qt::Key_Return) << "support page";
    QTest::addRow("update link by Space") << 7 << int(Qt::Key_Space) << "home page";
    QTest::addRow("update link by Enter") << 7 << int(Qt::Key_Return) << "home page";
}

void TestUIHook::tabReachesEveryCommand() {
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QString, effect);
    TUrlRecorder recorder;
    TMainWindowFixture f;
    TmainDlg* w = f.Window.get();
    // One row, so Export has a list to export and opens its dialog.
    f.AddFiles({"/videos/a.avi"});
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The window opens with the focus on Import.
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->btnImport));
    const QList<QWidget*> order = {w->btnImport,          w->btnExport, w->btnList,
                                   w->VirtualStringTree1, w->btnAdd,    w->btnConvert,
                                   w->btnSupport,         w->lbUpdate,  w->btnImport};
    // Walks the chain once round, ending on Import again. Stop is not in it because it is disabled
    // while idle.
    for (int i = 0; i + 1 < order.size(); ++i) {
        QCOMPARE(w->focusWidget(), order.at(i));
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->btnImport));
    // Shift+Tab from Import wraps back to the update link.
    QTest::keyClick(w->btnImport, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->lbUpdate));

    w->btnImport->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    QCOMPARE(w->focusWidget(), order.at(tabs));
    if (effect == "list shown")
        f.List().hide();
    const int opened = f.Dialogs.DialogsOpened;
    // An empty name is queued as the answer, so the Export dialog comes back cancelled.
    f.Dialogs.SaveFileNameAnswers << QString();
    QTest::keyClick(w->focusWidget(), Qt::Key(key));
    // Only Import, Export and Add open a dialog.
    if (effect == "dialog")
        QCOMPARE(f.Dialogs.DialogsOpened, opened + 1);
    else
        QCOMPARE(f.Dialogs.DialogsOpened, opened);
    // The list is visible after every row. The List-tab row hid it first, so there the key must
    // have shown it again.
    QCOMPARE(f.List().isVisible(), true);
    QList<QUrl> pages;
    if (effect == "support page")
        pages << QUrl(WebPages::SupportPage);
    else if (effect == "home page")
        pages << QUrl(WebPages::HomePage);
    // Support opens the support page and the update link opens the home page; every other command
    // opens none.
    QCOMPARE(recorder.Opened, pages);
}

QTEST_MAIN(TestUIHook)
#include "tst_uihook.moc"
