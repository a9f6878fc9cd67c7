#include "platform/widgets/desktopSeams.h"

#include "platform/dialogSeam.h"
#include "platform/nearestFolder.h"
#include "platform/pathNames.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const QString PickedFolderKey = QStringLiteral("dialogs/pickedFolder");

// Qt's file dialogs show a name's stray bytes (a Latin-1 name) as U+FFFD and hand back that text;
// what they hand back is led to the file again.
QStringList resolved(QStringList shown) {
    for (QString& name : shown)
        name = ResolveShownPath(name);
    return shown;
}

class TQtDialogs : public TDialogSeam {
public:
    QStringList GetOpenFileNames(QWidget* owner, const QString& filter,
                                 const QString& initialFolder) override {
        return resolved(
            QFileDialog::getOpenFileNames(owner, QString(), initialFolder, VclFilterToQt(filter)));
    }
    QString GetOpenFileName(QWidget* owner, const QString& filter, const QString& initialFolder) override {
        // Any typed name is taken: the caller says "Cannot open file" for one that does not exist.
        QFileDialog dialog(owner, QString(), initialFolder, VclFilterToQt(filter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return ResolveShownPath(dialog.selectedFiles().constFirst());
    }
    QString GetSaveFileName(QWidget* owner, const QString& filter, const QString& initialFolder) override {
        return ResolveShownPath(QFileDialog::getSaveFileName(owner, QString(), initialFolder,
                                                             VclFilterToQt(filter), nullptr,
                                                             QFileDialog::DontConfirmOverwrite));
    }
    QString BrowseForFolder(QWidget* owner, const QString& title, const QString& initialFolder) override {
        // A folder that has gone since (a removed project, an unplugged disk) starts the picker in
        // the nearest folder that is still there.
        const QString start = NearestExistingFolder(
            initialFolder.isEmpty() ? TSettingsStore::Value(PickedFolderKey).toString() : initialFolder);
        const QString folder = ResolveShownPath(
            QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly));
        if (!folder.isEmpty())
            TSettingsStore::SetValue(PickedFolderKey, folder);
        return folder;
    }
    void ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                     TMessageIcon icon) override {
        const QMessageBox::Icon qtIcon = icon == miInformation ? QMessageBox::Information
                                         : icon == miWarning   ? QMessageBox::Warning
                                                               : QMessageBox::Critical;
        QMessageBox box(qtIcon, caption, text, QMessageBox::Ok, owner);
        // A name or an address in a message can be copied from it.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box.exec();
    }
};

class TQtDesktop : public TDesktopSeam {
public:
    bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
    bool ShowFile(const QString& path) override {
        const QString service = QStringLiteral("org.freedesktop.FileManager1");
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
        if (names && (names->isServiceRegistered(service).value() ||
                      names->activatableServiceNames().value().contains(service))) {
            QDBusMessage call =
                QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/FileManager1"),
                                               service, QStringLiteral("ShowItems"));
            call << QStringList{LocalFileUrl(path).toString(QUrl::FullyEncoded)} << QString();
            // Not waited for: a slow file manager must not freeze the window.
            if (bus.send(call))
                return true;
        }
        return OpenUrl(LocalFileUrl(QFileInfo(path).absolutePath()));
    }
};

} // namespace

void UseDesktopSeams() {
    static TQtDialogs dialogs;
    static TQtDesktop desktop;
    SetDefaultDialogs(&dialogs, &desktop);
}
