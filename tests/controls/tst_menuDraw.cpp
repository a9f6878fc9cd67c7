/*
 * Tests for TMenuDraw, which owner-draws QMenu entries: GradientFill's stripe colours, the sizes
 * entries get after Attach, how hints and separator headings are drawn, the highlighted face, the
 * disabled colour and the image column. The helpers build a four-entry menu, render reference
 * gradient bands into a one-pixel-wide image and scan grabbed menus for exact pixel colours. Most
 * tests follow one order: set up the entries, Attach a TMenuDraw, Open the menu, optionally
 * setActiveAction, then grab() and compare pixels or actionGeometry against values derived from
 * the two fonts below.
 */
#include "controls/menuDraw.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTest>

namespace {

// Colours the drawing is expected to produce exactly, for entry background, outline and separator
// line, separator fill and the image column; every check compares with == and allows no tolerance.
const QColor EntryBackground(250, 250, 250);
const QColor Line(197, 197, 197);
const QColor SeparatorBackground(221, 231, 238);
const QColor ImageColumn(233, 238, 238);

// The font the tests assume for drawing: bold for captions, regular for hints; every expected size
// below is derived from the metrics of these two.
QFont Font(bool bold) {
    QFont f("Trebuchet MS");
    f.setPointSize(9);
    f.setBold(bold);
    return f;
}

// Measures with mnemonic processing, so "&Delete" counts no ampersand and "&&" counts as one "&",
// matching how captions are shown.
int TextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).boundingRect(QRect(), Qt::TextShowMnemonic, text).width();
}

// The item list's menu: Delete, Clear, a separator, Properties.
struct ProgramMenu {
    QMenu menu;
    QAction* del;
    QAction* clear;
    QAction* separator;
    QAction* properties;
    // Status tips act as the hints drawn under the captions; an entry's height depends on whether
    // its hint is empty.
    ProgramMenu() {
        del = menu.addAction("&Delete");
        del->setStatusTip("delete selected item");
        clear = menu.addAction("&Clear");
        clear->setStatusTip("clear all items");
        separator = menu.addSeparator();
        properties = menu.addAction("&Properties");
        properties->setStatusTip("show properties");
    }
    // Waiting for exposure ensures actionGeometry and grab() see the laid-out, shown menu.
    void Open() {
        menu.popup(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
    }
};

// The colours of a band of `height` rows as the gradient fill gives them.
QList<QColor> Band(int height, TColor from, TColor to) {
    // One column is enough because the fill is uniform across a row; gradientStripes checks both
    // edges of a rect for this.
    QImage img(1, height, QImage::Format_RGB32);
    QPainter p(&img);
    TMenuDraw::GradientFill(p, QRect(0, 0, 1, height), from, to);
    // The painter is ended before pixels are read so all drawing has reached the image.
    p.end();
    QList<QColor> rows;
    for (int y = 0; y < height; ++y)
        rows << img.pixelColor(0, y);
    return rows;
}

// Compares column x of rows [first, last] of `img` with `band` rows starting at bandRow0 = img row.
void CompareBand(const QImage& img, int x, int bandTop, const QList<QColor>& band, int first, int last) {
    // Image row y maps to band row y - bandTop; first and last let callers skip outline rows, and
    // band must hold at least last - bandTop + 1 entries or at() fails.
    for (int y = first; y <= last; ++y)
        QVERIFY2(img.pixelColor(x, y) == band.at(y - bandTop),
                 qPrintable(QString("row %1: %2 instead of %3")
                                .arg(y - bandTop)
                                .arg(img.pixelColor(x, y).name(), band.at(y - bandTop).name())));
}

// Both bounds are inclusive, matching QRect's right() and bottom(); one pixel of the exact colour
// suffices, because antialiased text has no predictable pixel positions.
bool HasColourIn(const QImage& img, const QRect& r, const QColor& c) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) == c)
                return true;
    return false;
}

} // namespace

