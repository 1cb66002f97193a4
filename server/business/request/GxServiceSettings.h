#pragma once

#include "server/registers/transport/RegisterSettings.h"

#include <cstdint>
#include <string>

namespace Gxserver {

// What the business handlers need of the server's settings file: the switches of the public-register
// look-ups and of the KSeF configuration, the KSeF files handed to clients and where the registers
// are reached. The host fills it from kvserver.ini before the listener starts
// (TGxServer::SetServiceSettings); request threads only read it. The defaults are a fresh file's.
struct TGxServiceSettings
{
    bool EnableRegonSearch = true;
    bool EnableViesSearch = true;
    bool EnableVatRegisterSearch = true;
    bool EnableCurrencySearch = true;
    bool KsefConfigure = false;
    // 2 demo, 3 production; any other value read becomes 2.
    std::int32_t KsefMode = 2;
    std::string KsefAccessCerFilePath;
    std::string KsefAccessKeyFilePath;
    std::string KsefOfflineCerFilePath;
    std::string KsefOfflineKeyFilePath;
    std::string KsefDemoAccessCerFilePath;
    std::string KsefDemoAccessKeyFilePath;
    std::string KsefDemoOfflineCerFilePath;
    std::string KsefDemoOfflineKeyFilePath;
    // The document designer's images: one at most this large (decoded), and one owner's (a user's,
    // or the company's shared ones) at most this much of the database.
    std::int32_t MaxDesignerImageKB = 2048;
    std::int32_t MaxDesignerImagesPerUserMB = 16;
    // Addresses, the REGON user key (a secret), trusted certificates and the time-out.
    Registers::TRegisterSettings Registers;
};

} // namespace Gxserver
