#include "engine/sizeFit.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// How a video is fitted into a size
// =================================
// The sound: every kept track gets the same AAC bit rate, the highest of 128, 96 and 64 kbit/s
// at which the sound takes no more than a fifth of the bits there are; when even 64 kbit/s
// takes more, 48 kbit/s, never less.
//
// The picture gets the rest: 95 % of the limit, less what the MP4 container itself takes (a fixed
// part and a part for each second, which grows with the frame rate and the number of sound
// tracks), less the sound, spread over the input's length.
//
// The size of the picture: its shape is kept and it is never made larger. Of the input's own
// height (as it is shown, upright), 1080, 720, 540, 480, 360, 240 and 144 lines, the largest is taken at
// which each pixel of each frame still gets 0.05 bits (the frame rate is the input's, at most 60; 30 when not
// known). When even 144 lines get less, 144 lines are taken (or the input's own height, when that
// is smaller), as long as each pixel gets at least 0.015 bits; below that, or when the sound
// alone does not fit, the input is refused as too long for the size.
//
// An input without a picture is fitted with its sound alone: up to 128 kbit/s a track, at least
// 48 kbit/s, in one pass.
//
// The encoder runs once at constant quality (CRF 23), which also writes the statistics of a
// second pass; when that output fits, it is the result, and is never larger than a plain CRF 23
// encode. Otherwise the second pass encodes at the bit rate computed here. libx264 meets it within
// a few percent for most inputs, but from a CRF pass's statistics it can miss by a fifth either
// way on a short input that has to shrink a lot, or on an unusual picture. So the second pass
// writes its own statistics in place of the first's, and runs again (twice at most): with a lower
// bit rate when it came out over the limit, with a higher one, in proportion, when it came out
// under 85 % of it (on a noisy picture the same bit rate lands no closer).

namespace {

// Of the limit, what the plan aims at: what is left is the room for the encoder's error.
constexpr double kAim = 0.95;
// A second pass that comes to less of the limit than this runs once more.
constexpr double kLeastShare = 0.85;
// The MP4 container's bytes that do not depend on the length: its headers, the tags copied from
// the input and the encoder's own settings written into the stream.
constexpr qint64 kFixedOverhead = 8000;
// Bytes of the MP4 index for each frame of the picture (size, offset and time of each).
constexpr qint64 kBytesPerFrame = 13;
// Bytes for each second of each sound track: about 47 AAC frames a second at 48 kHz, 4 bytes
// each, and a piece of the index for each run of sound between two frames of the picture.
constexpr qint64 kSoundFrameBytesPerSecond = 47 * 4;
constexpr qint64 kBytesPerSoundRun = 18;

constexpr double kGoodBitsPerPixel = 0.05;
constexpr double kLeastBitsPerPixel = 0.015;
constexpr std::array<int, 7> kHeights{1080, 720, 540, 480, 360, 240, 144};
constexpr std::array<qint64, 3> kSoundRates{128000, 96000, 64000};
constexpr qint64 kLeastSoundRate = 48000;
constexpr double kMostFrameRate = 60;    // the formats' -fpsmax
constexpr double kUnknownFrameRate = 30; // when the prober does not tell it

QString TooLong(double seconds, qint64 limitBytes) {
    //: Why an input cannot be fitted into a size: "is 2 h 10 min long; it cannot fit in 10 MB".
    return QCoreApplication::translate("SizeFit", "is %1 long; it cannot fit in %2")
        .arg(SpokenDuration(seconds), SpokenSize(limitBytes));
}

// The bytes of the container's own, for an input of this length, frame rate and sound tracks.
qint64 ContainerBytes(double seconds, double frameRate, int soundTracks) {
    const double soundRuns = std::min(frameRate, 47.0);
    const double perSecond =
        double(kBytesPerFrame) * frameRate +
        double(soundTracks) * (double(kSoundFrameBytesPerSecond) + kBytesPerSoundRun * soundRuns);
    return kFixedOverhead + qint64(std::ceil(perSecond * seconds));
}

// A bit rate as ffmpeg takes it: "128k" (ffmpeg's k is 1000).
QString Rate(qint64 bitsPerSecond) {
    return bitsPerSecond % 1000 == 0 ? QString::number(bitsPerSecond / 1000) + u'k'
                                     : QString::number(bitsPerSecond);
}

QStringList SoundArguments(qint64 audioBitRate) {
    if (audioBitRate <= 0)
        return {};
    return {QStringLiteral("-b:a"), Rate(audioBitRate)};
}

// Replaces the format's own picture filter (a later -vf wins in ffmpeg): the new height, a width
// that keeps the shape and is even.
QStringList ScaleArguments(int height) {
    if (height <= 0)
        return {};
    return {QStringLiteral("-vf"), QStringLiteral("scale=-2:%1:flags=lanczos").arg(height)};
}

} // namespace

