/*
 * Walks a folder tree depth first with an explicit stack of steps, reading each folder through
 * POSIX calls so that names stay bytes, and keeping only regular files with a media extension and
 * subfolders. Each folder's entries are sorted by naturalCompare on their own part and pushed in
 * reverse, so files come off the stack in natural order of their relative paths. A set of device
 * and inode pairs keeps a folder from being read twice. OutputFoldersOf maps the found files to
 * output folders, and MakeMirroredOutputFolder creates only those missing folders that repeat the
 * tail of the input's own path.
 */
#include "engine/folderSearch.h"

#include "platform/pathNames.h"
#include "platform/programFolder.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// ASCII takes the fast path, where only A–Z are lowered by adding 32. Everything else goes through
// Qt's Unicode case folding.
char32_t folded(char16_t c) {
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? c + 32 : c;
    return QChar::toCaseFolded(char32_t(c));
}

// <0, 0, >0 as a sorts before, with or after b; letter case aside.
int naturalCompare(QStringView a, QStringView b) {
    // Example: "clip2" against "clip10" gives equal letters, then the digit runs "2" and "10". The
    // shorter run is the smaller value, so the result is -1.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char16_t ca = a[i].unicode();
        const char16_t cb = b[j].unicode();
        if (isDigit(ca) && isDigit(cb)) {
            qsizetype si = i, sj = j;
            // Leading zeros are skipped, so "007" and "7" compare equal here. NaturalPathLess then
            // breaks the tie.
            while (si < a.size() && a[si] == u'0')
                ++si;
            while (sj < b.size() && b[sj] == u'0')
                ++sj;
            qsizetype ei = si, ej = sj;
            while (ei < a.size() && isDigit(a[ei].unicode()))
                ++ei;
            while (ej < b.size() && isDigit(b[ej].unicode()))
                ++ej;
            // Comparing the lengths of the zero-stripped runs orders them by value without
            // converting them. A run of any length therefore cannot overflow.
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            // For runs of equal length, the first differing digit decides.
            for (qsizetype k = 0; k < ei - si; ++k)
                if (a[si + k] != b[sj + k])
                    return a[si + k] < b[sj + k] ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        // Identical code units skip folding. The '/' checks apply only when exactly one side has
        // the slash.
        if (ca != cb) {
            // The end of a folder's name sorts first, so that "a/x" comes before "a b".
            if (ca == u'/')
                return -1;
            if (cb == u'/')
                return 1;
            const char32_t fa = folded(ca);
            const char32_t fb = folded(cb);
            if (fa != fb)
                return fa < fb ? -1 : 1;
        }
        ++i;
        ++j;
    }
    // When one name is a prefix of the other, the shorter one sorts first.
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

// A name met in a folder, and a step of the walk: a file to list, or a folder to read next. Path is
// the whole name's text (a folder's ends in '/'); a folder also keeps its bytes, to be opened by.
struct TStep {
    QString Path;
    QByteArray Bytes;
    bool Folder = false;
};

// A folder's text and an entry's name, in one allocation where the name is plain ASCII (most are).
QString joined(const QString& folder, QByteArrayView name) {
    // A byte below 0x80 maps to the same code unit in Latin-1, so QLatin1String copies such a name
    // exactly.
    const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii)
        return folder + PathFromBytes(name);
    QString path;
    path.reserve(folder.size() + name.size() + 1);
    path += folder;
    path += QLatin1String(name.data(), name.size());
    return path;
}

} // namespace

const QStringList& SoundExtensions() {
    static const QStringList extensions{"mp3", "m4a",  "aac", "wav", "flac", "opus", "oga", "wma",
                                        "ac3", "eac3", "dts", "mka", "aiff", "aif",  "au",  "caf",
                                        "amr", "ape",  "wv",  "mpc", "tta",  "spx",  "mp2"};
    return extensions;
}

const QStringList& MediaExtensions() {
    static const QStringList extensions =
        QStringList{// containers
                    "mp4", "m4v", "mov", "mkv", "webm", "avi",  "wmv",  "asf",  "flv",  "f4v", "mpg", "mpeg",
                    "mpe", "m2v", "mpv", "vob", "ts",   "mts",  "m2ts", "3gp",  "3g2",  "ogv", "ogg", "ogx",
                    "dv",  "mxf", "nut", "rm",  "rmvb", "divx", "xvid", "h264", "hevc", "y4m", "gif"} +
        SoundExtensions();
    return extensions;
}

