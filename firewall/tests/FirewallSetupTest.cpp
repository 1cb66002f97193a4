// Runs the real kvsrvnetfw against fake firewall tools first on PATH, which keep their
// configuration in files and log every call, so both the commands and the outcome are checked.
#include "firewall/CommandRunner.h"
#include "firewall/FirewallBackend.h"
#include "firewall/FirewallSetup.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Kvsrvnetfw::TCommandOutcome;
using Kvsrvnetfw::TCommandRunner;

// A file that cannot be opened reads as an empty string, so a log or state file that was never
// made compares equal to "".
std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is flushed and closed at the end of the statement, before
// the program under test can read it.
void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path) << text;
}

// Gives each test its own folder tree: program holds a copy of the binary with its kvserver, tools
// is the whole PATH, and state is where the fakes keep their files. The binary is copied because
// it looks for kvserver and the INI file in its own folder.
class FirewallSetupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/kvsrvnetfw-XXXXXX";
        FRoot = mkdtemp(pattern);
        fs::create_directories(FRoot / "program");
        fs::create_directories(FRoot / "tools");
        fs::create_directories(FRoot / "state");
        fs::copy_file(KVSRVNETFW_PATH, Program());
        // An empty file is enough, since the setup only asks whether kvserver exists.
        WriteFile(FRoot / "program/kvserver", "");
    }
    void TearDown() override { fs::remove_all(FRoot); }

    fs::path Program() const { return FRoot / "program/kvsrvnetfw"; }
    fs::path State(const std::string& name) const { return FRoot / "state" / name; }

    void Install(const std::string& tool)
    {
        fs::copy_file(fs::path(FAKES_DIR) / tool, FRoot / "tools" / tool);
    }

    // Steers the fakes through environment variables and returns what the program printed with its
    // exit code. failOn is the argument text on which a fake fails, failCode the code it then
    // exits with; both empty means that no failure is asked for.
    TCommandOutcome RunProgram(const std::string& failOn = {}, const std::string& failCode = {},
                               const std::vector<std::string>& arguments = {})
    {
        // PATH is replaced and not extended, so a real firewall tool of the machine cannot be
        // found and a tool that was not installed counts as missing.
        setenv("PATH", (FRoot / "tools").c_str(), 1);
        setenv("FAKE_STATE", (FRoot / "state").c_str(), 1);
        setenv("FAKE_FAIL", failOn.c_str(), 1);
        setenv("FAKE_FAIL_CODE", failCode.c_str(), 1);
        std::vector<std::string> command{Program().string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        TCommandOutcome outcome = TCommandRunner().Run(command);
        // Tests that look up ordinary programs such as cat and sh run in the same process and need
        // the old PATH back.
        setenv("PATH", FSavedPath.c_str(), 1);
        return outcome;
    }

    // The logged calls since the last look, one line each, arguments joined by "|".
    std::string TakeLog()
    {
        // Removing the log makes the next look start from nothing. When no tool was called there
        // is no file, and both the read and the remove accept that.
        std::string log = ReadFile(State("log"));
        fs::remove(State("log"));
        return log;
    }

    fs::path FRoot;
    // Read when the fixture is constructed, before the test body changes PATH; the fallback covers
    // an environment without one.
    std::string FSavedPath = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
};

TEST_F(FirewallSetupTest, FirewalldGetsADescribedServiceInTheDefaultZoneAndARuntimePort)
{
    // nft is present too, so a pass shows that firewalld is preferred and not merely the only
    // choice.
    Install("firewall-cmd");
    Install("nft");
    WriteFile(State("firewalld-running"), "");

    const TCommandOutcome first = RunProgram();
    EXPECT_EQ(first.ExitCode, 0) << first.Errors;
    EXPECT_EQ(first.Errors, "");
    // The whole log is compared, so order and number of calls count as well. No INI file exists
    // yet, which makes the port 4501. The last call lacks --permanent: it opens the port in the
    // running firewall, while the calls before it prepare the permanent service.
    EXPECT_EQ(TakeLog(),
              "firewall-cmd|--state\n"
              "firewall-cmd|--get-default-zone\n"
              "firewall-cmd|--permanent|--info-service=orvanta\n"
              "firewall-cmd|--permanent|--new-service=orvanta\n"
              "firewall-cmd|--permanent|--service=orvanta|--set-short=Serwer programu Orvanta\n"
              "firewall-cmd|--permanent|--service=orvanta|--set-description=Dopuszcza ruch przychodzący do "
              "serwera programu Orvanta\n"
              "firewall-cmd|--permanent|--service=orvanta|--add-port=4501/tcp\n"
              "firewall-cmd|--permanent|--zone=public|--add-service=orvanta\n"
              "firewall-cmd|--zone=public|--add-port=4501/tcp\n");

    // A second run, after the port changed, replaces the rule instead of adding another.
    WriteFile(FRoot / "program/kvserver.ini", "[HTTPSERVER]\nPort=4600\n");
    const TCommandOutcome second = RunProgram();
    EXPECT_EQ(second.ExitCode, 0) << second.Errors;
    // Exact equality shows that 4501 has left the permanent service and that the zone lists the
    // service once after two runs.
    EXPECT_EQ(ReadFile(State("service-orvanta-ports")), "4600/tcp\n");
    EXPECT_EQ(ReadFile(State("zone-public-services")), "orvanta\n");
    EXPECT_EQ(ReadFile(State("runtime-public-ports")), "4600/tcp\n");
    // The first log was taken above, so this removal of the old runtime port belongs to the second
    // run.
    EXPECT_NE(TakeLog().find("firewall-cmd|--zone=public|--remove-port=4501/tcp\n"), std::string::npos);
}

