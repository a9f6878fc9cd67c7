#pragma once

#include "items/fileDlgForm.h"
#include "platform/pathNames.h"

class QCheckBox;

// "Add Files": shows the chosen video files and lets the user pick one format and one output
// folder for all of them, or have each file converted beside its original. The caller puts the
// paths into MyListBox1, writes the information lines (WriteInformation), runs exec() and, when
// Accepted, reads FormatIndex(), Beside() and OutputFolder().
class TaddDlg : public TFileDlgForm {
    Q_OBJECT
public:
    explicit TaddDlg(QWidget* owner = nullptr);

    // "beside each original": each output goes into its input's own folder; the folder field and
    // its button are then out of use.
    QCheckBox* cbBeside;

    // The five information lines: file count, format, target folder and the two hints.
    void WriteInformation();
    QString FormatLine() const;
    QString SaveToLine() const;

    // The folder field's text: empty (the default output folder) or a folder ending in '/'.
    TFileName OutputFolder() const;
    bool Beside() const;
    void SetBeside(bool beside);

protected:
    void ComboBox1Change() override;
    void btDirectoryClick() override;

private:
    void cbBesideClick();
};
