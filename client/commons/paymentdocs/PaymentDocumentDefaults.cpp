/*
 * Fills a new payment document from the company settings and hands out the seller's name line and
 * account numbers. InitPaymentDocument first applies the settings that depend on the document's
 * class, then splits on the parent invoice: with one, switches make the document follow the
 * invoice; without one, FillParties writes the two party lines, InitRemittance having already set
 * a form's accounts. The seller helpers only read the settings, so they can be called alone and in
 * any order.
 */
#include "client/commons/paymentdocs/PaymentDocumentDefaults.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <string>

namespace Clientcommons {

using namespace Gxdataspace;
using Protocol::Code;
using Protocol::TDocumentKind;

namespace {

std::string PartyLine(const TCustomer* party)
{
    return party != nullptr ? party->CustomerNameAndAddressText() : std::string();
}

// The seller pays on an outgoing form; the party pays on an incoming one.
void FillAccounts(TRemittanceForm& form, const TCustomer* party, const Companysettings::TMySettings& settings)
{
    const std::optional<std::string> seller = SellerAccount(settings);
    // InitRemittance sets the type, so it has to do that before this call. With type 0 the
    // seller's account goes to the recipient's side, with any other value to the remitter's.
    const bool sellerPays = form.GetTransactionType() != 0;
    if (seller) {
        sellerPays ? form.SetRemittersAccount(*seller) : form.SetRecipientsAccount(*seller);
    }
    if (party != nullptr) {
        sellerPays ? form.SetRecipientsAccount(AccountOfParty(party)) : form.SetRemittersAccount(AccountOfParty(party));
    }
}

void InitRemittance(TRemittanceForm& form, const TCustomer* party, const Companysettings::TMySettings& settings)
{
    form.SetTransactionType(static_cast<std::uint32_t>(settings.RemittanceType));
    form.SetPurpose(static_cast<std::uint32_t>(settings.RemittancePurpose));
    form.SetPaymentMode(static_cast<std::uint32_t>(settings.RemittancePaymentMode));
    form.Header<"print_with_parent">().SetValue(settings.RemittancePrintWithParent);
    if (form.GetParentInvoice() == nullptr) {
        FillAccounts(form, party, settings);
    }
}

// Who pays and who is paid on a stand-alone document: a KP and an incoming form bring money to the
// seller, a KW and an outgoing form take it away.
void FillParties(TPaymentDocument& document, std::uint32_t kind, const TCustomer* party,
                 const Companysettings::TMySettings& settings)
{
    // Stays false for an incoming receipt and for any kind not tested below, which puts the seller
    // on the recipient's side.
    bool sellerPays = false;
    if (kind == Code(TDocumentKind::OutgoingPaymentReceipt)) {
        sellerPays = true;
    } else if (kind == Code(TDocumentKind::RemittanceForm)) {
        // Only types 0 and 1 have a direction here; with another one both lines stay as they were.
        if (settings.RemittanceType != 0 && settings.RemittanceType != 1) {
            return;
        }
        sellerPays = settings.RemittanceType == 1;
    }
    const std::string seller = SellerLine(settings);
    if (sellerPays) {
        document.SetRemitterText(seller);
        // A null party leaves its side untouched instead of blanking it.
        if (party != nullptr) {
            document.SetRecipientText(PartyLine(party));
        }
    } else {
        if (party != nullptr) {
            document.SetRemitterText(PartyLine(party));
        }
        document.SetRecipientText(seller);
    }
}

} // namespace

std::string SellerLine(const Companysettings::TMySettings& settings)
{
    // A throwaway customer gives the seller's line the same format as the party's, since both come
    // from CustomerNameAndAddressText.
    TCustomer seller;
    seller.Prop<"name">().SetValue(settings.SellerName);
    seller.Prop<"address">().SetValue(settings.SellerAddress);
    return seller.CustomerNameAndAddressText();
}

std::vector<std::string> SellerAccounts(const Companysettings::TMySettings& settings)
{
    std::vector<std::string> numbers;
    const auto& templates = settings.BankAccountTemplates();
    for (int i = 0; i < templates.GetItemCount(); ++i) {
        if (!templates.GetItems(i)->Number.empty()) {
            numbers.push_back(templates.GetItems(i)->Number);
        }
    }
    return numbers;
}

// Unlike SellerAccounts it does not skip a template without a number: the result can hold an empty
// string, while nullopt means there is no template at all.
std::optional<std::string> SellerAccount(const Companysettings::TMySettings& settings)
{
    const auto& templates = settings.BankAccountTemplates();
    if (const auto* preferred = templates.FindDefault()) {
        return preferred->Number;
    }
    if (templates.GetItemCount() > 0) {
        return templates.GetItems(0)->Number;
    }
    return std::nullopt;
}

void InitPaymentDocument(TPaymentDocument& document, const TCustomer* party,
                         std::optional<Velmocommons::Currency> explicitAmount,
                         const Companysettings::TMySettings& settings)
{
    // FillParties picks the direction from this header, not from the class, so document_type must
    // be set before the call.
    const std::uint32_t kind = document.Header<"document_type">().GetValue();
    if (auto* form = dynamic_cast<TRemittanceForm*>(&document)) {
        InitRemittance(*form, party, settings);
    } else {
        document.Header<"print_with_parent">().SetValue(settings.PaymentReceiptPrintWithParent);
    }
    TPaymentDocumentData& payment = *document.GetPaymentDocumentData();
    const TBasicInvoice* parent = document.GetParentInvoice();
    payment.Prop<"remitter_from_parent">().SetValue(parent != nullptr);
    payment.Prop<"recipient_from_parent">().SetValue(parent != nullptr);
    if (parent == nullptr) {
        FillParties(document, kind, party, settings);
    } else {
        // explicitAmount counts only under a parent; a stand-alone document gets no amount here.
        // With -250 given, the switch goes off and 250 is stored.
        payment.Prop<"amount_from_parent">().SetValue(!explicitAmount.has_value());
        if (explicitAmount) {
            const Velmocommons::Currency amount = *explicitAmount;
            document.SetAmount(amount < Velmocommons::Currency() ? -amount : amount);
        }
        document.Header<"agreement">().SetValue(parent->Header<"serial_no">().GetValue());
    }
    // Set with or without a parent; AddAutoPaymentReceipt replaces it afterwards when the invoice
    // has payments.
    document.SetCurrency(static_cast<std::uint32_t>(settings.Currency));
}

} // namespace Clientcommons