TEST_F(FirewallSetupTest, UfwIsUsedWhenActiveAndFirewalldIsNotRunning)
{
    // firewall-cmd is installed but the firewalld-running file is not written, so the tool exists
    // and must still be passed over.
    Install("firewall-cmd");
    Install("ufw");
    Install("nft");
    WriteFile(State("ufw-active"), "");
    // A rule of somebody else, which has to survive both runs.
    WriteFile(State("ufw-rules"), "22/tcp                   ALLOW       Anywhere\n");

    for (int run = 0; run < 2; ++run) {
        const TCommandOutcome outcome = RunProgram();
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    }
    const std::string rules = ReadFile(State("ufw-rules"));
    EXPECT_NE(rules.find("22/tcp "), std::string::npos) << "another rule was touched";
    // The first and the last occurrence are the same only when there is at most one; the next
    // check rules out that there is none.
    EXPECT_EQ(rules.find("4501/tcp"), rules.rfind("4501/tcp")) << "two rules after two runs:\n" << rules;
    EXPECT_NE(rules.find("4501/tcp                   ALLOW       Anywhere                   # Serwer programu Orvanta"),
              std::string::npos)
        << rules;
    // The log covers both runs, as it is not taken between them. The delete call shows how the
    // rule is replaced, and the missing nft shows that the search ended at ufw.
    const std::string log = TakeLog();
    EXPECT_NE(log.find("ufw|delete|allow|4501/tcp\n"), std::string::npos);
    EXPECT_EQ(log.find("nft"), std::string::npos);
}

// A command line is read before any firewall tool runs: --help alone prints the usage, anything else
// is refused with EINVAL; neither calls a tool, though firewalld runs and would take the rule.
TEST_F(FirewallSetupTest, HelpAndUnknownArgumentsChangeNothing)
{
    Install("firewall-cmd");
    Install("nft");
    WriteFile(State("firewalld-running"), "");
    struct TCase
    {
        std::vector<std::string> arguments;
        int exitCode;
        const char* output; // expected in standard output
        const char* errors; // expected in standard error
    };
    const TCase cases[] = {
        {{"--help"}, 0, "Usage: kvsrvnetfw [--help]", ""},
        {{"--port=4600"}, 22, "", "kvsrvnetfw: unknown argument \"--port=4600\"; nothing was changed"},
        {{"-h"}, 22, "", "unknown argument \"-h\""},
        {{"--help", "now"}, 22, "", "--help takes no other argument"},
    };
    for (const TCase& c : cases) {
        const TCommandOutcome outcome = RunProgram({}, {}, c.arguments);
        EXPECT_EQ(outcome.ExitCode, c.exitCode) << c.arguments.front() << ": " << outcome.Errors;
        EXPECT_NE(outcome.Output.find(c.output), std::string::npos) << outcome.Output;
        EXPECT_NE(outcome.Errors.find(c.errors), std::string::npos) << outcome.Errors;
        // Searching for an empty text always succeeds, so the two checks above prove nothing for
        // an empty expectation. This one demands that standard error is empty exactly when no
        // error text is expected.
        EXPECT_EQ(*c.errors == 0, outcome.Errors.empty()) << outcome.Errors;
        // The message is built only on failure, and its TakeLog then also clears the log, so the
        // next case is not blamed for this one's calls.
        EXPECT_FALSE(fs::exists(State("log"))) << c.arguments.front() << " touched the firewall: " << TakeLog();
    }
}

