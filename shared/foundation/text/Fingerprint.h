#pragma once

#include <string>
#include <string_view>

namespace Velmocommons {

// The SHA-256 digest of the bytes as people compare it: upper-case hexadecimal pairs joined by colons
// ("3A:F0:..."), as the server's log and the client's certificate question show a certificate's. It
// names a key or a certificate without giving it away.
std::string Sha256Fingerprint(std::string_view bytes);

} // namespace Velmocommons
