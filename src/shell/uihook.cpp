#include "shell/uihook.h"

#include "controls/FSProgressBar.h"
#include "controls/FlatEditUnit.h"
#include "controls/MyButtonEx.h"
#include "controls/MyListBox.h"
#include "controls/imagebutton.h"
#include "controls/menuDraw.h"
#include "engine/batchSession.h"
#include "engine/command.h"
#include "engine/commandManager.h"
#include "engine/folderSearch.h"
#include "engine/texts.h"
#include "items/BrowseFolder.h"
#include "items/addForm.h"
#include "items/itemManager.h"
#include "items/saveManager.h"
#include "items/treeManager.h"
#include "items/treeManagerView.h"
#include "platform/dialogSeam.h"
#include "platform/errors.h"
#include "platform/nearestFolder.h"
#include "platform/pathNames.h"
#include "platform/programFolder.h"
#include "platform/stateFile.h"
#include "platform/widgets/VirtualStringTree.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/focusCues.h"
#include "shell/SplashForm.h"
#include "shell/desktopSession.h"
#include "shell/mainForm.h"
#include "shell/sessionKeeper.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QEnterEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// The Add dialog's filters: every file of the one table of what Quelvid takes, the sound files of it,
// and every file.
QString AddFilter() {
    return TUIHook::tr("All Supported Formats") + u'|' + PatternsOf(MediaExtensions()).join(u';') + u'|' +
           TUIHook::tr("Sound files") + u'|' + PatternsOf(SoundExtensions()).join(u';') + u'|' +
           TUIHook::tr("All Files") + QStringLiteral("|*.*");
}
const char* const ListFilter = QT_TRANSLATE_NOOP("TUIHook", "Ruxo File List File (*.rfl)|*.rfl");

// What is remembered between runs.
const QString AddFolderKey = QStringLiteral("dialogs/addFolder");
const QString ImportFolderKey = QStringLiteral("dialogs/importFolder");
const QString ExportFolderKey = QStringLiteral("dialogs/exportFolder");
const QString AddFormatKey = QStringLiteral("add/format");
const QString AddOutputFolderKey = QStringLiteral("add/outputFolder");
const QString AddBesideKey = QStringLiteral("add/beside");
const QString AddWholeFolderKey = QStringLiteral("dialogs/addWholeFolder");

QString TitleText();

// A folder's files, searched on a thread of its own while the window keeps painting under a busy
// pointer (the user's input waits). A search that takes longer than SearchProgressDelayMs (a tree of
// a hundred thousand files on a slow disk) shows how far it has got in a window of its own, whose
// Cancel ends it: the result is then Cancelled.
TFolderSearch SearchFolderBusy(const QString& folder) {
    TFolderSearch found;
    TSearchProgress progress;
    std::unique_ptr<QThread> search(
        QThread::create([&found, &progress, folder] { found = SearchFolder(folder, &progress); }));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    search->start();
    if (!search->wait(std::max(TUIHook::SearchProgressDelayMs, 0))) {
        QApplication::restoreOverrideCursor();
        QProgressDialog dialog(mainDlg);
        dialog.setWindowTitle(TitleText());
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setRange(0, 0);
        dialog.setMinimumDuration(0);
        dialog.setAutoReset(false);
        dialog.setAutoClose(false);
        dialog.setCancelButtonText(TUIHook::tr("Cancel"));
        const auto showProgress = [&] {
            dialog.setLabelText(TUIHook::tr("Looking for video and sound files in \"%1\"\n"
                                            "%2 found in %3 folders")
                                    .arg(PathForDisplay(folder),
                                         QLocale().toString(progress.FilesFound.load()),
                                         QLocale().toString(progress.FoldersRead.load())));
        };
        showProgress();
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &dialog, showProgress);
        tick.start(100);
        QObject::connect(&dialog, &QProgressDialog::canceled, &dialog,
                         [&progress] { progress.Cancel = true; });
        QObject::connect(search.get(), &QThread::finished, &dialog, &QDialog::accept);
        if (!search->isFinished())
            dialog.exec();
        search->wait();
        return found;
    }
    search->wait();
    QApplication::restoreOverrideCursor();
    return found;
}

// A picture button and its caption, enabled (dark blue) or not (grey) together.
void EnableCommand(TImageButton* button, QLabel* caption, bool enabled) {
    button->SetEnabled(enabled);
    SetTextColor(caption, enabled ? Colors::DarkBlue : Colors::Grey);
}

// One message for the folders that could not be read: the first few by name, then how many more.
QString UnreadableFoldersText(const QList<TFolderProblem>& problems) {
    constexpr qsizetype Named = 5;
    QString text = TUIHook::tr("These folders could not be read; their files are left out:");
    for (qsizetype i = 0; i < std::min(problems.size(), Named); ++i)
        text += u'\n' + TUIHook::tr("%1 (%2)").arg(PathForDisplay(problems[i].Folder), problems[i].Reason);
    if (problems.size() > Named)
        text += u'\n' + TUIHook::tr("and %n more", nullptr, int(problems.size() - Named));
    return text;
}

