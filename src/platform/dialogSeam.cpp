#include "platform/dialogSeam.h"

#include "platform/stateFile.h"

#include <QHash>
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
    bool OpenUrl(const QUrl&) override { return false; }
    bool ShowFile(const QString&) override { return false; }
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

// The settings are read once, through a vetted copy (platform/stateFile.h): Qt never opens the
// file itself, so a link, a FIFO or a huge file under its name is set aside instead of followed.
// Each change reads the file afresh, changes it and puts it back in one piece.
struct TSettingsFile {
    QString Path; // empty: the user's own file
    bool Loaded = false;
    bool Readable = true;
    QHash<QString, QVariant> Values;

    QString FilePath() const {
        // Organization and application "quelvid", in the XDG config folder as it is now.
        return Path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                    QStringLiteral("/quelvid/quelvid.conf")
                              : Path;
    }
    void Take(TStateSettings& state) {
        Values.clear();
        // A damaged file reads as empty: every value then takes its default.
        Readable = state.Readable();
        if (Readable)
            for (const QString& key : state.Settings().allKeys())
                Values.insert(key, state.Settings().value(key));
        Loaded = true;
    }
    void Load() {
        if (Loaded)
            return;
        TStateSettings state(FilePath(), SettingsFileLimit);
        Take(state);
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
    file.Load();
    return file.Values.value(key);
}

void TSettingsStore::SetValue(const QString& key, const QVariant& value) {
    TSettingsFile& file = settingsFile();
    TStateSettings state(file.FilePath(), SettingsFileLimit);
    // Start afresh rather than keep what could not be read.
    if (!state.Readable())
        state.Settings().clear();
    state.Settings().setValue(key, value);
    // Written at once: the program may be ended by a signal before it would be written otherwise.
    state.Commit();
    file.Take(state);
}

void TSettingsStore::SetFile(const QString& path) {
    TSettingsFile& file = settingsFile();
    file.Path = path;
    file.Loaded = false;
    file.Readable = true;
    file.Values.clear();
}

QString TSettingsStore::FileName() {
    return settingsFile().FilePath();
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
