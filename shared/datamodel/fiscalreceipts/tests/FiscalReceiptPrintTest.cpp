// Printing a fiscal receipt on the recording device: the lines sent, the device's number and time
// taken, and every failure: once the device has opened the receipt a failure aborts it and leaves a
// message, so that printing again starts on a closed device and succeeds.

#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datamodel/fiscalreceipts/DeviceTaxRates.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"

#include "testsupport/datamodel/RecordingFiscalDevice.h"

#include "FiscalReceiptFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Datacore::MoneyWireText;

class FiscalReceiptPrintTest : public FiscalReceiptTestBase
{
protected:
    // Two rows at 23 % and 8 %, paid in cash, with the buyer's NIP on the receipt.
    void SetUp() override
    {
        // Price in grosze, rate and quantity: 700 times 2 gives the 1400 expected on the CHLEB
        // line, and 350 times 3 below gives 1050 for MLEKO.
        AddFiscalRow(*rows, {700, 23.0, 2.0});
        // The deleted row sits between the live ones to show that it is skipped: it gets no item
        // line, and its 100 is not in the payment of 2450.
        AddFiscalRow(*rows, {100, 5.0, 1.0, "Stary", "STARY"}).SetDeleted(true);
        AddFiscalRow(*rows, {350, 8.0, 3.0, "Mleko", "MLEKO"});
        Data().Prop<"payment_mode">().SetValue(1);
        receipt.Header<"undefined_recipient">().SetValue(false);
        // The blanks around the number are deliberate: the device is expected to get it trimmed,
        // with its dashes kept.
        receipt.GetPurchaser()->Prop<"nip">().SetValue("  526-025-02-74 ");
        // A date unlike any the device clock gives, so a test can tell a date that was kept from
        // one that was taken over.
        receipt.Header<"date_of_issue">().SetValue(45000);
    }

    // The device's lines of a whole print.
    static std::vector<std::string> CleanPrint()
    {
        // The tests address these lines by position: 3 is the payment, 4 the customer identifier,
        // and the failure cases count from the top. Adding or moving a line means adjusting those
        // numbers too.
        return {"OpenReceipt",
                "AddReceiptItem CHLEB " + MoneyWireText(Grosze(1400)) + " A",
                "AddReceiptItem MLEKO " + MoneyWireText(Grosze(1050)) + " B",
                "AddPaymentItem 0 " + MoneyWireText(Grosze(2450)),
                "PrintCustomerIdentifier 0 526-025-02-74",
                "CloseReceipt"};
    }

    // Checks that a failed print left the receipt as SetUp made it, with no number or time taken
    // and the old issue date, which is what allows another attempt.
    void ExpectNotPrinted()
    {
        EXPECT_FALSE(Data().Prop<"printed">().GetValue());
        EXPECT_EQ(Data().Prop<"ordinal_number">().GetValue(), 0);
        EXPECT_EQ(Data().Prop<"time">().GetValue(), 0.0);
        EXPECT_EQ(receipt.Header<"date_of_issue">().GetValue(), 45000.0);
    }

    TRecordingFiscalDevice device;
};

