// The SQL names that statements get from the data model's classes, against the installed catalogs.
#include "server/business/sqlnames/SqlNames.h"
#include "server/catalog/registries/GxServerDatabase.h"
#include "server/catalog/tables/BusinessTypeTables.h"
#include "shared/datamodel/dictionaries/DesignerImage.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptData.h"
#include "shared/datamodel/parties/CustomersDirItem.h"
#include "shared/datamodel/paymentdocs/PaymentDocument.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/datamodel/warehouse/InventoryDocument.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/schema/CoreSchemaTables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Gxdataspace;
using namespace Gxserver;

// Names stay empty until the catalogs are installed, so this must run before any test body; the
// tests themselves only read the catalogs.
class SqlNames : public ::testing::Test
{
protected:
    // The first test installs the catalogs; they stay for the process.
    static void SetUpTestSuite() { Gxserverdatabase::InstallBusinessCatalogs(); }
};

// The names are looked up while the table of cases is built, which is after the suite's set-up has
// filled the catalogs.
TEST_F(SqlNames, ClassesAndNamesGiveTheCatalogsTablesAndColumns)
{
    const struct
    {
        // A string of its own, because Column and Table return references while BareColumn returns
        // a value; the copy serves both.
        std::string name;
        const char* expected;
    } cases[] = {
        {Column<TStockItemEvent, "stock_item">(), "tb_stockitemevents.stock_item"},
        {Column<TStockItemEvent, "id">(), "tb_stockitemevents.id"},
        {Column<TProduct, "fiscal_name">(), "tb_products.fiscal_name"},
        {Column<TFiscalReceiptData, "invoice_object_type">(), "tb_fiscalreceiptdata.invoice_object_type"},
        {BareColumn<TDesignerImage, "filename">(), "filename"},
        {BareColumn<TDesignerImage, "id">(), "id"},
        // A business column of the framework's users table.
        {BareColumn<TSystemUser, "custom_settings_scope">(), "custom_settings_scope"},
        {Table<TCustomersDirItem>(), "tb_customersdiritems"},
        {Table<TStockItemEvent>(), "tb_stockitemevents"},
        {Table(Kvschema::Core::Settings), "tb_settings"},
        {Column(Kvschema::Core::Objects, "objtype"), "tb_objects.objtype"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.name, c.expected);
    }
}

TEST_F(SqlNames, TheIdColumnIsEachBusinessTablesFirstAndUnknownIdsNameNothing)
{
    for (const Kvschema::TTypeTable& table : Gxserverdatabase::BusinessTypeTables()) {
        SCOPED_TRACE(table.Table);
        // Table<Object>() passes the class's TypeId as a table id, so a business table whose two
        // ids differed would get a wrong or an empty name.
        EXPECT_EQ(table.TypeId, table.TableId);
        EXPECT_EQ(FieldById(Fieldnames::IdColumnOf(table.TableId)), std::string(table.Table) + ".id");
    }
    // The framework's users table is not among the business tables, so it gives 0 although
    // business columns were added to it.
    EXPECT_EQ(Fieldnames::IdColumnOf(Kvschema::Core::Users.TableId), 0u);
    // 0 is the answer for a missing id column, so as a field id it must name nothing.
    EXPECT_EQ(FieldById(0), "");
    EXPECT_EQ(TableById(4095), "");
}

// Computed fields and the list columns no catalog holds go by name; the lists' id column of a document
// level without a table comes just before the level's link column.
TEST_F(SqlNames, ComputedFieldsListColumnsAndLevelIdsByName)
{
    // The numbers are written out so that a shifted id fails here; comparing names alone would not
    // show it.
    EXPECT_EQ(ComputedFieldId<"customer_vat_number">(), 2550u);
    EXPECT_EQ(FieldById(ComputedFieldId<"customer_vat_number">()), "FILTERVATNUMBER(tb_customers.nip)");
    // rfind with start 0 can match only at the beginning, so a result of 0 means the SQL starts
    // with this text.
    EXPECT_EQ(FieldById(ComputedFieldId<"product_stock_item">()).rfind("(CASE EXISTS", 0), 0u);
    EXPECT_EQ(ListColumnId<"BASICINVOICE_PAID_AMOUNT">(), 2709u);
    EXPECT_EQ(ListColumnId<"CUSTOMER_RELATION">(), 2549u);
    EXPECT_EQ(ListColumnId<"OBJECTSHISTORY_LAST_CHANGE">(), 30u);
    // A list column has an id but no SQL, so its name cannot go into a statement.
    EXPECT_EQ(FieldById(ListColumnId<"BASICINVOICE_PAID_AMOUNT">()), "");
    // The extra brackets keep the comma of the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((ColumnId<TBasicInvoice, "id">()), 2701u);
    EXPECT_EQ((ColumnId<TPaymentDocument, "id">()), 791u);
    EXPECT_EQ((ColumnId<TInventoryDocument, "id">()), 1591u);
    // With the id at 2701 the link column is 2702.
    EXPECT_EQ((ColumnId<TBasicInvoice, "id">()) + 1, (ColumnId<TBasicInvoice, "basic_invoice_data">()));
}

} // namespace
