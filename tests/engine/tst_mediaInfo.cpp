/*
 * Checks how ffprobe's JSON output is read into TMediaInfo and TMediaStream. Captured and
 * hand-made JSON texts go through ParseMediaInfo. Each result is then flattened into a TSummary,
 * or taken one stream at a time, and turned into text by describe, so that a failing QCOMPARE
 * prints both sides and shows the field that differs. Other slots check subtitle classification by
 * codec name, the rounding and translation of SpokenDuration, and the command line
 * MediaInfoArguments builds. When QUELVID_FFMPEG and QUELVID_FFPROBE are executable, further slots
 * probe a clip made on the spot and a file that holds no media. The data-driven slots use Qt
 * Test's _data and QFETCH pairing, so every type carried in a row column is declared as a
 * metatype.
 */
#include "engine/mediaInfo.h"

#include "platform/pathNames.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <limits>

using TKind = TMediaStream::TKind;
// Lets the enum travel in the subtitleKinds rows through QTest::addColumn<TKind> and QFETCH;
// without the declaration those calls do not compile.
Q_DECLARE_METATYPE(TMediaStream::TKind)

namespace {

// What ffprobe 5.1 printed for clips made with ffmpeg's lavfi sources (fields nobody reads left out).

// Matroska: H.264 video, two AAC tracks ("English" eng, "Deutsch" ger and marked default), a SubRip
// subtitle, two chapters and a font attachment. Matroska keeps the stream lengths as DURATION tags.
const QByteArray Matroska = R"json({"streams": [
  {"index": 0, "codec_name": "h264", "profile": "Constrained Baseline", "codec_type": "video", "width": 64,
    "height": 48, "pix_fmt": "yuv420p", "level": 10, "r_frame_rate": "25/1", "avg_frame_rate": "25/1",
    "disposition": {"default": 0, "attached_pic": 0},
    "tags": {"ENCODER": "Lavc59.37.100 libx264", "DURATION": "00:00:01.023000000"}},
  {"index": 1, "codec_name": "aac", "profile": "LC", "codec_type": "audio", "sample_rate": "44100",
    "channels": 1, "channel_layout": "mono", "r_frame_rate": "0/0", "avg_frame_rate": "0/0",
    "disposition": {"default": 0, "attached_pic": 0},
    "tags": {"language": "eng", "title": "English", "ENCODER": "Lavc59.37.100 aac", "DURATION": "00:00:01.023000000"}},
  {"index": 2, "codec_name": "aac", "profile": "LC", "codec_type": "audio", "sample_rate": "44100",
    "channels": 1, "channel_layout": "mono", "r_frame_rate": "0/0", "avg_frame_rate": "0/0",
    "disposition": {"default": 1, "attached_pic": 0},
    "tags": {"language": "ger", "title": "Deutsch", "ENCODER": "Lavc59.37.100 aac", "DURATION": "00:00:01.023000000"}},
  {"index": 3, "codec_name": "subrip", "codec_type": "subtitle", "r_frame_rate": "0/0",
    "avg_frame_rate": "0/0", "disposition": {"default": 0, "attached_pic": 0},
    "tags": {"language": "eng", "ENCODER": "Lavc59.37.100 srt", "DURATION": "00:00:01.023000000"}},
  {"index": 4, "codec_name": "ttf", "codec_type": "attachment", "r_frame_rate": "0/0",
    "avg_frame_rate": "0/0", "duration": "1.023000", "disposition": {"default": 0, "attached_pic": 0},
    "tags": {"filename": "font.ttf", "mimetype": "application/x-truetype-font"}}],
"chapters": [
  {"id": 1, "start_time": "0.000000", "end_time": "0.500000", "tags": {"title": "One"}},
  {"id": 2, "start_time": "0.500000", "end_time": "1.000000", "tags": {"title": "Two"}}],
"format": {"format_name": "matroska,webm", "duration": "1.023000", "bit_rate": "116535"}})json";

// MP3 with a PNG cover picture, whose r_frame_rate is the time base's 90000/1 and whose level is -99.
const QByteArray Mp3WithCover = R"json({"streams": [
  {"index": 0, "codec_name": "mp3", "codec_type": "audio", "sample_rate": "44100", "channels": 1,
    "channel_layout": "mono", "r_frame_rate": "0/0", "avg_frame_rate": "0/0", "duration": "1.044898",
    "bit_rate": "32000", "disposition": {"default": 0, "attached_pic": 0}},
  {"index": 1, "codec_name": "png", "codec_type": "video", "width": 32, "height": 32, "pix_fmt": "rgb24",
    "level": -99, "r_frame_rate": "90000/1", "avg_frame_rate": "0/0", "duration": "1.044900",
    "disposition": {"default": 0, "attached_pic": 1},
    "tags": {"title": "Album cover", "comment": "Cover (front)"}}],
"chapters": [],
"format": {"format_name": "mp3", "duration": "1.044898", "bit_rate": "37109"}})json";

// MP4: H.264 High at 30000/1001 frames a second (language "und") and stereo AAC in French.
const QByteArray Mp4 = R"json({"streams": [
  {"index": 0, "codec_name": "h264", "profile": "High", "codec_type": "video", "width": 64, "height": 48,
    "pix_fmt": "yuv420p", "level": 10, "r_frame_rate": "30000/1001", "avg_frame_rate": "30000/1001",
    "duration": "1.001000", "bit_rate": "16943", "disposition": {"default": 1, "attached_pic": 0},
    "tags": {"language": "und", "handler_name": "VideoHandler", "vendor_id": "[0][0][0][0]", "encoder": "Lavc59.37.100 libx264"}},
  {"index": 1, "codec_name": "aac", "profile": "LC", "codec_type": "audio", "sample_rate": "48000",
    "channels": 2, "channel_layout": "stereo", "r_frame_rate": "0/0", "avg_frame_rate": "0/0",
    "duration": "1.000000", "bit_rate": "62255", "disposition": {"default": 1, "attached_pic": 0},
    "tags": {"language": "fre", "handler_name": "SoundHandler", "vendor_id": "[0][0][0][0]"}}],
"chapters": [],
"format": {"format_name": "mov,mp4,m4a,3gp,3g2,mj2", "duration": "1.001000", "bit_rate": "100563"}})json";

// Ogg Opus whose tags were written with names in capitals, as other taggers do.
const QByteArray OggUpperCaseTags = R"json({"streams": [
  {"index": 0, "codec_name": "opus", "codec_type": "audio", "sample_rate": "48000", "channels": 1,
    "channel_layout": "mono", "r_frame_rate": "0/0", "avg_frame_rate": "0/0", "duration": "1.006500",
    "disposition": {"default": 0, "attached_pic": 0},
    "tags": {"TITLE": "Voice", "LANGUAGE": "spa", "encoder": "Lavc59.37.100 libopus"}}],
"chapters": [],
"format": {"format_name": "ogg", "duration": "1.006500", "bit_rate": "31912"}})json";

