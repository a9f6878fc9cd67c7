// Fitting a video into a size: the plan for inputs of many lengths, pictures and sound tracks (which
// are refused, at which height, with which bit rates), the words of a refusal and of a size, the
// encoder's arguments of both passes, the lower bit rate of a retry, and real encodes of generated
// clips run as the driver runs them, which have to come out under the limit and close to it.

#include "engine/sizeFit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// A probed input as the prober would describe it: a picture of this size, frame rate and turn
// (none when the height is negative) and this many sound tracks.
TMediaInfo input(double seconds, int width, int height, double frameRate, int soundTracks, int rotation = 0) {
    TMediaInfo info;
    info.Known = true;
    info.Duration = seconds;
    int index = 0;
    if (height >= 0) {
        TMediaStream video;
        video.Index = index++;
        video.Kind = TMediaStream::TKind::Video;
        video.Codec = QStringLiteral("h264");
        video.Width = width;
        video.Height = height;
        video.FrameRate = frameRate;
        video.Rotation = rotation;
        info.Streams.push_back(video);
    }
    for (int track = 0; track < soundTracks; ++track) {
        TMediaStream sound;
        sound.Index = index++;
        sound.Kind = TMediaStream::TKind::Audio;
        sound.Codec = QStringLiteral("aac");
        sound.SampleRate = 48000;
        sound.Channels = 2;
        info.Streams.push_back(sound);
    }
    return info;
}

// The picture's width at a height, keeping the shape and even.
double widthAt(int height, int width0, int height0) {
    return 2.0 * std::round(double(height) * double(width0) / double(height0) / 2.0);
}

// The catalogue's parameters of both formats, as the driver runs them: its own -y in place of -n.
const QString kParams = QStringLiteral(
    "-nostdin -vf scale=trunc(iw/2)*2:trunc(ih/2)*2 -c:v libx264 -preset medium -pix_fmt yuv420p -fpsmax 60 "
    "-disposition:v 0 -c:a aac -map_metadata 0 -movflags +faststart+use_metadata_tags");

struct TRun {
    int ExitCode = -1;
    QByteArray Output;
};

TRun run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    TRun result;
    if (!process.waitForStarted() || !process.waitForFinished(600000))
        return result;
    result.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Output = process.readAll();
    return result;
}

// The encoder as the driver starts it: the input, the format's parameters with the stream plan's
// maps, what the size plan adds, the output.
TRun encode(const QString& in, const QStringList& maps, const QStringList& added, const QString& out) {
    return run(QStringLiteral(QUELVID_FFMPEG),
               QStringList{"-y", "-protocol_whitelist", "file", "-i", "file:" + in} +
                   QProcess::splitCommand(kParams) + maps + added + QStringList{"file:" + out});
}

} // namespace

class TstSizeFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void spokenSize_data();
    void spokenSize();
    void spokenSizeInTheUsersLocale();

    void plan_data();
    void plan();
    void turnedPicture_data();
    void turnedPicture();
    void refusalWords_data();
    void refusalWords();
    void soundOnly_data();
    void soundOnly();

    void passArguments_data();
    void passArguments();
    void lowerVideoBitRate_data();
    void lowerVideoBitRate();
    void lowerWhenTheExcessIsNotThePicture_data();
    void lowerWhenTheExcessIsNotThePicture();
    void worthAnotherPass_data();
    void worthAnotherPass();

    void realSizes();
};

void TstSizeFit::spokenSize_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("chat limit") << qint64(10000000) << "10 MB";
    QTest::newRow("e-mail limit") << qint64(25000000) << "25 MB";
    QTest::newRow("one and a half") << qint64(1500000) << "1.5 MB";
    QTest::newRow("two decimals") << qint64(1234567) << "1.23 MB";
    QTest::newRow("just over a limit") << qint64(10040000) << "10.04 MB";
    QTest::newRow("kilobytes") << qint64(900000) << "900 kB";
    QTest::newRow("half a limit in kB") << qint64(500000) << "500 kB";
    QTest::newRow("rounds up into the next unit") << qint64(999999) << "1 MB";
    QTest::newRow("a kilobyte") << qint64(1000) << "1 kB";
    QTest::newRow("bytes") << qint64(512) << "512 B";
    QTest::newRow("gigabytes") << qint64(4700000000) << "4.7 GB";
    QTest::newRow("many gigabytes stay gigabytes") << qint64(2500000000000) << "2500 GB";
}

