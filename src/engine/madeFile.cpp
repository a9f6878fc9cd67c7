/*
 * Creates an encoder's output file so that it can later be told apart from any other file put at
 * the same path. Create opens the name exclusively, records its device, inode and birth time, tags
 * it with a random mark in an extended attribute, and gives the encoder a symlink in a private
 * per-process folder that points at the open descriptor. Record and FromRecord turn that identity
 * into text and back. IsOurs compares the file now at the path with it, and Remove depends on that
 * check. Keep and KeepAsPartial take the mark off a finished or partial file, and Release closes
 * the descriptor and removes the link.
 */
#include "engine/madeFile.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <atomic>
#include <cstdlib>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace {

// Having the mark attribute means the file is still unfinished; the partial attribute is what
// KeepAsPartial leaves. MarksOf reads both.
const char MarkAttribute[] = "user.quelvid.made";
const char PartialAttribute[] = "user.quelvid.partial";

// A BirthSeconds of -1 means no birth time is known, and then BirthNanoseconds stays 0.
struct TIdentity {
    bool Regular = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    qint64 BirthSeconds = -1;
    quint32 BirthNanoseconds = 0;
};

// With AT_EMPTY_PATH and an empty path, this identifies the descriptor dirFd itself, not a name.
// On failure it returns false and statx leaves errno set.
bool identify(int dirFd, const char* path, int flags, TIdentity& identity) {
    struct statx info = {};
    if (::statx(dirFd, path, flags | AT_STATX_SYNC_AS_STAT, STATX_TYPE | STATX_INO | STATX_BTIME, &info) != 0)
        return false;
    identity.Regular = S_ISREG(info.stx_mode);
    identity.Device = makedev(info.stx_dev_major, info.stx_dev_minor);
    identity.Inode = info.stx_ino;
    // A birth time of 0 is what some file systems give for "none".
    if ((info.stx_mask & STATX_BTIME) && (info.stx_btime.tv_sec != 0 || info.stx_btime.tv_nsec != 0)) {
        identity.BirthSeconds = info.stx_btime.tv_sec;
        identity.BirthNanoseconds = info.stx_btime.tv_nsec;
    }
    return true;
}

// Removes the link folders that processes of this user left behind when they died: folders
// "quelvid-outputs-<pid>-XXXXXX" of a pid that no longer runs, holding only folders of links.
void removeLeftOvers(const QByteArray& base) {
    DIR* folder = ::opendir(base.constData());
    if (!folder)
        return;
    const QByteArray prefix = "quelvid-outputs-";
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix))
            continue;
        const QList<QByteArray> parts = name.mid(prefix.size()).split('-');
        bool ok = false;
        const qint64 pid = parts.size() == 2 ? parts[0].toLongLong(&ok) : 0;
        // A name like "quelvid-outputs-1234-a8Kq2Z" splits into "1234" and "a8Kq2Z". Only ESRCH
        // proves that the pid is gone; EPERM means a process of another user holds it, so that
        // folder is skipped.
        if (!ok || pid <= 0 || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        const QByteArray path = base + '/' + name;
        struct stat info;
        // lstat rejects a symlink standing at the name, and the uid check skips folders that
        // belong to other users.
        if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        if (DIR* links = ::opendir(path.constData())) {
            while (const dirent* own = ::readdir(links)) {
                const QByteArray ownName(own->d_name);
                if (ownName == "." || ownName == "..")
                    continue;
                const QByteArray ownPath = path + '/' + ownName;
                if (DIR* inner = ::opendir(ownPath.constData())) {
                    // Only links live in there: never a file of anybody's.
                    while (const dirent* link = ::readdir(inner)) {
                        const QByteArray linkPath = ownPath + '/' + QByteArray(link->d_name);
                        if (::lstat(linkPath.constData(), &info) == 0 && S_ISLNK(info.st_mode))
                            ::unlink(linkPath.constData());
                    }
                    ::closedir(inner);
                }
                ::rmdir(ownPath.constData());
            }
            ::closedir(links);
        }
        ::rmdir(path.constData());
    }
    ::closedir(folder);
}

