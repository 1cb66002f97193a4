/*
 * Answers the questions about an invoice that need its header columns and linked lists but not its
 * priced rows. Totals and per-rate amounts are virtual and zero here; amounts due, the largest
 * total and the rate table are built by calling them, so overriding a total changes those results
 * too. Flags such as exemption, scope and document type steer the VAT rate, the advance lists, the
 * KSeF type and the annotations. Corrections and duplicates copy values first and then reset what
 * must not carry over. The KSeF links combine the invoice's own columns with one set of endpoints
 * shared by the whole process, which has to be set before links are requested.
 */
#include "shared/datamodel/documents/BasicInvoice.h"

#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/InvoiceCorrectionTarget.h"
#include "shared/datamodel/documents/OtherCurrencyAmount.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/datamodel/helpers/TaxBitSets.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Gxdataspace {

namespace {

using Velmocommons::Currency;

// The kinds are kept as plain codes because the document_type column holds a number, and as
// constant expressions because some of them serve as case labels in the switches below.
constexpr std::uint32_t KindKp = Protocol::Code(Protocol::TDocumentKind::IncomingPaymentReceipt);
constexpr std::uint32_t KindKw = Protocol::Code(Protocol::TDocumentKind::OutgoingPaymentReceipt);
constexpr std::uint32_t KindRemittanceForm = Protocol::Code(Protocol::TDocumentKind::RemittanceForm);
constexpr std::uint32_t KindCorrectionInvoice = Protocol::Code(Protocol::TDocumentKind::CorrectingInvoice);
constexpr std::uint32_t KindMarginInvoice = Protocol::Code(Protocol::TDocumentKind::Margin);
// Compared with the type id of the owning object in IsCycleInvoice; it is a type id and not a
// document kind.
constexpr std::uint16_t InvoiceCycleTypeId = 69;
// The related-party (TP) bit of the JPK procedures.
constexpr std::uint32_t ProcedureTP = 0x0004;
// The settlement's signed amount.
constexpr unsigned SettlementAmountColumn = 2682;
// Territoriality codes.
constexpr std::uint32_t IntraCommunity = 1;
// Together with IntraCommunity these are the only territoriality values that give the document a
// rate of its own; with any other value only exemption or reverse charge can do so.
constexpr std::uint32_t Export = 2;
// Order specification and invoice chain modes.
constexpr std::uint32_t ListModeManual = 2;
// The mode has more than two states: a value that is neither manual nor off still lets
// HasOrderSpecification and HasInvoiceChain answer true, yet does not protect the rows from the
// Drop methods.
constexpr std::uint32_t ListModeOff = 3;

TKsefQrEndpoints& KsefQrEndpoints()
{
    // A function-local static is built on the first call, so the endpoints exist even when another
    // static initializer asks for them. The returned reference is what SetKsefQrEndpoints writes
    // through, so a change reaches the links of all invoices.
    static TKsefQrEndpoints endpoints;
    return endpoints;
}

// The common gate of the order specification and the invoice chain: with any other scope neither
// list counts, whatever its mode or rows.
bool IsAdvanceOrFinal(std::uint32_t scope)
{
    return scope == TBasicInvoice::ScopeAdvance || scope == TBasicInvoice::ScopeFinal;
}

Currency SettlementAmount(const Datacore::TBasicDataObject& settlement)
{
    // The cast yields null both for a missing column and for a column of another type, so such a
    // settlement adds zero instead of failing.
    const auto* amount = dynamic_cast<const Datacore::TCurrencyProperty*>(
        settlement.FindProperty(SettlementAmountColumn));
    return amount == nullptr ? Currency() : amount->GetValue();
}

// A settlement is in the document currency; converted like the rest of the document.
Currency ConvertedSettlementAmount(Currency amount, const TBasicDocument& document)
{
    // Without header data there is no currency information to convert by, so the amount passes
    // through unchanged.
    const TBasicDocumentData* header = document.GetBasicDocumentData();
    return header == nullptr ? amount : AmountInOtherCurrency(amount, *header);
}

// Converts each settlement before adding it, so the result is a sum of converted amounts and not
// the conversion of a sum. Rows marked deleted are passed over, and the signs of the amounts are
// kept.
template <typename Convert> Currency SettlementsTotal(const TSettlementsList* settlements, Convert convert)
{
    Currency total;
    ForEachActiveRow(settlements, [&](Datacore::TBasicDataObject& settlement) {
        total = Velmocommons::MoneySum(total, convert(SettlementAmount(settlement)));
    });
    return total;
}

// Returns the first item in list order that is not deleted and has the wanted kind; kind 0 accepts
// an item of any class. With a deleted KP, a KW and a live KP in the list, asking for KP returns
// the third item.
Datacore::TBasicDataObject* FirstActive(const Datacore::TBasicObjectList* list, std::uint32_t kind)
{
    if (list == nullptr)
        return nullptr;
    for (int i = 0; i < list->GetItemCount(); ++i) {
        // A typed list answers null for an item of another class.
        Datacore::TBasicDataObject* item = list->GetItem(i);
        if (item == nullptr || !item->IsNotDeleted())
            continue;
        // The header data is tested before the document type is read, because reading a header
        // column of a light document raises ELightDocument.
        const auto* document = dynamic_cast<const TBasicDocument*>(item);
        if (kind == 0 || (document != nullptr && document->GetBasicDocumentData() != nullptr &&
                          document->Header<"document_type">().GetValue() == kind))
            return item;
    }
    return nullptr;
}

} // namespace

