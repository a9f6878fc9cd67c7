/*
 * Tests the stream planner through CopyableCodecs, CopyRefusal, PlanStreams, NoteText and
 * CopiedKinds, and ends with a run of the real ffmpeg and ffprobe. The data-driven cases build
 * TMediaInfo values by hand with the helpers in the anonymous namespace. They pair them with the
 * format parameter strings below. mapsOf turns a plan's -map arguments back into a short
 * kind-and-index string, so expected maps read compactly. realEncoder makes an input film in a
 * shared temporary directory, reads it through MediaInfoArguments and ParseMediaInfo, converts it
 * with the plan's arguments and probes the output again.
 */
#include "engine/streamPlan.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

// QTest columns and QFETCH carry values in a QVariant, so these types must be registered as
// metatypes before they can be table data.
Q_DECLARE_METATYPE(TMediaStream)
Q_DECLARE_METATYPE(TMediaInfo)

namespace {

using TKind = TMediaStream::TKind;

// The shipped catalogue's parameters; the video formats that keep subtitles have no -sn.
const QByteArray Mp4 =
    "-nostdin -n -vf scale=trunc(iw/2)*2:trunc(ih/2)*2 -c:v libx264 -preset medium -crf 23 "
    "-pix_fmt yuv420p -fpsmax 120 -disposition:v 0 -c:a aac -b:a 160k -map_metadata 0 "
    "-movflags +faststart+use_metadata_tags";
// Uses libx265 with -tag:v hvc1; copyDecision expects a hevc Main stream to be copied into it when
// the element allows hevc, while Main 10 is refused on its profile.
const QByteArray Mp4H265 =
    "-nostdin -n -vf scale=trunc(iw/2)*2:trunc(ih/2)*2 -c:v libx265 -preset medium -crf 28 "
    "-pix_fmt yuv420p -fpsmax 120 -disposition:v 0 -tag:v hvc1 -x265-params log-level=error "
    "-c:a aac -b:a 128k -map_metadata 0 -movflags +faststart+use_metadata_tags";
// Has -c:s copy and no -fpsmax, so the plan cases expect MKV to keep every subtitle and attachment
// the film carries.
const QByteArray Mkv =
    "-nostdin -n -vf scale=trunc(iw/2)*2:trunc(ih/2)*2 -c:v libx264 -preset medium -crf 21 "
    "-pix_fmt yuv420p -c:a aac -b:a 192k -c:s copy -map_metadata 0";
const QByteArray WebmVp9 =
    "-nostdin -n -c:v libvpx-vp9 -crf 32 -b:v 0 -row-mt 1 -pix_fmt yuv420p -c:a libopus "
    "-b:a 128k -map_metadata 0";
// Carries -sn and no -vf, so an mpeg4 picture the element names can be copied while subtitles are
// reported as not fitting.
const QByteArray Avi = "-nostdin -n -sn -c:v mpeg4 -vtag xvid -q:v 4 -c:a libmp3lame -q:a 4 -map_metadata 0";
const QByteArray Mov =
    "-nostdin -n -vf scale=trunc(iw/2)*2:trunc(ih/2)*2 -c:v libx264 -preset medium -crf 20 "
    "-pix_fmt yuv420p -fpsmax 120 -disposition:v 0 -c:a aac -b:a 192k -map_metadata 0 "
    "-movflags +use_metadata_tags";
// Uses -target, which copyDecision expects to refuse copying for both picture and sound.
const QByteArray DvdPal = "-nostdin -n -sn -vf scale=720:576:force_original_aspect_ratio=decrease,"
                          "pad=720:576:(ow-iw)/2:(oh-ih)/2 -target pal-dvd -map_metadata 0";
// Its -ar 44100 resamples sound, so an MP3 stream is refused with "the format has -ar".
const QByteArray Flv = "-nostdin -n -sn -c:v flv -q:v 5 -c:a libmp3lame -b:a 128k -ar 44100 -map_metadata 0";
const QByteArray Wmv =
    "-nostdin -n -sn -vf scale=trunc(iw/2)*2:trunc(ih/2)*2 -c:v wmv2 -b:v 2M -af "
    "aformat=channel_layouts=mono|stereo:sample_rates=8000|11025|16000|22050|32000|44100|48000 "
    "-c:a wmav2 -b:a 192k -map_metadata 0";
// Carries -an and -sn plus a palette filter graph; the plan keeps a single picture stream and must
// say nothing about sound.
const QByteArray Gif = "-nostdin -n -an -sn -vf "
                       "scale='min(480,iw)':-2:flags=lanczos,split[a][b];[a]palettegen[p];[b][p]paletteuse "
                       "-fpsmax 10 -loop 0 -map_metadata 0";
// Carries -vn, so any picture stream is refused with "takes no picture" and a cover is dropped
// without a note.
const QByteArray Mp3 = "-nostdin -n -vn -sn -c:a libmp3lame -q:a 2 -map_metadata 0";
const QByteArray M4a =
    "-nostdin -n -vn -sn -c:a aac -b:a 192k -map_metadata 0 -movflags +faststart+use_metadata_tags";
const QByteArray Flac = "-nostdin -n -vn -sn -c:a flac -map_metadata 0";
const QByteArray Wav = "-nostdin -n -vn -sn -c:a pcm_s16le -map_metadata 0";

// Builds a picture stream from the given fields; when no level is given, -1 is stored as it is.
TMediaStream video(int index, const QString& codec, const QString& profile, const QString& pixelFormat,
                   int width, int height, double frameRate, int level = -1) {
    TMediaStream s;
    s.Index = index;
    s.Kind = TKind::Video;
    s.Codec = codec;
    s.Profile = profile;
    s.PixelFormat = pixelFormat;
    s.Width = width;
    s.Height = height;
    s.FrameRate = frameRate;
    s.Level = level;
    return s;
}

// A stream copyDecision expects to be copied into MP4: High profile, yuv420p, an even 1280x720
// size, 30 fps and level 31.
TMediaStream h264(int index = 0) {
    return video(index, "h264", "High", "yuv420p", 1280, 720, 30, 31);
}

// An mjpeg picture flagged AttachedPicture with frame rate 0. In the film the plan leaves it out
// with the cover note. A song's only picture, though, is mapped and encoded into MP4.
TMediaStream cover(int index) {
    TMediaStream s = video(index, "mjpeg", "Baseline", "yuvj420p", 600, 600, 0);
    s.AttachedPicture = true;
    return s;
}

// Always 48000 Hz stereo. Language, the default flag and the title decide which track a one-track
// format keeps and how the left-out tracks are named in notes.
TMediaStream sound(int index, const QString& codec, const QString& profile, const QString& language = {},
                   bool isDefault = false, const QString& title = {}) {
    TMediaStream s;
    s.Index = index;
    s.Kind = TKind::Audio;
    s.Codec = codec;
    s.Profile = profile;
    s.SampleRate = 48000;
    s.Channels = 2;
    s.Language = language;
    s.Default = isDefault;
    s.Title = title;
    return s;
}

// For subtitles, attachments and data streams; only codec, file name and MIME type are set besides
// index and kind.
TMediaStream other(int index, TKind kind, const QString& codec, const QString& fileName = {},
                   const QString& mimeType = {}) {
    TMediaStream s;
    s.Index = index;
    s.Kind = kind;
    s.Codec = codec;
    s.FileName = fileName;
    s.MimeType = mimeType;
    return s;
}

// Known is set to mark the input as probed; a default TMediaInfo, as in "input not looked at",
// stays unknown.
TMediaInfo infoOf(std::vector<TMediaStream> streams, int chapters = 0) {
    TMediaInfo info;
    info.Known = true;
    info.Streams = std::move(streams);
    info.Chapters = chapters;
    return info;
}

// A film as people keep them: English and German sound (German the default), text and picture
// subtitles, two fonts, chapters, a data stream and a cover picture.
TMediaInfo richFilm() {
    // Each stream's index equals its position, so a map such as "v0 a1 a2 s3" names the film's
    // first picture, both sound tracks and the text subtitle.
    return infoOf({h264(0), sound(1, "aac", "LC", "eng"), sound(2, "aac", "LC", "ger", true),
                   other(3, TKind::Subtitle, "subrip"), other(4, TKind::Subtitle, "hdmv_pgs_subtitle"),
                   other(5, TKind::Attachment, "ttf", "a.ttf", "application/x-truetype-font"),
                   other(6, TKind::Attachment, "otf", "b.otf", "font/otf"), other(7, TKind::Data, "bin_data"),
                   cover(8)},
                  4);
}

// The streams an argument list maps, as "v0 a1 s3": each stream's kind and index in the input.
QString mapsOf(const QStringList& arguments, const TMediaInfo& info) {
    QStringList maps;
    // Stops one short of the end so arguments[i + 1] always exists; a trailing -map with no value
    // is ignored.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] != QLatin1String("-map"))
            continue;
        bool number = false;
        // mid(2) drops the "0:" input prefix, so "0:3" gives 3, while "0:v:0" leaves "v:0", which
        // fails to parse as a number.
        const int index = arguments[i + 1].mid(2).toInt(&number);
        if (!number) { // a map the format wrote itself, as it is
            maps << arguments[i + 1];
            continue;
        }
        const auto stream = std::find_if(info.Streams.begin(), info.Streams.end(),
                                         [index](const TMediaStream& s) { return s.Index == index; });
        // The letter is picked by the kind's integer value, so this string must follow TKind's
        // declaration order.
        const char* kinds = "vastdo";
        // A map to an index the input lacks shows as "?" and the index, which no expected string
        // contains.
        maps << (stream == info.Streams.end() ? QStringLiteral("?")
                                              : QString(QChar(kinds[int(stream->Kind)]))) +
                    QString::number(index);
    }
    return maps.join(u' ');
}

