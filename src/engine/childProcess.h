#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <QtGlobal>

// The operating-system side of one process-runner run: the child process, its process group, the
// pipe of its merged output, and the waits for any of them. Used by one thread at a time; only
// TWakeEvent::Signal and TerminateGroup may be called from other threads.

// A stopped child's group first gets SIGTERM (ffmpeg then closes a valid, shorter file) and SIGKILL
// only when something of it is still alive after this grace period.
constexpr int TERMINATE_GRACE_MS = 2000;
// How long a group is waited for after its SIGKILL.
constexpr int KILL_WAIT_MS = 5000;

// Sends the process group `group` SIGTERM, and SIGCONT after it, so that a paused group (or a stopped
// guard) takes it too. The caller makes sure it is sent once, and only while the group's leader is
// unreaped: until then its process id, and with it the group's id, cannot be given to another
// process, so the signal cannot reach a stranger.
void TerminateGroup(int group);
// Pauses (SIGSTOP) or resumes (SIGCONT) the program a child runs, its whole process group: through
// the guard when `guarded` (which stops or continues its program's group itself, see quelvid-guard),
// else the child's group directly. The same care as TerminateGroup: only while the leader is unreaped.
void PauseGroup(int group, bool guarded, bool paused);

// The guard that stands between the program and each child it starts: quelvid-guard beside the
// program's executable. Empty when there is none; children are then started directly.
QString GuardProgram();
// Tests name another guard, or none (an empty text) to start children directly; ResetGuardProgram
// goes back to the one beside the executable.
void SetGuardProgram(const QString& program);
void ResetGuardProgram();

// Wakes a TChildProcess wait at once, from any thread (an eventfd).
class TWakeEvent {
public:
    TWakeEvent();
    ~TWakeEvent();
    TWakeEvent(const TWakeEvent&) = delete;
    TWakeEvent& operator=(const TWakeEvent&) = delete;

    void Signal();

private:
    friend class TChildProcess;
    void drain();

    const int fd_;
};

class TChildProcess {
public:
    enum TStartResult {
        srStarted,
        srNoPipes,    // the pipes could not be made (StartError() tells why)
        srNotStarted, // no program by that name, or it could not be executed
    };

    TChildProcess() = default;
    // Closes what is still open; it neither signals nor reaps a child (Reap does).
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    // Starts argv (program first; a bare name is looked up on PATH) without a shell, in a process
    // group of its own, with standard input on the null device, standard output and standard error
    // on one pipe, default signal handling, and nothing else of the program open. Returns once the
    // program has been executed, or has failed to be.
    //
    // With a guard (GuardProgram), the child of this object is the guard, alone in its group, and the
    // guard starts the program in a group of the program's own. SIGTERM to the guard's group ends the
    // program's group as TerminateGroup and WaitForEnd would (one SIGTERM, SIGKILL after the grace
    // period), and the guard exits with the program's exit code. The kernel sends the guard SIGTERM
    // when the calling thread dies, and again each time the guard is handed on to another thread of
    // a dying program: the guard passes only the first one on. Without a guard, the program itself
    // gets those signals.
    TStartResult Start(const QStringList& argv);
    // The errno of a srNoPipes start.
    int StartError() const { return startError_; }

    // The child's process id (the guard's, with a guard), which is also its group's id; -1 before
    // Start and after Reap.
    int Pid() const { return pid_; }
    // Whether the child is a guard that started the program (see Start).
    bool Guarded() const { return guarded_; }
    // Whether the child's output can still be read (it has a writer left).
    bool OutputOpen() const { return outputOpen_; }

    // Whether the child has ended, without reaping it. A child that died of a signal never counts
    // as 0.
    bool Ended(int* exitCode);
    // Takes everything waiting in the pipe; the text stays valid until the next Read. Notices the
    // pipe's end (OutputOpen).
    QByteArrayView Read();
    // Sleeps until the child writes or ends, `wake` is signalled, or timeoutMs (-1: no limit) has
    // passed. Says whether the child may have ended and whether its output has something to read
    // (or its end).
    void Wait(TWakeEvent& wake, int timeoutMs, bool* childReady, bool* outputReady);

    // The child's group has had its SIGTERM: from now on the wait for its end lasts at most the
    // grace period before SIGKILL.
    void GroupTerminated();
    // Waits for the child's end; a terminated group that outlasts the grace period gets SIGKILL (a
    // guard's group only once the guard should long have ended its program's).
    // What the child still writes meanwhile is read and dropped, so a full pipe never holds it up.
    void WaitForEnd(TWakeEvent& wake);
    // What the child and everything it waited for used, and how it ended, once it has been reaped.
    // With a guard, all but the CPU time are the guard's child's (the program's) own, as the guard
    // measured them.
    struct TUsage {
        qint64 PeakKiB = 0;       // the largest resident set of any of them; 0: not known
        double CpuSeconds = 0;    // user and system time of all of them together
        int Signal = 0;           // the signal that ended the program; 0 when it exited by itself
        bool OutOfMemory = false; // the kernel's OOM killer ended the program
    };
    const TUsage& Usage() const { return usage_; }
    // Reaps the ended child, ends what it left of its group (SIGTERM unless the group has had it
    // already, SIGKILL after the grace period) and closes everything. Once the child is reaped its
    // id may be given to another process: nothing may signal its group by that id any more.
    void Reap();

private:
    void close();
    void endGroupLeftovers();

    int pid_ = -1;
    int pidFd_ = -1;
    int output_ = -1; // our end of the child's merged stdout and stderr, non-blocking
    int report_ = -1; // our end of a guard's report pipe, for its end report; non-blocking
    long long oomKillsAtStart_ = -1;
    bool killSent_ = false; // the child's group got SIGKILL from here
    bool outputOpen_ = false;
    int startError_ = 0;
    QByteArray buffer_;
    qint64 terminatedAt_ = -1; // monotonic ms of the group's SIGTERM; -1 before it or after SIGKILL
    bool groupTerminated_ = false;
    bool guarded_ = false; // the child is a guard, which starts and ends the real one
    TUsage usage_;
};

// The peak resident set (VmHWM, KiB) of the program a child started: the guard's one child when
// `group` is a guard's, else the child `group` itself; 0 when it cannot be read (already ended).
// Reads /proc only; safe from any thread.
qint64 ProgramPeakKiB(int group, bool guarded);
