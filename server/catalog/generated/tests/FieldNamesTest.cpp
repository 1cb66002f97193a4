// The names code gives computed fields and list columns, against the registrations they name: the
// computed fields in their order, the caption keys, and the fields the catalog installs.
#include "server/catalog/generated/ComputedFields.h"
#include "server/catalog/registries/GxServerDatabase.h"
#include "server/framework/schema/FieldsArray.h"
#include "shared/fieldnames/CaptionKeys.h"
#include "shared/fieldnames/ComputedFieldNames.h"
#include "shared/fieldnames/ListColumnNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

using namespace Gxserverdatabase;
using namespace Fieldnames;

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::map<std::uint32_t, std::string_view> CaptionKeysById()
{
    std::map<std::uint32_t, std::string_view> keys;
    for (const TCaptionKey& key : CaptionKeys()) {
        keys.emplace(static_cast<std::uint32_t>(key.Id), key.Key);
    }
    return keys;
}

TEST(FieldNamesTest, ComputedFieldNamesFollowTheRegistrationOrder)
{
    std::size_t next = 0;
    for (const TComputedField& field : ComputedFields()) {
        if (next < std::size(ComputedFieldNames) && ComputedFieldNames[next].Id == field.Id) {
            ++next;
        }
    }
    ASSERT_EQ(next, std::size(ComputedFieldNames))
        << "out of order or no computed field: " << ComputedFieldNames[next].Id;
    std::set<std::string_view> names;
    for (const TComputedFieldName& field : ComputedFieldNames) {
        EXPECT_TRUE(names.insert(field.Name).second) << field.Name;
    }
}

// A captioned computed field is named by its caption key, so the names add no second wording.
TEST(FieldNamesTest, EveryCaptionedComputedFieldIsNamedByItsKey)
{
    const auto keys = CaptionKeysById();
    std::map<std::uint32_t, std::string_view> named;
    for (const TComputedFieldName& field : ComputedFieldNames) {
        named.emplace(field.Id, field.Name);
    }
    int captioned = 0;
    for (const TComputedField& field : ComputedFields()) {
        const auto key = keys.find(field.Id);
        if (key == keys.end()) {
            continue;
        }
        ++captioned;
        const auto name = named.find(field.Id);
        ASSERT_NE(name, named.end()) << field.Id;
        EXPECT_EQ(name->second, Lower(key->second));
    }
    EXPECT_GT(captioned, 0);
}

TEST(FieldNamesTest, UncaptionedListColumnsAreNoFieldAndHaveNoKey)
{
    InstallBusinessCatalogs();
    const auto keys = CaptionKeysById();
    for (const TListColumnName& column : UncaptionedListColumns) {
        EXPECT_EQ(keys.count(column.Id), 0u) << column.Id;
        EXPECT_EQ(GetGxFieldsArray().GetField(column.Id), "") << column.Id;
    }
}

} // namespace