// The nftables back end runs in this process, with the host's /etc under a folder of the test:
// the program itself writes the real /etc.
class NftablesSetupTest : public FirewallSetupTest
{
protected:
    void SetUp() override
    {
        FirewallSetupTest::SetUp();
        // As the program does: a tool that exits before reading its input must not end the test.
        std::signal(SIGPIPE, SIG_IGN);
        // Without the firewalld-running file and without ufw, the search passes firewalld and ends
        // at nftables.
        Install("firewall-cmd");
        Install("nft");
        Install("systemctl");
    }

    fs::path Host(const std::string& path) const { return FRoot / "host" / path; }

    // The setup's failure message; empty after success.
    std::string RunHere(const std::string& failOn = {})
    {
        setenv("PATH", (FRoot / "tools").c_str(), 1);
        setenv("FAKE_STATE", (FRoot / "state").c_str(), 1);
        setenv("FAKE_FAIL", failOn.c_str(), 1);
        setenv("FAKE_FAIL_CODE", "", 1);
        TCommandRunner runner;
        // The setup joins folder and file name as plain text, so the "/" has to be added here. The
        // last argument moves the boot files under the test's host folder.
        Kvsrvnetfw::TFirewallSetup setup(runner, (FRoot / "program").string() + "/", FRoot / "host");
        std::string failure;
        // The exception is caught here so that PATH is restored after a failure as well.
        try {
            setup.Run();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        setenv("PATH", FSavedPath.c_str(), 1);
        return failure;
    }

    // Written out instead of taken from TNftablesBackend::Ruleset, so a change of the produced
    // text is noticed. The bare first line creates the table if it is absent, which lets the
    // delete after it succeed on a first run; the table is then defined afresh.
    static std::string Ruleset(int port)
    {
        return "table inet orvanta\n"
               "delete table inet orvanta\n"
               "table inet orvanta {\n"
               "\tchain input {\n"
               "\t\ttype filter hook input priority filter; policy accept;\n"
               "\t\ttcp dport " + std::to_string(port) + " accept comment \"Serwer programu Orvanta\"\n"
               "\t}\n"
               "}\n";
    }
};

constexpr const char* DebianConfiguration = "#!/usr/sbin/nft -f\n\nflush ruleset\n\ntable inet filter {\n"
                                            "\tchain input {\n\t\ttype filter hook input priority filter;\n\t}\n}\n";
// Begins with a line break, so the block is set off by a blank line from a configuration that ends
// its last line.
constexpr const char* IncludeBlock = "\n# The server's port, opened by kvsrvnetfw.\ninclude \"/etc/nftables.d/orvanta.nft\"\n";

TEST_F(NftablesSetupTest, TheTableIsInForceAndKeptForTheBoot)
{
    struct TCase
    {
        const char* name;
        const char* configuration; // nullptr: none
        std::string expected;
    };
    // The unterminated "flush ruleset" gets its own line break and then the block. The indented
    // include is recognised after trimming, so that file stays as it is. With no configuration,
    // the result is the interpreter line followed by the block.
    const TCase cases[] = {
        {"Debian's own", DebianConfiguration, DebianConfiguration + std::string(IncludeBlock)},
        {"no line break at the end", "flush ruleset", "flush ruleset\n" + std::string(IncludeBlock)},
        {"already included", "flush ruleset\n  include \"/etc/nftables.d/orvanta.nft\"\n",
         "flush ruleset\n  include \"/etc/nftables.d/orvanta.nft\"\n"},
        {"none", nullptr, "#!/usr/sbin/nft -f\n" + std::string(IncludeBlock)},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts from a new host tree, so a rules file or include line of the case
        // before cannot make it pass.
        fs::remove_all(FRoot / "host");
        fs::create_directories(Host("etc"));
        if (test.configuration != nullptr) {
            WriteFile(Host("etc/nftables.conf"), test.configuration);
            // Set explicitly because a new file's mode depends on the umask. The check below then
            // shows that the mode is kept here, and that a configuration made from nothing gets
            // the same 0755.
            fs::permissions(Host("etc/nftables.conf"), fs::perms(0755));
        }
        EXPECT_EQ(RunHere(), "");
        // The ruleset is loaded before the service is enabled, and the service is not started.
        EXPECT_EQ(TakeLog(), "firewall-cmd|--state\nnft|-f|-\nsystemctl|enable|nftables.service\n");
        EXPECT_EQ(ReadFile(State("nft-ruleset")), Ruleset(4501));
        EXPECT_EQ(ReadFile(Host("etc/nftables.d/orvanta.nft")), Ruleset(4501));
        EXPECT_EQ(ReadFile(Host("etc/nftables.conf")), test.expected);
        EXPECT_EQ(fs::status(Host("etc/nftables.conf")).permissions(), fs::perms(0755));
        EXPECT_EQ(fs::status(Host("etc/nftables.d/orvanta.nft")).permissions(), fs::perms(0644));
        // The two entries are nftables.conf and nftables.d; a leftover temporary of the
        // configuration would be a third.
        EXPECT_EQ(std::distance(fs::directory_iterator(Host("etc")), fs::directory_iterator()), 2)
            << "a temporary file was left";
    }
}

TEST_F(NftablesSetupTest, ASecondRunReplacesTheTableAndIncludesItOnce)
{
    fs::create_directories(Host("etc"));
    WriteFile(Host("etc/nftables.conf"), DebianConfiguration);
    ASSERT_EQ(RunHere(), "");
    WriteFile(FRoot / "program/kvserver.ini", "[HTTPSERVER]\nPort=4600\n");
    ASSERT_EQ(RunHere(), "");
    EXPECT_EQ(ReadFile(State("nft-ruleset")), Ruleset(4600));
    EXPECT_EQ(ReadFile(Host("etc/nftables.d/orvanta.nft")), Ruleset(4600));
    // The port stands only in the rules file, so the second run finds its include line and leaves
    // the configuration alone.
    EXPECT_EQ(ReadFile(Host("etc/nftables.conf")), DebianConfiguration + std::string(IncludeBlock));
}

TEST_F(NftablesSetupTest, FailuresKeepTheBootFilesAsTheyWere)
{
    struct TCase
    {
        const char* name;
        const char* failOn;
        bool rulesFolderIsAFile;
        const char* failure;
        const char* rules; // the rules file afterwards; nullptr: none
    };
    // The cases follow the order of the work. A refusal by nft comes before any boot file is
    // written; a plain file in place of the folder stops the writing at its first step; systemctl
    // comes last, so its failure leaves the rules file behind.
    const TCase cases[] = {
        {"nft refuses", "-f", false, "nftables: Error: Could not process rule", nullptr},
        {"the rules folder cannot be made", "", true, "nftables: Cannot write ", nullptr},
        {"systemctl refuses", "enable", false, "nftables: Failed to enable unit", "kept"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(FRoot / "host");
        fs::create_directories(Host("etc"));
        WriteFile(Host("etc/nftables.conf"), DebianConfiguration);
        if (test.rulesFolderIsAFile) {
            WriteFile(Host("etc/nftables.d"), "");
        }
        const std::string failure = RunHere(test.failOn);
        // rfind with start 0 can match only at the beginning, so this tests the prefix and leaves
        // the rest of the message open.
        EXPECT_EQ(failure.rfind(test.failure, 0), 0u) << failure;
        TakeLog();
        if (test.rules == nullptr) {
            EXPECT_FALSE(fs::is_regular_file(Host("etc/nftables.d/orvanta.nft")));
            EXPECT_EQ(ReadFile(Host("etc/nftables.conf")), DebianConfiguration);
        } else {
            EXPECT_EQ(ReadFile(Host("etc/nftables.d/orvanta.nft")), Ruleset(4501));
        }
    }
}

TEST_F(NftablesSetupTest, WithoutSystemdNothingIsEnabled)
{
    // With the tool gone from PATH, the setup still succeeds and writes the boot files, and no
    // attempt to enable the service is logged.
    fs::remove(FRoot / "tools/systemctl");
    fs::create_directories(Host("etc"));
    EXPECT_EQ(RunHere(), "");
    EXPECT_EQ(TakeLog(), "firewall-cmd|--state\nnft|-f|-\n");
    EXPECT_EQ(ReadFile(Host("etc/nftables.d/orvanta.nft")), Ruleset(4501));
}

struct FailureCase
{
    const char* name;
    const char* tools;     // installed fake tools, space-separated
    const char* ini;       // kvserver.ini text; empty for none
    bool serverPresent;
    const char* failOn;    // argument text on which the fake tool fails
    const char* failCode;
    int exitCode;
    const char* message;   // expected in standard error
};

class FirewallFailureTest : public FirewallSetupTest, public ::testing::WithParamInterface<FailureCase>
{
};

// Prepares the folder from one row of the table, runs the program once and checks the exit code
// together with the printed message.
TEST_P(FirewallFailureTest, ReportsOnStandardErrorWithTheExitCode)
{
    const FailureCase& c = GetParam();
    std::stringstream tools(c.tools);
    std::string tool;
    while (tools >> tool) {
        Install(tool);
    }
    // Rows that install firewall-cmd need it to count as running, or the search would pass it by
    // and end with code 127.
    if (std::string(c.tools).find("firewall-cmd") != std::string::npos) {
        WriteFile(State("firewalld-running"), "");
    }
    if (*c.ini) {
        WriteFile(FRoot / "program/kvserver.ini", c.ini);
    }
    if (!c.serverPresent) {
        fs::remove(FRoot / "program/kvserver");
    }
    const TCommandOutcome outcome = RunProgram(c.failOn, c.failCode);
    EXPECT_EQ(outcome.ExitCode, c.exitCode) << outcome.Errors;
    EXPECT_NE(outcome.Errors.find("Orvanta Server Service Firewall Setup: "), std::string::npos) << outcome.Errors;
    EXPECT_NE(outcome.Errors.find(c.message), std::string::npos) << outcome.Errors;
    // Codes 2 and 22 come from the checks made before any back end is asked, so not even a status
    // query may be logged.
    if (c.exitCode == 2 || c.exitCode == 22) {
        EXPECT_FALSE(fs::exists(State("log"))) << "the firewall was touched: " << ReadFile(State("log"));
    }
}

// "abc" fails to parse, while 99999 is a valid number above 65535; both end in 22. The 13 shows a
// tool's own code passing from the failed command through EFirewallError and Result to the exit
// code.
const FailureCase FailureCases[] = {
    {"ServerMissing", "firewall-cmd", "", false, "", "", 2, "No such file or directory"},
    {"PortNotANumber", "nft", "[HTTPSERVER]\nPort=abc\n", true, "", "", 22,
     "Invalid value \"abc\" of key Port in section [HTTPSERVER]"},
    {"PortOutOfRange", "nft", "[HTTPSERVER]\nPort=99999\n", true, "", "", 22, "\"99999\" of key Port"},
    {"NoFirewallTool", "", "", true, "", "", 127, "No firewall tool was found"},
    {"FirewalldCommandFails", "firewall-cmd", "", true, "--new-service", "13", 13,
     "firewalld: Error: COMMAND_FAILED"},
    {"NftRefuses", "nft", "", true, "-f", "1", 1, "nftables: Error: Could not process rule"},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, FirewallFailureTest, ::testing::ValuesIn(FailureCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CommandRunnerTest, PassesArgumentsUnchangedWithoutAShellAndFeedsInput)
{
    TCommandRunner runner;
    // printf repeats its format for each remaining argument, so the bars show where each one
    // ended. The $(...) text comes back unexpanded, which a shell would not have allowed.
    const TCommandOutcome echoed = runner.Run({"printf", "%s|", "a b", "$(touch /tmp/x)", "'\""});
    EXPECT_EQ(echoed.ExitCode, 0);
    EXPECT_EQ(echoed.Output, "a b|$(touch /tmp/x)|'\"|");

    // 1 << 20 is 1048576 bytes. cat stops reading once its output pipe is full, so a runner that
    // wrote all the input before reading any output would hang here.
    const std::string big(1 << 20, 'x'); // more than a pipe holds, both ways
    const TCommandOutcome copied = runner.Run({"cat"}, big);
    EXPECT_EQ(copied.Output, big);

    EXPECT_EQ(runner.Run({"sh", "-c", "echo oops >&2; exit 7"}).ExitCode, 7);
    EXPECT_EQ(runner.Run({"sh", "-c", "echo oops >&2; exit 7"}).Errors, "oops\n");
    // A command ended by a signal reports 128 plus the signal's number, as shells do: SIGTERM is
    // 15, giving 143. A program that cannot be found gives 127, also by shell custom.
    EXPECT_EQ(runner.Run({"sh", "-c", "kill -TERM $$"}).ExitCode, 128 + 15);
    EXPECT_EQ(runner.Run({"no-such-program-kvsrvnetfw"}).ExitCode, 127);
    EXPECT_FALSE(runner.IsOnPath("no-such-program-kvsrvnetfw"));
    EXPECT_TRUE(runner.IsOnPath("sh"));
}

} // namespace
