#pragma once

#include "engine/texts.h"

#include "items/_consts.h"
#include "platform/widgets/colors.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;
class TMenuDraw;

// The program's one menu painter. The controller creates and frees it; the list manager fetches the
// item menu from it when the list asks for a popup menu.
extern TMenuDraw* MenuDraw;

// How the item list shows its rows: the pieces the list manager's view handlers are made of.
namespace ItemListView {

constexpr TColor BackgroundColor = 15657705;  // RGB 233, 234, 238
constexpr TColor FontColor = 7960979;         // RGB 147, 121, 121
constexpr TColor ProgressBoxColor = 12164479; // RGB 127, 157, 185
constexpr int RowHeight = 25;
constexpr int PathColumnWidth = 700;
constexpr int ProgressColumnWidth = 100;
constexpr int BoxInset = 5;
constexpr int BarWidth = 15;
// The fill that shows how far the running row's encoder is: a pale green gradient from the box's
// top inner row to its bottom inner row, light enough for the busy bar to read on top of it.
constexpr TColor ProgressFillTop = RGBColor(214, 242, 196);
constexpr TColor ProgressFillBottom = RGBColor(156, 214, 128);

// A row's hint: the three lines of file name, format name and output folder, then what its last
// run tells: why it failed, or how far it is and the output file it writes or wrote. A format index outside
// the catalogue is named as such instead of borrowing another format's name.
QString HintText(const TItemNodeData& row);

// A row's status as a screen reader reads it: "waiting", "converting 42 %", "converted",
// "failed: <reason>".
QString StatusText(const TItemNodeData& row);

// The names of the list's columns for assistive tools, and what they read in a row's cell: the
// input's path, the status, the format's name, the output folder.
QStringList AccessibleColumns();
QString AccessibleText(const TItemNodeData& row, int column);
// The columns a screen reader may pass over as not shown are read with the file name too:
// "MP4 video, to /videos/out/".
QString AccessibleDescription(const TItemNodeData& row, int column);

// "42 %, about 1:10 left"; "42 %" alone while the time left is unknown (negative). The command
// line says it in the same words.
using ::ProgressText;

// Column 1 of a row: the progress box, and while the row's encoder runs, the part done as a fill
// and the busy bar on top of it.
void PaintProgressBox(QPainter& painter, const QRect& cellRect, const TItemData& item);

// How many of the box's inner columns the fill covers (0 when the progress is unknown).
int ProgressFillWidth(int innerWidth, qint32 permille);

// Where the watermark goes so that its bottom-right corner sits in the client area's bottom-right
// corner (negative when the client area is smaller than the picture).
inline QPoint WatermarkOffset(const QSize& client, const QSize& picture) {
    return QPoint(client.width() - picture.width(), client.height() - picture.height());
}

} // namespace ItemListView
