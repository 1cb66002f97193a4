/*
 * Builds a stocktaking around its data level and holds the header's kind fixed, while a light one
 * gets nothing beyond its type id.
 */
#include "shared/datamodel/warehouse/StockTaking.h"

namespace Gxdataspace {

TStockTaking::TStockTaking(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light, bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    m_typeId = TypeId;
    if (light)
        return;
    m_data = new TStockTakingData(this, ColumnId<"stock_taking_data">());
    Header<"document_type">().SetValue(Kind);
    // Bound after the kind is set, so the handler has the right kind to fall back on.
    Header<"document_type">().onChanging =
        Datacore::TChangeHandler<std::uint32_t>::Bind<&TStockTaking::KeepDocumentType>(*this);
}

TStockTakingItemsList* TStockTaking::GetItems() const
{
    return m_data == nullptr ? nullptr : m_data->GetItems();
}

void TStockTaking::KeepDocumentType(std::uint32_t& kind)
{
    // The header still holds the old kind while the change is pending, so writing it back through
    // the reference cancels the change.
    if (kind != Kind)
        kind = Header<"document_type">().GetValue();
}

} // namespace Gxdataspace
