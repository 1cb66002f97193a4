/*
 * Checks the business rights policy at two levels. One table compares the whole content of the
 * filled record with expected sets, and two more ask the framework's own checks what a user with
 * such a record may do. Separate tests cover the administrator, the need for the settings secrets
 * and the reading of a user object. Each case fills a fresh record, because filling only adds and
 * earlier rights would otherwise remain.
 */
#include "server/business/rights/GxAccessRights.h"

#include "shared/datacore/objects/SystemDataObjects.h"
#include "shared/datamodel/system/SystemUser.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Velmoserver::TAccessRightsRecord;
using Velmoserver::TObjectAccess;
using TIds = std::set<unsigned>;

// Copies a record's set into a std::set, so that comparisons ignore order and a failed one prints
// the ids on both sides.
template <typename TSet> TIds Members(const TSet& set)
{
    std::vector<unsigned> members;
    set.GetMembers(members);
    return TIds(members.begin(), members.end());
}

// Both ends are included: Range(14, 25) gives twelve ids. When first is above last the result is
// empty.
TIds Range(unsigned first, unsigned last)
{
    TIds ids;
    for (unsigned id = first; id <= last; ++id)
        ids.insert(id);
    return ids;
}

// A union, so ids that occur in several parts count once; the expected sets of users with two
// departments rely on this.
TIds Join(std::initializer_list<TIds> parts)
{
    TIds ids;
    for (const TIds& part : parts)
        ids.insert(part.begin(), part.end());
    return ids;
}

// The expected record, written out from the policy's table.
struct TRightsCase
{
    const char* name;
    // The three numbers in each case are privileges, actions and departments, in that order: {2,
    // 2, 18} is a standard user with modification, sales (2) and vindication (16).
    Gxserver::TGxUserRights user;
    TIds actions;
    TIds extendedActions;
    TIds queries;
    TIds writableTypes;
    // The bars are expected separately from the writable types, since a barred type stays in
    // writableTypes: with sales alone, 74 and 96 appear in both.
    TIds notToInsert;
    TIds notToUpdate;
    TIds notToDelete;
};

// The policy's own lists sit in an unnamed namespace and cannot be used here, so the ids are
// repeated as numbers. An action added to the policy for every user must be added here too, or the
// comparisons fail.
const TIds EveryUser = Join({{1, 2, 7, 8, 9, 10, 11}, Range(14, 25), {27, 28, 29, 30, 32, 33, 34, 45, 47, 49, 51},
                             {53, 54, 55, 56, 58, 59, 64, 66}});
// Nine ids: the eight of the policy's modifying list and the unserved action that is added as a
// number.
const TIds Modifying = {3, 4, 12, 13, 31, 63, 65, 67, 69};
// The queries that all five departments share; the sets below add what is particular to one
// department. An id dropped from a single department has to leave this set and move to the others.
const TIds CommonQueries = Join({{1, 16, 21, 22, 23, 38, 39, 95, 107, 108, 110, 111, 119, 120}, Range(125, 128)});
const TIds SalesQueries = Join({CommonQueries, {17}, Range(24, 36), {40}, Range(56, 61), {74, 93, 100, 105}});
const TIds InventoryQueries = Join({CommonQueries, {17, 24, 35, 36, 79, 80}, Range(82, 86), {103, 105, 112, 113}});
const TIds VindicationQueries = Join({CommonQueries, {35, 36, 67, 69}});
const TIds AccountanceQueries = Join({CommonQueries, {36, 44, 76, 109, 116}});
const TIds OrdersQueries = Join({CommonQueries, {17, 24, 36, 99, 100, 105, 115}});
const TIds InvoicingDocuments = {28, 32, 35, 38, 44, 45, 58, 86};
// Also serves as the expected bar on deletes, because the policy's two lists are equal. If they
// come to differ, the cases need a set of their own for deletes.
const TIds NeverInserted = {31, 90, 105, 115};
const TIds NeverUpdated = {105, 115};