// This process's private folder for the encoders' links, made at first use (mode 0700) and removed
// when the process ends normally; one left by a process that died goes when the next one starts.
class TLinkFolder {
public:
    // rmdir only succeeds when the folder is empty, that is, once every made file has removed its
    // link.
    ~TLinkFolder() {
        if (!path_.isEmpty())
            ::rmdir(path_.constData());
    }
    const QByteArray& Path() {
        // failed_ means one failed mkdtemp is never retried; the same empty path is returned for
        // the rest of the process.
        if (path_.isEmpty() && !failed_) {
            QByteArray base = qgetenv("XDG_RUNTIME_DIR");
            struct stat info;
            if (base.isEmpty() || ::stat(base.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
                ::access(base.constData(), W_OK) != 0)
                base = QFile::encodeName(QDir::tempPath());
            // Left-overs are cleared before this process's own folder exists, so only folders of
            // dead pids can match.
            removeLeftOvers(base);
            QByteArray pattern =
                base + "/quelvid-outputs-" + QByteArray::number(qint64(::getpid())) + "-XXXXXX";
            if (::mkdtemp(pattern.data()))
                path_ = pattern;
            else
                failed_ = true;
        }
        return path_;
    }

private:
    QByteArray path_;
    bool failed_ = false;
};

TLinkFolder& linkFolder() {
    // A function-local static is made at its first call and destroyed at normal exit, which runs
    // the rmdir above.
    static TLinkFolder folder;
    return folder;
}

QByteArray readMark(const QByteArray& path) {
    char value[64];
    // A value longer than 64 bytes fails with ERANGE and reads as empty. The marks that Create
    // writes are at most 32 hex digits.
    const ssize_t got = ::lgetxattr(path.constData(), MarkAttribute, value, sizeof value);
    return got > 0 ? QByteArray(value, got) : QByteArray();
}

} // namespace

// Closes the descriptor and removes the link, but leaves the output file itself in place.
TMadeFile::~TMadeFile() {
    Release();
}

// The moved-from object is left with an empty path and fd -1, so its destructor touches neither
// the file nor the link.
TMadeFile::TMadeFile(TMadeFile&& other) noexcept
    : path_(std::exchange(other.path_, QByteArray())),
      encoderPath_(std::exchange(other.encoderPath_, QByteArray())), fd_(std::exchange(other.fd_, -1)),
      device_(other.device_), inode_(other.inode_), birthSeconds_(other.birthSeconds_),
      birthNanoseconds_(other.birthNanoseconds_), mark_(std::move(other.mark_)) {}

TMadeFile& TMadeFile::operator=(TMadeFile&& other) noexcept {
    if (this != &other) {
        // This object's own descriptor and link are released before it takes over the other's.
        Release();
        path_ = std::exchange(other.path_, QByteArray());
        encoderPath_ = std::exchange(other.encoderPath_, QByteArray());
        fd_ = std::exchange(other.fd_, -1);
        device_ = other.device_;
        inode_ = other.inode_;
        birthSeconds_ = other.birthSeconds_;
        birthNanoseconds_ = other.birthNanoseconds_;
        mark_ = std::move(other.mark_);
    }
    return *this;
}

// On failure it returns an object with an empty path and stores errno in *error; on success *error
// is 0.
TMadeFile TMadeFile::Create(const QByteArray& path, int* error) {
    TMadeFile made;
    if (path.isEmpty()) {
        if (error)
            *error = ENOENT;
        return made;
    }
    // O_EXCL never follows a link and fails on anything that stands at the name.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (error)
            *error = errno;
        return made;
    }
    TIdentity identity;
    // If the new file cannot be identified, it is removed at once, so no file of unknown identity
    // is left behind.
    if (!identify(fd, "", AT_EMPTY_PATH, identity)) {
        const int saved = errno;
        ::unlink(path.constData());
        ::close(fd);
        if (error)
            *error = saved;
        return made;
    }
    made.path_ = path;
    made.fd_ = fd;
    made.device_ = identity.Device;
    made.inode_ = identity.Inode;
    made.birthSeconds_ = identity.BirthSeconds;
    made.birthNanoseconds_ = identity.BirthNanoseconds;
    // Two random 64-bit values in hex. If extended attributes are unsupported, or the name already
    // exists (XATTR_CREATE), mark_ stays empty and identity rests on device, inode and birth time.
    const QByteArray mark = QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
                            QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    if (::fsetxattr(fd, MarkAttribute, mark.constData(), size_t(mark.size()), XATTR_CREATE) == 0)
        made.mark_ = mark;
    // The encoder's link: <private folder>/<n>/<the output's file name> -> /proc/<pid>/fd/<fd>.
    static std::atomic<quint64> next{0};
    const QByteArray folder = linkFolder().Path();
    if (!folder.isEmpty()) {
        const QByteArray own = folder + '/' + QByteArray::number(next++);
        const QByteArray link = own + '/' + path.mid(path.lastIndexOf('/') + 1);
        const QByteArray target =
            "/proc/" + QByteArray::number(qint64(::getpid())) + "/fd/" + QByteArray::number(fd);
        // If either the mkdir or the symlink fails, encoderPath_ stays empty.
        if (::mkdir(own.constData(), 0700) == 0) {
            if (::symlink(target.constData(), link.constData()) == 0)
                made.encoderPath_ = link;
            else
                ::rmdir(own.constData());
        }
    }
    if (error)
        *error = 0;
    return made;
}

// For example, device 2049, inode 5123, birth 17 s 5 ns and no mark give "2049:5123:17.5:-".
QByteArray TMadeFile::Record() const {
    if (!Made())
        return QByteArray();
    // device:inode:birth seconds.nanoseconds (or -):mark (or -)
    return QByteArray::number(quint64(device_)) + ':' + QByteArray::number(quint64(inode_)) + ':' +
           (birthSeconds_ >= 0
                ? QByteArray::number(birthSeconds_) + '.' + QByteArray::number(birthNanoseconds_)
                : QByteArray("-")) +
           ':' + (mark_.isEmpty() ? QByteArray("-") : mark_);
}

