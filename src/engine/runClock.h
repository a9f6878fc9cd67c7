#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// A stopwatch that can be held: the time it measures leaves out the spans while it was paused. The
// batch driver's clocks of a run (each row's encoding time, its time left, the job planner's
// throughput) use it, so that a paused run counts none of its pause.
class TRunClock {
public:
    // Starts measuring from now, not paused.
    void start() {
        timer_.start();
        pausedNs_ = 0;
        pausedAt_ = -1;
    }
    void restart() { start(); }
    bool isValid() const { return timer_.isValid(); }

    qint64 nsecsElapsed() const {
        if (!timer_.isValid())
            return 0;
        return (pausedAt_ >= 0 ? pausedAt_ : timer_.nsecsElapsed()) - pausedNs_;
    }
    qint64 elapsed() const { return nsecsElapsed() / 1000000; }

    // The time stands still until Resume; a second Pause changes nothing.
    void Pause() {
        if (timer_.isValid() && pausedAt_ < 0)
            pausedAt_ = timer_.nsecsElapsed();
    }
    void Resume() {
        if (pausedAt_ < 0)
            return;
        pausedNs_ += timer_.nsecsElapsed() - pausedAt_;
        pausedAt_ = -1;
    }
    bool Paused() const { return pausedAt_ >= 0; }

private:
    QElapsedTimer timer_;
    qint64 pausedNs_ = 0;  // the paused spans that have ended
    qint64 pausedAt_ = -1; // the timer's reading when the current pause began; -1 while not paused
};
