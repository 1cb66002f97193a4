#include "client/connection/requests/RequestUrl.h"

#include <gtest/gtest.h>

using Network::BuildRequestUrl;
using Network::ExtractHost;

TEST(RequestUrl, HostPartOfAnAddress)
{
    const std::pair<const char*, const char*> cases[] = {
        {"localhost", "localhost"},   {"http://srv/app", "srv"},       {"https://10.0.0.5", "10.0.0.5"},
        {"server/app", "server/app"}, {"HTTP://Srv:81/x/y", "Srv:81"}, {"//srv", "srv"},
        {"", ""},
    };
    for (const auto& [address, host] : cases)
        EXPECT_EQ(ExtractHost(address), host) << address;
}

TEST(RequestUrl, PortGoesBehindTheHostAndTheSchemeFollowsTheTlsSwitch)
{
    struct TCase
    {
        const char* address;
        std::int32_t port;
        bool useSsl;
        const char* url;
    };
    const TCase cases[] = {
        {"localhost", 80, false, "http://localhost:80"},
        {"localhost", 4501, true, "https://localhost:4501"},
        {"server/app", 80, false, "http://server/app:80"},
        {"https://srv/x", 4501, false, "http://srv:4501/x"},
        {"http://srv/x", 443, true, "https://srv:443/x"},
        {"HTTPS://srv", 443, true, "HTTPS://srv:443"},
        {"srv:4501", 80, false, "http://srv:4501:80"},
        {"127.0.0.1", 8080, false, "http://127.0.0.1:8080"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(BuildRequestUrl(c.address, c.port, c.useSsl), c.url) << c.address;
}
