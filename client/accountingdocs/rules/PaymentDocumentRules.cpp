/*
 * Decides what a payment document's window allows and what stops its save, working on the document
 * or on plain facts about the window. The save checks build on the duplicate search, which walks
 * from a document to its invoice and that invoice's receipts; the cash slip's control states build
 * on those shared by the payment documents.
 */
#include "client/accountingdocs/rules/PaymentDocumentRules.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Clientaccountingdocs {

using namespace Gxdataspace;

namespace {

std::string NumberOf(const TBasicDocument& document)
{
    // Both sides of a comparison pass through here, so case never separates two numbers: KP/1
    // equals kp/1.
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
    // The invoice is compared before its receipts, so a number found on both is reported as the
    // parent's.
    if (NumberOf(*parent) == number) {
        return TDuplication::Parent;
    }
    const TPaymentReceiptsList* receipts = parent->GetPaymentReceipts();
    for (int i = 0; receipts != nullptr && i < receipts->GetItemCount(); ++i) {
        const TPaymentReceipt* sibling = receipts->GetItem(i);
        // The document may itself be in its invoice's list, so it is left out by address; without
        // that it would count as its own duplicate. Deleted receipts no longer hold their number.
        if (sibling != &document && sibling->IsNotDeleted() && NumberOf(*sibling) == number) {
            return TDuplication::Sibling;
        }
    }
    return TDuplication::None;
}

std::vector<Clientcommons::TDocumentCheck> FailingPaymentChecks(std::span<const Clientcommons::TBlankCheck> blanks,
                                                                const TPaymentDocument& document)
{
    using Clientcommons::TCheckAnswer;
    const std::uint32_t missing = document.GetMissingDataFlags();
    if (missing & TBasicDocument::MissingSerialNo)
        return {{TCheckAnswer::Refuse, "", "ErrorNoSerialNo"}};
    // Gaps come before the duplication refusal, so the list may hold several answers, with the
    // refusal last.
    std::vector<Clientcommons::TDocumentCheck> failing = Clientcommons::FailingBlanks(blanks, missing);
    switch (CheckDuplication(document)) {
    case TDuplication::Parent:
        failing.push_back({TCheckAnswer::Refuse, "", "ErrorParentDuplication"});
        break;
    case TDuplication::Sibling:
        failing.push_back({TCheckAnswer::Refuse, "", "ErrorSiblingDuplication"});
        break;
    case TDuplication::None:
        break;
    }
    return failing;
}

std::span<const Clientcommons::TBlankCheck> ReceiptBlanks()
{
    static constexpr Clientcommons::TBlankCheck blanks[] = {
        {TPaymentDocument::MissingRemitter, "RemitterBlankPrompt", "RemitterBlankError"},
        {TPaymentDocument::MissingRecipient, "RecipientBlankPrompt", "RecipientBlankError"},
        {TPaymentDocument::MissingAmount, "PayableAmountBlankPrompt", "PayableAmountBlankError"},
    };
    return blanks;
}

std::optional<TReceiptKindSwitch> SwitchReceiptKind(int shownIndex, int chosenIndex, std::uint32_t loadedKind,
                                                    const std::string& remitter, const std::string& recipient)
{
    if (chosenIndex == shownIndex) {
        return std::nullopt;
    }
    const std::uint32_t kind = chosenIndex == 1 ? KindCashPaidOut : KindCashReceived;
    const std::uint32_t previous = shownIndex == 1 ? KindCashPaidOut : KindCashReceived;
    // The parties are passed crosswise: the old recipient becomes the remitter. For a slip opened
    // as received, switching 0 to 1 reports the received kind as previous; switching back returns
    // to the loaded kind and reports 0.
    return TReceiptKindSwitch{kind, recipient, remitter, kind == loadedKind ? 0u : previous};
}

TPaymentDocStates PaymentDocControlStates(bool hasParent, bool amountFromParentTicked)
{
    // The tick counts only with a parent, so a stand-alone document keeps its amount editable even
    // when the box is ticked.
    return {hasParent, !hasParent || !amountFromParentTicked};
}

TReceiptControlStates ReceiptControlStates(const TReceiptFacts& facts)
{
    const TPaymentDocStates shared = PaymentDocControlStates(facts.hasParent, facts.amountFromParentTicked);
    TReceiptControlStates states;
    states.parentControls = shared.parentControls;
    states.amountAndCurrency = shared.amountAndCurrency;
    states.remitter = !(facts.remitterFromParent && facts.hasParent);
    // Picking needs an editable field and the matching kind: index 0 opens only the remitter's
    // pick, index 1 only the recipient's.
    states.pickRemitter = states.remitter && facts.kindIndex == 0;
    states.recipient = !(facts.recipientFromParent && facts.hasParent);
    states.pickRecipient = states.recipient && facts.kindIndex == 1;
    // An attached slip keeps its kind; only a stand-alone one can be switched.
    states.kind = !facts.hasParent;
    return states;
}

bool DiscardRestoresSnapshot(bool hasParent, bool printed)
{
    return hasParent && !printed;
}

} // namespace Clientaccountingdocs
