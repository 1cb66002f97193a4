// The request dumps of kvserver's error replies: each cut to its limit, the folder kept within its
// total, the oldest dumps removed first.
#define CPPHTTPLIB_OPENSSL_SUPPORT 1
#include "KvServerRun.h"
#include "testsupport/server/ProtocolForm.h"

#include <httplib.h>

using namespace KvServerTest;

namespace {

// A number no action is known by: the request is dumped before it is refused.
constexpr int UnknownAction = 999;

class KvServerDumps : public KvServerRun
{
protected:
    // The body of the reply; "<no response>" when none came.
    static std::string Post(httplib::Client& client, const std::string& form)
    {
        const httplib::Result result = client.Post("/", form, "application/x-www-form-urlencoded");
        return result ? result->body : "<no response>";
    }

    std::filesystem::path RequestDumps() const { return Data() / "Logs" / "Dumps" / "Requests"; }

    // The dump the last protocol line names; empty when it names none.
    std::string LastDumpName() const
    {
        const std::string log = ReadFile(Data() / "Logs" / "protocol.log");
        const std::string label = "; Client request dumped to ";
        const std::size_t at = log.rfind(label);
        if (at == std::string::npos || log.find("\r\n", at) == std::string::npos) {
            return {};
        }
        const std::size_t start = at + label.size();
        return log.substr(start, log.find_first_of(";\r", start) - start);
    }
};

} // namespace

TEST_F(KvServerDumps, DumpsAreCutToTheirLimitAndTheFolderToItsTotal)
{
    // More failures a minute than the default lets one address log.
    Settings("[LOGS]\nMaxDumpSizeKB=4\nMaxDumpFolderSizeMB=1\nMaxLoggedErrorsPerAddress=1000\n");
    Start();
    const std::optional<int> port = WaitUntilUp();
    ASSERT_TRUE(port) << ServiceLog() << StandardError();
    httplib::Client client("127.0.0.1", *port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);

    const std::string big(100000, 'a');
    struct Case
    {
        const char* name;
        std::string form;
        std::string dump;
    };
    const Case cases[] = {
        {"small", TestSupport::ActionForm(UnknownAction) + "&note=hello",
         TestSupport::ActionForm(UnknownAction) + "\r\nnote=hello\r\n"},
        {"secret", TestSupport::ActionForm(UnknownAction) + "&password=Secret1&note=x",
         TestSupport::ActionForm(UnknownAction) + "\r\npassword=\r\nnote=x\r\n"},
        {"large", TestSupport::ActionForm(UnknownAction) + "&note=" + big + "&tail=end",
         TestSupport::ActionForm(UnknownAction) + "\r\nnote=" + big.substr(0, 4096 - 17) +
             "\r\n[cut: only the first 4096 bytes are kept]\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Post(client, c.form).starts_with("FAIL\r\n"));
        const std::string name = LastDumpName();
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(ReadFile(RequestDumps() / name), c.dump);
    }

    // 300 dumps of about 4 KiB are more than 1 MiB: the oldest make room for the newest.
    const std::string first = LastDumpName();
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(Post(client, TestSupport::ActionForm(UnknownAction) + "&n=" + std::to_string(i) +
                                     "&note=" + big.substr(0, 8000))
                        .starts_with("FAIL\r\n"));
    }
    // What the dumps take on the disk, in whole blocks.
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(RequestDumps())) {
        struct stat info
        {
        };
        ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
        total += static_cast<std::uintmax_t>(info.st_blocks) * 512;
    }
    EXPECT_LE(total, 1024u * 1024u);
    EXPECT_GT(total, 1024u * 1024u - 3 * 8192u);
    EXPECT_FALSE(std::filesystem::exists(RequestDumps() / first));
    const std::string last = ReadFile(RequestDumps() / LastDumpName());
    EXPECT_TRUE(last.starts_with(TestSupport::ActionForm(UnknownAction) + "\r\nn=299\r\nnote=aaa"))
        << last.substr(0, 40);
    EXPECT_EQ(Stop(), 0);
}
