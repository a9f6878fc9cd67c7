#pragma once

#include "controls/FlatEditUnit.h"
#include "controls/MyButtonEx.h"
#include "engine/command.h"
#include "items/addForm.h"
#include "platform/dialogSeam.h"
#include "platform/widgets/VirtualStringTree.h"
#include "shell/mainForm.h"

#include "encoderFixture.h"
#include "onNextModal.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// A fresh main window for one test: its own program folder (real encoder unless withEncoder is
// false, two formats, see TEncoderFixture), dialog and desktop seams that answer in advance, a
// settings file of its own (empty unless the test writes it first: SettingsFile()), the window
// shown offscreen.
class TMainWindowFixture {
public:
    explicit TMainWindowFixture(bool show = true, bool withEncoder = true,
                                const QByteArray& settingsContent = QByteArray())
        : Encoder(withEncoder) {
        if (!settingsContent.isNull()) {
            QFile file(SettingsFile());
            if (file.open(QIODevice::WriteOnly))
                file.write(settingsContent);
        }
        TSettingsStore::SetFile(SettingsFile());
        SetDialogs(&Dialogs);
        SetDesktop(&Desktop);
        Open(show);
    }
    ~TMainWindowFixture() {
        Window.reset();
        SetDialogs(nullptr);
        SetDesktop(nullptr);
        TSettingsStore::SetFile(QString());
    }
    TMainWindowFixture(const TMainWindowFixture&) = delete;
    TMainWindowFixture& operator=(const TMainWindowFixture&) = delete;

    QString SettingsFile() const { return settingsDir_.filePath(QStringLiteral("quelvid.conf")); }

    // Closes the window and opens a new one, as the next start of the program would: a new
    // controller that reads the settings file afresh.
    void Restart(bool show = true) {
        Window.reset();
        TSettingsStore::SetFile(SettingsFile());
        Open(show);
    }

    TVirtualStringTree& List() const { return *Window->VirtualStringTree1; }
    TItemNodeData& Row(quint32 index) const { return *List().GetNodeData(List().NodeAt(index)); }

    // Acts on the next modal window as soon as it is open (a modal dialog runs its own loop).
    static void OnNextModal(std::function<void(QWidget*)> act) { ::OnNextModal(std::move(act)); }

    // Adds files as the user does: Add, the file dialog answers with `files`, then OK (or Cancel)
    // in the Add Files dialog, with the format at `format` selected.
    void AddFiles(const QStringList& files, int format = TEncoderFixture::fmtQuick, bool accept = true) {
        Dialogs.OpenFileNamesAnswers << files;
        if (!files.isEmpty())
            OnNextModal([format, accept](QWidget* modal) {
                auto* dialog = qobject_cast<TaddDlg*>(modal);
                QVERIFY(dialog);
                dialog->ComboBox1->setCurrentIndex(format);
                QTest::mouseClick(accept ? dialog->btnOk : dialog->btnCancel, Qt::LeftButton);
            });
        QTest::mouseClick(Window->btnAdd, Qt::LeftButton, {}, QPoint(56, 40));
    }

    TScriptedDialogs Dialogs;
    TScriptedDesktop Desktop;
    TEncoderFixture Encoder;
    std::unique_ptr<TmainDlg> Window;

private:
    void Open(bool show) {
        Window = std::make_unique<TmainDlg>();
        if (show) {
            Window->show();
            if (!QTest::qWaitForWindowExposed(Window.get()))
                qWarning("main window not exposed");
            Window->repaint(); // the picture buttons learn their hit areas when painted
        }
    }

    QTemporaryDir settingsDir_;
};