void TstSizeFit::spokenSize() {
    QFETCH(qint64, bytes);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenSize(bytes), spoken);
}

void TstSizeFit::spokenSizeInTheUsersLocale() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString spoken = SpokenSize(1500000);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(spoken, QStringLiteral("1,5 MB"));
}

void TstSizeFit::plan_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("tracks");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("newHeight"); // 0: keeps the input's
    QTest::addColumn<qint64>("soundRate");

    const qint64 chat = 10000000, mail = 25000000;
    QTest::newRow("short 1080p fits as it is")
        << 20.0 << chat << 1 << 1920 << 1080 << 30.0 << false << 0 << qint64(128000);
    QTest::newRow("a minute of 1080p in a chat")
        << 60.0 << chat << 1 << 1920 << 1080 << 30.0 << false << 540 << qint64(128000);
    QTest::newRow("a minute of 1080p by e-mail")
        << 60.0 << mail << 1 << 1920 << 1080 << 30.0 << false << 720 << qint64(128000);
    QTest::newRow("60 frames a second cost more")
        << 60.0 << chat << 1 << 1280 << 720 << 60.0 << false << 360 << qint64(128000);
    QTest::newRow("frame rate capped at 60")
        << 60.0 << chat << 1 << 1280 << 720 << 120.0 << false << 360 << qint64(128000);
    QTest::newRow("unknown frame rate taken as 30")
        << 60.0 << chat << 1 << 1280 << 720 << 0.0 << false << 540 << qint64(128000);
    QTest::newRow("three minutes, two tracks")
        << 180.0 << chat << 2 << 1920 << 1080 << 30.0 << false << 240 << qint64(48000);
    QTest::newRow("three minutes by e-mail")
        << 180.0 << mail << 1 << 1920 << 1080 << 25.0 << false << 540 << qint64(128000);
    QTest::newRow("ten minutes by e-mail")
        << 600.0 << mail << 1 << 1920 << 1080 << 25.0 << false << 240 << qint64(48000);
    QTest::newRow("fifteen minutes at the smallest")
        << 900.0 << chat << 1 << 1920 << 1080 << 30.0 << false << 144 << qint64(48000);
    QTest::newRow("twenty minutes refused")
        << 1200.0 << chat << 1 << 1920 << 1080 << 30.0 << true << 0 << qint64(0);
    QTest::newRow("2 h 10 min refused in a chat")
        << 7800.0 << chat << 1 << 1920 << 1080 << 25.0 << true << 0 << qint64(0);
    QTest::newRow("2 h 10 min refused by e-mail")
        << 7800.0 << mail << 1 << 1280 << 720 << 25.0 << true << 0 << qint64(0);
    QTest::newRow("a small picture is never made larger")
        << 60.0 << chat << 1 << 320 << 240 << 30.0 << false << 0 << qint64(128000);
    QTest::newRow("a small picture at its own height")
        << 600.0 << chat << 1 << 200 << 112 << 25.0 << false << 0 << qint64(48000);
    QTest::newRow("portrait keeps its shape")
        << 60.0 << chat << 1 << 1080 << 1920 << 30.0 << false << 1080 << qint64(128000);
    QTest::newRow("no sound track") << 60.0 << chat << 0 << 1920 << 1080 << 30.0 << false << 540 << qint64(0);
    QTest::newRow("the sound alone does not fit")
        << 600.0 << chat << 8 << 1920 << 1080 << 30.0 << true << 0 << qint64(0);
    QTest::newRow("unknown picture size is kept")
        << 60.0 << chat << 1 << 0 << 0 << 30.0 << false << 0 << qint64(128000);
}

