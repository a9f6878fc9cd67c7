#include "engine/overwriteManager.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

TOverwriteManager* OverwriteManager = nullptr;

namespace {

enum class TLookup { Free, Taken, TooLong };

TLookup lookUp(const QByteArray& path) {
    struct stat info;
    if (::stat(path.constData(), &info) == 0)
        return S_ISDIR(info.st_mode) ? TLookup::Free : TLookup::Taken;
    // A name that cannot even be looked up can never be written either.
    if (errno == ENAMETOOLONG)
        return TLookup::TooLong;
    // A dangling link: writing there would create a file wherever the link points.
    return ::lstat(path.constData(), &info) == 0 ? TLookup::Taken : TLookup::Free;
}

bool taken(const QByteArray& path) {
    return lookUp(path) != TLookup::Free;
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
        if (found == TLookup::Free)
            return result;
        // A name that fits the folder and still cannot be looked up: the whole path is beyond the
        // system's limit, so no name in this folder can be written. The encoder fails on the first
        // one and says why.
        if (found == TLookup::TooLong)
            break;
    }
    return path;
}
