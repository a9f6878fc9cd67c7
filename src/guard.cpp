// quelvid-guard: stands between the program and one child it runs (an encoder, or a wrapper script of
// one), so that the child is ended the same careful way whatever becomes of the program.
//
//   quelvid-guard <report fd> <output fd> <grace ms> <kill wait ms> <program> <argv[0]> [arguments...]
//
// The guard starts the program in a process group of its own, with the guard's standard input, output
// and error and default signal handling, and exits with the child's exit code (128 + the signal's
// number when a signal ended it) once the child and everything of its group have gone.
//
// SIGTERM to the guard (from the program's Stop, or from the kernel when the program's thread that
// started the guard dies, which a killed program makes happen once per thread) asks it to end the
// child: the child's group gets exactly one SIGTERM, however many the guard receives (ffmpeg takes a
// second one as "exit at once" and leaves its file without its index), and SIGKILL once the grace
// period has passed with something of it still running. What the child leaves of its group when it
// ends by itself goes the same way. The guard adopts the group's orphans and reaps them, so a member
// that has ended never counts as running.
//
// GuardPauseSignal (engine/processGroup.h), queued with the value 1, pauses the child: its whole group
// gets SIGSTOP; with the value 0 it resumes them (SIGCONT). Every SIGTERM the guard sends the group is
// followed by SIGCONT, so that a paused group still gets it and closes its files; and the program
// follows each of its own requests with SIGCONT to the guard, so that a guard stopped by someone else
// carries on with them, in the order they were sent.
//
// <report fd> is written, once the child has been started, the errno of a failed start or 0, and once
// the child and its group have gone a TGuardEndReport (engine/processGroup.h): how the child ended
// (the signal, and whether the kernel's OOM killer sent it) and the child's own peak resident set.
// That peak is the guard's to measure: the kernel counts the memory a process had before it executed
// a program into that program's peak, and the guard was started from the program's large process
// while its child is started from the small guard.
// <output fd> is the caller's end of the pipe that the child writes to: once the caller is gone, the
// guard reads and drops what the child still writes, so that the child neither dies of SIGPIPE nor
// waits on a full pipe while it closes its file.
// A single thread and no Qt: the guard costs an exec of a small program, not a copy of the caller.

#include "engine/processGroup.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// While the child's group outlives the child, it is looked at this often.
constexpr int LEFTOVER_POLL_MS = 10;
// The exit code of a guard that could not start the child.
constexpr int NOT_STARTED = 127;

long long monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

void report(int fd, int error) {
    [[maybe_unused]] const ssize_t written = ::write(fd, &error, sizeof error);
}

// In the child between vfork and exec: async-signal-safe system calls only, and nothing written to
// the memory it shares with the guard.
[[noreturn]] void execChild(const char* program, char* const* argv, pid_t guard, const sigset_t& mask,
                            int errorFd) {
    ::setpgid(0, 0);
    // Should the guard itself be killed, the child still gets its SIGTERM.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != guard)
        ::_exit(NOT_STARTED);
    ::sigprocmask(SIG_SETMASK, &mask, nullptr);
    ::execve(program, argv, environ);
    report(errorFd, errno);
    ::_exit(NOT_STARTED);
}

[[gnu::noinline]] pid_t spawnChild(const char* program, char* const* argv, const sigset_t& mask,
                                   int errorFd) {
    const pid_t guard = ::getpid();
    const pid_t pid = ::vfork();
    if (pid == 0)
        execChild(program, argv, guard, mask, errorFd);
    return pid;
}

