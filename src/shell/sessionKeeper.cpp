#include "shell/sessionKeeper.h"

#include "engine/madeFile.h"
#include "platform/itemList.h"
#include "platform/listFile.h"
#include "platform/pathNames.h"
#include "platform/programFolder.h"
#include "platform/stateFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The outcomes file holds one line per event, fields separated by tabs:
//   <version> <row> start <made> <output>
//   <version> <row> end converted|failed|stopped <made> <output> <reason>
// <version> is the list's version the row index refers to; <made> is the proof that the conversion
// made the output file itself (TMadeFile's record: device, inode, birth time, mark), else 0; <output> is the
// output's name as text of its bytes, in UTF-8; <reason> why the row failed, on one line. Backslash, tab,
// line feed and carriage return in a field are written as \\, \t, \n and \r. The last line of a row counts; a
// line cut short by a power cut is skipped.

namespace {

const QString LockName = QStringLiteral("lock");

QByteArray escaped(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString unescaped(QByteArrayView field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c == '\\' && i + 1 < field.size()) {
            const char next = field[++i];
            c = next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        }
        out += c;
    }
    return QString::fromUtf8(out);
}

QByteArray endWord(TCommand::TEnd end) {
    switch (end) {
    case TCommand::TEnd::Converted:
        return "converted";
    case TCommand::TEnd::Failed:
        return "failed";
    case TCommand::TEnd::Stopped:
        return "stopped";
    case TCommand::TEnd::Skipped:
        return "skipped";
    }
    return "failed";
}

// Whether a name is one that a conversion of the row could have given its output: in the row's
// output folder (or the default one), named after its input (clip.avi: clip.mp4, clip_2.mp4,
// clip_3.mp4, ...). A journal line that names anything else is not trusted.
bool couldBeOutputOf(const TItemData& item, const QByteArray& output) {
    QByteArray folder = PathToBytes(item.OutputFolder.isEmpty() ? DefaultOutputFolder() : item.OutputFolder);
    if (!folder.endsWith('/'))
        folder += '/';
    const qsizetype slash = output.lastIndexOf('/');
    if (slash < 0 || output.left(slash + 1) != folder)
        return false;
    const QByteArray name = output.mid(slash + 1);
    const QByteArray input = PathToBytes(item.FileName);
    QByteArray stem = input.mid(input.lastIndexOf('/') + 1);
    if (const qsizetype dot = stem.lastIndexOf('.'); dot >= 0)
        stem.truncate(dot);
    return name.startsWith(stem + '.') || name.startsWith(stem + '_');
}

QByteArray procComm(const QByteArray& pid) {
    QFile file(QByteArrayLiteral("/proc/") + pid + QByteArrayLiteral("/comm"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().trimmed();
}

// Writes a small file in one piece: beside its name, then renamed into place (over whatever is
// there, never through it).
bool writeSmallFile(const QString& path, const QByteArray& content) {
    return WriteStateFile(path, content);
}

// An outcomes line is short (two names and a reason); a longer one is not ours.
constexpr qint64 MaxOutcomeLine = 65536;

// The versions of the list files in a folder, and of the outcomes files.
struct TVersionFile {
    QString Name;
    quint64 Version;
    bool IsList;
};
QList<TVersionFile> versionFiles(const QString& folder) {
    static const QRegularExpression pattern(QStringLiteral("^(list|outcomes)-([0-9]{1,18})(\\.rfl)?$"));
    QList<TVersionFile> found;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const bool isList = match.captured(1) == QLatin1String("list");
        if (isList != !match.captured(3).isEmpty())
            continue;
        found.append({name, match.captured(2).toULongLong(), isList});
    }
    return found;
}

} // namespace

TSessionKeeper::TSessionKeeper(TItemList* list, const QString& folder)
    : list_(list), folder_(folder.isEmpty() ? DefaultFolder() : folder) {
    if (!folder_.endsWith(u'/'))
        folder_ += u'/';
    timer_.setSingleShot(true);
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, [this] { StartWrite(); });
}

TSessionKeeper::~TSessionKeeper() {
    StopWriter(true);
    CloseOutcomes();
}

QString TSessionKeeper::DefaultFolder() {
    return UserStateFolder();
}

QString TSessionKeeper::ListPath(quint64 generation) const {
    return folder_ + QStringLiteral("list-%1.rfl").arg(generation);
}

QString TSessionKeeper::OutcomesPath(quint64 generation) const {
    return folder_ + QStringLiteral("outcomes-%1").arg(generation);
}

