#include "client/accountingdocs/rules/PaymentDocumentRules.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Clientaccountingdocs {

using namespace Gxdataspace;

namespace {

std::string NumberOf(const TBasicDocument& document)
{
    return Velmocommons::AnsiLowerText(document.Header<"serial_no">().GetValue());
}

} // namespace

TDuplication CheckDuplication(const TPaymentDocument& document)
{
    const TBasicInvoice* parent = document.GetParentInvoice();
    const std::string number = NumberOf(document);
    if (parent == nullptr || number.empty()) {
        return TDuplication::None;
    }
    if (NumberOf(*parent) == number) {
        return TDuplication::Parent;
    }
    const TPaymentReceiptsList* receipts = parent->GetPaymentReceipts();
    for (int i = 0; receipts != nullptr && i < receipts->GetItemCount(); ++i) {
        const TPaymentReceipt* sibling = receipts->GetItem(i);
        if (sibling != &document && sibling->IsNotDeleted() && NumberOf(*sibling) == number) {
            return TDuplication::Sibling;
        }
    }
    return TDuplication::None;
}

const std::vector<TMissingDataCheck>& ReceiptMissingDataChecks()
{
    static const std::vector<TMissingDataCheck> checks = {
        {TBasicDocument::MissingSerialNo, "", "ErrorNoSerialNo", true},
        {TPaymentDocument::MissingRemitter, "RemitterBlankPrompt", "RemitterBlankError", false},
        {TPaymentDocument::MissingRecipient, "RecipientBlankPrompt", "RecipientBlankError", false},
        {TPaymentDocument::MissingAmount, "PayableAmountBlankPrompt", "PayableAmountBlankError", false},
    };
    return checks;
}

std::optional<TReceiptKindSwitch> SwitchReceiptKind(int shownIndex, int chosenIndex, std::uint32_t loadedKind,
                                                    const std::string& remitter, const std::string& recipient)
{
    if (chosenIndex == shownIndex) {
        return std::nullopt;
    }
    const std::uint32_t kind = chosenIndex == 1 ? KindCashPaidOut : KindCashReceived;
    const std::uint32_t previous = shownIndex == 1 ? KindCashPaidOut : KindCashReceived;
    return TReceiptKindSwitch{kind, recipient, remitter, kind == loadedKind ? 0u : previous};
}

TPaymentDocStates PaymentDocControlStates(bool hasParent, bool amountFromParentTicked, bool readOnly)
{
    return {hasParent, !hasParent || !amountFromParentTicked, !readOnly};
}

TReceiptControlStates ReceiptControlStates(const TReceiptFacts& facts)
{
    const TPaymentDocStates shared = PaymentDocControlStates(facts.hasParent, facts.amountFromParentTicked, facts.readOnly);
    TReceiptControlStates states;
    states.parentControls = shared.parentControls;
    states.amountAndCurrency = shared.amountAndCurrency;
    states.remitter = !(facts.remitterFromParent && facts.hasParent);
    states.pickRemitter = states.remitter && facts.kindIndex == 0;
    states.recipient = !(facts.recipientFromParent && facts.hasParent);
    states.pickRecipient = states.recipient && facts.kindIndex == 1;
    states.kind = !facts.hasParent;
    states.save = shared.save;
    return states;
}

bool DiscardRestoresSnapshot(bool hasParent, bool printed)
{
    return hasParent && !printed;
}

} // namespace Clientaccountingdocs
