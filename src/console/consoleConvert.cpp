#include "console/consoleConvert.h"

#include "console/consoleOptions.h"
#include "console/reportFile.h"
#include "engine/batchSession.h"
#include "engine/command.h"
#include "engine/commandManager.h"
#include "engine/folderSearch.h"
#include "engine/runClock.h"
#include "engine/signalBackstop.h"
#include "engine/texts.h"
#include "platform/dialogSeam.h"
#include "platform/errors.h"
#include "platform/itemList.h"
#include "platform/listFile.h"
#include "platform/pathNames.h"
#include "platform/stateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Set once standard error has refused a line (a reader that went away, a full disk): the run goes
// on without a log, its report and exit status still say how it went.
bool logGone = false;

void writeLog(const QString& text) {
    if (logGone)
        return;
    if (std::fputs(text.toLocal8Bit().constData(), stderr) < 0 || std::fflush(stderr) != 0)
        logGone = true;
}

// A line of the log is one line: a control character in a file name or a reason (a line break, an
// escape sequence that would move the terminal's cursor) is shown as its escape instead.
QString escapedControls(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\n')
            shown += QLatin1String("\\n");
        else if (code == u'\t')
            shown += QLatin1String("\\t");
        else if (code == u'\r')
            shown += QLatin1String("\\r");
        else if (code < 0x20 || code == 0x7f)
            shown += QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
        else if (code >= 0x80 && code < 0xa0)
            shown += QStringLiteral("\\u%1").arg(uint(code), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// The log line for a catalogue that is missing or cannot be read; empty when it was loaded.
QString catalogueProblem(const BatchSession::TCatalogueLoad& load) {
    if (!load.Found)
        return QStringLiteral("quelvid: ") + BatchSession::CatalogueMissingText();
    if (!load.Error.isEmpty())
        return QCoreApplication::translate("Console", "quelvid: the format list cannot be read: ") +
               load.Error;
    return QString();
}

void printLine(const QString& text) {
    writeLog(escapedControls(text) + u'\n');
}

QString fileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// What the run prints: on a terminal one status line rewritten in place, with every failure kept
// above it; elsewhere one plain line per item start and end, without carriage returns.
class TProgressLog {
public:
    explicit TProgressLog(bool quiet) : quiet_(quiet), terminal_(::isatty(STDERR_FILENO) == 1) {}

    bool Terminal() const { return terminal_; }

    // A line that stays (a failure, a message, the summary).
    void Keep(const QString& text) {
        ClearStatus();
        printLine(text);
    }
    void Plain(const QString& text) {
        if (!quiet_ && !terminal_)
            printLine(text);
    }
    void Status(const QString& text) {
        if (quiet_ || !terminal_)
            return;
        QString shown = text;
        struct winsize size = {};
        const int columns =
            ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
        // A line that wraps could no longer be rewritten in place.
        shown = escapedControls(shown);
        if (shown.size() >= columns)
            shown = shown.left(qMax(0, columns - 2)) + QStringLiteral("…");
        writeLog(QStringLiteral("\r\033[K") + shown);
        statusShown_ = true;
    }
    void ClearStatus() {
        if (statusShown_) {
            writeLog(QStringLiteral("\r\033[K"));
            statusShown_ = false;
        }
    }

private:
    bool quiet_;
    bool terminal_;
    bool statusShown_ = false;
};

// A message the engine would show in a box (the encoder could not be started) is printed instead.
class TConsoleMessages : public TDialogSeam {
public:
    explicit TConsoleMessages(TProgressLog& log) : log_(log) {}
    QStringList GetOpenFileNames(QWidget*, const QString&, const QString&) override { return {}; }
    QString GetOpenFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString GetSaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString BrowseForFolder(QWidget*, const QString&, const QString&) override { return {}; }
    void ShowMessage(QWidget*, const QString& text, const QString&, TMessageIcon) override {
        log_.Keep(QStringLiteral("quelvid: ") + text);
    }

private:
    TProgressLog& log_;
};

int signalPipe[2] = {-1, -1};
volatile sig_atomic_t firstSignal = 0;

// The signals that stop a run: each ends it in order, and the backstop ends the process should the
// main thread not get to that in time.
constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// What each signal asks of the event loop, one byte on the signal pipe: stop the run; pause the
// encoders and then stop the command itself (SIGTSTP, Ctrl+Z); let them go on (SIGCONT, as `fg` and
// `bg` send); finish the running files and start no more (SIGUSR1).
constexpr char StopByte = 'S', SuspendByte = 'Z', ContinueByte = 'C', FinishByte = 'F';
constexpr int ControlSignals[] = {SIGTSTP, SIGCONT, SIGUSR1};

void writeSignalByte(char byte) {
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

void onStopSignal(int signal) {
    ArmSignalBackstop(signal);
    if (firstSignal == 0)
        firstSignal = signal;
    writeSignalByte(StopByte);
}

// The command does not stop at SIGTSTP by itself: its encoders run in process groups of their own,
// which the terminal's Ctrl+Z does not reach. The event loop pauses them first and then stops the
// command with SIGSTOP, so that the shell sees it stopped as usual.
void onControlSignal(int signal) {
    writeSignalByte(signal == SIGTSTP ? SuspendByte : signal == SIGCONT ? ContinueByte : FinishByte);
}

class TConsoleRun {
public:
    TConsoleRun(const TConsoleOptions& options) : options_(options), log_(options.Quiet), messages_(log_) {}
    ~TConsoleRun() {
        SetStateFileNoteSink(nullptr);
        SetDialogs(nullptr);
        delete CommandManager;
        CommandManager = nullptr;
    }

    int Run();

private:
    int LoadCatalogue();
    int ResolveFormat(qint32& formatIndex);
    int ReadInputs(qint32 formatIndex);
    int CheckReport(const TPlainItemList& all);
    int MakeOutputFolder();
    int OpenReport();
    int Convert();
    void WriteReportLine(const QJsonObject& line);
    QString Counter(TVirtualNode* node) const {
        return QStringLiteral("[%1/%2]").arg(node->Index() + 1).arg(rows_.TotalCount());
    }
    void ShowStatus();
    void ItemEnded(const TCommand::TItemEnd& end);
    // Takes the bytes that the signal handlers wrote, in order.
    void TakeSignals();

    const TConsoleOptions& options_;
    TProgressLog log_;
    TConsoleMessages messages_;
    TPlainItemList rows_;
    TReportFile report_;
    std::unique_ptr<TCommand> driver_;
    TRunClock clock_; // its pauses left out
    qint64 lastStatus_ = -1000;
    std::vector<TVirtualNode*> running_; // in the order they started
    bool reportFailed_ = false;          // a line could not be written: the run stops, and fails
    bool makeOutputFolder_ = false;      // --output names a folder that is not there yet
};

int TConsoleRun::LoadCatalogue() {
    const QString problem = catalogueProblem(BatchSession::LoadCatalogue());
    if (problem.isEmpty())
        return ConsoleConverted;
    log_.Keep(problem);
    return ConsoleCannotStart;
}

int TConsoleRun::ResolveFormat(qint32& formatIndex) {
    formatIndex = -1;
    if (options_.Format.isEmpty())
        return ConsoleConverted;
    using THow = BatchSession::TFormatMatch::THow;
    const BatchSession::TFormatMatch match = BatchSession::MatchFormat(options_.Format);
    switch (match.How) {
    case THow::Number:
    case THow::Name:
        formatIndex = match.Index;
        return ConsoleConverted;
    case THow::Extension:
    case THow::Part:
        // A short name picks a format: the first line says which.
        formatIndex = match.Index;
        log_.Keep(QCoreApplication::translate("Console", "quelvid: format %1: %2")
                      .arg(match.Index)
                      .arg(CommandManager->FormatNames().at(match.Index)));
        return ConsoleConverted;
    case THow::SeveralParts: {
        QString text =
            QCoreApplication::translate("Console", "quelvid: the format '%1' matches several; give "
                                                   "one of them by its number or name:")
                .arg(options_.Format);
        log_.Keep(text);
        for (qint32 index : match.Candidates)
            log_.Keep(QStringLiteral("  %1  %2").arg(index).arg(CommandManager->FormatNames().at(index)));
        return ConsoleUsageError;
    }
    case THow::None:
        break;
    }
    log_.Keep(QCoreApplication::translate("Console",
                                          "quelvid: unknown format '%1' (quelvid --list-formats lists them)")
                  .arg(options_.Format));
    return ConsoleUsageError;
}

int TConsoleRun::ReadInputs(qint32 formatIndex) {
    QString outputFolder;
    if (!options_.OutputFolder.isEmpty()) {
        if (PathExists(options_.OutputFolder) && !PathIsDir(options_.OutputFolder)) {
            log_.Keep(QCoreApplication::translate("Console", "quelvid: the output \"%1\" is not a folder")
                          .arg(PathForDisplay(options_.OutputFolder)));
            return ConsoleUsageError;
        }
        // A missing folder is made, with its parents, once the run is sure to start.
        makeOutputFolder_ = !PathExists(options_.OutputFolder);
        outputFolder = AbsolutePath(options_.OutputFolder);
        if (!outputFolder.endsWith(u'/'))
            outputFolder += u'/';
    }
    // Every input is read whole, so that each shard sees the same positions; the shard's rows are
    // then moved into the list that runs.
    TPlainItemList all;
    TListFile lists(&all);
    const BatchSession::TInputs inputs = BatchSession::ReadInputs(options_.Inputs);
    for (const TFolderProblem& problem : inputs.Unreadable)
        log_.Keep(QCoreApplication::translate("Console",
                                              "quelvid: the folder \"%1\" cannot be read (%2); its files "
                                              "are left out")
                      .arg(PathForDisplay(problem.Folder), problem.Reason));
    for (const BatchSession::TInput& input : inputs.Inputs) {
        using TKind = BatchSession::TInput::TKind;
        if (input.Kind == TKind::ListFile) {
            try {
                if (!PathExists(input.Path))
                    throw EFOpenError(MissingFileMessage(input.Path));
                lists.Import(input.Path);
            } catch (const std::exception& error) {
                log_.Keep(QStringLiteral("quelvid: ") + ErrorText(error));
                return ConsoleCannotStart;
            }
            continue;
        }
        if (input.Kind == TKind::EmptyFolder)
            log_.Keep(QCoreApplication::translate("Console",
                                                  "quelvid: the folder \"%1\" holds no video or sound files")
                          .arg(PathForDisplay(input.Path)));
        // A folder's files are each converted into the same subfolder below the output folder (or
        // beside the file); a missing file is a row that fails, with its reason in the report.
        const QStringList folders = OutputFoldersOf(input.Files, outputFolder, options_.OutputBeside);
        for (qsizetype i = 0; i < input.Files.size(); ++i) {
            TItemData item;
            item.FileName = input.Files[i].Path;
            item.FormatIndex = formatIndex;
            item.OutputFolder = folders[i];
            AppendItemRow(&all, std::move(item));
        }
    }
    if (const int status = CheckReport(all))
        return status;
    quint32 position = 0;
    for (PVirtualNode node = all.GetFirst(); node; node = all.GetNextSibling(node), ++position)
        if (position % options_.ShardCount == options_.ShardIndex)
            AppendItemRow(&rows_, std::move(all.GetNodeData(node)->ItemData));
    return ConsoleConverted;
}

void TConsoleRun::ShowStatus() {
    const qint64 now = clock_.elapsed();
    // Progress lines come several times a second; a terminal needs no more than a few redraws.
    if (now - lastStatus_ < 200)
        return;
    lastStatus_ = now;
    const TCommand::TCounts& counts = driver_->Counts();
    // Each running row, the earliest first; with several, the count the driver allows now.
    QString running;
    for (PVirtualNode node : running_) {
        const TItemNodeData* data = rows_.GetNodeData(node);
        const TItemOutcome* outcome = data->ItemData.Outcome.get();
        if (!running.isEmpty())
            running += QStringLiteral("  ");
        running += Counter(node) + u' ' + PathForDisplay(fileNameOf(data->ItemData.FileName));
        if (outcome && outcome->Permille >= 0)
            running += u' ' + ProgressText(outcome->Permille, outcome->SecondsLeft);
    }
    if (driver_->MaxJobs() > 1)
        running += QCoreApplication::translate("Console", "  |  %1 at once").arg(driver_->CurrentJobLimit());
    if (driver_->Paused())
        running = QCoreApplication::translate("Console", "paused") + QStringLiteral("  |  ") + running;
    log_.Status(QCoreApplication::translate("Console", "%1  |  %2 converted, %3 failed  |  %4")
                    .arg(running)
                    .arg(counts.Converted)
                    .arg(counts.Failed + counts.Stopped)
                    .arg(ClockText(clock_.elapsed() / 1000, TClockForm::Padded)));
}

// Whether a name's text spells its bytes; a name that is not UTF-8 text does not.
bool textSpellsBytes(const QString& path) {
    return PathToBytes(path) == path.toUtf8();
}

void TConsoleRun::WriteReportLine(const QJsonObject& line) {
    if (!report_.IsOpen() || reportFailed_)
        return;
    if (report_.Append(line))
        return;
    // A report that misses lines would tell a script that rows never ran: the run ends here.
    reportFailed_ = true;
    log_.Keep(
        QCoreApplication::translate("Console", "quelvid: the report \"%1\" cannot be written: %2; stopping")
            .arg(PathForDisplay(options_.ReportFile), report_.LastError()));
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            if (driver_)
                driver_->Stop();
        },
        Qt::QueuedConnection);
}

void TConsoleRun::TakeSignals() {
    char bytes[64];
    bool stop = false, finish = false;
    int suspend = 0; // 1: the last word was Ctrl+Z; -1: it was SIGCONT
    ssize_t got;
    while ((got = ::read(signalPipe[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            stop = stop || bytes[i] == StopByte;
            finish = finish || bytes[i] == FinishByte;
            if (bytes[i] == SuspendByte)
                suspend = 1;
            else if (bytes[i] == ContinueByte)
                suspend = -1;
        }
    }
    if (stop) {
        log_.Keep(QCoreApplication::translate("Console",
                                              "quelvid: stopping: the running encoders are asked to end"));
        driver_->Stop(); // a paused run is let go on, so that its encoders close their files
    } else if (finish && !driver_->Finishing() && !driver_->Stopped()) {
        log_.Keep(QCoreApplication::translate(
            "Console", "quelvid: finishing the running files; no further file will start (SIGUSR1)"));
        driver_->FinishRunning();
    }
    if (suspend < 0) {
        driver_->Resume();
    } else if (suspend > 0) {
        // The encoders are paused (their guards stop them) before the command itself stops; `fg`
        // sends SIGCONT, which lets them go on.
        driver_->Pause();
        ::raise(SIGSTOP);
    }
}

void TConsoleRun::ItemEnded(const TCommand::TItemEnd& end) {
    std::erase(running_, end.Node);
    const TItemData& item = rows_.GetNodeData(end.Node)->ItemData;
    const TItemOutcome* outcome = item.Outcome.get();
    // A failed row's output is gone; a stopped row's shorter output is kept when it plays.
    struct stat kept;
    const QString output =
        outcome && (end.End == TCommand::TEnd::Converted || end.End == TCommand::TEnd::Skipped ||
                    (end.End == TCommand::TEnd::Stopped &&
                     ::lstat(PathToBytes(outcome->OutputFile).constData(), &kept) == 0))
            ? outcome->OutputFile
            : QString();
    // A converted row's reason tells what its output left out, if anything.
    const QString reason = !outcome                               ? QString()
                           : end.End == TCommand::TEnd::Converted ? outcome->Note().simplified()
                                                                  : outcome->Reason().simplified();
    const QString status = end.End == TCommand::TEnd::Converted ? QStringLiteral("converted")
                           : end.End == TCommand::TEnd::Skipped ? QStringLiteral("skipped")
                           : end.End == TCommand::TEnd::Stopped ? QStringLiteral("stopped")
                                                                : QStringLiteral("failed");
    const QString seconds = QString::number(end.Seconds, 'f', 1);
    // The report first: a log that cannot be written (or ends the process) never costs a line of it.
    if (report_.IsOpen()) {
        QJsonObject line;
        line.insert(QStringLiteral("input"), item.FileName);
        if (!textSpellsBytes(item.FileName))
            line.insert(QStringLiteral("input_bytes"),
                        QString::fromLatin1(PathToBytes(item.FileName).toBase64()));
        line.insert(QStringLiteral("output"), output);
        if (!textSpellsBytes(output))
            line.insert(QStringLiteral("output_bytes"), QString::fromLatin1(PathToBytes(output).toBase64()));
        line.insert(QStringLiteral("format"), CommandManager->IsValidIndex(item.FormatIndex)
                                                  ? CommandManager->FormatNames().at(item.FormatIndex)
                                                  : QString());
        line.insert(QStringLiteral("status"), status);
        line.insert(QStringLiteral("seconds"), qRound(end.Seconds * 1000.0) / 1000.0);
        line.insert(QStringLiteral("reason"), reason);
        QJsonArray copied;
        if (outcome && end.End == TCommand::TEnd::Converted) {
            if (outcome->Copied & TItemOutcome::CopiedVideo)
                copied.append(QStringLiteral("video"));
            if (outcome->Copied & TItemOutcome::CopiedAudio)
                copied.append(QStringLiteral("audio"));
        }
        line.insert(QStringLiteral("copied"), copied);
        WriteReportLine(line);
    }
    if (end.End == TCommand::TEnd::Skipped) {
        log_.Plain(QCoreApplication::translate("Console", "%1 skipped %2: %3 is already there")
                       .arg(Counter(end.Node), PathForDisplay(item.FileName), PathForDisplay(output)));
    } else if (end.End == TCommand::TEnd::Converted) {
        log_.Plain(
            QCoreApplication::translate("Console", "%1 converted %2 -> %3 (%4 s)")
                .arg(Counter(end.Node), PathForDisplay(item.FileName), PathForDisplay(output), seconds));
    } else {
        log_.Keep((end.End == TCommand::TEnd::Stopped
                       ? QCoreApplication::translate("Console", "%1 stopped %2: %3")
                       : QCoreApplication::translate("Console", "%1 failed %2: %3"))
                      .arg(Counter(end.Node), PathForDisplay(item.FileName), reason));
    }
    lastStatus_ = -1000;
    ShowStatus();
}

int TConsoleRun::Convert() {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        log_.Keep(QStringLiteral("quelvid: ") + QString::fromLocal8Bit(std::strerror(errno)));
        return ConsoleCannotStart;
    }
    QSocketNotifier stopSignal(signalPipe[0], QSocketNotifier::Read);
    driver_ = std::make_unique<TCommand>(&rows_);
    driver_->SetJobCount(options_.JobsGiven ? options_.Jobs : TJobCount::Saved());
    driver_->SetExisting(options_.ExistingGiven ? options_.Existing : TCommand::SavedExisting());
    driver_->SetCopy(options_.CopyGiven ? options_.Copy : TCommand::SavedCopy());
    BatchDriver = driver_.get();
    bool complete = false;
    QObject::connect(&stopSignal, &QSocketNotifier::activated, &stopSignal, [this] { TakeSignals(); });
    InstallSignalBackstop(
        QCoreApplication::translate("Console", "quelvid: stopped at once: the orderly end took too long\n")
            .toLocal8Bit()
            .constData());
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : StopSignals)
        ::sigaction(signal, &action, nullptr);
    action.sa_handler = onControlSignal;
    for (int signal : ControlSignals)
        ::sigaction(signal, &action, nullptr);
    // For the tests of the backstop: the main thread stops answering once an encoder runs, as it
    // would in an open() that never returns.
    const bool stallMainThread = qEnvironmentVariableIsSet("QUELVID_FAULT_STALL_MAIN_THREAD");

    driver_->OnItemStarted = [this](TCommand*, TVirtualNode* node) {
        running_.push_back(node);
        log_.Plain(QCoreApplication::translate("Console", "%1 converting %2")
                       .arg(Counter(node), PathForDisplay(rows_.GetNodeData(node)->ItemData.FileName)));
        lastStatus_ = -1000;
        ShowStatus();
    };
    driver_->OnItemProgress = [this, stallMainThread](TCommand*, TVirtualNode*) {
        ShowStatus();
        while (stallMainThread)
            ::pause();
    };
    driver_->OnItemEnded = [this](TCommand*, const TCommand::TItemEnd& end) { ItemEnded(end); };
    // Bound so that each row's status is recorded, as in the window.
    driver_->OnProgress = [](TCommand*, quint32) {};
    driver_->OnTimer = [this](TCommand*) {
        lastStatus_ = -1000;
        ShowStatus();
    };
    driver_->OnPaused = [this](TCommand*, bool paused) {
        if (paused)
            clock_.Pause();
        else
            clock_.Resume();
        // A stop during the pause lets the encoders go on only to end them: its own line says so.
        if (paused || !driver_->Stopped())
            log_.Plain(paused ? QCoreApplication::translate("Console", "quelvid: paused")
                              : QCoreApplication::translate("Console", "quelvid: going on"));
        lastStatus_ = -1000;
        ShowStatus();
    };
    driver_->OnComplete = [&complete](TCommand*, bool) {
        complete = true;
        QCoreApplication::exit(0);
    };
    if (rows_.TotalCount() > 0) {
        driver_->Start();
        if (!complete)
            QCoreApplication::exec();
    }
    // Ctrl+Z stops the command as usual again; a late SIGUSR1 changes nothing.
    ::signal(SIGTSTP, SIG_DFL);
    const TCommand::TCounts counts = driver_->Counts();
    const quint32 notStarted = rows_.TotalCount() - counts.Ended();
    if (driver_->Finishing() && notStarted > 0 && firstSignal == 0)
        log_.Keep(QCoreApplication::translate("Console", "quelvid: finished the running files and started "
                                                         "no more (SIGUSR1): %1 not started")
                      .arg(notStarted));
    QString summary = QCoreApplication::translate("Console", "quelvid: %1 converted, %2 failed")
                          .arg(counts.Converted)
                          .arg(counts.Failed);
    if (counts.Skipped > 0)
        summary += QCoreApplication::translate("Console", ", %1 already there").arg(counts.Skipped);
    if (counts.Stopped > 0)
        summary += QCoreApplication::translate("Console", ", %1 stopped").arg(counts.Stopped);
    summary += QCoreApplication::translate("Console", ", %1 not started; elapsed %2")
                   .arg(notStarted)
                   .arg(ClockText(clock_.elapsed() / 1000, TClockForm::Padded));
    log_.Keep(summary);
    BatchDriver = nullptr;
    driver_.reset();
    if (firstSignal != 0)
        return 128 + firstSignal;
    if (reportFailed_)
        return ConsoleSomeFailed;
    return BatchSession::Tally(counts).AllDone(rows_.TotalCount()) ? ConsoleConverted : ConsoleSomeFailed;
}

int TConsoleRun::Run() {
    clock_.start();
    SetDialogs(&messages_);
    // A state file set aside (the settings, the job planner's) is told in a line of its own.
    SetStateFileNoteSink([this](const QString& note) { log_.Keep(QStringLiteral("quelvid: ") + note); });
    if (const int status = LoadCatalogue())
        return status;
    qint32 formatIndex = -1;
    if (const int status = ResolveFormat(formatIndex))
        return status;
    if (const QString missing = BatchSession::CheckBeforeRun(); !missing.isEmpty()) {
        log_.Keep(QStringLiteral("quelvid: ") + missing);
        return ConsoleCannotStart;
    }
    if (const int status = ReadInputs(formatIndex))
        return status;
    // Made only once the run is sure to start: a usage error or a run that cannot start leaves
    // nothing behind.
    if (const int status = MakeOutputFolder())
        return status;
    if (const int status = OpenReport())
        return status;
    return Convert();
}

// The report must be a file of its own: appending to an input would damage a video or a list, and a
// FIFO, socket or device either blocks the run or takes the lines nowhere.
int TConsoleRun::CheckReport(const TPlainItemList& all) {
    if (options_.ReportFile.isEmpty())
        return ConsoleConverted;
    const QString report = AbsolutePath(options_.ReportFile);
    struct stat reportStat = {};
    const bool exists = ::stat(PathToBytes(report).constData(), &reportStat) == 0;
    if (exists && !S_ISREG(reportStat.st_mode)) {
        log_.Keep(QStringLiteral("quelvid: ") +
                  QCoreApplication::translate(
                      "Console", "the report \"%1\" is not a regular file (a FIFO, socket or device); "
                                 "give the name of a file")
                      .arg(PathForDisplay(options_.ReportFile)));
        return ConsoleUsageError;
    }
    const auto isReport = [&](const QString& input) {
        const QString path = AbsolutePath(input);
        if (!exists)
            return path == report;
        struct stat inputStat = {};
        return ::stat(PathToBytes(path).constData(), &inputStat) == 0 &&
               inputStat.st_dev == reportStat.st_dev && inputStat.st_ino == reportStat.st_ino;
    };
    QString named;
    for (const QString& input : options_.Inputs)
        if (BatchSession::IsListFile(input) && isReport(input)) {
            named = input;
            break;
        }
    for (PVirtualNode node = all.GetFirst(); node && named.isEmpty(); node = all.GetNextSibling(node))
        if (isReport(all.GetNodeData(node)->ItemData.FileName))
            named = all.GetNodeData(node)->ItemData.FileName;
    if (named.isEmpty())
        return ConsoleConverted;
    log_.Keep(QCoreApplication::translate("Console",
                                          "quelvid: the report \"%1\" is the input \"%2\"; give the report "
                                          "a name of its own")
                  .arg(PathForDisplay(options_.ReportFile), PathForDisplay(named)));
    return ConsoleUsageError;
}

int TConsoleRun::MakeOutputFolder() {
    if (!makeOutputFolder_)
        return ConsoleConverted;
    if (const int error = MakeFolderPath(PathToBytes(AbsolutePath(options_.OutputFolder)))) {
        log_.Keep(
            QCoreApplication::translate("Console", "quelvid: the output folder \"%1\" cannot be made: %2")
                .arg(PathForDisplay(options_.OutputFolder), QString::fromLocal8Bit(std::strerror(error))));
        return ConsoleCannotStart;
    }
    if (!PathIsDir(options_.OutputFolder)) {
        log_.Keep(QCoreApplication::translate("Console", "quelvid: the output \"%1\" is not a folder")
                      .arg(PathForDisplay(options_.OutputFolder)));
        return ConsoleCannotStart;
    }
    return ConsoleConverted;
}

int TConsoleRun::OpenReport() {
    if (options_.ReportFile.isEmpty())
        return ConsoleConverted;
    QString error;
    if (!report_.Open(options_.ReportFile, &error)) {
        log_.Keep(QStringLiteral("quelvid: ") + error);
        return ConsoleUsageError;
    }
    return ConsoleConverted;
}

int listFormats() {
    if (const QString problem = catalogueProblem(BatchSession::LoadCatalogue()); !problem.isEmpty()) {
        printLine(problem);
        return ConsoleCannotStart;
    }
    const TCommandManager& catalogue = *CommandManager;
    QString text;
    for (qint32 i = 0; i < catalogue.Count(); ++i)
        text += QStringLiteral("%1\t%2\n").arg(i).arg(catalogue.FormatNames().at(i));
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return ConsoleConverted;
}

} // namespace

int RunConsole(const QStringList& arguments) {
    // A reader that went away stops the log, not the run; a write past the file size limit fails
    // with an error that is reported.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // "Finish the running files" before any runs asks for nothing; it must not end the process.
    std::signal(SIGUSR1, SIG_IGN);
    const TConsoleOptions options = ParseConsoleOptions(arguments);
    switch (options.Action) {
    case TConsoleOptions::TAction::Error:
        printLine(QCoreApplication::translate("Console", "quelvid: %1").arg(options.Error));
        std::fputs(ConsoleUsageText().toLocal8Bit().constData(), stderr);
        return ConsoleUsageError;
    case TConsoleOptions::TAction::Help:
        std::fputs(ConsoleHelpText().toLocal8Bit().constData(), stdout);
        return ConsoleConverted;
    case TConsoleOptions::TAction::ListFormats:
        return listFormats();
    case TConsoleOptions::TAction::Convert:
        break;
    }
    TConsoleRun run(options);
    return run.Run();
}
