#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Something other than a small file of the program's own under a state file's name, for the tests
// that hold the program to leaving it alone:
//   "link"     a symbolic link to `outside`, a file elsewhere (made with OutsideContent)
//   "fifo"     a FIFO that nobody writes
//   "folder"   a folder holding a file
//   "garbage"  a small regular file of binary garbage (1 KiB: within every state file's limit)
//   "huge"     a sparse regular file of 1 GiB
//   "device"   a character device with the null device's numbers, made in the test's own folder
//              (root only; never a link to a real device)
// False when it could not be made (the device, without root).
namespace HostileFile {

inline const QByteArray OutsideContent = "[outside]\nkept=as it was\n";

inline QByteArray Garbage() {
    QByteArray bytes;
    for (int i = 0; i < 1024; ++i)
        bytes += char((i * 131 + 7) % 256);
    return bytes + "\n[a\x00=\xff\n=\n[[[\n";
}

inline bool Make(const QString& kind, const QString& path, const QString& outside) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("link")) {
        QFile file(outside);
        if (!file.exists() && (!file.open(QIODevice::WriteOnly) || file.write(OutsideContent) < 0))
            return false;
        file.close();
        return ::symlink(QFile::encodeName(outside).constData(), name.constData()) == 0;
    }
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("folder")) {
        QFile inside(path + QStringLiteral("/inside"));
        return ::mkdir(name.constData(), 0700) == 0 && inside.open(QIODevice::WriteOnly);
    }
    if (kind == QLatin1String("garbage")) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(Garbage()) > 0;
    }
    if (kind == QLatin1String("huge")) {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        const bool made = fd >= 0 && ::ftruncate(fd, off_t(1) << 30) == 0;
        if (fd >= 0)
            ::close(fd);
        return made;
    }
    if (kind == QLatin1String("device"))
        return ::geteuid() == 0 && ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    return false;
}

inline QByteArray ReadOutside(const QString& outside) {
    QFile file(outside);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace HostileFile