// A remembered folder, or the nearest one above it that still exists; empty: the dialog's own
// default.
QString RememberedFolder(const QString& key) {
    return NearestExistingFolder(TSettingsStore::Value(key).toString());
}

void RememberFolderOf(const QString& key, const QString& file) {
    TSettingsStore::SetValue(key, QFileInfo(file).absolutePath());
}

bool HasLocalFiles(const QMimeData* mime) {
    if (!mime || !mime->hasUrls())
        return false;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            return true;
    return false;
}

QString TitleText() {
    return QGuiApplication::applicationDisplayName();
}

// What was said about state files set aside since the last time (platform/stateFile.h), in one
// message: the settings and the locks at start, the list's outcomes on a restore, the job
// planner's state on Convert.
void ShowStateFileNotes() {
    const QStringList notes = TakeStateFileNotes();
    if (!notes.isEmpty())
        Dialogs().ShowMessage(mainDlg, notes.join(QStringLiteral("\n\n")), TitleText(),
                              TDialogSeam::miWarning);
}

// Where no program could be started to open a folder, a file's folder or a web page, a message says
// so and names it, so that it can be copied from there.
void CannotOpen(const QString& what) {
    Dialogs().ShowMessage(mainDlg, what, TitleText(), TDialogSeam::miWarning);
}

void OpenWebPage(const QString& address) {
    if (!QDesktopServices::openUrl(QUrl(address)))
        CannotOpen(
            TUIHook::tr("No program on this computer opens web pages. The address is:\n%1").arg(address));
}

void OpenFolder(const QString& folder) {
    if (!Desktop().OpenUrl(LocalFileUrl(folder)))
        CannotOpen(TUIHook::tr("No program on this computer opens folders. The folder is:\n%1")
                       .arg(PathForDisplay(folder)));
}

// A label raises its click on a left release inside it that follows a left press on it, and on
// Space or Enter while it has the focus; with the focus it draws a dotted frame in its text colour
// around its text, while the window shows focus marks.
class TLabelClick : public QObject {
public:
    TLabelClick(QLabel* label, std::function<void()> onClick) : QObject(label), onClick_(std::move(onClick)) {
        FocusCues::Watch();
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            pressed_ = true;
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const bool inside =
                label->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (std::exchange(pressed_, false) && inside)
                onClick_();
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            if (plain && !key->isAutoRepeat() &&
                (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                 key->key() == Qt::Key_Enter)) {
                onClick_();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            label->update();
        } else if (event->type() == QEvent::Paint && FocusCues::Shown(label)) {
            // The label paints itself first; the mark goes over it.
            static_cast<QObject*>(label)->event(event);
            QPainter painter(label);
            const QRect text = label->fontMetrics().boundingRect(label->contentsRect(),
                                                                 int(label->alignment()), label->text());
            FocusCues::DrawMark(painter, text.adjusted(-2, 0, 1, 0).intersected(label->rect()),
                                label->palette().color(label->foregroundRole()));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

// The folder a row's output went to, or goes to.
QString OutputFolderOf(const TItemData& item) {
    if (item.Outcome && !item.Outcome->OutputFile.isEmpty())
        return QFileInfo(item.Outcome->OutputFile).absolutePath() + u'/';
    return item.OutputFolder.isEmpty() ? DefaultOutputFolder() : item.OutputFolder;
}

// The converted file of a row, or empty when the row has none.
QString OutputFileOf(const TItemNodeData* data) {
    if (!data || data->Status != stConverted || !data->ItemData.Outcome)
        return QString();
    return data->ItemData.Outcome->OutputFile;
}

} // namespace

// Delete on the item list, and files dragged onto it.
class TListEventFilter : public QObject {
public:
    explicit TListEventFilter(TUIHook* hook) : QObject(hook), hook_(hook) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return hook_->HandleDeleteKeyAndDrops(watched, event) || QObject::eventFilter(watched, event);
    }

private:
    TUIHook* hook_;
};

// A dropped file's name is read from its URL's own bytes: a name that is not UTF-8 (%E9 for a Latin-1
// byte) keeps them.
QStringList DroppedFiles(const QList<QUrl>& urls) {
    QStringList files;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile() || url.toLocalFile().isEmpty())
            continue;
        files << PathOfUrl(url);
    }
    return files;
}

void ShowCommandError(const QString& message) {
    // At start-up (a broken command file) the splash must not cover the message.
    if (SplashDlg)
        SplashDlg->hide();
    Dialogs().ShowMessage(mainDlg, message, QGuiApplication::applicationDisplayName(),
                          TDialogSeam::miCritical);
}

