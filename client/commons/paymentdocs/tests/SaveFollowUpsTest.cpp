// The follow-ups around a first save: all three in order, nothing for a stored document, and
// nothing left behind when the number request or the save fails.
#include "client/commons/paymentdocs/SaveFollowUps.h"

#include "FollowUpFixtures.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Clientcommons;
using namespace FollowUpsTest;

// Options 2 and 4 let the receipt and the transfer form through for the invoice's mode 2, and
// PaidInCashAutoPaid adds the payment, so a single run can yield all three follow-ups.
class SaveFollowUpsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    SaveFollowUpsTest()
    {
        settings.SeqNoMode = 2;
        settings.PaymentReceiptAutoCreate = true;
        settings.PaymentReceiptAutoCreateOption = 2;
        settings.RemittanceAutoCreate = true;
        settings.RemittanceAutoCreateOption = 4;
        settings.PaidInCashAutoPaid = true;
    }

    // Leaves out items marked as deleted, unlike GetItemCount, which the tests use where the list
    // itself must be empty.
    static int Count(const Datacore::TBasicObjectList* list) { return list->CountNotDeleted(); }

    Companysettings::TMySettings settings;
    TNumberingConnection connection;
    TDueInvoice invoice{123, 2};
};

TEST_F(SaveFollowUpsTest, ANewDocumentGetsAllThreeAndWithdrawingDropsThemAgain)
{
    // The last argument allows the automatic payment. The result names what this run added: the
    // transfer form and the receipt together as payment documents, the payment separately.
    // WithdrawFollowUps needs it to know what to take back.
    const TAddedFollowUps added = RunSaveFollowUps(invoice, settings, connection, true);
    EXPECT_EQ(added.paymentDocuments.size(), 2u);
    EXPECT_EQ(added.payments.size(), 1u);
    EXPECT_EQ(Count(invoice.GetRemittanceForms()), 1);
    EXPECT_EQ(Count(invoice.GetPaymentReceipts()), 1);
    EXPECT_EQ(Count(invoice.GetPayments()), 1);
    WithdrawFollowUps(invoice, added);
    // GetItemCount shows that the items left the lists altogether and were not just marked as
    // deleted.
    EXPECT_EQ(invoice.GetRemittanceForms()->GetItemCount(), 0);
    EXPECT_EQ(invoice.GetPaymentReceipts()->GetItemCount(), 0);
    EXPECT_EQ(invoice.GetPayments()->GetItemCount(), 0);
}

TEST_F(SaveFollowUpsTest, AFailedNumberRequestLeavesNothingAdded)
{
    // Makes the number request fail. The receipt that needs the number comes last, so the form and
    // the payment made before it have to be taken back before the exception reaches the caller.
    connection.refuse = true;
    EXPECT_THROW(RunSaveFollowUps(invoice, settings, connection, true), std::runtime_error);
    EXPECT_EQ(invoice.GetRemittanceForms()->GetItemCount(), 0);
    EXPECT_EQ(invoice.GetPaymentReceipts()->GetItemCount(), 0);
    EXPECT_EQ(invoice.GetPayments()->GetItemCount(), 0);
}

TEST_F(SaveFollowUpsTest, EditedPaymentsAreLeftAloneAndAStoredDocumentGetsNothing)
{
    // With false, the payment is skipped while the receipt is still created.
    const TAddedFollowUps added = RunSaveFollowUps(invoice, settings, connection, false);
    EXPECT_TRUE(added.payments.empty());
    EXPECT_EQ(invoice.GetPayments()->GetItemCount(), 0);
    // Without a payment the receipt takes the amount due.
    auto* kp = dynamic_cast<Gxdataspace::TPaymentDocument*>(invoice.GetFirstKp());
    ASSERT_NE(kp, nullptr);
    EXPECT_EQ(kp->GetAmount(), Money(123));
    TDueInvoice stored(50, 2);
    // An id other than 0 makes the invoice a stored one, which gets no follow-ups even with
    // payments allowed.
    stored.SetId(9);
    const TAddedFollowUps none = RunSaveFollowUps(stored, settings, connection, true);
    EXPECT_TRUE(none.paymentDocuments.empty());
    EXPECT_EQ(stored.GetPaymentReceipts()->GetItemCount(), 0);
    EXPECT_EQ(stored.GetRemittanceForms()->GetItemCount(), 0);
}

} // namespace
