/*
 * Gives a popup menu its drawn look by fitting it with a proxy style of its own. Attach creates a
 * TMenuDrawStyle, parented to the menu, which measures and paints the entries captured at that
 * moment and passes every other request to the standard style. The image list and each entry's
 * image index are kept as dynamic properties on the menu and its actions, so the style reads them
 * afresh at each measure and paint. The static font, text-size and gradient helpers are shared by
 * measuring and painting, so sizes and drawing agree.
 */
#include "menuDraw.h"

#include "platform/rounding.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QWidgetAction>
#include <algorithm>

namespace {

// Width in pixels of the image column; its 1-pixel line sits at offset 26, and entry text starts
// at offset 30 in menus served by images.
constexpr int ImageColumn = 26;
// A menu of choices (entries that can be checked) has a column for the check mark on the left; an
// entry that opens a submenu, one for its arrow on the right.
constexpr int CheckColumn = 16;
constexpr int ArrowColumn = 14;
// Names of the dynamic properties that SetMenuImages and SetImageIndex store on the menu and on
// each action.
const char* const MenuImagesProperty = "quelvidMenuImages";
const char* const ImageIndexProperty = "quelvidImageIndex";

// An action captioned "-" counts as a separator as well as a real one, so both get the separator
// look.
bool IsSeparatorEntry(const QAction* a) {
    return a->isSeparator() || a->text() == QLatin1String("-");
}

// Caption and shortcut text of an entry: a tab in the text separates an explicit shortcut text.
void SplitCaption(const QAction* a, QString& caption, QString& shortcut) {
    // Example: "Open\tCtrl+O" gives caption "Open" and shortcut "Ctrl+O"; without a tab, the
    // shortcut is the action's key sequence as native text, empty if it has none.
    caption = a->text();
    const auto tab = caption.indexOf(u'\t');
    if (tab >= 0) {
        shortcut = caption.mid(tab + 1);
        caption.truncate(tab);
    } else {
        shortcut = a->shortcut().toString(QKeySequence::NativeText);
    }
    if (IsSeparatorEntry(a))
        caption = QStringLiteral("-");
}

// A rectangle with a 3 x 3 corner ellipse: at this size each corner loses exactly its corner pixel.
QRegion RoundedRegion(const QRect& r) {
    // Used as the clip region for the highlight gradient, so its four corner pixels keep the entry
    // background.
    QRegion region(r);
    region -= QRect(r.left(), r.top(), 1, 1);
    region -= QRect(r.right(), r.top(), 1, 1);
    region -= QRect(r.left(), r.bottom(), 1, 1);
    region -= QRect(r.right(), r.bottom(), 1, 1);
    return region;
}

// Each edge stops one pixel short of the corners, matching the pixels RoundedRegion removes.
void RoundedOutline(QPainter& p, const QRect& r, const QColor& c) {
    p.fillRect(QRect(r.left() + 1, r.top(), r.width() - 2, 1), c);
    p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 2, 1), c);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), c);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), c);
}

