// The business field catalog filled after the business tables: plain, quoted, link and core-table
// columns, and the computed fields composed in registration order.
#include "server/catalog/fields/GxFieldsArray.h"
#include "server/catalog/tables/GxTablesArray.h"

#include <gtest/gtest.h>

#include <string>

using namespace Gxserverdatabase;

namespace {

// Fills both catalogs anew for each test, so a test may overwrite a field without affecting the
// others. The tables are filled first because the field catalog takes them as input.
class GxFieldsArrayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        FTables.Fill();
        FFields.Fill(FTables);
    }

    const std::string& Text(std::uint32_t id) const { return FFields.GetField(id); }

    TGxTablesArray FTables;
    TGxFieldsArray FFields;
};

struct TTextCase
{
    std::uint32_t id;
    const char* text;
};

TEST_F(GxFieldsArrayTest, ColumnsReadAsTheirTableAndName)
{
    // Columns named default are quoted with backquotes because DEFAULT is an SQL keyword. Link
    // columns such as basic_document_data stand without a table; a text that uses one has to put
    // its own table before it, as the order texts below do. Field 30 is no plain column: it picks
    // the later of the modification and creation times.
    const TTextCase cases[] = {
        {421, "tb_customers.id"},
        {424, "tb_customers.nip"},
        {51, "tb_customersdiritems.id"},
        {1872, "tb_basicinvoicedata.price_list"},
        {251, "tb_regularinvoicedata.id"},
        {681, "tb_receiptdata.id"},
        {2646, "tb_ksefadditionaldescriptions.`default`"},
        {2647, "tb_ksefadditionaldescriptions.parent_id"},
        {2817, "tb_bankaccounts.`default`"},
        {2821, "tb_bankaccounts.parent_type"},
        {1961, "tb_users.actions"},
        {1966, "tb_users.customer_assistant"},
        {2001, "tb_settings.global_settings"},
        {2762, "basic_document_data"},
        {2702, "basic_invoice_data"},
        {842, "payment_receipt_invoice"},
        {1, "tb_users.id"},
        {30, "(SELECT (CASE (tb_objectshistory.modification_time > tb_objectshistory.creation_time) WHEN 1 "
             "THEN tb_objectshistory.modification_time ELSE tb_objectshistory.creation_time END))"},
    };
    for (const TTextCase& c : cases) {
        EXPECT_EQ(Text(c.id), c.text) << c.id;
    }
    // GetColumnName drops the table part, returns a link column as it is and gives an empty string
    // for an id without a field.
    EXPECT_EQ(FFields.GetColumnName(421), "id");
    EXPECT_EQ(FFields.GetColumnName(2762), "basic_document_data");
    EXPECT_EQ(FFields.GetColumnName(9), "");
}

TEST_F(GxFieldsArrayTest, IdsWithoutAFieldAreEmpty)
{
    // A lookup of such an id gives an empty text instead of failing, whether the id lies inside
    // the range, at its end (4096) or past it (4097).
    for (const std::uint32_t id : {0u, 9u, 4096u, 4097u, 302u, 562u, 755u, 1184u}) {
        EXPECT_EQ(Text(id), "") << id;
    }
}

TEST_F(GxFieldsArrayTest, EveryBusinessRegistrationButTheEmptyFourHasAText)
{
    int business = 0;
    for (std::uint32_t id = 31; id <= 4096; ++id) {
        // These 20 ids lie among the business ids but are not counted as business fields, so they
        // are left out of both the count and the range check.
        const bool core = (id >= 61 && id <= 65) || (id >= 71 && id <= 72) || (id >= 151 && id <= 155) ||
                          (id >= 161 && id <= 163) || (id >= 171 && id <= 173) || id == 911 || id == 912;
        if (!core && !Text(id).empty()) {
            ++business;
            EXPECT_GE(id, 51u);
            EXPECT_LE(id, 2821u);
        }
    }
    // Adding or removing a business field changes this number, and with it the total that the test
    // preparing the field texts expects, which uses the same 1125 - 4 plus 43 for the remaining
    // fields.
    EXPECT_EQ(business, 1125 - 4);
}

// Expected texts are built from the catalog's current texts, so the test pins how fields are
// combined without repeating their SQL. The order of registration matters: 497 needs 490 and 496
// to exist, and 499 needs 497 and 498, because a reference to a field not yet registered would
// insert nothing.
TEST_F(GxFieldsArrayTest, ComputedFieldsInsertTheTextsRegisteredBefore)
{
    EXPECT_EQ(Text(2550), "FILTERVATNUMBER(tb_customers.nip)");
    EXPECT_EQ(Text(497), "(" + Text(490) + " + " + Text(496) + ")");
    EXPECT_EQ(Text(499), "(" + Text(497) + " - " + Text(498) + ")");
    EXPECT_EQ(Text(491), "(" + Text(489) + " != 0)");
    // The sum of 744 and 2715 is negated when 747 is 0 and kept otherwise; both branches must
    // carry the same sum.
    EXPECT_EQ(Text(752), "(CASE " + Text(747) + " WHEN 0 THEN -(" + Text(744) + "+" + Text(2715) +
                             ") ELSE (" + Text(744) + "+" + Text(2715) + ") END)");
    EXPECT_EQ(Text(286), Text(275));
    EXPECT_EQ(Text(495),
              "(SELECT REPLACE(GROUP_CONCAT(tb_customers.name, '<.>'), '<.>', '\r\n')  FROM "
              "tb_customers, tb_producttosupplierassignments  WHERE tb_customers.id = "
              "tb_producttosupplierassignments.supplier AND tb_producttosupplierassignments.product = "
              "tb_products.id)");
    EXPECT_EQ(Text(1821),
              "(tb_basicdocumentdata.document_type >= 1 AND tb_basicdocumentdata.document_type <= 10)");
    EXPECT_EQ(Text(500), "(tb_products.name || tb_products.ean)");
}

