#include "MyButtonEx.h"
#include "controls/controlsAccessible.h"

#include "paintHelpers.h"
#include "platform/widgets/focusCues.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QShortcut>
#include <QtMath>
#include <utility>

namespace {

constexpr TColor DisabledCaptionColor = 12632256; // 192, 192, 192

// The window shape: the rectangle without the pixels that lie outside the border's rounded
// corners (a 5 x 5 corner ellipse cuts two pixels of the outer row and one of the next).
QRegion RoundedShape(int w, int h) {
    if (w < 5 || h < 5)
        return QRegion(0, 0, w, h);
    QRegion shape(2, 0, w - 4, h);
    shape += QRegion(1, 1, w - 2, h - 2);
    shape += QRegion(0, 2, w, h - 4);
    return shape;
}

// The one-pixel rounded border of the rectangle (0, 0) to (w, h): straight edges that stop two
// pixels short of each corner, joined by one diagonal pixel. Pixels are logical ones: on a dense
// screen each covers several of the image's.
void DrawRoundedOutline(QImage& image, int w, int h, const QColor& color) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (w < 5 || h < 5) {
        p.setPen(color);
        p.drawRect(0, 0, w - 1, h - 1);
        return;
    }
    p.fillRect(2, 0, w - 4, 1, color);
    p.fillRect(2, h - 1, w - 4, 1, color);
    p.fillRect(0, 2, 1, h - 4, color);
    p.fillRect(w - 1, 2, 1, h - 4, color);
    p.fillRect(1, 1, 1, 1, color);
    p.fillRect(w - 2, 1, 1, 1, color);
    p.fillRect(1, h - 2, 1, 1, color);
    p.fillRect(w - 2, h - 2, 1, 1, color);
}

// Inverts the colour of the logical pixel (x, y): all the image's pixels that it covers.
void InvertPixel(QImage& image, int x, int y) {
    const qreal ratio = image.devicePixelRatio();
    const int top = int(y * ratio), bottom = int((y + 1) * ratio);
    const int left = int(x * ratio), right = int((x + 1) * ratio);
    for (int dy = top; dy < bottom; ++dy)
        for (int dx = left; dx < right; ++dx)
            image.setPixel(dx, dy, image.pixel(dx, dy) ^ 0x00FFFFFF);
}

// A dotted focus rectangle that inverts every other pixel of its outline, from (l, t) to (r, b)
// with the right and bottom edges exclusive.
void DrawFocusRectangle(QImage& image, int l, int t, int r, int b) {
    if (r <= l || b <= t)
        return;
    auto invert = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            InvertPixel(image, x, y);
    };
    for (int x = l; x < r; ++x) {
        invert(x, t);
        if (b - 1 != t)
            invert(x, b - 1);
    }
    for (int y = t + 1; y < b - 1; ++y) {
        invert(l, y);
        if (r - 1 != l)
            invert(r - 1, y);
    }
}

// The keyboard's focus mark: a dotted frame three pixels inside the border, every other pixel in
// `color`, its corner pixels left out as the border's are.
void DrawKeyboardFocus(QImage& image, int w, int h, const QColor& color) {
    const int l = 3, t = 3, r = w - 4, b = h - 4;
    const QRgb rgb = color.rgb();
    auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            image.setPixel(x, y, rgb);
    };
    for (int x = l + 1; x < r; ++x) {
        dot(x, t);
        dot(x, b);
    }
    for (int y = t + 1; y < b; ++y) {
        dot(l, y);
        dot(r, y);
    }
}

} // namespace

TMyButtonEx::TMyButtonEx(QWidget* owner) : QWidget(owner) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(75, 25);
    accelerator_ = new QShortcut(this);
    accelerator_->setContext(Qt::WindowShortcut);
    connect(accelerator_, &QShortcut::activated, this, &TMyButtonEx::AcceleratorActivated);
    connect(accelerator_, &QShortcut::activatedAmbiguously, this, &TMyButtonEx::AcceleratorAmbiguous);
    FocusCues::Watch();
}

