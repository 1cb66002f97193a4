/*
 * Tests one stored expiry against a given now, without reading any clock.
 */
#include "server/framework/sessions/PasswordExpiry.h"

namespace Velmoserver {

bool IsPasswordExpired(std::optional<std::int64_t> expiration, std::int64_t now)
{
    return expiration && *expiration > PasswordNeverExpires && *expiration <= now;
}

} // namespace Velmoserver
