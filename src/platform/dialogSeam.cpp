#include "platform/dialogSeam.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString PickedFolderKey = QStringLiteral("dialogs/pickedFolder");

class TQtDialogs : public TDialogSeam {
public:
    QStringList GetOpenFileNames(QWidget* owner, const QString& filter,
                                 const QString& initialFolder) override {
        return QFileDialog::getOpenFileNames(owner, QString(), initialFolder, VclFilterToQt(filter));
    }
    QString GetOpenFileName(QWidget* owner, const QString& filter, const QString& initialFolder) override {
        // Any typed name is taken: the caller says "Cannot open file" for one that does not exist.
        QFileDialog dialog(owner, QString(), initialFolder, VclFilterToQt(filter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }
    QString GetSaveFileName(QWidget* owner, const QString& filter, const QString& initialFolder) override {
        return QFileDialog::getSaveFileName(owner, QString(), initialFolder, VclFilterToQt(filter), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
    QString BrowseForFolder(QWidget* owner, const QString& title, const QString& initialFolder) override {
        const QString start =
            initialFolder.isEmpty() ? TSettingsStore::Value(PickedFolderKey).toString() : initialFolder;
        const QString folder =
            QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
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
        box.exec();
    }
};

class TQtDesktop : public TDesktopSeam {
public:
    void OpenUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }
    void ShowFile(const QString& path) override {
        const QString service = QStringLiteral("org.freedesktop.FileManager1");
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
        if (names && (names->isServiceRegistered(service).value() ||
                      names->activatableServiceNames().value().contains(service))) {
            QDBusMessage call =
                QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/FileManager1"),
                                               service, QStringLiteral("ShowItems"));
            call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
            // Not waited for: a slow file manager must not freeze the window.
            if (bus.send(call))
                return;
        }
        OpenUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    }
};

TDialogSeam*& installedSeam() {
    static TDialogSeam* seam = nullptr;
    return seam;
}

TDesktopSeam*& installedDesktop() {
    static TDesktopSeam* seam = nullptr;
    return seam;
}

template <typename T> T takeFirstOr(QList<T>& answers, T fallback) {
    return answers.isEmpty() ? fallback : answers.takeFirst();
}

struct TSettingsFile {
    QString Path; // empty: the user's own file
    std::unique_ptr<QSettings> Settings;
    bool Readable = true;

    QSettings& Get() {
        if (!Settings) {
            // Organization and application "quelvid", in the XDG config folder as it is now (QSettings
            // would keep the folder it saw first for the life of the process).
            const QString path =
                Path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                     QStringLiteral("/quelvid/quelvid.conf")
                               : Path;
            Settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
            // A damaged file reads as empty: every value then takes its default.
            Readable = Settings->status() == QSettings::NoError;
        }
        return *Settings;
    }
};

TSettingsFile& settingsFile() {
    static TSettingsFile file;
    return file;
}

} // namespace

TDialogSeam& Dialogs() {
    static TQtDialogs real;
    return installedSeam() ? *installedSeam() : real;
}

void SetDialogs(TDialogSeam* seam) {
    installedSeam() = seam;
}

TDesktopSeam& Desktop() {
    static TQtDesktop real;
    return installedDesktop() ? *installedDesktop() : real;
}

void SetDesktop(TDesktopSeam* seam) {
    installedDesktop() = seam;
}

QVariant TSettingsStore::Value(const QString& key) {
    TSettingsFile& file = settingsFile();
    QSettings& settings = file.Get();
    return file.Readable ? settings.value(key) : QVariant();
}

void TSettingsStore::SetValue(const QString& key, const QVariant& value) {
    TSettingsFile& file = settingsFile();
    QSettings& settings = file.Get();
    if (!file.Readable) {
        // Start afresh rather than keep what could not be read.
        settings.clear();
        file.Readable = true;
    }
    settings.setValue(key, value);
    // Written at once: the program may be ended by a signal before QSettings would write it.
    settings.sync();
}

void TSettingsStore::SetFile(const QString& path) {
    TSettingsFile& file = settingsFile();
    file.Settings.reset();
    file.Path = path;
    file.Readable = true;
}

QString TSettingsStore::FileName() {
    return settingsFile().Get().fileName();
}

QString VclFilterToQt(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        if (patterns == QStringLiteral("*.*"))
            patterns = QStringLiteral("*");
        // A description that already shows its patterns ("List (*.rfl)") keeps them once.
        const QString description = parts[i];
        entries << (description.contains(u'(') ? description.left(description.indexOf(u'(')).trimmed()
                                               : description) +
                       QStringLiteral(" (") + patterns + u')';
    }
    return entries.join(QStringLiteral(";;"));
}

QStringList TScriptedDialogs::GetOpenFileNames(QWidget*, const QString& filter,
                                               const QString& initialFolder) {
    ++DialogsOpened;
    Filters << filter;
    InitialFolders << initialFolder;
    return takeFirstOr(OpenFileNamesAnswers, QStringList());
}

QString TScriptedDialogs::GetOpenFileName(QWidget*, const QString& filter, const QString& initialFolder) {
    ++DialogsOpened;
    Filters << filter;
    InitialFolders << initialFolder;
    return takeFirstOr(OpenFileNameAnswers, QString());
}

QString TScriptedDialogs::GetSaveFileName(QWidget*, const QString& filter, const QString& initialFolder) {
    ++DialogsOpened;
    Filters << filter;
    InitialFolders << initialFolder;
    return takeFirstOr(SaveFileNameAnswers, QString());
}

QString TScriptedDialogs::BrowseForFolder(QWidget*, const QString&, const QString& initialFolder) {
    ++DialogsOpened;
    InitialFolders << initialFolder;
    return takeFirstOr(FolderAnswers, QString());
}

void TScriptedDialogs::ShowMessage(QWidget*, const QString& text, const QString& caption, TMessageIcon icon) {
    Messages.append({text, caption, icon});
}
