#include "engine/probeAhead.h"

#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

TProbeAhead::TProbeAhead() : kick_(std::make_unique<QTimer>()) {
    kick_->setSingleShot(true);
    kick_->setInterval(0);
    QObject::connect(kick_.get(), &QTimer::timeout, kick_.get(), [this] { Next(); });
    // The idle scheduling class: the prober runs only on time no encoder wants, so looking ahead
    // never slows the conversions down. Without chrt, the lowest nice value does nearly as well.
    const QString chrt = QStandardPaths::findExecutable(QStringLiteral("chrt"));
    const QString nice = QStandardPaths::findExecutable(QStringLiteral("nice"));
    if (!chrt.isEmpty())
        lowerPriority_ = QStringList{chrt, QStringLiteral("--idle"), QStringLiteral("0")};
    else if (!nice.isEmpty())
        lowerPriority_ = QStringList{nice, QStringLiteral("-n"), QStringLiteral("19")};
    NewRunner();
}

TProbeAhead::~TProbeAhead() = default;

void TProbeAhead::NewRunner() {
    // A runner let go of raises nothing more, so a look that was ended never reaches the next one.
    runner_ = std::make_unique<TDosCommand>();
    runner_->MaxTimeAfterBeginning = maxTimeAfterBeginning_;
    runner_->MaxTimeAfterLastOutput = maxTimeAfterLastOutput_;
    runner_->OnNewLine = [this](TDosCommand*, const QByteArray& line, TOutputType type) {
        if (type != otEntireLine || outputTooLong_)
            return;
        if (output_.size() + line.size() + 1 > MaxOutputBytes) {
            outputTooLong_ = true;
            output_.clear();
            return;
        }
        output_ += line;
        output_ += '\n';
    };
    runner_->OnTerminated = [this](TDosCommand*, quint32 exitCode) { Ended(exitCode); };
}

void TProbeAhead::Begin(const QByteArray& probe, qint32 maxTimeAfterBeginning,
                        qint32 maxTimeAfterLastOutput) {
    Clear();
    probe_ = probe;
    maxTimeAfterBeginning_ =
        maxTimeAfterBeginning > 0 ? std::min(maxTimeAfterBeginning, MaxSeconds) : MaxSeconds;
    maxTimeAfterLastOutput_ = maxTimeAfterLastOutput;
    runner_->MaxTimeAfterBeginning = maxTimeAfterBeginning_;
    runner_->MaxTimeAfterLastOutput = maxTimeAfterLastOutput_;
    paused_ = false;
}

std::deque<TProbeAhead::TLook>::iterator TProbeAhead::Find(TVirtualNode* node) {
    return std::find_if(looks_.begin(), looks_.end(),
                        [node](const TLook& look) { return look.Node == node; });
}

std::deque<TProbeAhead::TLook>::const_iterator TProbeAhead::Find(TVirtualNode* node) const {
    return std::find_if(looks_.begin(), looks_.end(),
                        [node](const TLook& look) { return look.Node == node; });
}

void TProbeAhead::Want(TVirtualNode* node, const QByteArray& input) {
    if (Find(node) != looks_.end())
        return;
    TLook look;
    look.Node = node;
    look.Input = input;
    // Without a prober there is nothing to wait for: the row is unknown at once.
    look.Done = probe_.isEmpty();
    looks_.push_back(std::move(look));
    // From the event loop: a row asked for and waited for at once (Hurry) then starts at the
    // encoders' priority rather than on idle time and over again.
    kick_->start();
}

void TProbeAhead::Hurry(TVirtualNode* node, const QByteArray& input) {
    auto look = Find(node);
    if (look == looks_.end()) {
        Want(node, input);
        look = Find(node);
    }
    if (look->Done || (running_ == node && !runningOnIdleTime_))
        return;
    // A row waits for this look: it runs at once, at the encoders' own priority. A look at it that
    // runs on idle time may never get any on a busy machine, so it starts over.
    TLook moved = std::move(*look);
    moved.Urgent = true;
    looks_.erase(look);
    looks_.push_front(std::move(moved));
    if (running_ == node || (running_ && runningOnIdleTime_)) {
        running_ = nullptr;
        NewRunner();
    }
    Next();
}

bool TProbeAhead::Asked(TVirtualNode* node) const {
    return Find(node) != looks_.end();
}

bool TProbeAhead::Ready(TVirtualNode* node) const {
    const auto look = Find(node);
    return look != looks_.end() && look->Done;
}

TMediaInfo TProbeAhead::Take(TVirtualNode* node) {
    const auto look = Find(node);
    if (look == looks_.end())
        return {};
    TMediaInfo info = look->Done ? std::move(look->Info) : TMediaInfo();
    Forget(node);
    return info;
}

void TProbeAhead::Forget(TVirtualNode* node) {
    const auto look = Find(node);
    if (look == looks_.end())
        return;
    looks_.erase(look);
    if (running_ == node) {
        running_ = nullptr;
        NewRunner();
        Next();
    }
}

void TProbeAhead::Clear() {
    looks_.clear();
    if (running_) {
        running_ = nullptr;
        NewRunner();
    }
}

void TProbeAhead::Pause() {
    if (paused_)
        return;
    paused_ = true;
    runner_->Pause();
}

void TProbeAhead::Resume() {
    if (!paused_)
        return;
    paused_ = false;
    runner_->Resume();
    Next();
}

void TProbeAhead::Next() {
    if (running_ || paused_ || probe_.isEmpty())
        return;
    const auto look =
        std::find_if(looks_.begin(), looks_.end(), [](const TLook& each) { return !each.Done; });
    if (look == looks_.end())
        return;
    running_ = look->Node;
    runningOnIdleTime_ = !look->Urgent && !lowerPriority_.isEmpty();
    output_.clear();
    outputTooLong_ = false;
    runner_->Arguments =
        (look->Urgent ? QStringList() : lowerPriority_) + MediaInfoArguments(probe_, look->Input);
    runner_->CommandLine = '"' + probe_ + "\" \"" + look->Input + '"';
    runner_->Execute();
}

void TProbeAhead::Ended(quint32 exitCode) {
    TVirtualNode* node = running_;
    running_ = nullptr;
    runner_->Stop();
    const auto look = Find(node);
    const bool wanted = node && look != looks_.end();
    if (wanted) {
        look->Done = true;
        if (exitCode == 0 && !outputTooLong_)
            look->Info = ParseMediaInfo(output_);
    }
    output_.clear();
    output_.squeeze();
    Next();
    if (wanted && OnReady)
        OnReady(node);
}
