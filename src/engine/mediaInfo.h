#pragma once

#include "engine/inputProbe.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// What one look inside a file found: every stream with what later steps need of it (which tracks
// to keep, what may be copied, how many bits a size leaves), the chapters and the length. Read from
// the prober's JSON (-show_streams -show_format -show_chapters -of json).

struct TMediaStream {
    enum class TKind : quint8 { Video, Audio, Subtitle, Attachment, Data, Other };
    int Index = -1; // the stream's position in the file (-map 0:<Index>)
    TKind Kind = TKind::Other;
    QString Codec;       // codec_name: "h264", "aac", "subrip", "hdmv_pgs_subtitle", "ttf", ...
    QString Profile;     // "High", "Main", "High 10", "LC"; empty when not told
    QString PixelFormat; // "yuv420p", "yuv420p10le"; video only
    int Width = 0, Height = 0;
    int Level = -1;                 // H.264's level times ten (41 for 4.1); -1 when not told
    double FrameRate = 0;           // frames a second (avg_frame_rate, else r_frame_rate); 0 unknown
    int SampleRate = 0;             // audio: samples a second
    int Channels = 0;               // audio
    QString ChannelLayout;          // audio: "stereo", "5.1(side)"
    QString Language;               // tags.language ("eng", "ger"); empty when not told or "und"
    QString Title;                  // tags.title
    QString FileName;               // attachments: tags.filename
    QString MimeType;               // attachments: tags.mimetype
    bool Default = false;           // disposition.default
    bool AttachedPicture = false;   // disposition.attached_pic: cover art
    int Rotation = 0;               // degrees a player turns the picture by (its display matrix); 0 upright
    double Duration = -1;           // seconds; -1 unknown
    qint64 BitRate = -1;            // bits a second; -1 unknown
    bool IsTextSubtitle() const;    // a subtitle of text (SubRip, ASS, WebVTT, mov_text, ...)
    bool IsPictureSubtitle() const; // a subtitle of pictures (DVD, Blu-ray PGS, DVB, XSUB)
};

struct TMediaInfo {
    bool Known = false; // the prober read the file and listed at least one stream
    std::vector<TMediaStream> Streams;
    int Chapters = 0;
    double Duration =
        -1;              // the file's length in seconds, from the format, else its longest stream; -1 unknown
    qint64 BitRate = -1; // the whole file's bits a second; -1 unknown
    QString FormatName;  // the container as the prober names it ("matroska,webm", "mov,mp4,m4a,3gp,3g2,mj2")

    // The kinds of stream, as the check of a target's needs takes them.
    TInputStreams Kinds() const;
    // The picture stream a video format takes: the first video stream that is no cover art, else
    // nullptr.
    const TMediaStream* MainVideo() const;
    // The sound track a sound format takes: the first one marked default, else the first one;
    // nullptr when there is none.
    const TMediaStream* MainAudio() const;
    int Count(TMediaStream::TKind kind) const;
};

// The prober's argument vector (program first). Like the encoder it opens local files only,
// whatever the name looks like.
QStringList MediaInfoArguments(const QByteArray& probe, const QByteArray& input);

// Reads the prober's JSON. A text that is no JSON object, or holds no stream, gives Known false;
// what is missing or damaged in a stream is left unknown, the rest is kept.
TMediaInfo ParseMediaInfo(const QByteArray& json);

// A length as people say it: "40 s", "5 min 3 s", "2 h 10 min".
QString SpokenDuration(double seconds);
