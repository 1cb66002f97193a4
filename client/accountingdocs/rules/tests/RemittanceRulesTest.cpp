// The remittance form window's rules: the enabling by parent, direction, purpose and payment mode,
// the checks' order, the payment mode codes, the parties' swap and the parent's account update.
#include "client/accountingdocs/rules/RemittanceRules.h"

#include "shared/datamodel/paymentdocs/RemittanceForm.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientaccountingdocs;
using Gxdataspace::TPaymentDocument;
using Gxdataspace::TRemittanceForm;

// Facts are given by name, and those left out keep their defaults. The expected states are given
// by position, so a control added in the middle of the struct shifts the later values in every
// row.
struct TEnablingCase
{
    const char* name;
    TRemittanceFacts facts;
    TRemittanceControlStates expected;
};

// Fields: remitter, recipient, pick remitter, pick recipient, remitter's account, recipient's account,
// its label, remitter label, direction, purpose, payment mode.
TEST(RemittanceRulesTest, TheControlsFollowParentDirectionPurposeAndMode)
{
    // Stand-alone rows come first, then the same customer transfers under a parent, which turns
    // off both parties, their pick buttons and the direction. The purpose is open only for
    // incoming forms. The seventh value is off for cash and postal forms only: an attached
    // outgoing transfer keeps it on although the remitter's account, fifth, is off.
    const TEnablingCase cases[] = {
        {"stand-alone incoming transfer for the customer",
         {.forCustomer = true},
         {true, true, true, false, true, true, true, true, true, true, true}},
        {"stand-alone incoming cash payment for the customer: no payer's account",
         {.forCustomer = true, .cash = true},
         {true, true, true, false, false, true, false, true, true, true, true}},
        {"stand-alone postal form: no payer, no payment mode",
         {.postal = true},
         {false, true, false, false, false, true, false, false, true, true, false}},
        {"stand-alone outgoing transfer: the payee is picked, the purpose fixed",
         {.outgoing = true, .forCustomer = true},
         {true, true, false, true, true, true, true, true, true, false, true}},
        {"attached incoming transfer: the parties are the invoice's",
         {.hasParent = true, .forCustomer = true},
         {false, false, false, false, true, false, true, true, false, true, true}},
        {"attached outgoing transfer: only the payee's account is typed",
         {.hasParent = true, .outgoing = true, .forCustomer = true},
         {false, false, false, false, false, true, true, true, false, false, true}},
    };
    for (const TEnablingCase& c : cases) {
        // Adds the case's name to a failure message, as the assertion below compares all the
        // states at once.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RemittanceControlStates(c.facts), c.expected);
    }
}

TEST(RemittanceRulesTest, TheQuestionsComeAsPayerAccountPayeeAccountAmount)
{
    // A blank transfer for the customer lacks everything but a number, which a form never needs.
    TRemittanceForm form;
    // Both values are set explicitly because together they decide whether the payer's account is
    // asked for: purpose 0 with a bank transfer is the combination that brings up all five
    // questions.
    form.SetPurpose(0);
    form.SetPaymentMode(TRemittanceForm::BankTransfer);
    using Clientcommons::TCheckAnswer;
    // Vectors compare element by element, so this fixes the order of the questions as well as
    // their set.
    const std::vector<Clientcommons::TDocumentCheck> expected{
        {TCheckAnswer::Gap, "RemitterBlankPrompt", "RemitterBlankError"},
        {TCheckAnswer::Gap, "RemittersAccountBlankPrompt", "RemittersAccountBlankError"},
        {TCheckAnswer::Gap, "RecipientBlankPrompt", "RecipientBlankError"},
        {TCheckAnswer::Gap, "RecipientsAccountBlankPrompt", "RecipientsAccountBlankError"},
        {TCheckAnswer::Gap, "PayableAmountBlankPrompt", "PayableAmountBlankError"},
    };
    EXPECT_EQ(FailingPaymentChecks(RemittanceBlanks(), form), expected);
    // A postal form asks about neither the payer nor its account.
    form.SetPurpose(TRemittanceForm::ForPostOffice);
    // Entries 0 and 1, the payer and its account, drop out although the mode is still a bank
    // transfer. The other three keep their order.
    EXPECT_EQ(FailingPaymentChecks(RemittanceBlanks(), form),
              (std::vector<Clientcommons::TDocumentCheck>{expected[2], expected[3], expected[4]}));
}

