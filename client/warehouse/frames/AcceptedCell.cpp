/*
 * Paints check-state cells of a record list and gives the text that stands for them. Painting and
 * text both take the state from CheckStateOf, so a cell's picture and its text agree when called
 * with the same twoStates. The two accepted functions apply this to one column and leave the
 * others to the caller.
 */
#include "client/warehouse/frames/AcceptedCell.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/windows/CheckStateImages.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace Clientwarehouse {

namespace {

// Computed at compile time from the field's name and shared by both accepted functions, so they
// match the same column.
constexpr std::uint32_t AcceptedColumn = Fieldnames::ColumnId<Gxdataspace::TInventoryDocumentData, "accepted">();
// A state without a picture, for a missing value.
constexpr std::int32_t NoPicture = 2;

std::int32_t CheckStateOf(const Datacore::TSelectRecord& record, std::uint32_t column, bool twoStates)
{
    // The record's lookup does not change it.
    const Datacore::TSelectField* field = const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(column);
    // Tested before the folding below, so a missing value stays without a picture even with
    // twoStates.
    if (field == nullptr || field->IsEmpty())
        return NoPicture;
    const std::int32_t state = field->AsInteger();
    // With twoStates whatever is not checked becomes unchecked: a stored 2 gives unchecked, while
    // without twoStates it stays 2 and looks like a missing value.
    return twoStates && state != Velmocommons::CheckStateChecked ? Velmocommons::CheckStateUnchecked : state;
}

} // namespace

void DrawCheckPictureCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                          std::uint32_t column, bool twoStates)
{
    // The highlight goes first, since the picture is drawn over it. An unselected cell gets no
    // background here.
    if (cell.state & QStyle::State_Selected)
        painter.fillRect(cell.rect, cell.palette.highlight());
    Velmocommons::DrawCheckStateImage(painter, cell.rect, CheckStateOf(record, column, twoStates));
}

QString CheckPictureCellText(const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text,
                             bool twoStates)
{
    const std::int32_t state = CheckStateOf(record, column, twoStates);
    // A state that is neither yes nor no has no word of its own, so the caller's text is kept.
    if (state != Velmocommons::CheckStateChecked && state != Velmocommons::CheckStateUnchecked)
        return text;
    return Velmocommons::ToQString(Velmocommons::AnsiUpperText(
        Velmocommons::GTL_LngStr("NUMBERS", state == Velmocommons::CheckStateChecked ? "Yes" : "No")));
}

// False means nothing was painted and the cell is still the caller's to draw; true means it is
// done.
bool DrawAcceptedCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                      std::uint32_t column)
{
    if (column != AcceptedColumn)
        return false;
    DrawCheckPictureCell(painter, cell, record, column);
    return true;
}

QString AcceptedCellText(const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text)
{
    return column == AcceptedColumn ? CheckPictureCellText(record, column, text) : text;
}

} // namespace Clientwarehouse
