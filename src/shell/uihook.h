#pragma once

#include "engine/jobPlanner.h"
#include "engine/texts.h"
#include "platform/errors.h"

#include <QApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

class TCommand;
struct TFoundFile;
class TDesktopSession;
class TSessionKeeper;
class QWidget;
struct TVirtualNode;

// The two web pages the main window opens.
namespace WebPages {
inline const QString SupportPage = QStringLiteral("https://quelvid.org/support");
inline const QString HomePage = QStringLiteral("https://quelvid.org/");
} // namespace WebPages

// The files and folders a drop on the item list stands for; addresses that are not local files are
// left out. OpenFiles takes them from there.
QStringList DroppedFiles(const QList<QUrl>& urls);

// Shows an error that ended a command, as a message box owned by the main window.
void ShowCommandError(const QString& message);

// Runs one command so that no exception unwinds into Qt's event loop: an error ends the command, its
// message is shown and the program carries on.
namespace GuardedDetail {
// A signal may carry more arguments than the command takes (QAction::triggered(bool)). The call
// sits in its own template so that both branches depend on the arguments: clang checks a branch
// that does not as soon as Guarded is instantiated, and rejects it.
template <typename F, typename... Args> void Call(const F& command, Args&&... args) {
    if constexpr (std::is_invocable_v<const F&, Args&&...>)
        command(std::forward<Args>(args)...);
    else
        command();
}
} // namespace GuardedDetail

template <typename F> auto Guarded(F command) {
    return [command = std::move(command)](auto&&... args) {
        try {
            GuardedDetail::Call(command, std::forward<decltype(args)>(args)...);
        } catch (const std::exception& error) {
            ShowCommandError(ErrorText(error));
        } catch (...) {
            ShowCommandError(QStringLiteral("Unknown error."));
        }
    };
}

// The main window's controller: creates and frees the managers of every subsystem, binds the main
// window's events and carries out its commands.
class TMenuDraw;

class TUIHook : public QObject {
    Q_OBJECT
public:
    TUIHook();
    ~TUIHook() override;

    void Setup();

    void SetIdleState();
    void SetConvertingState();

    // Commands of the main window.
    void AddFiles(QObject* sender);
    // The item menu's "Add folder...": a folder picked, then its files as OpenFiles takes a folder.
    void AddFolder(QObject* sender);
    void ConvertItems(QObject* sender);
    void StopConvert(QObject* sender);
    // The Pause button: pauses a run's encoders, or lets a paused run go on.
    void PauseConvert(QObject* sender);
    void DeleteItems(QObject* sender);
    void ClearItems(QObject* sender);
    void ShowProperties(QObject* sender);
    void ImportList(QObject* sender);
    void ExportList(QObject* sender);
    void ShowListPage(QObject* sender);
    void OpenSupportPage(QObject* sender);
    void OpenUpdatePage(QObject* sender);

    // Files handed to the program from outside (its command line, a second start, a drop): list
    // files (.rfl) are imported in the order given; every other file opens the Add Files dialog once
    // with those files listed, a folder standing for the video and sound files in it and its
    // subfolders (see SearchFolder), each converted into the same subfolder below the chosen output
    // folder. A missing file is reported as everywhere else, and so are the subfolders that could
    // not be read, in one message. While a run is in progress the files wait until it has ended.
    void OpenFiles(const QStringList& paths);

    // Handlers of the batch driver's callbacks.
    void ConvertProgress(TCommand* sender, quint32 percent);
    void ConvertComplete(TCommand* sender, bool stopped);
    void ConvertTick(TCommand* sender);

    void RefreshCount(quint32 finished);

    // The item menu's two extra entries, for the row the menu was opened on (the selected row):
    // its output folder (the default folder when it has none) and, for a converted row, its file.
    void OpenOutputFolder(QObject* sender);
    void ShowOutputFile(QObject* sender);

    // Files that arrived during a run and wait for its end.
    const QStringList& PendingFiles() const { return pendingFiles_; }

    // What the desktop session hears of the runs: inhibitor, taskbar progress, notification.
    TDesktopSession* DesktopSession() const { return desktopSession_; }

    // Keeps the list and the runs' outcomes on disk through `keeper` (not owned; nullptr: no
    // more). A list left over by a session that ended unchosen is brought back first, and a message
    // says so; the next Convert then goes on with the rows not converted yet.
    void KeepSession(TSessionKeeper* keeper);
    // How long a folder search runs before the window shows its progress and a Cancel button.
    static inline int SearchProgressDelayMs = 500;

    // Whether the next Convert takes only the rows not converted yet.
    bool GoesOnAfterRestore() const { return goOnNext_; }

private:
    void BindLabel(QWidget* label, class TImageButton* button);
    // Alt with the underlined letter of `label`'s caption presses `button`; RefreshAccelerators
    // follows a caption that changed.
    void BindAccelerator(class QLabel* label, class TImageButton* button);
    void RefreshAccelerators();
    // The Add Files dialog for files already chosen, then one row per file when confirmed.
    void AddChosenFiles(const QList<TFoundFile>& chosen);
    // Imports a list file chosen by the user or handed in; a name that does not exist is reported.
    void ImportListFile(const QString& path);
    void OpenPendingFiles();
    // The run's progress for the desktop: rows ended and how far the running ones are.
    void ReportRunProgress();
    // A folder chosen on the desktop's notification of a run's end.
    void OpenFolderOfRun(const QString& folder);
    // Adjusts the item menu to the row it is opened on.
    void PrepareItemMenu();
    // The "Simultaneous conversions" submenu: its entries, and a choice made in it (kept in the
    // settings, followed from the next Convert on).
    void SetUpJobsMenu();
    // The "When the converted file exists" submenu, kept in the settings as the command line's
    // --existing is.
    void SetUpExistingMenu();
    void ChooseJobCount(TJobCount count);
    TVirtualNode* ItemMenuRow() const;
    // The Delete key on the item list and files dragged onto it; true when the event was taken.
    bool HandleDeleteKeyAndDrops(QObject* watched, QEvent* event);

    friend class TListEventFilter;

    bool stopRequested_ = false;
    QStringList pendingFiles_;
    bool pendingScheduled_ = false;
    bool searching_ = false; // a folder is being searched: files handed in meanwhile wait
    TDesktopSession* desktopSession_ = nullptr;
    QHash<TVirtualNode*, qint32> runningPermille_; // the rows under way and how far they are
    QString lastConvertedFolder_;                  // where the run's last converted row went
    TSessionKeeper* keeper_ = nullptr;
    bool goOnNext_ = false; // the first Convert after a restore
    std::unique_ptr<TMenuDraw> jobsMenuDraw_;
    std::unique_ptr<TMenuDraw> existingMenuDraw_;
    QList<std::pair<class QShortcut*, class QLabel*>> accelerators_;
};

// The application object. Commands are guarded where they are bound; this is the last backstop for
// an error raised by an event that no guard wraps, so that it is shown instead of ending the program.
class TQuelvidApplication : public QApplication {
public:
    TQuelvidApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
