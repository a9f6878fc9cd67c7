/*
 * Reads the encoder's console output line by line. Take sorts each line into a progress line
 * (frame= or size= with time=) or another line, and takes the current time from progress lines and
 * the first input's Duration from the header. It keeps the lines in a ring of at most MaxTailLines
 * entries and MaxTailBytes bytes. A partial line, or a progress line following another, overwrites
 * the last entry, so a stream of status updates takes a single slot. Permille, Tail and
 * LastMessage read this state; Clear resets it before the next row.
 */
#include "engine/encoderOutput.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

std::string_view view(QByteArrayView text) {
    return std::string_view(text.data(), size_t(text.size()));
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// The text after the line's indentation; the encoder indents its header lines with a few spaces.
std::string_view unindented(std::string_view line) {
    size_t i = 0;
    // At most 16 spaces are skipped, so a more deeply indented line does not match "Duration:".
    while (i < line.size() && i < 16 && line[i] == ' ')
        ++i;
    return line.substr(i);
}

bool isBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Says nothing about the cause; the encoder prints it last after the line that does.
bool isBareVerdict(std::string_view line) {
    return line == "Conversion failed!";
}

// Digits at text[i...], at least one; -1 when there are none.
double digitsAt(std::string_view text, size_t& i) {
    const size_t start = i;
    double value = 0;
    // Digits are capped at 12 so that the value stays exact in a double. i is left on the first
    // character not read; for example, "01:02" read from 0 gives 1, with i on the colon.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 12)
        value = value * 10 + (text[i++] - '0');
    return i > start ? value : -1;
}

} // namespace

bool TEncoderOutput::IsProgressLine(QByteArrayView line) {
    const std::string_view text = view(line);
    // Checking the first character is a cheap way to reject a line before the prefix and substring
    // searches.
    if (text.empty() || (text[0] != 'f' && text[0] != 's'))
        return false;
    return (startsWith(text, "frame=") || startsWith(text, "size=")) &&
           text.find("time=") != std::string_view::npos;
}

double TEncoderOutput::ParseClock(QByteArrayView clock) {
    const std::string_view text = view(clock);
    size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative)
        ++i;
    const double hours = digitsAt(text, i);
    if (hours < 0 || i >= text.size() || text[i++] != ':')
        return -1;
    const double minutes = digitsAt(text, i);
    if (minutes < 0 || i >= text.size() || text[i++] != ':')
        return -1;
    const double seconds = digitsAt(text, i);
    if (seconds < 0)
        return -1;
    double fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && scale > 1e-9) {
            fraction += (text[i++] - '0') * scale;
            scale /= 10;
        }
    }
    // A negative clock is still checked for shape, then counts as 0 rather than as unreadable.
    return negative ? 0 : hours * 3600 + minutes * 60 + seconds + fraction;
}

void TEncoderOutput::Clear() {
    for (std::string& line : lines_)
        line.clear();
    first_ = 0;
    count_ = 0;
    bytes_ = 0;
    lastWasBeginning_ = false;
    durationSeen_ = false;
    duration_ = -1;
    time_ = -1;
}

void TEncoderOutput::Take(QByteArrayView text, bool entireLine) {
    const std::string_view line = view(text);
    const bool progress = IsProgressLine(text);
    if (progress) {
        // A line still being written may end inside its clock; its time counts only once a space
        // follows it.
        const size_t at = line.find("time=") + 5;
        const size_t end = line.find(' ', at);
        // A partial line such as "... time=00:00:0" is not parsed until a space follows the clock,
        // which avoids reading a shortened time.
        if (entireLine || end != std::string_view::npos) {
            const double time = ParseClock(QByteArrayView(line.data() + at, qsizetype(line.size() - at)));
            if (time >= 0)
                time_ = time;
        }
    } else if (!durationSeen_ && entireLine) {
        const std::string_view rest = unindented(line);
        if (startsWith(rest, "Duration:")) {
            // Only the first input's; "N/A" (a stream) leaves the duration unknown.
            durationSeen_ = true;
            // 9 is the length of "Duration:".
            size_t at = 9;
            while (at < rest.size() && rest[at] == ' ')
                ++at;
            const double duration = ParseClock(QByteArrayView(rest.data() + at, qsizetype(rest.size() - at)));
            // "N/A" gives -1, and 0 also counts as unknown, so Permille never divides by zero.
            duration_ = duration > 0 ? duration : -1;
        } else if (startsWith(rest, "Output #") ||
                   (startsWith(rest, "Input #") && !startsWith(rest, "Input #0"))) {
            durationSeen_ = true;
        }
    }

    // The entry is replaced when the stored line was only the start of one, or when both it and
    // this line are progress lines.
    const bool replaceLast =
        count_ > 0 &&
        (lastWasBeginning_ || (progress && progress_[size_t((first_ + count_ - 1) % MaxTailLines)]));
    Store(text, replaceLast);
    // After Store, the newest entry is always at first_ + count_ - 1.
    progress_[size_t((first_ + count_ - 1) % MaxTailLines)] = progress;
    lastWasBeginning_ = !entireLine;
}

