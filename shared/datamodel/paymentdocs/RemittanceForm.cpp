/*
 * Resolves the parties, accounts and direction of a remittance form either from its invoice or
 * from its stored levels. The from-parent switches act independently: a party's switch moves its
 * name and account together, and the amount switch also decides the direction. The direction then
 * steers the purpose, the sign of the amount and the counterparty. Setters write just the stored
 * value, which stays hidden while the invoice supplies it; StoreParentValues copies the resolved
 * values into those stored fields.
 */
#include "shared/datamodel/paymentdocs/RemittanceForm.h"

#include "shared/datamodel/documents/BasicInvoice.h"

namespace Gxdataspace {

TRemittanceForm::TRemittanceForm(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                 bool referential)
    : TTableDataObject(owner, linkColumn, light, referential),
      m_formData(light ? nullptr : new TRemittanceFormData(this, ColumnId<"remittance_form_data">()))
{
    m_typeId = TypeId;
    if (light)
        return;
    auto& kind = Header<"document_type">();
    kind.SetValue(KindRemittance);
    kind.onChanging = Datacore::TChangeHandler<std::uint32_t>::Bind<&TRemittanceForm::CheckDocumentType>(*this);
}

std::uint32_t TRemittanceForm::GetMissingDataFlags() const
{
    std::uint32_t flags = TPaymentDocument::GetMissingDataFlags();
    // Outgoing transfers count here too, as their purpose reads 0: a bank transfer without a
    // remitter's account gets 0x1000, a cash deposit does not.
    if (GetRemittersAccount().empty() && GetPurpose() != ForPostOffice && GetPaymentMode() == BankTransfer)
        flags |= MissingRemittersAccount;
    // Just a wholly empty text is excused for the post office; one made of blanks keeps the bit
    // the base class set.
    if (GetRemitterText().empty() && GetPurpose() == ForPostOffice)
        flags &= ~MissingRemitter;
    if (GetRecipientsAccount().empty())
        flags |= MissingRecipientsAccount;
    return flags & ~MissingSerialNo;
}

std::string TRemittanceForm::GetRemitterText() const
{
    if (const TBasicInvoice* invoice = ParentIf<"remitter_from_parent">())
        return FormatPartyText(invoice->GetPayer());
    return TPaymentDocument::GetRemitterText();
}

std::string TRemittanceForm::GetRecipientText() const
{
    if (const TBasicInvoice* invoice = ParentIf<"recipient_from_parent">())
        return FormatPartyText(invoice->GetPayee());
    return TPaymentDocument::GetRecipientText();
}

Velmocommons::Currency TRemittanceForm::GetSignedAmount() const
{
    return GetTransactionType() != 0 ? -GetAmount() : GetAmount();
}

std::string TRemittanceForm::GetCounterpartyText() const
{
    return GetTransactionType() != 0 ? GetRecipientText() : GetRemitterText();
}

bool TRemittanceForm::StoreParentValues()
{
    // Without an invoice the base call returns false and the remittance level stays untouched.
    if (!TPaymentDocument::StoreParentValues() || m_formData == nullptr)
        return false;
    // The getters all run before the first setter, so each value is the resolved one. With -300
    // due and a stored purpose of 1, the type is stored as 1 and the purpose as 0.
    const std::uint32_t mode = GetPaymentMode();
    const std::string remittersAccount = GetRemittersAccount();
    const std::string recipientsAccount = GetRecipientsAccount();
    const std::uint32_t transactionType = GetTransactionType();
    const std::uint32_t purpose = GetPurpose();
    SetPaymentMode(mode);
    SetRemittersAccount(remittersAccount);
    SetRecipientsAccount(recipientsAccount);
    SetTransactionType(transactionType);
    SetPurpose(purpose);
    return true;
}

std::uint32_t TRemittanceForm::GetPaymentMode() const
{
    return Form<"payment_mode">().GetValue();
}

void TRemittanceForm::SetPaymentMode(std::uint32_t code)
{
    Form<"payment_mode">().SetValue(code);
}

std::string TRemittanceForm::GetRemittersAccount() const
{
    if (const TBasicInvoice* invoice = ParentIf<"remitter_from_parent">())
        return AccountOfParty(invoice->GetPayer());
    return Form<"remitters_account">().GetValue();
}

void TRemittanceForm::SetRemittersAccount(const std::string& text)
{
    Form<"remitters_account">().SetValue(text);
}

std::string TRemittanceForm::GetRecipientsAccount() const
{
    if (const TBasicInvoice* invoice = ParentIf<"recipient_from_parent">())
        return AccountOfParty(invoice->GetPayee());
    return Form<"recipients_account">().GetValue();
}

void TRemittanceForm::SetRecipientsAccount(const std::string& text)
{
    Form<"recipients_account">().SetValue(text);
}

std::uint32_t TRemittanceForm::GetTransactionType() const
{
    // A due amount of exactly zero counts as incoming.
    if (const TBasicInvoice* invoice = ParentIf<"amount_from_parent">())
        return invoice->GetSignedAmountDue() < Velmocommons::Currency() ? Outgoing : 0;
    return Form<"transaction_type">().GetValue();
}

void TRemittanceForm::SetTransactionType(std::uint32_t code)
{
    Form<"transaction_type">().SetValue(code);
}

std::uint32_t TRemittanceForm::GetPurpose() const
{
    // The stored purpose is left as it was, so it shows again once the direction is incoming.
    return GetTransactionType() == Outgoing ? 0 : Form<"purpose">().GetValue();
}

void TRemittanceForm::SetPurpose(std::uint32_t code)
{
    Form<"purpose">().SetValue(code);
}

void TRemittanceForm::CheckDocumentType(std::uint32_t& kind)
{
    kind = KindRemittance;
}

} // namespace Gxdataspace
