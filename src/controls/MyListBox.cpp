/*
 * A QListWidget whose rows are all painted by a private delegate that passes each row back to the
 * box's DrawItem, so the box's own background, text colour, picture and row height decide the
 * look. The setters store a value and repaint the viewport; SetItemHeight also lays the items out
 * again, because the delegate's size hint reads the row height. DrawItem fills the row, uses the
 * highlight colours when the row is selected or focused, draws the chosen picture if its index is
 * in range, and then draws the text after it.
 */
#include "MyListBox.h"

#include <QAbstractItemDelegate>
#include <QPainter>

namespace {
constexpr TColor HighlightBox = 16757429;  // 181, 178, 255
constexpr TColor HighlightText = 16711680; // 0, 0, 255
} // namespace

class TMyListBox::Delegate : public QAbstractItemDelegate {
public:
    explicit Delegate(TMyListBox* box) : QAbstractItemDelegate(box), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // A row that only has the focus gets the same highlight as a selected row.
        const bool marked = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        box_->DrawItem(painter, index.row(), option.rect, marked);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // Only the height matters: the horizontal scroll bar is off and the items have uniform
        // sizes, so every row is itemHeight_ tall.
        return QSize(1, box_->itemHeight_);
    }

private:
    TMyListBox* box_;
};

TMyListBox::TMyListBox(QWidget* owner) : QListWidget(owner) {
    // color_ has no default in the class, so it starts as the palette's Base colour.
    color_ = QColorToTColor(palette().color(QPalette::Base));
    setItemDelegate(new Delegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Long texts run past the right edge and are clipped by the control.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetColor(color_);
}

TMyListBox::~TMyListBox() = default;

void TMyListBox::SetImageList(const QList<QPixmap>& images) {
    imageList_ = images;
    viewport()->update();
}

void TMyListBox::SetImageIndex(int value) {
    imageIndex_ = value;
    viewport()->update();
}

void TMyListBox::SetItemHeight(int value) {
    itemHeight_ = value;
    // Without a new layout the rows would keep their old size hints and the new height would not
    // show.
    doItemsLayout();
    viewport()->update();
}

void TMyListBox::SetColor(TColor value) {
    color_ = value;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, TColorToQColor(value));
    setPalette(pal);
    viewport()->update();
}

void TMyListBox::SetFontColor(TColor value) {
    fontColor_ = value;
    viewport()->update();
}

void TMyListBox::SetBorderStyle(TBorderStyle value) {
    borderStyle_ = value;
    setFrameShape(value == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

QStringList TMyListBox::Items() const {
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << item(i)->text();
    return texts;
}

void TMyListBox::SetItems(const QStringList& texts) {
    clear();
    addItems(texts);
}

void TMyListBox::DrawItem(QPainter* painter, int index, QRect rect, bool selectedOrFocused) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setFont(font());
    const QFontMetrics metrics(font());
    const QString text = item(index) ? item(index)->text() : QString();

    // A text at least as wide as the widget sets the row rectangle to the widget's width before it
    // is filled.
    if (metrics.horizontalAdvance(text) >= width())
        rect.setWidth(width());
    QColor background = TColorToQColor(color_);
    QColor textColor = TColorToQColor(fontColor_);
    painter->fillRect(rect, background);
    if (selectedOrFocused) {
        background = TColorToQColor(HighlightBox);
        textColor = TColorToQColor(HighlightText);
        // When marked, the highlight box covers the fill made just above, and the highlight
        // colours are used for the rest of the row.
        painter->fillRect(rect, background);
    }

    int pictureWidth = 0;
    // An index outside the list, negative included, draws no picture, and the text then starts 8
    // pixels from the left edge. A 16 pixel picture in a 16 pixel row is drawn at left+4, top+0,
    // and its text starts at left+24.
    if (imageIndex_ >= 0 && imageIndex_ < imageList_.size()) {
        const QPixmap& picture = imageList_.at(imageIndex_);
        const QSize size = picture.deviceIndependentSize().toSize();
        pictureWidth = size.width();
        painter->drawPixmap(rect.left() + 4, rect.top() + (itemHeight_ - size.height()) / 2, picture);
    }

    const int textX = rect.left() + pictureWidth + 8;
    // Centres the text line in the row: with a row of 16 and a font height of 13, textY is top+1.
    const int textY = rect.top() + (itemHeight_ - metrics.height()) / 2;
    const QRect textBox(textX, textY, metrics.horizontalAdvance(text), metrics.height());
    // The text's own box is filled again with the current background, which is the highlight when
    // the row is marked.
    painter->fillRect(textBox, background);
    painter->setPen(textColor);
    // drawText takes a baseline, so the ascent is added to the top of the text box.
    painter->drawText(textX, textY + metrics.ascent(), text);
    painter->restore();
}
