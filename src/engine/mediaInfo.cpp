#include "engine/mediaInfo.h"

#include "platform/pathNames.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The bounds past which a value the prober printed is taken for damage rather than a fact: no real
// file has a picture wider than 65536 pixels, lasts longer than about four months or runs at more
// than a thousand frames a second. A value outside them stays unknown.
constexpr qint64 MaxIndex = 1'000'000;
constexpr qint64 MaxSide = 65536;
constexpr qint64 MaxLevel = 1000;
constexpr double MaxFrameRate = 1000;
constexpr qint64 MaxSampleRate = 1 << 24;
constexpr qint64 MaxChannels = 1024;
constexpr double MaxSeconds = 1e7;
constexpr qint64 MaxBitRate = 1'000'000'000'000;

// A number the prober wrote as a JSON number or as text ("44100", "1.023000"); nothing for text
// that is no number ("N/A"), for other types and for NaN or infinity.
std::optional<double> number(const QJsonValue& value) {
    double result = 0;
    if (value.isDouble()) {
        result = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        result = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

// A whole number within [low, high]; nothing otherwise.
std::optional<qint64> whole(const QJsonValue& value, qint64 low, qint64 high) {
    const std::optional<double> read = number(value);
    if (!read || *read != std::floor(*read) || *read < double(low) || *read > double(high))
        return std::nullopt;
    return qint64(*read);
}

// A length in seconds: more than nothing and less than the longest real file.
std::optional<double> seconds(const QJsonValue& value) {
    const std::optional<double> read = number(value);
    if (!read || *read <= 0 || *read > MaxSeconds)
        return std::nullopt;
    return read;
}

std::optional<qint64> bitRate(const QJsonValue& value) {
    return whole(value, 1, MaxBitRate);
}

// Text, or nothing when the value is not text.
QString text(const QJsonValue& value) {
    return value.isString() ? value.toString() : QString();
}

// A disposition flag: 1 or true.
bool flag(const QJsonValue& value) {
    if (value.isBool())
        return value.toBool();
    const std::optional<double> read = number(value);
    return read && *read == 1;
}

// A tag whatever the letter case of its name ("title", "TITLE", "Title"); the name spelled exactly
// wins over another spelling. Tags that are not text count as absent.
QString tag(const QJsonObject& tags, QLatin1StringView name) {
    const auto exact = tags.constFind(name);
    if (exact != tags.constEnd() && exact->isString())
        return exact->toString();
    for (auto it = tags.constBegin(); it != tags.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0 && it->isString())
            return it->toString();
    }
    return QString();
}

// A statistics tag that Matroska muxers write for each stream: "DURATION", or "DURATION-eng" where
// the tag carries a language.
QString statisticsTag(const QJsonObject& tags, QLatin1StringView name) {
    const QString plain = tag(tags, name);
    if (!plain.isEmpty())
        return plain;
    const QString prefix = QString(name) + u'-';
    for (auto it = tags.constBegin(); it != tags.constEnd(); ++it) {
        if (it.key().startsWith(prefix, Qt::CaseInsensitive) && it->isString())
            return it->toString();
    }
    return QString();
}

// A clock as Matroska keeps a stream's length: "00:01:02.500000000" (hours may have more digits).
std::optional<double> clock(const QString& value) {
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,7}):([0-5]\\d):([0-5]\\d(?:\\.\\d+)?)\\s*$"));
    const QRegularExpressionMatch match = form.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    const double total = match.captured(1).toDouble() * 3600 + match.captured(2).toDouble() * 60 +
                         match.captured(3).toDouble();
    if (!std::isfinite(total) || total <= 0 || total > MaxSeconds)
        return std::nullopt;
    return total;
}

// A frame rate as the prober writes it, "30000/1001" or "25/1"; "0/0" and anything damaged give 0.
double frameRate(const QJsonValue& value) {
    double rate = 0;
    if (value.isString() && value.toString().contains(u'/')) {
        const QStringList parts = value.toString().split(u'/');
        if (parts.size() != 2)
            return 0;
        bool numOk = false, denOk = false;
        const qint64 num = parts[0].trimmed().toLongLong(&numOk);
        const qint64 den = parts[1].trimmed().toLongLong(&denOk);
        if (!numOk || !denOk || num <= 0 || den <= 0)
            return 0;
        rate = double(num) / double(den);
    } else {
        rate = number(value).value_or(0);
    }
    return rate > 0 && rate <= MaxFrameRate ? rate : 0;
}

