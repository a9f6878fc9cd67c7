/*
 * Tests the Item Property dialog, TItemDlg, by acting as a user would. Each test fills rows in a
 * fresh tree and opens the dialog through TTreeManager::ShowItemProperties, by double-click, or by
 * a key on the tree. A TDialogDriver polls for the modal dialog once that blocking call is running
 * its loop, then plays keys and clicks. The callback copies what the dialog shows into locals, and
 * these are checked after the call returns, together with the row's item data and what the
 * clipboard or dialog seams received. init builds the catalogue, seam, tree and manager in that
 * order, and cleanup releases the manager before its tree.
 */
#include "items/ItemForm.h"

#include "catalogueFixture.h"
#include "controls/FlatEditUnit.h"
#include "controls/MyButtonEx.h"
#include "controls/MyListBox.h"
#include "encoderFixture.h"
#include "engine/command.h"
#include "items/treeManager.h"
#include "platform/dialogSeam.h"
#include "platform/errors.h"
#include "platform/programFolder.h"
#include "platform/widgets/VirtualStringTree.h"
#include "platform/widgets/clipboardSeam.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

// The catalogue has indices 0 to 2; the tests use 7 and -1 as indices outside it.
const QStringList kFormats = {"MP4 video", "WebM video", "MKV video"};

// Plays the user on the Item Property dialog once it is open. The dialog is closed anyway after
// ten seconds so that a broken dialog fails the test instead of hanging it.
class TDialogDriver : public QObject {
public:
    // The driver must be built before the dialog is opened. Its zero-delay timer fires only when
    // the blocking open call starts running events.
    explicit TDialogDriver(std::function<void(TItemDlg&)> act) : act_(std::move(act)) {
        QTimer::singleShot(0, this, [this] { Poll(); });
    }
    // Opened is set when a dialog was found. TimedOut is set when the guard closed the dialog
    // rather than the test's own actions.
    bool Opened = false;
    bool TimedOut = false;

private:
    // Finds the active modal TItemDlg. If there is none, it tries again every 10 ms.
    void Poll() {
        auto* dialog = qobject_cast<TItemDlg*>(QApplication::activeModalWidget());
        if (!dialog) {
            // After 1000 polls, about ten seconds, it stops quietly and leaves Opened false; the
            // tests that expect no dialog rely on this. Its timers use this as context, so they
            // end when the driver is destroyed.
            if (++polls_ < 1000)
                QTimer::singleShot(10, this, [this] { Poll(); });
            return;
        }
        Opened = true;
        // The guard's context is the dialog, so the guard is dropped once the dialog is destroyed.
        QTimer::singleShot(10000, dialog, [this, dialog] {
            TimedOut = true;
            dialog->reject();
        });
        // The actions run inside the dialog's modal loop. Any step that closes the dialog ends
        // that loop and lets the open call return.
        act_(*dialog);
    }
    std::function<void(TItemDlg&)> act_;
    int polls_ = 0;
};

// Creates a file of the given size at path.
void makeFile(const QString& path, qint64 size) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size)); // sparse: no disk space used
}

} // namespace

class TestItemForm : public QObject {
    Q_OBJECT
private slots:
    // files_ is created with the test object, so all tests share one temporary folder. clip_ is
    // rewritten there with 1234 bytes before each test.
    void init() {
        catalogue_ = std::make_unique<TCatalogueFixture>(kFormats);
        SetDialogs(&dialogs_);
        tree_ = std::make_unique<TVirtualStringTree>();
        tree_->resize(600, 300);
        manager_ = std::make_unique<TTreeManager>(tree_.get());
        QVERIFY(files_.isValid());
        clip_ = files_.filePath("clip.avi");
        makeFile(clip_, 1234);
    }
    void cleanup() {
        manager_.reset();
        tree_.reset();
        SetDialogs(nullptr);
        // Assigning a fresh seam clears scripted answers, the count of dialogs opened and recorded
        // messages, which later tests expect to start at zero.
        dialogs_ = TScriptedDialogs();
        catalogue_.reset();
    }

