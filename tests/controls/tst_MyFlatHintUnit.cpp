/*
 * Qt Test cases for the flat hint component and its single hint window. They cover how the
 * pointer's screen quadrant is found, where the window opens relative to the pointer, and how its
 * size follows from wrapped text. They also cover how it paints border, arrow column, text area
 * and arrow, and how it takes over widget tooltips with its own timing. Static helpers such as
 * QuadrantOf, CalcHintSize, ArrowColumn and PaintHint are called directly with fixed inputs. The
 * behaviour tests place a TMyFlatHint on a form and reach the window through the static
 * TMyFlatHint::HintWindow. Window and timing are static, shared state, so each test that depends
 * on timing sets it itself.
 */
#include "controls/MyFlatHintUnit.h"

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QToolTip>

// Registers THintQuadrant with the meta-type system so it can be a QTest data column, fetched by
// QFETCH and compared by QCOMPARE.
Q_DECLARE_METATYPE(THintQuadrant)

namespace {

// The arrow as it must appear in the corner of the column nearest the pointer (top-left quadrant,
// anchor at the top-left of this picture): a diagonal arrow with a two-pixel-thick head.
const char* const ArrowPicture[8] = {
    "#######.", //
    "#######.", //
    "#####...", //
    "######..", //
    "#######.", //
    "##.#####", //
    "##..####", //
    ".....##.", //
};

// Colours the painted hint is compared against: ArrowBack for the arrow column, Background for the
// text area, BorderColour for the one-pixel frame and ArrowColour for the arrow's own pixels.
const QColor ArrowBack(255, 210, 83);
const QColor Background(255, 255, 255);
const QColor BorderColour(0, 0, 0);
const QColor ArrowColour(21, 66, 139);

// The image is pre-filled with magenta, so any pixel PaintHint leaves unpainted stays magenta and
// fails every colour comparison. Calling the static painter directly needs no window or screen.
QImage RenderHint(const TMyFlatHint& look, const QSize& size, THintQuadrant q, const QString& text,
                  Qt::LayoutDirection dir = Qt::LeftToRight) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    QPainter p(&img);
    TMyFlatHintWindow::PaintHint(p, size, q, text, look, dir);
    return img;
}

// The pointer moves onto `w` at `pos`, as the user's mouse would.
void MoveOnto(QWidget* w, QPoint pos) {
    // The position is in w's own coordinates; the hint tests then wait on the component's timers
    // with QTRY_ macros or qWait.
    QTest::mouseMove(w, pos);
}

} // namespace

// QTEST_MAIN runs these slots in declaration order; each *_data slot fills a table, and the slot
// of the same name runs once per row.
class TestMyFlatHintUnit : public QObject {
    Q_OBJECT
private slots:
    // A point on a middle line counts as right or bottom, so left means x < 640 and top means y <
    // 512. For example, (639, 511) is top-left but (640, 10) is top-right.
    void quadrantOfThePointer_data() {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<THintQuadrant>("quadrant");
        // Screen 1280 x 1024: the middle lines are x = 640 and y = 512.
        QTest::addRow("top-left") << QPoint(10, 10) << hqTopLeft;
        QTest::addRow("just left of and above the middle") << QPoint(639, 511) << hqTopLeft;
        QTest::addRow("on the vertical middle line") << QPoint(640, 10) << hqTopRight;
        QTest::addRow("on the horizontal middle line") << QPoint(10, 512) << hqBottomLeft;
        QTest::addRow("on both middle lines") << QPoint(640, 512) << hqBottomRight;
        QTest::addRow("bottom-right corner") << QPoint(1279, 1023) << hqBottomRight;
    }
    // Each point is checked twice, the second time shifted onto a screen whose rect starts at x =
    // 1280, so QuadrantOf must split at the given rect's own middle rather than measure from zero.
    void quadrantOfThePointer() {
        QFETCH(QPoint, cursor);
        QFETCH(THintQuadrant, quadrant);
        QCOMPARE(TMyFlatHintWindow::QuadrantOf(cursor, QRect(0, 0, 1280, 1024)), quadrant);
        // A second screen to the right splits at its own middle.
        QCOMPARE(TMyFlatHintWindow::QuadrantOf(cursor + QPoint(1280, 0), QRect(1280, 0, 1280, 1024)),
                 quadrant);
    }

