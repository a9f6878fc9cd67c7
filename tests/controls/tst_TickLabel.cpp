/*
 * Checks TTickLabel against a plain QLabel given the same font, alignment, palette and geometry.
 * Each test grabs both widgets and compares the images pixel by pixel, and reads LayoutCount to
 * see how often the tick label laid out its own text. TPair builds the two labels in one owner and
 * SetText keeps their texts in step, so any difference in pixels comes from the tick label's own
 * painting. The expected counts state the rule under test: a change of digits alone reuses the
 * last layout, while a longer text, a non-digit, a new font or a text without one glyph per
 * character is laid out anew. Settings outside the tick label's reach are left to QLabel with no
 * layout of its own.
 */
#include "controls/TickLabel.h"

#include <QTest>

namespace {

// The settings a test varies between rows; everything else in TPair is fixed.
struct TLook {
    QFont Font;
    Qt::Alignment Alignment;
};

// A plain label and a tick label with the same settings, side by side in one owner.
struct TPair {
    // Parent of both labels, so destroying the pair destroys them with it.
    QWidget Owner;
    QLabel* Plain;
    TTickLabel* Tick;

    // Both labels get the same geometry, format, alignment, font and palette. The static_cast
    // gives the braced list a single element type so the loop can walk both. autoFillBackground
    // makes each grab contain the painted Window colour rather than whatever lies beneath, so the
    // images compare whole.
    explicit TPair(const TLook& look) {
        Plain = new QLabel(&Owner);
        Tick = new TTickLabel(&Owner);
        for (QLabel* label : {Plain, static_cast<QLabel*>(Tick)}) {
            label->setGeometry(0, 0, 244, 18);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(look.Alignment);
            label->setFont(look.Font);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::white);
            palette.setColor(QPalette::Window, QColor(129, 164, 209));
            label->setPalette(palette);
            label->setAutoFillBackground(true);
        }
    }
    void SetText(const QString& text) {
        Plain->setText(text);
        Tick->setText(text);
    }
};

