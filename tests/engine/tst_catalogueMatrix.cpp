// Every shipped format against every kind of input a user brings: odd and tiny sizes, sound or
// picture alone, stills, music with cover art, unusual sample rates and channel counts, deep and full
// colour, rotated phone video, variable frame rates, several tracks, 4K and single frames. Each cell
// goes through the real batch driver with the real ffmpeg; the output is checked with ffprobe for
// what the format's name promises. A cell the format cannot hold fails at once, in plain words,
// without running the encoder.

#include "engine/command.h"
#include "engine/inputProbe.h"
#include "engine/sizeFit.h"
#include "platform/itemList.h"

#include "encoderFixture.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include <array>

namespace {

// One kind of input: how ffmpeg makes it from lavfi sources, and what it holds.
struct TKind {
    QString Name;
    QString File;
    QList<QStringList> Steps; // ffmpeg argument lists, run in order ("%1": the folder of the inputs)
    bool Picture = true;
    bool Sound = true;
    int Frames = 10;      // pictures in the input
    double Seconds = 1.0; // its length; negative for a picture without one
    bool Upright = false; // a display rotation turns it from landscape to portrait
    bool Tagged = false;  // carries a title and a creation time
    int SoundTracks = 1;  // of them, with Sound
};

const QString kPicture = QStringLiteral("testsrc=size=96x64:rate=10");
const QString kSound = QStringLiteral("sine=frequency=440:sample_rate=44100");

QStringList lavfi(const QString& source) {
    return {"-f", "lavfi", "-i", source};
}

// A picture with stereo sound, one second, lossless in Matroska, with the extra arguments given.
QStringList clip(const QString& picture, const QString& sound, const QStringList& extra,
                 const QString& file) {
    return lavfi(picture) + lavfi(sound) + QStringList{"-t", "1", "-c:v", "ffv1", "-c:a", "flac"} + extra +
           QStringList{file};
}

QList<TKind> kinds() {
    QList<TKind> all;
    auto add = [&](TKind kind) { all << kind; };
    add({"odd size",
         "odd.mkv",
         {clip("testsrc=size=161x121:rate=10", kSound,
               {"-ac", "2", "-metadata", "title=Odd one", "-metadata", "creation_time=2021-05-06T07:08:09Z"},
               "%1/odd.mkv")},
         true,
         true,
         10,
         1.0,
         false,
         true});
    add({"below minimum size",
         "tiny.mkv",
         {clip("testsrc=size=16x16:rate=10", kSound, {"-ac", "2"}, "%1/tiny.mkv")}});
    add({"audio only",
         "audio.flac",
         {lavfi(kSound) + QStringList{"-t", "1", "-ac", "2", "%1/audio.flac"}},
         false});
    add({"video only",
         "video.mkv",
         {lavfi(kPicture) + QStringList{"-t", "1", "-c:v", "ffv1", "%1/video.mkv"}},
         true,
         false});
    add({"still picture",
         "still.png",
         {lavfi("testsrc=size=160x120") + QStringList{"-frames:v", "1", "%1/still.png"}},
         true,
         false,
         1,
         -1});
    add({"music with cover art",
         "cover.mp3",
         {lavfi("testsrc=size=64x64") + QStringList{"-frames:v", "1", "%1/cover.png"},
          lavfi(kSound) + QStringList{"-i", "%1/cover.png", "-t", "1", "-map", "0:a", "-map", "1:v", "-c:a",
                                      "libmp3lame", "-c:v", "mjpeg", "-disposition:v", "attached_pic",
                                      "%1/cover.mp3"}},
         true,
         true,
         1});
    // Telephone sound, and a studio's: the sample rates and channel counts at both ends.
    add({"8 kHz mono", "rate8k.mkv", {clip(kPicture, "sine=sample_rate=8000", {}, "%1/rate8k.mkv")}});
    add({"96 kHz 5.1",
         "surround51.mkv",
         {clip(kPicture, "sine=sample_rate=96000", {"-af", "pan=5.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0"},
               "%1/surround51.mkv")}});
    add({"7.1",
         "surround71.mkv",
         {clip(kPicture, "sine=sample_rate=48000",
               {"-af", "pan=7.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0|c6=c0|c7=c0"}, "%1/surround71.mkv")}});
    add({"10-bit", "deep10.mkv", {clip(kPicture, kSound, {"-pix_fmt", "yuv420p10le"}, "%1/deep10.mkv")}});
    add({"4:4:4",
         "full444.mkv",
         {lavfi(kPicture) + lavfi(kSound) +
          QStringList{"-t", "1", "-pix_fmt", "yuv444p", "-c:v", "libx264", "-preset", "ultrafast", "-c:a",
                      "flac", "%1/full444.mkv"}}});
    add({"rotated phone video",
         "rotated.mp4",
         {lavfi(kPicture) + lavfi(kSound) +
              QStringList{"-t", "1", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a",
                          "aac", "%1/level.mp4"},
          QStringList{"-i", "%1/level.mp4", "-c", "copy", "-metadata:s:v", "rotate=90", "%1/rotated.mp4"}},
         true,
         true,
         10,
         1.0,
         true});
    add({"variable frame rate",
         "vfr.mkv",
         {clip("testsrc=size=96x64:rate=30", kSound,
               {"-vf", "select='lt(n,10)+not(mod(n,5))'", "-fps_mode", "vfr"}, "%1/vfr.mkv")}});
    add({"two sound tracks and subtitles",
         "tracks.mkv",
         {lavfi(kPicture) + lavfi(kSound) + lavfi("sine=frequency=660") +
          QStringList{"-i", "%1/words.srt", "-t", "1", "-map", "0", "-map", "1", "-map", "2", "-map", "3",
                      "-c:v", "ffv1", "-c:a", "flac", "-c:s", "srt", "%1/tracks.mkv"}},
         true,
         true,
         10,
         1.0,
         false,
         false,
         2});
    add({"4K",
         "uhd.mp4",
         {lavfi("testsrc=size=3840x2160:rate=10") + lavfi(kSound) +
          QStringList{"-t", "0.2", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a",
                      "aac", "%1/uhd.mp4"}},
         true,
         true,
         2,
         0.2});
    add({"one frame",
         "oneframe.mkv",
         {lavfi("testsrc=size=96x64:rate=10:duration=0.1") + lavfi("sine=sample_rate=44100:duration=0.1") +
          QStringList{"-c:v", "ffv1", "-c:a", "flac", "%1/oneframe.mkv"}},
         true,
         true,
         1,
         0.1});
    return all;
}

// What ffprobe says of an output.
struct TProbed {
    bool Readable = false;
    double Seconds = -1;
    QJsonArray Streams;
    QJsonObject Tags; // the container's and every stream's tags, merged
    QString Error;

