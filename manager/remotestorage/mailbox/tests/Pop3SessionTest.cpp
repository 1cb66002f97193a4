// The POP3 session against a fake server whose UIDL listing or TOP reply never ends: each is
// refused at its cap with the cap's text, the bytes the process holds bounded, and the mailbox
// client reads on past a message whose headers never end. A reply that drips without end is ended
// by the command's time limit, which the low-speed rule never reaches.
#include "manager/remotestorage/mailbox/Pop3Session.h"
#include "manager/remotestorage/mailbox/EmailStorageClient.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/mail/FakeMailbox.h"
#include "testsupport/mail/FakePop3Server.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <sstream>

namespace Pop3SessionTest {
namespace {

using namespace Remotefilestorage;
using MailTest::TFakeMailbox;
using MailTest::TFakePop3Server;
using MailTest::TPop3Endless;
using MailTest::TSmtpSecurity;

const char* const Address = "kopie@firma.test";
const char* const Password = "hasło-ąę";

void LoadPolishTexts()
{
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        Velmocommons::InitGUITransl();
        EXPECT_TRUE(Velmocommons::GTL_LoadShellRes(10002)) << Velmocommons::GTL_LastLoadError();
    });
}

// The most memory the process has held, in bytes.
std::size_t PeakResidentBytes()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