TUIHook::TUIHook() {
    // A command file that is not well-formed is reported once; the program starts with an empty
    // catalogue.
    const BatchSession::TCatalogueLoad catalogue = BatchSession::LoadCatalogue();
    if (!catalogue.Error.isEmpty())
        ShowCommandError(catalogue.Error);
    ItemManager = new TItemManager();
    MenuDraw = new TMenuDraw();
    desktopSession_ = new TDesktopSession(this);
    desktopSession_->OnOpenFolder = Guarded([this](const QString& folder) { OpenFolderOfRun(folder); });
}

TUIHook::~TUIHook() {
    delete std::exchange(MenuDraw, nullptr);
    delete std::exchange(SaveManager, nullptr);
    delete std::exchange(ItemManager, nullptr);
    delete std::exchange(TreeManager, nullptr);
    delete std::exchange(CommandManager, nullptr);
    delete std::exchange(BatchDriver, nullptr);
}

void TUIHook::BindLabel(QWidget* label, TImageButton* button) {
    button->ForwardFrom(label);
}

void TUIHook::BindAccelerator(QLabel* label, TImageButton* button) {
    auto* shortcut = new QShortcut(mainDlg);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, button, &TImageButton::AnimatePress);
    accelerators_.append({shortcut, label});
    RefreshAccelerators();
}

void TUIHook::RefreshAccelerators() {
    for (const auto& [shortcut, label] : std::as_const(accelerators_))
        shortcut->setKey(QKeySequence::mnemonic(label->property(TmainDlg::CaptionProperty).toString()));
}

