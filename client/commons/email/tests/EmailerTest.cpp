// The client's e-mail message sent to the fake SMTP server on 127.0.0.1: the body goes out as its
// HTML, the attachment file whole; each failure comes back as the user's text: a refused login,
// an attachment whose file is gone or a recipient that is no address (nothing is sent), Abort, and
// a server that never answers.
#include "client/commons/email/Emailer.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/mail/FakeSmtpServer.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;
using MailTest::TFakeSmtpServer;
using MailTest::TSmtpBehaviour;
using MailTest::TSmtpSecurity;

// Gives each test a message that the fake server would accept, which the failure cases then spoil
// in one place.
class EmailerTest : public testing::Test
{
protected:
    // Runs once before the tests of the suite. The failure texts are compared in Polish, so the
    // language must be loaded before a message is sent.
    static void SetUpTestSuite()
    {
        Velmocommons::InitGUITransl();
        Velmocommons::LoadEmbeddedGUILang(0, std::vector<int>{20102, 10002});
        Velmocommons::TLanguageRecord* polish = Velmocommons::GUILanguages().FindByCode(0);
        // The order matters: the null check guards the two calls after it, and the record is
        // activated before it is loaded.
        ASSERT_TRUE(polish != nullptr && polish->Activate() && polish->Load());
    }

    TEmailer For(const TFakeSmtpServer& server)
    {
        TEmailer emailer;
        emailer.Host = "127.0.0.1";
        // Asked from the running server, so the server must exist before the message is built.
        emailer.Port = server.Port();
        emailer.UseTls = true;
        // Hands over the root certificate of the fake server, so that TLS can check the server
        // against it.
        emailer.TrustedCertificatesFile = server.RootCertificateFile().string();
        emailer.UserName = "biuro@orvanta.pl";
        emailer.Password = "tajne";
        emailer.SenderAddress = "biuro@orvanta.pl";
        emailer.SenderName = "Orvanta";
        emailer.Recipient = "jan@przyklad.pl";
        emailer.Subject = "Faktura FV/1/2024";
        emailer.Body = "Dzień dobry,\r\n[B]faktura[/B] w załączniku.";
        // Written before the attachment names it, since the attachment carries a path and leaves
        // its content empty.
        TestSupport::WriteFile(folder / "FV_1_2024.pdf", "%PDF-1.4 treść");
        emailer.Attachments.push_back({(folder / "FV_1_2024.pdf").string(), "", "FV_1_2024.pdf", "application/pdf"});
        return emailer;
    }

    // Set up anew for each test, because gtest builds a separate fixture object for every one.
    std::filesystem::path folder = TestSupport::FreshTestFolder("emailer");
};

TEST_F(EmailerTest, TheBodyGoesOutAsItsHtmlWithTheFile)
{
    // The login given here must equal the one set in For, or the server refuses the message.
    TFakeSmtpServer server(TSmtpSecurity::StartTls, "biuro@orvanta.pl", "tajne");
    Mail::TSmtpControl control;
    const TEmailResult result = For(server).Send(control);
    // Asserted rather than expected, as the lines below index into what the server received.
    ASSERT_TRUE(result.Sent) << result.Error;
    ASSERT_EQ(server.Received().size(), 1u);
    const MailTest::TParsedMail parsed = MailTest::ParseMail(server.Received()[0].Data);
    ASSERT_TRUE(parsed.Ok) << parsed.Error;
    // The id joins the local part from the result with the domain of the sender's address.
    EXPECT_EQ(parsed.MessageId, "<" + result.MessageIdLocalPart + "@orvanta.pl>");
    ASSERT_EQ(parsed.Parts.size(), 2u);
    // The line break of the body has become a br and its [B] tag a b element.
    EXPECT_NE(parsed.Parts[0].Bytes.find("Dzień dobry,<br><b>faktura</b> w załączniku."), std::string::npos);
    EXPECT_EQ(parsed.Parts[1].Bytes, "%PDF-1.4 treść");
}

TEST_F(EmailerTest, EachFailureComesBackAsTheUsersText)
{
    // Change spoils the message or the control just before sending. Text is only a beginning,
    // because the refused login's message goes on after the colon. The silent server's row
    // shortens the stall limit to 300 ms, so the test need not wait long.
    struct TCase
    {
        const char* Name;
        TSmtpBehaviour Behaviour;
        void (*Change)(TEmailer&, Mail::TSmtpControl&);
        const char* Text; // the start of the text
    } cases[] = {
        {"a refused login", TSmtpBehaviour::Normal, [](TEmailer& e, auto&) { e.Password = "złe"; },
         "Wystąpił błąd podczas wysyłania wiadomości: "},
        {"an attachment whose file is gone", TSmtpBehaviour::Normal,
         [](TEmailer& e, auto&) { e.Attachments.front().Path += ".brak"; },
         "Nie można dołączyć do wiadomości pliku FV_1_2024.pdf."},
        {"Abort", TSmtpBehaviour::SlowData,
         [](TEmailer& e, Mail::TSmtpControl& c) {
             // One MiB held in memory, with no path, gives the slow server enough to receive that
             // Abort comes while the data is still going out.
             e.Attachments.front() = {"", std::string(1 << 20, 'x'), "duży.pdf", "application/pdf"};
             // Raises Abort once the sending phase begins and keeps it raised in later phases. The
             // control is captured by reference, so it has to outlive the call of Send.
             c.PhaseChanged = [&c](Mail::TSmtpPhase phase) { c.Abort = c.Abort || phase == Mail::TSmtpPhase::Sending; };
         },
         "Wysyłanie wiadomości zostało przerwane na żądanie użytkownika."},
        {"a recipient that is no address", TSmtpBehaviour::Normal,
         [](TEmailer& e, auto&) { e.Recipient = "jan@przyklad.pl; anna.przyklad.pl"; },
         "Adresat \"anna.przyklad.pl\" nie jest poprawnym adresem e-mail; wiadomość nie została wysłana."},
        {"no recipient", TSmtpBehaviour::Normal, [](TEmailer& e, auto&) { e.Recipient = " ; "; },
         "Nie podano adresata wiadomości; wiadomość nie została wysłana."},
        {"a silent server", TSmtpBehaviour::Silent,
         [](TEmailer& e, auto&) { e.StallLimit = std::chrono::milliseconds(300); },
         "Serwer poczty przestał odpowiadać."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new server for each case, so that the check for received messages sees this case
        // alone.
        TFakeSmtpServer server(TSmtpSecurity::StartTls, "biuro@orvanta.pl", "tajne", c.Behaviour);
        TEmailer emailer = For(server);
        Mail::TSmtpControl control;
        c.Change(emailer, control);
        const TEmailResult result = emailer.Send(control);
        EXPECT_FALSE(result.Sent);
        // A search allowed to match only at position 0 tests that the error starts with the text.
        EXPECT_EQ(result.Error.rfind(c.Text, 0), 0u) << result.Error;
        // Holds for the aborted message too: one broken off in its data must not count as
        // received.
        EXPECT_TRUE(server.Received().empty());
    }
}

} // namespace
