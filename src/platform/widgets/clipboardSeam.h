#pragma once

#include <QString>
#include <QStringList>

// Text put on the clipboard on behalf of a command goes through this seam, so that tests can read
// what would have been copied without touching the desktop's clipboard.
class TClipboardSeam {
public:
    virtual ~TClipboardSeam() = default;
    virtual void SetText(const QString& text) = 0;
};

// The seam in force: the application's clipboard unless a test installed its own.
TClipboardSeam& Clipboard();
// Installs a seam (not owned); nullptr restores the application's clipboard.
void SetClipboard(TClipboardSeam* seam);

// A seam for tests: records every text, in order.
class TRecordedClipboard : public TClipboardSeam {
public:
    QStringList Texts;
    void SetText(const QString& text) override { Texts << text; }
};
