#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

#include <cstdint>
#include <functional>
#include <vector>

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

// Draws the cells of a result frame: the mark box at the left of the first column when marks are
// on (a click strictly inside it inverts the row's mark), the row's state and small images after
// it when the frame has such image lists, the selection colours only when the frame highlights the
// selection, and one line of text cut with an ellipsis. The owner may draw any cell itself first.
// GUI thread only.
namespace Velmocommons {

// Images all of one size, picked by index.
struct TImageList
{
    QSize size;
    std::vector<QIcon> images;

    bool IsEmpty() const { return images.empty(); }
    // Null out of range (-1: the row has no image).
    const QIcon* At(int index) const;
};

// The indexes a row takes in the state and small image lists; -1 for none.
struct TItemImages
{
    int state = -1;
    int image = -1;
};

// Draws a cell of the column id with its text; answers true when it drew the cell itself, false to
// leave it to the default drawing. The option carries the cell's rectangle and selection state.
using TDrawCell =
    std::function<bool(QPainter& painter, const QStyleOptionViewItem& cell,
                       const Datacore::TSelectRecord& record, std::uint32_t columnId, const QString& text)>;

// The text the owner shows in a cell of the column id in place of its value (answers text to keep
// it), so that the cell's width is measured by what is drawn.
using TCellText = std::function<QString(const Datacore::TSelectRecord& record, std::uint32_t columnId,
                                        const QString& text)>;

class TResultDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool marksEnabled = false;
    bool highlightSelection = true;
    TDrawCell onDrawCell;
    TCellText cellText;
    TImageList stateImages;
    TImageList smallImages;
    std::function<TItemImages(const Datacore::TSelectRecord& record)> itemImages;

    // The mark box of a cell of the first column: a square of the row's height at its left.
    static QRect MarkBox(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

Q_SIGNALS:
    // The mark of the row was inverted by a click.
    void MarkToggled(int row);
};

} // namespace Velmocommons
