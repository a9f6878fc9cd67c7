#pragma once

#include "engine/mediaInfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Which streams of a row's input go into its output, and how: every sound track, subtitle track,
// the chapters and (in Matroska) the attached fonts, where the target's container can hold them;
// what it cannot hold is left out and named in a note. A stream that already is what the format
// would make, and that the format's own options would not change, is copied instead of being
// encoded again, when the format allows it (the catalogue's copy element) and the user does.

// What a row's encoder is told, between its input and its output.
struct TStreamPlan {
    // The encoder's arguments between the input and the output: the format's own parameters,
    // split into words, with what the plan adds (-map, subtitle codecs, copies) and without the
    // format's options that a copied stream cannot take (its video filters, say).
    QStringList Arguments;
    // What was left out, one short clause each, in the user's words ("2 picture subtitle tracks
    // cannot go into a .mp4 file"); shown in the row's Properties and in the report's reason.
    QStringList Notes;
    // Which kinds of stream are copied, not encoded.
    bool CopiedVideo = false;
    bool CopiedAudio = false;  // at least one sound track is copied
    bool EncodesVideo = false; // a picture is encoded: the row measures an encoder's throughput
    int SoundTracks = 0;       // the sound tracks the output gets
    // "video", "audio": the kinds copied, for the report.
    QStringList CopiedKinds() const;
    // The notes as one line.
    QString NoteText() const;
};

// What a format allows to be copied: the catalogue's copy element, a list of codec names as the
// prober names them ("h264 aac"), separated by spaces or commas. Empty: nothing is copied.
QStringList CopyableCodecs(const QByteArray& copyElement);

// The plan for an input (as looked at) and a format (its parameters, its extension without the
// dot, its copy element). With copy false nothing is copied. An input that was not looked at, or a
// container the plan does not know, gets the format's parameters as they are: the encoder decides.
TStreamPlan PlanStreams(const TMediaInfo& info, const QByteArray& params, const QByteArray& ext,
                        const QByteArray& copyElement, bool copy);

// Whether a stream would be copied into a format, and why not: empty when it would. For the table
// of decisions, and for PlanStreams.
QString CopyRefusal(const TMediaStream& stream, const QByteArray& params, const QByteArray& ext,
                    const QByteArray& copyElement);
