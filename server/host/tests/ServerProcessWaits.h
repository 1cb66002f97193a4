#pragma once

// The waits of the tests that run the kvserver program as a child: for its "Server up" lines in the
// service log and for its end, each asked again every 10 ms until it holds or the time is up.
#include "testsupport/files/WaitUntil.h"

#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <regex>
#include <string>

namespace KvServerTest {

// Whether the child ended (or never ran); one that ended is reaped: pid becomes 0 and status holds
// what waitpid told.
inline bool ChildEnded(pid_t& pid, int& status)
{
    if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
        pid = 0;
    }
    return pid <= 0;
}

// The port of the last "Server up" line of the log serviceLog() reads, once there are ups of them;
// nullopt when the child ended or the timeout passed first.
template <typename TServiceLog>
std::optional<int> WaitUntilServerUp(pid_t& pid, int& status, TServiceLog serviceLog, std::size_t ups,
                                     std::chrono::milliseconds timeout)
{
    const std::regex up(R"(\[notice\] Server up on port (\d+)\.)");
    std::optional<int> port;
    TestSupport::WaitUntil(
        [&] {
            if (pid <= 0) {
                return true;
            }
            const std::string log = serviceLog();
            std::size_t count = 0;
            int last = 0;
            for (std::sregex_iterator it(log.begin(), log.end(), up), end; it != end; ++it) {
                ++count;
                last = std::stoi((*it)[1]);
            }
            if (count >= ups) {
                port = last;
                return true;
            }
            return ChildEnded(pid, status);
        },
        timeout, std::chrono::milliseconds(10));
    return port;
}

// The child's exit code; -1 when it did not end within the timeout or ended by a signal.
inline int WaitForChildExit(pid_t& pid, int& status, std::chrono::milliseconds timeout)
{
    TestSupport::WaitUntil([&] { return ChildEnded(pid, status); }, timeout, std::chrono::milliseconds(10));
    return pid == 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace KvServerTest
