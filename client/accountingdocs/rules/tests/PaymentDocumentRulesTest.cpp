// The payment document windows' rules: repeated numbers within an invoice, the order of the
// checks of a save, the KP/KW switch, the cash slip's enabling and the Discard snapshot.
#include "client/accountingdocs/rules/PaymentDocumentRules.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Clientaccountingdocs;
using namespace Gxdataspace;

// The data model is registered once for the whole suite, before any test builds an invoice or a
// slip.
class PaymentDocumentRulesTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }

    // Adds a document of the given kind to the invoice and returns it for further setting. A kind
    // that is neither of the two cash ones makes a remittance form. The reference points at the
    // document held by the invoice, so it must not be used after the invoice is gone.
    static TPaymentDocument& Add(TBasicInvoice& invoice, std::uint32_t kind, const std::string& number)
    {
        Datacore::TBasicDataObject* added = kind == KindCashReceived ? invoice.AddKp()
                                            : kind == KindCashPaidOut ? invoice.AddKw()
                                                                      : invoice.AddRemittanceForm();
        // A cast to a reference throws when the added object is no payment document, so a wrong
        // type fails the test here and not later through a null pointer.
        auto& document = dynamic_cast<TPaymentDocument&>(*added);
        // Numbered after being added, so the document is already among the invoice's own when its
        // number is checked and must not be taken for its own sibling.
        document.Header<"serial_no">().SetValue(number);
        return document;
    }
};

struct TDuplicationCase
{
    const char* name;
    std::uint32_t kind;
    std::string number;
    TDuplication expected;
};

// Numbers are compared without regard to letter case, first with the invoice and then with the
// sibling cash slips. Remittance forms are not compared against: a KP may repeat "PRZ 3", but a
// form may not repeat "KW 2/2026". An empty number repeats nothing.
TEST_F(PaymentDocumentRulesTest, AnAttachedNumberMayRepeatNeitherItsInvoiceNorASiblingSlip)
{
    const TDuplicationCase cases[] = {
        {"the invoice's number in other letter case", KindCashReceived, "fv 1/2026", TDuplication::Parent},
        {"a sibling KW's number", KindCashReceived, "kw 2/2026", TDuplication::Sibling},
        {"a transfer form's number", KindCashReceived, "PRZ 3", TDuplication::None},
        {"a number of its own", KindCashReceived, "KP 9/2026", TDuplication::None},
        {"no number", KindCashReceived, "", TDuplication::None},
        {"a form repeating the invoice", KindRemittance, "FV 1/2026", TDuplication::Parent},
        {"a form repeating a slip", KindRemittance, "KW 2/2026", TDuplication::Sibling},
    };
    for (const TDuplicationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew in each case; otherwise the documents added by earlier cases would act as
        // siblings of the later ones.
        TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue("FV 1/2026");
        Add(invoice, KindCashPaidOut, "KW 2/2026");
        Add(invoice, KindRemittance, "PRZ 3");
        EXPECT_EQ(CheckDuplication(Add(invoice, c.kind, c.number)), c.expected);
    }
}

TEST_F(PaymentDocumentRulesTest, ADeletedSiblingAndAStandAloneSlipRepeatNothing)
{
    TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FV 1/2026");
    TPaymentDocument& saved = Add(invoice, KindCashReceived, "KP 1");
    // Clearing the inserted flag makes the removal below that of an already saved document, not of
    // one just added. Its number must be free again even so.
    saved.SetInserted(false);
    invoice.RemovePaymentDocument(saved);
    EXPECT_EQ(CheckDuplication(Add(invoice, KindCashReceived, "KP 1")), TDuplication::None);
    TPaymentReceipt alone;
    // The same number as the invoice's, but the slip is attached to none, so there is nothing to
    // repeat.
    alone.Header<"serial_no">().SetValue("FV 1/2026");
    EXPECT_EQ(CheckDuplication(alone), TDuplication::None);
}

