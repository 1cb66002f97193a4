#pragma once

#include "manager/remotestorage/ftp/FtpPaths.h"
#include "shared/foundation/application/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// One FTP control connection on a libcurl handle, kept open between calls. Every call names its
// path from the server's root, since libcurl keeps no working directory of its own. TLS verifies
// the server's certificate and name; explicit TLS (AUTH TLS) is required, never only tried. A call
// raises EFtpError in libcurl's words, or Remotefilestorage::EAbort when the progress asked to stop.
namespace Remotefilestorage {

class EFtpError : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// A listing beyond the limits: it is refused whole, not read on without end.
class EFtpListingTooLong : public EFtpError
{
public:
    using EFtpError::EFtpError;
};

// A listing is read whole into memory before it is parsed, so a server that sends one without end
// would grow the process (run as root) without bound; beyond either limit it is refused.
struct TFtpListingLimits
{
    std::size_t MaxBytes = 16 * 1024 * 1024;
    std::size_t MaxEntries = 100000;
};

struct TFtpEndpoint
{
    std::string Host;
    int Port = 21;
    std::string UserName;
    std::string Password;
    bool Passive = true;
    bool UseTls = false;
    bool ImplicitTls = false;
    // 1 TLS 1.0, 2 TLS 1.1, 3 TLS 1.2: the lowest version offered.
    int TlsVersion = 3;
    std::string TrustedCertificatesFile;
    long ConnectTimeoutMs = 30000;
    // A transfer that moves nothing for this long ends.
    long LowSpeedSeconds = 30;
    TFtpListingLimits ListingLimits;
};

// Bytes moved so far; true stops the transfer.
using TFtpProgress = std::function<bool(std::int64_t position)>;

class TFtpConnection
{
public:
    // Keeps the password only inside the handle.
    explicit TFtpConnection(TFtpEndpoint endpoint);
    ~TFtpConnection();
    TFtpConnection(const TFtpConnection&) = delete;
    TFtpConnection& operator=(const TFtpConnection&) = delete;

    // Logs in and goes to the root.
    void Open();
    // Goes to the directory, which must exist and be open to the user.
    void ChangeTo(const TFtpPath& directory);
    // The machine listing (MLSD) when machine is set, else LIST; EFtpListingTooLong beyond the
    // endpoint's listing limits.
    std::string List(const TFtpPath& directory, bool machine);
    void Upload(const TFtpPath& file, std::istream& data, std::int64_t size, const TFtpProgress& progress);
    void Download(const TFtpPath& file, std::ostream& dest, const TFtpProgress& progress);
    // The file's size as the server reports it (SIZE); -1 when it reports none.
    std::int64_t SizeOf(const TFtpPath& file);
    // One command (MKD, RMD, DELE, NOOP) on the kept connection.
    void Command(const std::string& command);
    // The commands in turn on the kept connection; the server's replies of the whole call.
    std::string Command(const std::vector<std::string>& commands);

private:
    // The commands in turn, on a call that ends in the directory; the server's replies.
    std::string Quote(const TFtpPath& directory, const std::vector<std::string>& commands);

    TFtpEndpoint FEndpoint;
    struct THandle;
    std::unique_ptr<THandle> FHandle;
};

} // namespace Remotefilestorage