    // The offset's signs pick the quadrant around the primary screen's middle. In expected, a
    // positive component means the window starts that many pixels past the pointer, and a negative
    // one means the window's far edge ends that many pixels before it. The top-left gap is 12, the
    // others 5.
    void windowOpensTowardTheMiddleOfTheScreen_data() {
        QTest::addColumn<QPoint>("offset");   // pointer relative to the screen's middle
        QTest::addColumn<QPoint>("expected"); // window's top-left relative to the pointer, for w x h
        QTest::addColumn<THintQuadrant>("quadrant");
        // w and h stand for the window size; encoded as multiples: x = a + b*w, y = c + d*h.
        QTest::addRow("top-left: 12 right and below") << QPoint(-100, -100) << QPoint(12, 12) << hqTopLeft;
        QTest::addRow("top-right: 5 left and below") << QPoint(100, -100) << QPoint(-5, 5) << hqTopRight;
        QTest::addRow("bottom-left: 5 right and above") << QPoint(-100, 100) << QPoint(5, -5) << hqBottomLeft;
        QTest::addRow("bottom-right: 5 left and above")
            << QPoint(100, 100) << QPoint(-5, -5) << hqBottomRight;
        QTest::addRow("middle point opens up and left") << QPoint(0, 0) << QPoint(-5, -5) << hqBottomRight;
    }
    void windowOpensTowardTheMiddleOfTheScreen() {
        QFETCH(QPoint, offset);
        QFETCH(QPoint, expected);
        QFETCH(THintQuadrant, quadrant);
        QWidget form;
        TMyFlatHint hint(&form);
        TMyFlatHintWindow* window = TMyFlatHint::HintWindow();
        QVERIFY(window);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // On a 1280 x 1024 screen at the origin, offset (-100, -100) puts the pointer at (540,
        // 412), in the top-left quadrant.
        const QPoint cursor = screen.topLeft() + QPoint(screen.width() / 2, screen.height() / 2) + offset;
        window->ActivateHint(cursor, "Add video files to the list");
        QVERIFY(window->isVisible());
        QCOMPARE(window->Quadrant(), quadrant);
        const QRect g = window->geometry();
        // Turns the sign convention into a coordinate: with cursor x 740, expected x -5 and a
        // window 150 wide, x = 740 - 5 - 150 = 585, so the window's right edge lies 5 pixels left
        // of the pointer.
        const int x = expected.x() > 0 ? cursor.x() + expected.x() : cursor.x() + expected.x() - g.width();
        const int y = expected.y() > 0 ? cursor.y() + expected.y() : cursor.y() + expected.y() - g.height();
        QCOMPARE(g.topLeft(), QPoint(x, y));
        window->ReleaseHandle();
    }

    void sizeComesFromTheWrappedText() {
        QWidget form;
        TMyFlatHint hint(&form);
        QFont font("Trebuchet MS");
        font.setPixelSize(16);
        hint.SetFont(font);
        const QFontMetrics fm(font);
        // A single word must not wrap; the window adds 22 pixels of width and 6 of height around
        // the text's bounding box and line height.
        const QSize one = TMyFlatHintWindow::CalcHintSize("Convert", font, 200);
        QCOMPARE(one.width(), fm.boundingRect(QRect(0, 0, 1000, 100), Qt::AlignLeft, "Convert").width() + 22);
        QCOMPARE(one.height(), fm.height() + 6);

        const QString longText = "Convert every item of the list in turn with the format chosen for it, "
                                 "into its output folder";
        const QSize wrapped = TMyFlatHintWindow::CalcHintSize(longText, font, 200);
        // The width never exceeds the 200 limit and comes within one word of it, so a line is only
        // broken when the next word would not fit.
        QVERIFY(wrapped.width() <= 200);
        QVERIFY(wrapped.width() > 200 - fm.horizontalAdvance("output ") - 1);
        QVERIFY2(wrapped.height() >= 3 * fm.height() + 6, "wraps onto several lines");
        // Height beyond the 6 pixels of padding must be a whole number of line spacings, allowing
        // a one-pixel remainder for rounding.
        QCOMPARE((wrapped.height() - 6) % fm.lineSpacing() <= 1, true);

        // A wider limit gives fewer lines.
        QVERIFY(TMyFlatHintWindow::CalcHintSize(longText, font, 400).height() < wrapped.height());

        // The window uses the component's font and limit.
        hint.SetMaxHintWidth(120);
        TMyFlatHintWindow* window = TMyFlatHint::HintWindow();
        window->ActivateHint(QPoint(50, 50), longText);
        // The window's size equals the static calculation with the font and the 120 limit set on
        // the component, so ActivateHint takes both from the component.
        QCOMPARE(window->size(), TMyFlatHintWindow::CalcHintSize(longText, font, 120));
        QVERIFY(window->width() <= 120);
        QCOMPARE(window->font(), font);
        window->ReleaseHandle();
    }

