/*
 * Paints the cell in two layers: the style draws the item without its text, then the check-state
 * picture goes on top.
 */
#include "client/framework/windows/CheckStateDelegate.h"

#include "client/framework/windows/CheckStateImages.h"

#include <QApplication>
#include <QPainter>

namespace Velmocommons {

void TCheckStateDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Must follow initStyleOption, which fills the text in from the model.
    cell.text.clear();
    const QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    DrawCheckStateImage(*painter, option.rect.adjusted(0, 0, 0, -1),
                        index.data(CheckStateRole).toBool() ? CheckStateChecked : CheckStateUnchecked);
}

} // namespace Velmocommons
