/*
 * Keeps a property on each window that says whether it shows focus marks, and draws the mark.
 * Watch() puts one filter on every event of the application. A key press sets the property on its
 * window, and a window shown after a key press gets it too. Nothing here ever clears it. ShowIn()
 * repaints the focused control at once, and painting asks Shown().
 */
#include "platform/widgets/focusCues.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

const char* const ShownProperty = "quelvidFocusCues";

void Repaint(QWidget* window) {
    if (QWidget* focused = window->focusWidget()) {
        focused->update();
        // A scroll area paints its mark on its own frame, around the viewport that has the events.
        if (QWidget* parent = focused->parentWidget())
            parent->update();
    }
}

class TFocusCueWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    // This sees the events of every object, not only widgets, which is why the type checks are
    // there. It returns false, so each event still reaches its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        // ShortcutOverride counts as well, because a key taken by a shortcut may never arrive as a
        // KeyPress.
        case QEvent::ShortcutOverride:
            keyboardLast_ = true;
            if (watched->isWidgetType())
                FocusCues::ShowIn(static_cast<QWidget*>(watched)->window());
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            keyboardLast_ = false;
            break;
        case QEvent::Show:
            if (keyboardLast_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
                FocusCues::ShowIn(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool keyboardLast_ = false;
};

} // namespace

void FocusCues::Watch() {
    // This is a QPointer, so once the watcher is gone with its application, a later call installs
    // a new one.
    static QPointer<QObject> watcher;
    if (watcher || !qApp)
        return;
    watcher = new TFocusCueWatcher(qApp);
    qApp->installEventFilter(watcher);
}

bool FocusCues::Shown(const QWidget* widget) {
    return widget && widget->hasFocus() && widget->window()->property(ShownProperty).toBool();
}

void FocusCues::ShowIn(QWidget* window) {
    if (!window || window->property(ShownProperty).toBool())
        return;
    window->setProperty(ShownProperty, true);
    Repaint(window);
}

void FocusCues::DrawMark(QPainter& painter, const QRect& r, const QColor& color) {
    if (r.width() <= 0 || r.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    const auto dot = [&](int x, int y) {
        // Only pixels whose x + y is even are painted, so the dots stay on one grid wherever the
        // rectangle lies. For r from (0,0) to (3,2), the top row gets x 0 and 2, and the right
        // side gets (3,1).
        if ((x + y) % 2 == 0)
            painter.fillRect(x, y, 1, 1, color);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        dot(x, r.bottom());
    }
    // The sides skip the top and bottom rows, whose corners the first loop has already drawn.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        dot(r.right(), y);
    }
    painter.restore();
}

void FocusCues::DrawMark(QImage& image, const QRect& r, const QColor& color) {
    QPainter painter(&image);
    DrawMark(painter, r, color);
}