void TstSizeFit::plan() {
    QFETCH(double, seconds);
    QFETCH(qint64, limit);
    QFETCH(int, tracks);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, frameRate);
    QFETCH(bool, refused);
    QFETCH(int, newHeight);
    QFETCH(qint64, soundRate);

    const TSizePlan plan = PlanSize(input(seconds, width, height, frameRate, tracks), limit, tracks);
    QCOMPARE(!plan.Refusal.isEmpty(), refused);
    if (refused) {
        QCOMPARE(plan.VideoBitRate, qint64(0));
        QCOMPARE(plan.AudioBitRate, qint64(0));
        QVERIFY(plan.Refusal.contains(SpokenSize(limit)));
        return;
    }
    QCOMPARE(plan.Height, newHeight);
    QCOMPARE(plan.AudioBitRate, soundRate);
    QVERIFY(plan.Height % 2 == 0);
    QVERIFY(plan.Height == 0 || plan.Height < height);

    // What the bit rates add up to, with a generous container (16 bytes a frame, 1000 a second for
    // each sound track, 8 kB besides), stays under the limit, and uses most of it.
    const double fps = frameRate > 0 ? std::min(frameRate, 60.0) : 30.0;
    const double payload = double(plan.VideoBitRate + tracks * plan.AudioBitRate) * seconds / 8.0;
    const double container = 8000 + seconds * (16.0 * fps + 1000.0 * tracks);
    QVERIFY2(payload + container <= double(limit),
             qPrintable(QStringLiteral("%1 + %2 bytes").arg(payload).arg(container)));
    QVERIFY2(payload + container >= 0.9 * double(limit),
             qPrintable(QStringLiteral("%1 + %2 bytes").arg(payload).arg(container)));
    // The sound takes at most a fifth, unless it is at its least.
    QVERIFY(plan.AudioBitRate >= 48000 || tracks == 0);
    QVERIFY(plan.AudioBitRate == 48000 || tracks * plan.AudioBitRate * seconds / 8.0 <= payload / 5.0 + 1);

    // Bits per pixel: the chosen height gets enough, the next larger one of the ladder does not.
    if (width > 0 && height > 0) {
        const int shown = plan.Height > 0 ? plan.Height : height;
        const double bpp = double(plan.VideoBitRate) / (widthAt(shown, width, height) * shown * fps);
        QVERIFY2(bpp >= 0.015, qPrintable(QString::number(bpp)));
        if (shown > 144)
            QVERIFY2(bpp >= 0.05, qPrintable(QString::number(bpp)));
        const QList<int> ladder{height, 1080, 720, 540, 480, 360, 240, 144};
        for (const int larger : ladder) {
            if (larger > shown && larger <= height) {
                const double largerBpp =
                    double(plan.VideoBitRate) / (widthAt(larger, width, height) * larger * fps);
                QVERIFY2(largerBpp < 0.05,
                         qPrintable(QStringLiteral("%1 lines: %2").arg(larger).arg(largerBpp)));
            }
        }
    }
}

void TstSizeFit::turnedPicture_data() {
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("newHeight");
    // A phone's 1920x1080 picture, a minute in a chat: upright it is 1080 wide and 1920 high, and
    // 1080 lines (608 wide) get as many pixels as 540 lines of the picture lying down.
    QTest::newRow("lying") << 0 << 540;
    QTest::newRow("upside down") << 180 << 540;
    QTest::newRow("turned right") << 90 << 1080;
    QTest::newRow("turned left") << -90 << 1080;
    QTest::newRow("turned three quarters") << 270 << 1080;
}

void TstSizeFit::turnedPicture() {
    QFETCH(int, rotation);
    QFETCH(int, newHeight);
    const TSizePlan plan = PlanSize(input(60, 1920, 1080, 30, 1, rotation), 10000000, 1);
    QVERIFY(plan.Refusal.isEmpty());
    QCOMPARE(plan.Height, newHeight);
}

void TstSizeFit::refusalWords_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("words");
    const QString unknown = QStringLiteral("its length is not known, so it cannot be fitted in 10 MB");
    QTest::newRow("2 h 10 min in a chat")
        << 7800.0 << qint64(10000000) << "is 2 h 10 min long; it cannot fit in 10 MB";
    QTest::newRow("2 h 10 min by e-mail")
        << 7800.0 << qint64(25000000) << "is 2 h 10 min long; it cannot fit in 25 MB";
    QTest::newRow("half an hour in 1.5 MB")
        << 1800.0 << qint64(1500000) << "is 30 min long; it cannot fit in 1.5 MB";
    QTest::newRow("length unknown") << -1.0 << qint64(10000000) << unknown;
    QTest::newRow("length zero") << 0.0 << qint64(10000000) << unknown;
    QTest::newRow("length not a number") << std::nan("") << qint64(10000000) << unknown;
    QTest::newRow("length infinite") << HUGE_VAL << qint64(10000000) << unknown;
}

