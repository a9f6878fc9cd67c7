#include "engine/childProcess.h"

#include "engine/processGroup.h"
#include "platform/pathNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Without a pidfd (a kernel older than 5.3) or an eventfd, the child's end or a wake cannot end a
// wait.
constexpr int POLL_MS_WITHOUT_PIDFD = 50;
// While a group member other than the child lingers after the child's end, it is looked at this often.
constexpr int LEFTOVER_POLL_MS = 10;
// The pipe holds this much, so that one read takes what a fast child writes meanwhile.
constexpr int PIPE_SIZE = 1 << 20;
// The read buffer's first size; it doubles while a read fills it.
constexpr qsizetype FIRST_BUFFER_SIZE = 1024;
// A guard ends its child's group itself, SIGKILL and the wait after it included; it is killed only
// when it outlasts all of that by this much.
constexpr int GUARD_SLACK_MS = 1000;
// The guard's file name, beside the program's executable.
const QString GUARD_NAME = QStringLiteral("quelvid-guard");

QMutex& guardMutex() {
    static QMutex mutex;
    return mutex;
}
bool guardOverridden = false;
QString guardOverride;

QString guardBesideTheExecutable() {
    // The executable's folder, also before the application object exists.
    const QString folder =
        QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath()
            : QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path();
    const QString guard = folder + u'/' + GUARD_NAME;
    return ::access(QFile::encodeName(guard).constData(), X_OK) == 0 ? guard : QString();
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
        return PathToBytes(program);
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? QByteArray() : QFile::encodeName(found);
}

// In the child between vfork and exec: async-signal-safe system calls only, and nothing written to
// the memory it shares with the program.
[[noreturn]] void execChild(const char* program, char* const* argv, pid_t parent, int input, int output,
                            int errorReport, int guardReader) {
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
    // A guard reports its own child's start through the report pipe, and keeps a reader on the
    // output pipe for when the program is gone.
    if (guardReader >= 0) {
        ::fcntl(errorReport, F_SETFD, 0);
        ::fcntl(guardReader, F_SETFD, 0);
    }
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
                                   int errorReport, int guardReader) {
    const pid_t parent = ::getpid();
    const pid_t pid = ::vfork();
    if (pid == 0)
        execChild(program, argv, parent, input, output, errorReport, guardReader);
    return pid;
}

} // namespace

void TerminateGroup(int group) {
    ::kill(-group, SIGTERM);
    ::kill(-group, SIGCONT);
}

void PauseGroup(int group, bool guarded, bool paused) {
    if (group <= 0)
        return;
    if (!guarded) {
        ::kill(-group, paused ? SIGSTOP : SIGCONT);
        return;
    }
    // The guard takes the requests in the order they were sent, also when it was stopped meanwhile.
    sigval value{};
    value.sival_int = paused ? 1 : 0;
    ::sigqueue(group, GuardPauseSignal(), value);
    ::kill(group, SIGCONT);
}

QString GuardProgram() {
    {
        QMutexLocker locker(&guardMutex());
        if (guardOverridden)
            return guardOverride;
    }
    static const QString beside = guardBesideTheExecutable();
    return beside;
}

void SetGuardProgram(const QString& program) {
    QMutexLocker locker(&guardMutex());
    guardOverridden = true;
    guardOverride = program;
}

void ResetGuardProgram() {
    QMutexLocker locker(&guardMutex());
    guardOverridden = false;
    guardOverride.clear();
}

TWakeEvent::TWakeEvent() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

TWakeEvent::~TWakeEvent() {
    if (fd_ >= 0)
        ::close(fd_);
}

void TWakeEvent::Signal() {
    if (fd_ >= 0) {
        const quint64 one = 1;
        [[maybe_unused]] const ssize_t written = ::write(fd_, &one, sizeof one);
    }
}

void TWakeEvent::drain() {
    quint64 wakes;
    [[maybe_unused]] const ssize_t got = ::read(fd_, &wakes, sizeof wakes);
}

// ---------------------------------------------------------------------------------------------------

TChildProcess::~TChildProcess() {
    close();
}