// The cases with one department show its grants together with its conditional bars; the one with
// departments 18 shows a bar lifted by the second department. In the last case the mask is 255, so
// every conditional bar is lifted and only the unconditional ones remain.
const TRightsCase Cases[] = {
    {"view only, no department", {2, 1, 0}, {3, 6, 51}, EveryUser, {}, {89, 105}, NeverInserted, NeverUpdated,
     NeverInserted},
    {"unknown privileges and actions read as standard and view only", {7, 9, 0}, {3, 6, 51}, EveryUser, {},
     {89, 105}, NeverInserted, NeverUpdated, NeverInserted},
    {"modification, no department", {2, 2, 0}, {3, 4, 5, 6, 8, 51}, Join({EveryUser, Modifying}), {}, {89, 105},
     NeverInserted, NeverUpdated, NeverInserted},
    {"modification, invoicing",
     {2, 2, 2},
     {3, 4, 5, 6, 8, 51},
     Join({EveryUser, Modifying, {68}}),
     SalesQueries,
     {11, 16, 17, 28, 31, 32, 35, 38, 44, 45, 51, 52, 58, 69, 74, 86, 89, 90, 96, 101, 105, 115},
     Join({NeverInserted, {74, 96}}),
     Join({NeverUpdated, {74, 96}}),
     Join({NeverInserted, {74, 96}})},
    {"modification, inventory",
     {2, 2, 8},
     {3, 4, 5, 6, 8, 51},
     Join({EveryUser, Modifying, {26, 37, 57, 60}}),
     InventoryQueries,
     {11, 16, 17, 31, 74, 75, 76, 81, 84, 89, 90, 96, 99, 101, 105, 108, 115},
     Join({NeverInserted, {96}}),
     Join({NeverUpdated, {96}}),
     Join({NeverInserted, {96}})},
    {"view only, inventory",
     {2, 1, 8},
     {3, 6, 51},
     EveryUser,
     InventoryQueries,
     {11, 16, 17, 31, 74, 75, 76, 81, 84, 89, 90, 96, 99, 101, 105, 108, 115},
     Join({NeverInserted, {96}}),
     Join({NeverUpdated, {96}}),
     Join({NeverInserted, {96}})},
    {"modification, vindication",
     {2, 2, 16},
     {3, 4, 5, 6, 8, 51},
     Join({EveryUser, Modifying}),
     VindicationQueries,
     {11, 16, 28, 31, 32, 35, 45, 58, 61, 66, 89, 90, 105, 115},
     Join({NeverInserted, InvoicingDocuments}),
     Join({NeverUpdated, InvoicingDocuments}),
     Join({NeverInserted, InvoicingDocuments})},
    {"modification, accountance",
     {2, 2, 4},
     {3, 4, 5, 6, 8, 51},
     Join({EveryUser, Modifying, {41}}),
     AccountanceQueries,
     {11, 16, 28, 31, 32, 35, 38, 44, 45, 51, 52, 53, 54, 58, 72, 86, 89, 90, 105, 115},
     Join({NeverInserted, InvoicingDocuments}),
     Join({NeverUpdated, InvoicingDocuments}),
     Join({NeverInserted, InvoicingDocuments})},
    {"modification, orders",
     {2, 2, 32},
     {3, 4, 5, 6, 8, 51},
     Join({EveryUser, Modifying}),
     OrdersQueries,
     {11, 16, 17, 31, 74, 89, 90, 96, 101, 105},
     Join({NeverInserted, {74}}),
     Join({NeverUpdated, {74}}),
     Join({NeverInserted, {74}})},
    {"modification, vindication and invoicing",
     {2, 2, 18},
     {3, 4, 5, 6, 8, 51},
     Join({EveryUser, Modifying, {68}}),
     Join({SalesQueries, VindicationQueries}),
     {11, 16, 17, 28, 31, 32, 35, 38, 44, 45, 51, 52, 58, 61, 66, 69, 74, 86, 89, 90, 96, 101, 105, 115},
     Join({NeverInserted, {74, 96}}),
     Join({NeverUpdated, {74, 96}}),
     Join({NeverInserted, {74, 96}})},
    {"modification, all departments (bits 1 and 64 add nothing)",
     {2, 2, 63 | 64 | 128},
     {3, 4, 5, 6, 8, 51},
     Join({EveryUser, Modifying, {41, 68, 26, 37, 57, 60}}),
     Join({SalesQueries, InventoryQueries, VindicationQueries, AccountanceQueries, OrdersQueries}),
     {11, 16, 17, 28, 31, 32, 35, 38, 44, 45, 51, 52, 53, 54, 58, 61, 66, 69, 72, 74, 75, 76, 81, 84, 86, 89, 90,
      96, 99, 101, 105, 108, 115},
     NeverInserted,
     NeverUpdated,
     NeverInserted},
};

