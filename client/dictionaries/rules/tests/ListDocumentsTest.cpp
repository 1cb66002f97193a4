// The documents the customers and products lists start: the commands' enabling by window, selection
// and department right, each row's factory making a document of the row's type and kind for the
// party or with the products, and the supply's questions.
#include "client/dictionaries/rules/ListDocuments.h"

#include "testsupport/client/FactoryFixture.h"

#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/StockManagingDocument.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ListDocumentsTesting {
namespace {

using namespace Clientdictionaries;
using Clientcommons::TDepartment;

// The defaults describe an ordinary user with write access: actions 2 may start documents, while 1
// only reads. Privileges 1 makes an administrator, whose department mask may then be 0.
Clientcommons::TSessionUser UserOf(std::int32_t departments, std::int32_t actions = 2, std::int32_t privileges = 0)
{
    Clientcommons::TSessionUser user;
    user.Privileges = privileges;
    user.Actions = actions;
    user.Departments = departments;
    return user;
}

// The rows change one condition at a time from an enabled command, so a failing row points to the
// condition that broke.
TEST(ListDocuments, ACommandNeedsItsWindowTheSelectionAndTheDepartmentsWriteAccess)
{
    // ListDocumentOf returns a null pointer for an unknown action, so dereferencing it relies on
    // both names being in the customers' list.
    const TListDocument& invoice = *ListDocumentOf(CustomerListDocuments(), "ANewVAT");
    const TListDocument& reminder = *ListDocumentOf(CustomerListDocuments(), "ANewReminder");
    const std::int32_t invoicing = static_cast<std::int32_t>(TDepartment::Invoicing);
    // The flag several lifts the limit of one selected row but not the need for a selection: two
    // rows are enabled only with it, and none stays disabled even with it. An absent user enables
    // nothing.
    const struct
    {
        const TListDocument& document;
        bool window;
        int selected;
        bool several;
        std::optional<Clientcommons::TSessionUser> user;
        bool enabled;
    } cases[] = {
        {invoice, true, 1, false, UserOf(invoicing), true},
        {invoice, false, 1, false, UserOf(invoicing), false},
        {invoice, true, 0, false, UserOf(invoicing), false},
        {invoice, true, 2, false, UserOf(invoicing), false},
        {invoice, true, 2, true, UserOf(invoicing), true},
        {invoice, true, 0, true, UserOf(invoicing), false},
        // Read-only rights start nothing.
        {invoice, true, 1, false, UserOf(invoicing, 1), false},
        {invoice, true, 1, false, std::nullopt, false},
        // Invoicing rights do not reach the vindication documents; an administrator has all.
        {reminder, true, 1, false, UserOf(invoicing), false},
        {reminder, true, 1, false, UserOf(static_cast<std::int32_t>(TDepartment::Vindication)), true},
        {reminder, true, 1, false, UserOf(0, 0, 1), true},
    };
    for (const auto& check : cases) {
        EXPECT_EQ(ListDocumentEnabled(check.document, check.window, check.selected, check.several, check.user),
                  check.enabled)
            << check.document.action << " window " << check.window << " selected " << check.selected;
    }
}

TEST(ListDocuments, EachListOffersItsActionsOnceWithItsOwnKinds)
{
    std::set<std::string> customers;
    for (const TListDocument& document : CustomerListDocuments()) {
        // insert reports false in second when the action is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(customers.insert(std::string(document.action)).second) << document.action;
    }
    // The exact count makes a command added to or removed from the list fail here until the number
    // is changed with it.
    EXPECT_EQ(customers.size(), 21u);
    EXPECT_FALSE(customers.contains("ANewFiscalReceipt"));
    std::set<std::string> products;
    for (const TListDocument& document : ProductListDocuments()) {
        EXPECT_TRUE(products.insert(std::string(document.action)).second) << document.action;
    }
    EXPECT_EQ(products.size(), 14u);
    // Products start no document that has no rows of products.
    for (const char* partyOnly : {"ANewCrt", "ANewKP", "ANewKW", "ANewRemittance", "ANewReminder", "ANewDemand",
                                  "ANewInterestNote", "ANewAccountingNote"}) {
        EXPECT_FALSE(products.contains(partyOnly)) << partyOnly;
    }
    // An unknown action is answered with null rather than with some default document.
    EXPECT_EQ(ListDocumentOf(ProductListDocuments(), "ANewSomething"), nullptr);
}

// Gives the factories one customer and one product to work on. The editor stands in for the
// document window: its inspect callback sees the object being edited, and savedId is the id
// reported as saved.
class ListDocumentFactories : public CommonsTest::FactoryFixture
{
protected:
    void SetUp() override
    {
        customer.SetId(31);
        customer.Prop<"name">().SetValue("Hurtownia Żuraw");
        Gxdataspace::TProduct& product = *products.AddNew();
        product.SetId(5);
        product.Prop<"name">().SetValue("Śruba M8");
        product.Prop<"tax_rate">().SetValue(23.0);
        // 77 is what StartListDocument must hand back, which shows that the id travels from the
        // editor to the caller.
        editor.savedId = 77;
        editor.correctedType = 1;
    }
    Gxdataspace::TCustomer customer;
    Gxdataspace::TProductsList products;
};

// Runs the whole customers' list, so a newly added command is checked without a change to this
// test.
TEST_F(ListDocumentFactories, EveryCustomerCommandMakesADocumentOfItsTypeAndKind)
{
    for (const TListDocument& document : CustomerListDocuments()) {
        SCOPED_TRACE(std::string(document.action));
        // The counter proves that the window opened exactly once; without it the test would pass
        // even if the callback with its checks never ran.
        int edited = 0;
        editor.inspect = [&](Datacore::TBasicDataObject& object) {
            ++edited;
            EXPECT_EQ(object.GetTypeId(), document.typeId);
            const auto* made = dynamic_cast<const Gxdataspace::TBasicDocument*>(&object);
            // A failed ASSERT inside the lambda leaves just the lambda, so it protects the
            // dereference below while StartListDocument goes on.
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->Header<"document_type">().GetValue(), document.kind);
            // A payment document names its party in its own lines.
            if (document.factory != Clientcommons::TDocumentFactory::PaymentDocument) {
                ASSERT_NE(made->GetRecipient(), nullptr);
                EXPECT_EQ(made->GetRecipient()->Prop<"name">().GetValue(), "Hurtownia Żuraw");
            }
        };
        EXPECT_EQ(StartListDocument(document, &customer, nullptr, Context()), 77u);
        EXPECT_EQ(edited, 1);
    }
}

