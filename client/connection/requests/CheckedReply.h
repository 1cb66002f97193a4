#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Network {

// A server reply as the protocol frames it: reply lines, an optional cache-invalidation block from
// a line "<meta>" to a line "</meta>", and a last line holding the MD5 digest of everything before
// it. Bytes stay bytes: a line keeps the server's UTF-8 as it came.
struct TCheckedReply
{
    // The reply lines without the digest line and without the meta block, each ended by CR LF
    // (whatever line ends the server used).
    std::string Text;
    // Text split into its lines.
    std::vector<std::string> Lines() const;
    // The meta block's lines joined without separators; empty when the reply had none.
    std::string Meta;
    // Exactly the three lines "FAIL", the code and the message.
    bool IsFailure = false;
    std::int32_t FailureCode = 0;
    // At most MaxFailureMessageBytes of the server's text, cut ones ending in "…".
    std::string FailureMessage;
};

inline constexpr std::size_t MaxFailureMessageBytes = 1000;

// Reads a reply body. A body that is a zip archive is replaced by its first file first. Raises
// EInvalidResponse for fewer than two lines, a blank body, a digest that does not match (checked
// when checkDigest is set, in any letter case, over the text before it with the blanks and control
// characters at both ends left out), a "</meta>" line without its "<meta>" line, or an archive that
// cannot be read.
TCheckedReply CheckReply(std::string body, bool checkDigest);

} // namespace Network
