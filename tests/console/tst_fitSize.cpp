// Fitting a video into a size, the whole way through `quelvid --convert`: a catalogue of the user's
// own holds the shipped chat format's parameters with small limits (150 kB, 500 kB, 1 MB), and one
// run of the built program converts a list of clips made here with ffmpeg's own sources, two files
// at once, on a terminal of the test's own (so that it shows its progress) with a temporary folder
// of its own. Every output comes in under its limit and keeps every sound track; one whose plain
// CRF 23 encode would not fit comes to at least 85 % of the limit, and one whose CRF 23 encode fits
// is that very encode. An input too long for its limit, or whose length cannot be told, is refused
// at once, without an encoder. A row's progress never goes back, the encoder's passes follow the
// rules (a CRF pass, then second passes at the planned bit rate or lower), and nothing of the
// passes' statistics is left behind. A second run, stopped during a CRF pass that has already
// written more than the limit, leaves no file over the limit either.

#include "engine/commandManager.h"
#include "engine/mediaInfo.h"
#include "engine/sizeFit.h"

#include "programRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Program = QStringLiteral(QUELVID_BUILD_DIR "/quelvid");
const QString SystemPath = QStringLiteral("/usr/bin:/bin");
// The shipped format whose parameters the small formats of the test's catalogue take.
const QString ChatFormat = QStringLiteral("MP4 video for chat, at most 10 MB (H.264 / AAC)");

// The formats of the test's catalogue, in its order (a list file names a format by its position),
// the folder each converts into, and what the names of the inputs converted into it end with.
struct TLimit {
    const char* Format;
    qint64 Bytes;
    const char* Folder;
    const char* Tag;
};
const TLimit Limits[] = {
    {"fit 150 kB", 150000, "out 150 kB", "150k"},
    {"fit 500 kB", 500000, "out 500 kB", "500k"},
    {"fit 1 MB", 1000000, "out 1 MB", "1M"},
};

// The clips, made in initTestCase: ffmpeg's arguments before the file name. Every source that
// draws random numbers is given its seed, so that each run encodes the same pictures.
struct TClip {
    const char* Name;
    const char* Making;
};
const TClip Clips[] = {
    // Little detail: a CRF 23 encode fits both limits.
    {"plain.mkv", "-f lavfi -i testsrc2=size=320x180:rate=25:duration=10 "
                  "-f lavfi -i sine=frequency=440:sample_rate=48000:duration=10 "
                  "-c:v libx264 -preset ultrafast -qp 10 -c:a pcm_s16le"},
    // Much detail: grain that changes in every picture.
    {"noisy.mkv", "-f lavfi -i testsrc2=size=320x180:rate=25:duration=10,noise=alls=40:allf=t "
                  "-f lavfi -i sine=frequency=440:sample_rate=48000:duration=10 "
                  "-c:v libx264 -preset ultrafast -qp 10 -c:a pcm_s16le"},
    // Half a minute of a cellular automaton: at 500 kB its picture is made smaller.
    {"cells.mkv", "-f lavfi -i cellauto=size=320x180:rate=25:rule=18:random_fill_ratio=0.5:scroll=1:seed=7 "
                  "-f lavfi -i sine=frequency=440:sample_rate=48000 -t 30 "
                  "-c:v libx264 -preset ultrafast -qp 10 -c:a pcm_s16le"},
    // A larger picture with two sound tracks: a tone and hiss.
    {"tracks.mkv", "-f lavfi -i testsrc2=size=640x360:rate=25:duration=5,noise=alls=8:allf=t "
                   "-f lavfi -i sine=frequency=440:sample_rate=48000:duration=5 "
                   "-f lavfi -i anoisesrc=color=pink:amplitude=0.3:sample_rate=48000:duration=5:seed=7 "
                   "-map 0:v -map 1:a -map 2:a -c:v libx264 -preset ultrafast -qp 10 -c:a pcm_s16le"},
    // Five seconds of heavy grain against the smallest limit: a short input that has to shrink a lot.
    {"grain.mkv", "-f lavfi -i testsrc2=size=320x180:rate=25:duration=5,noise=alls=40:allf=t "
                  "-f lavfi -i sine=frequency=440:sample_rate=48000:duration=5 "
                  "-c:v libx264 -preset ultrafast -qp 10 -c:a pcm_s16le"},
    // 2 h 10 min of a tiny grey picture, one frame a second, and silence: made in a second or so.
    {"long.mkv",
     "-f lavfi -i color=c=gray:s=32x32:r=1:d=7800 -f lavfi -i anullsrc=r=1000:cl=mono:n=1000 -t 7800 "
     "-c:v mpeg4 -c:a pcm_u8"},
    // A raw H.264 stream: no container, so no length anywhere.
    {"raw.h264",
     "-f lavfi -i testsrc2=size=320x180:rate=25:duration=3 -c:v libx264 -preset ultrafast -f h264"},
};

