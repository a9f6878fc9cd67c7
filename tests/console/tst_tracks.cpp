// What `quelvid --convert` keeps of a real file, in each shipped format: every track the target's
// container can hold, the chapters where it holds them, copies of the streams that already are what
// the format makes (bit for bit the input's), and a report whose `copied` and `reason` say exactly
// that. The inputs are made here with ffmpeg's own sources; each format (with copying on or off)
// converts all of its inputs in one run of the built program, two at once, and every row of the
// table then checks its own file against the run's report and against ffprobe.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <utility>
#include <vector>

#include "programRun.h"

namespace {

const QString Program = QStringLiteral(QUELVID_BUILD_DIR "/quelvid");
const QString SystemPath = QStringLiteral("/usr/bin:/bin");

// The shipped formats, by the names `--list-formats` prints.
const char* const Mp4 = "MP4 video (H.264 / AAC)";
const char* const Hevc = "MP4 video, smaller files (H.265 / AAC)";
const char* const Mkv = "MKV video (H.264 / AAC, keeps subtitles)";
const char* const WebM = "WebM video (VP9 / Opus)";
const char* const Avi = "AVI video (MPEG-4 / MP3)";
const char* const Mov = "QuickTime MOV video (H.264 / AAC)";
const char* const Gif = "Animated GIF (no sound, up to 480 pixels wide)";
const char* const Mp3 = "MP3 audio only";
const char* const M4a = "AAC audio only (M4A)";

// One cell of the table: an input converted into a format, with copying on or off, and what the
// output must hold. Streams: the output's streams in order, data streams (MP4's chapter text track)
// aside, each "video:codec:pixels:WxH@rate", "audio:codec:layout[:language]",
// "subtitle:codec[:language]" or "attachment:codec".
struct TCell {
    const char* Input;
    const char* Format;
    bool Copy;
    const char* Streams;
    QStringList Copied;
    const char* Note;
    int Chapters;
};

const QStringList Both{"video", "audio"};
const QStringList Sound{"audio"};
const QStringList None;

// The inputs (made in initTestCase):
//   film.mkv   H.264 Constrained Baseline 160x120 at 10 a second; an English sound track (mono, titled
//              "English") and a German one (stereo, the default); an English SubRip subtitle; a DVD
//              picture subtitle; two chapters; an attached font
//   cover.mp3  MP3 sound with a PNG cover picture
//   deep.mkv   H.264 High 10 (10-bit pixels) and AAC
//   odd.mkv    MPEG-4 part 2 at 161x121 and AAC: H.264 with 4:2:0 pixels cannot have an odd size, so
//              an odd picture comes in another codec
//   fast.mkv   H.264 at 240 pictures a second, over the MP4 formats' -fpsmax 120, and AAC
//   fits.mkv   H.264 High 160x120 at 30 a second and AAC LC: what the H.264 formats copy as it is
const std::vector<TCell>& Cells() {
    static const std::vector<TCell> cells{
        // film.mkv: every track where the container holds it, the rest named.
        {"film.mkv", Mp4, true,
         "video:h264:yuv420p:160x120@10 audio:aac:mono:eng audio:aac:stereo:ger subtitle:mov_text:eng", Both,
         "the picture subtitle track cannot go into a .mp4 file; the attached font cannot go into a .mp4 "
         "file",
         2},
        {"film.mkv", Mp4, false,
         "video:h264:yuv420p:160x120@10 audio:aac:mono:eng audio:aac:stereo:ger subtitle:mov_text:eng", None,
         "the picture subtitle track cannot go into a .mp4 file; the attached font cannot go into a .mp4 "
         "file",
         2},
        {"film.mkv", Hevc, true,
         "video:hevc:yuv420p:160x120@10 audio:aac:mono:eng audio:aac:stereo:ger subtitle:mov_text:eng", Sound,
         "the picture subtitle track cannot go into a .mp4 file; the attached font cannot go into a .mp4 "
         "file",
         2},
        {"film.mkv", Mkv, true,
         "video:h264:yuv420p:160x120@10 audio:aac:mono:eng audio:aac:stereo:ger subtitle:subrip:eng "
         "subtitle:dvd_subtitle attachment:ttf",
         Both, "", 2},
        {"film.mkv", Mkv, false,
         "video:h264:yuv420p:160x120@10 audio:aac:mono:eng audio:aac:stereo:ger subtitle:subrip:eng "
         "subtitle:dvd_subtitle attachment:ttf",
         None, "", 2},
        {"film.mkv", Mov, true,
         "video:h264:yuv420p:160x120@10 audio:aac:mono:eng audio:aac:stereo:ger subtitle:mov_text:eng", Both,
         "the picture subtitle track cannot go into a .mov file; the attached font cannot go into a .mov "
         "file",
         2},
        {"film.mkv", WebM, true,
         "video:vp9:yuv420p:160x120@10 audio:opus:mono:eng audio:opus:stereo:ger subtitle:webvtt:eng", None,
         "the picture subtitle track cannot go into a .webm file; the attached font cannot go into a .webm "
         "file",
         2},
        {"film.mkv", Avi, true, "video:mpeg4:yuv420p:160x120@10 audio:mp3:mono audio:mp3:stereo", None,
         "2 subtitle tracks cannot go into a .avi file; the attached font cannot go into a .avi file; the "
         "chapters were left out: a .avi file cannot hold them",
         0},
        // A one-track container takes the default track, the German one.
        {"film.mkv", Mp3, true, "audio:mp3:stereo", None,
         "the English sound track was left out: a .mp3 file holds one; 2 subtitle tracks cannot go into a "
         ".mp3 file; the attached font cannot go into a .mp3 file",
         2},
        {"film.mkv", M4a, true, "audio:aac:stereo:ger", Sound,
         "the English sound track was left out: a .m4a file holds one; 2 subtitle tracks cannot go into a "
         ".m4a file; the attached font cannot go into a .m4a file",
         2},
        {"film.mkv", Gif, true, "video:gif:bgra:160x120@10", None,
         "2 subtitle tracks cannot go into a .gif file; the attached font cannot go into a .gif file; the "
         "chapters were left out: a .gif file cannot hold them",
         0},

        // cover.mp3: the cover becomes the video of a video format, is never copied, and an audio
        // format stays sound only.
        {"cover.mp3", Mp4, true, "video:h264:yuv420p:64x48@120 audio:aac:mono", None, "", 0},
        {"cover.mp3", Mp3, true, "audio:mp3:mono", Sound, "", 0},
        {"cover.mp3", M4a, true, "audio:aac:mono", None, "", 0},

        // deep.mkv: 10-bit pictures are encoded to the 8 bits the format makes; the sound is copied.
        {"deep.mkv", Mp4, true, "video:h264:yuv420p:160x120@10 audio:aac:mono", Sound, "", 0},
        {"deep.mkv", Mkv, true, "video:h264:yuv420p:160x120@10 audio:aac:mono", Sound, "", 0},

        // odd.mkv: the H.264 formats make the size even; VP9 keeps it, a GIF keeps the width.
        {"odd.mkv", Mp4, true, "video:h264:yuv420p:160x120@10 audio:aac:mono", Sound, "", 0},
        {"odd.mkv", Mkv, true, "video:h264:yuv420p:160x120@10 audio:aac:mono", Sound, "", 0},
        {"odd.mkv", WebM, true, "video:vp9:yuv420p:161x121@10 audio:opus:mono", None, "", 0},
        {"odd.mkv", Gif, true, "video:gif:bgra:161x122@10", None, "", 0},

        // fast.mkv: over -fpsmax the picture is encoded at the most the format allows; MKV has no
        // such limit and copies it.
        {"fast.mkv", Mp4, true, "video:h264:yuv420p:160x120@120 audio:aac:mono", Sound, "", 0},
        {"fast.mkv", Mov, true, "video:h264:yuv420p:160x120@120 audio:aac:mono", Sound, "", 0},
        {"fast.mkv", Mkv, true, "video:h264:yuv420p:160x120@240 audio:aac:mono", Both, "", 0},
        {"fast.mkv", Gif, true, "video:gif:bgra:160x120@10", None, "", 0},

        // fits.mkv: copied wherever the format allows and the user does.
        {"fits.mkv", Mp4, true, "video:h264:yuv420p:160x120@30 audio:aac:mono", Both, "", 0},
        {"fits.mkv", Mp4, false, "video:h264:yuv420p:160x120@30 audio:aac:mono", None, "", 0},
        {"fits.mkv", Mov, true, "video:h264:yuv420p:160x120@30 audio:aac:mono", Both, "", 0},
        {"fits.mkv", Mkv, true, "video:h264:yuv420p:160x120@30 audio:aac:mono", Both, "", 0},
        {"fits.mkv", Mkv, false, "video:h264:yuv420p:160x120@30 audio:aac:mono", None, "", 0},
        {"fits.mkv", Hevc, true, "video:hevc:yuv420p:160x120@30 audio:aac:mono", Sound, "", 0},
        {"fits.mkv", WebM, true, "video:vp9:yuv420p:160x120@30 audio:opus:mono", None, "", 0},
        {"fits.mkv", Avi, true, "video:mpeg4:yuv420p:160x120@30 audio:mp3:mono", None, "", 0},
        {"fits.mkv", Mp3, true, "audio:mp3:mono", None, "", 0},
        {"fits.mkv", M4a, true, "audio:aac:mono", Sound, "", 0},
        {"fits.mkv", M4a, false, "audio:aac:mono", None, "", 0},
        {"fits.mkv", Gif, true, "video:gif:bgra:160x120@10", None, "", 0},
    };
    return cells;
}

bool ffmpeg(const QStringList& arguments, const QString& folder) {
    const TOutput done =
        run(QStringLiteral(QUELVID_FFMPEG), QStringList{"-nostdin", "-v", "error", "-y"} + arguments,
            QProcessEnvironment::systemEnvironment(), folder);
    if (!done.Finished || done.ExitCode != 0)
        qWarning("ffmpeg %s: %s", qPrintable(arguments.join(u' ')), done.Err.constData());
    return done.Finished && done.ExitCode == 0;
}

// A Blu-ray subtitle file (.sup) of 160x120 with one 32x16 block shown from 0.1 s to 0.8 s: ffmpeg
// encodes no picture subtitle from text, but it converts this one into a DVD subtitle.
QByteArray pictureSubtitles() {
    const auto number = [](quint32 value, int bytes) {
        QByteArray out;
        for (int i = bytes - 1; i >= 0; --i)
            out += char((value >> (8 * i)) & 0xff);
        return out;
    };
    const auto segment = [&](quint32 pts, char type, const QByteArray& data) {
        return "PG" + number(pts, 4) + number(0, 4) + type + number(quint32(data.size()), 2) + data;
    };
    const auto displaySet = [&](quint32 pts, bool show, quint32 count) {
        // The composition: the screen's size, 25 a second, an epoch start with one object, or a
        // plain one with none (which clears the screen).
        QByteArray composition = number(160, 2) + number(120, 2) + char(0x10) + number(count, 2) +
                                 char(show ? 0x80 : 0x00) + char(0) + char(0) + char(show ? 1 : 0);
        if (show)
            composition += number(0, 2) + char(0) + char(0) + number(40, 2) + number(90, 2);
        QByteArray set = segment(pts, 0x16, composition);
        set += segment(pts, 0x17,
                       char(1) + QByteArray(1, 0) + number(40, 2) + number(90, 2) + number(32, 2) +
                           number(16, 2));
        if (show) {
            // One palette entry (white, opaque), and the object: 16 lines of 32 pixels of it.
            set += segment(pts, 0x14, QByteArray(2, 0) + QByteArray::fromHex("01eb8080ff"));
            QByteArray lines;
            for (int y = 0; y < 16; ++y)
                lines += QByteArray::fromHex("00a0010000");
            set += segment(pts, 0x15,
                           number(0, 2) + char(0) + char(0xc0) + number(quint32(lines.size() + 4), 3) +
                               number(32, 2) + number(16, 2) + lines);
        }
        return set + segment(pts, char(0x80), QByteArray());
    };
    return displaySet(9000, true, 0) + displaySet(72000, false, 1);
}

// What ffprobe finds in a file: its streams as the table writes them, and its chapters.
struct TProbe {
    bool Read = false;
    QStringList Streams;
    int Chapters = 0;
};

QString rateOf(const QString& fraction) {
    const double numerator = fraction.section(u'/', 0, 0).toDouble();
    const double denominator = fraction.section(u'/', 1, 1).toDouble();
    return denominator > 0 ? QString::number(numerator / denominator, 'g', 6) : QStringLiteral("?");
}

TProbe probe(const QString& path) {
    TProbe found;
    const TOutput done = run(QStringLiteral(QUELVID_FFPROBE),
                             {"-v", "error", "-show_streams", "-show_chapters", "-of", "json", path},
                             QProcessEnvironment::systemEnvironment(), QDir::tempPath(), 30000);
    if (!done.Finished || done.ExitCode != 0)
        return found;
    const QJsonObject root = QJsonDocument::fromJson(done.Out).object();
    found.Read = root.contains(QStringLiteral("streams"));
    found.Chapters = int(root[QStringLiteral("chapters")].toArray().size());
    for (const QJsonValue& value : root[QStringLiteral("streams")].toArray()) {
        const QJsonObject stream = value.toObject();
        const QString kind = stream["codec_type"].toString();
        QString language = stream["tags"].toObject()["language"].toString();
        if (language == QLatin1String("und"))
            language.clear();
        QStringList fields{kind, stream["codec_name"].toString()};
        if (kind == QLatin1String("video")) {
            fields << stream["pix_fmt"].toString()
                   << QStringLiteral("%1x%2@%3")
                          .arg(stream["width"].toInt())
                          .arg(stream["height"].toInt())
                          .arg(rateOf(stream["r_frame_rate"].toString()));
        } else if (kind == QLatin1String("audio")) {
            fields << stream["channel_layout"].toString();
            if (!language.isEmpty())
                fields << language;
        } else if (kind == QLatin1String("subtitle")) {
            if (!language.isEmpty())
                fields << language;
        } else if (kind != QLatin1String("attachment")) {
            continue; // a data stream
        }
        found.Streams << fields.join(u':');
    }
    return found;
}

// The MD5 of every picture and sound stream's packets, as they are in the file: equal for a
// stream copied from another file.
struct THashes {
    bool Read = false;
    QStringList Video, Audio;
};

THashes hashes(const QString& path) {
    THashes found;
    const TOutput done = run(QStringLiteral(QUELVID_FFMPEG),
                             {"-nostdin", "-v", "error", "-i", path, "-map", "0:v?", "-map", "0:a?", "-c",
                              "copy", "-f", "streamhash", "-hash", "md5", "-"},
                             QProcessEnvironment::systemEnvironment(), QDir::tempPath(), 30000);
    if (!done.Finished || done.ExitCode != 0) {
        qWarning("streamhash of %s: %s", qPrintable(path), done.Err.constData());
        return found;
    }
    found.Read = true;
    // Lines like "0,v,MD5=..." in the order of the streams.
    for (const QByteArray& line : done.Out.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        if (fields.size() != 3)
            continue;
        (fields[1] == "v" ? found.Video : found.Audio) << QString::fromLatin1(fields[2]);
    }
    return found;
}

} // namespace