TBasicInvoice::TBasicInvoice(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                             bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    // Set before the early return, so that a light invoice also reports its type.
    m_typeId = TypeId;
    if (light)
        return;
    // The pricing pointers below refer to columns inside this object, so it has to be created
    // first, and they stay valid only as long as it lives.
    m_invoiceData = new TBasicInvoiceData(this, ColumnId<"basic_invoice_data">());
    m_priceList = &m_invoiceData->Prop<"price_list">();
    m_priceListRelation = &m_invoiceData->Prop<"price_list_relation">();
    m_discountType = &m_invoiceData->Prop<"discount_type">();
    m_discount = &m_invoiceData->Prop<"discount">();
    m_calculationMode = &m_invoiceData->Prop<"calculation_mode">();
}

// The zero totals here and below are neutral starting values: with no override, the amount due is
// just the sum of the settlements.
Currency TBasicInvoice::GetNetTotal() const
{
    return {};
}

Currency TBasicInvoice::GetVatTotal() const
{
    return {};
}

Currency TBasicInvoice::GetGrossTotal() const
{
    return {};
}

Currency TBasicInvoice::GetConvertedNetTotal() const
{
    return {};
}

Currency TBasicInvoice::GetConvertedVatTotal() const
{
    return {};
}

Currency TBasicInvoice::GetConvertedGrossTotal() const
{
    return {};
}

TCustomer* TBasicInvoice::GetPayer() const
{
    return GetRecipient();
}

TCustomer* TBasicInvoice::GetPayee() const
{
    return GetIssuer();
}

Currency TBasicInvoice::GetAmountDue() const
{
    // Settlements carry their own sign and are added, never subtracted: a gross total of 100.00
    // with settlements of -30.00 and 5.00 leaves 75.00 due.
    return Velmocommons::MoneySum(GetGrossTotal(), SettlementsTotal(GetSettlements(), [](Currency a) { return a; }));
}

Currency TBasicInvoice::GetConvertedAmountDue() const
{
    // Only the settlements are converted here; the gross total comes already converted from its
    // own getter, and converting it again would apply the rate twice.
    const Currency settlements = SettlementsTotal(
        GetSettlements(), [this](Currency amount) { return ConvertedSettlementAmount(amount, *this); });
    return Velmocommons::MoneySum(GetConvertedGrossTotal(), settlements);
}

Currency TBasicInvoice::GetSignedConvertedAmountDue() const
{
    // The signed getters hand over to the unsigned ones, and GetPaymentsAmountDue to
    // GetSignedAmountDue. An override at one step therefore changes the steps built on it, and a
    // class that only needs another sign can override just the signed getters.
    return GetConvertedAmountDue();
}

Currency TBasicInvoice::GetSignedAmountDue() const
{
    return GetAmountDue();
}

Currency TBasicInvoice::GetPaymentsAmountDue() const
{
    return GetSignedAmountDue();
}

int TBasicInvoice::GetVatRateCount() const
{
    // A count of zero makes UsesVatRate answer false and leaves GetTotalsByRate with no rate rows.
    // An override must come with a GetVatRate that accepts the indexes 0 to count - 1.
    return 0;
}

double TBasicInvoice::GetVatRate(int) const
{
    return 0.0;
}