void TMyButtonEx::SetCaption(const QString& value) {
    const bool changed = value != caption_;
    caption_ = value;
    accelerator_->setKey(QKeySequence::mnemonic(value));
    update();
    if (changed)
        NotifyAccessibleName(this);
}

void TMyButtonEx::SetColor(TColor& field, TColor value) {
    field = value;
    update();
}

void TMyButtonEx::SetDefault(bool value) {
    default_ = value;
    update();
}

void TMyButtonEx::SetDefaultColorFrom(TColor value) {
    SetColor(defaultColorFrom_, value);
}
void TMyButtonEx::SetDefaultColorTo(TColor value) {
    SetColor(defaultColorTo_, value);
}
void TMyButtonEx::SetClickColorFrom(TColor value) {
    SetColor(clickColorFrom_, value);
}
void TMyButtonEx::SetClickColorTo(TColor value) {
    SetColor(clickColorTo_, value);
}
void TMyButtonEx::SetOverColorFrom(TColor value) {
    SetColor(overColorFrom_, value);
}
void TMyButtonEx::SetOverColorTo(TColor value) {
    SetColor(overColorTo_, value);
}
void TMyButtonEx::SetBorderColor(TColor value) {
    SetColor(borderColor_, value);
}
void TMyButtonEx::SetFontColor(TColor value) {
    SetColor(fontColor_, value);
}

void TMyButtonEx::SetGlyph(const QImage& picture) {
    glyphImage_ = picture.copy();
    glyph_ = QPixmap::fromImage(glyphImage_);
    update();
}

void TMyButtonEx::SetDrawFocus(bool value) {
    drawFocus_ = value;
    update();
}

void TMyButtonEx::DoClick() {
    if (isVisible() && isEnabled())
        emit Click();
}

bool TMyButtonEx::TakesAccelerator() const {
    return isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus;
}

// The accelerator raises the click only; it leaves no pressed look behind on the face.
void TMyButtonEx::AcceleratorActivated() {
    if (TakesAccelerator())
        DoClick();
}

// Several shortcuts of the window share the key, and the toolkit hands the key press to one of
// them in turn. Whichever gets it, the first button in the window's tab order that takes this
// letter clicks, so one press always clicks exactly that one.
void TMyButtonEx::AcceleratorAmbiguous() {
    QWidget* const top = window();
    const QKeySequence key = accelerator_->key();
    QWidget* w = top;
    while ((w = w->nextInFocusChain()) != top && w) {
        auto* button = qobject_cast<TMyButtonEx*>(w);
        if (button && button->window() == top && button->accelerator_->key() == key &&
            button->TakesAccelerator()) {
            button->DoClick();
            return;
        }
    }
}

void TMyButtonEx::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    pressed_ = true;
    setFocus(Qt::MouseFocusReason);
    repaint();
}

void TMyButtonEx::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void TMyButtonEx::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_)
        return;
    if (!rect().contains(event->position().toPoint())) {
        // The rest of this drag is ignored: without the flag the release does nothing.
        pressed_ = false;
        repaint();
    }
}

void TMyButtonEx::mouseReleaseEvent(QMouseEvent*) {
    if (!pressed_)
        return;
    pressed_ = false;
    repaint();
    DoClick();
}

void TMyButtonEx::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        if (!event->isAutoRepeat()) {
            keyPressed_ = true;
            pressed_ = true;
            repaint();
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            DoClick();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TMyButtonEx::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !keyPressed_) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    keyPressed_ = false;
    pressed_ = false;
    repaint();
    DoClick();
    event->accept();
}

void TMyButtonEx::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    repaint();
}

// A Space press that loses the focus before its release clicks nothing.
void TMyButtonEx::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (std::exchange(keyPressed_, false))
        pressed_ = false;
    repaint();
}

void TMyButtonEx::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        pressed_ = false;
        keyPressed_ = false;
        repaint();
    }
    QWidget::changeEvent(event);
}

void TMyButtonEx::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setMask(RoundedShape(width(), height()));
}

