#include "engine/jobPlanner.h"

#include "engine/DosCommand.h"
#include "platform/dialogSeam.h"
#include "platform/programFolder.h"
#include "platform/stateFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sched.h>

namespace {

// A sample's weight fades with every further second of the same level's job time, so a gain that
// goes away during a batch shows within a few items.
constexpr double DecaySeconds = 8.0;
// Job time at a level after which its throughput counts as known.
constexpr double KnownSeconds = 1.5;
// A level far worse than the one below it is given up after this much job time already.
constexpr double QuickSeconds = 0.6;
constexpr double QuickRefusal = 0.8;
// One more job must add this much to the throughput.
constexpr double NeededGain = 1.05;
// A sample shorter than this is added to the next one.
constexpr double ShortestSample = 0.25;
// What was learned in earlier batches counts as this much job time at most, so a changed machine
// shows soon.
constexpr double KeptSeconds = 3.0;
// A level found worse is tried again after this long (seconds of the batch), then after twice that,
// and so on: what holds a machine back may have gone.
constexpr double FirstRetrySeconds = 60.0;
// A running job shows its memory after this long.
constexpr double MemorySettled = 0.3;
// An encoder whose memory is not known yet starts beside others without waiting to learn it only
// when this much is available: more than any encoder the catalogue names takes on a large input.
constexpr qint64 UnknownEncoderRoomKiB = qint64(4) << 20;

// A field of /proc/meminfo in KiB; -1 when it cannot be read.
qint64 memInfoKiB(const char* field) {
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = meminfo.readAll();
    const QByteArray key = QByteArray(field) + ':';
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return -1;
    const qsizetype end = text.indexOf('\n', at);
    QByteArray value = text.mid(at + key.size(), end < 0 ? -1 : end - at - key.size()).trimmed();
    if (value.endsWith("kB"))
        value.chop(2);
    bool ok = false;
    const qint64 kib = value.trimmed().toLongLong(&ok);
    return ok ? kib : -1;
}

qint64 memAvailableKiB() {
    return memInfoKiB("MemAvailable");
}

// The most a learned peak can be: the machine's memory (or, where that cannot be read, 1 TiB).
qint64 mostPeakKiB() {
    const qint64 total = memInfoKiB("MemTotal");
    return total > 0 ? total : qint64(1) << 30;
}

// What the encoder's answer to `-h encoder=<name>` says of its threads: 1 it has threads, 0 it has
// none, -1 it does not say.
int threadsIn(const QByteArray& text) {
    const qsizetype at = text.indexOf("Threading capabilities:");
    if (at < 0)
        return -1;
    const qsizetype end = text.indexOf('\n', at);
    const QByteArray value = text.mid(at + 23, end < 0 ? -1 : end - at - 23).trimmed();
    return value == "none" ? 0 : 1;
}

// a + b, or the largest number where that would not fit (both not negative).
qint64 saturatedSum(qint64 a, qint64 b) {
    return a > std::numeric_limits<qint64>::max() - b ? std::numeric_limits<qint64>::max() : a + b;
}

// The word after any of `options` in the parameters, or empty.
QByteArray valueAfter(const QList<QByteArray>& words, std::initializer_list<const char*> options) {
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        for (const char* option : options)
            if (words[i] == option)
                return words[i + 1];
    return {};
}

} // namespace

const QString TJobCount::SettingKey = QStringLiteral("convert/jobs");

bool TJobCount::Parse(const QString& text, TJobCount* count) {
    const QString word = text.trimmed();
    if (word.compare(QStringLiteral("auto"), Qt::CaseInsensitive) == 0) {
        *count = TJobCount{};
        return true;
    }
    bool ok = false;
    const int number = word.toInt(&ok);
    if (!ok || number < 1 || number > MaxFixed)
        return false;
    *count = TJobCount{number};
    return true;
}

QString TJobCount::Text() const {
    return Automatic() ? QStringLiteral("auto") : QString::number(Fixed);
}