class tst_tracks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tracksCopiesAndNotes_data();
    void tracksCopiesAndNotes();

private:
    // One run of the program for a format with copying on or off: every input the table converts
    // so, two at once, into a folder of its own; its report's rows by input.
    struct TRun {
        TOutput Output;
        QString Folder;
        int Inputs = 0;
        QHash<QString, QJsonObject> Rows;
        QString Problem; // what is wrong with the report, if anything
    };
    const TRun& conversion(const QString& format, bool copy);

    QTemporaryDir work_;
    QString home_;   // an empty home: the shipped catalogue is used
    QString inputs_; // the clips
    std::map<std::pair<QString, bool>, TRun> runs_;
    QHash<QString, THashes> inputHashes_;
};

void tst_tracks::initTestCase() {
    QVERIFY(work_.isValid());
    QVERIFY(QFileInfo(Program).isExecutable());
    QVERIFY(QFileInfo(QStringLiteral(QUELVID_BUILD_DIR "/command")).isFile());
    const QDir work(work_.path());
    QVERIFY(work.mkpath("home") && work.mkpath("inputs") && work.mkpath("making"));
    home_ = work.filePath("home");
    inputs_ = work.filePath("inputs");
    const QString making = work.filePath("making");

    QVERIFY(writeFile(making + "/pictures.sup", pictureSubtitles()));
    QVERIFY(writeFile(making + "/text.srt", "1\n00:00:00,100 --> 00:00:00,800\nHello\n"));
    QVERIFY(writeFile(making + "/chapters.txt",
                      ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=500\ntitle=One\n"
                      "[CHAPTER]\nTIMEBASE=1/1000\nSTART=500\nEND=1000\ntitle=Two\n"));
    QVERIFY(writeFile(making + "/font.ttf", "the bytes of a font, as far as a container knows"));

    // Each command's words, and the file it makes.
    const QString picture = QStringLiteral("-f lavfi -i testsrc2=size=160x120:rate=%1:duration=%2 ");
    const QString tone = QStringLiteral("-f lavfi -i sine=frequency=440:sample_rate=16000:duration=%1 ");
    const std::pair<QString, const char*> clips[] = {
        {picture.arg(10).arg(1) + tone.arg(1) +
             "-f lavfi -i aevalsrc=sin(660*2*PI*t)|sin(880*2*PI*t):s=16000:d=1 -i text.srt -i pictures.sup "
             "-f ffmetadata -i chapters.txt -map 0:v -map 1:a -map 2:a -map 3:s -map 4:s -map_chapters 5 "
             "-c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -c:s:0 srt -c:s:1 dvdsub "
             "-metadata:s:a:0 language=eng -metadata:s:a:0 title=English -metadata:s:a:1 language=ger "
             "-disposition:a:0 0 -disposition:a:1 default -metadata:s:s:0 language=eng -attach font.ttf "
             "-metadata:s:t mimetype=application/x-truetype-font",
         "film.mkv"},
        {tone.arg(1) + "-f lavfi -i testsrc2=size=64x48:rate=1:duration=1 -map 0:a -map 1:v -c:a libmp3lame "
                       "-c:v png -frames:v 1 -disposition:v attached_pic -id3v2_version 3",
         "cover.mp3"},
        {picture.arg(10).arg(1) + tone.arg(1) +
             "-c:v libx264 -preset ultrafast -pix_fmt yuv420p10le -c:a aac",
         "deep.mkv"},
        {"-f lavfi -i testsrc=size=161x121:rate=10:duration=1 " + tone.arg(1) + "-c:v mpeg4 -c:a aac",
         "odd.mkv"},
        {picture.arg(240).arg(0.5) + tone.arg(0.5) +
             "-c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac",
         "fast.mkv"},
        {picture.arg(30).arg(1) + tone.arg(1) + "-c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac",
         "fits.mkv"},
    };
    for (const auto& [words, file] : clips)
        QVERIFY2(ffmpeg(words.split(u' ') << inputs_ + u'/' + QLatin1String(file), making), file);

    // The inputs are what the table says they are.
    const QHash<QString, QString> made{
        {"film.mkv", "video:h264:yuv420p:160x120@10 audio:aac:mono:eng audio:aac:stereo:ger "
                     "subtitle:subrip:eng subtitle:dvd_subtitle attachment:ttf"},
        {"cover.mp3", "audio:mp3:mono video:png:rgb24:64x48@90000"},
        {"deep.mkv", "video:h264:yuv420p10le:160x120@10 audio:aac:mono"},
        {"odd.mkv", "video:mpeg4:yuv420p:161x121@10 audio:aac:mono"},
        {"fast.mkv", "video:h264:yuv420p:160x120@240 audio:aac:mono"},
        {"fits.mkv", "video:h264:yuv420p:160x120@30 audio:aac:mono"},
    };
    for (auto it = made.cbegin(); it != made.cend(); ++it) {
        const TProbe found = probe(inputs_ + u'/' + it.key());
        QVERIFY2(found.Read, qPrintable(it.key()));
        QCOMPARE(found.Streams.join(u' '), it.value());
        QCOMPARE(found.Chapters, it.key() == QLatin1String("film.mkv") ? 2 : 0);
        inputHashes_.insert(it.key(), hashes(inputs_ + u'/' + it.key()));
        QVERIFY(inputHashes_[it.key()].Read);
    }
}

