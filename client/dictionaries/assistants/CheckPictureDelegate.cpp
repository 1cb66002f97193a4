/*
 * Shows yes/no columns as pictures by giving each its own item delegate. ShowCheckPictures makes
 * one delegate for each column id and puts them in place whenever the frame reports a new result.
 * When painting, a delegate goes from the cell's index to its record and finds the field by the
 * same id, so it does not rely on the column's position.
 */
#include "client/dictionaries/assistants/CheckPictureDelegate.h"

#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/CheckStateImages.h"
#include "shared/datacore/requests/SelectResult.h"

#include <QPainter>
#include <QTableView>

#include <utility>
#include <vector>

namespace Clientdictionaries {

TCheckPictureDelegate::TCheckPictureDelegate(std::uint32_t columnId, QObject* parent)
    : QStyledItemDelegate(parent), FColumnId(columnId)
{
}

void TCheckPictureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    auto* record = static_cast<Datacore::TSelectRecord*>(
        index.data(Velmocommons::TResultModel::RecordRole).value<void*>());
    const Datacore::TSelectField* field = record != nullptr ? record->FindFieldBySymbol(FColumnId) : nullptr;
    // Without a record or such a field there is no value to draw, so the cell is painted in the
    // ordinary way.
    if (field == nullptr) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The highlight goes first, or it would cover the picture.
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->fillRect(option.rect, option.palette.highlight());
    }
    Velmocommons::DrawCheckStateImage(*painter, option.rect,
                                      field->AsBoolean() ? Velmocommons::CheckStateChecked
                                                         : Velmocommons::CheckStateUnchecked);
}

void ShowCheckPictures(Velmocommons::TSelectResultFrame& frame, std::initializer_list<std::uint32_t> columnIds)
{
    std::vector<std::pair<std::uint32_t, TCheckPictureDelegate*>> delegates;
    for (const std::uint32_t id : columnIds) {
        // The frame is the parent and deletes the delegates; a Qt view does not take ownership of
        // a delegate set on it.
        delegates.emplace_back(id, new TCheckPictureDelegate(id, &frame));
    }
    frame.OnResultChanged = [delegates](Velmocommons::TSelectResultFrame& shown) {
        for (const auto& [id, cells] : delegates) {
            // The position is looked up for each result, and a column that the result lacks is
            // skipped.
            const int column = shown.Model().ColumnOfId(id);
            if (column >= 0) {
                shown.List().setItemDelegateForColumn(column, cells);
            }
        }
    };
}

} // namespace Clientdictionaries