// Hand-made: lengths and bit rates the prober could not tell ("N/A"); the first stream's frame rate
// comes from r_frame_rate, and the file's length from its longest stream.
const QByteArray NotAvailable = R"json({"streams": [
  {"index": 0, "codec_name": "mpeg2video", "codec_type": "video", "width": 720, "height": 576, "level": "N/A",
    "avg_frame_rate": "N/A", "r_frame_rate": "25/1", "duration": "N/A", "bit_rate": "N/A"},
  {"index": 1, "codec_name": "mp2", "codec_type": "audio", "sample_rate": "N/A", "channels": 2,
    "duration": "2.500000", "bit_rate": "N/A"},
  {"index": 2, "codec_name": "dvd_subtitle", "codec_type": "subtitle", "duration": "1.5"}],
"format": {"format_name": "mpeg", "duration": "N/A", "bit_rate": "N/A"}})json";

// Hand-made: as mkvmerge writes its statistics tags (with a language in their names), tag names in
// any letter case, and a cover picture listed before the film (with the frame rate of a film).
const QByteArray StatisticsTags = R"json({"streams": [
  {"index": 0, "codec_name": "mjpeg", "codec_type": "video", "width": 600, "height": 600,
    "r_frame_rate": "25/1", "avg_frame_rate": "25/1", "disposition": {"attached_pic": 1},
    "tags": {"filename": "cover.jpg", "mimetype": "image/jpeg"}},
  {"index": 1, "codec_name": "hevc", "profile": "Main 10", "codec_type": "video", "width": 1920,
    "height": 1080, "pix_fmt": "yuv420p10le", "level": 120, "r_frame_rate": "24000/1001",
    "avg_frame_rate": "24000/1001", "disposition": {"default": true},
    "tags": {"BPS-eng": "4500000", "DURATION-eng": "01:02:03.250000000", "NUMBER_OF_FRAMES-eng": "89288"}},
  {"index": 2, "codec_name": "eac3", "codec_type": "audio", "sample_rate": "48000", "channels": 6,
    "channel_layout": "5.1(side)", "disposition": {"default": 0},
    "tags": {"Language": "UND", "Title": "Surround", "BPS": "640000", "DURATION": "1:02:03.5"}},
  {"index": 3, "codec_name": "hdmv_pgs_subtitle", "codec_type": "subtitle",
    "tags": {"LANGUAGE": "jpn", "title": "Signs", "TITLE": "ignored: the exact name wins"}}],
"format": {"format_name": "matroska,webm"}})json";

// Hand-made: no format section; no stream marked default.
const QByteArray NoFormat = R"json({"streams": [
  {"index": 0, "codec_type": "audio", "codec_name": "pcm_s16le", "duration": "3.000000"},
  {"index": 1, "codec_type": "audio", "codec_name": "pcm_s16le", "duration": "4.000000"}]})json";

// Hand-made: a format that says its length is nothing, streams that say nothing of theirs.
const QByteArray NoLength = R"json({"streams": [
  {"index": 0, "codec_type": "subtitle", "codec_name": "ass", "tags": {"DURATION": "not a clock"}}],
"chapters": {"id": 1}, "format": {"format_name": "ass", "duration": "0.000000", "bit_rate": "0"}})json";

// Hand-made: every field of the first stream has the wrong type; the second is sound.
const QByteArray WrongTypes = R"json({"streams": [
  {"index": "zero", "codec_type": 5, "codec_name": ["h264"], "profile": 100, "pix_fmt": null,
    "width": "wide", "height": true, "level": "high", "avg_frame_rate": "25/0", "r_frame_rate": "x/y",
    "sample_rate": [], "channels": {}, "channel_layout": 3, "disposition": "default",
    "tags": {"language": 7, "title": null, "filename": {}, "mimetype": [], "DURATION": 5},
    "duration": {"seconds": 4}, "bit_rate": false},
  {"index": 1, "codec_type": "audio", "codec_name": "flac", "sample_rate": "96000", "channels": 2,
    "disposition": {"default": "1"}, "tags": ["language", "eng"], "duration": 12.25, "bit_rate": 900000}],
"chapters": [{"id": 1}, "damaged", {"id": 2}],
"format": {"format_name": ["ogg"], "duration": "12.5", "bit_rate": "1e3"}})json";

// Hand-made: numbers no real file has, and negative ones.
const QByteArray OutOfRange = R"json({"streams": [
  {"index": 1e20, "codec_type": "video", "codec_name": "h264", "width": 1e300, "height": 99999999999999999999,
    "level": 10000000000, "avg_frame_rate": "1000000/1", "r_frame_rate": "9223372036854775807/1",
    "sample_rate": "inf", "channels": 1000000, "duration": "1e308", "bit_rate": "99999999999999999999999",
    "tags": {"DURATION": "99999999:00:00.0"}},
  {"index": -1, "codec_type": "audio", "codec_name": "aac", "width": -64, "height": 48,
    "level": -99, "avg_frame_rate": "-25/1", "r_frame_rate": "25/-1", "sample_rate": "-44100",
    "channels": -2, "duration": "-5.000000", "bit_rate": "-1", "disposition": {"default": -1},
    "tags": {"DURATION": "-00:00:05.000000000"}},
  {"index": 2.5, "codec_type": "audio", "codec_name": "mp3", "sample_rate": "nan", "channels": 1.5,
    "duration": "nan", "bit_rate": "12.5"}],
"format": {"format_name": "mp4", "duration": "-inf", "bit_rate": "-5"}})json";

// Hand-made: only a subtitle and a data stream; a stream type the program does not know.
const QByteArray NoPictureNorSound = R"json({"streams": [
  {"index": 0, "codec_type": "subtitle", "codec_name": "webvtt"},
  {"index": 1, "codec_type": "data", "codec_name": "bin_data"},
  {"index": 2, "codec_type": "hologram"}],
"chapters": [],
"format": {"format_name": "webm", "duration": "30", "bit_rate": "1000"}})json";

// Builds {"streams": …} with depth opening brackets followed by depth closing ones, so depth 2
// gives {"streams": [[]]}. The wholeFile row passes 100000, and the parse must then end as unknown
// rather than produce a result.
QByteArray nestedArrays(int depth) {
    return QByteArray("{\"streams\": ") + QByteArray(depth, '[') + QByteArray(depth, ']') + '}';
}

// The whole file as later steps see it.
struct TSummary {
    // Copied from Kinds().Known. It starts false so that a default TSummary matches every parse
    // that fails.
    bool Known = false;
    // Per-kind counts from info.Count. Other takes streams whose codec_type is unreadable (a
    // number in WrongTypes) or unknown ("hologram").
    int Streams = 0, Video = 0, Audio = 0, Subtitle = 0, Attachment = 0, Data = 0, Other = 0;
    int Chapters = 0;
    // -1 is what the rows expect whenever no length can be read. NoLength shows that a format
    // length of exactly 0.000000 also ends up here.
    double Duration = -1;
    // -1 when the format gives no usable bit rate. NoLength's "0" and NotAvailable's "N/A" both
    // come out as -1, and StatisticsTags shows the per-stream BPS tags are not added up into this
    // value.
    qint64 BitRate = -1;
    QString Format = {};
    // Both come from Kinds(), not from the main streams. An attached cover alone makes Picture
    // true, and so does a video stream whose index could not be read.
    bool Picture = false, Sound = false;
    // summarize maps a null main stream to -1. A stream whose Index could not be read also holds
    // -1, so in a row -1 can mean either case, as in the out-of-range rows.
    int MainVideo = -1, MainAudio = -1; // the Index of the stream taken; -1 for none
};