TMediaStream::TKind kindOf(const QString& type) {
    using K = TMediaStream::TKind;
    if (type == QLatin1String("video"))
        return K::Video;
    if (type == QLatin1String("audio"))
        return K::Audio;
    if (type == QLatin1String("subtitle"))
        return K::Subtitle;
    if (type == QLatin1String("attachment"))
        return K::Attachment;
    if (type == QLatin1String("data"))
        return K::Data;
    return K::Other;
}

TMediaStream readStream(const QJsonObject& s) {
    TMediaStream stream;
    stream.Index = int(whole(s.value(QLatin1String("index")), 0, MaxIndex).value_or(-1));
    stream.Kind = kindOf(text(s.value(QLatin1String("codec_type"))));
    stream.Codec = text(s.value(QLatin1String("codec_name")));
    stream.Profile = text(s.value(QLatin1String("profile")));
    stream.PixelFormat = text(s.value(QLatin1String("pix_fmt")));
    // The width and height count only as a pair.
    const std::optional<qint64> width = whole(s.value(QLatin1String("width")), 1, MaxSide);
    const std::optional<qint64> height = whole(s.value(QLatin1String("height")), 1, MaxSide);
    if (width && height) {
        stream.Width = int(*width);
        stream.Height = int(*height);
    }
    // The prober writes -99 for a level it does not know.
    stream.Level = int(whole(s.value(QLatin1String("level")), 0, MaxLevel).value_or(-1));
    stream.SampleRate = int(whole(s.value(QLatin1String("sample_rate")), 1, MaxSampleRate).value_or(0));
    stream.Channels = int(whole(s.value(QLatin1String("channels")), 1, MaxChannels).value_or(0));
    stream.ChannelLayout = text(s.value(QLatin1String("channel_layout")));

    const QJsonObject disposition = s.value(QLatin1String("disposition")).toObject();
    stream.Default = flag(disposition.value(QLatin1String("default")));
    stream.AttachedPicture = flag(disposition.value(QLatin1String("attached_pic")));

    // A cover picture is one still: its rate is the time base's ("90000/1"), not a frame rate.
    if (!stream.AttachedPicture) {
        stream.FrameRate = frameRate(s.value(QLatin1String("avg_frame_rate")));
        if (stream.FrameRate == 0)
            stream.FrameRate = frameRate(s.value(QLatin1String("r_frame_rate")));
    }

    // A phone video shot upright is stored lying and turned by a display matrix when it plays.
    for (const QJsonValue& data : s.value(QLatin1String("side_data_list")).toArray())
        if (const std::optional<qint64> degrees =
                whole(data.toObject().value(QLatin1String("rotation")), -360, 360))
            stream.Rotation = int(*degrees % 360);

    const QJsonObject tags = s.value(QLatin1String("tags")).toObject();
    if (stream.Rotation == 0)
        if (const std::optional<qint64> degrees =
                whole(QJsonValue(tag(tags, QLatin1StringView("rotate"))), -360, 360))
            stream.Rotation = int(*degrees % 360);
    stream.Language = tag(tags, QLatin1StringView("language")).trimmed();
    if (stream.Language.compare(QLatin1String("und"), Qt::CaseInsensitive) == 0)
        stream.Language.clear();
    stream.Title = tag(tags, QLatin1StringView("title"));
    stream.FileName = tag(tags, QLatin1StringView("filename"));
    stream.MimeType = tag(tags, QLatin1StringView("mimetype"));

    // Matroska keeps a stream's length and bit rate as tags rather than in the stream header.
    std::optional<double> duration = seconds(s.value(QLatin1String("duration")));
    if (!duration)
        duration = clock(statisticsTag(tags, QLatin1StringView("DURATION")));
    stream.Duration = duration.value_or(-1);
    std::optional<qint64> rate = bitRate(s.value(QLatin1String("bit_rate")));
    if (!rate)
        rate = bitRate(QJsonValue(statisticsTag(tags, QLatin1StringView("BPS"))));
    stream.BitRate = rate.value_or(-1);
    return stream;
}

bool isOneOf(const QString& codec, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const char* name) { return codec == QLatin1String(name); });
}

} // namespace

bool TMediaStream::IsTextSubtitle() const {
    // Closed captions (eia_608) and teletext travel inside other streams or pages and are neither.
    return Kind == TKind::Subtitle &&
           isOneOf(Codec, {"subrip", "srt", "ass", "ssa", "webvtt", "mov_text", "text", "microdvd",
                           "subviewer", "subviewer1", "sami", "realtext", "stl", "pjs", "jacosub", "mpl2",
                           "vplayer", "ttml", "hdmv_text_subtitle"});
}