    void showsTheItem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("folder");
        QTest::addRow("small file") << "clip.avi" << qint64(1234) << 1 << "/data/out/";
        // A size above the 32-bit range must print in full: "file size: 5000000000 Bytes".
        QTest::addRow("5 GB sparse file") << "big.mkv" << qint64(5000000000) << 2 << "";
        // The first line shows only the file's name, even with a colon and spaces: "file name: a:b
        // c.avi".
        QTest::addRow("colon and spaces in the name") << "a:b c.avi" << qint64(0) << 0 << "/";
    }
    void showsTheItem() {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(int, format);
        QFETCH(QString, folder);
        const QString path = files_.filePath(name);
        makeFile(path, size);
        PVirtualNode row = addRow(path, format, folder);

        QStringList list, lines;
        // -2 separates "never captured" from -1, which the combo box uses for no selection.
        int shownFormat = -2;
        QString shownFolder, caption, placeholder;
        TDialogDriver driver([&](TItemDlg& dialog) {
            caption = dialog.windowTitle();
            list = dialog.MyListBox1->Items();
            lines = dialog.Memo1->Lines();
            shownFormat = dialog.ComboBox1->currentIndex();
            shownFolder = dialog.etDirectory->text();
            placeholder = dialog.etDirectory->placeholderText();
            // Escape closes the dialog without OK.
            QTest::keyClick(dialog.MyListBox1, Qt::Key_Escape);
        });
        manager_->ShowItemProperties(row);
        // Opened proves the callback ran, and !TimedOut proves the test's own key closed the
        // dialog.
        QVERIFY(driver.Opened && !driver.TimedOut);
        QCOMPARE(caption, QString("Item Property"));
        QCOMPARE(list, QStringList{path});
        QCOMPARE(lines, QStringList({"file name: " + name, QString("file size: %1 Bytes").arg(size)}));
        QCOMPARE(shownFormat, format);
        // The folder is shown exactly as stored, including empty.
        QCOMPARE(shownFolder, folder);
        // An empty field shows the folder the row is converted to, greyed.
        QCOMPARE(placeholder, DefaultOutputFolder());
    }

    // What the row's last run left shows below the two lines; only a failed row with the
    // encoder's last lines offers Copy details.
    void showsWhatTheLastRunLeft_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ran");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QByteArray>("details");
        QTest::addColumn<QStringList>("extraLines");
        QTest::addColumn<bool>("copyOffered");
        const QString out = "/home/ana/Videos/Quelvid/clip_2.mp4";
        const QByteArray tail = "Input #0, avi\nclip.avi: Invalid data found when processing input\n";
        QTest::addRow("never ran") << int(stWaiting) << false << ""
                                   << "" << QByteArray() << QStringList() << false;
        QTest::addRow("converted: the output used") << int(stConverted) << true << "" << out << QByteArray()
                                                    << QStringList{"output: " + out} << false;
        QTest::addRow("failed: the reason, details to copy")
            << int(stFailed) << true << "clip.avi: Invalid data found when processing input"
            << "" << tail << QStringList{"error: clip.avi: Invalid data found when processing input"} << true;
        QTest::addRow("stopped: the reason names the output kept")
            << int(stFailed) << true << "stopped; the partial output was kept: " + out << out << tail
            << QStringList{"error: stopped; the partial output was kept: " + out} << true;
        QTest::addRow("failed: its removed output is not offered")
            << int(stFailed) << true << "Conversion failed!" << out << tail
            << QStringList{"error: Conversion failed!"} << true;
        QTest::addRow("failed without output to copy (encoder did not start)")
            << int(stFailed) << true << "/opt/q/bin/ffmpeg: Permission denied"
            << "" << QByteArray() << QStringList{"error: /opt/q/bin/ffmpeg: Permission denied"} << false;
        // The CR LF pair becomes a single space, so "first\r\nsecond" is shown as "error: first
        // second".
        QTest::addRow("reason with a line break stays one line")
            << int(stFailed) << true << "first\r\nsecond"
            << "" << QByteArray("x") << QStringList{"error: first second"} << true;
        // While converting, the old outcome's output line is still shown, but neither its reason
        // nor the copy button.
        QTest::addRow("running again: an old reason is not shown")
            << int(stConverting) << true << "old reason" << out << tail << QStringList{"output: " + out}
            << false;
    }
    void showsWhatTheLastRunLeft() {
        QFETCH(int, status);
        QFETCH(bool, ran);
        QFETCH(QString, reason);
        QFETCH(QString, output);
        QFETCH(QByteArray, details);
        QFETCH(QStringList, extraLines);
        QFETCH(bool, copyOffered);
        // clip_ is the 1234-byte file made in init, which fixes the two first lines.
        PVirtualNode row = addRow(clip_, 1, "");
        TItemNodeData* data = tree_->GetNodeData(row);
        data->Status = status;
        if (ran) {
            // Rows marked as never run keep no outcome at all.
            TItemOutcome& outcome = data->ItemData.Outcome.GetOrCreate();
            outcome.SetFailure(reason, details);
            outcome.OutputFile = output;
        }
        QStringList lines;
        bool copyShown = true;
        QRect copyPlace;
        TDialogDriver driver([&](TItemDlg& dialog) {
            lines = dialog.Memo1->Lines();
            copyShown = dialog.btnCopyDetails->isVisible();
            copyPlace = dialog.btnCopyDetails->geometry();
            QTest::keyClick(dialog.MyListBox1, Qt::Key_Escape);
        });
        manager_->ShowItemProperties(row);
        QVERIFY(driver.Opened && !driver.TimedOut);
        QCOMPARE(lines, QStringList({"file name: clip.avi", "file size: 1234 Bytes"}) + extraLines);
        QCOMPARE(copyShown, copyOffered);
        // Beside Cancel and OK, on their row, without overlapping them or the panel.
        QCOMPARE(copyPlace, QRect(9, 496, 121, 41));
        // Showing the dialog must not change the row's status.
        QCOMPARE(data->Status, status);
    }

    // A converted row also says what was copied rather than encoded, and what its output's
    // container could not hold; a failed row says neither.
    void showsWhatWasCopiedAndLeftOut_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("copied");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("extraLines");
        const QString out = "/home/ana/Videos/Quelvid/film.mp4";
        const QString note = "2 picture subtitle tracks cannot go into a .mp4 file";
        // Copied is a bit set: both bits give "the picture and the sound", one bit names only that
        // part, and 0 adds no line. A non-empty note adds "left out: <note>".
        QTest::addRow("both copied, something left out")
            << int(stConverted) << int(TItemOutcome::CopiedVideo | TItemOutcome::CopiedAudio) << note
            << QStringList{"output: " + out, "copied without encoding: the picture and the sound",
                           "left out: " + note};
        QTest::addRow("the sound copied") << int(stConverted) << int(TItemOutcome::CopiedAudio) << ""
                                          << QStringList{"output: " + out, "copied without encoding: the sound"};
        QTest::addRow("the picture copied")
            << int(stConverted) << int(TItemOutcome::CopiedVideo) << ""
            << QStringList{"output: " + out, "copied without encoding: the picture"};
        QTest::addRow("nothing copied, nothing left out")
            << int(stConverted) << 0 << "" << QStringList{"output: " + out};
        // A failed row shows neither line, even with a bit and a note set.
        QTest::addRow("failed: neither") << int(stFailed) << int(TItemOutcome::CopiedVideo) << note
                                         << QStringList{};
    }
    void showsWhatWasCopiedAndLeftOut() {
        QFETCH(int, status);
        QFETCH(int, copied);
        QFETCH(QString, note);
        QFETCH(QStringList, extraLines);
        PVirtualNode row = addRow(clip_, 1, "");
        TItemNodeData* data = tree_->GetNodeData(row);
        data->Status = status;
        TItemOutcome& outcome = data->ItemData.Outcome.GetOrCreate();
        outcome.OutputFile = "/home/ana/Videos/Quelvid/film.mp4";
        outcome.Copied = quint8(copied);
        outcome.SetNote(note);
        QStringList lines;
        TDialogDriver driver([&](TItemDlg& dialog) {
            lines = dialog.Memo1->Lines();
            QTest::keyClick(dialog.MyListBox1, Qt::Key_Escape);
        });
        manager_->ShowItemProperties(row);
        QVERIFY(driver.Opened && !driver.TimedOut);
        QCOMPARE(lines, QStringList({"file name: clip.avi", "file size: 1234 Bytes"}) + extraLines);
    }

    // The whole tail goes on the clipboard, byte for byte as UTF-8 text, also its last line.
    void copyDetailsPutsTheWholeTailOnTheClipboard() {
        PVirtualNode row = addRow(clip_, 1, "");
        TItemNodeData* data = tree_->GetNodeData(row);
        data->Status = stFailed;
        QByteArray tail;
        // Twenty lines, each with non-ASCII bytes and 300 'x's, make a tail of several kilobytes,
        // so nothing may be cut short.
        for (int i = 1; i <= 20; ++i)
            tail += "line " + QByteArray::number(i) + ": Fehler bei \xc3\xa4 \xe2\x80\x94 " +
                    QByteArray(300, 'x') + '\n';
        data->ItemData.Outcome.GetOrCreate().SetFailure("line 20", tail);
        // The recording clipboard is installed before the dialog opens. It is removed right after
        // the blocking call returns, while the stack object still exists.
        TRecordedClipboard clipboard;
        SetClipboard(&clipboard);
        bool sameLookAsOk = false;
        TDialogDriver driver([&](TItemDlg& dialog) {
            const TMyButtonEx& ok = *dialog.btnOk;
            const TMyButtonEx& copy = *dialog.btnCopyDetails;
            // Copy details must use the same colours, font and size as OK and draw no focus frame.
            sameLookAsOk = copy.DefaultColorFrom() == ok.DefaultColorFrom() &&
                           copy.DefaultColorTo() == ok.DefaultColorTo() &&
                           copy.ClickColorFrom() == ok.ClickColorFrom() &&
                           copy.ClickColorTo() == ok.ClickColorTo() &&
                           copy.BorderColor() == ok.BorderColor() && copy.FontColor() == ok.FontColor() &&
                           copy.font() == ok.font() && copy.size() == ok.size() && !copy.DrawFocus();
            QTest::mouseClick(dialog.btnCopyDetails, Qt::LeftButton);
            // Copying leaves the dialog open; Alt+D copies again.
            QVERIFY(dialog.isVisible());
            // The click may move activation, so the test waits for the dialog to be active again
            // before Alt+D can reach it.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            // Alt+D is sent to the list box, so the shortcut must work from any control in the
            // dialog.
            QTest::keyClick(dialog.MyListBox1, Qt::Key_D, Qt::AltModifier);
            QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        });
        manager_->ShowItemProperties(row);
        SetClipboard(nullptr);
        QVERIFY(driver.Opened && !driver.TimedOut);
        QVERIFY(sameLookAsOk);
        // Two copies, one from the click and one from Alt+D, each equal to the whole tail.
        QCOMPARE(clipboard.Texts, QStringList({QString::fromUtf8(tail), QString::fromUtf8(tail)}));
        QVERIFY(clipboard.Texts[0].endsWith(QString::fromUtf8("line 20: Fehler bei \xc3\xa4 \xe2\x80\x94 ") +
                                            QString(300, 'x') + '\n'));
    }

    // The row starts at format 0. Two Downs make it 2, and the scripted picker answer "/data/out"
    // becomes "/data/out/". OK must write back only these two; name, status and AnimationStep stay
    // as they were.
    void okWritesBackFormatAndFolder() {
        PVirtualNode row = addRow(clip_, 0, "");
        TItemNodeData* data = tree_->GetNodeData(row);
        data->Status = stFailed;
        data->ItemData.AnimationStep = 7;
        dialogs_.FolderAnswers << "/data/out";
        TDialogDriver driver([&](TItemDlg& dialog) {
            QTest::keyClick(dialog.ComboBox1, Qt::Key_Down);
            QTest::keyClick(dialog.ComboBox1, Qt::Key_Down);
            QTest::mouseClick(dialog.btDirectory, Qt::LeftButton);
            QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        });
        manager_->ShowItemProperties(row);
        QVERIFY(driver.Opened && !driver.TimedOut);
        QCOMPARE(data->ItemData.FormatIndex, 2);
        QCOMPARE(data->ItemData.OutputFolder, QString("/data/out/"));
        QCOMPARE(data->ItemData.FileName, clip_);
        QCOMPARE(data->Status, stFailed);
        QCOMPARE(data->ItemData.AnimationStep, 7u);
    }

    void onlyOkChangesTheRow_data() {
        QTest::addColumn<QString>("action");
        QTest::addRow("Escape") << "escape";
        QTest::addRow("Cancel clicked") << "cancel";
        QTest::addRow("close box") << "close";
        QTest::addRow("Escape on the folder button") << "escape folder button";
        QTest::addRow("Escape on OK") << "escape ok";
        QTest::addRow("Space on Cancel") << "space cancel";
    }
    // Each case first changes the format and picks a folder, then leaves without OK. The row must
    // keep format 1 and "/keep/". The Escape cases check that no focused control swallows Escape,
    // and the Space case that Space presses Cancel.
    void onlyOkChangesTheRow() {
        QFETCH(QString, action);
        PVirtualNode row = addRow(clip_, 1, "/keep/");
        dialogs_.FolderAnswers << "/data/out";
        TDialogDriver driver([&](TItemDlg& dialog) {
            QTest::keyClick(dialog.ComboBox1, Qt::Key_Down);
            QTest::mouseClick(dialog.btDirectory, Qt::LeftButton);
            if (action == "escape")
                QTest::keyClick(dialog.ComboBox1, Qt::Key_Escape);
            else if (action == "cancel")
                QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
            else if (action == "escape folder button")
                QTest::keyClick(dialog.btDirectory, Qt::Key_Escape);
            else if (action == "escape ok")
                QTest::keyClick(dialog.btnOk, Qt::Key_Escape);
            else if (action == "space cancel")
                QTest::keyClick(dialog.btnCancel, Qt::Key_Space);
            else
                dialog.close();
        });
        manager_->ShowItemProperties(row);
        QVERIFY(driver.Opened && !driver.TimedOut);
        QCOMPARE(tree_->GetNodeData(row)->ItemData.FormatIndex, 1);
        QCOMPARE(tree_->GetNodeData(row)->ItemData.OutputFolder, QString("/keep/"));
    }

    // OK is the default button: Enter in the format box (closed) or the folder field presses it.
    void enterPressesOk_data() {
        QTest::addColumn<QString>("control");
        QTest::addRow("format box") << "combo";
        QTest::addRow("folder field") << "folder";
    }
    // Down moves the format from 1 to 2, and Return from either control must accept the dialog.
    // The folder stays "/keep/" because no picker is used.
    void enterPressesOk() {
        QFETCH(QString, control);
        PVirtualNode row = addRow(clip_, 1, "/keep/");
        TDialogDriver driver([&](TItemDlg& dialog) {
            QVERIFY(dialog.btnOk->Default());
            QTest::keyClick(dialog.ComboBox1, Qt::Key_Down);
            QTest::keyClick(control == "combo" ? static_cast<QWidget*>(dialog.ComboBox1) : dialog.etDirectory,
                            Qt::Key_Return);
        });
        manager_->ShowItemProperties(row);
        QVERIFY(driver.Opened && !driver.TimedOut);
        QCOMPARE(tree_->GetNodeData(row)->ItemData.FormatIndex, 2);
        QCOMPARE(tree_->GetNodeData(row)->ItemData.OutputFolder, QString("/keep/"));
    }

    void folderFieldKeepsItsFolderUnlessOneIsPicked_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("usePicker");
        QTest::addRow("empty folder, no picker") << "" << false;
        QTest::addRow("empty folder, picker cancelled") << "" << true;
        QTest::addRow("folder, picker cancelled") << "/old/" << true;
    }
    // The scripted answer "" stands for a cancelled picker. The field and the row keep their
    // folder, empty or not, and the picker opens only when its button is clicked.
    void folderFieldKeepsItsFolderUnlessOneIsPicked() {
        QFETCH(QString, folder);
        QFETCH(bool, usePicker);
        PVirtualNode row = addRow(clip_, 1, folder);
        dialogs_.FolderAnswers << "";
        QString shown;
        TDialogDriver driver([&](TItemDlg& dialog) {
            if (usePicker)
                QTest::mouseClick(dialog.btDirectory, Qt::LeftButton);
            shown = dialog.etDirectory->text();
            QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        });
        manager_->ShowItemProperties(row);
        QVERIFY(driver.Opened && !driver.TimedOut);
        QCOMPARE(dialogs_.DialogsOpened, usePicker ? 1 : 0);
        QCOMPARE(shown, folder);
        QCOMPARE(tree_->GetNodeData(row)->ItemData.OutputFolder, folder);
        QCOMPARE(tree_->GetNodeData(row)->ItemData.FormatIndex, 1);
    }

    // An index the catalogue does not have (from a hand-edited list file) is shown as unknown and
    // kept, never replaced by a real format the user did not choose.
    void formatOutsideTheCatalogueIsKeptUntilOneIsChosen_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<int>("expected");
        QTest::addRow("index past the end, kept") << 7 << false << 7;
        QTest::addRow("index -1, kept") << -1 << false << -1;
        QTest::addRow("index past the end, first format chosen") << 7 << true << 0;
    }
    // A stored index of 7 or -1 shows no selection, and the placeholder names the stored number.
    // OK keeps the index, and Down from no selection chooses the first format, 0.
    void formatOutsideTheCatalogueIsKeptUntilOneIsChosen() {
        QFETCH(int, format);
        QFETCH(bool, choose);
        QFETCH(int, expected);
        PVirtualNode row = addRow(clip_, format, "");
        int shownIndex = -2;
        QString placeholder;
        TDialogDriver driver([&](TItemDlg& dialog) {
            shownIndex = dialog.ComboBox1->currentIndex();
            placeholder = dialog.ComboBox1->placeholderText();
            if (choose)
                QTest::keyClick(dialog.ComboBox1, Qt::Key_Down);
            QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        });
        manager_->ShowItemProperties(row);
        QVERIFY(driver.Opened && !driver.TimedOut);
        QCOMPARE(shownIndex, -1);
        QVERIFY2(placeholder.contains(QString::number(format)), qPrintable(placeholder));
        QCOMPARE(tree_->GetNodeData(row)->ItemData.FormatIndex, expected);
    }

    // The file was never created. ShowItemProperties must throw before any dialog opens, and the
    // driver rejects one if it appears anyway.
    void vanishedInputFileRaisesWithoutADialog() {
        PVirtualNode row = addRow(files_.filePath("gone.avi"), 1, "/keep/");
        TDialogDriver driver([](TItemDlg& dialog) { dialog.reject(); });
        try {
            manager_->ShowItemProperties(row);
            QFAIL("no error raised");
        } catch (const EOSError& error) {
            QVERIFY2(error.message().startsWith("System Error.  Code: 2.\n"), qPrintable(error.message()));
        }
        // Lets the driver's pending poll run, so a late dialog would still be seen. The row must
        // stay unchanged and no TItemDlg may remain as a top-level widget.
        QCoreApplication::processEvents();
        QVERIFY(!driver.Opened);
        QVERIFY(findDialogs().isEmpty());
        QCOMPARE(tree_->GetNodeData(row)->ItemData.FormatIndex, 1);
    }

    // Two rows with the second focused. The tree must be shown and exposed so that row rectangles
    // are real screen positions for the double-click.
    void doubleClickOpensTheFocusedRow() {
        addRow(clip_, 0, "");
        const QString second = files_.filePath("second.avi");
        makeFile(second, 10);
        PVirtualNode row = addRow(second, 0, "");
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        tree_->SetFocusedNode(row);

        QStringList list;
        TDialogDriver driver([&](TItemDlg& dialog) {
            list = dialog.MyListBox1->Items();
            dialog.close();
        });
        // rowCentre gives viewport coordinates, so the click goes to the viewport, not the tree
        // widget.
        QTest::mouseDClick(tree_->viewport(), Qt::LeftButton, {}, rowCentre(row));
        QVERIFY(driver.Opened && !driver.TimedOut);
        QCOMPARE(list, QStringList{second});
    }

    // Enter in the list opens the dialog for the focused row, as a double-click does; with no row
    // focused it opens nothing. Copy details, when shown, comes before Cancel and OK in the tab
    // order.
    void enterOpensTheFocusedRow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("focusedRow");
        QTest::addColumn<bool>("opened");
        QTest::addRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << true;
        QTest::addRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << true;
        QTest::addRow("Return, no focused row")
            << int(Qt::Key_Return) << int(Qt::NoModifier) << false << false;
        QTest::addRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << true << false;
    }
    void enterOpensTheFocusedRow() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, focusedRow);
        QFETCH(bool, opened);
        addRow(clip_, 0, "");
        const QString second = files_.filePath("second.avi");
        makeFile(second, 10);
        PVirtualNode row = addRow(second, 0, "");
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        // With false no row is focused, so Return must open nothing.
        tree_->SetFocusedNode(focusedRow ? row : nullptr);

        QStringList list;
        bool tabOrder = false;
        TDialogDriver driver([&](TItemDlg& dialog) {
            list = dialog.MyListBox1->Items();
            // The button is forced visible so the tab order can be checked on a row that never
            // ran.
            dialog.btnCopyDetails->show();
            // Starting from the folder button, three Tabs must reach Copy details, Cancel and OK
            // in that order.
            dialog.btDirectory->setFocus(Qt::TabFocusReason);
            QList<QWidget*> tabs;
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
                tabs << dialog.focusWidget();
            }
            tabOrder = tabs == QList<QWidget*>{dialog.btnCopyDetails, dialog.btnCancel, dialog.btnOk};
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        });
        // Keypad Enter carries KeypadModifier as real keyboards send it; Ctrl+Return must not open
        // the dialog.
        QTest::keyClick(tree_.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // When no dialog opens, this lets the driver's first poll run before Opened is read.
        QCoreApplication::processEvents();
        QCOMPARE(driver.Opened, opened);
        QVERIFY(!driver.TimedOut);
        if (!opened)
            return;
        QCOMPARE(list, QStringList{second});
        QVERIFY(tabOrder);
        // After Escape the dialog must not remain as a top-level widget.
        QVERIFY(findDialogs().isEmpty());
    }

    void doubleClickWithoutFocusedRowDoesNothing() {
        addRow(clip_, 0, "");
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        tree_->SetFocusedNode(nullptr);
        TDialogDriver driver([](TItemDlg& dialog) { dialog.close(); });
        // The point lies near the bottom of the 300-pixel-high viewport, below the single row.
        QTest::mouseDClick(tree_->viewport(), Qt::LeftButton, {},
                           QPoint(50, tree_->viewport()->height() - 5));
        QCoreApplication::processEvents();
        QVERIFY(!driver.Opened);
        // Nothing opens and no message is shown either.
        QVERIFY(dialogs_.Messages.isEmpty());
    }

    // The double-click comes from the list control's event handling: the error is shown there,
    // not thrown into the event loop.
    void doubleClickOnAVanishedFileShowsTheSystemError() {
        PVirtualNode row = addRow(files_.filePath("gone.avi"), 0, "");
        tree_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        tree_->SetFocusedNode(row);
        TDialogDriver driver([](TItemDlg& dialog) { dialog.close(); });
        QTest::mouseDClick(tree_->viewport(), Qt::LeftButton, {}, rowCentre(row));
        QCoreApplication::processEvents();
        QVERIFY(!driver.Opened);
        // Exactly one message, shown as critical, carries the error instead of an exception.
        QCOMPARE(dialogs_.Messages.size(), 1);
        QVERIFY(dialogs_.Messages[0].Text.startsWith("System Error.  Code: 2.\n"));
        QCOMPARE(dialogs_.Messages[0].Icon, TDialogSeam::miCritical);
    }

    // With the real encoder converting the row, OK changes nothing; once the run has ended while
    // the dialog was open, OK writes back.
    void okDuringARunChangesNothing_data() {
        QTest::addColumn<bool>("runEndsFirst");
        QTest::addColumn<int>("expectedFormat");
        QTest::addColumn<QString>("expectedFolder");
        QTest::addRow("run still in progress") << false << int(TEncoderFixture::fmtRealTime) << "";
        QTest::addRow("run ended while open") << true << int(TEncoderFixture::fmtQuick) << "/data/out/";
    }
    void okDuringARunChangesNothing() {
        QFETCH(bool, runEndsFirst);
        QFETCH(int, expectedFormat);
        QFETCH(QString, expectedFolder);
        // The real encoder runs on its own clip. TCommand is installed as the global BatchDriver
        // for the test and cleared only after the run has stopped.
        TEncoderFixture encoder;
        const QString clip = files_.filePath("run.avi");
        QVERIFY(TEncoderFixture::MakeClip(clip, runEndsFirst ? 1 : 30));
        PVirtualNode row = addRow(clip, TEncoderFixture::fmtRealTime, "");
        TCommand driver(tree_.get());
        BatchDriver = &driver;
        driver.Start();
        QVERIFY(!driver.IsIdle());

        dialogs_.FolderAnswers << "/data/out";
        TDialogDriver user([&](TItemDlg& dialog) {
            if (runEndsFirst)
                QTRY_VERIFY_WITH_TIMEOUT(driver.IsIdle(), 8000);
            // Up moves from fmtRealTime to the format expected when the run ends first, fmtQuick.
            QTest::keyClick(dialog.ComboBox1, Qt::Key_Up);
            QTest::mouseClick(dialog.btDirectory, Qt::LeftButton);
            QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        });
        manager_->ShowItemProperties(row);
        QVERIFY(user.Opened && !user.TimedOut);
        // While converting, the row keeps fmtRealTime and its empty folder despite OK.
        QCOMPARE(tree_->GetNodeData(row)->ItemData.FormatIndex, expectedFormat);
        QCOMPARE(tree_->GetNodeData(row)->ItemData.OutputFolder, expectedFolder);

        // The run is stopped and left idle before BatchDriver is cleared and the fixture goes out
        // of scope.
        driver.Stop();
        QTRY_VERIFY_WITH_TIMEOUT(driver.IsIdle(), 10000);
        BatchDriver = nullptr;
    }

    // QUELVID_SCREENSHOT_DIR=<folder> saves the filled dialog as item-property.png there, and the
    // dialog of a stopped row with the default output folder as item-property-failed.png.
    void screenshot() {
        // Builds TItemDlg directly with ShowItem instead of through the manager, so no tree row is
        // needed.
        const QString folder = qEnvironmentVariable("QUELVID_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("QUELVID_SCREENSHOT_DIR is not set");
        const QString path = files_.filePath("holiday beach.mov");
        // The sparse 734003200-byte file makes the size line a long number.
        makeFile(path, 734003200);
        TItemData item;
        item.FileName = path;
        item.FormatIndex = 1;
        item.OutputFolder = "/home/ana/Converted/";
        TItemDlg dialog;
        dialog.ShowItem(item, stWaiting);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(folder + "/item-property.png"));

        // With the folder cleared, the field shows the default folder as its greyed placeholder.
        item.OutputFolder.clear();
        TItemOutcome& outcome = item.Outcome.GetOrCreate();
        outcome.OutputFile = "/home/ana/Videos/Quelvid/holiday beach_2.mp4";
        outcome.SetFailure("stopped; the partial output was kept: " + outcome.OutputFile,
                           "frame=  250 fps=0.0 q=-1.0 size=     256kB time=00:00:09.96\n");
        TItemDlg failed;
        failed.ShowItem(item, stFailed);
        failed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&failed));
        QVERIFY(failed.grab().save(folder + "/item-property-failed.png"));
    }

