#pragma once

#include "engine/DosCommand.h"
#include "engine/encoderOutput.h"
#include "engine/inputProbe.h"
#include "engine/jobPlanner.h"
#include "engine/madeFile.h"
#include "engine/overwriteManager.h"
#include "engine/probeAhead.h"
#include "engine/runClock.h"
#include "engine/sizeFit.h"
#include "engine/streamPlan.h"
#include "platform/itemRecord.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class TItemList;
struct TVirtualNode;

// The batch driver: converts the rows of an item list, in list order, by running the encoder (see
// FindEncoder) once per row, records each row's result, reports progress, and animates the running
// rows with a one-second timer. Everything runs on the main thread. It knows nothing of a window:
// whatever a front end shows of a run (focus, selection, a log line) it does on the driver's
// announcements.
//
// Several rows may be under way at once (up to MaxJobs, each with a runner of its own) and may end
// in any order; progress and counts follow the rows that have ended, not their positions.
//
// What a run leaves on a row (its Outcome): the output path used, for every row that ran; while it
// runs, how far the encoder is (read from the encoder's own output); once it failed, why (one line)
// and the encoder's last lines. A converted row keeps only its output path, and the next Start
// clears every row's failure text. A row's output file is made by the driver itself, exclusively,
// before its encoder starts (see TMadeFile), and the encoder is told to write into it; a failed
// row's output is removed, and so is what a stopped encoder left unless it plays (the prober says),
// and only ever when it is still that very file. A file that appears at the output name after the
// name was reserved is never touched: the row takes the next free name.
//
// Before its encoder runs, a row's input is looked at once with ffprobe (see FindProbe), ahead of
// time while earlier rows convert (TProbeAhead), so that only the first row waits for it. A target
// that cannot hold the input (an audio format and an input without sound, a video format and an
// input without a picture) fails the row at once with a plain reason, and no encoder is started for
// it. Otherwise the look decides which of the input's streams go into the output and which are
// copied rather than encoded again (TStreamPlan), and, for a format with a size limit, the bit rate
// of its two passes (TSizePlan). Where there is no ffprobe, or it cannot read the input, the
// encoder decides, and its own words are the reason.
class TCommand {
public:
    // The encoder command of one item: the text shown to the user and the argument vector that
    // actually starts the encoder (no shell ever parses the text).
    struct TEncoderCommand {
        QByteArray CommandLine; // "%s" -i "%s" %s "%s": encoder, input, params, output
        // encoder, "-protocol_whitelist", "file", "-i", "file:" input, the words of params,
        // "file:" output: the encoder opens local files only, whatever the names look like
        QStringList Arguments;
    };
    static TEncoderCommand EncoderCommand(const QByteArray& encoder, const QByteArray& input,
                                          const QByteArray& params, const QByteArray& output);
    // The same with the arguments between input and output given as words.
    static TEncoderCommand EncoderCommand(const QByteArray& encoder, const QByteArray& input,
                                          const QStringList& middle, const QByteArray& output);

    // The encoder a run uses: <program folder>bin/ffmpeg when it is an executable file, else ffmpeg
    // found on the PATH, else empty (no encoder at all). Start asks this afresh for every run.
    static QString FindEncoder();
    // The two places FindEncoder looks at, for telling the user where it looked: the program's own
    // bin/ffmpeg and the PATH (its text, as the program sees it).
    static QString BundledEncoderPath();
    static QString SearchPath();
    // The message shown when FindEncoder finds nothing; names both places it looked at.
    static QString EncoderMissingMessage();
    // The input prober a run uses, looked up like the encoder: <program folder>bin/ffprobe when it is
    // an executable file, else ffprobe on the PATH, else empty (the encoder alone decides).
    static QString FindProbe();
    static QString BundledProbePath();

    // Keeps on a failed row why it failed and the encoder's last lines, at no more memory than
    // that text takes; the row's progress is unknown again.
    static void KeepFailure(TItemOutcome& outcome, const QString& reason, const TEncoderOutput& output);

    // How a row's run ended. Skipped: its output was already there, complete (see TExisting).
    enum class TEnd { Converted, Failed, Stopped, Skipped };