// The rebuilt object has no descriptor, so IsOurs must rely on the birth time and the mark. A
// record missing both is rejected, as is any malformed field.
TMadeFile TMadeFile::FromRecord(const QByteArray& path, QByteArrayView record) {
    TMadeFile made;
    const QList<QByteArray> parts = record.toByteArray().split(':');
    if (path.isEmpty() || parts.size() != 4)
        return made;
    bool deviceOk = false, inodeOk = false;
    const quint64 device = parts[0].toULongLong(&deviceOk);
    const quint64 inode = parts[1].toULongLong(&inodeOk);
    if (!deviceOk || !inodeOk)
        return made;
    qint64 birthSeconds = -1;
    quint32 birthNanoseconds = 0;
    if (parts[2] != "-") {
        const QList<QByteArray> birth = parts[2].split('.');
        bool secondsOk = false, nanosecondsOk = false;
        if (birth.size() != 2)
            return made;
        birthSeconds = birth[0].toLongLong(&secondsOk);
        birthNanoseconds = birth[1].toUInt(&nanosecondsOk);
        if (!secondsOk || !nanosecondsOk || birthSeconds < 0 || birthNanoseconds >= 1000000000u)
            return made;
    }
    const QByteArray mark = parts[3] == "-" ? QByteArray() : parts[3];
    if (birthSeconds < 0 && mark.isEmpty())
        return made; // nothing that tells this file from one made again in its place
    made.path_ = path;
    made.device_ = dev_t(device);
    made.inode_ = ino_t(inode);
    made.birthSeconds_ = birthSeconds;
    made.birthNanoseconds_ = birthNanoseconds;
    made.mark_ = mark;
    return made;
}

bool TMadeFile::IsOurs() const {
    if (!Made())
        return false;
    TIdentity now;
    // AT_SYMLINK_NOFOLLOW makes a symlink placed at the path fail the Regular check instead of
    // reaching its target.
    if (!identify(AT_FDCWD, path_.constData(), AT_SYMLINK_NOFOLLOW, now))
        return false;
    if (!now.Regular || now.Device != device_ || now.Inode != inode_)
        return false;
    // The open descriptor pins the inode: while it is held, the same inode is the same file.
    if (fd_ >= 0)
        return true;
    if (birthSeconds_ < 0 && mark_.isEmpty())
        return false;
    // Without the descriptor, a known birth time must match to the nanosecond, and a known mark
    // must be read back unchanged.
    if (birthSeconds_ >= 0 &&
        (now.BirthSeconds != birthSeconds_ || now.BirthNanoseconds != birthNanoseconds_))
        return false;
    return mark_.isEmpty() || readMark(path_) == mark_;
}

bool TMadeFile::Remove() const {
    // The file is unlinked only after it has been shown to be the same one that was made.
    return IsOurs() && ::unlink(path_.constData()) == 0;
}

void TMadeFile::Keep() {
    // Taking the mark off lets MarksOf report the kept file as None rather than Unfinished. The
    // path is cleared afterwards, so the object no longer refers to the file.
    if (fd_ >= 0 && !mark_.isEmpty())
        ::fremovexattr(fd_, MarkAttribute);
    Release();
    path_.clear();
}

void TMadeFile::KeepAsPartial() {
    if (fd_ >= 0) {
        ::fsetxattr(fd_, PartialAttribute, "1", 1, 0);
        if (!mark_.isEmpty())
            ::fremovexattr(fd_, MarkAttribute);
    }
    Release();
    path_.clear();
}

TMadeFile::TMarks TMadeFile::MarksOf(const QByteArray& path) {
    char value[64];
    // The mark is checked first, so a file with both attributes counts as Unfinished. ERANGE still
    // means the attribute exists, only longer than 64 bytes.
    if (::lgetxattr(path.constData(), MarkAttribute, value, sizeof value) >= 0 || errno == ERANGE)
        return TMarks::Unfinished;
    if (errno == ENOTSUP || errno == EOPNOTSUPP)
        return TMarks::Unknown;
    if (::lgetxattr(path.constData(), PartialAttribute, value, sizeof value) >= 0 || errno == ERANGE)
        return TMarks::Partial;
    // ENODATA means neither attribute is present. Any other error, such as a missing file, gives
    // Unknown.
    return errno == ENODATA ? TMarks::None : TMarks::Unknown;
}

void TMadeFile::Release() {
    // The link goes before the descriptor is closed. Repeated calls do nothing, because both the
    // path and fd_ are reset.
    RemoveEncoderPath();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void TMadeFile::RemoveEncoderPath() {
    if (encoderPath_.isEmpty())
        return;
    ::unlink(encoderPath_.constData());
    ::rmdir(encoderPath_.left(encoderPath_.lastIndexOf('/')).constData());
    encoderPath_.clear();
}