QStringList PatternsOf(const QStringList& extensions) {
    QStringList patterns;
    patterns.reserve(extensions.size());
    for (const QString& extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    return patterns;
}

bool IsMediaFileName(QByteArrayView name) {
    // The set is built once, from the Latin-1 bytes of the lower-case extension table.
    static const QSet<QByteArray> known = [] {
        QSet<QByteArray> set;
        for (const QString& extension : MediaExtensions())
            set.insert(extension.toLatin1());
        return set;
    }();
    const qsizetype dot = name.lastIndexOf('.');
    // The check refuses a name with no dot, a trailing dot, or an extension longer than the 8-byte
    // buffer. Example: "a.MP4" has dot 1 and length 3, lowers to "mp4", and is found.
    if (dot < 0 || name.size() - dot - 1 > 8 || dot == name.size() - 1)
        return false;
    char lower[8];
    const qsizetype length = name.size() - dot - 1;
    for (qsizetype i = 0; i < length; ++i) {
        const char c = name[dot + 1 + i];
        lower[i] = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
    }
    // fromRawData wraps the stack buffer without copying it. The buffer outlives the contains
    // call.
    return known.contains(QByteArray::fromRawData(lower, length));
}

QStringView TFoundFile::RelativeFolder() const {
    const QStringView relative = RelativePath();
    // lastIndexOf gives -1 when there is no slash, so first(0) is empty. "day1/a.mp4" gives 5,
    // which yields "day1/".
    return relative.first(relative.lastIndexOf(u'/') + 1);
}

TFoundFile TFoundFile::Loose(const QString& path) {
    // The relative part starts after the last slash, so RelativePath is the bare name and
    // RelativeFolder is empty.
    return TFoundFile{path, path.lastIndexOf(u'/') + 1};
}

bool NaturalPathLess(QStringView a, QStringView b) {
    const int order = naturalCompare(a, b);
    // A tie is broken by plain comparison, so only identical strings are equivalent and std::sort
    // gets a strict order.
    return order != 0 ? order < 0 : a < b;
}

TFolderSearch SearchFolder(const QString& folder, TSearchProgress* progress) {
    TFolderSearch result;
    QString rootText = AbsolutePath(folder);
    if (!rootText.endsWith(u'/'))
        rootText += u'/';
    // Every file shares this offset as its RelativeStart, since all paths begin with rootText.
    const qsizetype rootSize = rootText.size();
    // Every folder read so far: a link back up (or to a folder read already) is not read again.
    std::set<std::pair<dev_t, ino_t>> seen;
    std::vector<TStep> steps{TStep{rootText, PathToBytes(rootText), true}};
    std::vector<TStep> entries;
    while (!steps.empty()) {
        // Taking from the back makes the walk depth first.
        TStep step = std::move(steps.back());
        steps.pop_back();
        if (!step.Folder) {
            result.Files.append(TFoundFile{std::move(step.Path), rootSize});
            continue;
        }
        if (progress) {
            // Cancel is only looked at before a folder is read, so the folder being read is
            // finished first.
            if (progress->Cancel.load(std::memory_order_relaxed)) {
                result.Cancelled = true;
                break;
            }
            progress->FoldersRead.fetch_add(1, std::memory_order_relaxed);
        }
        const auto problem = [&](int error) {
            // The trailing '/' is dropped for display, but the root "/" is kept whole.
            QString shown = step.Path;
            if (shown.size() > 1)
                shown.chop(1);
            result.Problems.append(TFolderProblem{shown, errorText(error)});
        };
        // Never a FIFO or a device: only a folder opens, and without waiting.
        const int fd = ::open(step.Bytes.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            problem(errno);
            continue;
        }
        struct stat info;
        if (::fstat(fd, &info) != 0) {
            problem(errno);
            ::close(fd);
            continue;
        }
        // A folder met again is skipped quietly, not reported. Its identity comes from fstat on
        // the open descriptor.
        if (!seen.insert({info.st_dev, info.st_ino}).second) {
            ::close(fd);
            continue;
        }
        // On success the DIR owns fd and closedir closes it. On failure fd is closed by hand.
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            problem(errno);
            ::close(fd);
            continue;
        }
        entries.clear();
        // readdir returns null both at the end and on error. Only errno tells them apart, so it is
        // cleared before the loop and after each entry, since fstatat can set it.
        errno = 0;
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArrayView name(entry->d_name);
            // Hidden names, and "." and "..".
            if (name.startsWith('.')) {
                errno = 0;
                continue;
            }
            unsigned char type = entry->d_type;
            // fstatat with flags 0 follows links. A link to a folder becomes DT_DIR under the
            // link's own name, and a file system that reports DT_UNKNOWN is resolved the same way.
            if (type == DT_LNK || type == DT_UNKNOWN) {
                struct stat target;
                if (::fstatat(::dirfd(dir), entry->d_name, &target, 0) != 0)
                    type = DT_UNKNOWN; // a link that leads nowhere
                else
                    type = S_ISREG(target.st_mode) ? DT_REG : S_ISDIR(target.st_mode) ? DT_DIR : DT_UNKNOWN;
            }
            if (type == DT_REG && IsMediaFileName(name)) {
                // A file step is never opened, so it needs no bytes.
                entries.push_back(TStep{joined(step.Path, name), QByteArray(), false});
                if (progress)
                    progress->FilesFound.fetch_add(1, std::memory_order_relaxed);
            } else if (type == DT_DIR)
                entries.push_back(
                    TStep{joined(step.Path, name) + u'/', step.Bytes + name.toByteArray() + '/', true});
            errno = 0;
        }
        // Entries read before the error are still kept.
        if (errno != 0)
            problem(errno);
        ::closedir(dir);
        // A folder's own names in natural order, each followed by what lies below it: the walk lists
        // the files in natural order of their relative paths.
        const qsizetype from = step.Path.size();
        // Every entry shares the folder's prefix, so only the part after it is compared. Folder
        // paths end in '/', which sorts before any other character.
        std::sort(entries.begin(), entries.end(), [from](const TStep& a, const TStep& b) {
            return NaturalPathLess(QStringView(a.Path).sliced(from), QStringView(b.Path).sliced(from));
        });
        // Pushing in reverse makes the first entry pop first. A subfolder's contents land on top
        // of its later siblings, so they come out before those siblings.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            steps.push_back(std::move(*entry));
    }
    return result;
}

