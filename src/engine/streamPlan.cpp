/*
 * Decides which input streams a conversion keeps, which of them may be copied rather than encoded,
 * and what to tell the user about the rest. CopyRefusal judges one picture or sound stream against
 * the format's copy element, its parameters (split and queried by TParams), the Containers table
 * and CodecHomes, and returns an empty string when a copy is allowed. PlanStreams builds the
 * TStreamPlan: for an unknown input, an unlisted extension or parameters with their own -map, it
 * passes the parameters through unchanged. Otherwise it maps the picture, sound tracks, subtitles
 * and attachments in input order and adds per-stream codec choices. When the picture is copied, it
 * also strips the encoder options that no longer apply.
 */
#include "engine/streamPlan.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using TKind = TMediaStream::TKind;

// How many sound tracks a container holds.
enum class TSoundTracks : quint8 { None, One, Many };
// Which subtitles a container holds: none, text ones converted to its own codec, or every kind
// copied as it is.
enum class TSubtitles : quint8 { None, Text, All };

// What a container, known by its extension, can hold.
struct TContainer {
    // Lowercase, since containerOf compares it with a lowercased extension.
    const char* Ext;
    // False for sound-only files: PlanStreams then maps no picture, and videoRefusal refuses to
    // copy one.
    bool Picture;
    // One makes PlanStreams map only the input's main sound track and note the others; None maps
    // no sound at all.
    TSoundTracks Sound;
    TSubtitles Subtitles;
    // Null wherever Subtitles is not Text.
    const char* TextCodec; // the encoder text subtitles are converted with (TSubtitles::Text)
    // Only the Matroska entry is true; elsewhere the attachments are only noted.
    bool Attachments;
    // Only read to add a note when the input has chapters; chapters are never mapped.
    bool Chapters;
};

// An extension missing here gives containerOf a null result. PlanStreams then keeps the parameters
// as they are, and CopyRefusal skips the container checks.
constexpr TContainer Containers[] = {
    {"mp4", true, TSoundTracks::Many, TSubtitles::Text, "mov_text", false, true},
    {"m4v", true, TSoundTracks::Many, TSubtitles::Text, "mov_text", false, true},
    {"mov", true, TSoundTracks::Many, TSubtitles::Text, "mov_text", false, true},
    {"mkv", true, TSoundTracks::Many, TSubtitles::All, nullptr, true, true},
    {"webm", true, TSoundTracks::Many, TSubtitles::Text, "webvtt", false, true},
    {"avi", true, TSoundTracks::Many, TSubtitles::None, nullptr, false, false},
    {"mpg", true, TSoundTracks::Many, TSubtitles::None, nullptr, false, false},
    {"wmv", true, TSoundTracks::Many, TSubtitles::None, nullptr, false, false},
    {"ogv", true, TSoundTracks::Many, TSubtitles::None, nullptr, false, true},
    {"flv", true, TSoundTracks::One, TSubtitles::None, nullptr, false, false},
    {"gif", true, TSoundTracks::None, TSubtitles::None, nullptr, false, false},
    {"mp3", false, TSoundTracks::One, TSubtitles::None, nullptr, false, true},
    {"m4a", false, TSoundTracks::One, TSubtitles::None, nullptr, false, true},
    {"opus", false, TSoundTracks::One, TSubtitles::None, nullptr, false, true},
    {"ogg", false, TSoundTracks::One, TSubtitles::None, nullptr, false, true},
    {"flac", false, TSoundTracks::One, TSubtitles::None, nullptr, false, true},
    {"wav", false, TSoundTracks::One, TSubtitles::None, nullptr, false, false},
};

// A linear search that ignores case: "MKV" and "mkv" both find the Matroska entry; any other
// extension gives null.
const TContainer* containerOf(const QByteArray& ext) {
    const QByteArray lower = ext.toLower();
    for (const TContainer& container : Containers) {
        if (lower == container.Ext)
            return &container;
    }
    return nullptr;
}

// An exact, case-sensitive match against any of the given Latin-1 names; an empty list gives
// false.
bool isOneOf(const QString& text, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const char* name) { return text == QLatin1String(name); });
}

// The containers the players take a well-known codec in. A codec not listed here goes wherever the
// format's copy element allows, except into WebM, which holds only its own few codecs.
struct TCodecHome {
    // Compared case-sensitively with the stream's codec name.
    const char* Codec;
    // Lowercase extensions, compared with a lowercased one.
    std::initializer_list<const char*> Exts;
};

