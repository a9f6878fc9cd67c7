/*
 * Two flat-looking input controls. TMyCustomFlatEdit is a line edit that draws its own border and
 * two inner rings in a fill colour, which it also writes into the palette's Base. In any mode
 * other than evDefault it passes every input path (typing, paste, context menu, middle click, drop
 * and input method) through Admitted, and it steps integers with the arrow keys and the wheel.
 * TMyFlatComboBox paints its whole face, frame and arrow button itself. TFlatComboStyle places the
 * inner edit to match, and TFlatComboDelegate gives list rows the combo's item height.
 */
#include "FlatEditUnit.h"

#include "platform/dialogSeam.h"
#include "platform/errors.h"
#include "platform/widgets/focusCues.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <climits>

namespace {

// The frame is three pixels on each side: the border line plus two rings in the fill colour.
// Margins and heights add 2 * FrameWidth.
constexpr int FrameWidth = 3;
constexpr TColor DisabledArrow = 8421504; // 128, 128, 128

// Converts the whole text in base 10; any text toInt rejects, out-of-range values included, throws
// EConvertError instead of returning a value.
int WholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

// QRect::right() and bottom() are the last pixels inside r, so the four one-pixel strips outline r
// exactly, corners included.
void FrameRect(QPainter& p, const QRect& r, const QColor& c) {
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

// Rows of a 5-pixel-wide filled triangle: base row from cx-2 to cx+2 at yb, apex at (cx, ya).
void Triangle(QPainter& p, int cx, int yb, int ya, const QColor& c) {
    // Rows are 5, 3 and 1 pixels wide. dir makes the triangle point down when ya lies below yb,
    // and up otherwise.
    const int dir = ya > yb ? 1 : -1;
    for (int k = 0; k < 3; ++k)
        p.fillRect(QRect(cx - 2 + k, yb + k * dir, 5 - 2 * k, 1), c);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TMyCustomFlatEdit

TMyCustomFlatEdit::TMyCustomFlatEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    // The native frame is off because paintEvent draws its own, and the vertical margins leave
    // room for it above and below the text.
    setTextMargins(2, FrameWidth, 2, FrameWidth);
    resize(121, 19);
    // Hovering keeps this edit idle while another flat edit has the focus, so a focus change
    // elsewhere can change its look.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (mouseInControl_)
            UpdateFrame();
    });
    // At construction there may be no parent yet, so event() copies the parent colour again on
    // ParentChange.
    if (parentColor_)
        CopyParentColor();
    AdjustHeight();
    UpdateFrame();
    FocusCues::Watch();
}

// evDefault mode and empty text both read as 0; any other text that is not a whole number throws
// from WholeNumber.
int TMyCustomFlatEdit::asInteger() const {
    if (valueType_ == evDefault || text().isEmpty())
        return 0;
    return WholeNumber(text());
}

void TMyCustomFlatEdit::SetColorFocused(TColor value) {
    colorFocused_ = value;
    UpdateFrame();
}

void TMyCustomFlatEdit::SetColorBorder(TColor value) {
    colorBorder_ = value;
    UpdateFrame();
}

void TMyCustomFlatEdit::SetColorFlat(TColor value) {
    colorFlat_ = value;
    // An explicit fill colour stops the edit from following its parent's background.
    parentColor_ = false;
    UpdateFrame();
}

void TMyCustomFlatEdit::SetParentColor(bool value) {
    parentColor_ = value;
    if (value) {
        CopyParentColor();
        UpdateFrame();
    }
}

bool TMyCustomFlatEdit::IsActive() const {
    if (hasFocus())
        return true;
    // Hovering makes the edit active only while no flat edit holds the focus, which is why the
    // constructor re-checks on every focus change.
    return mouseInControl_ && !qobject_cast<TMyCustomFlatEdit*>(QApplication::focusWidget());
}

void TMyCustomFlatEdit::CopyParentColor() {
    if (QWidget* p = parentWidget())
        colorFlat_ = QColorToTColor(p->palette().color(p->backgroundRole()));
}

