// The window on a screen scaled to 200 %: every picture a control draws is the double-size
// rendering of its source, drawn pixel for pixel without scaling, and every control keeps the place
// and size it has at 100 %.
#include "controls/MyButtonEx.h"
#include "controls/MyListBox.h"
#include "controls/imagebutton.h"
#include "controls/menuDraw.h"
#include "items/addForm.h"
#include "items/treeManagerView.h"
#include "platform/widgets/densePictures.h"
#include "shell/SplashForm.h"

#include "mainWindowFixture.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include <functional>

namespace {

constexpr int Ratio = 2;

QImage Dense(const QString& name) {
    QString file = name;
    file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    return QImage(QStringLiteral(":/art/") + file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The widget as the screen shows it, one image pixel per device pixel, over nothing: where it
// paints nothing the image stays transparent.
QImage Shot(QWidget* widget) {
    QImage shot(widget->size() * Ratio, QImage::Format_ARGB32_Premultiplied);
    shot.setDevicePixelRatio(Ratio);
    shot.fill(Qt::transparent);
    widget->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    return shot;
}

// Whether `picture` is drawn at `at` (device pixels) in `shot`: every pixel of it where it is opaque,
// and, when `clear` (drawn over nothing), every other pixel too.
bool DrawnAt(const QImage& shot, const QImage& picture, QPoint at, bool clear) {
    if (!QRect(QPoint(0, 0), shot.size()).contains(QRect(at, picture.size())))
        return false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if ((clear || qAlpha(p) == 255) && shot.pixel(at.x() + x, at.y() + y) != p)
                return false;
        }
    return true;
}

// Where `picture` is drawn in `shot`, looked for at every device pixel; (-1, -1) when nowhere.
QPoint Find(const QImage& shot, const QImage& picture, bool clear) {
    // A few of the picture's opaque pixels rule out most places at once.
    QList<QPoint> probes;
    for (int y = 0; y < picture.height() && probes.size() < 16; y += std::max(1, picture.height() / 8))
        for (int x = 0; x < picture.width(); x += std::max(1, picture.width() / 8))
            if (qAlpha(picture.pixel(x, y)) == 255)
                probes << QPoint(x, y);
    for (int y = 0; y + picture.height() <= shot.height(); ++y)
        for (int x = 0; x + picture.width() <= shot.width(); ++x) {
            bool candidate = true;
            for (const QPoint p : probes)
                if (shot.pixel(x + p.x(), y + p.y()) != picture.pixel(p)) {
                    candidate = false;
                    break;
                }
            if (candidate && DrawnAt(shot, picture, QPoint(x, y), clear))
                return QPoint(x, y);
        }
    return QPoint(-1, -1);
}

void Enter(QWidget* widget) {
    QEnterEvent event(QPointF(2, 2), widget->mapTo(widget->window(), QPointF(2, 2)),
                      widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &event);
}

void Leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

QWidget* Control(TmainDlg* w, const QString& name) {
    const QHash<QString, QWidget*> controls{{"btnAdd", w->btnAdd},         {"btnConvert", w->btnConvert},
                                            {"btnStop", w->btnStop},       {"btnPause", w->btnPause},
                                            {"btnSupport", w->btnSupport}, {"btnList", w->btnList},
                                            {"Image1", w->Image1},         {"Image3", w->Image3}};
    return controls.value(name);
}

} // namespace

class TestHighDensity : public QObject {
    Q_OBJECT
private slots:
    void screenIsDoubleDensity();
    void mainWindowPictures_data();
    void mainWindowPictures();
    void bottomStripStretchesInLogicalPixels();
    void geometryStaysInLogicalPixels();
    void splashPicture();
    void fileDialogPictures_data();
    void fileDialogPictures();
    void pushButtonGlyph_data();
    void pushButtonGlyph();
    void menuImage();
};

void TestHighDensity::screenIsDoubleDensity() {
    QCOMPARE(qApp->devicePixelRatio(), qreal(Ratio));
    const QPixmap picture = LoadDensePicture(QStringLiteral(":/art/corner.png"));
    QCOMPARE(picture.devicePixelRatio(), qreal(Ratio));
    QCOMPARE(picture.size(), QSize(22, 22));
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(11, 11));
    // A picture without a double-size file is read as it is.
    QCOMPARE(DensePictureFile(QStringLiteral(":/appicon/16.png"), Ratio), QStringLiteral(":/appicon/16.png"));
    QCOMPARE(DensePictureFile(QStringLiteral(":/art/folder.png"), 1), QStringLiteral(":/art/folder.png"));
    QCOMPARE(DensePictureFile(QStringLiteral(":/art/folder.png"), Ratio),
             QStringLiteral(":/art/folder@2x.png"));
}

