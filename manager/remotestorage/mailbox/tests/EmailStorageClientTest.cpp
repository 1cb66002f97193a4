/*
 * Runs the mailbox storage client against fake SMTP and POP3 servers on the loopback address that
 * share one in-memory mailbox, so a message stored over SMTP can be listed, fetched and deleted
 * over POP3. TMailboxFixture wires the servers, a client with one active account and scripted
 * prompt handlers together. Tests change the mailbox, the handlers or the account between calls
 * and then check the client's list, the error text and the counters the fakes keep. What a client
 * learnt in one scan is kept in a file in the fixture's folder, which a second client can be
 * pointed at.
 */
#include "manager/remotestorage/mailbox/EmailStorageClient.h"
#include "manager/remotestorage/mailbox/Pop3Session.h"
#include "shared/mail/MimeWriter.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/mail/FakeMailbox.h"
#include "testsupport/mail/FakePop3Server.h"
#include "testsupport/mail/FakeSmtpServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace EmailStorageClientTest {
namespace {

using namespace Remotefilestorage;
using MailTest::TFakeMailbox;
using MailTest::TFakePop3Server;
using MailTest::TFakeSmtpServer;
using MailTest::TSmtpSecurity;

const char* const Address = "kopie@firma.test";
const char* const Password = "hasło-ąę";

// Gives the same bytes for the same size, so a test can build the expected content again instead
// of keeping it. 7919 % 251 is 138, so the run starts 0, 138, 25. As 251 is prime, each value from
// 0 to 250 comes once in every 251 bytes, which puts NUL, CR, LF and bytes above 127 into any
// archive of at least that length.
std::string Bytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7919) % 251);
    }
    return bytes;
}

// A message as another mail program could have left it.
std::string Message(const std::string& from, const std::string& subject, const std::string& attachment,
                    const std::string& attachmentName = {})
{
    Mail::TMailMessage message;
    message.SenderAddress = from;
    message.Recipient = Address;
    message.Subject = subject;
    message.HtmlBody = "x";
    // An empty attachment means a message with no attachment part at all, not one with an empty
    // file.
    if (!attachment.empty()) {
        // Without a name of its own the attachment takes the subject, as in a message the client
        // stores itself, where both carry the archive's name.
        message.Attachments.push_back(
            {{}, attachment, attachmentName.empty() ? subject : attachmentName, "application/zip"});
    }
    return Mail::WriteMime(message, Mail::NewMessageIdLocalPart(), 1767225600);
}

// An archive's name as the client builds it.
std::string ArchiveName(std::size_t size)
{
    // The name comes from the client's own BuildName, so the tests do not repeat its format. Tests
    // that need two archives pass different sizes and look each one up by its name.
    TEmailFile file(nullptr);
    file.Kind = akDatabase;
    file.ArchiveSize = static_cast<std::uint32_t>(size);
    file.BuildName();
    return file.Name;
}

// The SMTP and POP3 fakes over one mailbox, and a client with one account on them.
struct TMailboxFixture
{
    // The SMTP fake is told to deliver into the mailbox the POP3 fake serves; without that a
    // stored archive would never show up in a listing.
    explicit TMailboxFixture(TSmtpSecurity security = TSmtpSecurity::Plain)
        : Smtp(security, Address, Password), Pop3(security, Address, Password, Mailbox)
    {
        Smtp.DeliverTo(Mailbox);
        Folder = TestSupport::FreshTestFolder("mailbox-client") / "Remote" / "Mailbox";
        Configure(Client, security);
    }

