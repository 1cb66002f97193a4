#pragma once

#include "manager/remotestorage/ftp/FtpAccount.h"

#include <string>

// What the FTP account editor decides, free of Qt: the check order of OK, the number a typed
// field reads as, the port a TLS choice puts in, and the corrections a saved account gets.
namespace Remotefilestorage {

// The editor's controls as typed.
struct TFtpAccountInput
{
    std::string SessionName;
    std::string Host;
    std::string Port;
    std::string Username;
    bool UseTLS = false;
    int TLSMode = ftmExplicit;
    int TLSVersion = 3;
    bool Passive = true;
    bool Noop = false;
    std::string NoopInterval;
    std::string DefaultDir;
    bool AutoUseDefaultDir = false;
};

enum class TFtpAccountCheck {
    Ok,
    NoSessionName,
    NoHost,
    NoPort,
    // Asks whether to go on; the port is then stored as read.
    PortOutOfRange,
};

TFtpAccountCheck CheckFtpAccountInput(const TFtpAccountInput& input);
// The shell key of a failed check's message (PortOutOfRange's is a question); empty for Ok.
const char* FtpAccountCheckKey(TFtpAccountCheck check);
// Only the digits and a leading minus count ("21a" is 21, "abc" 0); a number past 32 bits is -1.
int FieldNumber(const std::string& text);
// Without the blanks and tabs around it.
std::string TrimmedField(const std::string& text);
// The implicit mode has its own port; the explicit one leaves the typed port.
std::string PortAfterTlsChoice(int tlsMode, const std::string& typedPort);

// The account as the account choosers show it: "name <host:port>".
std::string FtpAccountCaption(const TFtpAccount& account);

TFtpAccountInput InputFromAccount(const TFtpAccount& account);
// Texts trimmed; NOOP off without an interval, the automatic default directory off without one.
void SaveInputToAccount(const TFtpAccountInput& input, TFtpAccount& account);

} // namespace Remotefilestorage
