#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSettings;

// The files the program keeps its own state in (the settings, what the job planner learned, the
// window's session) are read and written only through here, so that whatever is found under such a
// name cannot hang, exhaust or redirect the program.
//
// Reading takes only a regular file of at most a given size, opened without following a link and
// without blocking. Anything else under the name (a symbolic link, a FIFO, a socket, a device, a
// folder, a file over the size) is never read or written through: it is set aside, renamed beside
// itself to "<name>.damaged-<time>" (the rename moves the name, never what a link points at), and the
// program carries on as if there were no state. Each time, one sentence that names the file and what
// it was becomes a note for the front end to show (TakeStateFileNotes, SetStateFileNoteSink). What
// cannot even be renamed is left alone and not used.
//
// Saving writes a new file beside the name (created exclusively, under an unpredictable name) and
// renames it over the name: whatever was there is replaced, never written through.

// Sizes far above what each file holds in use.
constexpr qint64 SettingsFileLimit = 1 << 20;
constexpr qint64 JobsFileLimit = 1 << 20;
constexpr qint64 LockFileLimit = 4096;
constexpr qint64 OutcomesFileLimit = qint64(512) << 20;
// No limit: the file's own reader bounds what it keeps.
constexpr qint64 AnySize = -1;

enum class TStateCheck {
    Absent,     // nothing under the name
    Regular,    // a regular file within the limit
    SetAside,   // something else, renamed out of the way
    Unusable,   // something else that could not be renamed; left alone
    Unreadable, // a regular file that could not be opened (permissions)
};

// Looks at what is under `path` without opening it; sets aside what is not a regular file of at most
// `limit` bytes (a negative limit: any size).
TStateCheck CheckStateFile(const QString& path, qint64 limit);

// Opens `path` for reading: a descriptor (close-on-exec) of a regular file of at most `limit` bytes,
// or -1, with `check` telling why (set aside when it was something else). The caller closes it.
int OpenStateFile(const QString& path, qint64 limit, TStateCheck* check = nullptr);

// The whole of a state file; empty when there is none (see OpenStateFile). Never more than `limit`
// bytes are read, even from a file that grows meanwhile.
QByteArray ReadStateFile(const QString& path, qint64 limit, TStateCheck* check = nullptr);

// Replaces the file with `content`, written beside it and renamed over the name. False when it could
// not be written; whatever was under the name is then as it was.
bool WriteStateFile(const QString& path, const QByteArray& content);

// A new file beside a state file, written and then renamed over it, for content written in parts or
// by another writer. Discarded unless committed.
class TStateFileWriter {
public:
    explicit TStateFileWriter(const QString& path);
    ~TStateFileWriter();
    TStateFileWriter(const TStateFileWriter&) = delete;
    TStateFileWriter& operator=(const TStateFileWriter&) = delete;

    bool IsOpen() const { return !tempPath_.isEmpty(); }
    // The new file's name, for a writer that writes it by name instead (it exists, empty): Write is
    // of no use from then on, Commit still renames it into place.
    QString NameForWriter();
    bool Write(const QByteArray& bytes);
    // Puts the new file in place (after syncing it to the disk when it was written here).
    bool Commit();

private:
    QString path_;
    QString tempPath_;
    int fd_ = -1;
    bool failed_ = false;
};

// Opens a state file for appending (or afresh, when `truncate`): a descriptor, or -1. What is under
// the name and is not a regular file is set aside first, and a new file is made.
int OpenStateFileForAppend(const QString& path, bool truncate);

// QSettings (INI) over a state file that Qt itself never opens: the file's vetted bytes are copied
// into a private temporary folder, QSettings works on the copy, and Commit puts the copy's bytes in
// place with WriteStateFile. The copy lives only as long as this object.
class TStateSettings {
public:
    TStateSettings(const QString& path, qint64 limit);
    ~TStateSettings();
    TStateSettings(const TStateSettings&) = delete;
    TStateSettings& operator=(const TStateSettings&) = delete;

    QSettings& Settings() { return *settings_; }
    // Whether the file, if there was one, could be read as INI.
    bool Readable() const;
    // Writes the changes to the copy and the copy in place.
    bool Commit();

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> d_;
    QSettings* settings_ = nullptr;
};

// The notes about state files set aside so far, oldest first, taken from the queue.
QStringList TakeStateFileNotes();
// A front end that shows notes as they come (the command line prints them) installs a sink; the notes
// queued so far go to it at once. An empty function queues them again.
void SetStateFileNoteSink(std::function<void(const QString&)> sink);
