// Sending to the fake SMTP server on 127.0.0.1: plain, STARTTLS and implicit TLS with the test CA
// each deliver one message whose parts come back whole, after logging in; a refused login, a
// server that offers no STARTTLS though TLS is asked, and a certificate nobody trusts fail; Abort
// during a slow transfer ends it as aborted, and a server that never answers ends at the stall
// limit.
#include "shared/mail/MimeWriter.h"
#include "shared/mail/SmtpSender.h"
#include "testsupport/mail/FakeSmtpServer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace Mail;
using MailTest::TFakeSmtpServer;
using MailTest::TSmtpBehaviour;
using MailTest::TSmtpSecurity;

// The fake server and SettingsFor share these two, so the login matches unless a test changes one
// side. The password holds a space and letters outside ASCII on purpose.
const std::string User = "biuro@orvanta.pl";
const std::string Password = "Hasło SMTP ż";

// The size parameter lets a test make the transfer long enough to be interrupted; the default
// keeps the others quick.
TMailMessage Message(std::size_t attachmentBytes = 3000)
{
    TMailMessage message;
    message.SenderAddress = "biuro@orvanta.pl";
    message.SenderName = "Orvanta";
    message.Recipient = "jan@przyklad.pl";
    message.Subject = "Faktura FV/1/2024 – żółć";
    message.HtmlBody = "<html><body>Faktura w załączniku.</body></html>";
    message.Attachments.push_back({"", std::string(attachmentBytes, 'P'), "FV_1_2024.pdf", "application/pdf"});
    return message;
}

// Settings under which a send to the given server succeeds; tests of failures start from them and
// spoil one value.
TSmtpSettings SettingsFor(const TFakeSmtpServer& server, TSmtpSecurity security)
{
    TSmtpSettings settings;
    settings.Host = "127.0.0.1";
    settings.Port = server.Port();
    settings.UseTls = security != TSmtpSecurity::Plain;
    // The fake server has its own port, so implicit TLS is chosen by declaring that port the
    // implicit one. In the other cases 465 differs from the server's port, and UseTls then means
    // STARTTLS.
    settings.ImplicitTlsPort = security == TSmtpSecurity::ImplicitTls ? server.Port() : 465;
    settings.UserName = User;
    settings.Password = Password;
    // Lets the server's certificate be verified without an entry in the system's store.
    settings.TrustedCertificatesFile = server.RootCertificateFile().string();
    return settings;
}

TEST(SmtpSender, EachSecurityDeliversOneWholeMessageAfterTheLogin)
{
    for (const TSmtpSecurity security : {TSmtpSecurity::Plain, TSmtpSecurity::StartTls, TSmtpSecurity::ImplicitTls}) {
        SCOPED_TRACE(static_cast<int>(security));
        // A new server for each round, so Received holds that round's message alone.
        TFakeSmtpServer server(security, User, Password);
        const TMailMessage message = Message();
        const std::string mime = WriteMime(message, NewMessageIdLocalPart(), 0);
        TSmtpControl control;
        std::vector<TSmtpPhase> phases;
        // SendMime calls this on the test's own thread, so the vector needs no lock.
        control.PhaseChanged = [&](TSmtpPhase phase) { phases.push_back(phase); };
        const TSmtpResult result =
            SendMime(SettingsFor(server, security), message.SenderAddress, message.Recipient, mime, control);
        ASSERT_EQ(result.Outcome, TSmtpOutcome::Sent) << result.Error;
        EXPECT_EQ(control.Percent, 100);
        // Compares the whole sequence, so a phase reported twice or out of order fails; Sending in
        // particular must come once, however often progress is reported.
        EXPECT_EQ(phases, (std::vector<TSmtpPhase>{TSmtpPhase::Connecting, TSmtpPhase::Sending,
                                                    TSmtpPhase::Disconnecting}));
        const std::vector<MailTest::TReceivedMail> received = server.Received();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].User, User);
        EXPECT_EQ(received[0].From, "biuro@orvanta.pl");
        EXPECT_EQ(received[0].Recipients, std::vector<std::string>{"jan@przyklad.pl"});
        // Shows that TLS was really used when asked for, which a successful delivery alone would
        // not.
        EXPECT_EQ(received[0].OverTls, security != TSmtpSecurity::Plain);
        const MailTest::TParsedMail parsed = MailTest::ParseMail(received[0].Data);
        ASSERT_TRUE(parsed.Ok) << parsed.Error;
        EXPECT_EQ(parsed.Subject, message.Subject);
        ASSERT_EQ(parsed.Parts.size(), 2u);
        EXPECT_EQ(parsed.Parts[1].Bytes, message.Attachments[0].Data);
    }
}

