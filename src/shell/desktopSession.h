#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QDBusPendingCallWatcher;

// What the desktop session hears of a run in the window, all over D-Bus and never waited for:
//  - while a run lasts the machine does not go to sleep or idle: a logind inhibitor ("sleep:idle",
//    mode "block") on the system bus, or, inside a Flatpak sandbox or where logind is missing, the
//    desktop portal's Inhibit on the session bus. A run that ends before the answer arrives releases
//    the inhibitor as soon as it arrives; a crash releases logind's by itself (its file descriptor
//    closes);
//  - the taskbar shows the run's progress and the rows left (com.canonical.Unity.LauncherEntry);
//  - the end of a run can be told by a desktop notification whose action opens an output folder.
// Without a session or a system bus every part of it does nothing. Nothing touches a bus before the
// first run starts, so the program starts as fast without it.
class TDesktopSession : public QObject {
    Q_OBJECT
public:
    explicit TDesktopSession(QObject* parent = nullptr);
    // Releases an inhibitor still held.
    ~TDesktopSession() override;

    // A run of `rows` rows starts: the inhibitor is asked for and the taskbar progress shows 0.
    void RunStarted(quint32 rows);
    // The run's overall progress (0..1) and the rows still to end.
    void RunProgress(double fraction, quint32 rowsLeft);
    // The run ended: the inhibitor is released and the taskbar progress hidden (shown full first
    // when the run was completed). A non-empty `notification` is sent as a desktop notification whose
    // action "Open output folder" hands `folder` to OnOpenFolder.
    void RunEnded(bool completed, const QString& notification, const QString& folder);

    // True from RunStarted to RunEnded.
    bool Running() const { return running_; }

    // Raised when the user picks "Open output folder" on one of the notifications sent.
    std::function<void(const QString& folder)> OnOpenFolder;

private slots:
    void NotificationActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

private:
    void Inhibit(quint64 run, const QString& why);
    void InhibitThroughPortal(quint64 run, const QString& why);
    void Release();
    void ClosePortalRequest(const QString& request);
    void UpdateLauncher(double progress, bool visible, qint64 count);
    void Notify(const QString& body, const QString& folder);

    bool running_ = false;
    quint64 run_ = 0;        // counts the runs, so a late answer knows whether its run still lasts
    int inhibitorFd_ = -1;   // logind's inhibitor: closing it releases it
    QString portalRequest_;  // the portal's inhibitor: its request handle
    int shownPermille_ = -1; // the taskbar progress last sent, in thousandths
    qint64 shownCount_ = -1; // the count last sent
    bool actionsWatched_ = false;
    QHash<uint, QString> notificationFolders_; // the folder of each notification still shown
};
