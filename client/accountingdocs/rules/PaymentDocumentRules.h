#pragma once

#include "shared/datamodel/paymentdocs/PaymentDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the payment document windows (KP, KW and transfer forms) decide without Qt: numbers repeated
// within an invoice, the missing-data questions in their order, the KP/KW switch, which controls a
// cash slip enables and whether Discard puts an attached document back as it was opened.
namespace Clientaccountingdocs {

enum class TDuplication { None, Parent, Sibling };

// An attached document's number (letter case aside) may be neither its invoice's nor that of another
// KP or KW of the same invoice; transfer forms are not compared. A stand-alone or unnumbered one
// repeats nothing.
TDuplication CheckDuplication(const Gxdataspace::TPaymentDocument& document);

// One missing-data question: the bit of GetMissingDataFlags and its texts' keys. An error stops the
// save at once; a question may be answered "continue".
struct TMissingDataCheck
{
    std::uint32_t bit;
    const char* promptKey;
    const char* errorKey;
    bool alwaysError;
};

// The checks of a cash slip in the order they are asked: the number, the payer, the payee, the
// amount.
const std::vector<TMissingDataCheck>& ReceiptMissingDataChecks();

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
// amount and currency unless they are taken from it, Save unless the document is read-only.
struct TPaymentDocStates
{
    bool parentControls = false;
    bool amountAndCurrency = false;
    bool save = false;
    bool operator==(const TPaymentDocStates&) const = default;
};
TPaymentDocStates PaymentDocControlStates(bool hasParent, bool amountFromParentTicked, bool readOnly);

struct TReceiptFacts
{
    bool hasParent = false;
    bool amountFromParentTicked = false;
    bool remitterFromParent = false;
    bool recipientFromParent = false;
    // 0 KP, 1 KW.
    int kindIndex = 0;
    bool readOnly = false;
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
    bool save = false;
    bool operator==(const TReceiptControlStates&) const = default;
};

TReceiptControlStates ReceiptControlStates(const TReceiptFacts& facts);

// Discard puts an attached document back as it was opened, unless it was printed meanwhile (the
// printout counts as saved).
bool DiscardRestoresSnapshot(bool hasParent, bool printed);

} // namespace Clientaccountingdocs
