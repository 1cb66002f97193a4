/*
 * Tests how mailbox accounts are read from and written to INI text, how their mailbox file is
 * named, and which defaults a new account gets. INI keys carry the account's index as three
 * digits, so the parameterised cases write keys ending in 000 and the round trip uses 003. The
 * expected values fix the fallbacks for settings out of range.
 */
#include "manager/remotestorage/mailbox/EmailAccount.h"

#include <gtest/gtest.h>

namespace {

using namespace Remotefilestorage;

// INI lines for account 0 and the values expected after loading; a key left out of Lines is
// expected at its default.
struct TEmailCorrectionCase
{
    const char* Lines;
    int SmtpPort;
    int SmtpTlsMode;
    int Pop3Port;
    int Pop3TlsVersion;
};

class EmailAccountIni : public testing::TestWithParam<TEmailCorrectionCase>
{
};

TEST_P(EmailAccountIni, CorrectsValuesOutOfRange)
{
    TIniFile ini;
    // Lines follows the section header directly, so its keys belong to the same section as the
    // session name.
    ini.SetText(std::string("[EMAILFILESTORAGE]\nSessionName000=s\n") + GetParam().Lines);
    TEmailAccount account;
    account.LoadFromIni(ini, "EMAILFILESTORAGE", 0);
    EXPECT_EQ(account.SmtpPort, GetParam().SmtpPort);
    EXPECT_EQ(account.SmtpTLSMode, GetParam().SmtpTlsMode);
    EXPECT_EQ(account.Pop3Port, GetParam().Pop3Port);
    EXPECT_EQ(account.Pop3TLSVersion, GetParam().Pop3TlsVersion);
}

// Values out of range become the default rather than the nearest bound: port 70000 gives 25, not
// 65535, and TLS version 4 gives 3. The third case holds valid values that must survive, and the
// last one takes 65535 as the highest port accepted, while its TLS mode 0 becomes 2.
INSTANTIATE_TEST_SUITE_P(
    EmailCorrections, EmailAccountIni,
    testing::Values(
        TEmailCorrectionCase{"SmtpPort000=0\nSmtpTLSMode000=7\nPop3TLSVersion000=-1\n", 25, 2, 110, 3},
        TEmailCorrectionCase{"SmtpPort000=70000\nPop3Port000=-1\n", 25, 2, 110, 3},
        TEmailCorrectionCase{"SmtpPort000=587\nSmtpTLSMode000=1\nPop3Port000=995\nPop3TLSVersion000=1\n", 587, 1,
                        995, 1},
        TEmailCorrectionCase{"SmtpTLSMode000=0\nPop3Port000=65535\nPop3TLSVersion000=4\n", 25, 2, 65535, 3}));

// The values differ from the defaults wherever the last test shows one, such as port 465 against
// 25 and CommonUser false against true, so a field that was not carried over would show. The
// Polish letters check that text beyond ASCII survives.
TEST(EmailAccount, SavesAndLoadsEveryField)
{
    TEmailAccount account;
    account.SessionName = "s";
    account.SmtpHost = "smtp.łódź.pl";
    account.SmtpUsername = "kopie";
    account.SmtpPort = 465;
    account.SmtpUseTLS = true;
    account.SmtpTLSVersion = 2;
    account.SmtpTLSMode = mtmExplicit;
    account.SenderName = "Zażółć";
    account.SenderAddress = "kopie@firma.pl";
    account.Pop3Host = "pop.firma.pl";
    account.Pop3Username = "odbior";
    account.Pop3Port = 995;
    account.Pop3UseTLS = true;
    account.Pop3TLSVersion = 1;
    account.Pop3TLSMode = mtmExplicit;
    account.CommonUser = false;
    account.TrustedCertificateFile = "/etc/kv/poczta.pem";
    TIniFile ini;
    account.SaveToIni(ini, "EMAILFILESTORAGE", 3);
    // Reads the raw key to fix its spelling: a suffix changed alike in saving and loading would
    // pass the round trip unnoticed.
    EXPECT_EQ(ini.ReadString("EMAILFILESTORAGE", "SmtpTLSVersion003", ""), "2");
    TEmailAccount loaded;
    loaded.LoadFromIni(ini, "EMAILFILESTORAGE", 3);
    TEmailAccount copied;
    // Copies from the loaded account, so the loop below checks Assign against the same expected
    // values as the INI round trip.
    copied.Assign(&loaded);
    for (const TEmailAccount* read : {&loaded, &copied}) {
        EXPECT_EQ(read->SmtpHost, "smtp.łódź.pl");
        EXPECT_EQ(read->SmtpUsername, "kopie");
        EXPECT_EQ(read->SmtpPort, 465);
        EXPECT_TRUE(read->SmtpUseTLS);
        EXPECT_EQ(read->SmtpTLSVersion, 2);
        EXPECT_EQ(read->SmtpTLSMode, mtmExplicit);
        EXPECT_EQ(read->SenderName, "Zażółć");
        EXPECT_EQ(read->SenderAddress, "kopie@firma.pl");
        EXPECT_EQ(read->Pop3Host, "pop.firma.pl");
        EXPECT_EQ(read->Pop3Username, "odbior");
        EXPECT_EQ(read->Pop3Port, 995);
        EXPECT_TRUE(read->Pop3UseTLS);
        EXPECT_EQ(read->Pop3TLSVersion, 1);
        EXPECT_EQ(read->Pop3TLSMode, mtmExplicit);
        EXPECT_FALSE(read->CommonUser);
        EXPECT_EQ(read->TrustedCertificateFile, "/etc/kv/poczta.pem");
    }
    // Empty by default: the system's store.
    EXPECT_EQ(TEmailAccount().TrustedCertificateFile, "");
}

// The colon and the slash each become an underscore, while dots and the at sign stay. A slash left
// in place would make the name point into another folder.
TEST(EmailAccount, TheMailboxFileNameKeepsTheAddressAndReplacesWhatNoFileNameHolds)
{
    TEmailAccount account;
    account.SenderAddress = "jan.kowalski@firma.pl";
    EXPECT_EQ(account.GetMailboxFileName(), "jan.kowalski@firma.pl");
    account.SenderAddress = "a:b/c@d.pl";
    EXPECT_EQ(account.GetMailboxFileName(), "a_b_c@d.pl");
}

TEST(EmailAccountsLib, MakesMailboxAccountsWithTheirDefaults)
{
    TEmailAccountsLib accounts;
    // The new account is made active explicitly through the value AddNewAccount returns; the test
    // then expects to find it at index 0.
    accounts.SetActive(accounts.AddNewAccount());
    TEmailAccount* account = accounts.GetActiveEmailAccount();
    // ASSERT rather than EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account, accounts.GetEmailAccount(0));
    EXPECT_EQ(account->SmtpPort, 25);
    EXPECT_EQ(account->Pop3Port, 110);
    EXPECT_EQ(account->SmtpTLSMode, mtmImplicit);
    EXPECT_EQ(account->SmtpTLSVersion, 3);
    EXPECT_TRUE(account->CommonUser);
}

} // namespace
