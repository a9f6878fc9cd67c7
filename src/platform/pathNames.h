#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>
#include <utility>

// File names are bytes. Most are UTF-8, but old archives, Windows shares and old FAT or NTFS mounts
// hold names in Latin-1 and other code pages, and such a name must survive every way through the
// program: its text, a list file, the encoder's command line, and back to the same bytes.
//
// Every conversion between a file name's bytes and its text goes through here. Valid UTF-8 becomes
// the same text as QString::fromUtf8 makes. A byte that is not part of valid UTF-8 becomes one
// character of the private-use range U+F780..U+F7FF (byte 0x80 + n becomes U+F780 + n): characters
// that XML can hold, so a list file keeps the name. A name whose UTF-8 spells one of those very
// characters has those bytes escaped too, so the mapping is reversible both ways.

// The text of a file name's bytes.
QString PathFromBytes(QByteArrayView bytes);
// The bytes of a file name's text: the same as QString::toUtf8 except for escaped bytes.
QByteArray PathToBytes(QStringView path);
// The name as a person reads it: an escaped byte shows as U+FFFD, the replacement character.
QString PathForDisplay(const QString& path);
// Whether the name holds any byte that is not text.
bool HasStrayBytes(QStringView path);

// A file name as a value: its bytes, which is what the file system knows it by, with explicit
// conversions to the program's text of it (the mapping above), to what a person is shown, and to the
// way a list file writes it (the UTF-8 of its text). Conversions happen here and nowhere else.
class TFileName {
public:
    TFileName() = default;
    static TFileName FromBytes(QByteArray bytes) {
        TFileName name;
        name.bytes_ = std::move(bytes);
        return name;
    }
    static TFileName FromText(QStringView text) { return FromBytes(PathToBytes(text)); }
    // A name as a list file (or the list of new rows) writes it.
    static TFileName FromListText(QByteArrayView utf8) { return FromText(QString::fromUtf8(utf8)); }

    const QByteArray& Bytes() const { return bytes_; }
    QString Text() const { return PathFromBytes(bytes_); }
    QByteArray ListText() const { return Text().toUtf8(); }
    QString Display() const { return PathForDisplay(Text()); }
    bool IsEmpty() const { return bytes_.isEmpty(); }
    // A folder's name ends in '/': one is appended unless the name is empty or ends in one already.
    TFileName AsFolder() const {
        return bytes_.isEmpty() || bytes_.endsWith('/') ? *this : FromBytes(bytes_ + '/');
    }
    friend bool operator==(const TFileName& a, const TFileName& b) { return a.bytes_ == b.bytes_; }

private:
    QByteArray bytes_;
};

// The name of an argument as the program was given it (argv).
inline QString ArgumentPath(const char* argument) {
    return PathFromBytes(QByteArrayView(argument));
}

// File-system questions about such a name (Qt's own file classes would look for the UTF-8 spelling
// of the escape characters instead). Symbolic links are followed.
bool PathExists(const QString& path);
bool PathIsDir(const QString& path);
bool PathIsFile(const QString& path);

// Makes the folder `path` (bytes) and every missing folder above it, as `mkdir -p` does: 0, or the
// errno of the part that could not be made.
int MakeFolderPath(const QByteArray& path);

// The current folder, taken as bytes.
QString CurrentFolder();

// The absolute form of a path, against the current folder (taken as bytes), "." and ".." parts as
// QDir::cleanPath leaves them.
QString AbsolutePath(const QString& path);

// A file URL that names the file's own bytes (percent-encoded where they are not text), and the way
// back from a URL, a dropped file's say.
QUrl LocalFileUrl(const QString& path);
QString PathOfUrl(const QUrl& url);

// The names of a folder's entries, as text of their bytes; empty when it cannot be read.
QStringList FolderEntries(const QString& folder);

// A name that a Qt file dialog returned. Qt turns a byte that is not text into U+FFFD, so such a name
// no longer leads to its file; each part of the path that does not exist is looked up among its
// folder's entries as Qt would show them, and taken when exactly one entry matches. A name that exists
// is returned as it is.
QString ResolveShownPath(const QString& shown);
