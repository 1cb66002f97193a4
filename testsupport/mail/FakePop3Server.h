#pragma once

// A fake POP3 server on a free port of 127.0.0.1 over a fake mailbox: plain, with STLS, or with
// implicit TLS, its certificate from the test CA. It takes USER and PASS against one user, numbers
// the messages as they are at login, and removes the ones marked by DELE only when the client
// says QUIT. A test can make TOP fail for one message, make the UIDL listing, the TOP or the RETR
// replies endless, make multi-line replies drip line by line, and counts the commands. One
// connection at a time, on its own thread; it stops with the object.

#include "testsupport/mail/FakeMailbox.h"
#include "testsupport/mail/FakeSmtpServer.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace MailTest {

class TMailLine;

// A reply the server sends line after line until the client leaves.
enum class TPop3Endless {
    None,
    Uidl,
    Top,
    Retr,
};

class TFakePop3Server
{
public:
    TFakePop3Server(TSmtpSecurity security, std::string user, std::string password,
                    std::shared_ptr<TFakeMailbox> mailbox);
    ~TFakePop3Server();
    TFakePop3Server(const TFakePop3Server&) = delete;
    TFakePop3Server& operator=(const TFakePop3Server&) = delete;

    int Port() const { return FPort; }
    const std::filesystem::path& RootCertificateFile() const { return FRootFile; }
    // TOP answers -ERR for the message of this id.
    void FailTopFor(const std::string& uid);
    void MakeEndless(TPop3Endless reply) { FEndless = reply; }
    // Multi-line replies, endless ones included, go one line at a time, each after this pause;
    // zero sends them at once.
    void MakeDripping(std::chrono::milliseconds pause) { FLinePauseMs = static_cast<int>(pause.count()); }
    // The bytes of endless replies sent so far.
    std::size_t EndlessBytes() const { return FEndlessBytes; }
    int TopCount() const { return FTops; }
    int RetrCount() const { return FRetrs; }
    int RefusedLogins() const { return FRefused; }
    // Sessions that ended with QUIT, and those whose client left without it.
    int Quits() const { return FQuits; }
    int Dropped() const { return FDropped; }

private:
    struct TTls;
    void Talk(int client);
    // Lines of the pattern, numbered, until the client leaves or the server stops.
    void SendEndless(TMailLine& line, const std::string& pattern);
    // The reply's lines, dripping when asked; false when the client left.
    bool SendLines(TMailLine& line, const std::string& lines);

    TSmtpSecurity FSecurity;
    std::string FUser;
    std::string FPassword;
    std::shared_ptr<TFakeMailbox> FMailbox;
    std::unique_ptr<TTls> FTls;
    std::filesystem::path FRootFile;
    int FListener = -1;
    int FPort = 0;
    std::atomic<bool> FStopping{false};
    std::atomic<TPop3Endless> FEndless{TPop3Endless::None};
    std::atomic<int> FLinePauseMs{0};
    std::atomic<std::size_t> FEndlessBytes{0};
    std::atomic<int> FTops{0};
    std::atomic<int> FRetrs{0};
    std::atomic<int> FRefused{0};
    std::atomic<int> FQuits{0};
    std::atomic<int> FDropped{0};
    mutable std::mutex FLock;
    std::set<std::string> FFailingTops;
    std::thread FThread;
};

} // namespace MailTest
