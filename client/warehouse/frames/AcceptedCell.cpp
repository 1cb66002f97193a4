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

constexpr std::uint32_t AcceptedColumn = Fieldnames::ColumnId<Gxdataspace::TInventoryDocumentData, "accepted">();
// A state without a picture, for a missing value.
constexpr std::int32_t NoPicture = 2;

std::int32_t AcceptedOf(const Datacore::TSelectRecord& record)
{
    // The record's lookup does not change it.
    const Datacore::TSelectField* field = const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(AcceptedColumn);
    return field == nullptr || field->IsEmpty() ? NoPicture : field->AsInteger();
}

} // namespace

bool DrawAcceptedCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                      std::uint32_t column)
{
    if (column != AcceptedColumn)
        return false;
    if (cell.state & QStyle::State_Selected)
        painter.fillRect(cell.rect, cell.palette.highlight());
    Velmocommons::DrawCheckStateImage(painter, cell.rect, AcceptedOf(record));
    return true;
}

QString AcceptedCellText(const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text)
{
    if (column != AcceptedColumn)
        return text;
    const std::int32_t accepted = AcceptedOf(record);
    if (accepted != Velmocommons::CheckStateChecked && accepted != Velmocommons::CheckStateUnchecked)
        return text;
    return Velmocommons::ToQString(Velmocommons::AnsiUpperText(
        Velmocommons::GTL_LngStr("NUMBERS", accepted == Velmocommons::CheckStateChecked ? "Yes" : "No")));
}

} // namespace Clientwarehouse
