#include "manager/remotestorage/mailbox/ArchiveMessage.h"

#include "shared/foundation/application/MyApplicationBase.h"
#include "shared/mail/MimeWriter.h"

namespace Remotefilestorage {

std::string BuildArchiveMessage(const TEmailAccount& account, const std::string& objectName,
                                std::string archive, std::time_t date)
{
    const Velmocommons::TVersionInfo version = Velmocommons::BuildVersionInfo();
    Mail::TMailMessage message;
    message.HtmlBody = "Archiwum programu " + version.ProductName + ". Wiadomość wygenerowana automatycznie.";
    message.PlainTextBody = true;
    message.Subject = objectName;
    message.SenderAddress = account.SenderAddress;
    message.SenderName = account.SenderName;
    message.Recipient = account.SenderAddress;
    message.MailAgent = version.ProductName + " " + version.FileVersion;
    message.Attachments.push_back({{}, std::move(archive), objectName, "application/zip"});
    return Mail::WriteMime(message, Mail::NewMessageIdLocalPart(), date);
}

} // namespace Remotefilestorage
