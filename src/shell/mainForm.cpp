/*
 * Builds the application's main window by hand: fixed-size geometry, colours, fonts, pictures, tab
 * order and an unbound popup menu. Pictures come through a per-process cache that decodes each
 * name once, and PreloadMainWindow can fill that cache and warm the fonts before the window
 * exists. The constructor creates the controls in painting order, centres the window, and only
 * then creates and sets up the TUIHook controller. The destructor tears that controller down
 * first. ShowPauseFace swaps the Pause button between its two faces and tells listeners and screen
 * readers when the caption changes.
 */
#include "shell/mainForm.h"

#include "controls/FSProgressBar.h"
#include "controls/LinePanelUnit.h"
#include "controls/MyButtonEx.h"
#include "controls/MyFlatHintUnit.h"
#include "controls/imagebutton.h"
#include "items/treeManagerView.h"
#include "platform/widgets/VirtualStringTree.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/densePictures.h"
#include "shell/uihook.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>

// Set at the very start of the constructor, so code run during construction can already reach the
// window through it. It is cleared by the destructor only while it still points at that window.
TmainDlg* mainDlg = nullptr;

namespace {

// The fixed client size. It also places the bottom strip at y = 529 - 21 = 508 and is the size
// used to centre the window.
constexpr int ClientWidth = 861;
constexpr int ClientHeight = 529;
constexpr TColor WindowColor = 13739137;    // RGB 129, 164, 209
constexpr TColor LineColor = 14922381;      // RGB 141, 178, 227
constexpr TColor ListPanelColor = 16767935; // RGB 191, 219, 255

// Sizes are in pixels, not points, so text keeps the pixel layout of the hard-coded geometry.
QFont TrebuchetFont(int pixelSize, bool bold = false, bool italic = false, bool underline = false) {
    QFont font(QStringLiteral("Trebuchet MS"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Only PreloadMainWindow walks this list. Names not in it, such as the resume faces, are decoded
// by Art on their first request.
const char* const ArtNames[] = {
    "topleft.png",           "bottom.png",           "corner.png",       "watermark.png",
    "add_normal.png",        "add_hover.png",        "add_down.png",     "add_disabled.png",
    "convert_normal.png",    "convert_hover.png",    "convert_down.png", "convert_disabled.png",
    "stop_normal.png",       "stop_hover.png",       "stop_down.png",    "stop_disabled.png",
    "pause_normal.png",      "pause_hover.png",      "pause_down.png",   "pause_disabled.png",
    "support_normal.png",    "support_hover.png",    "support_down.png", "support_disabled.png",
    "list_normal.png",       "list_hover.png",       "list_down.png",    "status_waiting.png",
    "status_converting.png", "status_converted.png", "status_failed.png"};

// The window's pictures, decoded once, each at the density of the screens.
QPixmap Art(const QString& name) {
    // Never cleared, so each name is decoded once for the life of the process. Whatever
    // LoadDensePicture returns, a null picture included, is what later calls get.
    static QHash<QString, QPixmap> decoded;
    auto found = decoded.constFind(name);
    if (found != decoded.constEnd())
        return *found;
    // insert returns an iterator to the new entry, which is dereferenced to return the freshly
    // decoded picture.
    return *decoded.insert(name, LoadDensePicture(QStringLiteral(":/art/") + name));
}

QPixmap Art(const char* name) {
    return Art(QLatin1String(name));
}

// A transparent picture control, sized to its picture unless a size is given.
QLabel* NewPicture(QWidget* parent, const QPixmap& picture, const QRect& bounds, bool stretch) {
    auto* image = new QLabel(parent);
    image->setPixmap(picture);
    // With stretch the picture is scaled to the bounds; the bottom strip uses this to span the
    // full 861-pixel width.
    image->setScaledContents(stretch);
    image->setGeometry(bounds);
    // Clicks pass through the picture to whatever lies under it.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    return image;
}

// "&Add" shows "Add" with the A underlined; unlike a button's caption it makes no shortcut.
QString UnderlinedAccelerator(const QString& caption) {
    // Only the first '&' counts. For "S&upport", amp is 1, so this yields "S<u>u</u>pport". A
    // trailing '&' or none at all yields the whole caption escaped.
    const qsizetype amp = caption.indexOf(u'&');
    if (amp < 0 || amp + 1 >= caption.size())
        return caption.toHtmlEscaped();
    return caption.left(amp).toHtmlEscaped() + QStringLiteral("<u>") +
           caption.mid(amp + 1, 1).toHtmlEscaped() + QStringLiteral("</u>") +
           caption.mid(amp + 2).toHtmlEscaped();
}

// The caption of a picture button: bold dark blue text over the lower part of the button's picture.
QLabel* NewCaption(QWidget* parent, const QString& caption, int left, int top, int pixelSize) {
    auto* label = new QLabel(parent);
    // Rich text is needed for the <u> tag, which is why every piece of the caption is
    // HTML-escaped.
    label->setTextFormat(Qt::RichText);
    label->setText(UnderlinedAccelerator(caption));
    // The caption as written ("&Add"), for the Alt+letter that presses its button.
    label->setProperty(TmainDlg::CaptionProperty, caption);
    label->setFont(TrebuchetFont(pixelSize, true));
    SetTextColor(label, Colors::DarkBlue);
    label->move(left, top);
    // Called after the font is set, so the width fits the bold text.
    label->adjustSize();
    return label;
}

// A right-aligned label that sizes itself to its text keeps its right edge where it is.
void KeepRightEdge(QLabel* label) {
    // right() is left + width - 1, hence the +1 below. For lbUpdate at x 740, width 104, right is
    // 843; a 120-pixel text then moves it to x = 843 + 1 - 120 = 724.
    const int right = label->geometry().right();
    label->adjustSize();
    label->move(right + 1 - label->width(), label->y());
}

// Loads the name_normal, _hover, _down and optionally _disabled pictures. The list tab has no
// disabled picture, so it passes false.
TImageButton* NewImageButton(QWidget* parent, const char* name, const QRect& bounds, const QString& hint,
                             bool withDisabled = true) {
    auto* button = new TImageButton(parent);
    button->setGeometry(bounds);
    button->SetUseDown(false);
    const QString base = QLatin1String(name);
    button->SetImage(Art(base + QStringLiteral("_normal.png")));
    button->SetImageOver(Art(base + QStringLiteral("_hover.png")));
    button->SetImageDown(Art(base + QStringLiteral("_down.png")));
    if (withDisabled)
        button->SetImageDisable(Art(base + QStringLiteral("_disabled.png")));
    button->setToolTip(hint);
    return button;
}

TMyButtonEx* NewPushButton(QWidget* parent, const QString& caption, const QRect& bounds,
                           const QString& hint) {
    auto* button = new TMyButtonEx(parent);
    button->setGeometry(bounds);
    button->SetCaption(caption);
    button->setFont(TrebuchetFont(12, true));
    button->SetFontColor(Colors::DarkBlue);
    button->SetDefaultColorFrom(15852245);
    button->SetDefaultColorTo(15849665);
    button->SetClickColorFrom(16576454);
    button->SetClickColorTo(16769224);
    button->SetOverColorFrom(0);
    button->SetOverColorTo(0);
    button->SetBorderColor(14401438);
    button->SetDrawFocus(false);
    button->setToolTip(hint);
    return button;
}

// Paints the item list as the application style does, but without a focus rectangle.
class TNoFocusRectStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Every primitive but the focus rectangle is painted by the base style.
        if (element != PE_FrameFocusRect)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// The item list's look: light grey rows 25 pixels high, the path column and the progress column,
// no header, a vertical scroll bar always, a 5-pixel inner margin and no frame.
void SetUpItemList(TVirtualStringTree* tree) {
    const QColor background = TColorToQColor(ItemListView::BackgroundColor);
    QPalette palette = tree->palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase})
        palette.setColor(role, background);
    palette.setColor(QPalette::Text, TColorToQColor(ItemListView::FontColor));
    // No visible frame, but a 5-pixel inner margin in the list's own colour, inside which the rows and
    // the scroll bar sit: a plain box frame drawn in the background colour.
    palette.setColor(QPalette::WindowText, background);
    tree->setPalette(palette);
    tree->setFrameStyle(QFrame::Box | QFrame::Plain);
    tree->setLineWidth(5);
    QPalette scrollBarPalette = tree->verticalScrollBar()->palette();
    // The scroll bar inherits the tree's palette, whose WindowText was just made the background
    // colour for the frame. Resetting it to the application's colour keeps the scroll bar's own
    // drawing visible.
    scrollBarPalette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    tree->verticalScrollBar()->setPalette(scrollBarPalette);
    tree->setFont(TrebuchetFont(16));
    tree->SetDefaultNodeHeight(ItemListView::RowHeight);
    tree->setHeaderHidden(true);
    tree->setColumnWidth(0, ItemListView::PathColumnWidth);
    tree->setColumnWidth(1, ItemListView::ProgressColumnWidth);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->Background = Art("watermark.png");
    // QWidget::setStyle does not take ownership, so the tree is made the parent and the style is
    // deleted with it.
    auto* style = new TNoFocusRectStyle;
    style->setParent(tree);
    tree->setStyle(style);
}

} // namespace

// Each Art call fills the cache. Each metrics query loads a bold font, the result discarded, in
// the sizes the captions and buttons use.
void PreloadMainWindow() {
    for (const char* name : ArtNames)
        Art(name);
    for (const int size : {11, 12, 13, 16})
        QFontMetrics(TrebuchetFont(size, true)).height();
}

// CustomizeWindowHint drops the default decorations, so only the hints listed here apply and there
// is no maximize button.
TmainDlg::TmainDlg(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    mainDlg = this;
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setFixedSize(ClientWidth, ClientHeight);
    // Without auto-fill the palette's Window colour would not paint the background.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, TColorToQColor(WindowColor));
    setPalette(palette);
    setFont(TrebuchetFont(12));

    // The 400x200 bounds are only a placeholder. A loaded picture sets the size in
    // device-independent pixels, so a 2x picture of 800x400 device pixels still shows at 400x200.
    Image1 = NewPicture(this, Art("topleft.png"), QRect(0, 0, 400, 200), false);
    if (!Image1->pixmap().isNull())
        Image1->resize(Image1->pixmap().deviceIndependentSize().toSize());
    btnAdd = NewImageButton(this, "add", QRect(16, 16, 112, 101), tr("add video files"));
    lbAdd = NewCaption(this, tr("&Add"), 60, 96, 13);
    Image2 = NewPicture(this, Art("bottom.png"), QRect(0, ClientHeight - 21, ClientWidth, 21), true);

    // The range 0 to 100 makes the position a percentage.
    ProgressBar1 = new TFSProgressBar(this);
    ProgressBar1->setGeometry(16, 432, 828, 17);
    ProgressBar1->SetColorScheme(csCustom);
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(100);
    ProgressBar1->SetPosition(0);
    ProgressBar1->SetStep(10);
    ProgressBar1->SetColorBorder(14922381);
    ProgressBar1->SetBackColorFace(13036799);
    ProgressBar1->SetBackColorGrad(Colors::clWhite);
    ProgressBar1->SetForeColorFace(10215167);
    ProgressBar1->SetForeColorGrad(31671);
    ProgressBar1->setAccessibleName(tr("Overall progress"));

    lbUpdate = new QLabel(tr("check for updates"), this);
    lbUpdate->setGeometry(740, 8, 104, 18);
    lbUpdate->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbUpdate->setFont(TrebuchetFont(12, true, true, true));
    SetTextColor(lbUpdate, Colors::clWhite);
    lbUpdate->setCursor(Qt::PointingHandCursor);
    // A link: Tab reaches it, Space or Enter opens the page (the controller binds both).
    lbUpdate->setFocusPolicy(Qt::TabFocus);
    // The text may be translated to any length, and this keeps the link's right edge at 843
    // whatever its width.
    KeepRightEdge(lbUpdate);

    // It spans 849 to 859 across and 517 to 527 down, ending one pixel inside the 861x529 window's
    // right and bottom edges.
    Image3 = NewPicture(this, Art("corner.png"), QRect(849, 517, 11, 11), false);

    btnConvert = NewImageButton(this, "convert", QRect(144, 16, 112, 101), tr("start converting"));
    lbConvert = NewCaption(this, tr("&Convert"), 176, 96, 13);

    lbTimer = new TTickLabel(tr("timestamp: 00:00:00"), this);
    lbTimer->setGeometry(600, 456, 244, 18);
    // Its text changes every second of a conversion, so each change is kept cheap: a fixed size asks
    // for no relayout, plain text is never scanned for markup, new digits take the old ones' glyphs
    // instead of a new layout, and an own background spares the window's paint under it.
    lbTimer->setFixedSize(lbTimer->size());
    lbTimer->setTextFormat(Qt::PlainText);
    lbTimer->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbTimer->setFont(TrebuchetFont(12, false, true));
    SetTextColor(lbTimer, Colors::clWhite);
    lbTimer->setAutoFillBackground(true);

    btnStop = NewImageButton(this, "stop", QRect(272, 16, 112, 101), tr("stop converting"));
    lbStop = NewCaption(this, tr("&Stop"), 315, 96, 13);
    btnPause = NewImageButton(this, "pause", QRect(400, 16, 112, 101), tr("pause converting"));
    lbPause = NewCaption(this, tr("&Pause"), 438, 96, 13);
    btnSupport = NewImageButton(this, "support", QRect(528, 16, 112, 101), tr("online support"));
    lbSupport = NewCaption(this, tr("S&upport"), 560, 96, 13);

    btnImport = NewPushButton(this, tr("&Import"), QRect(16, 456, 121, 41), tr("load list from a disk file"));
    btnExport = NewPushButton(this, tr("&Export"), QRect(144, 456, 121, 41), tr("save list to a disk file"));
    // Import and Export open the chain that continues after the list is built.
    setTabOrder(btnImport, btnExport);

    LinePanel1 = new TLinePanel(this);
    LinePanel1->setGeometry(16, 136, 828, 289);
    LinePanel1->SetColor(ListPanelColor);
    LinePanel1->SetLineColor(LineColor);
    LinePanel1->SetLineBorders({});
    LinePanel1->setAccessibleName(tr("List"));

    btnList = NewImageButton(LinePanel1, "list", QRect(8, 14, 66, 29), QString(), false);
    // The down picture is the normal one, so pressing the list tab does not change its look.
    btnList->SetImageDown(btnList->Image());
    // A 1-pixel line in the panel's line colour at y 39, directly above the tree, which starts at
    // y 40.
    Shape1 = new QFrame(LinePanel1);
    Shape1->setGeometry(0, 39, 828, 1);
    Shape1->setAutoFillBackground(true);
    QPalette shapePalette = Shape1->palette();
    shapePalette.setColor(QPalette::Window, TColorToQColor(LineColor));
    Shape1->setPalette(shapePalette);
    lbList = NewCaption(LinePanel1, tr("List"), 32, 21, 11);

    lbCount = new QLabel(tr("0 files finished 0 of 0"), LinePanel1);
    lbCount->setGeometry(576, 8, 244, 18);
    lbCount->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbCount->setFont(TrebuchetFont(12));
    SetTextColor(lbCount, Colors::DarkBlue);

    // The four status pictures are kept in this order and handed to the tree as its image list.
    for (const char* name :
         {"status_waiting.png", "status_converting.png", "status_converted.png", "status_failed.png"})
        listImage << Art(name);
    VirtualStringTree1 = new TVirtualStringTree(LinePanel1);
    VirtualStringTree1->setGeometry(0, 40, 828, 249);
    SetUpItemList(VirtualStringTree1);
    VirtualStringTree1->Images = listImage;
    VirtualStringTree1->setAccessibleName(tr("Files to convert"));

    // After Import and Export come the list with its tab, then the picture buttons of the top row
    // and the update link, left to right.
    setTabOrder(btnExport, btnList);
    setTabOrder(btnList, VirtualStringTree1);
    setTabOrder(VirtualStringTree1, btnAdd);
    setTabOrder(btnAdd, btnConvert);
    setTabOrder(btnConvert, btnStop);
    setTabOrder(btnStop, btnPause);
    setTabOrder(btnPause, btnSupport);
    // The update link ends the chain; Tab reaches it because its focus policy was set to TabFocus.
    setTabOrder(btnSupport, lbUpdate);
    // The window opens with the focus on the first of them, Import.
    btnImport->setFocus();

    MyFlatHint1 = new TMyFlatHint(this);
    // The hint window takes its background from the default palette's tooltip colour, converted to
    // the TColor the control expects.
    const TColor tooltipBackground = QColorToTColor(QPalette().color(QPalette::ToolTipBase));
    MyFlatHint1->SetColorBackground(tooltipBackground);
    MyFlatHint1->SetColorArrowBackground(tooltipBackground);
    MyFlatHint1->SetColorArrow(Colors::DarkBlue);
    MyFlatHint1->SetColorBorder(Colors::clBlack);
    MyFlatHint1->SetMaxHintWidth(200);
    MyFlatHint1->SetFont(TrebuchetFont(16));
    MyFlatHint1->SetFontColor(Colors::DarkBlue);
    MyFlatHint1->SetBidiMode(bdLeftToRight);

    // Only the entries are built here; no action is connected. JobsMenu and ExistingMenu start
    // empty and are owned by the window.
    PopupMenu1 = new QMenu(this);
    pmiAddFolder = PopupMenu1->addAction(tr("&Add folder…"));
    pmiAddFolder->setStatusTip(tr("add every video in a folder and its subfolders"));
    sepAddFolder = PopupMenu1->addSeparator();
    pmiDelete = PopupMenu1->addAction(tr("&Delete"));
    pmiDelete->setStatusTip(tr("delete selected item"));
    pmiClear = PopupMenu1->addAction(tr("&Clear"));
    pmiClear->setStatusTip(tr("clear all items"));
    N1 = PopupMenu1->addSeparator();
    pmiProperties = PopupMenu1->addAction(tr("&Properties"));
    pmiProperties->setStatusTip(tr("show properties"));
    sepOutputEntries = PopupMenu1->addSeparator();
    pmiOpenFolder = PopupMenu1->addAction(tr("&Open output folder"));
    pmiOpenFolder->setStatusTip(tr("open the folder of the output"));
    pmiShowOutput = PopupMenu1->addAction(tr("Show output &file"));
    pmiShowOutput->setStatusTip(tr("show the converted file"));
    sepJobs = PopupMenu1->addSeparator();
    JobsMenu = new QMenu(tr("&Simultaneous conversions"), this);
    pmiJobs = PopupMenu1->addMenu(JobsMenu);
    pmiJobs->setStatusTip(tr("how many files convert at once"));
    ExistingMenu = new QMenu(tr("&When the converted file exists"), this);
    pmiExisting = PopupMenu1->addMenu(ExistingMenu);
    pmiExisting->setStatusTip(tr("what to do when a file of the output's name is already there"));
    pmiCopy = PopupMenu1->addAction(tr("&Copy what already fits (faster, no loss of quality)"));
    pmiCopy->setStatusTip(
        tr("sound and picture that already are what the format makes are copied, not encoded again"));
    // Only this entry carries a check mark.
    pmiCopy->setCheckable(true);

    // Integer centring on the primary screen's available area. With 1920x1040 at 0,0 it gives x =
    // (1920 - 861) / 2 = 529 and y = (1040 - 529) / 2 = 255. Without a primary screen the position
    // is left to the system.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        move(desktop.x() + (desktop.width() - ClientWidth) / 2,
             desktop.y() + (desktop.height() - ClientHeight) / 2);
    }

    // Runs last, so the controller's setup finds every control, the menu and the tab order already
    // in place.
    FormCreate(this);
}