QStringList TSizePlan::FirstPass(const QString& passLog) const {
    if (VideoBitRate <= 0)
        return SoundArguments(AudioBitRate); // sound alone: one pass at the sound's bit rate
    // A full first pass (not libx264's fast one), so that it is the same encode as a plain CRF 23.
    return QStringList{QStringLiteral("-crf"),           QStringLiteral("23"),
                       QStringLiteral("-pass"),          QStringLiteral("1"),
                       QStringLiteral("-passlogfile"),   passLog,
                       QStringLiteral("-fastfirstpass"), QStringLiteral("0")} +
           SoundArguments(AudioBitRate) + ScaleArguments(Height);
}

QStringList TSizePlan::SecondPass(const QString& passLog) const {
    if (VideoBitRate <= 0)
        return SoundArguments(AudioBitRate);
    // Pass 3 is libx264's "read the statistics and write them anew": another second pass reads
    // this one's, which are closer to what it aims at than the CRF pass's.
    return QStringList{QStringLiteral("-b:v"),         Rate(VideoBitRate),
                       QStringLiteral("-pass"),        QStringLiteral("3"),
                       QStringLiteral("-passlogfile"), passLog} +
           SoundArguments(AudioBitRate) + ScaleArguments(Height);
}

QString SpokenSize(qint64 bytes) {
    if (bytes < 1000) {
        //: A size in bytes: "512 B".
        return QCoreApplication::translate("SizeFit", "%1 B").arg(std::max<qint64>(bytes, 0));
    }
    // Up to two decimals, without the zeros at the end: "1.5 MB", "10 MB", "10.04 MB".
    int unit = 0;
    qint64 hundredths = 0;
    for (qint64 size = 1000; unit < 3; size *= 1000) {
        hundredths = std::llround(double(bytes) * 100.0 / double(size));
        ++unit;
        if (hundredths < 100000 || unit == 3)
            break; // under 1000 of this unit, or the largest unit
    }
    const int decimals = hundredths % 100 == 0 ? 0 : hundredths % 10 == 0 ? 1 : 2;
    const QString number = QLocale().toString(double(hundredths) / 100.0, 'f', decimals);
    switch (unit) {
    case 1:
        //: A size in kilobytes (1000 bytes): "900 kB".
        return QCoreApplication::translate("SizeFit", "%1 kB").arg(number);
    case 2:
        //: A size in megabytes (1,000,000 bytes): "1.5 MB".
        return QCoreApplication::translate("SizeFit", "%1 MB").arg(number);
    default:
        //: A size in gigabytes (1,000,000,000 bytes): "4.7 GB".
        return QCoreApplication::translate("SizeFit", "%1 GB").arg(number);
    }
}