Currency TBasicInvoice::GetLargestTotal() const
{
    // The comparison uses signed values and not magnitudes: totals of -100.00, -23.00 and -123.00
    // give -23.00.
    Currency largest = std::max({GetNetTotal(), GetVatTotal(), GetGrossTotal()});
    if (IsRecalculatedBetweenCurrencies())
        largest = std::max({largest, GetConvertedNetTotal(), GetConvertedVatTotal(), GetConvertedGrossTotal()});
    return largest;
}

TPaymentReceiptsList* TBasicInvoice::GetPaymentReceipts() const
{
    return m_invoiceData->GetPaymentReceipts();
}

TRemittanceFormsList* TBasicInvoice::GetRemittanceForms() const
{
    return m_invoiceData->GetRemittanceForms();
}

Datacore::TBasicDataObject* TBasicInvoice::GetFirstRemittanceForm() const
{
    // Kind 0 switches the document type test off, so the first form that is not deleted is taken
    // as it is.
    return FirstActive(GetRemittanceForms(), 0);
}

Datacore::TBasicDataObject* TBasicInvoice::GetFirstKp() const
{
    return FirstActive(GetPaymentReceipts(), KindKp);
}

Datacore::TBasicDataObject* TBasicInvoice::GetFirstKw() const
{
    return FirstActive(GetPaymentReceipts(), KindKw);
}

TInvoicePaymentsList* TBasicInvoice::GetPayments() const
{
    return m_invoiceData->GetPayments();
}

TOrderSpecificationItemsList* TBasicInvoice::GetOrderSpecificationItems() const
{
    return m_invoiceData->GetOrderSpecificationItems();
}

TInvoiceChainItemsList* TBasicInvoice::GetInvoiceChainItems() const
{
    return m_invoiceData->GetInvoiceChainItems();
}

TKsefAdditionalDescriptionsList* TBasicInvoice::GetKsefAdditionalDescriptions() const
{
    return m_invoiceData->GetKsefAdditionalDescriptions();
}

TSettlementsList* TBasicInvoice::GetSettlements() const
{
    return m_invoiceData->GetSettlements();
}

void TBasicInvoice::CopyToCorrection(TBasicInvoice& correction, bool issuedBySeller)
{
    // The corrected number and date are passed on only if the correction's class implements the
    // target interface; for other classes this step is skipped and the rest of the copy still
    // runs.
    if (auto* target = dynamic_cast<TInvoiceCorrectionTarget*>(&correction))
        target->SetCorrectedNumber(Header<"serial_no">().GetValue(), Header<"date_of_issue">().GetValue());
    correction.InvoiceData<"reverse_charge">().SetValue(false);
    correction.InvoiceData<"split_payment">().SetValue(false);
    correction.InvoiceData<"exempted">().SetValue(InvoiceData<"exempted">().GetValue());
    correction.InvoiceData<"legacy_exempted_dates">().SetValue(InvoiceData<"legacy_exempted_dates">().GetValue());
    // Scope 0 is neither advance nor final, so the correction starts without the down-payment
    // behaviour, even when this invoice is a down payment. A caller that needs the scope has to
    // set it after this call.
    correction.InvoiceData<"scope">().SetValue(0);
    correction.InvoiceData<"order_id">().SetValue(InvoiceData<"order_id">().GetValue());
    // The correction must already have a recipient, and the party copied from must exist too,
    // since both are dereferenced without a test.
    TCustomer& recipient = *correction.GetRecipient();
    recipient.AssignValuesDeep(issuedBySeller ? *GetRecipient() : *GetIssuer(), false);
    // Has to follow the deep copy, so that it acts on the third parties as they stand afterwards
    // and the copy cannot undo it.
    if (recipient.GetThirdParties() != nullptr)
        recipient.GetThirdParties()->ClearUse();
}

// The order of the tests is the rule of precedence: exemption beats reverse charge, and both beat
// territoriality. An exempted export invoice gives -1 and not its export rate. Reverse charge also
// answers -3, so that value alone does not show whether the document has a regime of its own;
// HasDocumentVatRate does.
double TBasicInvoice::GetDocumentVatRate() const
{
    const std::uint32_t territoriality = InvoiceData<"territoriality">().GetValue();
    if (InvoiceData<"exempted">().GetValue())
        return VatRateExempt;
    if (InvoiceData<"reverse_charge">().GetValue())
        return VatRateUndefined;
    // Within the intra-community case isg wins over taxated_by_customer, and the stored EU rate
    // applies only without oss. With oss alone set, control falls through to -3 and the rows keep
    // their rates.
    if (territoriality == IntraCommunity) {
        if (InvoiceData<"isg">().GetValue())
            return 0.0;
        if (InvoiceData<"taxated_by_customer">().GetValue())
            return VatRateNotApplicable;
        if (!InvoiceData<"oss">().GetValue())
            return InvoiceData<"eu_transaction_rate">().GetValue();
    }
    if (territoriality == Export)
        return InvoiceData<"export_transaction_rate">().GetValue();
    return VatRateUndefined;
}

