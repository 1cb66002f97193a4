// Which pages each scope lists, in their order.
#include "client/settings/dialog/SettingsPageList.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientsettings;
using K = TSettingsPageKind;

struct TListCase
{
    const char* name;
    TSettingsScope scope;
    std::uint32_t mask;
    std::vector<K> pages;
};

class SettingsPageListTest : public testing::TestWithParam<TListCase>
{
};

TEST_P(SettingsPageListTest, ListsTheScopesPagesInOrder)
{
    EXPECT_EQ(SettingsPages(GetParam().scope, GetParam().mask), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsPageListTest,
    testing::Values(
        TListCase{"Global",
                  TSettingsScope::Global,
                  0,
                  {K::Server, K::Seller, K::Localization, K::Documents, K::Sales, K::Orders, K::Invoices, K::Inventory,
                   K::Slips, K::PaymentReceipts, K::Payments, K::Vindication, K::DigitalSignature, K::Email}},
        TListCase{"UserSellerAndSales", TSettingsScope::User, 0x0081, {K::Seller, K::Sales}},
        TListCase{"UserNothing", TSettingsScope::User, 0, {}},
        TListCase{"UserEveryBit",
                  TSettingsScope::User,
                  0x1FFF,
                  {K::Seller, K::Localization, K::Documents, K::Sales, K::Orders, K::Invoices, K::Inventory, K::Slips,
                   K::PaymentReceipts, K::Payments, K::Vindication, K::DigitalSignature, K::Email}},
        TListCase{"Computer", TSettingsScope::Computer, 0x1FFF, {K::FiscalDevices}}),
    [](const testing::TestParamInfo<TListCase>& test) { return std::string(test.param.name); });

TEST(SettingsPageListSelectionTest, OnlyTheServerAndTheSellerStartSelected)
{
    EXPECT_TRUE(SelectedWhenListed(K::Server));
    EXPECT_TRUE(SelectedWhenListed(K::Seller));
    EXPECT_FALSE(SelectedWhenListed(K::Sales));
    EXPECT_FALSE(SelectedWhenListed(K::FiscalDevices));
}

} // namespace