// The first entry whose codec matches decides. For example, h264 may go into mp4 but not webm, and
// vp9 may not go into mp4.
const TCodecHome CodecHomes[] = {
    {"h264", {"mp4", "m4v", "mov", "mkv"}},
    {"hevc", {"mp4", "m4v", "mov", "mkv"}},
    {"av1", {"mp4", "m4v", "mkv", "webm"}},
    {"vp9", {"mkv", "webm"}},
    {"vp8", {"mkv", "webm"}},
    {"aac", {"mp4", "m4v", "mov", "m4a", "mkv"}},
    {"mp3", {"mp3", "mp4", "m4v", "mov", "mkv", "avi", "flv"}},
    {"opus", {"webm", "mkv", "ogg", "opus"}},
    {"vorbis", {"webm", "mkv", "ogg", "ogv"}},
    {"flac", {"flac", "mkv"}},
};

// The extension must already be lowercase. An unlisted codec such as pcm_s16le passes into wav or
// avi but never into webm.
bool containerTakes(const QString& codec, const QByteArray& ext) {
    for (const TCodecHome& home : CodecHomes) {
        if (codec == QLatin1String(home.Codec))
            return std::any_of(home.Exts.begin(), home.Exts.end(), [&](const char* e) { return ext == e; });
    }
    return ext != "webm";
}

// The format's parameters as the encoder gets them, with questions about its options. An option is
// named without its stream specifier ("-r" finds "-r", "-r:v" and "-r:0"); a specifier for another
// kind of stream ("-r:a") does not count.
class TParams {
public:
    // QProcess::splitCommand keeps a quoted argument as one word, so a filter chain with spaces
    // stays whole.
    explicit TParams(const QByteArray& params) : words_(QProcess::splitCommand(QString::fromUtf8(params))) {}

    // Every word in order, values included; Find returns indexes into this list.
    const QStringList& Words() const { return words_; }
    // An exact match of a whole word, so no stream specifier is considered.
    bool Has(const QString& word) const { return words_.contains(word); }

    // The first of the options that applies to this kind of stream ('v', 'a'), or -1.
    qsizetype Find(std::initializer_list<const char*> names, QChar kind) const {
        // Walks the words in command-line order and returns the first one matching any name. The
        // order of the names does not matter.
        for (qsizetype i = 0; i < words_.size(); ++i) {
            for (const char* name : names) {
                if (applies(words_[i], QLatin1String(name), kind))
                    return i;
            }
        }
        // Also the result for empty parameters.
        return -1;
    }
    // The value of the last option of these names for this kind of stream; empty when none.
    QString Value(std::initializer_list<const char*> names, QChar kind) const {
        // Stays empty unless a matching option has a word after it.
        QString value;
        // The bound i + 1 < size skips a trailing option with no value. Later matches overwrite
        // earlier ones, so "-vf a -filter:v b" gives "b".
        for (qsizetype i = 0; i + 1 < words_.size(); ++i) {
            for (const char* name : names) {
                if (applies(words_[i], QLatin1String(name), kind))
                    value = words_[i + 1];
            }
        }
        return value;
    }
    // Whether the parameters choose a subtitle codec themselves, and which.
    QString SubtitleCodec() const {
        QString codec;
        // Matching is by prefix, so "-c:s:0 srt" counts like "-c:s srt". The last such option
        // wins.
        for (qsizetype i = 0; i + 1 < words_.size(); ++i) {
            const QString& word = words_[i];
            if (word == QLatin1String("-scodec") || word.startsWith(QLatin1String("-c:s")) ||
                word.startsWith(QLatin1String("-codec:s")))
                codec = words_[i + 1];
        }
        return codec;
    }

private:
    // With the name "-r" and kind 'v': "-r", "-r:", "-r:v" and "-r:0" apply, while "-r:a" and
    // "-rc" do not. A numeric specifier counts for every kind, since the stream it names is not
    // known here.
    static bool applies(const QString& word, QLatin1String name, QChar kind) {
        if (!word.startsWith(name))
            return false;
        if (word.size() == name.size())
            return true;
        // Keeps "-filter" from matching "-filter_complex", whose next character is '_'.
        if (word[name.size()] != u':')
            return false;
        const QString specifier = word.mid(name.size() + 1);
        return specifier.isEmpty() || specifier[0] == kind || specifier[0].isDigit();
    }