TJobCount TJobCount::Saved() {
    TJobCount count;
    const QVariant value = TSettingsStore::Value(SettingKey);
    if (value.isValid() && !Parse(value.toString(), &count))
        count = TJobCount{};
    return count;
}

void TJobCount::Save(TJobCount count) {
    TSettingsStore::SetValue(SettingKey, count.Text());
}

int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return std::max(1, CPU_COUNT(&set));
}

QByteArray EncoderKey(const QByteArray& params, const QByteArray& ext) {
    const QList<QByteArray> words = params.simplified().split(' ');
    QByteArray key = valueAfter(words, {"-c:v", "-vcodec", "-codec:v"});
    if (key.isEmpty() && !valueAfter(words, {"-target"}).isEmpty())
        key = "mpeg2video";
    if (key.isEmpty())
        key = valueAfter(words, {"-c:a", "-acodec", "-codec:a"});
    return key.isEmpty() ? ext.toLower() : key;
}

struct TJobPlanner::TStats {
    double Media[MaxLevel + 1] = {}; // media seconds encoded at each level, fading
    double Wall[MaxLevel + 1] = {};  // job seconds spent at each level, fading alike
    qint64 PeakKiB = 0;
    int Threads = -1;
    bool ThreadsAsked = false;
    double RetryAt[MaxLevel + 1] = {};    // when a refused level is tried again; 0: not planned
    double RetryDelay[MaxLevel + 1] = {}; // the wait before that

    double Rate(int level) const { return Wall[level] > 0 ? Media[level] / Wall[level] : 0; }
};

TJobPlanner::TJobPlanner()
    : StateFile(UserStateFolder() + QStringLiteral("jobs")), Cores(UsableCores),
      AvailableKiB(memAvailableKiB) {
    clock_.start();
}

TJobPlanner::~TJobPlanner() {
    qDeleteAll(stats_);
}

void TJobPlanner::Begin(TJobCount count, const QByteArray& encoderPath) {
    count_ = count;
    encoderPath_ = encoderPath;
    cores_ = std::clamp(Cores ? Cores() : 1, 1, MaxLevel);
    jobs_.clear();
    clock_.restart();
    integral_ = 0;
    integralAt_ = 0;
    // What was learned holds for a fixed count too: its peaks keep the count within memory.
    if (!loaded_)
        Load();
    // Retries are planned in the time of a batch.
    for (TStats* stats : std::as_const(stats_)) {
        std::fill(std::begin(stats->RetryAt), std::end(stats->RetryAt), 0.0);
        std::fill(std::begin(stats->RetryDelay), std::end(stats->RetryDelay), 0.0);
    }
}

void TJobPlanner::End() {
    // A question still unanswered is ended with its group (the runner's end does that) and asked
    // again in the next run.
    for (auto& [encoder, question] : questions_)
        if (TStats* stats = stats_.value(encoder, nullptr))
            stats->ThreadsAsked = false;
    questions_.clear();
    if (count_.Automatic())
        Save();
}

int TJobPlanner::Capacity() const {
    return count_.Automatic() ? cores_ : count_.Fixed;
}

int TJobPlanner::CurrentLimit() const {
    if (!count_.Automatic())
        return count_.Fixed;
    if (jobs_.empty())
        return 1;
    int limit = cores_;
    for (const TJob& job : jobs_)
        limit = std::min(limit, Allowed(*job.Encoder));
    return std::max(limit, 1);
}

TJobPlanner::TStats& TJobPlanner::StatsOf(const QByteArray& encoder) {
    TStats*& stats = stats_[encoder];
    if (!stats)
        stats = new TStats;
    if (!stats->ThreadsAsked && stats->Threads < 0 && count_.Automatic()) {
        stats->ThreadsAsked = true;
        if (HasThreads)
            stats->Threads = HasThreads(encoderPath_, encoder);
        else
            AskThreads(encoder);
    }
    return *stats;
}