    // In a 60 x 30 client the arrow column is 14 wide inside the one-pixel border: x 1..14 for
    // left quadrants, x 45..58 for right ones. The anchor sits 2 pixels in from the column's
    // corner on the pointer's side, e.g. (56, 26) from the corner (58, 28) for bottom-right. sx
    // and sy give the direction the picture is read from it.
    void paintLaysOutColumnTextAreaAndArrow_data() {
        QTest::addColumn<THintQuadrant>("quadrant");
        QTest::addColumn<QRect>("column");
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<int>("sx");
        QTest::addColumn<int>("sy");
        // Client 60 x 30.
        QTest::addRow("top-left") << hqTopLeft << QRect(1, 1, 14, 28) << QPoint(3, 3) << 1 << 1;
        QTest::addRow("top-right") << hqTopRight << QRect(45, 1, 14, 28) << QPoint(56, 3) << -1 << 1;
        QTest::addRow("bottom-left") << hqBottomLeft << QRect(1, 1, 14, 28) << QPoint(3, 26) << 1 << -1;
        QTest::addRow("bottom-right") << hqBottomRight << QRect(45, 1, 14, 28) << QPoint(56, 26) << -1 << -1;
    }
    void paintLaysOutColumnTextAreaAndArrow() {
        QFETCH(THintQuadrant, quadrant);
        QFETCH(QRect, column);
        QFETCH(QPoint, anchor);
        QFETCH(int, sx);
        QFETCH(int, sy);
        QWidget form;
        TMyFlatHint hint(&form);
        hint.SetColorArrow(9126421);
        const QSize size(60, 30);
        QCOMPARE(TMyFlatHintWindow::ArrowColumn(size, quadrant), column);
        QCOMPARE(TMyFlatHintWindow::ArrowAnchorOf(column, quadrant), anchor);
        const QImage img = RenderHint(hint, size, quadrant, QString());

        // Every pixel of rows 0 and 29 and of columns 0 and 59 must be border colour.
        for (int x = 0; x < 60; ++x) {
            QCOMPARE(img.pixelColor(x, 0), BorderColour);
            QCOMPARE(img.pixelColor(x, 29), BorderColour);
        }
        for (int y = 0; y < 30; ++y) {
            QCOMPARE(img.pixelColor(0, y), BorderColour);
            QCOMPARE(img.pixelColor(59, y), BorderColour);
        }
        // Column and text area, away from the arrow.
        const int farY = sy > 0 ? 20 : 8;
        // Both the first and the fourteenth pixel of the column must be column colour, which pins
        // the column's width to 14.
        QCOMPARE(img.pixelColor(column.left(), farY), ArrowBack);
        QCOMPARE(img.pixelColor(column.left() + 13, farY), ArrowBack);
        // The text area is the other 44 pixels inside the border, x 15..58 or x 1..44, and both of
        // its ends are checked.
        const int textX = column.left() == 1 ? 15 : 1;
        QCOMPARE(img.pixelColor(textX, 15), Background);
        QCOMPARE(img.pixelColor(textX + 43, 15), Background);

        // The same picture serves every quadrant by reflection: for bottom-right, cell (dx, dy)
        // lands on (56 - dx, 26 - dy). A '.' cell must be column colour, not left unpainted.
        for (int dy = 0; dy < 8; ++dy)
            for (int dx = 0; dx < 8; ++dx) {
                const QPoint pt = anchor + QPoint(sx * dx, sy * dy);
                const QColor expected = ArrowPicture[dy][dx] == '#' ? ArrowColour : ArrowBack;
                QVERIFY2(img.pixelColor(pt) == expected,
                         qPrintable(QString("arrow pixel %1,%2").arg(dx).arg(dy)));
            }
    }