void TUIHook::Setup() {
    TmainDlg* w = mainDlg;
    // 1. The window's caption is the application title.
    w->setWindowTitle(QGuiApplication::applicationDisplayName());
    // 2. Double buffering: Qt paints every widget through a back buffer already.
    // 3. The caption labels act as parts of their buttons.
    BindLabel(w->lbAdd, w->btnAdd);
    BindLabel(w->lbConvert, w->btnConvert);
    BindLabel(w->lbStop, w->btnStop);
    BindLabel(w->lbPause, w->btnPause);
    BindLabel(w->lbSupport, w->btnSupport);
    BindLabel(w->lbList, w->btnList);
    // 3b. Alt with a caption's underlined letter presses its button, as a quick click does, and only
    // while the button is enabled.
    for (const auto& [label, button] : {std::pair{w->lbAdd, w->btnAdd},
                                        {w->lbConvert, w->btnConvert},
                                        {w->lbStop, w->btnStop},
                                        {w->lbPause, w->btnPause},
                                        {w->lbSupport, w->btnSupport}})
        BindAccelerator(label, button);
    connect(w, &TmainDlg::CaptionsChanged, this, [this] { RefreshAccelerators(); });
    // 4. The window starts idle: only Stop and Pause are disabled.
    EnableCommand(w->btnStop, w->lbStop, false);
    EnableCommand(w->btnPause, w->lbPause, false);
    // 5. Buttons and the update label.
    connect(w->btnAdd, &TImageButton::Click, this, Guarded([this, w] { AddFiles(w->btnAdd); }));
    connect(w->btnConvert, &TImageButton::Click, this, Guarded([this, w] { ConvertItems(w->btnConvert); }));
    connect(w->btnStop, &TImageButton::Click, this, Guarded([this, w] { StopConvert(w->btnStop); }));
    connect(w->btnPause, &TImageButton::Click, this, Guarded([this, w] { PauseConvert(w->btnPause); }));
    connect(w->btnSupport, &TImageButton::Click, this,
            Guarded([this, w] { OpenSupportPage(w->btnSupport); }));
    connect(w->btnList, &TImageButton::Click, this, Guarded([this, w] { ShowListPage(w->btnList); }));
    connect(w->btnImport, &TMyButtonEx::Click, this, Guarded([this, w] { ImportList(w->btnImport); }));
    connect(w->btnExport, &TMyButtonEx::Click, this, Guarded([this, w] { ExportList(w->btnExport); }));
    new TLabelClick(w->lbUpdate, Guarded([this, w] { OpenUpdatePage(w->lbUpdate); }));
    // 6. The item menu is painted by the menu painter.
    MenuDraw->Attach(w->PopupMenu1);
    // 7. The item menu's entries.
    connect(w->pmiDelete, &QAction::triggered, this, Guarded([this, w] { DeleteItems(w->pmiDelete); }));
    connect(w->pmiClear, &QAction::triggered, this, Guarded([this, w] { ClearItems(w->pmiClear); }));
    connect(w->pmiProperties, &QAction::triggered, this,
            Guarded([this, w] { ShowProperties(w->pmiProperties); }));
    // 8. The list manager answers the list control's questions.
    TreeManager = new TTreeManager(w->VirtualStringTree1);
    // 9. The batch driver and its callbacks.
    BatchDriver = new TCommand(w->VirtualStringTree1);
    BatchDriver->OnProgress =
        Guarded([this](TCommand* sender, quint32 percent) { ConvertProgress(sender, percent); });
    BatchDriver->OnComplete =
        Guarded([this](TCommand* sender, bool stopped) { ConvertComplete(sender, stopped); });
    BatchDriver->OnTimer = Guarded([this](TCommand* sender) { ConvertTick(sender); });
    // The Pause button shows what pressing it does next.
    BatchDriver->OnPaused = Guarded([w](TCommand*, bool paused) { w->ShowPauseFace(paused); });
    // The row that starts gets the focus and the selection, and the list the keyboard focus.
    // A screen reader hears each change of a row's status (the progress at most once a percent).
    BatchDriver->OnItemStarted = Guarded([w](TCommand*, TVirtualNode* node) {
        w->VirtualStringTree1->setFocus();
        w->VirtualStringTree1->Selected(node, true);
        w->VirtualStringTree1->NotifyAccessibleCell(node, icProgress);
    });
    // How far the rows under way are, and where the converted ones went, for the desktop.
    BatchDriver->OnItemProgress = Guarded([this, w](TCommand*, TVirtualNode* node) {
        const TItemNodeData* data = w->VirtualStringTree1->GetNodeData(node);
        if (data && data->ItemData.Outcome)
            runningPermille_.insert(node, std::max(data->ItemData.Outcome->Permille, 0));
        ReportRunProgress();
        w->VirtualStringTree1->NotifyAccessibleCell(node, icProgress);
    });
    BatchDriver->OnItemLaunched = Guarded([this](TCommand*, const TCommand::TItemLaunch& launch) {
        if (keeper_)
            keeper_->RowLaunched(launch);
    });
    BatchDriver->OnItemEnded = Guarded([this, w](TCommand*, const TCommand::TItemEnd& end) {
        if (keeper_)
            keeper_->RowEnded(end);
        runningPermille_.remove(end.Node);
        w->VirtualStringTree1->NotifyAccessibleCell(end.Node, icProgress, true);
        const TItemNodeData* data = w->VirtualStringTree1->GetNodeData(end.Node);
        if (data && end.End == TCommand::TEnd::Converted)
            lastConvertedFolder_ = OutputFolderOf(data->ItemData);
    });
    // 10. The list file manager.
    SaveManager = new TSaveManager(w->VirtualStringTree1);

    // Beyond the window's design: the item menu's output entries, the Delete key, files dropped
    // on the list, and telling apart a run whose encoder never started.
    connect(w->pmiOpenFolder, &QAction::triggered, this,
            Guarded([this, w] { OpenOutputFolder(w->pmiOpenFolder); }));
    connect(w->pmiShowOutput, &QAction::triggered, this,
            Guarded([this, w] { ShowOutputFile(w->pmiShowOutput); }));
    connect(w->pmiAddFolder, &QAction::triggered, this, Guarded([this, w] { AddFolder(w->pmiAddFolder); }));
    connect(w->PopupMenu1, &QMenu::aboutToShow, this, Guarded([this] { PrepareItemMenu(); }));
    SetUpJobsMenu();
    SetUpExistingMenu();
    auto* listEvents = new TListEventFilter(this);
    w->VirtualStringTree1->installEventFilter(listEvents);
    w->VirtualStringTree1->viewport()->installEventFilter(listEvents);
    w->VirtualStringTree1->setAcceptDrops(true);
    w->VirtualStringTree1->viewport()->setAcceptDrops(true);
    // Once the window is up: the settings have been read by now.
    QTimer::singleShot(0, this, Guarded([] { ShowStateFileNotes(); }));
}

void TUIHook::SetIdleState() {
    TmainDlg* w = mainDlg;
    EnableCommand(w->btnAdd, w->lbAdd, true);
    EnableCommand(w->btnConvert, w->lbConvert, true);
    EnableCommand(w->btnStop, w->lbStop, false);
    w->ShowPauseFace(false);
    EnableCommand(w->btnPause, w->lbPause, false);
}

void TUIHook::SetConvertingState() {
    TmainDlg* w = mainDlg;
    EnableCommand(w->btnAdd, w->lbAdd, false);
    EnableCommand(w->btnConvert, w->lbConvert, false);
    EnableCommand(w->btnStop, w->lbStop, true);
    w->ShowPauseFace(false);
    EnableCommand(w->btnPause, w->lbPause, true);
}

void TUIHook::AddFiles(QObject*) {
    const QStringList chosen =
        Dialogs().GetOpenFileNames(mainDlg, AddFilter(), RememberedFolder(AddFolderKey));
    if (!chosen.isEmpty())
        RememberFolderOf(AddFolderKey, chosen.constFirst());
    // Repaint what the file dialog uncovered before the next dialog opens.
    QCoreApplication::sendPostedEvents(mainDlg, QEvent::UpdateRequest);
    QList<TFoundFile> files;
    for (const QString& path : chosen)
        files << TFoundFile::Loose(path);
    AddChosenFiles(files);
}

