#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

// Sends one message, already in its MIME form, over SMTP through libcurl: implicit TLS on the port
// of implicit TLS (465; smtps), STARTTLS required on any other port when TLS is on, TLS 1.2 or
// newer unless the settings offer older, with the server's certificate and name verified (the
// system's store, or a trusted certificate file).
// The transfer runs on the calling thread; another thread may ask it to stop through the control,
// and reads its progress there. A connection that shows no activity for the stall limit ends.
namespace Mail {

struct TSmtpSettings
{
    std::string Host;
    int Port = 25;
    bool UseTls = false;
    std::string UserName; // no authentication when empty
    std::string Password;
    std::string TrustedCertificatesFile; // PEM; empty: the system's store
    int ImplicitTlsPort = 465;
    // The lowest TLS version offered: 1 TLS 1.0, 2 TLS 1.1, any other TLS 1.2.
    int TlsVersion = 3;
    std::chrono::milliseconds StallLimit = std::chrono::minutes(1);
};

enum class TSmtpPhase
{
    Connecting,
    Sending,
    Disconnecting,
};

// Shared between the sending thread and the one that watches it.
struct TSmtpControl
{
    std::atomic<bool> Abort{false};
    std::atomic<int> Percent{0};
    // Called on the sending thread: each phase, each change of the percentage, and between the
    // transfer's steps whether the watcher asks to stop.
    std::function<void(TSmtpPhase)> PhaseChanged;
    std::function<void(int)> PercentChanged;
    std::function<bool()> AbortRequested;
};

enum class TSmtpOutcome
{
    Sent,
    Failed,       // Error says why, in the library's words
    Aborted,      // the control asked to stop
    Stalled,      // nothing moved for the stall limit
    BadRecipient, // an entry of the recipient field is no address, or it names none; nothing was sent
};

struct TSmtpResult
{
    TSmtpOutcome Outcome = TSmtpOutcome::Failed;
    std::string Error;
    // BadRecipient: the entry that is no address; empty when the field names no recipient.
    std::string Recipient;
};

// True when the port is the one of implicit TLS.
bool UsesImplicitTls(const TSmtpSettings& settings);

// The message goes to every recipient the field names ("," or ";" between them, see
// SplitRecipients), each checked before anything is sent.
TSmtpResult SendMime(const TSmtpSettings& settings, const std::string& senderAddress, const std::string& recipients,
                     const std::string& mime, TSmtpControl& control);

} // namespace Mail