// One field feeds both the envelope and the To header. The envelope gets bare addresses, while the
// header keeps the names and has commas even where the field was typed with semicolons.
TEST(SmtpSender, EveryRecipientOfTheFieldGetsTheMessageUnderItsName)
{
    struct TCase
    {
        const char* field;
        std::vector<std::string> recipients;
        const char* to; // as the parser reads the header back
    };
    const TCase cases[] = {
        {"a@x.pl, b@y.pl", {"a@x.pl", "b@y.pl"}, "a@x.pl, b@y.pl"},
        {"a@x.pl; b@y.pl", {"a@x.pl", "b@y.pl"}, "a@x.pl, b@y.pl"},
        {"Jan Kowalski <jan@x.pl>; \"Nowak, Anna\" <anna@y.pl>", {"jan@x.pl", "anna@y.pl"},
         "Jan Kowalski <jan@x.pl>, \"Nowak, Anna\" <anna@y.pl>"},
        {"Józef Żółć <jozef@x.pl>", {"jozef@x.pl"}, "Józef Żółć <jozef@x.pl>"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.field);
        TFakeSmtpServer server(TSmtpSecurity::Plain, User, Password);
        TMailMessage message = Message();
        message.Recipient = c.field;
        TSmtpControl control;
        // The same text goes to SendMime and, within the message, to WriteMime; a difference
        // between the two would address the mail to others than its header names.
        const TSmtpResult result = SendMime(SettingsFor(server, TSmtpSecurity::Plain), message.SenderAddress,
                                            message.Recipient, WriteMime(message, NewMessageIdLocalPart(), 0), control);
        ASSERT_EQ(result.Outcome, TSmtpOutcome::Sent) << result.Error;
        const std::vector<MailTest::TReceivedMail> received = server.Received();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].Recipients, c.recipients);
        EXPECT_EQ(MailTest::ParseMail(received[0].Data).To, c.to);
    }
}

// The first entry of most cases is valid and still gets nothing: the whole list is checked before
// any connection is made.
TEST(SmtpSender, AFieldWithAnEntryThatIsNoAddressSendsNothing)
{
    struct TCase
    {
        const char* field;
        const char* refused; // empty: the field names no recipient
    };
    const TCase cases[] = {
        {"a@x.pl, b y.pl", "b y.pl"},
        {"a@x.pl; Jan <jan@@x.pl>", "jan@@x.pl"},
        {"nieadres", "nieadres"},
        {"a@x.pl, <b@y.pl", "<b@y.pl"},
        {" ; , ", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.field);
        TFakeSmtpServer server(TSmtpSecurity::Plain, User, Password);
        TSmtpControl control;
        const TSmtpResult result = SendMime(SettingsFor(server, TSmtpSecurity::Plain), "biuro@orvanta.pl", c.field,
                                            WriteMime(Message(), NewMessageIdLocalPart(), 0), control);
        EXPECT_EQ(result.Outcome, TSmtpOutcome::BadRecipient);
        EXPECT_EQ(result.Recipient, c.refused);
        // The reason is filled in here as well, though libcurl was never asked.
        EXPECT_FALSE(result.Error.empty());
        EXPECT_TRUE(server.Received().empty());
    }
}

