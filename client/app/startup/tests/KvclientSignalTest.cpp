// The kvclient program ends at once with exit code 0 when the session ends it (SIGTERM, SIGINT,
// SIGHUP) while a start-up window is open: the first run's language question or the login window.
#include "client/framework/languages/GUILanguageSetting.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include <signal.h>

namespace {

using namespace Velmocommons;

// Whether the process has its own handler of SIGTERM (bit 15 of SigCgt in its status).
bool CatchesSigterm(qint64 pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigCgt:")) {
            return (std::stoull(line.substr(7), nullptr, 16) & (1ULL << (SIGTERM - 1))) != 0;
        }
    }
    return false;
}

// The processor time the process has used, in clock ticks.
long long CpuTicks(qint64 pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long long ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index) {
        if (index == 14 || index == 15) { // utime, stime
            ticks += std::stoll(field);
        }
    }
    return ticks;
}

struct TSignalCase
{
    const char* name;
    bool firstRun; // the language question is open; otherwise the login window
    int signal;
};

class KvclientSignalTest : public testing::TestWithParam<TSignalCase>
{
};

TEST_P(KvclientSignalTest, EndsAtOnceWithZeroWhileAStartupWindowIsOpen)
{
    const TSignalCase& test = GetParam();
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    ASSERT_TRUE(QDir(config.path()).mkdir(QStringLiteral("orvanta")));
    if (!test.firstRun) {
        SaveGUILanguageSetting(config.filePath(QStringLiteral("orvanta/kvclient.ini")).toStdString(), 0);
    }

    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    client.setProcessEnvironment(environment);
    client.start(QStringLiteral(KVCLIENT_PATH), {});
    ASSERT_TRUE(client.waitForStarted(10000));
    // A loaded machine may take seconds to start the client: wait until it catches the signals and
    // then until it idles, waiting on its window.
    bool catches = false;
    for (int waited = 0; waited < 300 && !catches && client.state() == QProcess::Running; ++waited) {
        catches = CatchesSigterm(client.processId());
        if (!catches) {
            client.waitForFinished(100);
        }
    }
    ASSERT_TRUE(catches) << client.readAllStandardError().toStdString();
    for (int idle = 0, waited = 0; idle < 3 && waited < 100 && client.state() == QProcess::Running; ++waited) {
        const long long before = CpuTicks(client.processId());
        client.waitForFinished(100);
        idle = client.state() == QProcess::Running && CpuTicks(client.processId()) == before ? idle + 1 : 0;
    }
    ASSERT_EQ(client.state(), QProcess::Running) << client.readAllStandardError().toStdString();

    ASSERT_EQ(::kill(static_cast<pid_t>(client.processId()), test.signal), 0);
    const bool ended = client.waitForFinished(20000);
    if (!ended) {
        client.kill();
        client.waitForFinished(10000);
    }
    ASSERT_TRUE(ended) << "kvclient still runs after the signal";
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, KvclientSignalTest,
                         testing::Values(TSignalCase{"LanguageQuestionSigterm", true, SIGTERM},
                                         TSignalCase{"LoginWindowSigterm", false, SIGTERM},
                                         TSignalCase{"LoginWindowSigint", false, SIGINT},
                                         TSignalCase{"LoginWindowSighup", false, SIGHUP}),
                         [](const testing::TestParamInfo<TSignalCase>& param) { return std::string(param.param.name); });

} // namespace
