#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <memory>

class QSettings;
class QWidget;

// Every modal window the program opens on behalf of a command (file dialogs, the folder picker,
// message boxes) goes through this seam, so that tests can answer in advance and never block.
class TDialogSeam {
public:
    enum TMessageIcon { miInformation, miWarning, miCritical };

    virtual ~TDialogSeam() = default;

    // Filters are given in the program's own form "Desc|*.a;*.b|All Files|*.*".
    // An empty result means the user cancelled. The dialogs start in initialFolder when one is given.
    virtual QStringList GetOpenFileNames(QWidget* owner, const QString& filter,
                                         const QString& initialFolder = QString()) = 0;
    // One file; a typed name that does not exist is accepted too (the caller reports it).
    virtual QString GetOpenFileName(QWidget* owner, const QString& filter,
                                    const QString& initialFolder = QString()) = 0;
    // No default extension and no overwrite confirmation.
    virtual QString GetSaveFileName(QWidget* owner, const QString& filter,
                                    const QString& initialFolder = QString()) = 0;
    // With no initial folder the picker starts in the folder picked last time.
    virtual QString BrowseForFolder(QWidget* owner, const QString& title, const QString& initialFolder) = 0;
    // Modal message box with an OK button.
    virtual void ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                             TMessageIcon icon) = 0;
};

// The seam in force: the one a test installed, else the program's default. A program with a
// desktop makes the real Qt dialogs its default (UseDesktopSeams in platform/widgets/desktopSeams.h);
// without one, messages go to standard error and every dialog is cancelled.
TDialogSeam& Dialogs();
// Installs a seam (not owned); nullptr restores the real dialogs.
void SetDialogs(TDialogSeam* seam);

// "Desc|*.a;*.b|All Files|*.*" -> "Desc (*.a *.b);;All Files (*)".
QString VclFilterToQt(const QString& filter);

// A seam for tests: answers are queued in advance, messages are recorded.
class TScriptedDialogs : public TDialogSeam {
public:
    struct TShownMessage {
        QString Text;
        QString Caption;
        TMessageIcon Icon;
    };

    QList<QStringList> OpenFileNamesAnswers;
    QStringList OpenFileNameAnswers;
    QStringList SaveFileNameAnswers;
    QStringList FolderAnswers;
    QList<TShownMessage> Messages;
    QStringList Filters;        // every filter a file dialog was opened with, in order
    QStringList InitialFolders; // the folder every file dialog and folder picker started in, in order
    int DialogsOpened = 0;      // file dialogs and folder pickers opened

    QStringList GetOpenFileNames(QWidget* owner, const QString& filter,
                                 const QString& initialFolder) override;
    QString GetOpenFileName(QWidget* owner, const QString& filter, const QString& initialFolder) override;
    QString GetSaveFileName(QWidget* owner, const QString& filter, const QString& initialFolder) override;
    QString BrowseForFolder(QWidget* owner, const QString& title, const QString& initialFolder) override;
    void ShowMessage(QWidget* owner, const QString& text, const QString& caption, TMessageIcon icon) override;
};

// What the program hands to the desktop: folders and web pages to open, a file to show in the file
// manager. Tests install their own and record the requests.
class TDesktopSeam {
public:
    virtual ~TDesktopSeam() = default;
    // Opens a web page or a local folder with the user's default program. False when no program
    // could be started for it (the caller says so).
    virtual bool OpenUrl(const QUrl& url) = 0;
    // Shows the file selected in its folder where the file manager offers that (the freedesktop
    // FileManager1 interface on the session bus), else opens the folder. False as for OpenUrl.
    virtual bool ShowFile(const QString& path) = 0;
};

TDesktopSeam& Desktop();
// The defaults behind Dialogs() and Desktop() when no test installed its own (neither owned).
void SetDefaultDialogs(TDialogSeam* seam, TDesktopSeam* desktop);
// Installs a seam (not owned); nullptr restores the real desktop.
void SetDesktop(TDesktopSeam* seam);

class TScriptedDesktop : public TDesktopSeam {
public:
    QList<QUrl> OpenedUrls;
    QStringList ShownFiles;
    bool CanOpen = true; // false: as a machine where no program opens folders or pages
    bool OpenUrl(const QUrl& url) override {
        OpenedUrls << url;
        return CanOpen;
    }
    bool ShowFile(const QString& path) override {
        ShownFiles << path;
        return CanOpen;
    }
};

// What the program remembers between runs: the folders its dialogs were last used in and the Add
// Files dialog's last choice. Kept in QSettings (organization and application "quelvid", INI file in
// the XDG config folder). A missing or unreadable file reads as empty, so every value falls back to
// its default.
class TSettingsStore {
public:
    // Empty when the key has never been written or the file could not be read.
    static QVariant Value(const QString& key);
    static void SetValue(const QString& key, const QVariant& value);
    // Tests point the store at a file of their own; an empty path restores the user's file.
    static void SetFile(const QString& path);
    static QString FileName();
};
