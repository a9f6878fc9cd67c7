/*
 * Supplies what the item list control shows for each row: the path text, the status picture, the
 * hint, the item menu, the progress box in the status column, the accessible names and the
 * watermark's place. The ItemListView functions work on a row's data alone. BindView hooks the
 * TTreeManager methods to the control's callbacks, and the destructor resets the callbacks bound
 * here and in BindProperties. A row's Outcome, when present, feeds the hint, the status text and
 * the progress fill. A negative Permille shows no progress anywhere.
 */
#include "items/treeManagerView.h"

#include "controls/menuDraw.h"
#include "controls/paintHelpers.h"
#include "engine/command.h"
#include "engine/commandManager.h"
#include "items/treeManager.h"
#include "platform/pathNames.h"
#include "platform/programFolder.h"
#include "platform/widgets/VirtualStringTree.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPainter>

// While this is null, GetPopupMenu offers no item menu.
TMenuDraw* MenuDraw = nullptr;

namespace ItemListView {

// The hint always has the file, the format and the output folder. Only when an outcome exists does
// it add the reason, the progress, the job count, the output file and the left-out note, each
// under its own condition.
QString HintText(const TItemNodeData& row) {
    const TItemData& item = row.ItemData;
    QString format;
    // An index the catalogue does not know is shown by its number, so at() is never reached with
    // it.
    if (CommandManager && CommandManager->IsValidIndex(item.FormatIndex))
        format = CommandManager->FormatNames().at(item.FormatIndex);
    else
        format =
            QCoreApplication::translate("ItemListView", "(unknown format, index %1)").arg(item.FormatIndex);
    QString hint =
        QCoreApplication::translate("ItemListView", "[File Name]: ") + PathForDisplay(item.FileName) + u'\n' +
        QCoreApplication::translate("ItemListView", "[format]: ") + format + u'\n' +
        QCoreApplication::translate("ItemListView", "[path]: ") + PathForDisplay(item.OutputFolder);
    if (const TItemOutcome* outcome = item.Outcome.get()) {
        // The reason comes from the encoder's own output: it stays one line whatever it holds.
        if (row.Status == stFailed && !outcome->Reason().isEmpty())
            hint +=
                QCoreApplication::translate("ItemListView", "\n[error]: ") + outcome->Reason().simplified();
        // Only a running row with a known permille gets this line. Unlike the status cell, it
        // passes the seconds left to ProgressText.
        if (item.Running && outcome->Permille >= 0)
            hint += QCoreApplication::translate("ItemListView", "\n[progress]: ") +
                    ProgressText(outcome->Permille, outcome->SecondsLeft);
        // What the job count is now, where several rows may run at once.
        if (item.Running && BatchDriver && BatchDriver->MaxJobs() > 1)
            hint += QCoreApplication::translate("ItemListView", "\n[at once]: %1%2")
                        .arg(BatchDriver->CurrentJobLimit())
                        .arg(BatchDriver->JobCount().Automatic()
                                 ? QCoreApplication::translate("ItemListView", " (Automatic)")
                                 : QString());
        // A failed row's output is gone (or, when stopped, named by its reason).
        if (row.Status != stFailed && !outcome->OutputFile.isEmpty())
            hint +=
                (outcome->AlreadyThere ? QCoreApplication::translate("ItemListView", "\n[already there]: ")
                                       : QCoreApplication::translate("ItemListView", "\n[output]: ")) +
                PathForDisplay(outcome->OutputFile);
        if (row.Status == stConverted && !outcome->Note().isEmpty())
            hint += QCoreApplication::translate("ItemListView", "\n[left out]: ") + outcome->Note();
    }
    return hint;
}

// The status column's words. Any status other than converting, converted or failed reads as
// waiting. The reason is simplified, so the cell stays one line.
QString StatusText(const TItemNodeData& row) {
    const TItemOutcome* outcome = row.ItemData.Outcome.get();
    switch (row.Status) {
    case stConverting:
        // Here -1 goes where the hint passes the seconds left.
        if (outcome && outcome->Permille >= 0)
            return QCoreApplication::translate("TTreeManager", "converting %1")
                .arg(ProgressText(outcome->Permille, -1));
        return QCoreApplication::translate("TTreeManager", "converting");
    case stConverted:
        if (outcome && outcome->AlreadyThere)
            return QCoreApplication::translate("TTreeManager", "already there");
        return QCoreApplication::translate("TTreeManager", "converted");
    case stFailed:
        if (outcome && !outcome->Reason().isEmpty())
            return QCoreApplication::translate("TTreeManager", "failed: %1")
                .arg(outcome->Reason().simplified());
        return QCoreApplication::translate("TTreeManager", "failed");
    default:
        return QCoreApplication::translate("TTreeManager", "waiting");
    }
}

QStringList AccessibleColumns() {
    // Starts with ColumnCount empty names, so a column that has no constant below keeps an empty
    // name.
    QStringList names(TVirtualStringTree::ColumnCount);
    names[icPath] = QCoreApplication::translate("TTreeManager", "File name");
    names[icProgress] = QCoreApplication::translate("TTreeManager", "Status");
    names[icFormat] = QCoreApplication::translate("TTreeManager", "Format");
    names[icFolder] = QCoreApplication::translate("TTreeManager", "Folder");
    return names;
}

// What a screen reader reads in each cell. Unlike GetText, which gives text only to the path
// column, every named column gets words here.
QString AccessibleText(const TItemNodeData& row, int column) {
    const TItemData& item = row.ItemData;
    switch (column) {
    case icPath:
        return PathForDisplay(item.FileName);
    case icProgress:
        return StatusText(row);
    case icFormat:
        if (CommandManager && CommandManager->IsValidIndex(item.FormatIndex))
            return CommandManager->FormatNames().at(item.FormatIndex);
        return QCoreApplication::translate("TTreeManager", "unknown format");
    case icFolder:
        // An empty output folder is read as the default output folder it stands for, the same
        // folder the properties field shows greyed.
        return PathForDisplay(item.OutputFolder.isEmpty() ? DefaultOutputFolder() : item.OutputFolder);
    default:
        return {};
    }
}

QString AccessibleDescription(const TItemNodeData& row, int column) {
    if (column != icPath)
        return {};
    // Only the path cell has a description: the format and folder texts joined as "<format>, to
    // <folder>".
    return QCoreApplication::translate("TTreeManager", "%1, to %2")
        .arg(AccessibleText(row, icFormat), AccessibleText(row, icFolder));
}

// Gives the filled pixels for a permille. The product is taken in 64 bits so that a wide box
// cannot overflow int, and permille is capped at 1000, so the fill never passes the inner width.
// For example, permille 250 and width 80 give 20000 / 1000 = 20.
int ProgressFillWidth(int innerWidth, qint32 permille) {
    if (permille < 0 || innerWidth <= 0)
        return 0;
    return int(PaintHelpers::DivRoundHalfEven(std::int64_t(qMin(permille, 1000)) * innerWidth, 1000));
}

// Draws the box inset by BoxInset on each side. The outline is always drawn. While the row runs,
// it adds a fill as wide as the permille gives and a bar placed AnimationStep pixels from the
// box's left.
void PaintProgressBox(QPainter& painter, const QRect& cellRect, const TItemData& item) {
    const QRect box = cellRect.adjusted(BoxInset, BoxInset, -BoxInset, -BoxInset);
    if (box.isEmpty())
        return;
    // save and restore keep the pen, brush and render hint from carrying into the control's own
    // painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor color = TColorToQColor(ProgressBoxColor);
    // The outline covers the box's first and last columns and rows; its inside keeps the row's
    // background.
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen without antialiasing covers width + 1 columns, so width - 1 keeps the
    // outline inside box.
    painter.drawRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
    if (item.Running) {
        const QRect inner = box.adjusted(1, 1, -1, -1);
        const int fill = item.Outcome ? ProgressFillWidth(inner.width(), item.Outcome->Permille) : 0;
        if (fill > 0 && inner.height() > 0) {
            // The fill is shaded one pixel row at a time from ProgressFillTop at k = 0 to
            // ProgressFillBottom at k = steps. For example, an inner height of 9 gives steps 8,
            // while a one-row fill still gets a step count of 1.
            const int steps = qMax(1, inner.height() - 1);
            for (int k = 0; k < inner.height(); ++k)
                painter.fillRect(QRect(inner.x(), inner.y() + k, fill, 1),
                                 PaintHelpers::GradientColor(ProgressFillTop, ProgressFillBottom, k, steps));
        }
        // Drawn last, so the bar lies over the fill, BarWidth wide and as tall as the whole box.
        painter.fillRect(QRect(box.x() + int(item.AnimationStep), box.y(), BarWidth, box.height()), color);
    }
    painter.restore();
}

} // namespace ItemListView