    // Wide words followed by a short one make the last wrapped line short, so its ink must sit at
    // the left margin for left-to-right text and at the right margin for right-to-left text.
    void rightToLeftTextIsRightAligned() {
        QWidget form;
        TMyFlatHint hint(&form);
        QFont font("Trebuchet MS");
        font.setPixelSize(14);
        hint.SetFont(font);
        const QString text = "mmmm mmmm mmmm mmmm mmmm mmmm mmmm mmmm mmmm i";
        const QSize size = TMyFlatHintWindow::CalcHintSize(text, font, 200);
        const QFontMetrics fm(font);
        // An estimate of the last line's baseline, found by taking the bottom padding and one line
        // height off the hint's height and adding the ascent. The scan covers 8 pixels above it to
        // 1 below.
        const int lastLineY = size.height() - 3 - fm.height() + fm.ascent() - 3;
        auto inkSpan = [&](const QImage& img) {
            int first = -1, last = -1;
            // The scan starts right of the left column and its edge and stops before the right
            // border; first and last stay -1 when only Background is found.
            for (int x = 16; x < size.width() - 1; ++x)
                for (int y = lastLineY - 8; y < lastLineY + 2; ++y)
                    if (img.pixelColor(x, y) != Background) {
                        if (first < 0)
                            first = x;
                        last = x;
                    }
            return std::make_pair(first, last);
        };
        const auto ltr = inkSpan(RenderHint(hint, size, hqTopLeft, text, Qt::LeftToRight));
        const auto rtl = inkSpan(RenderHint(hint, size, hqTopLeft, text, Qt::RightToLeft));
        QVERIFY(ltr.first >= 0 && rtl.first >= 0);
        // Each bound allows 4 pixels of slack past the 3-pixel text margin. The right-to-left span
        // must also start more than 20 pixels later, showing the line moved rather than filled the
        // width.
        QVERIFY2(ltr.first < 15 + 3 + 4, "left-aligned last line starts at the left margin");
        QVERIFY2(rtl.second > size.width() - 1 - 3 - 4, "right-aligned last line ends at the right margin");
        QVERIFY(rtl.first > ltr.first + 20);
    }

    // Colours set on the component must reach the next hint's window. A pointer near the screen's
    // top-left puts the column on the left, so (1, h-2) lies in the column and (w-2, 1) in the
    // text area.
    void componentColoursApplyToTheNextHint() {
        QWidget form;
        TMyFlatHint hint(&form);
        hint.SetColorBackground(RGBColor(1, 2, 3));
        hint.SetColorArrowBackground(RGBColor(4, 5, 6));
        hint.SetColorBorder(RGBColor(7, 8, 9));
        TMyFlatHintWindow* window = TMyFlatHint::HintWindow();
        window->ActivateHint(QPoint(40, 40), "x");
        const QImage img = window->grab().toImage();
        QCOMPARE(img.pixelColor(0, 0), QColor(7, 8, 9));
        QCOMPARE(img.pixelColor(1, img.height() - 2), QColor(4, 5, 6));
        QCOMPARE(img.pixelColor(img.width() - 2, 1), QColor(1, 2, 3));
        window->ReleaseHandle();
    }

    void creationSetsTheApplicationHintTiming() {
        QWidget form;
        TMyFlatHint hint(&form);
        // Pauses in milliseconds: before a first hint, between hints when moving on from a shown
        // one, and before hiding. These are the same three arguments SetHintTiming takes
        // elsewhere.
        QCOMPARE(TMyFlatHint::HintPause(), 500);
        QCOMPARE(TMyFlatHint::HintShortPause(), 25);
        QCOMPARE(TMyFlatHint::HintHidePause(), 5000);
    }

