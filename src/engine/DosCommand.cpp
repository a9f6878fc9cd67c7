#include "engine/DosCommand.h"

#include "platform/dialogSeam.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <set>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

// A stopped child's group first gets SIGTERM (ffmpeg then closes a valid, shorter file) and SIGKILL
// only when something of it is still alive after this grace period.
constexpr int TERMINATE_GRACE_MS = 2000;
constexpr int KILL_WAIT_MS = 5000;
// Only while a time-out limit is set does the worker wake without a reason, to look at the counters.
constexpr int TIMEOUT_POLL_MS = 1000;
// Without a pidfd (a kernel older than 5.3) or an eventfd, the child's end or a Stop cannot wake the
// worker.
constexpr int POLL_MS_WITHOUT_PIDFD = 50;
// While a group member other than the child lingers after the child's end, it is looked at this often.
constexpr int LEFTOVER_POLL_MS = 10;
// The pipe holds this much, so that one read takes what a fast child writes meanwhile.
constexpr int PIPE_SIZE = 1 << 20;

QMutex& workersMutex() {
    static QMutex mutex;
    return mutex;
}
std::set<TDosThread*>& liveWorkers() {
    static std::set<TDosThread*> workers;
    return workers;
}

void detach(TDosRunLink& link) {
    link.Runner = nullptr;
    link.StopRequested = true;
    {
        QMutexLocker locker(&link.Mutex);
        link.Detached = true;
        link.HandedOff.wakeAll();
    }
    link.TerminateChild();
    link.Wake();
}

QString applicationTitle() {
    // A program with a window names itself by its display name, a property of its application object.
    const QCoreApplication* application = QCoreApplication::instance();
    const QString shown =
        application ? application->property("applicationDisplayName").toString() : QString();
    return shown.isEmpty() ? QCoreApplication::applicationName() : shown;
}

qint64 monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void closeFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Moves a descriptor above the standard ones, so that the child's dup2 calls never clobber it.
int aboveStandardFds(int fd) {
    if (fd < 0 || fd > 2)
        return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return moved;
}

// The program to execute: a name with a '/' as it stands, a bare name looked up on PATH.
QByteArray programPath(const QString& program) {
    if (program.isEmpty())
        return {};
    if (program.contains(u'/'))
        return QFile::encodeName(program);
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? QByteArray() : QFile::encodeName(found);
}

// In the child between vfork and exec: async-signal-safe system calls only, and nothing written to
// the memory it shares with the program.
[[noreturn]] void execChild(const char* program, char* const* argv, pid_t parent, int input, int output,
                            int errorReport) {
    ::setpgid(0, 0);
    // The kernel ends the child when the thread that started it dies; if the parent died before this
    // took effect, the child has already been handed to another process and ends itself.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent)
        ::_exit(127);
    ::dup2(input, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    // The child starts with default signal handling whatever the program ignores or blocks.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) {
        if (sig != SIGKILL && sig != SIGSTOP)
            ::sigaction(sig, &byDefault, nullptr);
    }
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC); // nothing else of the program leaks into the child
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(program, argv, environ);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(errorReport, &error, sizeof error);
    ::_exit(127);
}

// Kept out of line so that nothing of the caller's frame is live across vfork.
[[gnu::noinline]] pid_t spawnChild(const char* program, char* const* argv, int input, int output,
                                   int errorReport) {
    const pid_t parent = ::getpid();
    const pid_t pid = ::vfork();
    if (pid == 0)
        execChild(program, argv, parent, input, output, errorReport);
    return pid;
}

} // namespace

TDosRunLink::TDosRunLink() : WakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

TDosRunLink::~TDosRunLink() {
    if (WakeFd >= 0)
        ::close(WakeFd);
}

// While the child is unreaped its process id, and with it its group's id, cannot be given to another
// process, so the signal cannot reach a stranger.
void TDosRunLink::TerminateChild() {
    QMutexLocker locker(&Mutex);
    if (Group > 0 && !Terminated) {
        ::kill(-Group, SIGTERM);
        Terminated = true;
    }
}

void TDosRunLink::Wake() {
    if (WakeFd >= 0) {
        const quint64 one = 1;
        [[maybe_unused]] const ssize_t written = ::write(WakeFd, &one, sizeof one);
    }
}

