#include "platform/dialogSeam.h"

#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace {

// Without a desktop (a program that links no widgets, a console front end): messages go to standard
// error, every dialog is cancelled and nothing is opened.
class TConsoleDialogs : public TDialogSeam {
public:
    QStringList GetOpenFileNames(QWidget*, const QString&, const QString&) override { return {}; }
    QString GetOpenFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString GetSaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString BrowseForFolder(QWidget*, const QString&, const QString&) override { return {}; }
    void ShowMessage(QWidget*, const QString& text, const QString& caption, TMessageIcon) override {
        std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    }
};

class TConsoleDesktop : public TDesktopSeam {
public:
    void OpenUrl(const QUrl&) override {}
    void ShowFile(const QString&) override {}
};

TDialogSeam*& defaultSeam() {
    static TConsoleDialogs console;
    static TDialogSeam* seam = &console;
    return seam;
}

TDesktopSeam*& defaultDesktop() {
    static TConsoleDesktop console;
    static TDesktopSeam* seam = &console;
    return seam;
}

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
    return installedSeam() ? *installedSeam() : *defaultSeam();
}

void SetDefaultDialogs(TDialogSeam* seam, TDesktopSeam* desktop) {
    defaultSeam() = seam;
    defaultDesktop() = desktop;
}

void SetDialogs(TDialogSeam* seam) {
    installedSeam() = seam;
}

TDesktopSeam& Desktop() {
    return installedDesktop() ? *installedDesktop() : *defaultDesktop();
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