// The rows of the list, in its order: a clip into a format, and the reason the row fails with when
// it is refused (none when it converts). Each row's input is a link of its own to the clip, named
// after both ("noisy-500k.mkv"), so that its encoders, its output and its progress tell its row.
struct TRow {
    const char* Clip;
    int Limit; // into Limits
    const char* Refusal;
};
const TRow Rows[] = {
    {"grain.mkv", 0, nullptr},
    {"noisy.mkv", 1, nullptr},
    {"plain.mkv", 1, nullptr},
    {"long.mkv", 1, "is 2 h 10 min long; it cannot fit in 500 kB"},
    {"cells.mkv", 1, nullptr},
    {"tracks.mkv", 1, nullptr},
    {"raw.h264", 1, "its length is not known, so it cannot be fitted in 500 kB"},
    {"noisy.mkv", 2, nullptr},
    {"plain.mkv", 2, nullptr},
    {"long.mkv", 2, "is 2 h 10 min long; it cannot fit in 1 MB"},
    {"cells.mkv", 2, nullptr},
    {"tracks.mkv", 2, nullptr},
    {"raw.h264", 2, "its length is not known, so it cannot be fitted in 1 MB"},
};
constexpr int RowCount = int(std::size(Rows));

QString rowName(const TRow& row) {
    return QStringLiteral("%1 into %2").arg(QLatin1String(row.Clip), QLatin1String(Limits[row.Limit].Format));
}

bool ffmpeg(const QStringList& arguments) {
    const TOutput done =
        run(QStringLiteral(QUELVID_FFMPEG), QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
    if (!done.Finished || done.ExitCode != 0)
        qWarning("ffmpeg %s: %s", qPrintable(arguments.join(u' ')), done.Err.constData());
    return done.Finished && done.ExitCode == 0;
}

// A small file of /proc in one go; empty when it cannot be read (the process has gone).
QByteArray readSmall(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray content;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0 && content.size() < 65536)
        content.append(buffer, got);
    ::close(fd);
    return content;
}

// One run of the encoder, as /proc showed it while it ran.
struct TEncoderRun {
    qint64 Started = 0; // clock ticks since the machine started
    QString Input;
    QString Pass;      // "1", "3", or empty
    QString VideoRate; // -b:v, "301k"
    QString PassLog;   // -passlogfile
};

// Looks at the encoders running now and keeps each one not seen before, by its id and start time.
void noteEncoders(std::map<std::pair<qint64, qint64>, TEncoderRun>& seen) {
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return;
    while (const dirent* entry = ::readdir(proc)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        const QByteArray folder = QByteArray("/proc/") + entry->d_name;
        if (readSmall(folder + "/comm").trimmed() != "ffmpeg")
            continue;
        // "pid (name) state ppid ...": the start time is the 22nd field, the 20th after the name.
        const QByteArray stat = readSmall(folder + "/stat");
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 20)
            continue;
        const auto key = std::make_pair(QByteArray(entry->d_name).toLongLong(), fields[19].toLongLong());
        if (seen.count(key))
            continue;
        const QList<QByteArray> words = readSmall(folder + "/cmdline").split('\0');
        if (words.size() < 2)
            continue;
        TEncoderRun encoder;
        encoder.Started = key.second;
        for (qsizetype i = 0; i + 1 < words.size(); ++i) {
            const QString value = QString::fromUtf8(words[i + 1]);
            if (words[i] == "-i")
                encoder.Input = value.startsWith(QLatin1String("file:")) ? value.mid(5) : value;
            else if (words[i] == "-pass")
                encoder.Pass = value;
            else if (words[i] == "-b:v")
                encoder.VideoRate = value;
            else if (words[i] == "-passlogfile")
                encoder.PassLog = value;
        }
        seen[key] = encoder;
    }
    ::closedir(proc);
}

// What the program did on its terminal: all it wrote there, how it ended, and the encoders it ran.
struct TTerminalRun {
    bool Started = false;
    bool Finished = false;
    int ExitCode = -1;
    QByteArray Text;
    std::vector<TEncoderRun> Encoders; // in the order they started
};

