#pragma once

#include "shared/mail/MailMessage.h"

#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The MIME form of a message (RFC 5322, 2045-2047, 2231): UTF-8 header texts as encoded words,
// the body and the attachments base64 in a multipart/mixed, attachment names in both the RFC 2231
// and the encoded-word form, a Message-ID of 16 letters and digits at the sender's domain, the
// priority and the read receipt as mail programs read them. Lines end in CR LF.
namespace Mail {

// An attachment's file cannot be read: the message is not written at all.
class EAttachmentError : public std::runtime_error
{
public:
    explicit EAttachmentError(const std::string& name)
        : std::runtime_error(name)
        , Name(name)
    {
    }
    std::string Name;
};

// 16 random letters and digits.
std::string NewMessageIdLocalPart();

// The bare address of "Name <address>" or of a plain address.
std::string AddressOf(std::string_view entry);

// Throws EAttachmentError for the first attachment that cannot be read.
std::string WriteMime(const TMailMessage& message, const std::string& messageIdLocalPart, std::time_t date);

// An encoded word sequence (RFC 2047, B) for a header text that is not plain ASCII; the text itself
// otherwise.
std::string EncodeHeaderText(std::string_view text);
std::string Base64Lines(std::string_view bytes);

} // namespace Mail
