#pragma once

#include <QByteArray>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A chain of folders below `folder` deep enough that its full name is longer than a path may be:
// no one, root included, can open its last folders by name.
inline bool MakeTooDeep(const QByteArray& folder) {
    int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    const QByteArray part(200, 'd');
    for (int depth = 0; fd >= 0 && depth < 25; ++depth) {
        if (::mkdirat(fd, part.constData(), 0755) != 0) {
            ::close(fd);
            return false;
        }
        const int next = ::openat(fd, part.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
    }
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}
