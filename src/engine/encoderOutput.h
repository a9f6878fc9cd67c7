#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <string>

// Reads the encoder's own output as the runner delivers it, one complete line or line beginning at a
// time: how long the first input lasts (its "Duration:" header line), how far the encoding has come
// (the "time=" of its progress lines), and the last lines said, for telling why a conversion failed.
// Works on the main thread for every line, so it only scans prefixes and copies into storage that
// it reuses.
class TEncoderOutput {
public:
    static constexpr int MaxTailLines = 20;
    static constexpr qsizetype MaxTailBytes = 8192;

    // Forgets everything, for the next item.
    void Clear();
    // One delivery of the runner: a complete line, or the text so far of a line still being written
    // (which the next delivery repeats and extends).
    void Take(QByteArrayView text, bool entireLine);

    // Seconds of the first input; -1 when its header gave none or "N/A" (a stream, a picture sequence).
    double DurationSeconds() const { return duration_; }
    // The encoder's position in the output, in seconds; -1 before its first progress line.
    double TimeSeconds() const { return time_; }
    // How far the encoding is, 0..1000; -1 when it cannot be told.
    qint32 Permille() const;

    // The last lines, oldest first, each ending in '\n': at most MaxTailLines lines of MaxTailBytes
    // in all. A run of progress lines keeps only its latest, as a terminal would show it.
    QByteArray Tail() const;
    // Why the encoder gave up: the last line of the tail that is the encoder's own message (unindented,
    // not a "[component @ 0x...]" line, not a progress line, not the bare "Conversion failed!"), else
    // the last line that is not a progress line; empty when there is none.
    QByteArray LastMessage() const;

    // A progress line ("frame=... time=..." or "size=... time=...").
    static bool IsProgressLine(QByteArrayView line);
    // "HH:MM:SS.ss" (a leading '-' counts as 0) at the start of the text, in seconds; -1 when the text
    // does not start with such a clock (for example "N/A").
    static double ParseClock(QByteArrayView text);

private:
    void Store(QByteArrayView line, bool replaceLast);
    std::string& Entry(int fromOldest) { return lines_[size_t((first_ + fromOldest) % MaxTailLines)]; }
    const std::string& Entry(int fromOldest) const {
        return lines_[size_t((first_ + fromOldest) % MaxTailLines)];
    }

    // A ring of lines; each keeps its buffer, so taking a line seldom allocates.
    std::array<std::string, MaxTailLines> lines_;
    std::array<bool, MaxTailLines> progress_{};
    int first_ = 0;
    int count_ = 0;
    qsizetype bytes_ = 0;
    bool lastWasBeginning_ = false;

    bool durationSeen_ = false;
    double duration_ = -1;
    double time_ = -1;
};
