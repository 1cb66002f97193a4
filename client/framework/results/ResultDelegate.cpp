/*
 * Paints the cells of a result list, measures them and handles clicks on the mark box. The record
 * and the column id are read back from the model through the index, so the delegate keeps no row
 * data of its own. Painting offers the cell to the owner first, then draws mark and images in the
 * places PlanCell gives, and leaves the remaining rectangle to Qt's default drawing.
 */
#include "client/framework/results/ResultDelegate.h"

#include "client/framework/results/CellPlan.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/windows/CheckStateImages.h"
#include "shared/datacore/requests/SelectResult.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace Velmocommons {

namespace {

// The model hands the record out as a void pointer under RecordRole; an index it has no data for
// gives null here.
Datacore::TSelectRecord* RecordOf(const QModelIndex& index)
{
    return static_cast<Datacore::TSelectRecord*>(index.data(TResultModel::RecordRole).value<void*>());
}

// Answers 0 when the index belongs to another kind of model or its column is out of range.
std::uint32_t ColumnIdOf(const QModelIndex& index)
{
    const auto* model = qobject_cast<const TResultModel*>(index.model());
    if (model == nullptr || index.column() < 0 || index.column() >= model->columnCount()) {
        return 0;
    }
    return model->Columns()[static_cast<std::size_t>(index.column())].id;
}

// A null strip means the plan has no such piece. A strip without an image is still filled, so a
// row with index -1 keeps a blank place and its text lines up with the others.
void DrawImage(QPainter& painter, const QRect& strip, const QRect& place, const QPalette& palette,
               const QIcon* image)
{
    if (strip.isNull()) {
        return;
    }
    painter.fillRect(strip, palette.base());
    if (image != nullptr) {
        image->paint(&painter, place);
    }
}

} // namespace

const QIcon* TImageList::At(int index) const
{
    return index >= 0 && index < static_cast<int>(images.size()) ? &images[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

// Goes through PlanCell as paint does, so that clicks are tested against planned geometry and not
// a second calculation.
QRect TResultDelegate::MarkBox(const QRect& cell)
{
    return PlanCell(cell, true, {.marks = true}).markBox;
}

void TResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    if (!highlightSelection) {
        // Changed in the copy before the owner's callback, so its own drawing sees the same
        // selection state as the default one.
        cell.state &= ~QStyle::State_Selected;
    }
    cell.textElideMode = Qt::ElideRight;
    const Datacore::TSelectRecord* record = RecordOf(index);
    // When the owner answers true, nothing more is drawn, neither mark box nor images.
    if (onDrawCell && record != nullptr &&
        onDrawCell(*painter, cell, *record, ColumnIdOf(index), index.data().toString())) {
        return;
    }
    const TCellPieces pieces{.marks = marksEnabled,
                             .stateImage = stateImages.IsEmpty() ? QSize() : stateImages.size,
                             .smallImage = smallImages.IsEmpty() ? QSize() : smallImages.size};
    const TCellPlan plan = PlanCell(option.rect, index.column() == 0, pieces);
    if (!plan.markBox.isNull()) {
        painter->fillRect(plan.markBox, option.palette.base());
        DrawCheckStateImage(*painter, plan.markBox,
                            index.data(TResultModel::MarkRole).toBool() ? CheckStateChecked
                                                                        : CheckStateUnchecked);
    }
    if (!plan.stateStrip.isNull() || !plan.smallStrip.isNull()) {
        const TItemImages images = itemImages && record != nullptr ? itemImages(*record) : TItemImages{};
        DrawImage(*painter, plan.stateStrip, plan.stateImage, option.palette, stateImages.At(images.state));
        DrawImage(*painter, plan.smallStrip, plan.smallImage, option.palette, smallImages.At(images.image));
    }
    cell.rect = plan.text;
    QStyledItemDelegate::paint(painter, cell, index);
}

// The base class would fill the option again from the index and lose the owner's text. So the
// option is filled here, its text replaced, and the style asked directly.
QSize TResultDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Datacore::TSelectRecord* record = RecordOf(index);
    if (!cellText || record == nullptr) {
        return QStyledItemDelegate::sizeHint(option, index);
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text = cellText(*record, ColumnIdOf(index), cell.text);
    const QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), cell.widget);
}

// With a box at left 0, top 0 and height 20, x and y from 1 to 19 count as inside. The event goes
// on to the base class afterwards, whether or not a mark changed.
bool TResultDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (marksEnabled && index.column() == 0 && event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QRect box = MarkBox(option.rect);
        // Strictly inside: a click on the box's border leaves the mark.
        if (at.x() > box.left() && at.x() < box.left() + box.height() && at.y() > box.top() &&
            at.y() < box.top() + box.height()) {
            Datacore::TSelectRecord* record = RecordOf(index);
            if (record != nullptr) {
                // The mark lives in the record, not in the row, so it follows the record through
                // sorting and filtering.
                record->marked = !record->marked;
                Q_EMIT model->dataChanged(index, index, {TResultModel::MarkRole});
                Q_EMIT MarkToggled(index.row());
            }
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace Velmocommons
