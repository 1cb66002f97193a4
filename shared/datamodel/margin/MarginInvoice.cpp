/*
 * Answers the per-rate questions about a margin invoice by passing them to the rows list under its
 * data level, and fills a correcting invoice from the same rows. A light invoice has no data
 * level, so the queries check for null and answer zero. The same gross amount serves as net in the
 * rate totals and in the correction items, which keeps the two in agreement.
 */
#include "shared/datamodel/margin/MarginInvoice.h"

#include "shared/datamodel/corrections/CorrectionItemFill.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/DocumentHooks.h"

#include <vector>

namespace Gxdataspace {

using Velmocommons::Currency;

namespace {

constexpr std::uint32_t ProcedureTravelAgencies = 0x20;
constexpr std::uint32_t ProcedureUsedGoods = 0x40;

// A margin row shows its gross price and value on both the net and the gross side, and no VAT.
TCorrectedRow CorrectedRowOf(const TMarginInvoiceRecord& row)
{
    // One amount fills net and gross: 3 pieces at 10.00 without discount give prices 10.00 and
    // 10.00, then net 30.00, VAT 0.00, gross 30.00.
    const Currency value = row.GetGrossValue();
    return {row.GetProduct(),       row.GetQuantityObject(), row.GetItemOptions(), row.GetDiscount(),
            row.GetGrossPrice(),    row.GetGrossPrice(),     {value, Currency(), value}};
}

} // namespace

// Codes 2, 3 and 4 share one bit; 0 leaves a mask unchanged when it is ORed in.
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
        // Must be stored before any foreign kind arrives, because the guard falls back to the
        // stored value and not to the constant.
        Header<"document_type">().SetValue(Kind);
        Header<"document_type">().onChanging =
            Datacore::TChangeHandler<std::uint32_t>::Bind<&TMarginInvoice::GuardKind>(*this);
    }
    // Both inherited pointers take the same list, so the data level has to exist by now.
    m_records = GetRecords();
    m_grossRows = GetRecords();
}

void TMarginInvoice::GuardKind(std::uint32_t& kind)
{
    // The reference is the pending value: with 9 stored, an incoming 1 is turned back into 9.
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
    // Read after the base call so that its bits survive: 0x01 with procedure 2 becomes 0x41.
    const std::uint32_t procedures = InvoiceData<"procedures">().GetValue();
    InvoiceData<"procedures">().SetValue(procedures |
                                         MarginProcedureBit(m_marginData->Prop<"procedure">().GetValue()));
}

void TMarginInvoice::FillCorrectionDocument(TBasicInvoice& correction, bool zeroAfter)
{
    TSaleDocument::FillCorrectionDocument(correction, zeroAfter);
    auto* target = dynamic_cast<TCrtInvoice*>(&correction);
    if (target != nullptr && target->GetRecords() != nullptr && target->GetCrtDocumentData() != nullptr &&
        m_marginData != nullptr) {
        target->ResetCorrectedPurchaser();
        target->ResetCorrectedSeller();
        const std::uint32_t procedure = m_marginData->Prop<"procedure">().GetValue();
        target->CrtData<"crt_margin_procedure">().SetValue(procedure);
        target->Corrected<"ci_margin_procedure">().SetValue(procedure);
        target->ResetForMarginCorrection();
        // Null and deleted rows are left out here, so item positions follow the active rows.
        std::vector<TCorrectedRow> rows;
        for (int i = 0; i < GetRecords()->GetItemCount(); ++i)
            if (const TMarginInvoiceRecord* row = GetRecords()->GetRecord(i); row != nullptr && row->IsNotDeleted())
                rows.push_back(CorrectedRowOf(*row));
        RefillCorrectionItems(*target->GetRecords(), rows, zeroAfter);
    }
    // Stands outside the condition, so it also runs for a correction that is no TCrtInvoice, and
    // after the items are in place.
    NotifyDerivedDocument(*this, correction);
}

} // namespace Gxdataspace
