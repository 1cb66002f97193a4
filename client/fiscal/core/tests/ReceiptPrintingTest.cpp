// The print sequence of a fiscal receipt over a scripted handler: every refusal and failing step to
// the message shown, the device calls made (abort and disconnect included) and the receipt's number
// and dates.

#include "client/fiscal/core/ReceiptPrinting.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/datamodel/FiscalReceiptRows.h"

#include "ScriptedFiscalHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Clientfiscal;
using namespace GxdataspaceTest;
using Datacore::MoneyWireText;
using ClientfiscalTest::TScriptedFiscalHandler;

// What differs between the cases: the handler, the receipt or the step that fails.
struct TPrintCase
{
    // Also serves as the test's name in GoogleTest, so it must be unique and made of letters,
    // digits and underscores. The name "Unavailable" additionally selects the handler in the test
    // body.
    const char* name;
    // Null where the default receipt and handler are used unchanged.
    std::function<void(TScriptedFiscalHandler&, Gxdataspace::TFiscalReceipt&)> arrange;
    TReceiptPrintOutcome outcome;
    // The message shown, its start for a device error.
    std::string message;
    // The calls after Initialize and Connect; "Disconnect" ends every list that connected.
    std::vector<std::string> deviceCalls;
};

const std::string Open = "OpenReceipt";
// The amount is that of the whole row: 700 grosze times 2 pieces is 1400. A is the letter that the
// scripted device's default rates give to 23 %.
const std::string Item = "AddReceiptItem CHLEB " + MoneyWireText(Grosze(1400)) + " A";
// The 0 is the device's payment code, not the receipt's own mode, which SetUp sets to 1.
const std::string Payment = "AddPaymentItem 0 " + MoneyWireText(Grosze(1400));
const std::string Nip = "PrintCustomerIdentifier 0 5260250274";
const std::string Close = "CloseReceipt";
const std::string Abort = "AbortReceipt";
const std::string DeviceError = "Błąd komunikacji z urządzeniem, nie można wydrukować paragonu. Komunikat błędu: ";

void FailOn(TScriptedFiscalHandler& handler, const char* step)
{
    handler.device.failOn = step;
}

const std::vector<TPrintCase>& Cases()
{
    using O = TReceiptPrintOutcome;
    // AbortReceipt is expected when a step fails after the receipt was opened, a failed close
    // included; a failed open has nothing to abort. "RateWithoutLetter" keeps 23 % among the
    // device's rates but in eighth place, past the seven letters A to G. It therefore passes the
    // check before printing and fails once the receipt is open, which is why it ends as a device
    // error and not as InvalidTaxRates.
    static const std::vector<TPrintCase> cases = {
        {"Printed", nullptr, O::Printed, "", {Open, Item, Payment, Nip, Close}},
        {"NoPaymentNoNip",
         [](auto&, auto& receipt) {
             // Payment mode 0 drops the payment line, and the undefined recipient drops the NIP
             // line although the purchaser still has one. The word template is needed because the
             // receipt's type is a parameter of the generic lambda.
             receipt.GetFiscalReceiptData()->template Prop<"payment_mode">().SetValue(0);
             receipt.template Header<"undefined_recipient">().SetValue(true);
         },
         O::Printed, "", {Open, Item, Close}},
        {"Unavailable", nullptr, O::Unavailable, "Wybrany sterownik urządzenia fiskalnego jest niedostępny.", {}},
        {"InitializeFails", [](auto& h, auto&) { FailOn(h, "Initialize"); }, O::CannotInitialize,
         "Nie można zainicjować wybranego urządzenia fiskalnego.", {}},
        {"ConnectFails", [](auto& h, auto&) { FailOn(h, "Connect"); }, O::CannotConnect,
         "Nie można połączyć się z wybranym urządzeniem fiskalnym.", {}},
        {"NonFiscalProduct",
         [](auto&, auto& receipt) { AddFiscalRow(*receipt.GetRecords(), {500, 23.0, 1.0, "Worek", "WOREK", false}); },
         O::NonFiscalProducts, "Paragon zawiera produkty, które nie są ustawione w słowniku produktów jako fiskalne.",
         {}},
        {"NoProducts", [](auto&, auto& receipt) { receipt.GetRecords()->GetRecord(0)->SetDeleted(true); },
         O::NoProducts, "Paragon nie zawiera żadnych produktów.", {}},
        {"ZeroPrice", [](auto&, auto& receipt) { AddFiscalRow(*receipt.GetRecords(), {0, 23.0, 1.0}); },
         O::ZeroValues, "Paragon nie może zawierać zerowych cen i wartości.", {}},
        {"RateNotInDevice", [](auto&, auto& receipt) { AddFiscalRow(*receipt.GetRecords(), {100, 7.0, 1.0}); },
         O::InvalidTaxRates, "Paragon zawiera stawki VAT, które nie są zaprogramowane w wybranym urządzeniu fiskalnym.",
         {}},
        {"RateWithoutLetter",
         [](auto& h, auto&) { h.device.taxRates = {8.0, 5.0, 0.0, 1.0, 2.0, 3.0, 4.0, 23.0}; },
         O::DeviceError, DeviceError + "Stawka VAT 23% nie jest zaprogramowana w urządzeniu fiskalnym na żadnej z pozycji A-G.",
         {Open, Abort}},
        {"OpenFails", [](auto& h, auto&) { FailOn(h, "OpenReceipt"); }, O::DeviceError,
         DeviceError + "Błąd drukarki fiskalnej", {Open}},
        {"ItemFails", [](auto& h, auto&) { FailOn(h, "AddReceiptItem"); }, O::DeviceError,
         DeviceError + "Błąd drukarki fiskalnej", {Open, Item, Abort}},
        {"PaymentFails", [](auto& h, auto&) { FailOn(h, "AddPaymentItem"); }, O::DeviceError,
         DeviceError + "Błąd drukarki fiskalnej", {Open, Item, Payment, Abort}},
        {"NipFails", [](auto& h, auto&) { FailOn(h, "PrintCustomerIdentifier"); }, O::DeviceError,
         DeviceError + "Błąd drukarki fiskalnej", {Open, Item, Payment, Nip, Abort}},
        {"CloseFails", [](auto& h, auto&) { FailOn(h, "CloseReceipt"); }, O::DeviceError,
         DeviceError + "Błąd drukarki fiskalnej", {Open, Item, Payment, Nip, Close, Abort}},
    };
    return cases;
}