quint32 ShowWindowValue(TShowWindow showWindow) {
    static constexpr quint32 values[] = {0, 3, 6, 9, 5, 10, 3, 2, 7, 8, 4, 1};
    return values[showWindow];
}

quint32 CreationFlagValue(TCreationFlag creationFlag) {
    static constexpr quint32 values[] = {0x4000000, 0x10, 0x200, 0x800, 0x1000, 0x4, 0x400, 0x1, 0x2, 0x8};
    return values[creationFlag];
}

// ---------------------------------------------------------------------------------------------------

TProcessTimer::TProcessTimer(QObject* owner)
    : QTimer(owner), FCounters(std::make_shared<TProcessCounters>()) {
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, [this] {
        ++FCounters->SinceBeginning;
        ++FCounters->SinceLastOutput;
    });
}

void TProcessTimer::StartCounting() {
    setInterval(1000);
    FCounters->SinceBeginning = 0;
    FCounters->SinceLastOutput = 0;
    start();
}

void TProcessTimer::StopCounting() {
    stop();
}

// ---------------------------------------------------------------------------------------------------

TDosThread::TDosThread(const TSettings& settings, std::shared_ptr<TDosRunLink> link,
                       std::shared_ptr<TProcessCounters> counters)
    : FSettings(settings), FLink(std::move(link)), FCounters(std::move(counters)) {
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    QMutexLocker locker(&workersMutex());
    liveWorkers().insert(this);
}

TDosThread::~TDosThread() {
    QMutexLocker locker(&workersMutex());
    liveWorkers().erase(this);
}

void TDosThread::EndAllWorkers() {
    std::vector<TDosThread*> workers;
    {
        QMutexLocker locker(&workersMutex());
        workers.assign(liveWorkers().begin(), liveWorkers().end());
    }
    for (TDosThread* worker : workers)
        detach(*worker->FLink);
    for (TDosThread* worker : workers)
        worker->wait(TERMINATE_GRACE_MS + 2 * KILL_WAIT_MS);
}

bool TDosThread::TimedOut() const {
    return (FSettings.MaxTimeAfterBeginning > 0 &&
            FCounters->SinceBeginning.load() > FSettings.MaxTimeAfterBeginning) ||
           (FSettings.MaxTimeAfterLastOutput > 0 &&
            FCounters->SinceLastOutput.load() > FSettings.MaxTimeAfterLastOutput);
}