// Ascent plus descent, without the font's leading. Example: ascent 11 and descent 3 give 14, so
// the edit is 20 pixels high.
int TMyCustomFlatEdit::TextHeight() const {
    const QFontMetrics fm(font());
    return fm.ascent() + fm.descent();
}

void TMyCustomFlatEdit::AdjustHeight() {
    resize(width(), TextHeight() + 2 * FrameWidth);
    updateGeometry();
}

QSize TMyCustomFlatEdit::sizeHint() const {
    return {121, TextHeight() + 2 * FrameWidth};
}

QSize TMyCustomFlatEdit::minimumSizeHint() const {
    return {2 * FrameWidth + 8, TextHeight() + 2 * FrameWidth};
}

void TMyCustomFlatEdit::UpdateFrame() {
    const QColor fill = TColorToQColor(FillColor());
    QPalette pal = palette();
    // The palette is set only when Base differs in the Active or Disabled group, which avoids
    // needless palette events.
    if (pal.color(QPalette::Active, QPalette::Base) != fill ||
        pal.color(QPalette::Disabled, QPalette::Base) != fill) {
        pal.setColor(QPalette::Base, fill);
        // The flag marks the PaletteChange that setPalette sends, so changeEvent does not take it
        // for an outside change and copy the parent colour again.
        updatingPalette_ = true;
        setPalette(pal);
        updatingPalette_ = false;
    }
    update();
}

bool TMyCustomFlatEdit::event(QEvent* e) {
    // A new parent means a new background to follow.
    if (e->type() == QEvent::ParentChange && parentColor_) {
        CopyParentColor();
        UpdateFrame();
    }
    return QLineEdit::event(e);
}

void TMyCustomFlatEdit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    switch (e->type()) {
    case QEvent::FontChange:
        // A new font changes TextHeight, so the height is recomputed.
        AdjustHeight();
        break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        if (!updatingPalette_ && parentColor_) {
            CopyParentColor();
            UpdateFrame();
        }
        break;
    case QEvent::EnabledChange:
        // The palette and frame are refreshed for the new enabled state.
        UpdateFrame();
        break;
    default:
        break;
    }
}

void TMyCustomFlatEdit::paintEvent(QPaintEvent* e) {
    // The base class draws the text and caret first, and the frame rings are painted over its
    // edges afterwards.
    QLineEdit::paintEvent(e);
    QPainter p(this);
    const QColor fill = TColorToQColor(FillColor());
    FrameRect(p, rect(), TColorToQColor(colorBorder_));
    FrameRect(p, rect().adjusted(1, 1, -1, -1), fill);
    FrameRect(p, rect().adjusted(2, 2, -2, -2), fill);
    // A read-only edit shows no caret: the keyboard's focus mark says where the focus is.
    if (isReadOnly() && FocusCues::Shown(this))
        FocusCues::DrawMark(p, rect().adjusted(1, 1, -1, -1), palette().color(QPalette::Text));
}

void TMyCustomFlatEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    UpdateFrame();
}

void TMyCustomFlatEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A float edit scrolls back to its start when the focus leaves, so the leading digits are what
    // shows.
    if (valueType_ == evtFloat)
        setCursorPosition(0);
    UpdateFrame();
}

void TMyCustomFlatEdit::enterEvent(QEnterEvent* e) {
    QLineEdit::enterEvent(e);
    // Hover is marked only while a window of the application is active, but leaving always clears
    // it.
    if (QApplication::activeWindow()) {
        mouseInControl_ = true;
        UpdateFrame();
    }
}

void TMyCustomFlatEdit::leaveEvent(QEvent* e) {
    QLineEdit::leaveEvent(e);
    mouseInControl_ = false;
    UpdateFrame();
}

void TMyCustomFlatEdit::StepUp() {
    if (valueType_ != evtInteger)
        return;
    const int v = text().isEmpty() ? 0 : WholeNumber(text());
    // Empty text counts as 0, and a maxValue_ of 0 means no upper limit. The INT_MAX test stops v
    // + 1 from overflowing. Example: text 41 with maxValue_ 42 becomes 42, and at 42 nothing
    // changes.
    if ((maxValue_ == 0 || v < maxValue_) && v < INT_MAX)
        setText(QString::number(v + 1));
}

