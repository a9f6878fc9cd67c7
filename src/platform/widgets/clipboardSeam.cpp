/*
 * Sends clipboard text to the application's clipboard unless a test installed another seam with
 * SetClipboard; Clipboard() checks the installed pointer on every call.
 */
#include "platform/widgets/clipboardSeam.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class TQtClipboard : public TClipboardSeam {
public:
    void SetText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

TClipboardSeam*& installedSeam() {
    static TClipboardSeam* seam = nullptr;
    return seam;
}

} // namespace

TClipboardSeam& Clipboard() {
    static TQtClipboard real;
    return installedSeam() ? *installedSeam() : real;
}

void SetClipboard(TClipboardSeam* seam) {
    installedSeam() = seam;
}