void TTreeManager::BindView() {
    TVirtualStringTree* tree = tree_;
    tree->OnGetText = [this](PVirtualNode node, int column) { return GetText(node, column); };
    tree->OnGetImageIndex = [this](PVirtualNode node, int column) { return GetImageIndex(node, column); };
    tree->OnGetHint = [this](PVirtualNode node, int column) { return GetHint(node, column); };
    tree->OnGetPopupMenu = [this](PVirtualNode node, int column, const QPoint& globalPos) {
        return GetPopupMenu(node, column, globalPos);
    };
    tree->OnBeforeCellPaint = [this](QPainter* painter, PVirtualNode node, int column,
                                     const QRect& cellRect) {
        BeforeCellPaint(painter, node, column, cellRect);
    };
    tree->OnResize = [this] { Resize(); };
    // Built once at binding time: unlike the per-cell callbacks, these names are not asked for
    // again.
    tree->AccessibleColumns = ItemListView::AccessibleColumns();
    tree->OnGetAccessibleText = [this](PVirtualNode node, int column) {
        // A node with no data reads as empty text.
        const TItemNodeData* data = tree_->GetNodeData(node);
        return data ? ItemListView::AccessibleText(*data, column) : QString();
    };
    tree->OnGetAccessibleDescription = [this](PVirtualNode node, int column) {
        const TItemNodeData* data = tree_->GetNodeData(node);
        return data ? ItemListView::AccessibleDescription(*data, column) : QString();
    };
    // Places the watermark for the current size at once, without waiting for a resize.
    Resize();
}

