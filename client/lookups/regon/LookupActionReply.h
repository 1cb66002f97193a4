#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The reply element that the server's REGON, VIES and NBP look-ups share: a root named after the
// look-up holding "code" (0 for success), "message" (UTF-8) and "content" (Base64). No Qt; nothing
// raises.
namespace Clientlookups {

struct TLookupActionReply
{
    std::int32_t Code = 0;
    std::string Message;
    // Decoded from Base64, bytes as sent.
    std::string Content;
};

inline constexpr std::string_view RegonReplyRoot = "regonactionreply";
inline constexpr std::string_view ViesReplyRoot = "viesactionreply";
inline constexpr std::string_view NbpReplyRoot = "nbpactionreply";

// True when text is an XML document whose root is named root (exactly) and holds all of code,
// message and content; a repeated child overwrites the earlier one, other children are ignored.
bool ParseLookupActionReply(std::string_view text, std::string_view root, TLookupActionReply& reply);

// ParseLookupActionReply or Datacore::EInvalidResponse.
TLookupActionReply ReadLookupActionReply(std::string_view text, std::string_view root);

} // namespace Clientlookups
