// Mouse events go through the window, as real ones do: grabs, enter/leave and double clicks.
#define QTEST_QPA_MOUSE_HANDLING
#include "controls/imagebutton.h"
#include "keyboardHelpers.h"
#include "mouseScript.h"
#include "pixelProbe.h"
#include "platform/widgets/focusCues.h"

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using PixelProbe::At;

namespace {

// The backdrop and each picture have distinct solid colours, so a single pixel tells which
// picture, if any, was painted there.
const QColor Backdrop(255, 255, 0);
const QColor NormalColor(200, 0, 0);
const QColor OverColor(0, 200, 0);
const QColor DownColor(0, 0, 200);
const QColor DisableColor(128, 128, 128);

// Pictures are 40 x 30 by default, smaller than the 60 x 50 button, so the button always has an
// area outside its picture.
QPixmap Solid(const QColor& color, QSize size = QSize(40, 30)) {
    QPixmap picture(size);
    picture.fill(color);
    return picture;
}

// A yellow window with a 60 x 50 image button at (10, 10) whose pictures are 40 x 30.
struct Scene {
    QWidget window;
    TImageButton* button;

    // Each flag leaves out one optional picture; the normal picture is always set.
    explicit Scene(bool withOver = true, bool withDown = true, bool withDisable = true) {
        window.resize(200, 200);
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, Backdrop);
        window.setPalette(pal);
        button = new TImageButton(&window);
        button->setGeometry(10, 10, 60, 50);
        button->SetImage(Solid(NormalColor));
        if (withOver)
            button->SetImageOver(Solid(OverColor));
        if (withDown)
            button->SetImageDown(Solid(DownColor));
        if (withDisable)
            button->SetImageDisable(Solid(DisableColor));
    }
    // Events are sent only after the window is exposed, so the first paint and the pointer's
    // position are real.
    void Show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(&window, QPoint(190, 190)); // the pointer starts away from the button
    }
    // The button's area of the window as painted now.
    QImage Paint() { return PixelProbe::Render(window).copy(button->geometry()); }
};

} // namespace

class TestImageButton : public QObject {
    Q_OBJECT
private slots:
    // Defaults: no pictures, UseDown on, enabled, neither hovered nor pressed, and an empty
    // ImageRect because nothing has been painted yet.
    void startsEmptyAndEnabled() {
        TImageButton button;
        QVERIFY(button.Image().isNull());
        QVERIFY(button.ImageOver().isNull());
        QVERIFY(button.ImageDown().isNull());
        QVERIFY(button.ImageDisable().isNull());
        QVERIFY(button.UseDown());
        QVERIFY(button.Enabled());
        QVERIFY(!button.Hover());
        QVERIFY(!button.Pressed());
        QVERIFY(button.ImageRect().isEmpty());
    }

    void settingAPictureCopiesIt() {
        TImageButton button;
        QPixmap mine = Solid(NormalColor);
        button.SetImage(mine);
        // Filling the caller's pixmap afterwards must leave the button's red picture as it was.
        mine.fill(Qt::black);
        QCOMPARE(button.Image().toImage().pixelColor(0, 0), NormalColor);
    }