// Collects the columns that the link builders read into a plain value, so that those builders do
// not depend on the invoice class. ResetKsefState and ClearKsefData reset each column read here; a
// new one belongs in both.
TKsefLinkData TBasicInvoice::KsefLinkData() const
{
    TKsefLinkData data;
    data.mode = KsefMode();
    data.status = KsefStatus();
    data.offline = InvoiceData<"ksef_offline">().GetValue();
    data.sellerNip = InvoiceData<"ksef_seller_nip">().GetValue();
    data.dateOfIssue = InvoiceData<"ksef_date_of_issue">().GetValue();
    data.invoiceHash = InvoiceData<"ksef_invoice_hash">().GetValue();
    data.offlineOriginalHash = InvoiceData<"ksef_offline_original_hash">().GetValue();
    data.offlineLink2Sign = InvoiceData<"ksef_offline_link2_sign">().GetValue();
    data.cert2SerialNo = InvoiceData<"ksef_cert2_serial_no">().GetValue();
    data.contextType = InvoiceData<"ksef_context_type">().GetValue();
    data.contextId = InvoiceData<"ksef_context_id">().GetValue();
    return data;
}

std::string TBasicInvoice::GetKsefInvoiceQrLink() const
{
    // The namespace qualification is required: unqualified, the name would find this member
    // function, which takes no arguments, and the call would not compile. The same holds for the
    // two links below.
    return Gxdataspace::GetKsefInvoiceQrLink(KsefLinkData(), KsefQrEndpoints());
}

std::string TBasicInvoice::GetKsefOfflineQrLink() const
{
    return Gxdataspace::GetKsefOfflineQrLink(KsefLinkData(), KsefQrEndpoints());
}

std::string TBasicInvoice::GetKsefCertificateQrLink() const
{
    return Gxdataspace::GetKsefCertificateQrLink(KsefLinkData(), KsefQrEndpoints());
}

void TBasicInvoice::SetKsefQrEndpoints(TKsefQrEndpoints endpoints)
{
    KsefQrEndpoints() = std::move(endpoints);
}

void TBasicInvoice::MakeDuplicate(const TBasicInvoice& source)
{
    // Type ids must be equal, so a source of a derived class with its own id is refused as well.
    // The refusal is silent and leaves this invoice unchanged.
    if (source.GetTypeId() != GetTypeId())
        return;
    // The copy comes first because it would overwrite the duplicate mark, the date and the payment
    // flag set below, and could bring the source's payments back after they were dropped.
    AssignValuesDeep(source, false);
    Header<"duplicate">().SetValue(true);
    Header<"duplicate_date">().SetValue(Velmocommons::Now());
    InvoiceData<"store_payment_information">().SetValue(false);
    GetPayments()->MarkAllDeletedOrRemove();
}

void TBasicInvoice::ListProductNames(std::vector<std::string>&, bool) const {}

void TBasicInvoice::PrepareCorrection(TBasicInvoice& correction, bool issuedBySeller)
{
    // This call is virtual, so the fields that an override copies are also in place before the
    // hook sees the correction.
    CopyToCorrection(correction, issuedBySeller);
    NotifyDerivedDocument(*this, correction);
}

void TBasicInvoice::FillCorrectionDocument(TBasicInvoice&, bool) {}

Currency TBasicInvoice::GetNetTotalForRate(double) const
{
    return {};
}

Currency TBasicInvoice::GetVatTotalForRate(double) const
{
    return {};
}

Currency TBasicInvoice::GetGrossTotalForRate(double) const
{
    return {};
}

Currency TBasicInvoice::GetConvertedNetTotalForRate(double) const
{
    return {};
}

Currency TBasicInvoice::GetConvertedVatTotalForRate(double) const
{
    return {};
}

Currency TBasicInvoice::GetConvertedGrossTotalForRate(double) const
{
    return {};
}

