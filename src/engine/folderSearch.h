#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <atomic>

// Whole folders in: the video and sound files below a folder, found the same way for the window and
// for `quelvid --convert`, and where each of them is converted to.

// The extensions of the files that ffmpeg reads, containers and sound files, lower case and without
// the dot, in the order a file dialog's "All Supported Formats" filter lists them: the one table of
// what Quelvid takes, for folders and for the Add dialog alike.
const QStringList& MediaExtensions();
// Of them, the sound files' (the last part of MediaExtensions), for the Add dialog's "Sound files".
const QStringList& SoundExtensions();
// Whether a file's name ends in one of those extensions, in any letter case.
bool IsMediaFileName(QByteArrayView name);
// The extensions as patterns ("*.mp4", ...), for a file dialog's filter.
QStringList PatternsOf(const QStringList& extensions);

// A file found below a folder (or named by itself: then its own folder is the one it was found in).
struct TFoundFile {
    QString Path;               // the file's absolute name, as text of its bytes (pathNames.h)
    qsizetype RelativeStart{0}; // where the part below the searched folder starts in Path

    // The part below the searched folder: "day1/a.mp4".
    QStringView RelativePath() const { return QStringView(Path).sliced(RelativeStart); }
    // Its folder part, with a trailing '/', or empty for a file directly in the searched folder.
    QStringView RelativeFolder() const;
    // A file named by itself, found "in" its own folder.
    static TFoundFile Loose(const QString& path);
};
Q_DECLARE_TYPEINFO(TFoundFile, Q_RELOCATABLE_TYPE);

// A folder below the searched one that could not be read, and why.
struct TFolderProblem {
    QString Folder;
    QString Reason;
};

struct TFolderSearch {
    QList<TFoundFile> Files; // in natural order of their relative paths
    QList<TFolderProblem> Problems;
    bool Cancelled = false; // the search was cancelled: Files and Problems are what it found so far
};

// Watches and steers a search that runs on another thread: how far it has got, and a request to stop.
struct TSearchProgress {
    std::atomic<qint64> FoldersRead{0};
    std::atomic<qint64> FilesFound{0};
    std::atomic<bool> Cancel{false}; // set by the watcher: the search ends after the folder it reads
};

// Finds the regular files with a media extension in `folder` and every folder below it. Names are
// read as bytes and never lose one. Hidden files and folders (a name starting with '.') are passed
// over. Links to files are taken (under the link's own name); links to folders are followed, each
// folder (by device and inode) is read once, so a link loop ends. A folder that cannot be read is
// named in Problems and the rest goes on. Only folders are ever opened (O_DIRECTORY|O_NONBLOCK):
// a FIFO or a device below the folder never blocks the search. The order is natural by relative
// path, folder by folder: "clip2" before "clip10", letter case aside.
// With `progress`, the counts grow as the search goes and a Cancel ends it early (Cancelled).
TFolderSearch SearchFolder(const QString& folder, TSearchProgress* progress = nullptr);

// Natural order of relative paths: runs of digits compare by their value, letter case is ignored
// (a tie is broken by the names as they are), and '/' sorts before every other character, so that a
// folder's files stay together.
bool NaturalPathLess(QStringView a, QStringView b);

// Where each found file is converted to. Beside: the file's own folder. Else the chosen output folder
// (ending in '/'; empty: the default output folder) with the file's relative folder below it, so the
// searched tree is mirrored; a file directly in the searched folder (and a loose file) gets the
// chosen folder itself, empty when that is empty. Equal folders share one text.
QStringList OutputFoldersOf(const QList<TFoundFile>& files, const QString& chosenFolder, bool beside);

// Makes a row's output folder when it is missing and it mirrors the input's folder, as
// OutputFoldersOf makes it: the part of `outputFolder` that does not exist yet must be the last
// folders of the input's own path (".../day1/sub" for "/out/day1/sub/"), the folder above it must
// exist, and the input must be a regular file. Below the default output folder, that folder is made
// first. Any other missing folder (a chosen folder that has gone, a mistyped path) is left missing,
// so the row fails rather than leaving a stray folder tree behind. Names are bytes. Returns whether
// the folder exists afterwards.
bool MakeMirroredOutputFolder(const QByteArray& outputFolder, const QByteArray& input);
