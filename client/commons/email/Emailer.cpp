/*
 * Carries one message from its fields to the SMTP server: the body becomes HTML, the message
 * becomes MIME text, and only then is SendMime called with the account's settings. Send changes
 * nothing in the TEmailer; the outcome is in the result, either Sent or a translated text. The
 * texts for errors and for the phases of a transfer come from the same translation section.
 */
#include "client/commons/email/Emailer.h"

#include "client/commons/email/BodyMarkup.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/mail/MimeWriter.h"

#include <ctime>

namespace Clientcommons {

namespace {

constexpr const char* Section = "EMAILER";

// Numbers other than 0 and 2 count as normal, so an unexpected value does not stop the sending.
Mail::TMailPriority PriorityOf(int priority)
{
    switch (priority) {
    case 0: return Mail::TMailPriority::Low;
    case 2: return Mail::TMailPriority::High;
    default: return Mail::TMailPriority::Normal;
    }
}

} // namespace

std::string TEmailer::Html() const
{
    return MarkupToHtml(Body, FontFamily, FontSize);
}

TEmailResult TEmailer::Send(Mail::TSmtpControl& control) const
{
    Mail::TMailMessage message;
    message.SenderAddress = SenderAddress;
    message.SenderName = SenderName;
    message.ReplyToAddress = ReplyToAddress;
    message.Recipient = Recipient;
    message.Subject = Subject;
    message.HtmlBody = Html();
    message.Priority = PriorityOf(Priority);
    message.ReturnReceipt = ReturnReceipt;
    message.MailAgent = MailAgent;
    message.Attachments = Attachments;
    TEmailResult result;
    // Set before the first step that can fail, so the result carries the id for a failed message
    // too, and the same id goes into the MIME text.
    result.MessageIdLocalPart = Mail::NewMessageIdLocalPart();
    std::string mime;
    try {
        mime = Mail::WriteMime(message, result.MessageIdLocalPart, std::time(nullptr));
    } catch (const Mail::EAttachmentError& error) {
        // An attachment that cannot be added ends the sending here, before SendMime is called; the
        // text names the attachment.
        result.Error = Velmocommons::GTL_LngStr(Section, "ErrorCannotAttach", error.Name);
        return result;
    }
    Mail::TSmtpSettings settings;
    settings.Host = Host;
    settings.Port = Port;
    settings.UseTls = UseTls;
    settings.UserName = UserName;
    settings.Password = Password;
    settings.TrustedCertificatesFile = TrustedCertificatesFile;
    settings.StallLimit = StallLimit;
    settings.ImplicitTlsPort = ImplicitTlsPort;
    // The addresses are passed again beside the MIME text because SMTP takes sender and recipient
    // as commands of its own, apart from the message's headers.
    const Mail::TSmtpResult sent = Mail::SendMime(settings, SenderAddress, Recipient, mime, control);
    // Sent starts as false and only the first case sets it; the others fill Error. An outcome
    // added without a case would come back as not sent with an empty text.
    switch (sent.Outcome) {
    case Mail::TSmtpOutcome::Sent: result.Sent = true; break;
    case Mail::TSmtpOutcome::Aborted: result.Error = Velmocommons::GTL_LngStr(Section, "InterruptedOnDemand"); break;
    case Mail::TSmtpOutcome::Stalled: result.Error = Velmocommons::GTL_LngStr(Section, "ErrorRemoteHostNoReply"); break;
    case Mail::TSmtpOutcome::Failed: result.Error = Velmocommons::GTL_LngStr(Section, "SendingError", sent.Error); break;
    case Mail::TSmtpOutcome::BadRecipient:
        // An empty Recipient in the answer means there was none to send to; otherwise it holds the
        // address to name as invalid.
        result.Error = sent.Recipient.empty() ? Velmocommons::GTL_LngStr(Section, "ErrorNoRecipient")
                                              : Velmocommons::GTL_LngStr(Section, "ErrorInvalidRecipient", sent.Recipient);
        break;
    }
    return result;
}

std::string EmailPhaseText(Mail::TSmtpPhase phase)
{
    switch (phase) {
    case Mail::TSmtpPhase::Connecting: return Velmocommons::GTL_LngStr(Section, "Connecting");
    case Mail::TSmtpPhase::Sending: return Velmocommons::GTL_LngStr(Section, "Sending");
    case Mail::TSmtpPhase::Disconnecting: return Velmocommons::GTL_LngStr(Section, "Disconnecting");
    }
    // Reached only by a value outside the three phases, which gets an empty text.
    return {};
}

} // namespace Clientcommons