    // Which picture is painted where, for each combination of flags and pictures.
    void paintsThePictureOfItsState_data() {
        QTest::addColumn<bool>("hover");
        QTest::addColumn<bool>("press");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("useDown");
        QTest::addColumn<bool>("withOver");
        QTest::addColumn<bool>("withDown");
        QTest::addColumn<bool>("withDisable");
        QTest::addColumn<QRect>("imageRect");
        QTest::addColumn<QColor>("colorAt2x2");
        QTest::addColumn<QColor>("colorAt1x1");
        // With UseDown on, a pressed picture is drawn at (2, 2). Pixel (1, 1) then shows the
        // backdrop while (2, 2) shows the picture; unshifted rows show the picture at both.
        const QRect atOrigin(0, 0, 40, 30), shifted(2, 2, 40, 30);
        QTest::addRow("normal") << false << false << true << true << true << true << true << atOrigin
                                << NormalColor << NormalColor;
        QTest::addRow("hover") << true << false << true << true << true << true << true << atOrigin
                               << OverColor << OverColor;
        QTest::addRow("hover without over picture") << true << false << true << true << false << true << true
                                                    << atOrigin << NormalColor << NormalColor;
        QTest::addRow("pressed, drawn 2 px right and down")
            << true << true << true << true << true << true << true << shifted << DownColor << Backdrop;
        QTest::addRow("pressed without UseDown")
            << true << true << true << false << true << true << true << atOrigin << DownColor << DownColor;
        // Without a down picture, a press falls back to the over picture, still shifted by
        // UseDown.
        QTest::addRow("pressed without down picture shows over picture")
            << true << true << true << true << true << false << true << shifted << OverColor << Backdrop;
        QTest::addRow("disabled ignores hover and press") << true << true << false << true << true << true
                                                          << true << atOrigin << DisableColor << DisableColor;
        // Disabled with no disable picture, the button paints nothing and leaves ImageRect empty,
        // so the backdrop shows at both pixels.
        QTest::addRow("disabled without picture paints nothing")
            << false << false << false << true << true << true << false << QRect() << Backdrop << Backdrop;
    }
    void paintsThePictureOfItsState() {
        QFETCH(bool, hover);
        QFETCH(bool, press);
        QFETCH(bool, enabled);
        QFETCH(bool, useDown);
        QFETCH(bool, withOver);
        QFETCH(bool, withDown);
        QFETCH(bool, withDisable);
        QFETCH(QRect, imageRect);
        QFETCH(QColor, colorAt2x2);
        QFETCH(QColor, colorAt1x1);
        Scene scene(withOver, withDown, withDisable);
        // The flags are set before Show, so the first paint already reflects them.
        scene.button->SetUseDown(useDown);
        scene.button->SetEnabled(enabled);
        scene.Show();
        // Both events pass through the window, so hover and press come from real mouse handling
        // rather than direct calls.
        if (hover)
            QTest::mouseMove(scene.button, QPoint(20, 20));
        if (press)
            QTest::mousePress(scene.button, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(scene.button->Hover(), hover);
        QCOMPARE(scene.button->Pressed(), press);
        const QImage image = scene.Paint();
        // Every row compares whether the rectangle is empty; the exact rectangle is compared only
        // when a picture was drawn.
        QCOMPARE(scene.button->ImageRect().isEmpty(), imageRect.isEmpty());
        if (!imageRect.isEmpty())
            QCOMPARE(scene.button->ImageRect(), imageRect);
        QCOMPARE(At(image, {2, 2}), colorAt2x2);
        QCOMPARE(At(image, {1, 1}), colorAt1x1);
        // Outside the 40 x 30 picture the window shows through.
        QCOMPARE(At(image, {50, 40}), Backdrop);
        // The release ends the press, so the next row does not start with the left button still
        // held.
        if (press)
            QTest::mouseRelease(scene.button, Qt::LeftButton, {}, QPoint(20, 20));
    }

    void transparentPixelsShowTheWindow() {
        Scene scene;
        QPixmap half(40, 30);
        half.fill(Qt::transparent);
        {
            QPainter p(&half);
            // Only the left half is opaque; the right half stays transparent.
            p.fillRect(0, 0, 20, 30, NormalColor);
        }
        scene.button->SetImage(half);
        scene.Show();
        const QImage image = scene.Paint();
        QCOMPARE(At(image, {10, 10}), NormalColor);
        // (30, 10) lies in the transparent half, so the window's yellow must show through.
        QCOMPARE(At(image, {30, 10}), Backdrop);
    }

    // Mouse sequences and the clicks they raise. Points are in the button; its picture covers
    // (0, 0) .. (39, 29) and the button (0, 0) .. (59, 49).
    void clicksOnlyOnALeftReleaseOverThePicture_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("clicks");
        QTest::addRow("click") << "press 10,10; release 10,10" << 1;
        QTest::addRow("press, drag out, release out") << "press 10,10; move 100,100; release 100,100" << 0;
        QTest::addRow("press, drag out and back, release in")
            << "press 10,10; move 100,100; move 10,10; release 10,10" << 1;
        // (50, 40) lies inside the 60 x 50 button but outside the 40 x 30 picture, so only where
        // the release lands decides the click. Releasing there gives none, and a press there
        // released on the picture gives one.
        QTest::addRow("release in the button but outside the picture") << "press 10,10; release 50,40" << 0;
        QTest::addRow("press outside the picture, release on it") << "press 50,40; release 10,10" << 1;
        QTest::addRow("right button") << "rpress 10,10; rrelease 10,10" << 0;
        QTest::addRow("middle button") << "mpress 10,10; mrelease 10,10" << 0;
        // A double click is expected to count as two clicks.
        QTest::addRow("double click") << "dclick 10,10" << 2;
        QTest::addRow("disabled") << "disable; press 10,10; release 10,10" << 0;
        QTest::addRow("enabled again") << "disable; enable; press 10,10; release 10,10" << 1;
    }
    void clicksOnlyOnALeftReleaseOverThePicture() {
        QFETCH(QString, script);
        QFETCH(int, clicks);
        Scene scene;
        // With UseDown off, the pressed picture stays at (0, 0), so the hit area does not move
        // while the button is held.
        scene.button->SetUseDown(false);
        scene.Show();
        // Paints once so that a hit area exists before the first scripted event.
        scene.Paint();
        QSignalSpy spy(scene.button, &TImageButton::Click);
        // The returned string names a step the script could not play. The first callback handles
        // the extra verbs and returns false for anything else.
        const QString unknown = PlayMouseScript(
            scene.button, script,
            [&](const QString& verb) {
                if (verb == "disable")
                    scene.button->SetEnabled(false);
                else if (verb == "enable")
                    scene.button->SetEnabled(true);
                else
                    return false;
                return true;
            },
            [&] { scene.Paint(); }); // the hit area is the rectangle of the last paint
        QVERIFY2(unknown.isEmpty(), qPrintable("unknown step " + unknown));
        QCOMPARE(spy.count(), clicks);
        // Every sequence must end with the button no longer pressed, whatever the click count.
        QVERIFY(!scene.button->Pressed());
    }

