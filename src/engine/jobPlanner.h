#pragma once

#include "engine/runClock.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TDosCommand;

// How many rows a run converts at once: a fixed count, or Automatic (the default), which finds the
// count by itself while the batch runs.
struct TJobCount {
    int Fixed = 0; // 1 or more: that many at once; 0: Automatic
    bool Automatic() const { return Fixed <= 0; }
    bool operator==(const TJobCount&) const = default;

    // "auto" (in any case) or a whole number from 1 to MaxFixed; false for anything else.
    static bool Parse(const QString& text, TJobCount* count);
    // "auto", or the number.
    QString Text() const;

    // The setting both front ends read ([convert] jobs); Automatic when unset or not understood.
    static const QString SettingKey;
    static TJobCount Saved();
    static void Save(TJobCount count);
    static constexpr int MaxFixed = 64;
};

// The processors this program may run on (its CPU affinity; `taskset` narrows it), at least 1.
int UsableCores();

// The name under which Automatic learns about a format's encoder: the video encoder its parameters
// name (-c:v, -vcodec), else "mpeg2video" for a DVD target, else the audio encoder (-c:a, -acodec),
// else the output's extension (GIF's encoder is called gif).
QByteArray EncoderKey(const QByteArray& params, const QByteArray& ext);

// Decides, for the batch driver, whether one more row may start beside the rows running.
//
// A fixed count allows that many. Automatic measures the throughput of each encoder (media seconds
// encoded per second of a job's time, read from the encoders' progress lines and item ends) at each
// number of jobs running at once, and allows one more job while that made the batch faster: the
// count climbs while a further job adds at least 5 % to the throughput and steps back when it no
// longer does; a step found worse is tried again after a minute of the batch, then after two, four... What it
// learns, it learns per encoder, and it keeps it in the user's state folder for the next batch. A new job
// never goes beyond what every encoder running (and its own) allows. An encoder that has no threads of its
// own (`ffmpeg -h encoder=X`) tries two at once from the start; one with threads is first measured alone.
// That question runs as a conversion does (through the process runner and its guard, off the calling
// thread, for 3 s at most, and it is ended with the run); until its answer comes the encoder counts as
// one with threads.
//
// Automatic never runs more jobs than the processors the program may use, and never starts a job
// that the machine's available memory (MemAvailable) cannot hold at the encoder's peak resident set
// as measured on earlier jobs of it (a job whose encoder's memory is not known yet waits until a
// running job of it has shown it, unless 4 GiB are available). A fixed count is the most that run at
// once: a further job starts only while the available memory holds the encoder's peak as far as it is
// known (from earlier runs, or a job of this run that has shown it).
class TJobPlanner {
public:
    TJobPlanner();
    ~TJobPlanner();
    TJobPlanner(const TJobPlanner&) = delete;
    TJobPlanner& operator=(const TJobPlanner&) = delete;

    // At a run's start: the count to follow, and the encoder that the run uses (asked once per
    // encoder whether it has threads). Reads what was learned before, once.
    void Begin(TJobCount count, const QByteArray& encoderPath);
    // At a run's end: keeps what Automatic learned, and ends the questions still unanswered.
    void End();

    TJobCount Count() const { return count_; }
    // The most jobs the run may ever hold at once: the fixed count, or under Automatic the processors.
    int Capacity() const;
    // How many jobs may run at once now: the fixed count, or what Automatic allows the encoders of
    // the running jobs (at least 1).
    int CurrentLimit() const;
    int Running() const { return int(jobs_.size()); }

    // Whether a job of `encoder` may start now beside the running ones. False also while Automatic
    // waits to learn the memory the encoder takes.
    bool MayStart(const QByteArray& encoder);

    // A job of `encoder` starts; `peakKiB` reads the peak memory of its program so far (0 when it is
    // not known). Returns the job's token.
    using TPeakReader = std::function<qint64()>;
    int Started(const QByteArray& encoder, TPeakReader peakKiB);
    // The job's encoder has encoded `mediaSeconds` of its input so far.
    void Progress(int token, double mediaSeconds);
    // The job has ended. `mediaSeconds` is how far it got (its last part counts only when
    // `measured`: it ended by itself with success); `peakKiB` is its program's peak (0: unknown).
    void Ended(int token, double mediaSeconds, bool measured, qint64 peakKiB);
    // Reads the running jobs' memory (the driver's one-second tick does this).
    void SampleMemory();
    // The run is paused, or goes on: its pause counts as no time at all, neither in the throughput
    // measured nor in the wait before a level found worse is tried again. Begin ends a pause.
    void Pause() { clock_.Pause(); }
    void Resume() { clock_.Resume(); }

    // What Automatic knows of an encoder (for tests and for what a user is shown).
    int AllowedLevel(const QByteArray& encoder) const;
    qint64 PeakKiB(const QByteArray& encoder) const;

    // Where learning is kept: the user's state folder + "jobs", by default; empty keeps nothing.
    QString StateFile;
    // The processors (by default UsableCores) and the available memory in KiB (by default
    // MemAvailable of /proc/meminfo; a negative number: unknown, no limit). Tests set their own.
    std::function<int()> Cores;
    std::function<qint64()> AvailableKiB;
    // Whether an encoder has threads of its own: 1 yes, 0 no, -1 unknown, answered at once (tests
    // set their own). Unset (the default), `<encoder> -h encoder=<name>` is asked once per encoder,
    // in the background, and the answer is kept with the learning.
    std::function<int(const QByteArray& encoderPath, const QByteArray& name)> HasThreads;
    // How long that question may take (ms); what has not answered by then is ended, group and all.
    static constexpr int QuestionLimitMs = 3000;
    // The questions under way (for tests).
    int QuestionsRunning() const { return int(questions_.size()); }

    static constexpr int MaxLevel = 16;

private:
    struct TStats;
    struct TJob {
        int Token = 0;
        TStats* Encoder = nullptr;
        TPeakReader Peak;
        double LastTime = 0;     // seconds since the run began, at the last sample
        double LastMedia = 0;    // media seconds at the last sample
        double LastIntegral = 0; // the running-jobs integral at the last sample
        double StartedAt = 0;
        qint64 SeenPeakKiB = 0;
        bool Encoding = false; // it has reported media encoded: its buffers are set up
    };

    TStats& StatsOf(const QByteArray& encoder);
    const TStats* FindStats(const QByteArray& encoder) const;
    int Allowed(const TStats& stats) const;
    // A level found worse than the one below is tried again after a while (60 s of the batch,
    // then twice as long each time).
    void Reconsider(TStats& stats);
    double Now() const;
    void AdvanceIntegral();
    void Sample(TJob& job, double mediaSeconds, bool final);
    bool MemoryAllows(TStats& stats);
    void AskThreads(const QByteArray& encoder);
    void Load();
    void Save() const;

    TJobCount count_;
    QByteArray encoderPath_;
    QHash<QByteArray, TStats*> stats_;
    std::map<QByteArray, std::unique_ptr<TDosCommand>> questions_; // by encoder
    std::vector<TJob> jobs_;
    int nextToken_ = 1;
    int cores_ = 1;
    bool loaded_ = false;
    TRunClock clock_;     // the run's time, its pauses left out
    double integral_ = 0; // the integral of the number of running jobs over time
    double integralAt_ = 0;
};