void TUIHook::AddFolder(QObject*) {
    if (RunInProgress())
        return;
    const TFileName folder =
        BrowseForFolder(mainDlg, tr("Add Folder"), TFileName::FromText(RememberedFolder(AddWholeFolderKey)));
    if (folder.IsEmpty())
        return;
    TSettingsStore::SetValue(AddWholeFolderKey, folder.Text());
    QCoreApplication::sendPostedEvents(mainDlg, QEvent::UpdateRequest);
    OpenFiles({folder.Text()});
}

void TUIHook::AddChosenFiles(const QList<TFoundFile>& chosen) {
    if (!chosen.isEmpty()) {
        QList<TFileName> files;
        QStringList shown;
        files.reserve(chosen.size());
        shown.reserve(chosen.size());
        for (const TFoundFile& found : chosen) {
            files << TFileName::FromText(found.Path);
            shown << files.constLast().Display();
        }
        // The dialog goes also when an error ends the steps below.
        std::unique_ptr<TaddDlg> addDlg(new TaddDlg(mainDlg));
        addDlg->MyListBox1->addItems(shown);
        // The format and folder chosen last time, where they still apply.
        bool known = false;
        const int format = TSettingsStore::Value(AddFormatKey).toInt(&known);
        if (known && format >= 0 && format < addDlg->ComboBox1->count())
            addDlg->ComboBox1->setCurrentIndex(format);
        const QString folder = TSettingsStore::Value(AddOutputFolderKey).toString();
        if (!folder.isEmpty() && PathIsDir(folder))
            addDlg->etDirectory->setText(folder.endsWith(u'/') ? folder : folder + u'/');
        addDlg->SetBeside(TSettingsStore::Value(AddBesideKey).toBool());
        // "file count", "format", "save to" and the two hints, in this order: the dialog rewrites
        // the second and third line by position.
        addDlg->WriteInformation();
        addDlg->exec();
        if (addDlg->Accepted) {
            const qint32 formatIndex = addDlg->FormatIndex();
            const TFileName outputFolder = addDlg->OutputFolder();
            // A file found below a folder goes into the same subfolder below the chosen one.
            const QStringList folders = OutputFoldersOf(chosen, outputFolder.Text(), addDlg->Beside());
            TFileName lastFolder;
            for (qsizetype i = 0; i < files.size(); ++i) {
                if (i == 0 || folders[i] != folders[i - 1])
                    lastFolder = TFileName::FromText(folders[i]);
                ItemManager->AddItem(files[i], formatIndex, lastFolder);
            }
            TreeManager->AddFiles(files);
            TSettingsStore::SetValue(AddFormatKey, formatIndex);
            TSettingsStore::SetValue(AddOutputFolderKey, outputFolder.Text());
            TSettingsStore::SetValue(AddBesideKey, addDlg->Beside());
        }
    }
    RefreshCount(0);
}

void TUIHook::ConvertItems(QObject*) {
    // A run that is still winding down after Stop must end before the next one starts.
    if (mainDlg->VirtualStringTree1->TotalCount() == 0 || RunInProgress())
        return;
    // Without an encoder nothing starts and no row changes.
    if (const QString missing = BatchSession::CheckBeforeRun(); !missing.isEmpty()) {
        Dialogs().ShowMessage(mainDlg, missing, TitleText(), TDialogSeam::miCritical);
        return;
    }
    stopRequested_ = false;
    runningPermille_.clear();
    lastConvertedFolder_.clear();
    // After a restore the first run goes on with the rows not converted yet, when there are any.
    quint32 runRows = mainDlg->VirtualStringTree1->TotalCount();
    bool goOn = std::exchange(goOnNext_, false);
    if (goOn) {
        const TVirtualStringTree* tree = mainDlg->VirtualStringTree1;
        for (PVirtualNode node = tree->GetFirst(); node; node = tree->GetNextSibling(node))
            runRows -= tree->GetNodeData(node)->Status == stConverted;
        if (runRows == 0) {
            goOn = false;
            runRows = tree->TotalCount();
        }
    }
    if (keeper_)
        keeper_->RunStarting(goOn);
    SetConvertingState();
    desktopSession_->RunStarted(runRows);
    BatchDriver->Start(goOn ? TCommand::TRunRows::NotConverted : TCommand::TRunRows::Every);
    ShowStateFileNotes();
    // A run that did not start at all holds nothing.
    if (BatchDriver->IsIdle())
        desktopSession_->RunEnded(false, QString(), QString());
}

void TUIHook::StopConvert(QObject*) {
    // A stop that hits the last item still ends the run as a stop for the user.
    stopRequested_ = true;
    BatchDriver->Stop();
    // A stopping run neither pauses nor goes on: it ends (its encoders were let go on to end).
    EnableCommand(mainDlg->btnPause, mainDlg->lbPause, false);
}