void TMyCustomFlatEdit::StepDown() {
    if (valueType_ != evtInteger)
        return;
    const int v = text().isEmpty() ? 0 : WholeNumber(text());
    // Steps only while the value is above minValue_. Example: with minValue_ 0, an empty edit
    // counts as 0 and stays empty.
    if (v > minValue_)
        setText(QString::number(v - 1));
}

// Any EQuelvidError thrown by the step becomes a critical message box over the window instead of
// leaving the event handler.
template <typename Step> void TMyCustomFlatEdit::GuardedStep(Step step) {
    try {
        step();
    } catch (const EQuelvidError& error) {
        Dialogs().ShowMessage(window(), error.message(), QGuiApplication::applicationDisplayName(),
                              TDialogSeam::miCritical);
    }
}

// Returns true when the key was consumed here and must not reach QLineEdit. In a non-integer mode
// every other typed character is swallowed; in integer mode only digits and backspace pass, with
// two corrections made below.
bool TMyCustomFlatEdit::HandleTypedCharacter(QKeyEvent* e) {
    const QString typed = e->text();
    if (typed.isEmpty())
        return false; // caret movement, function keys: not a typed character
    // Keyboard shortcuts (copy, paste, select all) and the keys a dialog acts on pass through.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }

    const bool backspace = e->key() == Qt::Key_Backspace;
    const bool digit = typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9';
    if (valueType_ != evtInteger || !(digit || backspace)) {
        e->accept();
        return true;
    }

    if (text() == QLatin1String("0"))
        setCursorPosition(0);
    const int length = int(text().length());
    const bool allSelected = length > 0 && selectedText().length() == length;
    // Example: text 7 with backspace becomes 0 with the caret before it; text 123 fully selected
    // with backspace also becomes 0.
    if (backspace && (length <= 1 || allSelected)) {
        setText(QStringLiteral("0"));
        setCursorPosition(0);
        e->accept();
        return true;
    }
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    // Example: typing 0 with the caret at the front of 25 is dropped, but typing 0 into an empty
    // edit goes in.
    if (typed == QLatin1String("0") && length > 0 && caret == 0) {
        e->accept(); // no leading zero
        return true;
    }
    return false;
}

void TMyCustomFlatEdit::keyPressEvent(QKeyEvent* e) {
    // evDefault behaves as a plain line edit; every other mode intercepts paste, Delete, the arrow
    // keys and typed text.
    if (valueType_ == evDefault) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        // The shortcut paste goes through Admitted, so only the characters the mode keeps are
        // inserted.
        PasteAdmitted(false);
        e->accept();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Delete:
        // Delete is swallowed in every non-default mode.
        e->accept();
        return;
    case Qt::Key_Up:
        GuardedStep([this] { StepUp(); });
        e->accept();
        return;
    case Qt::Key_Down:
        GuardedStep([this] { StepDown(); });
        e->accept();
        return;
    default:
        break;
    }
    if (HandleTypedCharacter(e))
        return;
    QLineEdit::keyPressEvent(e);
}

// evDefault keeps all the text, integer mode keeps only ASCII digits, and any other mode keeps
// nothing. Example: in integer mode the text a1-2 3 gives 123.
QString TMyCustomFlatEdit::Admitted(const QString& text) const {
    if (valueType_ == evDefault)
        return text;
    QString digits;
    if (valueType_ == evtInteger)
        for (QChar c : text)
            if (c >= u'0' && c <= u'9')
                digits += c;
    return digits;
}

// insert() records the paste on the undo stack, as the edit's own paste does.
void TMyCustomFlatEdit::PasteAdmitted(bool selection) {
    if (isReadOnly())
        return;
    const QString kept = Admitted(
        QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard));
    // Nothing is kept, so the text is left as it was.
    if (kept.isEmpty())
        return;
    insert(kept);
}

