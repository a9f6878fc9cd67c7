#include "items/addForm.h"

#include "controls/FlatEditUnit.h"
#include "controls/MyButtonEx.h"
#include "controls/MyListBox.h"
#include "items/BrowseFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

TaddDlg::TaddDlg(QWidget* owner) : TFileDlgForm(owner, tr("Add Files")) {
    // On the line below the folder field, across from the "Information" caption, in its font and
    // colour.
    cbBeside = new QCheckBox(tr("beside each original"), this);
    cbBeside->setFont(Label1->font());
    QPalette palette = cbBeside->palette();
    palette.setColor(QPalette::WindowText, Label1->palette().color(QPalette::WindowText));
    cbBeside->setPalette(palette);
    cbBeside->adjustSize();
    // 8 + 426 = 434 is the right edge of the panels above (9 + 425), so the box ends flush with
    // them whatever the width of its translated text.
    const int right = etDirectory->geometry().left() + 426;
    cbBeside->move(right - cbBeside->width(), Label1->geometry().center().y() - cbBeside->height() / 2);
    cbBeside->setToolTip(tr("convert each file into its own folder, next to the original"));
    cbBeside->setAccessibleName(cbBeside->text());
    cbBeside->setFocusPolicy(Qt::TabFocus);
    setTabOrder(btDirectory, cbBeside);
    setTabOrder(cbBeside, btnCancel);
    // The base constructor filtered only the children that existed then, so Enter and Escape on
    // this box reach FormKeyDown only through this call.
    cbBeside->installEventFilter(this);
    connect(cbBeside, &QCheckBox::toggled, this, [this] { cbBesideClick(); });
    // The information line always says where the files go.
    connect(etDirectory, &QLineEdit::textChanged, this, [this] {
        // Waits until WriteInformation has filled the panel, because SetLine on an emptier panel
        // would pad it with blank lines.
        if (Memo1->Lines().size() > 2)
            Memo1->SetLine(2, SaveToLine());
    });
}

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
    if (Beside())
        return tr("save to: beside each original");
    const QString folder = etDirectory->text();
    return tr("save to: %1").arg(folder.isEmpty() ? tr("use global path") : folder);
}

TFileName TaddDlg::OutputFolder() const {
    return TFileName::FromText(etDirectory->text());
}

bool TaddDlg::Beside() const {
    return cbBeside->isChecked();
}

void TaddDlg::SetBeside(bool beside) {
    cbBeside->setChecked(beside);
    cbBesideClick();
}

void TaddDlg::ComboBox1Change() {
    Memo1->SetLine(1, FormatLine());
}

void TaddDlg::btDirectoryClick() {
    // A cancelled picker changes nothing; Delete or Backspace in the field goes back to the default
    // output folder (see TFileDlgForm).
    const QString folder = PickFolder();
    if (!folder.isEmpty())
        etDirectory->setText(WithTrailingSlash(folder));
}

void TaddDlg::cbBesideClick() {
    etDirectory->setEnabled(!Beside());
    btDirectory->setEnabled(!Beside());
    if (!Memo1->Lines().isEmpty())
        Memo1->SetLine(2, SaveToLine());
}
