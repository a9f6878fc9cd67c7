#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a row's input holds, asked of ffprobe before the encoder runs, and whether the row's target
// format can take it. A row whose target cannot hold its input fails at once with a reason in the
// user's words; where ffprobe is missing or cannot read the input, the encoder decides as before.

// The kinds of stream the driver cares about, as ffprobe listed them.
struct TInputStreams {
    bool Known = false;   // ffprobe read the input and listed at least one stream
    bool Picture = false; // a video stream, a still picture or an attached cover picture
    bool Sound = false;   // an audio stream
};

// ffprobe's argument vector (program first) for listing the input's stream kinds, one a line. Like
// the encoder it opens local files only, whatever the name looks like.
QStringList ProbeArguments(const QByteArray& probe, const QByteArray& input);

// Reads ffprobe's output a line at a time ("video", "audio", "subtitle", ...; with -v error its
// complaints come in between, and side data may follow a stream's line).
class TProbeReader {
public:
    void Clear() { streams_ = {}; }
    void TakeLine(const QByteArray& line);
    // The streams seen, once ffprobe has ended with this exit code: unknown unless it succeeded.
    TInputStreams Result(quint32 exitCode) const;

private:
    TInputStreams streams_;
};

// What a target format needs, from its encoder parameters: a target that drops the picture (-vn)
// needs sound; a target that drops the sound (-an), makes a DVD (-target) or names a video encoder
// (-c:v, -vcodec) is a video format and needs a picture.
struct TTargetNeeds {
    bool Picture = false;
    bool Sound = false;
};
TTargetNeeds TargetNeeds(const QByteArray& params);

// Why the target (its parameters and its extension, without the dot) cannot take an input that
// holds these streams: "has no sound track to put in a .mp3 file", "has no picture to put in a
// .gif file"; empty when it can, or when the streams are not known.
QString TargetRefusal(const QByteArray& params, const QByteArray& ext, const TInputStreams& streams);
