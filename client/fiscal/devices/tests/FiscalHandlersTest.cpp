// The handlers registered at start-up: their order, names and sections, and activation by the
// company settings' numbers.

#include "client/fiscal/devices/FiscalHandlers.h"
#include "client/fiscal/core/FiscalHandler.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientfiscal;

TEST(FiscalHandlers, RegistersTheVendorThenTheEmulatorAsWholeHandlers)
{
    Companysettings::TFiscalDevice registry;
    RegisterFiscalHandlers(registry, TestSupport::FreshTestFolder("handlers"));
    ASSERT_EQ(registry.HandlerCount(), 2);
    const struct
    {
        const char* name;
        const char* section;
    } expected[] = {{"Novitus", "NOVITUS"}, {"DavIrizod", "DAVIRIZOD"}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(registry.Handlers(i)->Name(), expected[i].name);
        EXPECT_EQ(registry.Handlers(i)->IniSectionName(), expected[i].section);
        ASSERT_TRUE(registry.ActivateHandlerByName(expected[i].name));
        ASSERT_NE(ActiveFiscalHandler(registry), nullptr);
        EXPECT_TRUE(ActiveFiscalHandler(registry)->Available());
    }
    Velmocommons::TDBSafeMemIniFile ini;
    registry.WriteAllToIni(ini);
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"NOVITUS", "DAVIRIZOD"}));
}

} // namespace
