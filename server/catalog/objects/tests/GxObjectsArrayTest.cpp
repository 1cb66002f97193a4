// The business object catalog: the framework's system types and one type per business table.
#include "server/catalog/objects/GxObjectsArray.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Gxserverdatabase;

namespace {

// Lists the set's ids as a vector, which EXPECT_EQ can compare with an expected list and print on
// failure.
std::vector<unsigned> Members(const Velmoserver::TDBFieldSet& fields)
{
    std::vector<unsigned> members;
    fields.GetMembers(members);
    return members;
}

TEST(GxObjectsArrayTest, HoldsTheSystemTypesAndOneTypePerBusinessTable)
{
    TGxObjectsArray objects;
    objects.Fill();
    // Nine system types and 97 business types.
    EXPECT_EQ(objects.GetEntryCount(), 106);
    EXPECT_EQ(objects.GetEntry(0)->Id, 1u);
    EXPECT_EQ(objects.GetEntry(105)->Id, 122u);
    EXPECT_EQ(objects.GetEntry(106), nullptr);
    // Ids that no type holds, some in gaps between used ids and some past the last, 122; a lookup
    // gives null for them.
    for (const std::uint32_t none : {0u, 7u, 10u, 12u, 15u, 21u, 23u, 26u, 41u, 78u, 104u, 300u, 513u}) {
        EXPECT_EQ(objects.GetObject(none), nullptr) << none;
    }
    // A system type's id may differ from its main table's, which the business types below never
    // show.
    EXPECT_EQ(objects.GetObject(3)->MainTable, 4u);
    EXPECT_EQ(objects.GetObject(11)->MainTable, 10u);
}

TEST(GxObjectsArrayTest, OnlyFiveTypesDepartFromTheRule)
{
    TGxObjectsArray objects;
    objects.Fill();
    struct TCase
    {
        std::uint32_t id;
        std::uint32_t directory;
        std::vector<unsigned> fields;
        bool dictionaries;
        bool lists;
    };
    // Written out again rather than taken from the catalog's own list, so that a change there
    // fails here.
    const TCase special[] = {
        {16, 18, {422}, false, false}, {17, 19, {462, 464}, false, false}, {90, 0, {}, false, true},
        {101, 0, {}, true, false},     {105, 0, {}, true, true},
    };
    int business = 0;
    for (int n = 0; n < objects.GetEntryCount(); ++n) {
        const Velmoserver::TDBObject& object = *objects.GetEntry(n);
        // System types have ids below 16, business types start at 16.
        if (object.Id < 16) {
            continue;
        }
        ++business;
        SCOPED_TRACE(object.Id);
        EXPECT_EQ(object.MainTable, object.Id);
        // The rule's values, replaced as a whole when the id is among the special ones.
        TCase expected{object.Id, 0, {}, false, false};
        for (const TCase& c : special) {
            if (c.id == object.Id) {
                expected = c;
            }
        }
        EXPECT_EQ(object.DirItemsTable, expected.directory);
        EXPECT_EQ(Members(object.Fields), expected.fields);
        EXPECT_EQ(object.FirstChangeFlag, expected.dictionaries);
        EXPECT_EQ(object.SecondChangeFlag, expected.lists);
    }
    // Shows that the loop did check every business type.
    EXPECT_EQ(business, 97);
}

} // namespace
