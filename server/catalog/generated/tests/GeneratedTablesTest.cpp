// The catalog's tables against its rules: business tables with ids and names of their own, the
// computed and link registrations by kind, 443 caption keys; ids unique and in range, every
// reference to an earlier registration.
#include "server/catalog/generated/ComputedFields.h"
#include "server/catalog/generated/LinkFields.h"
#include "server/catalog/tables/BusinessTypeTables.h"
#include "shared/fieldnames/CaptionKeys.h"

#include "shared/schema/CoreSchemaTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

using namespace Gxserverdatabase;
using namespace Fieldnames;

namespace {

std::set<std::uint32_t> CoreFieldIds()
{
    std::set<std::uint32_t> ids{30};
    for (const Kvschema::TTypeTable& table : Kvschema::Core::Tables) {
        for (const Kvschema::TColumnDef& column : table.Columns) {
            ids.insert(column.Id);
        }
    }
    return ids;
}

std::vector<std::uint32_t> References(std::string_view pattern)
{
    std::vector<std::uint32_t> ids;
    const std::string text(pattern);
    const std::regex reference(R"(\{(\d+)\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), reference); it != std::sregex_iterator(); ++it) {
        ids.push_back(static_cast<std::uint32_t>(std::stoul((*it)[1].str())));
    }
    return ids;
}

bool IsAlias(std::string_view pattern)
{
    return std::regex_match(std::string(pattern), std::regex(R"(\{\d+\})"));
}

TEST(GeneratedTablesTest, BusinessTablesWithIdsAndNamesOfTheirOwn)
{
    std::set<std::uint32_t> ids;
    std::set<std::string_view> names;
    for (const Kvschema::TTypeTable& table : BusinessTypeTables()) {
        EXPECT_EQ(table.TypeId, table.TableId) << table.Table;
        EXPECT_GE(table.TableId, 16u);
        EXPECT_LE(table.TableId, 122u);
        EXPECT_TRUE(table.Table.starts_with("tb_")) << table.Table;
        ids.insert(table.TableId);
        names.insert(table.Table);
    }
    EXPECT_EQ(ids.size(), BusinessTypeTables().size());
    EXPECT_EQ(names.size(), BusinessTypeTables().size());
    for (const std::uint32_t none : {21u, 23u, 26u, 41u, 48u, 53u, 54u, 68u, 78u, 104u}) {
        EXPECT_EQ(ids.count(none), 0u) << none;
    }
}

// The computed fields and links, which no other declaration holds; the plain columns are the data
// model's.
TEST(GeneratedTablesTest, ComputedAndLinkRegistrationsByKind)
{
    int computed = 0;
    int alias = 0;
    int empty = 0;
    for (const TComputedField& field : ComputedFields()) {
        if (field.Pattern.empty()) {
            ++empty;
        } else if (IsAlias(field.Pattern)) {
            ++alias;
        } else {
            ++computed;
        }
    }
    const int links = static_cast<int>(LinkFields().size());
    EXPECT_EQ(links, 27);
    EXPECT_EQ(computed, 409);
    EXPECT_EQ(alias, 33);
    EXPECT_EQ(empty, 4);
}

TEST(GeneratedTablesTest, FieldIdsAreDistinctBusinessIdsAndIdColumnsEndInOne)
{
    std::vector<std::uint32_t> ids;
    for (const Kvschema::TTypeTable& table : BusinessTypeTables()) {
        ASSERT_FALSE(table.Columns.empty());
        EXPECT_EQ(table.Columns.front().Name, "id") << table.Table;
        EXPECT_EQ(table.Columns.front().Id % 10, 1u) << table.Table;
        for (const Kvschema::TColumnDef& column : table.Columns) {
            ids.push_back(column.Id);
        }
    }
    for (const TCoreTableColumn& column : BusinessColumnsOfCoreTables()) {
        EXPECT_TRUE(column.TableId == 1 || column.TableId == 6) << column.Name;
        ids.push_back(column.Id);
    }
    for (const TLinkField& link : LinkFields()) {
        ids.push_back(link.Id);
    }
    for (const TComputedField& field : ComputedFields()) {
        ids.push_back(field.Id);
    }
    const std::set<std::uint32_t> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), ids.size());
    EXPECT_EQ(*distinct.begin(), 51u);
    EXPECT_EQ(*distinct.rbegin(), 2821u);
    for (const std::uint32_t core : CoreFieldIds()) {
        EXPECT_EQ(distinct.count(core), 0u) << core;
    }
}

TEST(GeneratedTablesTest, EveryReferenceNamesAFieldRegisteredBefore)
{
    std::set<std::uint32_t> registered = {1, 6, 14, 22, 23, 27, 28, 30, 153};
    for (const Kvschema::TTypeTable& table : BusinessTypeTables()) {
        for (const Kvschema::TColumnDef& column : table.Columns) {
            registered.insert(column.Id);
        }
    }
    for (const TCoreTableColumn& column : BusinessColumnsOfCoreTables()) {
        registered.insert(column.Id);
    }
    for (const TLinkField& link : LinkFields()) {
        registered.insert(link.Id);
    }
    for (const TComputedField& field : ComputedFields()) {
        for (const std::uint32_t reference : References(field.Pattern)) {
            EXPECT_EQ(registered.count(reference), 1u) << field.Id << " inserts " << reference;
        }
        registered.insert(field.Id);
    }
}

TEST(GeneratedTablesTest, LinkColumnsBelongToBusinessTables)
{
    std::set<std::uint32_t> tables;
    for (const Kvschema::TTypeTable& table : BusinessTypeTables()) {
        tables.insert(table.TableId);
    }
    for (const TLinkField& link : LinkFields()) {
        EXPECT_FALSE(link.Carriers.empty()) << link.Id;
        for (const std::uint32_t carrier : link.Carriers) {
            EXPECT_EQ(tables.count(carrier), 1u) << link.Id << " in " << carrier;
        }
    }
    const auto basic = std::find_if(LinkFields().begin(), LinkFields().end(),
                                    [](const TLinkField& link) { return link.Id == 2762; });
    ASSERT_NE(basic, LinkFields().end());
    EXPECT_EQ(basic->Column, "basic_document_data");
    EXPECT_EQ(basic->Carriers.size(), 18u);
}

TEST(GeneratedTablesTest, FourHundredFortyThreeCaptionKeysInIdOrder)
{
    const std::span<const TCaptionKey> keys = CaptionKeys();
    EXPECT_EQ(keys.size(), 443u);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end(),
                               [](const TCaptionKey& a, const TCaptionKey& b) { return a.Id < b.Id; }));
    std::set<std::int32_t> ids;
    std::set<std::string_view> names;
    std::set<std::int32_t> active;
    for (const TCaptionKey& key : keys) {
        ids.insert(key.Id);
        names.insert(key.Key);
        if (key.Shell == TCaptionShell::Active) {
            active.insert(key.Id);
        }
        EXPECT_TRUE(std::regex_match(std::string(key.Key), std::regex("[A-Z][A-Z0-9_]*_[A-Z0-9_]+"))) << key.Key;
    }
    EXPECT_EQ(ids.size(), 443u);
    EXPECT_EQ(names.size(), 443u);
    EXPECT_EQ(keys.front().Id, 2);
    EXPECT_EQ(keys.back().Id, 2796);
    EXPECT_EQ(active, (std::set<std::int32_t>{441, 2550}));
}

} // namespace
