#include "datamodel/sales/RegularInvoice.h"

namespace Gxdataspace {

namespace {

constexpr std::uint32_t KindVatInvoice = 1;

bool IsRegularInvoiceKind(std::uint32_t kind)
{
    return kind == KindVatInvoice || kind == 2 || kind == 6 || kind == 8;
}

} // namespace

TRegularInvoice::TRegularInvoice(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                 bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    if (!light)
        m_regularData = new TRegularInvoiceData(this, ColumnId<"regular_invoice_data">());
    m_typeId = TypeId;
    if (!light) {
        Header<"document_type">().SetValue(KindVatInvoice);
        Header<"document_type">().onChanging =
            Datacore::TChangeHandler<std::uint32_t>::Bind<&TRegularInvoice::GuardKind>(*this);
    }
    m_recordsList = GetRecords();
    m_records = GetRecords();
}

void TRegularInvoice::GuardKind(std::uint32_t& kind)
{
    if (!IsRegularInvoiceKind(kind))
        kind = Header<"document_type">().GetValue();
}

bool TRegularInvoice::SetSimplified()
{
    if (!TRegularInvoiceBase::SetSimplified())
        return false;
    SwitchToGrossMode();
    return true;
}

TRegularInvoiceRecordsList* TRegularInvoice::GetRecords() const
{
    return m_regularData == nullptr ? nullptr : m_regularData->GetRecords();
}

} // namespace Gxdataspace