TEST_F(FiscalReceiptPrintTest, PrintsAndTakesTheDevicesNumberAndTime)
{
    // The whole part becomes the issue and sale dates, 46000, and the fraction becomes the time,
    // 0.75 of a day or 18:00.
    device.clock = 46000.75;
    // Starts non-empty so that the check below proves a successful print clears the message.
    std::string message = "stale";
    ASSERT_TRUE(receipt.PrintOnDevice(device, message, UnlinkedReceiptSender()));
    EXPECT_EQ(message, "");
    EXPECT_EQ(device.calls, CleanPrint());
    EXPECT_FALSE(device.receiptOpen);
    EXPECT_TRUE(Data().Prop<"printed">().GetValue());
    EXPECT_EQ(Data().Prop<"ordinal_number">().GetValue(), 1);
    EXPECT_EQ(receipt.Header<"date_of_issue">().GetValue(), 46000.0);
    EXPECT_EQ(receipt.GetSaleDocumentData()->Prop<"date_of_sale">().GetValue(), 46000.0);
    EXPECT_DOUBLE_EQ(Data().Prop<"time">().GetValue(), 0.75);
    EXPECT_DOUBLE_EQ(receipt.GetIssueDateTime(), 46000.75);

    // A printed receipt is never printed again.
    device.calls.clear();
    // A refused second print, unlike a device failure, returns false without touching the message
    // or calling the device.
    message = "kept";
    EXPECT_FALSE(receipt.PrintOnDevice(device, message, UnlinkedReceiptSender()));
    EXPECT_EQ(message, "kept");
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(FiscalReceiptPrintTest, WithoutPaymentFormOrNipThereAreNoSuchLines)
{
    Data().Prop<"payment_mode">().SetValue(0);
    receipt.Header<"undefined_recipient">().SetValue(true);
    std::string message;
    ASSERT_TRUE(receipt.PrintOnDevice(device, message, UnlinkedReceiptSender()));
    std::vector<std::string> expected = CleanPrint();
    // Removes positions 3 and 4, the payment and the customer identifier, leaving the opening, two
    // items and the close.
    expected.erase(expected.begin() + 3, expected.begin() + 5);
    EXPECT_EQ(device.calls, expected);
}

TEST_F(FiscalReceiptPrintTest, ADeviceWithoutLastReceiptLeavesDatesAndNumber)
{
    // A zero clock stands for a device with no last receipt: the print still counts as done, but
    // number 0 and date 45000 stay.
    device.clock = 0.0;
    std::string message;
    ASSERT_TRUE(receipt.PrintOnDevice(device, message, UnlinkedReceiptSender()));
    EXPECT_TRUE(Data().Prop<"printed">().GetValue());
    EXPECT_EQ(Data().Prop<"ordinal_number">().GetValue(), 0);
    EXPECT_EQ(receipt.Header<"date_of_issue">().GetValue(), 45000.0);
}

// A clock that cannot be read after a good close never dates the receipt at the zero date-time:
// the close's time stands in.
TEST_F(FiscalReceiptPrintTest, AClockThatCannotBeReadTakesTheClosesTime)
{
    device.clock = 46000.75;
    device.clockFails = true;
    std::string message;
    ASSERT_TRUE(receipt.PrintOnDevice(device, message, UnlinkedReceiptSender()));
    // The number is still taken although reading the clock failed.
    EXPECT_EQ(Data().Prop<"ordinal_number">().GetValue(), 1);
    EXPECT_EQ(receipt.Header<"date_of_issue">().GetValue(), 46000.0);
    EXPECT_DOUBLE_EQ(receipt.GetIssueDateTime(), 46000.75);
}

struct TFailureCase
{
    // Name of the device call that is made to fail, without its arguments.
    const char* failOn;
    // Lines of the clean print sent before the failing one, the failing one included.
    int linesSent;
    // The device had opened the receipt: it gets aborted.
    bool aborted;
};

// Derives from the print fixture, so each case starts from the same two-row receipt and a fresh
// device.
class FiscalReceiptFailureTest : public FiscalReceiptPrintTest,
                                 public ::testing::WithParamInterface<TFailureCase>
{
};

TEST_P(FiscalReceiptFailureTest, AbortsWithAMessageAndPrintsCleanlyOnRetry)
{
    const TFailureCase& c = GetParam();
    device.failOn = c.failOn;
    std::string message = "stale";
    EXPECT_FALSE(receipt.PrintOnDevice(device, message, UnlinkedReceiptSender()));
    EXPECT_EQ(message, device.failureMessage);
    const std::vector<std::string> clean = CleanPrint();
    // The failing call is recorded as well. For AddPaymentItem, 4 lines are taken (the opening,
    // two items and the payment) and the abort follows as the fifth.
    std::vector<std::string> expected(clean.begin(), clean.begin() + c.linesSent);
    if (c.aborted)
        expected.push_back("AbortReceipt");
    EXPECT_EQ(device.calls, expected);
    EXPECT_FALSE(device.receiptOpen);
    EXPECT_EQ(device.closedReceipts, 0);
    ExpectNotPrinted();

    // The same device and receipt are used again, so anything left over from the failed attempt
    // would show up in the second run.
    device.failOn.clear();
    device.calls.clear();
    EXPECT_TRUE(receipt.PrintOnDevice(device, message, UnlinkedReceiptSender()));
    EXPECT_EQ(message, "");
    EXPECT_EQ(device.calls, CleanPrint());
    EXPECT_EQ(device.closedReceipts, 1);
    EXPECT_TRUE(Data().Prop<"printed">().GetValue());
}

// A failed opening has nothing to abort; the later steps do. AddReceiptItem fails at the first
// item, hence 2 lines, and a failed close is still followed by an abort.
INSTANTIATE_TEST_SUITE_P(Steps, FiscalReceiptFailureTest,
                         ::testing::Values(TFailureCase{"OpenReceipt", 1, false},
                                           TFailureCase{"AddReceiptItem", 2, true},
                                           TFailureCase{"AddPaymentItem", 4, true},
                                           TFailureCase{"PrintCustomerIdentifier", 5, true},
                                           TFailureCase{"CloseReceipt", 6, true}));

// A rate the device holds only as its eighth has no letter: nothing is sent for the row, the
// receipt is aborted and the message names the cause.
TEST_F(FiscalReceiptPrintTest, ARateWithoutLetterAborts)
{
    // The first row's 23 % is found at once and goes out under A; 8 % stands eighth, past the last
    // letter G, so the print stops at the second live row.
    device.taxRates = {23.0, 7.0, 5.0, 0.0, 1.0, 2.0, 3.0, 8.0};
    std::string message;
    // This check passes although printing fails, because it accepts a rate at any position, with
    // or without a letter.
    EXPECT_TRUE(receipt.HasOnlyDeviceTaxRates(device));
    EXPECT_FALSE(receipt.PrintOnDevice(device, message, UnlinkedReceiptSender()));
    EXPECT_EQ(message, NoDeviceTaxRateMessage(8.0));
    EXPECT_NE(message.find("8%"), std::string::npos) << message;
    const std::vector<std::string> expected = {"OpenReceipt", CleanPrint()[1], "AbortReceipt"};
    EXPECT_EQ(device.calls, expected);
    EXPECT_FALSE(device.receiptOpen);
    ExpectNotPrinted();
}

TEST(DeviceTaxRates, LettersOfTheFirstSevenRates)
{
    TRecordingFiscalDevice device;
    // 8 % is listed twice, second and ninth, and the first match gives B. 3 % stands eighth: the
    // device has it, but its letter is empty. 22 % is absent, so it fails both checks.
    device.taxRates = {23.0, 8.0, 5.0, 0.0, -1.0, 4.0, 7.0, 3.0, 8.0};
    const std::pair<double, const char*> cases[] = {{23.0, "A"}, {8.0, "B"},  {5.0, "C"},
                                                    {0.0, "D"},  {-1.0, "E"}, {4.0, "F"},
                                                    {7.0, "G"},  {3.0, ""},   {22.0, ""}};
    for (const auto& [rate, letter] : cases) {
        EXPECT_EQ(DeviceTaxRateLetter(device, rate), letter) << rate;
        EXPECT_EQ(DeviceHasTaxRate(device, rate), rate != 22.0) << rate;
    }
}

struct TSystemNumberCase
{
    std::uint32_t invoiceType;
    std::uint32_t invoiceId;
    bool serverAnswers;
    const char* sentNumber; // empty: no line
};

class FiscalReceiptSystemNumberTest : public FiscalReceiptPrintTest,
                                      public ::testing::WithParamInterface<TSystemNumberCase>
{
};

// The linked invoice's number follows the payment; a server that cannot give it changes nothing.
TEST_P(FiscalReceiptSystemNumberTest, SendsTheLinkedInvoicesNumber)
{
    const TSystemNumberCase& c = GetParam();
    Data().Prop<"invoice_object_type">().SetValue(c.invoiceType);
    Data().Prop<"invoice_id">().SetValue(c.invoiceId);
    DatacoreTest::TRecordingConnection connection;
    // The reply is queued even in cases where no request is expected; the count of posts below
    // shows whether the server was asked.
    if (c.serverAnswers) {
        TRegularInvoice stored;
        stored.SetId(c.invoiceId);
        stored.Header<"serial_no">().SetValue("FV/5/2024");
        std::string xml;
        stored.WriteXml(xml, true, false);
        connection.client.AddReply(Datacore::SplitReplyLines(xml));
    } else {
        // A refusal by the server must not stop the receipt: the print succeeds, just without the
        // system number line.
        connection.client.AddReply({"FAIL", "3", "Brak dokumentu"});
    }
    std::string message;
    ASSERT_TRUE(receipt.PrintOnDevice(device, message, connection.Sender()));
    std::vector<std::string> expected = CleanPrint();
    // Position 4 puts the number right after the payment and before the customer identifier.
    if (*c.sentNumber != '\0')
        expected.insert(expected.begin() + 4, std::string("SetSystemNumber ") + c.sentNumber);
    EXPECT_EQ(device.calls, expected);
    // A request goes out for type 28 with a non-zero id. The refused case counts as asked too, so
    // it expects one post but no line.
    const bool asked = c.invoiceType == 28 && c.invoiceId != 0;
    EXPECT_EQ(connection.client.posts.size(), asked ? 1u : 0u);
    EXPECT_TRUE(Data().Prop<"printed">().GetValue());
}

// In turn: number found, server refuses, no invoice id, and an invoice of another type. The last
// two must not ask at all.
INSTANTIATE_TEST_SUITE_P(Cases, FiscalReceiptSystemNumberTest,
                         ::testing::Values(TSystemNumberCase{28, 5, true, "FV/5/2024"},
                                           TSystemNumberCase{28, 5, false, ""},
                                           TSystemNumberCase{28, 0, true, ""},
                                           TSystemNumberCase{35, 5, true, ""}));

} // namespace