// A fixed family and a pixel size, so the font depends neither on the system default nor on the
// screen's DPI.
QFont Font(int pixelSize, bool bold, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

class TestTickLabel : public QObject {
    Q_OBJECT
private slots:
    // Whatever changes from one text to the next, the tick label's pixels are a plain label's.
    void drawsWhatAPlainLabelDraws_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("alignment");
        // Every row is top aligned; the rows vary the horizontal alignment, weight, slant, size,
        // family and antialiasing.
        QTest::addRow("italic, right") << Font(12, false, true) << int(Qt::AlignRight | Qt::AlignTop);
        QTest::addRow("bold, left") << Font(12, true, false) << int(Qt::AlignLeft | Qt::AlignTop);
        QTest::addRow("large, centred") << Font(15, false, false) << int(Qt::AlignHCenter | Qt::AlignTop);
        QFont serif(QStringLiteral("DejaVu Serif"));
        serif.setPixelSize(13);
        QTest::addRow("serif, right") << serif << int(Qt::AlignRight | Qt::AlignTop);
        QFont crisp = Font(12, false, false);
        crisp.setStyleStrategy(QFont::NoAntialias);
        QTest::addRow("unsmoothed, right") << crisp << int(Qt::AlignRight | Qt::AlignTop);
    }
    void drawsWhatAPlainLabelDraws() {
        QFETCH(QFont, font);
        QFETCH(int, alignment);
        TPair pair({font, Qt::Alignment(alignment)});
        // The texts change only digits, grow longer (100:00:00), hold a number no clock shows (67
        // seconds), change words, and finally return to a short text, so each kind of change is
        // compared once per row.
        const QStringList texts = {"timestamp: 00:00:00",      "timestamp: 00:00:01",
                                   "timestamp: 00:00:59",      "timestamp: 00:01:00",
                                   "timestamp: 09:59:59",      "timestamp: 100:00:00",
                                   "timestamp: 123:45:67",     "7 files, finished 1 of 7",
                                   "7 files, finished 2 of 7", "timestamp: 00:00:08"};
        for (const QString& text : texts) {
            pair.SetText(text);
            // Comparing after every text, not just the last, catches a stale layout reused from
            // the text before.
            QCOMPARE(pair.Tick->grab().toImage(), pair.Plain->grab().toImage());
        }
    }

    // A change of digits alone lays nothing out again; any other change does.
    void onlyDigitChangesSkipTheLayout() {
        TPair pair({Font(12, false, true), Qt::AlignRight | Qt::AlignTop});
        pair.SetText(QStringLiteral("timestamp: 00:00:00"));
        // grab() paints the widget, so each SetText is followed by a grab to let any layout happen
        // before the count is read.
        pair.Tick->grab();
        QCOMPARE(pair.Tick->LayoutCount(), 1);
        for (int second = 1; second < 100; ++second) {
            // second % 60 padded to width 2 with '0' keeps every text the same length (01 to 59,
            // then 00 to 39). The 99 texts therefore differ only in digits, and the count must
            // stay 1.
            pair.SetText(QStringLiteral("timestamp: 00:01:%1").arg(second % 60, 2, 10, QLatin1Char('0')));
            pair.Tick->grab();
        }
        QCOMPARE(pair.Tick->LayoutCount(), 1);
        pair.SetText(QStringLiteral("timestamp: 100:00:00")); // longer
        pair.Tick->grab();
        QCOMPARE(pair.Tick->LayoutCount(), 2);
        pair.SetText(QStringLiteral("timestamp: 100:00:0x")); // not a digit
        pair.Tick->grab();
        QCOMPARE(pair.Tick->LayoutCount(), 3);
        pair.Tick->setFont(Font(14, false, true)); // a new font is laid out anew
        pair.Tick->grab();
        QCOMPARE(pair.Tick->LayoutCount(), 4);
    }

    // A text whose glyphs cannot be kept (here an accent that joins its letter into one glyph) is drawn
    // the plain way, and its new digits are not laid out in vain each time.
    void aTextWithoutOneGlyphPerCharacterIsLaidOutOnce() {
        TPair pair({Font(12, false, true), Qt::AlignRight | Qt::AlignTop});
        for (int second = 0; second < 10; ++second) {
            // U+0301 is a combining accent, so this word has more characters than glyphs; across
            // the ten texts only the trailing digit changes.
            pair.SetText(QStringLiteral("dure\u0301e: 00:00:0%1").arg(second));
            QCOMPARE(pair.Tick->grab().toImage(), pair.Plain->grab().toImage());
        }
        // One layout for ten texts: once a text is found unfit, later digit-only changes are drawn
        // plainly without another try.
        QCOMPARE(pair.Tick->LayoutCount(), 1);
        // Non-digit characters differ here, so this counts as a new text and is tried again.
        pair.SetText(QStringLiteral("timestamp: 00:00:10")); // a new text is tried again
        QCOMPARE(pair.Tick->grab().toImage(), pair.Plain->grab().toImage());
        QCOMPARE(pair.Tick->LayoutCount(), 2);
    }

    // Settings the glyphs cannot follow go to the plain label's own painting, with the same result.
    void leavesOtherSettingsToThePlainLabel_data() {
        QTest::addColumn<QString>("setting");
        QTest::addRow("disabled") << "disabled";
        QTest::addRow("margin") << "margin";
        QTest::addRow("indent") << "indent";
        QTest::addRow("frame") << "frame";
        QTest::addRow("bottom") << "bottom";
        QTest::addRow("rich text") << "rich";
        QTest::addRow("right to left") << "rtl";
        QTest::addRow("style sheet") << "sheet";
    }
    void leavesOtherSettingsToThePlainLabel() {
        QFETCH(QString, setting);
        TPair pair({Font(12, false, true), Qt::AlignRight | Qt::AlignTop});
        QString text = QStringLiteral("timestamp: 00:00:01");
        // The same setting goes to both labels, so only the tick label's handling of it can
        // differ; the rtl row changes just the text.
        for (QLabel* label : {pair.Plain, static_cast<QLabel*>(pair.Tick)}) {
            if (setting == "disabled")
                label->setEnabled(false);
            else if (setting == "margin")
                label->setMargin(3);
            else if (setting == "indent")
                label->setIndent(7);
            else if (setting == "frame")
                label->setFrameStyle(QFrame::Box | QFrame::Plain);
            else if (setting == "bottom")
                label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
            else if (setting == "rich")
                label->setTextFormat(Qt::RichText);
            else if (setting == "rtl")
                text = QStringLiteral("\u05D0\u05D1 00:00:01");
            else if (setting == "sheet")
                label->setStyleSheet(QStringLiteral("color: red"));
        }
        pair.SetText(text);
        QCOMPARE(pair.Tick->grab().toImage(), pair.Plain->grab().toImage());
        // Zero layouts show that the tick label never tried its own drawing under any of these
        // settings.
        QCOMPARE(pair.Tick->LayoutCount(), 0);
    }
};

QTEST_MAIN(TestTickLabel)
#include "tst_TickLabel.moc"
