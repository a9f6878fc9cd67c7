#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <unistd.h>

// Looks at processes through /proc, so that tests can prove a child was ended and reaped.

// True while a process with this id exists, zombies included.
inline bool ProcessExists(qint64 pid) {
    return pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// The ids of this test's own child processes, zombies included.
inline QList<qint64> ChildProcesses() {
    QList<qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == qint64(getpid()))
            children << pid;
    }
    return children;
}

// The fields of /proc/<pid>/stat after the name: the state first, then the parent's id, ...
inline QList<QByteArray> ProcessStatFields(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2).split(' ');
}

// A process's state letter ('T' stopped, 'S' sleeping, 'R' running, ...); '?' when it is gone.
inline char ProcessState(qint64 pid) {
    const QList<QByteArray> fields = ProcessStatFields(pid);
    return fields.isEmpty() || fields[0].isEmpty() ? '?' : fields[0][0];
}

// The processes below this test (its children, theirs, ...) whose program is `name`: the encoders
// it started below their guards, say.
inline QList<qint64> DescendantsNamed(const QByteArray& name) {
    QList<qint64> all = ChildProcesses();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (qsizetype i = 0; i < all.size(); ++i)
        for (const QString& entry : entries) {
            const QList<QByteArray> fields = ProcessStatFields(entry.toLongLong());
            if (fields.size() > 1 && fields[1].toLongLong() == all[i])
                all << entry.toLongLong();
        }
    QList<qint64> found;
    for (qint64 pid : all) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            found << pid;
    }
    return found;
}
