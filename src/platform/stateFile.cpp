/*
 * Vets, reads and replaces the program's state files with POSIX calls, so that only a regular file
 * within a size limit is ever opened for reading. CheckStateFile judges the name with lstat and
 * hands anything else to setAside, which renames it beside itself and queues a note. OpenStateFile
 * and ReadStateFile build on that check and check the opened descriptor again with fstat. Saving
 * goes through TStateFileWriter, which creates an exclusive sibling file, syncs it and renames it
 * over the name; WriteStateFile and TStateSettings::Commit both end there. Notes wait in one
 * process-wide, mutex-guarded queue until a sink is installed.
 */
#include "platform/stateFile.h"

#include "platform/pathNames.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Queued holds notes while no Sink is set; Lock guards both fields.
struct TNotes {
    std::mutex Lock;
    QStringList Queued;
    std::function<void(const QString&)> Sink;
};

// A function-local static, so the queue exists before the first state file is checked, whatever
// order static objects start in.
TNotes& notes() {
    static TNotes instance;
    return instance;
}

void addNote(const QString& note) {
    TNotes& n = notes();
    // The sink is copied under the lock and called after it is released, so a sink that adds a
    // note or installs another sink does not block on the mutex.
    std::function<void(const QString&)> sink;
    {
        std::lock_guard<std::mutex> guard(n.Lock);
        if (!n.Sink) {
            n.Queued << note;
            return;
        }
        sink = n.Sink;
    }
    sink(note);
}

QString tr(const char* text) {
    return QCoreApplication::translate("StateFile", text);
}

// What is under the name, in words.
QString kindText(const QString& path, const struct stat& info, qint64 limit) {
    const QString shown = PathForDisplay(path);
    if (S_ISLNK(info.st_mode))
        return tr("%1 is a symbolic link, not a file").arg(shown);
    if (S_ISFIFO(info.st_mode))
        return tr("%1 is a FIFO, not a file").arg(shown);
    if (S_ISDIR(info.st_mode))
        return tr("%1 is a folder, not a file").arg(shown);
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return tr("%1 is a device, not a file").arg(shown);
    if (S_ISSOCK(info.st_mode))
        return tr("%1 is a socket, not a file").arg(shown);
    // kindText is reached only for what fits rejected, so a regular file here is one over the
    // limit.
    if (S_ISREG(info.st_mode))
        return tr("%1 is larger than such a file can be (%2 bytes, at most %3)")
            .arg(shown)
            .arg(qint64(info.st_size))
            .arg(limit);
    return tr("%1 is not a file").arg(shown);
}

// Returns 0 only when the rename happened without replacing anything; otherwise -1 with errno set,
// EEXIST meaning the target name is taken.
int renameNoReplace(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL or ENOSYS means the flag or the call is unsupported; any other error is returned as
    // it is.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system without RENAME_NOREPLACE.
    struct stat info;
    // The fallback looks and then renames, so it cannot refuse something created between the two
    // steps; lstat also sees a dangling link as taken.
    if (::lstat(to, &info) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
}

// Renames the name aside (the name itself: a link moves, not what it points at) and notes it.
TStateCheck setAside(const QString& path, const struct stat& info, qint64 limit) {
    const QString what = kindText(path, info, limit);
    const QString stem = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QByteArray from = PathToBytes(path);
    int code = 0;
    // Up to 100 names: the time stem first, then the stem with "-2", "-3" and so on up to "-100".
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString aside = attempt == 1 ? stem : stem + u'-' + QString::number(attempt);
        if (renameNoReplace(from.constData(), PathToBytes(aside).constData()) == 0) {
            addNote(tr("%1; it was set aside as %2, and Quelvid goes on without it.")
                        .arg(what, PathForDisplay(aside)));
            return TStateCheck::SetAside;
        }
        code = errno;
        // Only a taken name (EEXIST, or ENOTEMPTY for a non-empty folder) is worth another suffix;
        // any other error ends the loop, and code is kept for the note.
        if (code != EEXIST && code != ENOTEMPTY)
            break;
    }
    addNote(tr("%1, and it could not be set aside (%2); Quelvid goes on without it.")
                .arg(what, QString::fromLocal8Bit(std::strerror(code))));
    return TStateCheck::Unusable;
}

// A negative limit (AnySize) accepts a regular file of any size.
bool fits(const struct stat& info, qint64 limit) {
    return S_ISREG(info.st_mode) && (limit < 0 || qint64(info.st_size) <= limit);
}

// Retries an interrupted write; a write of zero bytes counts as failure, so the loop cannot spin.
// A size of 0 succeeds at once.
bool writeAll(int fd, const char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Twelve characters out of 62 from the system generator; sizeof letters - 1 leaves out the
// terminating zero.
QString randomSuffix() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 12; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)]);
    return suffix;
}

} // namespace

