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
        ASSERT_NE(row, nullptr) << "document kind " << code << " has no row";
        ASSERT_EQ(Code(row->Kind), code);
        EXPECT_EQ(&DocumentKindRows[code - 1], row) << row->Name << ": rows in the kinds' order";
        EXPECT_FALSE(row->Name.empty()) << "document kind " << code << ": its name";
        EXPECT_NE(row->TypeId, 0u) << row->Name << ": its type id";
        EXPECT_TRUE(row->ExportQuery.Stated) << row->Name << ": its export query";
        EXPECT_TRUE(row->BackupFile.Stated) << row->Name << ": its backup file";
        EXPECT_TRUE(names.insert(row->Name).second) << row->Name << ": named twice";
    }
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
    EXPECT_EQ(DocumentKindRowOf(Code(LastDocumentKind) + 1), nullptr);
    EXPECT_EQ(DocumentKindName(0), "");
    EXPECT_EQ(DocumentKindName(Code(TDocumentKind::AccountingNote)), "AccountingNote");
}

TEST(DocumentKindTableTest, AnUnstatedQueryIsToldFromNone)
{
    constexpr TKindQuery unstated{};
    EXPECT_FALSE(unstated.Stated);
    EXPECT_TRUE(NoExportQuery.Stated);
    EXPECT_FALSE(NoExportQuery.Query.has_value());
    EXPECT_EQ(DocumentKindRowOf(Code(TDocumentKind::Stocktaking))->ExportQuery.Query, std::nullopt);
}

} // namespace