// Runs the program on a terminal of its own (a wide one, so that no status line is cut), with
// nothing in its environment but `environment`, in `folder`; meanwhile notes every encoder it runs.
TTerminalRun runOnTerminal(const QStringList& arguments, const QStringList& environment,
                           const QString& folder, int timeoutMs) {
    TTerminalRun done;
    std::vector<QByteArray> words{QFile::encodeName(Program)};
    for (const QString& argument : arguments)
        words.push_back(argument.toUtf8());
    std::vector<QByteArray> settings;
    for (const QString& setting : environment)
        settings.push_back(setting.toUtf8());
    std::vector<char*> argv, envp;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    for (QByteArray& setting : settings)
        envp.push_back(setting.data());
    envp.push_back(nullptr);
    const QByteArray place = QFile::encodeName(folder);

    winsize size = {};
    size.ws_row = 40;
    size.ws_col = 1000;
    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, &size);
    if (pid < 0)
        return done;
    if (pid == 0) {
        if (::chdir(place.constData()) == 0)
            ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    done.Started = true;

    std::map<std::pair<qint64, qint64>, TEncoderRun> seen;
    QElapsedTimer clock;
    clock.start();
    bool exited = false, closed = false;
    qint64 exitedAt = 0;
    int status = 0;
    while (!exited || !closed) {
        if (!closed) {
            pollfd wait = {terminal, POLLIN, 0};
            if (::poll(&wait, 1, 20) > 0) {
                char buffer[4096];
                const ssize_t got = ::read(terminal, buffer, sizeof buffer);
                if (got > 0)
                    done.Text.append(buffer, got);
                else if (got == 0 || errno != EINTR)
                    closed = true; // no process holds the terminal any more
            }
        } else {
            ::usleep(20000);
        }
        noteEncoders(seen);
        if (!exited && ::waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            exitedAt = clock.elapsed();
        }
        if (exited && clock.elapsed() - exitedAt > 2000)
            break; // something the program left behind still holds the terminal
        if (!exited && clock.elapsed() > timeoutMs) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, &status, 0);
            ::close(terminal);
            return done;
        }
    }
    ::close(terminal);
    done.Finished = WIFEXITED(status);
    done.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (const auto& [key, encoder] : seen)
        done.Encoders.push_back(encoder);
    std::stable_sort(done.Encoders.begin(), done.Encoders.end(),
                     [](const TEncoderRun& a, const TEncoderRun& b) { return a.Started < b.Started; });
    return done;
}

// Each row's progress as the status line showed it, in order, by the row's number in the list:
// "[3/13] plain.mkv 45 %, about 0:07 left  [4/13] ...".
std::map<int, QList<int>> progressOfRows(const QByteArray& terminal) {
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    static const QRegularExpression shown(QStringLiteral("\\[(\\d+)/\\d+\\] \\S+ (\\d+) %"));
    std::map<int, QList<int>> progress;
    for (QString line : QString::fromUtf8(terminal).split(lineEnd)) {
        line.remove(QStringLiteral("\x1b[K"));
        for (auto match = shown.globalMatch(line); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            progress[found.captured(1).toInt()] << found.captured(2).toInt();
        }
    }
    return progress;
}

// What ffprobe tells of a file.
TMediaInfo probe(const QString& path) {
    const QStringList words = MediaInfoArguments(QByteArrayLiteral(QUELVID_FFPROBE), QFile::encodeName(path));
    const TOutput done =
        run(words.first(), words.mid(1), QProcessEnvironment::systemEnvironment(), QString(), 30000);
    return done.Finished && done.ExitCode == 0 ? ParseMediaInfo(done.Out) : TMediaInfo();
}

// The MD5 of each picture and sound stream's packets, in stream order: equal for two encodes that
// made the same streams.
QStringList streamHashes(const QString& path) {
    const TOutput done = run(QStringLiteral(QUELVID_FFMPEG),
                             {"-nostdin", "-v", "error", "-i", path, "-map", "0:v?", "-map", "0:a?", "-c",
                              "copy", "-f", "streamhash", "-hash", "md5", "-"},
                             QProcessEnvironment::systemEnvironment(), QString(), 30000);
    QStringList hashes;
    for (const QByteArray& line : done.Out.split('\n'))
        if (!line.trimmed().isEmpty())
            hashes << QString::fromLatin1(line.trimmed());
    return hashes;
}

// The settings libx264 writes into its stream ("rc=2pass", "bitrate=301", ...), by name.
QHash<QString, QString> x264Settings(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    const qsizetype start = content.indexOf("x264 - core");
    if (start < 0)
        return {};
    const qsizetype end = content.indexOf('\0', start);
    QHash<QString, QString> settings;
    for (const QByteArray& word : content.mid(start, end < 0 ? 4096 : end - start).split(' ')) {
        const qsizetype equals = word.indexOf('=');
        if (equals > 0)
            settings.insert(QString::fromLatin1(word.left(equals)),
                            QString::fromLatin1(word.mid(equals + 1)));
    }
    return settings;
}

