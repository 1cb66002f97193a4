#pragma once

#include "client/commons/documentchecks/DocumentChecks.h"
#include "shared/datamodel/paymentdocs/PaymentDocument.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What the payment document windows (KP, KW and transfer forms) decide without Qt: numbers repeated
// within an invoice, the checks of a save in their order, the KP/KW switch, which controls a cash
// slip enables and whether Discard puts an attached document back as it was opened.
namespace Clientaccountingdocs {

enum class TDuplication { None, Parent, Sibling };

// An attached document's number (letter case aside) may be neither its invoice's nor that of another
// KP or KW of the same invoice; transfer forms are not compared. A stand-alone or unnumbered one
// repeats nothing.
TDuplication CheckDuplication(const Gxdataspace::TPaymentDocument& document);

// The checks of a payment document's save that fail, in order: a blank number (a refusal that ends
// the list; a kind that needs none never lacks one), the kind's gaps in the table's order, then a
// number its invoice or a sibling slip has (a refusal).
std::vector<Clientcommons::TDocumentCheck> FailingPaymentChecks(std::span<const Clientcommons::TBlankCheck> blanks,
                                                                const Gxdataspace::TPaymentDocument& document);

// The gaps of a cash slip in the order of its fields: the payer, the payee, the amount.
std::span<const Clientcommons::TBlankCheck> ReceiptBlanks();

// A KP switched to a KW or back: the parties change sides, and the number is proposed again for
// the new kind (previousKind 0 when it is the kind the slip was opened with).
struct TReceiptKindSwitch
{
    std::uint32_t kind;
    std::string remitter;
    std::string recipient;
    std::uint32_t previousKind;
};
// None when the kind index (0 KP, 1 KW) stays.
std::optional<TReceiptKindSwitch> SwitchReceiptKind(int shownIndex, int chosenIndex, std::uint32_t loadedKind,
                                                    const std::string& remitter, const std::string& recipient);

// What every payment document window enables alike: the parent's controls with a parent, the
// amount and currency unless they are taken from it.
struct TPaymentDocStates
{
    bool parentControls = false;
    bool amountAndCurrency = false;
    bool operator==(const TPaymentDocStates&) const = default;
};
TPaymentDocStates PaymentDocControlStates(bool hasParent, bool amountFromParentTicked);

struct TReceiptFacts
{
    bool hasParent = false;
    bool amountFromParentTicked = false;
    bool remitterFromParent = false;
    bool recipientFromParent = false;
    // 0 KP, 1 KW.
    int kindIndex = 0;
};

struct TReceiptControlStates
{
    bool parentControls = false;
    bool amountAndCurrency = false;
    bool remitter = false;
    bool pickRemitter = false;
    bool recipient = false;
    bool pickRecipient = false;
    bool kind = false;
    bool operator==(const TReceiptControlStates&) const = default;
};

TReceiptControlStates ReceiptControlStates(const TReceiptFacts& facts);

// Discard puts an attached document back as it was opened, unless it was printed meanwhile (the
// printout counts as saved).
bool DiscardRestoresSnapshot(bool hasParent, bool printed);

} // namespace Clientaccountingdocs
