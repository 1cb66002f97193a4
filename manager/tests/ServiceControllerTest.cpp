// The systemd controller against a fake systemctl first on PATH (which keeps each unit's state and
// records its arguments), the pid-file controller against the real kvserver, and, where the user has
// a systemd manager, a real user unit.
#include "ManagerTestFolder.h"

#include "firewall/CommandRunner.h"
#include "manager/PidFileServiceController.h"
#include "manager/SystemdServiceController.h"
#include "server/host/PidFile.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <functional>
#include <sstream>

namespace {

using namespace ManagerTest;
using namespace Kvmanager;
using namespace std::chrono_literals;

// Checks the reading of systemctl's answer on its own, with no process started.
TEST(SystemdServiceController, ShowAnswersGiveTheStates)
{
    const struct
    {
        const char* output;
        // 0 stands for an answer that gives no known state.
        int state;
    } cases[] = {
        {"LoadState=loaded\nActiveState=inactive\nFreezerState=running\n", ServiceStopped},
        {"LoadState=loaded\nActiveState=failed\nFreezerState=running\n", ServiceStopped},
        {"LoadState=loaded\nActiveState=activating\nFreezerState=running\n", ServiceStarting},
        {"LoadState=loaded\nActiveState=deactivating\nFreezerState=running\n", ServiceStopping},
        {"LoadState=loaded\nActiveState=active\nFreezerState=running\n", ServiceRunning},
        {"LoadState=loaded\nActiveState=reloading\nFreezerState=running\n", ServiceRunning},
        {"LoadState=loaded\nActiveState=active\nFreezerState=thawing\n", ServiceThawing},
        {"LoadState=loaded\nActiveState=active\nFreezerState=freezing\n", ServiceFreezing},
        {"LoadState=loaded\nActiveState=active\nFreezerState=frozen\n", ServicePaused},
        {"ActiveState=active", ServiceRunning},
        {"LoadState=loaded\nActiveState=maintenance\n", 0},
        {"", 0},
    };
    // The answer is printed on failure, since these cases have no names.
    for (const auto& c : cases) {
        EXPECT_EQ(TGxServiceController::StateOfShowOutput(c.output), c.state) << c.output;
    }
}

// Puts the fake systemctl in the place of the real one through the environment, which the
// controller's child processes inherit. The fake and the tests share two files in the test's
// folder: one named after the unit, holding its state, and "calls", holding the arguments of each
// call.
class FakeSystemctl : public ManagerFolder
{
protected:
    void SetUp() override
    {
        ManagerFolder::SetUp();
        // Copied into a string before setenv, which may invalidate the pointer that getenv
        // returned. An unset PATH gives a null pointer, from which no string may be built.
        FOldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The fakes go in front and the old PATH stays behind them, so that other programs are
        // still found.
        setenv("PATH", (std::string(FAKES_DIR) + ":" + FOldPath).c_str(), 1);
        setenv("FAKE_SYSTEMCTL_DIR", FFolder.c_str(), 1);
    }
    void TearDown() override
    {
        // Later tests in this process, such as the one with a real user unit, need the real
        // systemctl again.
        setenv("PATH", FOldPath.c_str(), 1);
        ManagerFolder::TearDown();
    }

    // Writes the state as one line. Without this file the unit is not installed.
    void SetUnitState(const std::string& state) const { WriteText(FFolder / Unit, state + "\n"); }
    std::string UnitState() const
    {
        // Read from the file and not asked of the controller, so that the check does not rest on
        // the code under test. Empty text, for a unit not installed, has no line end to cut.
        std::string state = ReadText(FFolder / Unit);
        return state.empty() ? state : state.substr(0, state.size() - 1);
    }
    // The calls other than "show", in order.
    std::string Commands() const
    {
        std::string commands;
        std::istringstream calls(ReadText(FFolder / "calls"));
        for (std::string line; std::getline(calls, line);) {
            // How often the controller asks for the state is its own affair and depends on timing
            // while it waits. The blank before the word fits calls that begin with --user, as
            // those of the test using this do.
            if (line.find(" show ") == std::string::npos) {
                commands += line + "\n";
            }
        }
        return commands;
    }

