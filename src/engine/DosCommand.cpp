#include "engine/DosCommand.h"

#include "platform/dialogSeam.h"

#include <QCoreApplication>
#include <QMutex>
#include <QProcess>
#include <QVariant>
#include <QWaitCondition>
#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

struct TDosRunLink {
    TDosRunLink() = default;
    TDosRunLink(const TDosRunLink&) = delete;
    TDosRunLink& operator=(const TDosRunLink&) = delete;

    // Wakes the worker at once wherever it waits for the child (safe from any thread).
    void Wake() { WakeEvent.Signal(); }
    // Sends the child's process group SIGTERM, once per run (safe from any thread); nothing before
    // the child exists or once it has been reaped.
    void TerminateChild();
    // Pauses or resumes the child's program (safe from any thread). A child started later is paused
    // as soon as it exists; nothing once the group has had its SIGTERM (a paused group is resumed
    // with it) or the child has been reaped.
    void SetPaused(bool paused);

    // Main thread only. Null once the runner is gone: nothing of the run reaches it any more.
    TDosCommand* Runner = nullptr;
    TNewLineEvent OnNewLine;
    TTerminateEvent OnTerminated;

    std::atomic<bool> StopRequested{false};
    // The runner is gone (or the program is ending): the worker hands nothing off any more and only
    // ends its child.
    std::atomic<bool> Detached{false};
    // The worker waits on it beside the child's output and end.
    TWakeEvent WakeEvent;

    QMutex Mutex;
    QWaitCondition HandedOff;
    int Group = -1;          // the child's process group while the child is unreaped
    bool Guarded = false;    // the child is a guard
    bool Terminated = false; // the group got its SIGTERM
    bool Paused = false;     // the run is paused
    quint64 Posted = 0;      // hand-offs posted by the worker
    quint64 Done = 0;        // hand-offs finished on the main thread
};

void TDosRunLink::TerminateChild() {
    QMutexLocker locker(&Mutex);
    if (Group > 0 && !Terminated) {
        TerminateGroup(Group);
        Terminated = true;
    }
}

void TDosRunLink::SetPaused(bool paused) {
    QMutexLocker locker(&Mutex);
    if (Paused == paused)
        return;
    Paused = paused;
    if (Group > 0 && !Terminated)
        PauseGroup(Group, Guarded, paused);
}

namespace {

// Only while a time-out limit is set does the worker wake without a reason, to look at the counters.
constexpr int TIMEOUT_POLL_MS = 1000;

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

// The title of the program's message boxes. A GUI application publishes its display name as a
// property; the engine reads it through the meta-object system, so that it needs nothing beyond Qt
// Core.
QString applicationTitle() {
    QString title;
    if (const QCoreApplication* application = QCoreApplication::instance())
        title = application->property("applicationDisplayName").toString();
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

QString notStartedMessage(const QByteArray& commandLine) {
    return QCoreApplication::translate("TCommand", "%1 doesn't exist.").arg(QString::fromUtf8(commandLine));
}

} // namespace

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
    : QTimer(owner), counters_(std::make_shared<TProcessCounters>()) {
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, [this] {
        // A paused run's time limits stand still.
        if (counters_->Paused.load())
            return;
        ++counters_->SinceBeginning;
        ++counters_->SinceLastOutput;
    });
}

void TProcessTimer::StartCounting() {
    setInterval(1000);
    counters_->SinceBeginning = 0;
    counters_->SinceLastOutput = 0;
    counters_->Paused = false;
    start();
}

void TProcessTimer::StopCounting() {
    stop();
}

// ---------------------------------------------------------------------------------------------------

TDosThread::TDosThread(const TSettings& settings, std::shared_ptr<TDosRunLink> link,
                       std::shared_ptr<TProcessCounters> counters)
    : settings_(settings), link_(std::move(link)), counters_(std::move(counters)) {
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
        detach(*worker->link_);
    for (TDosThread* worker : workers)
        worker->wait(TERMINATE_GRACE_MS + 2 * KILL_WAIT_MS);
}

bool TDosThread::TimedOut() const {
    return (settings_.MaxTimeAfterBeginning > 0 &&
            counters_->SinceBeginning.load() > settings_.MaxTimeAfterBeginning) ||
           (settings_.MaxTimeAfterLastOutput > 0 &&
            counters_->SinceLastOutput.load() > settings_.MaxTimeAfterLastOutput);
}

