#include "shared/companysettings/lists/TemplateLists.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace Companysettings;
using Velmocommons::TDBSafeMemIniFile;

namespace {

TDBSafeMemIniFile IniOf(std::string_view text)
{
    TDBSafeMemIniFile ini;
    ini.SetText(text);
    return ini;
}

template <class TList> std::string WrittenText(const TList& list, std::string_view section)
{
    TDBSafeMemIniFile ini;
    list.WriteToIni(ini, section);
    return ini.GetText();
}

TEST(BankAccountTemplates, ThreeAccountsRoundTrip)
{
    TBankAccountTemplates list;
    for (int i = 0; i < 3; ++i) {
        TBankAccountTemplate* account = list.AddItem();
        account->Number = "PL61 1090 1014 0000 0712 1981 287" + std::to_string(i);
        account->Swift = "WBKPPLPP";
        account->BankName = "Bank \"Polski\" S.A.";
        account->Description = i == 1 ? "" : "rachunek ł";
        account->Default = i == 2;
        account->Render = i != 0;
        account->Ksef = i != 1;
    }
    TDBSafeMemIniFile ini;
    list.WriteToIni(ini, "BANKACCOUNTS");
    for (const char* key : {"Number0", "Number1", "Number2"}) {
        EXPECT_TRUE(ini.ValueExists("BANKACCOUNTS", key)) << key;
    }
    TBankAccountTemplates loaded;
    loaded.LoadFromIni(ini, "BANKACCOUNTS");
    ASSERT_EQ(loaded.GetItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(*loaded.GetItems(i), *list.GetItems(i));
    }
    EXPECT_EQ(WrittenText(loaded, "BANKACCOUNTS"), ini.GetText());
}

TEST(BankAccountTemplates, FindDefaultGivesTheFirstOfTheDefaults)
{
    TBankAccountTemplates list;
    list.AddItem();
    TBankAccountTemplate* second = list.AddItem();
    TBankAccountTemplate* third = list.AddItem();
    EXPECT_EQ(list.FindDefault(), nullptr);
    EXPECT_EQ(list.GetDefaultCount(), 0);
    second->Default = third->Default = true;
    EXPECT_EQ(list.FindDefault(), second);
    EXPECT_EQ(list.GetDefaultCount(), 2);
}

TEST(TemplateLists, LoadingStopsAtTheFirstGap)
{
    TCustomFieldTemplates list;
    list.LoadFromIni(IniOf("[F]\nName0=a\nValue0=1\nName2=c\n"), "F");
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItems(0)->Value, "1");
}

TEST(TemplateLists, AnEmptyListWritesNoSectionEvenOverAnOlderOne)
{
    TThirdPartyTemplates list;
    TDBSafeMemIniFile ini = IniOf("[SELLERTHIRDPARTIES]\nName0=old\nRole0=2\n[OTHER]\nA=1\n");
    list.WriteToIni(ini, "SELLERTHIRDPARTIES");
    EXPECT_FALSE(ini.SectionExists("SELLERTHIRDPARTIES"));
    EXPECT_TRUE(ini.SectionExists("OTHER"));
}

TEST(TemplateLists, ASectionWithoutPresenceKeysEmptiesTheList)
{
    TKsefAdditionalDescriptionTemplates list;
    list.AddItem()->Key = "k";
    list.LoadFromIni(IniOf("[K]\nValue0=v\n"), "K");
    EXPECT_EQ(list.GetItemCount(), 0);
}

struct TCustomFieldCase
{
    const char* Text;
    std::uint32_t Language;
    std::int32_t Position;
};

const TCustomFieldCase CustomFieldCases[] = {
    {"Language0=3\nPosition0=1\n", 65535, 1},
    {"Language0=33\nPosition0=2\n", 33, 2},
    {"Language0=5\nPosition0=0\n", 5, 2},
    {"Language0=-1\nPosition0=3\n", 65535, 2},
    {"Language0=31\n", 31, 2},
    {"", 65535, 2},
};

class CustomFieldLoad : public testing::TestWithParam<TCustomFieldCase>
{
};

TEST_P(CustomFieldLoad, AppliesTheLanguageAndPositionRules)
{
    TCustomFieldTemplates list;
    list.LoadFromIni(IniOf(std::string("[F]\nName0=n\n") + GetParam().Text), "F");
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItems(0)->Language, GetParam().Language);
    EXPECT_EQ(list.GetItems(0)->Position, GetParam().Position);
}

INSTANTIATE_TEST_SUITE_P(Cases, CustomFieldLoad, testing::ValuesIn(CustomFieldCases));

struct TThirdPartyCase
{
    const char* Text;
    std::int32_t Role;
    std::int32_t NipType;
    double Share;
    std::int32_t Country;
};

