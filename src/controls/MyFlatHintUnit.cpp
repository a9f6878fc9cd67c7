/*
 * Implements the application's flat hint system. The first TMyFlatHint creates a service object
 * and the last one deletes it. The service filters every event of the application: it swallows
 * standard tooltips, follows pointer moves made with no button held, and after a pause asks HintOf
 * for text from a registered provider, an item view's tooltip data or a toolTip(). The newest
 * component's OnShowHint may change or block that text. The one TMyFlatHintWindow then sizes
 * itself to the wrapped text, opens toward the screen's middle and paints its arrow column and
 * text with the look of its supplying component.
 */
#include "MyFlatHintUnit.h"
#include "controls/controlsAccessible.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

// Used both as the wrap inset and as the size padding: with MaxHintWidth 200 the text wraps at 178
// pixels, and a line measured 150 wide gives a window 172 wide.
constexpr int FrameAndColumn = 22; // 1 + 14 + 1 pixels of frame and column, 3 + 3 of text margin
constexpr int ColumnWidth = 14;

// The arrow as a polyline in a corner-relative frame: x grows away from the pointer's side,
// y likewise; the first point is the arrow head's tip.
constexpr std::array<QPoint, 18> ArrowShape = {{{0, 0},
                                                {0, 6},
                                                {1, 6},
                                                {1, 0},
                                                {6, 0},
                                                {6, 1},
                                                {2, 1},
                                                {2, 4},
                                                {5, 7},
                                                {6, 7},
                                                {3, 4},
                                                {3, 3},
                                                {6, 6},
                                                {7, 6},
                                                {3, 2},
                                                {4, 2},
                                                {7, 5},
                                                {7, 6}}};

// Plots every pixel of the polyline, end points included, exactly (the segments are horizontal,
// vertical or diagonal, which a pixel walk reproduces without any rasteriser's rounding).
void PixelPolyline(QPainter& p, const QPoint* points, int count, const QColor& color) {
    // Each segment takes max(|dx|, |dy|) unit steps. For the horizontal, vertical and 45-degree
    // segments of ArrowShape every step lands on whole pixels: (2,4) to (5,7) plots (2,4), (3,5),
    // (4,6), (5,7). Shared end points are plotted twice, and fewer than two points plot nothing.
    for (int i = 0; i + 1 < count; ++i) {
        const QPoint a = points[i];
        const QPoint b = points[i + 1];
        const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        for (int s = 0; s <= steps; ++s) {
            // steps is zero only when two neighbouring points coincide; the guard avoids dividing
            // by zero and plots that single pixel.
            const int x = steps ? a.x() + (b.x() - a.x()) * s / steps : a.x();
            const int y = steps ? a.y() + (b.y() - a.y()) * s / steps : a.y();
            p.fillRect(QRect(x, y, 1, 1), color);
        }
    }
}

// In a left quadrant the hint opens to the right of the pointer, so the arrow column sits at the
// window's left edge.
bool RightOfPointer(THintQuadrant q) {
    return q == hqTopLeft || q == hqBottomLeft;
}
// In a top quadrant the hint opens below the pointer.
bool TopQuadrant(THintQuadrant q) {
    return q == hqTopLeft || q == hqTopRight;
}

// The connection is kept so that replacing or clearing a provider disconnects the old destroyed()
// watch instead of piling connections onto the widget.
struct TProviderEntry {
    THintProvider Provider;
    QMetaObject::Connection Watch;
};

