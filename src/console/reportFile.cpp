#include "console/reportFile.h"

#include "platform/pathNames.h"
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

TReportFile::~TReportFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool TReportFile::Open(const QString& path, QString* error) {
    const QByteArray name = PathToBytes(path);
    fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0 && error)
        *error = QCoreApplication::translate("Texts", "Cannot create file \"%1\". %2")
                     .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return fd_ >= 0;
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
    return written == ssize_t(line.size());
}
