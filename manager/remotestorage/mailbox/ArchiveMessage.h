#pragma once

#include "manager/remotestorage/mailbox/EmailAccount.h"

#include <ctime>
#include <string>

// The message that carries one archive: from the account's own address to the same address, the
// object name as subject and as the attachment's name, a fixed Polish body line naming the product.
namespace Remotefilestorage {

// The archive is moved into the message, not copied.
std::string BuildArchiveMessage(const TEmailAccount& account, const std::string& objectName,
                                std::string archive, std::time_t date);

} // namespace Remotefilestorage
