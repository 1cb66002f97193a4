#include "client/accountingdocs/rules/RemittanceRules.h"

#include "shared/datamodel/paymentdocs/RemittanceForm.h"

namespace Clientaccountingdocs {

using Gxdataspace::TPaymentDocument;
using Gxdataspace::TRemittanceForm;

TRemittanceControlStates RemittanceControlStates(const TRemittanceFacts& facts)
{
    const bool parent = facts.hasParent;
    const bool incoming = !facts.outgoing;
    TRemittanceControlStates states;
    states.remitter = !parent && !facts.postal;
    states.recipient = !parent;
    states.pickRemitter = !parent && !facts.postal && incoming;
    states.pickRecipient = !parent && facts.outgoing;
    states.remittersAccount = !(parent && facts.outgoing) && !facts.postal && !(facts.forCustomer && facts.cash);
    states.recipientsAccount = !parent || facts.outgoing;
    states.remittersAccountLabel = !facts.postal && !(facts.forCustomer && facts.cash);
    states.remitterLabel = !facts.postal;
    states.direction = !parent;
    states.purpose = incoming;
    states.paymentMode = facts.forCustomer;
    return states;
}

std::span<const Clientcommons::TBlankCheck> RemittanceBlanks()
{
    static constexpr Clientcommons::TBlankCheck blanks[] = {
        {TPaymentDocument::MissingRemitter, "RemitterBlankPrompt", "RemitterBlankError"},
        {TRemittanceForm::MissingRemittersAccount, "RemittersAccountBlankPrompt", "RemittersAccountBlankError"},
        {TPaymentDocument::MissingRecipient, "RecipientBlankPrompt", "RecipientBlankError"},
        {TRemittanceForm::MissingRecipientsAccount, "RecipientsAccountBlankPrompt", "RecipientsAccountBlankError"},
        {TPaymentDocument::MissingAmount, "PayableAmountBlankPrompt", "PayableAmountBlankError"},
    };
    return blanks;
}

int PaymentModeIndexOf(std::uint32_t code)
{
    return code == TRemittanceForm::BankTransfer ? 0 : code == 0 ? 1 : -1;
}

std::optional<std::uint32_t> PaymentModeOfIndex(int index)
{
    if (index == 0) {
        return TRemittanceForm::BankTransfer;
    }
    if (index == 1) {
        return 0u;
    }
    return std::nullopt;
}

TRemittanceParties SwapRemittanceParties(const TRemittanceParties& parties)
{
    return {parties.recipient, parties.recipientsAccount, parties.remitter, parties.remittersAccount};
}

TParentAccount ParentAccountToUpdate(bool hasParent, std::uint32_t purpose, std::uint32_t paymentMode, bool outgoing)
{
    if (!hasParent || purpose != 0 || paymentMode != TRemittanceForm::BankTransfer) {
        return TParentAccount::None;
    }
    return outgoing ? TParentAccount::Payee : TParentAccount::Payer;
}

} // namespace Clientaccountingdocs