const tst_tracks::TRun& tst_tracks::conversion(const QString& format, bool copy) {
    const auto key = std::make_pair(format, copy);
    if (const auto done = runs_.find(key); done != runs_.end())
        return done->second;
    TRun& made = runs_[key];
    made.Folder = work_.filePath(QStringLiteral("out %1").arg(runs_.size()));
    const QString report = made.Folder + "/report.jsonl";
    QStringList inputs;
    for (const TCell& cell : Cells())
        if (QLatin1String(cell.Format) == format && cell.Copy == copy)
            inputs << inputs_ + u'/' + QLatin1String(cell.Input);
    made.Inputs = int(inputs.size());
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), SystemPath);
    environment.insert(QStringLiteral("HOME"), home_);
    made.Output = run(Program,
                      QStringList{"--convert", "--jobs", "2", "--copy", copy ? "yes" : "no", "--format",
                                  format, "--output", made.Folder, "--report", report} +
                          inputs,
                      environment, work_.path());
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly)) {
        made.Problem = QStringLiteral("no report");
        return made;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject row = QJsonDocument::fromJson(line).object();
        if (row.isEmpty() || made.Rows.contains(row["input"].toString()))
            made.Problem =
                QStringLiteral("a report line that is no row of its own: ") + QString::fromUtf8(line);
        made.Rows.insert(row["input"].toString(), row);
    }
    return made;
}

