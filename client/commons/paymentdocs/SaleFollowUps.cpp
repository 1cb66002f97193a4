/*
 * Adds transfer forms, receipts and full payments to a document in memory when the settings and
 * the document's payment terms allow it. The creating functions run their tests, add the item
 * through the document and let InitPaymentDocument fill it; the registering ones end in
 * RegisterFullPayment. The document is their shared state: a payment registered earlier is what
 * AddAutoPaymentReceipt reads as the paid amount, so registration has to run before the receipt is
 * made. Only AutoCreatePaymentReceipt talks to the server.
 */
#include "client/commons/paymentdocs/SaleFollowUps.h"

#include "client/commons/numbering/NumberingRequests.h"
#include "client/commons/paymentdocs/PaymentDocumentDefaults.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/helpers/DictionaryLookups.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/paymentdocs/PaymentDocument.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <array>
#include <string>

namespace Clientcommons {

using namespace Gxdataspace;
using Companysettings::TMySettings;
using Protocol::Code;
using Protocol::TDocumentKind;
using Velmocommons::Currency;

namespace {

constexpr int AutomaticNumberingMode = 2;

// The setting that marks each payment mode (its index) as paid at once.
constexpr std::array<bool TMySettings::*, 13> AutoPaidSettings = {
    &TMySettings::CashAutoPaid,           &TMySettings::AccountAutoPaid,        &TMySettings::PaidInCashAutoPaid,
    &TMySettings::AccountSettledAutoPaid, &TMySettings::CardAutoPaid,           &TMySettings::CashOnDeliveryAutoPaid,
    &TMySettings::CompensationAutoPaid,   &TMySettings::SkipAutoPaid,           &TMySettings::VoucherAutoPaid,
    &TMySettings::CheckqueAutoPaid,       &TMySettings::CreditAutoPaid,         &TMySettings::OnlineAutoPaid,
    &TMySettings::MobileAutoPaid,
};

// These values are also positions in AutoPaidSettings: 1 is AccountAutoPaid, 2 PaidInCashAutoPaid
// and 5 CashOnDeliveryAutoPaid. Reordering that array would silently change which setting a mode
// reads.
constexpr std::uint32_t ModeTransfer = 1;
constexpr std::uint32_t ModePaidInCash = 2;
constexpr std::uint32_t ModeCashOnDelivery = 5;

const TPaymentTerms* SaleTerms(const TBasicInvoice& document)
{
    const auto* sale = dynamic_cast<const TSaleDocument*>(&document);
    return sale != nullptr ? sale->GetPaymentTerms() : nullptr;
}

std::uint32_t KindOf(const TBasicDocument& document)
{
    return document.Header<"document_type">().GetValue();
}

// The tests every automatic payment of a document shares.
template <class TDocument, class TData>
bool MayRegisterPayment(const TDocument& document, const TData* data, const TPaymentsListBase* payments)
{
    // Only an unsaved document (id 0) with an empty payment list qualifies, so nothing is added
    // beside an existing payment. The amount due is tested for not being zero, so a negative one
    // qualifies as well. The null tests must stay ahead of the uses of data and payments.
    return document.GetId() == 0 && data != nullptr && data->template Prop<"store_payment_information">().GetValue() &&
           payments != nullptr && payments->GetItemCount() == 0 && payments->GetAmountDue() != Currency();
}

} // namespace

bool DocumentKindAllowsPayments(TDocumentType kind)
{
    return kind != Code(TDocumentKind::CorrectingNote) && kind != Code(TDocumentKind::DailyReport);
}

bool RemittanceAutoCreateApplies(const TBasicInvoice& document, const TMySettings& settings)
{
    const TPaymentTerms* terms = SaleTerms(document);
    if (terms == nullptr) {
        return false;
    }
    const std::uint32_t mode = terms->Prop<"mode">().GetValue();
    // With option 3, mode 5 gives true and mode 2 false. Option 4 takes any mode, but the document
    // still needs terms; an unknown option creates nothing.
    switch (settings.RemittanceAutoCreateOption) {
    case 1:
        return mode == ModeTransfer;
    case 2:
        return mode == ModeCashOnDelivery;
    case 3:
        return mode == ModeTransfer || mode == ModeCashOnDelivery;
    case 4:
        return true;
    default:
        return false;
    }
}

bool PaymentReceiptAutoCreateApplies(const TBasicInvoice& document, const TMySettings& settings)
{
    const TPaymentTerms* terms = SaleTerms(document);
    if (terms == nullptr) {
        return false;
    }
    switch (settings.PaymentReceiptAutoCreateOption) {
    case 1:
        return terms->Prop<"mode">().GetValue() == ModePaidInCash;
    case 2:
        return true;
    default:
        return false;
    }
}

std::optional<bool> ModeIsAutoPaid(std::uint32_t mode, const TMySettings& settings)
{
    // The array has 13 entries, so mode 12 is the last with a setting and 13 gives none.
    if (mode >= AutoPaidSettings.size()) {
        return std::nullopt;
    }
    return settings.*AutoPaidSettings[mode];
}

bool AutoCreateRemittance(TBasicInvoice& document, const TMySettings& settings)
{
    // An existing form stops the creation, so running this again adds no second one.
    if (!settings.RemittanceAutoCreate || document.GetFirstRemittanceForm() != nullptr ||
        !DocumentKindAllowsPayments(KindOf(document)) || !RemittanceAutoCreateApplies(document, settings)) {
        return false;
    }
    auto* form = dynamic_cast<TPaymentDocument*>(document.AddRemittanceForm());
    if (form == nullptr) {
        return false;
    }
    // No party is passed because InitPaymentDocument uses it only for a document without a parent
    // invoice.
    InitPaymentDocument(*form, nullptr, std::nullopt, settings);
    form->StoreParentValues();
    return true;
}

TPaymentDocument* AddAutoPaymentReceipt(TBasicInvoice& document, const TMySettings& settings)
{
    if (settings.SeqNoMode != AutomaticNumberingMode) {
        return nullptr;
    }
    const TInvoicePaymentsList* payments = document.GetPayments();
    const bool hasPayments = payments != nullptr && payments->GetItemCount() > 0;
    // Payments already listed decide the amount: with one payment of 40, the receipt is for 40,
    // whatever is still due.
    Currency amount = hasPayments ? payments->GetPaidAmount() : document.GetAmountDue();
    // The sign picks the kind and must be read before it is dropped below: -50 becomes an outgoing
    // receipt of 50. Zero also lands on outgoing here, but the amount test further down turns it
    // away.
    const std::uint32_t kind = amount > Currency() ? Code(TDocumentKind::IncomingPaymentReceipt)
                                                   : Code(TDocumentKind::OutgoingPaymentReceipt);
    if (amount < Currency()) {
        amount = -amount;
    }
    if (!settings.PaymentReceiptAutoCreate || document.GetFirstKp() != nullptr || document.GetFirstKw() != nullptr ||
        !DocumentKindAllowsPayments(KindOf(document)) || !PaymentReceiptAutoCreateApplies(document, settings) ||
        amount <= Currency()) {
        return nullptr;
    }
    auto* receipt = dynamic_cast<TPaymentDocument*>(
        kind == Code(TDocumentKind::IncomingPaymentReceipt) ? document.AddKp() : document.AddKw());
    if (receipt == nullptr) {
        return nullptr;
    }
    InitPaymentDocument(*receipt, nullptr, std::nullopt, settings);
    // InitPaymentDocument got no explicit amount and so left the amount to the invoice; the paid
    // amount has to override that afterwards. The currency changes from the settings' one to the
    // document's own. Without payments the receipt keeps following the invoice.
    if (hasPayments) {
        receipt->GetPaymentDocumentData()->Prop<"amount_from_parent">().SetValue(false);
        receipt->SetAmount(amount);
        receipt->SetCurrency(document.Header<"base_currency">().GetValue());
    }
    receipt->StoreParentValues();
    return receipt;
}

bool AutoCreatePaymentReceipt(TBasicInvoice& document, TMySettings& settings, TServerConnection& connection)
{
    TPaymentDocument* receipt = AddAutoPaymentReceipt(document, settings);
    if (receipt == nullptr) {
        return false;
    }
    const std::uint32_t kind = receipt->Header<"document_type">().GetValue();
    // The kind selects the numbering template; without one the request goes out with an empty
    // prefix and suffix and a padding of 0.
    const Companysettings::TSeqNoTemplate* numbering = settings.SeqNoTemplates().FindByType(kind);
    receipt->Header<"serial_no">().SetValue(RequestSequentialNumber(
        connection, kind, receipt->Header<"date_of_issue">().GetValue(), numbering ? numbering->Prefix : "",
        numbering ? numbering->Suffix : "", numbering ? static_cast<std::int32_t>(numbering->Padding) : 0));
    return true;
}

bool AutoRegisterPayment(TBasicInvoice& document, const TMySettings& settings)
{
    auto* sale = dynamic_cast<TSaleDocument*>(&document);
    TInvoicePaymentsList* payments = document.GetPayments();
    if (sale == nullptr || sale->GetPaymentTerms() == nullptr || sale->GetSaleDocumentData() == nullptr ||
        !MayRegisterPayment(document, document.GetBasicInvoiceData(), payments)) {
        return false;
    }
    // The payment is dated by the day of sale, where the notes use their issue date.
    return RegisterFullPayment(*sale->GetPaymentTerms(), *payments,
                               sale->GetSaleDocumentData()->Prop<"date_of_sale">().GetValue(), settings);
}

// Serves both note classes through members they name alike. Their data getters have different
// names, so the wrappers fetch the data and pass it in.
template <class TNote> bool AutoRegisterNotePayment(TNote& note, const auto* data, const TMySettings& settings)
{
    auto* payments = note.GetPayments();
    if (note.GetPaymentTerms() == nullptr || !MayRegisterPayment(note, data, payments)) {
        return false;
    }
    return RegisterFullPayment(*note.GetPaymentTerms(), *payments, note.template Header<"date_of_issue">().GetValue(),
                               settings);
}

bool AutoRegisterInterestNotePayment(TInterestNote& note, const TMySettings& settings)
{
    return AutoRegisterNotePayment(note, note.GetInterestNoteData(), settings);
}

bool AutoRegisterAccountingNotePayment(TAccountingNote& note, const TMySettings& settings)
{
    return AutoRegisterNotePayment(note, note.GetAccountingNoteData(), settings);
}

bool RegisterFullPayment(const TPaymentTerms& terms, TPaymentsListBase& payments, Velmocommons::TDateTime date,
                         const TMySettings& settings)
{
    const std::uint32_t mode = terms.Prop<"mode">().GetValue();
    // Comparing the optional with true also turns away a mode without a setting, since an empty
    // optional never equals true.
    if (ModeIsAutoPaid(mode, settings) != true) {
        return false;
    }
    // Taken before AddNew, so the new payment cannot affect the sum it is meant to cover.
    const Currency due = payments.GetAmountDue();
    TPayment* payment = payments.AddNew();
    if (payment == nullptr) {
        return false;
    }
    payment->SetInserted(true);
    payment->Prop<"amount">().SetValue(due);
    payment->Prop<"date">().SetValue(date);
    const TBasicDocument* owner = payments.GetDocument();
    // Other kinds keep the three properties below as AddNew left them.
    if (owner != nullptr && owner->GetBasicDocumentData() != nullptr &&
        DocumentTypeHasKsefFooter(KindOf(*owner))) {
        payment->Prop<"payment_mode">().SetValue(PaymentFormOfPayment(mode));
        // An issue date of 14 March with a payment of 13 March passes the date test, with a
        // payment of 15 March it does not; the setting must be on as well.
        payment->Prop<"on_invoice">().SetValue(settings.PaymentsOnInvoice &&
                                               owner->Header<"date_of_issue">().GetValue() >= date);
        payment->Prop<"downpayment">().SetValue(false);
    }
    return true;
}

} // namespace Clientcommons