TStateCheck CheckStateFile(const QString& path, qint64 limit) {
    const QByteArray name = PathToBytes(path);
    struct stat info;
    // An empty path is Absent without any call. ENOENT, or ENOTDIR (a part of the path is not a
    // folder), means nothing is there; any other lstat failure, such as EACCES, is Unreadable.
    if (name.isEmpty() || ::lstat(name.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR || name.isEmpty() ? TStateCheck::Absent
                                                                     : TStateCheck::Unreadable;
    if (fits(info, limit))
        return TStateCheck::Regular;
    return setAside(path, info, limit);
}

int OpenStateFile(const QString& path, qint64 limit, TStateCheck* check) {
    TStateCheck found = TStateCheck::Absent;
    int fd = -1;
    // Twice: something put under the name between the look and the open is looked at again.
    for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
        found = CheckStateFile(path, limit);
        if (found != TStateCheck::Regular)
            break;
        // Never blocks (a FIFO put there meanwhile) and never follows a link.
        fd = ::open(PathToBytes(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            found = errno == ENOENT ? TStateCheck::Absent : TStateCheck::Unreadable;
            // ELOOP (a link) and ENXIO go round once more, so the next CheckStateFile sets the
            // thing aside; any other error ends the loop as Absent (ENOENT) or Unreadable.
            if (errno != ELOOP && errno != ENXIO)
                break;
            continue;
        }
        struct stat info;
        // The descriptor is checked again because the name can change between lstat and open; a
        // file that passes has blocking reads restored.
        if (::fstat(fd, &info) != 0 || !fits(info, limit)) {
            ::close(fd);
            fd = -1;
            found = TStateCheck::Unreadable;
            continue;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    if (check)
        *check = found;
    return fd;
}

QByteArray ReadStateFile(const QString& path, qint64 limit, TStateCheck* check) {
    const int fd = OpenStateFile(path, limit, check);
    if (fd < 0)
        return QByteArray();
    // A file without a limit is read to 1 GiB at most.
    const qint64 most = limit >= 0 ? limit : qint64(1) << 30;
    struct stat info;
    // Example: a 100-byte file under a 1 MiB limit gives a 101-byte buffer. The first read gets
    // 100 bytes, the next returns 0, and the data is cut back to 100. If fstat fails, the buffer
    // starts at one byte.
    const qint64 size = ::fstat(fd, &info) == 0 ? std::min<qint64>(qint64(info.st_size), most) : 0;
    QByteArray data(qsizetype(size + 1), Qt::Uninitialized);
    qint64 got = 0;
    while (got < most) {
        // Grows by 64 KiB at a time and never past most, for a file that has grown since fstat.
        if (got == data.size())
            data.resize(qsizetype(std::min<qint64>(most, got + 65536)));
        const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    data.truncate(qsizetype(got));
    return data;
}

TStateFileWriter::TStateFileWriter(const QString& path) : path_(path) {
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    // Up to 10 tries at an unused random name. O_EXCL with O_NOFOLLOW fails rather than reuse
    // anything already there, a link included, and only EEXIST is worth another name.
    for (int attempt = 0; attempt < 10 && fd_ < 0; ++attempt) {
        const QString candidate = path + QStringLiteral(".new-") + randomSuffix();
        fd_ = ::open(PathToBytes(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     0666);
        if (fd_ >= 0)
            tempPath_ = candidate;
        else if (errno != EEXIST)
            break;
    }
    // The permissions of the file it replaces, as a saved file keeps them.
    struct stat info;
    // Only a regular file's mode is copied; otherwise the new file keeps 0666 less the umask.
    if (fd_ >= 0 && ::lstat(PathToBytes(path).constData(), &info) == 0 && S_ISREG(info.st_mode))
        ::fchmod(fd_, info.st_mode & 07777);
}

// Without a successful Commit the new file is removed; Commit clears tempPath_, so a file it put
// in place stays.
TStateFileWriter::~TStateFileWriter() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!tempPath_.isEmpty())
        ::unlink(PathToBytes(tempPath_).constData());
}

// Closes the descriptor but keeps tempPath_, so Commit only renames. A Write after this marks the
// writer failed, and Commit then returns false.
QString TStateFileWriter::NameForWriter() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    return tempPath_;
}

// A failure sticks: later writes are refused and Commit returns false.
bool TStateFileWriter::Write(const QByteArray& bytes) {
    if (fd_ < 0 || failed_ || !writeAll(fd_, bytes.constData(), bytes.size()))
        failed_ = true;
    return !failed_;
}

bool TStateFileWriter::Commit() {
    if (tempPath_.isEmpty() || failed_)
        return false;
    if (fd_ >= 0) {
        // The data is synced before the rename, so it is on disk before the name moves to it; a
        // failed close also fails the commit.
        const bool synced = ::fdatasync(fd_) == 0;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        if (!synced || !closed)
            return false;
    }
    const QByteArray from = PathToBytes(tempPath_), to = PathToBytes(path_);
    if (::rename(from.constData(), to.constData()) != 0) {
        // A folder under the name: it goes aside, and the file takes its place.
        struct stat info;
        // Only these errors lead to setting aside what is under the name, followed by one more
        // rename; any failure leaves the new file for the destructor to remove.
        if ((errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST) ||
            ::lstat(to.constData(), &info) != 0 || setAside(path_, info, -1) != TStateCheck::SetAside ||
            ::rename(from.constData(), to.constData()) != 0)
            return false;
    }
    // Cleared so that the destructor does not unlink the file now under path_.
    tempPath_.clear();
    return true;
}

bool WriteStateFile(const QString& path, const QByteArray& content) {
    TStateFileWriter writer(path);
    return writer.Write(content) && writer.Commit();
}

int OpenStateFileForAppend(const QString& path, bool truncate) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // AnySize lets a regular file of any size through, and anything else is set aside; what
        // could not be moved gives -1.
        const TStateCheck check = CheckStateFile(path, AnySize);
        if (check == TStateCheck::Unusable)
            return -1;
        // O_CREAT makes a new 0600 file when the name is free; O_NONBLOCK keeps a FIFO put there
        // meanwhile from hanging the open.
        const int fd = ::open(PathToBytes(path).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC |
                                  (truncate ? O_TRUNC : 0),
                              0600);
        if (fd < 0) {
            // A link, a FIFO or a folder put there after the check: another round sets it aside.
            if (errno == ELOOP || errno == ENXIO || errno == EISDIR)
                continue;
            return -1;
        }
        struct stat info;
        // Only a regular file is returned, switched back to blocking writes; anything else is
        // closed and tried again, twice in all.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

// Folder is a temporary folder with a random name under the system temp path; Copy is the INI file
// that QSettings works on.
struct TStateSettings::TPrivate {
    QString Path;
    QTemporaryDir Folder{QDir::tempPath() + QStringLiteral("/quelvid-state-XXXXXX")};
    QString Copy;
    bool Readable = true;
};

TStateSettings::TStateSettings(const QString& path, qint64 limit) : d_(std::make_unique<TPrivate>()) {
    d_->Path = path;
    // With no private folder there is no copy, and nothing is read or written.
    d_->Copy = d_->Folder.isValid() ? d_->Folder.filePath(QStringLiteral("state.ini"))
                                    : QStringLiteral("/nonexistent/quelvid-state.ini");
    TStateCheck check = TStateCheck::Absent;
    const QByteArray content = ReadStateFile(path, limit, &check);
    // Only a vetted regular file's bytes are copied. In every other case the copy is missing, so
    // QSettings starts empty.
    if (check == TStateCheck::Regular && d_->Folder.isValid()) {
        QFile copy(d_->Copy);
        if (copy.open(QIODevice::WriteOnly))
            copy.write(content);
    }
    settings_ = new QSettings(d_->Copy, QSettings::IniFormat);
    d_->Readable = settings_->status() == QSettings::NoError;
}

TStateSettings::~TStateSettings() {
    delete settings_;
}

bool TStateSettings::Readable() const {
    return d_->Readable;
}

// sync writes the changes to the copy; its bytes are then read back and put in place through
// WriteStateFile.
bool TStateSettings::Commit() {
    settings_->sync();
    // A copy that could not be read as INI (FormatError) is written afresh all the same.
    if (settings_->status() == QSettings::AccessError)
        return false;
    QFile copy(d_->Copy);
    if (!copy.open(QIODevice::ReadOnly))
        return false;
    return WriteStateFile(d_->Path, copy.readAll());
}

QStringList TakeStateFileNotes() {
    TNotes& n = notes();
    std::lock_guard<std::mutex> guard(n.Lock);
    // The queue is emptied in the same locked step that takes it, so no note is returned twice.
    return std::exchange(n.Queued, QStringList());
}

void SetStateFileNoteSink(std::function<void(const QString&)> sink) {
    TNotes& n = notes();
    QStringList queued;
    {
        std::lock_guard<std::mutex> guard(n.Lock);
        n.Sink = std::move(sink);
        // An empty sink leaves the queue alone, so notes gather again until the next sink.
        if (n.Sink)
            queued = std::exchange(n.Queued, QStringList());
    }
    for (const QString& note : queued)
        n.Sink(note);
}
