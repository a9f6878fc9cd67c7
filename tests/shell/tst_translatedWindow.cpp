/*
 * Checks each shipped translation against the program's windows. Before every data-driven test a
 * recording translator is installed, so each text the program asks for is looked up in that
 * language's compiled catalogue, and any miss fails the row in cleanup. One test reads the
 * translation source XML for unfinished entries, wrong plural counts and lost placeholders or
 * option names. The others build the main window and the Add Files and Properties dialogs and
 * measure each caption, in the control's font, against the room the control gives it. The German
 * locale test alone runs outside the per-language setup; it checks that a language chosen from the
 * environment installs both the program's and Qt's catalogues.
 */
#include "controls/FlatEditUnit.h"
#include "controls/LinePanelUnit.h"
#include "controls/MyButtonEx.h"
#include "controls/MyListBox.h"
#include "controls/TickLabel.h"
#include "controls/imagebutton.h"
#include "controls/menuDraw.h"
#include "engine/command.h"
#include "engine/texts.h"
#include "items/ItemForm.h"
#include "items/addForm.h"
#include "items/treeManagerView.h"
#include "platform/itemRecord.h"
#include "platform/translations.h"
#include "shell/mainForm.h"
#include "shell/sessionKeeper.h"

#include "catalogueFixture.h"
#include "mainWindowFixture.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Hands every lookup to the language's translation and notes each of the program's texts that it
// does not have (Qt's own contexts are left to Qt's translations).
class TRecordingTranslator : public QTranslator {
public:
    // Reports itself as never empty, because its own catalogue stays unloaded and every lookup
    // goes to `language`.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        // An empty result means the loaded catalogue has no entry for the text, and Qt then falls
        // back to the source text.
        const QString found = language.translate(context, source, disambiguation, n);
        // A null context is not recorded, and neither is any context whose first letter is 'Q'.
        // That leaves out every context starting with that letter, not only Qt's own.
        if (found.isEmpty() && context && context[0] != 'Q')
            missing.insert(QLatin1String(context) + QStringLiteral(": ") + QString::fromUtf8(source));
        return found;
    }
    // Loaded in init from the compiled catalogue of the current data row's language.
    QTranslator language;
    // Mutable because translate is const. As a set, it lists a text asked for many times only
    // once; each key reads "context: source".
    mutable QSet<QString> missing;
};

// Each form's numerus count in Qt's plural rules for the language.
int NumerusForms(const QString& language) {
    // For example "ru" gives 3 forms, "zh_CN" gives 1, and "de" or any other code gives 2.
    // sourceFinished compares each plural entry's form count with this.
    if (language == QLatin1String("ru") || language == QLatin1String("pl"))
        return 3;
    return language == QLatin1String("zh_CN") ? 1 : 2;
}

