// Invoice cycles over stand-in template classes: the kind guard, the template of each kind, dropping
// the templates' legacy marks, and taking out incomplete customer assignments.

#include "shared/datamodel/cycles/InvoiceCycle.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"

#include <gtest/gtest.h>

namespace {

using namespace Gxdataspace;

// A template document of one class, told apart by its type id.
template <std::uint16_t Type> class TTemplateInvoice : public TBasicInvoice
{
public:
    TTemplateInvoice(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn) : TBasicInvoice(owner, linkColumn)
    {
        // Set in the body, once the base is built, so that GetTypeId tells the three
        // instantiations apart.
        m_typeId = Type;
    }
    // The empty date; no cycle test reads a due date.
    Velmocommons::TDateTime GetPaymentDueDate() const override { return 0.0; }
};

// The three ids must differ, since the tests recognise a template by its type id alone.
constexpr std::uint16_t RegularType = 28;
constexpr std::uint16_t ReceiptType = 32;
constexpr std::uint16_t MarginType = 35;

using TTestCycle =
    TInvoiceCycleOf<TTemplateInvoice<RegularType>, TTemplateInvoice<MarginType>, TTemplateInvoice<ReceiptType>>;

class InvoiceCycleTest : public ::testing::Test
{
protected:
    // Runs once, before the first fixture object exists, so the cycle member is built with the
    // data model already registered.
    static void SetUpTestSuite() { RegisterDataModel(); }

    // Adds one customer row to the cycle's list, which owns it; the returned reference lets a test
    // change the row further.
    TCustomerToCycleAssignment& Assign(std::uint32_t id, const char* name, const char* address, bool saved)
    {
        TCustomerToCycleAssignment& assignment = *cycle.GetAssignments()->AddNew();
        // An unsaved row carries the inserted mark. RemoveIncompleteAssignments goes by it:
        // inserted rows leave the list, saved ones are only marked deleted.
        assignment.SetInserted(!saved);
        assignment.Prop<"customer">().SetValue(id);
        assignment.GetCustomer()->Prop<"name">().SetValue(name);
        assignment.GetCustomer()->Prop<"address">().SetValue(address);
        return assignment;
    }

    // A full cycle without an owner, new for each test, so no kind or row carries over.
    TTestCycle cycle;
};

// Pins the order and link columns of the four sub-objects, then the customer that an assignment
// brings along.
TEST_F(InvoiceCycleTest, Parts)
{
    EXPECT_EQ(cycle.GetTypeId(), 69);
    ASSERT_EQ(cycle.GetSubObjectCount(), 4);
    // Pairs of type id and link column in sub-object order: the three templates, then the
    // customers' list (type 70), which AttachParts makes last.
    const std::uint16_t expected[][2] = {{RegularType, 1423}, {MarginType, 1424}, {ReceiptType, 1425}, {70, 1443}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cycle.GetSubObject(i)->GetTypeId(), expected[i][0]);
        EXPECT_EQ(cycle.GetSubObject(i)->GetLinkColumn(), expected[i][1]);
    }
    TCustomerToCycleAssignment& assignment = *cycle.GetAssignments()->AddNew();
    ASSERT_NE(assignment.GetCustomer(), nullptr);
    EXPECT_TRUE(assignment.GetCustomer()->IsReferential());
    EXPECT_EQ(assignment.GetCustomer()->GetLinkColumn(), 1442);
    // The third argument makes the assignment light, so it gets no customer object.
    const TCustomerToCycleAssignment light(nullptr, 0, true);
    EXPECT_EQ(light.GetCustomer(), nullptr);
}

TEST_F(InvoiceCycleTest, KindPicksTheTemplate)
{
    auto& kind = cycle.Prop<"document_type">();
    // A new cycle starts at 0, a kind the guard accepts but which picks no template.
    EXPECT_EQ(kind.GetValue(), 0u);
    EXPECT_EQ(cycle.GetTemplate(), nullptr);
    // What is written, what the guard leaves, and the template that follows. Writing 5, for
    // instance, stores 1, so the regular template is picked, just as for a plain 1.
    const struct
    {
        std::uint32_t proposed, stored;
        std::uint16_t templateType;
    } cases[] = {{1, 1, RegularType}, {2, 2, RegularType}, {6, 6, RegularType}, {7, 7, ReceiptType},
                 {9, 9, MarginType},  {5, 1, RegularType}, {3, 1, RegularType}, {25, 1, RegularType}};
    for (const auto& c : cases) {
        kind.SetValue(c.proposed);
        EXPECT_EQ(kind.GetValue(), c.stored) << c.proposed;
        ASSERT_NE(cycle.GetTemplate(), nullptr) << c.proposed;
        EXPECT_EQ(cycle.GetTemplate()->GetTypeId(), c.templateType) << c.proposed;
    }
    // Going back to 0 after a real kind must store 0 and not the fallback 1, or the cycle could
    // never return to having no kind chosen.
    kind.SetValue(0);
    EXPECT_EQ(cycle.GetTemplate(), nullptr);
}