bool TMediaStream::IsPictureSubtitle() const {
    return Kind == TKind::Subtitle &&
           isOneOf(Codec, {"dvd_subtitle", "dvb_subtitle", "hdmv_pgs_subtitle", "xsub"});
}

TInputStreams TMediaInfo::Kinds() const {
    TInputStreams kinds;
    kinds.Known = Known;
    kinds.Picture = Count(TMediaStream::TKind::Video) > 0;
    kinds.Sound = Count(TMediaStream::TKind::Audio) > 0;
    return kinds;
}

const TMediaStream* TMediaInfo::MainVideo() const {
    for (const TMediaStream& stream : Streams) {
        if (stream.Kind == TMediaStream::TKind::Video && !stream.AttachedPicture)
            return &stream;
    }
    return nullptr;
}

const TMediaStream* TMediaInfo::MainAudio() const {
    const TMediaStream* first = nullptr;
    for (const TMediaStream& stream : Streams) {
        if (stream.Kind != TMediaStream::TKind::Audio)
            continue;
        if (stream.Default)
            return &stream;
        if (!first)
            first = &stream;
    }
    return first;
}

int TMediaInfo::Count(TMediaStream::TKind kind) const {
    return int(std::count_if(Streams.begin(), Streams.end(),
                             [kind](const TMediaStream& stream) { return stream.Kind == kind; }));
}

// The prober's complaints would come through the same pipe as its JSON, in the middle of it: it
// is told to keep quiet, and a file it cannot read says so by its exit code.
QStringList MediaInfoArguments(const QByteArray& probe, const QByteArray& input) {
    return {PathFromBytes(probe),
            QStringLiteral("-v"),
            QStringLiteral("quiet"),
            QStringLiteral("-protocol_whitelist"),
            QStringLiteral("file"),
            QStringLiteral("-show_streams"),
            QStringLiteral("-show_format"),
            QStringLiteral("-show_chapters"),
            QStringLiteral("-of"),
            QStringLiteral("json"),
            QStringLiteral("file:") + PathFromBytes(input)};
}

TMediaInfo ParseMediaInfo(const QByteArray& json) {
    TMediaInfo info;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return info;
    const QJsonObject root = document.object();

    const QJsonArray streams = root.value(QLatin1String("streams")).toArray();
    info.Streams.reserve(streams.size());
    for (const QJsonValue& stream : streams) {
        if (stream.isObject())
            info.Streams.push_back(readStream(stream.toObject()));
    }
    if (info.Streams.empty())
        return TMediaInfo();
    info.Known = true;

    for (const QJsonValue& chapter : root.value(QLatin1String("chapters")).toArray()) {
        if (chapter.isObject())
            ++info.Chapters;
    }

    const QJsonObject format = root.value(QLatin1String("format")).toObject();
    info.FormatName = text(format.value(QLatin1String("format_name")));
    info.BitRate = bitRate(format.value(QLatin1String("bit_rate"))).value_or(-1);
    if (const std::optional<double> duration = seconds(format.value(QLatin1String("duration")))) {
        info.Duration = *duration;
    } else {
        for (const TMediaStream& stream : info.Streams)
            info.Duration = std::max(info.Duration, stream.Duration);
    }
    return info;
}

QString SpokenDuration(double seconds) {
    // Past about thirty thousand years a length is no length at all.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 1e12)
        return QString();
    const qint64 whole = std::llround(seconds);
    if (whole < 60) {
        //: A length under a minute, in seconds: "40 s".
        return QCoreApplication::translate("MediaInfo", "%1 s").arg(whole);
    }
    if (whole < 3600) {
        const qint64 minutes = whole / 60, rest = whole % 60;
        if (rest == 0) {
            //: A length of whole minutes: "5 min".
            return QCoreApplication::translate("MediaInfo", "%1 min").arg(minutes);
        }
        //: A length in minutes and seconds: "5 min 3 s".
        return QCoreApplication::translate("MediaInfo", "%1 min %2 s").arg(minutes).arg(rest);
    }
    // Past an hour the seconds are not told: the minutes are rounded to the nearest.
    const qint64 minutesInAll = (whole + 30) / 60;
    const qint64 hours = minutesInAll / 60, minutes = minutesInAll % 60;
    if (minutes == 0) {
        //: A length of whole hours: "2 h".
        return QCoreApplication::translate("MediaInfo", "%1 h").arg(hours);
    }
    //: A length in hours and minutes: "2 h 10 min".
    return QCoreApplication::translate("MediaInfo", "%1 h %2 min").arg(hours).arg(minutes);
}
