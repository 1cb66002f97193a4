// Section FISCAL_DEVICES of the company settings: the active fiscal handler and the default payment
// mode of new receipts, loaded (values out of range, a missing section) and saved.

#include "shared/companysettings/MySettings.h"

#include "SettingsTestSupport.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <gtest/gtest.h>

#include <string>

using namespace Companysettings;
using namespace Companysettings::Testing;

namespace {

struct TLoadCase
{
    const char* name;
    const char* text;
    // The values read; both were 5 before the load.
    unsigned handler;
    unsigned paymentMode;
    // Active after the load; Novitus was active before it.
    const char* active;
    // The emulator's header after the load; "before" when its section was not read.
    const char* emulatorHeader;
};

const TLoadCase LoadCases[] = {
    {"Handler0KeepsTheActive", "[FISCAL_DEVICES]\nHandler=0\nPaymentMode=0\n[DAVIRIZOD]\nHeader=H\n", 0, 0, "Novitus", "H"},
    {"Handler1", "[FISCAL_DEVICES]\nHandler=1\nPaymentMode=1\n", 1, 1, "Novitus", "before"},
    {"Handler2", "[FISCAL_DEVICES]\nHandler=2\nPaymentMode=6\n[DAVIRIZOD]\nHeader=H\n", 2, 6, "DavIrizod", "H"},
    {"Handler3CountsAs0", "[FISCAL_DEVICES]\nHandler=3\nPaymentMode=7\n", 0, 0, "Novitus", "before"},
    {"NegativeCountsAs0", "[FISCAL_DEVICES]\nHandler=-1\nPaymentMode=-1\n", 0, 0, "Novitus", "before"},
    // The keys keep their values (5 each, the handler's out of range) and nothing else is read.
    {"MissingSectionLeavesTheHandlers", "[DAVIRIZOD]\nHeader=H\n", 0, 5, "Novitus", "before"},
};

class FiscalDevicesLoad : public testing::TestWithParam<TLoadCase>
{
protected:
    void SetUp() override
    {
        RegisterFiscalHandlers();
        FiscalDevice().ActivateHandlerByName("Novitus");
        FiscalDevice().FindHandlerByName("DavIrizod")->SetSettings({"before", false, "", false});
    }
};

TEST_P(FiscalDevicesLoad, ReadsTheChoiceAndTheHandlersOnlyWithTheSection)
{
    const TLoadCase& c = GetParam();
    TMySettings settings;
    settings.FiscalHandler = 5;
    settings.FiscalPaymentMode = 5;
    settings.FromString(c.text);
    EXPECT_EQ(settings.FiscalHandler, c.handler);
    EXPECT_EQ(settings.FiscalPaymentMode, c.paymentMode);
    EXPECT_EQ(FiscalDevice().ActiveHandlerName(), c.active);
    EXPECT_EQ(FiscalDevice().FindHandlerByName("DavIrizod")->Settings().Header, c.emulatorHeader);
}

INSTANTIATE_TEST_SUITE_P(Cases, FiscalDevicesLoad, testing::ValuesIn(LoadCases),
                         [](const auto& param) { return std::string(param.param.name); });

struct TSaveCase
{
    const char* active;
    unsigned paymentMode;
    const char* handlerWritten;
};

class FiscalDevicesSave : public testing::TestWithParam<TSaveCase>
{
protected:
    void SetUp() override { RegisterFiscalHandlers(); }
};

TEST_P(FiscalDevicesSave, WritesTheActiveHandlersNumberAndThePaymentMode)
{
    const TSaveCase& c = GetParam();
    FiscalDevice().SetActiveHandler(FiscalDevice().FindHandlerByName(c.active));
    TMySettings settings;
    settings.FiscalPaymentMode = c.paymentMode;
    Velmocommons::TDBSafeMemIniFile ini;
    ini.SetText(settings.AsString());
    EXPECT_EQ(ini.ReadString("FISCAL_DEVICES", "Handler", "?"), c.handlerWritten);
    EXPECT_EQ(ini.ReadString("FISCAL_DEVICES", "PaymentMode", "?"), std::to_string(c.paymentMode));
    EXPECT_TRUE(ini.SectionExists("NOVITUS"));
    EXPECT_TRUE(ini.SectionExists("DAVIRIZOD"));

    TMySettings loaded;
    loaded.FromString(ini.GetText());
    EXPECT_EQ(loaded.FiscalPaymentMode, c.paymentMode);
    EXPECT_EQ(FiscalDevice().ActiveHandlerName(), c.active);
}

INSTANTIATE_TEST_SUITE_P(Cases, FiscalDevicesSave,
                         testing::Values(TSaveCase{"", 0, "0"}, TSaveCase{"Novitus", 1, "1"},
                                         TSaveCase{"DavIrizod", 6, "2"}, TSaveCase{"Novitus", 3, "1"}));

} // namespace