// No customer is passed, so the rows have to come from the products alone.
TEST_F(ListDocumentFactories, AProductCommandPutsOneRowPerProductIntoStockDocuments)
{
    for (const char* action : {"ANewGDN", "ANewGRN", "ANewOrder", "ANewSupply"}) {
        SCOPED_TRACE(action);
        const TListDocument& document = *ListDocumentOf(ProductListDocuments(), action);
        // -1 cannot be a row count, so a callback that is not reached, or that stops at an ASSERT,
        // fails the comparison below.
        int rows = -1;
        editor.inspect = [&](Datacore::TBasicDataObject& object) {
            const auto* made = dynamic_cast<const Gxdataspace::TStockManagingDocument*>(&object);
            ASSERT_NE(made, nullptr);
            ASSERT_NE(made->GetRecords(), nullptr);
            rows = made->GetRecords()->GetItemCount();
        };
        EXPECT_EQ(StartListDocument(document, nullptr, &products, Context()), 77u);
        EXPECT_EQ(rows, 1);
    }
}

TEST_F(ListDocumentFactories, ACancelledWindowGivesNoId)
{
    // Replaces the 77 of SetUp with 0, as if the window had been closed without saving.
    editor.savedId = 0;
    EXPECT_EQ(StartListDocument(*ListDocumentOf(CustomerListDocuments(), "ANewKW"), &customer, nullptr, Context()), 0u);
    // Tells a cancelled window from one that was not opened: both give 0, but here the editor has
    // recorded one mode.
    EXPECT_EQ(editor.modes.size(), 1u);
}

TEST(ListDocuments, ASupplyAsksForAPartyNotMarkedSupplierAndForProductsOutOfTheStock)
{
    // The prompt goes away when the bit of value 2 is set, as in 2 and 3; the bit of value 1 makes
    // no difference.
    EXPECT_TRUE(SupplyNeedsSupplierPrompt(0));
    EXPECT_TRUE(SupplyNeedsSupplierPrompt(1));
    EXPECT_FALSE(SupplyNeedsSupplierPrompt(2));
    EXPECT_FALSE(SupplyNeedsSupplierPrompt(3));
    using TItems = std::vector<std::optional<std::uint32_t>>;
    // A single 0 among the items is enough to ask, as in {4, 0}. An absent value does not count as
    // 0, so items without one ask nothing, and neither does an empty list.
    const std::pair<TItems, bool> cases[] = {
        {{4, 9}, false}, {{4, 0}, true}, {{0}, true}, {{std::nullopt, std::nullopt}, false}, {{}, false},
    };
    for (const auto& [items, asks] : cases) {
        EXPECT_EQ(SupplyNeedsInventoryPrompt(items), asks) << items.size();
    }
}

} // namespace
} // namespace ListDocumentsTesting
