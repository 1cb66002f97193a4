#pragma once

#include "server/business/server/GxServer.h"

#include <string>

namespace Velmoserver {

// The business server as kvserver runs it: its settings are the file kvserver.ini, which also gives
// the business handlers their look-up switches, KSeF files and register addresses.
class TKvServer : public Gxserver::TGxServer
{
protected:
    void CreateSettings() override;
    // A file that cannot be read, is no INI text or holds a value out of its range is refused
    // (Velmocommons::Exception naming the key and the value); a missing file gives the defaults.
    void LoadConfiguration() override;
    // Adds the keys the file lacks, leaving its other lines as they are; a failure is a warning.
    void UpdateConfigurationFile() override;
    std::string InitialAdministratorPassword() const override;

private:
    // Makes the server's own certificate when the settings name it and it is missing, and logs the
    // fingerprint of the certificate named, which clients ask about at their first connection.
    void OfferCertificate();
};

} // namespace Velmoserver