TEST_F(InvoiceCycleTest, LightCycleHasNoParts)
{
    TTestCycle light(nullptr, 0, true);
    EXPECT_EQ(light.GetSubObjectCount(), 0);
    EXPECT_EQ(light.GetAssignments(), nullptr);
    // One kind for each template class: even a valid kind gives null when no templates were built.
    for (const std::uint32_t kind : {1u, 7u, 9u}) {
        light.Prop<"document_type">().SetValue(kind);
        EXPECT_EQ(light.GetTemplate(), nullptr);
    }
    // The kind guard works without parts too: 4 is no cycle kind and becomes 1.
    light.Prop<"document_type">().SetValue(4);
    EXPECT_EQ(light.Prop<"document_type">().GetValue(), 1u);
    // Nothing to compare here; the call must simply cope with three null templates.
    light.DropTemplatesLegacyMarks();
}

TEST_F(InvoiceCycleTest, DropTemplatesLegacyMarks)
{
    // Stops at 3 because sub-object 3 is the customers' list, on which the reference cast would
    // throw.
    for (int i = 0; i < 3; ++i) {
        auto& invoice = dynamic_cast<TBasicInvoice&>(*cycle.GetSubObject(i));
        invoice.InvoiceData<"legacy_procedures">().SetValue(true);
        invoice.InvoiceData<"procedures">().SetValue(0x41);
        // The margin template (index 1) gets groups without the legacy mark, so its 0x3 must
        // survive while the other two fall to 0.
        invoice.InvoiceData<"legacy_product_groups">().SetValue(i != 1);
        invoice.InvoiceData<"product_groups">().SetValue(0x3);
    }
    cycle.DropTemplatesLegacyMarks();
    for (int i = 0; i < 3; ++i) {
        const auto& invoice = dynamic_cast<const TBasicInvoice&>(*cycle.GetSubObject(i));
        EXPECT_FALSE(invoice.InvoiceData<"legacy_procedures">().GetValue());
        EXPECT_EQ(invoice.InvoiceData<"procedures">().GetValue(), 0u);
        EXPECT_FALSE(invoice.InvoiceData<"legacy_product_groups">().GetValue());
        // Groups entered from the rows stay.
        EXPECT_EQ(invoice.InvoiceData<"product_groups">().GetValue(), i == 1 ? 0x3u : 0u);
    }
}

// Mixes complete and incomplete rows, saved and unsaved, to show which leave the list, which are
// marked deleted and when the call reports a change.
TEST_F(InvoiceCycleTest, RemoveIncompleteAssignments)
{
    TCustomerToCycleAssignmentsList& assignments = *cycle.GetAssignments();
    // An empty list has nothing to take out, so the answer is false.
    EXPECT_FALSE(assignments.RemoveIncompleteAssignments());
    // Rows 1, 4 and 8 are complete. The others each lack something: a blank name (2), an empty
    // address (3), the customer id (0), an address of white space only (6), or both texts (7).
    Assign(1, "Alfa", "ul. Polna 1", true);
    Assign(2, "  ", "ul. Polna 2", false);
    Assign(3, "Gamma", "", true);
    Assign(4, "Delta", "ul. Polna 4", false);
    Assign(0, "Epsilon", "ul. Polna 5", false);
    Assign(6, "Zeta", " \t", false);
    // Incomplete but already marked deleted: it stays in the list as it is.
    Assign(7, "", "", true).SetDeleted(true);
    EXPECT_FALSE(Assign(8, "Eta", "ul. Polna 8", true).IsDeleted());

    // True because rows 2, 0 and 6 leave the list and row 3 becomes deleted; five of the eight
    // rows remain.
    EXPECT_TRUE(assignments.RemoveIncompleteAssignments());
    // Never saved: gone; saved: marked deleted so that saving deletes them.
    std::vector<std::uint32_t> left, deleted;
    for (int i = 0; i < assignments.GetItemCount(); ++i) {
        const TCustomerToCycleAssignment& assignment = *assignments.GetItem(i);
        (assignment.IsDeleted() ? deleted : left).push_back(assignment.Prop<"customer">().GetValue());
    }
    EXPECT_EQ(left, (std::vector<std::uint32_t>{1, 4, 8}));
    EXPECT_EQ(deleted, (std::vector<std::uint32_t>{3, 7}));
    // A second run finds only complete or already deleted rows, so it changes nothing and answers
    // false.
    EXPECT_FALSE(assignments.RemoveIncompleteAssignments());
}

} // namespace