void TstSizeFit::refusalWords() {
    QFETCH(double, seconds);
    QFETCH(qint64, limit);
    QFETCH(QString, words);
    const TSizePlan plan = PlanSize(input(seconds, 1920, 1080, 25, 1), limit, 1);
    QCOMPARE(plan.Refusal, words);
    QCOMPARE(plan.VideoBitRate, qint64(0));
}

void TstSizeFit::soundOnly_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("tracks");
    QTest::addColumn<qint64>("soundRate"); // 0: refused
    QTest::newRow("a song") << 240.0 << 1 << qint64(128000);
    QTest::newRow("25 minutes of talk") << 1500.0 << 1 << qint64(48000);
    QTest::newRow("two tracks share the room") << 600.0 << 2 << qint64(56000);
    QTest::newRow("too long even as sound") << 2000.0 << 1 << qint64(0);
}

void TstSizeFit::soundOnly() {
    QFETCH(double, seconds);
    QFETCH(int, tracks);
    QFETCH(qint64, soundRate);
    const qint64 limit = 10000000;
    const TSizePlan plan = PlanSize(input(seconds, 0, -1, 0, tracks), limit, tracks);
    QCOMPARE(plan.AudioBitRate, soundRate);
    QCOMPARE(plan.VideoBitRate, qint64(0));
    QCOMPARE(plan.Height, 0);
    QCOMPARE(plan.Refusal.isEmpty(), soundRate > 0);
    if (soundRate == 0)
        return;
    QVERIFY(double(tracks * soundRate) * seconds / 8.0 + 8000 + seconds * 200 * tracks <= double(limit));
    // One pass: the sound's bit rate only, the same both times.
    const QStringList expected{"-b:a", QString::number(soundRate / 1000) + u'k'};
    QCOMPARE(plan.FirstPass(QStringLiteral("log")), expected);
    QCOMPARE(plan.SecondPass(QStringLiteral("log")), expected);
}

void TstSizeFit::passArguments_data() {
    QTest::addColumn<qint64>("video");
    QTest::addColumn<qint64>("audio");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    const QString log = QStringLiteral("/tmp/passes/pass");
    const QStringList crf{"-crf", "23", "-pass", "1", "-passlogfile", log, "-fastfirstpass", "0"};
    QTest::newRow("kept size") << qint64(1128000) << qint64(128000) << 0 << crf + QStringList{"-b:a", "128k"}
                               << QStringList{"-b:v",         "1128k", "-pass", "3",
                                              "-passlogfile", log,     "-b:a",  "128k"};
    QTest::newRow("scaled") << qint64(311000) << qint64(48000) << 240
                            << crf + QStringList{"-b:a", "48k", "-vf", "scale=-2:240:flags=lanczos"}
                            << QStringList{"-b:v", "311k", "-pass", "3",   "-passlogfile",
                                           log,    "-b:a", "48k",   "-vf", "scale=-2:240:flags=lanczos"};
    QTest::newRow("no sound") << qint64(2500000) << qint64(0) << 720
                              << crf + QStringList{"-vf", "scale=-2:720:flags=lanczos"}
                              << QStringList{"-b:v",         "2500k", "-pass", "3",
                                             "-passlogfile", log,     "-vf",   "scale=-2:720:flags=lanczos"};
    QTest::newRow("odd bit rate written whole")
        << qint64(123456) << qint64(64000) << 0 << crf + QStringList{"-b:a", "64k"}
        << QStringList{"-b:v", "123456", "-pass", "3", "-passlogfile", log, "-b:a", "64k"};
}

void TstSizeFit::passArguments() {
    QFETCH(qint64, video);
    QFETCH(qint64, audio);
    QFETCH(int, height);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    TSizePlan plan;
    plan.VideoBitRate = video;
    plan.AudioBitRate = audio;
    plan.Height = height;
    QCOMPARE(plan.FirstPass(QStringLiteral("/tmp/passes/pass")), first);
    QCOMPARE(plan.SecondPass(QStringLiteral("/tmp/passes/pass")), second);
}

