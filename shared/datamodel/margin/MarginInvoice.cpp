#include "datamodel/margin/MarginInvoice.h"

namespace Gxdataspace {

using Velmocommons::Currency;

namespace {

constexpr std::uint32_t ProcedureTravelAgencies = 0x20;
constexpr std::uint32_t ProcedureUsedGoods = 0x40;

} // namespace

std::uint32_t MarginProcedureBit(std::uint32_t procedure)
{
    switch (procedure) {
    case 1:
        return ProcedureTravelAgencies;
    case 2:
    case 3:
    case 4:
        return ProcedureUsedGoods;
    default:
        return 0;
    }
}

TMarginInvoice::TMarginInvoice(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                               bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    if (!light)
        m_marginData = new TMarginInvoiceData(this, ColumnId<"margin_invoice_data">());
    m_typeId = TypeId;
    if (!light) {
        Header<"document_type">().SetValue(Kind);
        Header<"document_type">().onChanging =
            Datacore::TChangeHandler<std::uint32_t>::Bind<&TMarginInvoice::GuardKind>(*this);
    }
    m_records = GetRecords();
    m_grossRows = GetRecords();
}

void TMarginInvoice::GuardKind(std::uint32_t& kind)
{
    if (kind != Kind)
        kind = Header<"document_type">().GetValue();
}

TMarginInvoiceRecordsList* TMarginInvoice::GetRecords() const
{
    return m_marginData == nullptr ? nullptr : m_marginData->GetRecords();
}

int TMarginInvoice::GetVatRateCount() const
{
    return GetRecords() == nullptr ? 0 : GetRecords()->GetVatRateCount();
}

double TMarginInvoice::GetVatRate(int index) const
{
    return GetRecords() == nullptr ? 0.0 : GetRecords()->GetVatRate(index);
}

Currency TMarginInvoice::GetNetTotalForRate(double rate) const
{
    return GetGrossTotalForRate(rate);
}

Currency TMarginInvoice::GetVatTotalForRate(double) const
{
    return {};
}

Currency TMarginInvoice::GetGrossTotalForRate(double rate) const
{
    return GetRecords() == nullptr ? Currency() : GetRecords()->GetGrossTotalForRate(rate);
}

void TMarginInvoice::UpdateProceduresFromRecords()
{
    TGrossAmountsSaleDocument::UpdateProceduresFromRecords();
    if (m_marginData == nullptr)
        return;
    const std::uint32_t procedures = InvoiceData<"procedures">().GetValue();
    InvoiceData<"procedures">().SetValue(procedures |
                                         MarginProcedureBit(m_marginData->Prop<"procedure">().GetValue()));
}

} // namespace Gxdataspace