    QJsonArray OfType(const QString& type) const {
        QJsonArray found;
        for (const QJsonValue& stream : Streams)
            if (stream[QStringLiteral("codec_type")].toString() == type)
                found << stream;
        return found;
    }
};

// Starts ffprobe on an output; it runs while the driver goes on with the next row.
std::unique_ptr<QProcess> startProbe(const QString& file, bool countFrames) {
    QStringList args{"-v",
                     "error",
                     "-show_entries",
                     "stream=codec_type,codec_name,width,height,nb_read_frames:stream_tags:format=duration:"
                     "format_tags",
                     "-of",
                     "json"};
    if (countFrames)
        args << "-count_frames";
    auto ffprobe = std::make_unique<QProcess>();
    ffprobe->start(QStringLiteral(QUELVID_FFPROBE), args << file);
    return ffprobe;
}

TProbed readProbe(QProcess& ffprobe) {
    TProbed probed;
    // It has often ended already, while the driver went on.
    if (ffprobe.state() != QProcess::NotRunning)
        ffprobe.waitForFinished(60000);
    if (ffprobe.state() != QProcess::NotRunning || ffprobe.exitStatus() != QProcess::NormalExit ||
        ffprobe.exitCode() != 0) {
        probed.Error = QString::fromUtf8(ffprobe.readAllStandardError());
        return probed;
    }
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    const QJsonObject format = root[QStringLiteral("format")].toObject();
    probed.Readable = true;
    probed.Seconds = format[QStringLiteral("duration")].toString(QStringLiteral("-1")).toDouble();
    probed.Streams = root[QStringLiteral("streams")].toArray();
    auto merge = [&](const QJsonObject& tags) {
        for (auto it = tags.begin(); it != tags.end(); ++it)
            probed.Tags[it.key().toLower()] = it.value();
    };
    merge(format[QStringLiteral("tags")].toObject());
    for (const QJsonValue& stream : probed.Streams)
        merge(stream[QStringLiteral("tags")].toObject());
    return probed;
}

// What is wrong with a converted cell's output, in a few words; empty when it keeps what the format
// promises.
QString judgeOutput(const TKind& input, const QByteArray& params, const QString& ext, const TProbed& got) {
    if (!got.Readable)
        return QStringLiteral("unreadable: ") + got.Error.trimmed();
    const TTargetNeeds needs = TargetNeeds(params);
    const bool gif = ext == QLatin1String("gif");
    const QJsonArray pictures = got.OfType(QStringLiteral("video"));
    const QJsonArray sounds = got.OfType(QStringLiteral("audio"));
    // A single picture without sound lasts as long as the format shows one picture.
    const bool lastsAsInput = input.Seconds > 0 && !(input.Frames == 1 && sounds.isEmpty());
    if (lastsAsInput && qAbs(got.Seconds - input.Seconds) > 0.25)
        return QStringLiteral("lasts %1 s instead of %2 s").arg(got.Seconds).arg(input.Seconds);
    auto count = [](const QJsonArray& streams, const char* what) {
        return QStringLiteral("%1 %2 stream(s)").arg(streams.size()).arg(QLatin1String(what));
    };
    if (needs.Sound) {
        // Audio formats stay audio only: no cover picture, no video.
        if (!pictures.isEmpty() || sounds.size() != 1)
            return count(pictures, "video") + ", " + count(sounds, "audio");
    } else if (gif) {
        if (!sounds.isEmpty() || pictures.size() != 1 ||
            pictures[0][QStringLiteral("codec_name")].toString() != QLatin1String("gif"))
            return count(pictures, "video") + ", " + count(sounds, "audio");
        // It animates wherever the input moves.
        const int frames = pictures[0][QStringLiteral("nb_read_frames")].toString().toInt();
        if (input.Frames > 1 ? frames < 2 : frames != 1)
            return QStringLiteral("%1 frame(s) from %2").arg(frames).arg(input.Frames);
    } else {
        // Every sound track goes along, where the container holds more than one.
        const int tracks = !input.Sound ? 0 : ext == QLatin1String("flv") ? 1 : input.SoundTracks;
        if (pictures.size() != 1 || sounds.size() != tracks)
            return count(pictures, "video") + ", " + count(sounds, "audio");
        const QString codec = pictures[0][QStringLiteral("codec_name")].toString();
        const int width = pictures[0][QStringLiteral("width")].toInt();
        const int height = pictures[0][QStringLiteral("height")].toInt();
        if (params.contains("-target")) {
            // A DVD stays a DVD: MPEG-2 at the standard's size, AC-3 sound.
            const int lines = params.contains("pal-dvd") ? 576 : 480;
            if (codec != QLatin1String("mpeg2video") || width != 720 || height != lines ||
                (input.Sound && sounds[0][QStringLiteral("codec_name")].toString() != QLatin1String("ac3")))
                return QStringLiteral("no DVD: %1 %2x%3").arg(codec).arg(width).arg(height);
        } else if (input.Upright && height <= width) {
            // A phone video shot upright plays upright.
            return QStringLiteral("lies on its side: %1x%2").arg(width).arg(height);
        }
    }
    if (input.Tagged) {
        // The input's title and creation time, wherever the container has room for them.
        static const QStringList titleOnly{"avi", "wmv", "wav"};
        static const QStringList noTags{"gif", "mpg"};
        const bool title = got.Tags[QStringLiteral("title")].toString() == QLatin1String("Odd one");
        const bool created =
            got.Tags[QStringLiteral("creation_time")].toString().startsWith("2021-05-06T07:08:09");
        if (!noTags.contains(ext) && (!title || (!titleOnly.contains(ext) && !created)))
            return QStringLiteral("lost its tags: ") + QString::fromUtf8(QJsonDocument(got.Tags).toJson());
    }
    return QString();
}

} // namespace