// A row's plain CRF 23 encode: the format's parameters, the stream maps and what the size plan
// adds to the first pass, without the statistics; what the first pass makes. It stops as soon as it
// has come over the limit (-fs), so that an encode many times too large takes little time.
struct TReference {
    TMediaInfo Input;
    TSizePlan Plan;
    QString Path;
    qint64 Bytes = -1;
};

} // namespace

class tst_fitSize : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fitsItsLimit_data();
    void fitsItsLimit();
    void passesFollowTheRules_data();
    void passesFollowTheRules();
    void progressNeverGoesBack_data();
    void progressNeverGoesBack();
    void refusedAtOnce_data();
    void refusedAtOnce();
    void nothingLeftBehind();
    void stopLeavesNothingOverTheLimit();

private:
    QString inputOf(const TRow& row) const {
        const QFileInfo clip(QLatin1String(row.Clip));
        return QStringLiteral("%1/%2-%3.%4")
            .arg(inputs_, clip.completeBaseName(), QLatin1String(Limits[row.Limit].Tag), clip.suffix());
    }
    QString folderOf(const TRow& row) const {
        return work_.filePath(QLatin1String(Limits[row.Limit].Folder));
    }
    QString outputOf(const TRow& row) const {
        return folderOf(row) + u'/' + QFileInfo(inputOf(row)).completeBaseName() + QStringLiteral(".mp4");
    }
    static void addConvertedRows();
    const QJsonObject* reportRow(int index) const;
    std::vector<TEncoderRun> encodersOf(int index) const;
    void makeReferences();

    QTemporaryDir work_;
    QString clips_, inputs_, temp_, place_;
    QByteArray params_; // the chat format's
    TTerminalRun run_;
    QString runTrouble_;                   // what is wrong with the run or its report, if anything
    QHash<QString, QJsonObject> report_;   // by input
    std::map<int, TReference> references_; // by row
    std::map<int, QList<int>> progress_;   // by row
};