QString TSessionKeeper::LockPath() const {
    return folder_ + LockName;
}

bool TSessionKeeper::IsRunningQuelvid(qint64 pid) {
    if (pid <= 0)
        return false;
    const QByteArray other = procComm(QByteArray::number(pid));
    return !other.isEmpty() && other == procComm("self");
}

bool TSessionKeeper::Open() {
    if (active_)
        return true;
    if (!QDir().mkpath(folder_))
        return false;
    ::chmod(QFile::encodeName(folder_).constData(), 0700);
    // A lock that is not a small file (a link, a FIFO, a device) is set aside unread; it still
    // counts as a lock left behind, so that a list it guarded comes back.
    TStateCheck lockCheck = TStateCheck::Absent;
    const QByteArray lockText = ReadStateFile(LockPath(), LockFileLimit, &lockCheck);
    const bool locked = lockCheck != TStateCheck::Absent;
    if (lockCheck == TStateCheck::Regular) {
        const qint64 pid = lockText.trimmed().toLongLong();
        // Our own pid in a lock is a lock of an earlier boot (or of this process, in a test).
        if (pid != qint64(::getpid()) && IsRunningQuelvid(pid))
            return false;
    }
    quint64 newest = 0;
    for (const TVersionFile& file : versionFiles(folder_))
        if (file.IsList)
            newest = std::max(newest, file.Version);
    leftOver_ = locked && newest > 0;
    if (!leftOver_)
        RemoveState(false);
    if (!writeSmallFile(LockPath(), QByteArray::number(qint64(::getpid())) + '\n'))
        return false;
    active_ = true;
    return true;
}

TSessionKeeper::TRestored TSessionKeeper::Restore() {
    TRestored restored;
    if (!active_ || !leftOver_ || !list_)
        return restored;
    leftOver_ = false;
    quint64 version = 0;
    for (const TVersionFile& file : versionFiles(folder_))
        if (file.IsList)
            version = std::max(version, file.Version);
    if (version == 0)
        return restored;
    // The list's reader checks its size and never blocks; a link is not followed to its file.
    if (CheckStateFile(ListPath(version), AnySize) != TStateCheck::Regular)
        return restored;
    restoring_ = true;
    const quint32 before = list_->TotalCount();
    try {
        TListFile(list_).Import(ListPath(version));
    } catch (...) {
        // What could be read stays.
    }
    restoring_ = false;
    restored.Rows = list_->TotalCount() - before;
    written_ = version;
    next_ = version + 1;

    // The last line of each row.
    struct TRecord {
        bool Ended = false;
        QByteArray Made; // the proof that the output was made by the conversion, or "0"
        QByteArray End;
        QString Output;
        QString Reason;
    };
    QHash<quint32, TRecord> records;
    QFile outcomes;
    const int outcomesFd = OpenStateFile(OutcomesPath(version), OutcomesFileLimit);
    if (outcomesFd >= 0 && !outcomes.open(outcomesFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        ::close(outcomesFd);
    if (outcomes.isOpen()) {
        const QByteArray versionText = QByteArray::number(version);
        // No further than the size it was checked at, in lines of a bounded length.
        while (!outcomes.atEnd() && outcomes.pos() < OutcomesFileLimit) {
            QByteArray line = outcomes.readLine(MaxOutcomeLine);
            if (!line.endsWith('\n'))
                break; // cut short
            line.chop(1);
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() < 5 || fields[0] != versionText)
                continue;
            bool ok = false;
            const quint32 row = fields[1].toUInt(&ok);
            if (!ok || row >= restored.Rows)
                continue;
            TRecord record;
            if (fields[2] == "start") {
                record.Made = fields[3];
                record.Output = unescaped(fields[4]);
            } else if (fields[2] == "end" && fields.size() >= 7) {
                record.Ended = true;
                record.End = fields[3];
                record.Made = fields[4];
                record.Output = unescaped(fields[5]);
                record.Reason = unescaped(fields[6]);
            } else {
                continue;
            }
            records.insert(row, std::move(record));
        }
    }
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        PVirtualNode node = list_->NodeAt(before + it.key());
        TItemNodeData* data = list_->GetNodeData(node);
        if (!data)
            continue;
        const TRecord& record = it.value();
        if (!record.Ended) {
            // Cut off while it ran: it waits again, and its partial output goes, but only when what
            // stands at the name is still the very file that conversion made. Anything else (the
            // output made again by other means, a line that names an unrelated file) stays, and the
            // message names it.
            data->Status = stWaiting;
            data->ItemData.Outcome.reset();
            const QByteArray output = PathToBytes(record.Output);
            struct stat info;
            if (record.Made != "0" && !output.isEmpty() && ::lstat(output.constData(), &info) == 0 &&
                !(couldBeOutputOf(data->ItemData, output) &&
                  TMadeFile::FromRecord(output, record.Made).Remove()))
                restored.LeftAlone << record.Output;
        } else {
            TItemOutcome& outcome = data->ItemData.Outcome.GetOrCreate();
            outcome.OutputFile = record.Output;
            if (record.End == "converted" || record.End == "skipped") {
                data->Status = stConverted;
                outcome.ClearFailure();
                outcome.AlreadyThere = record.End == "skipped";
                ++restored.Converted;
            } else {
                data->Status = stFailed;
                outcome.SetFailure(record.Reason, QByteArray());
                ++restored.Failed;
            }
        }
        list_->InvalidateNode(node);
    }
    return restored;
}