class TestCatalogueMatrix : public QObject {
    Q_OBJECT

    QTemporaryDir inputs_;
    const QList<TKind> kinds_ = kinds();
    std::unique_ptr<TEncoderFixture> fixture_;
    std::unique_ptr<TCommandManager> shipped_;
    QTemporaryDir outputs_;

private slots:
    void initTestCase() {
        QVERIFY(inputs_.isValid());
        QVERIFY(outputs_.isValid());
        QFile words(inputs_.filePath("words.srt"));
        QVERIFY(words.open(QIODevice::WriteOnly));
        words.write("1\n00:00:00,000 --> 00:00:00,800\nHello\n");
        words.close();
        for (const TKind& kind : kinds_) {
            for (QStringList step : kind.Steps) {
                step.replaceInStrings(QStringLiteral("%1"), inputs_.path());
                QProcess ffmpeg;
                ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
                ffmpeg.start(QStringLiteral(QUELVID_FFMPEG),
                             QStringList{"-nostdin", "-v", "error", "-y"} + step);
                QVERIFY(ffmpeg.waitForFinished(60000));
                QVERIFY2(ffmpeg.exitCode() == 0, qPrintable(kind.Name + ": " + ffmpeg.readAll()));
            }
            QVERIFY2(QFileInfo(inputs_.filePath(kind.File)).size() > 0, qPrintable(kind.File));
        }
        // A program folder with bin/ffmpeg (ffprobe comes from the PATH) and the shipped catalogue.
        fixture_ = std::make_unique<TEncoderFixture>();
        shipped_ = std::make_unique<TCommandManager>(QStringLiteral(QUELVID_SOURCE_DIR "/data/command"));
        CommandManager = shipped_.get();
        QVERIFY(!TCommand::FindProbe().isEmpty());
    }
    void cleanupTestCase() {
        CommandManager = nullptr;
        fixture_.reset(); // gives back the fixture's own catalogue
    }

