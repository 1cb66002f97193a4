/*
 * Fills the send window's first values from the settings, the document and the last path, and
 * later checks what the user made of them. Both halves judge blank text through TrimmedText, so a
 * title of spaces counts as empty just as a typed subject does. Nothing is kept between calls.
 */
#include "client/commons/email/SendEmailRules.h"

#include "client/commons/email/SignatureWindowRules.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/messages/MessageTemplates.h"

#include <filesystem>

namespace Clientcommons {

TSendEmailProposal ProposeEmail(const Companysettings::TMySettings& settings, const std::string& number,
                                const std::string& recipientAddress, const std::string& fileName,
                                const std::string& lastPath, const std::string& documentsFolder,
                                int currentPriority)
{
    // A stored 3 becomes 2, while a stored 0 or 4 leaves currentPriority.
    TSendEmailProposal proposal;
    // The settings count 1 low, 2 normal, 3 high.
    proposal.Priority = settings.EmailPriority >= 1 && settings.EmailPriority <= 3 ? settings.EmailPriority - 1
                                                                                    : currentPriority;
    proposal.ReturnReceipt = settings.EmailReturnReceipt;
    proposal.FontFamily = settings.EmailDefaultFontFace;
    // A negative size would become a huge number in the cast, so it and 0 give 10.
    proposal.FontSize = settings.EmailDefaultFontSize > 0 ? static_cast<unsigned>(settings.EmailDefaultFontSize) : 10;
    proposal.Address = recipientAddress;
    proposal.Subject = number;
    // Without a default template the subject stays the number and the body empty. A blank title
    // also keeps the number, but the template's body is still taken.
    if (const Companysettings::TMessageTemplate* chosen = settings.EmailTemplates().GetDefault()) {
        if (!TrimmedText(chosen->Title).empty()) {
            proposal.Subject = chosen->Title;
        }
        proposal.Body = chosen->Content;
    }
    // With fileName "FV_1", a last path "out/a.pdf" gives "out/FV_1.pdf"; a bare "a.pdf" has no
    // folder and falls back to documentsFolder.
    std::filesystem::path folder = std::filesystem::path(lastPath).parent_path();
    if (lastPath.empty() || folder.empty()) {
        folder = documentsFolder;
    }
    proposal.AttachmentPath = (folder / (fileName + ".pdf")).string();
    return proposal;
}

TSendEmailControls SendEmailControls(bool signAllowed, bool storeAttachment)
{
    return {signAllowed, storeAttachment};
}

TSendEmailRefusal CheckSendEmail(const TSendEmailInput& input)
{
    if (TrimmedText(input.Address).empty()) {
        return {TSendEmailField::Address, "ErrorNoRecipientAddress"};
    }
    if (TrimmedText(input.Subject).empty()) {
        return {TSendEmailField::Subject, "ErrorNoSubject"};
    }
    // A blank path stops Send only when the attachment is to be stored.
    if (input.StoreAttachment && TrimmedText(input.AttachmentPath).empty()) {
        return {TSendEmailField::AttachmentPath, "ErrorNoAttachmentPath"};
    }
    return {};
}

} // namespace Clientcommons
