/*
 * Builds the receipt's data level and rows and keeps its document kind fixed.
 */
#include "shared/datamodel/receipts/Receipt.h"

namespace Gxdataspace {

TReceipt::TReceipt(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light, bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    if (!light)
        m_receiptData = new TReceiptData(this, ColumnId<"receipt_data">());
    m_typeId = TypeId;
    if (!light) {
        // Set before the handler is attached, since GuardKind would replace the 7 with the old
        // value.
        Header<"document_type">().SetValue(Kind);
        Header<"document_type">().onChanging =
            Datacore::TChangeHandler<std::uint32_t>::Bind<&TReceipt::GuardKind>(*this);
    }
    // Both base class pointers refer to the same list, and both are null in a light receipt.
    m_records = GetRecords();
    m_grossRows = GetRecords();
}

void TReceipt::GuardKind(std::uint32_t& kind)
{
    if (kind != Kind)
        kind = Header<"document_type">().GetValue();
}

TReceiptRecordsList* TReceipt::GetRecords() const
{
    return m_receiptData == nullptr ? nullptr : m_receiptData->GetRecords();
}

} // namespace Gxdataspace