void tst_fitSize::initTestCase() {
    QVERIFY(work_.isValid());
    QVERIFY(QFileInfo(Program).isExecutable());
    const QDir work(work_.path());
    for (const char* folder : {"home/.config/quelvid", "clips", "inputs", "tmp", "place"})
        QVERIFY(work.mkpath(QLatin1String(folder)));
    // A list row's folder has to be there: the program makes none.
    for (const TLimit& limit : Limits)
        QVERIFY(work.mkpath(QLatin1String(limit.Folder)));
    clips_ = work.filePath("clips");
    inputs_ = work.filePath("inputs");
    temp_ = work.filePath("tmp");
    place_ = work.filePath("place");

    // The catalogue: the chat format's parameters with small limits.
    TCommandManager shipped(QStringLiteral(QUELVID_BUILD_DIR "/command"));
    const qsizetype chat = shipped.FormatNames().indexOf(ChatFormat);
    QVERIFY2(chat >= 0, "the shipped catalogue has no chat format");
    params_ = shipped.GetParams(qint32(chat));
    QVERIFY(shipped.GetMaxSize(qint32(chat)) > 0);
    QByteArray catalogue = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<formats>\n";
    for (const TLimit& limit : Limits)
        catalogue += "  <entry>\n    <format>" + QByteArray(limit.Format) + "</format>\n    <params>" +
                     QString::fromUtf8(params_).toHtmlEscaped().toUtf8() +
                     "</params>\n    <ext>mp4</ext>\n    <maxsize>" + QByteArray::number(limit.Bytes) +
                     "</maxsize>\n  </entry>\n";
    catalogue += "</formats>\n";
    QVERIFY(writeFile(work.filePath("home/.config/quelvid/command"), catalogue));

    // The clips, and each row's input.
    QElapsedTimer clock;
    clock.start();
    for (const TClip& clip : Clips)
        QVERIFY2(
            ffmpeg(QString::fromLatin1(clip.Making).split(u' ') << clips_ + u'/' + QLatin1String(clip.Name)),
            clip.Name);
    for (const TRow& row : Rows)
        QVERIFY(::link(QFile::encodeName(clips_ + u'/' + QLatin1String(row.Clip)).constData(),
                       QFile::encodeName(inputOf(row)).constData()) == 0);
    // The long clip is 2 h 10 min long; of the raw stream the prober can tell no length at all.
    const TMediaInfo long_ = probe(clips_ + "/long.mkv");
    QVERIFY(long_.Known);
    QVERIFY2(qAbs(long_.Duration - 7800) < 1, qPrintable(QString::number(long_.Duration)));
    const TOutput raw = run(QStringLiteral(QUELVID_FFPROBE),
                            {"-v", "error", "-show_entries", "format=duration:stream=duration", "-of",
                             "default=noprint_wrappers=1", clips_ + "/raw.h264"});
    QCOMPARE(raw.ExitCode, 0);
    QCOMPARE(raw.Out, QByteArray("duration=N/A\nduration=N/A\n"));
    const double clipSeconds = double(clock.elapsed()) / 1000.0;

    // One run of the program on the whole list.
    QByteArray list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<list>\r\n";
    for (const TRow& row : Rows)
        list += "<item><filename>" + inputOf(row).toHtmlEscaped().toUtf8() + "</filename><format>" +
                QByteArray::number(row.Limit) + "</format><path>" +
                (folderOf(row) + u'/').toHtmlEscaped().toUtf8() + "</path></item>\r\n";
    list += "</list>\r\n";
    QVERIFY(writeFile(work.filePath("list.rfl"), list));
    const QString report = work.filePath("report.jsonl");
    clock.restart();
    run_ = runOnTerminal({"--convert", "--jobs", "2", "--report", report, work.filePath("list.rfl")},
                         {"PATH=" + SystemPath, "HOME=" + work.filePath("home"),
                          "XDG_CONFIG_HOME=" + work.filePath("home/.config"), "TMPDIR=" + temp_},
                         place_, 300000);
    const double runSeconds = double(clock.elapsed()) / 1000.0;
    QVERIFY2(run_.Started && run_.Finished, run_.Text.constData());
    // The status line's figures by row: the list's rows are numbered from 1.
    for (const auto& [number, figures] : progressOfRows(run_.Text))
        progress_[number - 1] = figures;

    QFile reportFile(report);
    if (!reportFile.open(QIODevice::ReadOnly))
        runTrouble_ = QStringLiteral("no report");
    for (const QByteArray& line : reportFile.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject row = QJsonDocument::fromJson(line).object();
        if (row.isEmpty() || report_.contains(row["input"].toString()))
            runTrouble_ =
                QStringLiteral("a report line that is no row of its own: ") + QString::fromUtf8(line);
        report_.insert(row["input"].toString(), row);
    }

    clock.restart();
    makeReferences();
    if (QTest::currentTestFailed())
        return;
    const double referenceSeconds = double(clock.elapsed()) / 1000.0;

    // The figures: each row's result in bytes and as a part of its limit, its time, and the
    // encoder's runs (the CRF pass, then each second pass's bit rate); whether a plain CRF 23
    // encode fits, and how much of the limit it takes when it does.
    qInfo("clips made in %.1f s; the program took %.1f s for %d rows; the CRF 23 encodes %.1f s", clipSeconds,
          runSeconds, RowCount, referenceSeconds);
    qInfo("%-11s %-7s %-7s %8s %9s %8s  %s", "clip", "limit", "CRF 23", "result", "of limit", "seconds",
          "encoder runs");
    for (int index = 0; index < RowCount; ++index) {
        const TRow& row = Rows[index];
        const qint64 limit = Limits[row.Limit].Bytes;
        const QJsonObject* line = reportRow(index);
        const qint64 bytes = line ? QFileInfo(line->value("output").toString()).size() : 0;
        QStringList passes;
        for (const TEncoderRun& encoder : encodersOf(index))
            passes << (encoder.Pass == QLatin1String("1") ? QStringLiteral("CRF") : encoder.VideoRate);
        QString crf = QStringLiteral("-");
        if (const auto reference = references_.find(index); reference != references_.end())
            crf = reference->second.Bytes > limit
                      ? QStringLiteral("over")
                      : QString::number(double(reference->second.Bytes) / double(limit), 'f', 3);
        qInfo("%-11s %-7s %-7s %8lld %9.3f %8.2f  %s", row.Clip, qPrintable(SpokenSize(limit)),
              qPrintable(crf), bytes, double(bytes) / double(limit),
              line ? line->value("seconds").toDouble() : -1.0,
              row.Refusal ? "refused" : qPrintable(passes.join(QStringLiteral(", "))));
    }
}