TRateTotalsTable TBasicInvoice::GetTotalsByRate(bool converted) const
{
    // Asks the virtual getters once per rate, so the cost grows with the number of rates times the
    // cost of a getter. The row reference is taken anew in each pass because adding a row can move
    // the earlier ones.
    TRateTotalsTable table;
    const int count = GetVatRateCount();
    for (int i = 0; i < count; ++i) {
        TRateTotalsRow& row = table.rows.emplace_back();
        row.rate = GetVatRate(i);
        row.totals = {GetNetTotalForRate(row.rate), GetVatTotalForRate(row.rate),
                      GetGrossTotalForRate(row.rate)};
        if (converted)
            row.converted = {GetConvertedNetTotalForRate(row.rate), GetConvertedVatTotalForRate(row.rate),
                             GetConvertedGrossTotalForRate(row.rate)};
    }
    // Taken from the document totals and not added up from the rate rows, so the two need not
    // agree to the last cent if an override rounds them differently.
    table.total = {GetNetTotal(), GetVatTotal(), GetGrossTotal()};
    return table;
}

Datacore::TBasicDataObject* TBasicInvoice::AddRemittanceForm()
{
    Datacore::TBasicDataObject* form = GetRemittanceForms()->AddNew();
    if (form != nullptr)
        form->SetInserted(true);
    return form;
}

Datacore::TBasicDataObject* TBasicInvoice::AddPaymentReceipt(std::uint32_t kind)
{
    Datacore::TBasicDataObject* receipt = GetPaymentReceipts()->AddNew();
    if (receipt == nullptr)
        return nullptr;
    // The kind is what GetFirstKp, GetFirstKw and RemovePaymentDocument go by; a receipt without
    // it would be in the list but not be found by them.
    if (auto* document = dynamic_cast<TBasicDocument*>(receipt); document && document->GetBasicDocumentData())
        document->Header<"document_type">().SetValue(kind);
    receipt->SetInserted(true);
    return receipt;
}

Datacore::TBasicDataObject* TBasicInvoice::AddKp()
{
    return AddPaymentReceipt(KindKp);
}

Datacore::TBasicDataObject* TBasicInvoice::AddKw()
{
    return AddPaymentReceipt(KindKw);
}

void TBasicInvoice::RemovePaymentDocument(const TBasicDocument& document)
{
    if (document.GetBasicDocumentData() == nullptr)
        return;
    // The kind selects the list to search. Any document that is not a KP, a KW or a remittance
    // form leaves the list null, and the call ends without effect.
    const std::uint32_t kind = document.Header<"document_type">().GetValue();
    Datacore::TBasicObjectList* list = nullptr;
    if (kind == KindKp || kind == KindKw)
        list = GetPaymentReceipts();
    else if (kind == KindRemittanceForm)
        list = GetRemittanceForms();
    if (list == nullptr)
        return;
    // Compares addresses and not contents, so an equal copy does not match, and a document already
    // marked deleted is left as it is.
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (list->GetItem(i) == &document && document.IsNotDeleted()) {
            list->MarkDeletedOrRemove(list->GetItem(i));
            // Leaves at once because the removal can shorten the list and destroy the item;
            // neither the index nor the document reference may be used after it, here or in the
            // caller.
            return;
        }
}

bool TBasicInvoice::IsCycleInvoice() const
{
    return GetOwner() != nullptr && GetOwner()->GetTypeId() == InvoiceCycleTypeId;
}

bool TBasicInvoice::SetSimplified()
{
    // The kind is checked only when the flag is set. Clearing works for every kind, so a flag can
    // still be taken off after the document type has changed to one that does not allow it.
    if (!DocumentTypeAllowsSimplified(Header<"document_type">().GetValue()))
        return false;
    InvoiceData<"simplified">().SetValue(true);
    return true;
}

bool TBasicInvoice::ClearSimplified()
{
    InvoiceData<"simplified">().SetValue(false);
    return true;
}

bool TBasicInvoice::SetExempted()
{
    if (!DocumentTypeAllowsExemption(Header<"document_type">().GetValue()))
        return false;
    InvoiceData<"exempted">().SetValue(true);
    return true;
}

bool TBasicInvoice::ClearExempted()
{
    InvoiceData<"exempted">().SetValue(false);
    return true;
}

// Scope, mode and kind must all agree. The number of rows plays no part, so a manual list that is
// still empty counts as manual and keeps its mode.
bool TBasicInvoice::UsesManualOrderSpecification() const
{
    return IsAdvanceOrFinal(InvoiceData<"scope">().GetValue()) &&
           InvoiceData<"order_specification_mode">().GetValue() == ListModeManual &&
           DocumentTypeAllowsOrderSpecification(Header<"document_type">().GetValue());
}

