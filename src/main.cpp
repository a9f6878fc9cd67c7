#include "platform/pathNames.h"
#include "platform/standardStreams.h"
#include "platform/translations.h"
#include "platform/widgets/VirtualStringTree.h"
#include "platform/widgets/desktopSeams.h"
#include "shell/SplashForm.h"
#include "shell/accessibleFactory.h"
#include "shell/commandLine.h"
#include "shell/mainForm.h"
#include "shell/sessionKeeper.h"
#include "shell/signalHandling.h"
#include "shell/singleInstance.h"
#include "shell/uihook.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#ifndef QUELVID_VERSION
#define QUELVID_VERSION "0"
#endif

namespace {

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/appicon/%1.png").arg(size), QSize(size, size));
    return icon;
}

// Files from the command line or from a later start: list files are imported, the others offered
// in the Add Files dialog. The controller holds them back while a run or a dialog is in progress.
void OpenFiles(TmainDlg* window, const QStringList& files) {
    if (files.isEmpty())
        return;
    Guarded([window, files] {
        if (TUIHook* hook = window->UIHook())
            hook->OpenFiles(files);
    })();
}

// What is printed before the window's application object exists speaks the user's language too:
// a short-lived application without a display carries the translation while `print` runs.
template <typename TPrint> void PrintTranslated(int& argc, char** argv, TPrint print) {
    QCoreApplication early(argc, argv);
    InstallTranslations(ChosenLanguage());
    print();
}

// Hands a batch without a window to the console front end beside the program, which needs no display.
int RunConsole(int& argc, char** argv) {
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        PrintTranslated(argc, argv, [&reason] {
            std::fputs(QCoreApplication::translate("CommandLine",
                                                   "quelvid: cannot find the program's own folder: %1\n")
                           .arg(reason)
                           .toLocal8Bit()
                           .constData(),
                       stderr);
        });
        return 3;
    }
    self[length] = '\0';
    std::string console(self);
    console = console.substr(0, console.rfind('/') + 1) + "quelvid-cli";
    ::execv(console.c_str(), argv);
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    PrintTranslated(argc, argv, [&console, &reason] {
        std::fputs(QCoreApplication::translate("CommandLine", "quelvid: cannot start %1: %2\n")
                       .arg(QString::fromLocal8Bit(console.c_str()), reason)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    });
    return 3;
}

} // namespace

int main(int argc, char** argv) {
    OpenClosedStandardStreams();
    // 0. The command line, read before anything needs a display: --help, --version and a wrong
    //    option answer at once. A Quelvid window already running in this session gets the files.
    const TCommandLine commandLine = ParseCommandLine(ArgumentsFromArgv(argc, argv));
    switch (commandLine.Action) {
    case TCommandLine::TAction::Help:
        PrintTranslated(argc, argv, [] { std::fputs(HelpText().toLocal8Bit().constData(), stdout); });
        return 0;
    case TCommandLine::TAction::Version:
        std::fputs(VersionText(QStringLiteral(QUELVID_VERSION)).toLocal8Bit().constData(), stdout);
        return 0;
    case TCommandLine::TAction::Error:
        // The error was put into words by the parser, before the translation was there: again.
        PrintTranslated(argc, argv, [&] {
            const TCommandLine again = ParseCommandLine(ArgumentsFromArgv(argc, argv));
            std::fputs(
                (QCoreApplication::translate("CommandLine", "quelvid: %1\n").arg(again.Error) + UsageText())
                    .toLocal8Bit()
                    .constData(),
                stderr);
        });
        return 2;
    case TCommandLine::TAction::Console:
        return RunConsole(argc, argv);
    case TCommandLine::TAction::Run:
        break;
    }
    const QStringList files = AbsoluteFileNames(commandLine.Files, CurrentFolder());
    TSingleInstance instance;
    QString error;
    switch (instance.HandOver(files, &error)) {
    case TSingleInstance::THandOver::HandedOver:
        return 0;
    case TSingleInstance::THandOver::Failed:
        PrintTranslated(argc, argv, [&error] {
            std::fputs(QCoreApplication::translate("CommandLine", "quelvid: %1\n")
                           .arg(error)
                           .toLocal8Bit()
                           .constData(),
                       stderr);
        });
        return 1;
    case TSingleInstance::THandOver::NoneRunning:
        break;
    }

    // 1. The application object and its title.
    TQuelvidApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelvid"));
    QApplication::setApplicationVersion(QStringLiteral(QUELVID_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.quelvid.Quelvid"));
    InstallTranslations(ChosenLanguage());
    QApplication::setWindowIcon(ApplicationIcon());
    InstallSignalHandlers();
    UseDesktopSeams();
    // Screen readers learn the painted controls' names, roles, states and actions from here.
    QAccessible::installFactory(QuelvidAccessibleFactory);
    // 2. The splash stays up for one second while messages are handled; meanwhile the main window's
    //    pictures and fonts are loaded.
    ShowSplash(1000, GetTickCount, PreloadMainWindow);
    // 3. The main window; its creation handler builds the controller. It is not shown yet.
    auto* window = new TmainDlg();
    // 4. The splash goes.
    HideSplash();
    // 5. The event loop shows the main window and returns when it has been closed. From now on a
    //    later start raises this window and hands its files to it.
    window->show();
    // Queued: the Add Files dialog runs its own event loop, which must not run inside the socket's
    // handler.
    QObject::connect(
        &instance, &TSingleInstance::FilesReceived, window,
        [window](const QStringList& handed) {
            RaiseWindow(window);
            OpenFiles(window, handed);
        },
        Qt::QueuedConnection);
    if (!instance.SocketPath().isEmpty() && !instance.Listen(&error))
        std::fputs(QCoreApplication::translate("CommandLine",
                                               "quelvid: later starts will open a window of their own: %1\n")
                       .arg(error)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    // The list and the runs' outcomes are kept on disk while the window is open. A list left over
    // by a session that nobody closed comes back before the files of the command line are added.
    TSessionKeeper keeper(window->VirtualStringTree1);
    if (!keeper.Open())
        std::fputs(QCoreApplication::translate(
                       "CommandLine",
                       "quelvid: the list is not kept in %1 (another Quelvid window uses it, or it "
                       "cannot be written)\n")
                       .arg(keeper.Folder())
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    QTimer::singleShot(0, window, [window, files, &keeper] {
        Guarded([window, &keeper] {
            if (TUIHook* hook = window->UIHook(); hook && keeper.Active())
                hook->KeepSession(&keeper);
        })();
        OpenFiles(window, files);
    });
    const int result = application.exec();
    instance.Close();
    // A close that was chosen: nothing is left to take up again.
    keeper.Close();
    if (TUIHook* hook = window->UIHook())
        hook->KeepSession(nullptr);
    delete window;
    return result;
}
