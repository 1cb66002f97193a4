#include "manager/remotestorage/core/AccessAccounts.h"

#include <gtest/gtest.h>

namespace {

using namespace Remotefilestorage;

class TNamedAccount : public TAccessAccount
{
public:
    void LoadFromIni(const TIniFile& ini, std::string_view section, unsigned index) override
    {
        SessionName = ini.ReadString(section, IndexedKey("SessionName", index), SessionName);
    }
    void SaveToIni(TIniFile& ini, std::string_view section, unsigned index) const override
    {
        ini.WriteString(section, IndexedKey("SessionName", index), SessionName);
    }
    void Assign(const TAccessAccount* other) override
    {
        if (const auto* named = dynamic_cast<const TNamedAccount*>(other)) {
            SessionName = named->SessionName;
        }
    }

    std::string SessionName;
};

class TNamedAccounts : public TAccessAccountsLib
{
public:
    TAccessAccount* NewAccount() const override { return new TNamedAccount; }
    std::string NameAt(unsigned i) const { return static_cast<TNamedAccount*>(GetAccount(i))->SessionName; }
};

struct TIniCase
{
    const char* Text;
    unsigned Count;
    int ActiveIndex; // -1: none active
};

class RemoteAccountsIni : public testing::TestWithParam<TIniCase>
{
};

TEST_P(RemoteAccountsIni, ReadsUpToTheFirstGap)
{
    TIniFile ini;
    ini.SetText(GetParam().Text);
    TNamedAccounts accounts;
    accounts.AddNewAccount();
    accounts.LoadFromIni(ini, "S");
    ASSERT_EQ(accounts.Count(), GetParam().Count);
    EXPECT_EQ(accounts.Active,
              GetParam().ActiveIndex < 0 ? nullptr : accounts.GetAccount(GetParam().ActiveIndex));
    if (accounts.Count() > 0) {
        EXPECT_EQ(accounts.NameAt(0), "a");
    }
}

INSTANTIATE_TEST_SUITE_P(
    IniCases, RemoteAccountsIni,
    testing::Values(TIniCase{"[S]\nSessionName000=a\nSessionName001=b\nActive=1\n", 2, 1},
                    // A gap drops the accounts behind it.
                    TIniCase{"[S]\nSessionName000=a\nSessionName002=c\nActive=0\n", 1, 0},
                    TIniCase{"[S]\nSessionName000=a\nSessionName001=b\nActive=5\n", 2, -1},
                    TIniCase{"[S]\nSessionName000=a\nSessionName001=b\nActive=-3\n", 2, 0},
                    TIniCase{"[S]\nSessionName000=a\n", 1, 0},
                    TIniCase{"[Other]\nSessionName000=a\n", 0, -1}));

TEST(RemoteAccountsIni, SavesTheActivePositionAndReadsItBack)
{
    TNamedAccounts accounts;
    for (const char* name : {"a", "b", "c"}) {
        static_cast<TNamedAccount*>(accounts.AddNewAccount())->SessionName = name;
    }
    accounts.SetActive(accounts.GetAccount(2));
    TIniFile ini;
    accounts.SaveToIni(ini, "S");
    EXPECT_EQ(ini.ReadString("S", "SessionName002", ""), "c");
    EXPECT_EQ(ini.ReadInteger("S", "Active", -1), 2);

    TNamedAccounts read;
    read.LoadFromIni(ini, "S");
    ASSERT_EQ(read.Count(), 3u);
    EXPECT_EQ(read.Active, read.GetAccount(2));
}

TEST(RemoteAccounts, DeletingTheActiveOneActivatesTheFirst)
{
    TNamedAccounts accounts;
    TAccessAccount* first = accounts.AddNewAccount();
    TAccessAccount* second = accounts.AddNewAccount();
    accounts.SetActive(second);
    TNamedAccount stranger;
    accounts.SetActive(&stranger);
    EXPECT_EQ(accounts.Active, second);
    accounts.DeleteAccount(second);
    EXPECT_EQ(accounts.Active, first);
    accounts.DeleteAccount(first);
    EXPECT_EQ(accounts.Active, nullptr);
    EXPECT_EQ(IndexedKey("Host", 1000), "Host1000");
}

} // namespace
