#pragma once

#include "shared/mail/MailMessage.h"
#include "shared/mail/SmtpSender.h"

#include <chrono>
#include <string>
#include <vector>

// One e-mail message of the client: the company's SMTP account, the sender, the recipient, the
// subject and the body in the bracket markup, and the attachments. Send builds the MIME message
// and transfers it on the calling thread (the send window runs it on a worker thread and watches
// the control); every failure comes back as the text the user reads. No Qt.
namespace Clientcommons {

struct TEmailResult
{
    bool Sent = false;
    std::string Error; // for the user
    std::string MessageIdLocalPart;
};

struct TEmailer
{
    std::string UserName;
    std::string Password;
    std::string SenderAddress;
    std::string ReplyToAddress;
    std::string SenderName;
    std::string Host;
    int Port = 25;
    bool UseTls = false;
    bool ReturnReceipt = false;
    int Priority = 1; // 0 low, 1 normal, 2 high
    std::string FontFamily = "Tahoma";
    unsigned FontSize = 10;
    std::string Body;
    std::string Recipient;
    std::string Subject;
    std::string MailAgent;
    std::vector<Mail::TMailAttachment> Attachments;
    // A PEM file of certificates to trust beside the system's; the stall limit; the port of
    // implicit TLS (465, the tests' fake's own port).
    std::string TrustedCertificatesFile;
    std::chrono::milliseconds StallLimit = std::chrono::minutes(1);
    int ImplicitTlsPort = 465;

    std::string Html() const;
    TEmailResult Send(Mail::TSmtpControl& control) const;
};

// The text shown while the transfer is in the phase.
std::string EmailPhaseText(Mail::TSmtpPhase phase);

} // namespace Clientcommons