TEST(GxAccessRights, TheRecordOfEachKindOfUser)
{
    for (const TRightsCase& c : Cases) {
        // Adds the case's name to a failure message. The EXPECT checks do not stop the loop, so
        // one run reports every failing case.
        SCOPED_TRACE(c.name);
        TAccessRightsRecord rights;
        Gxserver::FillGxAccessRights(c.user, rights);
        EXPECT_FALSE(rights.Administrator);
        // Equality, not inclusion: a right granted by mistake fails the test just as a missing one
        // does.
        EXPECT_EQ(Members(rights.AllowedActions), c.actions);
        EXPECT_EQ(Members(rights.AllowedExtendedActions), c.extendedActions);
        EXPECT_EQ(Members(rights.AllowedQueries), c.queries);
        EXPECT_EQ(Members(rights.AccessibleTypes), c.writableTypes);
        // The policy bars no type from loading, so this set has to stay empty in each case.
        EXPECT_TRUE(rights.TypesNotToLoad.IsEmpty());
        EXPECT_EQ(Members(rights.TypesNotToInsert), c.notToInsert);
        EXPECT_EQ(Members(rights.TypesNotToUpdate), c.notToUpdate);
        EXPECT_EQ(Members(rights.TypesNotToDelete), c.notToDelete);
    }
}

// The user has view-only actions and no department, so the passed checks at the end can come only
// from the flag.
TEST(GxAccessRights, AnAdministratorHasOnlyTheFlagAndPassesEveryCheck)
{
    TAccessRightsRecord rights;
    Gxserver::FillGxAccessRights({1, 1, 0}, rights);
    EXPECT_TRUE(rights.Administrator);
    EXPECT_TRUE(rights.AllowedActions.IsEmpty());
    EXPECT_TRUE(rights.AllowedExtendedActions.IsEmpty());
    EXPECT_TRUE(rights.AllowedQueries.IsEmpty());
    EXPECT_TRUE(rights.AccessibleTypes.IsEmpty());
    EXPECT_TRUE(rights.TypesNotToInsert.IsEmpty());
    EXPECT_TRUE(rights.TypesNotToDelete.IsEmpty());
    EXPECT_TRUE(rights.MayRunAction(4));
    EXPECT_TRUE(rights.MayRunExtendedAction(68));
    // 500 is in no department's list of queries; the flag alone lets it through.
    EXPECT_TRUE(rights.MayRunQuery(500));
    // Deleting type 115 is barred for each standard user, whatever the departments, so this shows
    // that the administrator gets past the bars too.
    EXPECT_TRUE(rights.MayAccessType(115, TObjectAccess::Delete));
}

// What the framework's checks then answer (a bar wins over a writable type).
struct TCheckCase
{
    const char* name;
    Gxserver::TGxUserRights user;
    int typeId;
    TObjectAccess access;
    bool allowed;
};

// Departments 2 and 34 differ only in the orders bit (32), and that bit turns the insert of type
// 96 from refused to allowed. Type 28 behaves alike for vindication: refused with 16, allowed with
// 18. The cases for 31 and 90 separate updating from inserting and deleting.
const TCheckCase Checks[] = {
    {"invoicing inserts invoices", {2, 2, 2}, 28, TObjectAccess::Insert, true},
    {"invoicing does not insert stock items", {2, 2, 2}, 74, TObjectAccess::Insert, false},
    {"invoicing does not insert orders", {2, 2, 2}, 96, TObjectAccess::Insert, false},
    {"invoicing with orders inserts orders", {2, 2, 34}, 96, TObjectAccess::Insert, true},
    {"invoicing updates currencies", {2, 2, 2}, 31, TObjectAccess::Update, true},
    {"invoicing does not insert currencies", {2, 2, 2}, 31, TObjectAccess::Insert, false},
    {"invoicing does not delete currencies", {2, 2, 2}, 31, TObjectAccess::Delete, false},
    {"invoicing updates interest rates", {2, 2, 2}, 90, TObjectAccess::Update, true},
    {"nobody inserts countries", {2, 2, 63}, 115, TObjectAccess::Insert, false},
    {"nobody updates customer assistants", {2, 2, 63}, 105, TObjectAccess::Update, false},
    {"vindication alone writes no invoice", {2, 2, 16}, 28, TObjectAccess::Update, false},
    {"vindication with invoicing writes invoices", {2, 2, 18}, 28, TObjectAccess::Update, true},
    {"vindication alone writes reminders", {2, 2, 16}, 61, TObjectAccess::Insert, true},
    {"accountance alone deletes no fiscal receipt", {2, 2, 4}, 86, TObjectAccess::Delete, false},
    {"accountance writes accounting notes", {2, 2, 4}, 72, TObjectAccess::Delete, true},
    {"designer images are writable without a department", {2, 2, 0}, 89, TObjectAccess::Insert, true},
    {"no department writes no customer", {2, 2, 0}, 16, TObjectAccess::Insert, false},
};

TEST(GxAccessRights, WritesThroughTheFrameworksCheck)
{
    for (const TCheckCase& c : Checks) {
        SCOPED_TRACE(c.name);
        TAccessRightsRecord rights;
        Gxserver::FillGxAccessRights(c.user, rights);
        // Asks the framework rather than the sets, because a type may be both writable and barred
        // and only the check decides which of them counts.
        EXPECT_EQ(rights.MayAccessType(c.typeId, c.access), c.allowed);
    }
}