    // What a run does where a file already stands at a row's output name.
    enum class TExisting {
        Rename,  // the output takes the next free name (clip_2.mp4, ...)
        Skip,    // a complete file there means the row is done: it is not converted again
        Replace, // the new file replaces the old one once it is complete; until then the old one stays
    };
    // The setting, shared by the window and `quelvid --convert` ([output] existing=rename|skip|replace).
    static const QString ExistingKey;
    static TExisting SavedExisting();
    static void SaveExisting(TExisting existing);
    static QString ExistingWord(TExisting existing);
    static bool ParseExisting(const QString& word, TExisting* existing);
    // Whether the file at `path` is a complete conversion: a regular file with something in it that
    // no conversion of this program is still writing, and that is not what a stopped, failed or
    // killed conversion left. A conversion marks its file while it writes it and a kept partial
    // output as partial (extended attributes); a file without marks is complete, whoever made it. On
    // a file system that keeps no extended attributes nothing can be told: in doubt, not complete.
    static bool IsCompleteOutput(const QByteArray& path);
    // What the rows of the current or last run came to. Converted + Failed + Stopped rows ended;
    // NotStarted rows were never reached (a stop, or FinishRunning, ended the run before them).
    struct TCounts {
        quint32 Converted = 0;
        quint32 Failed = 0;  // failed by themselves, including rows whose encoder never started
        quint32 Stopped = 0; // ended by a stop while their encoder ran, or while ffprobe looked at them
        quint32 Skipped = 0; // their output was already there, complete
        quint32 NotStarted = 0;
        quint32 EncoderRuns = 0;          // rows for which the encoder was to be started
        quint32 EncoderStartFailures = 0; // of them, the ones whose encoder could not be started
        quint32 Ended() const { return Converted + Failed + Stopped + Skipped; }
    };
    // One row's end, as announced.
    struct TItemEnd {
        TVirtualNode* Node;
        TEnd End;
        double Seconds;             // from the row's start to its end
        bool OutputWasFree = false; // the output was made by this conversion (see TMadeFile)
        QByteArray MadeRecord;      // the proof of it, for a journal; empty when it was not made
    };
    // A row whose encoder is about to start, as announced.
    struct TItemLaunch {
        TVirtualNode* Node;
        QByteArray OutputPath; // the output's name, as bytes
        bool OutputWasFree;    // the conversion made the output file itself (see TMadeFile)
        QByteArray MadeRecord; // the proof of it, for a journal; empty when it was not made
    };
    // Which rows a run takes.
    enum class TRunRows {
        Every,        // every row from the first, whatever its status
        NotConverted, // the rows whose status is not stConverted, in list order
    };

    // The list is not owned.
    explicit TCommand(TItemList* tree);
    // Ends a run in progress: the encoder is stopped and no callback is raised afterwards.
    ~TCommand();

    // Converts every row from the first, whatever its status (or, with NotConverted, the rows not
    // converted yet; the counts and the progress then count those rows only). Does nothing while a
    // run is in progress or when there is no row to run. Reads the settings that a run follows
    // (KeepInputTimeKey).
    void Start(TRunRows rows = TRunRows::Every);

    // The setting, off unless set to true: a converted file takes its input's modification time,
    // so that a folder of outputs sorts by when the videos were made. In the window and in
    // `quelvid --convert` alike (the settings file's [output] section).
    static const QString KeepInputTimeKey;
    // The setting, on unless set to false: a stream that already is what the format would make is
    // copied, not encoded again, where the format allows it ([output] copy). A change takes effect
    // at the next Start.
    static const QString CopyKey;
    static bool SavedCopy();
    static void SaveCopy(bool copy);
    bool Copy() const { return copy_; }
    void SetCopy(bool copy) { copy_ = copy; }
    // Asks the running encoder to stop and returns at once; OnComplete follows when it has ended.
    void Stop();