class ReceiptPrintingTest : public ::testing::TestWithParam<TPrintCase>
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // One row of 14.00 at 23 %, paid in cash, with the buyer's NIP, dated before the print.
    void SetUp() override
    {
        // 700 grosze times 2 gives the 14.00 that the expected item and payment lines carry.
        AddFiscalRow(*receipt.GetRecords(), {700, 23.0, 2.0});
        receipt.GetFiscalReceiptData()->Prop<"payment_mode">().SetValue(1);
        receipt.Header<"undefined_recipient">().SetValue(false);
        receipt.GetPurchaser()->Prop<"nip">().SetValue("5260250274");
        // The date differs from the day of the device's clock, so a receipt dated by the print can
        // be told from one left alone.
        receipt.Header<"date_of_issue">().SetValue(45000);
        // The whole part is the day and the fraction the time: 0.75 of a day is 18:00.
        handler.device.clock = 46000.75;
    }

    Companysettings::TFiscalDevice registry;
    Gxdataspace::TFiscalReceipt receipt;
    // The handler is built with a reference to the registry, so the registry must be declared
    // before it; members are destroyed in reverse order, which keeps the reference valid to the
    // end.
    TScriptedFiscalHandler handler{registry};
};

TEST_P(ReceiptPrintingTest, ShowsTheMessageMakesTheCallsAndDatesThePrintedReceipt)
{
    const TPrintCase& c = GetParam();
    // Availability is fixed at construction, so this case needs a handler of its own.
    TScriptedFiscalHandler unavailable(registry, false);
    TScriptedFiscalHandler& device = std::string(c.name) == "Unavailable" ? unavailable : handler;
    // SetUp set the clock of the member handler alone, so it is set here for whichever handler is
    // used.
    device.device.clock = 46000.75;
    // Calling an empty std::function would throw, and several cases have nothing to arrange.
    if (c.arrange)
        c.arrange(device, receipt);

    const TReceiptPrintResult result = PrintFiscalReceipt(&device, receipt, UnlinkedReceiptSender());

    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.message, c.message);
    std::vector<std::string> expected;
    // The list follows the print step by step. An unavailable handler is not called at all.
    // Initialize and Connect are recorded even when they fail, so "InitializeFails" expects one
    // call and "ConnectFails" two. Disconnect is expected once Connect succeeded, whether or not
    // the receipt was then printed.
    if (device.Available()) {
        expected.push_back("Initialize");
        if (c.outcome != TReceiptPrintOutcome::CannotInitialize) {
            expected.push_back("Connect");
            expected.insert(expected.end(), c.deviceCalls.begin(), c.deviceCalls.end());
            if (c.outcome != TReceiptPrintOutcome::CannotConnect)
                expected.push_back("Disconnect");
        }
    }
    EXPECT_EQ(device.device.calls, expected);
    EXPECT_FALSE(device.GetConnected());
    // Checked for failures too: a receipt left open on the device would get in the way of the next
    // print.
    EXPECT_FALSE(device.ReceiptIsOpen());
    const bool printed = c.outcome == TReceiptPrintOutcome::Printed;
    const auto& data = *receipt.GetFiscalReceiptData();
    EXPECT_EQ(data.Prop<"printed">().GetValue(), printed);
    // A printed receipt takes number 1 from the device; a refused or aborted one keeps 0.
    EXPECT_EQ(data.Prop<"ordinal_number">().GetValue(), printed ? 1 : 0);
    // The clock's 46000.75 is split on success: 46000 goes into the date of issue and 0.75 into
    // the time. After a failure the receipt keeps the 45000 from SetUp and a time of 0, so it can
    // be printed again later with the right date.
    EXPECT_EQ(receipt.Header<"date_of_issue">().GetValue(), printed ? 46000.0 : 45000.0);
    EXPECT_DOUBLE_EQ(data.Prop<"time">().GetValue(), printed ? 0.75 : 0.0);
}

