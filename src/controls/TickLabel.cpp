#include "controls/TickLabel.h"

#include <QEvent>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <cmath>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Whether two texts are alike but for some digits: the same length, and where they differ, digits.
bool digitsOnlyDiffer(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && (!isDigit(a[i]) || !isDigit(b[i])))
            return false;
    }
    return true;
}

} // namespace

bool TTickLabel::Simple(const QString& text) const {
    if (text.isEmpty() || textFormat() != Qt::PlainText || wordWrap() || margin() != 0 || indent() > 0 ||
        frameWidth() != 0 || contentsMargins() != QMargins() || !pixmap().isNull() || movie() || buddy() ||
        !isEnabled() || layoutDirection() != Qt::LeftToRight || !(alignment() & Qt::AlignTop) ||
        style()->inherits("QStyleSheetStyle"))
        return false;
    if (text.front().isSpace() || text.back().isSpace() || text.isRightToLeft())
        return false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c == u'&')
            return false;
    }
    return true;
}

// Lays the text out the way QPainter::drawText does for a single line in the label's rectangle, and
// keeps the glyphs when there is one glyph per character and the digits can later be swapped.
void TTickLabel::LayOut(const QString& text) {
    ++layoutCount_;
    text_.clear();
    refused_ = text; // until the glyphs are kept below
    rect_ = contentsRect();
    scale_ = {logicalDpiY(), devicePixelRatioF()};
    run_ = QGlyphRun();
    digits_.clear();

    QTextLayout layout(text, font(), this);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, std::ceil(qreal(fontMetrics().leading()))));
    layout.endLayout();

    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.front().glyphIndexes().size() != text.size())
        return;
    const QGlyphRun run = runs.front();
    const QRawFont rawFont = run.rawFont();
    const QList<quint32> digits = rawFont.glyphIndexesForString(QStringLiteral("0123456789"));
    if (digits.size() != 10)
        return;
    const QList<QPointF> advances = rawFont.advancesForGlyphIndexes(digits);
    for (const QPointF& advance : advances) {
        if (advance != advances.front())
            return;
    }
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            continue;
        if (glyphs[i] != digits[text[i].unicode() - u'0'])
            return; // not one glyph per character
        if (i + 1 < text.size() && positions[i + 1].x() - positions[i].x() != advances.front().x())
            return; // kerned
    }

    const QRect r = rect_;
    const qreal advance = line.horizontalAdvance();
    qreal x = 0;
    if (alignment() & Qt::AlignRight)
        x = r.width() - advance;
    else if (alignment() & Qt::AlignHCenter)
        x = (r.width() - advance) / 2;
    origin_ = QPointF(r.x() + x, r.y());
    run_ = run;
    digits_ = digits;
    text_ = text;
    refused_.clear();
}

// Puts the glyphs of the new digits in place when nothing but digits changed.
bool TTickLabel::Patch(const QString& text) {
    if (text_.isEmpty() || !digitsOnlyDiffer(text, text_))
        return false;
    QList<quint32> glyphs = run_.glyphIndexes();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != text_[i])
            glyphs[i] = digits_[text[i].unicode() - u'0'];
    }
    run_.setGlyphIndexes(glyphs);
    text_ = text;
    return true;
}

void TTickLabel::paintEvent(QPaintEvent* event) {
    const QString current = text();
    if (!Simple(current)) {
        Forget();
        QLabel::paintEvent(event);
        return;
    }
    if (contentsRect() != rect_ || scale_ != std::pair(logicalDpiY(), devicePixelRatioF()))
        Forget(); // moved to a screen that lays text out differently, or resized
    // A text whose glyphs could not be kept is not tried again in its new digits, which would not
    // change that; it is drawn the plain way, without being laid out twice.
    if (current != text_ && !Patch(current) && (refused_.isEmpty() || !digitsOnlyDiffer(current, refused_)))
        LayOut(current);
    if (text_.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    painter.drawGlyphRun(origin_, run_);
}

void TTickLabel::Forget() {
    text_.clear();
    refused_.clear();
}

void TTickLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        Forget();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}
