#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>

// The record kept by the list control for every row of the item list. It lives beside the list
// control, which owns one per row; the driver and the list manager above both read and write it.

// The root part of a row; stays empty, since the list holds item rows only.
struct TItemRootData {
    QString Caption;
};

// Why a row failed, or what a converted row left out: kept apart from the outcome, so that only
// the rows that have something to say pay for it.
struct TItemFailure {
    QString Reason;     // one line saying why the row failed
    QByteArray Details; // the encoder's last lines (at most 20 lines, 8 KiB)
    QString Note;       // converted rows: what the output's container could not hold, one line
};

// What a run left on a row beyond its status. Rows that never ran have none, so a fresh list of a
// million rows pays one pointer per row; a converted row keeps only its output name, a failed row
// also why it failed.
class TItemOutcome {
public:
    TItemOutcome() = default;
    TItemOutcome(const TItemOutcome& other)
        : OutputFile(other.OutputFile), Permille(other.Permille), SecondsLeft(other.SecondsLeft),
          EncodeMilliseconds(other.EncodeMilliseconds), AlreadyThere(other.AlreadyThere),
          Copied(other.Copied),
          failure_(other.failure_ ? std::make_unique<TItemFailure>(*other.failure_) : nullptr) {}
    TItemOutcome& operator=(const TItemOutcome& other) {
        if (this != &other)
            *this = TItemOutcome(other);
        return *this;
    }
    TItemOutcome(TItemOutcome&&) noexcept = default;
    TItemOutcome& operator=(TItemOutcome&&) noexcept = default;

    QString OutputFile;             // the output path actually used (with its "_2"); empty before a run
    qint32 Permille = -1;           // running row: how far the encoder is, 0..1000; -1 unknown
    qint32 SecondsLeft = -1;        // running row: estimated seconds to go; -1 unknown
    qint32 EncodeMilliseconds = -1; // ended row: from its start to its end; -1 unknown
    bool AlreadyThere = false;      // converted row: its output was there already and was kept
    enum : quint8 { CopiedVideo = 1, CopiedAudio = 2 };
    quint8 Copied = 0; // converted row: the kinds of stream copied from the input, not encoded

    // Failed rows: one line why, and the encoder's last lines; empty for every other row.
    const QString& Reason() const { return failure_ ? failure_->Reason : Empty().Reason; }
    const QByteArray& Details() const { return failure_ ? failure_->Details : Empty().Details; }
    void SetFailure(QString reason, QByteArray details) {
        reason.squeeze();
        details.squeeze();
        failure_ =
            std::make_unique<TItemFailure>(TItemFailure{std::move(reason), std::move(details), QString()});
    }
    void ClearFailure() { failure_.reset(); }
    // Converted rows: what was left out of the output ("2 picture subtitle tracks cannot go into a
    // .mp4 file"); empty when nothing was.
    const QString& Note() const { return failure_ ? failure_->Note : Empty().Note; }
    void SetNote(QString note) {
        if (note.isEmpty() && !failure_)
            return;
        note.squeeze();
        if (!failure_)
            failure_ = std::make_unique<TItemFailure>();
        failure_->Note = std::move(note);
    }

private:
    static const TItemFailure& Empty() {
        static const TItemFailure empty;
        return empty;
    }
    std::unique_ptr<TItemFailure> failure_;
};

// An owning pointer that copies what it points to, so the record stays a plain copyable value.
class TItemOutcomePtr {
public:
    TItemOutcomePtr() = default;
    TItemOutcomePtr(const TItemOutcomePtr& other)
        : p_(other.p_ ? std::make_unique<TItemOutcome>(*other.p_) : nullptr) {}
    TItemOutcomePtr(TItemOutcomePtr&&) noexcept = default;
    TItemOutcomePtr& operator=(const TItemOutcomePtr& other) {
        if (this != &other)
            p_ = other.p_ ? std::make_unique<TItemOutcome>(*other.p_) : nullptr;
        return *this;
    }
    TItemOutcomePtr& operator=(TItemOutcomePtr&&) noexcept = default;

    TItemOutcome* get() const { return p_.get(); }
    TItemOutcome* operator->() const { return p_.get(); }
    explicit operator bool() const { return bool(p_); }
    // The outcome, created empty when the row has none yet.
    TItemOutcome& GetOrCreate() {
        if (!p_)
            p_ = std::make_unique<TItemOutcome>();
        return *p_;
    }
    void reset() { p_.reset(); }

private:
    std::unique_ptr<TItemOutcome> p_;
};

// The item itself; also used on its own as the value copied into a new row.
struct TItemData {
    QString FileName;          // full path of the input video
    qint32 FormatIndex = 0;    // position in the format catalogue; -1 when the catalogue was empty
    QString OutputFolder;      // ends in '/' when picked; empty means the default output folder
    bool Running = false;      // the encoder runs for this row: the busy bar shows
    quint32 AnimationStep = 0; // busy-bar offset in pixels, 0..74
    TItemOutcomePtr Outcome;   // set once the row has run; never written to list files
};

struct TItemNodeData {
    quint8 NodeKind = 0; // 1 for every item row
    qint32 Status = 0;   // one of the st* values; also the index of the row's status picture
    TItemRootData RootData;
    TItemData ItemData;
};

// The columns of the item list. Assistive tools read the status in the progress column, and two
// more columns that are not shown.
enum : int {
    icPath = 0,     // the status picture and the input's path
    icProgress = 1, // the progress box: the running row's busy bar and progress fill
    icFormat = 2,   // not shown: the output format
    icFolder = 3,   // not shown: the output folder
};

// Item status, also the index of the status picture.
enum : qint32 {
    stWaiting = 0,
    stConverting = 1,
    stConverted = 2,
    stFailed = 3,
};
