/*
 * Keeps a tree of check boxes and a TStaticCheckChoice in step, a row's number being its option's
 * index. A user's tick reaches ItemChanged, which stores it in FChoice, redraws the rows from
 * there with ShowChecks and calls OnChange. SetValue starts from the mask instead, and reaches the
 * rows through FChoice without OnChange. FUpdating is set around the code's own edits of items, so
 * that their itemChanged signals are not taken for the user's.
 */
#include "client/framework/frames/choices/StaticCheckboxDictionaryFrame.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Velmocommons {

namespace {

// A tree measures its rows without their columns' widths, so wrapped text would keep one line:
// the hint wraps each cell to its column.
class TWrappedCellDelegate : public QStyledItemDelegate
{
public:
    // The list is made the parent so that it deletes the delegate; setItemDelegate takes no
    // ownership.
    explicit TWrappedCellDelegate(QTreeWidget& list) : QStyledItemDelegate(&list), FList(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        // The column's width is what the text wraps to; the height is at least 1 so that the
        // rectangle has some.
        cell.rect.setSize({FList.columnWidth(index.column()), std::max(1, option.rect.height())});
        return QStyledItemDelegate::sizeHint(cell, index);
    }

private:
    QTreeWidget& FList;
};

} // namespace

TStaticCheckboxDictionaryFrame::TStaticCheckboxDictionaryFrame(QWidget* parent)
    : QWidget(parent), FList(new QTreeWidget(this))
{
    FList->setObjectName(QStringLiteral("ListView"));
    FList->setRootIsDecorated(false);
    FList->setHeaderHidden(true);
    // The columns come with the first option, because a subclass sets TwoColumns and the captions
    // only after this constructor has run.
    FList->setColumnCount(0);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setAlternatingRowColors(true);
    // The descriptions are sentences of the statute: they wrap to the column rather than end in
    // "...", and the rows take their new height when the column's width changes.
    FList->setWordWrap(true);
    FList->setItemDelegate(new TWrappedCellDelegate(*FList));
    connect(FList->header(), &QHeaderView::sectionResized, FList, &QTreeView::doItemsLayout);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FList);
    setFocusProxy(FList);
    connect(FList, &QTreeWidget::itemChanged, this, &TStaticCheckboxDictionaryFrame::ItemChanged);
}

std::uint64_t TStaticCheckboxDictionaryFrame::GetValue() const
{
    return FChoice.Value();
}

void TStaticCheckboxDictionaryFrame::SetValue(std::uint64_t mask)
{
    FChoice.SetValue(mask);
    ShowChecks();
}

void TStaticCheckboxDictionaryFrame::SetupColumns()
{
    const int wanted = TwoColumns ? 2 : 1;
    // From the second option on the count already fits, so the rows added so far stay.
    if (FList->columnCount() == wanted)
        return;
    // Clear must come first: it sets the column count to 0 and would undo the new columns.
    Clear();
    FList->setColumnCount(wanted);
    FList->setHeaderLabels(TwoColumns ? QStringList{FirstColumnCaption, SecondColumnCaption}
                                      : QStringList{FirstColumnCaption});
    FitColumns();
}

bool TStaticCheckboxDictionaryFrame::GetShowColumnHeaders() const
{
    return !FList->isHeaderHidden();
}

void TStaticCheckboxDictionaryFrame::SetShowColumnHeaders(bool show)
{
    FList->setHeaderHidden(!show);
}

void TStaticCheckboxDictionaryFrame::Clear()
{
    FUpdating = true;
    FList->clear();
    // Without columns, the next AddOption goes through SetupColumns again and picks up the current
    // captions and TwoColumns.
    FList->setColumnCount(0);
    FChoice.Clear();
    FUpdating = false;
}

void TStaticCheckboxDictionaryFrame::AddOption(std::uint64_t value, const QString& text,
                                               const QString& description)
{
    // The columns come before the option is stored, since SetupColumns may call Clear, which would
    // drop the option from FChoice again.
    SetupColumns();
    FChoice.AddOption(value, text, description);
    FUpdating = true;
    // An item created with the list as its parent is appended as the last row.
    auto* item = new QTreeWidgetItem(FList);
    item->setText(0, text);
    if (TwoColumns)
        item->setText(1, description);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    FUpdating = false;
}

int TStaticCheckboxDictionaryFrame::GetCheckedCount() const
{
    return FChoice.CheckedCount();
}

void TStaticCheckboxDictionaryFrame::Rebuild(bool keepValue)
{
    // Read before Clear empties the choice. The value can be set again only after FillItems, when
    // there are rows to check.
    const std::uint64_t value = GetValue();
    Clear();
    FillItems();
    if (keepValue)
        SetValue(value);
}

void TStaticCheckboxDictionaryFrame::ItemChanged(QTreeWidgetItem* item, int column)
{
    // Only column 0 has a check box.
    if (FUpdating || column != 0)
        return;
    const int row = FList->indexOfTopLevelItem(item);
    const bool checked = item->checkState(0) == Qt::Checked;
    // itemChanged reports other changes of an item too; if the check equals the stored one there
    // is nothing to do, and OnChange stays silent.
    if (row < 0 || checked == FChoice.IsChecked(row))
        return;
    FChoice.SetChecked(row, checked);
    // All rows are redrawn, not just this one, since without MultiSelect a new check clears
    // another row.
    ShowChecks();
    if (OnChange)
        OnChange(*this);
}

void TStaticCheckboxDictionaryFrame::ShowChecks()
{
    FUpdating = true;
    for (int row = 0; row < FChoice.Count(); ++row)
        FList->topLevelItem(row)->setCheckState(0, FChoice.IsChecked(row) ? Qt::Checked : Qt::Unchecked);
    FUpdating = false;
}

void TStaticCheckboxDictionaryFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitColumns();
}

void TStaticCheckboxDictionaryFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitColumns();
}

void TStaticCheckboxDictionaryFrame::FitColumns()
{
    // Room for a vertical scroll bar is set aside even while none shows, so the columns still fit
    // when one appears. A viewport of 417 with a bar of 17 leaves 400: columns of 100 and 300, or
    // a single one of 400.
    const int width = FList->viewport()->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // TwoColumns can be set before the columns follow it, and an empty list has none, so widths
    // are set only where the two agree. A changed width emits sectionResized, which lays the rows
    // out at their new heights.
    if (FList->columnCount() >= 2 && TwoColumns) {
        FList->setColumnWidth(0, width * 25 / 100);
        FList->setColumnWidth(1, width * 75 / 100);
    } else if (FList->columnCount() >= 1 && !TwoColumns) {
        FList->setColumnWidth(0, width);
    }
}

} // namespace Velmocommons
