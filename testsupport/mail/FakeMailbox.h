#pragma once

// The messages of one fake mailbox, each with its unique id: the fake SMTP server delivers to it,
// the fake POP3 server lists, hands out and removes them, and a test puts in what it needs.
// Safe to use from the servers' threads and the test's.

#include <mutex>
#include <string>
#include <vector>

namespace MailTest {

struct TFakeMessage
{
    std::string Uid;
    std::string Data; // lines ending in CR LF
};

class TFakeMailbox
{
public:
    // The unique id given to the message.
    std::string Add(std::string data);
    // Another text under the same id; false when the id is gone.
    bool Replace(const std::string& uid, std::string data);
    void Remove(const std::vector<std::string>& uids);
    std::vector<TFakeMessage> Messages() const;

private:
    mutable std::mutex FLock;
    std::vector<TFakeMessage> FMessages;
    int FNextId = 1;
};

} // namespace MailTest