void TDosThread::StartChild(const QStringList& argv) {
    const QByteArray program = argv.isEmpty() ? QByteArray() : programPath(argv.first());
    if (program.isEmpty())
        throw TCreateProcessError(QString::fromUtf8(FSettings.CommandLine) +
                                  QStringLiteral(" doesn't exist."));
    std::vector<QByteArray> words;
    words.reserve(size_t(argv.size()));
    for (const QString& word : argv)
        words.push_back(word.toUtf8());
    std::vector<char*> args;
    for (QByteArray& word : words)
        args.push_back(word.data());
    args.push_back(nullptr);

    int input = aboveStandardFds(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    int output[2] = {-1, -1};
    int report[2] = {-1, -1};
    if (input < 0 || ::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(report, O_CLOEXEC) != 0) {
        const int error = errno;
        closeFd(input);
        closeFd(output[0]);
        closeFd(output[1]);
        throw TCreatePipeError(
            QStringLiteral("Cannot create the pipes for %1: %2")
                .arg(QString::fromUtf8(FSettings.CommandLine), QString::fromLocal8Bit(std::strerror(error))));
    }
    for (int* fd : {&output[0], &output[1], &report[0], &report[1]})
        *fd = aboveStandardFds(*fd);
    ::fcntl(output[0], F_SETPIPE_SZ, PIPE_SIZE);

    // vfork: the child borrows the program's memory until exec instead of copying its page tables,
    // which costs milliseconds in a large program. No handler of the program may run in the child
    // before exec: signals wait until the child has reset them, and the worker's own mask comes back
    // right after.
    sigset_t all, previous;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid = spawnChild(program.constData(), args.data(), input, output[1], report[1]);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    closeFd(input);
    closeFd(output[1]);
    closeFd(report[1]);
    if (pid < 0) {
        closeFd(output[0]);
        closeFd(report[0]);
        throw TCreateProcessError(QString::fromUtf8(FSettings.CommandLine) +
                                  QStringLiteral(" doesn't exist."));
    }
    // Also from this side, so that the group exists before anything signals it.
    ::setpgid(pid, pid);
    FChild.Pid = pid;
    FChild.PidFd = int(::syscall(SYS_pidfd_open, pid, 0)); // close-on-exec by design
    FChild.Output = output[0];

    int execError = 0;
    ssize_t got;
    do
        got = ::read(report[0], &execError, sizeof execError);
    while (got < 0 && errno == EINTR);
    closeFd(report[0]);
    if (got > 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        FChild.Pid = -1;
        closeFd(FChild.PidFd);
        closeFd(FChild.Output);
        throw TCreateProcessError(QString::fromUtf8(FSettings.CommandLine) +
                                  QStringLiteral(" doesn't exist."));
    }
    ::fcntl(FChild.Output, F_SETFL, ::fcntl(FChild.Output, F_GETFL) | O_NONBLOCK);
    FOutputOpen = true;
}

// Whether the child has ended, without reaping it: while it is unreaped its process id, and with it
// its group's id, cannot be given to another process. A child that died of a signal never counts as 0.
bool TDosThread::ChildEnded(int* exitCode) {
    siginfo_t info{};
    if (::waitid(P_PID, id_t(FChild.Pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
        if (errno == EINTR)
            return false;
        *exitCode = 255; // reaped behind our back: it cannot be running, and it did not succeed
        return true;
    }
    if (info.si_pid != FChild.Pid)
        return false;
    *exitCode = info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
    return true;
}

// Takes everything waiting in the pipe (the buffer doubles while a read fills it, and never
// shrinks), and splits and hands it off as one piece when asked to. A read that leaves room in the
// buffer has emptied the pipe, so a wake costs one read as a rule. False once the pipe has no
// writer left.
bool TDosThread::ReadOutput(bool split) {
    if (split)
        WaitForLines();
    qsizetype got = 0;
    bool open = true;
    for (;;) {
        if (got == FBuffer.size())
            FBuffer.resize(FBuffer.size() * 2);
        const ssize_t r = ::read(FChild.Output, FBuffer.data() + got, size_t(FBuffer.size() - got));
        if (r > 0) {
            got += qsizetype(r);
            if (got < FBuffer.size())
                break;
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        open = r < 0 && errno == EAGAIN;
        break;
    }
    if (split && got > 0) {
        Split(FBuffer.constData(), got);
        HandOffLines();
    }
    return open;
}

// Sleeps until the child writes or ends, a Stop or the runner's end wakes us, or the time is up. Says
// whether the child may have ended and whether its output has something to read (or its end).
void TDosThread::WaitReadable(int timeoutMs, bool* childReady, bool* outputReady) {
    pollfd fds[3];
    nfds_t count = 0;
    fds[count++] = {FLink->WakeFd, POLLIN, 0};
    const nfds_t child = FChild.PidFd >= 0 ? count++ : 0;
    if (child)
        fds[child] = {FChild.PidFd, POLLIN, 0};
    if ((!child || FLink->WakeFd < 0) && (timeoutMs < 0 || timeoutMs > POLL_MS_WITHOUT_PIDFD))
        timeoutMs = POLL_MS_WITHOUT_PIDFD;
    const nfds_t output = FOutputOpen ? count++ : 0;
    if (output)
        fds[output] = {FChild.Output, POLLIN, 0};
    const int ready = ::poll(fds, count, timeoutMs);
    if (ready > 0 && (fds[0].revents & POLLIN)) {
        quint64 wakes;
        [[maybe_unused]] const ssize_t got = ::read(FLink->WakeFd, &wakes, sizeof wakes);
    }
    *childReady = !child || (ready > 0 && fds[child].revents != 0);
    *outputReady = output && ready > 0 && fds[output].revents != 0;
}

// Waits for the child's end; a stopped child that outlasts the grace period gets SIGKILL with its
// group. What it still writes meanwhile is read and dropped, so a full pipe never holds it up.
void TDosThread::WaitForChild(bool stopped) {
    for (;;) {
        int exitCode = 0;
        if (ChildEnded(&exitCode))
            break;
        int timeoutMs = -1;
        if (stopped && FTerminatedAt >= 0) {
            const qint64 left = FTerminatedAt + TERMINATE_GRACE_MS - monotonicMs();
            if (left <= 0) {
                ::kill(-FChild.Pid, SIGKILL);
                FTerminatedAt = -1; // no second grace period
                continue;
            }
            timeoutMs = int(left);
        }
        bool childReady = false, outputReady = false;
        WaitReadable(timeoutMs, &childReady, &outputReady);
        if (outputReady)
            FOutputOpen = ReadOutput(false);
    }
}

// What the child left of its group after its own end (a wrapper's children) goes as well: SIGTERM,
// and SIGKILL when it is still there after the grace period.
void TDosThread::EndGroupLeftovers(bool stopped) {
    const pid_t group = FChild.Pid;
    if (::kill(-group, 0) != 0)
        return;
    if (FTerminatedAt < 0 && !stopped) {
        ::kill(-group, SIGTERM);
        FTerminatedAt = monotonicMs();
    }
    const qint64 graceEnd = (FTerminatedAt >= 0 ? FTerminatedAt : monotonicMs()) + TERMINATE_GRACE_MS;
    while (::kill(-group, 0) == 0 && monotonicMs() < graceEnd)
        ::poll(nullptr, 0, LEFTOVER_POLL_MS);
    if (::kill(-group, SIGKILL) != 0)
        return;
    const qint64 killEnd = monotonicMs() + KILL_WAIT_MS;
    while (::kill(-group, 0) == 0 && monotonicMs() < killEnd)
        ::poll(nullptr, 0, LEFTOVER_POLL_MS);
}

void TDosThread::run() {
    quint32 exitCode = DOS_COMMAND_NOT_STARTED;
    QString errorMessage;
    bool stopped = false;
    try {
        const QStringList argv = FSettings.Arguments.isEmpty()
                                     ? QProcess::splitCommand(QString::fromUtf8(FSettings.CommandLine))
                                     : FSettings.Arguments;
        FBuffer.resize(1024);
        StartChild(argv);
        exitCode = STILL_ACTIVE;
        {
            QMutexLocker locker(&FLink->Mutex);
            FLink->Group = FChild.Pid;
        }
        const bool limited = FSettings.MaxTimeAfterBeginning > 0 || FSettings.MaxTimeAfterLastOutput > 0;
        bool childReady = true, outputReady = true;
        for (;;) {
            // The end is sampled before the pipe is read, so the loop leaves only after a read that
            // took everything the child wrote. Between wakes, only what the wait reported is looked at.
            int childExitCode = 0;
            const bool ended = childReady && ChildEnded(&childExitCode);
            if (FOutputOpen && (outputReady || ended))
                FOutputOpen = ReadOutput(true);
            if (ended) {
                QMutexLocker locker(&FLink->Mutex);
                stopped = FLink->Terminated; // ended by a Stop's SIGTERM, not by itself
                if (!stopped)
                    exitCode = quint32(childExitCode);
                break;
            }
            if (FLink->StopRequested || TimedOut()) {
                stopped = true;
                break;
            }
            WaitReadable(limited ? TIMEOUT_POLL_MS : -1, &childReady, &outputReady);
        }
    } catch (const EDosCommandError& e) {
        errorMessage = e.message();
    } catch (...) {
        // Any other failure: the run still ends with its end event, and nothing is shown.
        stopped = FChild.Pid > 0;
    }

    if (FChild.Pid > 0) {
        if (stopped) {
            // SIGTERM exactly once (a Stop may have sent it already): ffmpeg takes a second one as
            // "exit immediately" and then leaves its output file without an index.
            FLink->TerminateChild();
            FTerminatedAt = monotonicMs();
        }
        try {
            if (!FPendingLine.isEmpty()) {
                Deliver(FPendingLine, otBeginningOfLine);
                HandOffLines(true);
            }
        } catch (...) {
        }
        WaitForChild(stopped);
        {
            QMutexLocker locker(&FLink->Mutex);
            FLink->Group = -1;
        }
        int status = 0;
        ::waitpid(FChild.Pid, &status, 0);
        EndGroupLeftovers(stopped);
        closeFd(FChild.PidFd);
        closeFd(FChild.Output);
        FChild.Pid = -1;
    }
    FBuffer = QByteArray();

    const std::shared_ptr<TDosRunLink> link = FLink;
    HandOff([link, exitCode, errorMessage] {
        TDosCommand* runner = link->Runner;
        if (!runner)
            return;
        if (runner->FLatest == link.get() && runner->FTimer)
            runner->FTimer->StopCounting();
        runner->FLastStartError = errorMessage;
        if (link->OnTerminated) {
            try {
                link->OnTerminated(runner, exitCode);
            } catch (...) {
            }
        }
        if (link->Runner) // the handler may have freed the runner
            link->Runner->RunEnded(link);
    });

    // The error box comes after the end event, on the main thread, and only while someone is there to
    // see it. It does not hold up the worker.
    if (!errorMessage.isEmpty() && !FLink->Detached && QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [link, errorMessage] {
                if (link->Detached)
                    return;
                Dialogs().ShowMessage(nullptr, errorMessage, applicationTitle(), TDialogSeam::miCritical);
            },
            Qt::QueuedConnection);
    }
}

void TDosThread::Split(const char* data, qsizetype size) {
    if (FLink->StopRequested)
        return; // what a stopped child still writes is not delivered
    FBatch.reserve(FBatch.size() + 2 +
                   size_t(std::count_if(data, data + size, [](char c) { return c == '\n' || c == '\r'; })));
    QByteArray line = std::move(FPendingLine);
    FPendingLine = QByteArray();
    bool lastWasCR = false;
    qsizetype i = 0;
    while (i < size) {
        qsizetype j = i;
        while (j < size && data[j] != '\0' && data[j] != '\r' && data[j] != '\n')
            ++j;
        if (j > i) {
            // A line that would grow past the bound goes on as a beginning, and is let go.
            while (line.size() + (j - i) > MAX_PENDING_LINE) {
                const qsizetype room = MAX_PENDING_LINE - line.size();
                line.append(data + i, room);
                i += room;
                Deliver(std::exchange(line, QByteArray()), otBeginningOfLine);
            }
            line.append(data + i, j - i);
            lastWasCR = false;
            i = j;
            continue;
        }
        if (FLink->StopRequested)
            break;
        const char c = data[i];
        lastWasCR = c == '\r';
        if (c == '\0') {
            ++i;
        } else if (c == '\n' && i == 0 && FPreviousReadEndedWithCR) {
            ++i; // completes a CR LF pair split between two reads
        } else if (c == '\r' && i + 1 < size && data[i + 1] == '\n') {
            FReturnCode = rcCRLF;
            Deliver(std::exchange(line, QByteArray()), otEntireLine);
            lastWasCR = false;
            i += 2;
        } else {
            FReturnCode = rcLF;
            Deliver(std::exchange(line, QByteArray()), otEntireLine);
            ++i;
        }
    }
    FPreviousReadEndedWithCR = lastWasCR;
    FPendingLine = line;
    if (!line.isEmpty())
        Deliver(line, otBeginningOfLine);
}

void TDosThread::Deliver(QByteArray line, TOutputType type) {
    FBatch.push_back(TLine{std::move(line), type, FReturnCode});
}

void TDosThread::HandOffLines(bool final) {
    if (FBatch.empty())
        return;
    FCounters->SinceLastOutput = 0;
    const std::shared_ptr<TDosRunLink> link = FLink;
    auto batch = std::make_shared<std::vector<TLine>>(std::move(FBatch));
    FBatch = {};
    // One hand-off per read: the handlers still see one line at a time, in order, with
    // OutputReturnCode describing the line being handled. A Stop ends the delivery of a read's lines;
    // the text still pending at the end of the run is delivered all the same. The worker waits for
    // the handlers before it reads the child's output again (so the child still waits for a slow
    // handler once the pipe is full) or hands off anything else, not right away: while they run,
    // it sleeps in its wait for the child, and a read's lines cost it one wake instead of two.
    auto deliver = [link, batch, final] {
        for (const TLine& line : *batch) {
            TDosCommand* runner = link->Runner;
            if (!runner || (link->StopRequested && !final))
                return;
            if (line.Type == otEntireLine)
                runner->FOutputReturnCode = line.ReturnCode;
            if (link->OnNewLine) {
                try {
                    link->OnNewLine(runner, line.Text, line.Type);
                } catch (...) {
                }
            }
        }
    };
    if (final) {
        HandOff(std::move(deliver));
        return;
    }
    WaitForLines();
    quint64 ticket = 0;
    if (Post(std::move(deliver), &ticket))
        FLinesInFlight = ticket;
}

void TDosThread::WaitForLines() {
    if (FLinesInFlight == 0)
        return;
    WaitHandedOff(FLinesInFlight);
    FLinesInFlight = 0;
}

bool TDosThread::HandOff(std::function<void()> onMainThread) {
    quint64 ticket = 0;
    return Post(std::move(onMainThread), &ticket) && WaitHandedOff(ticket);
}

bool TDosThread::Post(std::function<void()> onMainThread, quint64* ticket) {
    QObject* mainContext = QCoreApplication::instance();
    {
        QMutexLocker locker(&FLink->Mutex);
        if (FLink->Detached || !mainContext)
            return false;
        *ticket = ++FLink->Posted;
    }
    const std::shared_ptr<TDosRunLink> link = FLink;
    QMetaObject::invokeMethod(
        mainContext,
        [link, ticket = *ticket, work = std::move(onMainThread)] {
            work();
            {
                QMutexLocker locker(&link->Mutex);
                link->Done = ticket;
            }
            // Woken after the lock is let go, so the worker does not wake only to wait for it.
            link->HandedOff.wakeAll();
        },
        Qt::QueuedConnection);
    return true;
}

bool TDosThread::WaitHandedOff(quint64 ticket) {
    // Never wait for a main thread that has let go of this run: the runner's destruction wakes us.
    QMutexLocker locker(&FLink->Mutex);
    while (FLink->Done < ticket && !FLink->Detached)
        FLink->HandedOff.wait(&FLink->Mutex);
    return !FLink->Detached;
}

// ---------------------------------------------------------------------------------------------------

TDosCommand::TDosCommand(QObject* owner) : QObject(owner) {
    static const bool postRoutineAdded = [] {
        qAddPostRoutine(&TDosThread::EndAllWorkers);
        return true;
    }();
    Q_UNUSED(postRoutineAdded);
}

TDosCommand::~TDosCommand() {
    Stop();
    for (const std::shared_ptr<TDosRunLink>& link : FRuns)
        detach(*link);
    FRuns.clear();
    delete FTimer;
    FTimer = nullptr;
}

void TDosCommand::Execute() {
    if (CommandLine.isEmpty())
        return;
    Stop();
    if (!FTimer)
        FTimer = new TProcessTimer(this);

    auto link = std::make_shared<TDosRunLink>();
    link->Runner = this;
    link->OnNewLine = OnNewLine;
    link->OnTerminated = OnTerminated;
    FLastStartError.clear();
    FRuns.push_back(link);
    FCurrent = link;
    FLatest = link.get();

    TDosThread::TSettings settings;
    settings.CommandLine = CommandLine;
    settings.Arguments = Arguments;
    settings.MaxTimeAfterBeginning = MaxTimeAfterBeginning;
    settings.MaxTimeAfterLastOutput = MaxTimeAfterLastOutput;
    settings.ShowWindow = ShowWindow;
    settings.CreationFlag = CreationFlag;
    settings.PriorityClass = FPriorityClass;

    FTimer->StartCounting();
    auto* worker = new TDosThread(settings, link, FTimer->Counters());
    worker->start();
}

void TDosCommand::Stop() {
    if (!FCurrent)
        return;
    FCurrent->StopRequested = true;
    FCurrent->TerminateChild();
    FCurrent->Wake();
    FCurrent.reset();
}

void TDosCommand::StopAll() {
    TDosThread::EndAllWorkers();
}

void TDosCommand::RunEnded(const std::shared_ptr<TDosRunLink>& link) {
    if (FCurrent == link)
        FCurrent.reset();
    FRuns.erase(std::remove(FRuns.begin(), FRuns.end(), link), FRuns.end());
}
