// The supplier operations over the selected products: what each needs and asks, and how each
// changes one product's suppliers, stored and new assignments alike.
#include "client/dictionaries/rules/SupplierAssignments.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <gtest/gtest.h>

#include <vector>

namespace SupplierAssignmentsTesting {
namespace {

using namespace Clientdictionaries;
using Gxdataspace::TProductToSupplierAssignmentsList;

// A product's suppliers: stored ones (ids 1, 2, ...) and ones added while editing (no id).
struct TSupplierRow
{
    std::uint32_t supplier;
    bool stored;
};

void Fill(TProductToSupplierAssignmentsList& list, const std::vector<TSupplierRow>& rows)
{
    std::uint32_t id = 0;
    for (const TSupplierRow& row : rows) {
        Gxdataspace::TProductToSupplierAssignment& assignment = *list.AddNew();
        assignment.Prop<"supplier">().SetValue(row.supplier);
        if (row.stored) {
            assignment.SetId(++id);
        } else {
            assignment.SetInserted(true);
        }
    }
}

// The suppliers of the rows left, "-" after a supplier whose row is flagged deleted, "+" after a
// new one.
std::string Shown(const TProductToSupplierAssignmentsList& list)
{
    std::string text;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const Gxdataspace::TProductToSupplierAssignment& assignment = *list.GetItem(i);
        text += std::to_string(assignment.Prop<"supplier">().GetValue());
        text += assignment.IsDeleted() ? "-" : assignment.IsInserted() ? "+" : "";
        text += ' ';
    }
    return text;
}

// The lists make their items through the data model's factory.
class SupplierAssignments : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

TEST_F(SupplierAssignments, TheRemovalOfAllNeedsNoSupplierAndOnlyTheRemovalsAsk)
{
    EXPECT_FALSE(SupplierOperationValid(TSupplierOperation::Create, 0));
    EXPECT_TRUE(SupplierOperationValid(TSupplierOperation::Create, 4));
    EXPECT_FALSE(SupplierOperationValid(TSupplierOperation::RemoveSupplier, 0));
    EXPECT_TRUE(SupplierOperationValid(TSupplierOperation::RemoveSupplier, 4));
    EXPECT_TRUE(SupplierOperationValid(TSupplierOperation::RemoveAll, 0));
    EXPECT_FALSE(SupplierOperationAsks(TSupplierOperation::Create));
    EXPECT_TRUE(SupplierOperationAsks(TSupplierOperation::RemoveSupplier));
    EXPECT_TRUE(SupplierOperationAsks(TSupplierOperation::RemoveAll));
}

TEST_F(SupplierAssignments, EachOperationChangesTheProductsSuppliers)
{
    const struct
    {
        std::vector<TSupplierRow> before;
        TSupplierOperation operation;
        std::uint32_t supplier;
        std::string after;
    } cases[] = {
        {{}, TSupplierOperation::Create, 4, "4+ "},
        {{{7, true}}, TSupplierOperation::Create, 4, "7 4+ "},
        // A supplier the product has already gets no second assignment.
        {{{4, true}}, TSupplierOperation::Create, 4, "4 "},
        {{{4, false}}, TSupplierOperation::Create, 4, "4+ "},
        {{{7, true}, {4, true}, {4, false}}, TSupplierOperation::RemoveSupplier, 4, "7 4- "},
        {{{7, true}}, TSupplierOperation::RemoveSupplier, 4, "7 "},
        {{{7, true}, {4, false}, {9, true}}, TSupplierOperation::RemoveAll, 0, "7- 9- "},
        {{}, TSupplierOperation::RemoveAll, 0, ""},
    };
    for (const auto& check : cases) {
        TProductToSupplierAssignmentsList list;
        Fill(list, check.before);
        ApplySupplierOperation(list, check.operation, check.supplier);
        EXPECT_EQ(Shown(list), check.after) << static_cast<int>(check.operation) << " " << check.supplier;
    }
}

TEST_F(SupplierAssignments, ADeletedAssignmentIsNoSupplierAndIsNotAddedTwiceAfterADeletion)
{
    TProductToSupplierAssignmentsList list;
    Fill(list, {{4, true}});
    EXPECT_TRUE(SuppliesProduct(list, 4));
    EXPECT_FALSE(SuppliesProduct(list, 5));
    list.GetItem(0)->SetDeleted(true);
    EXPECT_FALSE(SuppliesProduct(list, 4));
    ApplySupplierOperation(list, TSupplierOperation::Create, 4);
    EXPECT_EQ(Shown(list), "4- 4+ ");
}

} // namespace
} // namespace SupplierAssignmentsTesting
