/*
 * Checks the typed fields of an email account, names the page and text key that belong to each
 * finding, and copies the fields between TEmailAccountInput and TEmailAccount.
 * CheckEmailAccountInput yields findings in the order of the fields, and IsQuestion separates
 * those that merely ask for confirmation from those that are errors. SaveInputToAccount checks
 * nothing itself, so the check has to come before it. Ports are text in the input and numbers in
 * the account.
 */
#include "manager/remotestorage/rules/EmailAccountRules.h"

#include "manager/remotestorage/rules/FtpAccountRules.h"

namespace Remotefilestorage {

namespace {

// Accepts 1 and 65535 and everything between; 0 and 65536 are already out.
bool OutOfRange(const std::string& port)
{
    const int number = FieldNumber(port);
    return number < 1 || number > 65535;
}

} // namespace

// Missing fields end the check at once, while a port out of range is noted and the check goes on.
// An SMTP port of 70000 with an empty POP3 host thus gives SmtpPortOutOfRange followed by
// NoPop3Host. An empty result means there is nothing to report, and an error can only be the last
// entry.
std::vector<TEmailAccountFinding> CheckEmailAccountInput(const TEmailAccountInput& input)
{
    using enum TEmailAccountFinding;
    std::vector<TEmailAccountFinding> findings;
    // Returns a copy of the list with the questions found so far still in front of the error.
    const auto stop = [&](TEmailAccountFinding finding) {
        findings.push_back(finding);
        return findings;
    };
    if (TrimmedField(input.SenderAddress).empty())
        return stop(NoSenderAddress);
    if (TrimmedField(input.SenderName).empty())
        return stop(NoSenderName);
    if (TrimmedField(input.SmtpHost).empty())
        return stop(NoSmtpHost);
    // Emptiness is tested before the range, so an empty port is reported as missing and not also
    // as out of range.
    if (TrimmedField(input.SmtpPort).empty())
        return stop(NoSmtpPort);
    if (OutOfRange(input.SmtpPort))
        findings.push_back(SmtpPortOutOfRange);
    if (TrimmedField(input.SmtpUsername).empty())
        return stop(NoSmtpUsername);
    if (TrimmedField(input.Pop3Host).empty())
        return stop(NoPop3Host);
    if (TrimmedField(input.Pop3Port).empty())
        return stop(NoPop3Port);
    if (OutOfRange(input.Pop3Port))
        findings.push_back(Pop3PortOutOfRange);
    // With the common user the POP3 name is not used, so leaving it empty is no error.
    if (!input.CommonUser && TrimmedField(input.Pop3Username).empty())
        return stop(NoPop3Username);
    return findings;
}

bool IsQuestion(TEmailAccountFinding finding)
{
    return finding == TEmailAccountFinding::SmtpPortOutOfRange ||
           finding == TEmailAccountFinding::Pop3PortOutOfRange;
}

TEmailAccountPage PageOf(TEmailAccountFinding finding)
{
    using enum TEmailAccountFinding;
    switch (finding) {
    case NoSenderAddress:
    case NoSenderName:
        return TEmailAccountPage::General;
    case NoSmtpHost:
    case NoSmtpPort:
    case SmtpPortOutOfRange:
    case NoSmtpUsername:
        return TEmailAccountPage::Smtp;
    // Takes the four POP3 findings. A finding added to the enumeration lands here as well unless
    // it gets a case above.
    default:
        return TEmailAccountPage::Pop3;
    }
}

// Has no default case, so a compiler that checks switches over enumerations can point out a
// finding without a key. The empty string at the end is reached only by a value that has no case.
const char* EmailAccountFindingKey(TEmailAccountFinding finding)
{
    using enum TEmailAccountFinding;
    switch (finding) {
    case NoSenderAddress:
        return "ErrorNoSenderAddress";
    case NoSenderName:
        return "ErrorNoSenderName";
    case NoSmtpHost:
        return "ErrorNoSmtpHost";
    case NoSmtpPort:
        return "ErrorNoSmtpPort";
    case SmtpPortOutOfRange:
        return "ConfirmSmtpPortNumber";
    case NoSmtpUsername:
        return "ErrorNoSmtpUsername";
    case NoPop3Host:
        return "ErrorNoPop3Host";
    case NoPop3Port:
        return "ErrorNoPop3Port";
    case Pop3PortOutOfRange:
        return "ConfirmPop3PortNumber";
    case NoPop3Username:
        return "ErrorNoPop3Username";
    }
    return "";
}

// Replaces whatever port was typed: 465 is the usual port for implicit TLS and 587 the one for
// submission with STARTTLS.
std::string SmtpPortAfterTlsClick(int tlsMode)
{
    return tlsMode == mtmImplicit ? "465" : "587";
}

// Unlike the SMTP port, the typed one survives outside implicit mode: "110" stays "110", and a
// "995" set by an earlier click stays too.
std::string Pop3PortAfterTlsClick(int tlsMode, const std::string& typedPort)
{
    return tlsMode == mtmImplicit ? "995" : typedPort;
}

// Uses the name with the address in angle brackets, then the address alone, then the name alone.
// Only an account with neither shows as <unknown>.
std::string EmailAccountCaption(const TEmailAccount& account)
{
    if (!account.SenderName.empty() && !account.SenderAddress.empty()) {
        return account.SenderName + " <" + account.SenderAddress + ">";
    }
    if (!account.SenderAddress.empty()) {
        return account.SenderAddress;
    }
    return account.SenderName.empty() ? "<unknown>" : account.SenderName;
}

TEmailAccountInput InputFromAccount(const TEmailAccount& account)
{
    TEmailAccountInput input;
    input.SenderAddress = account.SenderAddress;
    input.SenderName = account.SenderName;
    input.SmtpHost = account.SmtpHost;
    // A port of 0 becomes "0", not an empty text, so the check reports it as out of range and not
    // as missing.
    input.SmtpPort = std::to_string(static_cast<unsigned>(account.SmtpPort));
    input.SmtpUsername = account.SmtpUsername;
    input.SmtpUseTLS = account.SmtpUseTLS;
    input.SmtpTLSMode = account.SmtpTLSMode;
    input.SmtpTLSVersion = account.SmtpTLSVersion;
    input.Pop3Host = account.Pop3Host;
    input.Pop3Port = std::to_string(static_cast<unsigned>(account.Pop3Port));
    input.Pop3Username = account.Pop3Username;
    input.CommonUser = account.CommonUser;
    input.Pop3UseTLS = account.Pop3UseTLS;
    input.Pop3TLSMode = account.Pop3TLSMode;
    input.Pop3TLSVersion = account.Pop3TLSVersion;
    return input;
}

// Texts are trimmed here, just as the check trims them before testing for emptiness. Account
// fields not assigned below, such as TrustedCertificateFile, keep their values.
void SaveInputToAccount(const TEmailAccountInput& input, TEmailAccount& account)
{
    account.SenderName = TrimmedField(input.SenderName);
    account.SenderAddress = TrimmedField(input.SenderAddress);
    account.SmtpHost = TrimmedField(input.SmtpHost);
    account.SmtpUsername = TrimmedField(input.SmtpUsername);
    account.Pop3Host = TrimmedField(input.Pop3Host);
    account.SmtpPort = FieldNumber(input.SmtpPort);
    account.Pop3Port = FieldNumber(input.Pop3Port);
    account.SmtpUseTLS = input.SmtpUseTLS;
    account.Pop3UseTLS = input.Pop3UseTLS;
    account.CommonUser = input.CommonUser;
    account.SmtpTLSMode = input.SmtpTLSMode;
    account.SmtpTLSVersion = input.SmtpTLSVersion;
    account.Pop3TLSMode = input.Pop3TLSMode;
    account.Pop3TLSVersion = input.Pop3TLSVersion;
    // Choosing the common user drops the separate POP3 name. After InputFromAccount the field is
    // then empty, and switching the common user off again requires a new name.
    account.Pop3Username = input.CommonUser ? std::string() : TrimmedField(input.Pop3Username);
}

} // namespace Remotefilestorage