QStringList OutputFoldersOf(const QList<TFoundFile>& files, const QString& chosenFolder, bool beside) {
    QString chosen = chosenFolder;
    if (!chosen.isEmpty() && !chosen.endsWith(u'/'))
        chosen += u'/';
    QStringList folders;
    folders.reserve(files.size());
    QString lastKey;
    QString lastFolder;
    bool haveLast = false;
    for (const TFoundFile& file : files) {
        // With beside, the key is the absolute folder; otherwise it is the relative folder. Files
        // arrive grouped by folder, so neighbours with the same key reuse one folder text.
        const QStringView key =
            beside ? QStringView(file.Path).first(file.Path.lastIndexOf(u'/') + 1) : file.RelativeFolder();
        if (!haveLast || key != lastKey) {
            lastKey = key.toString();
            if (beside)
                lastFolder = lastKey;
            else if (key.isEmpty())
                lastFolder = chosen;
            else
                lastFolder = (chosen.isEmpty() ? DefaultOutputFolder() : chosen) + lastKey;
            haveLast = true;
        }
        folders.append(lastFolder);
    }
    return folders;
}

bool MakeMirroredOutputFolder(const QByteArray& outputFolder, const QByteArray& input) {
    QByteArray folder = outputFolder;
    // Trailing slashes are removed, but a lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    struct stat info;
    // The call short-circuits: an empty name is false, and an existing name is accepted only if it
    // is a folder.
    if (folder.isEmpty() || ::stat(folder.constData(), &info) == 0)
        return !folder.isEmpty() && S_ISDIR(info.st_mode);
    // Only an absolute folder is created, and only for an input that is a regular file.
    if (!folder.startsWith('/') || ::stat(input.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // The default output folder is the program's own to make.
    const QString defaultFolder = DefaultOutputFolder();
    if ((folder + '/').startsWith(PathToBytes(defaultFolder)))
        QDir().mkpath(defaultFolder);
    // The nearest folder above that exists, and the parts missing below it.
    QByteArray existing = folder;
    QList<QByteArray> missing;
    // Example: for "/out/day1/sub" with "/out" existing, missing becomes ["day1","sub"] and
    // existing becomes "/out".
    while (true) {
        const qsizetype slash = existing.lastIndexOf('/');
        const QByteArray part = existing.mid(slash + 1);
        // An empty part (from "//"), "." or ".." stops the whole attempt.
        if (part.isEmpty() || part == "." || part == "..")
            return false;
        missing.prepend(part);
        // When the slash is at index 0, truncating to 1 keeps "/" rather than an empty name.
        existing.truncate(slash > 0 ? slash : 1);
        if (::stat(existing.constData(), &info) == 0)
            break;
        if (existing == "/")
            return false;
    }
    if (!S_ISDIR(info.st_mode))
        return false;
    // What is missing must mirror the last folders of the input's own path.
    const QByteArray inputFolder = input.left(input.lastIndexOf('/'));
    // Example: the input "/v/day1/sub/a.mp4" has the folder "/v/day1/sub", which ends in
    // "/day1/sub", so the folder is made.
    if (!inputFolder.endsWith('/' + missing.join('/')))
        return false;
    MakeFolderPath(folder);
    // Success is judged by checking the folder afterwards, not by MakeFolderPath's own result.
    return ::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}