void TUIHook::PauseConvert(QObject*) {
    if (!RunInProgress() || BatchDriver->Stopped())
        return;
    if (BatchDriver->Paused())
        BatchDriver->Resume();
    else
        BatchDriver->Pause();
}

void TUIHook::DeleteItems(QObject*) {
    if (RunInProgress())
        return;
    mainDlg->VirtualStringTree1->DeleteSelectedNodes();
    RefreshCount(0);
}

void TUIHook::ClearItems(QObject*) {
    if (RunInProgress())
        return;
    mainDlg->VirtualStringTree1->Clear();
    RefreshCount(0);
}

void TUIHook::ShowProperties(QObject*) {
    TreeManager->ShowItemProperties(mainDlg->VirtualStringTree1->FocusedNode());
}

void TUIHook::ImportList(QObject*) {
    if (RunInProgress())
        return;
    const QString path =
        Dialogs().GetOpenFileName(mainDlg, TUIHook::tr(ListFilter), RememberedFolder(ImportFolderKey));
    if (path.isEmpty())
        return;
    RememberFolderOf(ImportFolderKey, path);
    ImportListFile(path);
}

void TUIHook::ImportListFile(const QString& path) {
    try {
        SaveManager->Import(path);
    } catch (...) {
        // Rows read before a damaged part stay, and the label counts them.
        RefreshCount(0);
        throw;
    }
    RefreshCount(0);
    if (!PathExists(path))
        throw EFOpenError(MissingFileMessage(path));
}

void TUIHook::ExportList(QObject*) {
    if (!BatchDriver->Stopped() || mainDlg->VirtualStringTree1->TotalCount() == 0)
        return;
    const QString path =
        Dialogs().GetSaveFileName(mainDlg, TUIHook::tr(ListFilter), RememberedFolder(ExportFolderKey));
    if (path.isEmpty())
        return;
    RememberFolderOf(ExportFolderKey, path);
    SaveManager->Export(ListFileName(path));
}

void TUIHook::ShowListPage(QObject*) {
    mainDlg->VirtualStringTree1->setVisible(true);
}

void TUIHook::OpenSupportPage(QObject*) {
    OpenWebPage(WebPages::SupportPage);
}

void TUIHook::OpenUpdatePage(QObject*) {
    OpenWebPage(WebPages::HomePage);
}

void TUIHook::ConvertProgress(TCommand*, quint32 percent) {
    mainDlg->ProgressBar1->SetPosition(int(percent));
    RefreshCount(BatchDriver->FinishedCount() + BatchDriver->SkippedCount());
    ReportRunProgress();
}

void TUIHook::ReportRunProgress() {
    const quint32 total = BatchDriver->RunRowCount();
    const quint32 finished = BatchDriver->FinishedCount();
    if (total == 0 || finished > total)
        return;
    double done = finished;
    for (const qint32 permille : std::as_const(runningPermille_))
        done += permille / 1000.0;
    desktopSession_->RunProgress(done / total, total - finished);
}

void TUIHook::ConvertComplete(TCommand*, bool stopped) {
    SetIdleState();
    if (keeper_)
        keeper_->RunEnded();
    runningPermille_.clear();
    const bool stopRequested = std::exchange(stopRequested_, false);
    const bool completed = !stopped && !stopRequested;
    // Rows whose output was already there count as done, and the message says how many they were.
    const BatchSession::TTally tally = BatchSession::Tally(BatchDriver->Counts());
    const quint32 converted = tally.Done;
    const quint32 failed = tally.NotDone;
    const bool neverStarted = tally.EncoderNeverStarted;
    // A completed run took every row; a stopped one counts the rows it never reached as not converted.
    QString endText = completed ? EndOfRunMessage(converted, failed, neverStarted,
                                                  QString::fromUtf8(BatchDriver->EncoderPath()))
                                : StoppedRunMessage(converted, converted + failed);
    if (tally.Skipped > 0)
        endText += u' ' + AlreadyThereMessage(tally.Skipped);
    // The desktop tells the end to a user who is elsewhere, before the message box takes the focus.
    desktopSession_->RunEnded(completed, mainDlg->isActiveWindow() ? QString() : endText,
                              lastConvertedFolder_.isEmpty() ? DefaultOutputFolder() : lastConvertedFolder_);
    if (completed)
        Dialogs().ShowMessage(mainDlg, endText, TitleText(),
                              failed == 0 ? TDialogSeam::miInformation : TDialogSeam::miWarning);
    if (!pendingFiles_.isEmpty())
        OpenPendingFiles();
}

