/*
 * Tests TSingleInstance, which lets a later start of the program pass its file names over a
 * Unix-domain socket to an instance already running. EncodeHandOver and DecodeHandOver are checked
 * on their own: names must round-trip, a cut-off request must read as incomplete, and malformed
 * bytes must read as damaged. Each live test follows the same order. A TSingleInstance calls
 * HandOver, gets NoneRunning and then calls Listen, while later starts run HandOver on threads of
 * their own. A QSignalSpy on FilesReceived records what the listener took. init gives every test a
 * fresh temporary folder, so sockets never meet across tests.
 */
#include "platform/pathNames.h"
#include "shell/singleInstance.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using THandOver = TSingleInstance::THandOver;

class tst_singleInstance : public QObject {
    Q_OBJECT
private slots:
    void init();
    void request_data();
    void request();
    void damagedRequest_data();
    void damagedRequest();
    void noneRunning();
    void handOver_data();
    void handOver();
    void staleSocketReplaced();
    void socketIsPrivate();
    void racingStartWaitsForTheFirst();
    void defaultSocketPath_data();
    void defaultSocketPath();
    void raiseUnminimizes();

private:
    // Runs HandOver in a thread of its own, as a later start runs it in its own process: the
    // running instance answers on this thread's event loop meanwhile.
    static std::future<THandOver> handOverLater(const QString& socket, const QStringList& files) {
        // The async launch policy forces a real thread. The lambda copies socket and files, so the
        // thread holds nothing owned by the caller.
        return std::async(std::launch::async, [socket, files] {
            TSingleInstance later(socket);
            return later.HandOver(files);
        });
    }
    static bool ready(const std::future<THandOver>& result) {
        // A zero timeout polls without blocking, so the QTRY loops keep running this thread's
        // events while waiting.
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // Held by pointer so init can replace it before each test. Destroying the old folder removes
    // it with any socket left inside.
    std::unique_ptr<QTemporaryDir> FFolder;
    QString FSocket;
};

void tst_singleInstance::init() {
    FFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(FFolder->isValid());
    // Every live test uses this path; only one test's folder exists at a time.
    FSocket = FFolder->filePath(QStringLiteral("org.quelvid.Quelvid"));
}

void tst_singleInstance::request_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addRow("none (raise only)") << QStringList{};
    QTest::addRow("one") << QStringList{"/home/u/clip.mp4"};
    QTest::addRow("order kept") << QStringList{"/b.rfl", "/a.mp4", "/c.rfl"};
    // Quotes, a newline, shell characters and leading or trailing spaces must all pass through
    // unchanged.
    QTest::addRow("awkward names") << QStringList{QString::fromUtf8("/v/片 \"x\"\n$y;`z`.mp4"), "/v/ a "};
    // PathFromBytes builds a name that is not valid UTF-8, to show the wire keeps raw bytes.
    QTest::addRow("a name that is not UTF-8") << QStringList{PathFromBytes("/v/caf\xe9 \x93x\x94.avi")};
}

void tst_singleInstance::request() {
    QFETCH(QStringList, files);
    const QByteArray bytes = EncodeHandOver(files);
    QStringList decoded;
    // Starting at true shows that a successful decode clears the flag.
    bool bad = true;
    QVERIFY(DecodeHandOver(bytes, decoded, bad));
    QVERIFY(!bad);
    QCOMPARE(decoded, files);
    // On the wire every name is its own bytes.
    for (const QString& file : files)
        QVERIFY(bytes.contains(PathToBytes(file)));
    // Any shorter prefix is only incomplete, never damaged.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        // Every length from 0 up to one byte short must fail with bad still false. The message
        // names the failing length.
        QVERIFY2(!DecodeHandOver(bytes.left(n), decoded, bad), qPrintable(QString::number(n)));
        QVERIFY(!bad);
    }
}

void tst_singleInstance::damagedRequest_data() {
    QTest::addColumn<QByteArray>("bytes");
    // A valid one-name request, used to build the trailing-bytes row.
    QByteArray good = EncodeHandOver({"/a.mp4"});
    QTest::addRow("wrong tag") << QByteArray("HTTP/1.1 GET /\r\n\r\n");
    QTest::addRow("trailing bytes") << good + "x";
    // A count or name length near the top of its range must be judged damaged at once, not waited
    // on as incomplete.
    QTest::addRow("huge count") << QByteArray::fromHex("51564c31ffffffff");
    QTest::addRow("huge name") << QByteArray::fromHex("51564c3100000001fffffff0");
}

void tst_singleInstance::damagedRequest() {
    QFETCH(QByteArray, bytes);
    QStringList decoded;
    // Starting at false shows that the decoder sets the flag itself.
    bool bad = false;
    QVERIFY(!DecodeHandOver(bytes, decoded, bad));
    QVERIFY(bad);
    // A failed decode leaves no partial list behind.
    QVERIFY(decoded.isEmpty());
}

void tst_singleInstance::noneRunning() {
    TSingleInstance first(FSocket);
    // With no listener on the path, HandOver reports NoneRunning, after which this instance can
    // take the socket.
    QCOMPARE(first.HandOver({"/a.mp4"}), THandOver::NoneRunning);
    QVERIFY(first.Listen());
}

void tst_singleInstance::handOver_data() {
    // Hand-over uses the same names as the wire-format rows.
    request_data();
}

