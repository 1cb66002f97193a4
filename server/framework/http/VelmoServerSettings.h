#pragma once

#include "shared/foundation/settings/AppSettingsBase.h"

#include <cstdint>
#include <string>

namespace Velmoserver {

// The framework's part of the server's settings file: the listener (section HTTPSERVER) and the
// switches of the protocol log (section LOGS).
//
// HTTPS: with UseSSL on, the listener serves TLS 1.2 or newer with the PEM certificate chain and
// private key named by SSLCertificateFile and SSLPrivateKeyFile (relative paths are taken from the
// settings file's folder); a server that cannot load them does not start. ListenAddress binds the
// listener to one local address (empty: every interface).
//
// Connections: at most MaxConnections open at once (fewer when the process may open fewer files),
// at most MaxConnectionsPerAddress of them from one client address; idle connections give way to new
// ones as THttpListener::TConnectionLimits says.
//
// Replies: a load whose reply outgrows MaxReplyMB MiB is refused with error 35 as soon as it does,
// so that no request holds more than that of the server's memory for its reply.
//
// Dumps of failed requests and queries: each keeps at most MaxDumpSizeKB KiB (the start, marked as
// cut), and together they keep at most MaxDumpFolderSizeMB MiB, the oldest removed first; none is
// written while the disk has less than MinFreeDiskMB MiB free, which the database needs more.
//
// The protocol log: at MaxProtocolLogMB MiB it becomes protocol.log.1 (replacing the former one) and
// a new one begins; each client address has at most MaxLoggedErrorsPerAddress lines a minute.
class TVelmoServerSettings : public Velmocommons::TAppSettingsBase
{
public:
    std::int32_t Port = 80;
    bool UseSSL = false;
    std::string ListenAddress;
    std::string SSLCertificateFile;
    std::string SSLPrivateKeyFile;
    std::int32_t MaxConnections = 10000;
    std::int32_t MaxConnectionsPerAddress = 300;
    std::int32_t MaxReplyMB = 128;
    bool EnableProtocolLog = true;
    bool LogRequestsOnError = true;
    bool LogQueriesOnError = true;
    std::int32_t MaxDumpSizeKB = 256;
    std::int32_t MaxDumpFolderSizeMB = 100;
    std::int32_t MaxProtocolLogMB = 16;
    std::int32_t MaxLoggedErrorsPerAddress = 120;
    std::int32_t MinFreeDiskMB = 64;

protected:
    void DoLoad(Velmocommons::TDBSafeMemIniFile& ini) override;
    void DoSave(Velmocommons::TDBSafeMemIniFile& ini) const override;
    void DoLoad(const Velmocommons::TRegistryKey& key) override;
    void DoSave(const Velmocommons::TRegistryKey& key) const override;
};

} // namespace Velmoserver
