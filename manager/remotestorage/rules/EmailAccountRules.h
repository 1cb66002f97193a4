#pragma once

#include "manager/remotestorage/mailbox/EmailAccount.h"

#include <string>
#include <vector>

// What the mailbox account editor decides, free of Qt: the findings of OK in their order (each
// names its page and field; two are questions), the port a TLS click puts in, the caption of an
// account, and how typed fields become the account.
namespace Remotefilestorage {

// The editor's controls as typed.
struct TEmailAccountInput
{
    std::string SenderAddress;
    std::string SenderName;
    std::string SmtpHost;
    std::string SmtpPort;
    std::string SmtpUsername;
    bool SmtpUseTLS = false;
    int SmtpTLSMode = mtmImplicit;
    int SmtpTLSVersion = 3;
    std::string Pop3Host;
    std::string Pop3Port;
    std::string Pop3Username;
    bool CommonUser = true;
    bool Pop3UseTLS = false;
    int Pop3TLSMode = mtmImplicit;
    int Pop3TLSVersion = 3;
};

enum class TEmailAccountFinding {
    NoSenderAddress,
    NoSenderName,
    NoSmtpHost,
    NoSmtpPort,
    // A question: Yes goes on to the next finding, No stops on the field.
    SmtpPortOutOfRange,
    NoSmtpUsername,
    NoPop3Host,
    NoPop3Port,
    Pop3PortOutOfRange,
    NoPop3Username,
};

enum class TEmailAccountPage {
    General,
    Smtp,
    Pop3,
};

// In the order OK shows them; empty when the input is whole.
std::vector<TEmailAccountFinding> CheckEmailAccountInput(const TEmailAccountInput& input);
bool IsQuestion(TEmailAccountFinding finding);
TEmailAccountPage PageOf(TEmailAccountFinding finding);
// The shell key of a finding's message (a question for the two ports).
const char* EmailAccountFindingKey(TEmailAccountFinding finding);

// A click of "Require TLS" on the SMTP page, checking or not: the implicit mode's port 465, the
// explicit one's 587. On the POP3 page only the implicit mode has its port, 995.
std::string SmtpPortAfterTlsClick(int tlsMode);
std::string Pop3PortAfterTlsClick(int tlsMode, const std::string& typedPort);

// "name <address>", either alone when the other is empty, "<unknown>" without both.
std::string EmailAccountCaption(const TEmailAccount& account);

TEmailAccountInput InputFromAccount(const TEmailAccount& account);
// Texts trimmed, ports read as FieldNumber reads them; no POP3 user with the common user. The
// trusted certificate file is a key of remote.ini the editor leaves alone.
void SaveInputToAccount(const TEmailAccountInput& input, TEmailAccount& account);

} // namespace Remotefilestorage