    // One run of the driver per format over every kind; each output is looked at while the driver
    // converts the next, and every cell that went wrong is named.
    void everyFormatTakesEveryKind_data() {
        QTest::addColumn<qint32>("format");
        for (qint32 f = 0; f < shipped_->Count(); ++f)
            QTest::addRow("%s", qPrintable(shipped_->FormatNames()[f])) << f;
    }
    void everyFormatTakesEveryKind() {
        QFETCH(qint32, format);
        const QByteArray params = shipped_->GetParams(format);
        const QString ext = QString::fromUtf8(shipped_->GetExt(format));
        const TTargetNeeds needs = TargetNeeds(params);
        // A format that fits a size needs to know how long its input is; a still picture says not.
        const bool fitsSize = shipped_->GetMaxSize(format) > 0;
        const QString folder = outputs_.filePath(QString::number(format)) + u'/';
        QVERIFY(QDir().mkpath(folder));

        // Two lists, each with a driver of its own, converting at once (one row each), so that both
        // cores are busy. They share the program's one output name keeper.
        constexpr size_t lists = 2;
        std::array<TPlainItemList, lists> trees;
        QList<PVirtualNode> rows;
        QList<TPlainItemList*> rowTrees;
        for (const TKind& kind : kinds_) {
            TPlainItemList& tree = trees[size_t(rows.size()) % lists];
            rows << tree.AddChild();
            rowTrees << &tree;
            TItemNodeData* row = tree.GetNodeData(rows.last());
            row->NodeKind = 1;
            row->ItemData.FileName = inputs_.filePath(kind.File);
            row->ItemData.FormatIndex = format;
            row->ItemData.OutputFolder = folder;
        }
        std::array<std::unique_ptr<TCommand>, lists> drivers;
        for (size_t d = 0; d < lists; ++d)
            drivers[d] = std::make_unique<TCommand>(&trees[d]);
        std::vector<std::unique_ptr<QProcess>> probes(size_t(rows.size()));
        QEventLoop loop;
        size_t complete = 0;
        quint32 encoderRuns = 0;
        for (const auto& driver : drivers) {
            driver->OnProgress = [](TCommand*, quint32) {};
            driver->OnItemEnded = [&](TCommand*, const TCommand::TItemEnd& end) {
                const qsizetype k = rows.indexOf(end.Node);
                if (end.End == TCommand::TEnd::Converted)
                    probes[size_t(k)] = startProbe(
                        rowTrees[k]->GetNodeData(end.Node)->ItemData.Outcome->OutputFile, ext == "gif");
            };
            driver->OnComplete = [&](TCommand* sender, bool) {
                encoderRuns += sender->Counts().EncoderRuns;
                if (++complete == lists)
                    loop.quit();
            };
        }
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        for (const auto& driver : drivers)
            driver->Start();
        if (complete < lists)
            loop.exec();
        QCOMPARE(complete, lists);

        QStringList wrong;
        for (qsizetype k = 0; k < rows.size(); ++k) {
            const TKind& input = kinds_[k];
            const TItemNodeData* row = rowTrees[k]->GetNodeData(rows[k]);
            const TItemOutcome* outcome = row->ItemData.Outcome.get();
            QString problem;
            // What the format cannot hold fails at once, in plain words, and no encoder ran for it.
            QString refusal;
            if (needs.Sound && !input.Sound)
                refusal = QStringLiteral("has no sound track to put in a .%1 file").arg(ext);
            else if (needs.Picture && !input.Picture)
                refusal = QStringLiteral("has no picture to put in a .%1 file").arg(ext);
            else if (fitsSize && input.Seconds < 0)
                refusal = PlanSize(TMediaInfo(), shipped_->GetMaxSize(format), 1).Refusal;
            if (!outcome) {
                problem = QStringLiteral("no outcome");
            } else if (!refusal.isEmpty()) {
                if (row->Status != stFailed || outcome->Reason() != refusal ||
                    !outcome->Details().isEmpty() || !outcome->OutputFile.isEmpty())
                    problem = QStringLiteral("not refused at once: ") + outcome->Reason();
            } else if (row->Status != stConverted) {
                problem = outcome->Reason();
            } else {
                problem = judgeOutput(input, params, ext, readProbe(*probes[size_t(k)]));
                QFile::remove(outcome->OutputFile);
            }
            if (!problem.isEmpty())
                wrong << input.Name + ": " + problem;
        }
        // Only the cells the format can hold ran the encoder.
        quint32 held = 0;
        for (const TKind& input : kinds_)
            held += !((needs.Sound && !input.Sound) || (needs.Picture && !input.Picture) ||
                      (fitsSize && input.Seconds < 0));
        QCOMPARE(encoderRuns, held);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        QVERIFY(QDir(folder).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCatalogueMatrix)
#include "tst_catalogueMatrix.moc"
