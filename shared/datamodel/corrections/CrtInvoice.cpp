/*
 * Computes a correcting invoice's totals, payer and payee from its items' differences, and keeps
 * its tax settings and corrected parties consistent. Totals pass through FromItems, which asks
 * CountsItems whether the item amounts apply at all. Changes of tax regime go through
 * EnterGrossMode or SwitchToGrossMode, so that stored sides are completed before the mode changes.
 * The party methods come in two sets, chosen by IsRrCorrection, because an RR correction swaps the
 * seller's and purchaser's roles.
 */
#include "shared/datamodel/corrections/CrtInvoice.h"

#include "shared/datamodel/corrections/CorrectedParties.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/products/Product.h"

namespace Gxdataspace {

using Velmocommons::Currency;
using TItems = TCrtInvoiceRecordsList;

// The base is always built with light false, so a light correcting invoice only goes without
// crt_invoice_data and therefore without items.
TCrtInvoice::TCrtInvoice(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                         bool referential)
    : TTableDataObject(owner, linkColumn, false, referential)
{
    if (!light)
        m_crtInvoiceData = new TCrtInvoiceData(this, ColumnId<"crt_invoice_data">());
    m_typeId = TypeId;
    // The kind is stored before further changes are handled, since KeepKind answers a foreign kind
    // by putting back the current value: with 5 stored, a proposed 3 becomes 5 again.
    Header<"document_type">().SetValue(Kind);
    Header<"document_type">().onChanging =
        Datacore::TChangeHandler<std::uint32_t>::Bind<&TCrtInvoice::KeepKind<Kind>>(*this);
    // Needs m_crtInvoiceData to be set already, as GetRecords reads through it; a light invoice
    // gets null here.
    m_records = GetRecords();
}

TCrtInvoiceRecordsList* TCrtInvoice::GetRecords() const
{
    return m_crtInvoiceData == nullptr ? nullptr : m_crtInvoiceData->GetRecords();
}

bool TCrtInvoice::CountsItems() const
{
    // The records check also guards CrtData, which dereferences the own level; without that level
    // there are no records and the flag is not read.
    return GetRecords() != nullptr && CrtData<"adjust_records">().GetValue();
}

// Adds its own bits to those of the base class. A correction with no number and an incomplete item
// gains 0x40 and 0x80, together 0xC0.
std::uint32_t TCrtInvoice::GetMissingDataFlags() const
{
    std::uint32_t flags = TCrtDocument::GetMissingDataFlags();
    // Either identifier is enough: the number counts as missing only when both the serial number
    // and the KSeF number are blank.
    if (Corrected<"ci_serial_no">().IsBlank() && Corrected<"ci_ksef_no">().IsBlank())
        flags |= MissingCorrectedNumber;
    if (!HasNameAndAddress(*GetIssuer()))
        flags |= MissingIssuerData;
    const TCustomer& recipient = *GetRecipient();
    const bool simplified = InvoiceData<"simplified">().GetValue();
    // A simplified invoice may name its recipient by NIP alone; any other needs the name and
    // address.
    if (!HasNameAndAddress(recipient) && (!simplified || recipient.Prop<"nip">().IsBlank()))
        flags |= MissingRecipientData;
    if (GetRecords() != nullptr && !GetRecords()->AreAllRecordsComplete())
        flags |= MissingItemData;
    return flags;
}

Currency TCrtInvoice::GetNetTotal() const
{
    return FromItems([](const TItems& items) { return items.GetNetDifferenceTotal(); });
}

Currency TCrtInvoice::GetVatTotal() const
{
    return FromItems([](const TItems& items) { return items.GetVatDifferenceTotal(); });
}

Currency TCrtInvoice::GetGrossTotal() const
{
    return FromItems([](const TItems& items) { return items.GetGrossDifferenceTotal(); });
}

Currency TCrtInvoice::GetConvertedNetTotal() const
{
    return FromItems([](const TItems& items) { return items.GetConvertedNetDifferenceTotal(); });
}

Currency TCrtInvoice::GetConvertedVatTotal() const
{
    return FromItems([](const TItems& items) { return items.GetConvertedVatDifferenceTotal(); });
}

Currency TCrtInvoice::GetConvertedGrossTotal() const
{
    return FromItems([](const TItems& items) { return items.GetConvertedGrossDifferenceTotal(); });
}

// The before totals pass the same gate as the differences, so a data-only correction reports 0
// here even though its items have before amounts.
Currency TCrtInvoice::GetNetBeforeTotal() const
{
    return FromItems([](const TItems& items) { return items.GetNetBeforeTotal(); });
}

Currency TCrtInvoice::GetVatBeforeTotal() const
{
    return FromItems([](const TItems& items) { return items.GetVatBeforeTotal(); });
}

Currency TCrtInvoice::GetGrossBeforeTotal() const
{
    return FromItems([](const TItems& items) { return items.GetGrossBeforeTotal(); });
}

Currency TCrtInvoice::GetNetTotalForRate(double rate) const
{
    return FromItems([rate](const TItems& items) { return items.GetNetDifferenceForRate(rate); });
}

Currency TCrtInvoice::GetVatTotalForRate(double rate) const
{
    return FromItems([rate](const TItems& items) { return items.GetVatDifferenceForRate(rate); });
}

Currency TCrtInvoice::GetGrossTotalForRate(double rate) const
{
    return FromItems([rate](const TItems& items) { return items.GetGrossDifferenceForRate(rate); });
}

Currency TCrtInvoice::GetConvertedNetTotalForRate(double rate) const
{
    return FromItems([rate](const TItems& items) { return items.GetConvertedNetDifferenceForRate(rate); });
}

Currency TCrtInvoice::GetConvertedVatTotalForRate(double rate) const
{
    return FromItems([rate](const TItems& items) { return items.GetConvertedVatDifferenceForRate(rate); });
}

Currency TCrtInvoice::GetConvertedGrossTotalForRate(double rate) const
{
    return FromItems([rate](const TItems& items) { return items.GetConvertedGrossDifferenceForRate(rate); });
}

TRateTotalsTable TCrtInvoice::GetTotalsByRate(bool converted) const
{
    if (GetRecords() == nullptr)
        return {};
    TRateTotalsTable table = GetRecords()->DifferencesByRate(converted);
    // The rates stay when the correction corrects data only; their amounts are nought then.
    if (!CountsItems()) {
        // Both the plain and the converted amounts are cleared in each row, then the table's
        // total, so rows and total still agree.
        for (TRateTotalsRow& row : table.rows)
            row.totals = row.converted = TLineAmounts();
        table.total = TLineAmounts();
    }
    return table;
}

// Strictly greater than zero: an unchanged gross, which includes every data-only correction,
// counts as not increasing.
bool TCrtInvoice::GrossIncreases() const
{
    return GetGrossTotal() > Currency();
}

// The two conditions are combined by inequality. Ordinary correction: growth makes the recipient
// pay, otherwise the issuer. RR correction: growth gives true != true, which is false, so the
// issuer pays, and a decrease makes the recipient pay.
TCustomer* TCrtInvoice::GetPayer() const
{
    return GrossIncreases() != IsRrCorrection() ? GetRecipient() : GetIssuer();
}

// Must keep the same condition as GetPayer with the results swapped, or one party could be both
// payer and payee.
TCustomer* TCrtInvoice::GetPayee() const
{
    return GrossIncreases() != IsRrCorrection() ? GetIssuer() : GetRecipient();
}

Currency TCrtInvoice::GetSignedConvertedAmountDue() const
{
    const Currency amount = GetConvertedAmountDue();
    // An amount due of 100.00 is returned as -100.00 in an RR correction and unchanged in any
    // other.
    return IsRrCorrection() ? -amount : amount;
}

Currency TCrtInvoice::GetSignedAmountDue() const
{
    const Currency amount = GetAmountDue();
    return IsRrCorrection() ? -amount : amount;
}

int TCrtInvoice::GetVatRateCount() const
{
    return GetRecords() == nullptr ? 0 : GetRecords()->GetVatRateCount();
}

double TCrtInvoice::GetVatRate(int index) const
{
    return GetRecords() == nullptr ? 0.0 : GetRecords()->GetVatRate(index);
}

Velmocommons::TDateTime TCrtInvoice::GetPaymentDueDate() const
{
    return Header<"date_of_issue">().GetValue();
}

void TCrtInvoice::ListProductNames(std::vector<std::string>& names, bool unique) const
{
    // Cleared before the records check, so a light invoice returns an empty list and not the
    // caller's old names.
    names.clear();
    if (GetRecords() != nullptr)
        ListRecordNames(*GetRecords(), names, unique);
}

void TCrtInvoice::EnterGrossMode()
{
    // Decided before the mode is overwritten, because the answer is needed again after the change.
    const bool fromNet = InvoiceData<"calculation_mode">().GetValue() ==
                             static_cast<unsigned>(TCalculationMode::FromNetPerRate) &&
                         GetRecords() != nullptr;
    // The before sides are prepared while mode 1 is still set; the recalculation after the change
    // then runs under mode 2. Swapping these steps would prepare the sides under the wrong mode.
    if (fromNet)
        GetRecords()->PrepareBeforeSidesForGrossMode();
    InvoiceData<"calculation_mode">().SetValue(static_cast<unsigned>(TCalculationMode::FromGrossPerRate));
    if (fromNet)
        GetRecords()->RecalculateAll();
}

void TCrtInvoice::SwitchToGrossMode()
{
    // In mode 2 already, the items keep whatever calculation basis each of them has.
    if (InvoiceData<"calculation_mode">().GetValue() ==
        static_cast<unsigned>(TCalculationMode::FromGrossPerRate))
        return;
    EnterGrossMode();
    if (GetRecords() != nullptr)
        GetRecords()->SetCalcByForAll(CalcByGross);
}

bool TCrtInvoice::SetSimplified()
{
    // The base class may refuse; the items are then left as they were.
    if (!TCrtDocument::SetSimplified())
        return false;
    SwitchToGrossMode();
    return true;
}

void TCrtInvoice::AlignCorrectedSaleDate()
{
    if (InvoiceData<"legacy_exempted_dates">().GetValue() && GetCrtDocumentData() != nullptr)
        Corrected<"ci_date_of_sale">().SetValue(Corrected<"ci_date_of_issue">().GetValue());
}

bool TCrtInvoice::SetExempted()
{
    if (!DocumentTypeAllowsExemption(Header<"document_type">().GetValue()))
        return false;
    InvoiceData<"exempted">().SetValue(true);
    AlignCorrectedSaleDate();
    InvoiceData<"reverse_charge">().SetValue(false);
    m_exemptedRates.Clear();
    if (GetRecords() != nullptr)
        GetRecords()->ForEachActiveRecord([this](TCrtRecordBase& item) {
            if (item.GetAfter() == nullptr || item.GetAfter()->GetProduct() == nullptr)
                return;
            // The rate has to be remembered before the next line overwrites it, or ClearExempted
            // would have nothing to restore.
            m_exemptedRates.Remember(*item.GetAfter()->GetProduct());
            item.GetAfter()->GetProduct()->Prop<"tax_rate">().SetValue(VatRateExempt);
        });
    SwitchToGrossMode();
    return true;
}

bool TCrtInvoice::ClearExempted()
{
    InvoiceData<"exempted">().SetValue(false);
    AlignCorrectedSaleDate();
    if (GetRecords() != nullptr)
        GetRecords()->ForEachActiveRecord([this](TCrtRecordBase& item) {
            if (item.GetAfter() == nullptr || item.GetAfter()->GetProduct() == nullptr)
                return;
            // Only items for which Restore reports true are recomputed; the others keep their
            // amounts.
            if (m_exemptedRates.Restore(*item.GetAfter()->GetProduct(), false))
                item.GetAfter()->Recalculate();
        });
    m_exemptedRates.Clear();
    return true;
}

bool TCrtInvoice::HasRecordsWithOtherVatRate() const
{
    if (!HasDocumentVatRate() || GetRecords() == nullptr)
        return false;
    const double documentRate = GetDocumentVatRate();
    bool other = false;
    GetRecords()->ForEachActiveRecord([&](const TCrtRecordBase& item) {
        // Only the after side is compared, and exactly; a before rate that differs from the
        // document's does not count.
        other = other || item.GetCorrectionItem().after.rate != documentRate;
    });
    return other;
}

// Rebuilds the mask from nothing, so groups of removed items disappear. Products with masks 1 and
// 4 give 5; a document kind without product groups stores 0. The legacy flag leaves the stored
// value alone.
void TCrtInvoice::UpdateProductGroupsFromRecords()
{
    if (InvoiceData<"legacy_product_groups">().GetValue())
        return;
    std::uint32_t groups = 0;
    if (GetRecords() != nullptr &&
        DocumentTypeHasProceduresAndProductGroups(Header<"document_type">().GetValue()))
        GetRecords()->ForEachActiveRecord([&](const TCrtRecordBase& item) {
            if (item.GetAfter() != nullptr && item.GetAfter()->GetProduct() != nullptr)
                groups |= item.GetAfter()->GetProduct()->Prop<"groups">().GetValue();
        });
    InvoiceData<"product_groups">().SetValue(groups);
}

// In the legacy layout the caller receives the live issuer, not a copy, so writing to the result
// changes the correction's own party.
TCustomer* TCrtInvoice::GetCorrectedSeller() const
{
    if (m_crtInvoiceData != nullptr && CrtData<"legacy_layout">().GetValue())
        return GetIssuer();
    return TCrtDocument::GetCorrectedSeller();
}

TCustomer* TCrtInvoice::GetCorrectedPurchaser() const
{
    if (m_crtInvoiceData != nullptr && CrtData<"legacy_layout">().GetValue())
        return GetRecipient();
    return TCrtDocument::GetCorrectedPurchaser();
}

void TCrtInvoice::CopyPartyIdentity(const TCustomer& from, TCustomer& to) const
{
    // The namespace qualifier is needed: the unqualified name would find this member and call it
    // without end.
    Gxdataspace::CopyPartyIdentity(from, to);
}

void TCrtInvoice::ResetCorrectedSeller()
{
    if (IsRrCorrection())
        return;
    CopyPartyColumns(*GetIssuer(), *GetCorrectedSeller(), {"name", "address", "country", "nip", "gln"});
    // The parties now match, so the correction no longer claims to change the issuer.
    CrtData<"adjust_issuer">().SetValue(false);
}

// What is copied depends on the simplified flag: then only the NIP and its type carry over, name,
// address, GLN and country are emptied and additional purchasers dropped. Otherwise the full
// identity and the additional purchasers follow the recipient.
void TCrtInvoice::ResetCorrectedPurchaser()
{
    if (IsRrCorrection())
        return;
    TCustomer& recipient = *GetRecipient();
    TCustomer& purchaser = *GetCorrectedPurchaser();
    const bool simplified = InvoiceData<"simplified">().GetValue();
    if (simplified) {
        purchaser.Prop<"name">().SetValue("");
        purchaser.Prop<"address">().SetValue("");
        purchaser.Prop<"gln">().SetValue("");
        purchaser.Prop<"country">().SetValue(0);
    } else {
        CopyPartyColumns(recipient, purchaser, {"name", "address", "country", "gln"});
    }
    CopyPartyColumns(recipient, purchaser, {"nip", "nip_type"});
    // The main purchaser gets the same id on both sides, so the recipient and its corrected copy
    // correspond.
    recipient.Prop<"purchaser_id">().SetValue("0");
    purchaser.Prop<"purchaser_id">().SetValue("0");
    if (simplified) {
        if (purchaser.GetThirdParties() != nullptr)
            purchaser.GetThirdParties()->MarkAllDeletedOrRemove();
    } else {
        CopyAdditionalPurchasers(recipient, purchaser);
    }
    CrtData<"adjust_recipient">().SetValue(false);
}

void TCrtInvoice::SyncAdditionalPurchasers()
{
    if (!IsRrCorrection())
        Gxdataspace::SyncAdditionalPurchasers(*GetRecipient(), *GetCorrectedPurchaser());
}

void TCrtInvoice::ResetRRCorrectedSeller()
{
    if (!IsRrCorrection())
        return;
    CopyPartyColumns(*GetRecipient(), *GetCorrectedSeller(),
                     {"name", "address", "country", "nip", "pesel", "gln"});
    // The flag belongs to the current party that was the source: here the seller comes from the
    // recipient, so adjust_recipient is cleared, not adjust_issuer.
    CrtData<"adjust_recipient">().SetValue(false);
}

void TCrtInvoice::ResetRRCorrectedPurchaser()
{
    if (!IsRrCorrection())
        return;
    CopyPartyColumns(*GetIssuer(), *GetCorrectedPurchaser(), {"name", "address", "country", "nip", "gln"});
    CrtData<"adjust_issuer">().SetValue(false);
}

namespace {

// Name, address and NIP filled and a country chosen.
bool IsIdentifiedParty(const TCustomer& party)
{
    // Stricter than HasNameAndAddress alone; both checks that use it concern the issuer, who is
    // the seller or, in an RR correction, the purchaser.
    return HasNameAndAddress(party) && !party.Prop<"nip">().IsBlank() &&
           party.Prop<"country">().GetValue() != 0;
}

} // namespace

bool TCrtInvoice::CanResetCorrectedSeller() const
{
    return !IsRrCorrection() && IsIdentifiedParty(*GetIssuer());
}

bool TCrtInvoice::CanResetCorrectedPurchaser() const
{
    if (IsRrCorrection())
        return false;
    // Mirrors ResetCorrectedPurchaser, which takes only the NIP data from a simplified invoice's
    // recipient, so a name is not demanded.
    if (InvoiceData<"simplified">().GetValue())
        return !GetRecipient()->Prop<"nip">().IsBlank();
    return HasNameAndAddress(*GetRecipient());
}

bool TCrtInvoice::CanResetRRCorrectedSeller() const
{
    return IsRrCorrection() && HasNameAndAddress(*GetRecipient());
}

bool TCrtInvoice::CanResetRRCorrectedPurchaser() const
{
    return IsRrCorrection() && IsIdentifiedParty(*GetIssuer());
}

void TCrtInvoice::ResetForRRCorrection()
{
    InvoiceData<"scope">().SetValue(0);
    InvoiceData<"territoriality">().SetValue(0);
    // The list holds pointers to the columns, so the loop writes to the invoice data itself; a
    // flag added here must have the same column type as the rest.
    for (auto* flag : {&InvoiceData<"taxated_by_customer">(), &InvoiceData<"oss">(), &InvoiceData<"isg">(),
                       &InvoiceData<"reverse_charge">(), &InvoiceData<"simplified">(),
                       &InvoiceData<"exempted">(), &InvoiceData<"split_payment">(), &InvoiceData<"tp">(),
                       &InvoiceData<"fp">(), &InvoiceData<"excise_refund">()})
        flag->SetValue(false);
    InvoiceData<"procedures">().SetValue(0);
    InvoiceData<"product_groups">().SetValue(0);
    Header<"base_currency">().SetValue(HomeCurrency);
    Header<"recalc_between_currencies">().SetValue(false);
    Header<"language">().SetValue(0);
    Header<"language_2">().SetValue(0);
    Header<"use_language_2">().SetValue(false);
}

void TCrtInvoice::ResetForMarginCorrection()
{
    // Uses EnterGrossMode directly, so the items' own calculation basis is not forced to gross as
    // SwitchToGrossMode would do. Unlike the RR reset, this one leaves scope, procedures, product
    // groups, currency and languages untouched.
    EnterGrossMode();
    InvoiceData<"territoriality">().SetValue(0);
    for (auto* flag :
         {&InvoiceData<"taxated_by_customer">(), &InvoiceData<"oss">(), &InvoiceData<"isg">(),
          &InvoiceData<"reverse_charge">(), &InvoiceData<"simplified">(), &InvoiceData<"exempted">(),
          &InvoiceData<"split_payment">(), &InvoiceData<"excise_refund">()})
        flag->SetValue(false);
}

} // namespace Gxdataspace