bool TBasicInvoice::UsesManualInvoiceChain() const
{
    return IsAdvanceOrFinal(InvoiceData<"scope">().GetValue()) &&
           InvoiceData<"invoice_chain_mode">().GetValue() == ListModeManual &&
           DocumentTypeAllowsInvoiceChain(Header<"document_type">().GetValue());
}

// Brings the list, its mode and its print flag to one consistent off state. An invoice with scope
// 3, mode 2 and a kind that allows the list keeps everything; with scope 0 the same invoice loses
// its rows, and its mode becomes 3. Call it after the scope, mode and kind are final, because
// dropped rows are not rebuilt here.
void TBasicInvoice::DropOrderSpecificationUnlessManual()
{
    if (UsesManualOrderSpecification())
        return;
    GetOrderSpecificationItems()->MarkAllDeletedOrRemove();
    InvoiceData<"order_specification_mode">().SetValue(ListModeOff);
    InvoiceData<"render_order_specification">().SetValue(false);
}

// Follows the same rule as the order specification but is decided by its own mode and kind test,
// so one list can be kept while the other is dropped.
void TBasicInvoice::DropInvoiceChainUnlessManual()
{
    if (UsesManualInvoiceChain())
        return;
    GetInvoiceChainItems()->MarkAllDeletedOrRemove();
    InvoiceData<"invoice_chain_mode">().SetValue(ListModeOff);
    InvoiceData<"render_invoice_chain">().SetValue(false);
}

// Wider than the manual test in its mode and narrower in its rows: any mode but off will do, yet
// at least one row must not be deleted.
bool TBasicInvoice::HasOrderSpecification() const
{
    return IsAdvanceOrFinal(InvoiceData<"scope">().GetValue()) &&
           InvoiceData<"order_specification_mode">().GetValue() != ListModeOff &&
           GetOrderSpecificationItems()->CountNotDeleted() > 0 &&
           DocumentTypeAllowsOrderSpecification(Header<"document_type">().GetValue());
}

bool TBasicInvoice::HasInvoiceChain() const
{
    return IsAdvanceOrFinal(InvoiceData<"scope">().GetValue()) &&
           InvoiceData<"invoice_chain_mode">().GetValue() != ListModeOff &&
           GetInvoiceChainItems()->CountNotDeleted() > 0 &&
           DocumentTypeAllowsInvoiceChain(Header<"document_type">().GetValue());
}

int TBasicInvoice::GetVatCalculationKind(int variant) const
{
    return VatCalculationKind(Header<"document_type">().GetValue(), InvoiceData<"scope">().GetValue(), variant);
}

int TBasicInvoice::GetKsefInvoiceType(int schemaVariant) const
{
    // The codes returned here are the ones KsefInvoiceTypeText turns into names, so both must
    // change together. A correction with scope 3 gives 6, which reads "KOR_ROZ".
    if (schemaVariant != 3)
        return 0;
    const std::uint32_t scope = InvoiceData<"scope">().GetValue();
    switch (Header<"document_type">().GetValue()) {
    case KindCorrectionInvoice:
        return scope == ScopeAdvance ? 5 : scope == ScopeFinal ? 6 : 2;
    case Protocol::Code(Protocol::TDocumentKind::Vat):
    case Protocol::Code(Protocol::TDocumentKind::VatMp):
    case Protocol::Code(Protocol::TDocumentKind::ProForma):
    case KindMarginInvoice:
        // Tested before the scope, so a simplified down payment gives 7 and not 3. A correction
        // does not reach this test, and its simplified flag has no influence.
        if (InvoiceData<"simplified">().GetValue())
            return 7;
        return scope == ScopeAdvance ? 3 : scope == ScopeFinal ? 4 : 1;
    default:
        return 0;
    }
}

std::string TBasicInvoice::GetAnnotationsText() const
{
    const std::uint32_t procedures = InvoiceData<"procedures">().GetValue();
    std::vector<std::string> markers;
    if (InvoiceData<"reverse_charge">().GetValue())
        markers.emplace_back("OO");
    // When the procedures already contain the MPP bit, the marker is left to the procedures text
    // appended at the end, so that it does not appear twice.
    if (InvoiceData<"split_payment">().GetValue() && (procedures & ProcedureMPP) == 0)
        markers.emplace_back("MPP");
    if (InvoiceData<"simplified">().GetValue())
        markers.emplace_back("UPR");
    if (InvoiceData<"exempted">().GetValue())
        markers.emplace_back("ZW");
    if (Header<"document_type">().GetValue() == KindMarginInvoice)
        markers.emplace_back("MARŻA");
    if (std::string text = ProceduresToText(procedures); !text.empty())
        markers.push_back(std::move(text));
    std::string joined;
    // The separator goes in front of a marker only when something precedes it: reverse charge with
    // exemption gives "OO | ZW", and no markers give an empty string.
    for (const std::string& marker : markers)
        joined += (joined.empty() ? "" : " | ") + marker;
    return joined;
}

