#include "shell/signalHandling.h"

#include "engine/signalBackstop.h"
#include "shell/mainForm.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int wakePipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe; the event loop does the rest, and the
// backstop ends the program should the loop not get to it.
void onTerminationSignal(int signal) {
    ArmSignalBackstop(signal);
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    errno = saved;
}

void closeEverything() {
    // Modal dialogs run loops of their own; each must end before the main window's close ends the
    // application's loop.
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == mainDlg)
            break;
        modal->close();
    }
    if (mainDlg)
        mainDlg->close();
    QCoreApplication::exit(0);
}

} // namespace

void InstallSignalHandlers() {
    std::signal(SIGXFSZ, SIG_IGN);

    if (wakePipe[0] >= 0 || ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    InstallSignalBackstop(
        QCoreApplication::translate("Console", "quelvid: stopped at once: the orderly end took too long\n")
            .toLocal8Bit()
            .constData());
    auto* notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char buffer[64];
        while (::read(wakePipe[0], buffer, sizeof buffer) > 0) {
        }
        closeEverything();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}
