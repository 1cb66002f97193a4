/*
 * Paints one grid cell completely: it settles the background and text colours, fills the
 * rectangle, draws the elided text and closes with lines along the bottom and right edges. Each
 * later colour choice overrides the earlier ones, so the order of the conditions sets their
 * priority. Nothing is kept between calls; the view, the item and the rules are asked afresh for
 * each cell.
 */
#include "client/documents/itemsgrid/ProductsGridCells.h"

#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/documents/itemsgrid/rules/GridRowObjects.h"
#include "client/documents/itemsgrid/rules/ItemsGridRules.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"

#include <QPainter>

#include <optional>

namespace Clientdocuments {

namespace {

const QColor Maroon(128, 0, 0);

} // namespace

void DrawGridCell(const TGridCellPaint& cell, QPainter& painter)
{
    const QPalette& palette = cell.view.palette();
    const auto* object = static_cast<const Datacore::TBasicDataObject*>(cell.item.Data);
    // An item without a data object is painted too: row stays empty, so the cell is no base-price
    // cell and a marker in it is grey.
    const std::optional<TGridRow> row = object != nullptr ? std::optional<TGridRow>(*object) : std::nullopt;
    const TGridColumnSet& columns = cell.rules.Columns();
    const bool correction = cell.rules.Mode() == TProductsGridMode::Correction;
    const int index = cell.item.Index();
    const bool editable = cell.item.GetCell(cell.column).Editable;
    const bool selected = cell.view.Items().SelectedCell() == Listcontrols::TSmartListCellPos{index, cell.column};
    const bool basis = row && cell.rules.IsCalculationBasisCell(*row, cell.column);
    // A grid that takes no input (a read-only document) is drawn as the style draws disabled fields.
    const QPalette::ColorGroup group = cell.enabled ? QPalette::Active : QPalette::Disabled;
    QColor background = palette.color(group, editable ? QPalette::Base : QPalette::Button);
    // In a correction index / 2 numbers the pairs: rows 2 and 3 both give 1 and are shaded, rows 0
    // and 1 give 0 and are not.
    if ((correction ? index / 2 : index) % 2 == 1)
        background = background.darker(correction ? 103 : 102);
    QColor text = palette.color(QPalette::Text);
    QFont font = painter.font();
    const bool marker = cell.column == columns.IndexOf(TGridColumn::Marker);
    if (marker) {
        const Gxdataspace::TStockManagingRecordBase* item = row ? row->Item() : nullptr;
        font.setBold(true);
        text = item != nullptr && item->shortage ? QColor(Qt::red) : QColor(Qt::gray);
    } else if (correction && cell.column == columns.IndexOf(TGridColumn::Name) && index % 2 == 0) {
        font.setBold(true);
    }
    if (basis)
        text = Maroon;
    if (selected && cell.enabled) {
        background = editable ? (basis ? Maroon : palette.color(QPalette::Highlight)) : background;
        text = Qt::white;
    }
    // Comes after the marker and base-price colours so that a disabled grid greys those too.
    if (!cell.enabled)
        text = palette.color(QPalette::Disabled, QPalette::Text);
    painter.fillRect(cell.rect, background);
    const QString shown = cell.text.isEmpty() && !cell.item.GetCell(cell.column).Placeholder.isEmpty()
                              ? cell.item.GetCell(cell.column).Placeholder
                              : cell.text;
    // True only when the placeholder stands in for an empty text; its light grey then wins over
    // every colour chosen above.
    if (shown != cell.text)
        text = QColor(192, 192, 192);
    painter.save();
    painter.setFont(font);
    painter.setPen(text);
    // Measured after setFont, so the margin and the elision below fit the bold font where one was
    // chosen.
    const int margin = painter.fontMetrics().horizontalAdvance(u'i');
    const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
    const Qt::Alignment alignment = cell.view.Columns().GetColumns(cell.column).Alignment();
    painter.drawText(area, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(shown, Qt::ElideRight, area.width()));
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawLine(cell.rect.bottomLeft(), cell.rect.bottomRight());
    painter.drawLine(cell.rect.topRight(), cell.rect.bottomRight());
    painter.restore();
}

} // namespace Clientdocuments