    // Pauses the run: every running encoder, and every ffprobe looking at a row's input, stops where
    // it is (its whole process group, through its guard) until Resume. Meanwhile no row starts
    // (nor the encoder of a row whose input has been looked at), ElapsedSeconds and OnTimer stand
    // still, as do the rows' time left and encoding time, the job planner's throughput and the
    // runners' time limits: the pause counts as no time at all. Nothing between runs, once a stop
    // was asked for, or while paused already. Stop while paused ends the encoders as Stop does (they
    // are let go on, so that they take their SIGTERM and close their files), and so does the
    // driver's destruction. OnPaused tells of each change.
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }
    // Lets the rows under way end as they would and starts no further one: the run then completes
    // as a stop completes it, with the rows not reached left as they are (waiting) and counted as
    // NotStarted, and OnComplete(stopped = true) when rows were left; when none was, it completes
    // as usual. Nothing between runs or once a stop was asked for.
    void FinishRunning();
    // True from FinishRunning until the next Start.
    bool Finishing() const { return finishing_; }

    // True while no run is in progress and from the moment a stop is requested.
    bool Stopped() const { return stopped_; }
    // True only when no run is in progress at all: no encoder running and no OnComplete pending.
    // Everything that could delete or change the current row (Delete, Clear, Import, Properties,
    // the item menu) waits for this, not for Stopped.
    bool IsIdle() const { return !runInProgress_; }
    // Position of the first row under way (0 between runs).
    qint32 CurrentIndex() const;
    // Rows of the current run that have ended.
    quint32 FinishedCount() const { return counts_.Ended(); }
    // Rows the current (or last) run takes, and rows of the list it leaves alone (NotConverted).
    quint32 RunRowCount() const { return runRows_; }
    quint32 SkippedCount() const { return skippedRows_; }
    // The current run's counts; after its end, the last run's.
    const TCounts& Counts() const { return counts_; }
    // How many rows may be under way at once (at least 1): the jobs the driver holds.
    int MaxJobs() const { return int(jobs_.size()); }
    // What a run does where a file already stands at a row's output name; Rename unless set. A
    // change takes effect at the next Start.
    TExisting Existing() const { return existing_; }
    void SetExisting(TExisting existing) { existing_ = existing; }
    // How many rows a run converts at once: a fixed count, or Automatic. One at a time unless set;
    // a change takes effect at the next Start.
    TJobCount JobCount() const { return jobCount_; }
    void SetJobCount(TJobCount count) { jobCount_ = count; }
    // How many rows may run at once right now (what Automatic chose, or the fixed count).
    int CurrentJobLimit() const { return planner_.CurrentLimit(); }
    TJobPlanner& Planner() { return planner_; }
    // Timer ticks since the current run began; 0 between runs.
    qint64 ElapsedSeconds() const { return elapsedSeconds_; }

    // Raised once per finished row with (row position + 1) * 100 div row count; the row's Status is
    // recorded right after it (and only when this is bound).
    std::function<void(TCommand* sender, quint32 percent)> OnProgress;
    // Raised once when a run ends: stopped is true when a stop ended it before its last row.
    std::function<void(TCommand* sender, bool stopped)> OnComplete;
    // Raised at every tick of the one-second timer during a run, after ElapsedSeconds has grown.
    std::function<void(TCommand* sender)> OnTimer;
    // Raised when the run is paused (true) and when it goes on again (false): on Resume, and on a
    // Stop or the run's end while paused, before their other announcements.
    std::function<void(TCommand* sender, bool paused)> OnPaused;
    // Raised for every output line of the encoder; the second argument is always 0.
    std::function<void(TDosCommand* sender, qint32 zero)> OnOutputLine;
    // Raised when a row starts, after it shows as converting: a window brings it into view.
    std::function<void(TCommand* sender, TVirtualNode* node)> OnItemStarted;
    // Raised when a row's encoder is about to start, once its output name is known.
    std::function<void(TCommand* sender, const TItemLaunch& launch)> OnItemLaunched;
    // Raised when the encoder's progress of a running row changed (its Outcome's Permille).
    std::function<void(TCommand* sender, TVirtualNode* node)> OnItemProgress;
    // Raised when a row has ended, after its outcome is recorded and before OnProgress.
    std::function<void(TCommand* sender, const TItemEnd& end)> OnItemEnded;

    // The one-second timer's work: advance each running row's busy bar (0..74, then 0 again),
    // repaint its progress box, count the second, raise OnTimer.
    void TimerTick();

    // The runner of the first job (the only one while MaxJobs is 1); its settings (time-outs,
    // priority) are the ones every job's runner uses.
    TDosCommand* Runner() const { return jobs_.front()->Runner.get(); }
    QTimer* Timer() const { return timer_.get(); }
    const QByteArray& EncoderPath() const { return encoderPath_; }
    // The prober the current or last run uses; empty when there is none.
    const QByteArray& ProbePath() const { return probePath_; }

