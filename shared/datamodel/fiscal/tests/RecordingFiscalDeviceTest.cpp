// The recording fiscal device that receipt tests print on: what it records, how it fails as told,
// and the receipt state and numbers it keeps.
#include "testsupport/datamodel/RecordingFiscalDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Gxdataspace;
using GxdataspaceTest::TRecordingFiscalDevice;

namespace {

// Prints one receipt of one line and one cash payment; false at the first step that fails, after
// aborting the receipt that is open.
bool PrintReceipt(TFiscalDeviceHandler& device)
{
    // Price, quantity, unit and discount keep their defaults, as the recorded line shows only
    // name, amount and rate.
    TFiscalReceiptItemData item;
    item.Name = "Chleb";
    item.Amount = Velmocommons::Currency::FromDouble(4.5);
    item.TaxRate = "B";
    // Mode stays fdpmCash, value 0, hence the 0 in "AddPaymentItem 0 4.500000".
    TFiscalReceiptPaymentItemData payment;
    payment.Amount = Velmocommons::Currency::FromDouble(4.5);
    // Nothing is open after a failed opening, so there is nothing to abort.
    if (!device.OpenReceipt())
        return false;
    // The chain stops at the first false, so later steps are neither called nor recorded.
    if (device.SetSystemNumber("PAR 1/2026") && device.AddReceiptItem(item) && device.AddPaymentItem(payment) &&
        device.CloseReceipt())
        return true;
    // Reached after a failed close too, since that leaves the receipt to be aborted.
    device.AbortReceipt();
    return false;
}

// One failure scenario with the outcome expected of PrintReceipt and of the device.
struct TFailureCase
{
    // Name of the operation told to fail; empty lets each one succeed.
    const char* failOn;
    bool printed;
    // The failing call is itself recorded, before any AbortReceipt.
    std::vector<std::string> calls;
    // 0 when no receipt was closed; the expected time is then 0.0 as well.
    int lastNumber;
};

class RecordingFiscalDeviceTest : public ::testing::TestWithParam<TFailureCase>
{};

TEST_P(RecordingFiscalDeviceTest, RecordsAndFailsAsTold)
{
    const TFailureCase& c = GetParam();
    // A fresh device per case, so a successful receipt gets number 1.
    TRecordingFiscalDevice device;
    device.failOn = c.failOn;
    EXPECT_EQ(PrintReceipt(device), c.printed);
    EXPECT_EQ(device.calls, c.calls);
    EXPECT_FALSE(device.receiptOpen);
    EXPECT_EQ(device.FLastReceiptNumber, c.lastNumber);
    EXPECT_EQ(device.FLastReceiptDateTime, c.lastNumber == 0 ? 0.0 : device.clock);
    EXPECT_EQ(device.GetLastErrorMessage(), c.printed ? "" : device.failureMessage);
}

// The calls of a receipt without failures, amounts written with six decimals.
const std::vector<std::string> FullReceipt = {"OpenReceipt", "SetSystemNumber PAR 1/2026", "AddReceiptItem Chleb 4.500000 B",
                                              "AddPaymentItem 0 4.500000", "CloseReceipt"};

// A failing AddReceiptItem, for example, skips payment and close, and its list ends with
// AbortReceipt.
INSTANTIATE_TEST_SUITE_P(
    Failures, RecordingFiscalDeviceTest,
    ::testing::Values(TFailureCase{"", true, FullReceipt, 1}, TFailureCase{"OpenReceipt", false, {"OpenReceipt"}, 0},
                      TFailureCase{"AddReceiptItem",
                                   false,
                                   {"OpenReceipt", "SetSystemNumber PAR 1/2026", "AddReceiptItem Chleb 4.500000 B",
                                    "AbortReceipt"},
                                   0},
                      TFailureCase{"CloseReceipt",
                                   false,
                                   {"OpenReceipt", "SetSystemNumber PAR 1/2026", "AddReceiptItem Chleb 4.500000 B",
                                    "AddPaymentItem 0 4.500000", "CloseReceipt", "AbortReceipt"},
                                   0},
                      // Only a whole operation name fails: "Add" matches none.
                      TFailureCase{"Add", true, FullReceipt, 1}));

// Two receipts on one device show that the number counts on and the time follows the clock.
TEST(RecordingFiscalDevice, NumbersClosedReceiptsAndGivesItsRates)
{
    TRecordingFiscalDevice device;
    ASSERT_TRUE(PrintReceipt(device));
    // Changed between the receipts, so the time checked below can only come from the second. The
    // value is exact in binary, which lets the doubles be compared for equality.
    device.clock = 46001.25;
    ASSERT_TRUE(PrintReceipt(device));
    EXPECT_EQ(device.FLastReceiptNumber, 2);
    EXPECT_EQ(device.FLastReceiptDateTime, 46001.25);
    ASSERT_EQ(device.GetTaxRateCount(), 4);
    EXPECT_EQ(device.GetTaxRates(1), 8.0);
    EXPECT_EQ(device.GetCurrentClock(), 46001.25);
    EXPECT_TRUE(device.PrintCustomerIdentifier(TFiscalDeviceCustomerIdentifierType::fdcitNip, "5260001246"));
    // The calls of both receipts are still in the list, so only the last is compared; fdcitNip is
    // written as 0.
    EXPECT_EQ(device.calls.back(), "PrintCustomerIdentifier 0 5260001246");
}

} // namespace