    // Kept apart from the constructor so that a test can set up a second client on the same folder
    // and servers. The password handler holds a pointer to this fixture, so a client configured
    // here must not prompt after the fixture is gone.
    void Configure(TEmailStorageClient& client, TSmtpSecurity security)
    {
        client.MailboxFolder = Folder.string();
        auto* account = static_cast<TEmailAccount*>(client.GetAccounts()->AddNewAccount());
        client.GetAccounts()->SetActive(account);
        account->SenderAddress = Address;
        account->SenderName = "Kopie Firmy";
        account->SmtpHost = "127.0.0.1";
        account->SmtpPort = Smtp.Port();
        account->SmtpUsername = Address;
        account->Pop3Host = "127.0.0.1";
        account->Pop3Port = Pop3.Port();
        account->CommonUser = true;
        account->SmtpUseTLS = account->Pop3UseTLS = security != TSmtpSecurity::Plain;
        // Plain also ends up with mtmExplicit, but the use flags set just above are false for it.
        // StartTls gives true with mtmExplicit, ImplicitTls gives true with mtmImplicit.
        account->SmtpTLSMode = account->Pop3TLSMode =
            security == TSmtpSecurity::ImplicitTls ? mtmImplicit : mtmExplicit;
        account->TrustedCertificateFile = Pop3.RootCertificateFile().string();
        // With the common user no separate name is needed, so this handler may decline. It still
        // has to be set: PromptsDecideWhetherToConnect expects Connect to return false once it is
        // null.
        client.OnGetUserName = [](TEmailStorageClient&, std::string&) { return false; };
        // TypedPassword and CancelPassword are read at the time of the prompt, so a test can
        // change the answer between two connects. The value is filled in even when the prompt is
        // cancelled; only the returned flag tells the two apart.
        client.OnGetPassword = [this](TEmailStorageClient&, std::string& value) {
            ++PasswordPrompts;
            value = TypedPassword;
            return !CancelPassword;
        };
    }

    TEmailAccount& Account() { return *Client.GetAccounts()->GetActiveEmailAccount(); }
    // Gives null when no item has that name. The item belongs to the client's list, so callers do
    // not delete it.
    TEmailFile* Find(const std::string& name)
    {
        return static_cast<TEmailFile*>(Client.Current->FindByName(name));
    }

    // The result stays null when the client returns without storing anything; an error from the
    // client passes through to the test.
    TRemoteItem* Store(const std::string& archive)
    {
        std::istringstream data(archive);
        TRemoteItem* stored = nullptr;
        Client.StoreDatabase(data, stored);
        return stored;
    }

    // An error from the client passes through, so a caller sees either the whole content or the
    // exception, never a partial string.
    std::string Retrieve(TEmailFile* file)
    {
        std::ostringstream dest;
        Client.Retrieve(file, dest);
        return dest.str();
    }

    // Must stay declared before Pop3, whose initialiser takes it: members are built in the order
    // of declaration. Client comes after both servers and is therefore destroyed while they still
    // exist.
    std::shared_ptr<TFakeMailbox> Mailbox = std::make_shared<TFakeMailbox>();
    TFakeSmtpServer Smtp;
    TFakePop3Server Pop3;
    std::filesystem::path Folder;
    TEmailStorageClient Client;
    std::string TypedPassword = Password;
    bool CancelPassword = false;
    // Counts the prompts, cancelled ones included, which shows whether the client remembered a
    // password or asked again.
    int PasswordPrompts = 0;
};

// Turns a thrown standard exception into its text, so that an expected refusal can be compared in
// one line. A call that does not throw gives "no error", which matches none of the expected texts
// and so fails the comparison.
std::string ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

// Carries the connection security as the parameter, so the whole round trip runs once for each of
// them.
class MailboxSecurity : public testing::TestWithParam<TSmtpSecurity>
{
};