    QStringList words_;
};

// The one video filter that copying survives: it only makes odd sizes even.
const QLatin1String EvenSizeFilter("scale=trunc(iw/2)*2:trunc(ih/2)*2");

// Options that change a stream whatever its codec, so that a copy would not be what the format makes.
QString optionRefusal(const TParams& params, QChar kind) {
    // Cuts and a DVD's fixed settings, for every kind of stream.
    const qsizetype cut = params.Find({"-target", "-t", "-ss", "-to", "-filter_complex", "-lavfi"}, kind);
    // The refusal names the word found, as in "the format has -ss".
    if (cut >= 0)
        return QStringLiteral("the format has %1").arg(params.Words()[cut]);
    if (kind == u'v') {
        const qsizetype changes = params.Find({"-r", "-s", "-aspect", "-frames", "-vframes"}, kind);
        if (changes >= 0)
            return QStringLiteral("the format has %1").arg(params.Words()[changes]);
        // The last picture filter counts. Only the exact even-size filter passes; anything else,
        // such as "scale=1280:-2", refuses the copy.
        const QString filter = params.Value({"-vf", "-filter"}, kind);
        if (!filter.isEmpty() && filter != EvenSizeFilter)
            return QStringLiteral("the format filters the picture (%1)").arg(filter);
    } else {
        // "-filter" and "-frames" match here only bare or with an audio or numeric specifier,
        // through applies.
        const qsizetype changes = params.Find(
            {"-af", "-filter", "-ar", "-ac", "-sample_fmt", "-channel_layout", "-aframes", "-frames"}, kind);
        if (changes >= 0)
            return QStringLiteral("the format has %1").arg(params.Words()[changes]);
    }
    // Empty: no option stands in the way of a copy.
    return QString();
}

// Whether a picture stream is one the players of the container take, as the codec's own rules say.
QString pictureRefusal(const TMediaStream& stream) {
    const QString& codec = stream.Codec;
    const QString& pix = stream.PixelFormat;
    // H.264 must pass four checks, in this order: profile, pixel format, level (at most 52) and
    // size (1 to 4096 on each side).
    if (codec == QLatin1String("h264")) {
        if (!isOneOf(stream.Profile, {"Constrained Baseline", "Baseline", "Main", "High"}))
            return QStringLiteral("H.264 profile '%1'").arg(stream.Profile);
        if (!isOneOf(pix, {"yuv420p", "yuvj420p"}))
            return QStringLiteral("pixel format '%1'").arg(pix);
        if (stream.Level > 52)
            return QStringLiteral("H.264 level %1").arg(stream.Level);
        if (stream.Width < 1 || stream.Height < 1 || stream.Width > 4096 || stream.Height > 4096)
            return QStringLiteral("picture size %1x%2").arg(stream.Width).arg(stream.Height);
        return QString();
    }
    // The one profile that HEVC, AV1 and VP9 must have. VP8 and unlisted codecs have no profile
    // check.
    const char* profile = codec == QLatin1String("hevc") || codec == QLatin1String("av1") ? "Main"
                          : codec == QLatin1String("vp9")                                 ? "Profile 0"
                                                                                          : nullptr;
    if (profile && stream.Profile != QLatin1String(profile))
        return QStringLiteral("%1 profile '%2'").arg(codec, stream.Profile);
    // Other codecs, such as mpeg4, pass with any profile or pixel format.
    if (isOneOf(codec, {"hevc", "av1", "vp9", "vp8"}) && pix != QLatin1String("yuv420p"))
        return QStringLiteral("pixel format '%1'").arg(pix);
    return QString();
}

// Treats yuvj420p as yuv420p, so a format asking for yuv420p can still copy a yuvj420p stream.
QString samePixelFormat(const QString& format) {
    return format == QLatin1String("yuvj420p") ? QStringLiteral("yuv420p") : format;
}

