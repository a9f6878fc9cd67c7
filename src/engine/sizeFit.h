#pragma once

#include "engine/mediaInfo.h"

#include <QString>
#include <QStringList>

// Fitting a video into a size: a chat's 10 MB, an e-mail's 25 MB. The limit counts decimal bytes
// (10 MB is 10,000,000 bytes). The video's bit rate comes from the input's length, the sound's
// budget and the container's overhead; a long input is first scaled down (keeping its shape) so
// that each pixel keeps enough bits. Two passes: the first is a plain CRF 23 encode that also writes
// the second pass's statistics, and is the output when it fits; otherwise the second pass encodes at
// the computed bit rate. The second pass also writes its own statistics in place of the first's, so
// that another second pass (lower, when it came out over the limit; the same, when it came out far
// under) lands where it aims.

struct TSizePlan {
    QString Refusal;         // why the input cannot fit; empty when it can
    qint64 VideoBitRate = 0; // bits a second for the second pass
    qint64 AudioBitRate = 0; // bits a second for each sound track
    int Height = 0;          // the picture's new height; 0 keeps the input's
    // Arguments added after the stream plan's for the first pass (a CRF 23 encode writing the
    // statistics to <passLog>-0.log) and for the second (the bit rate; it reads the statistics and
    // writes them anew), given the prefix of the statistics files.
    QStringList FirstPass(const QString& passLog) const;
    QStringList SecondPass(const QString& passLog) const;
};

// A size as people say it: "10 MB", "25 MB", "1.5 MB" (decimal).
QString SpokenSize(qint64 bytes);

// The plan for an input (as looked at), a limit in bytes and the number of sound tracks the output
// keeps. Refuses an input whose length is not known, and one that cannot fit even at the smallest
// picture.
TSizePlan PlanSize(const TMediaInfo& info, qint64 limitBytes, int soundTracks);

// The bit rate for another second pass when the last one came to `madeBytes`, over the limit.
qint64 LowerVideoBitRate(qint64 videoBitRate, qint64 madeBytes, qint64 limitBytes);

// Whether a second pass that came to `madeBytes`, within the limit, fell so far short of it (under
// 85 %) that the second pass is worth running once more, at a higher bit rate (RaisedVideoBitRate):
// libx264 misjudges the bits of a short or unusual input from a CRF pass's statistics.
bool WorthAnotherPass(qint64 madeBytes, qint64 limitBytes);
// The bit rate for another second pass when the last one came to `madeBytes`, less than 85 % of
// the limit: raised towards the limit, by half again at most.
qint64 RaisedVideoBitRate(qint64 videoBitRate, qint64 madeBytes, qint64 limitBytes);