TSizePlan PlanSize(const TMediaInfo& info, qint64 limitBytes, int soundTracks) {
    TSizePlan plan;
    const double seconds = info.Duration;
    if (!std::isfinite(seconds) || seconds <= 0) {
        //: Why an input cannot be fitted into a size ("10 MB"): the prober did not tell its length.
        plan.Refusal =
            QCoreApplication::translate("SizeFit", "its length is not known, so it cannot be fitted in %1")
                .arg(SpokenSize(limitBytes));
        return plan;
    }
    soundTracks = std::max(soundTracks, 0);
    const TMediaStream* video = info.MainVideo();
    double frameRate = kUnknownFrameRate;
    if (video && std::isfinite(video->FrameRate) && video->FrameRate > 0)
        frameRate = std::min(video->FrameRate, kMostFrameRate);

    // The bits a second for the picture and the sound together.
    const double room =
        double(limitBytes) * kAim - double(ContainerBytes(seconds, video ? frameRate : 0, soundTracks));
    const double bitsPerSecond = room * 8.0 / seconds;
    if (bitsPerSecond <= 0) {
        plan.Refusal = TooLong(seconds, limitBytes);
        return plan;
    }

    if (!video) {
        if (soundTracks == 0)
            return plan; // nothing to encode: the encoder decides
        const qint64 perTrack =
            std::min<qint64>(qint64(bitsPerSecond / soundTracks) / 8000 * 8000, kSoundRates[0]);
        if (perTrack < kLeastSoundRate)
            plan.Refusal = TooLong(seconds, limitBytes);
        else
            plan.AudioBitRate = perTrack;
        return plan;
    }

    if (soundTracks > 0) {
        plan.AudioBitRate = kLeastSoundRate;
        for (const qint64 rate : kSoundRates) {
            if (double(rate * soundTracks) <= bitsPerSecond / 5) {
                plan.AudioBitRate = rate;
                break;
            }
        }
    }
    const qint64 videoRate = qint64(bitsPerSecond - double(plan.AudioBitRate * soundTracks)) / 1000 * 1000;

    // The heights to try, largest first: the input's own, then the smaller ones of the ladder. The
    // encoder turns a picture upright before it scales it, so a turned picture's height is its width.
    const bool turned = std::abs(video->Rotation) % 180 == 90;
    const int ownHeight = turned ? video->Width : video->Height,
              ownWidth = turned ? video->Height : video->Width;
    const bool sizeKnown = ownHeight > 0 && ownWidth > 0;
    const double shape = sizeKnown ? double(ownWidth) / double(ownHeight) : 16.0 / 9.0;
    std::vector<int> heights;
    if (sizeKnown)
        heights.push_back(ownHeight);
    for (const int height : kHeights) {
        if (!sizeKnown || height < ownHeight)
            heights.push_back(height);
    }
    auto bitsPerPixel = [&](int height) {
        const double width = std::max(2.0, 2.0 * std::round(double(height) * shape / 2.0));
        return double(videoRate) / (width * double(height) * frameRate);
    };
    int chosen = heights.back();
    for (const int height : heights) {
        if (bitsPerPixel(height) >= kGoodBitsPerPixel) {
            chosen = height;
            break;
        }
    }
    if (videoRate <= 0 || bitsPerPixel(chosen) < kLeastBitsPerPixel) {
        plan.AudioBitRate = 0;
        plan.Refusal = TooLong(seconds, limitBytes);
        return plan;
    }
    plan.VideoBitRate = videoRate;
    // An input whose size the prober did not tell keeps it: a new height could make it larger.
    plan.Height = sizeKnown && chosen < ownHeight ? chosen : 0;
    return plan;
}

qint64 LowerVideoBitRate(qint64 videoBitRate, qint64 madeBytes, qint64 limitBytes) {
    // The pass that came out over wrote its statistics, so at the same bit rate the next one would
    // land close to the aim. It comes down 5 % for safety and by half the part it was over besides
    // (the square root of the shortfall), which also covers a file whose excess is not the
    // picture's: two tries at most bring it under.
    if (videoBitRate <= 0 || madeBytes <= 0 || limitBytes <= 0)
        return videoBitRate;
    const double factor = kAim * std::sqrt(std::min(1.0, double(limitBytes) / double(madeBytes)));
    return std::max<qint64>(qint64(double(videoBitRate) * factor) / 1000 * 1000, 1000);
}

qint64 RaisedVideoBitRate(qint64 videoBitRate, qint64 madeBytes, qint64 limitBytes) {
    // The whole file scaled towards 93 % of the limit, all of it taken from the picture: as the sound
    // and the container do not grow with it, the file grows by less, and stays under the limit.
    if (videoBitRate <= 0 || madeBytes <= 0 || limitBytes <= 0)
        return videoBitRate;
    const double factor = std::clamp(0.93 * double(limitBytes) / double(madeBytes), 1.0, 1.5);
    return qint64(double(videoBitRate) * factor) / 1000 * 1000;
}

bool WorthAnotherPass(qint64 madeBytes, qint64 limitBytes) {
    return madeBytes > 0 && madeBytes <= limitBytes && double(madeBytes) < kLeastShare * double(limitBytes);
}