    static constexpr const char* Unit = "kvserver.service";
    std::string FOldPath;
};

// Takes one controller call from each starting state and checks three things: the message, the
// state the unit ends in and the exact commands sent. An empty command list shows that the
// controller refused by itself, without asking systemctl to do anything.
TEST_F(FakeSystemctl, CommandsOfEachStateReachTheUnitOrAreRefused)
{
    using TCall = std::function<void(TGxServiceController&)>;
    const TCall start = [](TGxServiceController& c) { c.Start(); };
    const TCall stop = [](TGxServiceController& c) { c.Stop(); };
    // The short wait keeps the cases brief in which the unit never stops.
    const TCall restart = [](TGxServiceController& c) { c.Restart(300ms); };
    // A restart is a stop, a wait and a start. A stopped unit needs only the start. The stuck unit
    // accepts the stop but does not end within 300 ms, so no start follows. A paused unit is not
    // even sent the stop, though a plain stop does reach it. Starting a unit that is not installed
    // is refused by the controller, while stopping one is passed on and systemctl's own message
    // comes back.
    const struct
    {
        const char* name;
        const char* before; // "" for a unit that is not installed
        TCall call;
        const char* after;
        // The stop does not wait for the unit to end, hence --no-block. The -- ends the options,
        // so that what follows is taken as a unit name.
        const char* commands;
        const char* error; // a part of the message; "" for none
    } cases[] = {
        {"start a stopped unit", "inactive", start, "active", "--user start -- kvserver.service\n", ""},
        {"start a failed unit", "failed", start, "active", "--user start -- kvserver.service\n", ""},
        {"start a running unit", "active", start, "active", "", "jest już uruchomiona"},
        {"stop a running unit", "active", stop, "inactive", "--user stop --no-block -- kvserver.service\n",
         ""},
        {"stop a paused unit", "frozen", stop, "inactive", "--user stop --no-block -- kvserver.service\n",
         ""},
        {"restart a running unit", "active", restart, "active",
         "--user stop --no-block -- kvserver.service\n--user start -- kvserver.service\n", ""},
        {"restart a stopped unit", "inactive", restart, "active", "--user start -- kvserver.service\n", ""},
        {"restart a paused unit", "frozen", restart, "frozen", "", "nie zatrzymała się"},
        {"restart a unit that will not stop", "stuck", restart, "stuck-stopping",
         "--user stop --no-block -- kvserver.service\n", "nie zatrzymała się"},
        {"start a unit not installed", "", start, "", "", "nie jest zainstalowana"},
        {"stop a unit not installed", "", stop, "", "--user stop --no-block -- kvserver.service\n",
         "Unit kvserver.service not found."},
        {"start refused", "denied", start, "denied", "--user start -- kvserver.service\n", "Access denied"},
        {"stop refused", "denied", stop, "denied", "--user stop --no-block -- kvserver.service\n",
         "Access denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no unit and no recorded calls; otherwise the commands of the case
        // before would be counted again.
        std::filesystem::remove(FFolder / Unit);
        std::filesystem::remove(FFolder / "calls");
        // An empty state leaves the file out, which makes the unit one that is not installed.
        if (*c.before != '\0') {
            SetUnitState(c.before);
        }
        TGxServiceController controller(Unit, true);
        // Stays empty when the call does not throw, so a single string covers both outcomes.
        std::string error;
        try {
            c.call(controller);
        } catch (const EServiceError& failure) {
            error = failure.what();
        }
        if (*c.error == '\0') {
            EXPECT_EQ(error, "");
        } else {
            // Only a part is compared, because the message may say more around it.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
        EXPECT_EQ(UnitState(), c.after);
        EXPECT_EQ(Commands(), c.commands);
    }
}

// One controller follows the unit through its states, and a second one shows that the system's
// units are asked for without --user.
TEST_F(FakeSystemctl, InstallationAndStateFollowTheUnitAndItsScope)
{
    TGxServiceController user(Unit, true);
    EXPECT_FALSE(user.IsInstalled());
    SetUnitState("activating");
    // The same object now gives a different answer, so neither the installation nor the state may
    // be remembered from an earlier call.
    EXPECT_TRUE(user.IsInstalled());
    EXPECT_EQ(user.GetState(), ServiceStarting);
    SetUnitState("frozen");
    EXPECT_EQ(user.GetState(), ServicePaused);

    // The system's manager refuses this user: not installed as far as the window can tell, and the
    // reason is the message of every command.
    TGxServiceController system(Unit, false);
    EXPECT_FALSE(system.IsInstalled());
    // EXPECT_THROW checks only the type. The text is compared in the inner catch, and the error is
    // thrown on so that the macro still sees it.
    EXPECT_THROW(
        {
            try {
                system.GetState();
            } catch (const EServiceError& error) {
                EXPECT_STREQ(error.what(), "Interactive authentication required.");
                throw;
            }
        },
        EServiceError);
    const std::string calls = ReadText(FFolder / "calls");
    // The first call came from the user's controller and the last from the system's.
    EXPECT_TRUE(calls.starts_with("--user show --property=LoadState,ActiveState,FreezerState -- "
                                  "kvserver.service\n"))
        << calls;
    // The line end in front proves that the last call begins with show, with no --user before it.
    EXPECT_TRUE(calls.ends_with("\nshow --property=LoadState,ActiveState,FreezerState -- kvserver.service\n"))
        << calls;
}

// Adds nothing to the folder; it only gives these tests a suite name of their own.
class PidFileController : public ManagerFolder
{
};

// Before, the service tab said "usługa systemowa systemd" whatever the manager controlled.
TEST(ServiceControllers, NameWhatTheyControl)
{
    // Nothing with these names is created here: the description is made from what the constructor
    // was given.
    const TGxServiceController system("kvserver.service", false);
    const TGxServiceController user("kv-test.service", true);
    const TPidFileServiceController program("/opt/kv/kvserver", "/srv/kv");
    const struct
    {
        // Asked through the base class, as a caller that does not know the kind of controller
        // would. The references need the three controllers above to outlive the table.
        const TServiceController& controller;
        std::string subject;
    } cases[] = {
        {system, "usługa systemowa systemd o nazwie kvserver.service, czynna w tle od uruchomienia systemu bez "
                 "względu na zalogowanie użytkownika"},
        {user, "usługa systemd użytkownika o nazwie kv-test.service, czynna w jego sesji"},
        {program, "program /opt/kv/kvserver, który Menedżer uruchamia w tle i rozpoznaje po pliku /srv/kv/kvserver.pid"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.controller.Subject(), c.subject);
}

// Takes the real program through its whole life: start, a second start refused, stop, a second
// stop refused, start again and restart.
TEST_F(PidFileController, StartsStopsAndRestartsTheRealServer)
{
    // The server's settings have to be in the data folder before it is started.
    WriteServerIni("pass-1");
    TPidFileServiceController controller(KVSERVER_PATH, Data());
    ASSERT_TRUE(controller.IsInstalled());
    EXPECT_EQ(controller.GetState(), ServiceStopped);

    controller.Start();
    // Start alone does not show that the server answers, so the test waits for it. The number
    // rises with each start: 1 here, 2 after the second and 3 after the restart. The server's log
    // is printed if it does not come up.
    ASSERT_NE(WaitUntilUp(1), 0) << ReadText(Data() / "Logs" / "service.log");
    EXPECT_EQ(controller.GetState(), ServiceRunning);
    EXPECT_THROW(controller.Start(), EServiceError);

    // Held still, the server cannot end before the state is read: it is stopping, then stopped.
    const pid_t server = Velmoserver::TPidFile::RunningPid(Data());
    // Must hold before the signals below: kill with 0 would reach the test's whole process group,
    // and a negative number another group or more.
    ASSERT_GT(server, 0);
    ::kill(server, SIGSTOP);
    // Returns without waiting for the server's end; if it waited, it could not come back while the
    // server is held.
    controller.Stop();
    EXPECT_EQ(controller.GetState(), ServiceStopping);
    ::kill(server, SIGCONT);
    // Once let go, the server carries out the stop, and its pid file must be gone afterwards.
    EXPECT_TRUE(controller.WaitForState(ServiceStopped, 30s));
    EXPECT_FALSE(std::filesystem::exists(Data() / Velmoserver::TPidFile::FileName));
    EXPECT_THROW(controller.Stop(), EServiceError);

    controller.Start();
    ASSERT_NE(WaitUntilUp(2), 0);
    // The time given is for the old server to end; the new one is waited for separately below.
    controller.Restart(30s);
    ASSERT_NE(WaitUntilUp(3), 0);
    EXPECT_EQ(controller.GetState(), ServiceRunning);
    EXPECT_NE(Velmoserver::TPidFile::RunningPid(Data()), server);
    controller.Stop();
    // Waits for the end so that no server outlives the test.
    EXPECT_TRUE(controller.WaitForState(ServiceStopped, 30s));
}

// The lock on the pid file decides whether a server runs, not the number in it, which may by now
// belong to another process.
TEST_F(PidFileController, AFileWithoutItsLockIsAStoppedServer)
{
    // Left by a killed server; the number is this test's own, a live process that is no server.
    WriteText(Data() / Velmoserver::TPidFile::FileName, std::to_string(::getpid()) + "\n");
    TPidFileServiceController controller(KVSERVER_PATH, Data());
    EXPECT_EQ(controller.GetState(), ServiceStopped);
    // Stop must refuse and not signal the number in the file: that would hit this test.
    EXPECT_THROW(controller.Stop(), EServiceError);
    // Being installed depends on the program being there, whatever the data folder holds.
    TPidFileServiceController missing(FFolder / "no-such-program", Data());
    EXPECT_FALSE(missing.IsInstalled());
}

class RealUserUnit : public ManagerFolder
{
};

// Runs the controller against systemd itself, which the fake can only imitate. It writes a unit
// into the user's own folder and takes it away again at the end.
TEST_F(RealUserUnit, StartsAndStopsKvserverAsAUserUnit)
{
    Kvsrvnetfw::TCommandRunner runner;
    // A query that changes nothing and succeeds only if the user's manager answers.
    const Kvsrvnetfw::TCommandOutcome manager = runner.Run({"systemctl", "--user", "show-environment"});
    if (manager.ExitCode != 0) {
        // Systemctl's own words are preferred, with the exit code when it said nothing. The line
        // ends are cut so that the reason fits inside the brackets of the message.
        std::string reason =
            manager.Errors.empty() ? "exit " + std::to_string(manager.ExitCode) : manager.Errors;
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) {
            reason.pop_back();
        }
        // Leaves the test here, before anything is written to the user's units.
        GTEST_SKIP() << "no systemd manager of this user runs here (systemctl --user: " << reason << ")";
    }
    WriteServerIni("pass-1");
    // The process id keeps test runs at the same time apart and away from the user's other units.
    const std::string unit = "kvmanager-test-" + std::to_string(::getpid()) + ".service";
    const std::filesystem::path units = std::filesystem::path(std::getenv("HOME")) / ".config/systemd/user";
    // Folders that exist already are left as they are.
    std::filesystem::create_directories(units);
    WriteText(units / unit, "[Service]\nType=simple\nExecStart=" + std::string(KVSERVER_PATH) + " --data " +
                                Data().string() + "\n");
    // Systemd learns of a new unit file only when it reloads; without this the unit could not be
    // found below.
    runner.Run({"systemctl", "--user", "daemon-reload"});
    TGxServiceController controller(unit, true);
    EXPECT_TRUE(controller.IsInstalled());
    controller.Start();
    EXPECT_TRUE(controller.WaitForState(ServiceRunning, 30s));
    // With Type=simple the unit is active as soon as its process is started, which may be before
    // the server is ready, so both are waited for.
    EXPECT_NE(WaitUntilUp(1), 0);
    controller.Stop();
    EXPECT_TRUE(controller.WaitForState(ServiceStopped, 30s));
    // Removed only after the unit has stopped, then reloaded so that the manager forgets it.
    std::filesystem::remove(units / unit);
    runner.Run({"systemctl", "--user", "daemon-reload"});
}

} // namespace