namespace {

// The files that a restore left as they are, on lines of their own, at most a few of them.
QString leftAloneText(const QStringList& files) {
    if (files.isEmpty())
        return QString();
    constexpr int shown = 5;
    QStringList lines;
    for (int i = 0; i < files.size() && i < shown; ++i)
        lines << PathForDisplay(files[i]);
    if (files.size() > shown)
        lines << TSessionKeeper::tr("and %n more", nullptr, int(files.size() - shown));
    return QStringLiteral("\n\n") +
           TSessionKeeper::tr("These files were left as they are: they are not the partial outputs that "
                              "Quelvid made before it was cut off.") +
           u'\n' + lines.join(u'\n');
}

} // namespace

QString TSessionKeeper::RestoredMessage(const TRestored& restored) {
    return RestoredListMessage(restored) + leftAloneText(restored.LeftAlone);
}

QString TSessionKeeper::RestoredListMessage(const TRestored& restored) {
    const QString head = tr("Quelvid did not close properly the last time it ran. ");
    const int rows = int(restored.Rows);
    // One source text for each English wording, so that English keeps its "file is"/"files are".
    if (restored.Left() == 0)
        return head +
               (rows == 1
                    ? tr("Its list of %n file is back, and all of them were converted.", nullptr, rows)
                    : tr("Its list of %n files is back, and all of them were converted.", nullptr, rows));
    const QString back =
        rows == 1 ? tr("Its list is back: %1 of %n file is left to convert, and Convert goes on with it.",
                       nullptr, rows)
        : restored.Left() == 1
            ? tr("Its list is back: %1 of %n files is left to convert, and Convert goes on with it.", nullptr,
                 rows)
            : tr("Its list is back: %1 of %n files are left to convert, and Convert goes on with them.",
                 nullptr, rows);
    return head + back.arg(restored.Left());
}

void TSessionKeeper::ListChanging() {
    if (restoring_ || !active_)
        return;
    timer_.stop();
    StopWriter(true);
}

void TSessionKeeper::ListChanged() {
    if (restoring_ || !active_)
        return;
    timer_.start();
}

void TSessionKeeper::StartWrite() {
    StopWriter(true);
    if (!active_ || !list_)
        return;
    if (RunInProgress()) {
        // The rows' outcomes are the driver's now; the list is written when the run has ended.
        changedDuringRun_ = true;
        return;
    }
    CloseOutcomes();
    const quint64 version = next_++;
    cancel_ = false;
    writer_ = std::thread([this, version] { Write(version); });
}

void TSessionKeeper::StopWriter(bool cancel) {
    if (!writer_.joinable())
        return;
    if (cancel)
        cancel_ = true;
    writer_.join();
}