void tst_fitSize::makeReferences() {
    // Two at once, as the program ran its encoders.
    QStringList formatWords = QProcess::splitCommand(QString::fromUtf8(params_));
    formatWords.removeAll(QStringLiteral("-n"));
    std::vector<std::pair<int, std::unique_ptr<QProcess>>> running;
    const auto finish = [&](size_t which) {
        auto& [index, process] = running[which];
        const bool ended = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        if (!ended)
            qWarning("the CRF 23 encode of %s: %s", qPrintable(rowName(Rows[index])),
                     process->readAllStandardError().constData());
        TReference& reference = references_[index];
        reference.Bytes = ended ? QFileInfo(reference.Path).size() : -1;
        running.erase(running.begin() + qsizetype(which));
    };
    const auto waitForOne = [&] {
        for (;;)
            for (size_t which = 0; which < running.size(); ++which)
                if (running[which].second->waitForFinished(20) ||
                    running[which].second->state() == QProcess::NotRunning) {
                    finish(which);
                    return;
                }
    };
    for (int index = 0; index < RowCount; ++index) {
        const TRow& row = Rows[index];
        if (row.Refusal)
            continue;
        TReference& reference = references_[index];
        reference.Input = probe(inputOf(row));
        QVERIFY2(reference.Input.Known && reference.Input.MainVideo(), row.Clip);
        QStringList maps{"-map", QStringLiteral("0:%1").arg(reference.Input.MainVideo()->Index)};
        for (const TMediaStream& stream : reference.Input.Streams)
            if (stream.Kind == TMediaStream::TKind::Audio)
                maps << "-map" << QStringLiteral("0:%1").arg(stream.Index);
        const qint64 limit = Limits[row.Limit].Bytes;
        reference.Plan = PlanSize(reference.Input, limit, reference.Input.Count(TMediaStream::TKind::Audio));
        QVERIFY2(reference.Plan.Refusal.isEmpty(), qPrintable(reference.Plan.Refusal));
        // The first pass's words without those that write the statistics.
        QStringList crf;
        const QStringList firstPass = reference.Plan.FirstPass(QStringLiteral("statistics"));
        for (qsizetype i = 0; i < firstPass.size(); ++i) {
            if (firstPass[i] == QLatin1String("-pass") || firstPass[i] == QLatin1String("-passlogfile") ||
                firstPass[i] == QLatin1String("-fastfirstpass"))
                ++i; // and its value
            else
                crf << firstPass[i];
        }
        QVERIFY2(crf.contains(QStringLiteral("-crf")), qPrintable(firstPass.join(u' ')));
        reference.Path = work_.filePath(QStringLiteral("crf23-%1.mp4").arg(index));
        if (running.size() == 2)
            waitForOne();
        auto process = std::make_unique<QProcess>();
        process->setStandardInputFile(QProcess::nullDevice());
        process->start(
            QStringLiteral(QUELVID_FFMPEG),
            QStringList{"-v", "error", "-y", "-protocol_whitelist", "file", "-i", "file:" + inputOf(row)} +
                formatWords + maps + crf +
                QStringList{"-fs", QString::number(limit + 1), "file:" + reference.Path});
        running.emplace_back(index, std::move(process));
    }
    while (!running.empty())
        waitForOne();
}

const QJsonObject* tst_fitSize::reportRow(int index) const {
    const auto found = report_.find(inputOf(Rows[index]));
    return found == report_.end() ? nullptr : &found.value();
}

std::vector<TEncoderRun> tst_fitSize::encodersOf(int index) const {
    std::vector<TEncoderRun> runs;
    for (const TEncoderRun& encoder : run_.Encoders)
        if (encoder.Input == inputOf(Rows[index]))
            runs.push_back(encoder);
    return runs;
}

void tst_fitSize::addConvertedRows() {
    QTest::addColumn<int>("index");
    for (int index = 0; index < RowCount; ++index)
        if (!Rows[index].Refusal)
            QTest::newRow(qPrintable(rowName(Rows[index]))) << index;
}

void tst_fitSize::fitsItsLimit_data() {
    addConvertedRows();
}

void tst_fitSize::fitsItsLimit() {
    QFETCH(int, index);
    const TRow& row = Rows[index];
    const qint64 limit = Limits[row.Limit].Bytes;
    QVERIFY2(runTrouble_.isEmpty(), qPrintable(runTrouble_));
    const QJsonObject* line = reportRow(index);
    QVERIFY(line);
    QCOMPARE(line->value("status").toString(), QStringLiteral("converted"));
    QCOMPARE(line->value("format").toString(), QLatin1String(Limits[row.Limit].Format));
    QCOMPARE(line->value("reason").toString(), QString());
    const QString output = line->value("output").toString();
    QCOMPARE(output, outputOf(row));

    // Within the limit, counted in decimal bytes.
    const qint64 bytes = QFileInfo(output).size();
    QVERIFY2(bytes > 0 && bytes <= limit, qPrintable(QStringLiteral("%1 bytes").arg(bytes)));

    // Close to the limit when a plain CRF 23 encode would not fit; that very encode when it would.
    const TReference& reference = references_.at(index);
    QVERIFY(reference.Bytes > 0);
    const QHash<QString, QString> settings = x264Settings(output);
    if (reference.Bytes > limit) {
        QVERIFY2(double(bytes) >= 0.85 * double(limit),
                 qPrintable(QStringLiteral("%1 bytes, %2 of the limit, where a CRF 23 encode would not fit")
                                .arg(bytes)
                                .arg(double(bytes) / double(limit), 0, 'f', 3)));
        // A second pass made it, at most half as much again as the planned bit rate, twice (libx264
        // writes kbit/s).
        QCOMPARE(settings.value("rc"), QStringLiteral("2pass"));
        QVERIFY2(settings.value("bitrate").toLongLong() <= reference.Plan.VideoBitRate * 9 / 4 / 1000,
                 qPrintable(settings.value("bitrate")));
    } else {
        QCOMPARE(settings.value("rc"), QStringLiteral("crf"));
        QVERIFY2(qAbs(bytes - reference.Bytes) <= 64,
                 qPrintable(QStringLiteral("%1 bytes, a CRF 23 encode %2").arg(bytes).arg(reference.Bytes)));
        const QStringList hashes = streamHashes(output);
        QVERIFY(!hashes.isEmpty());
        QCOMPARE(hashes, streamHashes(reference.Path));
    }

    // Every sound track is kept, and the picture has the planned height.
    const TMediaInfo made = probe(output);
    QVERIFY(made.Known && made.MainVideo());
    QCOMPARE(made.Count(TMediaStream::TKind::Video), 1);
    QCOMPARE(made.Count(TMediaStream::TKind::Audio), reference.Input.Count(TMediaStream::TKind::Audio));
    QCOMPARE(made.MainVideo()->Height,
             reference.Plan.Height > 0 ? reference.Plan.Height : reference.Input.MainVideo()->Height);
}