private:
    // Appends a top-level row with the given file, format index and folder; the file itself need
    // not exist.
    PVirtualNode addRow(const QString& path, int format, const QString& folder) {
        PVirtualNode node = tree_->AddChild();
        TItemNodeData* data = tree_->GetNodeData(node);
        data->NodeKind = 1;
        data->ItemData.FileName = path;
        data->ItemData.FormatIndex = format;
        data->ItemData.OutputFolder = folder;
        return node;
    }
    // Centre of the row's first cell in viewport coordinates, as the mouse events expect.
    QPoint rowCentre(PVirtualNode node) const {
        return tree_->visualRect(tree_->model()->index(int(tree_->Index(node)), 0)).center();
    }
    // Collects any TItemDlg still present among the top-level widgets.
    static QList<TItemDlg*> findDialogs() {
        QList<TItemDlg*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<TItemDlg*>(widget))
                found << dialog;
        return found;
    }

    TScriptedDialogs dialogs_;
    std::unique_ptr<TCatalogueFixture> catalogue_;
    std::unique_ptr<TVirtualStringTree> tree_;
    std::unique_ptr<TTreeManager> manager_;
    // Created with the test object, so every test writes into the same folder.
    QTemporaryDir files_;
    QString clip_;
};

QTEST_MAIN(TestItemForm)
#include "tst_ItemForm.moc"