TChildProcess::TStartResult TChildProcess::Start(const QStringList& argv) {
    const QByteArray program = argv.isEmpty() ? QByteArray() : programPath(argv.first());
    if (program.isEmpty())
        return srNotStarted;
    const QString guard = GuardProgram();
    guarded_ = !guard.isEmpty();

    int input = aboveStandardFds(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    int output[2] = {-1, -1};
    int report[2] = {-1, -1};
    if (input < 0 || ::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(report, O_CLOEXEC) != 0) {
        startError_ = errno;
        closeFd(input);
        closeFd(output[0]);
        closeFd(output[1]);
        return srNoPipes;
    }
    for (int* fd : {&output[0], &output[1], &report[0], &report[1]})
        *fd = aboveStandardFds(*fd);
    ::fcntl(output[0], F_SETPIPE_SZ, PIPE_SIZE);

    // Through a guard: quelvid-guard <report fd> <output fd> <grace ms> <kill wait ms> <program>
    // <argv...>.
    std::vector<QByteArray> words;
    words.reserve(size_t(argv.size()) + 6);
    if (guarded_) {
        words.push_back(QFile::encodeName(guard));
        words.push_back(QByteArray::number(report[1]));
        words.push_back(QByteArray::number(output[0]));
        words.push_back(QByteArray::number(TERMINATE_GRACE_MS));
        words.push_back(QByteArray::number(KILL_WAIT_MS));
        words.push_back(program);
    }
    for (const QString& word : argv)
        words.push_back(PathToBytes(word)); // file names with their own bytes; other words as UTF-8
    std::vector<char*> args;
    args.reserve(words.size() + 1);
    for (QByteArray& word : words)
        args.push_back(word.data());
    args.push_back(nullptr);
    const char* executed = guarded_ ? words.front().constData() : program.constData();

    // vfork: the child borrows the program's memory until exec instead of copying its page tables,
    // which costs milliseconds in a large program. No handler of the program may run in the child
    // before exec: signals wait until the child has reset them, and the thread's own mask comes back
    // right after.
    oomKillsAtStart_ = guarded_ ? -1 : OomKillCount(); // a guard looks itself
    sigset_t all, previous;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid =
        spawnChild(executed, args.data(), input, output[1], report[1], guarded_ ? output[0] : -1);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    closeFd(input);
    closeFd(output[1]);
    closeFd(report[1]);
    if (pid < 0) {
        closeFd(output[0]);
        closeFd(report[0]);
        return srNotStarted;
    }
    // Also from this side, so that the group exists before anything signals it.
    ::setpgid(pid, pid);
    pid_ = pid;
    pidFd_ = int(::syscall(SYS_pidfd_open, pid, 0)); // close-on-exec by design
    output_ = output[0];

    // The child's failed exec writes its errno; a guard writes that of its own child's start, or 0,
    // and later its end report; a started child without a guard writes nothing at all.
    int execError = 0;
    ssize_t got;
    do
        got = ::read(report[0], &execError, sizeof execError);
    while (got < 0 && errno == EINTR);
    if (guarded_ && got == ssize_t(sizeof execError) && execError == 0) {
        report_ = report[0];
        ::fcntl(report_, F_SETFL, ::fcntl(report_, F_GETFL) | O_NONBLOCK);
    } else {
        closeFd(report[0]);
    }
    if (got > 0 && execError != 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid_ = -1;
        close();
        return srNotStarted;
    }
    ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
    outputOpen_ = true;
    buffer_.resize(FIRST_BUFFER_SIZE);
    return srStarted;
}

// While the child is unreaped its process id, and with it its group's id, cannot be given to another
// process.
bool TChildProcess::Ended(int* exitCode) {
    siginfo_t info{};
    if (::waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
        if (errno == EINTR)
            return false;
        *exitCode = 255; // reaped behind our back: it cannot be running, and it did not succeed
        return true;
    }
    if (info.si_pid != pid_)
        return false;
    *exitCode = info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
    return true;
}

// The buffer doubles while a read fills it, and never shrinks. A read that leaves room in the buffer
// has emptied the pipe, so a wake costs one read as a rule.
QByteArrayView TChildProcess::Read() {
    qsizetype got = 0;
    for (;;) {
        if (got == buffer_.size())
            buffer_.resize(buffer_.size() * 2);
        const ssize_t r = ::read(output_, buffer_.data() + got, size_t(buffer_.size() - got));
        if (r > 0) {
            got += qsizetype(r);
            if (got < buffer_.size())
                break;
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        outputOpen_ = r < 0 && errno == EAGAIN;
        break;
    }
    return QByteArrayView(buffer_.constData(), got);
}

void TChildProcess::Wait(TWakeEvent& wake, int timeoutMs, bool* childReady, bool* outputReady) {
    pollfd fds[3];
    nfds_t count = 0;
    fds[count++] = {wake.fd_, POLLIN, 0};
    const nfds_t child = pidFd_ >= 0 ? count++ : 0;
    if (child)
        fds[child] = {pidFd_, POLLIN, 0};
    if ((!child || wake.fd_ < 0) && (timeoutMs < 0 || timeoutMs > POLL_MS_WITHOUT_PIDFD))
        timeoutMs = POLL_MS_WITHOUT_PIDFD;
    const nfds_t output = outputOpen_ ? count++ : 0;
    if (output)
        fds[output] = {output_, POLLIN, 0};
    const int ready = ::poll(fds, count, timeoutMs);
    if (ready > 0 && (fds[0].revents & POLLIN))
        wake.drain();
    *childReady = !child || (ready > 0 && fds[child].revents != 0);
    *outputReady = output && ready > 0 && fds[output].revents != 0;
}

void TChildProcess::GroupTerminated() {
    groupTerminated_ = true;
    terminatedAt_ = monotonicMs();
}

void TChildProcess::WaitForEnd(TWakeEvent& wake) {
    for (;;) {
        int exitCode = 0;
        if (Ended(&exitCode))
            break;
        int timeoutMs = -1;
        if (terminatedAt_ >= 0) {
            // A guard gives its child the grace period and SIGKILL itself.
            const qint64 left = terminatedAt_ + TERMINATE_GRACE_MS +
                                (guarded_ ? KILL_WAIT_MS + GUARD_SLACK_MS : 0) - monotonicMs();
            if (left <= 0) {
                ::kill(-pid_, SIGKILL);
                killSent_ = true;
                terminatedAt_ = -1; // no second grace period
                continue;
            }
            timeoutMs = int(left);
        }
        bool childReady = false, outputReady = false;
        Wait(wake, timeoutMs, &childReady, &outputReady);
        if (outputReady)
            Read();
    }
}

void TChildProcess::Reap() {
    int status = 0;
    struct rusage usage {};
    usage_ = TUsage();
    // The guard's usage takes in the program it waited for: the program's CPU time. Its peak is not
    // the program's: a process started by vfork from this one counts this process's memory as its
    // own, so the guard measures the program it started and tells.
    if (::wait4(pid_, &status, 0, &usage) == pid_) {
        usage_.CpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                            double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        usage_.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        if (!guarded_) {
            usage_.PeakKiB = usage.ru_maxrss;
            const long long oomKills = OomKillCount();
            usage_.OutOfMemory = usage_.Signal == SIGKILL && !killSent_ && oomKillsAtStart_ >= 0 &&
                                 oomKills > oomKillsAtStart_;
        }
    }
    if (guarded_) {
        TGuardEndReport end;
        ssize_t got;
        do
            got = report_ >= 0 ? ::read(report_, &end, sizeof end) : -1;
        while (got < 0 && errno == EINTR);
        if (got == ssize_t(sizeof end) && end.Magic == TGuardEndReport::MAGIC) {
            usage_.PeakKiB = end.PeakKiB;
            usage_.Signal = end.Signal;
            usage_.OutOfMemory = end.OutOfMemory != 0;
        }
        // Without a report the guard itself was killed: how its program ended is not known, and
        // what the guard's own end says (the signal) stands.
    }
    endGroupLeftovers();
    close();
    pid_ = -1;
}

// What the child left of its group after its own end (a wrapper's children) goes as well: SIGTERM,
// and SIGKILL when it still runs after the grace period. A guard leaves nothing: it has done all
// that for its own child's group before it ended.
void TChildProcess::endGroupLeftovers() {
    const pid_t group = pid_;
    if (!GroupHasRunningMember(group))
        return;
    if (!groupTerminated_) {
        ::kill(-group, SIGTERM);
        ::kill(-group, SIGCONT); // a paused member takes its SIGTERM once it runs
        groupTerminated_ = true;
        terminatedAt_ = monotonicMs();
    }
    const qint64 graceEnd = (terminatedAt_ >= 0 ? terminatedAt_ : monotonicMs()) + TERMINATE_GRACE_MS;
    while (GroupHasRunningMember(group) && monotonicMs() < graceEnd)
        ::poll(nullptr, 0, LEFTOVER_POLL_MS);
    if (!GroupHasRunningMember(group) || ::kill(-group, SIGKILL) != 0)
        return;
    const qint64 killEnd = monotonicMs() + KILL_WAIT_MS;
    while (GroupHasRunningMember(group) && monotonicMs() < killEnd)
        ::poll(nullptr, 0, LEFTOVER_POLL_MS);
}

void TChildProcess::close() {
    closeFd(pidFd_);
    closeFd(report_);
    closeFd(output_);
    outputOpen_ = false;
    buffer_ = QByteArray();
}

qint64 ProgramPeakKiB(int group, bool guarded) {
    if (group <= 0)
        return 0;
    QByteArray pid = QByteArray::number(group);
    if (guarded) {
        // The guard has one child, the program, listed by the kernel under the guard's only thread.
        QFile children(QByteArrayLiteral("/proc/") + pid + QByteArrayLiteral("/task/") + pid +
                       QByteArrayLiteral("/children"));
        if (!children.open(QIODevice::ReadOnly))
            return 0;
        pid = children.readAll().trimmed();
        if (pid.isEmpty() || pid.contains(' '))
            return 0;
    }
    QFile status(QByteArrayLiteral("/proc/") + pid + QByteArrayLiteral("/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = status.readAll();
    const qsizetype at = text.indexOf("\nVmHWM:");
    if (at < 0)
        return 0;
    const qsizetype end = text.indexOf('\n', at + 1);
    QByteArray value = text.mid(at + 7, end < 0 ? -1 : end - at - 7).trimmed();
    value.chop(value.endsWith("kB") ? 2 : 0);
    return value.trimmed().toLongLong();
}