// Measures and paints the entries that were in the menu when it was attached.
class TMenuDrawStyle : public QProxyStyle {
public:
    // The entries are captured once, here; later actions fail the contains test and get the
    // standard size and look. QPointer turns a deleted action into null, which never matches.
    TMenuDrawStyle(QMenu* menu, bool images, bool hints) : menu_(menu), images_(images), hints_(hints) {
        for (QAction* a : menu->actions())
            entries_.append(a);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* opt, const QSize& size,
                           const QWidget* widget) const override {
        if (type == CT_MenuItem && widget == menu_) {
            const QAction* a = EntryForOption(static_cast<const QStyleOptionMenuItem*>(opt));
            if (a && entries_.contains(a))
                return Measure(a);
        }
        return QProxyStyle::sizeFromContents(type, opt, size, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* opt, QPainter* p,
                     const QWidget* widget) const override {
        if (widget == menu_) {
            if (element == CE_MenuItem) {
                // The paint option does not name the entry, so the action under the centre of its
                // rectangle is taken.
                QAction* a = menu_->actionAt(opt->rect.center());
                if (a && entries_.contains(a)) {
                    p->save();
                    if (IsSeparatorEntry(a))
                        PaintSeparator(*p, a, opt->rect);
                    else
                        PaintEntry(*p, a, opt->rect, opt->state & State_Selected);
                    p->restore();
                    return;
                }
            } else if (element == CE_MenuEmptyArea) {
                p->fillRect(opt->rect, TColorToQColor(TMenuDraw::clEntryBackground));
                return;
            }
        }
        QProxyStyle::drawControl(element, opt, p, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* opt, QPainter* p,
                       const QWidget* widget) const override {
        if (widget == menu_) {
            if (element == PE_PanelMenu) {
                p->fillRect(opt->rect, TColorToQColor(TMenuDraw::clEntryBackground));
                return;
            }
            // A one-pixel square frame in clLine, matching the panel width of 1 returned by
            // pixelMetric.
            if (element == PE_FrameMenu) {
                const QRect r = opt->rect;
                const QColor c = TColorToQColor(TMenuDraw::clLine);
                p->fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
                p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
                p->fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
                p->fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, opt, p, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* opt, const QWidget* widget) const override {
        if (widget == menu_) {
            switch (metric) {
            case PM_MenuDesktopFrameWidth:
                // The menu asks for this just before each layout pass, so the measuring cursor
                // restarts at the first entry; the standard value is still returned.
                nextMeasured_ = 0; // a layout pass begins
                break;
            case PM_MenuPanelWidth:
            case PM_MenuVMargin:
                return 1;
            case PM_MenuHMargin:
                return 1;
            default:
                break;
            }
        }
        return QProxyStyle::pixelMetric(metric, opt, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* opt, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        // A disabled entry can still be highlighted.
        if (hint == SH_Menu_AllowActiveAndDisabled && widget == menu_)
            return 1;
        return QProxyStyle::styleHint(hint, opt, widget, ret);
    }

private:
    // The image column appears whenever the menu holds a non-empty image list; drawing the
    // pictures also needs images_.
    bool ServedByImages() const { return !TMenuDraw::MenuImages(menu_).isEmpty(); }
    // Looks at every current action, including ones added after Attach, so one checkable entry
    // gives every captured entry the check column.
    bool HasChecks() const {
        const QList<QAction*> actions = menu_->actions();
        return std::any_of(actions.begin(), actions.end(), [](const QAction* a) { return a->isCheckable(); });
    }

    // The option the menu hands over for measuring does not name the entry. The menu measures its
    // shown entries in their order, one layout pass at a time, and asks for the desktop frame width
    // just before each pass; so the entry is the next shown one, from that pass's start, whose text
    // and kind match the option. Entries are then told apart by identity, never by caption.
    const QAction* EntryForOption(const QStyleOptionMenuItem* opt) const {
        // Example: actions [Open, separator, Save] with the cursor at 0: "Open" matches index 0
        // (cursor 1), the separator index 1, "Save" index 2 (cursor 3). Two entries with the same
        // caption are told apart because the cursor has moved past the first.
        const bool separator = opt->menuItemType == QStyleOptionMenuItem::Separator;
        const QString text = opt->text.section(u'\t', 0, 0);
        const QList<QAction*> actions = menu_->actions();
        const int n = int(actions.size());
        // Should a pass ever begin unannounced, the search wraps round to the menu's start.
        for (int k = 0; k < n; ++k) {
            // With the cursor at 3 in a 3-entry menu, min gives 3 and the modulo wraps to 0. An
            // empty menu never enters the loop, so the modulo by zero cannot happen.
            const int i = (std::min(nextMeasured_, n) + k) % n;
            const QAction* a = actions.at(i);
            // Hidden entries and widget actions are skipped because they are not measured as menu
            // items.
            if (!a->isVisible() || a->isSeparator() != separator || qobject_cast<const QWidgetAction*>(a))
                continue;
            if (a->text().section(u'\t', 0, 0) == text) {
                nextMeasured_ = i + 1;
                return a;
            }
        }
        return nullptr;
    }

    QSize Measure(const QAction* a) const {
        QString caption, shortcut;
        SplitCaption(a, caption, shortcut);
        const QFont bold = TMenuDraw::EntryFont(true);
        const QSize c = TMenuDraw::MeasureText(bold, caption);
        int wc = c.width();
        if (!shortcut.isEmpty())
            wc += TMenuDraw::MeasureText(bold, shortcut).width() + 8;
        const QSize h = TMenuDraw::MeasureText(TMenuDraw::EntryFont(false), a->statusTip(), false);
        int width = std::max(wc, h.width()) + 8;
        if (ServedByImages())
            width += ImageColumn;
        else if (HasChecks())
            width += CheckColumn;
        if (a->menu())
            width += ArrowColumn;
        // Caption height plus hint height plus 8; MeasureText returns zero for an empty hint.
        return {width, c.height() + h.height() + 8};
    }

    void PaintEntry(QPainter& p, const QAction* a, const QRect& r, bool highlighted) const {
        QString caption, shortcut;
        SplitCaption(a, caption, shortcut);
        const QString hint = a->statusTip();
        const bool images = ServedByImages();
        const QFont bold = TMenuDraw::EntryFont(true);
        const int hc = TMenuDraw::MeasureText(bold, caption).height();

        // Painting order matters: background, image column, highlight, tick, arrow, texts, and the
        // picture last, on top.
        p.fillRect(r, TColorToQColor(TMenuDraw::clEntryBackground));
        if (images) {
            p.fillRect(QRect(r.left(), r.top(), ImageColumn, r.height()),
                       TColorToQColor(TMenuDraw::clImageColumn));
            p.fillRect(QRect(r.left() + ImageColumn, r.top(), 1, r.height()),
                       TColorToQColor(TMenuDraw::clLine));
        }
        if (highlighted) {
            p.setClipRegion(RoundedRegion(r));
            // Example: entry 40 tall with a 15-pixel caption: the upper band is 19 rows and the
            // lower band 21. hints_ changes only the highlight; the hint text is drawn either way.
            if (!hint.isEmpty() && hints_) {
                const QRect upper(r.left(), r.top(), r.width(), hc + 4);
                const QRect lower(r.left(), r.top() + hc + 4, r.width(), r.height() - hc - 4);
                TMenuDraw::GradientFill(p, upper, TMenuDraw::clUpperBandTop, TMenuDraw::clUpperBandBottom);
                TMenuDraw::GradientFill(p, lower, TMenuDraw::clLowerBandTop, TMenuDraw::clLowerBandBottom);
            } else {
                TMenuDraw::GradientFill(p, r, TMenuDraw::clUpperBandTop, TMenuDraw::clUpperBandBottom);
            }
            // Clipping is dropped before the outline so its edge pixels are not cut by the region.
            p.setClipping(false);
            RoundedOutline(p, r, TColorToQColor(TMenuDraw::clLine));
        }

        // Disabled entries still highlight, because styleHint allows an active disabled entry, but
        // their text uses clTextDisabled.
        const QColor text = TColorToQColor(a->isEnabled() ? TMenuDraw::clText : TMenuDraw::clTextDisabled);
        p.setPen(text);
        const bool checks = !images && HasChecks();
        // Text starts at 30 with images, 4 + 16 = 20 with a check column, otherwise 4.
        const int left = r.left() + (images ? 30 : checks ? 4 + CheckColumn : 4);
        const int right = r.left() + r.width() - 4 - (a->menu() ? ArrowColumn : 0);
        // Vertical middle of the caption line, which starts 2 pixels below the top; the tick and
        // arrow are centred on it.
        const int captionMiddle = r.top() + 2 + hc / 2;
        if (checks && a->isChecked()) {
            // A tick in the check column, level with the caption.
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(text, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The tick runs from (x, middle) down to (x + 3, middle + 3) and up to (x + 9, middle
            // - 4), inside the 16-pixel column.
            const int x = r.left() + 5;
            p.drawPolyline(QPolygon{QPoint(x, captionMiddle), QPoint(x + 3, captionMiddle + 3),
                                    QPoint(x + 9, captionMiddle - 4)});
            p.restore();
        }
        if (a->menu()) {
            // The submenu's arrow, at the right, level with the caption.
            const int x = r.left() + r.width() - 4 - ArrowColumn / 2 - 2;
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(text);
            p.drawPolygon(QPolygon{QPoint(x, captionMiddle - 4), QPoint(x + 4, captionMiddle),
                                   QPoint(x, captionMiddle + 4)});
            p.restore();
        }
        const int bottom = r.top() + r.height();
        const QRect captionRect(left, r.top() + 2, right - left, bottom - r.top() - 2);
        p.setFont(bold);
        p.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, caption);
        if (!shortcut.isEmpty())
            p.drawText(captionRect, Qt::AlignRight | Qt::AlignTop | Qt::TextHideMnemonic, shortcut);
        const int hintTop = r.top() + hc + 4;
        p.setFont(TMenuDraw::EntryFont(false));
        // No mnemonic flag, so every "&" in the hint is drawn as it is, as MeasureText measured
        // it.
        p.drawText(QRect(left, hintTop, right - left, bottom - hintTop), Qt::AlignLeft | Qt::AlignTop, hint);

        const int index = TMenuDraw::ImageIndex(a);
        const QList<QPixmap> list = TMenuDraw::MenuImages(menu_);
        // An index of -1 or past the list's end draws no picture.
        if (index >= 0 && index < list.size() && images_)
            p.drawPixmap(r.left() + 4, r.top() + 2, list.at(index));
    }

    void PaintSeparator(QPainter& p, const QAction* a, const QRect& r) const {
        const int right = r.left() + r.width();
        const int bottom = r.top() + r.height();
        const bool images = ServedByImages();
        // Grey line over a light line along the bottom two rows give the separator its ridge.
        p.fillRect(r, TColorToQColor(TMenuDraw::clSeparatorBackground));
        p.fillRect(QRect(r.left(), bottom - 2, r.width(), 1), TColorToQColor(TMenuDraw::clLine));
        p.fillRect(QRect(r.left(), bottom - 1, r.width(), 1), TColorToQColor(TMenuDraw::clSeparatorLight));
        const QString hint = a->statusTip();
        // A hint becomes a bold heading in the menu's own font, and then the image column is left
        // out.
        if (!hint.isEmpty()) {
            QFont heading = menu_->font();
            heading.setBold(true);
            p.setFont(heading);
            p.setPen(TColorToQColor(TMenuDraw::clText));
            const int left = r.left() + (images ? 10 : 4);
            p.drawText(QRect(left, r.top(), right - 4 - left, r.height()),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, hint);
        } else if (images) {
            p.fillRect(QRect(r.left(), r.top(), ImageColumn, r.height()),
                       TColorToQColor(TMenuDraw::clImageColumn));
            p.fillRect(QRect(r.left() + ImageColumn, r.top(), 1, r.height()),
                       TColorToQColor(TMenuDraw::clLine));
        }
    }

    QMenu* menu_;
    QList<QPointer<QAction>> entries_;
    bool images_;
    bool hints_;
    // Mutable because the style's const overrides advance it while measuring.
    mutable int nextMeasured_ = 0;
};

} // namespace

TMenuDraw::TMenuDraw() : images_(true), hints_(true) {}

void TMenuDraw::Attach(QMenu* menu) {
    menu_ = menu;
    if (!menu)
        return;
    // The style is parented to the menu, so it is freed with the menu.
    auto* style = new TMenuDrawStyle(menu, images_, hints_);
    style->setParent(menu);
    QStyle* previous = menu->style();
    menu->setStyle(style);
    // Only a proxy style owned by this menu, left by an earlier Attach, is freed; a shared style
    // is left alone. Its deletion is deferred.
    if (previous && previous->parent() == menu && qobject_cast<QProxyStyle*>(previous))
        previous->deleteLater();
}

bool TMenuDraw::Draws(const QMenu* menu) {
    // True only when the menu's current style is a TMenuDrawStyle.
    return menu && dynamic_cast<const TMenuDrawStyle*>(menu->style());
}

void TMenuDraw::SetMenuImages(QMenu* menu, const QList<QPixmap>& images) {
    menu->setProperty(MenuImagesProperty, QVariant::fromValue(images));
}

QList<QPixmap> TMenuDraw::MenuImages(const QMenu* menu) {
    // A null menu or a menu without the property gives an empty list, which means no image column.
    return menu ? menu->property(MenuImagesProperty).value<QList<QPixmap>>() : QList<QPixmap>();
}

void TMenuDraw::SetImageIndex(QAction* action, int index) {
    action->setProperty(ImageIndexProperty, index);
}

int TMenuDraw::ImageIndex(const QAction* action) {
    const QVariant v = action->property(ImageIndexProperty);
    // -1 when the property was never set.
    return v.isValid() ? v.toInt() : -1;
}

QFont TMenuDraw::EntryFont(bool bold) {
    QFont font(QStringLiteral("Trebuchet MS"));
    font.setPointSize(9);
    font.setBold(bold);
    return font;
}

QSize TMenuDraw::MeasureText(const QFont& font, const QString& text, bool mnemonic) {
    // An empty text takes no room: an entry without a hint is its caption plus 8 pixels tall.
    if (text.isEmpty())
        return {0, 0};
    // An unbounded rectangle, so only the line breaks split lines and the text's full extent is
    // measured.
    return QFontMetrics(font).boundingRect(QRect(), mnemonic ? Qt::TextShowMnemonic : 0, text).size();
}

void TMenuDraw::GradientFill(QPainter& p, const QRect& band, TColor from, TColor to) {
    const int h = band.height();
    if (h <= 0 || band.width() <= 0)
        return;
    const int r0 = GetRValue(from), g0 = GetGValue(from), b0 = GetBValue(from);
    const int dr = GetRValue(to) - r0, dg = GetGValue(to) - g0, db = GetBValue(to) - b0;
    // Stripe i covers rows round(i*h/256) to round((i+1)*h/256); for bands under 256 rows many
    // stripes are empty and skipped. Example: h = 20, i = 6 covers row 0 only (0.47 to 0.55), with
    // colour from + 7/256 of the difference.
    for (int i = 0; i < 256; ++i) {
        const int top = RoundHalfEven(i * double(h) / 256);
        const int bottom = RoundHalfEven((i + 1) * double(h) / 256);
        if (bottom <= top)
            continue;
        // Step (i + 1) / 256, so the top is one step from `from` and stripe 255 is exactly `to`.
        const QColor c(r0 + RoundHalfEven((i + 1) * double(dr) / 256),
                       g0 + RoundHalfEven((i + 1) * double(dg) / 256),
                       b0 + RoundHalfEven((i + 1) * double(db) / 256));
        p.fillRect(QRect(band.left(), band.top() + top, band.width(), bottom - top), c);
    }
}
