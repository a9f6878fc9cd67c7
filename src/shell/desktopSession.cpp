/*
 * Tells the desktop about a run over D-Bus, with calls that are never waited for. RunProgress and
 * RunEnded do nothing outside a run. Each RunStarted bumps run_, and each late answer compares its
 * own run number with run_ and running_. From that it decides whether to keep what it got, a
 * logind file descriptor or a portal request, or to let it go. Release() gives back whichever
 * inhibitor is held. Launcher updates skip repeats of the same thousandth, and notification ids
 * are kept with their folder until the server reports them closed.
 */
#include "shell/desktopSession.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

const QString AppId = QStringLiteral("org.quelvid.Quelvid");
const QString LauncherPath = QStringLiteral("/org/quelvid/Quelvid/launcher");
const QString LauncherInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString LauncherAppUri = QStringLiteral("application://org.quelvid.Quelvid.desktop");

const QString LoginService = QStringLiteral("org.freedesktop.login1");
const QString LoginPath = QStringLiteral("/org/freedesktop/login1");
const QString LoginManager = QStringLiteral("org.freedesktop.login1.Manager");

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString PortalInhibit = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString PortalRequest = QStringLiteral("org.freedesktop.portal.Request");
// The portal's flag bits for suspend (4) and idle (8), matching logind's "sleep:idle".
constexpr uint PortalSuspendAndIdle = 4 | 8;

const QString NotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString NotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString OpenFolderAction = QStringLiteral("open-folder");

// Inside a Flatpak sandbox logind is out of reach; the portal stands in for it.
bool InSandbox() {
    return QFileInfo::exists(QStringLiteral("/.flatpak-info"));
}

// Calls a method without waiting; `done` gets the answer from the event loop.
template <typename Done>
void CallAsync(QObject* owner, QDBusConnection bus, const QDBusMessage& call, Done done) {
    // The watcher is a child of owner, and owner is also the connection's context, so done never
    // runs once owner is gone.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                     [done = std::move(done)](QDBusPendingCallWatcher* finished) {
                         // The answer (and a file descriptor it carries) goes with the watcher.
                         finished->deleteLater();
                         // deleteLater deletes only on a later turn of the event loop, so the
                         // reply can still be read here.
                         done(*finished);
                     });
}

} // namespace

TDesktopSession::TDesktopSession(QObject* parent) : QObject(parent) {}

TDesktopSession::~TDesktopSession() {
    // The window closed during a run.
    if (std::exchange(running_, false)) {
        Release();
        // An update with visible false is always sent, so the taskbar entry is cleared.
        UpdateLauncher(0.0, false, 0);
    }
}

void TDesktopSession::RunStarted(quint32 rows) {
    // A second start without an end gives back the earlier inhibitor before a new one is asked
    // for.
    if (running_)
        Release();
    running_ = true;
    // Bumping run_ makes every answer still on its way for an earlier run stale.
    const quint64 run = ++run_;
    // These are reset so the first update of this run is always sent, even if it equals the last
    // one of the previous run.
    shownPermille_ = -1;
    shownCount_ = -1;
    Inhibit(run, rows == 1 ? tr("Converting 1 file") : tr("Converting %n files", nullptr, int(rows)));
    RunProgress(0.0, rows);
}

void TDesktopSession::RunProgress(double fraction, quint32 rowsLeft) {
    if (!running_)
        return;
    UpdateLauncher(fraction, true, rowsLeft);
}

void TDesktopSession::RunEnded(bool completed, const QString& notification, const QString& folder) {
    if (!running_)
        return;
    running_ = false;
    Release();
    // The notification goes out before the taskbar hears of the end: whoever sees the progress
    // hidden can count the notifications sent.
    if (!notification.isEmpty())
        Notify(notification, folder);
    if (completed)
        UpdateLauncher(1.0, true, 0);
    // The progress is hidden at the last value sent: 1000 after a completed run, otherwise
    // whatever the last visible update sent.
    UpdateLauncher(shownPermille_ / 1000.0, false, 0);
}

void TDesktopSession::Inhibit(quint64 run, const QString& why) {
    if (InSandbox())
        return InhibitThroughPortal(run, why);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return InhibitThroughPortal(run, why);
    QDBusMessage call =
        QDBusMessage::createMethodCall(LoginService, LoginPath, LoginManager, QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << QStringLiteral("Quelvid") << why << QStringLiteral("block");
    CallAsync(this, bus, call, [this, run, why](const QDBusPendingCall& answer) {
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply(answer);
        // This is judged when the answer arrives, not when the call was made.
        const bool current = run == run_ && running_;
        if (reply.isError()) {
            // No logind (or no file descriptors over this bus): the portal may still do it.
            if (current)
                InhibitThroughPortal(run, why);
            return;
        }
        // A run that has ended already lets the descriptor close with the answer.
        if (current && reply.value().isValid())
            inhibitorFd_ = ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0);
    });
}

