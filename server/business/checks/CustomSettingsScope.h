#pragma once

#include <cstdint>

namespace Gxdataspace {
class TSystemUser;
}

namespace Gxserver {

class TGxRequest;

// Rebuilds a user's own settings text (and document translations) in memory when the user's custom
// settings scope differs from the previous one: kept groups keep the user's values, added groups
// take the company's current values, dropped groups are gone. The save that follows writes the
// user. False with 102 when an added group needs the company settings and they cannot be read or
// are no INI text, with 35 when the user's own settings text is no INI text.
bool ApplyCustomSettingsScope(TGxRequest& request, Gxdataspace::TSystemUser& user,
                              std::uint32_t previousScope, int& code);

} // namespace Gxserver
