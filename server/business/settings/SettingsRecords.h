#pragma once

#include "shared/companysettings/packet/SettingsPacket.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Gxserver {

class TGxRequest;

// The rows the settings packets are made of: document translations of the settings record or of
// a user, and settings texts. Request thread only; reads run on the request's connection, writes
// inside the caller's transaction. Failures are false results (nothing replied).

inline constexpr std::int64_t UserTranslationsParent = 1;
inline constexpr std::int64_t SettingsTranslationsParent = 5;

// Appends the translations of the parent in the order they were stored.
bool ReadTranslations(TGxRequest& request, std::int64_t parentType, std::int64_t parentId,
                      std::vector<Companysettings::TPacketTranslation>& translations);
// Deletes the parent's translations and stores the given ones in their place.
bool ReplaceTranslations(TGxRequest& request, std::int64_t parentType, std::int64_t parentId,
                         const std::vector<Companysettings::TPacketTranslation>& translations);
// The id of the settings record; nothing, with error 102 replied, without one.
std::optional<std::int64_t> SettingsRecordId(TGxRequest& request);
// The id of the session's user (0 without one).
std::int64_t SessionUserId(TGxRequest& request);

} // namespace Gxserver