    void widgetHintShowsInTheFlatWindowNeverInAStandardTooltip() {
        QWidget form;
        form.resize(300, 200);
        auto* button = new QLabel("Add", &form);
        button->setGeometry(20, 20, 80, 30);
        button->setToolTip("Add video files");
        auto* other = new QLabel("Convert", &form);
        other->setGeometry(150, 20, 80, 30);
        other->setToolTip("Convert the list");
        TMyFlatHint hint(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // The clock starts before the move, so at least 450 ms shows the 500 ms first pause with
        // some slack for timer granularity.
        QElapsedTimer clock;
        clock.start();
        MoveOnto(button, QPoint(10, 10));
        TMyFlatHintWindow* window = TMyFlatHint::HintWindow();
        QTRY_VERIFY(window->isVisible());
        QVERIFY2(clock.elapsed() >= 450, "first hint waits 500 ms");
        QCOMPARE(window->HintText(), QString("Add video files"));
        QCOMPARE(window->Supplier(), &hint);
        // The window opens 12 pixels right of and below the pointer, the top-left placement
        // checked in windowOpensTowardTheMiddleOfTheScreen.
        QCOMPARE(window->pos(), button->mapToGlobal(QPoint(10, 10)) + QPoint(12, 12));

        // Qt's own tooltip request is taken, whoever sends it.
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), button->mapToGlobal(QPoint(10, 10)));
        // A ToolTip help event sent straight to the label must not raise a QToolTip, neither at
        // once nor after Qt's delay.
        QApplication::sendEvent(button, &help);
        QVERIFY(!QToolTip::isVisible());
        QTest::qWait(800); // longer than Qt's own tooltip delay
        QVERIFY(!QToolTip::isVisible());

        // Moving on from a shown hint: the next one follows after the short pause. The full pause is
        // made a minute long here, so that a next hint within the wait's 5 s can only come from the
        // short pause however busy the machine is.
        TMyFlatHint::SetHintTiming(60000, 25, 5000);
        // The guard restores the timing when the function returns, including the early return of a
        // failed QTest macro.
        const auto restoreTiming = qScopeGuard([] { TMyFlatHint::SetHintTiming(500, 25, 5000); });
        MoveOnto(other, QPoint(10, 10));
        QTRY_COMPARE(window->HintText(), QString("Convert the list"));
        QVERIFY(window->isVisible());
        QVERIFY(!QToolTip::isVisible());

