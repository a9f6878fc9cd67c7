#pragma once

#include <QJsonObject>
#include <QString>

// The machine-readable log of a console run: one JSON object per line (JSON Lines), appended as each
// item ends. Each line goes to the file in a single append, so a crash or a second process writing
// to the same file never leaves half a line or mixes two lines.
class TReportFile {
public:
    TReportFile() = default;
    ~TReportFile();
    TReportFile(const TReportFile&) = delete;
    TReportFile& operator=(const TReportFile&) = delete;

    // Opens (creates) the file for appending; false with the reason in *error when it cannot, or when
    // it is not a regular file (a FIFO, socket or device). Never waits: a FIFO without a reader is
    // refused at once.
    bool Open(const QString& path, QString* error);
    bool IsOpen() const { return fd_ >= 0; }
    // Appends the object as one line; false when the file took less than the whole line, with the
    // reason in LastError.
    bool Append(const QJsonObject& object);
    QString LastError() const { return lastError_; }

private:
    int fd_ = -1;
    QString lastError_;
};
