/*
 * Opens a report file for appending and writes each JSON object as one compact line in a single
 * write call. Open turns away anything that is not a regular file. Opening non-blocking makes a
 * FIFO with no reader fail at once with ENXIO instead of waiting, and fstat then rejects FIFOs
 * that have a reader, sockets and devices. Blocking mode is restored before the descriptor is
 * kept. Append retries only when a signal interrupts the write, and keeps the reason for any
 * failed or short write in lastError_.
 */
#include "console/reportFile.h"

#include "platform/pathNames.h"
#include <QCoreApplication>
#include <QJsonDocument>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shared by the ENXIO case in Open (a FIFO with no reader) and the fstat check, so both refusals
// read the same.
QString notAFile(const QString& path) {
    return QCoreApplication::translate("Console",
                                       "the report \"%1\" is not a regular file (a FIFO, socket or device); "
                                       "give the name of a file")
        .arg(PathForDisplay(path));
}

} // namespace

TReportFile::~TReportFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool TReportFile::Open(const QString& path, QString* error) {
    const QByteArray name = PathToBytes(path);
    // O_NONBLOCK: opening a FIFO without a reader would wait for one for ever.
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    struct stat status = {};
    if (fd < 0) {
        if (error)
            *error = errno == ENXIO
                         ? notAFile(path)
                         : QCoreApplication::translate("Texts", "Cannot create file \"%1\". %2")
                               .arg(PathForDisplay(path), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        if (error)
            *error = notAFile(path);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    return true;
}

bool TReportFile::Append(const QJsonObject& object) {
    if (fd_ < 0)
        return false;
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    // One write of the whole line: with O_APPEND the kernel places it at the end as a unit.
    ssize_t written;
    do
        written = ::write(fd_, line.constData(), size_t(line.size()));
    while (written < 0 && errno == EINTR);
    // A short count is a failure as well: the rest of the line is not written, and a second write
    // could let another process's line in between.
    if (written == ssize_t(line.size()))
        return true;
    lastError_ = written < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                             : QCoreApplication::translate("Console", "it took only part of a line");
    return false;
}
