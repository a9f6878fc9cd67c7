#include "shell/singleInstance.h"

#include "platform/pathNames.h"
#include "platform/stateFile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <cctype>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr quint32 RequestTag = 0x51564c31; // "QVL1"
constexpr quint32 MaxFiles = 1000000;
constexpr qint64 MaxRequestBytes = 256 * 1024 * 1024;
constexpr char Reply = 'K';
constexpr int ConnectTimeoutMs = 2000;
// The running window answers from its event loop, which long work (a huge list import) can hold up.
constexpr int ReplyTimeoutMs = 30000;
constexpr int SilentClientMs = 10000;
constexpr int LockTimeoutMs = 15000;

// A folder that only this user can enter: created with mode 0700 when missing, refused when it is a
// link, someone else's, or open to others.
bool PrivateFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 077) == 0;
}

} // namespace

QByteArray EncodeHandOver(const QStringList& files) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << RequestTag << quint32(files.size());
    for (const QString& file : files) {
        const QByteArray name = PathToBytes(file); // the name's own bytes, whatever they are
        out << quint32(name.size());
        out.writeRawData(name.constData(), int(name.size()));
    }
    return bytes;
}

bool DecodeHandOver(const QByteArray& bytes, QStringList& files, bool& bad) {
    bad = false;
    files.clear();
    if (bytes.size() > MaxRequestBytes) {
        bad = true;
        return false;
    }
    qsizetype at = 0;
    auto word = [&](quint32& value) {
        if (bytes.size() - at < 4)
            return false;
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + at);
        value = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
        at += 4;
        return true;
    };
    quint32 tag = 0, count = 0;
    if (!word(tag))
        return false;
    if (tag != RequestTag) {
        bad = true;
        return false;
    }
    if (!word(count))
        return false;
    if (count > MaxFiles) {
        bad = true;
        return false;
    }
    QStringList decoded;
    for (quint32 i = 0; i < count; ++i) {
        quint32 length = 0;
        if (!word(length))
            return false;
        if (length > MaxRequestBytes) {
            bad = true;
            return false;
        }
        if (bytes.size() - at < qsizetype(length))
            return false;
        decoded.append(PathFromBytes(QByteArrayView(bytes).sliced(at, length)));
        at += length;
    }
    if (at != bytes.size()) {
        bad = true;
        return false;
    }
    files = decoded;
    return true;
}

TSingleInstance::TSingleInstance(QString socketPath) : socketPath_(std::move(socketPath)) {}

TSingleInstance::~TSingleInstance() {
    Close();
}

void TSingleInstance::Close() {
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    lock_.reset();
}

QString TSingleInstance::DefaultSocketPath() {
    // Windows nobody can see are never shared: each such start keeps its own.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return {};
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !PrivateFolder(folder)) {
        folder = QDir::tempPath() + QStringLiteral("/quelvid-%1").arg(::geteuid());
        if (!PrivateFolder(folder))
            return {};
    }
    // One window per display: a start on another display (a second seat, a virtual X server) has a
    // window of its own.
    QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    QString name = QStringLiteral("org.quelvid.Quelvid");
    if (!display.isEmpty()) {
        name += u'-';
        for (const char c : display)
            name += QChar::fromLatin1(
                std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' ? c : '_');
    }
    return folder + u'/' + name;
}

TSingleInstance::THandOver TSingleInstance::HandOver(const QStringList& files, QString* error) {
    if (socketPath_.isEmpty())
        return THandOver::NoneRunning;
    if (!lock_) {
        // QLockFile reads a lock it did not make, through a link and blocking on a FIFO: anything
        // but a small file under the name is set aside first.
        CheckStateFile(socketPath_ + QStringLiteral(".lock"), LockFileLimit);
        lock_ = std::make_unique<QLockFile>(socketPath_ + QStringLiteral(".lock"));
        // A holder that is alive is starting up and will listen shortly; one that has died leaves
        // a lock that QLockFile sees through.
        if (!lock_->tryLock(LockTimeoutMs))
            lock_.reset();
    }
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(ConnectTimeoutMs))
        return THandOver::NoneRunning;
    // Someone answers: the window belongs to them, so this start does not keep the lock.
    lock_.reset();
    socket.write(EncodeHandOver(files));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(ReplyTimeoutMs))
            break;
    while (socket.bytesAvailable() < 1 && socket.state() == QLocalSocket::ConnectedState)
        if (!socket.waitForReadyRead(ReplyTimeoutMs))
            break;
    char answer = 0;
    if (socket.read(&answer, 1) == 1 && answer == Reply) {
        socket.disconnectFromServer();
        return THandOver::HandedOver;
    }
    if (error)
        *error = QCoreApplication::translate("TSingleInstance",
                                             "the running Quelvid window did not take the files (%1)")
                     .arg(socket.errorString());
    return THandOver::Failed;
}

bool TSingleInstance::Listen(QString* error) {
    if (socketPath_.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("TSingleInstance", "no private folder for the socket");
        return false;
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    bool listening = server_->listen(socketPath_);
    if (!listening && server_->serverError() == QAbstractSocket::AddressInUseError) {
        // Nobody answered on it a moment ago (HandOver), so it is left over from a crash.
        QLocalServer::removeServer(socketPath_);
        listening = server_->listen(socketPath_);
    }
    lock_.reset();
    if (!listening) {
        if (error)
            *error = server_->errorString();
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
            // A client that connects and says nothing is dropped after a while.
            QTimer::singleShot(SilentClientMs, socket, [socket] { socket->abort(); });
            ReadRequest(socket);
        }
    });
    return true;
}

void TSingleInstance::ReadRequest(QLocalSocket* socket) {
    QByteArray buffer = socket->property("request").toByteArray() + socket->readAll();
    QStringList files;
    bool bad = false;
    if (!DecodeHandOver(buffer, files, bad)) {
        if (bad)
            socket->abort();
        else
            socket->setProperty("request", buffer);
        return;
    }
    socket->setProperty("request", QVariant());
    socket->write(&Reply, 1);
    socket->flush();
    socket->disconnectFromServer();
    emit FilesReceived(files);
}

void RaiseWindow(QWidget* window) {
    if (!window)
        return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
