// The whole handler in the registry: activation, the look-up of the active one that a receipt
// prints through, initialization that stays, and the setup window followed by initialization.

#include "client/fiscal/core/FiscalHandler.h"

#include "ScriptedFiscalHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Clientfiscal;
using ClientfiscalTest::TScriptedFiscalHandler;

TEST(FiscalHandler, TheRegisteredHandlerIsTheOneTheReceiptPrintsThrough)
{
    Companysettings::TFiscalDevice registry;
    auto* settingsOnly =
        registry.RegisterHandler(std::make_unique<Companysettings::TFiscalDeviceHandler>("Plain", "PLAIN"));
    // The registry takes ownership, so these raw pointers are good for as long as the registry
    // lives. The cast goes back to the type just created.
    auto* whole = static_cast<TScriptedFiscalHandler*>(
        registry.RegisterHandler(std::make_unique<TScriptedFiscalHandler>(registry)));
    // Registering a handler does not activate it.
    EXPECT_EQ(ActiveFiscalHandler(registry), nullptr);

    whole->Activate();
    EXPECT_EQ(registry.ActiveHandler(), whole);
    // The assignment converts to the receipt-side base, a different subobject of the same handler.
    // The comparison below converts whole in the same way, so it checks that the object is the
    // same one.
    Gxdataspace::TFiscalDeviceHandler* receiptSide = ActiveFiscalHandler(registry);
    EXPECT_EQ(receiptSide, whole);
    EXPECT_EQ(registry.FindHandlerByName("Scripted"), whole);

    // The registry does have an active handler now, but one with the settings side alone. The
    // look-up gives null, just as when none is active.
    registry.SetActiveHandler(settingsOnly);
    EXPECT_EQ(ActiveFiscalHandler(registry), nullptr);

    // A handler of another registry is not taken by this one.
    Companysettings::TFiscalDevice other;
    // The stranger is built with the other registry as its parent but is not registered there.
    TScriptedFiscalHandler stranger(other);
    registry.SetActiveHandler(whole);
    // Activate goes to the handler's own parent. That registry does not hold the stranger and
    // stays without an active handler, and the first registry keeps its own.
    stranger.Activate();
    EXPECT_EQ(registry.ActiveHandler(), whole);
    EXPECT_EQ(other.ActiveHandler(), nullptr);
}

TEST(FiscalHandler, InitializedStaysAfterALaterFailure)
{
    Companysettings::TFiscalDevice registry;
    TScriptedFiscalHandler handler(registry);
    // failOn names the step that the scripted device refuses; clearing it lets the step succeed.
    handler.device.failOn = "Initialize";
    EXPECT_FALSE(handler.Initialize());
    EXPECT_FALSE(handler.Initialized());
    handler.device.failOn.clear();
    EXPECT_TRUE(handler.Initialize());
    handler.device.failOn = "Initialize";
    EXPECT_FALSE(handler.Initialize());
    // The last call returned false, yet the earlier success still counts, and a print would not
    // initialize again.
    EXPECT_TRUE(handler.Initialized());
}

struct TSetupCase
{
    bool hasWindow;
    bool confirmed;
    bool initializes;
    // Stands for both the returned value and the Initialized state afterwards, since a new handler
    // becomes initialized just when the whole setup succeeds.
    bool result;
    std::vector<std::string> calls;
};

class FiscalHandlerSetupTest : public ::testing::TestWithParam<TSetupCase>
{};

TEST_P(FiscalHandlerSetupTest, RunsTheWindowThenInitializes)
{
    const TSetupCase& c = GetParam();
    Companysettings::TFiscalDevice registry;
    TScriptedFiscalHandler handler(registry);
    // The window writes itself into the device's own call list, so one comparison proves both that
    // it ran and that it ran before Initialize. Without a window the function is left unset.
    if (c.hasWindow)
        handler.SetSetupWindow([&c](TFiscalHandler& shown) {
            static_cast<TScriptedFiscalHandler&>(shown).device.calls.push_back("Window");
            return c.confirmed;
        });
    if (!c.initializes)
        handler.device.failOn = "Initialize";
    EXPECT_EQ(handler.ExecuteSetup(), c.result);
    EXPECT_EQ(handler.device.calls, c.calls);
    EXPECT_EQ(handler.Initialized(), c.result);
}

// The first two rows could initialize but must not try: without a window nothing is called, and a
// cancelled window ends the sequence after itself. The third confirms the window and fails on the
// device, so both calls appear although the result is false.
INSTANTIATE_TEST_SUITE_P(Cases, FiscalHandlerSetupTest,
                         ::testing::Values(TSetupCase{false, true, true, false, {}},
                                           TSetupCase{true, false, true, false, {"Window"}},
                                           TSetupCase{true, true, false, false, {"Window", "Initialize"}},
                                           TSetupCase{true, true, true, true, {"Window", "Initialize"}}));

} // namespace
