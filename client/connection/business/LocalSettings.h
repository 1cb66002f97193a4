#pragma once

#include "shared/foundation/settings/LocalSettingsBase.h"

// The client machine's local settings of the business programs: the server's address, port and TLS
// switch in the local INI file, with the business server's port. GUI thread only.
namespace Network {

// The business server's default port.
inline constexpr std::int32_t BusinessServerPort = 4501;

class TLocalSettings : public Velmocommons::TLocalSettingsBase
{
public:
    // Port 4501 and the address "localhost".
    TLocalSettings();
};

// The program's one local settings object, made on first use and kept to the end.
TLocalSettings& LocalSettings();

} // namespace Network