INSTANTIATE_TEST_SUITE_P(Steps, ReceiptPrintingTest, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ReceiptPrinting, WithoutADeviceNothingIsCalled)
{
    // This test does not use the fixture, so it registers the data model itself.
    Gxdataspace::RegisterDataModel();
    Gxdataspace::TFiscalReceipt receipt;
    const TReceiptPrintResult result = PrintFiscalReceipt(nullptr, receipt, UnlinkedReceiptSender());
    EXPECT_EQ(result.outcome, TReceiptPrintOutcome::NoDevice);
    EXPECT_EQ(result.message, "Nie wybrano urządzenia fiskalnego.");
}

// Initialized once, a handler is not initialized again; a device error thrown mid-print still
// disconnects it.
TEST(ReceiptPrinting, InitializesOnceAndDisconnectsOnAnException)
{
    Gxdataspace::RegisterDataModel();
    Companysettings::TFiscalDevice registry;
    TScriptedFiscalHandler handler(registry);
    ASSERT_TRUE(handler.Initialize());
    // Drops the Initialize made above, so the lists below hold just the calls of the print. If the
    // print initialized again, it would show up in them.
    handler.device.calls.clear();
    Gxdataspace::TFiscalReceipt receipt;
    AddFiscalRow(*receipt.GetRecords(), {700, 23.0, 1.0});
    // With no rates in the device the row's 23 % cannot be matched. The receipt is refused after
    // Connect and before OpenReceipt, so the call list has nothing between connecting and
    // disconnecting.
    handler.device.taxRates.clear();
    EXPECT_EQ(PrintFiscalReceipt(&handler, receipt, UnlinkedReceiptSender()).outcome, TReceiptPrintOutcome::InvalidTaxRates);
    EXPECT_EQ(handler.device.calls, (std::vector<std::string>{"Connect", "Disconnect"}));

    // The override throws from a check that runs while the device is connected. No return
    // statement is reached from there, so the disconnect can come just from the guard's destructor
    // as the stack unwinds.
    struct TThrowingReceipt : Gxdataspace::TFiscalReceipt
    {
        bool HasNoZeroValues() const override { throw std::runtime_error("lost"); }
    } throwing;
    // The row is needed to get past the check for products and reach the throwing one. The rates
    // are still empty, but they are compared later and play no part.
    AddFiscalRow(*throwing.GetRecords(), {700, 23.0, 1.0});
    handler.device.calls.clear();
    // The exception must reach the caller; it is not turned into a DeviceError outcome.
    EXPECT_THROW(PrintFiscalReceipt(&handler, throwing, UnlinkedReceiptSender()), std::runtime_error);
    EXPECT_EQ(handler.device.calls, (std::vector<std::string>{"Connect", "Disconnect"}));
    EXPECT_FALSE(handler.GetConnected());
}

} // namespace