TmainDlg::~TmainDlg() {
    // Runs before QWidget's destructor deletes the child controls, so the controller goes while
    // the widgets it bound still exist.
    FormDestroy(this);
    // If another window has since taken the global, it is left pointing at that window.
    if (mainDlg == this)
        mainDlg = nullptr;
}

void TmainDlg::ShowPauseFace(bool paused) {
    // The pictures are set every call, even when the face does not change; only the caption work
    // below is skipped then.
    const QString base = paused ? QStringLiteral("resume") : QStringLiteral("pause");
    btnPause->SetImage(Art(base + QStringLiteral("_normal.png")));
    btnPause->SetImageOver(Art(base + QStringLiteral("_hover.png")));
    btnPause->SetImageDown(Art(base + QStringLiteral("_down.png")));
    btnPause->SetImageDisable(Art(base + QStringLiteral("_disabled.png")));
    const QString caption = paused ? tr("&Resume") : tr("&Pause");
    const QString hint = paused ? tr("resume converting") : tr("pause converting");
    // The hint tells which face is shown. When it already matches, the caption, signal and
    // accessibility events are skipped, so repeated calls with the same state emit nothing.
    if (btnPause->toolTip() == hint)
        return;
    btnPause->setToolTip(hint);
    lbPause->setText(UnderlinedAccelerator(caption));
    // The property keeps the '&' form, so listeners of CaptionsChanged can rebuild the Alt+letter,
    // which switches from P to R.
    lbPause->setProperty(CaptionProperty, caption);
    // "Resume" and "Pause" differ in width, so the label is resized to the new text.
    lbPause->adjustSize();
    emit CaptionsChanged();
    // A screen reader hears the button's new name (its caption) and description (its hint).
    QAccessibleEvent nameChanged(btnPause, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleEvent descriptionChanged(btnPause, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&descriptionChanged);
}

void TmainDlg::FormCreate(QObject*) {
    // The window owns the controller: it is created here and deleted only in FormDestroy.
    hook_ = new TUIHook();
    hook_->Setup();
}

void TmainDlg::FormDestroy(QObject*) {
    delete hook_;
    // Reset so that UIHook() returns null once the controller is gone.
    hook_ = nullptr;
}