// Keys are compared by address only, so an entry is never dereferenced once its widget has gone.
QHash<const QWidget*, TProviderEntry>& Providers() {
    static QHash<const QWidget*, TProviderEntry> providers;
    return providers;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The application's hint service: it exists while at least one TMyFlatHint exists, watches the
// pointer over every widget through an application-wide event filter, keeps the hint timing and
// owns the one hint window.

class THintService : public QObject {
public:
    // Both timers are single-shot. The filter is installed on qApp, so every event of every object
    // passes through eventFilter while the service exists.
    THintService() {
        showTimer_.setSingleShot(true);
        hideTimer_.setSingleShot(true);
        connect(&showTimer_, &QTimer::timeout, this, &THintService::ShowHintNow);
        connect(&hideTimer_, &QTimer::timeout, this, [this] { window_->ReleaseHandle(); });
        qApp->installEventFilter(this);
    }
    ~THintService() override { qApp->removeEventFilter(this); }

    static THintService* Instance() { return instance_; }
    static std::vector<TMyFlatHint*>& Components() {
        static std::vector<TMyFlatHint*> components;
        return components;
    }

    // Each new component replaces the window with a fresh one, destroying the previous window and
    // any hint it showed. The service must exist first, hence the order.
    static void AddComponent(TMyFlatHint* c) {
        Components().push_back(c);
        if (!instance_)
            instance_ = new THintService;
        // The application re-creates its hint window with the flat class.
        instance_->window_ = std::make_unique<TMyFlatHintWindow>();
    }
    // With no components left, the service is deleted, which removes the filter and destroys the
    // window. Otherwise the hint is hidden if the departing component supplied its look or no
    // supplier is set. The comparison still matches during ~TMyFlatHint because the QPointer
    // clears only in the QObject destructor, which runs later.
    static void RemoveComponent(TMyFlatHint* c) {
        auto& list = Components();
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        if (!instance_)
            return;
        if (list.empty()) {
            delete instance_;
            instance_ = nullptr;
        } else if (instance_->window_->Supplier() == c || !instance_->window_->Supplier()) {
            instance_->window_->ReleaseHandle();
        }
    }

    TMyFlatHintWindow* Window() const { return window_.get(); }

    // hintControl_ and cursorRect_ are kept, so after a click the pointer must leave cursorRect_
    // before a new hint starts.
    void Cancel() {
        showTimer_.stop();
        hideTimer_.stop();
        window_->ReleaseHandle();
    }

    // Overwritten by SetHintTiming in each component's constructor.
    int pause = 500;
    int shortPause = 25;
    int hidePause = 5000;

protected:
    // Returning true only for ToolTip consumes it; every other event still reaches its receiver.
    bool eventFilter(QObject* obj, QEvent* e) override {
        switch (e->type()) {
        case QEvent::ToolTip:
            return true; // no standard tooltip, ever
        case QEvent::Show:
            // A widget that calls QToolTip::showText itself would still open the standard tooltip.
            if (obj->inherits("QTipLabel"))
                QMetaObject::invokeMethod(obj, "hide", Qt::QueuedConnection);
            break;
        case QEvent::MouseMove:
            if (obj->isWidgetType()) {
                auto* me = static_cast<QMouseEvent*>(e);
                // Drags never start a hint.
                if (me->buttons() == Qt::NoButton)
                    PointerMoved(static_cast<QWidget*>(obj), me->globalPosition().toPoint(), me->timestamp());
            }
            break;
        case QEvent::Leave:
            // Only leaving the tracked widget counts; a following move over another widget
            // retargets the service.
            if (obj == hintControl_.data())
                PointerLeft();
            break;
        case QEvent::Hide:
            if (obj == hintControl_.data()) {
                Cancel();
                hintControl_ = nullptr;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            // Only events sent to widgets cancel the hint.
            if (obj->isWidgetType())
                Cancel();
            break;
        case QEvent::ApplicationDeactivate:
            // The control is forgotten too, so after reactivation the full pause applies again.
            Cancel();
            hintControl_ = nullptr;
            break;
        default:
            break;
        }
        return false;
    }

private:
    void PointerMoved(QWidget* w, const QPoint& global, quint64 timestamp) {
        // Moves over the hint window itself never retarget the hint.
        if (w->window() == window_.get())
            return;
        // A move that a child ignored reaches its parents as well; the deepest widget counts.
        if (timestamp == lastTimestamp_ && global == lastGlobal_ && hintControl_ &&
            w->isAncestorOf(hintControl_))
            return;
        lastTimestamp_ = timestamp;
        lastGlobal_ = global;
        // Staying inside the hinted area keeps the hint or pending timer. For an item view row,
        // moves within the row change nothing, while moving to the next row restarts the timer.
        if (w == hintControl_.data() && cursorRect_.contains(w->mapFromGlobal(global)))
            return;
        // The short pause applies while a hint is visible or one was left less than pause ms ago.
        // With pause 500, leaving a shown hint and entering another widget 300 ms later waits only
        // 25 ms.
        const bool movingOn =
            window_->isVisible() || (leftShownHint_.isValid() && leftShownHint_.elapsed() < pause);
        window_->ReleaseHandle();
        hideTimer_.stop();
        leftShownHint_.invalidate();
        hintControl_ = w;
        // The whole widget counts until ShowHintNow narrows the area to the part the text belongs
        // to.
        cursorRect_ = w->rect();
        showTimer_.start(movingOn ? shortPause : pause);
    }

    // The clock starts only when a hint was actually visible, so only moving on from a shown hint
    // earns the short pause.
    void PointerLeft() {
        if (window_->isVisible())
            leftShownHint_.start();
        Cancel();
        hintControl_ = nullptr;
    }

    void ShowHintNow() {
        QWidget* control = hintControl_.data();
        if (!control || !control->isVisible())
            return;
        THintInfo info;
        info.HintControl = control;
        info.CursorPos = control->mapFromGlobal(lastGlobal_);
        info.HintPos = lastGlobal_;
        QString text = TMyFlatHint::HintOf(control, info.CursorPos, &info.CursorRect);
        // The area is stored even when the text is empty, so a widget without a hint is not asked
        // again until the pointer leaves that area. An item view gives a 1x1 area outside its
        // rows, so every move there asks again.
        cursorRect_ = info.CursorRect;
        if (text.isEmpty())
            return;
        bool canShow = true;
        // Only the last component in creation order gets the notification; a handler that throws
        // blocks the hint.
        if (!Components().empty()) {
            // The most recently created component has taken over the show-hint notification.
            TMyFlatHint* receiver = Components().back();
            if (receiver->OnShowHint) {
                try {
                    receiver->OnShowHint(text, canShow, info);
                } catch (...) {
                    canShow = false;
                }
            }
        }
        // The handler may have cleared the text or the control.
        if (!canShow || text.isEmpty() || !info.HintControl)
            return;
        cursorRect_ = info.CursorRect;
        window_->ActivateHint(info.HintPos, text, info.HintControl->layoutDirection());
        // ActivateHint hides the window when no component supplies a look; then no hide timer
        // starts.
        if (window_->isVisible())
            hideTimer_.start(hidePause);
    }

    static inline THintService* instance_ = nullptr;
    std::unique_ptr<TMyFlatHintWindow> window_;
    QTimer showTimer_;
    QTimer hideTimer_;
    QPointer<QWidget> hintControl_;
    QRect cursorRect_;
    QPoint lastGlobal_;
    quint64 lastTimestamp_ = 0;
    QElapsedTimer leftShownHint_;
};

// ---------------------------------------------------------------------------------------------
// TMyFlatHint

TMyFlatHint::TMyFlatHint(QObject* owner) : QObject(owner), font_(QApplication::font()) {
    // Registered first so SetHintTiming finds the service; each new component resets the timing
    // for the whole application.
    THintService::AddComponent(this);
    SetHintTiming(500, 25, 5000);
}

TMyFlatHint::~TMyFlatHint() {
    THintService::RemoveComponent(this);
}

TMyFlatHintWindow* TMyFlatHint::HintWindow() {
    return THintService::Instance() ? THintService::Instance()->Window() : nullptr;
}

void TMyFlatHint::SetHintTiming(int hintPause, int hintShortPause, int hintHidePause) {
    if (THintService* s = THintService::Instance()) {
        s->pause = hintPause;
        s->shortPause = hintShortPause;
        s->hidePause = hintHidePause;
    }
}

// These getters give 0 while no component exists.
int TMyFlatHint::HintPause() {
    return THintService::Instance() ? THintService::Instance()->pause : 0;
}
int TMyFlatHint::HintShortPause() {
    return THintService::Instance() ? THintService::Instance()->shortPause : 0;
}
int TMyFlatHint::HintHidePause() {
    return THintService::Instance() ? THintService::Instance()->hidePause : 0;
}

void TMyFlatHint::CancelHint() {
    if (THintService* s = THintService::Instance())
        s->Cancel();
}

// Any existing entry for the widget is removed before the new provider, if any, is added.
void TMyFlatHint::SetHintProvider(QWidget* widget, THintProvider provider) {
    if (!widget)
        return;
    auto& providers = Providers();
    auto it = providers.find(widget);
    if (it != providers.end()) {
        QObject::disconnect(it->Watch);
        providers.erase(it);
    }
    if (!provider)
        return;
    const QWidget* key = widget;
    TProviderEntry entry;
    entry.Provider = std::move(provider);
    // key is captured by value and only used as a hash key after destruction.
    entry.Watch = QObject::connect(widget, &QObject::destroyed, [key] { Providers().remove(key); });
    providers.insert(key, std::move(entry));
}

// Walks from the widget up to its window. At each level p is pos in w's coordinates and offset
// maps w's origin back, so found is always in widget coordinates. A widget at (10,20) in its
// parent with pos (5,5) gives p (15,25) and offset (-10,-20).
QString TMyFlatHint::HintOf(QWidget* widget, const QPoint& pos, QRect* area) {
    QRect found = widget ? widget->rect() : QRect();
    QString text;
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        const QPoint p = widget->mapTo(w, pos); // w is widget or one of its ancestors
        const QPoint offset = widget->mapFrom(w, QPoint(0, 0));
        auto provider = Providers().constFind(w);
        if (provider != Providers().constEnd()) {
            QRect a = w->rect();
            // The provider may narrow a, which starts as w's whole rectangle.
            text = provider->Provider(p, a);
            found = a.translated(offset);
            break;
        }
        // When w is an item view's viewport, the row under p answers. A row with empty tooltip
        // data keeps its rectangle in found and the walk goes on upward.
        auto* view = qobject_cast<QAbstractItemView*>(w->parentWidget());
        if (view && view->viewport() == w) {
            const QModelIndex index = view->indexAt(p);
            if (index.isValid()) {
                found = view->visualRect(index).translated(offset);
                text = index.data(Qt::ToolTipRole).toString();
                if (!text.isEmpty())
                    break;
            } else {
                // Outside any row: ask again as soon as the pointer moves.
                found = QRect(pos, QSize(1, 1));
            }
        }
        // A row rectangle found below is kept; otherwise the area becomes the rectangle of the
        // widget with the toolTip.
        if (!w->toolTip().isEmpty()) {
            text = w->toolTip();
            if (found == widget->rect())
                found = w->rect().translated(offset);
            break;
        }
        // Widgets outside the pointer's window are never asked.
        if (w->isWindow())
            break;
    }
    if (area)
        *area = found;
    return text;
}

// ---------------------------------------------------------------------------------------------
// TMyFlatHintWindow

TMyFlatHintWindow::TMyFlatHintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

// The look comes from the first component, in creation order, that a widget owns; components
// without a widget owner never supply it.
TMyFlatHint* TMyFlatHintWindow::FindSupplier() {
    // The first component created on a form supplies the look.
    for (TMyFlatHint* c : THintService::Components())
        if (qobject_cast<QWidget*>(c->parent()))
            return c;
    return nullptr;
}

void TMyFlatHintWindow::ActivateHint(const QPoint& cursor, const QString& text,
                                     Qt::LayoutDirection direction) {
    // Computed before text_ changes so the accessible name is announced only for new text.
    const bool changed = text != text_;
    text_ = text;
    supplier_ = FindSupplier();
    if (!supplier_) {
        hide();
        return;
    }
    direction_ = direction;
    setFont(supplier_->Font());
    const QSize size = CalcHintSize(text, supplier_->Font(), supplier_->MaxHintWidth(), direction);
    // Falls back to the primary screen, then to a 1x1 rectangle whose quadrant is bottom-right for
    // any point at or right of and below its origin.
    QScreen* screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    quadrant_ = QuadrantOf(cursor, screen ? screen->geometry() : QRect(0, 0, 1, 1));
    // Uses the computed size, so the anchor is ready before the window is shown.
    anchor_ = ArrowAnchorOf(ArrowColumn(size, quadrant_), quadrant_);
    setGeometry(QRect(PlaceHint(cursor, size, quadrant_), size));
    show();
    update();
    if (changed)
        NotifyAccessibleName(this);
}

void TMyFlatHintWindow::ReleaseHandle() {
    hide();
}

QSize TMyFlatHintWindow::CalcHintSize(const QString& text, const QFont& font, int maxHintWidth,
                                      Qt::LayoutDirection direction) {
    const QFontMetrics fm(font);
    // AlignAbsolute keeps Left and Right from being mirrored, so right-to-left text aligns right.
    const int align = Qt::AlignAbsolute | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    // The max keeps the wrap width positive when MaxHintWidth is 22 or less. Text measured 150 by
    // 30 yields a 172 by 36 window.
    const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, maxHintWidth - FrameAndColumn), 0),
                                    Qt::TextWordWrap | align, text);
    return {r.width() + FrameAndColumn, r.height() + 6};
}

