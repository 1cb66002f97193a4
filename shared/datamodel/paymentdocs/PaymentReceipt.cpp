/*
 * Gives a cash voucher its parties and the sign of its amount from two things, the voucher's kind
 * and the sign of the invoice's signed amount due. ParentIf yields the invoice when the named
 * switch applies; without it the base class supplies the text. The counterparty is built on the
 * two party texts, so it follows the same switches.
 */
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"

#include "shared/datamodel/documents/BasicInvoice.h"

namespace Gxdataspace {

TPaymentReceipt::TPaymentReceipt(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                 bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    m_typeId = TypeId;
    if (light)
        return;
    auto& kind = Header<"document_type">();
    kind.SetValue(KindCashReceived);
    kind.onChanging = Datacore::TChangeHandler<std::uint32_t>::Bind<&TPaymentReceipt::CheckDocumentType>(*this);
}

std::uint32_t TPaymentReceipt::Kind() const
{
    return Header<"document_type">().GetValue();
}

std::string TPaymentReceipt::PartyTextFromParent(const TBasicInvoice& invoice, bool remitterSide) const
{
    const Velmocommons::Currency due = invoice.GetSignedAmountDue();
    const std::uint32_t kind = Kind();
    if (due == Velmocommons::Currency() || (kind != KindCashReceived && kind != KindCashPaidOut))
        return {};
    // A KP of money owed to us or a KW of money we owe: the remitter is the invoice's payer.
    const bool remitterIsPayer = (kind == KindCashReceived) == (due > Velmocommons::Currency());
    // KP with -50 due: the kind is cash received but the due amount is not positive, so
    // remitterIsPayer is false; the remitter side gets the payee and the recipient side the payer.
    return FormatPartyText(remitterSide == remitterIsPayer ? invoice.GetPayer() : invoice.GetPayee());
}

std::string TPaymentReceipt::GetRemitterText() const
{
    if (const TBasicInvoice* invoice = ParentIf<"remitter_from_parent">())
        return PartyTextFromParent(*invoice, true);
    return TPaymentDocument::GetRemitterText();
}

std::string TPaymentReceipt::GetRecipientText() const
{
    if (const TBasicInvoice* invoice = ParentIf<"recipient_from_parent">())
        return PartyTextFromParent(*invoice, false);
    return TPaymentDocument::GetRecipientText();
}

Velmocommons::Currency TPaymentReceipt::GetSignedAmount() const
{
    return Kind() == KindCashReceived ? GetAmount() : -GetAmount();
}

std::string TPaymentReceipt::GetCounterpartyText() const
{
    switch (Kind()) {
    case KindCashReceived:
        return GetRemitterText();
    case KindCashPaidOut:
        return GetRecipientText();
    default:
        return {};
    }
}

void TPaymentReceipt::CheckDocumentType(std::uint32_t& kind)
{
    // The handler runs before the value is stored, so Kind() still returns the old one: 12
    // followed by 13 stays 12.
    if (kind != KindCashReceived && kind != KindCashPaidOut)
        kind = Kind();
}

} // namespace Gxdataspace
