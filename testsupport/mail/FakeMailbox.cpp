/*
 * Keeps the messages in the order they were added, behind one mutex that each method holds for its
 * whole body. Messages returns a copy, so a reader keeps its own list while others add, replace or
 * remove.
 */
#include "testsupport/mail/FakeMailbox.h"

#include <algorithm>

namespace MailTest {

std::string TFakeMailbox::Add(std::string data)
{
    std::lock_guard lock(FLock);
    // "Hi" becomes "Hi\r\n", and an empty text becomes one empty line.
    if (data.size() < 2 || data.compare(data.size() - 2, 2, "\r\n") != 0) {
        data += "\r\n";
    }
    // The counter just goes up, so the id of a removed message is not given out again.
    TFakeMessage message{"uid-" + std::to_string(FNextId++), std::move(data)};
    FMessages.push_back(message);
    return message.Uid;
}

bool TFakeMailbox::Replace(const std::string& uid, std::string data)
{
    std::lock_guard lock(FLock);
    for (TFakeMessage& message : FMessages) {
        if (message.Uid == uid) {
            message.Data = std::move(data);
            return true;
        }
    }
    return false;
}

void TFakeMailbox::Remove(const std::vector<std::string>& uids)
{
    std::lock_guard lock(FLock);
    std::erase_if(FMessages, [&](const TFakeMessage& message) {
        return std::find(uids.begin(), uids.end(), message.Uid) != uids.end();
    });
}

std::vector<TFakeMessage> TFakeMailbox::Messages() const
{
    std::lock_guard lock(FLock);
    return FMessages;
}

} // namespace MailTest