void TDosThread::StartChild(const QStringList& argv) {
    switch (child_.Start(argv)) {
    case TChildProcess::srStarted:
        return;
    case TChildProcess::srNoPipes:
        throw TCreatePipeError(QStringLiteral("Cannot create the pipes for %1: %2")
                                   .arg(QString::fromUtf8(settings_.CommandLine),
                                        QString::fromLocal8Bit(std::strerror(child_.StartError()))));
    case TChildProcess::srNotStarted:
        break;
    }
    throw TCreateProcessError(notStartedMessage(settings_.CommandLine));
}

void TDosThread::ReadOutput() {
    WaitForLines();
    const QByteArrayView got = child_.Read();
    if (!got.isEmpty()) {
        Split(got.data(), got.size());
        HandOffLines();
    }
}

void TDosThread::run() {
    quint32 exitCode = DOS_COMMAND_NOT_STARTED;
    QString errorMessage;
    bool stopped = false;
    try {
        const QStringList argv = settings_.Arguments.isEmpty()
                                     ? QProcess::splitCommand(QString::fromUtf8(settings_.CommandLine))
                                     : settings_.Arguments;
        StartChild(argv);
        exitCode = STILL_ACTIVE;
        {
            QMutexLocker locker(&link_->Mutex);
            link_->Group = child_.Pid();
            link_->Guarded = child_.Guarded();
            // Paused before its child existed.
            if (link_->Paused && !link_->Terminated)
                PauseGroup(link_->Group, link_->Guarded, true);
        }
        const bool limited = settings_.MaxTimeAfterBeginning > 0 || settings_.MaxTimeAfterLastOutput > 0;
        bool childReady = true, outputReady = true;
        for (;;) {
            // The end is sampled before the pipe is read, so the loop leaves only after a read that
            // took everything the child wrote. Between wakes, only what the wait reported is looked at.
            int childExitCode = 0;
            const bool ended = childReady && child_.Ended(&childExitCode);
            if (child_.OutputOpen() && (outputReady || ended))
                ReadOutput();
            if (ended) {
                QMutexLocker locker(&link_->Mutex);
                stopped = link_->Terminated; // ended by a Stop's SIGTERM, not by itself
                if (!stopped)
                    exitCode = quint32(childExitCode);
                break;
            }
            if (link_->StopRequested || TimedOut()) {
                stopped = true;
                break;
            }
            child_.Wait(link_->WakeEvent, limited ? TIMEOUT_POLL_MS : -1, &childReady, &outputReady);
        }
    } catch (const EDosCommandError& e) {
        errorMessage = e.message();
    } catch (...) {
        // Any other failure: the run still ends with its end event, and nothing is shown.
        stopped = child_.Pid() > 0;
    }

    if (child_.Pid() > 0) {
        if (stopped) {
            // SIGTERM exactly once (a Stop may have sent it already): ffmpeg takes a second one as
            // "exit immediately" and then leaves its output file without an index.
            link_->TerminateChild();
            child_.GroupTerminated();
        }
        try {
            if (!pendingLine_.isEmpty()) {
                Deliver(pendingLine_, otBeginningOfLine);
                HandOffLines(true);
            }
        } catch (...) {
        }
        child_.WaitForEnd(link_->WakeEvent);
        {
            QMutexLocker locker(&link_->Mutex);
            link_->Group = -1;
        }
        child_.Reap();
    }

    const std::shared_ptr<TDosRunLink> link = link_;
    const TChildProcess::TUsage usage = child_.Usage();
    HandOff([link, exitCode, errorMessage, usage] {
        TDosCommand* runner = link->Runner;
        if (!runner)
            return;
        if (runner->latest_ == link.get() && runner->timer_)
            runner->timer_->StopCounting();
        runner->lastStartError_ = errorMessage;
        runner->lastUsage_ = usage;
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
    if (!errorMessage.isEmpty() && !link_->Detached && QCoreApplication::instance()) {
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
    if (link_->StopRequested)
        return; // what a stopped child still writes is not delivered
    batch_.reserve(batch_.size() + 2 +
                   size_t(std::count_if(data, data + size, [](char c) { return c == '\n' || c == '\r'; })));
    QByteArray line = std::move(pendingLine_);
    pendingLine_ = QByteArray();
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
        if (link_->StopRequested)
            break;
        const char c = data[i];
        lastWasCR = c == '\r';
        if (c == '\0') {
            ++i;
        } else if (c == '\n' && i == 0 && previousReadEndedWithCR_) {
            ++i; // completes a CR LF pair split between two reads
        } else if (c == '\r' && i + 1 < size && data[i + 1] == '\n') {
            returnCode_ = rcCRLF;
            Deliver(std::exchange(line, QByteArray()), otEntireLine);
            lastWasCR = false;
            i += 2;
        } else {
            returnCode_ = rcLF;
            Deliver(std::exchange(line, QByteArray()), otEntireLine);
            ++i;
        }
    }
    previousReadEndedWithCR_ = lastWasCR;
    pendingLine_ = line;
    if (!line.isEmpty())
        Deliver(line, otBeginningOfLine);
}

void TDosThread::Deliver(QByteArray line, TOutputType type) {
    batch_.push_back(TLine{std::move(line), type, returnCode_});
}

void TDosThread::HandOffLines(bool final) {
    if (batch_.empty())
        return;
    counters_->SinceLastOutput = 0;
    const std::shared_ptr<TDosRunLink> link = link_;
    auto batch = std::make_shared<std::vector<TLine>>(std::move(batch_));
    batch_ = {};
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
                runner->outputReturnCode_ = line.ReturnCode;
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
        linesInFlight_ = ticket;
}

void TDosThread::WaitForLines() {
    if (linesInFlight_ == 0)
        return;
    WaitHandedOff(linesInFlight_);
    linesInFlight_ = 0;
}

bool TDosThread::HandOff(std::function<void()> onMainThread) {
    quint64 ticket = 0;
    return Post(std::move(onMainThread), &ticket) && WaitHandedOff(ticket);
}

bool TDosThread::Post(std::function<void()> onMainThread, quint64* ticket) {
    QObject* mainContext = QCoreApplication::instance();
    {
        QMutexLocker locker(&link_->Mutex);
        if (link_->Detached || !mainContext)
            return false;
        *ticket = ++link_->Posted;
    }
    const std::shared_ptr<TDosRunLink> link = link_;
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
    QMutexLocker locker(&link_->Mutex);
    while (link_->Done < ticket && !link_->Detached)
        link_->HandedOff.wait(&link_->Mutex);
    return !link_->Detached;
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
    for (const std::shared_ptr<TDosRunLink>& link : runs_)
        detach(*link);
    runs_.clear();
    delete timer_;
    timer_ = nullptr;
}

void TDosCommand::Execute() {
    if (CommandLine.isEmpty())
        return;
    Stop();
    if (!timer_)
        timer_ = new TProcessTimer(this);

    auto link = std::make_shared<TDosRunLink>();
    link->Runner = this;
    link->OnNewLine = OnNewLine;
    link->OnTerminated = OnTerminated;
    lastStartError_.clear();
    lastUsage_ = {};
    runs_.push_back(link);
    current_ = link;
    latest_ = link.get();

    TDosThread::TSettings settings;
    settings.CommandLine = CommandLine;
    settings.Arguments = Arguments;
    settings.MaxTimeAfterBeginning = MaxTimeAfterBeginning;
    settings.MaxTimeAfterLastOutput = MaxTimeAfterLastOutput;
    settings.ShowWindow = ShowWindow;
    settings.CreationFlag = CreationFlag;
    settings.PriorityClass = priorityClass_;

    timer_->StartCounting();
    auto* worker = new TDosThread(settings, link, timer_->Counters());
    worker->start();
}

void TDosCommand::Stop() {
    if (!current_)
        return;
    current_->StopRequested = true;
    current_->TerminateChild();
    current_->Wake();
    current_.reset();
}

void TDosCommand::Pause() {
    SetPaused(true);
}

void TDosCommand::Resume() {
    SetPaused(false);
}

bool TDosCommand::Paused() const {
    if (!current_)
        return false;
    QMutexLocker locker(&current_->Mutex);
    return current_->Paused;
}

void TDosCommand::SetPaused(bool paused) {
    if (!current_)
        return;
    if (timer_)
        timer_->Counters()->Paused = paused;
    current_->SetPaused(paused);
}

void TDosCommand::StopAll() {
    TDosThread::EndAllWorkers();
}

void TDosCommand::RunEnded(const std::shared_ptr<TDosRunLink>& link) {
    if (current_ == link)
        current_.reset();
    runs_.erase(std::remove(runs_.begin(), runs_.end(), link), runs_.end());
}

qint64 TDosCommand::ProgramPeakKiB() const {
    if (!current_)
        return 0;
    int group = -1;
    bool guarded = false;
    {
        QMutexLocker locker(&current_->Mutex);
        group = current_->Group;
        guarded = current_->Guarded;
    }
    return ::ProgramPeakKiB(group, guarded);
}
