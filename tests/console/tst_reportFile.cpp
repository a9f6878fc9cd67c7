// The report of `quelvid --convert` opens only a regular file, and never waits to do so.

#include "console/reportFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class tst_reportFile : public QObject {
    Q_OBJECT
private slots:
    void open_data();
    void open();
};

void tst_reportFile::open_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");

    // Each row names what is placed at the report path before Open, whether Open must succeed, and
    // a substring that the error text must contain when it fails.
    QTest::addRow("new file") << "new" << true << QString();
    QTest::addRow("existing file") << "file" << true << QString();
    // With no reader, a plain write-only open of a FIFO would block, so the one-second limit after
    // Open also catches a wait.
    QTest::addRow("FIFO without a reader") << "fifo" << false << "is not a regular file";
    // With a reader present, opening the FIFO would not block, so only the check on the file type
    // can refuse it.
    QTest::addRow("FIFO with a reader") << "fifo with reader" << false << "is not a regular file";
    QTest::addRow("socket") << "socket" << false << "is not a regular file";
    QTest::addRow("folder") << "folder" << false << "Cannot create file";
}

void tst_reportFile::open() {
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    // Each row gets a fresh temporary folder, so in the "new" row nothing exists at the path.
    QTemporaryDir dir;
    const QString path = dir.filePath("report");
    const QByteArray name = QFile::encodeName(path);
    int reader = -1, listener = -1;
    if (kind == "file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{}\n") == 3);
    } else if (kind.startsWith("fifo")) {
        QVERIFY(::mkfifo(name.constData(), 0644) == 0);
        if (kind == "fifo with reader")
            QVERIFY((reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) >= 0);
    } else if (kind == "socket") {
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // Strict less-than leaves room for the terminating zero, which the zero-initialised
        // address already holds.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        // Binding creates the socket node at the path; no listen is needed for Open to meet it.
        QVERIFY(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    }

    QElapsedTimer clock;
    clock.start();
    TReportFile report;
    QString error;
    QCOMPARE(report.Open(path, &error), opens);
    QVERIFY2(clock.elapsed() < 1000, "waits");
    QCOMPARE(report.IsOpen(), opens);
    if (opens) {
        QVERIFY(report.Append(QJsonObject{{"status", "converted"}}));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // endsWith accepts the appended row whether or not the existing file's earlier "{}\n" line
        // was kept.
        QVERIFY(written.readAll().endsWith("{\"status\":\"converted\"}\n"));
    } else {
        QVERIFY2(error.contains(message), qPrintable(error));
    }
    // The reader stays open until here, so the FIFO has a reader throughout Open.
    if (reader >= 0)
        ::close(reader);
    if (listener >= 0)
        ::close(listener);
}

QTEST_GUILESS_MAIN(tst_reportFile)
#include "tst_reportFile.moc"