// On a 1920x1080 screen at (0,0), midX is 960, so a pointer at (960,100) is top-right.
THintQuadrant TMyFlatHintWindow::QuadrantOf(const QPoint& cursor, const QRect& screen) {
    const int midX = screen.left() + screen.width() / 2;
    const int midY = screen.top() + screen.height() / 2;
    const bool left = cursor.x() < midX;
    const bool top = cursor.y() < midY;
    if (top && left)
        return hqTopLeft;
    if (top)
        return hqTopRight;
    if (left)
        return hqBottomLeft;
    return hqBottomRight;
}

QPoint TMyFlatHintWindow::PlaceHint(const QPoint& cursor, const QSize& size, THintQuadrant quadrant) {
    // A top-left pointer at (100,100) puts a 172x36 hint at (112,112). A bottom-right pointer at
    // (1500,900) puts it at (1323,859).
    const int gap = quadrant == hqTopLeft ? 12 : 5;
    const int x = RightOfPointer(quadrant) ? cursor.x() + gap : cursor.x() - size.width() - gap;
    const int y = TopQuadrant(quadrant) ? cursor.y() + gap : cursor.y() - size.height() - gap;
    return {x, y};
}

QRect TMyFlatHintWindow::ArrowColumn(const QSize& client, THintQuadrant quadrant) {
    // On the right side the column starts at width-15 and ends just before the right border: for
    // width 172 it covers x 157 to 170.
    const int left = RightOfPointer(quadrant) ? 1 : client.width() - 15;
    return {left, 1, ColumnWidth, client.height() - 2};
}

