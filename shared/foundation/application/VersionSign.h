#pragma once

#include <string_view>

namespace Velmocommons {

// The version sign every program sends with its login and the server requires: the newest
// business-schema version of this build. The client, the manager and the server's check all read this
// one constant, so a program of this build always logs in to a server of this build.
inline constexpr std::string_view CurrentVersionSign = "KV221ORV26";

} // namespace Velmocommons