TTreeManager::~TTreeManager() {
    if (!tree_)
        return;
    tree_->OnGetText = nullptr;
    tree_->OnGetImageIndex = nullptr;
    tree_->OnGetHint = nullptr;
    tree_->OnGetPopupMenu = nullptr;
    tree_->OnBeforeCellPaint = nullptr;
    tree_->OnResize = nullptr;
    // These two were bound by BindProperties and are reset here as well.
    tree_->OnColumnDblClick = nullptr;
    tree_->OnEnterKey = nullptr;
    tree_->OnGetAccessibleText = nullptr;
    tree_->OnGetAccessibleDescription = nullptr;
}

QString TTreeManager::GetText(PVirtualNode node, int column) const {
    const TItemNodeData* data = tree_->GetNodeData(node);
    // Only top-level rows show text, and only in the path column; the status column is painted by
    // BeforeCellPaint.
    if (!data || tree_->GetNodeLevel(node) != 0)
        return {};
    // A name's bytes that are not text show as replacement characters.
    return column == icPath ? PathForDisplay(data->ItemData.FileName) : QString();
}

int TTreeManager::GetImageIndex(PVirtualNode node, int column) const {
    const TItemNodeData* data = tree_->GetNodeData(node);
    // The row's Status is used directly as the image list index, so the status values must follow
    // the order of the pictures; -1 means no picture.
    return data && column == icPath ? data->Status : -1;
}

QString TTreeManager::GetHint(PVirtualNode node, int column) const {
    const TItemNodeData* data = tree_->GetNodeData(node);
    return data && column == icPath ? ItemListView::HintText(*data) : QString();
}

QMenu* TTreeManager::GetPopupMenu(PVirtualNode, int column, const QPoint&) const {
    // The item menu is offered over the path column only, and never while a run is in progress.
    if (column != icPath || !MenuDraw || RunInProgress())
        return nullptr;
    return MenuDraw->Menu();
}

void TTreeManager::BeforeCellPaint(QPainter* painter, PVirtualNode node, int column,
                                   const QRect& cellRect) const {
    const TItemNodeData* data = tree_->GetNodeData(node);
    // Only the status column gets extra painting, and only for a node that has data.
    if (column == icProgress && data)
        ItemListView::PaintProgressBox(*painter, cellRect, data->ItemData);
}

void TTreeManager::Resize() {
    // The offset is computed from the viewport's size and the picture's device-independent size,
    // so a dense picture is placed by its logical size. The repaint is needed because the
    // watermark moves with the viewport.
    tree_->BackgroundOffset = ItemListView::WatermarkOffset(
        tree_->viewport()->size(), tree_->Background.deviceIndependentSize().toSize());
    tree_->viewport()->update();
}