QPoint TMyFlatHintWindow::ArrowAnchorOf(const QRect& column, THintQuadrant quadrant) {
    const int right = column.left() + column.width(); // exclusive edges, as the column is given
    const int bottom = column.top() + column.height();
    // The anchor sits 2 pixels in from the column edge on the pointer's side. The column
    // (157,1,14,34) in the bottom-right quadrant gives right 171, bottom 35 and anchor (168,32).
    const int x = RightOfPointer(quadrant) ? column.left() + 2 : right - 3;
    const int y = TopQuadrant(quadrant) ? column.top() + 2 : bottom - 3;
    return {x, y};
}

void TMyFlatHintWindow::PaintHint(QPainter& p, const QSize& client, THintQuadrant quadrant,
                                  const QString& text, const TMyFlatHint& look,
                                  Qt::LayoutDirection direction) {
    const int w = client.width();
    const int h = client.height();
    const QRect column = ArrowColumn(client, quadrant);
    const QRect textArea =
        RightOfPointer(quadrant) ? QRect(15, 1, w - 16, h - 2) : QRect(1, 1, w - 16, h - 2);

    p.fillRect(column, TColorToQColor(look.ColorArrowBackground()));
    p.fillRect(textArea, TColorToQColor(look.ColorBackground()));
    const QColor border = TColorToQColor(look.ColorBorder());
    p.fillRect(QRect(0, 0, w, 1), border);
    p.fillRect(QRect(0, h - 1, w, 1), border);
    p.fillRect(QRect(0, 0, 1, h), border);
    p.fillRect(QRect(w - 1, 0, 1, h), border);

    const QPoint anchor = ArrowAnchorOf(column, quadrant);
    // The signs mirror ArrowShape so its head points at the window corner nearest the pointer.
    const int sx = RightOfPointer(quadrant) ? 1 : -1;
    const int sy = TopQuadrant(quadrant) ? 1 : -1;
    std::array<QPoint, ArrowShape.size()> points;
    for (size_t i = 0; i < ArrowShape.size(); ++i)
        points[i] = anchor + QPoint(sx * ArrowShape[i].x(), sy * ArrowShape[i].y());
    PixelPolyline(p, points.data(), int(points.size()), TColorToQColor(look.ColorArrow()));

    // The 3-pixel horizontal insets are the text margins counted in FrameAndColumn.
    const QRect textRect = textArea.adjusted(3, 1, -3, -1);
    p.setFont(look.Font());
    p.setPen(TColorToQColor(look.FontColor()));
    p.setLayoutDirection(direction);
    const int align = Qt::AlignAbsolute | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    p.drawText(textRect, Qt::TextWordWrap | Qt::AlignTop | align, text);
}

void TMyFlatHintWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // With WA_OpaquePaintEvent set nothing is erased first, so PaintHint must cover every pixel,
    // which it does whenever a supplier exists.
    if (supplier_)
        PaintHint(p, size(), quadrant_, text_, *supplier_, direction_);
}
