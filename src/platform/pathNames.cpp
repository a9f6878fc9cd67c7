/*
 * Maps between file-system byte paths and QString so that names that are not valid UTF-8 survive
 * the round trip. Each byte that does not start a valid sequence becomes one character in
 * U+F780..U+F7FF, and PathToBytes turns those back into the byte. The stat, getcwd, mkdir and
 * readdir wrappers pass paths through these conversions. Display helpers replace the escapes with
 * U+FFFD, and ResolveShownPath maps such a shown path back to a real one.
 */
#include "platform/pathNames.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char16_t EscapeFirst = 0xF780; // stands for the byte 0x80
constexpr char16_t EscapeLast = 0xF7FF;  // stands for the byte 0xFF

bool isEscape(char16_t c) {
    return c >= EscapeFirst && c <= EscapeLast;
}

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there does not start one.
// Overlong forms, surrogates and code points above U+10FFFF are not valid.
int validSequence(const unsigned char* s, qsizetype left) {
    const unsigned char c = s[0];
    if (c < 0x80)
        return 1;
    int length;
    char32_t min;
    char32_t code;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2, min = 0x80, code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3, min = 0x800, code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4, min = 0x10000, code = c & 0x07;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (s[i] & 0x3F);
    }
    // Example: E0 80 80 passes the lead and continuation checks but decodes to 0, below min 0x800,
    // so it is overlong and rejected; C0 80 is already rejected at its lead byte.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    // A name that spells an escape character has its bytes escaped, so that it comes back as itself.
    if (code >= EscapeFirst && code <= EscapeLast)
        return 0;
    return length;
}

bool statPath(const QString& path, struct stat* info) {
    const QByteArray bytes = PathToBytes(path);
    // An empty byte path is never passed to stat; it counts as not existing.
    return !bytes.isEmpty() && ::stat(bytes.constData(), info) == 0;
}

} // namespace

QString PathFromBytes(QByteArrayView bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    // The common case: valid UTF-8 throughout, as QString::fromUtf8 reads it.
    qsizetype at = 0;
    while (at < size) {
        const int length = validSequence(s + at, size - at);
        if (length == 0)
            break;
        at += length;
    }
    // When every sequence is valid, the whole input decodes in one call.
    if (at == size)
        return QString::fromUtf8(bytes);
    QString text = QString::fromUtf8(bytes.first(at));
    while (at < size) {
        const qsizetype start = at;
        int length;
        while (at < size && (length = validSequence(s + at, size - at)) > 0)
            at += length;
        text += QString::fromUtf8(bytes.sliced(start, at - start));
        if (at < size) {
            // Only bytes 0x80 and up reach here, since ASCII is always valid; byte 0xE9 becomes
            // U+F7E9 (0xF780 + 0x69).
            text += QChar(char16_t(EscapeFirst + (s[at] - 0x80)));
            ++at;
        }
    }
    return text;
}

QByteArray PathToBytes(QStringView path) {
    if (!HasStrayBytes(path))
        return path.toUtf8();
    QByteArray bytes;
    // Three bytes per UTF-16 unit is the most UTF-8 needs, and an escape yields only one.
    bytes.reserve(path.size() * 3);
    qsizetype start = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        if (!isEscape(c))
            continue;
        bytes += path.sliced(start, i - start).toUtf8();
        bytes += char(0x80 + (c - EscapeFirst));
        start = i + 1;
    }
    bytes += path.sliced(start).toUtf8();
    return bytes;
}

bool HasStrayBytes(QStringView path) {
    for (QChar c : path)
        if (isEscape(c.unicode()))
            return true;
    return false;
}

QString PathForDisplay(const QString& path) {
    if (!HasStrayBytes(path))
        return path;
    QString shown = path;
    for (QChar& c : shown)
        if (isEscape(c.unicode()))
            c = QChar::ReplacementCharacter;
    return shown;
}

bool PathExists(const QString& path) {
    struct stat info;
    return statPath(path, &info);
}

bool PathIsDir(const QString& path) {
    struct stat info;
    return statPath(path, &info) && S_ISDIR(info.st_mode);
}

bool PathIsFile(const QString& path) {
    struct stat info;
    return statPath(path, &info) && S_ISREG(info.st_mode);
}

QString CurrentFolder() {
    QByteArray here(4096, '\0');
    // getcwd fails with ERANGE when the buffer is too small, so the buffer doubles from 4096 until
    // the path fits; any other error falls back to Qt's current path.
    while (!::getcwd(here.data(), size_t(here.size()))) {
        if (errno != ERANGE)
            return QDir::currentPath();
        here.resize(here.size() * 2);
    }
    // Cut at the terminating NUL, since the buffer is larger than the path.
    here.truncate(qsizetype(qstrlen(here.constData())));
    return PathFromBytes(here);
}

int MakeFolderPath(const QByteArray& path) {
    // Creates each prefix that ends before a slash, then the whole path: for /a/b/c it tries /a,
    // then /a/b, then /a/b/c. A prefix that exists already is fine.
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.first(slash);
        if (!part.isEmpty() && ::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return errno;
        if (slash < 0)
            return 0;
    }
}

QString AbsolutePath(const QString& path) {
    return QDir::cleanPath(path.startsWith(u'/') ? path : CurrentFolder() + u'/' + path);
}

QUrl LocalFileUrl(const QString& path) {
    // Not cleaned: a folder's trailing slash stays.
    const QString absolute = path.startsWith(u'/') ? path : CurrentFolder() + u'/' + path;
    // Percent-encoding every byte except '/' keeps stray bytes intact in the URL.
    return QUrl::fromEncoded("file://" + PathToBytes(absolute).toPercentEncoding("/"), QUrl::StrictMode);
}

QString PathOfUrl(const QUrl& url) {
    if (!url.isLocalFile())
        return QString();
    // The path is taken fully encoded and decoded to bytes, so escaped bytes map back through
    // PathFromBytes.
    return PathFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QStringList FolderEntries(const QString& folder) {
    QStringList names;
    DIR* dir = ::opendir(PathToBytes(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name != "." && name != "..")
            names << PathFromBytes(name);
    }
    ::closedir(dir);
    return names;
}

QString ResolveShownPath(const QString& shown) {
    // Only an absolute path that does not exist and holds U+FFFD is worth resolving; any other
    // comes back unchanged.
    if (shown.isEmpty() || PathExists(shown) || !shown.contains(QChar::ReplacementCharacter) ||
        !shown.startsWith(u'/'))
        return shown;
    const QStringList parts = shown.split(u'/', Qt::SkipEmptyParts);
    QString resolved;
    for (const QString& part : parts) {
        QString next = resolved + u'/' + part;
        if (!PathExists(next) && part.contains(QChar::ReplacementCharacter)) {
            QString match;
            int matches = 0;
            for (const QString& entry : FolderEntries(resolved.isEmpty() ? QStringLiteral("/") : resolved)) {
                // As Qt showed it: its own decoding of the entry's bytes.
                if (QFile::decodeName(PathToBytes(entry)) == part) {
                    match = entry;
                    ++matches;
                }
            }
            // Exactly one entry of the folder must decode, as Qt decodes it, to the shown
            // component; none or several leave the whole path unresolved.
            if (matches != 1)
                return shown;
            next = resolved + u'/' + match;
        }
        resolved = next;
    }
    return resolved.isEmpty() ? shown : resolved;
}
