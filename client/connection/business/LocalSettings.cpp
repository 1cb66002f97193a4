/*
 * Presets the business server's port and address on the settings base and hands out one shared
 * object.
 */
#include "client/connection/business/LocalSettings.h"

namespace Network {

TLocalSettings::TLocalSettings()
{
    FPort = BusinessServerPort;
    FPath = "localhost";
}

TLocalSettings& LocalSettings()
{
    static TLocalSettings settings;
    return settings;
}

} // namespace Network
