#pragma once

#include <QStyledItemDelegate>

#include <cstdint>
#include <initializer_list>

namespace Velmocommons {
class TSelectResultFrame;
} // namespace Velmocommons

// Draws a yes/no column of a result frame as the check-state picture (checked for a true value,
// unchecked otherwise), centred in the cell over the selection colour of a selected row. The
// value is read from the row's record by the column's id. GUI thread only.
namespace Clientdictionaries {

class TCheckPictureDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TCheckPictureDelegate(std::uint32_t columnId, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    std::uint32_t FColumnId;
};

// Draws those yes/no columns of the frame as check pictures from every result on (the frame's
// OnResultChanged is taken for it).
void ShowCheckPictures(Velmocommons::TSelectResultFrame& frame, std::initializer_list<std::uint32_t> columnIds);

} // namespace Clientdictionaries