void TEncoderOutput::Store(QByteArrayView text, bool replaceLast) {
    // Each line costs its size plus 1 for the newline Tail adds. A longer line is cut so that it
    // fits within MaxTailBytes on its own.
    const size_t size = size_t(std::min<qsizetype>(text.size(), MaxTailBytes - 1));
    if (replaceLast) {
        std::string& last = Entry(count_ - 1);
        bytes_ -= qsizetype(last.size()) + 1;
        last.assign(text.data(), size);
    } else {
        if (count_ == MaxTailLines) {
            bytes_ -= qsizetype(Entry(0).size()) + 1;
            first_ = (first_ + 1) % MaxTailLines;
            --count_;
        }
        Entry(count_).assign(text.data(), size);
        ++count_;
    }
    bytes_ += qsizetype(size) + 1;
    // The oldest lines are dropped until the budget holds, but the newest line is always kept.
    while (bytes_ > MaxTailBytes && count_ > 1) {
        bytes_ -= qsizetype(Entry(0).size()) + 1;
        first_ = (first_ + 1) % MaxTailLines;
        --count_;
    }
}

qint32 TEncoderOutput::Permille() const {
    if (duration_ <= 0 || time_ < 0)
        return -1;
    // Example: time 30 s of 120 s gives 250. A time beyond the duration is capped at 1000.
    return qint32(std::min(1000.0, std::floor(time_ * 1000.0 / duration_)));
}

QByteArray TEncoderOutput::Tail() const {
    QByteArray tail;
    // bytes_ is exactly the size of the result, because it already counts one newline per line.
    tail.reserve(bytes_);
    for (int i = 0; i < count_; ++i) {
        const std::string& line = Entry(i);
        tail.append(line.data(), qsizetype(line.size()));
        tail.append('\n');
    }
    return tail;
}

QByteArray TEncoderOutput::LastMessage() const {
    // The encoder's own verdicts stand unindented and without a "[component @ 0x...]" prefix; the
    // components' chatter (closing statistics, warnings) often follows them, and "Conversion failed!"
    // always does. So the last such line is preferred, then any other line.
    qint32 fallback = -1;
    qint32 verdict = -1;
    // The search runs from the newest line to the oldest.
    for (qint32 i = count_ - 1; i >= 0; --i) {
        const std::string& line = Entry(i);
        if (progress_[size_t((first_ + i) % MaxTailLines)] || isBlank(line))
            continue;
        if (isBareVerdict(line)) {
            if (verdict < 0)
                verdict = i;
            continue;
        }
        // line[0] exists because empty lines were skipped as blank. An older unindented line that
        // has no "[" prefix wins over any newer chatter.
        if (line[0] != ' ' && line[0] != '\t' && line[0] != '[') {
            fallback = i;
            break;
        }
        if (fallback < 0)
            fallback = i;
    }
    // The bare verdict is returned only when no other line is left.
    const qint32 chosen = fallback >= 0 ? fallback : verdict;
    if (chosen < 0)
        return QByteArray();
    const std::string& line = Entry(chosen);
    return QByteArray(line.data(), qsizetype(line.size())).trimmed();
}
