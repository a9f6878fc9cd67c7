#include "imagebutton.h"

#include "platform/widgets/focusCues.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <utility>

TImageButton::TImageButton(QWidget* owner) : QWidget(owner) {
    // Moves arrive also without a held button, as they do for a windowless control.
    setMouseTracking(true);
    // Tab reaches it; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    FocusCues::Watch();
}

TImageButton::~TImageButton() {
    for (QObject* label : labels_)
        label->removeEventFilter(this);
    EndGrab();
}

void TImageButton::SetImage(const QPixmap& picture) {
    image_ = picture.copy();
    update();
}

void TImageButton::SetImageOver(const QPixmap& picture) {
    imageOver_ = picture.copy();
    update();
}

void TImageButton::SetImageDown(const QPixmap& picture) {
    imageDown_ = picture.copy();
    update();
}

void TImageButton::SetImageDisable(const QPixmap& picture) {
    imageDisable_ = picture.copy();
    update();
}

void TImageButton::SetUseDown(bool value) {
    useDown_ = value;
    update();
}

void TImageButton::SetEnabled(bool value) {
    enabled_ = value;
    // A disabled button keeps the focus it has, but Tab passes it by.
    setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
    if (!value && std::exchange(keyPressed_, false))
        pressed_ = false;
    update();
}

void TImageButton::AnimatePress() {
    if (!enabled_ || !isEnabled() || pressed_)
        return;
    pressed_ = true;
    update();
    // As long as a quick click holds the button down; a button that goes away meanwhile takes it along.
    QTimer::singleShot(120, this, [this] {
        if (!pressed_)
            return;
        pressed_ = false;
        update();
        if (enabled_ && isEnabled())
            emit Click();
    });
}

void TImageButton::SetFocusColor(const QColor& value) {
    focusColor_ = value;
    update();
}

QSize TImageButton::sizeHint() const {
    return image_.isNull() ? QWidget::sizeHint() : image_.deviceIndependentSize().toSize();
}

void TImageButton::paintEvent(QPaintEvent*) {
    const QPixmap* source = &image_;
    QPoint origin(0, 0);
    if (!enabled_) {
        source = &imageDisable_;
    } else if (pressed_) {
        source = imageDown_.isNull() ? &imageOver_ : &imageDown_;
        if (useDown_)
            origin = QPoint(2, 2);
    } else if (hover_ && !imageOver_.isNull()) {
        source = &imageOver_;
    }
    imageRect_ = QRect(origin, source->deviceIndependentSize().toSize());
    if (source->isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(origin, *source);
    if (enabled_ && FocusCues::Shown(this))
        FocusCues::DrawMark(painter, imageRect_.adjusted(1, 1, -1, -1), focusColor_);
}

bool TImageButton::InsideImage(const QPoint& p) const {
    // Right and bottom edges are exclusive; an empty rectangle contains nothing.
    const int left = imageRect_.x(), top = imageRect_.y();
    return p.x() >= left && p.x() < left + imageRect_.width() && p.y() >= top &&
           p.y() < top + imageRect_.height();
}

void TImageButton::MouseEnter() {
    hover_ = true;
    update();
}

void TImageButton::MouseLeave() {
    hover_ = false;
    update();
}

void TImageButton::HandlePress() {
    pressed_ = true;
    update();
}

void TImageButton::HandleMove(const QPoint& point) {
    if (!InsideImage(point)) {
        pressed_ = false;
        update();
    }
}

void TImageButton::HandleRelease(Qt::MouseButton button, const QPoint& point) {
    pressed_ = false;
    update();
    if (InsideImage(point) && enabled_ && button == Qt::LeftButton)
        emit Click();
}

void TImageButton::EndGrab() {
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
}

void TImageButton::MouseDown(Qt::MouseButton, const QPoint&) {
    HandlePress();
    // Like a real press, a forwarded one captures the mouse so the release comes here.
    if (isVisible())
        grabMouse();
}

void TImageButton::MouseMove(const QPoint& point) {
    HandleMove(point);
}

void TImageButton::MouseUp(Qt::MouseButton button, const QPoint& point) {
    EndGrab();
    HandleRelease(button, point);
}

void TImageButton::enterEvent(QEnterEvent*) {
    MouseEnter();
}

void TImageButton::leaveEvent(QEvent*) {
    MouseLeave();
}

void TImageButton::mousePressEvent(QMouseEvent*) {
    HandlePress();
}

// The second press of a double click is a press like any other.
void TImageButton::mouseDoubleClickEvent(QMouseEvent*) {
    HandlePress();
}

void TImageButton::mouseMoveEvent(QMouseEvent* event) {
    HandleMove(event->position().toPoint());
}

void TImageButton::mouseReleaseEvent(QMouseEvent* event) {
    // Once every button is up, a grab taken by a forwarded press has done its job.
    if (event->buttons() == Qt::NoButton)
        EndGrab();
    HandleRelease(event->button(), event->position().toPoint());
}

void TImageButton::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || !enabled_) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        if (!event->isAutoRepeat()) {
            keyPressed_ = true;
            pressed_ = true;
            update();
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            emit Click();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TImageButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !keyPressed_) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    keyPressed_ = false;
    pressed_ = false;
    update();
    if (enabled_)
        emit Click();
    event->accept();
}

void TImageButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

// A Space press that loses the focus before its release clicks nothing.
void TImageButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (std::exchange(keyPressed_, false))
        pressed_ = false;
    update();
}

void TImageButton::ForwardFrom(QWidget* label) {
    if (!label || labels_.contains(label))
        return;
    labels_.append(label);
    label->installEventFilter(this);
    connect(label, &QObject::destroyed, this, [this](QObject* gone) { labels_.removeAll(gone); });
}

bool TImageButton::eventFilter(QObject* watched, QEvent* event) {
    if (!labels_.contains(watched))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        MouseEnter();
        break;
    case QEvent::Leave:
        MouseLeave();
        break;
    // Any press on the label shows the button pressed, as a left press would; only a left release
    // can click it, so a right click on a caption shows the button pressed and raises nothing.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        MouseDown(Qt::LeftButton, QPoint(0, 0));
        break;
    case QEvent::MouseButtonRelease:
        MouseUp(static_cast<QMouseEvent*>(event)->button(), QPoint(0, 0));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