void tst_fitSize::passesFollowTheRules_data() {
    addConvertedRows();
}

void tst_fitSize::passesFollowTheRules() {
    QFETCH(int, index);
    const TReference& reference = references_.at(index);
    const qint64 limit = Limits[Rows[index].Limit].Bytes;
    const std::vector<TEncoderRun> runs = encodersOf(index);
    QStringList told;
    for (const TEncoderRun& encoder : runs)
        told << QStringLiteral("pass %1 %2").arg(encoder.Pass, encoder.VideoRate);
    const QByteArray seen = told.join(QStringLiteral(", ")).toUtf8();
    // The CRF pass first, alone when its encode fits; then second passes (libx264's pass 3, which
    // reads the statistics and writes them anew) at the planned bit rate, then two more at most:
    // lower after one that came out over the limit, higher (by half at most) after one far under it.
    QVERIFY2(!runs.empty(), "no encoder run was seen");
    QVERIFY2(runs.front().Pass == QLatin1String("1"), seen.constData());
    QVERIFY2(reference.Bytes > limit ? runs.size() >= 2 : runs.size() == 1, seen.constData());
    QVERIFY2(runs.size() <= 4, seen.constData());
    qint64 rate = reference.Plan.VideoBitRate;
    for (size_t i = 1; i < runs.size(); ++i) {
        QVERIFY2(runs[i].Pass == QLatin1String("3") && runs[i].VideoRate.endsWith(u'k'), seen.constData());
        const qint64 now = runs[i].VideoRate.chopped(1).toLongLong() * 1000;
        QVERIFY2(i == 1 ? now == rate : now != rate && now <= rate * 3 / 2, seen.constData());
        rate = now;
    }
    // Every pass keeps its statistics in one folder of the program's own, in the temporary folder.
    for (const TEncoderRun& encoder : runs) {
        QVERIFY2(encoder.PassLog.startsWith(temp_ + "/quelvid-passes-"), qPrintable(encoder.PassLog));
        QCOMPARE(encoder.PassLog, runs.front().PassLog);
    }
}

void tst_fitSize::progressNeverGoesBack_data() {
    addConvertedRows();
}

void tst_fitSize::progressNeverGoesBack() {
    QFETCH(int, index);
    // The status line showed progress, and each figure of the row's is at least the one before it.
    QVERIFY2(!progress_.empty(), run_.Text.constData());
    const QList<int> figures = progress_.count(index) ? progress_.at(index) : QList<int>();
    QStringList told;
    for (const int figure : figures)
        told << QString::number(figure);
    for (qsizetype i = 1; i < figures.size(); ++i)
        QVERIFY2(figures[i] >= figures[i - 1] && figures[i] <= 100,
                 qPrintable(told.join(QStringLiteral(" % → ")) + QStringLiteral(" %")));
}

void tst_fitSize::refusedAtOnce_data() {
    QTest::addColumn<int>("index");
    for (int index = 0; index < RowCount; ++index)
        if (Rows[index].Refusal)
            QTest::newRow(qPrintable(rowName(Rows[index]))) << index;
}