    void aRightPressShowsThePressedPicture() {
        Scene scene;
        scene.Show();
        // A right press shows the pressed picture even though it raises no click; with UseDown on,
        // that picture lies at (2, 2), and (5, 5) falls inside it.
        QTest::mousePress(scene.button, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(At(scene.Paint(), {5, 5}), DownColor);
        QTest::mouseRelease(scene.button, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(At(scene.Paint(), {5, 5}), OverColor); // still under the pointer
    }

    void aDraggedOutPressStaysReleasedWhenMovingBack() {
        Scene scene;
        scene.Show();
        QTest::mousePress(scene.button, Qt::LeftButton, {}, QPoint(10, 10));
        scene.Paint();
        // Leaving the button clears Pressed, and coming back does not set it again, so the over
        // picture is drawn. The script test above still expects a click when such a drag ends with
        // a release over the picture.
        QTest::mouseMove(scene.button, QPoint(100, 100));
        QVERIFY(!scene.button->Pressed());
        QTest::mouseMove(scene.button, QPoint(10, 10));
        QVERIFY(!scene.button->Pressed());
        QCOMPARE(At(scene.Paint(), {5, 5}), OverColor);
        QTest::mouseRelease(scene.button, Qt::LeftButton, {}, QPoint(10, 10));
    }

    void aReleaseBeforeTheFirstPaintRaisesNoClick() {
        Scene scene; // never shown, never painted
        QSignalSpy spy(scene.button, &TImageButton::Click);
        // These are direct calls with no paint yet, so ImageRect is still empty and the release at
        // (0, 0) hits nothing.
        scene.button->MouseDown(Qt::LeftButton, QPoint(0, 0));
        scene.button->MouseUp(Qt::LeftButton, QPoint(0, 0));
        QCOMPARE(spy.count(), 0);
        scene.Show();
        scene.Paint();
        // After a paint, the hit area is (0, 0, 40, 30). No paint comes between down and up, so
        // the shifted pressed rectangle never becomes the hit area, and (0, 0) still hits.
        scene.button->MouseDown(Qt::LeftButton, QPoint(0, 0));
        scene.button->MouseUp(Qt::LeftButton, QPoint(0, 0));
        QCOMPARE(spy.count(), 1);
    }

    void aDisabledButtonKeepsItsInputAndHint() {
        Scene scene;
        scene.button->setToolTip(QStringLiteral("add video files"));
        // SetEnabled(false) sets the button's own flag, separate from QWidget's enabled state.
        scene.button->SetEnabled(false);
        scene.Show();
        QVERIFY(scene.button->isEnabled()); // the toolkit still delivers input and hints
        QCOMPARE(scene.button->toolTip(), QStringLiteral("add video files"));
        // Hover and press are still tracked while disabled, but only the disable picture is
        // painted.
        QTest::mouseMove(scene.button, QPoint(10, 10));
        QVERIFY(scene.button->Hover());
        QTest::mousePress(scene.button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(scene.button->Pressed());
        QCOMPARE(At(scene.Paint(), {5, 5}), DisableColor);
    }

    // A caption label below the picture forwards its notifications with the point (0, 0).
    void aForwardingLabelWorksTheButton_data() {
        QTest::addColumn<bool>("useDown");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::addRow("UseDown off") << false << true << 1;
        // The user's release lands on the label, which lies inside the picture: a click even
        // though (0, 0) would miss the shifted pressed rectangle.
        QTest::addRow("UseDown on") << true << true << 1;
        QTest::addRow("disabled") << false << false << 0;
    }
    void aForwardingLabelWorksTheButton() {
        QFETCH(bool, useDown);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        Scene scene;
        scene.button->SetUseDown(useDown);
        scene.button->SetEnabled(enabled);
        auto* label = new QLabel(QStringLiteral("&Add"), &scene.window);
        // In window coordinates the label spans (20, 25) .. (44, 34).
        label->setGeometry(20, 25, 25, 10); // inside the picture, which covers (10, 10) .. (49, 39)
        scene.button->ForwardFrom(label);
        scene.Show();
        scene.Paint();
        QSignalSpy spy(scene.button, &TImageButton::Click);

        // The events go to the label, and the button is expected to react as though they were its
        // own.
        QTest::mouseMove(label, QPoint(5, 5));
        QVERIFY(scene.button->Hover());
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(scene.button->Pressed());
        // The press makes the button the mouse grabber, so the release is delivered to it; after
        // the release, no widget may hold the grab.
        QCOMPARE(QWidget::mouseGrabber(), scene.button);
        scene.Paint();
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(spy.count(), clicks);
        QVERIFY(!scene.button->Pressed());
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

    void aForwardedReleaseAtTheOriginMissesAShiftedPressedPicture_data() {
        QTest::addColumn<bool>("useDown");
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<int>("clicks");
        QTest::addRow("UseDown off") << false << true << 1;
        QTest::addRow("UseDown on") << true << true << 0;
        QTest::addRow("empty picture") << false << false << 0;
    }
    void aForwardedReleaseAtTheOriginMissesAShiftedPressedPicture() {
        QFETCH(bool, useDown);
        QFETCH(bool, withPicture);
        QFETCH(int, clicks);
        // withPicture false leaves out every optional picture and then clears the normal one too,
        // so no picture is left to hit.
        Scene scene(withPicture, withPicture, withPicture);
        if (!withPicture)
            scene.button->SetImage(QPixmap());
        scene.button->SetUseDown(useDown);
        scene.Show();
        QSignalSpy spy(scene.button, &TImageButton::Click);
        scene.button->MouseEnter();
        // Direct calls at (0, 0) stand for a forwarded label's notifications; MouseEnter gives the
        // button its hover first.
        scene.button->MouseDown(Qt::LeftButton, QPoint(0, 0));
        // Painting while pressed with UseDown on moves the hit area to (2, 2, 40, 30), which (0,
        // 0) misses, so that row expects no click. With UseDown off, the rectangle stays at the
        // origin and the release hits.
        scene.Paint();
        scene.button->MouseUp(Qt::LeftButton, QPoint(0, 0));
        QCOMPARE(spy.count(), clicks);
        // Even releases that miss must leave no mouse grabber behind.
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

    // Tab reaches an enabled button; Space clicks on its release, Enter at once; a disabled button
    // is passed by and clicks on no key.
    void keysWorkTheButton_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("pressedAfter");
        QTest::addRow("Space") << "space" << true << 1 << false;
        // Holding Space shows the button as pressed with no click yet; Tab away ends the press
        // without a click.
        QTest::addRow("Space held") << "space down" << true << 0 << true;
        QTest::addRow("Space held, then Tab away") << "space down,tab" << true << 0 << false;
        QTest::addRow("Return") << "return" << true << 1 << false;
        QTest::addRow("keypad Enter") << "enter" << true << 1 << false;
        // Return with Ctrl held is expected to raise no click.
        QTest::addRow("Ctrl+Return") << "ctrl+return" << true << 0 << false;
        QTest::addRow("another key") << "a" << true << 0 << false;
        QTest::addRow("disabled: Space") << "space" << false << 0 << false;
        QTest::addRow("disabled: Return") << "return" << false << 0 << false;
    }
    void keysWorkTheButton() {
        QFETCH(QString, keys);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        QFETCH(bool, pressedAfter);
        Scene scene;
        // A focusable widget placed just before the button in the tab order, so one Tab from it
        // reaches the button.
        auto* before = new QWidget(&scene.window);
        before->setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(before, scene.button);
        scene.Show();
        scene.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&scene.window));
        // A click leaves the focus where it is; Tab brings it.
        before->setFocus();
        // Window point (20, 20) is button point (10, 10), on the picture; the focus must stay on
        // before, so a mouse click must not give the button focus.
        QTest::mouseClick(&scene.window, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(before->hasFocus());
        scene.button->SetEnabled(enabled);
        QTest::keyClick(before, Qt::Key_Tab);
        // Tab passes over a disabled button, so the focus lands on the button only when it is
        // enabled.
        QCOMPARE(scene.button->hasFocus(), enabled);
        if (!enabled)
            scene.button->setFocus(); // a button disabled while it has the focus keeps it
        QSignalSpy spy(scene.button, &TImageButton::Click);
        // keys holds comma-separated steps; "space down" presses Space without releasing it.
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
            else if (key == "ctrl+return")
                QTest::keyClick(scene.button, Qt::Key_Return, Qt::ControlModifier);
            else
                QTest::keyClick(scene.button, Qt::Key_A);
        }
        QCOMPARE(spy.count(), clicks);
        QCOMPARE(scene.button->Pressed(), pressedAfter);
    }

    // With the keyboard focus, once a key was pressed in the window, a dotted frame in the focus
    // colour lies one pixel inside the picture; without the focus, or before any key, the picture
    // is painted as it is.
    void theKeyboardFocusIsDottedInsideThePicture_data() {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("keyPressed");
        QTest::addColumn<bool>("marked");
        QTest::addRow("focused after a key") << true << true << true;
        QTest::addRow("focused, no key yet") << true << false << false;
        QTest::addRow("not focused") << false << true << false;
    }
    void theKeyboardFocusIsDottedInsideThePicture() {
        QFETCH(bool, focused);
        QFETCH(bool, keyPressed);
        QFETCH(bool, marked);
        // Run before each row so that the row without a key starts as though no key had been
        // pressed.
        ForgetEarlierKeys();
        Scene scene;
        auto* other = new QWidget(&scene.window);
        other->setFocusPolicy(Qt::StrongFocus);
        scene.Show();
        scene.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&scene.window));
        (focused ? static_cast<QWidget*>(scene.button) : other)->setFocus(Qt::TabFocusReason);
        if (keyPressed)
            QTest::keyClick(&scene.window, Qt::Key_Shift);
        const QColor mark = scene.button->FocusColor();
        QCOMPARE(mark, QColor(21, 66, 139));
        const QImage image = scene.Paint();
        const QColor expected = marked ? mark : NormalColor;
        // The dotted frame runs along x = 1 and 38 and y = 1 and 28. Every marked point here has
        // an even x + y, while (2, 1) and (1, 2) between the dots have an odd one.
        for (const QPoint p : {QPoint(1, 1), QPoint(3, 1), QPoint(1, 27), QPoint(38, 2), QPoint(2, 28)})
            QCOMPARE(At(image, p), expected);
        // Between the dots, and everywhere inside the frame, the picture shows.
        for (const QPoint p : {QPoint(2, 1), QPoint(1, 2), QPoint(0, 0), QPoint(20, 15), QPoint(39, 29)})
            QCOMPARE(At(image, p), NormalColor);
    }
};

QTEST_MAIN(TestImageButton)
#include "tst_imagebutton.moc"
