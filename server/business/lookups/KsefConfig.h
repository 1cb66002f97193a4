#pragma once

#include <string>
#include <string_view>

namespace Gxserver {

class TGxRequest;

// Extended action 68: the server's KSeF mode and the contents of its eight certificate and key
// files (Base64) as a <ksefconfig> reply, for the users whose rights allow action 68. The private
// keys travel only over TLS or to a client on this machine: a plain connection from elsewhere is
// refused with error 15. Switched off: error 46; a file that exists but cannot be read: error 111
// and nothing of the others. The contents and the paths are never logged.
void GetKsefConfig(TGxRequest& request, int scope);

// The Base64 of the whole file; empty for an empty path, a missing file or an empty file. A file
// that exists but cannot be read sets failed (which is never cleared) and gives the empty text.
std::string ReadFileAsBase64(const std::string& path, bool& failed);

// Whether a reply may carry secrets: the connection is TLS, or the client is on this machine
// (an IPv4 address of 127.0.0.0/8, ::1 or an IPv4-mapped loopback address).
bool IsConfidentialChannel(bool tls, std::string_view remoteAddress);

} // namespace Gxserver
