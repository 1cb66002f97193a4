// The main window's rules: the service tab per state, the KSeF controls, the progress steps.
#include "manager/MainWindowRules.h"
#include "manager/ServiceController.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Kvmanager;

// A service that is not installed is shown as such whatever its state says, here even running.
// Start is offered only for a stopped service and Stop for a running or paused one. States 0 and 8
// have no name, so the label ends after the colon and both buttons are off.
TEST(MainWindowRules, TheServiceTabFollowsTheState)
{
    const struct
    {
        bool installed;
        int state;
        const char* label;
        bool start;
        bool stop;
    } cases[] = {
        {false, ServiceRunning, "Stan usługi: NIEZAINSTALOWANA", false, false},
        {true, ServiceStopped, "Stan usługi: ZATRZYMANA", true, false},
        {true, ServiceStarting, "Stan usługi: URUCHAMIANIE", false, false},
        {true, ServiceStopping, "Stan usługi: ZATRZYMYWANIE", false, false},
        {true, ServiceRunning, "Stan usługi: URUCHOMIONA", false, true},
        {true, ServiceThawing, "Stan usługi: WZNAWIANIE", false, false},
        {true, ServiceFreezing, "Stan usługi: ZATRZYMYWANIE", false, false},
        {true, ServicePaused, "Stan usługi: WSTRZYMANA", false, true},
        {true, 0, "Stan usługi: ", false, false},
        {true, 8, "Stan usługi: ", false, false},
    };
    for (const auto& c : cases) {
        const TServiceView view = ServiceView(c.installed, c.state);
        EXPECT_EQ(view.Label, c.label);
        EXPECT_EQ(view.StartEnabled, c.start) << c.label;
        EXPECT_EQ(view.StopEnabled, c.stop) << c.label;
    }
}

TEST(MainWindowRules, TheKsefControlsFollowTheirSwitch)
{
    const struct
    {
        bool configure;
        bool demoPressed;
        bool enabled;
        // With the controls switched off the demo is shown even if its button is not pressed; with
        // them on, the button decides.
        bool demoShown;
    } cases[] = {{true, true, true, true},
                 {true, false, true, false},
                 {false, false, false, true},
                 {false, true, false, true}};
    for (const auto& c : cases) {
        const TKsefView view = KsefView(c.configure, c.demoPressed);
        EXPECT_EQ(view.ControlsEnabled, c.enabled);
        EXPECT_EQ(view.DemoPressed, c.demoShown);
        EXPECT_EQ(view.DemoShown, c.demoShown);
        EXPECT_EQ(view.DeployedShown, !c.demoShown);
    }
    EXPECT_TRUE(LogDumpsEnabled(true));
    EXPECT_FALSE(LogDumpsEnabled(false));
}

TEST(MainWindowRules, TheProgressMovesEvery99Units)
{
    // One object serves all the steps, because each answer depends on the position last reported.
    TProgressThrottle throttle;
    const struct
    {
        std::uint64_t position;
        std::uint64_t total;
        std::optional<int> percent;
    } steps[] = {{50, 1000, std::nullopt},  {98, 1000, std::nullopt}, {99, 1000, 9},
                 {150, 1000, std::nullopt}, {198, 1000, 19},          {1000, 1000, 100},
                 {5, 0, std::nullopt}};
    // At 99 of 1000 the first 99 units are done, which gives 9 percent. 150 is only 51 further and
    // gives nothing, while 198 is 99 further and gives 19. A total of 0 has no percentage and
    // gives nothing.
    for (const auto& step : steps) {
        EXPECT_EQ(throttle.Advance(step.position, step.total), step.percent) << step.position;
    }
    // After a reset the count begins at zero again, so position 99 is a full step although 1000
    // was reached before.
    throttle.Reset();
    EXPECT_EQ(throttle.Advance(99, 99), 100);
}

} // namespace