void TMyCustomFlatEdit::contextMenuEvent(QContextMenuEvent* e) {
    QPointer<QMenu> menu = createStandardContextMenu();
    if (!menu)
        return;
    if (valueType_ != evDefault) {
        // The standard menu's Paste: named "edit-paste" by newer toolkits, known by its caption here.
        const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* action : menu->actions()) {
            if (action->objectName() != QLatin1String("edit-paste") &&
                action->text().section(u'\t', 0, 0) != caption)
                continue;
            // The menu's own paste connection to this edit is removed first; otherwise both the
            // raw paste and the filtered paste would run.
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, [this] { PasteAdmitted(false); });
            break;
        }
    }
    // popup returns at once and nothing here keeps the menu, so it deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void TMyCustomFlatEdit::dropEvent(QDropEvent* e) {
    // In default mode, and for drops without text, the base behaviour applies.
    if (valueType_ == evDefault || !e->mimeData()->hasText()) {
        QLineEdit::dropEvent(e);
        return;
    }
    const QString kept = Admitted(e->mimeData()->text());
    if (kept.isEmpty() || isReadOnly()) {
        // Nothing to insert: end the drag's caret display and refuse the drop.
        QDragLeaveEvent leave;
        QLineEdit::dragLeaveEvent(&leave);
        e->ignore();
        return;
    }
    // The drop is replayed through QLineEdit with a copy whose text holds only the admitted
    // characters, so the base class still places and inserts it. The result is then copied back to
    // the original event.
    QMimeData filtered;
    filtered.setText(kept);
    QDropEvent drop(e->position(), e->possibleActions(), &filtered, e->buttons(), e->modifiers(), e->type());
    drop.setDropAction(e->dropAction());
    QLineEdit::dropEvent(&drop);
    e->setDropAction(drop.dropAction());
    e->setAccepted(drop.isAccepted());
}

void TMyCustomFlatEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (valueType_ != evDefault && e->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        // The middle button pastes the selection where the press put the caret.
        if (!isReadOnly()) {
            deselect();
            PasteAdmitted(true);
        }
        // The release is consumed even when the edit is read-only, so the base class never pastes
        // unfiltered selection text.
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TMyCustomFlatEdit::inputMethodEvent(QInputMethodEvent* e) {
    if (valueType_ == evDefault) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // No composing text is shown; of a committed text only what the mode keeps goes in.
    QInputMethodEvent filtered;
    // The replacement range is kept, so an input method's correction of earlier text still
    // applies, now with filtered characters.
    filtered.setCommitString(Admitted(e->commitString()), e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    e->accept();
}

void TMyCustomFlatEdit::wheelEvent(QWheelEvent* e) {
    // The wheel event never reaches the parent. It is swallowed in default mode; otherwise each
    // event steps once, whatever its delta. Example: a delta of 240 still steps by one.
    e->accept();
    if (valueType_ == evDefault)
        return;
    const int delta = e->angleDelta().y();
    if (delta > 0)
        GuardedStep([this] { StepUp(); });
    else if (delta < 0)
        GuardedStep([this] { StepDown(); });
}

// ---------------------------------------------------------------------------------------------
// TMyFlatComboBox

// Places the inner edit and the arrow button where the combo box paints them, and opens the list
// below the control rather than over it.
class TFlatComboStyle : public QProxyStyle {
public:
    // Matches paintEvent and PlaceInnerEdit: the edit starts 3 pixels in and leaves 16 pixels at
    // the right, and the arrow takes the last 13 columns. Example: width 100 and height 21 put the
    // edit at 3,3 with size 81x15, and the arrow at x 87 .. 99.
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget) const override {
        if (cc == CC_ComboBox) {
            const QRect r = opt->rect;
            switch (sc) {
            case SC_ComboBoxEditField:
                return QRect(r.left() + 3, r.top() + 3, r.width() - 19, r.height() - 6);
            case SC_ComboBoxArrow:
                return QRect(r.right() - 12, r.top(), 13, r.height());
            case SC_ComboBoxFrame:
            case SC_ComboBoxListBoxPopup:
                return r;
            default:
                break;
            }
        }
        return QProxyStyle::subControlRect(cc, opt, sc, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* opt, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, opt, widget, ret);
    }
};

class TFlatComboDelegate : public QStyledItemDelegate {
public:
    explicit TFlatComboDelegate(TMyFlatComboBox* combo) : QStyledItemDelegate(combo), combo_(combo) {}
    // Each list row takes the combo's ItemHeight, whatever the font.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), combo_->ItemHeight()};
    }

private:
    TMyFlatComboBox* combo_;
};

