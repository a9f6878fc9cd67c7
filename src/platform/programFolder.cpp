#include "platform/programFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QString& overrideFolder() {
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder() {
    QString folder = overrideFolder().isEmpty() ? QCoreApplication::applicationDirPath() : overrideFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

void SetProgramFolderOverride(const QString& folder) {
    overrideFolder() = folder;
}

QString DefaultOutputFolder() {
    const QString beside = ProgramFolder() + QStringLiteral("convert/");
    const QByteArray path = QFile::encodeName(beside);
    struct stat info;
    if (::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        ::access(path.constData(), W_OK | X_OK) == 0)
        return beside;
    QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (videos.isEmpty())
        videos = QDir::homePath(); // never the root of the file system for want of a videos folder
    if (!videos.endsWith(u'/'))
        videos += u'/';
    return videos + QStringLiteral("Quelvid/");
}

QString UserStateFolder() {
    // Qt 6.4 knows no state location: the XDG variable, else its default below the home folder.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/quelvid/");
}