// Flattens a parsed TMediaInfo into the fields the rows compare. MainVideo() and MainAudio() are
// each called twice: once to test for null and once to read Index.
TSummary summarize(const TMediaInfo& info) {
    // Kinds() is called once, and Known, Picture and Sound are all taken from that one result.
    const TInputStreams kinds = info.Kinds();
    return {.Known = kinds.Known,
            .Streams = int(info.Streams.size()),
            .Video = info.Count(TKind::Video),
            .Audio = info.Count(TKind::Audio),
            .Subtitle = info.Count(TKind::Subtitle),
            .Attachment = info.Count(TKind::Attachment),
            .Data = info.Count(TKind::Data),
            .Other = info.Count(TKind::Other),
            .Chapters = info.Chapters,
            .Duration = info.Duration,
            .BitRate = info.BitRate,
            .Format = info.FormatName,
            .Picture = kinds.Picture,
            .Sound = kinds.Sound,
            .MainVideo = info.MainVideo() ? info.MainVideo()->Index : -1,
            .MainAudio = info.MainAudio() ? info.MainAudio()->Index : -1};
}

QString seconds(double value) {
    return QString::number(value, 'g', 12);
}

// Puts the whole summary on one line. Comparing this text instead of the structs needs no
// operator== and makes QCOMPARE print every field of both sides on failure. Each .arg fills the
// lowest-numbered marker still left, in the order %1 to %16.
QString describe(const TSummary& s) {
    return QStringLiteral("known %1, streams %2 (video %3, audio %4, subtitle %5, attachment %6, data %7, "
                          "other %8), chapters %9, length %10, bit rate %11, format '%12', picture %13, "
                          "sound %14, main video %15, main audio %16")
        .arg(s.Known)
        .arg(s.Streams)
        .arg(s.Video)
        .arg(s.Audio)
        .arg(s.Subtitle)
        .arg(s.Attachment)
        .arg(s.Data)
        .arg(s.Other)
        .arg(s.Chapters)
        .arg(seconds(s.Duration))
        .arg(s.BitRate)
        .arg(s.Format)
        .arg(s.Picture)
        .arg(s.Sound)
        .arg(s.MainVideo)
        .arg(s.MainAudio);
}

// Gives a printable name for a kind. Other, and any value the switch does not list, falls through
// to the single return after the switch.
QString kindName(TKind kind) {
    switch (kind) {
    case TKind::Video:
        return QStringLiteral("video");
    case TKind::Audio:
        return QStringLiteral("audio");
    case TKind::Subtitle:
        return QStringLiteral("subtitle");
    case TKind::Attachment:
        return QStringLiteral("attachment");
    case TKind::Data:
        return QStringLiteral("data");
    // Other breaks out of the switch and so shares the fallback name "other".
    case TKind::Other:
        break;
    }
    return QStringLiteral("other");
}

// A stream's fields as a test expects them: the same names, each with its default, so that a row
// names only the fields that matter to it.
struct TStreamFields {
    // Expected to stay -1 when the stream's index is missing or unreadable: a string, 1e20, -1 and
    // 2.5 all leave it at -1.
    int Index = -1;
    // Other is also what a numeric codec_type or an unknown type name such as "hologram" yields.
    TKind Kind = TKind::Other;
    // Empty unless a string is given. A codec_name wrapped in an array or a profile given as a
    // number leaves these fields empty.
    QString Codec = {}, Profile = {}, PixelFormat = {};
    // 0 unless a positive whole number is given. Widths of 1e300 and -64 both leave 0.
    int Width = 0, Height = 0;
    // -1 means no level. The cover's -99, the text "N/A" and 10000000000 all come out as -1, so a
    // negative level counts as none.
    int Level = -1;
    // 0 means no frame rate. The rows expect 0 for attached pictures even when r_frame_rate says
    // 90000/1 or 25/1, and for zero denominators, "N/A", negative and overflowing ratios.
    double FrameRate = 0;
    // 0 when unknown: "N/A", "inf", "-44100" and an empty array all stay 0.
    int SampleRate = 0;
    int Channels = 0;
    // Language stays empty for "und" in any letter case. Tags with names in capitals, such as
    // TITLE and LANGUAGE, are still read into these fields.
    QString ChannelLayout = {}, Language = {}, Title = {}, FileName = {}, MimeType = {};
    // The rows expect true from disposition.default given as 1, as true or as the text "1". They
    // expect false for 0, -1 and a disposition that is not an object.
    bool Default = false;
    bool AttachedPicture = false;
    // -1 when no length is known. Matroska streams get theirs from a DURATION tag, which may carry
    // a language suffix, when no duration field is present.
    double Duration = -1;
    // Read from bit_rate or a BPS tag. Negative, fractional, overflowing and "N/A" values stay -1.
    qint64 BitRate = -1;
};

// Every field, one a line, so that a mismatch names the field.
template <typename TStream> QString describe(const TStream& s) {
    // Joins one line per field, so QCOMPARE's diff points straight at the line that differs.
    return QStringList{QStringLiteral("index %1").arg(s.Index),
                       QStringLiteral("kind %1").arg(kindName(s.Kind)),
                       QStringLiteral("codec '%1'").arg(s.Codec),
                       QStringLiteral("profile '%1'").arg(s.Profile),
                       QStringLiteral("pixel format '%1'").arg(s.PixelFormat),
                       QStringLiteral("size %1x%2").arg(s.Width).arg(s.Height),
                       QStringLiteral("level %1").arg(s.Level),
                       QStringLiteral("frame rate %1").arg(seconds(s.FrameRate)),
                       QStringLiteral("sample rate %1").arg(s.SampleRate),
                       QStringLiteral("channels %1 '%2'").arg(s.Channels).arg(s.ChannelLayout),
                       QStringLiteral("language '%1'").arg(s.Language),
                       QStringLiteral("title '%1'").arg(s.Title),
                       QStringLiteral("file name '%1'").arg(s.FileName),
                       QStringLiteral("mime type '%1'").arg(s.MimeType),
                       QStringLiteral("default %1").arg(s.Default),
                       QStringLiteral("cover %1").arg(s.AttachedPicture),
                       QStringLiteral("length %1").arg(seconds(s.Duration)),
                       QStringLiteral("bit rate %1").arg(s.BitRate)}
        .join(u'\n');
}

// Stands in for a German translation of the length units.
class TUnitTranslator : public QTranslator {
public:
    // Answers only for the context "MediaInfo" and the two listed source texts. For everything
    // else it returns an empty QString, which leaves Qt with the source text, so "%1 min" stays
    // English.
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (qstrcmp(context, "MediaInfo") != 0)
            return QString();
        if (qstrcmp(source, "%1 h %2 min") == 0)
            return QStringLiteral("%1 Std. %2 Min.");
        if (qstrcmp(source, "%1 s") == 0)
            return QStringLiteral("%1 Sek.");
        return QString();
    }
    // A QTranslator with no file loaded reports itself empty. This override makes this one count
    // as holding translations.
    bool isEmpty() const override { return false; }
};

