#pragma once

#include "engine/childProcess.h"
#include "platform/errors.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// The process runner: starts one command line as a child process, captures its standard output and
// standard error through one pipe, splits the text into lines and reports every line and, at the end,
// the exit code to its owner. The waiting and reading happen on a worker thread, one per run; the
// events are raised on the main thread.
//
// The child never outlives its run or the program:
// - it runs in a process group of its own, and Stop, the time-outs and the runner's destruction end
//   the whole group (SIGTERM once, SIGKILL about 2 s later if anything of the group still runs);
// - it is started through quelvid-guard, a small program beside the executable that gets SIGTERM
//   from the kernel when the worker thread that started it dies (once per thread of a program that
//   is killed outright: SIGKILL, a crash) and ends the child's group the same way, with one SIGTERM,
//   so that the encoder still closes its file properly; without the guard, the child gets those
//   signals itself;
// - at a normal program end, destroying every runner (the batch driver's destructor does) ends every
//   child; TDosCommand::StopAll() does the same for whatever is still running and waits until every
//   child is gone. It also runs by itself when the QCoreApplication is destroyed.
// A program that turns SIGTERM, SIGINT or SIGHUP into a normal close needs nothing more.

enum TOutputType {
    otEntireLine,      // a complete line, its terminator removed
    otBeginningOfLine, // the text received so far of a line whose end has not arrived yet
};

enum TReturnCode {
    rcCRLF, // the last complete line ended with CR LF
    rcLF,   // the last complete line ended with a lone CR or a lone LF
};

// Show state requested for the child's window. Kept for compatibility; a Linux child has no window.
enum TShowWindow {
    swHIDE,
    swMAXIMIZE,
    swMINIMIZE,
    swRESTORE,
    swSHOW,
    swSHOWDEFAULT,
    swSHOWMAXIMIZED,
    swSHOWMINIMIZED,
    swSHOWMINNOACTIVE,
    swSHOWNA,
    swSHOWNOACTIVATE,
    swSHOWNORMAL,
};
// The Windows show-state value each member stands for.
quint32 ShowWindowValue(TShowWindow showWindow);

// Process-creation flag of the child. Kept for compatibility; it has no effect on Linux.
enum TCreationFlag {
    fCREATE_DEFAULT_ERROR_MODE,
    fCREATE_NEW_CONSOLE,
    fCREATE_NEW_PROCESS_GROUP,
    fCREATE_SEPARATE_WOW_VDM,
    fCREATE_SHARED_WOW_VDM,
    fCREATE_SUSPENDED,
    fCREATE_UNICODE_ENVIRONMENT,
    fDEBUG_PROCESS,
    fDEBUG_ONLY_THIS_PROCESS,
    fDETACHED_PROCESS,
};
// The Windows process-creation flag each member stands for.
quint32 CreationFlagValue(TCreationFlag creationFlag);

// The priority class of every child: the normal class.
constexpr quint32 NORMAL_PRIORITY_CLASS = 0x20;
// The exit code by which a run that was stopped or timed out is reported ("still active").
constexpr quint32 STILL_ACTIVE = 259;
// The exit code reported when the child could not be started.
constexpr quint32 DOS_COMMAND_NOT_STARTED = 127;
// Text of a line still without its end is handed on as a beginning of line and let go once it would
// grow past this, so output without line breaks takes bounded memory. Shorter lines arrive whole.
constexpr qsizetype MAX_PENDING_LINE = 1 << 20;

class TCreatePipeError : public EDosCommandError {
public:
    using EDosCommandError::EDosCommandError;
};

// "<command line> doesn't exist."
class TCreateProcessError : public EDosCommandError {
public:
    using EDosCommandError::EDosCommandError;
};

class TDosCommand;
// What one run shares between its runner (main thread) and its worker.
struct TDosRunLink;
using TNewLineEvent =
    std::function<void(TDosCommand* sender, const QByteArray& newLine, TOutputType outputType)>;