void TUIHook::KeepSession(TSessionKeeper* keeper) {
    TVirtualStringTree* tree = mainDlg->VirtualStringTree1;
    keeper_ = keeper;
    if (!keeper) {
        tree->OnRowsChanging = nullptr;
        tree->OnRowsChanged = nullptr;
        return;
    }
    if (keeper->HasLeftOver()) {
        const TSessionKeeper::TRestored restored = keeper->Restore();
        RefreshCount(0);
        if (restored.Rows > 0) {
            goOnNext_ = restored.Converted > 0;
            Dialogs().ShowMessage(mainDlg, TSessionKeeper::RestoredMessage(restored), TitleText(),
                                  TDialogSeam::miInformation);
        }
        ShowStateFileNotes();
    }
    tree->OnRowsChanging = [keeper] { keeper->ListChanging(); };
    tree->OnRowsChanged = [keeper] { keeper->ListChanged(); };
    // A list already there (none, at start-up) is written too.
    if (tree->TotalCount() > 0 && keeper->Generation() == 0)
        keeper->ListChanged();
}

void TUIHook::ConvertTick(TCommand*) {
    mainDlg->lbTimer->setText(TimestampText(BatchDriver->ElapsedSeconds()));
}

void TUIHook::RefreshCount(quint32 finished) {
    const quint32 total = mainDlg->VirtualStringTree1->TotalCount();
    mainDlg->lbCount->setText(CountText(total, finished));
}

TQuelvidApplication::TQuelvidApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TQuelvidApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowCommandError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowCommandError(TUIHook::tr("Unknown error."));
    }
    return false;
}

void TUIHook::OpenFiles(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    // During a run the files wait for its end, as Add waits; while a dialog is open, for it to close.
    if (RunInProgress() || QApplication::activeModalWidget() || searching_) {
        pendingFiles_ += paths;
        if (!RunInProgress())
            OpenPendingFiles();
        return;
    }
    searching_ = true;
    const BatchSession::TInputs inputs = BatchSession::ReadInputs(paths, SearchFolderBusy);
    searching_ = false;
    // A cancelled search adds nothing of what was handed in.
    if (inputs.Cancelled)
        return;
    QList<TFoundFile> videos;
    QStringList problems;
    for (const BatchSession::TInput& input : inputs.Inputs) {
        using TKind = BatchSession::TInput::TKind;
        switch (input.Kind) {
        case TKind::ListFile:
            try {
                ImportListFile(input.Path);
            } catch (const std::exception& error) {
                problems << QString::fromUtf8(error.what());
            }
            break;
        case TKind::Missing:
            problems << MissingFileMessage(input.Path);
            break;
        case TKind::EmptyFolder:
            problems << TUIHook::tr("The folder \"%1\" holds no video or sound files.")
                            .arg(PathForDisplay(input.Path));
            break;
        case TKind::File:
        case TKind::Folder:
            videos << input.Files;
            break;
        }
    }
    const QList<TFolderProblem>& unreadable = inputs.Unreadable;
    if (!unreadable.isEmpty())
        problems << UnreadableFoldersText(unreadable);
    if (!problems.isEmpty())
        ShowCommandError(problems.join(QStringLiteral("\n\n")));
    if (!videos.isEmpty())
        AddChosenFiles(videos);
}

void TUIHook::OpenPendingFiles() {
    if (pendingScheduled_)
        return;
    pendingScheduled_ = true;
    // From the event loop, so that a driver callback or a drop has returned before a dialog opens;
    // a dialog still open is waited for.
    const int delay = QApplication::activeModalWidget() || searching_ ? 200 : 0;
    QTimer::singleShot(delay, this, Guarded([this] {
                           pendingScheduled_ = false;
                           if (RunInProgress())
                               return; // the end of the run brings them back
                           OpenFiles(std::exchange(pendingFiles_, QStringList()));
                       }));
}

TVirtualNode* TUIHook::ItemMenuRow() const {
    const TVirtualStringTree* tree = mainDlg->VirtualStringTree1;
    TVirtualNode* row = tree->GetFirstSelected();
    return row ? row : tree->FocusedNode();
}

void TUIHook::PrepareItemMenu() {
    const TItemNodeData* data = mainDlg->VirtualStringTree1->GetNodeData(ItemMenuRow());
    mainDlg->pmiShowOutput->setVisible(!OutputFileOf(data).isEmpty());
}

void TUIHook::SetUpJobsMenu() {
    TmainDlg* w = mainDlg;
    const TJobCount saved = TJobCount::Saved();
    auto* choices = new QActionGroup(w->JobsMenu);
    const auto add = [&](const QString& caption, const QString& hint, TJobCount count) {
        QAction* entry = w->JobsMenu->addAction(caption);
        entry->setStatusTip(hint);
        entry->setCheckable(true);
        entry->setChecked(count == saved);
        choices->addAction(entry);
        connect(entry, &QAction::triggered, this, Guarded([this, count] { ChooseJobCount(count); }));
    };
    add(tr("&Automatic"), tr("as many at once as converts fastest"), TJobCount{});
    add(tr("&1 at a time"), tr("one file after another"), TJobCount{1});
    // A count saved beyond this machine's processors (by the command line, or on another machine)
    // is offered too, so that the menu always shows what is in force.
    const int most = std::max(UsableCores(), saved.Fixed);
    for (int count = 2; count <= most; ++count)
        add(count <= 9 ? tr("&%1 at once").arg(count) : tr("%1 at once").arg(count),
            tr("%n files side by side", nullptr, count), TJobCount{count});
    jobsMenuDraw_ = std::make_unique<TMenuDraw>();
    jobsMenuDraw_->Attach(w->JobsMenu);
    BatchDriver->SetJobCount(saved);
}