// What a control of the main window draws, where (logical pixels in the control), and whether it is
// drawn over nothing (so that its see-through pixels must match too).
void TestHighDensity::mainWindowPictures_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("clear");
    for (const char* name : {"add", "convert", "stop", "pause", "support"}) {
        const QString button =
            QStringLiteral("btn") + QLatin1Char(QChar::toUpper(uint(name[0]))) + QLatin1String(name + 1);
        QTest::addRow("%s normal", name)
            << button << "normal" << QStringLiteral("%1_normal.png").arg(name) << QPoint(0, 0) << true;
        QTest::addRow("%s hover", name)
            << button << "hover" << QStringLiteral("%1_hover.png").arg(name) << QPoint(0, 0) << true;
        QTest::addRow("%s disabled", name)
            << button << "disabled" << QStringLiteral("%1_disabled.png").arg(name) << QPoint(0, 0) << true;
    }
    QTest::addRow("list tab") << "btnList"
                              << "normal"
                              << "list_normal.png" << QPoint(0, 0) << true;
    QTest::addRow("top-left decoration") << "Image1"
                                         << ""
                                         << "topleft.png" << QPoint(0, 0) << true;
    QTest::addRow("corner mark") << "Image3"
                                 << ""
                                 << "corner.png" << QPoint(0, 0) << true;
    // The item list's rows: the sign is at the row's left plus 2, centred in the 25-pixel row; the
    // rows sit over the watermark, which the empty part of the list shows as it is.
    const char* signs[] = {"status_waiting.png", "status_converting.png", "status_converted.png",
                           "status_failed.png"};
    for (int i = 0; i < 4; ++i)
        QTest::addRow("%s", signs[i])
            << "rows" << QString::number(i) << signs[i] << QPoint(2, 25 * i + (25 - 16) / 2) << false;
    QTest::addRow("watermark") << "list"
                               << ""
                               << "watermark.png" << QPoint(-1, -1) << false;
}

void TestHighDensity::mainWindowPictures() {
    QFETCH(QString, control);
    QFETCH(QString, state);
    QFETCH(QString, picture);
    QFETCH(QPoint, at);
    QFETCH(bool, clear);
    TMainWindowFixture f(true, false);
    TmainDlg* w = f.Window.get();
    QWidget* widget = nullptr;
    QImage expected = Dense(picture);
    if (control == QLatin1String("rows") || control == QLatin1String("list")) {
        TVirtualStringTree& list = f.List();
        if (control == QLatin1String("rows"))
            for (int i = 0; i < 4; ++i) {
                PVirtualNode node = list.AddChild(nullptr);
                list.GetNodeData(node)->Status = i;
                list.GetNodeData(node)->ItemData.FileName = QStringLiteral("/clips/clip.mp4");
            }
        widget = list.viewport();
        if (at == QPoint(-1, -1)) {
            // The watermark's bottom-right corner is the list's: only its bottom part may show.
            const QSize client = widget->size();
            at = ItemListView::WatermarkOffset(client, QSize(256, 256));
            if (at.y() < 0) {
                expected =
                    expected.copy(0, -at.y() * Ratio, expected.width(), expected.height() + at.y() * Ratio);
                at.setY(0);
            }
        }
    } else {
        widget = Control(w, control);
        QVERIFY2(widget, qPrintable(control));
        if (auto* button = qobject_cast<TImageButton*>(widget)) {
            button->SetEnabled(state != QLatin1String("disabled"));
            // The pointer may start anywhere: the state is set, not left to chance.
            if (state == QLatin1String("hover"))
                Enter(button);
            else
                Leave(button);
        }
    }
    const QImage shot = Shot(widget);
    QCOMPARE(shot.size(), widget->size() * Ratio);
    const QPoint device = at * Ratio;
    if (!DrawnAt(shot, expected, device, clear)) {
        const QPoint found = Find(shot, expected, clear);
        QFAIL(qPrintable(QStringLiteral("%1 is not drawn at %2,%3 (device pixels); found at %4,%5")
                             .arg(picture)
                             .arg(device.x())
                             .arg(device.y())
                             .arg(found.x())
                             .arg(found.y())));
    }
}

