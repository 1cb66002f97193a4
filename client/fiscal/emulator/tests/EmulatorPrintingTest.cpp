// A fiscal receipt printed through the print sequence on the emulator: the file, the receipt's
// number and dates, and the refusals that leave both untouched.

#include "client/fiscal/core/ReceiptPrinting.h"
#include "client/fiscal/emulator/FiscalEmulator.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/datamodel/FiscalReceiptRows.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace Clientfiscal;
using namespace GxdataspaceTest;

// Noon of 2025-12-19 as a count of days; the receipt's file name expected below, "20251219
// 120000", comes from it.
constexpr Velmocommons::TDateTime PrintStamp = 46010.5;

struct TEmulatorPrintCase
{
    const char* name;
    double rate;
    std::int64_t priceGrosze;
    TReceiptPrintOutcome outcome;
    const char* message;
};

class EmulatorPrintingTest : public ::testing::TestWithParam<TEmulatorPrintCase>
{
protected:
    // Runs once before the first case, since the receipts built below need the data model
    // registered.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

TEST_P(EmulatorPrintingTest, PrintsThroughTheRegisteredEmulator)
{
    const TEmulatorPrintCase& c = GetParam();
    const auto folder = TestSupport::FreshTestFolder("emuprint");
    Companysettings::TFiscalDevice registry;
    // The registry takes over the unique_ptr, so this raw pointer must not be used after the
    // registry is gone.
    auto* emulator = static_cast<TFiscalEmulator*>(
        registry.RegisterHandler(std::make_unique<TFiscalEmulator>(registry, folder)));
    emulator->SetClock([] { return PrintStamp; });
    emulator->Activate();

    Gxdataspace::TFiscalReceipt receipt;
    // This row is acceptable in each case, so the outcome depends on the second row alone: its
    // rate or its price.
    AddFiscalRow(*receipt.GetRecords(), {700, 23.0, 2.0});
    AddFiscalRow(*receipt.GetRecords(), {c.priceGrosze, c.rate, 1.0, "Mleko", "MLEKO"});
    receipt.GetFiscalReceiptData()->Prop<"payment_mode">().SetValue(2);
    // An issue date other than the clock's day, so that the change made by printing, or its
    // absence, can be seen.
    receipt.Header<"date_of_issue">().SetValue(45000);

    const TReceiptPrintResult result = PrintFiscalReceipt(ActiveFiscalHandler(registry), receipt, UnlinkedReceiptSender());
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.message, c.message);
    EXPECT_FALSE(emulator->GetConnected());
    const bool printed = c.outcome == TReceiptPrintOutcome::Printed;
    EXPECT_EQ(std::filesystem::exists(emulator->ReceiptsDirectory() / "receipt 20251219 120000.xml"), printed);
    // A refused receipt must keep its number 0; a printed one takes the device's first number.
    EXPECT_EQ(receipt.GetFiscalReceiptData()->Prop<"ordinal_number">().GetValue(), printed ? 1 : 0);
    // Printing sets the date to the whole day of the stamp: 46010.5 gives 46010.0, without the
    // time.
    EXPECT_EQ(receipt.Header<"date_of_issue">().GetValue(), printed ? 46010.0 : 45000.0);
    EXPECT_EQ(emulator->LastReceiptNumber(), printed ? 1 : 0);
}

// The refusals are told apart by one value each: 7.0 is a rate the device does not have, and 0
// grosze is a zero price at a valid rate.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmulatorPrintingTest,
    ::testing::Values(TEmulatorPrintCase{"Printed", 8.0, 350, TReceiptPrintOutcome::Printed, ""},
                      TEmulatorPrintCase{"RateNotInDevice", 7.0, 350, TReceiptPrintOutcome::InvalidTaxRates,
                                         "Paragon zawiera stawki VAT, które nie są zaprogramowane w wybranym "
                                         "urządzeniu fiskalnym."},
                      TEmulatorPrintCase{"ZeroPrice", 8.0, 0, TReceiptPrintOutcome::ZeroValues,
                                         "Paragon nie może zawierać zerowych cen i wartości."}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