// splitCommand splits like a shell and strips quotes, so Gif's quoted scale expression with its
// comma stays inside one word.
QStringList words(const QByteArray& params) {
    return QProcess::splitCommand(QString::fromUtf8(params));
}

} // namespace

// QTEST_GUILESS_MAIN makes one instance, so dir_ outlives every row and realEncoder rows share the
// film it holds.
class TestStreamPlan : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Runs a program to its end; its standard output, or a null array when it failed.
    static QByteArray run(const QString& program, const QStringList& arguments, QString* errors = nullptr) {
        QProcess process;
        process.start(program, arguments);
        // A run longer than 60 seconds, a crash and a nonzero exit code all count as failure.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            if (errors)
                *errors = QString::fromUtf8(process.readAllStandardError());
            // The null array is the failure value that callers test with isNull.
            return QByteArray();
        }
        const QByteArray output = process.readAllStandardOutput();
        // A successful run with no output gives an empty but non-null array, which keeps it apart
        // from the failure value.
        return output.isNull() ? QByteArray("") : output;
    }

    // The streamhash muxer hashes the video packets while -c copy skips decoding, so equal hashes
    // mean the picture came through bit for bit.
    static QByteArray videoHash(const QString& file) {
        return run(QUELVID_FFMPEG, {"-v", "error", "-i", file, "-map", "0:v", "-c", "copy", "-f",
                                    "streamhash", "-hash", "md5", "-"});
    }