int number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 0 && value < 1000000 ? int(value) : -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        static const char usage[] =
            "usage: quelvid-guard <report fd> <output fd> <grace ms> <kill wait ms> <program> <argv[0]> "
            "[arguments...]\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, usage, sizeof usage - 1);
        return 2;
    }
    const int reportFd = number(argv[1]);
    int outputFd = number(argv[2]);
    const int graceMs = number(argv[3]);
    const int killWaitMs = number(argv[4]);
    if (reportFd < 0 || outputFd < 0 || graceMs < 0 || killWaitMs < 0)
        return 2;
    ::fcntl(reportFd, F_SETFD, FD_CLOEXEC);
    ::fcntl(outputFd, F_SETFD, FD_CLOEXEC);
    ::fcntl(outputFd, F_SETFL, ::fcntl(outputFd, F_GETFL) | O_NONBLOCK);
    const pid_t caller = ::getppid();

    // SIGTERM, SIGCHLD and the pause requests arrive through a descriptor, so the guard never runs a
    // handler.
    const int pauseSignal = GuardPauseSignal();
    sigset_t handled, previous;
    ::sigemptyset(&handled);
    ::sigaddset(&handled, SIGTERM);
    ::sigaddset(&handled, SIGCHLD);
    ::sigaddset(&handled, pauseSignal);
    ::sigprocmask(SIG_BLOCK, &handled, &previous);
    const int signals = ::signalfd(-1, &handled, SFD_CLOEXEC | SFD_NONBLOCK);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const long long oomKillsBefore = OomKillCount();

    // The child's failed exec is reported on a pipe of the guard's own: once vfork returns, the child
    // has either executed the program (and the pipe's end has closed) or written why not.
    int execError[2] = {-1, -1};
    if (signals < 0 || ::pipe2(execError, O_CLOEXEC) != 0) {
        report(reportFd, errno);
        return NOT_STARTED;
    }
    const pid_t child = spawnChild(argv[5], argv + 6, previous, execError[1]);
    ::close(execError[1]);
    if (child < 0) {
        report(reportFd, EAGAIN);
        return NOT_STARTED;
    }
    ::setpgid(child, child); // also from this side, so that the group exists before anything signals it
    // The group's SIGTERM, followed by SIGCONT: a stopped process takes its SIGTERM only once it
    // runs again.
    const auto terminate = [child] {
        ::kill(-child, SIGTERM);
        ::kill(-child, SIGCONT);
    };
    int startError = 0;
    if (::read(execError[0], &startError, sizeof startError) != ssize_t(sizeof startError))
        startError = 0;
    ::close(execError[0]);
    report(reportFd, startError);
    // The end's report must not kill the guard when the program has gone; the child has its own
    // signal handling already.
    ::signal(SIGPIPE, SIG_IGN);
    // The child holds the caller's pipe; the guard lets go of it, so that the pipe's end is the child's.
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }

    int exitCode = 128 + SIGKILL; // until the child is reaped
    TGuardEndReport end;
    end.Signal = SIGKILL;
    bool killedByGuard = false; // the child ended after the group's SIGKILL
    bool childEnded = false;
    long long terminatedAt = -1; // the group's SIGTERM; it is sent once
    long long killedAt = -1;     // the group's SIGKILL
    for (;;) {
        // Reaps the child, and whatever of its group was handed to the guard and has ended.
        for (;;) {
            int status = 0;
            struct rusage usage {};
            const pid_t ended = ::wait4(-1, &status, WNOHANG, &usage);
            if (ended <= 0)
                break;
            if (ended == child) {
                childEnded = true;
                exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                end.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
                end.PeakKiB = usage.ru_maxrss;
                killedByGuard = killedAt >= 0;
            }
        }
        // The group's id stays the child's while any member is left, reaped or not, so it cannot
        // reach a stranger. While the child itself runs, its group does: no need to look at every
        // process of the machine (which would cost each start a few milliseconds).
        const bool running = !childEnded || GroupHasRunningMember(child);
        if (childEnded && !running)
            break;
        const long long now = monotonicMs();
        if (childEnded && terminatedAt < 0) {
            terminate();
            terminatedAt = now;
        }
        if (terminatedAt >= 0 && killedAt < 0 && now >= terminatedAt + graceMs && running) {
            ::kill(-child, SIGKILL);
            killedAt = now;
        }
        if (killedAt >= 0 && now >= killedAt + killWaitMs)
            break; // what not even SIGKILL ends in time is given up on

        int timeoutMs = -1;
        if (killedAt >= 0 || terminatedAt >= 0) {
            const long long left = killedAt >= 0 ? killedAt + killWaitMs - now : terminatedAt + graceMs - now;
            timeoutMs = left > 0 ? int(left) : LEFTOVER_POLL_MS;
        }
        // A grandchild's end is not signalled to the guard: a group that outlives its leader is
        // looked at again and again.
        if (childEnded && (timeoutMs < 0 || timeoutMs > LEFTOVER_POLL_MS))
            timeoutMs = LEFTOVER_POLL_MS;
        // The caller is gone once the guard has been handed to another process.
        const bool draining = outputFd >= 0 && ::getppid() != caller;
        pollfd waits[2] = {{signals, POLLIN, 0}, {outputFd, POLLIN, 0}};
        if (::poll(waits, draining ? 2 : 1, timeoutMs) <= 0)
            continue;
        if (draining && waits[1].revents != 0) {
            char dropped[65536];
            ssize_t got;
            while ((got = ::read(outputFd, dropped, sizeof dropped)) > 0) {
            }
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
                ::close(outputFd); // no writer is left
                outputFd = -1;
            }
        }
        signalfd_siginfo info;
        while (::read(signals, &info, sizeof info) == ssize_t(sizeof info)) {
            if (info.ssi_signo == SIGTERM && terminatedAt < 0) {
                terminate();
                terminatedAt = monotonicMs();
            } else if (int(info.ssi_signo) == pauseSignal && terminatedAt < 0 && !childEnded) {
                // Once the group has had its SIGTERM it runs on until it has closed its files.
                ::kill(-child, info.ssi_int != 0 ? SIGSTOP : SIGCONT);
            }
        }
    }
    const long long oomKillsAfter = OomKillCount();
    end.OutOfMemory = childEnded && end.Signal == SIGKILL && !killedByGuard && oomKillsBefore >= 0 &&
                      oomKillsAfter > oomKillsBefore;
    [[maybe_unused]] const ssize_t written = ::write(reportFd, &end, sizeof end);
    ::close(reportFd);
    return exitCode;
}
