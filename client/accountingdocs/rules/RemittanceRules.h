#pragma once

#include "client/accountingdocs/rules/PaymentDocumentRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the remittance form window decides without Qt: which controls the form's parent, direction,
// purpose and payment mode enable, the gaps of a save in their order, the payment mode
// combo's codes, the parties changing sides with the direction, and which of the parent invoice's
// parties takes the typed account.
namespace Clientaccountingdocs {

struct TRemittanceFacts
{
    bool hasParent = false;
    bool outgoing = false;
    bool postal = false;
    bool forCustomer = false;
    // The payment mode combo shows "cash".
    bool cash = false;
};

struct TRemittanceControlStates
{
    bool remitter = false;
    bool recipient = false;
    bool pickRemitter = false;
    bool pickRecipient = false;
    bool remittersAccount = false;
    bool recipientsAccount = false;
    bool remittersAccountLabel = false;
    bool remitterLabel = false;
    bool direction = false;
    bool purpose = false;
    bool paymentMode = false;
    bool operator==(const TRemittanceControlStates&) const = default;
};

TRemittanceControlStates RemittanceControlStates(const TRemittanceFacts& facts);

// The gaps of a form in the order of its fields: the payer, its account, the payee, its account, the
// amount; a form needs no number.
std::span<const Clientcommons::TBlankCheck> RemittanceBlanks();

// The payment mode combo: index 0 "transfer" (code 1), index 1 "cash" (code 0); -1 and none for
// anything else.
int PaymentModeIndexOf(std::uint32_t code);
std::optional<std::uint32_t> PaymentModeOfIndex(int index);

struct TRemittanceParties
{
    std::string remitter;
    std::string remittersAccount;
    std::string recipient;
    std::string recipientsAccount;
    bool operator==(const TRemittanceParties&) const = default;
};

// The direction switched: payer and payee change sides with their accounts.
TRemittanceParties SwapRemittanceParties(const TRemittanceParties& parties);

// Which party of the parent invoice takes the typed account when the form is saved or printed: a
// transfer for the customer sets the payee's account of an outgoing form, the payer's of an
// incoming one; nothing else changes the invoice.
enum class TParentAccount { None, Payer, Payee };
TParentAccount ParentAccountToUpdate(bool hasParent, std::uint32_t purpose, std::uint32_t paymentMode, bool outgoing);

} // namespace Clientaccountingdocs