// The checks run in a fixed order, and the first refusal found is returned. The container may be
// null for an unlisted extension.
QString videoRefusal(const TMediaStream& stream, const TParams& params, const QByteArray& ext,
                     const TContainer* container) {
    if (stream.AttachedPicture)
        return QStringLiteral("cover art is encoded, not copied");
    // Encoding turns the picture upright; a copy would leave it to each player's display matrix.
    if (stream.Rotation != 0)
        return QStringLiteral("turned by a display matrix");
    // With a null container, only -vn refuses here.
    if (params.Has(QStringLiteral("-vn")) || (container && !container->Picture))
        return QStringLiteral("the format takes no picture");
    if (!containerTakes(stream.Codec, ext))
        return QStringLiteral("%1 does not go into a .%2 file").arg(stream.Codec, QString::fromUtf8(ext));
    if (QString refusal = optionRefusal(params, u'v'); !refusal.isEmpty())
        return refusal;
    if (QString refusal = pictureRefusal(stream); !refusal.isEmpty())
        return refusal;
    const QString filter = params.Value({"-vf", "-filter"}, u'v');
    // The filter would change an odd size, so a copy must already be even: 1919x1080 is refused.
    // Width < 1 catches an unknown width, since 0 is even.
    if (filter == EvenSizeFilter && (stream.Width % 2 != 0 || stream.Height % 2 != 0 || stream.Width < 1))
        return QStringLiteral("odd picture size %1x%2").arg(stream.Width).arg(stream.Height);
    const QString pixelFormat = params.Value({"-pix_fmt"}, u'v');
    // An empty -pix_fmt leaves the stream's format free.
    if (!pixelFormat.isEmpty() && samePixelFormat(pixelFormat) != samePixelFormat(stream.PixelFormat))
        return QStringLiteral("pixel format '%1', the format makes %2").arg(stream.PixelFormat, pixelFormat);
    const QString fpsMax = params.Value({"-fpsmax"}, u'v');
    // Only checked when -fpsmax is given.
    if (!fpsMax.isEmpty()) {
        bool ok = false;
        const double most = fpsMax.toDouble(&ok);
        // A rate of 0 or less means it is not known, so the limit cannot be checked.
        if (stream.FrameRate <= 0)
            return QStringLiteral("unknown frame rate, the format has -fpsmax %1").arg(fpsMax);
        // Refuses an unparsable value and any rate strictly above it: 60 over 30 is refused, while
        // 30 over 30 passes.
        if (!ok || stream.FrameRate > most)
            return QStringLiteral("%1 frames a second, over -fpsmax %2").arg(stream.FrameRate).arg(fpsMax);
    }
    return QString();
}

QString soundRefusal(const TMediaStream& stream, const TParams& params, const QByteArray& ext,
                     const TContainer* container) {
    // A null container leaves only -an to refuse here.
    if (params.Has(QStringLiteral("-an")) || (container && container->Sound == TSoundTracks::None))
        return QStringLiteral("the format takes no sound");
    if (!containerTakes(stream.Codec, ext))
        return QStringLiteral("%1 does not go into a .%2 file").arg(stream.Codec, QString::fromUtf8(ext));
    // An AAC stream with no profile given passes; a named profile other than LC, HE-AAC or
    // HE-AACv2 is refused.
    if (stream.Codec == QLatin1String("aac") && !stream.Profile.isEmpty() &&
        !isOneOf(stream.Profile, {"LC", "HE-AAC", "HE-AACv2"}))
        return QStringLiteral("AAC profile '%1'").arg(stream.Profile);
    // Last come the options that change sound whatever its codec.
    return optionRefusal(params, u'a');
}

// The parameters that a copied picture cannot take, or that nothing would then use; each with its
// value.
bool dropsWithCopiedPicture(const QString& word) {
    // Exact words only. Each one listed is followed by a value, which PlanStreams skips along with
    // it.
    return word == QLatin1String("-vf") || word == QLatin1String("-filter:v") ||
           word == QLatin1String("-pix_fmt") || word == QLatin1String("-pix_fmt:v") ||
           word == QLatin1String("-fpsmax") || word == QLatin1String("-fpsmax:v") ||
           word == QLatin1String("-preset") || word == QLatin1String("-preset:v") ||
           word == QLatin1String("-crf") || word == QLatin1String("-crf:v") ||
           word == QLatin1String("-tune") || word == QLatin1String("-tune:v") ||
           word == QLatin1String("-profile:v") || word == QLatin1String("-level:v") ||
           word == QLatin1String("-x265-params") || word == QLatin1String("-x264-params") ||
           word == QLatin1String("-x264opts") || word == QLatin1String("-svtav1-params") ||
           word == QLatin1String("-row-mt") || word == QLatin1String("-b:v") ||
           word == QLatin1String("-q:v") || word == QLatin1String("-qscale:v");
}