// True only when both tools are executable files. QUELVID_FFMPEG and QUELVID_FFPROBE must be
// string literals for QStringLiteral to accept them. Without the tools, the two real-probe slots
// skip.
bool haveTools() {
    return QFileInfo(QStringLiteral(QUELVID_FFMPEG)).isExecutable() &&
           QFileInfo(QStringLiteral(QUELVID_FFPROBE)).isExecutable();
}

// Runs ffprobe as the program will; its standard output, empty when it did not finish.
QByteArray probe(const QString& file, int* exitCode) {
    // As the arguments slot checks, the list begins with the prober's path and ends with "file:"
    // and the path, with the options in between.
    const QStringList arguments = MediaInfoArguments(QUELVID_FFPROBE, PathToBytes(file));
    QProcess prober;
    // The first element is the program; the rest are passed as its arguments.
    prober.start(arguments.first(), arguments.mid(1));
    // Gives ffprobe 30 seconds. On timeout, the process is killed and waited for again so it is
    // reaped before prober goes out of scope. *exitCode is left as the caller set it, and the
    // empty result parses as unknown.
    if (!prober.waitForFinished(30000)) {
        prober.kill();
        prober.waitForFinished();
        return QByteArray();
    }
    *exitCode = prober.exitStatus() == QProcess::NormalExit ? prober.exitCode() : -1;
    // Only standard output is read, since that is where the JSON goes.
    return prober.readAllStandardOutput();
}

} // namespace

// Lets the wholeFile and streams rows carry whole expected structs through addColumn and QFETCH.
Q_DECLARE_METATYPE(TSummary)
Q_DECLARE_METATYPE(TStreamFields)