void tst_fitSize::refusedAtOnce() {
    QFETCH(int, index);
    const TRow& row = Rows[index];
    QVERIFY2(runTrouble_.isEmpty(), qPrintable(runTrouble_));
    const QJsonObject* line = reportRow(index);
    QVERIFY(line);
    QCOMPARE(line->value("status").toString(), QStringLiteral("failed"));
    QCOMPARE(line->value("reason").toString(), QLatin1String(row.Refusal));
    QCOMPARE(line->value("output").toString(), QString());
    // No encoder ran for it, no file of its name is left, and it took no time to speak of.
    QCOMPARE(encodersOf(index).size(), size_t(0));
    const QString name = QFileInfo(outputOf(row)).completeBaseName();
    QCOMPARE(
        QDir(folderOf(row)).entryList({name + u'*', u'.' + name + u'*'}, QDir::AllEntries | QDir::Hidden),
        QStringList());
    QVERIFY2(line->value("seconds").toDouble() < 3.0,
             qPrintable(QString::number(line->value("seconds").toDouble())));
}

void tst_fitSize::nothingLeftBehind() {
    QVERIFY2(runTrouble_.isEmpty(), qPrintable(runTrouble_));
    // One report line for every row, and the summary counts the refused rows as failed.
    QCOMPARE(report_.size(), qsizetype(RowCount));
    int refused = 0;
    for (const TRow& row : Rows)
        refused += row.Refusal != nullptr;
    QVERIFY2(run_.Text.contains(QStringLiteral("quelvid: %1 converted, %2 failed, 0 not started")
                                    .arg(RowCount - refused)
                                    .arg(refused)
                                    .toUtf8()),
             run_.Text.constData());
    QCOMPARE(run_.ExitCode, 1);

    // The passes' statistics went with their folders, and none were written where the program ran.
    QCOMPARE(QDir(temp_).entryList({"quelvid-passes-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
    QCOMPARE(QDir(place_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // Each output folder holds its outputs and nothing else.
    for (int limit = 0; limit < int(std::size(Limits)); ++limit) {
        QStringList expected;
        for (const TRow& row : Rows)
            if (row.Limit == limit && !row.Refusal)
                expected << QFileInfo(outputOf(row)).fileName();
        expected.sort();
        QCOMPARE(QDir(work_.filePath(QLatin1String(Limits[limit].Folder)))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 expected);
    }
}

void tst_fitSize::stopLeavesNothingOverTheLimit() {
    // A run of its own, stopped (SIGTERM) while the CRF pass of an input whose CRF 23 encode is many
    // times the limit has already written more than the limit: whatever the stop leaves under the
    // output's name, it is no file over the limit, and the passes' statistics go too.
    const QDir work(work_.path());
    QVERIFY(work.mkpath("stopped") && work.mkpath("stopped tmp"));
    const QString folder = work.filePath("stopped"), temp = work.filePath("stopped tmp");
    const QString input = inputs_ + "/noisy-stop.mkv";
    QVERIFY(QFile::exists(input) || ::link(QFile::encodeName(clips_ + "/noisy.mkv").constData(),
                                           QFile::encodeName(input).constData()) == 0);
    const TLimit& limit = Limits[1];
    QProcessEnvironment environment;
    environment.insert("PATH", SystemPath);
    environment.insert("HOME", work.filePath("home"));
    environment.insert("XDG_CONFIG_HOME", work.filePath("home/.config"));
    environment.insert("TMPDIR", temp);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(place_);
    process.setStandardInputFile(QProcess::nullDevice());
    const QString report = work.filePath("stopped.jsonl");
    process.start(Program, {"--convert", "--jobs", "1", "--format", limit.Format, "--output", folder,
                            "--report", report, input});
    QVERIFY(process.waitForStarted(10000));
    const auto largest = [&folder] {
        qint64 bytes = 0;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
            bytes = std::max(bytes, file.size());
        return bytes;
    };
    QElapsedTimer clock;
    clock.start();
    while (largest() <= limit.Bytes && process.state() == QProcess::Running && clock.elapsed() < 60000)
        process.waitForFinished(20);
    QVERIFY2(process.state() == QProcess::Running, "the CRF pass ended before it came over the limit");
    process.terminate();
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 143);

    QFile reportFile(report);
    QVERIFY(reportFile.open(QIODevice::ReadOnly));
    const QJsonObject line = QJsonDocument::fromJson(reportFile.readLine()).object();
    QCOMPARE(line["status"].toString(), QStringLiteral("stopped"));
    QStringList over;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        if (file.size() > limit.Bytes)
            over << QStringLiteral("%1: %2 bytes").arg(file.fileName()).arg(file.size());
    QVERIFY2(over.isEmpty(), qPrintable(over.join(QStringLiteral("; ")) + QStringLiteral(" (") +
                                        line["reason"].toString() + u')'));
    QCOMPARE(QDir(temp).entryList({"quelvid-passes-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(tst_fitSize)
#include "tst_fitSize.moc"
