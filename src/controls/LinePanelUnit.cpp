/*
 * Implements TLinePanel, whose setters store a value and schedule a repaint. paintEvent renders
 * the whole panel into an off-screen image (background, chosen edge lines, caption) and copies it
 * to the widget in one draw. A changed caption also notifies accessibility.
 */
#include "LinePanelUnit.h"
#include "controls/controlsAccessible.h"

#include <QEvent>
#include <QPainter>

TLinePanel::TLinePanel(QWidget* owner) : QWidget(owner) {
    // paintEvent covers every pixel, so the toolkit need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With no owner, the panel takes the background colour from its own palette.
    const QWidget* source = owner ? owner : this;
    color_ = QColorToTColor(source->palette().color(source->backgroundRole()));
    resize(185, 41);
}

void TLinePanel::SetLineColor(TColor value) {
    lineColor_ = value;
    update();
}

void TLinePanel::SetLineBorders(TLineBorders value) {
    lineBorders_ = value;
    update();
}

void TLinePanel::SetColor(TColor value) {
    color_ = value;
    update();
}

void TLinePanel::SetCaption(const QString& value) {
    const bool changed = value != caption_;
    caption_ = value;
    update();
    // Repaints on every call but notifies accessibility only when the text really differs.
    if (changed)
        NotifyAccessibleName(this);
}

void TLinePanel::SetAlignment(TAlignment value) {
    alignment_ = value;
    update();
}

void TLinePanel::SetBorderWidth(int value) {
    // No repaint here: painting ignores the border width, which only shifts where a layout places
    // children.
    borderWidth_ = value;
    setContentsMargins(value, value, value, value);
}

void TLinePanel::SetFontColor(TColor value) {
    fontColor_ = value;
    update();
}

void TLinePanel::changeEvent(QEvent* event) {
    // Enabling or disabling switches the caption between plain and embossed drawing.
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void TLinePanel::paintEvent(QPaintEvent*) {
    const int w = width(), h = height();
    // An image needs a positive size.
    if (w <= 0 || h <= 0)
        return;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(TColorToQColor(color_));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor line = TColorToQColor(lineColor_);
    if (lineBorders_ & lbTop)
        p.fillRect(0, 0, w, 1, line);
    if (lineBorders_ & lbLeft)
        p.fillRect(0, 0, 1, h, line);
    // The lines sit on the outermost pixels, e.g. at width 185 the right line is column 184.
    if (lineBorders_ & lbRight)
        p.fillRect(w - 1, 0, 1, h, line);
    if (lineBorders_ & lbBottom)
        p.fillRect(0, h - 1, w, 1, line);

    if (!caption_.isEmpty()) {
        int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        flags |= alignment_ == taLeftJustify    ? Qt::AlignLeft
                 : alignment_ == taRightJustify ? Qt::AlignRight
                                                : Qt::AlignHCenter;
        p.setFont(font());
        const QRect client(0, 0, w, h);
        if (isEnabled()) {
            p.setPen(TColorToQColor(fontColor_));
            p.drawText(client, flags, caption_);
        } else {
            // Disabled: a light copy offset one pixel down-right under a dark copy gives an
            // engraved look.
            p.setPen(palette().color(QPalette::Active, QPalette::Light));
            p.drawText(client.translated(1, 1), flags, caption_);
            p.setPen(palette().color(QPalette::Active, QPalette::Dark));
            p.drawText(client, flags, caption_);
        }
    }
    // The image painter must finish before the image is drawn onto the widget.
    p.end();
    QPainter(this).drawImage(0, 0, image);
}