TEST(Pop3Session, AnEndlessListingOrHeaderBlockIsRefusedAtItsCap)
{
    LoadPolishTexts();
    const struct
    {
        TPop3Endless Reply;
        const char* Text;
    } cases[] = {
        {TPop3Endless::Uidl,
         "Serwer POP3 przesłał listę wiadomości dłuższą niż dopuszczalne 16 MiB lub 100000 "
         "pozycji; lista nie została wczytana."},
        {TPop3Endless::Top,
         "Serwer POP3 przesłał nagłówki wiadomości dłuższe niż dopuszczalne 1 MiB lub 10000 "
         "wierszy; nagłówki nie zostały wczytane."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        auto mailbox = std::make_shared<TFakeMailbox>();
        mailbox->Add("Subject: x\r\n\r\nx\r\n");
        TFakePop3Server server(TSmtpSecurity::Plain, Address, Password, mailbox);
        server.MakeEndless(c.Reply);
        TPop3Endpoint endpoint;
        endpoint.Host = "127.0.0.1";
        endpoint.Port = server.Port();
        endpoint.UserName = Address;
        endpoint.Password = Password;
        const std::size_t peakBefore = PeakResidentBytes();
        TPop3Session session(endpoint);
        try {
            if (c.Reply == TPop3Endless::Uidl) {
                session.Uidl();
            } else {
                session.Top(1);
            }
            ADD_FAILURE() << "an endless reply was taken";
        } catch (const EPop3ReplyTooLong& error) {
            EXPECT_EQ(std::string(error.what()), c.Text);
        }
        const TPop3ReplyLimits& limits =
            c.Reply == TPop3Endless::Uidl ? endpoint.ListingLimits : endpoint.HeaderLimits;
        // The server went on past the cap's lines: the client, not the server, ended the reply.
        EXPECT_GT(server.EndlessBytes(), limits.MaxLines * 10);
        EXPECT_LT(PeakResidentBytes() - peakBefore, std::size_t(64) << 20);
    }
}

// A message whose headers never end is no archive: the scan goes on to the next one.
TEST(Pop3Session, TheMailboxClientTakesAMessageWithEndlessHeadersForNoArchive)
{
    LoadPolishTexts();
    auto mailbox = std::make_shared<TFakeMailbox>();
    mailbox->Add("From: " + std::string(Address) + "\r\nSubject: x\r\n\r\nx\r\n");
    TFakePop3Server server(TSmtpSecurity::Plain, Address, Password, mailbox);
    server.MakeEndless(TPop3Endless::Top);
    TEmailStorageClient client;
    client.MailboxFolder = (TestSupport::FreshTestFolder("pop3-endless") / "Mailbox").string();
    auto* account = static_cast<TEmailAccount*>(client.GetAccounts()->AddNewAccount());
    client.GetAccounts()->SetActive(account);
    account->SenderAddress = Address;
    account->SmtpUsername = Address;
    account->Pop3Host = "127.0.0.1";
    account->Pop3Port = server.Port();
    account->CommonUser = true;
    client.OnGetUserName = [](TEmailStorageClient&, std::string&) { return false; };
    client.OnGetPassword = [](TEmailStorageClient&, std::string& value) {
        value = Password;
        return true;
    };
    ASSERT_TRUE(client.Connect());
    ASSERT_EQ(client.Current->Count(), 1u);
    auto* file = static_cast<TEmailFile*>(client.Current->GetItem(0));
    EXPECT_FALSE(file->HeadersPending);
    EXPECT_EQ(file->Kind, akUnrecognised);
    ASSERT_TRUE(client.Refresh());
    EXPECT_EQ(server.TopCount(), 1) << "its headers are not read again";
}

TPop3Endpoint EndpointOf(const TFakePop3Server& server)
{
    TPop3Endpoint endpoint;
    endpoint.Host = "127.0.0.1";
    endpoint.Port = server.Port();
    endpoint.UserName = Address;
    endpoint.Password = Password;
    return endpoint;
}

std::string TimedOutText(const std::string& command)
{
    return "Serwer POP3 nie dokończył odpowiedzi na polecenie " + command +
           " w dopuszczalnym czasie; połączenie zostało przerwane.";
}

TEST(Pop3Session, AReplyThatDripsWithoutEndEndsAtTheCommandsTimeLimit)
{
    LoadPolishTexts();
    const struct
    {
        TPop3Endless Reply;
        const char* Command;
    } cases[] = {
        {TPop3Endless::Uidl, "UIDL"},
        {TPop3Endless::Top, "TOP 1 0"},
        {TPop3Endless::Retr, "RETR 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command);
        auto mailbox = std::make_shared<TFakeMailbox>();
        mailbox->Add("Subject: x\r\n\r\nx\r\n");
        TFakePop3Server server(TSmtpSecurity::Plain, Address, Password, mailbox);
        server.MakeEndless(c.Reply);
        server.MakeDripping(std::chrono::milliseconds(20));
        TPop3Endpoint endpoint = EndpointOf(server);
        // The drip's few bytes a second earn a retrieval next to no time.
        endpoint.TimeLimits = {300, 1024 * 1024};
        TPop3Session session(endpoint);
        try {
            if (c.Reply == TPop3Endless::Uidl) {
                session.Uidl();
            } else if (c.Reply == TPop3Endless::Top) {
                session.Top(1);
            } else {
                std::ostringstream message;
                session.Retrieve(1, std::size_t(1) << 20, {}, message);
            }
            ADD_FAILURE() << "a dripping reply was taken";
        } catch (const EPop3TimedOut& error) {
            EXPECT_EQ(std::string(error.what()), TimedOutText(c.Command));
        }
        EXPECT_GT(server.EndlessBytes(), 0u) << "the reply was dripping, not silent";
    }
}

// A large archive over a slow line takes longer than any one command: its retrieval earns time
// with every byte, and a message that keeps arriving above that rate arrives whole.
TEST(Pop3Session, AMessageFasterThanTheRetrievalRateArrivesPastTheCommandLimit)
{
    LoadPolishTexts();
    std::string data = "Subject: x\r\n\r\n";
    for (int line = 0; line < 20; ++line) {
        data += std::string(2000, 'a' + line) + "\r\n";
    }
    auto mailbox = std::make_shared<TFakeMailbox>();
    mailbox->Add(data);
    TFakePop3Server server(TSmtpSecurity::Plain, Address, Password, mailbox);
    // Its 23 lines take at least 920 ms, far more than the command's limit.
    server.MakeDripping(std::chrono::milliseconds(40));
    TPop3Endpoint endpoint = EndpointOf(server);
    endpoint.TimeLimits = {500, 1024};
    TPop3Session session(endpoint);
    std::ostringstream message;
    session.Retrieve(1, std::size_t(1) << 20, {}, message);
    EXPECT_EQ(message.str(), data);
    session.Quit();
}

// A message that drips on at 1.1 KiB/s, faster than the retrieval's 1 KiB a second, would earn more
// time than it takes, without end; past the size LIST gave it earns none, and its retrieval ends at
// its time limit long before the size cap.
TEST(Pop3Session, ARetrievalThatDripsFasterThanItsRateEndsPastTheListedSize)
{
    LoadPolishTexts();
    auto mailbox = std::make_shared<TFakeMailbox>();
    mailbox->Add("Subject: x\r\n\r\nx\r\n");
    TFakePop3Server server(TSmtpSecurity::Plain, Address, Password, mailbox);
    server.MakeEndless(TPop3Endless::Retr);
    // Lines of some 27 bytes, one each 24 ms.
    server.MakeDripping(std::chrono::milliseconds(24));
    TPop3Endpoint endpoint = EndpointOf(server);
    endpoint.TimeLimits = {300, 1024};
    TPop3Session session(endpoint);
    std::ostringstream message;
    try {
        session.Retrieve(1, 8 * 1024, {}, message);
        ADD_FAILURE() << "a dripping message was taken";
    } catch (const EPop3TimedOut& error) {
        EXPECT_EQ(std::string(error.what()), TimedOutText("RETR 1"));
    }
    EXPECT_GT(message.str().size(), 0u) << "the message was dripping, not silent";
}

// The mailbox step ends with the time limit's text, and a scan whose headers drip reads no more.
TEST(Pop3Session, TheMailboxClientEndsItsStepWhenTheServerDrips)
{
    LoadPolishTexts();
    const struct
    {
        TPop3Endless Reply;
        const char* Command;
        int Tops;
    } cases[] = {
        {TPop3Endless::Uidl, "UIDL", 0},
        {TPop3Endless::Top, "TOP 1 0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command);
        auto mailbox = std::make_shared<TFakeMailbox>();
        mailbox->Add("From: " + std::string(Address) + "\r\nSubject: a\r\n\r\nx\r\n");
        mailbox->Add("From: " + std::string(Address) + "\r\nSubject: b\r\n\r\nx\r\n");
        TFakePop3Server server(TSmtpSecurity::Plain, Address, Password, mailbox);
        server.MakeEndless(c.Reply);
        server.MakeDripping(std::chrono::milliseconds(20));
        TEmailStorageClient client;
        client.MailboxFolder = (TestSupport::FreshTestFolder("pop3-dripping") / "Mailbox").string();
        // Room enough for the login and the dripping listing of two messages before the headers.
        client.Pop3TimeLimits.CommandMs = 1000;
        auto* account = static_cast<TEmailAccount*>(client.GetAccounts()->AddNewAccount());
        client.GetAccounts()->SetActive(account);
        account->SenderAddress = Address;
        account->SmtpUsername = Address;
        account->Pop3Host = "127.0.0.1";
        account->Pop3Port = server.Port();
        account->CommonUser = true;
        client.OnGetUserName = [](TEmailStorageClient&, std::string&) { return false; };
        client.OnGetPassword = [](TEmailStorageClient&, std::string& value) {
            value = Password;
            return true;
        };
        try {
            client.Connect();
            ADD_FAILURE() << "the step ended without the time limit";
        } catch (const EPop3TimedOut& error) {
            EXPECT_EQ(std::string(error.what()), TimedOutText(c.Command));
        }
        EXPECT_FALSE(client.IsConnected());
        EXPECT_EQ(server.TopCount(), c.Tops);
    }
}

} // namespace
} // namespace Pop3SessionTest