class TestMediaInfo : public QObject {
    Q_OBJECT

private slots:
    // A phone video shot upright: its display matrix (or an old "rotate" tag) turns it.
    void rotation_data() {
        // Each row holds raw JSON for one video stream and the rotation expected on Streams[0].
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("rotation");
        // The head leaves the stream object open and ends with ", ". Each row appends further
        // fields and closes with }]}.
        const QByteArray head = R"({"streams": [{"index": 0, "codec_type": "video", "codec_name": "h264", )";
        // Only the side data's "rotation" number is read. The displaymatrix text is not needed, as
        // the next row gets -90 with no side_data_type at all.
        QTest::addRow("display matrix") << head + R"("side_data_list": [{"side_data_type": "Display Matrix",
            "displaymatrix": "\n00000000: 0 -65536 0\n", "rotation": 90}]}]})"
                                        << 90;
        // A negative rotation is kept as it is, not turned into 270.
        QTest::addRow("turned the other way") << head + R"("side_data_list": [{"rotation": -90}]}]})" << -90;
        // The old tag holds text, "270", and it is read as a number.
        QTest::addRow("old rotate tag") << head + R"("tags": {"rotate": "270"}}]})" << 270;
        QTest::addRow("side data without a rotation")
            << head + R"("side_data_list": [{"side_data_type": "CPB"}]}]})" << 0;
        // A string rotation and a tag value of 1e300 are both unusable, so the rotation falls back
        // to 0.
        QTest::addRow("damaged rotation")
            << head + R"("side_data_list": [{"rotation": "sideways"}], "tags": {"rotate": 1e300}}]})" << 0;
        QTest::addRow("upright") << head + R"("width": 64, "height": 48}]})" << 0;
    }
    // Parses each rotation row and checks the first stream's Rotation.
    void rotation() {
        QFETCH(QByteArray, json);
        QFETCH(int, rotation);
        const TMediaInfo info = ParseMediaInfo(json);
        // Known is checked first. The wholeFile rows show that a parse with no streams comes out
        // unknown, so at(0) is in range once this passes.
        QVERIFY(info.Known);
        QCOMPARE(info.Streams.at(0).Rotation, rotation);
    }

    // What the whole file comes to: kinds, counts, chapters, length, container, main streams.
    void wholeFile_data() {
        // Each row pairs raw ffprobe output with the summary the parse must produce.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<TSummary>("expected");
        // A default TSummary is the single expected result of every parse that fails: nothing
        // known, no streams, and every -1 and empty default.
        const TSummary unknown;
        // The main audio is stream 2, not stream 1, because stream 2 is the one marked default.
        // The attachment counts in Streams but is neither picture nor sound.
        QTest::addRow("matroska") << Matroska
                                  << TSummary{.Known = true,
                                              .Streams = 5,
                                              .Video = 1,
                                              .Audio = 2,
                                              .Subtitle = 1,
                                              .Attachment = 1,
                                              .Chapters = 2,
                                              .Duration = 1.023,
                                              .BitRate = 116535,
                                              .Format = "matroska,webm",
                                              .Picture = true,
                                              .Sound = true,
                                              .MainVideo = 0,
                                              .MainAudio = 2};
        // The PNG cover counts as video and makes Picture true. Its attached_pic flag keeps it
        // from being taken as MainVideo, which stays -1.
        QTest::addRow("mp3 with cover: a picture, but no main video") << Mp3WithCover
                                                                      << TSummary{.Known = true,
                                                                                  .Streams = 2,
                                                                                  .Video = 1,
                                                                                  .Audio = 1,
                                                                                  .Duration = 1.044898,
                                                                                  .BitRate = 37109,
                                                                                  .Format = "mp3",
                                                                                  .Picture = true,
                                                                                  .Sound = true,
                                                                                  .MainAudio = 0};
        // Both streams are marked default and are the only ones of their kind, so they become the
        // main video and the main audio.
        QTest::addRow("mp4") << Mp4
                             << TSummary{.Known = true,
                                         .Streams = 2,
                                         .Video = 1,
                                         .Audio = 1,
                                         .Duration = 1.001,
                                         .BitRate = 100563,
                                         .Format = "mov,mp4,m4a,3gp,3g2,mj2",
                                         .Picture = true,
                                         .Sound = true,
                                         .MainVideo = 0,
                                         .MainAudio = 1};
        // With no video stream, Picture stays false and MainVideo stays -1.
        QTest::addRow("ogg, sound only") << OggUpperCaseTags
                                         << TSummary{.Known = true,
                                                     .Streams = 1,
                                                     .Audio = 1,
                                                     .Duration = 1.0065,
                                                     .BitRate = 31912,
                                                     .Format = "ogg",
                                                     .Sound = true,
                                                     .MainAudio = 0};
        // The format length is "N/A", so the longest stream is used. The video's length is "N/A",
        // the audio's is 2.5 and the subtitle's is 1.5, giving 2.5. The bit rate stays -1 because
        // the format's is "N/A".
        QTest::addRow("N/A: length of the longest stream") << NotAvailable
                                                           << TSummary{.Known = true,
                                                                       .Streams = 3,
                                                                       .Video = 1,
                                                                       .Audio = 1,
                                                                       .Subtitle = 1,
                                                                       .Duration = 2.5,
                                                                       .Format = "mpeg",
                                                                       .Picture = true,
                                                                       .Sound = true,
                                                                       .MainVideo = 0,
                                                                       .MainAudio = 1};
        // Stream 0 is an attached picture, so the main video is stream 1. With no format length,
        // the longest stream counts: the audio's "1:02:03.5" is 3600 + 120 + 3.5 = 3723.5, beating
        // the video's 3723.25.
        QTest::addRow("cover listed before the film; length from statistics tags")
            << StatisticsTags
            << TSummary{.Known = true,
                        .Streams = 4,
                        .Video = 2,
                        .Audio = 1,
                        .Subtitle = 1,
                        .Duration = 3723.5,
                        .Format = "matroska,webm",
                        .Picture = true,
                        .Sound = true,
                        .MainVideo = 1,
                        .MainAudio = 2};
        // The length is the longer of 3 and 4. With no stream marked default, the first audio
        // stream, index 0, becomes main. With no format section, the format name stays empty.
        QTest::addRow("no format section, no default track")
            << NoFormat
            << TSummary{
                   .Known = true, .Streams = 2, .Audio = 2, .Duration = 4, .Sound = true, .MainAudio = 0};
        // A format length and bit rate of 0 are taken as unknown. The stream's DURATION tag is not
        // a time, and "chapters" given as an object rather than an array counts as no chapters.
        QTest::addRow("no length anywhere")
            << NoLength << TSummary{.Known = true, .Streams = 1, .Subtitle = 1, .Format = "ass"};
        // The first stream's numeric codec_type makes it Other. Only the two object entries of the
        // chapters array are counted, and the array format_name gives an empty name. The text
        // "1e3" is read as a bit rate of 1000, and the second stream's "default": "1" makes it the
        // main audio.
        QTest::addRow("wrong types: the rest is kept") << WrongTypes
                                                       << TSummary{.Known = true,
                                                                   .Streams = 2,
                                                                   .Audio = 1,
                                                                   .Other = 1,
                                                                   .Chapters = 2,
                                                                   .Duration = 12.5,
                                                                   .BitRate = 1000,
                                                                   .Sound = true,
                                                                   .MainAudio = 1};
        // Every length here is unusable: 1e308, -5, nan and the format's -inf. So Duration stays
        // -1. The kinds still give Picture and Sound, but no stream has a readable index, so both
        // main indices are -1.
        QTest::addRow("out of range: the longest known stream") << OutOfRange
                                                                << TSummary{.Known = true,
                                                                            .Streams = 3,
                                                                            .Video = 1,
                                                                            .Audio = 2,
                                                                            .Format = "mp4",
                                                                            .Picture = true,
                                                                            .Sound = true,
                                                                            .MainVideo = -1,
                                                                            .MainAudio = -1};
        // Neither a subtitle nor a data stream gives Picture or Sound. The format's "30", written
        // without a decimal point, is still read as 30 seconds.
        QTest::addRow("neither picture nor sound") << NoPictureNorSound
                                                   << TSummary{.Known = true,
                                                               .Streams = 3,
                                                               .Subtitle = 1,
                                                               .Data = 1,
                                                               .Other = 1,
                                                               .Duration = 30,
                                                               .BitRate = 1000,
                                                               .Format = "webm"};
        // Nothing to go by: unknown, with nothing half-read.
        QTest::addRow("truncated in the middle") << Matroska.left(Matroska.size() / 2) << unknown;
        // Dropping only the final brace already makes the JSON invalid, and nothing before the
        // break is kept.
        QTest::addRow("truncated at the last brace") << Matroska.chopped(1) << unknown;
        // An object holding only whitespace has no streams, so it is unknown.
        QTest::addRow("what ffprobe prints for a file it cannot read") << QByteArray("{\n\n}\n") << unknown;
        QTest::addRow("empty object") << QByteArray("{}") << unknown;
        QTest::addRow("empty text") << QByteArray() << unknown;
        QTest::addRow("not JSON") << QByteArray("file:clip.mkv: Invalid data found when processing input\n")
                                  << unknown;
        // The length 14 is given explicitly because the literal holds a zero byte, at which the
        // char-pointer constructor would stop.
        QTest::addRow("garbage bytes") << QByteArray("\x00\xff\xfe{\"streams\x80\x01[", 14) << unknown;
        // A usable format section does not make the file known when "streams" is not an array.
        QTest::addRow("streams not an array")
            << QByteArray(R"({"streams": {"index": 0, "codec_type": "video"}, "format": {"duration": "5"}})")
            << unknown;
        // An empty streams array leaves the file unknown, even with chapters and a format length
        // present.
        QTest::addRow("no stream but a format")
            << QByteArray(R"({"streams": [], "chapters": [{"id": 1}], "format": {"duration": "5"}})")
            << unknown;
        // None of the entries is an object. The object inside the nested array is not searched
        // for.
        QTest::addRow("streams that are no objects")
            << QByteArray(R"({"streams": [1, "video", null, [{"codec_type": "video"}]]})") << unknown;
        // Only an object at the top level is read; an array holding an object is rejected.
        QTest::addRow("an array at the top")
            << QByteArray(R"([{"streams": [{"codec_type": "video"}]}])") << unknown;
        QTest::addRow("null") << QByteArray("null") << unknown;
        // 100000 levels of nesting must still end as unknown.
        QTest::addRow("deeply nested") << nestedArrays(100000) << unknown;
    }
    // Parses each row and compares it with the expected summary.
    void wholeFile() {
        QFETCH(QByteArray, json);
        QFETCH(TSummary, expected);
        const TMediaInfo info = ParseMediaInfo(json);
        // Compared on its own first, so a wrong Known is reported plainly before the long text
        // comparison.
        QCOMPARE(info.Known, expected.Known);
        QCOMPARE(describe(summarize(info)), describe(expected));
    }

    // Each stream's fields, read in any letter case, with damage left unknown.
    void streams_data() {
        // Each row gives raw JSON, the position of one stream in Streams, and every field that
        // stream must hold.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("position");
        QTest::addColumn<TStreamFields>("expected");
        // The stream has no duration field, so its length comes from the DURATION tag,
        // 00:00:01.023 = 1.023 s. The frame rate 25 comes from 25/1, and disposition.default 0
        // leaves Default false.
        QTest::addRow("matroska video: length from the DURATION tag")
            << Matroska << 0
            << TStreamFields{.Index = 0,
                             .Kind = TKind::Video,
                             .Codec = "h264",
                             .Profile = "Constrained Baseline",
                             .PixelFormat = "yuv420p",
                             .Width = 64,
                             .Height = 48,
                             .Level = 10,
                             .FrameRate = 25,
                             .Duration = 1.023};
        // The language and title come from lower-case tags. The ENCODER tag is not read into any
        // field.
        QTest::addRow("matroska English track") << Matroska << 1
                                                << TStreamFields{.Index = 1,
                                                                 .Kind = TKind::Audio,
                                                                 .Codec = "aac",
                                                                 .Profile = "LC",
                                                                 .SampleRate = 44100,
                                                                 .Channels = 1,
                                                                 .ChannelLayout = "mono",
                                                                 .Language = "eng",
                                                                 .Title = "English",
                                                                 .Duration = 1.023};
        // Like the English track, except that disposition.default 1 sets Default.
        QTest::addRow("matroska German track, the default") << Matroska << 2
                                                            << TStreamFields{.Index = 2,
                                                                             .Kind = TKind::Audio,
                                                                             .Codec = "aac",
                                                                             .Profile = "LC",
                                                                             .SampleRate = 44100,
                                                                             .Channels = 1,
                                                                             .ChannelLayout = "mono",
                                                                             .Language = "ger",
                                                                             .Title = "Deutsch",
                                                                             .Default = true,
                                                                             .Duration = 1.023};
        // A subtitle gets no size, rate or channels. Its language and DURATION tag length are
        // still read.
        QTest::addRow("matroska subtitle") << Matroska << 3
                                           << TStreamFields{.Index = 3,
                                                            .Kind = TKind::Subtitle,
                                                            .Codec = "subrip",
                                                            .Language = "eng",
                                                            .Duration = 1.023};
        // The attachment's length comes from its own duration field, and its file name and MIME
        // type come from tags.
        QTest::addRow("matroska font attachment") << Matroska << 4
                                                  << TStreamFields{.Index = 4,
                                                                   .Kind = TKind::Attachment,
                                                                   .Codec = "ttf",
                                                                   .FileName = "font.ttf",
                                                                   .MimeType = "application/x-truetype-font",
                                                                   .Duration = 1.023};
        // The duration and bit_rate fields, given as text, are both read.
        QTest::addRow("mp3 sound") << Mp3WithCover << 0
                                   << TStreamFields{.Index = 0,
                                                    .Kind = TKind::Audio,
                                                    .Codec = "mp3",
                                                    .SampleRate = 44100,
                                                    .Channels = 1,
                                                    .ChannelLayout = "mono",
                                                    .Duration = 1.044898,
                                                    .BitRate = 32000};
        // The cover's level of -99 becomes -1. Its r_frame_rate of 90000/1 is not taken as a frame
        // rate because the stream is an attached picture. The comment tag does not fill Title.
        QTest::addRow("mp3 cover: no frame rate, no level") << Mp3WithCover << 1
                                                            << TStreamFields{.Index = 1,
                                                                             .Kind = TKind::Video,
                                                                             .Codec = "png",
                                                                             .PixelFormat = "rgb24",
                                                                             .Width = 32,
                                                                             .Height = 32,
                                                                             .Title = "Album cover",
                                                                             .AttachedPicture = true,
                                                                             .Duration = 1.0449};
        // The language "und" is read as no language. The frame rate is the exact quotient
        // 30000/1001.
        QTest::addRow("mp4 video: und is no language") << Mp4 << 0
                                                       << TStreamFields{.Index = 0,
                                                                        .Kind = TKind::Video,
                                                                        .Codec = "h264",
                                                                        .Profile = "High",
                                                                        .PixelFormat = "yuv420p",
                                                                        .Width = 64,
                                                                        .Height = 48,
                                                                        .Level = 10,
                                                                        .FrameRate = 30000.0 / 1001,
                                                                        .Default = true,
                                                                        .Duration = 1.001,
                                                                        .BitRate = 16943};
        // The length "1.000000" becomes 1, and the French language code is kept as given.
        QTest::addRow("mp4 sound") << Mp4 << 1
                                   << TStreamFields{.Index = 1,
                                                    .Kind = TKind::Audio,
                                                    .Codec = "aac",
                                                    .Profile = "LC",
                                                    .SampleRate = 48000,
                                                    .Channels = 2,
                                                    .ChannelLayout = "stereo",
                                                    .Language = "fre",
                                                    .Default = true,
                                                    .Duration = 1,
                                                    .BitRate = 62255};
        // TITLE and LANGUAGE in capitals fill Title and Language just as lower-case names would.
        QTest::addRow("ogg tags in capitals") << OggUpperCaseTags << 0
                                              << TStreamFields{.Index = 0,
                                                               .Kind = TKind::Audio,
                                                               .Codec = "opus",
                                                               .SampleRate = 48000,
                                                               .Channels = 1,
                                                               .ChannelLayout = "mono",
                                                               .Language = "spa",
                                                               .Title = "Voice",
                                                               .Duration = 1.0065};
        // avg_frame_rate is "N/A", so r_frame_rate's 25/1 gives 25. A level, length and bit rate
        // of "N/A" leave -1.
        QTest::addRow("N/A: frame rate from r_frame_rate") << NotAvailable << 0
                                                           << TStreamFields{.Index = 0,
                                                                            .Kind = TKind::Video,
                                                                            .Codec = "mpeg2video",
                                                                            .Width = 720,
                                                                            .Height = 576,
                                                                            .FrameRate = 25};
        // A sample rate of "N/A" leaves 0, while channels, a JSON number, is read as 2.
        QTest::addRow("N/A: sample rate")
            << NotAvailable << 1
            << TStreamFields{
                   .Index = 1, .Kind = TKind::Audio, .Codec = "mp2", .Channels = 2, .Duration = 2.5};
        // Listed first in the file and carrying a film-like 25/1 rate, the cover still gets no
        // frame rate because attached_pic is set.
        QTest::addRow("cover attachment in matroska") << StatisticsTags << 0
                                                      << TStreamFields{.Index = 0,
                                                                       .Kind = TKind::Video,
                                                                       .Codec = "mjpeg",
                                                                       .Width = 600,
                                                                       .Height = 600,
                                                                       .FileName = "cover.jpg",
                                                                       .MimeType = "image/jpeg",
                                                                       .AttachedPicture = true};
        // BPS-eng and DURATION-eng are read despite the language suffix: 01:02:03.25 is 3723.25 s.
        // A JSON true in disposition.default sets Default.
        QTest::addRow("statistics tags with a language, default as true")
            << StatisticsTags << 1
            << TStreamFields{.Index = 1,
                             .Kind = TKind::Video,
                             .Codec = "hevc",
                             .Profile = "Main 10",
                             .PixelFormat = "yuv420p10le",
                             .Width = 1920,
                             .Height = 1080,
                             .Level = 120,
                             .FrameRate = 24000.0 / 1001,
                             .Default = true,
                             .Duration = 3723.25,
                             .BitRate = 4500000};
        // "UND" in capitals still counts as no language, and a Title written in mixed case is
        // read. The DURATION "1:02:03.5", with a one-digit hour, is 3723.5 s.
        QTest::addRow("statistics tags, UND and title in mixed case")
            << StatisticsTags << 2
            << TStreamFields{.Index = 2,
                             .Kind = TKind::Audio,
                             .Codec = "eac3",
                             .SampleRate = 48000,
                             .Channels = 6,
                             .ChannelLayout = "5.1(side)",
                             .Title = "Surround",
                             .Duration = 3723.5,
                             .BitRate = 640000};
        // Both "title" and "TITLE" are present, and the exactly lower-case name is the one taken.
        QTest::addRow("the exact tag name wins") << StatisticsTags << 3
                                                 << TStreamFields{.Index = 3,
                                                                  .Kind = TKind::Subtitle,
                                                                  .Codec = "hdmv_pgs_subtitle",
                                                                  .Language = "jpn",
                                                                  .Title = "Signs"};
        // Every field of the first stream is unreadable, so every field, the index included, keeps
        // its default.
        QTest::addRow("wrong types all round") << WrongTypes << 0 << TStreamFields{};
        // The length and bit rate given as JSON numbers are read, and the text "1" counts as a
        // default flag. Tags given as an array are ignored, so no language is set.
        QTest::addRow("numbers as JSON numbers, a flag as text") << WrongTypes << 1
                                                                 << TStreamFields{.Index = 1,
                                                                                  .Kind = TKind::Audio,
                                                                                  .Codec = "flac",
                                                                                  .SampleRate = 96000,
                                                                                  .Channels = 2,
                                                                                  .Default = true,
                                                                                  .Duration = 12.25,
                                                                                  .BitRate = 900000};
        // Every overflowing number is dropped, including the index of 1e20. Only the kind and
        // codec survive.
        QTest::addRow("huge numbers")
            << OutOfRange << 0 << TStreamFields{.Kind = TKind::Video, .Codec = "h264"};
        // Negative values are all dropped to their defaults. A disposition.default of -1 does not
        // count as true.
        QTest::addRow("negative numbers")
            << OutOfRange << 1 << TStreamFields{.Kind = TKind::Audio, .Codec = "aac"};
        // NaN lengths and rates, 1.5 channels, a 12.5 bit rate and an index of 2.5 all stay at
        // their defaults.
        QTest::addRow("NaN and fractions where whole numbers belong")
            << OutOfRange << 2 << TStreamFields{.Kind = TKind::Audio, .Codec = "mp3"};
        // The index is read, but the unknown type gives Other and the absent codec_name leaves
        // Codec empty.
        QTest::addRow("a stream type of no known kind")
            << NoPictureNorSound << 2 << TStreamFields{.Index = 2, .Kind = TKind::Other};
    }
    // Parses the row's JSON and compares the stream at the given position with the expected
    // fields.
    void streams() {
        QFETCH(QByteArray, json);
        QFETCH(int, position);
        QFETCH(TStreamFields, expected);
        const TMediaInfo info = ParseMediaInfo(json);
        // Guards the index below, so a stream missing from the list fails the check instead of
        // reading out of range.
        QVERIFY(position < int(info.Streams.size()));
        QCOMPARE(describe(info.Streams[position]), describe(expected));
    }

    // Each row gives a kind, a codec name, and whether that stream must count as a text subtitle,
    // a picture subtitle or neither.
    void subtitleKinds_data() {
        QTest::addColumn<TKind>("kind");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("picture");
        // Codec names the rows expect to count as text subtitles.
        for (const char* codec : {"subrip", "srt", "ass", "ssa", "webvtt", "mov_text", "text", "microdvd",
                                  "subviewer", "subviewer1", "sami", "realtext", "stl", "pjs", "jacosub",
                                  "mpl2", "vplayer", "ttml", "hdmv_text_subtitle"})
            QTest::addRow("%s", codec) << TKind::Subtitle << QString::fromLatin1(codec) << true << false;
        // Codec names drawn as pictures count as picture subtitles and not as text.
        for (const char* codec : {"dvd_subtitle", "dvb_subtitle", "hdmv_pgs_subtitle", "xsub"})
            QTest::addRow("%s", codec) << TKind::Subtitle << QString::fromLatin1(codec) << false << true;
        // Teletext and closed-caption codecs are neither kind. So are an empty name and "SUBRIP"
        // in capitals, which shows the names are matched exactly.
        for (const char* codec : {"dvb_teletext", "eia_608", "arib_caption", "", "SUBRIP"})
            QTest::addRow("neither: '%s'", codec)
                << TKind::Subtitle << QString::fromLatin1(codec) << false << false;
        // Matroska names a text/plain attachment's codec "text"; the prober may call a data stream anything.
        QTest::addRow("text attachment") << TKind::Attachment << QStringLiteral("text") << false << false;
        // A picture subtitle codec name on a data stream does not count, so the kind must be
        // Subtitle as well.
        QTest::addRow("data stream named like pictures")
            << TKind::Data << QStringLiteral("dvd_subtitle") << false << false;
    }
    // Builds a bare stream with only Kind and Codec set. The rows thus show that these two alone
    // decide the classification.
    void subtitleKinds() {
        QFETCH(TKind, kind);
        QFETCH(QString, codec);
        QFETCH(bool, text);
        QFETCH(bool, picture);
        TMediaStream stream;
        stream.Kind = kind;
        stream.Codec = codec;
        QCOMPARE(stream.IsTextSubtitle(), text);
        QCOMPARE(stream.IsPictureSubtitle(), picture);
    }

    // Each row gives a length in seconds and the spoken text it must produce with no translator
    // installed.
    void spokenDuration_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("nothing") << 0.0 << "0 s";
        // Under a minute, the length rounds to whole seconds, so 0.4 gives "0 s".
        QTest::addRow("under half a second") << 0.4 << "0 s";
        QTest::addRow("seconds, rounded") << 39.5 << "40 s";
        QTest::addRow("just under a minute") << 59.4 << "59 s";
        // 59.5 rounds to 60 s, which is spoken as a whole minute, not as "60 s".
        QTest::addRow("rounds up to a minute") << 59.5 << "1 min";
        // Under an hour, 303.2 rounds to 303 s = 5 min 3 s.
        QTest::addRow("minutes and seconds") << 303.2 << "5 min 3 s";
        // Zero seconds are left out, so 300 s is "5 min", not "5 min 0 s".
        QTest::addRow("whole minutes") << 300.0 << "5 min";
        QTest::addRow("just under an hour") << 3599.4 << "59 min 59 s";
        // 3599.5 rounds to 3600 s, which is spoken as a whole hour.
        QTest::addRow("rounds up to an hour") << 3599.5 << "1 h";
        QTest::addRow("hours and minutes") << 7800.0 << "2 h 10 min";
        // From an hour up, only minutes are kept: 7829 s is 130 min 29 s, which rounds down to 130
        // min = 2 h 10 min.
        QTest::addRow("seconds past an hour round to the minute") << 7829.0 << "2 h 10 min";
        // 7830 s is 130.5 min, which rounds up to 131 min = 2 h 11 min.
        QTest::addRow("half a minute rounds up") << 7830.0 << "2 h 11 min";
        QTest::addRow("whole hours") << 7200.0 << "2 h";
        // Hours are not grouped into days: 180000 / 3600 = 50.
        QTest::addRow("hours past a day") << 180000.0 << "50 h";
        // Negative, NaN, infinite and absurdly large lengths all give an empty string rather than
        // a number.
        QTest::addRow("unknown") << -1.0 << "";
        QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "";
        QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << "";
        QTest::addRow("past any clock") << 1e300 << "";
    }
    // Compares SpokenDuration's text with each row's expectation.
    void spokenDuration() {
        QFETCH(double, seconds);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenDuration(seconds), spoken);
    }

    void spokenDurationIsTranslated() {
        TUnitTranslator german;
        // installTranslator needs the QCoreApplication made by QTEST_GUILESS_MAIN.
        QVERIFY(QCoreApplication::installTranslator(&german));
        const QString hours = SpokenDuration(7800);
        const QString shortOne = SpokenDuration(40);
        const QString minutes = SpokenDuration(300);
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(hours, QStringLiteral("2 Std. 10 Min."));
        QCOMPARE(shortOne, QStringLiteral("40 Sek."));
        QCOMPARE(minutes, QStringLiteral("5 min")); // untranslated units stay English
    }

    // Each row gives raw path bytes that must survive the trip into the argument list and back
    // unchanged.
    void arguments_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addRow("plain") << QByteArray("/videos/clip.mkv");
        // The "file:" prefix keeps ffprobe from taking "concat:" as a protocol.
        QTest::addRow("looks like a protocol") << QByteArray("concat:a.mkv|b.mkv");
        // With the prefix, the name no longer starts with a dash, so it cannot be read as an
        // option.
        QTest::addRow("looks like an option") << QByteArray("-i");
        // The single byte is not valid UTF-8, which tests that names outside the local encoding
        // still round-trip.
        QTest::addRow("Latin-1 name") << QByteArray("/videos/caf\xe9.avi");
    }
    void arguments() {
        QFETCH(QByteArray, input);
        // The path need not exist; the function only builds the list.
        const QStringList arguments = MediaInfoArguments("/opt/q/bin/ffprobe", input);
        // Apart from the last entry, the list is fixed. -protocol_whitelist file, together with
        // the "file:" prefix, limits ffprobe to reading local files.
        const QStringList expected{"/opt/q/bin/ffprobe",
                                   "-v",
                                   "quiet",
                                   "-protocol_whitelist",
                                   "file",
                                   "-show_streams",
                                   "-show_format",
                                   "-show_chapters",
                                   "-of",
                                   "json",
                                   "file:" + PathFromBytes(input)};
        QCOMPARE(arguments, expected);
        // mid(5) strips the five characters of "file:", and PathToBytes must give back the exact
        // input bytes.
        QCOMPARE(PathToBytes(QStringView(arguments.last()).mid(5)), input);
    }

    // The real prober on a clip made here: what it prints is read as the captures are.
    void realProbe() {
        // Skips rather than fails on machines without the tools.
        if (!haveTools())
            QSKIP("ffmpeg or ffprobe is missing");
        // The directory and everything written into it are removed when dir goes out of scope.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // An ffmetadata file giving one chapter from 0 to 400 ms, with a time base of 1/1000,
        // matching the 0.4 s clip.
        const QString chapters = dir.filePath(QStringLiteral("chapters.txt"));
        {
            // The inner block closes the file before ffmpeg reads it.
            QFile file(chapters);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=400\ntitle=All\n");
        }
        // A colon in the name: only the file protocol may read it.
        const QString clip = dir.filePath(QStringLiteral("clip: one.mkv"));
        // Inputs 0 and 1 are the lavfi picture and tone, and input 2 is the chapters file. Only 0
        // and 1 are mapped as streams, so input 2 gives chapters alone. -nostdin stops ffmpeg from
        // reading the test's standard input.
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral(QUELVID_FFMPEG), {"-v",
                                                      "error",
                                                      "-nostdin",
                                                      "-f",
                                                      "lavfi",
                                                      "-i",
                                                      "testsrc2=size=64x48:rate=25:duration=0.4",
                                                      "-f",
                                                      "lavfi",
                                                      "-i",
                                                      "sine=frequency=440:sample_rate=8000:duration=0.4",
                                                      "-i",
                                                      chapters,
                                                      "-map",
                                                      "0",
                                                      "-map",
                                                      "1",
                                                      "-map_chapters",
                                                      "2",
                                                      "-c:v",
                                                      "mpeg4",
                                                      "-c:a",
                                                      "aac",
                                                      "-b:a",
                                                      "16k",
                                                      "-metadata:s:a:0",
                                                      "language=ger",
                                                      "-metadata:s:a:0",
                                                      "title=Deutsch",
                                                      "file:" + clip});
        // Waits up to 30 seconds for the clip to be written.
        QVERIFY(ffmpeg.waitForFinished(30000));
        // On failure, ffmpeg's error output becomes the test message.
        QVERIFY2(ffmpeg.exitCode() == 0, ffmpeg.readAllStandardError().constData());

        // Starts at -1 because probe leaves it untouched when ffprobe times out.
        int exitCode = -1;
        // Probes through the same argument list the program uses, including the "file:" prefix
        // that lets the colon in the name through.
        const TMediaInfo info = ParseMediaInfo(probe(clip, &exitCode));
        QCOMPARE(exitCode, 0);
        QVERIFY(info.Known);
        QCOMPARE(info.FormatName, QStringLiteral("matroska,webm"));
        // The one chapter from the metadata file must be counted.
        QCOMPARE(info.Chapters, 1);
        // Checks a band around the 0.4 s asked for rather than an exact value. The message shows
        // the value read.
        QVERIFY2(info.Duration > 0.35 && info.Duration < 0.6, qPrintable(QString::number(info.Duration)));
        QVERIFY(info.BitRate > 0);
        // Only the mapped video and audio streams; the chapters file adds no stream.
        QCOMPARE(info.Streams.size(), size_t(2));
        const TMediaStream* video = info.MainVideo();
        QVERIFY(video);
        QCOMPARE(video->Index, 0);
        QCOMPARE(video->Codec, QStringLiteral("mpeg4"));
        QCOMPARE(video->Width, 64);
        QCOMPARE(video->Height, 48);
        // The lavfi rate of 25 must come back as exactly 25.0.
        QCOMPARE(video->FrameRate, 25.0);
        QVERIFY(video->Duration > 0.35 && video->Duration < 0.6); // from Matroska's DURATION tag
        const TMediaStream* sound = info.MainAudio();
        QVERIFY(sound);
        QCOMPARE(sound->Index, 1);
        QCOMPARE(sound->Codec, QStringLiteral("aac"));
        QCOMPARE(sound->SampleRate, 8000);
        QCOMPARE(sound->Channels, 1);
        // The language and title set with -metadata:s:a:0 must come back on the main audio.
        QCOMPARE(sound->Language, QStringLiteral("ger"));
        QCOMPARE(sound->Title, QStringLiteral("Deutsch"));
        QVERIFY(sound->Duration > 0.35 && sound->Duration < 0.6);
    }

    // Feeds ffprobe a text file with a media extension and checks that failure is reported as
    // unknown.
    void realProbeOfNoMedia() {
        if (!haveTools())
            QSKIP("ffmpeg or ffprobe is missing");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The .mkv extension does not make the text readable as media.
        const QString notes = dir.filePath(QStringLiteral("notes.mkv"));
        {
            QFile file(notes);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The written text holds no media the prober can read.
            file.write("These are notes, not a film.\n");
        }
        int exitCode = -1;
        const TMediaInfo info = ParseMediaInfo(probe(notes, &exitCode));
        // ffprobe reports the failure through its exit code.
        QVERIFY(exitCode != 0);
        QVERIFY(!info.Known);
        // Kinds() must agree with Known and also report the file as unknown.
        QVERIFY(!info.Kinds().Known);
    }
};

// Runs the slots under a QCoreApplication without a GUI, which the translator slot needs. The moc
// include supplies the Q_OBJECT code for the class defined in this file.
QTEST_GUILESS_MAIN(TestMediaInfo)
#include "tst_mediaInfo.moc"