using TTerminateEvent = std::function<void(TDosCommand* sender, quint32 exitCode)>;

// The seconds counted for the two time-outs. Shared with the workers, which reset and read them
// without a lock, so that a worker that outlives its runner never reads freed memory.
struct TProcessCounters {
    std::atomic<qint32> SinceBeginning{0};
    std::atomic<qint32> SinceLastOutput{0};
    std::atomic<bool> Paused{false}; // the run is paused: the seconds are not counted
};

// A one-second timer (ticking on the main thread, precisely at whole seconds) that counts the seconds
// since a run began and since its last output, leaving out the seconds while the run is paused.
// Created disabled.
class TProcessTimer : public QTimer {
    Q_OBJECT
public:
    explicit TProcessTimer(QObject* owner = nullptr);

    qint32 SinceBeginning() const { return counters_->SinceBeginning.load(); }
    qint32 SinceLastOutput() const { return counters_->SinceLastOutput.load(); }
    const std::shared_ptr<TProcessCounters>& Counters() const { return counters_; }

    // Interval 1000 ms, both counters 0, not paused, enabled.
    void StartCounting();
    // SinceLastOutput back to 0; safe from any thread.
    void ResetLastOutput() { counters_->SinceLastOutput.store(0); }
    void StopCounting();

private:
    std::shared_ptr<TProcessCounters> counters_;
};

// The worker of one run: starts the child (vfork and exec, without a shell, from an argument vector),
// sleeps until the child writes or ends or a Stop wakes it, splits the output into lines, and hands
// each read's lines and finally the exit code to the main thread; the handlers of one read's lines
// have returned before it reads again or hands off anything else. It lives until its child is gone,
// and frees itself when it ends.
class TDosThread : public QThread {
    Q_OBJECT
public:
    struct TSettings {
        QByteArray CommandLine;
        QStringList Arguments; // program first
        qint32 MaxTimeAfterBeginning = 0;
        qint32 MaxTimeAfterLastOutput = 0;
        TShowWindow ShowWindow = swHIDE;
        TCreationFlag CreationFlag = fCREATE_NEW_CONSOLE;
        quint32 PriorityClass = NORMAL_PRIORITY_CLASS;
    };

    TDosThread(const TSettings& settings, std::shared_ptr<TDosRunLink> link,
               std::shared_ptr<TProcessCounters> counters);
    ~TDosThread() override;

    // Every worker still running lets go of its runner, ends its child and is waited for.
    static void EndAllWorkers();

protected:
    void run() override;

private:
    struct TLine {
        QByteArray Text;
        TOutputType Type;
        TReturnCode ReturnCode;
    };

    // Throws TCreatePipeError or TCreateProcessError when the child could not be started.
    void StartChild(const QStringList& argv);
    // Takes everything waiting in the child's output, once the lines of the read before have been
    // handled, and hands its lines off as one piece.
    void ReadOutput();
    void Split(const char* data, qsizetype size);
    void Deliver(QByteArray line, TOutputType type);
    void HandOffLines(bool final = false);
    void WaitForLines();
    // Runs `onMainThread` on the main thread and waits until it has returned; false when the run
    // was let go of. Post only queues it (with its ticket), WaitHandedOff waits for a ticket.
    bool HandOff(std::function<void()> onMainThread);
    bool Post(std::function<void()> onMainThread, quint64* ticket);
    bool WaitHandedOff(quint64 ticket);
    bool TimedOut() const;

    const TSettings settings_;
    const std::shared_ptr<TDosRunLink> link_;
    const std::shared_ptr<TProcessCounters> counters_;

    TChildProcess child_;
    QByteArray pendingLine_;
    bool previousReadEndedWithCR_ = false;
    TReturnCode returnCode_ = rcCRLF;
    std::vector<TLine> batch_;
    quint64 linesInFlight_ = 0; // the ticket of lines handed off and not yet waited for; 0: none
};

