/*
 * Keeps the key material of online sessions and the list that owns them; callers hold plain
 * pointers, valid until Remove or the end of the list.
 */
#include "client/ksef/api/InteractiveSessions.h"

#include "client/ksef/api/PayloadCrypto.h"

#include <algorithm>

namespace Ksef2client {

TInteractiveSession::~TInteractiveSession()
{
    Wipe(FKey);
    Wipe(FIv);
}

void TInteractiveSession::GenerateKeyMaterial()
{
    std::string key = RandomBytes(32);
    std::string iv = RandomBytes(16);
    // Both new values exist before the old ones are wiped, so a generator that throws leaves the
    // former pair whole.
    Wipe(FKey);
    Wipe(FIv);
    FKey = std::move(key);
    FIv = std::move(iv);
}

TInteractiveSession* TInteractiveSessionsList::AddNew()
{
    // The vector holds pointers, so its growth does not move the sessions already handed out.
    return FItems.emplace_back(std::make_unique<TInteractiveSession>()).get();
}

void TInteractiveSessionsList::Remove(const TInteractiveSession* session)
{
    std::erase_if(FItems, [session](const auto& item) { return item.get() == session; });
}

TInteractiveSession* TInteractiveSessionsList::FindByReferenceNumber(const std::string& referenceNumber) const
{
    const auto found = std::find_if(FItems.begin(), FItems.end(),
                                    [&](const auto& item) { return item->ReferenceNumber == referenceNumber; });
    return found == FItems.end() ? nullptr : found->get();
}

} // namespace Ksef2client