void TSessionKeeper::Write(quint64 version) {
    // Reads the rows as they are: nobody changes them until ListChanging has stopped this thread.
    try {
        // The outcomes first: a list is taken up only with outcomes of its own version.
        TStateFileWriter outcomes(OutcomesPath(version));
        if (!outcomes.IsOpen())
            return;
        const QByteArray versionText = QByteArray::number(version);
        QByteArray chunk;
        quint32 row = 0;
        for (PVirtualNode node = list_->GetFirst(); node; node = list_->GetNextSibling(node), ++row) {
            if (cancel_.load(std::memory_order_relaxed))
                return;
            const TItemNodeData* data = list_->GetNodeData(node);
            if (data->Status != stConverted && data->Status != stFailed)
                continue;
            const TItemOutcome* outcome = data->ItemData.Outcome.get();
            chunk += versionText + '\t' + QByteArray::number(row) + "\tend\t" +
                     (data->Status != stConverted        ? "failed"
                      : outcome && outcome->AlreadyThere ? "skipped"
                                                         : "converted") +
                     "\t0\t" + (outcome ? escaped(outcome->OutputFile) : QByteArray()) + '\t' +
                     (outcome ? escaped(outcome->Reason()) : QByteArray()) + '\n';
            if (chunk.size() > 65536) {
                outcomes.Write(chunk);
                chunk.clear();
            }
        }
        if (!outcomes.Write(chunk) || !outcomes.Commit())
            return;
        // The list is exported under a new name of its own and renamed over its final name: never
        // through a link or whatever else stands there.
        TStateFileWriter listFile(ListPath(version));
        if (!listFile.IsOpen() || !TListFile(list_).Export(listFile.NameForWriter(), cancel_) ||
            !listFile.Commit())
            return;
    } catch (...) {
        return; // a full disk, say: the version before stays
    }
    RemoveOtherVersions(version);
    written_ = version;
    QMetaObject::invokeMethod(
        this, [this, version] { emit Written(version); }, Qt::QueuedConnection);
}

void TSessionKeeper::RemoveOtherVersions(quint64 keep) const {
    for (const TVersionFile& file : versionFiles(folder_))
        if (file.Version != keep)
            QFile::remove(folder_ + file.Name);
}

void TSessionKeeper::RemoveState(bool lockToo) const {
    for (const TVersionFile& file : versionFiles(folder_))
        QFile::remove(folder_ + file.Name);
    // New files that an end in the middle of a write left before they were renamed into place.
    static const QRegularExpression unfinished(
        QStringLiteral("^(lock|list-[0-9]{1,18}\\.rfl|outcomes-[0-9]{1,18})\\.new-"));
    for (const QString& name : QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (unfinished.match(name).hasMatch())
            QFile::remove(folder_ + name);
    if (lockToo)
        QFile::remove(LockPath());
}

void TSessionKeeper::Flush() {
    if (!active_)
        return;
    if (timer_.isActive()) {
        timer_.stop();
        StartWrite();
    }
    StopWriter(false);
}

void TSessionKeeper::RunStarting(bool goOn) {
    if (!active_)
        return;
    Flush();
    CloseOutcomes();
    const quint64 version = written_.load();
    if (version == 0)
        return; // nothing on disk to refer to
    // Appended to only when it is a file of its own; anything else under the name is set aside.
    outcomesFd_ = OpenStateFileForAppend(OutcomesPath(version), !goOn);
}

void TSessionKeeper::AppendLine(const QByteArray& line) {
    if (outcomesFd_ < 0)
        return;
    // One write per line: a crash keeps whole lines, and at worst one line cut short.
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(outcomesFd_, line.constData() + done, size_t(line.size() - done));
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return;
        }
        done += n;
    }
}

void TSessionKeeper::RowLaunched(const TCommand::TItemLaunch& launch) {
    if (!active_ || !launch.Node)
        return;
    AppendLine(QByteArray::number(written_.load()) + '\t' + QByteArray::number(launch.Node->Index()) +
               "\tstart\t" + (launch.MadeRecord.isEmpty() ? QByteArray("0") : launch.MadeRecord) + '\t' +
               escaped(PathFromBytes(launch.OutputPath)) + '\n');
}

void TSessionKeeper::RowEnded(const TCommand::TItemEnd& end) {
    if (!active_ || !end.Node)
        return;
    const TItemOutcome* outcome = end.Node->Data.ItemData.Outcome.get();
    AppendLine(
        QByteArray::number(written_.load()) + '\t' + QByteArray::number(end.Node->Index()) + "\tend\t" +
        endWord(end.End) + '\t' + (end.MadeRecord.isEmpty() ? QByteArray("0") : end.MadeRecord) + '\t' +
        (outcome ? escaped(outcome->OutputFile) : QByteArray()) + '\t' +
        (outcome && end.End != TCommand::TEnd::Converted ? escaped(outcome->Reason()) : QByteArray()) + '\n');
}

void TSessionKeeper::RunEnded() {
    if (std::exchange(changedDuringRun_, false) && active_)
        timer_.start();
}

void TSessionKeeper::CloseOutcomes() {
    if (outcomesFd_ >= 0)
        ::close(outcomesFd_);
    outcomesFd_ = -1;
}

void TSessionKeeper::Close() {
    if (!active_)
        return;
    timer_.stop();
    StopWriter(true);
    CloseOutcomes();
    RemoveState(true);
    active_ = false;
}