// Has to mirror the branches of GetDocumentVatRate: true wherever that method picks a regime,
// including reverse charge, where the rate itself is -3. An intra-community invoice with only oss
// set answers false in the same way as a domestic one.
bool TBasicInvoice::HasDocumentVatRate() const
{
    const std::uint32_t territoriality = InvoiceData<"territoriality">().GetValue();
    return InvoiceData<"exempted">().GetValue() || InvoiceData<"reverse_charge">().GetValue() ||
           (territoriality == IntraCommunity &&
            (InvoiceData<"isg">().GetValue() || InvoiceData<"taxated_by_customer">().GetValue() ||
             !InvoiceData<"oss">().GetValue())) ||
           territoriality == Export;
}

bool TBasicInvoice::HasRecordsWithOtherVatRate() const
{
    if (!HasDocumentVatRate())
        return false;
    const double documentRate = GetDocumentVatRate();
    bool other = false;
    // Rows without a product are ignored, and the rates are compared exactly. On a reverse-charge
    // document the rate is -3, so a product at 23 counts as different.
    ForEachActiveRow(m_records, [&](Datacore::TBasicDataObject& row) {
        const TProduct* product = RowProduct(row);
        other = other || (product != nullptr && product->Prop<"tax_rate">().GetValue() != documentRate);
    });
    return other;
}

bool TBasicInvoice::UsesVatRate(double rate) const
{
    // An exact comparison, so the argument should be a value obtained from GetVatRate or one of
    // the rate codes, not the result of a calculation.
    for (int i = 0; i < GetVatRateCount(); ++i)
        if (GetVatRate(i) == rate)
            return true;
    return false;
}

void TBasicInvoice::UpdateProceduresFromRecords()
{
    const std::uint32_t kind = Header<"document_type">().GetValue();
    // Legacy values are left as stored, since recalculating would replace them with what the rows
    // say. Kinds without procedures keep their column unchanged too; it is not zeroed.
    if (InvoiceData<"legacy_procedures">().GetValue() || !DocumentTypeHasProceduresAndProductGroups(kind))
        return;
    // Starts from zero on every call, so the bits of deleted rows disappear. Rows with 0x0001 and
    // 0x0008 and the tp flag give 0x000D. If items of this kind carry no product groups, only tp
    // can contribute.
    std::uint32_t procedures = 0;
    if (DocumentTypeItemsHaveProductGroups(kind))
        ForEachActiveRow(m_records, [&](Datacore::TBasicDataObject& row) { procedures |= RowProcedure(row); });
    if (InvoiceData<"tp">().GetValue())
        procedures |= ProcedureTP;
    InvoiceData<"procedures">().SetValue(procedures);
}

void TBasicInvoice::UpdateProductGroupsFromRecords()
{
    if (InvoiceData<"legacy_product_groups">().GetValue() ||
        !DocumentTypeHasProceduresAndProductGroups(Header<"document_type">().GetValue()))
        return;
    // Joins the group bits of the products in the rows that are not deleted; an invoice without
    // such rows stores 0 and thereby loses its earlier groups.
    std::uint32_t groups = 0;
    ForEachActiveRow(m_records, [&](Datacore::TBasicDataObject& row) {
        if (const TProduct* product = RowProduct(row))
            groups |= product->Prop<"groups">().GetValue();
    });
    InvoiceData<"product_groups">().SetValue(groups);
}

void TBasicInvoice::UpdateProceduresAndProductGroups()
{
    UpdateProceduresFromRecords();
    UpdateProductGroupsFromRecords();
}

// Once a legacy flag is off, the matching Update method no longer returns early. Call this before
// UpdateProceduresAndProductGroups to get values from the rows; on its own it leaves zeros. Values
// not marked legacy are untouched.
void TBasicInvoice::ClearLegacyProceduresAndProductGroups()
{
    if (InvoiceData<"legacy_procedures">().GetValue()) {
        InvoiceData<"legacy_procedures">().SetValue(false);
        InvoiceData<"procedures">().SetValue(0);
    }
    if (InvoiceData<"legacy_product_groups">().GetValue()) {
        InvoiceData<"legacy_product_groups">().SetValue(false);
        InvoiceData<"product_groups">().SetValue(0);
    }
}

