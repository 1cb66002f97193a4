#pragma once

#include <cstddef>
#include <ctime>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reads back what a mail server hands out: a message's headers (unfolded, encoded words decoded)
// and its first attachment in any nesting of multiparts, decoded from base64 or quoted-printable,
// named by its RFC 2231 or encoded-word file name. Only UTF-8 and ASCII encoded words are decoded;
// others stay as they came.
namespace Mail {

// The attachment's decoded bytes would pass the cap given.
class EMimeTooLarge : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The attachment's encoded bytes do not decode.
class EMimeInvalid : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TMimeHeaders
{
    // Each header line as the message has it, folded lines joined.
    std::vector<std::string> Lines;
    std::string Subject;
    std::string From;
    std::vector<std::string> Recipients;
    // Seconds since 1970 of the Date header; none when it is missing or unreadable.
    std::optional<std::time_t> Date;
};

// Where an attachment lies in its message, not yet decoded.
struct TMimeAttachmentPart
{
    std::string Name;
    // Lower case: "base64", "quoted-printable", or none.
    std::string Encoding;
    std::string_view Body;
};

// The headers of a message or of a header block alone (a TOP reply).
TMimeHeaders ReadMimeHeaders(std::string_view message);
// The first part whose disposition is attachment, or that has a file name; none when there is none.
std::optional<TMimeAttachmentPart> FindFirstMimeAttachment(std::string_view message);
// The part's bytes into dest as they are decoded, never held whole; EMimeTooLarge past maxBytes,
// before any is written when the encoded size shows it; EMimeInvalid for base64 that does not decode.
void WriteMimeAttachment(const TMimeAttachmentPart& part, std::size_t maxBytes, std::ostream& dest);
std::string DecodeHeaderText(std::string_view text);
// RFC 5322 "Mon, 28 Dec 2026 15:04:42 +0100"; none when unreadable.
std::optional<std::time_t> ParseMailDate(std::string_view text);

} // namespace Mail