// The strip under the window is stretched across it: every device column is a column of the
// double-size picture, full height, so its edges stay as sharp as they are drawn.
void TestHighDensity::bottomStripStretchesInLogicalPixels() {
    TMainWindowFixture f(true, false);
    QLabel* strip = f.Window->Image2;
    QCOMPARE(strip->geometry(), QRect(0, 529 - 21, 861, 21));
    const QImage shot = Shot(strip);
    const QImage picture = Dense(QStringLiteral("bottom.png"));
    QCOMPARE(shot.height(), picture.height());
    for (int x = 0; x < shot.width(); x += 7)
        for (int y = 0; y < picture.height(); ++y)
            QVERIFY2(shot.pixel(x, y) == picture.pixel(0, y),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

// Places and sizes are those of a 100 % screen: taken from the pictures' logical sizes.
void TestHighDensity::geometryStaysInLogicalPixels() {
    TMainWindowFixture f(true, false);
    TmainDlg* w = f.Window.get();
    QCOMPARE(w->size(), QSize(861, 529));
    QCOMPARE(w->Image1->geometry(), QRect(0, 0, 400, 200));
    QCOMPARE(w->Image3->geometry(), QRect(849, 517, 11, 11));
    for (const char* name : {"btnAdd", "btnConvert", "btnStop", "btnPause", "btnSupport"})
        QCOMPARE(Control(w, QLatin1String(name))->sizeHint(), QSize(112, 101));
    QCOMPARE(w->btnList->sizeHint(), QSize(66, 29));
    TVirtualStringTree& list = f.List();
    QCOMPARE(list.BackgroundOffset, ItemListView::WatermarkOffset(list.viewport()->size(), QSize(256, 256)));
}

void TestHighDensity::splashPicture() {
    TSplashDlg splash;
    QCOMPARE(splash.size(), QSize(570, 330));
    QCOMPARE(splash.Image1->geometry(), QRect(0, 0, 570, 330));
    const QImage shot = Shot(splash.Image1);
    QVERIFY(DrawnAt(shot, Dense(QStringLiteral("splash.jpg")), QPoint(0, 0), true));
}

void TestHighDensity::fileDialogPictures_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("at");
    // The list box's row: the picture 4 pixels in, centred in the 35-pixel row.
    QTest::addRow("file row") << "list box"
                              << "filerow.png" << QPoint(4, (35 - 32) / 2);
    QTest::addRow("folder button") << "folder button"
                                   << "folder.png" << QPoint(4, 4);
}

void TestHighDensity::fileDialogPictures() {
    QFETCH(QString, control);
    QFETCH(QString, picture);
    QFETCH(QPoint, at);
    TaddDlg dialog;
    dialog.MyListBox1->addItem(QStringLiteral("clip.mp4"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget* widget = control == QLatin1String("list box") ? dialog.MyListBox1->viewport()
                                                           : static_cast<QWidget*>(dialog.btDirectory);
    const QImage shot = Shot(widget);
    const QImage expected = Dense(picture);
    const QPoint found = Find(shot, expected, false);
    QCOMPARE(found, at * Ratio);
}

void TestHighDensity::pushButtonGlyph_data() {
    QTest::addColumn<QString>("state");
    QTest::addRow("normal") << "normal";
    QTest::addRow("pressed") << "pressed";
    QTest::addRow("disabled") << "disabled";
}

// A glyph read for the screen is drawn from its double-size picture, placed by its logical size;
// a disabled button fades that picture, not an enlarged one: the shot is the face of a button
// without a glyph with the faded double-size picture drawn over it.
void TestHighDensity::pushButtonGlyph() {
    QFETCH(QString, state);
    QWidget window;
    window.resize(300, 80);
    auto* button = new TMyButtonEx(&window);
    button->setGeometry(10, 10, 121, 41);
    auto* bare = new TMyButtonEx(&window);
    bare->setGeometry(150, 10, 121, 41);
    const QImage glyph = LoadDenseImage(QStringLiteral(":/art/folder.png"));
    QCOMPARE(glyph.devicePixelRatio(), qreal(Ratio));
    button->SetGlyph(glyph);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (state == QLatin1String("pressed"))
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    if (state == QLatin1String("disabled"))
        button->setEnabled(false);
    const QImage shot = Shot(button);
    // No caption: x = (121 - (16 + 3)) / 2 = 51, y = (41 - 16) / 2 = 12; pressed 2 right and down.
    const QPoint at = QPoint(51, 12) + (state == QLatin1String("pressed") ? QPoint(2, 2) : QPoint());
    if (state == QLatin1String("disabled")) {
        const QImage faded = TMyButtonEx::FadedGlyph(glyph);
        QCOMPARE(faded.devicePixelRatio(), qreal(Ratio));
        QImage expected = Shot(bare);
        QPainter(&expected).drawImage(at, faded);
        QCOMPARE(shot, expected);
    } else {
        QCOMPARE(Find(shot, Dense(QStringLiteral("folder.png")), false), at * Ratio);
    }
    if (state == QLatin1String("pressed"))
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
}

void TestHighDensity::menuImage() {
    QMenu menu;
    QAction* entry = menu.addAction(QStringLiteral("&Properties"));
    entry->setStatusTip(QStringLiteral("change the output format"));
    TMenuDraw painter;
    painter.Attach(&menu);
    TMenuDraw::SetMenuImages(&menu, {LoadDensePicture(QStringLiteral(":/art/folder.png"))});
    TMenuDraw::SetImageIndex(entry, 0);
    menu.popup(QPoint(50, 50));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QImage shot = Shot(&menu);
    const QRect entryRect = menu.actionGeometry(entry);
    QCOMPARE(Find(shot, Dense(QStringLiteral("folder.png")), false),
             (entryRect.topLeft() + QPoint(4, 2)) * Ratio);
}

int main(int argc, char** argv) {
    // A screen scaled to 200 %, whatever the test's surroundings ask for.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quelvid"));
    TestHighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highDensity.moc"
