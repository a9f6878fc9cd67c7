// Mouse events go through the window, as real ones do: implicit grabs and double clicks.
#define QTEST_QPA_MOUSE_HANDLING
#include "controls/MyButtonEx.h"
#include "keyboardHelpers.h"
#include "mouseScript.h"
#include "pixelProbe.h"

#include <QBuffer>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using PixelProbe::At;
using PixelProbe::BoundsOf;

namespace {

// Expected colour of the one-pixel outline wherever a button keeps its default border colour. The
// face and flat-face rows compare against it exactly.
const QColor Border(197, 197, 197);
// Rows and columns that a graded face leaves unpainted read as this colour, such as row 1 and
// column W-2. It is also the whole face when both gradient ends are set to the same colour, as in
// aFadedBlackGlyphOnWhite.
const QColor White(255, 255, 255);
// The caption is found by exact pixel colour through BoundsOf. That works only because CrispFont
// turns antialiasing off, so glyph pixels carry no blended edge colours.
const QColor CaptionBlue(21, 66, 139);
// The caption colour of a disabled button, matched as exact pixels. captionColourAndPressedShift
// expects it to cover the same box the enabled caption did.
const QColor DisabledGrey(192, 192, 192);

// Builds a neutral grey with equal channels. The face gradients in these tests are expected to
// stay neutral, so one value names the whole colour.
QColor Grey(int v) {
    return QColor(v, v, v);
}

// Glyph pixels that are exactly the pen colour, so caption pixels can be found by colour.
QFont CrispFont() {
    // A pixel size, rather than a point size, keeps the caption's pixel extent independent of the
    // screen's resolution, so the caption boxes compared between paints stay stable.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A 200 x 120 window holding one button at (20, 20). The default 75 x 20 size is the one the face
// table in faceRowsAndBorder_data describes. The button is parented to the window, so it is
// destroyed with the Scene.
struct Scene {
    QWidget window;
    TMyButtonEx* button;
    explicit Scene(QSize size = QSize(75, 20)) {
        window.resize(200, 120);
        button = new TMyButtonEx(&window);
        button->setGeometry(20, 20, size.width(), size.height());
        button->setFont(CrispFont());
        // The caption colour that the tests later look for as CaptionBlue. faceRowsAndBorder_data
        // also expects the default frame to use this same value, converted through TColorToQColor.
        button->SetFontColor(9126421);
    }
    // Waits until the window is exposed, then parks the pointer at (190, 110). That point lies
    // outside the button even at 121 x 41, whose window span is 20..140 x 20..60, so no test
    // starts with the pointer over the button.
    void Show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(&window, QPoint(190, 110));
    }
    // The keyboard tests need this. Alt accelerators and setFocus only take effect in the active
    // window, so waiting here keeps key events from being lost.
    void Activate() {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // Renders the button alone, so every probed point in the tests is in button coordinates, not
    // window coordinates.
    QImage Paint() { return PixelProbe::Render(*button); }
};

// True when SetGlyph compiles with an argument of the given type. The static_assert in
// aFadedBlackGlyphOnWhite uses it to pin down which picture types the button accepts.
template <typename Picture>
constexpr bool TakesGlyph = requires(TMyButtonEx& button, const Picture& picture) {
    button.SetGlyph(picture);
};

// Compares channel by channel within the tolerance and ignores opacity. It covers the one-level
// rounding differences of alpha blending.
bool Near(const QColor& a, const QColor& b, int tolerance) {
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestMyButtonEx : public QObject {
    Q_OBJECT
private slots:
    // A parentless, never-shown button, so these are its constructed defaults: size, gradient
    // ends, border colour, no glyph and strong focus. The click gradient is the default gradient
    // with its ends swapped.
    void startsWithTheStandardLook() {
        TMyButtonEx button;
        QCOMPARE(button.size(), QSize(75, 25));
        QCOMPARE(button.DefaultColorFrom(), TColor(15658734));
        QCOMPARE(button.DefaultColorTo(), TColor(15000804));
        QCOMPARE(button.ClickColorFrom(), TColor(15000804));
        QCOMPARE(button.ClickColorTo(), TColor(15658734));
        QCOMPARE(button.OverColorFrom(), TColor(0));
        QCOMPARE(button.BorderColor(), TColor(12961221));
        QVERIFY(button.Glyph().isNull());
        QVERIFY(!button.DrawFocus());
        QVERIFY(!button.Default());
        QVERIFY(!button.Pressed());
        QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
    }

    // A 75 x 20 face with the standard colours: rows y = 2 .. 19 graded 238 -> 228 as
    // 238 - y / 2, halves to even; the click face 228 -> 238.
    void faceRowsAndBorder_data() {
        // Each row gives a state word, a button-local pixel and its exact colour.
        // faceRowsAndBorder reads the state by equality ("flat", "pressed"), by
        // startsWith("default") and by endsWith("disabled"), so "default disabled" sets both.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("expected");
        QTest::addRow("top border") << "normal" << QPoint(30, 0) << Border;
        QTest::addRow("row 1 stays white") << "normal" << QPoint(30, 1) << White;
        QTest::addRow("row 2") << "normal" << QPoint(30, 2) << Grey(237);
        // Traced: row 3 gives 238 - 1.5 = 236.5, which rounds to even 236. Row 18 gives 238 - 9 =
        // 229. The point (72, 10) on row 10 gives 238 - 5 = 233.
        QTest::addRow("row 3: 236.5 -> 236") << "normal" << QPoint(30, 3) << Grey(236);
        QTest::addRow("row 7: 234.5 -> 234") << "normal" << QPoint(30, 7) << Grey(234);
        QTest::addRow("row 18") << "normal" << QPoint(30, 18) << Grey(229);
        QTest::addRow("bottom border") << "normal" << QPoint(30, 19) << Border;
        QTest::addRow("column W-3 is face") << "normal" << QPoint(72, 10) << Grey(233);
        QTest::addRow("column W-2 stays white") << "normal" << QPoint(73, 10) << White;
        QTest::addRow("right border") << "normal" << QPoint(74, 10) << Border;
        QTest::addRow("left border") << "normal" << QPoint(0, 10) << Border;
        // The diagonal pixel next to the corner belongs to the border, so the outline turns the
        // corner with a one-pixel bevel instead of a square angle.
        QTest::addRow("corner pixel of the border") << "normal" << QPoint(1, 1) << Border;
        // The click face runs the other way, 228 -> 238. Row 3 gives 228 + 1.5 = 229.5 -> 230, row
        // 5 gives 230.5 -> 230, and row 18 gives 228 + 9 = 237.
        QTest::addRow("pressed row 3: 229.5 -> 230") << "pressed" << QPoint(30, 3) << Grey(230);
        QTest::addRow("pressed row 5: 230.5 -> 230") << "pressed" << QPoint(30, 5) << Grey(230);
        QTest::addRow("pressed row 18") << "pressed" << QPoint(30, 18) << Grey(237);
        QTest::addRow("pressed row 1 stays white") << "pressed" << QPoint(30, 1) << White;
        // Disabling changes nothing on the face itself. The same row 3 value as the normal state
        // is expected.
        QTest::addRow("disabled keeps the normal face") << "disabled" << QPoint(30, 3) << Grey(236);
        // With both gradient ends equal, the fill also covers row 1 and column W-2, which stay
        // white on a graded face; the outer border is still drawn.
        QTest::addRow("flat face fills row 1") << "flat" << QPoint(30, 1) << QColor(200, 210, 220);
        QTest::addRow("flat face fills column W-2") << "flat" << QPoint(73, 10) << QColor(200, 210, 220);
        QTest::addRow("flat face keeps its border") << "flat" << QPoint(74, 10) << Border;
        // The default button: a second frame in the caption's colour inside the border.
        const QColor caption = TColorToQColor(9126421);
        QTest::addRow("default: frame at the top") << "default" << QPoint(30, 1) << caption;
        QTest::addRow("default: frame at the bottom") << "default" << QPoint(30, 18) << caption;
        QTest::addRow("default: frame at the left") << "default" << QPoint(1, 10) << caption;
        QTest::addRow("default: frame at the right") << "default" << QPoint(73, 10) << caption;
        QTest::addRow("default: border kept") << "default" << QPoint(74, 10) << Border;
        QTest::addRow("default: face inside") << "default" << QPoint(30, 3) << Grey(236);
        // A disabled default button loses the frame, so row 1 goes back to the white a graded face
        // leaves there.
        QTest::addRow("default, disabled: no frame") << "default disabled" << QPoint(30, 1) << White;
    }
    void faceRowsAndBorder() {
        QFETCH(QString, state);
        QFETCH(QPoint, point);
        QFETCH(QColor, expected);
        Scene scene;
        // Only the flat state changes the gradient; every other state uses the constructed
        // colours.
        if (state == "flat") {
            scene.button->SetDefaultColorFrom(RGBColor(200, 210, 220));
            scene.button->SetDefaultColorTo(RGBColor(200, 210, 220));
        }
        // Set before Show, so the first paint already reflects the state. Any state not starting
        // with "default" explicitly clears it.
        scene.button->SetDefault(state.startsWith("default"));
        scene.button->setEnabled(!state.endsWith("disabled"));
        scene.Show();
        // The press goes through the window because of QTEST_QPA_MOUSE_HANDLING. It stays held
        // while painting so the click face is captured, then the matching release completes the
        // press and release pair.
        if (state == "pressed")
            QTest::mousePress(scene.button, Qt::LeftButton, {}, QPoint(30, 10));
        QCOMPARE(At(scene.Paint(), point), expected);
        if (state == "pressed")
            QTest::mouseRelease(scene.button, Qt::LeftButton, {}, QPoint(30, 10));
    }

    // A 121 x 41 button with its own gradient and border colours, painted without being shown.
    // Rows 2, 20 and 39 sample the top, middle and last face rows, and row 40 (H-1) is the border.
    void theMainWindowButtonsGradient() {
        Scene scene(QSize(121, 41));
        scene.button->SetDefaultColorFrom(15852245);
        scene.button->SetDefaultColorTo(15849665);
        scene.button->SetBorderColor(14401438);
        const QImage image = scene.Paint();
        QCOMPARE(At(image, {5, 2}), QColor(212, 226, 241));
        QCOMPARE(At(image, {5, 20}), QColor(203, 221, 241));
        QCOMPARE(At(image, {5, 39}), QColor(194, 216, 241));
        QCOMPARE(At(image, {5, 40}), QColor(158, 191, 219));
    }

    // The mask is read after Show. At the top corners three pixels each are cut: the corner pixel
    // and its two neighbours. At the bottom, the points listed are excluded. The inside points
    // just past each cut, such as (2, 0), (1, 1) and (0, 2), remain.
    void theWindowShapeCutsTheCorners() {
        Scene scene;
        scene.Show();
        const QRegion shape = scene.button->mask();
        for (QPoint outside : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(74, 0), QPoint(73, 0),
                               QPoint(74, 1), QPoint(0, 19), QPoint(74, 19), QPoint(73, 19)})
            QVERIFY2(!shape.contains(outside),
                     qPrintable(QString("%1,%2").arg(outside.x()).arg(outside.y())));
        for (QPoint inside : {QPoint(2, 0), QPoint(1, 1), QPoint(0, 2), QPoint(72, 0), QPoint(73, 1),
                              QPoint(74, 2), QPoint(74, 17), QPoint(37, 10)})
            QVERIFY2(shape.contains(inside), qPrintable(QString("%1,%2").arg(inside.x()).arg(inside.y())));
    }

    // Two identical letters make a compact caption box whose centre should sit at (60, 20) on a
    // 121 x 41 button, within 2 pixels for font metrics.
    void captionColourAndPressedShift() {
        Scene scene(QSize(121, 41));
        scene.button->SetCaption(QStringLiteral("HH"));
        scene.Show();
        const QRect normal = BoundsOf(scene.Paint(), CaptionBlue);
        QVERIFY(!normal.isEmpty());
        QVERIFY2(qAbs(normal.center().x() - 60) <= 2, "centred horizontally");
        QVERIFY2(qAbs(normal.center().y() - 20) <= 2, "centred vertically");

        // While pressed, the caption moves exactly 2 pixels down and not sideways: the whole box
        // must equal the normal box translated by (0, 2).
        QTest::mousePress(scene.button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(BoundsOf(scene.Paint(), CaptionBlue), normal.translated(0, 2));
        QTest::mouseRelease(scene.button, Qt::LeftButton, {}, QPoint(10, 10));

        // A disabled caption keeps its position but switches entirely to DisabledGrey, so no
        // caption-blue pixel may remain.
        scene.button->setEnabled(false);
        const QImage disabled = scene.Paint();
        QCOMPARE(BoundsOf(disabled, DisabledGrey), normal);
        QVERIFY(BoundsOf(disabled, CaptionBlue).isEmpty());
    }

    // The caption box without a marker is the reference. Adding "&" must leave extra
    // caption-coloured pixels below the letters, and only the bottom edge is checked.
    void theAcceleratorLetterIsUnderlined() {
        Scene scene(QSize(121, 41));
        scene.button->SetCaption(QStringLiteral("HH"));
        const QRect plain = BoundsOf(scene.Paint(), CaptionBlue);
        scene.button->SetCaption(QStringLiteral("&HH"));
        const QRect marked = BoundsOf(scene.Paint(), CaptionBlue);
        QVERIFY2(marked.bottom() > plain.bottom(), "an underline below the letters");
    }

    // A 10 x 10 glyph on a 75 x 25 button with no caption: x = (75 - 13) / 2 = 31,
    // y = (25 - 10) / 2 = 7; pressed 2 pixels right and down.
    void glyphPlacement() {
        Scene scene(QSize(75, 25));
        // An opaque single-colour glyph. Any pixel of exactly that blue must come from the glyph,
        // because the face is grey.
        QImage glyph(10, 10, QImage::Format_RGB32);
        glyph.fill(QColor(0, 0, 255));
        scene.button->SetGlyph(glyph);
        scene.Show();
        QImage image = scene.Paint();
        QCOMPARE(At(image, {31, 7}), QColor(0, 0, 255));
        QCOMPARE(At(image, {40, 16}), QColor(0, 0, 255));
        // The pixels just left of and just above (31, 7) must not be glyph, fixing the top-left
        // corner exactly rather than only proving coverage.
        QVERIFY(At(image, {30, 7}) != QColor(0, 0, 255));
        QVERIFY(At(image, {31, 6}) != QColor(0, 0, 255));
        QTest::mousePress(scene.button, Qt::LeftButton, {}, QPoint(5, 5));
        image = scene.Paint();
        // Pressed, the glyph moves to (33, 9), 2 pixels right and 2 down, unlike the caption's
        // down-only shift. (32, 9) confirms nothing is left at the old left edge.
        QCOMPARE(At(image, {33, 9}), QColor(0, 0, 255));
        QVERIFY(At(image, {32, 9}) != QColor(0, 0, 255));
        QTest::mouseRelease(scene.button, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Disabled: the glyph at one fifth of its opacity over the face, whose row 12 is 233. The
    // pictures go through PNG and back, so each is judged as loaded: a fully opaque RGBA picture
    // still has its opacity channel (255 * 51 / 256 -> 51), palette and grey-scale pictures get 50,
    // and a palette's transparent colour (column 9) stays clear.
    void aDisabledButtonFadesItsGlyph_data() {
        // Each row gives the source kind, the format PNG loading must yield, the expected alpha
        // after fading, and whether column 9 is meant to stay fully clear.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("loadedFormat");
        QTest::addColumn<int>("opacity");
        QTest::addColumn<bool>("transparentColumn");
        QTest::addRow("RGBA, every pixel opaque")
            << "rgba opaque" << int(QImage::Format_ARGB32) << 51 << false;
        QTest::addRow("RGBA, half transparent: 128 * 51 / 256 = 25.5 -> 26")
            << "rgba half" << int(QImage::Format_ARGB32) << 26 << false;
        QTest::addRow("RGBA with a transparent column")
            << "rgba clear" << int(QImage::Format_ARGB32) << 51 << true;
        QTest::addRow("palette without transparency")
            << "palette" << int(QImage::Format_Indexed8) << 50 << false;
        QTest::addRow("palette with a transparent colour")
            << "palette clear" << int(QImage::Format_Indexed8) << 50 << true;
        QTest::addRow("grey-scale") << "grey" << int(QImage::Format_Grayscale8) << 50 << false;
        QTest::addRow("RGB without an opacity channel: opaque")
            << "rgb" << int(QImage::Format_RGB32) << 51 << false;
    }
    void aDisabledButtonFadesItsGlyph() {
        QFETCH(QString, kind);
        QFETCH(int, loadedFormat);
        QFETCH(int, opacity);
        QFETCH(bool, transparentColumn);
        // The picture is built in the kind's own format. For palettes, entry 0 is blue and entry 1
        // is magenta, transparent only in the "palette clear" row.
        QImage picture;
        if (kind.startsWith("palette")) {
            picture = QImage(10, 10, QImage::Format_Indexed8);
            picture.setColorTable(
                {qRgb(0, 0, 255), kind.endsWith("clear") ? qRgba(255, 0, 255, 0) : qRgb(255, 0, 255)});
            // On an indexed image fill takes a palette index, so every pixel starts as entry 0
            // (blue), and column 9 is then switched to entry 1.
            picture.fill(0);
            if (transparentColumn)
                for (int y = 0; y < 10; ++y)
                    picture.setPixel(9, y, 1);
        } else if (kind == "grey") {
            picture = QImage(10, 10, QImage::Format_Grayscale8);
            picture.fill(QColor(0, 0, 0));
        } else {
            picture = QImage(10, 10, kind == "rgb" ? QImage::Format_RGB32 : QImage::Format_ARGB32);
            // Half opacity is 128 for "rgba half"; every other RGB and RGBA row is fully opaque
            // before column 9 is cleared.
            picture.fill(QColor(0, 0, 255, kind == "rgba half" ? 128 : 255));
            if (transparentColumn)
                for (int y = 0; y < 10; ++y)
                    picture.setPixelColor(9, y, Qt::transparent);
        }
        // Round-trips through an in-memory PNG, so the glyph is judged in the format a file load
        // produces. The format check keeps each row honest about which path it exercises.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "PNG"));
        QImage loaded;
        QVERIFY(loaded.loadFromData(png, "PNG"));
        QCOMPARE(int(loaded.format()), loadedFormat);

        // FadedGlyph is checked on its own first: pixel (3, 3) carries the faded opacity, and
        // column 9 must be 0 wherever the source was clear there.
        const QImage faded = TMyButtonEx::FadedGlyph(loaded);
        QCOMPARE(qAlpha(faded.pixel(3, 3)), opacity);
        QCOMPARE(qAlpha(faded.pixel(9, 3)), transparentColumn ? 0 : opacity);

        // The same loaded picture then goes through a real disabled paint. On a 75 x 25 button it
        // lands at 31..40 x 7..16, so (35, 12) is inside and (40, 12) is its column 9.
        Scene scene(QSize(75, 25));
        scene.button->SetGlyph(loaded);
        scene.button->setEnabled(false);
        const QImage image = scene.Paint();
        // The grey-scale picture was filled black, and every other kind was filled blue.
        const QColor glyph = kind == "grey" ? QColor(0, 0, 0) : QColor(0, 0, 255);
        const double a = opacity / 255.0;
        // Source-over blend onto the face value 233. Traced for opacity 51: the blue channel gives
        // 255 * 0.2 + 233 * 0.8 = 237.4 -> 237, and red and green give 186.4 -> 186.
        auto mix = [&](int c) { return qRound(c * a + 233 * (1 - a)); };
        const QColor expected(mix(glyph.red()), mix(glyph.green()), mix(glyph.blue()));
        QVERIFY2(Near(At(image, {35, 12}), expected, 1),
                 qPrintable(At(image, {35, 12}).name() + " vs " + expected.name()));
        if (transparentColumn)
            QCOMPARE(At(image, {40, 12}), Grey(233));
    }

    // A black glyph on a white face, as it is stored in its file: every opaque pixel ends up
    // exactly 255 - fade. Palette and grey-scale files fade by 50 (205); a file with an opacity
    // channel by 51/256 of each pixel's opacity: 255 -> 51 (204), 128 -> 25.5 -> 26 (229).
    // Only an image says how its file stored the picture, so a glyph is always given as one.
    void aFadedBlackGlyphOnWhite_data() {
        // Each row gives the source format, the opacity of the black fill, and the single grey
        // level every glyph pixel must end up as.
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("opacity");
        QTest::addColumn<int>("drawn");
        QTest::addRow("palette") << int(QImage::Format_Indexed8) << 255 << 205;
        QTest::addRow("one bit per pixel") << int(QImage::Format_Mono) << 255 << 205;
        QTest::addRow("grey-scale") << int(QImage::Format_Grayscale8) << 255 << 205;
        QTest::addRow("grey-scale, 16 bits") << int(QImage::Format_Grayscale16) << 255 << 205;
        QTest::addRow("opacity channel, opaque") << int(QImage::Format_ARGB32) << 255 << 204;
        QTest::addRow("opacity channel, half") << int(QImage::Format_ARGB32) << 128 << 229;
    }
    void aFadedBlackGlyphOnWhite() {
        // A QPixmap overload would hide how the file stored the picture, so the build itself
        // requires SetGlyph to take a QImage and reject a QPixmap.
        static_assert(TakesGlyph<QImage> && !TakesGlyph<QPixmap>,
                      "a pixmap has lost the format its file stored the picture in");
        QFETCH(int, format);
        QFETCH(int, opacity);
        QFETCH(int, drawn);
        QImage picture(10, 10, QImage::Format(format));
        // Indexed and one-bit images need a colour table before filling. Index 0 is black, so
        // fill(0) makes them all black.
        if (picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_Mono) {
            picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
            picture.fill(0);
        } else {
            // Grey-scale formats have no opacity channel, so their rows use 255 and the fill is
            // plain black.
            picture.fill(QColor(0, 0, 0, opacity));
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "PNG"));
        QImage loaded;
        QVERIFY(loaded.loadFromData(png, "PNG"));
        QCOMPARE(int(loaded.format()), format);

        Scene scene(QSize(75, 25));
        // Both gradient ends are set to the same colour, which the loop below expects to read as
        // White everywhere outside the glyph.
        scene.button->SetDefaultColorFrom(16777215);
        scene.button->SetDefaultColorTo(16777215);
        scene.button->SetGlyph(loaded);
        scene.button->setEnabled(false);
        const QImage image = scene.Paint();
        // x = (75 - 13) / 2 = 31, y = (25 - 10) / 2 = 7: the glyph covers 31..40 x 7..16.
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 75; ++x) {
                // The glyph covers 31..40 x 7..16, per the placement worked out above the loop.
                const bool glyph = x >= 31 && x < 41 && y >= 7 && y < 17;
                if (glyph)
                    QVERIFY2(
                        At(image, {x, y}) == Grey(drawn),
                        qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(At(image, {x, y}).name())));
                else if (x >= 2 && x < 73 && y >= 2 && y < 23)
                    QCOMPARE(At(image, {x, y}), White);
            }
    }

    void clicksFollowTheMouse_data() {
        // Each row gives a script of mouse steps and the number of Click signals expected. The
        // disable and enable steps are handled by the callback in clicksFollowTheMouse.
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("clicks");
        QTest::addRow("click") << "press 10,10; release 10,10" << 1;
        // Releasing outside gives no click. Returning inside before the release still gives none,
        // because leaving already cancels the press, as
        // pressingShowsTheClickFaceUntilThePointerLeaves shows.
        QTest::addRow("press, drag out, release out") << "press 10,10; move 150,100; release 150,100" << 0;
        QTest::addRow("press, drag out and back, release in")
            << "press 10,10; move 150,100; move 10,10; release 10,10" << 0;
        QTest::addRow("right button") << "rpress 10,10; rrelease 10,10" << 0;
        // A double click counts as two clicks, so the second press of a double click must not be
        // swallowed.
        QTest::addRow("double click") << "dclick 10,10" << 2;
        QTest::addRow("disabled") << "disable; press 10,10; release 10,10" << 0;
        // Disabling while the button is held cancels that press for good; enabling again before
        // the release does not bring the click back.
        QTest::addRow("disabled while held") << "press 10,10; disable; enable; release 10,10" << 0;
    }
    void clicksFollowTheMouse() {
        QFETCH(QString, script);
        QFETCH(int, clicks);
        Scene scene;
        scene.Show();
        QSignalSpy spy(scene.button, &TMyButtonEx::Click);
        // The callback handles the verbs the script player does not know and returns false for
        // anything else. The player returns the text of any step nobody handled, and empty means
        // every step ran.
        const QString unknown = PlayMouseScript(scene.button, script, [&](const QString& verb) {
            if (verb == "disable")
                scene.button->setEnabled(false);
            else if (verb == "enable")
                scene.button->setEnabled(true);
            else
                return false;
            return true;
        });
        QVERIFY2(unknown.isEmpty(), qPrintable("unknown step " + unknown));
        QCOMPARE(spy.count(), clicks);
        // Whatever the script, no press may be left pending, including after a drag out or a
        // disable.
        QVERIFY(!scene.button->Pressed());
    }

    void pressingShowsTheClickFaceUntilThePointerLeaves() {
        Scene scene;
        // A second focusable child, given the focus first, so the test can see the press move the
        // focus to the button.
        auto* other = new QWidget(&scene.window);
        other->setFocusPolicy(Qt::StrongFocus);
        scene.Show();
        scene.Activate();
        other->setFocus();
        QVERIFY(!scene.button->hasFocus());
        QTest::mousePress(scene.button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(scene.button->Pressed());
        QVERIFY(scene.button->hasFocus());
        // While held, the click face shows: row 3 is 230, as in the pressed rows of
        // faceRowsAndBorder_data.
        QCOMPARE(At(scene.Paint(), {30, 3}), Grey(230));
        // Leaving the button while still holding drops the pressed state and repaints the normal
        // face (row 3 back to 236) before any release.
        QTest::mouseMove(scene.button, QPoint(150, 100));
        QVERIFY(!scene.button->Pressed());
        QCOMPARE(At(scene.Paint(), {30, 3}), Grey(236));
        QTest::mouseRelease(scene.button, Qt::LeftButton, {}, QPoint(150, 100));
    }

    void theAcceleratorClicks_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        // Each row gives a caption, the letter pressed with Alt, whether the button is enabled,
        // and the clicks expected.
        QTest::addRow("Alt+I on &Import") << "&Import" << int(Qt::Key_I) << true << 1;
        QTest::addRow("Alt+U on S&upport") << "S&upport" << int(Qt::Key_U) << true << 1;
        QTest::addRow("another letter") << "&Import" << int(Qt::Key_M) << true << 0;
        QTest::addRow("disabled") << "&Import" << int(Qt::Key_I) << false << 0;
        QTest::addRow("an escaped ampersand marks nothing") << "&&Import" << int(Qt::Key_I) << true << 0;
    }
    void theAcceleratorClicks() {
        QFETCH(QString, caption);
        QFETCH(int, key);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        Scene scene;
        scene.button->SetCaption(caption);
        scene.button->setEnabled(enabled);
        scene.Show();
        scene.Activate();
        QSignalSpy spy(scene.button, &TMyButtonEx::Click);
        // The key goes to the window, not the button, so the accelerator must work without the
        // button having the focus.
        QTest::keyClick(&scene.window, Qt::Key(key), Qt::AltModifier);
        QCOMPARE(spy.count(), clicks);
        // An accelerator click emits Click without leaving the button in its pressed state.
        QVERIFY2(!scene.button->Pressed(), "an accelerator click leaves no pressed face");
    }

    // Two buttons of one window share the letter O: the first in the tab order clicks, on every
    // press, and the other never does.
    void aSharedAcceleratorClicksTheFirstButtonInTabOrder_data() {
        // Each row gives whether to reverse the tab order, whether the OK button is enabled, and
        // the click counts of the OK and Open buttons.
        QTest::addColumn<bool>("swapTabOrder");
        QTest::addColumn<bool>("firstEnabled");
        QTest::addColumn<QList<int>>("clicks"); // of "&OK" and "&Open" after two presses
        QTest::addRow("OK first in tab order") << false << true << QList<int>{2, 0};
        QTest::addRow("Open first in tab order") << true << true << QList<int>{0, 2};
        // A disabled first button gives up the letter, so the second button takes both presses.
        QTest::addRow("the first one disabled") << false << false << QList<int>{0, 2};
    }
    void aSharedAcceleratorClicksTheFirstButtonInTabOrder() {
        QFETCH(bool, swapTabOrder);
        QFETCH(bool, firstEnabled);
        QFETCH(QList<int>, clicks);
        Scene scene;
        TMyButtonEx* ok = scene.button;
        ok->SetCaption("&OK");
        auto* open = new TMyButtonEx(&scene.window);
        open->setGeometry(100, 20, 75, 20);
        open->SetCaption("&Open");
        // The focus sits in this field, so neither button has the focus when the Alt keys arrive.
        auto* field = new QWidget(&scene.window); // where the focus sits, as in a dialog
        field->setFocusPolicy(Qt::StrongFocus);
        field->setGeometry(20, 60, 50, 20);
        // Putting Open before OK reverses the tab order the creation order gave.
        if (swapTabOrder)
            QWidget::setTabOrder(open, ok);
        field->setFocus();
        ok->setEnabled(firstEnabled);
        scene.Show();
        scene.Activate();
        QSignalSpy okClicks(ok, &TMyButtonEx::Click);
        QSignalSpy openClicks(open, &TMyButtonEx::Click);
        // Two presses show the same button clicks every time; the letter is not passed on to the
        // next button on a repeat.
        QTest::keyClick(&scene.window, Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(&scene.window, Qt::Key_O, Qt::AltModifier);
        // QSignalSpy::count returns a size type, so both counts are cast to int to compare with
        // the QList<int> column.
        QCOMPARE((QList<int>{int(okClicks.count()), int(openClicks.count())}), clicks);
    }

    void theFocusRectangleIsDottedInside_data() {
        // The frame appears only when DrawFocus is set and the button really has the focus.
        QTest::addColumn<bool>("drawFocus");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("marked");
        QTest::addRow("focused with DrawFocus") << true << true << true;
        QTest::addRow("focused without DrawFocus") << false << true << false;
        QTest::addRow("DrawFocus without focus") << true << false << false;
    }
    void theFocusRectangleIsDottedInside() {
        QFETCH(bool, drawFocus);
        QFETCH(bool, focused);
        QFETCH(bool, marked);
        Scene scene(QSize(75, 25));
        scene.button->SetDrawFocus(drawFocus);
        auto* other = new QWidget(&scene.window);
        other->setFocusPolicy(Qt::StrongFocus);
        scene.Show();
        scene.Activate();
        (focused ? static_cast<QWidget*>(scene.button) : other)->setFocus();
        // Focus changes can arrive through the event loop, so this retries until the state settles
        // instead of reading it once.
        QTRY_COMPARE(scene.button->hasFocus(), focused);
        const QImage image = scene.Paint();
        // Row 4 of the face is 238 - 40 / 25 = 236.4 -> 236; the dots invert it.
        QCOMPARE(At(image, {4, 4}), marked ? Grey(255 - 236) : Grey(236));
        // Alternate pixels: (4, 4) and (6, 4) are dots but (5, 4) is not, so the frame is dotted
        // rather than solid.
        QCOMPARE(At(image, {6, 4}), marked ? Grey(255 - 236) : Grey(236));
        QCOMPARE(At(image, {5, 4}), Grey(236));
        QCOMPARE(At(image, {70, 20}), marked ? Grey(255 - 230) : Grey(230)); // (W-5, H-5)
        // Column 3 is untouched; the dotted frame starts at column 4.
        QCOMPARE(At(image, {3, 4}), Grey(236));
    }

    // Space clicks on its release, Enter at once; the focus leaving before the release clicks
    // nothing, and a disabled button takes no key.
    void keysClick_data() {
        // Each row gives comma-separated key steps, whether the button is enabled, the expected
        // clicks, and whether the button should still be pressed afterwards.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("pressedAfter");
        QTest::addRow("Space") << "space" << true << 1 << false;
        // Space only pressed, never released, leaves the button pressed with no click yet.
        QTest::addRow("Space held") << "space down" << true << 0 << true;
        // Tabbing away while Space is held cancels the press: there is no click and no pressed
        // state remains.
        QTest::addRow("Space held, then Tab away") << "space down,tab" << true << 0 << false;
        QTest::addRow("Return") << "return" << true << 1 << false;
        QTest::addRow("keypad Enter") << "enter" << true << 1 << false;
        // Any step not matched above is sent as Shift+Space, which gives no click.
        QTest::addRow("Shift+Space") << "shift+space" << true << 0 << false;
        QTest::addRow("disabled: Return") << "return" << false << 0 << false;
    }
    void keysClick() {
        QFETCH(QString, keys);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        QFETCH(bool, pressedAfter);
        Scene scene;
        auto* other = new QWidget(&scene.window);
        other->setFocusPolicy(Qt::StrongFocus);
        scene.Show();
        scene.Activate();
        scene.button->setFocus(Qt::TabFocusReason);
        QVERIFY(scene.button->hasFocus());
        // Disabled after the focus is given, so the disabled row still tests a button that
        // received the focus.
        scene.button->setEnabled(enabled);
        QSignalSpy spy(scene.button, &TMyButtonEx::Click);
        // Keys go straight to the button, one step per comma-separated part, in order.
        for (const QString& key : keys.split(u',')) {
            if (key == "space")
                QTest::keyClick(scene.button, Qt::Key_Space);
            else if (key == "space down")
                QTest::keyPress(scene.button, Qt::Key_Space);
            else if (key == "tab")
                QTest::keyClick(scene.button, Qt::Key_Tab);
            else if (key == "return")
                QTest::keyClick(scene.button, Qt::Key_Return);
            else if (key == "enter")
                QTest::keyClick(scene.button, Qt::Key_Enter, Qt::KeypadModifier);
            else
                QTest::keyClick(scene.button, Qt::Key_Space, Qt::ShiftModifier);
        }
        QCOMPARE(spy.count(), clicks);
        QCOMPARE(scene.button->Pressed(), pressedAfter);
    }

    // Without DrawFocus, the keyboard's focus is a dotted frame in the caption colour three pixels
    // inside the border, corners left out; only the frame's dots differ from the button without
    // the focus, and a window where no key was pressed yet shows none.
    void theKeyboardFocusIsDottedInTheCaptionColour_data() {
        QTest::addColumn<bool>("keyPressed");
        QTest::addRow("after a key") << true;
        QTest::addRow("no key yet") << false;
    }
    void theKeyboardFocusIsDottedInTheCaptionColour() {
        QFETCH(bool, keyPressed);
        ForgetEarlierKeys();
        Scene scene(QSize(75, 25));
        auto* other = new QWidget(&scene.window);
        other->setFocusPolicy(Qt::StrongFocus);
        scene.Show();
        scene.Activate();
        other->setFocus(Qt::TabFocusReason);
        // The reference image is taken while the other widget holds the focus.
        const QImage without = scene.Paint();
        scene.button->setFocus(Qt::TabFocusReason);
        if (keyPressed)
            QTest::keyClick(scene.button, Qt::Key_Shift);
        const QImage with = scene.Paint();
        int dots = 0;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 75; ++x) {
                // The frame runs on columns 3 and 71 for rows 4..20, and on rows 3 and 21 for
                // columns 4..70; the four corner points are left out.
                const bool edge =
                    ((x == 3 || x == 71) && y > 3 && y < 21) || ((y == 3 || y == 21) && x > 3 && x < 71);
                // Dots are the frame points where x + y is even. Every other pixel must match the
                // unfocused image exactly.
                const bool dot = keyPressed && edge && (x + y) % 2 == 0;
                if (dot) {
                    QCOMPARE(At(with, {x, y}), CaptionBlue);
                    ++dots;
                } else {
                    QCOMPARE(At(with, {x, y}), At(without, {x, y}));
                }
            }
        // Count: columns 3 and 71 each take the 8 odd rows 5..19, and rows 3 and 21 each take the
        // 33 odd columns 5..69, so 8 + 8 + 33 + 33 = 82.
        QCOMPARE(dots, keyPressed ? 82 : 0);
    }
};

QTEST_MAIN(TestMyButtonEx)
#include "tst_MyButtonEx.moc"
