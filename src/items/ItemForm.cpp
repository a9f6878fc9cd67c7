#include "items/ItemForm.h"

#include "controls/FlatEditUnit.h"
#include "controls/MyButtonEx.h"
#include "controls/MyListBox.h"
#include "items/BrowseFolder.h"
#include "items/_consts.h"
#include "platform/pathNames.h"
#include "platform/widgets/clipboardSeam.h"

#include <QToolButton>

TItemDlg::TItemDlg(QWidget* owner) : TFileDlgForm(owner, tr("Item Property")) {
    // Left of the panel's edge, apart from OK and Cancel: it acts on the panel, not on the dialog.
    btnCopyDetails = MakeButton(tr("Copy &details"), 9, 496);
    btnCopyDetails->hide();
    // Left to right: before Cancel and OK.
    setTabOrder(btDirectory, btnCopyDetails);
    setTabOrder(btnCopyDetails, btnCancel);
    connect(btnCopyDetails, &TMyButtonEx::Click, this, [this] { btnCopyDetailsClick(); });
}

void TItemDlg::ShowItem(const TItemData& item, qint32 status) {
    const QByteArray fileName = PathToBytes(item.FileName);
    MyListBox1->addItem(PathForDisplay(item.FileName));

    itemFormat_ = item.FormatIndex;
    if (item.FormatIndex >= 0 && item.FormatIndex < ComboBox1->count()) {
        ComboBox1->setCurrentIndex(item.FormatIndex);
    } else {
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setPlaceholderText(tr("(format %1 is not in the format list)").arg(item.FormatIndex));
    }

    etDirectory->setText(item.OutputFolder);

    const QByteArray namePart = fileName.mid(fileName.lastIndexOf('/') + 1);
    Memo1->AddLine(tr("file name: %1").arg(PathForDisplay(PathFromBytes(namePart))));
    Memo1->AddLine(tr("file size: %1 Bytes").arg(FileSizeOf(fileName)));

    if (const TItemOutcome* outcome = item.Outcome.get()) {
        const bool failed = status == stFailed;
        if (failed && !outcome->Reason().isEmpty())
            Memo1->AddLine(tr("error: %1").arg(outcome->Reason().simplified()));
        // A failed row's output is gone (or, when stopped, named by its reason).
        if (!failed && !outcome->OutputFile.isEmpty())
            Memo1->AddLine(tr("output: %1").arg(PathForDisplay(outcome->OutputFile)));
        if (status == stConverted) {
            const bool video = outcome->Copied & TItemOutcome::CopiedVideo;
            const bool audio = outcome->Copied & TItemOutcome::CopiedAudio;
            if (video || audio)
                Memo1->AddLine(video && audio ? tr("copied without encoding: the picture and the sound")
                               : video        ? tr("copied without encoding: the picture")
                                              : tr("copied without encoding: the sound"));
            if (!outcome->Note().isEmpty())
                Memo1->AddLine(tr("left out: %1").arg(outcome->Note()));
        }
        // The row's own time, from its start to its end, whatever ran beside it.
        if ((failed || status == stConverted) && !item.Running && outcome->EncodeMilliseconds >= 0)
            Memo1->AddLine(
                tr("encoding time: %1 s").arg(QString::number(outcome->EncodeMilliseconds / 1000.0, 'f', 1)));
        if (failed && !outcome->Details().isEmpty()) {
            details_ = outcome->Details();
            btnCopyDetails->show();
        }
    }
    // The panel opens at its first line, whatever the lines added last.
    Memo1->moveCursor(QTextCursor::Start);
}

qint32 TItemDlg::ChosenFormatIndex() const {
    return ComboBox1->currentIndex() >= 0 ? ComboBox1->currentIndex() : itemFormat_;
}

void TItemDlg::btDirectoryClick() {
    const QString folder = PickFolder();
    if (!folder.isEmpty())
        etDirectory->setText(WithTrailingSlash(folder));
}

void TItemDlg::btnCopyDetailsClick() {
    Clipboard().SetText(QString::fromUtf8(details_));
}