// The fade follows the picture as it was given: a picture with an opacity channel keeps 51/256 of
// each pixel's opacity (also when every pixel is opaque), a palette or grey-scale picture gets 50
// on every pixel but those of its transparent colour. A colour picture without an opacity channel
// counts as fully opaque.
QImage TMyButtonEx::FadedGlyph(const QImage& picture) {
    const QImage::Format given = picture.format();
    const bool palette =
        given == QImage::Format_Indexed8 || given == QImage::Format_Mono || given == QImage::Format_MonoLSB;
    const bool grey = given == QImage::Format_Grayscale8 || given == QImage::Format_Grayscale16;
    QImage faded = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < faded.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(faded.scanLine(y));
        for (int x = 0; x < faded.width(); ++x) {
            const int opacity = qAlpha(line[x]);
            int alpha;
            if (palette || grey)
                alpha = opacity == 0 ? 0 : 50;
            else
                alpha = int(PaintHelpers::DivRoundHalfEven(opacity * 51, 256));
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
        }
    }
    return faded;
}

void TMyButtonEx::paintEvent(QPaintEvent*) {
    const int w = width(), h = height();
    if (w <= 0 || h <= 0)
        return;
    // Laid out in logical pixels; on a dense screen the image has as many pixels as the screen
    // shows, so a double-size glyph and the caption keep every pixel.
    const qreal ratio = devicePixelRatioF();
    QImage image(qCeil(w * ratio), qCeil(h * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);

    const QFontMetrics metrics(font());
    const int captionWidth = metrics.horizontalAdvance(caption_);
    const bool hasGlyph = !glyph_.isNull();
    const QSize glyphSize = glyph_.deviceIndependentSize().toSize();
    const int x = hasGlyph ? (w - (glyphSize.width() + captionWidth + 3)) / 2 : (w - captionWidth) / 2;

    const TColor from = pressed_ ? clickColorFrom_ : defaultColorFrom_;
    const TColor to = pressed_ ? clickColorTo_ : defaultColorTo_;
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        if (from == to) {
            image.fill(TColorToQColor(from));
        } else {
            // Rows 0 and 1 and the two right columns stay white: the face's inner highlight.
            for (int y = 2; y < h; ++y)
                p.fillRect(0, y, w - 2, 1, PaintHelpers::GradientColor(from, to, y, h));
        }
        if (hasGlyph) {
            const int gy = (h - glyphSize.height()) / 2;
            const QPoint at = pressed_ ? QPoint(x + 2, gy + 2) : QPoint(x, gy);
            if (isEnabled())
                p.drawPixmap(at, glyph_);
            else
                p.drawImage(at, FadedGlyph(glyphImage_));
        }
    }
    DrawRoundedOutline(image, w, h, TColorToQColor(borderColor_));
    if (default_ && isEnabled() && w > 8 && h > 8) {
        QPainter p(&image);
        const QColor frame = TColorToQColor(fontColor_);
        p.fillRect(2, 1, w - 4, 1, frame);
        p.fillRect(2, h - 2, w - 4, 1, frame);
        p.fillRect(1, 2, 1, h - 4, frame);
        p.fillRect(w - 2, 2, 1, h - 4, frame);
    }
    {
        QPainter p(&image);
        p.setFont(font());
        p.setPen(TColorToQColor(isEnabled() ? fontColor_ : DisabledCaptionColor));
        int left = x;
        if (hasGlyph)
            left += glyphSize.width() + (pressed_ ? 5 : 3);
        const QRect captionRect(left, pressed_ ? 2 : 0, captionWidth, h);
        p.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, caption_);
    }
    if (hasFocus() && isEnabled() && drawFocus_)
        DrawFocusRectangle(image, 4, 4, w - 4, h - 4);
    else if (isEnabled() && w > 8 && h > 8 && FocusCues::Shown(this))
        DrawKeyboardFocus(image, w, h, TColorToQColor(fontColor_));

    QPainter painter(this);
    painter.drawImage(0, 0, image);
}