void TUIHook::SetUpExistingMenu() {
    TmainDlg* w = mainDlg;
    const TCommand::TExisting saved = TCommand::SavedExisting();
    auto* choices = new QActionGroup(w->ExistingMenu);
    const auto add = [&](const QString& caption, const QString& hint, TCommand::TExisting existing) {
        QAction* entry = w->ExistingMenu->addAction(caption);
        entry->setStatusTip(hint);
        entry->setCheckable(true);
        entry->setChecked(existing == saved);
        choices->addAction(entry);
        connect(entry, &QAction::triggered, this, Guarded([existing] {
                    TCommand::SaveExisting(existing);
                    BatchDriver->SetExisting(existing);
                }));
    };
    add(tr("Make a &new name"), tr("keep the file that is there; the new one takes the next free name"),
        TCommand::TExisting::Rename);
    add(tr("&Skip the file"), tr("a complete file there means the item is done"), TCommand::TExisting::Skip);
    add(tr("&Replace it"), tr("the new file replaces the old one once it is complete"),
        TCommand::TExisting::Replace);
    existingMenuDraw_ = std::make_unique<TMenuDraw>();
    existingMenuDraw_->Attach(w->ExistingMenu);
    BatchDriver->SetExisting(saved);

    const bool copy = TCommand::SavedCopy();
    w->pmiCopy->setChecked(copy);
    BatchDriver->SetCopy(copy);
    connect(w->pmiCopy, &QAction::toggled, this, Guarded([](bool on) {
                TCommand::SaveCopy(on);
                BatchDriver->SetCopy(on);
            }));
}

void TUIHook::ChooseJobCount(TJobCount count) {
    TJobCount::Save(count);
    BatchDriver->SetJobCount(count);
}

void TUIHook::OpenOutputFolder(QObject*) {
    if (RunInProgress())
        return;
    const TItemNodeData* data = mainDlg->VirtualStringTree1->GetNodeData(ItemMenuRow());
    const QString folder = data ? OutputFolderOf(data->ItemData) : DefaultOutputFolder();
    // The default folder is the program's own to make; a folder the user chose is not.
    if (folder == DefaultOutputFolder())
        QDir().mkpath(folder);
    if (!PathIsDir(folder))
        throw EFOpenError(MissingFileMessage(folder));
    OpenFolder(folder);
}

void TUIHook::OpenFolderOfRun(const QString& folder) {
    if (folder == DefaultOutputFolder())
        QDir().mkpath(folder);
    if (!QFileInfo(folder).isDir())
        throw EFOpenError(MissingFileMessage(folder));
    OpenFolder(folder);
}

void TUIHook::ShowOutputFile(QObject*) {
    if (RunInProgress())
        return;
    const QString file = OutputFileOf(mainDlg->VirtualStringTree1->GetNodeData(ItemMenuRow()));
    if (file.isEmpty())
        return;
    if (!PathExists(file))
        throw EFOpenError(MissingFileMessage(file));
    if (!Desktop().ShowFile(file))
        CannotOpen(TUIHook::tr("No program on this computer opens folders. The folder is:\n%1")
                       .arg(PathForDisplay(QFileInfo(file).absolutePath())));
}

bool TUIHook::HandleDeleteKeyAndDrops(QObject* watched, QEvent* event) {
    TVirtualStringTree* tree = mainDlg ? mainDlg->VirtualStringTree1 : nullptr;
    if (!tree)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched != tree || key->key() != Qt::Key_Delete ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        Guarded([this] { DeleteItems(mainDlg->pmiDelete); })();
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        if (watched != tree->viewport())
            return false;
        // Ignored during a run: the pointer shows that nothing can be dropped.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!RunInProgress() && HasLocalFiles(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        if (watched != tree->viewport())
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        if (RunInProgress() || !HasLocalFiles(drop->mimeData())) {
            drop->ignore();
            return true;
        }
        const QStringList files = DroppedFiles(drop->mimeData()->urls());
        drop->acceptProposedAction();
        // The drop ends before any dialog opens, so the dragging program is not kept waiting.
        QTimer::singleShot(0, this, Guarded([this, files] { OpenFiles(files); }));
        return true;
    }
    default:
        return false;
    }
}