void TBasicInvoice::ResetKsefState()
{
    // The status is tested before it is reset, so a second call does nothing. An invoice in any
    // other state keeps its data, including the hashes and the context that its links are built
    // from.
    if (KsefStatus() != Protocol::TKsefStatus::Offline)
        return;
    SetKsefStatus(Protocol::TKsefStatus::None);
    SetKsefMode(Protocol::TKsefMode::None);
    InvoiceData<"ksef_context_type">().SetValue(0);
    InvoiceData<"ksef_offline">().SetValue(false);
    InvoiceData<"ksef_status_creation_time">().Clear();
    InvoiceData<"ksef_status_update_time">().Clear();
    InvoiceData<"ksef_seller_nip">().Clear();
    InvoiceData<"ksef_date_of_issue">().Clear();
    InvoiceData<"ksef_invoice_hash">().Clear();
    InvoiceData<"ksef_cert2_serial_no">().Clear();
    InvoiceData<"ksef_offline_link2_sign">().Clear();
    InvoiceData<"ksef_context_id">().Clear();
    InvoiceData<"ksef_offline_content">().Clear();
    InvoiceData<"ksef_offline_original_hash">().Clear();
}

// Unlike ResetKsefState it has no status test and goes further, also dropping the reference
// numbers, the status code, the invoicing date and the UPO. Calling it on an invoice already sent
// loses these values.
void TBasicInvoice::ClearKsefData()
{
    SetKsefStatus(Protocol::TKsefStatus::None);
    InvoiceData<"ksef_status_code">().SetValue(0);
    SetKsefMode(Protocol::TKsefMode::None);
    InvoiceData<"ksef_context_type">().SetValue(0);
    // The one flag that is reset to true: the state without KSeF data has the drawing of QR codes
    // switched on.
    InvoiceData<"ksef_render_qrs">().SetValue(true);
    InvoiceData<"ksef_offline">().SetValue(false);
    InvoiceData<"ksef_ref_no">().Clear();
    InvoiceData<"ksef_session_ref_no">().Clear();
    InvoiceData<"ksef_invoicing_date">().Clear();
    InvoiceData<"ksef_invoice_hash">().Clear();
    InvoiceData<"ksef_upo_hash">().Clear();
    InvoiceData<"ksef_upo">().Clear();
    InvoiceData<"ksef_status_creation_time">().Clear();
    InvoiceData<"ksef_status_update_time">().Clear();
    InvoiceData<"ksef_seller_nip">().Clear();
    InvoiceData<"ksef_date_of_issue">().Clear();
    InvoiceData<"ksef_context_id">().Clear();
    InvoiceData<"ksef_cert2_serial_no">().Clear();
    InvoiceData<"ksef_offline_content">().Clear();
    InvoiceData<"ksef_offline_link2_sign">().Clear();
    InvoiceData<"ksef_offline_original_hash">().Clear();
}

int VatCalculationKind(std::uint32_t documentType, std::uint32_t scope, int variant)
{
    switch (documentType) {
    case Protocol::Code(Protocol::TDocumentKind::Vat):
    case Protocol::Code(Protocol::TDocumentKind::VatMp):
    case KindMarginInvoice:
        // The whole condition before the question mark decides between 3 and 1. A VAT invoice with
        // scope 3 gives 1 in variant 1 and 3 in variant 2, while scope 2 gives 3 in every variant.
        return scope == TBasicInvoice::ScopeAdvance || (scope == TBasicInvoice::ScopeFinal && variant == 2) ? 3 : 1;
    case KindCorrectionInvoice:
        return 2;
    default:
        return 0;
    }
}

std::string KsefInvoiceTypeText(int type, int schemaVariant)
{
    // The position is the code minus one, so the order is fixed by GetKsefInvoiceType: type 5
    // reads index 4, "KOR_ZAL". A new name may only be added at the end.
    static constexpr std::array<const char*, 7> Names = {"VAT", "KOR", "ZAL", "ROZ", "KOR_ZAL", "KOR_ROZ", "UPR"};
    // The range is checked while the type is still signed; type 0, the answer for kinds without a
    // KSeF type, would otherwise turn into a huge index after the cast.
    if (schemaVariant != 3 || type < 1 || type > static_cast<int>(Names.size()))
        return {};
    return Names[static_cast<std::size_t>(type - 1)];
}

} // namespace Gxdataspace