void tst_tracks::tracksCopiesAndNotes_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("streams");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("chapters");
    for (const TCell& cell : Cells())
        QTest::addRow("%s into %s%s", cell.Input, cell.Format, cell.Copy ? "" : ", --copy no")
            << QString::fromLatin1(cell.Input) << QString::fromLatin1(cell.Format) << cell.Copy
            << QString::fromLatin1(cell.Streams) << cell.Copied << QString::fromUtf8(cell.Note)
            << cell.Chapters;
}

void tst_tracks::tracksCopiesAndNotes() {
    QFETCH(QString, input);
    QFETCH(QString, format);
    QFETCH(bool, copy);
    QFETCH(QString, streams);
    QFETCH(QStringList, copied);
    QFETCH(QString, note);
    QFETCH(int, chapters);

    // The run converted every one of its inputs, and reported each once.
    const TRun& done = conversion(format, copy);
    const QString log = QString::fromUtf8(done.Output.Err);
    QVERIFY2(done.Output.Finished, qPrintable(log));
    QVERIFY2(done.Output.ExitCode == 0, qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("quelvid: %1 converted, 0 failed, 0 not started").arg(done.Inputs)),
             qPrintable(log));
    QVERIFY2(done.Problem.isEmpty(), qPrintable(done.Problem));
    QCOMPARE(done.Rows.size(), done.Inputs);

    // The row: converted into the format, with what was copied and what was left out.
    const QString inputPath = inputs_ + u'/' + input;
    QVERIFY2(done.Rows.contains(inputPath), qPrintable(inputPath));
    const QJsonObject row = done.Rows[inputPath];
    QCOMPARE(row["status"].toString(), QStringLiteral("converted"));
    QCOMPARE(row["format"].toString(), format);
    QVERIFY(row["seconds"].isDouble());
    QStringList reportedCopies;
    for (const QJsonValue& kind : row["copied"].toArray())
        reportedCopies << kind.toString();
    QCOMPARE(reportedCopies, copied);
    QCOMPARE(row["reason"].toString(), note);

    // The output holds those streams and chapters.
    const QString output = row["output"].toString();
    QCOMPARE(QFileInfo(output).path(), done.Folder);
    QCOMPARE(QFileInfo(output).completeBaseName(), QFileInfo(input).completeBaseName());
    const TProbe found = probe(output);
    QVERIFY2(found.Read, qPrintable(output));
    QCOMPARE(found.Streams.join(u' '), streams);
    QCOMPARE(found.Chapters, chapters);

    // What the report calls copied is the input's own packets, bit for bit; what it does not was
    // encoded anew.
    const THashes before = inputHashes_.value(input);
    const THashes after = hashes(output);
    QVERIFY(after.Read);
    if (!after.Video.isEmpty()) {
        QVERIFY(!before.Video.isEmpty());
        QCOMPARE(after.Video.first() == before.Video.first(), copied.contains(QStringLiteral("video")));
    }
    const QSet<QString> inputSound(before.Audio.cbegin(), before.Audio.cend());
    qsizetype sameSound = 0;
    for (const QString& hash : after.Audio)
        sameSound += inputSound.contains(hash);
    QCOMPARE(sameSound, copied.contains(QStringLiteral("audio")) ? after.Audio.size() : 0);
    QCOMPARE(copied.contains(QStringLiteral("audio")), !after.Audio.isEmpty() && sameSound > 0);
}

QTEST_GUILESS_MAIN(tst_tracks)
#include "tst_tracks.moc"
