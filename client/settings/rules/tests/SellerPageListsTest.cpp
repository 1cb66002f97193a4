// The seller page's working lists: a save without a change leaves every template list as it was
// (order and contents), a cleared or edited list alone is written back.
#include "client/settings/rules/SellerPageLists.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <gtest/gtest.h>

namespace SellerPageListsTest {
namespace {

using namespace Clientsettings;

class SellerPageLists : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    void SetUp() override
    {
        settings.SetIncludeHeader(false);
        for (const char* name : {"Zarząd", "BDO", "Kapitał"}) {
            auto* field = settings.SellerCustomFields().AddItem();
            field->Name = name;
            field->Value = std::string(name) + ": wartość";
        }
        // The stored order is not alphabetical: only an untouched list keeps it for sure.
        auto* account = settings.BankAccountTemplates().AddItem();
        account->Number = "PL61109010140000071219812874";
        account->BankName = "Bank Łódzki";
        account->Default = true;
        auto* third = settings.SellerThirdParties().AddItem();
        third->Name = "Oddział Gdańsk";
        before = settings.AsString();
    }

    Companysettings::TMySettings settings;
    std::string before;
    TSellerPageLists lists;
};

TEST_F(SellerPageLists, ASaveWithoutAChangeTouchesNoList)
{
    lists.Load(settings);
    EXPECT_EQ(lists.CustomFields().GetItemCount(), 3);
    EXPECT_EQ(lists.BankAccounts().GetItemCount(), 1);
    EXPECT_EQ(lists.ThirdParties().GetItemCount(), 1);
    lists.Save(settings);
    EXPECT_EQ(settings.AsString(), before);
    // Emptied by hand: only a flagged list would be written over it.
    settings.SellerCustomFields().ClearItems();
    lists.Save(settings);
    EXPECT_EQ(settings.SellerCustomFields().GetItemCount(), 0);
    EXPECT_FALSE(lists.CustomFieldsChanged() || lists.DetailsChanged() || lists.BankAccountsChanged());
}

TEST_F(SellerPageLists, ClearedBankAccountsAloneAreWrittenBack)
{
    lists.Load(settings);
    lists.ClearBankAccounts();
    EXPECT_TRUE(lists.BankAccountsChanged());
    lists.Save(settings);
    EXPECT_EQ(settings.BankAccountTemplates().GetItemCount(), 0);
    ASSERT_EQ(settings.SellerCustomFields().GetItemCount(), 3);
    EXPECT_EQ(settings.SellerCustomFields().GetItems(0)->Name, "Zarząd");
    EXPECT_EQ(settings.SellerThirdParties().GetItems(0)->Name, "Oddział Gdańsk");
}

TEST_F(SellerPageLists, AnEditedListReplacesItsTemplates)
{
    lists.Load(settings);
    Gxdataspace::TCustomFieldsList edited;
    edited.AssignAsNew(lists.CustomFields(), false);
    edited.MarkAllDeletedOrRemove();
    lists.AcceptCustomFields(edited);
    Gxdataspace::TThirdPartiesList thirdParties;
    Gxdataspace::TAuthorizedPartiesList authorizedParties;
    lists.AcceptDetails(thirdParties, authorizedParties);
    lists.Save(settings);
    EXPECT_EQ(settings.SellerCustomFields().GetItemCount(), 0);
    EXPECT_EQ(settings.SellerThirdParties().GetItemCount(), 0);
    ASSERT_EQ(settings.BankAccountTemplates().GetItemCount(), 1);
    EXPECT_EQ(settings.BankAccountTemplates().GetItems(0)->BankName, "Bank Łódzki");

    // Loaded again, the flags are off.
    lists.Load(settings);
    EXPECT_FALSE(lists.CustomFieldsChanged() || lists.DetailsChanged() || lists.BankAccountsChanged());
}

} // namespace
} // namespace SellerPageListsTest
