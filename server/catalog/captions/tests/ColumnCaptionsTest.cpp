// Column captions from two language shells: the request's shell, and the server's active shell for
// the two customer columns that always speak the server's language.
#include "server/catalog/captions/ColumnCaptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Gxserverdatabase;

namespace {

struct TShellLine
{
    const char* key;
    const char* polish;
    const char* english;
};

// Texts of a few keys as the two shells hold them; 648 has an empty text in both.
const TShellLine Lines[] = {
    {"USER_LOGIN", "Login", "Login"},
    {"CUSTOMER_NAME", "Imię/nazwisko/nazwa", "Name"},
    {"CUSTOMER_ACTIVE", "Aktywny", "Active"},
    {"CUSTOMER_VAT_NUMBER", "NIP", "VAT ID"},
    {"CUSTOMER_RECEIVER_NAME", "Nazwa odbiorcy", "Receiver's name"},
    {"PRODUCT_ACTIVE", "Aktywny", "Active"},
    {"MARGININVOICERECORD_QUANTITY", "Ilość", "Quantity"},
    {"REGULARINVOICE_NET_VALUE", "Suma netto", "Net total"},
    {"BASICINVOICE_NET_VALUE", "Suma netto", "Net total"},
    {"OBJECTSHISTORY_LAST_CHANGE", "Ostatnia zmiana", "Last change"},
    {"BASICDOCUMENT_ISSUER_ADDRESS", "Adres wystawcy", "Issuer's address"},
    {"CRTDOCUMENTDATA_CI_TYPE", "", ""},
    {"PAYMENTTERMS_STATUS", "Status płatności", "Payment status"},
};

class ColumnCaptionsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Velmocommons::InitGUITransl();
        Fill(true);
        FEnglish = Velmocommons::GTL_CreateNewShell();
        ASSERT_TRUE(Velmocommons::GTL_ActivateShell(FEnglish));
        Fill(false);
        ASSERT_TRUE(Velmocommons::GTL_ActivateShell(FPolish));
    }

    void TearDown() override { Velmocommons::InitGUITransl(); }

    static void Fill(bool polish)
    {
        const int section = Velmocommons::GTL_AddSection("DBALIASES");
        ASSERT_GE(section, 0);
        for (const TShellLine& line : Lines) {
            ASSERT_GE(Velmocommons::GTL_AddValue(section, line.key, polish ? line.polish : line.english), 0);
        }
    }

    const Velmocommons::TShellIndex FPolish = 0;
    Velmocommons::TShellIndex FEnglish = 0;
};

struct TCaptionCase
{
    std::int32_t id;
    const char* polishRequest;
    const char* englishRequest;
};

TEST_F(ColumnCaptionsTest, CaptionsFollowTheRequestsShellButForTheServersOwnColumns)
{
    const TCaptionCase cases[] = {
        {2, "Login", "Login"},
        {422, "Imię/nazwisko/nazwa", "Name"},
        {478, "Aktywny", "Active"},
        {574, "Ilość", "Quantity"},
        {273, "Suma netto", "Net total"},
        {2703, "Suma netto", "Net total"}, // a list column that no catalog holds
        {30, "Ostatnia zmiana", "Last change"},
        {2764, "Adres wystawcy", "Issuer's address"},
        {2796, "Status płatności", "Payment status"},
        {441, "Aktywny", "Aktywny"}, // the server's active shell whatever the request asks
        {2550, "NIP", "NIP"},
        {2541, "Nazwa odbiorcy", "Receiver's name"}, // the receiver and payer speak the request's
        {648, "", ""},
    };
    for (const TCaptionCase& c : cases) {
        EXPECT_EQ(ColumnCaption(c.id, FPolish), c.polishRequest) << c.id;
        EXPECT_EQ(ColumnCaption(c.id, FEnglish), c.englishRequest) << c.id;
    }
}

TEST_F(ColumnCaptionsTest, IdsWithoutAnEntryHaveNoCaption)
{
    for (const std::int32_t id : {-1, 0, 1, 3, 31, 1184, 2797, 4096, 2147483647}) {
        EXPECT_EQ(ColumnCaption(id, FEnglish), "") << id;
    }
}

TEST_F(ColumnCaptionsTest, ActiveShellCaptionsFollowTheServersLanguage)
{
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(FEnglish));
    EXPECT_EQ(ColumnCaption(441, FPolish), "Active");
    EXPECT_EQ(ColumnCaption(2550, FPolish), "VAT ID");
    EXPECT_EQ(ColumnCaption(478, FPolish), "Aktywny");
}

TEST_F(ColumnCaptionsTest, AKeyTheShellLacksGivesTheEmptyText)
{
    EXPECT_EQ(ColumnCaption(491, FEnglish), ""); // PRODUCT_STOCK_MANAGED
    EXPECT_EQ(ColumnCaption(423, FEnglish), ""); // CUSTOMER_ADDRESS, not in these shells
}

} // namespace
