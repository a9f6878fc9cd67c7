#include "engine/overwriteManager.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TOverwriteManager* OverwriteManager = nullptr;

namespace {

enum class TLookup { Free, Taken, TooLong };

TLookup lookUp(const QByteArray& path) {
    struct stat info;
    // Anything at all that stands at the name takes it: a file, a folder, a link (even a dangling
    // one, which writing would follow), a FIFO.
    if (::lstat(path.constData(), &info) == 0)
        return TLookup::Taken;
    // A name that cannot even be looked up can never be written either.
    return errno == ENAMETOOLONG ? TLookup::TooLong : TLookup::Free;
}

QByteArray thisHost() {
    static const QByteArray host = QSysInfo::machineHostName().toUtf8();
    return host;
}

// A marker whose holder is a process of this host that no longer runs is left over from a crash.
// Only a small regular file can be a marker of ours: a link, a FIFO, a device or a folder at a
// marker's name is never opened through (nor waited on), and counts as a live marker.
bool markerIsStale(const QByteArray& marker) {
    // Opened by its bytes: the folder's name need not be text. Never blocks, never follows a link.
    const int fd = ::open(marker.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > 4096) {
        ::close(fd);
        return false;
    }
    QByteArray content(4096, '\0');
    const ssize_t got = ::read(fd, content.data(), size_t(content.size()));
    ::close(fd);
    if (got < 0)
        return false;
    content.truncate(got);
    const QList<QByteArray> lines = content.split('\n');
    if (lines.size() < 2 || lines[0] != thisHost())
        return false;
    bool ok = false;
    const pid_t pid = pid_t(lines[1].toLongLong(&ok));
    return ok && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

bool reserved(const QByteArray& path) {
    struct stat info;
    const QByteArray marker = TOverwriteManager::MarkerOf(path);
    if (::lstat(marker.constData(), &info) != 0)
        return false;
    if (!markerIsStale(marker))
        return true;
    ::unlink(marker.constData());
    return false;
}

bool taken(const QByteArray& path) {
    // The marker first: a stale one of a killed run is cleared even where the output now stands.
    const bool held = reserved(path);
    return lookUp(path) != TLookup::Free || held;
}

// The longest file name, in bytes, that the folder's file system takes.
qsizetype nameLimit(const QByteArray& folder) {
    const long limit = ::pathconf(folder.isEmpty() ? "." : folder.constData(), _PC_NAME_MAX);
    return limit > 0 ? qsizetype(limit) : 255;
}

// At most the first `bytes` bytes of UTF-8 text, never ending inside a character.
QByteArray utf8Prefix(const QByteArray& text, qsizetype bytes) {
    if (text.size() <= bytes)
        return text;
    qsizetype end = bytes;
    while (end > 0 && (uchar(text[end]) & 0xC0) == 0x80)
        --end;
    return text.left(end);
}

} // namespace

QByteArray TOverwriteManager::UniqueName(const QByteArray& path) const {
    const qsizetype nameStart = path.lastIndexOf('/') + 1;
    const qsizetype dot = path.lastIndexOf('.');
    const QByteArray extension = dot >= nameStart ? path.mid(dot) : QByteArray();
    const QByteArray folder = path.left(nameStart);
    const qsizetype limit = nameLimit(folder);

    QByteArray result = path;
    while (taken(result)) {
        const qsizetype nameLength = result.size() - nameStart;
        if (nameLength + 2 > limit)
            break;
        result = result.left(result.size() - extension.size()) + "_2" + extension;
    }
    if (!taken(result))
        return result;

    // The "_2" chain has run out of room.
    const QByteArray stem = path.mid(nameStart, path.size() - nameStart - extension.size());
    for (quint64 n = 3; n < 100000000; ++n) {
        const QByteArray suffix = '_' + QByteArray::number(n) + extension;
        if (suffix.size() > limit)
            break; // not even a bare suffix fits: no name can
        result = folder + utf8Prefix(stem, limit - suffix.size()) + suffix;
        const TLookup found = lookUp(result);
        if (found == TLookup::Free && !reserved(result))
            return result;
        // A name that fits the folder and still cannot be looked up: the whole path is beyond the
        // system's limit, so no name in this folder can be written. The encoder fails on the first
        // one and says why.
        if (found == TLookup::TooLong)
            break;
    }
    return path;
}

bool TOverwriteManager::IsReserved(const QByteArray& path) const {
    return reserved(path);
}

QByteArray TOverwriteManager::MarkerOf(const QByteArray& path) {
    const qsizetype nameStart = path.lastIndexOf('/') + 1;
    // A hash of the name, so the marker's own name fits the folder whatever the name's length.
    const QByteArray hash =
        QCryptographicHash::hash(path.mid(nameStart), QCryptographicHash::Sha1).toHex().left(20);
    return path.left(nameStart) + ".quelvid-" + hash + ".reserved";
}

TNameReservation TOverwriteManager::Reserve(const QByteArray& path) const {
    TNameReservation reservation;
    // Each round either holds a name or finds it taken by a conversion that got there first, so a
    // later round looks at a later name; the bound only guards against a folder that lies.
    for (int round = 0; round < 10000; ++round) {
        const QByteArray candidate = UniqueName(path);
        const QByteArray marker = MarkerOf(candidate);
        const int fd = ::open(marker.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST)
                continue; // another conversion reserved it just now
            reservation.path_ = candidate;
            return reservation;
        }
        const QByteArray holder = thisHost() + '\n' + QByteArray::number(qint64(::getpid())) + '\n' +
                                  candidate.mid(candidate.lastIndexOf('/') + 1) + '\n';
        const ssize_t written = ::write(fd, holder.constData(), size_t(holder.size()));
        ::close(fd);
        reservation.path_ = candidate;
        reservation.marker_ = marker;
        if (written != ssize_t(holder.size())) {
            // A folder that takes no more bytes: no hold, and the encoder says why it cannot write.
            reservation.Release();
            return reservation;
        }
        // A conversion that held the name before us may have made its file and let go since.
        if (lookUp(candidate) == TLookup::Free)
            return reservation;
        reservation.Release();
    }
    reservation.path_ = UniqueName(path);
    return reservation;
}

void TNameReservation::Release() {
    if (!marker_.isEmpty())
        ::unlink(marker_.constData());
    marker_.clear();
}