void TstSizeFit::lowerVideoBitRate_data() {
    QTest::addColumn<double>("missed");      // how far libx264 missed the picture's bit rate
    QTest::addColumn<double>("soundShare");  // of the planned bytes, the part that is no picture
    QTest::addColumn<double>("missedAgain"); // how far the next pass misses, from new statistics
    // The plan aims at 95 % of the limit: only the misses that take the file over it are retried.
    for (const double missed : {1.06, 1.1, 1.3}) {
        for (const double share : {0.05, 0.3, 0.65}) {
            if (0.95 * (share + (1 - share) * missed) <= 1)
                continue;
            for (const double again : {0.95, 1.0, 1.08}) {
                QTest::addRow("missed by %+.0f%%, %.0f%% sound, then by %+.0f%%", (missed - 1) * 100,
                              share * 100, (again - 1) * 100)
                    << missed << share << again;
            }
        }
    }
}

void TstSizeFit::lowerVideoBitRate() {
    QFETCH(double, missed);
    QFETCH(double, soundShare);
    QFETCH(double, missedAgain);
    const qint64 limit = 10000000, video = 1000000;
    const double planned = 0.95 * double(limit);
    const double sound = planned * soundShare, picture = planned - sound;
    const qint64 made = qint64(sound + picture * missed);
    QVERIFY(made > limit);
    const qint64 lower = LowerVideoBitRate(video, made, limit);
    QVERIFY(lower < video);
    QVERIFY(lower % 1000 == 0);
    // The next pass misses by less, from the statistics the last one wrote: it fits, and keeps most.
    const double next = sound + picture * double(lower) / double(video) * missedAgain;
    QVERIFY2(next <= double(limit), qPrintable(QString::number(next / double(limit))));
    QVERIFY2(next >= 0.75 * double(limit), qPrintable(QString::number(next / double(limit))));
    QCOMPARE(LowerVideoBitRate(0, made, limit), qint64(0));
}

void TstSizeFit::lowerWhenTheExcessIsNotThePicture_data() {
    QTest::addColumn<double>("over");       // the made file, as a part of the limit
    QTest::addColumn<double>("soundShare"); // of the made file, the part that is no picture
    for (const double over : {1.001, 1.01, 1.03}) {
        for (const double share : {0.05, 0.5, 0.75})
            QTest::addRow("%.3f of the limit, %.0f%% sound", over, share * 100) << over << share;
    }
}

void TstSizeFit::lowerWhenTheExcessIsNotThePicture() {
    QFETCH(double, over);
    QFETCH(double, soundShare);
    // The sound or the container came out larger than planned: only the picture can give way, its
    // bytes follow its bit rate, and two tries at most bring the file under.
    const qint64 limit = 10000000, video = 1000000;
    const double made = double(limit) * over;
    const double sound = made * soundShare, picture = made - sound;
    qint64 rate = video;
    double next = made;
    for (int attempt = 0; attempt < 2 && next > double(limit); ++attempt) {
        rate = LowerVideoBitRate(rate, qint64(next), limit);
        next = sound + picture * double(rate) / double(video);
    }
    QVERIFY2(next <= double(limit), qPrintable(QString::number(next / double(limit))));
    QVERIFY2(next >= 0.8 * double(limit), qPrintable(QString::number(next / double(limit))));
}

void TstSizeFit::worthAnotherPass_data() {
    QTest::addColumn<qint64>("made");
    QTest::addColumn<bool>("worth");
    QTest::newRow("half the limit") << qint64(5000000) << true;
    QTest::newRow("just under 85 %") << qint64(8499999) << true;
    QTest::newRow("85 %") << qint64(8500000) << false;
    QTest::newRow("as aimed") << qint64(9500000) << false;
    QTest::newRow("the limit") << qint64(10000000) << false;
    QTest::newRow("over the limit: lowered instead") << qint64(10000001) << false;
    QTest::newRow("nothing made") << qint64(0) << false;
}

void TstSizeFit::worthAnotherPass() {
    QFETCH(qint64, made);
    QFETCH(bool, worth);
    QCOMPARE(WorthAnotherPass(made, 10000000), worth);
}