// A subtitle codec that Matroska holds as it is; other text subtitles are converted to SubRip.
bool matroskaKeeps(const TMediaStream& stream) {
    // Lists picture codecs too. PlanStreams uses it both to let picture subtitles into Matroska
    // and to decide which text ones need converting.
    return isOneOf(stream.Codec, {"subrip", "srt", "ass", "ssa", "webvtt", "text", "dvd_subtitle",
                                  "hdmv_pgs_subtitle", "dvb_subtitle"});
}

// Any one sign is enough: the codec name, a MIME type containing "font", or the file's suffix
// (case-insensitive).
bool isFont(const TMediaStream& stream) {
    const QString file = stream.FileName.toLower();
    return isOneOf(stream.Codec, {"ttf", "otf"}) || stream.MimeType.contains(QLatin1String("font")) ||
           file.endsWith(QLatin1String(".ttf")) || file.endsWith(QLatin1String(".otf")) ||
           file.endsWith(QLatin1String(".ttc"));
}

// A sound track's name in a list of tracks left out: its language, its title, else its number.
QString languageOf(const TMediaStream& stream) {
    // Empty when there is no tag or QLocale does not know the code. Otherwise a three-letter code
    // such as "eng" gives "English".
    if (stream.Language.isEmpty())
        return QString();
    const QLocale::Language language = QLocale::codeToLanguage(stream.Language, QLocale::ISO639Part2);
    return language == QLocale::AnyLanguage ? QString() : QLocale::languageToString(language);
}

// The language comes first, then the title in quotes, then "track N".
QString shortTrackName(const TMediaStream& stream, int number) {
    if (const QString language = languageOf(stream); !language.isEmpty())
        return language;
    if (!stream.Title.isEmpty()) {
        //: A sound track's title in a list of tracks that were left out.
        return QCoreApplication::translate("StreamPlan", "“%1”").arg(stream.Title);
    }
    //: A sound track in a list of tracks that were left out, by its number in the file.
    return QCoreApplication::translate("StreamPlan", "track %1").arg(number);
}

// The note for the sound tracks a one-track container leaves out; numbers count the input's sound
// tracks from 1.
QString soundNote(const std::vector<std::pair<const TMediaStream*, int>>& left, const QString& ext) {
    // A single track gets a full sentence naming it. Several get a comma-joined list with a plural
    // count.
    if (left.size() == 1) {
        const TMediaStream& stream = *left.front().first;
        if (const QString language = languageOf(stream); !language.isEmpty())
            //: %1 is a language ("German"), %2 a file extension.
            return QCoreApplication::translate("StreamPlan",
                                               "the %1 sound track was left out: a .%2 file holds one")
                .arg(language, ext);
        if (!stream.Title.isEmpty())
            return QCoreApplication::translate("StreamPlan",
                                               "the sound track “%1” was left out: a .%2 file holds one")
                .arg(stream.Title, ext);
        // The number is the track's place among the input's sound tracks, counted from 1.
        return QCoreApplication::translate("StreamPlan", "sound track %1 was left out: a .%2 file holds one")
            .arg(left.front().second)
            .arg(ext);
    }
    QStringList names;
    for (const auto& [stream, number] : left)
        names << shortTrackName(*stream, number);
    //: %1 lists the tracks ("English, “Commentary”, track 4"), %2 is a file extension.
    return QCoreApplication::translate("StreamPlan",
                                       "%n sound tracks were left out (%1): a .%2 file holds one", nullptr,
                                       int(left.size()))
        .arg(names.join(QStringLiteral(", ")), ext);
}

} // namespace

// Video comes before audio; the list is empty when nothing is copied.
QStringList TStreamPlan::CopiedKinds() const {
    QStringList kinds;
    if (CopiedVideo)
        kinds << QStringLiteral("video");
    if (CopiedAudio)
        kinds << QStringLiteral("audio");
    return kinds;
}

QString TStreamPlan::NoteText() const {
    return Notes.join(QStringLiteral("; "));
}

// Lowercased and split on whitespace and commas, with empties dropped: "H264, aac  opus" gives
// h264, aac and opus.
QStringList CopyableCodecs(const QByteArray& copyElement) {
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    return QString::fromUtf8(copyElement).toLower().split(separators, Qt::SkipEmptyParts);
}