private slots:
    // The expected lists show the parsing rules: commas, spaces, tabs and newlines all separate,
    // names are lowered, and empty pieces are dropped, so blank input gives an empty list.
    void copyableCodecs_data() {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QStringList>("codecs");
        QTest::newRow("spaces") << QByteArray("h264 aac") << QStringList{"h264", "aac"};
        QTest::newRow("commas and spaces")
            << QByteArray(" H264, AAC,,opus ") << QStringList{"h264", "aac", "opus"};
        QTest::newRow("lines") << QByteArray("vp9\n\topus") << QStringList{"vp9", "opus"};
        QTest::newRow("empty") << QByteArray("") << QStringList{};
        QTest::newRow("blank") << QByteArray(" , ") << QStringList{};
    }
    void copyableCodecs() {
        QFETCH(QByteArray, element);
        QFETCH(QStringList, codecs);
        QCOMPARE(CopyableCodecs(element), codecs);
    }

    // Whether one stream is copied into a format: "copy", else a piece of the reason it is not.
    void copyDecision_data() {
        QTest::addColumn<TMediaStream>("stream");
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QByteArray>("ext");
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("expected");

        // The element most MP4 rows share; it allows h264 and aac only.
        const QByteArray mp4Copy = "h264 aac";
        QTest::newRow("H.264 High 720p into MP4") << h264() << Mp4 << QByteArray("mp4") << mp4Copy << "copy";
        QTest::newRow("extension in capitals") << h264() << Mp4 << QByteArray("MP4") << mp4Copy << "copy";
        QTest::newRow("copy element with commas")
            << h264() << Mp4 << QByteArray("mp4") << QByteArray("aac, h264") << "copy";
        // Full-range yuvj420p is expected to be accepted for MP4 just like yuv420p.
        QTest::newRow("H.264 full-range yuvj420p") << video(0, "h264", "Main", "yuvj420p", 640, 480, 25)
                                                   << Mp4 << QByteArray("mp4") << mp4Copy << "copy";
        QTest::newRow("H.264 High 10") << video(0, "h264", "High 10", "yuv420p10le", 1280, 720, 30) << Mp4
                                       << QByteArray("mp4") << mp4Copy << "profile 'High 10'";
        QTest::newRow("H.264 High 4:4:4 in yuv420p")
            << video(0, "h264", "High 4:4:4 Predictive", "yuv420p", 1280, 720, 30) << Mp4 << QByteArray("mp4")
            << mp4Copy << "profile";
        // 1279 is odd; Mp4's scale filter trunc(iw/2)*2 would make it 1278, so a copy would not
        // match what encoding gives.
        QTest::newRow("odd size") << video(0, "h264", "High", "yuv420p", 1279, 720, 30) << Mp4
                                  << QByteArray("mp4") << mp4Copy << "odd picture size 1279x720";
        // 240 fps exceeds the -fpsmax 120 in Mp4.
        QTest::newRow("240 fps") << video(0, "h264", "High", "yuv420p", 1280, 720, 240) << Mp4
                                 << QByteArray("mp4") << mp4Copy << "over -fpsmax 120";
        // A frame rate of 0 counts as unknown and refuses copying.
        QTest::newRow("frame rate unknown") << video(0, "h264", "High", "yuv420p", 1280, 720, 0) << Mp4
                                            << QByteArray("mp4") << mp4Copy << "unknown frame rate";
        QTest::newRow("yuv444p") << video(0, "h264", "High", "yuv444p", 1280, 720, 30) << Mp4
                                 << QByteArray("mp4") << mp4Copy << "pixel format 'yuv444p'";
        // The level is given times ten, as 31 for the default stream, so 62 is level 6.2.
        QTest::newRow("level 6.2") << video(0, "h264", "High", "yuv420p", 1280, 720, 30, 62) << Mp4
                                   << QByteArray("mp4") << mp4Copy << "level 62";
        QTest::newRow("wider than 4096") << video(0, "h264", "High", "yuv420p", 5120, 2880, 30) << Mp4
                                         << QByteArray("mp4") << mp4Copy << "picture size 5120x2880";
        // Even with mjpeg in the element, an attached picture is refused.
        QTest::newRow("cover art") << cover(0) << Mp4 << QByteArray("mp4") << QByteArray("mjpeg h264")
                                   << "cover";
        // A nonzero Rotation is refused with a reason naming the display matrix.
        TMediaStream upright = h264();
        upright.Rotation = 90;
        QTest::newRow("phone video shot upright")
            << upright << Mp4 << QByteArray("mp4") << mp4Copy << "display matrix";
        // A null element allows no codec at all.
        QTest::newRow("copy element empty")
            << h264() << Mp4 << QByteArray("mp4") << QByteArray() << "copies nothing";
        QTest::newRow("codec not in the copy element")
            << video(0, "hevc", "Main", "yuv420p", 1280, 720, 30) << Mp4 << QByteArray("mp4") << mp4Copy
            << "does not copy 'hevc'";
        QTest::newRow("DVD target") << video(0, "mpeg2video", "Main", "yuv420p", 720, 576, 25) << DvdPal
                                    << QByteArray("mpg") << QByteArray("mpeg2video ac3") << "-target";
        // Even a gif stream into a .gif is refused, because Gif's -vf rewrites the picture.
        QTest::newRow("GIF") << video(0, "gif", "", "pal8", 320, 240, 10) << Gif << QByteArray("gif")
                             << QByteArray("gif") << "filters the picture";
        QTest::newRow("H.264 into GIF")
            << h264() << Gif << QByteArray("gif") << QByteArray("h264") << "does not go into a .gif file";
        QTest::newRow("H.264 into MKV") << h264() << Mkv << QByteArray("mkv") << mp4Copy << "copy";
        QTest::newRow("H.265 Main into MP4 H.265")
            << video(0, "hevc", "Main", "yuv420p", 1920, 1080, 25) << Mp4H265 << QByteArray("mp4")
            << QByteArray("hevc aac") << "copy";
        QTest::newRow("H.265 Main 10")
            << video(0, "hevc", "Main 10", "yuv420p10le", 1920, 1080, 25) << Mp4H265 << QByteArray("mp4")
            << QByteArray("hevc aac") << "profile 'Main 10'";
        QTest::newRow("VP9 Profile 0 into WebM")
            << video(0, "vp9", "Profile 0", "yuv420p", 1280, 720, 30) << WebmVp9 << QByteArray("webm")
            << QByteArray("vp9 opus") << "copy";
        QTest::newRow("VP9 Profile 2")
            << video(0, "vp9", "Profile 2", "yuv420p10le", 1280, 720, 30) << WebmVp9 << QByteArray("webm")
            << QByteArray("vp9 opus") << "profile 'Profile 2'";
        QTest::newRow("H.264 into WebM") << h264() << WebmVp9 << QByteArray("webm") << QByteArray("h264 vp9")
                                         << "does not go into a .webm file";
        QTest::newRow("another codec the element allows")
            << video(0, "mpeg4", "Simple Profile", "yuv420p", 640, 480, 25) << Avi << QByteArray("avi")
            << QByteArray("mpeg4 mp3") << "copy";
        QTest::newRow("picture into a sound format")
            << h264() << M4a << QByteArray("m4a") << QByteArray("h264 aac") << "takes no picture";
        // An option appended after the format's own parameters is still seen, and -t refuses
        // picture copying.
        QTest::newRow("picture cut with -t")
            << h264() << Mp4 + " -t 10" << QByteArray("mp4") << mp4Copy << "the format has -t";
        QTest::newRow("picture scaled with -s")
            << h264() << Mp4 + " -s 640x360" << QByteArray("mp4") << mp4Copy << "the format has -s";
        // A sound-only option such as -ar:a does not stop the picture being copied.
        QTest::newRow("sound rate for sound only")
            << h264() << Mp4 + " -ar:a 44100" << QByteArray("mp4") << mp4Copy << "copy";

        QTest::newRow("AAC LC into M4A")
            << sound(0, "aac", "LC") << M4a << QByteArray("m4a") << QByteArray("aac") << "copy";
        QTest::newRow("HE-AAC into MP4")
            << sound(0, "aac", "HE-AAC") << Mp4 << QByteArray("mp4") << mp4Copy << "copy";
        // An AAC stream with an empty profile is accepted, whereas the named profile "Main" in the
        // next row is refused.
        QTest::newRow("AAC of unknown profile")
            << sound(0, "aac", "") << Mov << QByteArray("mov") << mp4Copy << "copy";
        QTest::newRow("AAC Main profile") << sound(0, "aac", "Main") << M4a << QByteArray("m4a")
                                          << QByteArray("aac") << "AAC profile 'Main'";
        QTest::newRow("AAC into WAV") << sound(0, "aac", "LC") << Wav << QByteArray("wav")
                                      << QByteArray("aac") << "does not go into a .wav file";
        QTest::newRow("Opus into WebM")
            << sound(0, "opus", "") << WebmVp9 << QByteArray("webm") << QByteArray("vp9 opus") << "copy";
        QTest::newRow("MP3 into MP3")
            << sound(0, "mp3", "") << Mp3 << QByteArray("mp3") << QByteArray("mp3") << "copy";
        QTest::newRow("FLAC into FLAC")
            << sound(0, "flac", "") << Flac << QByteArray("flac") << QByteArray("flac") << "copy";
        QTest::newRow("AAC into MKV")
            << sound(0, "aac", "LC") << Mkv << QByteArray("mkv") << mp4Copy << "copy";
        // Only a fragment of parameters, so -af alone decides the refusal.
        QTest::newRow("sound filtered with -af")
            << sound(0, "aac", "LC") << QByteArray("-c:a aac -af volume=2") << QByteArray("mp4") << mp4Copy
            << "the format has -af";
        QTest::newRow("sound filtered with -filter:a")
            << sound(0, "aac", "LC") << QByteArray("-c:a aac -filter:a volume=2") << QByteArray("m4a")
            << QByteArray("aac") << "the format has -filter:a";
        QTest::newRow("sound resampled")
            << sound(0, "mp3", "") << Flv << QByteArray("flv") << QByteArray("mp3") << "the format has -ar";
        // Mov's -vf filters the picture only, so its sound is still copied.
        QTest::newRow("picture filter leaves sound")
            << sound(0, "aac", "LC") << Mov << QByteArray("mov") << mp4Copy << "copy";
        QTest::newRow("sound into GIF")
            << sound(0, "aac", "LC") << Gif << QByteArray("gif") << QByteArray("aac") << "takes no sound";
        QTest::newRow("DVD target for sound") << sound(0, "ac3", "") << DvdPal << QByteArray("mpg")
                                              << QByteArray("mpeg2video ac3") << "-target";
        // Subtitles get no copy decision of their own here; the reason says only pictures and
        // sound are copied.
        QTest::newRow("subtitle") << other(0, TKind::Subtitle, "subrip") << Mkv << QByteArray("mkv")
                                  << QByteArray("subrip") << "only pictures and sound";
    }
    void copyDecision() {
        QFETCH(TMediaStream, stream);
        QFETCH(QByteArray, params);
        QFETCH(QByteArray, ext);
        QFETCH(QByteArray, element);
        QFETCH(QString, expected);

        // An empty reason means copy; for other rows a piece of the reason is enough to match.
        const QString reason = CopyRefusal(stream, params, ext, element);
        if (expected == QLatin1String("copy"))
            QCOMPARE(reason, QString());
        else
            QVERIFY2(reason.contains(expected), qPrintable(QStringLiteral("reason: '%1'").arg(reason)));

        // The plan for a file of that one stream copies it just when the decision says so, and
        // never when copying is off.
        const TMediaInfo info = infoOf({stream});
        // The input holds one stream, so its map is 0:0 and its copy option, when written, is
        // -c:0.
        const TStreamPlan plan = PlanStreams(info, params, ext, element, true);
        const bool mapped = plan.Arguments.contains(QStringLiteral("0:0"));
        const bool copied = plan.Arguments.contains(QStringLiteral("-c:0"));
        // A mapped stream is copied exactly when the decision says copy, and an unmapped stream
        // never gets -c:0.
        QCOMPARE(copied, mapped && expected == QLatin1String("copy"));
        QCOMPARE(plan.CopiedVideo, copied && stream.Kind == TKind::Video);
        QCOMPARE(plan.CopiedAudio, copied && stream.Kind == TKind::Audio);
        const TStreamPlan encoded = PlanStreams(info, params, ext, element, false);
        // With copying off, "copy" may appear only when the format's own parameters hold it, as
        // Mkv's -c:s copy does.
        QVERIFY(!encoded.Arguments.contains(QStringLiteral("copy")) ||
                words(params).contains(QStringLiteral("copy")));
        QVERIFY(!encoded.CopiedVideo && !encoded.CopiedAudio);
    }

    // Which streams of an input go into a format, what is left out and said, what is copied.
    void plan_data() {
        QTest::addColumn<TMediaInfo>("info");
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QByteArray>("ext");
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("maps");
        QTest::addColumn<QStringList>("notes");  // a piece of each note, in order
        QTest::addColumn<QStringList>("copied"); // CopiedKinds
        QTest::addColumn<bool>("encodesVideo");
        QTest::addColumn<QStringList>("contains"); // runs of words the arguments hold
        QTest::addColumn<QStringList>("lacks");    // words the arguments do not hold

        const TMediaInfo film = richFilm();
        const QString coverNote = "the cover picture was left out";
        const QString pictureSubtitle = "the picture subtitle track cannot go into a .%1 file";
        const QString fonts = "2 attached fonts cannot go into a .%1 file";

        // Copying drops the picture-only options (-vf, -preset, -crf, -pix_fmt, -fpsmax and their
        // values) but keeps -disposition:v and the sound options. The text subtitle s3 is turned
        // into mov_text, and the PGS track, fonts and cover each get a note. The -c:N options
        // count output streams: outputs 0, 1 and 2 are the picture and both sound tracks.
        QTest::newRow("film into MP4, copying")
            << film << Mp4 << QByteArray("mp4") << QByteArray("h264 aac") << true << "v0 a1 a2 s3"
            << QStringList{coverNote, pictureSubtitle.arg("mp4"), fonts.arg("mp4")}
            << QStringList{"video", "audio"} << false
            << QStringList{"-c:v libx264 -disposition:v 0 -c:a aac -b:a 160k",
                           "-map 0:0 -map 0:1 -map 0:2 -map 0:3 -c:0 copy -c:1 copy -c:2 copy -c:s mov_text",
                           "-movflags +faststart+use_metadata_tags"}
            << QStringList{"-vf", "-preset", "-crf", "-pix_fmt", "-fpsmax", "medium", "23", "120"};
        // With copying off the format's parameters stay whole and nothing is copied, yet the same
        // streams are mapped and the same notes given.
        QTest::newRow("film into MP4, encoding")
            << film << Mp4 << QByteArray("mp4") << QByteArray("h264 aac") << false << "v0 a1 a2 s3"
            << QStringList{coverNote, pictureSubtitle.arg("mp4"), fonts.arg("mp4")} << QStringList{} << true
            << QStringList{"-vf scale=trunc(iw/2)*2:trunc(ih/2)*2 -c:v libx264 -preset medium -crf 23",
                           "-c:s mov_text"}
            << QStringList{"copy"};
        // A leading -sn makes the plan drop both subtitles in one note and add no -c:s of its own.
        QTest::newRow("film into MP4 with -sn")
            << film << QByteArray("-sn ") + Mp4 << QByteArray("mp4") << QByteArray("h264 aac") << true
            << "v0 a1 a2"
            << QStringList{coverNote, "2 subtitle tracks were left out: this format takes none",
                           fonts.arg("mp4")}
            << QStringList{"video", "audio"} << false << QStringList{"-c:0 copy -c:1 copy -c:2 copy"}
            << QStringList{"-c:s", "mov_text"};
        // The element allows hevc but the film's picture is h264, so the picture is encoded with
        // no -c:0 while both AAC tracks are copied.
        QTest::newRow("film into MP4 H.265")
            << film << Mp4H265 << QByteArray("mp4") << QByteArray("hevc aac") << true << "v0 a1 a2 s3"
            << QStringList{coverNote, pictureSubtitle.arg("mp4"), fonts.arg("mp4")} << QStringList{"audio"}
            << true << QStringList{"-x265-params log-level=error", "-c:1 copy -c:2 copy -c:s mov_text"}
            << QStringList{"-c:0"};
        // A null element copies nothing even with copying on.
        QTest::newRow("film into MOV")
            << film << Mov << QByteArray("mov") << QByteArray() << true << "v0 a1 a2 s3"
            << QStringList{coverNote, pictureSubtitle.arg("mov"), fonts.arg("mov")} << QStringList{} << true
            << QStringList{"-c:s mov_text"} << QStringList{"copy"};
        // MKV keeps both subtitles and both fonts; only the cover gets a note, and the data stream
        // 7 is left out quietly. The first run shows the maps start right after the format's
        // -map_metadata 0.
        QTest::newRow("film into MKV")
            << film << Mkv << QByteArray("mkv") << QByteArray("h264 aac") << true << "v0 a1 a2 s3 s4 t5 t6"
            << QStringList{coverNote} << QStringList{"video", "audio"} << false
            << QStringList{"-c:a aac -b:a 192k -c:s copy -map_metadata 0 -map 0:0",
                           "-map 0:6 -c:0 copy -c:1 copy -c:2 copy"}
            << QStringList{"-vf", "-crf", "-pix_fmt", "srt"};
        // Without -c:s among the format's parameters, the plan adds -c:s copy itself after the
        // maps.
        QTest::newRow("film into MKV without a subtitle codec")
            << film << QByteArray("-c:v libx264 -c:a aac") << QByteArray("mkv") << QByteArray() << true
            << "v0 a1 a2 s3 s4 t5 t6" << QStringList{coverNote} << QStringList{} << true
            << QStringList{"-map 0:6 -c:s copy"} << QStringList{};
        // The element allows vp9 and opus but the film has h264 and aac, so nothing is copied; the
        // text subtitle becomes webvtt.
        QTest::newRow("film into WebM")
            << film << WebmVp9 << QByteArray("webm") << QByteArray("vp9 opus") << true << "v0 a1 a2 s3"
            << QStringList{coverNote, pictureSubtitle.arg("webm"), fonts.arg("webm")} << QStringList{} << true
            << QStringList{"-row-mt 1", "-map 0:3 -c:s webvtt"} << QStringList{"copy"};
        // The film has 4 chapters, which AVI cannot hold, so a chapter note follows the subtitle
        // and font notes.
        QTest::newRow("film into AVI")
            << film << Avi << QByteArray("avi") << QByteArray() << true << "v0 a1 a2"
            << QStringList{coverNote, "2 subtitle tracks cannot go into a .avi file", fonts.arg("avi"),
                           "the chapters were left out: a .avi file cannot hold them"}
            << QStringList{} << true << QStringList{"-map 0:0 -map 0:1 -map 0:2"} << QStringList{"-c:s"};
        QTest::newRow("film onto a DVD")
            << film << DvdPal << QByteArray("mpg") << QByteArray() << true << "v0 a1 a2"
            << QStringList{coverNote, "2 subtitle tracks cannot go into a .mpg file", fonts.arg("mpg"),
                           "a .mpg file cannot hold them"}
            << QStringList{} << true << QStringList{"-target pal-dvd -map_metadata 0 -map 0:0"}
            << QStringList{};
        // FLV holds one sound track, so the German default a2 is kept and the English track is
        // named in a note.
        QTest::newRow("film into FLV")
            << film << Flv << QByteArray("flv") << QByteArray() << true << "v0 a2"
            << QStringList{coverNote, "the English sound track was left out: a .flv file holds one",
                           "2 subtitle tracks cannot go into a .flv file", fonts.arg("flv"),
                           "a .flv file cannot hold"}
            << QStringList{} << true << QStringList{} << QStringList{};
        // Only the picture is mapped, and no note mentions sound, because the format's -an
        // excludes it.
        QTest::newRow("film into GIF")
            << film << Gif << QByteArray("gif") << QByteArray("h264") << true << "v0"
            << QStringList{coverNote, "2 subtitle tracks cannot go into a .gif file", fonts.arg("gif"),
                           "a .gif file cannot hold them"}
            << QStringList{} << true << QStringList{"-an -sn -vf"} << QStringList{};
        // The default German track is kept, but it is encoded because the element allows only mp3
        // and the track is aac.
        QTest::newRow("film into MP3")
            << film << Mp3 << QByteArray("mp3") << QByteArray("mp3") << true << "a2"
            << QStringList{"the English sound track was left out: a .mp3 file holds one",
                           "2 subtitle tracks cannot go into a .mp3 file", fonts.arg("mp3")}
            << QStringList{} << false << QStringList{"-map 0:2"} << QStringList{"copy"};
        // The kept track is input stream 2 yet output stream 0, so its copy option is -c:0.
        QTest::newRow("film into M4A, copying")
            << film << M4a << QByteArray("m4a") << QByteArray("aac") << true << "a2"
            << QStringList{"the English sound track was left out: a .m4a file holds one",
                           "2 subtitle tracks cannot go into a .m4a file", fonts.arg("m4a")}
            << QStringList{"audio"} << false << QStringList{"-c:a aac -b:a 192k", "-map 0:2 -c:0 copy"}
            << QStringList{};
        // WAV also gets the chapter note, as the film's 4 chapters cannot go into it.
        QTest::newRow("film into WAV")
            << film << Wav << QByteArray("wav") << QByteArray() << true << "a2"
            << QStringList{"the English sound track was left out",
                           "2 subtitle tracks cannot go into a .wav file", fonts.arg("wav"),
                           "the chapters were left out: a .wav file cannot hold them"}
            << QStringList{} << false << QStringList{} << QStringList{};

        // Tracks named in each way a note can use: a title, nothing, a language with the default
        // flag, and another language.
        const TMediaInfo titled =
            infoOf({h264(0), sound(1, "aac", "LC", "", false, "Commentary"), sound(2, "aac", "LC"),
                    sound(3, "aac", "LC", "eng", true), sound(4, "aac", "LC", "fre")});
        // Left-out tracks are named by title in quotes, else by their place among sound tracks
        // counted from 1, else by language name. The English default is kept.
        QTest::newRow("several tracks left out")
            << titled << Mp3 << QByteArray("mp3") << QByteArray() << true << "a3"
            << QStringList{"3 sound tracks were left out (“Commentary”, track 2, French): a .mp3 file holds "
                           "one"}
            << QStringList{} << false << QStringList{} << QStringList{};
        // MP4 keeps all five streams but copies only the picture, as the element lists h264. The
        // Commentary title is written as handler_name for output stream 1.
        QTest::newRow("many tracks kept in order")
            << titled << Mp4 << QByteArray("mp4") << QByteArray("h264") << true << "v0 a1 a2 a3 a4"
            << QStringList{} << QStringList{"video"} << false
            << QStringList{"-c:0 copy", "-metadata:s:1 handler_name=Commentary"}
            << QStringList{"-c:1", "-c:s"};
        // The default track a1 is kept, and the other is named by its title.
        QTest::newRow("a titled track left out")
            << infoOf({sound(0, "aac", "LC", "", false, "Commentary"), sound(1, "aac", "LC", "", true)})
            << Flac << QByteArray("flac") << QByteArray() << true << "a1"
            << QStringList{"the sound track “Commentary” was left out: a .flac file holds one"}
            << QStringList{} << false << QStringList{} << QStringList{};
        // Neither track is the default, so the first is kept. The other, tagged "xx1", is named by
        // its place, "sound track 2", not by a language.
        QTest::newRow("a nameless track left out")
            << infoOf({sound(0, "aac", "LC"), sound(1, "aac", "LC", "xx1")}) << Flac << QByteArray("flac")
            << QByteArray() << true << "a0"
            << QStringList{"sound track 2 was left out: a .flac file holds one"} << QStringList{} << false
            << QStringList{} << QStringList{};

        const TMediaInfo song = infoOf({sound(0, "mp3", ""), cover(1)});
        // The cover is the song's only picture, so it is mapped and encoded with -vf. Pictures
        // come before sound in the maps, hence "v1 a0".
        QTest::newRow("song with cover into MP4")
            << song << Mp4 << QByteArray("mp4") << QByteArray("h264 aac") << true << "v1 a0" << QStringList{}
            << QStringList{} << true << QStringList{"-vf"} << QStringList{"copy"};
        // MP3 drops the cover without a note and copies the mp3 sound as output stream 0.
        QTest::newRow("song with cover into MP3")
            << song << Mp3 << QByteArray("mp3") << QByteArray("mp3") << true << "a0" << QStringList{}
            << QStringList{"audio"} << false << QStringList{"-map 0:0 -c:0 copy"} << QStringList{};

        // Only the first of several pictures is kept, and the note counts the other two.
        QTest::newRow("two angles") << infoOf({h264(0), h264(1), h264(2), sound(3, "aac", "LC")}) << Mkv
                                    << QByteArray("mkv") << QByteArray() << true << "v0 a3"
                                    << QStringList{"2 more picture streams were left out"} << QStringList{}
                                    << true << QStringList{} << QStringList{};
        // The picture at index 1 is mapped before the sound at index 0, and a single extra picture
        // gets its own wording.
        QTest::newRow("one more angle")
            << infoOf({sound(0, "aac", "LC"), h264(1), h264(2)}) << Mp4 << QByteArray("mp4") << QByteArray()
            << true << "v1 a0" << QStringList{"a second picture stream was left out"} << QStringList{} << true
            << QStringList{} << QStringList{};

        // Subtitles an MP4 may carry: mov_text and ass text, xsub pictures and dvb_teletext.
        const TMediaInfo fromMp4 =
            infoOf({h264(0), sound(1, "aac", "LC"), other(2, TKind::Subtitle, "mov_text"),
                    other(3, TKind::Subtitle, "ass"), other(4, TKind::Subtitle, "xsub"),
                    other(5, TKind::Subtitle, "dvb_teletext")});
        // MKV converts mov_text to srt with -c:2 and leaves ass to the format's -c:s copy, so no
        // -c:3 is written. The xsub track is noted as a picture subtitle, and the teletext as a
        // kind MKV cannot hold.
        QTest::newRow("MP4 subtitles into MKV")
            << fromMp4 << Mkv << QByteArray("mkv") << QByteArray() << false << "v0 a1 s2 s3"
            << QStringList{"the picture subtitle track cannot go into a .mkv file",
                           "a subtitle track of a kind a .mkv file cannot hold was left out"}
            << QStringList{} << true << QStringList{"-c:s copy -map_metadata 0", "-map 0:3 -c:2 srt"}
            << QStringList{"-c:3"};
        // A single font gets singular wording. The input's one chapter draws no note for WebM.
        QTest::newRow("one font") << infoOf({h264(0), other(1, TKind::Attachment, "ttf", "a.ttf")}, 1)
                                  << WebmVp9 << QByteArray("webm") << QByteArray() << false << "v0"
                                  << QStringList{"the attached font cannot go into a .webm file"}
                                  << QStringList{} << true << QStringList{} << QStringList{};
        // A font mixed with another file is counted as "attached files" rather than fonts.
        QTest::newRow("attached files")
            << infoOf({h264(0), other(1, TKind::Attachment, "ttf", "a.ttf"),
                       other(2, TKind::Attachment, "", "notes.txt", "text/plain")})
            << Mp4 << QByteArray("mp4") << QByteArray() << false << "v0"
            << QStringList{"2 attached files cannot go into a .mp4 file"} << QStringList{} << true
            << QStringList{} << QStringList{};
        // A tmcd data stream into MOV is left out without any note.
        QTest::newRow("a picture only for MOV")
            << infoOf({h264(0), other(1, TKind::Data, "tmcd")}) << Mov << QByteArray("mov") << QByteArray()
            << false << "v0" << QStringList{} << QStringList{} << true << QStringList{"-map 0:0"}
            << QStringList{"-c:s"};

        // An unknown input gets no maps: all of the format's words are passed through and the plan
        // adds no -map.
        QTest::newRow("input not looked at")
            << TMediaInfo() << Mp4 << QByteArray("mp4") << QByteArray("h264 aac") << true << ""
            << QStringList{} << QStringList{} << true << words(Mp4) << QStringList{"-map"};
        // An extension the plan does not handle leaves the parameters untouched, with no maps and
        // no copies.
        QTest::newRow("container the plan does not know")
            << film << QByteArray("-c:v mpeg2video -c:a mp2") << QByteArray("ts") << QByteArray("h264 aac")
            << true << "" << QStringList{} << QStringList{} << true << QStringList{"-c:v mpeg2video -c:a mp2"}
            << QStringList{"-map", "copy"};
        // When the format writes its own -map options, the plan adds nothing, and mapsOf reports
        // those maps as written.
        QTest::newRow("format that maps itself")
            << film << QByteArray("-map 0:v:0 -map 0:a -c:v libx264 -c:a aac") << QByteArray("mkv")
            << QByteArray("h264 aac") << true << "0:v:0 0:a" << QStringList{} << QStringList{} << true
            << QStringList{"-map 0:v:0 -map 0:a -c:v libx264 -c:a aac"} << QStringList{"copy"};
        // An input with only a data stream gives nothing to map, so the format's parameters are
        // passed through and no sound track is counted.
        QTest::newRow("nothing to map")
            << infoOf({other(0, TKind::Data, "bin_data")}) << Mp3 << QByteArray("mp3") << QByteArray() << true
            << "" << QStringList{} << QStringList{} << false << words(Mp3) << QStringList{"-map"};
    }
    void plan() {
        QFETCH(TMediaInfo, info);
        QFETCH(QByteArray, params);
        QFETCH(QByteArray, ext);
        QFETCH(QByteArray, element);
        QFETCH(bool, copy);
        QFETCH(QString, maps);
        QFETCH(QStringList, notes);
        QFETCH(QStringList, copied);
        QFETCH(bool, encodesVideo);
        QFETCH(QStringList, contains);
        QFETCH(QStringList, lacks);

        const TStreamPlan plan = PlanStreams(info, params, ext, element, copy);
        const QString arguments = plan.Arguments.join(u' ');
        QCOMPARE(mapsOf(plan.Arguments, info), maps);
        // The sound tracks counted for a size's budget are the ones mapped (one, the encoder's own
        // choice, where nothing is mapped and the input has sound, or was not looked at).
        const qsizetype mapped =
            maps.contains(u':') // maps the format wrote itself: all it may take
                ? info.Count(TKind::Audio)
                : maps.split(u' ', Qt::SkipEmptyParts).filter(QRegularExpression("^a")).size();
        QCOMPARE(plan.SoundTracks,
                 int(maps.isEmpty() ? ((!info.Known || info.Kinds().Sound) && !words(params).contains("-an"))
                                    : mapped));
        // The count is checked first so that a missing or extra note prints the whole note text.
        QVERIFY2(plan.Notes.size() == notes.size(), qPrintable(plan.NoteText()));
        for (qsizetype i = 0; i < notes.size(); ++i)
            QVERIFY2(plan.Notes[i].contains(notes[i]), qPrintable(plan.Notes[i]));
        QCOMPARE(plan.NoteText(), plan.Notes.join(QStringLiteral("; ")));
        QCOMPARE(plan.CopiedKinds(), copied);
        QCOMPARE(plan.EncodesVideo, encodesVideo);
        for (const QString& run : contains)
            QVERIFY2((u' ' + arguments + u' ').contains(u' ' + run + u' '), qPrintable(arguments));
        for (const QString& word : lacks)
            QVERIFY2(!plan.Arguments.contains(word), qPrintable(arguments));
        // What the plan adds comes after the format's own parameters, so the per-stream choices win.
        const qsizetype firstMap = plan.Arguments.indexOf(QStringLiteral("-map"));
        if (firstMap >= 0) {
            const QStringList added = plan.Arguments.mid(firstMap);
            // Steps in pairs because each added option takes exactly one value, so every even
            // place after the first map must hold an option name.
            for (qsizetype i = 0; i < added.size(); i += 2)
                QVERIFY2(added[i] == QLatin1String("-map") || added[i].startsWith(QLatin1String("-c:")) ||
                             added[i].startsWith(QLatin1String("-metadata:s:")),
                         qPrintable(arguments));
        }
        // A sound track the format excludes with -an is no news to anybody.
        if (words(params).contains(QStringLiteral("-an")))
            QVERIFY(!plan.NoteText().contains(QLatin1String("sound")));
    }

    // A default plan has no notes and copies nothing. Notes are joined with "; ". CopiedKinds
    // lists video before audio whatever order the flags are set in.
    void noteText() {
        TStreamPlan plan;
        QCOMPARE(plan.NoteText(), QString());
        QCOMPARE(plan.CopiedKinds(), QStringList());
        plan.Notes << "the cover picture was left out"
                   << "the chapters were left out: a .avi file cannot hold them";
        QCOMPARE(
            plan.NoteText(),
            QString(
                "the cover picture was left out; the chapters were left out: a .avi file cannot hold them"));
        plan.CopiedAudio = true;
        QCOMPARE(plan.CopiedKinds(), QStringList{"audio"});
        plan.CopiedVideo = true;
        QCOMPARE(plan.CopiedKinds(), (QStringList{"video", "audio"}));
    }

    // The plan run through the real encoder on a film the test makes: H.264 picture, English and
    // German sound (44.1 and 48 kHz, German the default), French text subtitles, two chapters and
    // an attached font.
    void realEncoder_data() {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QByteArray>("ext");
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QStringList>("streams"); // kind:codec[:language][:sample rate], no data streams
        QTest::addColumn<int>("chapters");

        // Copying keeps both sound rates as they were, turns the subtitle into mov_text and drops
        // the font.
        QTest::newRow("MP4, copying") << Mp4 << QByteArray("mp4") << QByteArray("h264 aac")
                                      << QStringList{"video:h264", "audio:aac:eng:44100",
                                                     "audio:aac:ger:48000", "subtitle:mov_text:fre"}
                                      << 2;
        // Everything is encoded: both sound tracks become 48 kHz opus and the subtitle becomes
        // webvtt.
        QTest::newRow("WebM") << WebmVp9 << QByteArray("webm") << QByteArray("vp9 opus")
                              << QStringList{"video:vp9", "audio:opus:eng:48000", "audio:opus:ger:48000",
                                             "subtitle:webvtt:fre"}
                              << 2;
        // Only the default German track survives, expected without a language tag, and both
        // chapters are kept.
        QTest::newRow("MP3") << Mp3 << QByteArray("mp3") << QByteArray("mp3")
                             << QStringList{"audio:mp3:48000"} << 2;
        // A null element means everything is encoded, yet MKV keeps every stream, the font
        // included, as the last stream.
        QTest::newRow("MKV") << Mkv << QByteArray("mkv") << QByteArray()
                             << QStringList{"video:h264", "audio:aac:eng:44100", "audio:aac:ger:48000",
                                            "subtitle:subrip:fre", "attachment:ttf"}
                             << 2;
    }
    void realEncoder() {
        QFETCH(QByteArray, params);
        QFETCH(QByteArray, ext);
        QFETCH(QByteArray, element);
        QFETCH(QStringList, streams);
        QFETCH(int, chapters);

        // The test skips rather than fails when either tool is missing at the configured paths.
        if (!QFile::exists(QUELVID_FFMPEG) || !QFile::exists(QUELVID_FFPROBE))
            QSKIP("ffmpeg and ffprobe are needed");
        QVERIFY(dir_.isValid());
        const QString input = dir_.filePath("film.mkv");
        const QString font = dir_.filePath("font.ttf");
        // The first row to run makes the film, and later rows reuse it from the shared directory.
        if (!QFile::exists(input)) {
            QFile subtitles(dir_.filePath("film.srt"));
            QVERIFY(subtitles.open(QIODevice::WriteOnly));
            subtitles.write("1\n00:00:00,000 --> 00:00:00,800\nBonjour\n");
            subtitles.close();
            QFile chapterFile(dir_.filePath("chapters.txt"));
            QVERIFY(chapterFile.open(QIODevice::WriteOnly));
            // Two chapters of 500 ms each, from 0 to 1000 ms, which ParseMediaInfo must report as
            // 2.
            chapterFile.write(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=500\ntitle=One\n"
                              "[CHAPTER]\nTIMEBASE=1/1000\nSTART=500\nEND=1000\ntitle=Two\n");
            chapterFile.close();
            QFile fontFile(font);
            QVERIFY(fontFile.open(QIODevice::WriteOnly));
            QByteArray bytes;
            // Filler bytes that only need to come back unchanged from the MKV output; nothing
            // reads them as a real font.
            for (int i = 0; i < 3000; ++i)
                bytes.append(char(i * 7919 % 251));
            fontFile.write(bytes);
            fontFile.close();
            QString errors;
            // Inputs 0 to 2 are one-second generated sources; input 3 is the subtitles, and input
            // 4 only supplies chapters through -map_chapters. The metadata and dispositions tag
            // English, German and French and make the German track the default.
            const QByteArray made = run(QUELVID_FFMPEG,
                                        {"-v",
                                         "error",
                                         "-nostdin",
                                         "-y",
                                         "-f",
                                         "lavfi",
                                         "-i",
                                         "testsrc2=size=320x240:rate=10:duration=1",
                                         "-f",
                                         "lavfi",
                                         "-i",
                                         "sine=frequency=440:sample_rate=44100:duration=1",
                                         "-f",
                                         "lavfi",
                                         "-i",
                                         "sine=frequency=660:sample_rate=48000:duration=1",
                                         "-i",
                                         subtitles.fileName(),
                                         "-i",
                                         chapterFile.fileName(),
                                         "-map",
                                         "0",
                                         "-map",
                                         "1",
                                         "-map",
                                         "2",
                                         "-map",
                                         "3",
                                         "-map_chapters",
                                         "4",
                                         "-c:v",
                                         "libx264",
                                         "-pix_fmt",
                                         "yuv420p",
                                         "-c:a",
                                         "aac",
                                         "-c:s",
                                         "srt",
                                         "-metadata:s:a:0",
                                         "language=eng",
                                         "-metadata:s:a:1",
                                         "language=ger",
                                         "-metadata:s:s:0",
                                         "language=fre",
                                         "-disposition:a:0",
                                         "0",
                                         "-disposition:a:1",
                                         "default",
                                         "-attach",
                                         font,
                                         "-metadata:s:t",
                                         "mimetype=application/x-truetype-font",
                                         input},
                                        &errors);
            // A null result means ffmpeg failed, and its error output is printed.
            QVERIFY2(!made.isNull(), qPrintable(errors));
        }

        const TMediaInfo info =
            ParseMediaInfo(run(QUELVID_FFPROBE, MediaInfoArguments(QUELVID_FFPROBE, input.toUtf8()).mid(1)));
        QVERIFY(info.Known);
        QCOMPARE(info.Chapters, 2);
        const TStreamPlan plan = PlanStreams(info, params, ext, element, true);
        QVERIFY(plan.Arguments.contains(QStringLiteral("-map")));

        const QString output = dir_.filePath(QStringLiteral("out.") + QString::fromUtf8(ext));
        QString errors;
        // The plan's arguments go between input and output so they apply to the output.
        // -protocol_whitelist file and the file: prefixes restrict both names to local files.
        const QByteArray converted =
            run(QUELVID_FFMPEG,
                QStringList{"-v", "error", "-protocol_whitelist", "file", "-i", "file:" + input} +
                    plan.Arguments + QStringList{"file:" + output},
                &errors);
        // On failure, the arguments used are printed above ffmpeg's errors.
        QVERIFY2(!converted.isNull(), qPrintable(plan.Arguments.join(u' ') + u'\n' + errors));

        const QJsonObject probed =
            QJsonDocument::fromJson(run(QUELVID_FFPROBE, {"-v", "error", "-show_streams", "-show_chapters",
                                                          "-of", "json", output}))
                .object();
        QStringList found;
        for (const QJsonValue& value : probed.value("streams").toArray()) {
            const QJsonObject stream = value.toObject();
            const QString kind = stream.value("codec_type").toString();
            if (kind == QLatin1String("data")) // the MP4 muxer's own chapter track
                continue;
            QString described = kind + u':' + stream.value("codec_name").toString();
            const QString language = stream.value("tags").toObject().value("language").toString();
            // "und" is treated as no language, so streams without a real tag match entries with no
            // language part.
            if (!language.isEmpty() && language != QLatin1String("und"))
                described += u':' + language;
            if (kind == QLatin1String("audio"))
                described += u':' + stream.value("sample_rate").toString();
            found << described;
        }
        // Order matters: the output's streams must appear exactly as listed, data streams aside.
        QCOMPARE(found, streams);
        QCOMPARE(probed.value("chapters").toArray().size(), chapters);

        // The hash check runs only when the picture was copied, since re-encoding changes the
        // packets.
        if (plan.CopiedVideo) {
            const QByteArray before = videoHash(input);
            QVERIFY(!before.isEmpty());
            QCOMPARE(videoHash(output), before);
        }
        // For MP4 the generated film's h264 and aac must both be copied.
        if (ext == "mp4")
            QCOMPARE(plan.CopiedKinds(), (QStringList{"video", "audio"}));
        if (ext == "mkv") {
            // The font arrives whole, with its name and kind.
            const QJsonObject attachment = probed.value("streams").toArray().last().toObject();
            QCOMPARE(attachment.value("tags").toObject().value("filename").toString(), QString("font.ttf"));
            QCOMPARE(attachment.value("tags").toObject().value("mimetype").toString(),
                     QString("application/x-truetype-font"));
            const QString dumped = dir_.filePath("dumped.ttf");
            // Dumps the first attachment to a file; -t 0 with the null muxer keeps ffmpeg from
            // converting any media.
            QVERIFY(!run(QUELVID_FFMPEG, {"-v", "error", "-y", "-dump_attachment:t:0", dumped, "-i", output,
                                          "-t", "0", "-f", "null", "-"})
                         .isNull());
            QFile original(font), copy(dumped);
            QVERIFY(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), original.readAll());
        }
    }
};

// Builds main without a GUI application; the moc include is needed because Q_OBJECT is declared in
// this source file.
QTEST_GUILESS_MAIN(TestStreamPlan)
#include "tst_streamPlan.moc"