// Traced on "Save && &Quit": the pair becomes character code 1, the lone & is removed, and code 1
// turns back into &, giving "Save & Quit", the string actually drawn.
QString WithoutMnemonic(QString text) {
    // "&&" stays a literal ampersand; a lone "&" marks the mnemonic and is not drawn. A Chinese
    // caption such as "添加(&A)" keeps its bracketed letter.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

// The horizontal advance is the pen distance of the whole string in that font, which is the figure
// compared with each control's room.
int Width(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

// For each shipped language: every text of the main window and the dialogs fits its control at the
// window's fixed size, and no text the program asks for is missing from the translation.
class TestTranslatedWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and data row. germanLocale has no language column, so QFETCH
    // would fail there.
    void init() {
        if (!perLanguage())
            return;
        QFETCH(QString, language);
        // The catalogue must be compiled into the test's resources; if it is missing, the failure
        // names its path.
        const QString qm = QStringLiteral(":/i18n/quelvid_%1.qm").arg(language);
        QVERIFY2(QFile::exists(qm), qPrintable(qm + QStringLiteral(" is not built in")));
        QVERIFY(translator_.language.load(qm));
        // Installing it before the test builds any widget makes every translated lookup in the
        // windows pass through the recorder.
        QVERIFY(QCoreApplication::installTranslator(&translator_));
        // Cleared for each row, because the translator object lives for the whole test run.
        translator_.missing.clear();
    }
    void cleanup() {
        if (!perLanguage())
            return;
        // Removed before the check, so a failing row still leaves no recorder installed for the
        // next one.
        QCoreApplication::removeTranslator(&translator_);
        // Any text recorded as missing during the row fails it, and the missing texts are listed
        // one per line.
        QVERIFY2(translator_.missing.isEmpty(),
                 qPrintable(QStringLiteral("not translated:\n") + translator_.missing.values().join(u'\n')));
    }

    // The translation source: every entry finished, with the language's number of plural forms.
    void sourceFinished_data() { languages(); }
    void sourceFinished() {
        QFETCH(QString, language);
        // Reads the .ts source from the source tree rather than the compiled catalogue, so entries
        // still marked as unfinished are seen.
        QFile file(QStringLiteral(QUELVID_SOURCE_DIR "/translations/quelvid_%1.ts").arg(language));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        int messages = 0;
        QString source;
        // Stops at the end of the document or at the first XML error; the error itself is reported
        // after the loop.
        while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
            if (!xml.isStartElement())
                continue;
            // The root element's language attribute must match the row's language code.
            if (xml.name() == QLatin1String("TS"))
                QCOMPARE(xml.attributes().value(QLatin1String("language")).toString(), language);
            // `source` keeps the most recent source text. Each message's source comes before its
            // translation, so it names the entry under check.
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            if (xml.name() != QLatin1String("translation"))
                continue;
            ++messages;
            // Any type attribute, such as the one marking an unfinished entry, fails the entry and
            // reports its type and source.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            QVERIFY2(type.isEmpty(), qPrintable(type + QStringLiteral(": ") + source));
            QStringList forms;
            QString text;
            // Collects the translation's content up to its own end tag: numerusform children for
            // plural entries, plain characters otherwise.
            while (xml.readNext() != QXmlStreamReader::EndElement ||
                   xml.name() != QLatin1String("translation")) {
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
            }
            // A source containing %n is a plural entry. It needs the language's number of forms,
            // and each form must be non-blank and carry %n.
            if (source.contains(QLatin1String("%n"))) {
                QCOMPARE(forms.size(), NumerusForms(language));
                for (const QString& form : forms)
                    QVERIFY2(!form.trimmed().isEmpty() && form.contains(QLatin1String("%n")),
                             qPrintable(source));
            } else {
                QVERIFY2(forms.isEmpty() && !text.trimmed().isEmpty(), qPrintable(source));
            }
            // Checks %1 to %4 in both directions: each must be in the translation exactly when it
            // is in the source. For plural entries the forms are joined and checked together.
            for (int i = 1; i <= 4; ++i) {
                const QString placeholder = QStringLiteral("%%1").arg(i);
                const QString all = forms.isEmpty() ? text : forms.join(u'\n');
                QVERIFY2(source.contains(placeholder) == all.contains(placeholder),
                         qPrintable(placeholder + QStringLiteral(" in ") + source));
            }
            // Option names are typed as they are: no translation changes them.
            static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*"));
            // The pattern matches a double hyphen not preceded by a word character or hyphen,
            // followed by lower-case letters and hyphens. Each such option name must appear
            // unchanged in the translation.
            for (const QRegularExpressionMatch& match : option.globalMatch(source))
                QVERIFY2((forms.isEmpty() ? text : forms.join(u'\n')).contains(match.captured()),
                         qPrintable(match.captured() + QStringLiteral(" in ") + source));
        }
        // The loop also ends on a parse error, so this check keeps a malformed file from passing
        // with the messages read so far.
        QVERIFY2(!xml.hasError(),
                 qPrintable(xml.errorString() + QStringLiteral(" at line %1").arg(xml.lineNumber())));
        // A floor on the entry count, so a file that parsed but lost most of its messages still
        // fails.
        QVERIFY(messages > 100);
    }

    void mainWindow_data() { languages(); }
    void mainWindow() {
        TMainWindowFixture fixture(true, false);
        TmainDlg& w = *fixture.Window;

        // A picture button's caption stays on its picture, inside its border.
        const QList<QPair<QLabel*, TImageButton*>> captions{
            {w.lbAdd, w.btnAdd},     {w.lbConvert, w.btnConvert}, {w.lbStop, w.btnStop},
            {w.lbPause, w.btnPause}, {w.lbSupport, w.btnSupport}, {w.lbList, w.btnList}};
        // Each caption is measured twice: from its own left edge to 2 pixels inside the button's
        // right edge, and against the label's own width. For a button at x 100 that is 80 wide,
        // with its label at x 108, the first room is 100 + 80 - 2 - 108 = 70 pixels.
        for (const auto& [label, button] : captions) {
            // Labels may hold rich text; converting it to plain text measures what is drawn, not
            // the markup.
            const QString text = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
            QVERIFY(!text.isEmpty());
            fits(text, label->font(), button->x() + button->width() - 2 - label->x());
            fits(text, label->font(), label->width());
        }
        // The Pause button's other face, Resume, fits as well.
        w.ShowPauseFace(true);
        // Read after switching the face, since the label text changes with it. The face is
        // switched back so that later checks see Pause.
        const QString resume = QTextDocumentFragment::fromHtml(w.lbPause->text()).toPlainText();
        fits(resume, w.lbPause->font(), w.btnPause->x() + w.btnPause->width() - 2 - w.lbPause->x());
        w.ShowPauseFace(false);
        // The updates link grows leftwards from the window's right margin, never up to the
        // Support button.
        fits(w.lbUpdate->text(), w.lbUpdate->font(),
             w.lbUpdate->x() + w.lbUpdate->width() - (w.btnSupport->x() + w.btnSupport->width() + 16));
        // The check above gives the link the room from its own right edge back to 16 pixels past
        // the Support button's right edge. The link must also fit its own label width.
        fits(w.lbUpdate->text(), w.lbUpdate->font(), w.lbUpdate->width());

        // The two readouts at their longest.
        for (const QString& text :
             {w.lbTimer->text(), TimestampText(0), TimestampText(99 * 3600 + 59 * 60 + 59)})
            fits(text, w.lbTimer->font(), w.lbTimer->contentsRect().width());
        // The timer is measured with its start text, with zero, and with 99:59:59 worth of
        // seconds, the longest value that keeps two-digit hours. The counter is measured with its
        // current text, with one file, and with five-digit counts on both sides. contentsRect
        // leaves out the frame.
        for (const QString& text : {w.lbCount->text(), CountText(1, 0), CountText(99999, 99999)})
            fits(text, w.lbCount->font(), w.lbCount->contentsRect().width());

        for (TMyButtonEx* button : {w.btnImport, w.btnExport})
            fitsButton(button);

        // Both the item menu and its Simultaneous conversions submenu are checked entry by entry.
        fitsMenu(w.PopupMenu1);
        fitsMenu(w.JobsMenu);
    }

    void addDialog_data() { languages(); }
    void addDialog() {
        // Two formats in the catalogue, so the format box has entries and the information memo has
        // a format to name.
        TCatalogueFixture catalogue({QStringLiteral("MP4 video"), QStringLiteral("WebM video")});
        TaddDlg dialog;
        dialog.MyListBox1->addItem(QStringLiteral("/tmp/clip.mp4"));
        // Fills the information memo from the listed file before the dialog is shown, so its lines
        // exist to be measured.
        dialog.WriteInformation();
        dialog.show();
        // Waiting for the window to be exposed lets the layout settle, so widths and the memo
        // viewport are final.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        fitsDialog(dialog);
        for (const QString& line : dialog.Memo1->Lines())
            fits(line, dialog.Memo1->font(), memoWidth(dialog));
    }

    void itemDialog_data() { languages(); }
    void itemDialog() {
        TCatalogueFixture catalogue({QStringLiteral("MP4 video")});
        // An empty file that exists is enough for the dialog to show the item rather than an error
        // about a missing input.
        QTemporaryDir folder;
        const QString input = folder.filePath(QStringLiteral("clip.mp4"));
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        TItemData item;
        item.FileName = input;
        item.FormatIndex = 123; // not in the catalogue: the placeholder shows
        TItemDlg dialog;
        dialog.ShowItem(item, stWaiting);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        fitsDialog(dialog);
        // Copy Details is measured like the other push buttons. The format box's text room treats
        // the drop-down arrow as a square as tall as the box.
        fitsButton(dialog.btnCopyDetails);
        // The format box's text area ends at its drop-down arrow.
        fits(dialog.ComboBox1->placeholderText(), dialog.ComboBox1->font(),
             dialog.ComboBox1->width() - dialog.ComboBox1->height());
    }

    // The texts that the window shows in message boxes, hints and rows, asked for once each, so
    // that one missing from the translation is caught.
    void otherTexts_data() { languages(); }
    void otherTexts() {
        // Totals 1, 2, 5 and 21 fall into different plural classes among the shipped languages, so
        // each form of a plural entry is asked for. No result may keep a raw %n.
        for (const quint32 total : {1u, 2u, 5u, 21u})
            for (const QString& text : {CountText(total, 0), EndOfRunMessage(0, total, false, QString()),
                                        StoppedRunMessage(0, total)})
                QVERIFY(!text.contains(QLatin1String("%n")));
        // Two converted and none failed gives the all-done text, which must exist in the
        // translation.
        QVERIFY(!EndOfRunMessage(2, 0, false, QString()).isEmpty());
        // The never-started message must carry the encoder path it was given.
        QVERIFY(
            EndOfRunMessage(0, 2, true, QStringLiteral("/x/ffmpeg")).contains(QLatin1String("/x/ffmpeg")));
        // 65 seconds reads as 1:05 in the progress text.
        QVERIFY(ProgressText(425, 65).contains(QLatin1String("1:05")));
        QVERIFY(MissingFileMessage(QStringLiteral("/nowhere/clip.mp4")).contains(QLatin1String("clip.mp4")));
        QVERIFY(TCommand::EncoderMissingMessage().contains(QLatin1String("ffmpeg")));
        // The pairs cover all rows converted, none converted and some converted, each with one row
        // and with several.
        for (const auto& [rows, converted] : {std::pair{1u, 1u}, {3u, 3u}, {1u, 0u}, {3u, 2u}, {5u, 1u}}) {
            TSessionKeeper::TRestored restored;
            restored.Rows = rows;
            restored.Converted = converted;
            const QString message = TSessionKeeper::RestoredMessage(restored);
            QVERIFY(!message.contains(QLatin1String("%n")) && !message.contains(QLatin1String("%1")));
        }
        // A row with a file name and a format index, for the hover hint, which must name the file.
        TItemNodeData row;
        row.ItemData.FileName = QStringLiteral("/tmp/clip.mp4");
        row.ItemData.FormatIndex = 7;
        QVERIFY(ItemListView::HintText(row).contains(QLatin1String("clip.mp4")));
    }

    // A German locale as a user has it: the program's translation and Qt's own are chosen and
    // installed, and the window and the Add Files dialog read in German.
    void germanLocale() {
        // LANGUAGE names the wanted language, LC_ALL and LC_MESSAGES are emptied so they cannot
        // override it, and LANG gives a German locale.
        qputenv("LANGUAGE", "de");
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", "de_DE.UTF-8");
        QCOMPARE(ChosenLanguage(), QStringLiteral("de"));
        // Installs the program's and Qt's catalogues for the chosen language; it must report
        // success.
        QVERIFY(InstallTranslations(ChosenLanguage()));
        // Qt's own German, for the stock dialogs.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("\u00D6ffnen"));
        {
            // Scoped, so the window and its fixture are gone before the dialog below is built.
            TMainWindowFixture fixture(true, false);
            TmainDlg& w = *fixture.Window;
            QCOMPARE(QTextDocumentFragment::fromHtml(w.lbAdd->text()).toPlainText(),
                     QStringLiteral("Videos"));
            QCOMPARE(QTextDocumentFragment::fromHtml(w.lbConvert->text()).toPlainText(),
                     QStringLiteral("Start"));
            QCOMPARE(QTextDocumentFragment::fromHtml(w.lbStop->text()).toPlainText(),
                     QStringLiteral("Stopp"));
            QCOMPARE(QTextDocumentFragment::fromHtml(w.lbList->text()).toPlainText(),
                     QStringLiteral("Liste"));
            // Push-button captions keep their mnemonic marker.
            QCOMPARE(w.btnImport->Caption(), QStringLiteral("&Importieren"));
            QCOMPARE(w.btnExport->Caption(), QStringLiteral("&Exportieren"));
            QCOMPARE(w.lbTimer->text(), QStringLiteral("Zeit: 00:00:00"));
            QCOMPARE(w.lbUpdate->text(), QStringLiteral("nach Updates suchen"));
            QCOMPARE(w.pmiOpenFolder->text(), QStringLiteral("Ziel&ordner \u00F6ffnen"));
            // Three files and one file take different German nouns, so both plural forms are
            // checked.
            QCOMPARE(CountText(3, 1), QStringLiteral("3 Dateien, 1 von 3 fertig"));
            QCOMPARE(CountText(1, 0), QStringLiteral("1 Datei, 0 von 1 fertig"));
        }
        TCatalogueFixture catalogue({QStringLiteral("MP4 video")});
        TaddDlg dialog;
        dialog.MyListBox1->addItem(QStringLiteral("/tmp/clip.mp4"));
        // WriteInformation fills the memo. Its five lines are compared as German text, with the
        // format name kept exactly as the catalogue gives it.
        dialog.WriteInformation();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dateien hinzuf\u00FCgen"));
        QCOMPARE(dialog.Label1->text(), QStringLiteral("Information"));
        QCOMPARE(dialog.Label2->text(), QStringLiteral("Zielordner (leer lassen f\u00FCr Standardordner)"));
        QCOMPARE(dialog.btnCancel->Caption(), QStringLiteral("&Abbrechen"));
        QCOMPARE(dialog.Memo1->Lines(),
                 (QStringList{QStringLiteral("Anzahl Dateien: 1"), QStringLiteral("Format: MP4 video"),
                              QStringLiteral("Speichern in: Standardordner"),
                              QStringLiteral("Bereit ... auf OK klicken"),
                              QStringLiteral("Vorgang abbrechen ... auf Abbrechen klicken")}));
    }

private:
    static bool perLanguage() {
        // Compares the running function's name with the one test that has no language column.
        return QLatin1String(QTest::currentTestFunction()) != QLatin1String("germanLocale");
    }

    // One row per shipped language, named by its code, so a failure reads as a row such as "de".
    static void languages() {
        QTest::addColumn<QString>("language");
        for (const QString& language : ShippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // Measures the text as drawn, without mnemonic markers, and on failure reports the text, its
    // width and its room. A width equal to the room passes.
    static void fits(const QString& text, const QFont& font, int area) {
        const int width = Width(font, WithoutMnemonic(text));
        QVERIFY2(
            width <= area,
            qPrintable(
                QStringLiteral("\"%1\" is %2 pixels wide, its place %3").arg(text).arg(width).arg(area)));
    }

    // A push button's caption keeps clear of the rounded border on both sides.
    static void fitsButton(TMyButtonEx* button) {
        // Twelve pixels off the width leave room for the border on both sides; an 80-pixel button
        // gives its caption 68.
        fits(button->Caption(), button->font(), button->width() - 12);
    }

    // An owner-drawn menu entry: its caption (bold) and hint between the picture or check column and
    // the right margin, and for a submenu its arrow.
    static void fitsMenu(QMenu* menu) {
        const QList<QAction*> actions = menu->actions();
        // Whether the menu has pictures or checkable entries decides the left column for every
        // entry alike.
        const bool images = !TMenuDraw::MenuImages(menu).isEmpty();
        const bool checks =
            std::any_of(actions.cbegin(), actions.cend(), [](QAction* a) { return a->isCheckable(); });
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            // The left column is 30 with pictures, else 20 with check boxes, else 4; then 4 more
            // come off on the right, and 14 for a submenu arrow. An entry 200 wide, in a menu with
            // pictures and leading to a submenu, leaves 200 - 30 - 4 - 14 = 152.
            const int left = images ? 30 : checks ? 20 : 4;
            const int width = menu->actionGeometry(action).width() - left - 4 - (action->menu() ? 14 : 0);
            // The caption is drawn bold and the hint plain; both must fit the same width.
            fits(action->text(), TMenuDraw::EntryFont(true), width);
            fits(action->statusTip(), TMenuDraw::EntryFont(false), width);
        }
    }

    static int memoWidth(const TFileDlgForm& dialog) {
        // The memo's text width is its viewport less the document margin on each side.
        return dialog.Memo1->viewport()->width() - 2 * int(dialog.Memo1->document()->documentMargin());
    }

    // The labels end inside the dialog's 8-pixel right margin; the buttons keep their captions.
    static void fitsDialog(TFileDlgForm& dialog) {
        // Each label must end inside the 8-pixel right margin and also within its own width.
        for (QLabel* label : {dialog.Label1, dialog.Label2}) {
            fits(label->text(), label->font(), dialog.width() - 8 - label->x());
            fits(label->text(), label->font(), label->width());
        }
        for (TMyButtonEx* button : {dialog.btnOk, dialog.btnCancel})
            fitsButton(button);
    }

    TRecordingTranslator translator_;
};

QTEST_MAIN(TestTranslatedWindow)
#include "tst_translatedWindow.moc"
