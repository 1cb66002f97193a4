/*
 * Works out what the farmer is paid and which party holds which role, and passes the invoice on to
 * corrections and goods received notes. The amounts form a chain: the fund contribution comes off
 * the gross total, settlements are added, and the signed forms turn the sum negative when the
 * purchaser issued the invoice. Fund settings are read afresh from the data level for each
 * calculation, so a changed setting takes effect at the next call. The data level also holds the
 * rows, so the constructor creates it before it hands the rows list to the base class.
 */
#include "shared/datamodel/rrinvoices/RRInvoice.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Gxdataspace {

using Velmocommons::Currency;

TRRInvoice::TRRInvoice(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                       bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    if (!light)
        m_rrData = new TRRInvoiceData(this, ColumnId<"rr_invoice_data">());
    m_typeId = TypeId;
    if (!light) {
        // KeepKind falls back on the value already held, so 3 has to be stored before other writes
        // arrive.
        Header<"document_type">().SetValue(Kind);
        Header<"document_type">().onChanging =
            Datacore::TChangeHandler<std::uint32_t>::Bind<&TRRInvoice::KeepKind>(*this);
    }
    // Within the constructor the virtual call resolves to this class's GetRecords. Both inherited
    // pointers get the same list, or null in a light invoice.
    m_recordsList = GetRecords();
    m_records = GetRecords();
}

// Changes the proposed value through the reference: an attempt to set 1 is replaced by the current
// 3.
void TRRInvoice::KeepKind(std::uint32_t& kind)
{
    if (kind != Kind)
        kind = Header<"document_type">().GetValue();
}

TRRInvoiceRecordsList* TRRInvoice::GetRecords() const
{
    return m_rrData == nullptr ? nullptr : m_rrData->GetRecords();
}

bool TRRInvoice::IssuedByPurchaser() const
{
    return Header<"printed_by">().GetValue() == 0;
}

TCustomer* TRRInvoice::GetSeller() const
{
    return IssuedByPurchaser() ? GetRecipient() : GetIssuer();
}

TCustomer* TRRInvoice::GetPurchaser() const
{
    return IssuedByPurchaser() ? GetIssuer() : GetRecipient();
}

// An invoice without a settlements object counts as having settlements of 0.
Currency TRRInvoice::SettlementsTotal() const
{
    return GetSettlements() == nullptr ? Currency() : GetSettlements()->GetTotal();
}

Currency TRRInvoice::ConvertedSettlementsTotal() const
{
    return GetSettlements() == nullptr ? Currency() : GetSettlements()->GetConvertedTotal();
}

Currency TRRInvoice::GetAmountDue() const
{
    return Velmocommons::MoneySum(SettlementsTotal(), GetAmountAfterFund());
}

// With a gross total of 100.00, a contribution of 1.00 and settlements of 5.00 the amount due is
// 104.00, and -104.00 when the purchaser issued the invoice.
Currency TRRInvoice::GetSignedAmountDue() const
{
    const Currency amount = GetAmountDue();
    return IssuedByPurchaser() ? -amount : amount;
}

Currency TRRInvoice::GetPaymentsAmountDue() const
{
    return GetAmountDue();
}

// Adds two amounts that are each converted already, instead of converting the amount due as one
// sum.
Currency TRRInvoice::GetSignedConvertedAmountDue() const
{
    const Currency amount =
        Velmocommons::MoneySum(ConvertedSettlementsTotal(), GetConvertedAmountAfterFund());
    return IssuedByPurchaser() ? -amount : amount;
}

TFundSettings TRRInvoice::FundSettings() const
{
    // Without a data level the defaults apply, and they have the deduction switched off, so a
    // light invoice deducts nothing.
    TFundSettings settings;
    if (m_rrData == nullptr)
        return settings;
    settings.compensate = m_rrData->Prop<"compensate_fund">().GetValue();
    settings.method = m_rrData->Prop<"fund_compensation_method">().GetValue();
    settings.netFraction = m_rrData->Prop<"fund_net_percent">().GetValue();
    settings.perUnitRate = m_rrData->Prop<"fund_per_unit_rate">().GetValue();
    settings.approximate = m_rrData->Prop<"approximate_fund_amount">().GetValue();
    return settings;
}

Currency TRRInvoice::GetFundAmount() const
{
    const TFundSettings settings = FundSettings();
    if (!settings.compensate)
        return {};
    // Quantities are gathered whatever the method is; FundContribution uses them only for the rate
    // per unit.
    std::vector<double> quantities;
    if (GetRecords() != nullptr)
        GetRecords()->ForEachActiveRecord(
            [&](const TRegInvoiceRecordBase& row) { quantities.push_back(row.GetQuantity()); });
    return FundContribution(settings, GetNetTotal(), quantities);
}