struct TActionCase
{
    const char* name;
    Gxserver::TGxUserRights user;
    int extendedAction;
    bool allowed;
};

// Masks below 63 leave out one department: 59 lacks accountance (4), 61 lacks sales (2) and 55
// lacks inventory (8). Refusal with such a mask shows that no other department grants the action.
// The view-only cases with 63 show that departments do not make up for missing modification
// rights.
const TActionCase ExtendedActions[] = {
    {"41 with accountance", {2, 1, 4}, 41, true},
    {"41 without accountance", {2, 2, 59}, 41, false},
    {"68 with modification and invoicing", {2, 2, 2}, 68, true},
    {"68 view only with invoicing", {2, 1, 63}, 68, false},
    {"68 without invoicing", {2, 2, 61}, 68, false},
    {"60 with modification and inventory", {2, 2, 8}, 60, true},
    {"60 view only with inventory", {2, 1, 8}, 60, false},
    {"60 with modification without inventory", {2, 2, 55}, 60, false},
    {"3 needs modification", {2, 1, 63}, 3, false},
    {"1 for every user", {2, 1, 0}, 1, true},
    {"5 for nobody", {2, 2, 63}, 5, false},
};

// Covers the conditions on extended actions singly and combined: 41 needs only a department, 3
// only modification, 60 and 68 need both, 1 needs neither, and 5 is granted to no standard user.
TEST(GxAccessRights, ExtendedActionsByDepartmentAndActions)
{
    for (const TActionCase& c : ExtendedActions) {
        SCOPED_TRACE(c.name);
        TAccessRightsRecord rights;
        Gxserver::FillGxAccessRights(c.user, rights);
        EXPECT_EQ(rights.MayRunExtendedAction(c.extendedAction), c.allowed);
    }
}

// The answer follows the right to modify and not the departments: modification with departments 0
// needs the secrets, view only with 63 does not.
TEST(GxAccessRights, OnlyWhoEditsOrSendsTheSecretsNeedsTheSettingsKey)
{
    const struct
    {
        const char* name;
        Gxserver::TGxUserRights user;
        bool needs;
    } cases[] = {
        {"administrator", {1, 1, 0}, true},
        {"modification, invoicing (e-mail, KSeF)", {2, 2, 2}, true},
        {"modification, inventory (e-mail)", {2, 2, 8}, true},
        {"modification, no department", {2, 2, 0}, true},
        {"view only, every department", {2, 1, 63}, false},
        {"view only, invoicing", {2, 1, 2}, false},
        {"unknown actions read as view only", {2, 9, 63}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAccessRightsRecord rights;
        // Has to come before the question below, which looks only at the record; for an unfilled
        // one the answer would be false in every case.
        Gxserver::FillGxAccessRights(c.user, rights);
        EXPECT_EQ(Gxserver::NeedsSettingsSecrets(rights), c.needs);
    }
}

// Shows that the three values reach the policy from the object's fields, and that the class of the
// object decides whether they are read at all.
TEST(GxAccessRights, ReadFromTheBusinessUserObject)
{
    Gxdataspace::TSystemUser user;
    user.privileges.SetValue(2);
    user.Prop<"actions">().SetValue(2);
    user.Prop<"departments">().SetValue(8);
    TAccessRightsRecord rights;
    ASSERT_TRUE(Gxserver::FillGxAccessRights(user, rights));
    EXPECT_FALSE(rights.Administrator);
    // Action 60 needs both modification and inventory, so this passes only if actions and
    // departments were each read from the object.
    EXPECT_TRUE(rights.MayRunExtendedAction(60));
    // Of the departments, only inventory lists type 75 as writable, and no bar covers it.
    EXPECT_TRUE(rights.MayAccessType(75, TObjectAccess::Insert));

    user.privileges.SetValue(1);
    // A second record, since the first still holds the standard user's sets and filling would not
    // clear them.
    TAccessRightsRecord administrator;
    ASSERT_TRUE(Gxserver::FillGxAccessRights(user, administrator));
    EXPECT_TRUE(administrator.Administrator);

    // The framework's own user object carries no business rights.
    Datacore::TSystemUserBase coreUser;
    // Starts empty, so the checks below can tell that the refused call added nothing.
    TAccessRightsRecord none;
    EXPECT_FALSE(Gxserver::FillGxAccessRights(coreUser, none));
    EXPECT_FALSE(none.Administrator);
    EXPECT_TRUE(none.AllowedActions.IsEmpty());
}

} // namespace