        // A click hides it.
        QTest::mousePress(other, Qt::LeftButton, {}, QPoint(10, 10));
        // Checked between press and release, so the press alone must hide the hint.
        QVERIFY(!window->isVisible());
        QTest::mouseRelease(other, Qt::LeftButton, {}, QPoint(10, 10));
    }

    void hintHidesAfterTheHidePause() {
        QWidget form;
        auto* label = new QLabel("Stop", &form);
        label->setGeometry(10, 10, 80, 30);
        label->setToolTip("Stop converting");
        TMyFlatHint hint(&form);
        // A 300 ms hide pause lets both QTRY_VERIFY waits below, appearing and then hiding, finish
        // well within their default timeout.
        TMyFlatHint::SetHintTiming(50, 25, 300);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        MoveOnto(label, QPoint(5, 5));
        TMyFlatHintWindow* window = TMyFlatHint::HintWindow();
        QTRY_VERIFY(window->isVisible());
        QTRY_VERIFY(!window->isVisible());
        // Moving within the same control does not bring it back.
        MoveOnto(label, QPoint(8, 6));
        // 150 ms is three times the 50 ms first pause, enough time for a hint to appear if moving
        // had re-armed it.
        QTest::qWait(150);
        QVERIFY(!window->isVisible());
    }

    // Both rows are in one viewport widget, so the hint must be looked up per pointer position
    // rather than per widget.
    void listRowsGiveTheirOwnHints() {
        QWidget form;
        auto* list = new QListWidget(&form);
        list->setGeometry(0, 0, 200, 150);
        list->addItem("clip1.avi");
        list->addItem("clip2.avi");
        list->item(0)->setToolTip("first row");
        list->item(1)->setToolTip("second row");
        TMyFlatHint hint(&form);
        TMyFlatHint::SetHintTiming(50, 25, 5000);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TMyFlatHintWindow* window = TMyFlatHint::HintWindow();
        const QRect row0 = list->visualItemRect(list->item(0));
        const QRect row1 = list->visualItemRect(list->item(1));
        MoveOnto(list->viewport(), row0.center());
        QTRY_COMPARE(window->HintText(), QString("first row"));
        QVERIFY(window->isVisible());
        MoveOnto(list->viewport(), row1.center());
        QTRY_COMPARE(window->HintText(), QString("second row"));
        QVERIFY(window->isVisible());
        QVERIFY(!QToolTip::isVisible());
    }

    void registeredProviderAnswersForItsWidget() {
        QWidget form;
        auto* area = new QLabel("area", &form);
        area->setGeometry(0, 0, 200, 100);
        area->setToolTip("not this");
        // The provider splits the area into 20-pixel bands and reports each band's rect; y 65
        // gives band 3 with rect (0, 60, 200, 20).
        TMyFlatHint::SetHintProvider(area, [](const QPoint& pos, QRect& rect) {
            rect = QRect(0, pos.y() / 20 * 20, 200, 20);
            return QString("band %1").arg(pos.y() / 20);
        });
        TMyFlatHint hint(&form);
        TMyFlatHint::SetHintTiming(50, 25, 5000);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TMyFlatHintWindow* window = TMyFlatHint::HintWindow();
        MoveOnto(area, QPoint(50, 10));
        QTRY_COMPARE(window->HintText(), QString("band 0"));
        MoveOnto(area, QPoint(50, 65));
        QTRY_COMPARE(window->HintText(), QString("band 3"));
        QRect rect;
        QCOMPARE(TMyFlatHint::HintOf(area, QPoint(5, 45), &rect), QString("band 2"));
        QCOMPARE(rect, QRect(0, 40, 200, 20));
        // An empty function removes the provider, and HintOf falls back to the widget's own
        // toolTip.
        TMyFlatHint::SetHintProvider(area, {});
        QCOMPARE(TMyFlatHint::HintOf(area, QPoint(5, 45)), QString("not this"));
    }

    void onShowHintMayChangeOrRefuseTheHint() {
        QWidget form;
        auto* label = new QLabel("Clear", &form);
        label->setGeometry(10, 10, 80, 30);
        label->setToolTip("clear all items");
        TMyFlatHint hint(&form);
        TMyFlatHint::SetHintTiming(50, 25, 5000);
        bool refuse = false;
        QWidget* seenControl = nullptr;
        // The handler gets the text by reference and may rewrite it, and can refuse the hint
        // through canShow; info.HintControl is the widget under the pointer.
        hint.OnShowHint = [&](QString& text, bool& canShow, THintInfo& info) {
            seenControl = info.HintControl;
            text = text.toUpper();
            canShow = !refuse;
        };
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TMyFlatHintWindow* window = TMyFlatHint::HintWindow();
        MoveOnto(label, QPoint(5, 5));
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->HintText(), QString("CLEAR ALL ITEMS"));
        QCOMPARE(seenControl, label);

        refuse = true;
        // Leaving for the form and coming back starts a new hint request, which the handler now
        // refuses. 200 ms is four times the 50 ms pause.
        MoveOnto(&form, QPoint(150, 150));
        MoveOnto(label, QPoint(6, 6));
        QTest::qWait(200);
        QVERIFY(!window->isVisible());
    }

    void withoutAComponentOnAFormNothingShows() {
        // Without a parent form a window still exists, but ActivateHint must not show it.
        TMyFlatHint loose; // not on a form
        TMyFlatHintWindow* window = TMyFlatHint::HintWindow();
        QVERIFY(window);
        window->ActivateHint(QPoint(10, 10), "text");
        QVERIFY(!window->isVisible());
    }

    void destroyingTheComponentEndsTheService() {
        QWidget form;
        auto* label = new QLabel("Import", &form);
        label->setGeometry(10, 10, 80, 30);
        label->setToolTip("import a list");
        auto* hint = new TMyFlatHint(&form);
        TMyFlatHint::SetHintTiming(50, 25, 5000);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        MoveOnto(label, QPoint(5, 5));
        QTRY_VERIFY(TMyFlatHint::HintWindow()->isVisible());
        // Deleting the component leaves HintWindow null. The moves after it carry no checks; the
        // test passes as long as they run without fault.
        delete hint;
        QVERIFY(!TMyFlatHint::HintWindow());
        // The pointer keeps moving and tooltips are requested: nothing calls into the gone component.
        MoveOnto(&form, QPoint(150, 150));
        MoveOnto(label, QPoint(7, 7));
        QTest::qWait(100);
    }
};

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMyFlatHintUnit)
#include "tst_MyFlatHintUnit.moc"