TMyFlatComboBox::TMyFlatComboBox(QWidget* parent)
    : QComboBox(parent), color_(QColorToTColor(QApplication::palette().color(QPalette::Base))),
      comboStyle_(new TFlatComboStyle), delegate_(new TFlatComboDelegate(this)) {
    // Parented to the combo so that it is deleted with it, since setStyle does not take ownership
    // of the style.
    comboStyle_->setParent(this);
    setStyle(comboStyle_);
    setItemDelegate(delegate_);
    setMaxVisibleItems(8);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetStyle(csDropDown);
    ApplyListColors();
}

TMyFlatComboBox::~TMyFlatComboBox() = default;

void TMyFlatComboBox::SetColorArrow(TColor value) {
    colorArrow_ = value;
    update();
}

void TMyFlatComboBox::SetColorArrowBackground(TColor value) {
    colorArrowBackground_ = value;
    update();
}

void TMyFlatComboBox::SetColorBorder(TColor value) {
    colorBorder_ = value;
    update();
}

void TMyFlatComboBox::SetColor(TColor value) {
    color_ = value;
    ApplyListColors();
    update();
}

void TMyFlatComboBox::SetStyle(TComboBoxStyle value) {
    style_ = value;
    // Only csDropDownList is non-editable. For the other styles the inner edit is made frameless
    // and background-filled, so it blends with the face painted around it.
    setEditable(value != csDropDownList);
    if (QLineEdit* edit = lineEdit()) {
        edit->setFrame(false);
        edit->setAutoFillBackground(true);
    }
    ApplyListColors();
    PlaceInnerEdit();
    update();
}

void TMyFlatComboBox::SetItemHeight(int value) {
    // Zero and negative heights are ignored, and the view lays out its rows again so the
    // delegate's new height takes effect.
    if (value <= 0)
        return;
    itemHeight_ = value;
    view()->doItemsLayout();
}

QStringList TMyFlatComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void TMyFlatComboBox::SetItems(const QStringList& items) {
    clear();
    addItems(items);
}

// The list view's Base and the inner edit's Base and Window all take color_, so the list, the edit
// and the painted face share one colour.
void TMyFlatComboBox::ApplyListColors() {
    const QColor c = TColorToQColor(color_);
    QPalette pal = view()->palette();
    pal.setColor(QPalette::Base, c);
    view()->setPalette(pal);
    if (QLineEdit* edit = lineEdit()) {
        QPalette ep = edit->palette();
        ep.setColor(QPalette::Base, c);
        ep.setColor(QPalette::Window, c);
        edit->setPalette(ep);
    }
}

void TMyFlatComboBox::PlaceInnerEdit() {
    // Uses the same rectangle as TFlatComboStyle's edit field: 3 pixels in, 16 short of the right
    // edge, to leave room for the arrow.
    if (QLineEdit* edit = lineEdit())
        edit->setGeometry(3, 3, width() - 19, height() - 6);
}

void TMyFlatComboBox::showPopup() {
    // droppedDown_ is set before the list opens and cleared after it closes, so paintEvent shows
    // the upward arrow and no highlight while the list is open.
    droppedDown_ = true;
    update();
    QComboBox::showPopup();
}

void TMyFlatComboBox::hidePopup() {
    QComboBox::hidePopup();
    droppedDown_ = false;
    update();
}