const TThirdPartyCase ThirdPartyCases[] = {
    {"Share0=1.5\n", 0, 1, 1.0, 0},
    {"NipType0=2\nShare0=0.25\n", 0, 0, 0.25, 0},
    {"Role0=13\nNipType0=0\n", 0, 0, 1.0, 0},
    {"Role0=12\nShare0=0\nCountry0=243\n", 12, 1, 0.0, 243},
    {"Role0=1\nShare0=-0.1\nCountry0=244\n", 1, 1, 1.0, 0},
    {"Share0=abc\nCountry0=-1\n", 0, 1, 0.0, 0},
};

class ThirdPartyLoad : public testing::TestWithParam<TThirdPartyCase>
{
};

TEST_P(ThirdPartyLoad, AppliesTheRules)
{
    TThirdPartyTemplates list;
    list.LoadFromIni(IniOf(std::string("[P]\nName0=n\n") + GetParam().Text), "P");
    ASSERT_EQ(list.GetItemCount(), 1);
    const TThirdPartyTemplate& party = *list.GetItems(0);
    EXPECT_EQ(party.Role, GetParam().Role);
    EXPECT_EQ(party.NipType, GetParam().NipType);
    EXPECT_DOUBLE_EQ(party.Share, GetParam().Share);
    EXPECT_EQ(party.Country, GetParam().Country);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThirdPartyLoad, testing::ValuesIn(ThirdPartyCases));

TEST(AuthorizedPartyTemplates, RoleOutsideOneToThreeLoadsAsNone)
{
    TAuthorizedPartyTemplates list;
    list.LoadFromIni(IniOf("[A]\nName0=a\nRole0=4\nName1=b\nRole1=3\nCorrespondenceCountry1=300\n"), "A");
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItems(0)->Role, 0);
    EXPECT_EQ(list.GetItems(1)->Role, 3);
    EXPECT_EQ(list.GetItems(1)->CorrespondenceCountry, 0);
}

TEST(TemplateLists, PartiesRoundTripCodedAddressesAndShares)
{
    TThirdPartyTemplates parties;
    TThirdPartyTemplate* party = parties.AddItem();
    party->Role = 12;
    party->RoleDescription = "inny";
    party->Name = "Firma \"A\"";
    party->Address = "ul. Długa 1\r\n00-001 Warszawa  ";
    party->CorrespondenceAddress = " skrytka 5";
    party->Country = 161;
    party->Share = 0.125;
    party->Use = false;
    party->Print = true;
    TDBSafeMemIniFile ini;
    parties.WriteToIni(ini, "SELLERTHIRDPARTIES");
    EXPECT_EQ(ini.ReadString("SELLERTHIRDPARTIES", "Share0", ""), "0.125");

    TThirdPartyTemplates loaded;
    loaded.LoadFromIni(ini, "SELLERTHIRDPARTIES");
    ASSERT_EQ(loaded.GetItemCount(), 1);
    EXPECT_EQ(*loaded.GetItems(0), *party);

    TAuthorizedPartyTemplates authorized;
    TAuthorizedPartyTemplate* agent = authorized.AddItem();
    agent->Role = 3;
    agent->Name = "Agent";
    agent->Address = "a\nb";
    authorized.WriteToIni(ini, "SELLERAUTHORIZEDPARTIES");
    TAuthorizedPartyTemplates authorizedLoaded;
    authorizedLoaded.LoadFromIni(ini, "SELLERAUTHORIZEDPARTIES");
    ASSERT_EQ(authorizedLoaded.GetItemCount(), 1);
    EXPECT_EQ(*authorizedLoaded.GetItems(0), *agent);
}

TEST(TemplateLists, SharesAreWrittenWithoutTheLocalesDecimalComma)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "pl_PL.UTF-8") == nullptr) {
        GTEST_SKIP() << "the pl_PL.UTF-8 locale is not installed";
    }
    TThirdPartyTemplates parties;
    parties.AddItem()->Share = 0.5;
    const std::string text = WrittenText(parties, "P");
    TThirdPartyTemplates loaded;
    loaded.LoadFromIni(IniOf(text), "P");
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_NE(text.find("Share0=0.5"), std::string::npos);
    ASSERT_EQ(loaded.GetItemCount(), 1);
    EXPECT_DOUBLE_EQ(loaded.GetItems(0)->Share, 0.5);
}

TEST(TemplateLists, KsefDescriptionsRoundTrip)
{
    TKsefAdditionalDescriptionTemplates list;
    TKsefAdditionalDescriptionTemplate* item = list.AddItem();
    item->Key = "klucz";
    item->Value = "wartość";
    item->Default = true;
    item->KsefInvoiceType = 3;
    TKsefAdditionalDescriptionTemplates loaded;
    loaded.LoadFromIni(IniOf(WrittenText(list, "KSEFADDITIONALDESCRIPTIONS")), "KSEFADDITIONALDESCRIPTIONS");
    ASSERT_EQ(loaded.GetItemCount(), 1);
    EXPECT_EQ(*loaded.GetItems(0), *item);
}

} // namespace
