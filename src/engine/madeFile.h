#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <sys/types.h>

// An output file that a conversion of this program made, with the proof of it. The file is created
// exclusively (never through a link, and never where anything stands) before the encoder writes into
// it, and what identifies it is recorded at that moment: its device and inode, its birth time where
// the file system keeps one, and a random mark in an extended attribute where the file system takes
// one. While the conversion runs the file stays open, so its inode cannot be freed and given to
// another file.
//
// Nothing but such a file is ever removed by a conversion: the failure path, a stop whose partial
// output is no use, and crash recovery (which gets the record from the session's journal) all ask
// IsOurs first. A file that stands at the name but is not the one made (removed and made again by
// another program, renamed over it, a folder, a link) is left alone.
class TMadeFile {
public:
    TMadeFile() = default;
    ~TMadeFile();
    TMadeFile(TMadeFile&& other) noexcept;
    TMadeFile& operator=(TMadeFile&& other) noexcept;
    TMadeFile(const TMadeFile&) = delete;
    TMadeFile& operator=(const TMadeFile&) = delete;

    // Creates an empty file at `path`, exclusively. An empty object (Made() false) when it cannot be
    // made; `error` then holds the errno (EEXIST when anything stands there, a dangling link too).
    static TMadeFile Create(const QByteArray& path, int* error = nullptr);
    // The proof as recorded in a journal (see Record), for a file made by an earlier session. Empty
    // when the record is not one.
    static TMadeFile FromRecord(const QByteArray& path, QByteArrayView record);

    bool Made() const { return !path_.isEmpty(); }
    const QByteArray& Path() const { return path_; }
    // The name the encoder is given for the file: a link in a private folder of this process (mode
    // 0700, which nobody else can write into) that bears the output's own file name, so the encoder
    // picks its format from the extension, and leads to the very file made through this process's
    // descriptor of it. Whatever becomes of the name in the output folder meanwhile (removed, a file
    // renamed over it), the encoder writes only into the file made. Empty when no such link could be
    // made (the encoder is then given Path).
    const QByteArray& EncoderPath() const { return encoderPath_; }
    // The proof in one word without tabs or spaces: device, inode, birth time and mark.
    QByteArray Record() const;

    // Whether what stands at the path now is the very file that was made: a regular file with the
    // recorded device and inode, and the recorded birth time and mark where they were recorded. A
    // proof from a record that holds neither a birth time nor a mark proves nothing.
    bool IsOurs() const;
    // Removes the file when IsOurs; true when it was removed.
    bool Remove() const;
    // The file stays as the conversion's output: its mark goes, and the descriptor is closed.
    void Keep();
    // The file stays as what a stopped conversion left: its mark says so from now on.
    void KeepAsPartial();

    // The marks a file carries: none (a finished conversion's, or any other program's file), a
    // conversion's that has not finished (it runs, or it was cut off), a kept partial output; or
    // unknown where the file system keeps no extended attributes.
    enum class TMarks { None, Unfinished, Partial, Unknown };
    static TMarks MarksOf(const QByteArray& path);
    // Closes the descriptor that holds the file; the proof stays (birth time and mark).
    void Release();

private:
    void RemoveEncoderPath();

    QByteArray path_;
    QByteArray encoderPath_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    qint64 birthSeconds_ = -1; // -1: the file system keeps no birth time
    quint32 birthNanoseconds_ = 0;
    QByteArray mark_; // empty: the file system takes no extended attribute
};
