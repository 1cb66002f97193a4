#pragma once

// A fake SMTP server on a free port of 127.0.0.1 for the e-mail tests: plain, with STARTTLS, or
// with implicit TLS, its certificate from the test CA (RootCertificateFile for the client's
// trusted certificates). It takes AUTH PLAIN and LOGIN against one user, records every message it
// accepted, and can read the message slowly (so that a test presses Abort during the transfer) or
// never answer at all (for the stall limit). One connection at a time, on its own thread; it
// stops with the object. Given a mailbox, it delivers every accepted message there too, where the
// fake POP3 server reads it.

#include "testsupport/mail/FakeMailbox.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace MailTest {

enum class TSmtpSecurity
{
    Plain,
    StartTls,
    ImplicitTls,
};

enum class TSmtpBehaviour
{
    Normal,
    SlowData, // reads the message a few bytes at a time
    Silent,   // accepts the connection and says nothing
};

struct TReceivedMail
{
    std::string User{}; // who logged in; empty without AUTH
    std::string From{};
    std::vector<std::string> Recipients{};
    std::string Data{}; // the message as sent, dots unstuffed
    bool OverTls = false;
};

class TFakeSmtpServer
{
public:
    TFakeSmtpServer(TSmtpSecurity security, std::string user, std::string password,
                    TSmtpBehaviour behaviour = TSmtpBehaviour::Normal);
    ~TFakeSmtpServer();
    TFakeSmtpServer(const TFakeSmtpServer&) = delete;
    TFakeSmtpServer& operator=(const TFakeSmtpServer&) = delete;

    int Port() const { return FPort; }
    const std::filesystem::path& RootCertificateFile() const { return FRootFile; }
    std::vector<TReceivedMail> Received() const;
    void DeliverTo(std::shared_ptr<TFakeMailbox> mailbox);
    // Logins the server refused.
    int RefusedLogins() const { return FRefused; }

private:
    struct TTls;
    void Talk(int client);

    TSmtpSecurity FSecurity;
    std::string FUser;
    std::string FPassword;
    TSmtpBehaviour FBehaviour;
    std::unique_ptr<TTls> FTls;
    std::filesystem::path FRootFile;
    int FListener = -1;
    int FPort = 0;
    std::atomic<bool> FStopping{false};
    std::atomic<int> FRefused{0};
    mutable std::mutex FLock;
    std::vector<TReceivedMail> FReceived;
    std::shared_ptr<TFakeMailbox> FMailbox;
    std::thread FThread;
};

// The parts of a MIME message as Python's e-mail package reads it (an independent parser): the
// decoded headers and, per part, its content type, file name and decoded bytes.
struct TParsedPart
{
    std::string ContentType;
    std::string FileName;
    std::string Bytes;
};

struct TParsedMail
{
    bool Ok = false;
    std::string Error;
    std::string Subject;
    std::string From; // "Name <address>" decoded
    std::string ReplyTo;
    std::string To;
    std::string MessageId;
    std::string DispositionNotificationTo;
    std::string Priority; // X-Priority
    std::vector<TParsedPart> Parts;
};

TParsedMail ParseMail(const std::string& mime);

} // namespace MailTest
