/*
 * Answers amounts, VAT rates and product names from the rows list, and switches the whole document
 * between taxed and exempt. The getters share FromRecords, which asks the list or gives a default
 * value when there is none. SetExempted stores each product's former state and the former
 * calculation mode in m_exemptedRates before overwriting them, and ClearExempted reads them back,
 * so the two work as a pair on the same object. FillCorrectionDocument extends the sale document's
 * version with one item per row.
 */
#include "shared/datamodel/sales/RegularInvoiceBase.h"

#include "shared/datamodel/corrections/CorrectionItemFill.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <vector>

namespace Gxdataspace {

using Velmocommons::Currency;
using TRecords = TRegularInvoiceRecordsListBase;

std::uint32_t TRegularInvoiceBase::GetMissingDataFlags() const
{
    // The row bit is added to the seller and purchaser bits found by the base; without a rows list
    // it is not set.
    std::uint32_t flags = TSaleDocument::GetMissingDataFlags();
    if (m_recordsList != nullptr && !m_recordsList->AreAllRecordsComplete())
        flags |= MissingRowData;
    return flags;
}

Currency TRegularInvoiceBase::GetNetTotal() const
{
    // FromRecords builds its fallback from the lambda's return type, so a document without rows
    // gives a default Currency here and a default table in GetTotalsByRate.
    return FromRecords([](const TRecords& r) { return r.GetNetTotal(); });
}

Currency TRegularInvoiceBase::GetVatTotal() const
{
    return FromRecords([](const TRecords& r) { return r.GetVatTotal(); });
}

Currency TRegularInvoiceBase::GetGrossTotal() const
{
    return FromRecords([](const TRecords& r) { return r.GetGrossTotal(); });
}

Currency TRegularInvoiceBase::GetConvertedNetTotal() const
{
    return FromRecords([](const TRecords& r) { return r.GetConvertedNetTotal(); });
}

Currency TRegularInvoiceBase::GetConvertedVatTotal() const
{
    return FromRecords([](const TRecords& r) { return r.GetConvertedVatTotal(); });
}

Currency TRegularInvoiceBase::GetConvertedGrossTotal() const
{
    return FromRecords([](const TRecords& r) { return r.GetConvertedGrossTotal(); });
}

int TRegularInvoiceBase::GetVatRateCount() const
{
    return FromRecords([](const TRecords& r) { return r.GetVatRateCount(); });
}

double TRegularInvoiceBase::GetVatRate(int index) const
{
    return FromRecords([index](const TRecords& r) { return r.GetVatRate(index); });
}

void TRegularInvoiceBase::ListProductNames(std::vector<std::string>& names, bool unique) const
{
    // Cleared first, so a document without rows returns an empty list and not the caller's old
    // names.
    names.clear();
    if (m_recordsList != nullptr)
        m_recordsList->ListProductNames(names, unique);
}

Currency TRegularInvoiceBase::GetNetTotalForRate(double rate) const
{
    return FromRecords([rate](const TRecords& r) { return r.GetNetTotalForRate(rate); });
}

Currency TRegularInvoiceBase::GetVatTotalForRate(double rate) const
{
    return FromRecords([rate](const TRecords& r) { return r.GetVatTotalForRate(rate); });
}

Currency TRegularInvoiceBase::GetGrossTotalForRate(double rate) const
{
    return FromRecords([rate](const TRecords& r) { return r.GetGrossTotalForRate(rate); });
}

Currency TRegularInvoiceBase::GetConvertedNetTotalForRate(double rate) const
{
    return FromRecords([rate](const TRecords& r) { return r.GetConvertedNetTotalForRate(rate); });
}

Currency TRegularInvoiceBase::GetConvertedVatTotalForRate(double rate) const
{
    return FromRecords([rate](const TRecords& r) { return r.GetConvertedVatTotalForRate(rate); });
}

Currency TRegularInvoiceBase::GetConvertedGrossTotalForRate(double rate) const
{
    return FromRecords([rate](const TRecords& r) { return r.GetConvertedGrossTotalForRate(rate); });
}

TRateTotalsTable TRegularInvoiceBase::GetTotalsByRate(bool converted) const
{
    return FromRecords([converted](const TRecords& r) { return r.TotalsByRate(converted); });
}

void TRegularInvoiceBase::AlignSaleDateForExemption()
{
    // Does nothing unless the legacy flag is set; both SetExempted and ClearExempted call it after
    // changing the exempted flag.
    if (InvoiceData<"legacy_exempted_dates">().GetValue() && GetSaleDocumentData() != nullptr)
        GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Header<"date_of_issue">().GetValue());
}

