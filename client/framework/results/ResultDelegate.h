#pragma once

#include <QStyledItemDelegate>

// Draws the cells of a result frame: the mark box at the left of the first column when marks are
// on (a click strictly inside it inverts the row's mark), the selection colours only when the frame
// highlights the selection, and one line of text cut with an ellipsis. GUI thread only.
namespace Velmocommons {

class TResultDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool marksEnabled = false;
    bool highlightSelection = true;

    // The mark box of a cell of the first column: a square of the row's height at its left.
    static QRect MarkBox(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

Q_SIGNALS:
    // The mark of the row was inverted by a click.
    void MarkToggled(int row);
};

} // namespace Velmocommons
