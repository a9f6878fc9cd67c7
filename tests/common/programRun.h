#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a program to its end, as the media tests run ffmpeg, ffprobe and the program itself: no
// standard input, both outputs kept apart.

inline bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

struct TOutput {
    bool Finished = false;
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// The environment and working folder are the test's own unless given.
inline TOutput run(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                   const QString& folder = QString(), int timeoutMs = 120000) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    TOutput output;
    if (!process.waitForStarted(10000))
        return output;
    output.Finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    output.ExitCode = process.exitCode();
    output.Out = process.readAllStandardOutput();
    output.Err = process.readAllStandardError();
    return output;
}