void TRegularInvoiceBase::SwitchToGrossMode()
{
    constexpr unsigned GrossMode = static_cast<unsigned>(TCalculationMode::FromGrossPerRate);
    // In mode 2 already, the rows are not touched, so a row priced on another basis keeps it.
    if (InvoiceData<"calculation_mode">().GetValue() == GrossMode)
        return;
    InvoiceData<"calculation_mode">().SetValue(GrossMode);
    // The mode column alone does not change how existing rows are priced; each row is told to
    // start from its gross price.
    if (m_recordsList != nullptr)
        m_recordsList->SetCalcByForAll(CalcByGross);
}

namespace {

constexpr unsigned GrossCalculationMode = static_cast<unsigned>(TCalculationMode::FromGrossPerRate);

} // namespace

bool TRegularInvoiceBase::SetExempted()
{
    // Checked before anything is written, so a refusal leaves the document unchanged.
    if (!DocumentTypeAllowsExemption(Header<"document_type">().GetValue()))
        return false;
    InvoiceData<"exempted">().SetValue(true);
    AlignSaleDateForExemption();
    InvoiceData<"reverse_charge">().SetValue(false);
    // What an earlier exemption stored is dropped, so that it cannot be restored to products of
    // this round.
    m_exemptedRates.Clear();
    if (m_recordsList != nullptr)
        m_recordsList->ForEachActiveRecord([this](TRegInvoiceRecordBase& row) {
            if (row.GetProduct() == nullptr)
                return;
            // Must come before the rate is overwritten: a product at 23 percent is remembered with
            // that rate and only then becomes exempt.
            m_exemptedRates.Remember(*row.GetProduct());
            row.GetProduct()->Prop<"tax_rate">().SetValue(Velmocommons::VatRateExempt);
        });
    // Stored before SwitchToGrossMode overwrites it. An invoice in mode 2 already stores nothing,
    // and ClearExempted then finds no former mode to put back.
    if (const unsigned mode = InvoiceData<"calculation_mode">().GetValue(); mode != GrossCalculationMode)
        m_exemptedRates.RememberMode(mode);
    SwitchToGrossMode();
    return true;
}

bool TRegularInvoiceBase::ClearExempted()
{
    InvoiceData<"exempted">().SetValue(false);
    AlignSaleDateForExemption();
    if (m_recordsList != nullptr)
        m_recordsList->ForEachActiveRecord([this](TRegInvoiceRecordBase& row) {
            // A product that was not remembered, such as one in a row added after the exemption,
            // has nothing stored to get back.
            if (row.GetProduct() != nullptr)
                m_exemptedRates.Restore(*row.GetProduct(), true);
        });
    // The former mode returns only while the invoice is still in mode 2. If the mode was changed
    // to 3 during the exemption, that later choice stays.
    if (const std::optional<unsigned> mode = m_exemptedRates.FormerMode();
        mode && InvoiceData<"calculation_mode">().GetValue() == GrossCalculationMode)
        InvoiceData<"calculation_mode">().SetValue(*mode);
    // Emptied only after rows and mode have been restored, since both are read from it.
    m_exemptedRates.Clear();
    return true;
}

void TRegularInvoiceBase::FillCorrectionDocument(TBasicInvoice& correction, bool zeroAfter)
{
    // The base fills the corrected parties on the target, so the two resets below have to follow
    // it.
    TSaleDocument::FillCorrectionDocument(correction, zeroAfter);
    auto* target = dynamic_cast<TCrtInvoice*>(&correction);
    if (target != nullptr && target->GetRecords() != nullptr) {
        target->ResetCorrectedPurchaser();
        target->ResetCorrectedSeller();
        // The rows are gathered first and handed over in one go; an invoice with no rows list
        // passes an empty vector, and the refill still runs.
        std::vector<TCorrectedRow> rows;
        if (m_recordsList != nullptr)
            m_recordsList->ForEachActiveRecord(
                [&](const TRegInvoiceRecordBase& row) { rows.push_back(CorrectedRowOf(row)); });
        RefillCorrectionItems(*target->GetRecords(), rows, zeroAfter);
    }
    // The base version sends no notification, so the hook runs once, after the items are in place,
    // and also for a correction that is not a TCrtInvoice.
    NotifyDerivedDocument(*this, correction);
}

} // namespace Gxdataspace
