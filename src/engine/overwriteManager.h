#pragma once

#include <QByteArray>
#include <utility>

// An output name held for one conversion, so that no other conversion (in this process or another
// one, on this machine or on another one writing into the same shared folder) picks it. It is a
// small hidden file beside the name (".quelvid-<hash>.reserved", made with O_EXCL, which is atomic
// even on NFS) that names the holder's host and process; it goes when the reservation is released
// or destroyed. One left by a process that died on this host counts as free again.
class TNameReservation {
public:
    TNameReservation() = default;
    ~TNameReservation() { Release(); }
    TNameReservation(TNameReservation&& other) noexcept
        : path_(std::move(other.path_)), marker_(std::exchange(other.marker_, QByteArray())) {}
    TNameReservation& operator=(TNameReservation&& other) noexcept {
        if (this != &other) {
            Release();
            path_ = std::move(other.path_);
            marker_ = std::exchange(other.marker_, QByteArray());
        }
        return *this;
    }
    TNameReservation(const TNameReservation&) = delete;
    TNameReservation& operator=(const TNameReservation&) = delete;

    // The output path held (or, when the folder takes no marker, chosen without a hold).
    const QByteArray& Path() const { return path_; }
    bool Held() const { return !marker_.isEmpty(); }
    void Release();

private:
    friend class TOverwriteManager;
    QByteArray path_;
    QByteArray marker_;
};

// Finds a free name for an output file, so that a conversion never replaces an existing file.
class TOverwriteManager {
public:
    // The path itself when nothing stands there; otherwise "_2" is inserted before the extension
    // (the text from the last dot of the file name on) until the name is free: clip.mp4,
    // clip_2.mp4, clip_2_2.mp4, ... Any entry of that name counts as taken (a file, a folder, a
    // link, even a dangling one), and so does a name too long to be looked up.
    // Once the next "_2" would make the name longer than the folder's file system allows, the
    // smallest free clip_N.mp4 with N from 3 is taken instead, the stem shortened (at a character
    // boundary) when even that would not fit.
    // A name that another conversion has reserved (see TNameReservation) counts as taken too, and so
    // does one whose marker's name holds anything but a regular file. A marker left by a process of
    // this host that has died is removed wherever it is met, also beside an output that exists.
    QByteArray UniqueName(const QByteArray& path) const;
    // The name UniqueName gives, reserved until the returned object is released: nothing stands
    // there when this returns, and no other conversion will pick it meanwhile. A folder where no
    // marker can be made (not writable, missing) gives UniqueName's answer without a hold; the
    // encoder then fails there and says why.
    TNameReservation Reserve(const QByteArray& path) const;

    // Whether another conversion (here or in another process) holds the name now.
    bool IsReserved(const QByteArray& path) const;

    // The marker file that reserves a path.
    static QByteArray MarkerOf(const QByteArray& path);
};

// The program's one instance; the batch driver creates and frees it.
extern TOverwriteManager* OverwriteManager;