// The question runs as an encoder does: on a worker of the process runner, through the guard, in a
// process group of its own that its end, the time limit, the run's end and the program's end take
// down whole (a wrapper script's children included). Its answer arrives on this thread.
void TJobPlanner::AskThreads(const QByteArray& encoder) {
    if (encoderPath_.isEmpty() || questions_.count(encoder))
        return;
    auto question = std::make_unique<TDosCommand>();
    TDosCommand* runner = question.get();
    runner->Arguments = {QString::fromLocal8Bit(encoderPath_), QStringLiteral("-hide_banner"),
                         QStringLiteral("-h"), QStringLiteral("encoder=") + QString::fromUtf8(encoder)};
    runner->CommandLine = encoderPath_ + " -hide_banner -h encoder=" + encoder;
    auto text = std::make_shared<QByteArray>();
    runner->OnNewLine = [text](TDosCommand*, const QByteArray& line, TOutputType type) {
        if (type == otEntireLine && text->size() < (1 << 20))
            *text += line + '\n';
    };
    runner->OnTerminated = [this, encoder, text](TDosCommand* sender, quint32) {
        if (TStats* stats = stats_.value(encoder, nullptr); stats && stats->Threads < 0)
            stats->Threads = threadsIn(*text);
        // Freeing the runner here also keeps a failed start's message box away: the question is the
        // program's own business, and the conversion tells of a missing encoder.
        const auto it = questions_.find(encoder);
        if (it != questions_.end() && it->second.get() == sender)
            questions_.erase(it);
    };
    QTimer::singleShot(QuestionLimitMs, Qt::PreciseTimer, runner, [runner] { runner->Stop(); });
    questions_.emplace(encoder, std::move(question));
    runner->Execute();
}

const TJobPlanner::TStats* TJobPlanner::FindStats(const QByteArray& encoder) const {
    return stats_.value(encoder, nullptr);
}

int TJobPlanner::Allowed(const TStats& stats) const {
    int allowed = 1;
    for (int level = 2; level <= cores_; ++level) {
        const double below = stats.Wall[level - 1];
        const double here = stats.Wall[level];
        if (here >= QuickSeconds) {
            // Measured here: compared with the level below, or, where that was never seen (an
            // encoder without threads starts at two), taken as good.
            const double gain =
                below > 0 ? level * stats.Rate(level) / ((level - 1) * stats.Rate(level - 1)) : NeededGain;
            if (gain < (here >= KnownSeconds ? NeededGain : QuickRefusal))
                break;
            allowed = level;
            if (here < KnownSeconds)
                break; // still being measured
            continue;
        }
        // Not measured yet: one step above what is known good is tried, once the level below is
        // known (or, for an encoder without threads, at once).
        if (here > 0 || below >= KnownSeconds || (level == 2 && stats.Threads == 0))
            allowed = level;
        break;
    }
    return allowed;
}

int TJobPlanner::AllowedLevel(const QByteArray& encoder) const {
    const TStats* stats = FindStats(encoder);
    return stats ? Allowed(*stats) : 1;
}

qint64 TJobPlanner::PeakKiB(const QByteArray& encoder) const {
    const TStats* stats = FindStats(encoder);
    return stats ? stats->PeakKiB : 0;
}

bool TJobPlanner::MemoryAllows(TStats& stats) {
    const qint64 available = AvailableKiB ? AvailableKiB() : -1;
    if (available < 0)
        return true;
    if (stats.PeakKiB <= 0) {
        // Nothing known of this encoder yet: a running job of it that has settled tells, one that
        // has begun to encode and has run a moment (an encoder sets up its buffers before its
        // first frame; on a busy machine that can take longer than the moment).
        const double now = Now();
        for (TJob& job : jobs_) {
            if (job.Encoder != &stats || !job.Encoding || now - job.StartedAt < MemorySettled)
                continue;
            job.SeenPeakKiB = std::max(job.SeenPeakKiB, job.Peak ? job.Peak() : 0);
            stats.PeakKiB = std::max(stats.PeakKiB, job.SeenPeakKiB);
        }
        if (stats.PeakKiB <= 0)
            return available >= UnknownEncoderRoomKiB;
    }
    // Its peak, a quarter more for a larger input, and room for everything else.
    return available >= saturatedSum(saturatedSum(stats.PeakKiB, stats.PeakKiB / 4), 32 * 1024);
}

