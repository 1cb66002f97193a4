#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vatentities {

// The server's answer to a VAT payer register look-up, as the desktop client reads it.
struct TVatRegisterActionReply
{
    // 0 when the search succeeded, else the server's error code.
    std::int32_t Code = 0;
    std::string Message;
    // The Base64-decoded bytes: on success the UTF-8 JSON of the search.
    std::string Content;
};

// Reads the "vatregisteractionreply" document (its "code", "message" and "content" children in any
// order; names compare exactly). True only when all three were found; the fields are filled as the
// elements are met, also when the result is false. A malformed text, another root or a code that is
// no number gives false; nothing raises.
bool ParseVatRegisterActionReply(std::string_view text, TVatRegisterActionReply& reply);

} // namespace Vatentities
