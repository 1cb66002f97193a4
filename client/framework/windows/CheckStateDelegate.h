#pragma once

#include <QStyledItemDelegate>

// Draws a yes/no column of an item view as the check-state picture, centred in the cell over the
// row's selection colour: checked when the item's CheckStateRole data is true, unchecked
// otherwise. The column's text is not drawn (it stays the accessible text). GUI thread only.
namespace Velmocommons {

class TCheckStateDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The item data role that holds the flag.
    static constexpr int CheckStateRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace Velmocommons