void tst_singleInstance::handOver() {
    QFETCH(QStringList, files);
    TSingleInstance running(FSocket);
    QCOMPARE(running.HandOver({}), THandOver::NoneRunning);
    QVERIFY(running.Listen());
    QSignalSpy received(&running, &TSingleInstance::FilesReceived);

    auto result = handOverLater(FSocket, files);
    // QTRY keeps processing events, which the listener on this thread needs in order to answer the
    // later start's thread.
    QTRY_VERIFY_WITH_TIMEOUT(ready(result), 15000);
    QCOMPARE(result.get(), THandOver::HandedOver);
    // The signal can come after the sender's result, so its count is awaited too.
    QTRY_COMPARE(received.size(), 1);
    // First emission, first argument: the file list.
    QCOMPARE(received.at(0).at(0).toStringList(), files);

    // The window keeps answering: a third start is taken as well.
    auto again = handOverLater(FSocket, {"/again.mp4"});
    QTRY_VERIFY_WITH_TIMEOUT(ready(again), 15000);
    QCOMPARE(again.get(), THandOver::HandedOver);
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(received.at(1).at(0).toStringList(), QStringList{"/again.mp4"});
}

void tst_singleInstance::staleSocketReplaced() {
    // What a crashed instance leaves: a socket file that nobody listens on.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(FSocket);
    // qstrncpy cuts the path to fit sun_path and keeps it null-terminated.
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(FSocket));

    TSingleInstance next(FSocket);
    // A socket file with no listener does not count as a running instance, and Listen must succeed
    // despite the leftover file.
    QCOMPARE(next.HandOver({"/a.mp4"}), THandOver::NoneRunning);
    QVERIFY(next.Listen());
    QSignalSpy received(&next, &TSingleInstance::FilesReceived);
    auto result = handOverLater(FSocket, {"/b.mp4"});
    QTRY_VERIFY_WITH_TIMEOUT(ready(result), 15000);
    QCOMPARE(result.get(), THandOver::HandedOver);
    QTRY_COMPARE(received.size(), 1);
}

void tst_singleInstance::socketIsPrivate() {
    TSingleInstance running(FSocket);
    QCOMPARE(running.HandOver({}), THandOver::NoneRunning);
    QVERIFY(running.Listen());
    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(FSocket).constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    // Neither group nor others may hold any permission bit on the socket.
    QCOMPARE(info.st_mode & 077, 0u);
    running.Close();
    // Close removes the socket file.
    QVERIFY(!QFileInfo::exists(FSocket));
}

void tst_singleInstance::racingStartWaitsForTheFirst() {
    // The first start found nobody and is still setting up its window; a second start that comes
    // now must wait for it and hand over, not open a second window.
    TSingleInstance first(FSocket);
    QCOMPARE(first.HandOver({}), THandOver::NoneRunning);
    QSignalSpy received(&first, &TSingleInstance::FilesReceived);
    auto second = handOverLater(FSocket, {"/second.mp4"});
    // Checked right away: the second start cannot have finished, because nothing listens yet.
    QVERIFY(!ready(second));
    QVERIFY(first.Listen());
    // The second start must still hand over once Listen is up, so it has to wait rather than give
    // up.
    QTRY_VERIFY_WITH_TIMEOUT(ready(second), 20000);
    QCOMPARE(second.get(), THandOver::HandedOver);
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toStringList(), QStringList{"/second.mp4"});
}

void tst_singleInstance::defaultSocketPath_data() {
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QString>("name");
    // A ":" in the display name becomes "_", so ":7" yields the suffix "-_7".
    QTest::addRow("X display") << QByteArray("xcb") << QByteArray(":7") << QByteArray()
                               << "org.quelvid.Quelvid-_7";
    // WAYLAND_DISPLAY is used over DISPLAY when both are set.
    QTest::addRow("Wayland display first")
        << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << "org.quelvid.Quelvid-wayland-0";
    QTest::addRow("no display") << QByteArray() << QByteArray() << QByteArray() << "org.quelvid.Quelvid";
    // The offscreen platform yields an empty path, so no instance is shared.
    QTest::addRow("offscreen windows are never shared")
        << QByteArray("offscreen") << QByteArray(":7") << QByteArray() << QString();
}

void tst_singleInstance::defaultSocketPath() {
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QString, name);
    // The four variables are saved first and restored afterwards, so later tests see the original
    // environment.
    const char* names[] = {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    QList<QByteArray> saved;
    for (const char* variable : names)
        saved.append(qgetenv(variable));
    // The temporary folder is made owner-only before it serves as XDG_RUNTIME_DIR.
    QVERIFY(QFile::setPermissions(FFolder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray values[] = {QFile::encodeName(FFolder->path()), platform, display, wayland};
    for (int i = 0; i < 4; ++i)
        values[i].isEmpty() ? qunsetenv(names[i]) : qputenv(names[i], values[i]);
    const QString path = TSingleInstance::DefaultSocketPath();
    for (int i = 0; i < 4; ++i)
        saved[i].isEmpty() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
    QCOMPARE(path, name.isEmpty() ? QString() : FFolder->path() + u'/' + name);
}

void tst_singleInstance::raiseUnminimizes() {
    QWidget window;
    window.resize(200, 100);
    window.showMinimized();
    // A minimized window must end up visible with the minimized state cleared.
    RaiseWindow(&window);
    QVERIFY(window.isVisible());
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
}

// A full application object is needed here for QWidget and for the event loop that the socket
// listener answers on.
QTEST_MAIN(tst_singleInstance)
#include "tst_singleInstance.moc"
