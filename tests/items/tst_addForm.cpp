/*
 * Drives the add-files dialog TaddDlg through Qt Test, building a fresh dialog in each test
 * function and replacing the format catalogue and the folder picker for each test. init builds a
 * TCatalogueFixture from kFormats and routes folder dialogs through dialogs_, whose FolderAnswers
 * queue scripts what the picker returns; cleanup unhooks and empties both. Most tests fill
 * MyListBox1 and call WriteInformation to fill the information panel Memo1. They then act with
 * real mouse and key events and compare window state, the panel's lines or grabbed pixels. The
 * modal runs go through runModal, which plays the user from a timer inside exec.
 */
#include "items/addForm.h"

#include "catalogueFixture.h"
#include "controls/FlatEditUnit.h"
#include "controls/LinePanelUnit.h"
#include "controls/MyButtonEx.h"
#include "controls/MyListBox.h"
#include "keyboardHelpers.h"
#include "platform/dialogSeam.h"
#include "platform/programFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Catalogue entries for every test, in the order ComboBox1 must list them; index 2 is the format
// the keyboard test must reach.
const QStringList kFormats = {"MP4 video", "WebM video", "MKV video", "MP3 audio"};

// A pixel of the picture that is fully opaque, so it shows unchanged on any background.
QPoint opaquePixel(const QImage& picture) {
    // Scans only the bottom-right quarter, row by row from the centre, and takes the first pixel
    // with alpha 255; for a 32x32 picture x and y run from 16 to 31. Returns (-1, -1) when no
    // pixel there is opaque, which the caller checks before probing.
    for (int y = picture.height() / 2; y < picture.height(); ++y)
        for (int x = picture.width() / 2; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                return {x, y};
    return {-1, -1};
}

// Runs the dialog modally while `act` plays the user; returns Accepted.
bool runModal(TaddDlg& dialog, const std::function<void()>& act) {
    bool timedOut = false;
    // The zero-delay timer fires only once exec has started its event loop, so act runs while the
    // dialog is modal; waiting for the active window first makes the key events reach it.
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        act();
    });
    // After 10 seconds the dialog is rejected, so a dialog that ignored act cannot stall the
    // suite, and timedOut then makes the result false even if Accepted was set. With the dialog as
    // the timers' context, a timeout still pending when the dialog is destroyed is dropped.
    QTimer::singleShot(10000, &dialog, [&] {
        timedOut = true;
        dialog.reject();
    });
    dialog.exec();
    if (timedOut)
        qWarning("the dialog did not close");
    return dialog.Accepted && !timedOut;
}

} // namespace