QSize TMyFlatComboBox::sizeHint() const {
    // The height is the font's line height plus 8, which leaves room for the three-pixel frame and
    // padding.
    return {QComboBox::sizeHint().width(), fontMetrics().height() + 8};
}

QSize TMyFlatComboBox::minimumSizeHint() const {
    return {QComboBox::minimumSizeHint().width(), fontMetrics().height() + 8};
}

void TMyFlatComboBox::resizeEvent(QResizeEvent* e) {
    QComboBox::resizeEvent(e);
    PlaceInnerEdit();
}

void TMyFlatComboBox::changeEvent(QEvent* e) {
    QComboBox::changeEvent(e);
    switch (e->type()) {
    case QEvent::FontChange:
        // A new font resets the row height to 13 pixels and lays out the list again.
        itemHeight_ = 13;
        view()->doItemsLayout();
        updateGeometry();
        update();
        break;
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        update();
        break;
    default:
        break;
    }
}

void TMyFlatComboBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width();
    const int h = height();
    const QColor color = TColorToQColor(color_);
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);

    // The face is filled up to column w - 16. The frame's three rings cover w - 15 .. w - 13, and
    // the arrow button, when drawn, covers w - 13 .. w - 1.
    p.fillRect(QRect(0, 0, w - 15, h), color);

    if (style_ == csDropDownList) {
        // The highlight shows only while the combo has the focus and its list is closed.
        const bool highlighted = hasFocus() && !droppedDown_;
        if (highlighted)
            p.fillRect(QRect(QPoint(3, 3), QPoint(w - 17, h - 4)), highlight);
        const QRect textRect(QPoint(5, 3), QPoint(w - 19, h - 4));
        QColor textColor = palette().color(QPalette::Text);
        if (!isEnabled())
            textColor = palette().color(QPalette::Disabled, QPalette::Text);
        else if (highlighted)
            textColor = palette().color(QPalette::Active, QPalette::HighlightedText);
        // With nothing selected the placeholder text, if any, stands in for the entry's text.
        const bool placeholder = currentIndex() < 0 && !placeholderText().isEmpty();
        if (placeholder && !highlighted)
            textColor = palette().color(QPalette::PlaceholderText);
        p.setPen(textColor);
        p.setFont(font());
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(placeholder ? placeholderText() : currentText(), Qt::ElideRight,
                                            textRect.width()));
    }

    const QRect frame(0, 0, w - 12, h);
    FrameRect(p, frame, TColorToQColor(colorBorder_));
    FrameRect(p, frame.adjusted(1, 1, -1, -1), color);
    FrameRect(p, frame.adjusted(2, 2, -2, -2), color);
    // While an editable combo's list is open, its inner ring takes the application's Base colour.
    if (style_ != csDropDownList && droppedDown_)
        FrameRect(p, QRect(QPoint(2, 2), QPoint(w - 15, h - 3)),
                  QApplication::palette().color(QPalette::Base));

    if (style_ == csSimple)
        return;
    const QRect arrow(w - 13, 0, 13, h);
    p.fillRect(arrow, TColorToQColor(colorArrowBackground_));
    FrameRect(p, arrow, TColorToQColor(colorBorder_));
    // cx is the button's middle column. Closed, the triangle's base is at y0 with its apex two
    // rows lower; open, it points up. Example: h 21 gives y0 = 9, so a closed arrow has rows 9, 10
    // and 11.
    const int cx = arrow.left() + arrow.width() / 2;
    const int y0 = arrow.top() + arrow.height() / 2 - 1;
    const int yb = droppedDown_ ? y0 + 2 : y0;
    const int ya = droppedDown_ ? y0 : y0 + 2;
    if (isEnabled()) {
        Triangle(p, cx, yb, ya, TColorToQColor(colorArrow_));
    } else {
        // A disabled arrow is drawn twice: a white copy one pixel down and to the right, then the
        // grey one over it, so a white edge shows below and to the right.
        Triangle(p, cx + 1, yb + 1, ya + 1, Qt::white);
        Triangle(p, cx, yb, ya, TColorToQColor(DisabledArrow));
    }
}