Currency TRRInvoice::GetAmountAfterFund() const
{
    if (!FundSettings().compensate)
        return GetGrossTotal();
    return Velmocommons::MoneyDifference(GetGrossTotal(), GetFundAmount());
}

// The contribution is taken off, with its rounding to whole units, in the invoice's own currency,
// and only the remainder is converted. Without a deduction the converted gross total is used as it
// is.
Currency TRRInvoice::GetConvertedAmountAfterFund() const
{
    if (!FundSettings().compensate)
        return GetConvertedGrossTotal();
    return ConvertedAmount(GetAmountAfterFund(), 2, CurrencyRecalculationOf(*this));
}

void TRRInvoice::FillCorrectionDocument(TBasicInvoice& correction, bool zeroAfter)
{
    // Comes first so that a refused correction is left untouched.
    if (!IssuedByPurchaser())
        throw Velmocommons::Exception(Velmocommons::GTL_FindText("ERRORS", "ErrorRRPrintByIssuerRequired")
                                          .value_or("This operation is available exclusively for RR invoices "
                                                    "which are physically issued by a "
                                                    "purchaser."));
    TRegularInvoiceBase::FillCorrectionDocument(correction, zeroAfter);
    // A target that is no TCrtInvoice, or has no correction level, keeps just what the base class
    // filled in.
    auto* target = dynamic_cast<TCrtInvoice*>(&correction);
    if (target == nullptr || target->GetCrtDocumentData() == nullptr)
        return;
    target->ResetRRCorrectedPurchaser();
    target->ResetRRCorrectedSeller();
    target->GetIssuer()->AssignValuesDeep(*GetIssuer(), false);
    target->GetRecipient()->AssignValuesDeep(*GetRecipient(), false);
    // The purchaser is known to be the issuer here, so the issuer becomes the corrected purchaser
    // and the recipient the corrected seller.
    target->GetCorrectedPurchaser()->AssignValuesDeep(*GetIssuer(), false);
    target->GetCorrectedSeller()->AssignValuesDeep(*GetRecipient(), false);
    // Follows the party copies, so that third parties they bring along are cleared as well.
    target->GetThirdParties()->MarkAllDeletedOrRemove();
    target->GetAuthorizedParties()->MarkAllDeletedOrRemove();
    target->GetRecipient()->GetThirdParties()->MarkAllDeletedOrRemove();
    target->ResetForRRCorrection();
}

// Needs an invoice that is not light, because the property belongs to the data level; the same
// goes for the five getters below.
Datacore::TBooleanProperty* TRRInvoice::GetCompensateFundProperty() const
{
    return &m_rrData->Prop<"compensate_fund">();
}

Datacore::TUnsignedIntegerProperty* TRRInvoice::GetFundProperty() const
{
    return &m_rrData->Prop<"fund">();
}

Datacore::TUnsignedIntegerProperty* TRRInvoice::GetFundCompensationMethodProperty() const
{
    return &m_rrData->Prop<"fund_compensation_method">();
}

Datacore::TDoubleProperty* TRRInvoice::GetFundNetPercentProperty() const
{
    return &m_rrData->Prop<"fund_net_percent">();
}

Datacore::TCurrencyProperty* TRRInvoice::GetFundPerUnitRateProperty() const
{
    return &m_rrData->Prop<"fund_per_unit_rate">();
}

Datacore::TBooleanProperty* TRRInvoice::GetApproximateFundAmountProperty() const
{
    return &m_rrData->Prop<"approximate_fund_amount">();
}

void TRRInvoice::FillGoodsReceivedNote(TGoodsReceivedNote& note) const
{
    note.GetIssuer()->AssignValuesDeep(*GetIssuer(), false);
    note.GetRecipient()->AssignValuesDeep(*GetRecipient(), false);
    note.Header<"base_currency">().SetValue(Header<"base_currency">().GetValue());
    const bool anySelected = GetRecords() != nullptr && GetRecords()->CountSelectedNotDeleted() > 0;
    if (note.GetRecords() != nullptr)
        ForEachActiveRow(GetRecords(), [&](Datacore::TBasicDataObject& row) {
            // With one of three rows selected only that row is copied; with none selected all
            // three are. A row with stock item 0 is left out either way, even if selected.
            if ((anySelected && !row.IsSelected()) || RowStockItemId(row) == 0)
                return;
            AppendRowCopy(*note.GetRecords(), row);
        });
    if (note.GetNoteData() != nullptr)
        note.GetNoteData()->Prop<"include_purchase_prices">().SetValue(true);
    // Called last, so the hook gets the note with its parties, rows and price setting in place.
    NotifyDerivedDocument(*this, note);
}

} // namespace Gxdataspace