private:
    // One row under way and everything its run needs.
    struct TJob {
        std::unique_ptr<TDosCommand> Runner;
        std::unique_ptr<TDosCommand> Probe; // looks at what a stopped encoder left
        TProbeReader ProbeOutput;
        bool WaitingForLook = false; // the encoder starts once the look inside the input has ended
        QByteArray CopyElement;      // the format's copy element
        qint64 MaxSize = 0;          // the format's size limit in bytes; 0: none
        QStringList Middle;          // the encoder's arguments between input and output (the stream plan's)
        QString Note;                // what the output leaves out
        quint8 Copied = 0;           // TItemOutcome's Copied
        bool Measured = true;        // the encoder's throughput counts for Automatic (nothing copied)
        // Fitting a size: which pass runs (0: the only one), the plan, the second passes run, and
        // the folder of the passes' statistics.
        int Pass = 0;
        qint32 PassBase = 0,
               PassShare = 1000; // of the row's progress: where the pass starts, how much it takes
        TSizePlan Size;
        int Retries = 0;
        std::unique_ptr<QTemporaryDir> PassLog;
        QString Refusal;              // why the target cannot hold the input; the encoder was not started
        QByteArray Params, Ext;       // the row's format, as the catalogue had it when the row started
        TVirtualNode* Node = nullptr; // nullptr while the job is free
        TItemNodeData* Record = nullptr;
        TEncoderOutput Output;
        QByteArray OutputPath;       // empty when no encoder was started for the row
        TNameReservation OutputName; // held until the row ends
        TMadeFile Made;              // the output, made by this conversion before its encoder started
        bool OutputWasFree = false;  // Made was made (kept after Made lets go of the file)
        // What a stopped encoder left, as the prober found it.
        enum class TPartial { Unchecked, Checking, Plays, Broken, Unknown } Partial = TPartial::Unchecked;
        bool FormatUnknown = false;
        bool AlreadyThere = false;  // skipped: a complete output stands at PlainPath
        QByteArray PlainPath;       // the output's own name, before any "_2"
        TRunClock Clock;            // the row's time, the run's pauses left out
        bool StartOnResume = false; // its input was looked at during a pause: its encoder starts on Resume
        int Token = 0;              // the planner's, while an encoder is planned for the row
    };

    static QByteArray EncoderToUse();
    void AddJob();
    // The encoder the row's format uses, as the planner names it; empty for a format not known.
    QByteArray EncoderOf(TVirtualNode* node) const;
    // Tells the planner that the job's encoder is done with.
    void PlannerEnded(TJob& job, bool measured);
    void ClearFailureTexts();
    // Starts rows from nextNode_ on while a job is free and no stop was asked for.
    void LaunchNext();
    // The row a run takes after `node` (or the first one for nullptr).
    TVirtualNode* NextRunRow(TVirtualNode* node) const;
    void Launch(TJob& job, TVirtualNode* node);
    void ProbeEnded(TJob& job, quint32 exitCode);
    // Asks for looks inside the inputs of the rows ahead.
    void LookAhead();
    // Whether a row's input is worth a look ahead of time: its format is known, and the row will
    // not be skipped for an output that is there already.
    bool WorthALook(TVirtualNode* node) const;
    // The look inside the row's input has ended: plans its streams and starts its encoder, or fails
    // the row at once.
    void LookedAt(TJob& job, const TMediaInfo& info);
    // Sets the runner's command line: the encoder, the input, `middle`, the output.
    void SetEncoderCommand(TJob& job, const QStringList& middle);
    // Starts the row's encoder, or holds it until Resume during a pause.
    void StartEncoder(TJob& job);
    // Ends a row whose encoder never ran: failed (Refusal says why), or stopped.
    void EndWithoutEncoder(TJob& job);
    // After a pass of a size-limited row: starts the next pass and returns true, or returns false
    // when the row is done (its output fits, or failed with Refusal set).
    bool NextPass(TJob& job);
    // After a stop: looks at what the encoder left with the prober; false when there is nothing to
    // look at (ProcessEnded goes on at once).
    bool CheckPartial(TJob& job);
    void OutputLine(TJob& job, const QByteArray& line, TOutputType type);
    QString FailureReason(const TJob& job, quint32 exitCode) const;
    TEnd RecordOutcome(TJob& job, quint32 exitCode);
    void ProcessEnded(TJob& job, quint32 exitCode);
    bool AnyRunning() const;
    // Ends a pause, if any, and announces it (OnPaused false).
    void EndPause();
    // Ends a stopped or finishing run from the event loop when no row is under way any more.
    void FinishWhenIdle();
    void Finish(bool stopped, TVirtualNode* lastEnded);

    std::unique_ptr<QTimer> timer_;
    qint64 elapsedSeconds_ = 0;
    bool stopped_ = true;
    bool runInProgress_ = false;
    bool keepInputTime_ = false; // read from the settings at each start
    bool paused_ = false;
    bool finishing_ = false; // FinishRunning: no further row starts
    int timerLeftMs_ = -1;   // of the one-second timer's interval, when a pause came
    TItemList* tree_;
    QByteArray encoderPath_;
    QByteArray probePath_;
    std::vector<std::unique_ptr<TJob>> jobs_;
    TVirtualNode* nextNode_ = nullptr; // the next row to take from the list; nullptr once all are taken
    // Rows taken from the list, not started yet, in list order: Automatic may start a later one of
    // them first when the earliest one's encoder should not run beside the running ones.
    std::deque<TVirtualNode*> pending_;
    bool waitingForRoom_ = false; // a free job waits for the planner
    TJobCount jobCount_{1};
    TExisting existing_ = TExisting::Rename;
    bool copy_ = true;
    TJobPlanner planner_;
    TProbeAhead probeAhead_;
    TVirtualNode* lookNext_ = nullptr; // the next row whose input is to be looked at ahead of time
    TCounts counts_;
    TRunRows runMode_ = TRunRows::Every;
    quint32 runRows_ = 0;
    quint32 skippedRows_ = 0;
};

// Whether a run of the program's batch driver is in progress: an encoder runs or the end of a run
// is still to be announced. Everything that could delete or change a row waits for this.
bool RunInProgress();

// The program's one batch driver; the controller sets it, the list manager reads it.
extern TCommand* BatchDriver;