// Each blank item adds its own bit, so a row is the sum of what its form lacks. The transfer gives
// 0x1C30, cash drops 0x1000 for the payer's account and gives 0xC30, and the postal form drops
// 0x20 for the payer as well and gives 0xC10.
TEST(RemittanceRulesTest, TheMissingBitsFollowPurposeAndMode)
{
    struct TCase
    {
        const char* name;
        std::uint32_t purpose;
        std::uint32_t mode;
        std::uint32_t expected;
    };
    // The postal row keeps mode 1, which shows that the purpose alone is enough to waive the
    // payer's account.
    const TCase cases[] = {
        {"transfer for the customer: everything is missing", 0, 1,
         0x20u | 0x1000u | 0x10u | 0x800u | 0x400u},
        {"cash for the customer: no payer's account needed", 0, 0, 0x20u | 0x10u | 0x800u | 0x400u},
        {"postal: neither payer nor its account", 1, 1, 0x10u | 0x800u | 0x400u},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRemittanceForm form;
        form.SetPurpose(c.purpose);
        form.SetPaymentMode(c.mode);
        EXPECT_EQ(form.GetMissingDataFlags(), c.expected);
    }
}

// The combo's order is the reverse of the codes: transfer, code 1, stands at position 0 and cash,
// code 0, at position 1. An unknown code gives -1, and -1 gives std::nullopt, because 0 would
// already mean cash.
TEST(RemittanceRulesTest, ThePaymentModeComboMapsTransferAndCash)
{
    EXPECT_EQ(PaymentModeIndexOf(1), 0);
    EXPECT_EQ(PaymentModeIndexOf(0), 1);
    EXPECT_EQ(PaymentModeIndexOf(7), -1);
    EXPECT_EQ(PaymentModeOfIndex(0), 1u);
    EXPECT_EQ(PaymentModeOfIndex(1), 0u);
    EXPECT_EQ(PaymentModeOfIndex(-1), std::nullopt);
    // Takes both codes there and back, so changing the order in one function but not in the other
    // fails here.
    for (const std::uint32_t code : {0u, 1u}) {
        EXPECT_EQ(PaymentModeOfIndex(PaymentModeIndexOf(code)), code);
    }
}

// Each name moves together with its account, and the swap is its own inverse: a second one
// restores what was typed.
TEST(RemittanceRulesTest, SwitchingTheDirectionSwapsPartiesAndAccountsAndBack)
{
    const TRemittanceParties typed{"Klient Łódź", "PL11 1111", "Orvanta", "PL22 2222"};
    const TRemittanceParties swapped = SwapRemittanceParties(typed);
    EXPECT_EQ(swapped, (TRemittanceParties{"Orvanta", "PL22 2222", "Klient Łódź", "PL11 1111"}));
    EXPECT_EQ(SwapRemittanceParties(swapped), typed);
}

// The last argument chooses the side, false for Payer and true for Payee. The others must all fit
// first: the first argument true, purpose 0 and mode 1. Changing any one of them gives None.
TEST(RemittanceRulesTest, OnlyATransferForTheCustomerChangesTheParentsAccount)
{
    EXPECT_EQ(ParentAccountToUpdate(true, 0, 1, false), TParentAccount::Payer);
    EXPECT_EQ(ParentAccountToUpdate(true, 0, 1, true), TParentAccount::Payee);
    EXPECT_EQ(ParentAccountToUpdate(false, 0, 1, true), TParentAccount::None);
    EXPECT_EQ(ParentAccountToUpdate(true, 1, 1, false), TParentAccount::None);
    EXPECT_EQ(ParentAccountToUpdate(true, 0, 0, false), TParentAccount::None);
}

} // namespace
