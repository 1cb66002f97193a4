#pragma once

#include <string>
#include <vector>

namespace Companysettings {
class TMySettings;
class TMessageTemplate;
} // namespace Companysettings

// What the send-by-e-mail window decides, free of Qt: what it proposes for a document (address,
// subject, body of the default template, fonts, priority, read receipt, the attachment's path in
// the folder used last), what is enabled, and the checks of Send in their order.
namespace Clientcommons {

struct TSendEmailProposal
{
    std::string Address;
    std::string Subject;
    std::string Body;
    std::string FontFamily;
    unsigned FontSize = 10;
    int Priority = 1; // 0 low, 1 normal, 2 high
    bool ReturnReceipt = false;
    std::string AttachmentPath;
};

// The document's number and its recipient's address; fileName without ".pdf"; lastPath the path
// the window held before (its folder is kept); documentsFolder where a first path goes;
// currentPriority what the window shows, kept when the setting is out of range.
TSendEmailProposal ProposeEmail(const Companysettings::TMySettings& settings, const std::string& number,
                                const std::string& recipientAddress, const std::string& fileName,
                                const std::string& lastPath, const std::string& documentsFolder,
                                int currentPriority);

struct TSendEmailControls
{
    bool SignEnabled = true;
    bool AttachmentPathEnabled = false;
};

TSendEmailControls SendEmailControls(bool signAllowed, bool storeAttachment);

enum class TSendEmailField
{
    None,
    Address,
    Subject,
    AttachmentPath,
};

struct TSendEmailInput
{
    std::string Address;
    std::string Subject;
    bool StoreAttachment = false;
    std::string AttachmentPath;
};

// The first field that stops Send and the key of its message (section SENDEMAILWND); None when
// the message may go. The body may be empty.
struct TSendEmailRefusal
{
    TSendEmailField Field = TSendEmailField::None;
    const char* MessageKey = "";
};

TSendEmailRefusal CheckSendEmail(const TSendEmailInput& input);

} // namespace Clientcommons