// The checks shared by both kinds come first. Only then are the parameters parsed and the
// container looked up.
QString CopyRefusal(const TMediaStream& stream, const QByteArray& params, const QByteArray& ext,
                    const QByteArray& copyElement) {
    const QStringList codecs = CopyableCodecs(copyElement);
    if (codecs.isEmpty())
        return QStringLiteral("the format copies nothing");
    // Subtitles and attachments never pass here. PlanStreams settles their codecs itself.
    if (stream.Kind != TKind::Video && stream.Kind != TKind::Audio)
        return QStringLiteral("only pictures and sound are copied");
    // Compared in lowercase on both sides, since the list is already lowercased.
    if (!codecs.contains(stream.Codec.toLower()))
        return QStringLiteral("the format does not copy '%1'").arg(stream.Codec);
    // The tables and containerTakes compare lowercase extensions.
    const QByteArray lowerExt = ext.toLower();
    const TParams words(params);
    const TContainer* container = containerOf(lowerExt);
    return stream.Kind == TKind::Video ? videoRefusal(stream, words, lowerExt, container)
                                       : soundRefusal(stream, words, lowerExt, container);
}

TStreamPlan PlanStreams(const TMediaInfo& info, const QByteArray& params, const QByteArray& ext,
                        const QByteArray& copyElement, bool copy) {
    // containerOf lowercases the extension itself, so ext need not be lowercased first.
    const TParams words(params);
    const TContainer* container = containerOf(ext);
    const bool noPicture = words.Has(QStringLiteral("-vn"));

    // What the encoder decides alone: the parameters as they are.
    TStreamPlan asBefore;
    // Returned whenever no mapping is worked out. Notes gathered before such a return are not
    // kept.
    asBefore.Arguments = words.Words();
    // The encoder's own choice: one sound track at most; a format's own maps may take them all.
    asBefore.SoundTracks = words.Has(QStringLiteral("-an"))    ? 0
                           : !info.Known                       ? 1
                           : words.Has(QStringLiteral("-map")) ? info.Count(TKind::Audio)
                                                               : std::min(info.Count(TKind::Audio), 1);
    asBefore.EncodesVideo =
        !noPicture && (!info.Known || info.Kinds().Picture) && (!container || container->Picture);
    // A format that maps streams itself has chosen them.
    if (!info.Known || !container || words.Has(QStringLiteral("-map")))
        return asBefore;

    // The lowercased extension, used in the notes and to tell MP4-family files apart.
    const QString file = QString::fromUtf8(ext.toLower());
    const bool takesPicture = container->Picture && !noPicture;
    const bool takesSound = container->Sound != TSoundTracks::None && !words.Has(QStringLiteral("-an"));

    // Starts empty: SoundTracks counts up as tracks are mapped, and EncodesVideo is set only for a
    // mapped picture that is not copied.
    TStreamPlan plan;
    QStringList maps, codecs;
    // Each -map adds one output stream, so -c:N and -metadata:s:N must use this count, not the
    // input's index.
    int out = 0; // the output's stream index of the next stream mapped
    // MP4 and QuickTime keep a track's name as its handler's name, not as a title.
    const bool namesByHandler = file == QLatin1String("mp4") || file == QLatin1String("m4v") ||
                                file == QLatin1String("mov") || file == QLatin1String("m4a");
    // Returns the output index the stream got. With input stream 0 a picture and stream 1 a sound
    // track titled "Commentary", the track gets -map 0:1, "-metadata:s:1 handler_name=Commentary"
    // and index 1.
    const auto map = [&](const TMediaStream& stream) {
        maps << QStringLiteral("-map") << QStringLiteral("0:%1").arg(stream.Index);
        if (namesByHandler && !stream.Title.isEmpty() &&
            (stream.Kind == TKind::Audio || stream.Kind == TKind::Subtitle))
            codecs << QStringLiteral("-metadata:s:%1").arg(out)
                   << QStringLiteral("handler_name=") + stream.Title;
        return out++;
    };
    const auto copyInto = [&](int index) {
        // The numeric specifier names the output stream returned by map.
        codecs << QStringLiteral("-c:%1").arg(index) << QStringLiteral("copy");
    };

    // The picture: the main video, else the first cover picture, as the encoder itself would choose.
    if (takesPicture) {
        // Attached pictures are taken only when there is no main video.
        const TMediaStream* picture = info.MainVideo();
        if (!picture) {
            const auto cover =
                std::find_if(info.Streams.begin(), info.Streams.end(), [](const TMediaStream& s) {
                    return s.Kind == TKind::Video && s.AttachedPicture;
                });
            picture = cover == info.Streams.end() ? nullptr : &*cover;
        }
        if (picture) {
            const int index = map(*picture);
            // Copied only when the caller asks and CopyRefusal allows it; otherwise the picture is
            // encoded.
            if (copy && CopyRefusal(*picture, params, ext, copyElement).isEmpty()) {
                copyInto(index);
                plan.CopiedVideo = true;
            } else {
                plan.EncodesVideo = true;
            }
        }
        // Counts every other picture stream left out, split into covers and other streams.
        int angles = 0, covers = 0;
        for (const TMediaStream& stream : info.Streams) {
            if (stream.Kind == TKind::Video && &stream != picture)
                ++(stream.AttachedPicture ? covers : angles);
        }
        if (angles == 1)
            plan.Notes << QCoreApplication::translate(
                "StreamPlan", "a second picture stream was left out: the converted file gets one picture");
        else if (angles > 1)
            plan.Notes << QCoreApplication::translate(
                "StreamPlan", "%n more picture streams were left out: the converted file gets one picture",
                nullptr, angles);
        if (covers == 1)
            plan.Notes << QCoreApplication::translate("StreamPlan", "the cover picture was left out");
        else if (covers > 1)
            plan.Notes << QCoreApplication::translate("StreamPlan", "%n cover pictures were left out",
                                                      nullptr, covers);
    }

    // The sound tracks: every one in the input's order, or the main one where the container holds one.
    if (takesSound) {
        // Null for a many-track container, so every sound track is mapped.
        const TMediaStream* only = container->Sound == TSoundTracks::One ? info.MainAudio() : nullptr;
        std::vector<std::pair<const TMediaStream*, int>> left;
        // Counts left-out tracks as well, so that the numbers in soundNote match the input's
        // order.
        int number = 0;
        for (const TMediaStream& stream : info.Streams) {
            if (stream.Kind != TKind::Audio)
                continue;
            ++number;
            if (only && &stream != only) {
                left.emplace_back(&stream, number);
                continue;
            }
            const int index = map(stream);
            ++plan.SoundTracks;
            // A track that cannot be copied keeps no codec option and is encoded. CopiedAudio
            // becomes true as soon as any one track is copied.
            if (copy && CopyRefusal(stream, params, ext, copyElement).isEmpty()) {
                copyInto(index);
                plan.CopiedAudio = true;
            }
        }
        if (!left.empty())
            plan.Notes << soundNote(left, file);
    }

    // The subtitles, in the input's order: converted to the container's text codec, or copied.
    const int subtitles = info.Count(TKind::Subtitle);
    // Nothing is mapped here; the tracks are only noted.
    if (subtitles > 0 && container->Subtitles == TSubtitles::None) {
        plan.Notes << (subtitles == 1
                           ? QCoreApplication::translate("StreamPlan",
                                                         "the subtitle track cannot go into a .%1 file")
                           : QCoreApplication::translate("StreamPlan",
                                                         "%n subtitle tracks cannot go into a .%1 file",
                                                         nullptr, subtitles))
                          .arg(file);
    } else if (subtitles > 0 && words.Has(QStringLiteral("-sn"))) {
        // -sn leaves the subtitles unmapped, with a note instead.
        plan.Notes << (subtitles == 1
                           ? QCoreApplication::translate(
                                 "StreamPlan", "the subtitle track was left out: this format takes none")
                           : QCoreApplication::translate(
                                 "StreamPlan", "%n subtitle tracks were left out: this format takes none",
                                 nullptr, subtitles));
    } else if (subtitles > 0) {
        // Only the Matroska entry holds every kind.
        const bool matroska = container->Subtitles == TSubtitles::All;
        const QString chosen = words.SubtitleCodec();
        // No subtitle codec in the parameters counts as copying too.
        const bool copying = chosen.isEmpty() || chosen == QLatin1String("copy");
        QStringList perStream;
        int pictures = 0, unknown = 0;
        for (const TMediaStream& stream : info.Streams) {
            if (stream.Kind != TKind::Subtitle)
                continue;
            const bool text = stream.IsTextSubtitle();
            // Text subtitles are always mapped. Picture subtitles are mapped only into Matroska,
            // and only in a codec it keeps; the rest are counted for the notes.
            if (text || (matroska && stream.IsPictureSubtitle() && matroskaKeeps(stream))) {
                const int index = map(stream);
                // For copying into Matroska, a text codec it does not keep is set to SubRip for
                // that stream alone. This choice follows the blanket -c:s on the command line.
                if (matroska && copying && text && !matroskaKeeps(stream))
                    perStream << QStringLiteral("-c:%1").arg(index) << QStringLiteral("srt");
            } else {
                ++(stream.IsPictureSubtitle() ? pictures : unknown);
            }
        }
        // True when at least one subtitle was mapped. Three tracks into mp4, one of them a
        // picture, map two and add "-c:s mov_text".
        if (pictures + unknown < subtitles) {
            // Outside Matroska, the container's text codec is always set, after any choice of the
            // format's own.
            if (!matroska)
                codecs << QStringLiteral("-c:s") << QString::fromLatin1(container->TextCodec);
            else if (chosen.isEmpty())
                codecs << QStringLiteral("-c:s") << QStringLiteral("copy");
            // Per-stream choices come after the blanket one.
            codecs << perStream;
        }
        if (pictures == 1)
            plan.Notes << QCoreApplication::translate("StreamPlan",
                                                      "the picture subtitle track cannot go into a .%1 file")
                              .arg(file);
        else if (pictures > 1)
            plan.Notes << QCoreApplication::translate("StreamPlan",
                                                      "%n picture subtitle tracks cannot go into a .%1 file",
                                                      nullptr, pictures)
                              .arg(file);
        if (unknown == 1)
            plan.Notes << QCoreApplication::translate(
                              "StreamPlan", "a subtitle track of a kind a .%1 file cannot hold was left out")
                              .arg(file);
        else if (unknown > 1)
            plan.Notes << QCoreApplication::translate(
                              "StreamPlan",
                              "%n subtitle tracks of a kind a .%1 file cannot hold were left out", nullptr,
                              unknown)
                              .arg(file);
    }

    // The attached files (fonts, mostly), copied where the container holds them.
    const int attachments = info.Count(TKind::Attachment);
    // map also advances the output index for each attachment, though no codec is set for it.
    if (attachments > 0 && container->Attachments) {
        for (const TMediaStream& stream : info.Streams) {
            if (stream.Kind == TKind::Attachment)
                map(stream);
        }
    } else if (attachments > 0) {
        // True only when every attachment looks like a font.
        const bool fonts = std::all_of(info.Streams.begin(), info.Streams.end(), [](const TMediaStream& s) {
            return s.Kind != TKind::Attachment || isFont(s);
        });
        QString note;
        if (fonts && attachments == 1)
            note = QCoreApplication::translate("StreamPlan", "the attached font cannot go into a .%1 file");
        else if (fonts)
            note = QCoreApplication::translate("StreamPlan", "%n attached fonts cannot go into a .%1 file",
                                               nullptr, attachments);
        else if (attachments == 1)
            note = QCoreApplication::translate("StreamPlan", "the attached file cannot go into a .%1 file");
        else
            note = QCoreApplication::translate("StreamPlan", "%n attached files cannot go into a .%1 file",
                                               nullptr, attachments);
        // Every case fills in the same extension argument.
        plan.Notes << note.arg(file);
    }

    // The chapters go along by themselves where the container holds them.
    if (info.Chapters > 0 && !container->Chapters)
        plan.Notes << QCoreApplication::translate("StreamPlan",
                                                  "the chapters were left out: a .%1 file cannot hold them")
                          .arg(file);

    // Nothing to map: the encoder decides, and says what is wrong.
    if (maps.isEmpty())
        return asBefore;

    // Rebuilds the parameters. When the picture is copied, each dropped option is skipped together
    // with its value: "-c:v libx264 -crf 23" keeps only "-c:v libx264".
    for (qsizetype i = 0; i < words.Words().size(); ++i) {
        const QString& word = words.Words()[i];
        if (plan.CopiedVideo && dropsWithCopiedPicture(word)) {
            ++i; // and its value
            continue;
        }
        plan.Arguments << word;
    }
    // The maps and per-stream codecs come after the format's own words, so a "-c:0 copy" follows
    // any "-c:v" of the format.
    plan.Arguments << maps << codecs;
    return plan;
}
