/*
 * Reads and writes the payment values of a document and takes amount and currency from the invoice
 * that holds it while amount_from_parent is set. Setters write only the stored values, so a getter
 * may go on giving the invoice's value until the switch is cleared or the document leaves the
 * invoice. StoreParentValues copies what the getters give into the stored values. The free
 * functions at the end format a party and pick the account that a payment uses.
 */
#include "shared/datamodel/paymentdocs/PaymentDocument.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/OtherCurrencyAmount.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/payments/OwnerWalk.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Gxdataspace {

namespace {

bool IsBlankText(const std::string& text)
{
    return Velmocommons::AnsiTrimText(text).empty();
}

Velmocommons::Currency Absolute(Velmocommons::Currency amount)
{
    return amount < Velmocommons::Currency() ? -amount : amount;
}

} // namespace

// A light document gets no payment level. The Payment accessors do not check for that, so stored
// payment values may be read or written only on a full document.
TPaymentDocument::TPaymentDocument(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                   bool referential)
    : TTableDataObject(owner, linkColumn, light, referential),
      m_paymentData(light ? nullptr : new TPaymentDocumentData(this, ColumnId<"payment_document_data">()))
{
    // Set after the base constructors have run, so it replaces the type id they left.
    m_typeId = TypeId;
}

std::uint32_t TPaymentDocument::GetMissingDataFlags() const
{
    std::uint32_t flags = TBasicDocument::GetMissingDataFlags();
    // A stored amount of zero or below counts as missing. An amount taken from the invoice has
    // lost its sign, so there only zero does.
    if (GetAmount() <= Velmocommons::Currency())
        flags |= MissingAmount;
    if (IsBlankText(GetRemitterText()))
        flags |= MissingRemitter;
    if (IsBlankText(GetRecipientText()))
        flags |= MissingRecipient;
    return flags;
}

void TPaymentDocument::SetRemitterText(const std::string& text)
{
    Payment<"remitter">().SetValue(text);
}

std::string TPaymentDocument::GetRemitterText() const
{
    return Payment<"remitter">().GetValue();
}

void TPaymentDocument::SetRecipientText(const std::string& text)
{
    Payment<"recipient">().SetValue(text);
}

std::string TPaymentDocument::GetRecipientText() const
{
    return Payment<"recipient">().GetValue();
}

Velmocommons::Currency TPaymentDocument::GetSignedAmount() const
{
    // No direction of the money is known at this level, so the result is zero.
    return {};
}

void TPaymentDocument::SetAmount(Velmocommons::Currency amount)
{
    Payment<"amount">().SetValue(amount);
}

Velmocommons::Currency TPaymentDocument::GetAmount() const
{
    // An amount due of -120 gives 120: the sign is dropped.
    if (const TBasicInvoice* invoice = ParentIf<"amount_from_parent">())
        return Absolute(invoice->GetAmountDue());
    return Payment<"amount">().GetValue();
}

Velmocommons::Currency TPaymentDocument::GetConvertedAmount() const
{
    // Like every other amount of the model: a zloty document gives the recalculation currency.
    return AmountInOtherCurrency(GetAmount(), *GetBasicDocumentData());
}

void TPaymentDocument::SetCurrency(std::uint32_t currencyId)
{
    Header<"base_currency">().SetValue(currencyId);
}

std::uint32_t TPaymentDocument::GetCurrency() const
{
    // The amount's switch governs the currency too, because an amount taken from the invoice is in
    // the invoice's currency.
    if (const TBasicInvoice* invoice = ParentIf<"amount_from_parent">())
        return invoice->Header<"base_currency">().GetValue();
    return Header<"base_currency">().GetValue();
}

std::string TPaymentDocument::GetCounterpartyText() const
{
    return {};
}

TBasicInvoice* TPaymentDocument::GetParentInvoice() const
{
    // This document, its list, the invoice's data level, the invoice.
    return OwnerAt<TBasicInvoice>(*this, 3);
}

bool TPaymentDocument::StoreParentValues()
{
    if (m_paymentData == nullptr || GetParentInvoice() == nullptr)
        return false;
    // All four values are read before the first is written, so no setter can affect a later
    // getter. Where a getter gives the stored value, the same value is simply written back.
    const std::string remitter = GetRemitterText();
    const std::string recipient = GetRecipientText();
    const Velmocommons::Currency amount = GetAmount();
    const std::uint32_t currency = GetCurrency();
    SetRemitterText(remitter);
    SetRecipientText(recipient);
    SetAmount(amount);
    SetCurrency(currency);
    return true;
}

std::string FormatPartyText(const TCustomer* customer)
{
    return customer == nullptr ? std::string() : customer->CustomerNameAndAddressText();
}

std::string AccountOfParty(const TCustomer* customer)
{
    if (customer == nullptr)
        return {};
    const TBankAccountsList* accounts = customer->GetBankAccounts();
    // While the flag is set the account text wins even over a filled list. With the flag clear, a
    // missing or empty list falls back to the text as well.
    if (!customer->Prop<"legacy_account">().GetValue() && accounts != nullptr && accounts->GetItemCount() > 0)
        return accounts->GetItem(0)->Prop<"number">().GetValue();
    return customer->Prop<"account">().GetValue();
}

void SetAccountOfParty(TCustomer& customer, const std::string& account)
{
    TBankAccountsList* accounts = customer.GetBankAccounts();
    // This condition must stay the same as in AccountOfParty; otherwise an account written here
    // would not be the one read back.
    if (!customer.Prop<"legacy_account">().GetValue() && accounts != nullptr && accounts->GetItemCount() > 0)
        accounts->GetItem(0)->Prop<"number">().SetValue(account);
    else
        customer.Prop<"account">().SetValue(account);
}

} // namespace Gxdataspace
