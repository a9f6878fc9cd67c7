#pragma once

#include "engine/DosCommand.h"
#include "engine/mediaInfo.h"

#include <QByteArray>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

struct TVirtualNode;

// Looks inside the inputs of the rows ahead while earlier rows convert, so that a row's encoder
// starts as soon as the row does: one prober at a time, on time no encoder wants (the idle
// scheduling class), in the order the rows were asked for; a look that a row waits for runs at once,
// at the encoders' own priority. It keeps what it found only for the rows asked for and not
// taken yet (a few rows ahead of the run), never for a whole list.
class TProbeAhead {
public:
    TProbeAhead();
    ~TProbeAhead();

    // Forgets every row and sets the prober to use from now on (empty: none, nothing is looked at),
    // with the time limits of the encoders (seconds, 0: none): a look never takes longer than an
    // encoder may, nor longer than MaxSeconds.
    void Begin(const QByteArray& probe, qint32 maxTimeAfterBeginning = 0, qint32 maxTimeAfterLastOutput = 0);
    // Asks for a look at the row's input, after the rows asked for before it.
    void Want(TVirtualNode* node, const QByteArray& input);
    // Asks for a look at the row's input before any other row waiting for one: a row waits for it.
    void Hurry(TVirtualNode* node, const QByteArray& input);
    // Whether the row was asked for and not taken; whether its look has ended.
    bool Asked(TVirtualNode* node) const;
    bool Ready(TVirtualNode* node) const;
    // What the look found (unknown when the prober could not read the input), and the row is
    // forgotten. Only for a row that is Ready.
    TMediaInfo Take(TVirtualNode* node);
    // Forgets the row; a look at it that is under way is ended.
    void Forget(TVirtualNode* node);
    // Forgets every row and ends a look under way.
    void Clear();
    // Rows asked for and not taken.
    size_t Count() const { return looks_.size(); }
    // Stops the look under way where it is, and starts none, until Resume.
    void Pause();
    void Resume();

    // Raised when the look at a row has ended (it is Ready now).
    std::function<void(TVirtualNode* node)> OnReady;

    // Longest a look may take; a prober that takes longer is ended and the row is unknown.
    static constexpr qint32 MaxSeconds = 60;
    // The most prober output kept; a file that makes more is unknown.
    static constexpr qsizetype MaxOutputBytes = 8 << 20;

private:
    struct TLook {
        TVirtualNode* Node = nullptr;
        QByteArray Input;
        bool Done = false;
        bool Urgent = false; // a row waits for it
        TMediaInfo Info;
    };
    std::deque<TLook>::iterator Find(TVirtualNode* node);
    std::deque<TLook>::const_iterator Find(TVirtualNode* node) const;
    void NewRunner();
    void Next();
    void Ended(quint32 exitCode);

    std::deque<TLook> looks_;
    TVirtualNode* running_ = nullptr; // the row whose look is under way
    bool runningOnIdleTime_ = false;  // it runs only on time no other program wants
    QByteArray output_;
    bool outputTooLong_ = false;
    std::unique_ptr<TDosCommand> runner_;
    QByteArray probe_;
    QStringList lowerPriority_; // the words that start a program on idle time ("chrt --idle 0")
    bool paused_ = false;
    std::unique_ptr<QTimer> kick_; // starts the next look from the event loop
    qint32 maxTimeAfterBeginning_ = MaxSeconds;
    qint32 maxTimeAfterLastOutput_ = 0;
};
