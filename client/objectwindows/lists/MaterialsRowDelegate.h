#pragma once

#include <QColor>
#include <QPalette>
#include <QStyledItemDelegate>

#include <optional>

// The row painter of the materials lists: every cell's background by the row's state (selected,
// enabled, every other unselected row a little darker) and white text on the current row. The
// rule is apart from the delegate so that tests read it without painting. GUI thread only.
namespace Velmocommons {

struct TMaterialsRowColours
{
    QColor background;
    // Only the current row has its own text colour.
    std::optional<QColor> text;

    bool operator==(const TMaterialsRowColours&) const = default;
};

// row: the row's number as the list counts it, from 0.
TMaterialsRowColours MaterialsRowColours(const QPalette& palette, bool enabled, bool selected, bool current, int row);

class TMaterialsRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace Velmocommons
