/*
 * Shows sums of the selected records in labels lined up with the list's columns. Build creates a
 * cell per summable column, Fill writes the texts and Layout places the labels under the header's
 * sections. Fill and Layout work on the cells of the last Build, so Build must run first, and
 * again when the columns change.
 */
#include "client/framework/results/SumsStrip.h"

#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SumRules.h"

#include <QHeaderView>
#include <QLabel>

#include <algorithm>

namespace Velmocommons {

TSumsStrip::TSumsStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SumPanel"));
    setFixedHeight(fontMetrics().height() + 6);
    hide();
}

void TSumsStrip::Build(const std::vector<TFrameColumn>& columns)
{
    // The strip is the labels' parent and would keep them until its own end, so a rebuild deletes
    // them itself, then drops the cells that point to them.
    for (TCell& cell : m_cells) {
        delete cell.label;
    }
    m_cells.clear();
    setVisible(ShowSums);
    if (!ShowSums) {
        return;
    }
    // An id of 0 in SumColumns selects every column, still subject to the type check below.
    const bool everyColumn = std::find(SumColumns.begin(), SumColumns.end(), 0u) != SumColumns.end();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const TFrameColumn& column = columns[c];
        const bool listed =
            everyColumn || std::find(SumColumns.begin(), SumColumns.end(), column.id) != SumColumns.end();
        if (!listed || !IsSummableType(column.type, SumTypes)) {
            continue;
        }
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("SumCell%1").arg(column.id));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment((column.alignment == TColumnAlignment::Right    ? Qt::AlignRight
                             : column.alignment == TColumnAlignment::Centre ? Qt::AlignHCenter
                                                                            : Qt::AlignLeft) |
                            Qt::AlignVCenter);
        // Two indexes are kept: the position in the shown columns, which Layout uses as the header
        // section, and the field's index in the result, which ColumnSum reads.
        m_cells.push_back(TCell{label, static_cast<int>(c), column.id, column.type, column.resultIndex});
    }
}

void TSumsStrip::Fill(const std::vector<Datacore::TSelectRecord*>& selected, int rowCount)
{
    // Visibility follows the list's row count, not the selection: with rows but none selected the
    // strip stays and the sums are of nothing, 0.
    setVisible(ShowSums && rowCount > 0);
    // An unset callback means consent. This one is asked once per fill and its refusal vetoes
    // every cell, without asking OnCanSumColumn.
    const bool allowed = !OnCanSum || OnCanSum();
    for (TCell& cell : m_cells) {
        if (!allowed || (OnCanSumColumn && !OnCanSumColumn(cell.columnId))) {
            cell.label->setText(SumVetoText);
            continue;
        }
        cell.label->setText(
            SumText(ColumnSum(selected, cell.resultIndex, OnCanSumValue), cell.columnType, locale));
    }
}

void TSumsStrip::Layout(const QHeaderView& header)
{
    // The header's left edge in the strip's own coordinates; mapTo needs the strip's parent to be
    // an ancestor of the header. With the header at 12 and the strip at 10 in that parent, left is
    // 2, and a section at 100 gets its label at 102.
    const int left = header.mapTo(parentWidget(), QPoint(0, 0)).x() - (parentWidget() != nullptr ? x() : 0);
    for (TCell& cell : m_cells) {
        if (cell.section >= header.count() || header.isSectionHidden(cell.section)) {
            cell.label->hide();
            continue;
        }
        // The viewport position includes the horizontal scroll and can be negative, so the labels
        // follow a scroll or a column resize only when Layout runs again.
        cell.label->setGeometry(left + header.sectionViewportPosition(cell.section), 0,
                                header.sectionSize(cell.section), height());
        cell.label->show();
    }
}

QString TSumsStrip::CellText(std::uint32_t columnId) const
{
    for (const TCell& cell : m_cells) {
        if (cell.columnId == columnId) {
            return cell.label->text();
        }
    }
    // A column without a cell gives an empty text, unlike a vetoed one, which gives SumVetoText.
    return {};
}

} // namespace Velmocommons
