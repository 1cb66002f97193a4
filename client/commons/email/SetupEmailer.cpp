/*
 * Copies the company's e-mail settings field by field into an emailer that already exists, so
 * whatever is not assigned here keeps the value it had.
 */
#include "client/commons/email/SetupEmailer.h"

#include "client/commons/email/Emailer.h"
#include "shared/companysettings/MySettings.h"

namespace Clientcommons {

void SetupEmailer(TEmailer& emailer, const Companysettings::TMySettings& settings, const std::string& mailAgent)
{
    emailer.UserName = settings.EmailLogin;
    emailer.Password = settings.EmailPassword;
    emailer.SenderAddress = settings.EmailFrom;
    emailer.ReplyToAddress = settings.EmailReplyTo;
    emailer.SenderName = settings.EmailDescriptiveName;
    emailer.Host = settings.EmailHost;
    emailer.Port = settings.EmailPort;
    emailer.MailAgent = mailAgent;
    emailer.UseTls = settings.EmailUseSSL;
    emailer.ReturnReceipt = settings.EmailReturnReceipt;
    // The settings count 1 low, 2 normal, 3 high.
    if (settings.EmailPriority >= 1 && settings.EmailPriority <= 3) {
        // A stored 1 becomes 0 and a stored 3 becomes 2; outside 1 to 3 the emailer's own priority
        // stays.
        emailer.Priority = settings.EmailPriority - 1;
    }
}

} // namespace Clientcommons