class TestMenuDraw : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a fill height, start and end colours as packed uint values, a row inside the
    // fill and the colour expected there.
    void gradientStripes_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<uint>("from");
        QTest::addColumn<uint>("to");
        QTest::addColumn<int>("row");
        QTest::addColumn<QColor>("expected");
        // 256 rows: one stripe per row; the top stripe is one step from the start colour.
        QTest::addRow("black to white, first stripe") << 256 << 0u << 16777215u << 0 << QColor(1, 1, 1);
        QTest::addRow("black to white, last stripe")
            << 256 << 0u << 16777215u << 255 << QColor(255, 255, 255);
        QTest::addRow("upper band, first stripe")
            << 256 << 15722724u << 14599608u << 0 << QColor(228, 232, 239);
        // Stripe 95: 96 x -44 / 256 = -16.5 goes to -16 (halves to even).
        QTest::addRow("upper band, stripe 95")
            << 256 << 15722724u << 14599608u << 95 << QColor(212, 219, 233);
        QTest::addRow("upper band, last stripe")
            << 256 << 15722724u << 14599608u << 255 << QColor(184, 197, 222);
        QTest::addRow("lower band, last stripe")
            << 256 << 14203563u << 15722724u << 255 << QColor(228, 232, 239);
        // 10 rows: most stripes are empty; row 0 is stripe 12, row 1 stripe 38, and row 2 starts
        // with stripe 64 because rnd(64 x 10 / 256 = 2.5) is 2.
        QTest::addRow("10 rows, row 0") << 10 << 0u << 16777215u << 0 << QColor(13, 13, 13);
        QTest::addRow("10 rows, row 1") << 10 << 0u << 16777215u << 1 << QColor(39, 39, 39);
        QTest::addRow("10 rows, row 2") << 10 << 0u << 16777215u << 2 << QColor(65, 65, 65);
        // The last stripes are empty: row 9 is stripe 243 (rows 9 to 10), rnd(244 x 255 / 256) = 243.
        QTest::addRow("10 rows, last row") << 10 << 0u << 16777215u << 9 << QColor(243, 243, 243);
        // With 512 rows each stripe covers two rows, so row 1 still holds the first stripe, the
        // same colour as row 0 in the 256-row case.
        QTest::addRow("512 rows, two rows per stripe") << 512 << 0u << 16777215u << 1 << QColor(1, 1, 1);
    }
    void gradientStripes() {
        QFETCH(int, height);
        QFETCH(uint, from);
        QFETCH(uint, to);
        QFETCH(int, row);
        QFETCH(QColor, expected);
        // The image is 4 rows taller than the fill and wider, pre-filled with magenta, so any
        // paint right of, above or below QRect(2, 2, 20, height) shows up in the last three
        // checks.
        QImage img(30, height + 4, QImage::Format_RGB32);
        img.fill(Qt::magenta);
        QPainter p(&img);
        TMenuDraw::GradientFill(p, QRect(2, 2, 20, height), from, to);
        p.end();
        // Columns 2 and 21 are the fill's first and last, so each row must be one colour across
        // its width.
        QCOMPARE(img.pixelColor(2, 2 + row), expected);
        QCOMPARE(img.pixelColor(21, 2 + row), expected);
        QCOMPARE(img.pixelColor(22, 2 + row), QColor(Qt::magenta));
        QCOMPARE(img.pixelColor(2, 1), QColor(Qt::magenta));
        QCOMPARE(img.pixelColor(2, 2 + height), QColor(Qt::magenta));
    }

    // Measure rule: an entry with a hint is bold height + regular height + 8 tall, one without a
    // hint and an empty separator are bold height + 8, and all entries share one width, the widest
    // bold caption or regular hint plus 8.
    void entrySizesFollowTheMeasureRule() {
        ProgramMenu m;
        TMenuDraw painter;
        painter.Attach(&m.menu);
        // The hint is cleared after Attach but before Open, so the Delete height shows hints are
        // read when the menu is measured, not when it is attached.
        QAction* noHint = m.menu.actions().at(0);
        noHint->setStatusTip(QString()); // Delete without a hint, for the empty-hint rule
        m.Open();
        const QFontMetrics bold(Font(true));
        const QFontMetrics regular(Font(false));
        QCOMPARE(m.menu.actionGeometry(m.clear).height(), bold.height() + regular.height() + 8);
        QCOMPARE(m.menu.actionGeometry(m.properties).height(), bold.height() + regular.height() + 8);
        QCOMPARE(m.menu.actionGeometry(m.del).height(), bold.height() + 8);
        QCOMPARE(m.menu.actionGeometry(m.separator).height(), bold.height() + 8);

        // Mirrors the menu's entries with Delete's cleared hint; the separator counts as caption
        // "-".
        int widest = 0;
        for (const auto& [caption, hint] : {std::pair<QString, QString>{"&Delete", ""},
                                            {"&Clear", "clear all items"},
                                            {"-", ""},
                                            {"&Properties", "show properties"}})
            widest = std::max({widest, TextWidth(Font(true), caption), TextWidth(Font(false), hint)});
        QCOMPARE(m.menu.actionGeometry(m.clear).width(), widest + 8);
    }

    // Entries are told apart by identity: one added after Attach keeps the standard size and look,
    // also when it bears the caption of an attached entry, and the attached entries keep theirs.
    void entriesAddedAfterAttachKeepTheStandardLook_data() {
        // caption is the text of the later entry; its long hint would make it both tall and wide
        // under the measure rule.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("before"); // position among the attached entries, -1 at the end
        QTest::addRow("a new caption, at the end") << "&Later" << -1;
        QTest::addRow("an attached caption, at the end") << "&Delete" << -1;
        QTest::addRow("an attached caption, before that entry") << "&Delete" << 0;
        QTest::addRow("an attached caption, between two attached entries") << "&Clear" << 1;
    }
    void entriesAddedAfterAttachKeepTheStandardLook() {
        QFETCH(QString, caption);
        QFETCH(int, before);
        ProgramMenu m;
        TMenuDraw painter;
        painter.Attach(&m.menu);
        auto* later = new QAction(caption, &m.menu);
        later->setStatusTip("a long hint that would widen the entry a lot");
        // A null before appends; otherwise the new entry goes in front of the attached entry at
        // that index.
        m.menu.insertAction(before < 0 ? nullptr : m.menu.actions().at(before), later);
        m.Open();
        // Height of an attached entry with a hint, which all three attached entries must keep.
        const int ownerDrawn = QFontMetrics(Font(true)).height() + QFontMetrics(Font(false)).height() + 8;
        for (QAction* attached : {m.del, m.clear, m.properties})
            QCOMPARE(m.menu.actionGeometry(attached).height(), ownerDrawn);
        // Strictly smaller shows the later entry was not measured by the two-line rule despite its
        // hint.
        QVERIFY(m.menu.actionGeometry(later).height() < ownerDrawn);

        // Highlighted, the later entry shows no graded face; an attached one does.
        const QRect r = m.menu.actionGeometry(later);
        m.menu.setActiveAction(later);
        QImage img = m.menu.grab().toImage();
        const QList<QColor> band = Band(r.height(), 15722724, 14599608);
        // The probe sits near the right edge, clear of text; no band colour there means no graded
        // face was drawn.
        QVERIFY(!band.contains(img.pixelColor(r.right() - 2, r.center().y())));
        // No outline colour at the top edge next to the corner either.
        QVERIFY(img.pixelColor(r.left() + 1, r.top()) != Line);
        const QRect d = m.menu.actionGeometry(m.del);
        m.menu.setActiveAction(m.del);
        img = m.menu.grab().toImage();
        // The attached Delete, highlighted, shows the outline line at the pixel next to the
        // left-out corner.
        QCOMPARE(img.pixelColor(d.left() + 1, d.top()), Line);
    }

    // A hint is drawn as it is: "&" is a character there, not an accelerator mark, and the entry is
    // measured wide enough for it.
    void hintsAreDrawnAsTheyAre_data() {
        // hint is the status tip under test; separator chooses whether it goes on the separator as
        // a heading or on Clear as a hint.
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("separator");
        QTest::addRow("a single ampersand") << "copy & paste all the selected items" << false;
        QTest::addRow("an ampersand before a letter") << "&Delete the selected items from the list" << false;
        QTest::addRow("a doubled ampersand") << "copy && paste all the selected items" << false;
        QTest::addRow("a separator heading") << "Items & more" << true;
    }
    void hintsAreDrawnAsTheyAre() {
        QFETCH(QString, hint);
        QFETCH(bool, separator);
        ProgramMenu m;
        QAction* entry = separator ? m.separator : m.clear;
        entry->setStatusTip(hint);
        TMenuDraw painter;
        painter.Attach(&m.menu);
        m.Open();
        // Converting to RGB32 keeps the grabbed and the repainted image in one format so QCOMPARE
        // of the copies is meaningful.
        const QImage img = m.menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect r = m.menu.actionGeometry(entry);

        // The same text drawn literally, in the same place, font and colour, on the same background.
        QImage expected = img.copy();
        QRect textRect;
        {
            QPainter p(&expected);
            QFont font = Font(false);
            // No Qt::TextShowMnemonic flag, so every "&" is drawn as a character.
            int flags = Qt::AlignLeft | Qt::AlignTop;
            if (separator) {
                // A heading uses the menu's own font in bold, single-line and vertically centred,
                // inset 4 on each side; its bottom 2 rows are left out because they hold the
                // separator line and the entry background.
                font = m.menu.font();
                font.setBold(true);
                textRect = QRect(r.left() + 4, r.top(), r.width() - 8, r.height());
                flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
                p.fillRect(textRect.adjusted(0, 0, 0, -2), SeparatorBackground);
            } else {
                const int hc = QFontMetrics(Font(true)).height();
                // The hint area starts Hc + 4 below the entry's top, below the caption line.
                textRect = QRect(r.left() + 4, r.top() + hc + 4, r.width() - 8, r.height() - hc - 4);
                p.fillRect(textRect, EntryBackground);
            }
            p.setFont(font);
            p.setPen(QColor(0, 21, 110));
            p.drawText(textRect, flags, hint);
        }
        const QRect probe = separator ? textRect.adjusted(0, 0, 0, -2) : textRect;
        QCOMPARE(img.copy(probe), expected.copy(probe));
        if (!separator)
            QCOMPARE(r.width(), TextWidth(Font(false), QString(hint).replace("&", "&&")) + 8);
    }

    void highlightedEntryHasTwoGradedBandsInARoundedOutline() {
        ProgramMenu m;
        TMenuDraw painter;
        painter.Attach(&m.menu);
        m.Open();
        m.menu.setActiveAction(m.clear);
        const QImage img = m.menu.grab().toImage();
        const QRect r = m.menu.actionGeometry(m.clear);
        const int hc = QFontMetrics(Font(true)).height();
        const int right = r.right();
        const int bottom = r.bottom();

        // Rounded outline: corners left out, edges in the line colour.
        QCOMPARE(img.pixelColor(r.left(), r.top()), EntryBackground);
        QCOMPARE(img.pixelColor(right, bottom), EntryBackground);
        QCOMPARE(img.pixelColor(r.left() + 1, r.top()), Line);
        QCOMPARE(img.pixelColor(r.left(), r.top() + 1), Line);
        QCOMPARE(img.pixelColor(right - 1, bottom), Line);
        QCOMPARE(img.pixelColor(right, bottom - 1), Line);

        // The upper band down to Hc + 4, the lower band below it (row 0 and the last row are outline).
        const int x = right - 2; // clear of the left-aligned texts
        // The upper band is filled over hc + 4 rows from r.top(), so rows top + 1 to split - 1 are
        // compared; the lower band fills the remaining r.height() - hc - 4 rows from split,
        // compared up to bottom - 1. E.g. hc 15 and height 40 give 19 upper and 21 lower rows.
        const int split = r.top() + hc + 4;
        CompareBand(img, x, r.top(), Band(hc + 4, 15722724, 14599608), r.top() + 1, split - 1);
        CompareBand(img, x, split, Band(r.height() - hc - 4, 14203563, 15722724), split, bottom - 1);
        // Text in the enabled colour.
        QVERIFY(HasColourIn(img, QRect(r.left() + 4, r.top() + 2, 30, hc), QColor(0, 21, 110)));

        // The entry below is not highlighted.
        const QRect next = m.menu.actionGeometry(m.separator);
        // Three rows into the separator the colour is still the separator fill, so the highlight
        // stops at the entry's own rect.
        QCOMPARE(img.pixelColor(next.left() + 1, next.top() + 3), SeparatorBackground);
    }

    // Without a hint the whole entry is one band in the upper band's colours, from the row below
    // the outline to the row above the bottom outline.
    void entryWithoutHintGetsOneGradientOverItsWholeHeight() {
        ProgramMenu m;
        m.clear->setStatusTip(QString());
        TMenuDraw painter;
        painter.Attach(&m.menu);
        m.Open();
        m.menu.setActiveAction(m.clear);
        const QImage img = m.menu.grab().toImage();
        const QRect r = m.menu.actionGeometry(m.clear);
        CompareBand(img, r.right() - 2, r.top(), Band(r.height(), 15722724, 14599608), r.top() + 1,
                    r.bottom() - 1);
    }

    // A disabled entry still becomes the active action; both caption and hint use the disabled
    // colour, and the upper band of the highlight is still drawn.
    void disabledEntryUsesTheDisabledColourAndCanBeHighlighted() {
        ProgramMenu m;
        m.properties->setEnabled(false);
        TMenuDraw painter;
        painter.Attach(&m.menu);
        m.Open();
        m.menu.setActiveAction(m.properties);
        QCOMPARE(m.menu.activeAction(), m.properties);
        const QImage img = m.menu.grab().toImage();
        const QRect r = m.menu.actionGeometry(m.properties);
        const int hc = QFontMetrics(Font(true)).height();
        QVERIFY(HasColourIn(img, QRect(r.left() + 4, r.top() + 2, 40, hc), QColor(216, 197, 222)));
        // The hint area spans from Hc + 4 below the top down to the row above the bottom outline,
        // hence height - hc - 5.
        QVERIFY(HasColourIn(img, QRect(r.left() + 4, r.top() + hc + 4, 40, r.height() - hc - 5),
                            QColor(216, 197, 222)));
        CompareBand(img, r.right() - 2, r.top(), Band(hc + 4, 15722724, 14599608), r.top() + 1,
                    r.top() + hc + 3);
    }

    // The separator is drawn straight through the style with State_Selected set, so the drawer's
    // separator path itself receives a highlight request.
    void separatorIsNeverHighlighted() {
        ProgramMenu m;
        TMenuDraw painter;
        painter.Attach(&m.menu);
        m.Open();
        const QRect r = m.menu.actionGeometry(m.separator);
        // Magenta stays wherever nothing is drawn, so the last check shows the separator paints no
        // row past its rect.
        QImage img(m.menu.size(), QImage::Format_RGB32);
        img.fill(Qt::magenta);
        QPainter p(&img);
        QStyleOptionMenuItem opt;
        opt.initFrom(&m.menu);
        opt.rect = r;
        opt.menuItemType = QStyleOptionMenuItem::Separator;
        opt.state |= QStyle::State_Selected; // reported as highlighted
        m.menu.style()->drawControl(QStyle::CE_MenuItem, &opt, &p, &m.menu);
        p.end();
        // bottom is one past the rect's last row: fill at the top, the line two rows above bottom
        // from x = left + 3 to the right edge, entry background on the last row, nothing below.
        const int bottom = r.top() + r.height();
        QCOMPARE(img.pixelColor(r.left(), r.top()), SeparatorBackground);
        QCOMPARE(img.pixelColor(r.left() + r.width() / 2, r.top() + 2), SeparatorBackground);
        QCOMPARE(img.pixelColor(r.left() + 3, bottom - 2), Line);
        QCOMPARE(img.pixelColor(r.right(), bottom - 2), Line);
        QCOMPARE(img.pixelColor(r.left() + 3, bottom - 1), EntryBackground);
        QCOMPARE(img.pixelColor(r.left() + 3, bottom), QColor(Qt::magenta));
    }

    // A separator's hint becomes a heading in the enabled text colour above its line, with the
    // fill and line kept to the right of the text.
    void separatorHintIsAHeading() {
        ProgramMenu m;
        m.separator->setStatusTip("Items");
        TMenuDraw painter;
        painter.Attach(&m.menu);
        m.Open();
        const QImage img = m.menu.grab().toImage();
        const QRect r = m.menu.actionGeometry(m.separator);
        QVERIFY(HasColourIn(img, r.adjusted(4, 0, 0, -2), QColor(0, 21, 110)));
        QCOMPARE(img.pixelColor(r.right() - 2, r.top() + 1), SeparatorBackground);
        QCOMPARE(img.pixelColor(r.right() - 2, r.bottom() - 1), Line);
    }

    // Images are set before Attach; only Clear gets image 0, and Delete, without an index, shows
    // the bare column colour.
    void imageListAddsTheImageColumn() {
        ProgramMenu m;
        QPixmap red(16, 16);
        red.fill(Qt::red);
        TMenuDraw::SetMenuImages(&m.menu, {red});
        TMenuDraw::SetImageIndex(m.clear, 0);
        TMenuDraw painter;
        painter.Attach(&m.menu);
        m.Open();
        const QImage img = m.menu.grab().toImage();
        const QRect r = m.menu.actionGeometry(m.clear);
        const QRect d = m.menu.actionGeometry(m.del);
        // The column runs down the entry's left side, its edge line is 26 pixels in, and the 16x16
        // image spans left + 4 to left + 19 and top + 2 to top + 17.
        QCOMPARE(img.pixelColor(r.left() + 1, r.bottom() - 1), ImageColumn);
        QCOMPARE(img.pixelColor(r.left() + 26, r.top() + 1), Line);
        QCOMPARE(img.pixelColor(r.left() + 4, r.top() + 2), QColor(Qt::red));
        QCOMPARE(img.pixelColor(r.left() + 19, r.top() + 17), QColor(Qt::red));
        QCOMPARE(img.pixelColor(d.left() + 10, d.top() + 8), ImageColumn); // no image for Delete
        // Captions start after the column; the column widens the entries by 26.
        int widest = 0;
        // Every entry keeps its hint here; adding the column must widen the shared width by
        // exactly 26.
        for (const auto& [caption, hint] : {std::pair<QString, QString>{"&Delete", "delete selected item"},
                                            {"&Clear", "clear all items"},
                                            {"-", ""},
                                            {"&Properties", "show properties"}})
            widest = std::max({widest, TextWidth(Font(true), caption), TextWidth(Font(false), hint)});
        QCOMPARE(r.width(), widest + 8 + 26);
    }
};

QTEST_MAIN(TestMenuDraw)
#include "tst_menuDraw.moc"