class TestAddForm : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function: every dialog built in the test reads this catalogue, and
    // SetDialogs hands folder-picker requests to dialogs_.
    void init() {
        catalogue_ = std::make_unique<TCatalogueFixture>(kFormats);
        SetDialogs(&dialogs_);
    }
    // Unhooks dialogs_ before resetting it, so no scripted answer or open count leaks into the
    // next test; the catalogue goes last, once the test's local dialogs are already destroyed.
    void cleanup() {
        SetDialogs(nullptr);
        dialogs_ = TScriptedDialogs();
        catalogue_.reset();
    }

    // Three files give the count line, the first catalogue format (index 0) and the global-path
    // line, since no folder was picked; title and the fixed 442x547 size are checked as well.
    void showsTheChosenFilesWithTheirPicture() {
        TaddDlg dialog;
        const QStringList files = {"/v/one.avi", "/v/two words.mkv", "/v/drei.mp4"};
        dialog.MyListBox1->addItems(files);
        dialog.WriteInformation();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QCOMPARE(dialog.windowTitle(), QString("Add Files"));
        QCOMPARE(dialog.size(), QSize(442, 547));
        QCOMPARE(dialog.MyListBox1->Items(), files);
        QCOMPARE(dialog.Memo1->Lines(),
                 QStringList({"file count: 3", "format: MP4 video", "save to: use global path",
                              "Ready to go...click OK", "Cancel the operation...click Cancel"}));

        // Each list row must show the file picture: a fully opaque pixel of it is compared with
        // the same spot in the grabbed viewport, so the row background cannot mix into the colour.
        const QImage picture = QPixmap(":/art/filerow.png").toImage();
        QCOMPARE(picture.size(), QSize(32, 32));
        const QPoint probe = opaquePixel(picture);
        QVERIFY(probe.x() >= 0);
        const QImage shown = dialog.MyListBox1->viewport()->grab().toImage();
        for (int row = 0; row < files.size(); ++row) {
            const QRect rect = dialog.MyListBox1->visualItemRect(dialog.MyListBox1->item(row));
            // The test expects the picture 4 pixels in from the row's left edge and centred in a
            // 35-pixel row, (35 - 32) / 2 = 1 pixel down; a probe at (16, 16) would be checked at
            // the row's top-left plus (20, 17).
            const QPoint at = rect.topLeft() + QPoint(4, (35 - 32) / 2) + probe;
            QCOMPARE(QColor(shown.pixel(at)), QColor(picture.pixel(probe)));
        }
    }

    // No WriteInformation or show here: the combo box is filled at construction and starts on
    // index 0, and the folder field starts empty and read-only, so typing cannot change it.
    void opensWithTheCatalogueAndTheDefaultFolder() {
        TaddDlg dialog;
        QStringList shown;
        for (int i = 0; i < dialog.ComboBox1->count(); ++i)
            shown << dialog.ComboBox1->itemText(i);
        QCOMPARE(shown, kFormats);
        QCOMPARE(dialog.FormatIndex(), 0);
        QVERIFY(dialog.etDirectory->text().isEmpty());
        QVERIFY(dialog.etDirectory->isReadOnly());
        QVERIFY(!dialog.Accepted);
    }

    // The field stays empty for the default output folder and the panel says "use global path";
    // the folder that then takes the files shows greyed in the field.
    void emptyFolderFieldShowsTheFolderUsed_data() {
        // One row per layout of the program folder: with and without a convert subfolder.
        QTest::addColumn<bool>("convertBeside");
        QTest::addRow("convert/ beside the program") << true;
        QTest::addRow("no convert/ beside the program: the videos folder") << false;
    }
    void emptyFolderFieldShowsTheFolderUsed() {
        QFETCH(bool, convertBeside);
        QTemporaryDir program;
        if (convertBeside)
            QVERIFY(QDir(program.path()).mkdir("convert"));
        // The override is cleared before the dialog is shown, so the placeholder checked below
        // must have been worked out while TaddDlg was built.
        SetProgramFolderOverride(program.path());
        // With convert/ beside the program the placeholder is that folder with a trailing slash;
        // otherwise it is a subfolder of the system videos location, again ending in a slash.
        const QString expected =
            convertBeside ? program.path() + "/convert/"
                          : QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + "/Quelvid/";
        TaddDlg dialog;
        SetProgramFolderOverride(QString());
        dialog.MyListBox1->addItem("/v/a.avi");
        dialog.WriteInformation();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.etDirectory->placeholderText(), expected);
        QVERIFY(dialog.etDirectory->text().isEmpty());
        QCOMPARE(dialog.Memo1->Lines().at(2), QString("save to: use global path"));
        // The flat edit paints it.
        const QImage withFolder = dialog.etDirectory->grab().toImage();
        const QString placeholder = dialog.etDirectory->placeholderText();
        dialog.etDirectory->setPlaceholderText(QString());
        QVERIFY(dialog.etDirectory->grab().toImage() != withFolder);
        dialog.etDirectory->setPlaceholderText(placeholder);

        // A picked folder replaces the empty field and is what OutputFolder returns after OK.
        dialogs_.FolderAnswers << "/data/out";
        QTest::mouseClick(dialog.btDirectory, Qt::LeftButton);
        QCOMPARE(dialog.etDirectory->text(), QString("/data/out/"));
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QCOMPARE(dialog.OutputFolder().Text(), QString("/data/out/"));
    }

    // The test relies on the newest fixture, the empty one, being the catalogue the dialog reads:
    // FormatIndex is -1, the format line ends after "format: ", and OK still accepts and keeps -1.
    void emptyCatalogueSelectsNoFormat() {
        TCatalogueFixture empty({});
        TaddDlg dialog;
        dialog.MyListBox1->addItem("/v/one.avi");
        dialog.WriteInformation();
        QCOMPARE(dialog.FormatIndex(), -1);
        QCOMPARE(dialog.Memo1->Lines().at(1), QString("format: "));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QVERIFY(dialog.Accepted);
        QCOMPARE(dialog.FormatIndex(), -1);
    }

    // The picker answer and the text the field must then show: a trailing slash is added when
    // missing, never doubled, and the root "/" stays as it is.
    void pickedFolderRewritesLineTwoOnly_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("field");
        QTest::addRow("folder without trailing slash") << "/data/out"
                                                       << "/data/out/";
        QTest::addRow("folder with trailing slash") << "/data/out/"
                                                    << "/data/out/";
        QTest::addRow("root") << "/"
                              << "/";
    }
    void pickedFolderRewritesLineTwoOnly() {
        QFETCH(QString, answer);
        QFETCH(QString, field);
        TaddDlg dialog;
        dialog.MyListBox1->addItems({"/v/a.avi", "/v/b.avi", "/v/c.avi"});
        dialog.WriteInformation();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QStringList expected = dialog.Memo1->Lines();
        expected[2] = "save to: " + field;

        dialogs_.FolderAnswers << answer;
        QTest::mouseClick(dialog.btDirectory, Qt::LeftButton);
        // One click opens the picker exactly once.
        QCOMPARE(dialogs_.DialogsOpened, 1);
        QCOMPARE(dialog.etDirectory->text(), field);
        QCOMPARE(dialog.Memo1->Lines(), expected);
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QVERIFY(dialog.Accepted);
        QCOMPARE(dialog.OutputFolder().Text(), field);
    }

    // Cancelling the picker keeps the folder that was there; Delete in the field goes back to the
    // default output folder. The information panel always shows the field's folder.
    void cancelledPickerKeepsTheFolder() {
        TaddDlg dialog;
        dialog.MyListBox1->addItem("/v/a.avi");
        dialog.WriteInformation();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The empty second answer stands for a cancelled picker, which must leave the folder
        // picked before.
        dialogs_.FolderAnswers << "/data/out"
                               << "";
        QTest::mouseClick(dialog.btDirectory, Qt::LeftButton);
        QCOMPARE(dialog.Memo1->Lines().at(2), QString("save to: /data/out/"));
        QTest::mouseClick(dialog.btDirectory, Qt::LeftButton);
        QCOMPARE(dialog.etDirectory->text(), QString("/data/out/"));
        QCOMPARE(dialog.Memo1->Lines().at(2), QString("save to: /data/out/"));
        // Delete in the read-only field empties it entirely, so the panel falls back to the
        // global-path line and OutputFolder is empty again.
        QTest::keyClick(dialog.etDirectory, Qt::Key_Delete);
        QVERIFY(dialog.etDirectory->text().isEmpty());
        QCOMPARE(dialog.Memo1->Lines().at(2), QString("save to: use global path"));
        QVERIFY(dialog.OutputFolder().IsEmpty());
    }

    void selectingTheThirdFormatRewritesLineOneOnly() {
        TaddDlg dialog;
        dialog.MyListBox1->addItems({"/v/a.avi", "/v/b.avi"});
        dialog.WriteInformation();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QStringList expected = dialog.Memo1->Lines();
        expected[1] = "format: MKV video";

        dialog.ComboBox1->setFocus();
        QTest::keyClick(dialog.ComboBox1, Qt::Key_Down);
        QTest::keyClick(dialog.ComboBox1, Qt::Key_Down);
        QCOMPARE(dialog.FormatIndex(), 2);
        QCOMPARE(dialog.Memo1->Lines(), expected);
    }

    // Each row names an action that runModal plays and whether the dialog must end up accepted.
    // Alt+C and Alt+O are sent to the file list, so the button mnemonics must act from a control
    // that is not a button.
    void onlyOkAccepts_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("Escape in the file list") << "escape list" << false;
        QTest::addRow("Escape in the format box") << "escape combo" << false;
        QTest::addRow("Cancel clicked") << "cancel" << false;
        QTest::addRow("Alt+C") << "alt+c" << false;
        QTest::addRow("close box") << "close" << false;
        QTest::addRow("OK clicked") << "ok" << true;
        QTest::addRow("Alt+O") << "alt+o" << true;
        QTest::addRow("Escape in the folder field") << "escape folder" << false;
        QTest::addRow("Escape on the folder button") << "escape folder button" << false;
        QTest::addRow("Escape on OK") << "escape ok" << false;
        QTest::addRow("Space on Cancel") << "space cancel" << false;
        QTest::addRow("Return on Cancel") << "return cancel" << false;
        QTest::addRow("Space on OK") << "space ok" << true;
        QTest::addRow("Return on OK") << "return ok" << true;
        // OK is the default button: Enter presses it from the controls that are not buttons.
        QTest::addRow("Return in the list") << "return list" << true;
        QTest::addRow("Enter in the format box") << "enter combo" << true;
        QTest::addRow("Return in the folder field") << "return folder" << true;
        QTest::addRow("Return on beside each original") << "return beside" << true;
    }
    void onlyOkAccepts() {
        QFETCH(QString, action);
        QFETCH(bool, accepted);
        TaddDlg dialog;
        dialog.MyListBox1->addItem("/v/a.avi");
        dialog.WriteInformation();
        // The action strings are compared one by one; a string that matches none does nothing, and
        // the 10-second timeout in runModal then rejects the dialog.
        const bool result = runModal(dialog, [&] {
            if (action == "escape list")
                QTest::keyClick(dialog.MyListBox1, Qt::Key_Escape);
            else if (action == "escape combo")
                QTest::keyClick(dialog.ComboBox1, Qt::Key_Escape);
            else if (action == "cancel")
                QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
            else if (action == "alt+c")
                QTest::keyClick(dialog.MyListBox1, Qt::Key_C, Qt::AltModifier);
            else if (action == "close")
                dialog.close();
            else if (action == "ok")
                QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
            else if (action == "alt+o")
                QTest::keyClick(dialog.MyListBox1, Qt::Key_O, Qt::AltModifier);
            else if (action == "escape folder")
                QTest::keyClick(dialog.etDirectory, Qt::Key_Escape);
            else if (action == "escape folder button")
                QTest::keyClick(dialog.btDirectory, Qt::Key_Escape);
            else if (action == "escape ok")
                QTest::keyClick(dialog.btnOk, Qt::Key_Escape);
            else if (action == "space cancel")
                QTest::keyClick(dialog.btnCancel, Qt::Key_Space);
            else if (action == "return cancel")
                QTest::keyClick(dialog.btnCancel, Qt::Key_Return);
            else if (action == "space ok")
                QTest::keyClick(dialog.btnOk, Qt::Key_Space);
            else if (action == "return ok")
                QTest::keyClick(dialog.btnOk, Qt::Key_Return);
            else if (action == "return list")
                QTest::keyClick(dialog.MyListBox1, Qt::Key_Return);
            else if (action == "enter combo")
                QTest::keyClick(dialog.ComboBox1, Qt::Key_Enter, Qt::KeypadModifier);
            else if (action == "return folder")
                QTest::keyClick(dialog.etDirectory, Qt::Key_Return);
            else if (action == "return beside")
                QTest::keyClick(dialog.cbBeside, Qt::Key_Return);
        });
        // Whatever the result, the dialog must be hidden once exec has returned.
        QCOMPARE(result, accepted);
        QVERIFY(dialog.isHidden());
    }

    // Tab walks the form top to bottom and wraps; the information panel is passed by. The folder
    // button, reached by Tab alone, opens the picker with Space or Return.
    void tabWalksTheFormAndTheFolderButtonTakesKeys() {
        TaddDlg dialog;
        dialog.MyListBox1->addItem("/v/a.avi");
        dialog.WriteInformation();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // QTRY_COMPARE polls until the focus has settled; the file list must be the control that
        // starts with it.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.MyListBox1));
        // The expected order from the list onwards leaves Memo1 out, and the last Tab must wrap
        // back to the list.
        const QList<QWidget*> order = {dialog.ComboBox1, dialog.etDirectory, dialog.btDirectory,
                                       dialog.cbBeside,  dialog.btnCancel,   dialog.btnOk,
                                       dialog.MyListBox1};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Shift+Tab from the list goes backwards across the wrap to OK.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.btnOk));

        dialogs_.FolderAnswers << "/data/out"
                               << "/data/other";
        // TabFocusReason gives the button the focus as Tab would; Space and Return then each open
        // the picker and take the next scripted answer.
        dialog.btDirectory->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog.btDirectory, Qt::Key_Space);
        QCOMPARE(dialog.etDirectory->text(), QString("/data/out/"));
        QTest::keyClick(dialog.btDirectory, Qt::Key_Return);
        QCOMPARE(dialog.etDirectory->text(), QString("/data/other/"));
        QCOMPARE(dialog.Memo1->Lines().at(2), QString("save to: /data/other/"));
        // Return on the folder button opens the picker instead of pressing the default OK, so the
        // dialog is still open.
        QVERIFY(dialog.isVisible());
    }

    // Each control with the keyboard focus draws its mark once a key was pressed in the dialog:
    // only pixels inside the control change, all to the mark's colour; before any key, nothing.
    void keyboardFocusIsDrawn_data() {
        // Each row gives the control, whether a key is pressed before the focus moves, and the one
        // colour every changed pixel must have: the buttons share one mark colour and the folder
        // field has another.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("keyPressed");
        QTest::addColumn<QColor>("mark");
        const QColor caption(21, 66, 139), field(147, 121, 121);
        QTest::addRow("OK") << "ok" << true << caption;
        QTest::addRow("Cancel") << "cancel" << true << caption;
        QTest::addRow("folder field") << "folder" << true << field;
        QTest::addRow("folder button") << "folder button" << true << caption;
        QTest::addRow("OK, no key yet") << "ok" << false << caption;
        QTest::addRow("folder button, no key yet") << "folder button" << false << caption;
    }
    void keyboardFocusIsDrawn() {
        QFETCH(QString, name);
        QFETCH(bool, keyPressed);
        QFETCH(QColor, mark);
        // Called before the dialog exists, so that key presses from earlier tests cannot count for
        // the rows that expect no key yet.
        ForgetEarlierKeys();
        TaddDlg dialog;
        dialog.MyListBox1->addItem("/v/a.avi");
        dialog.WriteInformation();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget* control = name == "ok"       ? static_cast<QWidget*>(dialog.btnOk)
                           : name == "cancel" ? static_cast<QWidget*>(dialog.btnCancel)
                           : name == "folder" ? static_cast<QWidget*>(dialog.etDirectory)
                                              : static_cast<QWidget*>(dialog.btDirectory);
        // The focus starts in the format box, apart from every control above; its look is left out.
        dialog.ComboBox1->setFocus(Qt::TabFocusReason);
        if (keyPressed)
            QTest::keyClick(dialog.ComboBox1, Qt::Key_Shift);
        // Both grabs are converted to RGB32 so that pixels compare as plain colour values.
        const QImage without = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        const QImage with = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // area is the control in dialog coordinates; apart is the combo box, whose own look
        // changes when it loses the focus, so its pixels are skipped.
        const QRect area(control->mapTo(&dialog, QPoint(0, 0)), control->size());
        const QRect apart(dialog.ComboBox1->mapTo(&dialog, QPoint(0, 0)), dialog.ComboBox1->size());
        int marked = 0;
        // Every pixel that changed outside the combo box must lie in the control and have exactly
        // the mark colour; with a key at least 20 must change, without one none may.
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y) || apart.contains(x, y))
                    continue;
                if (!area.contains(x, y) || with.pixelColor(x, y) != mark)
                    QFAIL(qPrintable(QString("pixel (%1, %2) changed").arg(x).arg(y)));
                ++marked;
            }
        if (keyPressed)
            QVERIFY2(marked >= 20, qPrintable(QString::number(marked)));
        else
            QCOMPARE(marked, 0);
    }

    // "beside each original" puts the folder field and its button out of use, and the information
    // panel says where the files go; unticked, the field's folder counts again.
    void besideEachOriginal() {
        TaddDlg dialog;
        dialog.MyListBox1->addItems({"/v/a.avi", "/v/b.avi"});
        dialog.WriteInformation();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.cbBeside->text(), QString("beside each original"));
        QVERIFY(!dialog.Beside());
        // On the line of the "Information" caption, within the dialog, clear of the caption.
        const QRect box = dialog.cbBeside->geometry();
        QVERIFY(QRect(0, 0, 442, 547).contains(box));
        QVERIFY(!box.intersects(dialog.Label1->geometry()));
        QVERIFY(!box.intersects(dialog.etDirectory->geometry()));
        QVERIFY(!box.intersects(dialog.LinePanel2->geometry()));

        // A folder is picked first so that unticking can be seen to bring it back.
        dialogs_.FolderAnswers << "/data/out";
        QTest::mouseClick(dialog.btDirectory, Qt::LeftButton);
        QStringList expected = dialog.Memo1->Lines();
        expected[2] = "save to: beside each original";
        dialog.cbBeside->click();
        QVERIFY(dialog.Beside());
        QVERIFY(!dialog.etDirectory->isEnabled());
        QVERIFY(!dialog.btDirectory->isEnabled());
        QCOMPARE(dialog.Memo1->Lines(), expected);
        QTest::keyClick(dialog.cbBeside, Qt::Key_Space);
        QVERIFY(!dialog.Beside());
        QVERIFY(dialog.etDirectory->isEnabled());
        QCOMPARE(dialog.Memo1->Lines().at(2), QString("save to: /data/out/"));
        // SetBeside sets the state without a click, and accepting with OK keeps it in Beside().
        dialog.SetBeside(true);
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QVERIFY(dialog.Accepted);
        QVERIFY(dialog.Beside());
    }

    void informationPanelPassesTheFocusToOk() {
        TaddDlg dialog;
        dialog.MyListBox1->addItem("/v/a.avi");
        dialog.WriteInformation();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // A click inside the information panel hands the focus to OK but must neither accept nor
        // close the dialog.
        QTest::mouseClick(dialog.Memo1->viewport(), Qt::LeftButton, {}, QPoint(40, 20));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.btnOk));
        QVERIFY(!dialog.Accepted);
        QVERIFY(dialog.isVisible());
    }

    // QUELVID_SCREENSHOT_DIR=<folder> saves the filled dialog as add-files.png there.
    void screenshot() {
        const QString folder = qEnvironmentVariable("QUELVID_SCREENSHOT_DIR");
        // Skipped unless the variable names a folder; otherwise two pictures are saved, the second
        // after SetBeside(true).
        if (folder.isEmpty())
            QSKIP("QUELVID_SCREENSHOT_DIR is not set");
        TaddDlg dialog;
        dialog.MyListBox1->addItems({"/home/ana/Videos/holiday 2026/beach.mov", "/home/ana/Videos/talk.mkv",
                                     "/home/ana/Videos/cat.avi"});
        dialog.WriteInformation();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialogs_.FolderAnswers << "/home/ana/Converted";
        QTest::mouseClick(dialog.btDirectory, Qt::LeftButton);
        // One Down press picks the second format for the picture.
        QTest::keyClick(dialog.ComboBox1, Qt::Key_Down);
        QVERIFY(dialog.grab().save(folder + "/add-files.png"));
        dialog.SetBeside(true);
        QVERIFY(dialog.grab().save(folder + "/add-files-beside.png"));
    }

private:
    // Scripted folder picker: FolderAnswers is taken in order, one answer per opened picker, an
    // empty answer acting as a cancel, and DialogsOpened counts the openings.
    TScriptedDialogs dialogs_;
    // Catalogue for the current test, rebuilt in init and released in cleanup.
    std::unique_ptr<TCatalogueFixture> catalogue_;
};

QTEST_MAIN(TestAddForm)
#include "tst_addForm.moc"
