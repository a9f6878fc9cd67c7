#include "items/addForm.h"

#include "controls/FlatEditUnit.h"
#include "controls/MyListBox.h"
#include "items/BrowseFolder.h"

TaddDlg::TaddDlg(QWidget* owner) : TFileDlgForm(owner, tr("Add Files")) {}

void TaddDlg::WriteInformation() {
    Memo1->clear();
    Memo1->AddLine(tr("file count: %1").arg(MyListBox1->count()));
    Memo1->AddLine(FormatLine());
    Memo1->AddLine(SaveToLine());
    Memo1->AddLine(tr("Ready to go...click OK"));
    Memo1->AddLine(tr("Cancel the operation...click Cancel"));
}

QString TaddDlg::FormatLine() const {
    return tr("format: %1").arg(ComboBox1->currentText());
}

QString TaddDlg::SaveToLine() const {
    const QString folder = etDirectory->text();
    return tr("save to: %1").arg(folder.isEmpty() ? tr("use global path") : folder);
}

QByteArray TaddDlg::OutputFolder() const {
    return etDirectory->text().toUtf8();
}

void TaddDlg::ComboBox1Change() {
    Memo1->SetLine(1, FormatLine());
}

void TaddDlg::btDirectoryClick() {
    // A cancelled picker returns to the default output folder: the field is the only way back to
    // it, and the information line then says where the files really go.
    etDirectory->setText(WithTrailingSlash(PickFolder()));
    Memo1->SetLine(2, SaveToLine());
}
