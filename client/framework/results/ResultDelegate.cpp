#include "client/framework/results/ResultDelegate.h"

#include "client/framework/results/ResultModel.h"
#include "client/framework/windows/CheckStateImages.h"
#include "shared/datacore/requests/SelectResult.h"

#include <QMouseEvent>
#include <QPainter>

namespace Velmocommons {

QRect TResultDelegate::MarkBox(const QRect& cell)
{
    return QRect(cell.left(), cell.top(), cell.height(), cell.height());
}

void TResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    if (!highlightSelection) {
        cell.state &= ~QStyle::State_Selected;
    }
    cell.textElideMode = Qt::ElideRight;
    if (marksEnabled && index.column() == 0) {
        const QRect box = MarkBox(option.rect);
        painter->fillRect(box, option.palette.base());
        DrawCheckStateImage(*painter, box,
                            index.data(TResultModel::MarkRole).toBool() ? CheckStateChecked
                                                                        : CheckStateUnchecked);
        cell.rect.setLeft(box.right() + 1);
    }
    QStyledItemDelegate::paint(painter, cell, index);
}

bool TResultDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (marksEnabled && index.column() == 0 && event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QRect box = MarkBox(option.rect);
        // Strictly inside: a click on the box's border leaves the mark.
        if (at.x() > box.left() && at.x() < box.left() + box.height() && at.y() > box.top() &&
            at.y() < box.top() + box.height()) {
            auto* record =
                static_cast<Datacore::TSelectRecord*>(index.data(TResultModel::RecordRole).value<void*>());
            if (record != nullptr) {
                record->marked = !record->marked;
                Q_EMIT model->dataChanged(index, index, {TResultModel::MarkRole});
                Q_EMIT MarkToggled(index.row());
            }
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace Velmocommons