void TstSizeFit::realSizes() {
#ifdef QUELVID_SANITIZED
    QSKIP("all ffmpeg's work: run by the normal build only");
#endif
    const QString ffmpeg = QStringLiteral(QUELVID_FFMPEG), ffprobe = QStringLiteral(QUELVID_FFPROBE);
    if (!QFileInfo(ffmpeg).isExecutable() || !QFileInfo(ffprobe).isExecutable())
        QSKIP("ffmpeg or ffprobe is missing");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    // Clips of different lengths and detail with their sound, each against a small limit.
    struct TClip {
        const char* Name;
        QString Picture; // a lavfi source of this size and frame rate
        int Width, Height, Rate;
        QStringList Sounds;
        int Seconds;
        qint64 Limit;
        int NewHeight; // the output's height the plan should choose
    };
    const QString sine = QStringLiteral("sine=frequency=440:sample_rate=48000");
    const QString hiss = QStringLiteral("anoisesrc=color=pink:amplitude=0.3:sample_rate=48000");
    const QList<TClip> clips{
        {"plain 10 s", "testsrc2=size=320x180:rate=25", 320, 180, 25, {sine}, 10, 1000000, 180},
        {"noise 10 s",
         "testsrc2=size=320x180:rate=25,noise=alls=30:allf=t",
         320,
         180,
         25,
         {sine},
         10,
         500000,
         180},
        {"noise 5 s 360p 2 tracks",
         "testsrc2=size=640x360:rate=25,noise=alls=8:allf=t",
         640,
         360,
         25,
         {sine, hiss},
         5,
         500000,
         360},
        {"cellauto 30 s scaled",
         "cellauto=size=320x180:rate=25:rule=18:random_fill_ratio=0.5:scroll=1",
         320,
         180,
         25,
         {sine},
         30,
         500000,
         144},
        {"noise 40 s hiss",
         "testsrc2=size=320x180:rate=10,noise=alls=15:allf=t",
         320,
         180,
         10,
         {hiss},
         40,
         1000000,
         180},
    };

    // The sizes as parts of the limit: the CRF pass's and the result's, the time the passes took
    // and the picture's bit rate of each second pass.
    QStringList table{QStringLiteral("%1 %2 %3 %4 %5  %6")
                          .arg("clip", -26)
                          .arg("limit", 8)
                          .arg("CRF pass", 9)
                          .arg("result", 7)
                          .arg("seconds", 7)
                          .arg("passes")};
    for (const TClip& clip : clips) {
        QElapsedTimer clock;
        clock.start();
        const QString name = QString::fromLatin1(clip.Name).replace(u' ', u'_');
        const QString in = folder.filePath(name + QStringLiteral(".nut"));
        const QString out = folder.filePath(name + QStringLiteral(".mp4"));
        const QString passLog = folder.filePath(name + QStringLiteral("-pass"));

        // The input: raw picture and PCM sound, cheap to read back.
        QStringList make{"-nostdin", "-v", "error", "-f", "lavfi", "-i", clip.Picture};
        for (const QString& sound : clip.Sounds)
            make << "-f"
                 << "lavfi"
                 << "-i" << sound;
        make << "-map"
             << "0:v";
        for (int track = 1; track <= clip.Sounds.size(); ++track)
            make << "-map" << QString::number(track) + ":a";
        make << "-t" << QString::number(clip.Seconds) << "-pix_fmt"
             << "yuv420p"
             << "-c:v"
             << "rawvideo"
             << "-c:a"
             << "pcm_s16le"
             << "-ac"
             << "2" << in;
        const TRun made = run(ffmpeg, make);
        QVERIFY2(made.ExitCode == 0, made.Output.constData());

        // The probed length, as the driver's look at the input finds it.
        const TRun probed =
            run(ffprobe, {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", in});
        QCOMPARE(probed.ExitCode, 0);
        const double seconds = probed.Output.trimmed().toDouble();
        QVERIFY(std::abs(seconds - clip.Seconds) < 0.5);
        const int tracks = int(clip.Sounds.size());
        const TSizePlan plan =
            PlanSize(input(seconds, clip.Width, clip.Height, clip.Rate, tracks), clip.Limit, tracks);
        QVERIFY2(plan.Refusal.isEmpty(), qPrintable(plan.Refusal));
        QStringList maps{"-map", "0:0"};
        for (int track = 1; track <= tracks; ++track)
            maps << "-map" << QStringLiteral("0:%1").arg(track);

        // As the driver goes: the CRF pass, kept when it fits; else the second pass, run again (twice
        // at most) lower when it came out over, higher when it came out far under.
        TRun pass = encode(in, maps, plan.FirstPass(passLog), out);
        QVERIFY2(pass.ExitCode == 0, pass.Output.constData());
        const qint64 crfBytes = QFileInfo(out).size();
        QStringList passes{QStringLiteral("CRF")};
        TSizePlan current = plan;
        qint64 bytes = crfBytes;
        int retries = -1;
        while (bytes > clip.Limit || (retries >= 0 && WorthAnotherPass(bytes, clip.Limit))) {
            if (retries == 2)
                break;
            if (retries >= 0)
                current.VideoBitRate = bytes > clip.Limit
                                           ? LowerVideoBitRate(current.VideoBitRate, bytes, clip.Limit)
                                           : RaisedVideoBitRate(current.VideoBitRate, bytes, clip.Limit);
            pass = encode(in, maps, current.SecondPass(passLog), out);
            QVERIFY2(pass.ExitCode == 0, pass.Output.constData());
            if (retries >= 0)
                passes.last() += QString::fromLatin1(bytes > clip.Limit ? " (over)" : " (under)");
            bytes = QFileInfo(out).size();
            passes << QString::number(double(current.VideoBitRate) / 1000.0) + u'k';
            ++retries;
        }
        const double took = double(clock.elapsed()) / 1000.0;
        table << QStringLiteral("%1 %2 %3 %4 %5  %6")
                     .arg(QString::fromLatin1(clip.Name), -26)
                     .arg(SpokenSize(clip.Limit), 8)
                     .arg(double(crfBytes) / double(clip.Limit), 9, 'f', 3)
                     .arg(double(bytes) / double(clip.Limit), 7, 'f', 3)
                     .arg(took, 7, 'f', 1)
                     .arg(passes.join(QStringLiteral(", ")));
        qInfo().noquote() << table.last();

        QVERIFY2(bytes <= clip.Limit, qPrintable(QStringLiteral("%1: %2 bytes").arg(clip.Name).arg(bytes)));
        if (crfBytes > clip.Limit) {
            QVERIFY2(bytes >= qint64(0.85 * double(clip.Limit)),
                     qPrintable(QStringLiteral("%1: %2 bytes").arg(clip.Name).arg(bytes)));
        } else {
            // The CRF pass is the output, and is the same as a plain CRF 23 encode of the format.
            QCOMPARE(bytes, crfBytes);
            const QString plain = folder.filePath(name + QStringLiteral("-plain.mp4"));
            QStringList crf{"-crf", "23", "-b:a", QString::number(plan.AudioBitRate)};
            if (plan.Height > 0)
                crf << "-vf" << QStringLiteral("scale=-2:%1:flags=lanczos").arg(plan.Height);
            const TRun plainRun = encode(in, maps, crf, plain);
            QVERIFY2(plainRun.ExitCode == 0, plainRun.Output.constData());
            QCOMPARE(QFileInfo(plain).size(), crfBytes);
        }
        // The picture at the planned height, with every sound track.
        const TRun streams =
            run(ffprobe, {"-v", "error", "-show_entries", "stream=codec_type,height", "-of", "csv=p=0", out});
        QCOMPARE(streams.ExitCode, 0);
        QStringList expected{QStringLiteral("video,%1").arg(clip.NewHeight)};
        for (int track = 0; track < tracks; ++track)
            expected << QStringLiteral("audio");
        QCOMPARE(QString::fromLatin1(streams.Output).split(u'\n', Qt::SkipEmptyParts), expected);
        QFile::remove(in);
    }
    qInfo().noquote() << table.join(u'\n');

    // An input far too long is refused at once, in words, without the encoder.
    const TSizePlan tooLong = PlanSize(input(7800, 1280, 720, 25, 1), 10000000, 1);
    QCOMPARE(tooLong.Refusal, QStringLiteral("is 2 h 10 min long; it cannot fit in 10 MB"));
}

QTEST_GUILESS_MAIN(TstSizeFit)
#include "tst_sizeFit.moc"
