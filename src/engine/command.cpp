#include "engine/command.h"

#include "engine/commandManager.h"
#include "engine/folderSearch.h"
#include "engine/overwriteManager.h"
#include "platform/dialogSeam.h"
#include "platform/itemList.h"
#include "platform/pathNames.h"
#include "platform/programFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TCommand* BatchDriver = nullptr;

namespace {

bool isRegularFile(const QByteArray& path) {
    struct stat info;
    return !path.isEmpty() && ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// A file with something in it: what an encoder that succeeded must leave behind.
bool holdsData(const QByteArray& path) {
    struct stat info;
    return !path.isEmpty() && ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_size > 0;
}

// Gives `output` the modification time of `input`; its access time stays.
void takeModificationTime(const QByteArray& output, const QByteArray& input) {
    struct stat info;
    if (::stat(input.constData(), &info) != 0)
        return;
    const timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
    ::utimensat(AT_FDCWD, output.constData(), times, 0);
}

} // namespace

TCommand::TEncoderCommand TCommand::EncoderCommand(const QByteArray& encoder, const QByteArray& input,
                                                   const QByteArray& params, const QByteArray& output) {
    TEncoderCommand command =
        EncoderCommand(encoder, input, QProcess::splitCommand(QString::fromUtf8(params)), output);
    command.CommandLine = '"' + encoder + "\" -i \"" + input + "\" " + params + " \"" + output + '"';
    return command;
}

TCommand::TEncoderCommand TCommand::EncoderCommand(const QByteArray& encoder, const QByteArray& input,
                                                   const QStringList& middle, const QByteArray& output) {
    TEncoderCommand command;
    command.CommandLine =
        '"' + encoder + "\" -i \"" + input + "\" " + middle.join(u' ').toUtf8() + " \"" + output + '"';
    // The encoder opens both ends as local files whatever the names look like ("http://...",
    // "a:b.avi"), and the input may not lead it anywhere else either (a playlist or concat list that
    // names a URL).
    command.Arguments << QString::fromUtf8(encoder) << QStringLiteral("-protocol_whitelist")
                      << QStringLiteral("file") << QStringLiteral("-i")
                      << QStringLiteral("file:") + PathFromBytes(input) << middle
                      << QStringLiteral("file:") + PathFromBytes(output);
    return command;
}

QString TCommand::BundledEncoderPath() {
    return ProgramFolder() + QStringLiteral("bin/ffmpeg");
}

QString TCommand::SearchPath() {
    return QString::fromLocal8Bit(qgetenv("PATH"));
}

QString TCommand::FindEncoder() {
    const QString bundled = BundledEncoderPath();
    const QFileInfo info(bundled);
    if (info.isFile() && info.isExecutable())
        return bundled;
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QString TCommand::BundledProbePath() {
    return ProgramFolder() + QStringLiteral("bin/ffprobe");
}

QString TCommand::FindProbe() {
    const QString bundled = BundledProbePath();
    const QFileInfo info(bundled);
    if (info.isFile() && info.isExecutable())
        return bundled;
    return QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
}

QString TCommand::EncoderMissingMessage() {
    return QCoreApplication::translate(
               "TCommand", "Quelvid needs ffmpeg to convert. It looked for %1 and for ffmpeg on the "
                           "PATH (%2), and found neither. Install ffmpeg (apt install ffmpeg) and "
                           "try again.")
        .arg(BundledEncoderPath(), SearchPath());
}

QByteArray TCommand::EncoderToUse() {
    // With no encoder anywhere the program's own place is still named, so the row's failure shows
    // where the encoder was expected.
    const QString found = FindEncoder();
    return (found.isEmpty() ? BundledEncoderPath() : found).toUtf8();
}

TCommand::TCommand(TItemList* tree) : timer_(std::make_unique<QTimer>()), tree_(tree) {
    timer_->setInterval(1000);
    // A coarse timer may drift by up to 5 % of its interval, which the elapsed-time readout would show.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { TimerTick(); });
    AddJob();
    encoderPath_ = EncoderToUse();
    probePath_ = PathToBytes(FindProbe());
    delete OverwriteManager;
    OverwriteManager = new TOverwriteManager;
    probeAhead_.OnReady = [this](PVirtualNode node) {
        for (auto& job : jobs_)
            if (job->Node == node && job->WaitingForLook) {
                LookedAt(*job, probeAhead_.Take(node));
                return;
            }
    };
}

void TCommand::AddJob() {
    auto job = std::make_unique<TJob>();
    job->Runner = std::make_unique<TDosCommand>();
    TJob* self = job.get();
    job->Runner->OnNewLine = [this, self](TDosCommand* sender, const QByteArray& line, TOutputType type) {
        OutputLine(*self, line, type);
        if (OnOutputLine)
            OnOutputLine(sender, 0);
    };
    job->Runner->OnTerminated = [this, self](TDosCommand*, quint32 exitCode) {
        ++counts_.EncoderRuns;
        counts_.EncoderStartFailures += exitCode == DOS_COMMAND_NOT_STARTED;
        ProcessEnded(*self, exitCode);
    };
    job->Probe = std::make_unique<TDosCommand>();
    job->Probe->OnNewLine = [self](TDosCommand*, const QByteArray& line, TOutputType type) {
        if (type == otEntireLine)
            self->ProbeOutput.TakeLine(line);
    };
    job->Probe->OnTerminated = [this, self](TDosCommand*, quint32 exitCode) { ProbeEnded(*self, exitCode); };
    jobs_.push_back(std::move(job));
}

TCommand::~TCommand() {
    // Each runner lets go of its run: the encoder is ended and nothing of it reaches this driver.
    for (auto& job : jobs_) {
        job->Probe.reset();
        job->Runner.reset();
    }
    jobs_.clear();
    delete OverwriteManager;
    OverwriteManager = nullptr;
    // Also drops a pending end of a row that never started an encoder (it is queued on the timer).
    timer_.reset();
    if (BatchDriver == this)
        BatchDriver = nullptr;
}

bool RunInProgress() {
    return BatchDriver && !BatchDriver->IsIdle();
}

qint32 TCommand::CurrentIndex() const {
    qint32 first = -1;
    for (const auto& job : jobs_)
        if (job->Node && (first < 0 || qint32(job->Node->Index()) < first))
            first = qint32(job->Node->Index());
    return first < 0 ? 0 : first;
}

bool TCommand::AnyRunning() const {
    for (const auto& job : jobs_)
        if (job->Node)
            return true;
    return false;
}

const QString TCommand::KeepInputTimeKey = QStringLiteral("output/keepInputTime");
const QString TCommand::CopyKey = QStringLiteral("output/copy");

bool TCommand::SavedCopy() {
    const QVariant value = TSettingsStore::Value(CopyKey);
    return !value.isValid() || value.toBool();
}

void TCommand::SaveCopy(bool copy) {
    TSettingsStore::SetValue(CopyKey, copy);
}
const QString TCommand::ExistingKey = QStringLiteral("output/existing");

QString TCommand::ExistingWord(TExisting existing) {
    switch (existing) {
    case TExisting::Skip:
        return QStringLiteral("skip");
    case TExisting::Replace:
        return QStringLiteral("replace");
    case TExisting::Rename:
        break;
    }
    return QStringLiteral("rename");
}

bool TCommand::ParseExisting(const QString& word, TExisting* existing) {
    for (TExisting each : {TExisting::Rename, TExisting::Skip, TExisting::Replace})
        if (word.compare(ExistingWord(each), Qt::CaseInsensitive) == 0) {
            *existing = each;
            return true;
        }
    return false;
}

TCommand::TExisting TCommand::SavedExisting() {
    TExisting existing = TExisting::Rename;
    const QVariant value = TSettingsStore::Value(ExistingKey);
    if (!value.isValid() || !ParseExisting(value.toString(), &existing))
        return TExisting::Rename;
    return existing;
}

void TCommand::SaveExisting(TExisting existing) {
    TSettingsStore::SetValue(ExistingKey, ExistingWord(existing));
}

bool TCommand::IsCompleteOutput(const QByteArray& path) {
    struct stat info;
    if (path.isEmpty() || ::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size <= 0)
        return false;
    return TMadeFile::MarksOf(path) == TMadeFile::TMarks::None;
}

void TCommand::Start(TRunRows rows) {
    if (!IsIdle() || !tree_ || !tree_->GetFirst())
        return;
    runMode_ = rows;
    runRows_ = tree_->TotalCount();
    skippedRows_ = 0;
    if (rows == TRunRows::NotConverted) {
        for (PVirtualNode node = tree_->GetFirst(); node; node = tree_->GetNextSibling(node))
            skippedRows_ += tree_->GetNodeData(node)->Status == stConverted;
        runRows_ -= skippedRows_;
        if (runRows_ == 0)
            return;
    }
    encoderPath_ = EncoderToUse();
    keepInputTime_ = TSettingsStore::Value(KeepInputTimeKey).toBool();
    probePath_ = PathToBytes(FindProbe());
    ClearFailureTexts();
    counts_ = TCounts();
    planner_.Begin(jobCount_, encoderPath_);
    while (MaxJobs() < planner_.Capacity())
        AddJob();
    pending_.clear();
    waitingForRoom_ = false;
    nextNode_ = NextRunRow(nullptr);
    lookNext_ = nextNode_;
    probeAhead_.Begin(probePath_, Runner()->MaxTimeAfterBeginning, Runner()->MaxTimeAfterLastOutput);
    paused_ = false;
    finishing_ = false;
    timerLeftMs_ = -1;
    timer_->setInterval(1000);
    timer_->start();
    stopped_ = false;
    runInProgress_ = true;
    LaunchNext();
}

void TCommand::Stop() {
    stopped_ = true;
    // A paused run goes on to take its stop: the encoders get their SIGTERM and close their files.
    EndPause();
    for (auto& job : jobs_) {
        if (job->StartOnResume) {
            // Its input was looked at during the pause and its encoder never ran: it ends as stopped.
            job->StartOnResume = false;
            TJob* self = job.get();
            QMetaObject::invokeMethod(
                timer_.get(), [this, self] { EndWithoutEncoder(*self); }, Qt::QueuedConnection);
        }
        if (job->WaitingForLook) {
            // Its input was still being looked at: it ends as stopped, its encoder never ran.
            job->WaitingForLook = false;
            probeAhead_.Forget(job->Node);
            TJob* self = job.get();
            QMetaObject::invokeMethod(
                timer_.get(), [this, self] { EndWithoutEncoder(*self); }, Qt::QueuedConnection);
        }
        // A look at what a stopped encoder left is short (its own time limit) and is let finish: a
        // second Stop must not turn a playable partial into an unnamed one.
        if (job->Partial != TJob::TPartial::Checking)
            job->Probe->Stop();
        job->Runner->Stop();
    }
    FinishWhenIdle();
}

void TCommand::FinishWhenIdle() {
    if (!runInProgress_ || AnyRunning())
        return;
    // Nothing under way (the rows under way ended during a pause): nothing else would end the run.
    // It ends from the event loop, as a row does, so that the caller never sees OnComplete first.
    QMetaObject::invokeMethod(
        timer_.get(),
        [this] {
            if (runInProgress_ && (stopped_ || finishing_) && !AnyRunning())
                Finish(counts_.Ended() < runRows_, nullptr);
        },
        Qt::QueuedConnection);
}

void TCommand::Pause() {
    if (!runInProgress_ || stopped_ || paused_)
        return;
    paused_ = true;
    for (auto& job : jobs_) {
        job->Runner->Pause();
        job->Probe->Pause();
        job->Clock.Pause();
    }
    probeAhead_.Pause();
    planner_.Pause();
    // The second under way when the pause came is finished after it.
    timerLeftMs_ = timer_->isActive() ? timer_->remainingTime() : -1;
    timer_->stop();
    if (OnPaused)
        OnPaused(this, true);
}

void TCommand::EndPause() {
    if (!paused_)
        return;
    paused_ = false;
    for (auto& job : jobs_) {
        job->Runner->Resume();
        job->Probe->Resume();
        job->Clock.Resume();
    }
    probeAhead_.Resume();
    planner_.Resume();
    timer_->start(timerLeftMs_ >= 0 ? std::max(timerLeftMs_, 1) : 1000);
    timerLeftMs_ = -1;
    if (OnPaused)
        OnPaused(this, false);
}

void TCommand::Resume() {
    if (!paused_)
        return;
    EndPause();
    for (auto& job : jobs_) {
        if (!job->StartOnResume)
            continue;
        job->StartOnResume = false;
        if (job->Node)
            job->Runner->Execute();
    }
    LaunchNext();
}

void TCommand::FinishRunning() {
    if (!runInProgress_ || stopped_ || finishing_)
        return;
    finishing_ = true;
    waitingForRoom_ = false;
    FinishWhenIdle();
}

void TCommand::ClearFailureTexts() {
    for (PVirtualNode node = tree_->GetFirst(); node; node = tree_->GetNextSibling(node)) {
        TItemOutcomePtr& outcome = tree_->GetNodeData(node)->ItemData.Outcome;
        if (!outcome)
            continue;
        outcome->ClearFailure();
        outcome->Permille = -1;
        outcome->SecondsLeft = -1;
        if (outcome->OutputFile.isEmpty())
            outcome.reset();
    }
}

PVirtualNode TCommand::NextRunRow(PVirtualNode node) const {
    node = node ? tree_->GetNextSibling(node) : tree_->GetFirst();
    if (runMode_ == TRunRows::NotConverted)
        while (node && tree_->GetNodeData(node)->Status == stConverted)
            node = tree_->GetNextSibling(node);
    return node;
}

QByteArray TCommand::EncoderOf(PVirtualNode node) const {
    const qint32 format = tree_->GetNodeData(node)->ItemData.FormatIndex;
    if (!CommandManager || !CommandManager->IsValidIndex(format))
        return {};
    return EncoderKey(CommandManager->GetParams(format), CommandManager->GetExt(format));
}

void TCommand::LaunchNext() {
    waitingForRoom_ = false;
    LookAhead();
    // With a fixed count rows start strictly in list order; Automatic looks a few rows ahead.
    const size_t lookAhead = jobCount_.Automatic() ? 8 : 1;
    while (!stopped_ && !paused_ && !finishing_) {
        TJob* free = nullptr;
        for (auto& job : jobs_)
            if (!job->Node) {
                free = job.get();
                break;
            }
        if (!free)
            return;
        while (pending_.size() < lookAhead && nextNode_) {
            pending_.push_back(nextNode_);
            nextNode_ = NextRunRow(nextNode_);
        }
        auto chosen = pending_.end();
        for (auto row = pending_.begin(); row != pending_.end(); ++row) {
            const QByteArray encoder = EncoderOf(*row);
            // A row without an encoder fails at once and takes nothing from the machine.
            if (encoder.isEmpty() || planner_.MayStart(encoder)) {
                chosen = row;
                break;
            }
        }
        if (chosen == pending_.end()) {
            waitingForRoom_ = !pending_.empty();
            return;
        }
        PVirtualNode node = *chosen;
        pending_.erase(chosen);
        Launch(*free, node);
    }
}

bool TCommand::WorthALook(PVirtualNode node) const {
    const TItemData& item = tree_->GetNodeData(node)->ItemData;
    if (!CommandManager || !CommandManager->IsValidIndex(item.FormatIndex))
        return false;
    if (existing_ != TExisting::Skip)
        return true;
    const QByteArray input = PathToBytes(item.FileName);
    QByteArray name = input.mid(input.lastIndexOf('/') + 1);
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name.truncate(dot);
    const QByteArray folder =
        PathToBytes(item.OutputFolder.isEmpty() ? DefaultOutputFolder() : item.OutputFolder);
    return !IsCompleteOutput(folder + name + '.' + CommandManager->GetExt(item.FormatIndex));
}

void TCommand::LookAhead() {
    if (probePath_.isEmpty() || stopped_ || finishing_)
        return;
    // The rows under way and one more each are looked at: enough that no row waits, few enough that
    // a long list keeps next to nothing.
    const size_t ahead = jobs_.size() + 1;
    while (lookNext_ && probeAhead_.Count() < ahead) {
        PVirtualNode node = lookNext_;
        lookNext_ = NextRunRow(lookNext_);
        if (WorthALook(node))
            probeAhead_.Want(node, PathToBytes(tree_->GetNodeData(node)->ItemData.FileName));
    }
}

void TCommand::PlannerEnded(TJob& job, bool measured) {
    if (!job.Token)
        return;
    const double media =
        job.Output.TimeSeconds() > 0 ? job.Output.TimeSeconds() : job.Output.DurationSeconds();
    planner_.Ended(job.Token, media, measured, job.Runner->LastUsage().PeakKiB);
    job.Token = 0;
}

void TCommand::Launch(TJob& job, PVirtualNode node) {
    job.Node = node;
    job.Record = tree_->GetNodeData(node);
    TItemData& item = job.Record->ItemData;

    // File names as their own bytes from here on: the output name keeps the input's, whatever they are.
    QByteArray outputFolder = PathToBytes(item.OutputFolder);
    if (outputFolder.isEmpty()) {
        const QString folder = DefaultOutputFolder();
        QDir().mkpath(folder);
        outputFolder = PathToBytes(folder);
    } else {
        // A folder the user chose and that has gone missing fails the row, so a mistyped path never
        // leaves a stray folder tree behind; only a subfolder that mirrors the input's own folders
        // (a file found below an added folder) is made, below a folder that exists.
        MakeMirroredOutputFolder(outputFolder, PathToBytes(item.FileName));
    }

    const bool knownFormat = CommandManager && CommandManager->IsValidIndex(item.FormatIndex);
    const QByteArray input = PathToBytes(item.FileName);
    QByteArray outputName = input.mid(input.lastIndexOf('/') + 1);
    const qsizetype dot = outputName.lastIndexOf('.');
    if (dot >= 0)
        outputName.truncate(dot);
    outputName += '.' + (knownFormat ? CommandManager->GetExt(item.FormatIndex) : QByteArray());

    job.Output.Clear();
    job.OutputPath.clear();
    job.OutputWasFree = false;
    job.Made = TMadeFile();
    job.Partial = TJob::TPartial::Unchecked;
    job.AlreadyThere = false;
    job.PlainPath.clear();
    job.FormatUnknown = !knownFormat;
    job.Refusal.clear();
    job.Clock.start();
    TItemOutcome& outcome = item.Outcome.GetOrCreate();
    outcome.OutputFile.clear();
    outcome.ClearFailure();
    outcome.Permille = -1;
    outcome.SecondsLeft = -1;

    job.Record->Status = stConverting;
    item.Running = true;
    tree_->InvalidateNode(node);
    if (OnItemStarted)
        OnItemStarted(this, node);

    if (!knownFormat) {
        probeAhead_.Forget(node);
        // A row whose format is not in the catalogue (an imported list written against another
        // catalogue, or one added while the catalogue was empty) fails without running the encoder.
        // Its end comes from the event loop, like an encoder's, so a long list of such rows never
        // nests calls.
        TJob* self = &job;
        QMetaObject::invokeMethod(
            timer_.get(), [this, self] { ProcessEnded(*self, DOS_COMMAND_NOT_STARTED); },
            Qt::QueuedConnection);
        return;
    }

    job.PlainPath = outputFolder + outputName;
    job.AlreadyThere = existing_ == TExisting::Skip && IsCompleteOutput(job.PlainPath) &&
                       !OverwriteManager->IsReserved(job.PlainPath);
    if (job.AlreadyThere) {
        probeAhead_.Forget(node);
        // Done already: nothing runs for the row. Its end comes from the event loop, like an
        // encoder's, so that a long list of such rows never nests calls.
        outcome.OutputFile = PathFromBytes(job.PlainPath);
        TJob* self = &job;
        QMetaObject::invokeMethod(
            timer_.get(), [this, self] { ProcessEnded(*self, 0); }, Qt::QueuedConnection);
        return;
    }

    // Held until the row ends, so that no other conversion, here or in another process, picks the
    // same name meanwhile; and the file made there at once, so that the encoder only ever writes into
    // a file of this conversion's own. Whatever appeared at the name since it was found free (another
    // program, a second user) stays untouched: the row takes the next free name.
    for (int round = 0; round < 100; ++round) {
        job.OutputName = OverwriteManager->Reserve(outputFolder + outputName);
        int error = 0;
        job.Made = TMadeFile::Create(job.OutputName.Path(), &error);
        if (job.Made.Made() || error != EEXIST)
            break;
        job.OutputName.Release();
    }
    job.OutputPath = job.OutputName.Path();
    job.OutputWasFree = job.Made.Made();
    outcome.OutputFile = PathFromBytes(job.OutputPath);
    outcome.OutputFile.squeeze();
    job.Params = CommandManager->GetParams(item.FormatIndex);
    job.Ext = CommandManager->GetExt(item.FormatIndex);
    job.CopyElement = CommandManager->GetCopy(item.FormatIndex);
    job.MaxSize = CommandManager->GetMaxSize(item.FormatIndex);
    job.Middle.clear();
    job.Note.clear();
    job.Copied = 0;
    job.Measured = true;
    job.Pass = 0;
    job.Size = TSizePlan();
    job.Retries = 0;
    job.PassLog.reset();
    TDosCommand* encoderRunner = job.Runner.get();
    job.Token = planner_.Started(EncoderKey(job.Params, job.Ext),
                                 [encoderRunner] { return encoderRunner->ProgramPeakKiB(); });
    TDosCommand& runner = *job.Runner;
    if (&runner != Runner()) {
        // Every job runs under the settings made on the first one.
        runner.MaxTimeAfterBeginning = Runner()->MaxTimeAfterBeginning;
        runner.MaxTimeAfterLastOutput = Runner()->MaxTimeAfterLastOutput;
    }
    SetEncoderCommand(job, QProcess::splitCommand(QString::fromUtf8(job.Params)));
    if (OnItemLaunched)
        OnItemLaunched(this, TItemLaunch{node, job.OutputPath, job.OutputWasFree, job.Made.Record()});
    if (probePath_.isEmpty()) {
        LookedAt(job, TMediaInfo());
        return;
    }
    // The input was looked at ahead of time, or is now, before any other; LookedAt goes on.
    if (probeAhead_.Ready(node)) {
        LookedAt(job, probeAhead_.Take(node));
        return;
    }
    job.WaitingForLook = true;
    probeAhead_.Hurry(node, input);
}

void TCommand::SetEncoderCommand(TJob& job, const QStringList& middle) {
    const QByteArray input = PathToBytes(job.Record->ItemData.FileName);
    TEncoderCommand command = EncoderCommand(encoderPath_, input, middle, job.OutputPath);
    if (!job.Made.EncoderPath().isEmpty())
        command.Arguments.last() = QStringLiteral("file:") + PathFromBytes(job.Made.EncoderPath());
    if (job.Made.Made() || job.Pass == 2) {
        // The encoder writes into the file made for it (or, in a second pass, the first pass made): told to
        // replace it, it never asks, and a format's "never replace" (-n) would refuse the file that is ours.
        command.Arguments.removeAll(QStringLiteral("-n"));
        command.Arguments.insert(1, QStringLiteral("-y"));
    }
    job.Runner->CommandLine = command.CommandLine;
    job.Runner->Arguments = command.Arguments;
}

void TCommand::LookedAt(TJob& job, const TMediaInfo& info) {
    job.WaitingForLook = false;
    LookAhead();
    if (stopped_) {
        EndWithoutEncoder(job);
        return;
    }
    // A prober that could not read the input, or took too long, leaves it to the encoder.
    job.Refusal = TargetRefusal(job.Params, job.Ext, info.Kinds());
    TStreamPlan plan;
    if (job.Refusal.isEmpty()) {
        plan = PlanStreams(info, job.Params, job.Ext, job.CopyElement, copy_ && job.MaxSize == 0);
        job.Middle = plan.Arguments;
        job.Note = plan.NoteText();
        job.Copied = quint8((plan.CopiedVideo ? TItemOutcome::CopiedVideo : 0) |
                            (plan.CopiedAudio ? TItemOutcome::CopiedAudio : 0));
        // A copying row says nothing of what its encoder can do in a second.
        job.Measured = !plan.CopiedVideo && !(plan.CopiedAudio && !plan.EncodesVideo);
    }
    if (job.Refusal.isEmpty() && job.MaxSize > 0) {
        job.Size = PlanSize(info, job.MaxSize, plan.SoundTracks);
        job.Refusal = job.Size.Refusal;
        if (job.Refusal.isEmpty()) {
            job.PassLog =
                std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quelvid-passes-XXXXXX"));
            // A temporary folder that is not there ($TMPDIR naming a missing one): /tmp, else the row
            // cannot run its passes.
            if (!job.PassLog->isValid())
                job.PassLog = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/quelvid-passes-XXXXXX"));
            if (!job.PassLog->isValid())
                job.Refusal = QCoreApplication::translate(
                                  "TCommand", "found no folder for the statistics of its two passes: %1")
                                  .arg(job.PassLog->errorString());
        }
        if (job.Refusal.isEmpty()) {
            job.Pass = 1;
            job.PassBase = 0;
            job.PassShare = 500;
            SetEncoderCommand(job,
                              job.Middle + job.Size.FirstPass(job.PassLog->filePath(QStringLiteral("pass"))));
        }
    } else if (job.Refusal.isEmpty()) {
        SetEncoderCommand(job, job.Middle);
    }
    if (!job.Refusal.isEmpty()) {
        EndWithoutEncoder(job);
        return;
    }
    StartEncoder(job);
}

void TCommand::StartEncoder(TJob& job) {
    if (paused_)
        job.StartOnResume = true; // no encoder starts during a pause
    else
        job.Runner->Execute();
}

void TCommand::EndWithoutEncoder(TJob& job) {
    if (!job.Node)
        return;
    // No encoder runs for the row, so nothing is written: its output name is free again, and it names
    // no output file. A stop before the encoder ran ends it as stopped.
    PlannerEnded(job, false);
    job.Made.Remove();
    job.Made = TMadeFile();
    job.OutputName.Release();
    job.OutputPath.clear();
    job.OutputWasFree = false;
    if (job.Record->ItemData.Outcome)
        job.Record->ItemData.Outcome->OutputFile.clear();
    ProcessEnded(job, stopped_ ? STILL_ACTIVE : DOS_COMMAND_NOT_STARTED);
}

bool TCommand::NextPass(TJob& job) {
    struct stat made;
    const qint64 bytes =
        ::stat(job.OutputPath.constData(), &made) == 0 ? qint64(made.st_size) : job.MaxSize + 1;
    // A second pass that came out well under the limit gets another go at a higher bit rate, from
    // the fresh statistics it wrote.
    const bool again =
        job.Pass == 2 && job.Retries < 2 && bytes <= job.MaxSize && WorthAnotherPass(bytes, job.MaxSize);
    if (bytes <= job.MaxSize && !again) {
        job.Pass = 0;
        return false;
    }
    if (job.Pass == 2 && job.Retries >= 2) {
        // Stays over the limit even at a lower bit rate: no output is better than one that does not fit.
        job.Pass = 0;
        job.Refusal = QCoreApplication::translate("TCommand", "came to %1, more than the %2 it has to fit in")
                          .arg(SpokenSize(bytes), SpokenSize(job.MaxSize));
        return false;
    }
    if (job.Pass == 2) {
        ++job.Retries;
        job.Size.VideoBitRate = again ? RaisedVideoBitRate(job.Size.VideoBitRate, bytes, job.MaxSize)
                                      : LowerVideoBitRate(job.Size.VideoBitRate, bytes, job.MaxSize);
    }
    // The row's progress goes on from where it is: the first second pass takes the second half, each
    // further one half of what is left.
    job.PassBase = job.Pass == 1 ? 500 : std::max(job.PassBase, job.Record->ItemData.Outcome->Permille);
    job.PassShare = job.Pass == 1 ? 500 : (1000 - job.PassBase) / 2;
    job.Pass = 2;
    PlannerEnded(job, true);
    TDosCommand* encoderRunner = job.Runner.get();
    job.Token = planner_.Started(EncoderKey(job.Params, job.Ext),
                                 [encoderRunner] { return encoderRunner->ProgramPeakKiB(); });
    job.Output.Clear();
    SetEncoderCommand(job, job.Middle + job.Size.SecondPass(job.PassLog->filePath(QStringLiteral("pass"))));
    StartEncoder(job);
    return true;
}

void TCommand::ProbeEnded(TJob& job, quint32 exitCode) {
    job.Probe->Stop();
    if (!job.Node || job.Partial != TJob::TPartial::Checking)
        return;
    // A check that was itself stopped says nothing either way: the file is kept, unnamed.
    job.Partial = exitCode == STILL_ACTIVE                 ? TJob::TPartial::Unknown
                  : job.ProbeOutput.Result(exitCode).Known ? TJob::TPartial::Plays
                                                           : TJob::TPartial::Broken;
    ProcessEnded(job, STILL_ACTIVE);
}

void TCommand::OutputLine(TJob& job, const QByteArray& line, TOutputType type) {
    if (!job.Record || !job.Record->ItemData.Outcome)
        return;
    const double before = job.Output.TimeSeconds();
    job.Output.Take(line, type == otEntireLine);
    if (job.Output.TimeSeconds() == before)
        return;
    // A row that copies its picture (or, in a sound format, its sound) goes as fast as the disk
    // does: its pace says nothing of what the encoder can do.
    if (job.Token && job.Measured)
        planner_.Progress(job.Token, job.Output.TimeSeconds());
    if (waitingForRoom_)
        LaunchNext();
    TItemOutcome& outcome = *job.Record->ItemData.Outcome.get();
    qint32 permille = job.Output.Permille();
    // Of a size that is fitted, the first pass is the first half of the way, the second the rest.
    if (job.Pass > 0 && permille >= 0)
        permille = job.PassBase + permille * job.PassShare / 1000;
    outcome.Permille = permille;
    outcome.SecondsLeft = -1;
    if (permille > 0) {
        const double elapsed = double(job.Clock.elapsed()) / 1000.0;
        outcome.SecondsLeft = qint32(std::lround(elapsed * double(1000 - permille) / double(permille)));
    }
    // No repaint here: the one-second tick repaints the running rows anyway, so the fill follows
    // within a second and the encoder's progress lines cost no painting of their own.
    if (OnItemProgress)
        OnItemProgress(this, job.Node);
}

QString TCommand::FailureReason(const TJob& job, quint32 exitCode) const {
    if (job.FormatUnknown)
        return QCoreApplication::translate(
            "TCommand", "its format is not in the format list (the list was made with another one)");
    if (!job.Refusal.isEmpty())
        return job.Refusal;
    const TDosCommand& runner = *job.Runner;
    if (exitCode == STILL_ACTIVE) {
        if (stopped_) {
            // Only what plays is worth naming; the rest of a stopped encoder's file is removed.
            return job.Partial == TJob::TPartial::Plays && isRegularFile(job.OutputPath)
                       ? QCoreApplication::translate("TCommand", "stopped; the partial output was kept: %1")
                             .arg(PathForDisplay(PathFromBytes(job.OutputPath)))
                       : QCoreApplication::translate("TCommand", "stopped");
        }
        const qint32 noOutput = runner.MaxTimeAfterLastOutput;
        const qint32 noEnd = runner.MaxTimeAfterBeginning;
        if (noEnd > 0 && (noOutput <= 0 || job.Clock.elapsed() / 1000 >= noEnd))
            return QCoreApplication::translate("TCommand", "not finished within %1 s").arg(noEnd);
        return QCoreApplication::translate("TCommand", "no output for %1 s").arg(noOutput);
    }
    // The runner clears its start failure text at every start, so a text means this row's encoder
    // never ran.
    const QString error = runner.LastStartError();
    if (!error.isEmpty())
        return error;
    // Ended from outside (the kernel's OOM killer, a user's kill): its last words are no reason.
    if (runner.LastUsage().OutOfMemory)
        return QCoreApplication::translate("TCommand", "the encoder ran out of memory");
    if (runner.LastUsage().Signal != 0)
        return QCoreApplication::translate("TCommand", "the encoder was killed (signal %1)")
            .arg(runner.LastUsage().Signal);
    const QString message = QString::fromUtf8(job.Output.LastMessage());
    if (!message.isEmpty())
        return message;
    if (exitCode == DOS_COMMAND_NOT_STARTED)
        return QCoreApplication::translate("TCommand", "%1 doesn't exist.")
            .arg(QString::fromUtf8(runner.CommandLine));
    return QCoreApplication::translate("TCommand", "the encoder ended with exit code %1").arg(exitCode);
}

void TCommand::KeepFailure(TItemOutcome& outcome, const QString& reason, const TEncoderOutput& output) {
    outcome.Permille = -1;
    outcome.SecondsLeft = -1;
    outcome.SetFailure(reason, output.Tail());
}

TCommand::TEnd TCommand::RecordOutcome(TJob& job, quint32 exitCode) {
    TItemOutcome& outcome = job.Record->ItemData.Outcome.GetOrCreate();
    outcome.Permille = -1;
    outcome.SecondsLeft = -1;
    outcome.EncodeMilliseconds = qint32(std::min<qint64>(job.Clock.elapsed(), INT32_MAX));
    outcome.AlreadyThere = job.AlreadyThere;
    if (job.AlreadyThere) {
        outcome.ClearFailure();
        outcome.EncodeMilliseconds = -1;
        return TEnd::Skipped;
    }
    TEnd end = TEnd::Converted;
    // An encoder can end with success and leave no file or an empty one (a single still picture
    // into an animation, say): that is no conversion.
    // Another program put a file of its own at the output's name while the encoder ran (the encoder
    // wrote into the file made for it all the same): that file is not the conversion's.
    const bool displaced = exitCode == 0 && job.Made.Made() && !job.Made.IsOurs();
    const bool wroteNothing = exitCode == 0 && !displaced && !holdsData(job.OutputPath);
    if (displaced) {
        exitCode = DOS_COMMAND_NOT_STARTED;
        job.Refusal = QCoreApplication::translate(
            "TCommand", "another program put a file at the output's name while it was converted; that file "
                        "was left as it is");
    }
    outcome.Copied = 0;
    if (exitCode == 0 && !wroteNothing) {
        outcome.ClearFailure();
        outcome.SetNote(job.Note);
        outcome.Copied = job.Copied;
        if (keepInputTime_)
            takeModificationTime(job.OutputPath, PathToBytes(job.Record->ItemData.FileName));
        job.Made.Keep();
        // The old file at the output's own name goes only now, with the new one complete: a file,
        // or a link (itself, never what it leads to); never a folder, nor a name that another
        // conversion is writing.
        struct stat old;
        if (existing_ == TExisting::Replace && job.OutputPath != job.PlainPath && !job.PlainPath.isEmpty() &&
            ::lstat(job.PlainPath.constData(), &old) == 0 && (S_ISREG(old.st_mode) || S_ISLNK(old.st_mode)) &&
            !OverwriteManager->IsReserved(job.PlainPath) &&
            ::rename(job.OutputPath.constData(), job.PlainPath.constData()) == 0) {
            job.OutputPath = job.PlainPath;
            outcome.OutputFile = PathFromBytes(job.PlainPath);
        }
    } else {
        const bool stopped = exitCode == STILL_ACTIVE && stopped_;
        end = stopped ? TEnd::Stopped : TEnd::Failed;
        // What a failed conversion leaves is no use to anyone; a stopped one closed a shorter file,
        // which is kept when it plays. Either way only the very file made for the row goes.
        // A format with a size limit never leaves a file over it, not even a partial one.
        struct stat partial;
        const bool overLimit = job.MaxSize > 0 && ::stat(job.OutputPath.constData(), &partial) == 0 &&
                               qint64(partial.st_size) > job.MaxSize;
        const bool keep = stopped && !overLimit &&
                          (job.Partial == TJob::TPartial::Plays || job.Partial == TJob::TPartial::Unknown);
        KeepFailure(outcome,
                    wroteNothing ? QCoreApplication::translate("TCommand", "the encoder wrote nothing")
                                 : FailureReason(job, exitCode),
                    job.Output);
        if (keep)
            job.Made.KeepAsPartial();
        else
            job.Made.Remove();
        job.Made = TMadeFile();
    }
    job.Output.Clear();
    // The file stands there now, or the name is free again.
    job.OutputName.Release();
    return end;
}

bool TCommand::CheckPartial(TJob& job) {
    job.Partial = TJob::TPartial::Broken;
    if (!job.Made.IsOurs() || !holdsData(job.OutputPath))
        return false;
    if (probePath_.isEmpty()) {
        // No prober: a file into which the encoder got some of the video is taken to play.
        job.Partial = job.Output.TimeSeconds() > 0 ? TJob::TPartial::Plays : TJob::TPartial::Unknown;
        return false;
    }
    job.Partial = TJob::TPartial::Checking;
    TDosCommand& probe = *job.Probe;
    probe.MaxTimeAfterBeginning = 10;
    probe.MaxTimeAfterLastOutput = 10;
    probe.Arguments = ProbeArguments(probePath_, job.OutputPath);
    probe.CommandLine = '"' + probePath_ + "\" \"" + job.OutputPath + '"';
    job.ProbeOutput.Clear();
    probe.Execute();
    return true;
}

void TCommand::ProcessEnded(TJob& job, quint32 exitCode) {
    if (!job.Node)
        return;
    // A stopped encoder's file is looked at before the row ends: kept and named only when it plays.
    if (exitCode == STILL_ACTIVE && stopped_ && job.Made.Made() && job.Partial == TJob::TPartial::Unchecked &&
        CheckPartial(job))
        return;
    if (job.Pass > 0 && exitCode == 0 && !stopped_ && NextPass(job))
        return;
    if (exitCode == 0 && !job.Refusal.isEmpty())
        exitCode = 1; // the passes could not make it fit
    job.PassLog.reset();
    PlannerEnded(job, exitCode == 0 && job.Measured);
    const QByteArray madeRecord = job.Made.Record();
    const TEnd end = RecordOutcome(job, exitCode);
    switch (end) {
    case TEnd::Converted:
        ++counts_.Converted;
        break;
    case TEnd::Failed:
        ++counts_.Failed;
        break;
    case TEnd::Stopped:
        ++counts_.Stopped;
        break;
    case TEnd::Skipped:
        ++counts_.Skipped;
        break;
    }
    PVirtualNode node = job.Node;
    const quint32 total = runRows_;
    if (OnItemEnded)
        OnItemEnded(this,
                    TItemEnd{node, end, double(job.Clock.elapsed()) / 1000.0, job.OutputWasFree, madeRecord});
    if (OnProgress) {
        OnProgress(this, total == 0 ? 100u : counts_.Ended() * 100u / total);
        job.Record->Status = end == TEnd::Converted || end == TEnd::Skipped ? stConverted : stFailed;
        tree_->InvalidateNode(node);
    }
    job.Runner->Stop();
    job.Record->ItemData.Running = false;
    job.Record->ItemData.AnimationStep = 0;
    job.Node = nullptr;
    job.Record = nullptr;
    if (!nextNode_ && pending_.empty() && !AnyRunning()) {
        // The last row has ended: the run ends as a whole, even when a stop came during that row.
        Finish(false, node);
        return;
    }
    LaunchNext();
    if ((stopped_ || finishing_) && !AnyRunning())
        Finish(true, node);
}

void TCommand::Finish(bool stopped, PVirtualNode lastEnded) {
    // The last rows under way may have ended during a pause.
    EndPause();
    counts_.NotStarted = runRows_ - counts_.Ended();
    nextNode_ = nullptr;
    lookNext_ = nullptr;
    probeAhead_.Clear();
    pending_.clear();
    waitingForRoom_ = false;
    planner_.End();
    timer_->stop();
    stopped_ = true;
    elapsedSeconds_ = 0;
    if (lastEnded)
        tree_->InvalidateNode(lastEnded);
    runInProgress_ = false;
    if (OnComplete)
        OnComplete(this, stopped);
}

void TCommand::TimerTick() {
    // The first tick after a pause finished the second that the pause cut short.
    if (timer_->interval() != 1000)
        timer_->setInterval(1000);
    for (auto& job : jobs_) {
        if (!job->Record)
            continue;
        quint32& step = job->Record->ItemData.AnimationStep;
        step = step >= 74 ? 0 : step + 1;
        // The busy bar and the progress fill live in the progress box; the path beside it stays.
        tree_->InvalidateCell(job->Node, icProgress);
    }
    if (AnyRunning()) {
        planner_.SampleMemory();
        // Memory freed by something else, or an encoder's memory now known, may let a row start.
        if (waitingForRoom_)
            LaunchNext();
    }
    ++elapsedSeconds_;
    if (OnTimer)
        OnTimer(this);
}
