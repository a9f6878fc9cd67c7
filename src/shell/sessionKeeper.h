#pragma once

#include "engine/command.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <thread>

class TItemList;
struct TVirtualNode;

// Keeps the window's list and what its runs came to on disk, so that a session that ended without
// anybody closing it (a crash, kill -KILL, a power cut) can be taken up again at the next start.
//
// Everything lives in one folder, the user's state folder ($XDG_STATE_HOME/quelvid/, by default
// ~/.local/state/quelvid/):
//   lock            the pid of the window whose session this is; there while it runs
//   list-<n>.rfl    the list, as a list file; n grows with every version written
//   outcomes        one line per row that started or ended, for list n (see the .cpp)
//
// The list changes only while no run is in progress. After a change (ListChanging, then
// ListChanged) a timer waits for the changes to settle, and then a thread of its own writes the
// list straight from the rows, beside its final name, and renames it into place: nothing of a list
// of any size is done on the event loop, and a half-written file is never visible. A change while
// that thread writes cancels the write; the timer starts again. The outcomes are appended as rows
// start and end, one short line each.
//
// A clean close (Close) removes all of it. A left-over lock whose process is gone means the last
// session ended unchosen: Restore brings its list back.
class TSessionKeeper : public QObject {
    Q_OBJECT
public:
    // The list is not owned. An empty folder means DefaultFolder().
    explicit TSessionKeeper(TItemList* list, const QString& folder = QString());
    // Ends a write in progress; the state on disk stays as it is (Close removes it).
    ~TSessionKeeper() override;

    static QString DefaultFolder();
    const QString& Folder() const { return folder_; }

    // Takes the folder for this session: writes the lock. False (and the keeper does nothing from
    // then on) when the folder cannot be made or another running Quelvid holds it. A previous
    // session's state is kept for Restore when its lock was left behind, and removed otherwise.
    bool Open();
    bool Active() const { return active_; }
    bool HasLeftOver() const { return leftOver_; }

    // What Restore brought back.
    struct TRestored {
        quint32 Rows = 0;
        quint32 Converted = 0;
        quint32 Failed = 0;
        // Files that the journal named as a cut-off row's partial output but that are not the file
        // that row's conversion made: they were left as they are.
        QStringList LeftAlone;
        quint32 Left() const { return Rows - Converted; }
    };
    // Appends the newest list left over to the (empty) list and gives its rows what the outcomes
    // say for that list: converted rows their status and output, failed rows their reason; a row
    // that was running goes back to waiting, and its partial output is removed when it is still the
    // very file that row's conversion made (see TMadeFile). Outcomes of another list are ignored.
    TRestored Restore();

    // Around every change of the rows or of a row's item, in this order.
    void ListChanging();
    void ListChanged();

    // Convert: a pending write of the list is done first (the outcomes refer to the list on disk);
    // then the outcomes start afresh, or, for a run that goes on with the rows left, carry on.
    void RunStarting(bool goOn);
    // A row's encoder starts (its output and whether the name was free), and a row ends.
    void RowLaunched(const TCommand::TItemLaunch& launch);
    void RowEnded(const TCommand::TItemEnd& end);
    // The run has ended: a change of the list that came during it is written now.
    void RunEnded();

    // Writes a pending change of the list now and waits for it.
    void Flush();
    // A clean close: removes the list, the outcomes and the lock.
    void Close();

    // How long the list must stay unchanged before it is written (1000 ms unless set).
    void SetDelay(int milliseconds) { timer_.setInterval(milliseconds); }
    // The version of the list last written (or restored); 0 before any.
    quint64 Generation() const { return written_.load(); }
    bool WritePending() const { return timer_.isActive() || writer_.joinable(); }

    // The message after a restore.
    static QString RestoredMessage(const TRestored& restored);
    // Its first part: what came back.
    static QString RestoredListMessage(const TRestored& restored);

    // Whether a process with this pid runs and is this same program.
    static bool IsRunningQuelvid(qint64 pid);

signals:
    // A version of the list is in place.
    void Written(quint64 generation);

private:
    QString ListPath(quint64 generation) const;
    QString OutcomesPath(quint64 generation) const;
    QString LockPath() const;
    void StartWrite();
    void StopWriter(bool cancel);
    // Runs on the writer thread.
    void Write(quint64 generation);
    void RemoveOtherVersions(quint64 keep) const;
    void RemoveState(bool lockToo) const;
    void CloseOutcomes();
    void AppendLine(const QByteArray& line);

    TItemList* list_;
    QString folder_;
    bool active_ = false;
    bool leftOver_ = false;
    bool restoring_ = false;
    bool changedDuringRun_ = false;
    QTimer timer_;
    std::thread writer_;
    std::atomic_bool cancel_{false};
    quint64 next_ = 1;                // the version the next write takes
    std::atomic<quint64> written_{0}; // the version in place
    int outcomesFd_ = -1;
};