bool TJobPlanner::MayStart(const QByteArray& encoder) {
    const int running = int(jobs_.size());
    if (running == 0)
        return true;
    if (!count_.Automatic()) {
        if (running >= count_.Fixed)
            return false;
        // A fixed count goes by the peak known so far; it does not wait to learn one.
        TStats& stats = StatsOf(encoder);
        const qint64 available = AvailableKiB ? AvailableKiB() : -1;
        return stats.PeakKiB <= 0 || available < 0 || MemoryAllows(stats);
    }
    const int wanted = running + 1;
    if (wanted > cores_)
        return false;
    TStats& stats = StatsOf(encoder);
    Reconsider(stats);
    if (Allowed(stats) < wanted)
        return false;
    for (const TJob& job : jobs_) {
        Reconsider(*job.Encoder);
        if (Allowed(*job.Encoder) < wanted)
            return false;
    }
    return MemoryAllows(stats);
}

void TJobPlanner::Reconsider(TStats& stats) {
    const int refused = Allowed(stats) + 1;
    if (refused > cores_ || stats.Wall[refused] < QuickSeconds)
        return; // nothing refused: the level above is tried anyway
    const double now = Now();
    double& delay = stats.RetryDelay[refused];
    double& at = stats.RetryAt[refused];
    if (at <= 0) {
        delay = delay > 0 ? delay * 2 : FirstRetrySeconds;
        at = now + delay;
    } else if (now >= at) {
        // What was measured there counts for little now, so that the next samples decide.
        const double fade = QuickSeconds / 2 / stats.Wall[refused];
        stats.Media[refused] *= fade;
        stats.Wall[refused] *= fade;
        at = 0;
    }
}

double TJobPlanner::Now() const {
    return double(clock_.nsecsElapsed()) / 1e9;
}

void TJobPlanner::AdvanceIntegral() {
    const double now = Now();
    integral_ += (now - integralAt_) * double(jobs_.size());
    integralAt_ = now;
}

int TJobPlanner::Started(const QByteArray& encoder, TPeakReader peakKiB) {
    AdvanceIntegral();
    TJob job;
    job.Token = nextToken_++;
    job.Encoder = &StatsOf(encoder);
    job.Peak = std::move(peakKiB);
    job.LastTime = job.StartedAt = integralAt_;
    job.LastIntegral = integral_;
    jobs_.push_back(std::move(job));
    return jobs_.back().Token;
}

void TJobPlanner::Sample(TJob& job, double mediaSeconds, bool final) {
    AdvanceIntegral();
    const double now = integralAt_;
    const double span = now - job.LastTime;
    if (span <= 0 || (!final && span < ShortestSample))
        return;
    const double media = mediaSeconds - job.LastMedia;
    const double level = (integral_ - job.LastIntegral) / span;
    job.LastTime = now;
    job.LastMedia = mediaSeconds;
    job.LastIntegral = integral_;
    // A sample over which the number of jobs changed much says nothing about either number.
    const long whole = std::lround(level);
    if (media < 0 || whole < 1 || whole > MaxLevel || std::fabs(level - double(whole)) > 0.3)
        return;
    TStats& stats = *job.Encoder;
    const double fade = std::exp(-span / DecaySeconds);
    stats.Media[whole] = stats.Media[whole] * fade + media;
    stats.Wall[whole] = stats.Wall[whole] * fade + span;
}

void TJobPlanner::Progress(int token, double mediaSeconds) {
    for (TJob& job : jobs_)
        if (job.Token == token) {
            job.Encoding = job.Encoding || mediaSeconds > 0;
            if (count_.Automatic())
                Sample(job, mediaSeconds, false);
            return;
        }
}

