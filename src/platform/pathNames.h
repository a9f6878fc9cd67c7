#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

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

// The name of an argument as the program was given it (argv).
inline QString ArgumentPath(const char* argument) {
    return PathFromBytes(QByteArrayView(argument));
}

// File-system questions about such a name (Qt's own file classes would look for the UTF-8 spelling
// of the escape characters instead). Symbolic links are followed.
bool PathExists(const QString& path);
bool PathIsDir(const QString& path);
bool PathIsFile(const QString& path);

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
