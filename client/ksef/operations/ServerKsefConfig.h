#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Clientcommons {
class TServerConnection;
}

// The local server's KSeF configuration: its environment and the Base64 of its access and offline
// certificates with their private keys. The keys stay in memory for one operation: the record
// overwrites them when it goes, and they never reach a file, a log or a message.
namespace Ksef2operations {

struct TServerSideKsefConfig
{
    TServerSideKsefConfig() = default;
    ~TServerSideKsefConfig();
    TServerSideKsefConfig(const TServerSideKsefConfig&) = delete;
    TServerSideKsefConfig& operator=(const TServerSideKsefConfig&) = delete;

    // 2 demo, 3 production; 0 when the reply names none.
    std::int32_t mode = 0;
    std::string accesscert;
    std::string accesskey;
    std::string offlinecert;
    std::string offlinekey;
    std::string demoaccesscert;
    std::string demoaccesskey;
    std::string demoofflinecert;
    std::string demoofflinekey;
};

// Reads a <ksefconfig> reply by element name (unknown ones skipped, a repeated one overwrites);
// libxml2 with no network and no entity expansion. False when the reply is no XML with a root.
bool ParseServerSideKsefConfig(std::string_view reply, TServerSideKsefConfig& config);

class TKsefServerConfigSource
{
public:
    virtual ~TKsefServerConfigSource() = default;
    // False when the reply is no XML; the server's refusal (KSeF not configured, a file that does
    // not read) raises the connection's error.
    virtual bool Load(TServerSideKsefConfig& config) = 0;
};

// The extended action that hands out the configuration, over the connection.
class TServerKsefConfigSource : public TKsefServerConfigSource
{
public:
    explicit TServerKsefConfigSource(Clientcommons::TServerConnection& connection) : FConnection(connection) {}
    bool Load(TServerSideKsefConfig& config) override;

private:
    Clientcommons::TServerConnection& FConnection;
};

} // namespace Ksef2operations
