#include "engine/command.h"

#include "engine/commandManager.h"
#include "engine/overwriteManager.h"
#include "platform/VirtualStringTree.h"
#include "platform/programFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

TCommand* BatchDriver = nullptr;

namespace {

bool isRegularFile(const QByteArray& path) {
    struct stat info;
    return !path.isEmpty() && ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool nothingAt(const QByteArray& path) {
    struct stat info;
    return ::lstat(path.constData(), &info) != 0;
}

} // namespace

TCommand::TEncoderCommand TCommand::EncoderCommand(const QByteArray& encoder, const QByteArray& input,
                                                   const QByteArray& params, const QByteArray& output) {
    TEncoderCommand command;
    command.CommandLine = '"' + encoder + "\" -i \"" + input + "\" " + params + " \"" + output + '"';
    // The encoder opens both ends as local files whatever the names look like ("http://...",
    // "a:b.avi"), and the input may not lead it anywhere else either (a playlist or concat list that
    // names a URL).
    command.Arguments << QString::fromUtf8(encoder) << QStringLiteral("-protocol_whitelist")
                      << QStringLiteral("file") << QStringLiteral("-i")
                      << QStringLiteral("file:") + QString::fromUtf8(input)
                      << QProcess::splitCommand(QString::fromUtf8(params))
                      << QStringLiteral("file:") + QString::fromUtf8(output);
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

QString TCommand::EncoderMissingMessage() {
    return QStringLiteral("Quelvid needs ffmpeg to convert. It looked for %1 and for ffmpeg on the PATH "
                          "(%2), and found neither. Install ffmpeg (apt install ffmpeg) and try again.")
        .arg(BundledEncoderPath(), SearchPath());
}

QByteArray TCommand::EncoderToUse() {
    // With no encoder anywhere the program's own place is still named, so the row's failure shows
    // where the encoder was expected.
    const QString found = FindEncoder();
    return (found.isEmpty() ? BundledEncoderPath() : found).toUtf8();
}

TCommand::TCommand(TVirtualStringTree* tree) : FTimer(std::make_unique<QTimer>()), FTree(tree) {
    FTimer->setInterval(1000);
    // A coarse timer may drift by up to 5 % of its interval, which the elapsed-time readout would show.
    FTimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(FTimer.get(), &QTimer::timeout, FTimer.get(), [this] { TimerTick(); });
    FRunner = std::make_unique<TDosCommand>();
    FRunner->OnNewLine = [this](TDosCommand* sender, const QByteArray& line, TOutputType type) {
        OutputLine(line, type);
        if (OnOutputLine)
            OnOutputLine(sender, 0);
    };
    FRunner->OnTerminated = [this](TDosCommand*, quint32 exitCode) { ProcessEnded(exitCode); };
    FEncoderPath = EncoderToUse();
    delete OverwriteManager;
    OverwriteManager = new TOverwriteManager;
}

TCommand::~TCommand() {
    delete OverwriteManager;
    OverwriteManager = nullptr;
    // The runner lets go of its run: the encoder is ended and nothing of it reaches this driver.
    FRunner.reset();
    // Also drops a pending end of a row that never started an encoder (it is queued on the timer).
    FTimer.reset();
    if (BatchDriver == this)
        BatchDriver = nullptr;
}

void TCommand::Start() {
    if (!IsIdle() || !FTree || !FTree->GetFirst())
        return;
    FEncoderPath = EncoderToUse();
    ClearFailureTexts();
    FCurrentNode = FTree->GetFirst();
    FCurrentRecord = FTree->GetNodeData(FCurrentNode);
    FCurrentIndex = FTree->Index(FCurrentNode);
    FTimer->start();
    FStopped = false;
    FRunInProgress = true;
    Launch();
}

void TCommand::Stop() {
    FStopped = true;
    FRunner->Stop();
}

void TCommand::ClearFailureTexts() {
    for (PVirtualNode node = FTree->GetFirst(); node; node = FTree->GetNextSibling(node)) {
        TItemOutcomePtr& outcome = FTree->GetNodeData(node)->ItemData.Outcome;
        if (!outcome)
            continue;
        outcome->ClearFailure();
        outcome->Permille = -1;
        outcome->SecondsLeft = -1;
        if (outcome->OutputFile.isEmpty())
            outcome.reset();
    }
}

void TCommand::Launch() {
    TItemData& item = FCurrentRecord->ItemData;

    FOutputFolder = item.OutputFolder.toUtf8();
    if (FOutputFolder.isEmpty()) {
        const QString folder = DefaultOutputFolder();
        // Only the default folder is ever made; a folder the user chose and that has gone missing
        // fails the row instead, so a mistyped path never leaves a stray folder tree behind.
        QDir().mkpath(folder);
        FOutputFolder = folder.toUtf8();
    }

    const bool knownFormat = CommandManager && CommandManager->IsValidIndex(item.FormatIndex);
    const QByteArray input = item.FileName.toUtf8();
    FOutputName = input.mid(input.lastIndexOf('/') + 1);
    const qsizetype dot = FOutputName.lastIndexOf('.');
    if (dot >= 0)
        FOutputName.truncate(dot);
    FOutputName += '.' + (knownFormat ? CommandManager->GetExt(item.FormatIndex) : QByteArray());

    FOutput.Clear();
    FOutputPath.clear();
    FOutputWasFree = false;
    FFormatUnknown = !knownFormat;
    FRowClock.start();
    TItemOutcome& outcome = item.Outcome.make();
    outcome.OutputFile.clear();
    outcome.ClearFailure();
    outcome.Permille = -1;
    outcome.SecondsLeft = -1;

    FCurrentRecord->Status = stConverting;
    item.Running = true;
    FTree->InvalidateNode(FCurrentNode);
    FTree->setFocus();
    FTree->Selected(FCurrentNode, true);

    if (!knownFormat) {
        // A row whose format is not in the catalogue (an imported list written against another
        // catalogue, or one added while the catalogue was empty) fails without running the encoder.
        // Its end comes from the event loop, like an encoder's, so a long list of such rows never
        // nests calls.
        QMetaObject::invokeMethod(
            FTimer.get(), [this] { ProcessEnded(DOS_COMMAND_NOT_STARTED); }, Qt::QueuedConnection);
        return;
    }

    FOutputPath = OverwriteManager->UniqueName(FOutputFolder + FOutputName);
    FOutputWasFree = nothingAt(FOutputPath);
    outcome.OutputFile = QString::fromUtf8(FOutputPath);
    outcome.OutputFile.squeeze();
    const TEncoderCommand command =
        EncoderCommand(FEncoderPath, input, CommandManager->GetParams(item.FormatIndex), FOutputPath);
    FRunner->CommandLine = command.CommandLine;
    FRunner->Arguments = command.Arguments;
    FRunner->Execute();
}

void TCommand::OutputLine(const QByteArray& line, TOutputType type) {
    if (!FCurrentRecord || !FCurrentRecord->ItemData.Outcome)
        return;
    const double before = FOutput.TimeSeconds();
    FOutput.Take(line, type == otEntireLine);
    if (FOutput.TimeSeconds() == before)
        return;
    TItemOutcome& outcome = *FCurrentRecord->ItemData.Outcome.get();
    const qint32 permille = FOutput.Permille();
    outcome.Permille = permille;
    outcome.SecondsLeft = -1;
    if (permille > 0) {
        const double elapsed = double(FRowClock.elapsed()) / 1000.0;
        outcome.SecondsLeft = qint32(std::lround(elapsed * double(1000 - permille) / double(permille)));
    }
    // No repaint here: the one-second tick repaints the running row anyway, so the fill follows
    // within a second and the encoder's progress lines cost no painting of their own.
}

QString TCommand::FailureReason(quint32 exitCode) const {
    if (FFormatUnknown)
        return QStringLiteral("its format is not in the format list (the list was made with another one)");
    if (exitCode == STILL_ACTIVE) {
        if (FStopped) {
            return isRegularFile(FOutputPath) ? QStringLiteral("stopped; the partial output was kept: %1")
                                                    .arg(QString::fromUtf8(FOutputPath))
                                              : QStringLiteral("stopped");
        }
        const qint32 noOutput = FRunner->MaxTimeAfterLastOutput;
        const qint32 noEnd = FRunner->MaxTimeAfterBeginning;
        if (noEnd > 0 && (noOutput <= 0 || FRowClock.elapsed() / 1000 >= noEnd))
            return QStringLiteral("not finished within %1 s").arg(noEnd);
        return QStringLiteral("no output for %1 s").arg(noOutput);
    }
    // The runner clears its start failure text at every start, so a text means this row's encoder
    // never ran.
    const QString error = FRunner->LastStartError();
    if (!error.isEmpty())
        return error;
    const QString message = QString::fromUtf8(FOutput.LastMessage());
    if (!message.isEmpty())
        return message;
    if (exitCode == DOS_COMMAND_NOT_STARTED)
        return QString::fromUtf8(FRunner->CommandLine) + QStringLiteral(" doesn't exist.");
    return QStringLiteral("the encoder ended with exit code %1").arg(exitCode);
}

void TCommand::KeepFailure(TItemOutcome& outcome, const QString& reason, const TEncoderOutput& output) {
    outcome.Permille = -1;
    outcome.SecondsLeft = -1;
    outcome.SetFailure(reason, output.Tail());
}

void TCommand::RecordOutcome(quint32 exitCode) {
    TItemOutcome& outcome = FCurrentRecord->ItemData.Outcome.make();
    outcome.Permille = -1;
    outcome.SecondsLeft = -1;
    if (exitCode == 0) {
        outcome.ClearFailure();
    } else {
        const bool stopped = exitCode == STILL_ACTIVE && FStopped;
        // The encoder made the file under a name that was free when it started: what it leaves of a
        // failed conversion is no use to anyone. A stopped one closed a shorter, playable file.
        if (!stopped && FOutputWasFree && isRegularFile(FOutputPath))
            ::unlink(FOutputPath.constData());
        KeepFailure(outcome, FailureReason(exitCode), FOutput);
    }
    FOutput.Clear();
}

void TCommand::ProcessEnded(quint32 exitCode) {
    RecordOutcome(exitCode);
    const quint32 total = FTree->TotalCount();
    if (OnProgress) {
        OnProgress(this, total == 0 ? 100u : (FCurrentIndex + 1u) * 100u / total);
        FCurrentRecord->Status = exitCode == 0 ? stConverted : stFailed;
        FTree->InvalidateNode(FCurrentNode);
    }
    FRunner->Stop();
    if (FCurrentIndex + 1u >= total) {
        Finish(false);
        return;
    }
    if (!FStopped) {
        FCurrentRecord->ItemData.Running = false;
        FCurrentRecord->ItemData.AnimationStep = 0;
        FCurrentNode = FTree->GetNextSibling(FCurrentNode);
        FCurrentRecord = FTree->GetNodeData(FCurrentNode);
        FCurrentIndex = FTree->Index(FCurrentNode);
        Launch();
    }
    if (FCurrentIndex + 1u < total && FStopped)
        Finish(true);
}

void TCommand::Finish(bool stopped) {
    FCurrentRecord->ItemData.Running = false;
    FCurrentRecord->ItemData.AnimationStep = 0;
    FCurrentIndex = 0;
    FTimer->stop();
    FStopped = true;
    FElapsedSeconds = 0;
    FTree->InvalidateNode(FCurrentNode);
    FCurrentNode = nullptr;
    FCurrentRecord = nullptr;
    FRunInProgress = false;
    if (OnComplete)
        OnComplete(this, stopped);
}

void TCommand::TimerTick() {
    if (FCurrentRecord) {
        quint32& step = FCurrentRecord->ItemData.AnimationStep;
        step = step >= 74 ? 0 : step + 1;
        // The busy bar and the progress fill live in the progress box; the path beside it stays.
        FTree->InvalidateCell(FCurrentNode, icProgress);
    }
    ++FElapsedSeconds;
    if (OnTimer)
        OnTimer(this);
}