TEST(SmtpSender, RefusalsFailWithoutSending)
{
    struct TCase
    {
        const char* Name;
        TSmtpSecurity ServerSecurity;
        // A plain function pointer is enough because the lambdas capture nothing; each one spoils
        // a single setting.
        void (*Change)(TSmtpSettings&);
    } cases[] = {
        {"a refused login", TSmtpSecurity::Plain, [](TSmtpSettings& s) { s.Password = "złe"; }},
        {"TLS asked of a server without STARTTLS", TSmtpSecurity::Plain, [](TSmtpSettings& s) { s.UseTls = true; }},
        {"a certificate nobody trusts", TSmtpSecurity::StartTls,
         [](TSmtpSettings& s) { s.TrustedCertificatesFile = "/nonexistent/none.pem"; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFakeSmtpServer server(c.ServerSecurity, User, Password);
        TSmtpSettings settings = SettingsFor(server, c.ServerSecurity);
        c.Change(settings);
        TSmtpControl control;
        const TSmtpResult result = SendMime(settings, "biuro@orvanta.pl", "jan@przyklad.pl",
                                            WriteMime(Message(), NewMessageIdLocalPart(), 0), control);
        // Failed, and not Aborted or Stalled: the connection ended by an error and not by the
        // progress callback.
        EXPECT_EQ(result.Outcome, TSmtpOutcome::Failed);
        EXPECT_FALSE(result.Error.empty());
        EXPECT_TRUE(server.Received().empty());
    }
}

TEST(SmtpSender, AbortDuringASlowTransferEndsItAsAborted)
{
    TFakeSmtpServer server(TSmtpSecurity::Plain, User, Password, TSmtpBehaviour::SlowData);
    TSmtpControl control;
    // Runs inside the progress callback, before that same call looks at Abort, so the transfer
    // ends at the first report of sent bytes.
    control.PhaseChanged = [&](TSmtpPhase phase) {
        if (phase == TSmtpPhase::Sending) {
            control.Abort = true;
        }
    };
    // 2 << 20 is 2 MiB, which base64 makes a third longer, so the first bytes sent are a small
    // part of the whole.
    const TSmtpResult result = SendMime(SettingsFor(server, TSmtpSecurity::Plain), "biuro@orvanta.pl",
                                        "jan@przyklad.pl", WriteMime(Message(2 << 20), NewMessageIdLocalPart(), 0),
                                        control);
    EXPECT_EQ(result.Outcome, TSmtpOutcome::Aborted) << result.Error;
    // Only a completed send sets the percentage to 100; an aborted one keeps the last value
    // reported.
    EXPECT_LT(control.Percent, 100);
    EXPECT_TRUE(server.Received().empty());
}

TEST(SmtpSender, ASilentServerEndsAtTheStallLimit)
{
    TFakeSmtpServer server(TSmtpSecurity::Plain, User, Password, TSmtpBehaviour::Silent);
    TSmtpSettings settings = SettingsFor(server, TSmtpSecurity::Plain);
    // Replaces the default of one minute, which would make the test wait that long.
    settings.StallLimit = std::chrono::milliseconds(400);
    TSmtpControl control;
    // Taken before SendMime starts its own stall clock, so the time measured here cannot be
    // shorter than the limit.
    const auto start = std::chrono::steady_clock::now();
    const TSmtpResult result =
        SendMime(settings, "biuro@orvanta.pl", "jan@przyklad.pl", WriteMime(Message(), NewMessageIdLocalPart(), 0), control);
    EXPECT_EQ(result.Outcome, TSmtpOutcome::Stalled) << result.Error;
    // Only a lower bound is checked: libcurl calls the progress function about once a second while
    // nothing moves, so the stall may be noticed well after 400 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
}

} // namespace
