// The emulator's state file: a round trip, the rules of its tax rate section and a file that cannot
// be read or written.

#include "client/fiscal/emulator/EmulatorState.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Clientfiscal;
using TestSupport::FreshTestFolder;
using TestSupport::ReadFile;
using TestSupport::WriteFile;

TEST(EmulatorState, RoundTripsWithATwoLineHeaderOnOneIniLine)
{
    const auto file = FreshTestFolder("emustate") / "davirizod.ini";
    // A section the emulator does not know, put there first: saving must update the file and not
    // write it anew, or "Kept=1" below is lost.
    WriteFile(file, "[OTHER]\r\nKept=1\r\n");
    TEmuDeviceState state;
    state.LastReceiptNumber = 41;
    state.LastReceiptDateTime = 46010.5;
    // Quotes and a line break are what could split or cut a value in an INI file; the comparison
    // at the end shows that both come back unchanged.
    state.ProgrammableHeader = "FIRMA \"X\"\r\nul. Długa 1";
    state.StorePrintedReceipts = false;
    // A fractional and a negative rate are included because both must survive the trip through
    // text.
    state.TaxRates = {{"A", 23.0}, {"B", 7.5}, {"Z", -2.0}};
    ASSERT_TRUE(SaveDeviceState(file, state));

    const std::string text = ReadFile(file);
    EXPECT_NE(text.find("LastReceiptDateTime=2025-12-19 12:00:00.000"), std::string::npos) << text;
    // Rates are numbered from 1, so the second one is Rate2, and it is written with a decimal
    // point.
    EXPECT_NE(text.find("Rate2=7.5"), std::string::npos) << text;
    EXPECT_NE(text.find("Kept=1"), std::string::npos) << text;

    TEmuDeviceState loaded;
    ASSERT_TRUE(LoadDeviceState(file, loaded));
    EXPECT_EQ(loaded, state);
}

struct TRatesCase
{
    const char* name;
    const char* section;
    std::vector<TEmuTaxRate> rates;
};

class EmulatorStateRates : public ::testing::TestWithParam<TRatesCase>
{};

TEST_P(EmulatorStateRates, ReadTheTaxRateSection)
{
    const auto file = FreshTestFolder("emurates") / "davirizod.ini";
    // The receipts section is present in each case, so the counter 3 proves that the file was read
    // even where the rates stay as they were.
    WriteFile(file, std::string("[RECEIPTS]\nLastReceiptNumber=3\n") + GetParam().section);
    TEmuDeviceState state;
    // A rate that differs from the defaults, so that "kept as it was" and "reset to the defaults"
    // give different results.
    state.TaxRates = {{"Q", 1.0}};
    ASSERT_TRUE(LoadDeviceState(file, state));
    EXPECT_EQ(state.TaxRates, GetParam().rates);
    EXPECT_EQ(state.LastReceiptNumber, 3);
}

// Reading stops at the first number that lacks a name or a rate key: with Name1 and Name3, the
// third is never reached. If that leaves no rate at all, the defaults are used. A rate key that is
// present but blank or not a number still counts, as 23.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmulatorStateRates,
    ::testing::Values(TRatesCase{"NoSectionKeepsTheRates", "", {{"Q", 1.0}}},
                      TRatesCase{"OneAndThreeGiveOne", "[TAXRATES]\nName1=A\nRate1=22\nName3=C\nRate3=3\n", {{"A", 22.0}}},
                      TRatesCase{"NameWithoutRateGivesTheDefaults", "[TAXRATES]\nName1=A\n", DefaultTaxRates()},
                      TRatesCase{"BlankOrNoNumberIs23", "[TAXRATES]\nName1=A\nRate1=\nName2=B\nRate2=x\n",
                                 {{"A", 23.0}, {"B", 23.0}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EmulatorState, AMissingFileChangesNothingAndABrokenOneKeepsTheDefaults)
{
    const auto folder = FreshTestFolder("emubroken");
    TEmuDeviceState state;
    // No file is a success, as on the first run: the state simply stays as constructed.
    EXPECT_TRUE(LoadDeviceState(folder / "none.ini", state));
    EXPECT_EQ(state.TaxRates, DefaultTaxRates());
    EXPECT_EQ(state.LastReceiptNumber, 0);

    // The last line has no "=", which makes the load fail although the lines before it are well
    // formed.
    WriteFile(folder / "broken.ini", "[RECEIPTS]\nLastReceiptNumber=4\nthis line is no key\n");
    TEmuDeviceState broken;
    EXPECT_FALSE(LoadDeviceState(folder / "broken.ini", broken));
    EXPECT_EQ(broken.TaxRates, DefaultTaxRates());

    // A folder where the file should be cannot be replaced.
    std::filesystem::create_directories(folder / "taken.ini");
    EXPECT_FALSE(SaveDeviceState(folder / "taken.ini", state));
}

} // namespace