void TJobPlanner::Ended(int token, double mediaSeconds, bool measured, qint64 peakKiB) {
    const auto job =
        std::find_if(jobs_.begin(), jobs_.end(), [token](const TJob& j) { return j.Token == token; });
    if (job == jobs_.end())
        return;
    if (count_.Automatic() && measured)
        Sample(*job, mediaSeconds, true);
    AdvanceIntegral();
    job->Encoder->PeakKiB = std::max({job->Encoder->PeakKiB, job->SeenPeakKiB, peakKiB});
    jobs_.erase(job);
}

void TJobPlanner::SampleMemory() {
    // A job that has not begun to encode may still be setting up its buffers: what it has taken so
    // far is no peak yet.
    for (TJob& job : jobs_) {
        job.SeenPeakKiB = std::max(job.SeenPeakKiB, job.Peak ? job.Peak() : 0);
        if (job.Encoding)
            job.Encoder->PeakKiB = std::max(job.Encoder->PeakKiB, job.SeenPeakKiB);
    }
}

void TJobPlanner::Load() {
    loaded_ = true;
    if (StateFile.isEmpty())
        return;
    // Read through a vetted copy: a link, FIFO, device or huge file under the name is set aside.
    TStateSettings state(StateFile, JobsFileLimit);
    QSettings& file = state.Settings();
    const qint64 mostPeak = mostPeakKiB();
    for (const QString& group : file.childGroups()) {
        const QByteArray name = QByteArray::fromPercentEncoding(group.toLatin1());
        if (name.isEmpty())
            continue;
        file.beginGroup(group);
        TStats*& stats = stats_[name];
        if (!stats)
            stats = new TStats;
        // Values no run can have left (a damaged or hand-made file) count as nothing learned.
        bool peakOk = false;
        const qint64 peak = file.value(QStringLiteral("peakKiB")).toLongLong(&peakOk);
        stats->PeakKiB = peakOk && peak > 0 && peak < mostPeak ? peak : 0;
        bool threadsOk = false;
        const int threads = file.value(QStringLiteral("threads")).toInt(&threadsOk);
        if (threadsOk && (threads == 0 || threads == 1)) {
            stats->Threads = threads;
            stats->ThreadsAsked = true;
        }
        for (int level = 1; level <= std::min(cores_, int(MaxLevel)); ++level) {
            const QStringList pair = file.value(QStringLiteral("level%1").arg(level)).toString().split(u':');
            if (pair.size() != 2)
                continue;
            const double media = pair[0].toDouble(), wall = pair[1].toDouble();
            if (!(media > 0) || !(wall > 0) || !std::isfinite(media) || !std::isfinite(wall) ||
                !std::isfinite(media / wall) || !(media / wall > 0))
                continue;
            const double scale = std::min(1.0, KeptSeconds / wall);
            stats->Media[level] = media * scale;
            stats->Wall[level] = wall * scale;
        }
        file.endGroup();
    }
}

void TJobPlanner::Save() const {
    if (StateFile.isEmpty() || stats_.isEmpty())
        return;
    // Written beside the name and renamed over it: never through whatever is under the name.
    TStateSettings state(StateFile, JobsFileLimit);
    QSettings& file = state.Settings();
    for (auto it = stats_.cbegin(); it != stats_.cend(); ++it) {
        file.beginGroup(QString::fromLatin1(it.key().toPercentEncoding()));
        const TStats& stats = *it.value();
        file.setValue(QStringLiteral("peakKiB"), stats.PeakKiB);
        if (stats.Threads >= 0)
            file.setValue(QStringLiteral("threads"), stats.Threads);
        for (int level = 1; level <= MaxLevel; ++level)
            if (stats.Wall[level] > 0)
                file.setValue(QStringLiteral("level%1").arg(level),
                              QStringLiteral("%1:%2").arg(stats.Media[level]).arg(stats.Wall[level]));
        file.endGroup();
    }
    state.Commit();
}
