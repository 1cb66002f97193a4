#include "server/framework/sessions/AccessRightsRecord.h"

#include <gtest/gtest.h>

using namespace Velmoserver;

namespace {

constexpr TObjectAccess AllKinds[] = {TObjectAccess::Load, TObjectAccess::Insert, TObjectAccess::Update,
                                      TObjectAccess::Delete};

} // namespace

TEST(AccessRightsRecord, AnAdministratorPassesEveryCheckWithEmptySets)
{
    TAccessRightsRecord rights;
    rights.Administrator = true;
    for (const int number : {-1, 0, 1, 51, 512, 513, 4096, 4097}) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(rights.MayRunAction(number));
        EXPECT_TRUE(rights.MayRunExtendedAction(number));
        EXPECT_TRUE(rights.MayRunQuery(number));
        for (const TObjectAccess access : AllKinds) {
            EXPECT_TRUE(rights.MayAccessType(number, access));
        }
    }
}

TEST(AccessRightsRecord, OthersPassOnlyWhatTheSetsAllowWithinTheirBounds)
{
    TAccessRightsRecord rights;
    for (const unsigned number : {1u, 6u, 512u, 513u, 4096u, 4097u}) {
        rights.AllowedActions.Include(number);
        rights.AllowedExtendedActions.Include(number);
        rights.AllowedQueries.Include(number);
    }
    struct Case
    {
        int number;
        bool action; // also the extended actions
        bool query;
    };
    const Case cases[] = {{-1, false, false},   {0, false, false},    {1, true, true},    {2, false, false},
                          {6, true, true},      {512, true, true},    {513, true, false}, {4096, true, false},
                          {4097, false, false}, {-4095, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(rights.MayRunAction(c.number), c.action);
        EXPECT_EQ(rights.MayRunExtendedAction(c.number), c.action);
        EXPECT_EQ(rights.MayRunQuery(c.number), c.query);
    }
}

TEST(AccessRightsRecord, ATypeMustBeAccessibleAndNotRefusedForTheKind)
{
    TAccessRightsRecord rights;
    for (const unsigned type : {16u, 17u, 18u, 19u, 20u}) {
        rights.AccessibleTypes.Include(type);
    }
    rights.TypesNotToLoad.Include(17);
    rights.TypesNotToInsert.Include(18);
    rights.TypesNotToUpdate.Include(19);
    rights.TypesNotToDelete.Include(20);
    rights.TypesNotToLoad.Include(21); // refused but not accessible anyway
    struct Case
    {
        int type;
        bool load, insert, update, remove;
    };
    const Case cases[] = {
        {16, true, true, true, true},      {17, false, true, true, true},   {18, true, false, true, true},
        {19, true, true, false, true},     {20, true, true, true, false},   {21, false, false, false, false},
        {1, false, false, false, false},   {0, false, false, false, false}, {600, false, false, false, false},
        {-16, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(rights.MayAccessType(c.type, TObjectAccess::Load), c.load);
        EXPECT_EQ(rights.MayAccessType(c.type, TObjectAccess::Insert), c.insert);
        EXPECT_EQ(rights.MayAccessType(c.type, TObjectAccess::Update), c.update);
        EXPECT_EQ(rights.MayAccessType(c.type, TObjectAccess::Delete), c.remove);
    }
}