class TDosCommand : public QObject {
    Q_OBJECT
public:
    explicit TDosCommand(QObject* owner = nullptr);
    // Lets go of any run without waiting: the run's child is ended and nothing of it reaches this
    // runner or its owner afterwards.
    ~TDosCommand() override;

    // The whole command line, program first. Shown in the " doesn't exist." message; the child
    // is started from Arguments, or, when Arguments is empty, from the words of this text
    // (spaces separate, double quotes group). No shell ever sees either.
    QByteArray CommandLine;
    QStringList Arguments;
    TNewLineEvent OnNewLine;
    TTerminateEvent OnTerminated;
    qint32 MaxTimeAfterBeginning = 0;  // seconds; 0 or less: no limit
    qint32 MaxTimeAfterLastOutput = 0; // seconds; 0 or less: no limit
    TShowWindow ShowWindow = swHIDE;
    TCreationFlag CreationFlag = fCREATE_NEW_CONSOLE;

    // Terminator of the most recent complete line (rcCRLF until the first one); while an OnNewLine
    // handler runs, of the line being handled or, for a beginning, of the complete line before it.
    // It carries over from one run to the next.
    TReturnCode OutputReturnCode() const { return outputReturnCode_; }
    // The message of a run whose child could not be started ("<command line> doesn't exist."), set
    // before that run's OnTerminated; empty for a run that started its child.
    QString LastStartError() const { return lastStartError_; }
    // What the last run's program used (its own peak memory, its CPU time) and how it ended (the
    // signal that ended it, 0 when it exited; whether the kernel's OOM killer did), set before its
    // OnTerminated; zero for a run that started nothing.
    const TChildProcess::TUsage& LastUsage() const { return lastUsage_; }
    // The peak memory (KiB) of the held run's program so far; 0 when it cannot be read.
    qint64 ProgramPeakKiB() const;
    // True while a worker is held (from Execute until Stop or the end of the run).
    bool Running() const { return current_ != nullptr; }
    TProcessTimer* ProcessTimer() const { return timer_; }

    // Starts a run and returns at once; nothing at all when CommandLine is empty.
    void Execute();
    // Asks the held run to stop and lets go of it, without waiting: the child's process group gets
    // SIGTERM at once (exactly once) and SIGKILL when anything of it is still alive about 2 s later.
    // The run's OnTerminated still follows, with 259 unless the child had ended by itself.
    void Stop();
    // Pauses the held run's program, its whole process group (SIGSTOP through the guard), and the
    // run's time limits: the seconds while it is paused count neither from its beginning nor since
    // its last output. A child that is still being started is paused as soon as it exists. Resume
    // lets the program go on (SIGCONT). Nothing without a held run; the next Execute starts a run
    // that is not paused. A Stop, or the runner's destruction, ends a paused program as any other:
    // its group gets SIGTERM and then SIGCONT, so that it closes its files.
    void Pause();
    void Resume();
    // True while the held run is paused.
    bool Paused() const;

    // Main thread: every run of every runner lets go of its runner (no event of it is raised any
    // more) and ends its child's process group; returns when all of them are gone (at most a few
    // seconds). For the program's end.
    static void StopAll();

private:
    friend class TDosThread;
    void RunEnded(const std::shared_ptr<TDosRunLink>& link);
    void SetPaused(bool paused);

    quint32 priorityClass_ = NORMAL_PRIORITY_CLASS;
    TReturnCode outputReturnCode_ = rcCRLF;
    QString lastStartError_;
    TChildProcess::TUsage lastUsage_;
    TProcessTimer* timer_ = nullptr;
    std::shared_ptr<TDosRunLink> current_;           // the held run
    TDosRunLink* latest_ = nullptr;                  // the run started last, held or not
    std::vector<std::shared_ptr<TDosRunLink>> runs_; // every run whose end has not been handled
};
