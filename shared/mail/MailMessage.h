#pragma once

#include <string>
#include <vector>

// One e-mail message as the system sends it: an HTML body in UTF-8 and attachments, each a file
// or bytes in memory. Texts are UTF-8.
namespace Mail {

struct TMailAttachment
{
    std::string Path;        // a file read when the message is written
    std::string Data;        // or the bytes themselves, when Path is empty
    std::string Name;        // the file name the recipient sees
    std::string ContentType; // e.g. "application/pdf"
};

enum class TMailPriority
{
    Low,
    Normal,
    High,
};

struct TMailMessage
{
    std::string SenderAddress;
    std::string SenderName;
    std::string ReplyToAddress; // none when empty
    std::string Recipient;
    std::string Subject;
    std::string HtmlBody;
    bool PlainTextBody = false; // HtmlBody holds plain text, sent as text/plain
    TMailPriority Priority = TMailPriority::Normal;
    bool ReturnReceipt = false; // Disposition-Notification-To the sender
    std::string MailAgent;      // X-Mailer; none when empty
    std::vector<TMailAttachment> Attachments;
};

} // namespace Mail
