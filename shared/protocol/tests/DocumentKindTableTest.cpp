/*
 * Checks the table of document kinds: codes run from 1 to LastDocumentKind, a row's place follows
 * from its code, and no row leaves a query, a backup file or a trait unstated. The tests reach the
 * rows both through the lookup by code and through the array itself, so that the two ways are held
 * to one answer. The Stated flags matter throughout: they tell a deliberate none or no from a cell
 * that was left out. No test changes shared data, so they run in any order.
 */
#include "shared/protocol/DocumentKindTable.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>

namespace {

using namespace Protocol;

TEST(DocumentKindTableTest, EveryKindHasACompleteRowInOrder)
{
    std::set<std::string_view> names;
    for (std::uint32_t code = 1; code <= Code(LastDocumentKind); ++code) {
        const TDocumentKindRow* row = DocumentKindRowOf(code);
        // Asserted, because the lines below dereference the row. The EXPECT checks let the loop go
        // on, so one run lists the gaps of all rows.
        ASSERT_NE(row, nullptr) << "document kind " << code << " has no row";
        ASSERT_EQ(Code(row->Kind), code);
        // Compares addresses: the lookup must return the table's own element, code 1 giving
        // DocumentKindRows[0] and code 5 DocumentKindRows[4].
        EXPECT_EQ(&DocumentKindRows[code - 1], row) << row->Name << ": rows in the kinds' order";
        EXPECT_FALSE(row->Name.empty()) << "document kind " << code << ": its name";
        EXPECT_NE(row->TypeId, 0u) << row->Name << ": its type id";
        EXPECT_TRUE(row->ExportQuery.Stated) << row->Name << ": its export query";
        EXPECT_TRUE(row->BackupFile.Stated) << row->Name << ": its backup file";
        EXPECT_TRUE(row->ListQuery.Stated) << row->Name << ": its list query";
        // Cell is a pointer to member, so a trait added to KindTraitCells is checked here without
        // a change to the test.
        for (const TKindTraitCell& trait : KindTraitCells)
            EXPECT_TRUE((row->Traits.*trait.Cell).Stated) << row->Name << ": its trait " << trait.Name;
        // The same address again: Traits must refer to the row's own traits, not to a copy.
        EXPECT_EQ(&Traits(code), &row->Traits);
        EXPECT_TRUE(names.insert(row->Name).second) << row->Name << ": named twice";
    }
    // The loop stops at the last code, so only the size shows a surplus row behind it.
    EXPECT_EQ(std::size(DocumentKindRows), Code(LastDocumentKind)) << "a row of no kind";
}

// The kinds of one class share its backup container.
TEST(DocumentKindTableTest, KindsOfOneClassStateOneBackup)
{
    for (const TDocumentKindRow& row : DocumentKindRows)
        for (const TDocumentKindRow& other : DocumentKindRows)
            if (other.TypeId == row.TypeId) {
                EXPECT_EQ(other.BackupFile.FileName, row.BackupFile.FileName) << row.Name << ", " << other.Name;
                EXPECT_EQ(other.BackupFile.Since, row.BackupFile.Since) << row.Name << ", " << other.Name;
            }
    EXPECT_TRUE(NoBackup.Stated);
    EXPECT_EQ(DocumentKindRowOf(Code(TDocumentKind::Stocktaking))->BackupFile.FileName, "");
}

TEST(DocumentKindTableTest, NoKindHasNoRow)
{
    EXPECT_EQ(DocumentKindRowOf(0), nullptr) << "0 is any kind";
    // The first code past the end, where a bound wrong by one would read beyond the table.
    EXPECT_EQ(DocumentKindRowOf(Code(LastDocumentKind) + 1), nullptr);
    EXPECT_EQ(DocumentKindName(0), "");
    EXPECT_EQ(DocumentKindName(Code(TDocumentKind::AccountingNote)), "AccountingNote");
}

TEST(DocumentKindTableTest, AnUnstatedQueryIsToldFromNone)
{
    // Value-initialized, as a cell is when its row leaves it out.
    constexpr TKindQuery unstated{};
    EXPECT_FALSE(unstated.Stated);
    EXPECT_TRUE(NoExportQuery.Stated);
    EXPECT_FALSE(NoExportQuery.Query.has_value());
    EXPECT_TRUE(NoListQuery.Stated);
    EXPECT_EQ(DocumentKindRowOf(Code(TDocumentKind::Stocktaking))->ExportQuery.Query, std::nullopt);
    EXPECT_EQ(DocumentKindRowOf(Code(TDocumentKind::Demand))->ListQuery.Query, std::nullopt)
        << "listed with the reminders";
}

// A trait a row leaves out stays unstated and answers false; a stated no is told from it.
TEST(DocumentKindTableTest, AnUnstatedTraitIsToldFromNo)
{
    TKindTraits traits{};
    traits.SplitPayment = true;
    // False is also what an unset trait answers, so after this assignment only Stated tells the
    // two apart.
    traits.Simplified = false;
    EXPECT_TRUE(traits.SplitPayment.Stated);
    EXPECT_TRUE(traits.SplitPayment);
    EXPECT_TRUE(traits.Simplified.Stated);
    EXPECT_FALSE(traits.Simplified);
    EXPECT_FALSE(traits.Oss.Stated);
    EXPECT_FALSE(traits.Oss);
    // Code 0 has no row, yet Traits still returns an object to read, with the trait unstated.
    EXPECT_FALSE(Traits(0).Invoice.Stated) << "0 is any kind";
}

// With as many cells as traits (checked where they are declared), each trait has its one cell.
TEST(DocumentKindTableTest, EveryTraitHasOneCellOfItsOwn)
{
    // Distinct cells in the same number as the traits leave no trait out: three different cells
    // for three traits must cover all three.
    for (const TKindTraitCell& trait : KindTraitCells)
        for (const TKindTraitCell& other : KindTraitCells)
            if (&other != &trait) {
                EXPECT_NE(other.Name, trait.Name);
                EXPECT_NE(other.Cell, trait.Cell) << trait.Name << ", " << other.Name;
            }
}

} // namespace