TEST_F(GxFieldsArrayTest, FormsAndVariantsComposeTheirInstances)
{
    // One pattern serves several document kinds, which differ in the table and the objtype number:
    // 96 goes with tb_orders here and 86 with tb_fiscalreceipts below. The link column is bare in
    // the catalog, so the table is put before it.
    const std::string orderDocument = "tb_basicdocumentdata.id = tb_orders." + Text(2762);
    EXPECT_EQ(Text(2209), "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
                          "tb_objectshistory.created_by AND tb_objectshistory.objtype = 96 AND "
                          "tb_objectshistory.objid = tb_orders.id )");
    EXPECT_EQ(Text(2211), "(SELECT " + Text(30) +
                              "  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 96 AND "
                              "tb_objectshistory.objid = tb_orders.id )");
    EXPECT_EQ(Text(2203),
              "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
              "tb_basicdocumentdata.issuer AND " +
                  orderDocument + ")");
    EXPECT_EQ(Text(1663),
              "(SELECT tb_customers.name FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
              "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_gdns.basic_document_data )");
    EXPECT_EQ(
        Text(1685),
        "(SELECT " + Text(2550) +
            " FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
            "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_gdns.basic_document_data )");
    EXPECT_EQ(Text(1772), "(SELECT " + Text(30) +
                              "  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 86 AND "
                              "tb_objectshistory.objid = tb_fiscalreceipts.id )");

    // Changing one word in the net field's text must give the tax field's text, which proves that
    // the two differ nowhere else. Only the first match is replaced, and the lengths 8 and 11 are
    // those of the words searched for. If a word is absent, find returns npos and replace throws,
    // so the test cannot pass by accident.
    std::string taxAmount = Text(1615);
    taxAmount.replace(taxAmount.find("NETVALUE"), 8, "TAXAMOUNT");
    EXPECT_EQ(Text(1616), taxAmount);
    std::string invoiceGdn = Text(524);
    invoiceGdn.replace(invoiceGdn.find("tb_receipts"), 11, "tb_regularinvoices");
    EXPECT_EQ(Text(306), invoiceGdn);
}

TEST_F(GxFieldsArrayTest, InterestIsAskedForWithTheRateInPercent)
{
    // The rate is stored as a fraction and multiplied by 100, so 0.08 is passed as 8; ROUND to 6
    // places drops the binary noise of the product. Adding 86400 seconds starts the period on the
    // day after the maturity. The comparison is exact, including the spaces.
    EXPECT_EQ(Text(1322),
              "CALCULATEINTEREST(tb_interestnoterecords.amount, ROUND(100 * (CASE " + Text(1324) +
                  " WHEN 1 THEN " + Text(1323) +
                  " ELSE tb_interestnoterecords.interest_rate END), "
                  "6),tb_interestnoterecords.payment_maturity+86400, tb_interestnoterecords.payment_date) ");
}

TEST_F(GxFieldsArrayTest, NestedTextsAreComposedWhole)
{
    // A reference is replaced by the whole text of its field, so lengths multiply through the
    // levels of nesting. The lower bounds would catch texts that were cut short, and a brace left
    // in a text would mean a reference that was not resolved.
    std::size_t longest = 0;
    for (std::uint32_t id = 0; id <= 4096; ++id) {
        longest = std::max(longest, Text(id).size());
        EXPECT_EQ(Text(id).find('{'), std::string::npos) << id;
    }
    EXPECT_GT(longest, 300000u);
    EXPECT_GT(Text(854).size(), 100000u);
    EXPECT_NE(Text(854).find(Text(847)), std::string::npos);
    EXPECT_NE(Text(854).find(Text(848)), std::string::npos);
}

// A composed field holds a copy of the texts as they were when it was registered. Replacing 490
// therefore does not reach 497; a replacement meant to show up in dependent fields has to be made
// before they are composed.
TEST_F(GxFieldsArrayTest, ALaterRegistrationLeavesEarlierCopiesAlone)
{
    const std::string before = Text(497);
    FFields.SetField(490, "tb_products.replaced");
    EXPECT_EQ(Text(490), "tb_products.replaced");
    EXPECT_EQ(Text(497), before);
    EXPECT_EQ(Text(497).find("tb_products.replaced"), std::string::npos);
}

} // namespace