void TDesktopSession::InhibitThroughPortal(quint64 run, const QString& why) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(PortalService, PortalPath, PortalInhibit, QStringLiteral("Inhibit"));
    // The arguments are an empty parent window, the flags, and the reason in the options map.
    call << QString() << PortalSuspendAndIdle << QVariantMap{{QStringLiteral("reason"), why}};
    CallAsync(this, bus, call, [this, run](const QDBusPendingCall& answer) {
        const QDBusPendingReply<QDBusObjectPath> reply(answer);
        if (reply.isError())
            return;
        // A run that ended while the portal was asked releases it at once.
        if (run == run_ && running_)
            portalRequest_ = reply.value().path();
        else
            ClosePortalRequest(reply.value().path());
    });
}

void TDesktopSession::Release() {
    if (inhibitorFd_ >= 0) {
        ::close(inhibitorFd_);
        // The field is reset so a second Release() does nothing.
        inhibitorFd_ = -1;
    }
    if (!portalRequest_.isEmpty())
        ClosePortalRequest(std::exchange(portalRequest_, QString()));
}

void TDesktopSession::ClosePortalRequest(const QString& request) {
    // Sent without waiting for or checking an answer.
    QDBusConnection::sessionBus().send(
        QDBusMessage::createMethodCall(PortalService, request, PortalRequest, QStringLiteral("Close")));
}

void TDesktopSession::UpdateLauncher(double progress, bool visible, qint64 count) {
    // Sent when it changes by a thousandth or more, so a busy encoder does not flood the bus.
    const int permille = int(std::lround(std::clamp(progress, 0.0, 1.0) * 1000));
    // Only visible updates are skipped as repeats; hiding always goes out. Progress 0.4567 and
    // then 0.4569 both round to 457, so with the same count the second is skipped.
    if (visible && permille == shownPermille_ && count == shownCount_)
        return;
    // These are recorded even when the bus is down, and RunEnded reads shownPermille_ back.
    shownPermille_ = permille;
    shownCount_ = count;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage update =
        QDBusMessage::createSignal(LauncherPath, LauncherInterface, QStringLiteral("Update"));
    update << LauncherAppUri
           << QVariantMap{{QStringLiteral("progress"), permille / 1000.0},
                          {QStringLiteral("progress-visible"), visible},
                          {QStringLiteral("count"), count},
                          {QStringLiteral("count-visible"), visible}};
    bus.send(update);
}

void TDesktopSession::Notify(const QString& body, const QString& folder) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!actionsWatched_) {
        // Any sender: looking up the server's name would wait for the bus.
        bus.connect(QString(), NotificationsPath, NotificationsService, QStringLiteral("ActionInvoked"), this,
                    SLOT(NotificationActionInvoked(uint, QString)));
        bus.connect(QString(), NotificationsPath, NotificationsService, QStringLiteral("NotificationClosed"),
                    this, SLOT(NotificationClosed(uint, uint)));
        actionsWatched_ = true;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(NotificationsService, NotificationsPath,
                                                       NotificationsService, QStringLiteral("Notify"));
    // In the order of the notification spec: app name, 0 for a new notification rather than a
    // replacement, icon, summary, body, the action as key and label, hints, and -1 for the
    // server's own timeout.
    call << QStringLiteral("Quelvid") << uint(0) << AppId << QStringLiteral("Quelvid") << body
         << QStringList{OpenFolderAction, tr("Open output folder")}
         << QVariantMap{{QStringLiteral("desktop-entry"), AppId}} << qint32(-1);
    CallAsync(this, bus, call, [this, folder](const QDBusPendingCall& answer) {
        const QDBusPendingReply<uint> reply(answer);
        // An id of 0 is not stored.
        if (!reply.isError() && reply.value() != 0)
            notificationFolders_.insert(reply.value(), folder);
    });
}

void TDesktopSession::NotificationActionInvoked(uint id, const QString& action) {
    const auto found = notificationFolders_.constFind(id);
    // Only notifications sent from here are answered, and only for their open-folder action.
    if (found == notificationFolders_.constEnd() || action != OpenFolderAction)
        return;
    const QString folder = *found;
    if (OnOpenFolder)
        OnOpenFolder(folder);
}

void TDesktopSession::NotificationClosed(uint id, uint) {
    // Whatever the reason, a closed notification's action can no longer come, so its folder is
    // forgotten.
    notificationFolders_.remove(id);
}