TEST_P(MailboxSecurity, StoresListsRetrievesAndDeletesAnArchive)
{
    TMailboxFixture fixture(GetParam());
    ASSERT_TRUE(fixture.Client.Connect());
    EXPECT_EQ(fixture.Client.Current->Count(), 0u);
    const std::string archive = Bytes(300000);
    TRemoteItem* stored = fixture.Store(archive);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->IsDatabase());
    // The common user's password served the store too.
    EXPECT_EQ(fixture.PasswordPrompts, 1);

    const auto received = fixture.Smtp.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].From, Address);
    EXPECT_EQ(received[0].Recipients, std::vector<std::string>{Address});
    EXPECT_EQ(received[0].OverTls, GetParam() != TSmtpSecurity::Plain);
    const MailTest::TParsedMail parsed = MailTest::ParseMail(received[0].Data);
    ASSERT_TRUE(parsed.Ok) << parsed.Error;
    EXPECT_EQ(parsed.Subject, stored->Name);
    ASSERT_EQ(parsed.Parts.size(), 2u);
    EXPECT_EQ(parsed.Parts[0].ContentType, "text/plain");
    EXPECT_NE(parsed.Parts[0].Bytes.find("Wiadomość wygenerowana automatycznie."), std::string::npos);
    EXPECT_EQ(parsed.Parts[1].ContentType, "application/zip");
    EXPECT_EQ(parsed.Parts[1].FileName, stored->Name);
    EXPECT_EQ(parsed.Parts[1].Bytes, archive);

    // Copied before the refresh, because the check after it looks the item up anew by name instead
    // of relying on the item Store returned.
    const std::string name = stored->Name;
    ASSERT_TRUE(fixture.Client.Refresh());
    TEmailFile* listed = fixture.Find(name);
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(listed->IsDatabase());
    EXPECT_FALSE(listed->HeadersPending);
    EXPECT_EQ(listed->ArchiveSize, archive.size());
    // StoredSize is the size of the whole message on the server with its headers and encoding,
    // while ArchiveSize is the archive's own 300000 bytes.
    EXPECT_EQ(static_cast<std::size_t>(listed->StoredSize), fixture.Mailbox->Messages().at(0).Data.size());
    EXPECT_EQ(fixture.Retrieve(listed), archive);

    // The mailbox itself is checked first, then the refreshed list, so an item dropped only from
    // the client's list would not pass.
    ASSERT_TRUE(fixture.Client.DeleteItems({listed}));
    EXPECT_TRUE(fixture.Mailbox->Messages().empty());
    ASSERT_TRUE(fixture.Client.Refresh());
    EXPECT_EQ(fixture.Client.Current->Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(MailSecurities, MailboxSecurity,
                         testing::Values(TSmtpSecurity::Plain, TSmtpSecurity::StartTls,
                                         TSmtpSecurity::ImplicitTls));

// The first client leaves its scan in the folder, and the second, with no memory of its own,
// shares only that folder. The TOP count therefore goes from 2 to 3, not to 5.
TEST(EmailStorageClient, AReconnectReadsTheHeadersOfNewMessagesOnly)
{
    TMailboxFixture fixture;
    fixture.Mailbox->Add(Message(Address, ArchiveName(10), Bytes(10)));
    fixture.Mailbox->Add(Message(Address, "Zwykła wiadomość", ""));
    ASSERT_TRUE(fixture.Client.Connect());
    EXPECT_EQ(fixture.Pop3.TopCount(), 2);
    ASSERT_TRUE(fixture.Client.Disconnect());

    fixture.Mailbox->Add(Message(Address, ArchiveName(20), Bytes(20)));
    TEmailStorageClient again;
    fixture.Configure(again, TSmtpSecurity::Plain);
    std::vector<std::int64_t> positions;
    // Starts at -1 so that a handler that was never called differs from one told of zero messages.
    std::int64_t pending = -1;
    again.OnMailboxScanCount = [&](TEmailStorageClient&, std::int64_t count) {
        pending = count;
        return true;
    };
    // Position and total refer to the whole mailbox, not to the messages still to be read: the
    // single new message reports position 3 of 3.
    again.OnMailboxScanProgress = [&](TRemoteFileStorageClient&, bool&, std::int64_t position,
                                      std::int64_t total) {
        positions.push_back(position);
        EXPECT_EQ(total, 3);
    };
    ASSERT_TRUE(again.Connect());
    EXPECT_EQ(fixture.Pop3.TopCount(), 3);
    EXPECT_EQ(pending, 1);
    EXPECT_EQ(positions, std::vector<std::int64_t>{3});
    ASSERT_EQ(again.Current->Count(), 3u);
    EXPECT_EQ(again.Current->GetItem(1)->Name, "Zwykła wiadomość");
    EXPECT_FALSE(again.Current->GetItem(1)->IsDatabase());
    EXPECT_TRUE(again.Current->GetItem(2)->IsDatabase());
    // Only the owner may enter the folder or read and write the mailbox file.
    EXPECT_EQ(std::filesystem::status(fixture.Folder).permissions(), std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::status(again.GetMailboxFilePath()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Name and attachment are those of a proper archive and only the sender differs, so the sender
// alone must be what keeps it from being recognised.
TEST(EmailStorageClient, AStrangersMessageIsNeverAnArchive)
{
    TMailboxFixture fixture;
    const std::string name = ArchiveName(10);
    fixture.Mailbox->Add(Message("obcy@inna.test", name, Bytes(10)));
    ASSERT_TRUE(fixture.Client.Connect());
    TEmailFile* file = fixture.Find(name);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Kind, akUnrecognised);
    // The two ways to retrieve refuse differently: this one returns false, while Retrieve throws.
    EXPECT_FALSE(fixture.Client.RetrieveDatabaseToHandler(file));
    EXPECT_EQ(ErrorOf([&] { fixture.Retrieve(file); }), InvalidResourceText);
    // Read back from the local mailbox file, it stays unrecognised.
    fixture.Client.Disconnect();
    ASSERT_TRUE(fixture.Client.Connect());
    EXPECT_EQ(fixture.Find(name)->Kind, akUnrecognised);
}

// One way for a listed message to change behind the client's back. Change runs after Connect and
// before Retrieve, so the client still holds the old list, and Expected is the text Retrieve must
// throw.
struct TFailureCase
{
    const char* Description;
    std::function<void(TMailboxFixture&, const std::string& uid)> Change;
    const char* Expected;
};

TEST(EmailStorageClient, ARetrieveRefusesWhatNoLongerCarriesTheArchive)
{
    const std::vector<TFailureCase> cases = {
        {"a vanished message", [](TMailboxFixture& f, const std::string& uid) { f.Mailbox->Remove({uid}); },
         ResourceNotFoundText},
        {"a changed subject",
         [](TMailboxFixture& f, const std::string& uid) {
             // The attachment is renamed along with the subject here, since Message reuses the
             // subject as its name.
             f.Mailbox->Replace(uid, Message(Address, "Inny temat", Bytes(10)));
         },
         InvalidResourceText},
        {"an attachment of another name",
         [](TMailboxFixture& f, const std::string& uid) {
             // The subject is kept from the listed item, so only the attachment's name can give
             // this message away.
             f.Mailbox->Replace(uid,
                                Message(Address, f.Client.Current->GetItem(0)->Name, Bytes(10), "inny.zip"));
         },
         InvalidResourceText},
        {"no attachment",
         [](TMailboxFixture& f, const std::string& uid) {
             f.Mailbox->Replace(uid, Message(Address, f.Client.Current->GetItem(0)->Name, ""));
         },
         InvalidResourceText},
    };
    for (const TFailureCase& failure : cases) {
        SCOPED_TRACE(failure.Description);
        // A new fixture for each case, so that a changed mailbox does not carry over into the next
        // one.
        TMailboxFixture fixture;
        const std::string name = ArchiveName(10);
        const std::string uid = fixture.Mailbox->Add(Message(Address, name, Bytes(10)));
        ASSERT_TRUE(fixture.Client.Connect());
        failure.Change(fixture, uid);
        EXPECT_EQ(ErrorOf([&] { fixture.Retrieve(fixture.Find(name)); }), failure.Expected);
    }
}

// SMTP does not tell the sender which unique id the POP3 server will give the message. Until a
// refresh has read the listing, the item has no Uidl to be found by.
TEST(EmailStorageClient, AStoredNowItemCannotBeRetrievedBeforeARefresh)
{
    TMailboxFixture fixture;
    ASSERT_TRUE(fixture.Client.Connect());
    auto* stored = static_cast<TEmailFile*>(fixture.Store(Bytes(100)));
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->Uidl.empty());
    EXPECT_EQ(ErrorOf([&] { fixture.Retrieve(stored); }), ResourceNotFoundText);
}

// A TOP that fails does not end the connect: the message is listed without a date and asked for
// again by the refresh, which makes two TOP commands. Headers that run past their cap are treated
// otherwise, as the message is then settled as unrecognised.
TEST(EmailStorageClient, AFailingTopKeepsTheMessagePendingForTheNextScan)
{
    TMailboxFixture fixture;
    const std::string uid = fixture.Mailbox->Add(Message(Address, ArchiveName(10), Bytes(10)));
    fixture.Pop3.FailTopFor(uid);
    ASSERT_TRUE(fixture.Client.Connect());
    ASSERT_EQ(fixture.Client.Current->Count(), 1u);
    auto* file = static_cast<TEmailFile*>(fixture.Client.Current->GetItem(0));
    EXPECT_TRUE(file->HeadersPending);
    EXPECT_EQ(file->Modified, 0.0);
    ASSERT_TRUE(fixture.Client.Refresh());
    EXPECT_EQ(fixture.Pop3.TopCount(), 2);
}

// A POP3 server removes marked messages only when the session ends with QUIT. One missing message
// must therefore stop the client before QUIT, which leaves the other message in place.
TEST(EmailStorageClient, ADeleteWithAVanishedMessageRemovesNone)
{
    TMailboxFixture fixture;
    const std::string first = ArchiveName(10);
    const std::string second = ArchiveName(20);
    fixture.Mailbox->Add(Message(Address, first, Bytes(10)));
    const std::string secondUid = fixture.Mailbox->Add(Message(Address, second, Bytes(20)));
    ASSERT_TRUE(fixture.Client.Connect());
    fixture.Mailbox->Remove({secondUid});
    // Taken after the connect, since only the sessions that follow matter here.
    const int quits = fixture.Pop3.Quits();
    EXPECT_EQ(ErrorOf([&] {
                  fixture.Client.DeleteItems({fixture.Find(first), fixture.Find(second)});
              }),
              ResourceNotFoundText);
    EXPECT_EQ(fixture.Mailbox->Messages().size(), 1u);
    EXPECT_EQ(fixture.Pop3.Quits(), quits);
}

TEST(EmailStorageClient, PromptsDecideWhetherToConnect)
{
    TMailboxFixture fixture;
    fixture.CancelPassword = true;
    EXPECT_FALSE(fixture.Client.Connect());
    EXPECT_FALSE(fixture.Client.IsConnected());
    fixture.CancelPassword = false;
    fixture.TypedPassword = "złe";
    EXPECT_THROW(fixture.Client.Connect(), EPop3Error);
    EXPECT_FALSE(fixture.Client.IsConnected());
    // One refused login, not two: the cancelled prompt before it never got as far as sending a
    // password.
    EXPECT_EQ(fixture.Pop3.RefusedLogins(), 1);
    fixture.Client.OnGetUserName = nullptr;
    EXPECT_FALSE(fixture.Client.Connect());

    // Without the common user the POP3 user is asked for when the account has none.
    TMailboxFixture own;
    // Configure leaves the account's own POP3 user name unset, so switching the common user off
    // forces the question.
    own.Account().CommonUser = false;
    std::string askedName;
    own.Client.OnGetUserName = [&](TEmailStorageClient&, std::string& value) {
        value = Address;
        askedName = value;
        return true;
    };
    ASSERT_TRUE(own.Client.Connect());
    EXPECT_EQ(askedName, Address);
    // A store with no SMTP password and no one to ask does nothing.
    TRemoteItem* stored = own.Store(Bytes(10));
    EXPECT_EQ(stored, nullptr);
    EXPECT_TRUE(own.Smtp.Received().empty());
}

// Both new messages are counted before any header is read, so a refusal costs no TOP command.
TEST(EmailStorageClient, ANoToTheScanQuestionReadsNoHeadersAndStaysDisconnected)
{
    TMailboxFixture fixture;
    fixture.Mailbox->Add(Message(Address, ArchiveName(10), Bytes(10)));
    fixture.Mailbox->Add(Message(Address, ArchiveName(20), Bytes(20)));
    std::int64_t asked = 0;
    fixture.Client.OnMailboxScanCount = [&](TEmailStorageClient&, std::int64_t count) {
        asked = count;
        return false;
    };
    EXPECT_FALSE(fixture.Client.Connect());
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(fixture.Client.IsConnected());
    EXPECT_EQ(fixture.Pop3.TopCount(), 0);
}

TEST(EmailStorageClient, AnAbortedStoreLeavesNothingAndTheNextOneWorks)
{
    TMailboxFixture fixture;
    ASSERT_TRUE(fixture.Client.Connect());
    fixture.Client.OnStoreProgress = [](TRemoteFileStorageClient&, bool& abort, std::int64_t, std::int64_t) {
        abort = true;
    };
    // The archive is large so that progress is reported while it is still being sent.
    EXPECT_EQ(ErrorOf([&] { fixture.Store(Bytes(2000000)); }), AbortedByUserText);
    EXPECT_EQ(fixture.Client.Current->Count(), 0u);
    fixture.Client.OnStoreProgress = nullptr;
    EXPECT_NE(fixture.Store(Bytes(100)), nullptr);
    EXPECT_EQ(fixture.Smtp.Received().size(), 1u);
    // The password typed for the connect outlives the aborted store and serves the next one.
    EXPECT_EQ(fixture.PasswordPrompts, 1);
}

TEST(EmailStorageClient, RefusesAServerThatAnotherCaSigned)
{
    TMailboxFixture fixture(TSmtpSecurity::StartTls);
    const auto other = TestSupport::FreshTestFolder("mail-ca") / "other.pem";
    KsefTest::TTestCa().WriteRootPem(other);
    // Replaces the root that Configure took from the POP3 fake, so the server's certificate no
    // longer leads to a trusted one and the TLS connection is refused.
    fixture.Account().TrustedCertificateFile = other.string();
    EXPECT_THROW(fixture.Client.Connect(), EPop3Error);
    EXPECT_FALSE(fixture.Client.IsConnected());
}

TEST(EmailStorageClient, ADamagedMailboxFileIsAskedAbout)
{
    TMailboxFixture fixture;
    std::filesystem::create_directories(fixture.Folder);
    // The length is given because the text holds NUL bytes; without it the string would end after
    // the first byte.
    TestSupport::WriteFile(fixture.Client.GetMailboxFilePath(), std::string("\x01\x00\x00\x00\x05", 5));
    EXPECT_THROW(fixture.Client.Connect(), Velmocommons::Exception);
    std::string asked;
    // With no handler the damage is thrown as an exception. With one, its answer decides: false
    // makes Connect return false, true lets it go on and connect.
    fixture.Client.OnMailboxReadError = [&](TEmailStorageClient&, const std::string& message) {
        asked = message;
        return false;
    };
    EXPECT_FALSE(fixture.Client.Connect());
    EXPECT_EQ(asked, "Invalid mailbox file structure.");
    fixture.Client.OnMailboxReadError = [](TEmailStorageClient&, const std::string&) { return true; };
    EXPECT_TRUE(fixture.Client.Connect());
}

} // namespace
} // namespace EmailStorageClientTest