// A missing number ends the list at once, although the blank slip also lacks its payer, payee and
// amount, as the second expectation shows. With a number present, the gaps come first and a
// repeated number last.
TEST_F(PaymentDocumentRulesTest, TheSlipsChecksComeInTheOrderOfItsFieldsThenItsNumbersRepeat)
{
    using Clientcommons::TCheckAnswer;
    using Clientcommons::TDocumentCheck;
    const TDocumentCheck noNumber{TCheckAnswer::Refuse, "", "ErrorNoSerialNo"};
    const TDocumentCheck payer{TCheckAnswer::Gap, "RemitterBlankPrompt", "RemitterBlankError"};
    const TDocumentCheck payee{TCheckAnswer::Gap, "RecipientBlankPrompt", "RecipientBlankError"};
    const TDocumentCheck amount{TCheckAnswer::Gap, "PayableAmountBlankPrompt", "PayableAmountBlankError"};
    const TDocumentCheck invoicesNumber{TCheckAnswer::Refuse, "", "ErrorParentDuplication"};
    const TDocumentCheck siblingsNumber{TCheckAnswer::Refuse, "", "ErrorSiblingDuplication"};
    TPaymentReceipt blank;
    // No number ends the list.
    EXPECT_EQ(FailingPaymentChecks(ReceiptBlanks(), blank), std::vector<TDocumentCheck>{noNumber});
    blank.Header<"serial_no">().SetValue("KP 1/2026");
    EXPECT_EQ(FailingPaymentChecks(ReceiptBlanks(), blank), (std::vector<TDocumentCheck>{payer, payee, amount}));

    TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FV 1/2026");
    Add(invoice, KindCashPaidOut, "KW 2/2026");
    // Repeats the invoice's number in another letter case, which must be refused just like an
    // exact repeat.
    TPaymentDocument& attached = Add(invoice, KindCashReceived, "fv 1/2026");
    // Detaches the amount from the invoice, so the 5 set next is the slip's own and the amount
    // check has nothing to report.
    attached.GetPaymentDocumentData()->Prop<"amount_from_parent">().SetValue(false);
    attached.SetAmount(Velmocommons::Currency::FromDouble(5));
    attached.SetRemitterText("Nabywca");
    attached.SetRecipientText("Kasa");
    EXPECT_EQ(FailingPaymentChecks(ReceiptBlanks(), attached), std::vector<TDocumentCheck>{invoicesNumber});
    // Emptying the payer again while the number now repeats the sibling's gives one gap and one
    // refusal together, which pins their order: the gap does not end the list, and the refusal
    // follows it.
    attached.SetRemitterText("");
    attached.Header<"serial_no">().SetValue("KW 2/2026");
    EXPECT_EQ(FailingPaymentChecks(ReceiptBlanks(), attached), (std::vector<TDocumentCheck>{payer, siblingsNumber}));
}

// The arguments are the old and new list index, the kind the slip was opened with, and the two
// parties. A result comes only when the index changes, so choosing the same item again swaps
// nothing.
TEST_F(PaymentDocumentRulesTest, SwitchingKpToKwAndBackSwapsThePartiesTwice)
{
    EXPECT_FALSE(SwitchReceiptKind(0, 0, KindCashReceived, "Payer", "Payee"));
    const auto toKw = SwitchReceiptKind(0, 1, KindCashReceived, "Payer", "Payee");
    ASSERT_TRUE(toKw);
    EXPECT_EQ(toKw->kind, KindCashPaidOut);
    EXPECT_EQ(toKw->remitter, "Payee");
    EXPECT_EQ(toKw->recipient, "Payer");
    // Away from the kind the slip was opened with, that kind is handed back, so its number can be
    // found again later.
    EXPECT_EQ(toKw->previousKind, KindCashReceived);
    // Feeds the swapped parties back in. Two swaps must restore "Payer" and "Payee" to their
    // places, which would fail if the switch set the parties by kind instead of exchanging them.
    const auto back = SwitchReceiptKind(1, 0, KindCashReceived, toKw->remitter, toKw->recipient);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kind, KindCashReceived);
    EXPECT_EQ(back->remitter, "Payer");
    EXPECT_EQ(back->recipient, "Payee");
    // Back at the kind it was opened with: the number of that kind again.
    EXPECT_EQ(back->previousKind, 0u);
}

struct TStatesCase
{
    const char* name;
    TReceiptFacts facts;
    TReceiptControlStates states;
};

// For a stand-alone slip the three middle facts do not matter: the KP has two of them set, the KW
// one, and both may edit amount and parties. Only the pick buttons differ, the payer's for a KP
// and the payee's for a KW. Once attached, each fact closes its own fields, and the kind can no
// longer be changed.
TEST_F(PaymentDocumentRulesTest, ASlipEnablesWhatItsParentDoesNotDecide)
{
    // parentControls, amountAndCurrency, remitter, pickRemitter, recipient, pickRecipient, kind
    const TStatesCase cases[] = {
        {"stand-alone KP", {false, false, true, true, 0}, {false, true, true, true, true, false, true}},
        {"stand-alone KW", {false, true, false, false, 1}, {false, true, true, false, true, true, true}},
        {"attached, all from the invoice", {true, true, true, true, 0}, {true, false, false, false, false, false, false}},
        {"attached, own amount and payer", {true, false, false, true, 0}, {true, true, true, true, false, false, false}},
    };
    for (const TStatesCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReceiptControlStates(c.facts), c.states);
    }
}

// The first flag says the document is attached, the second that it was printed. Only attached and
// not printed restores the snapshot; printing alone is enough to keep the changes.
TEST_F(PaymentDocumentRulesTest, DiscardRestoresAnAttachedDocumentUnlessItWasPrinted)
{
    EXPECT_TRUE(DiscardRestoresSnapshot(true, false));
    EXPECT_FALSE(DiscardRestoresSnapshot(true, true));
    EXPECT_FALSE(DiscardRestoresSnapshot(false, false));
}

} // namespace
