#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class QWidget;

// One Quelvid window per user session. A later start hands its files to the running window over a
// local socket in the user's runtime folder and ends; the running window raises itself and opens
// them. The socket and its lock live in a folder only the user can enter.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    enum class THandOver { HandedOver, NoneRunning, Failed };

    explicit TSingleInstance(QString socketPath = DefaultSocketPath());
    ~TSingleInstance() override;

    // Works without an application object. Hands the files (absolute names; none only raises the
    // window) to a running instance. When none runs, this start takes the start-up lock and keeps it
    // until Listen, so that a start racing with it waits and then hands over instead of opening a
    // second window. Failed: a running instance did not take the files; error tells why.
    THandOver HandOver(const QStringList& files, QString* error = nullptr);

    // Needs the application object: from now on later starts reach this one (FilesReceived). A
    // socket left behind by a crashed instance is replaced. Releases the start-up lock. False (with
    // the reason in error) when the socket cannot be made; the program then simply runs on its own.
    bool Listen(QString* error = nullptr);

    // Stops listening and removes the socket; called before the application object goes.
    void Close();

    const QString& SocketPath() const { return socketPath_; }

    // <runtime folder>/org.quelvid.Quelvid-<display> (one window per display), or the same in a
    // per-user private folder in the temp folder when there is no runtime folder. Empty, so every
    // start runs on its own, for windows nobody sees (the offscreen platform) and when no private
    // place can be had.
    static QString DefaultSocketPath();

signals:
    // A later start's files, in its order (empty: it only asked for the window).
    void FilesReceived(const QStringList& files);

private:
    void ReadRequest(QLocalSocket* socket);

    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

// Brings the window to the front and gives it the focus, un-minimising it.
void RaiseWindow(QWidget* window);

// The request a later start sends: a tag, the count, then each name as length and bytes.
QByteArray EncodeHandOver(const QStringList& files);
// Decodes one complete request. Returns false while bytes are missing; sets bad on a malformed or
// oversized request.
bool DecodeHandOver(const QByteArray& bytes, QStringList& files, bool& bad);
