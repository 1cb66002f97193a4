/*
 * Tests the bounded set first, then the ranges built on it. What both range kinds have in common
 * runs as one parameterised suite, where RangeKind supplies a factory and the members that a newly
 * created set of that kind holds; expected results start from those members. Copying, moving and
 * the special part of AllColumns are tested separately at the end. MembersOf reads the content,
 * while HoldsSet tells a range without a set from one whose set is empty.
 */
#include "shared/datacore/catalogue/ColumnSets.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

using Datacore::AllColumns;
using Datacore::MaxColumnId;
using Datacore::TColsRange;
using Datacore::TLargeSet;
using Datacore::TRetrieveColsRange;
using Datacore::TSmartColsRange;
using Members = std::vector<unsigned int>;

namespace {

Members MembersOf(const TSmartColsRange& range)
{
    Members members{99, 98}; // GetMembers must replace what the list held
    range.GetMembers(members);
    return members;
}

Members MembersOf(const TColsRange& set)
{
    Members members{99};
    set.GetMembers(members);
    return members;
}

// Whether the range holds a set, seen from outside: only a set passes into a union, and a
// retrieve range that gets its set on the way gains AllColumns.
bool HoldsSet(const TSmartColsRange& range)
{
    // The probe starts without a set. Union leaves it so if the range has none; otherwise the
    // probe's own CreateSet puts AllColumns in, even when the range's set is empty and has nothing
    // to add.
    TRetrieveColsRange probe;
    probe.Union(range);
    return probe.Contains(AllColumns);
}

TEST(LargeSetTest, MembersAtTheBoundsAndBeyond)
{
    struct Case
    {
        unsigned int member;
        bool inSet;
    };
    const Case cases[] = {{0, true},    {1, true},     {63, true},    {64, true},       {4095, true},
                          {4096, true}, {4097, false}, {5000, false}, {UINT_MAX, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        TColsRange set;
        EXPECT_EQ(set.Include(c.member), c.inSet);
        EXPECT_EQ(set.Contains(c.member), c.inSet);
        EXPECT_EQ(set.IsEmpty(), !c.inSet);
        EXPECT_EQ(MembersOf(set), c.inSet ? Members{c.member} : Members{});
        EXPECT_EQ(set.Exclude(c.member), c.inSet);
        EXPECT_FALSE(set.Contains(c.member));
        EXPECT_TRUE(set.IsEmpty());
    }
}

TEST(LargeSetTest, MembersBelowTheLowestAreRefused)
{
    TLargeSet<unsigned int, 10, 20> set;
    for (unsigned int member : {0u, 9u, 21u}) {
        EXPECT_FALSE(set.Include(member)) << member;
    }
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_TRUE(set.Include(10));
    EXPECT_TRUE(set.Include(20));
    Members members;
    set.GetMembers(members);
    EXPECT_EQ(members, (Members{10, 20}));
}

TEST(LargeSetTest, AssignUnionAndClear)
{
    TColsRange a;
    TColsRange b;
    // Included from high to low, so that the ascending order of the list read back comes from the
    // set and not from the calls.
    for (unsigned int m : {4096u, 5u, 0u}) {
        a.Include(m);
    }
    for (unsigned int m : {5u, 64u}) {
        b.Include(m);
    }
    EXPECT_EQ(MembersOf(a), (Members{0, 5, 4096}));

    TColsRange united = a;
    united.Union(b);
    EXPECT_EQ(MembersOf(united), (Members{0, 5, 64, 4096}));

    united.Assign(b);
    EXPECT_EQ(MembersOf(united), (Members{5, 64}));

    united.Clear();
    EXPECT_TRUE(united.IsEmpty());
    // b keeps its members although united took them over and was then cleared, so Assign copies.
    EXPECT_EQ(MembersOf(b), (Members{5, 64}));
}

TEST(LargeSetTest, MemberZeroIsAnOrdinaryMember)
{
    TColsRange set;
    set.Include(AllColumns);
    EXPECT_TRUE(set.Contains(0));
    EXPECT_FALSE(set.Contains(5));
    EXPECT_FALSE(set.IsEmpty());
}

// The behaviour both range kinds share, run on each; a retrieve range gains AllColumns whenever it
// gets its set on the way.
struct RangeKind
{
    std::string name;
    std::unique_ptr<TSmartColsRange> (*make)();
    Members extra; // what a newly created set holds
};

// A lambda converts to the function pointer only if its return type matches exactly. The second
// one therefore names the base pointer type, as make_unique would otherwise make it return a
// pointer to the derived range.
const RangeKind rangeKinds[] = {
    {"smart", [] { return std::make_unique<TSmartColsRange>(); }, {}},
    {"retrieve",
     []() -> std::unique_ptr<TSmartColsRange> { return std::make_unique<TRetrieveColsRange>(); },
     {AllColumns}},
};

// The tests hold the range through its base type, so each call also shows that the virtual
// CreateSet of the actual kind is used.
class RangeKindTest : public testing::TestWithParam<RangeKind>
{
};

// The name becomes part of the test's name, so it must be unique among the kinds and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, RangeKindTest, testing::ValuesIn(rangeKinds),
                         [](const testing::TestParamInfo<RangeKind>& kind) { return kind.param.name; });

TEST_P(RangeKindTest, FreshRangeIsEmptyWithoutSet)
{
    const auto range = GetParam().make();
    EXPECT_TRUE(range->IsEmpty());
    EXPECT_FALSE(range->Contains(0));
    EXPECT_FALSE(range->Contains(1));
    EXPECT_EQ(MembersOf(*range), Members{});
    EXPECT_FALSE(HoldsSet(*range));
}

TEST_P(RangeKindTest, IncludeCreatesTheSet)
{
    struct Case
    {
        unsigned int column;
        bool accepted;
    };
    const Case cases[] = {{12, true}, {4096, true}, {4097, false}, {5000, false}, {UINT_MAX, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const auto range = GetParam().make();
        EXPECT_EQ(range->Include(c.column), c.accepted);
        EXPECT_EQ(range->Contains(c.column), c.accepted);
        // Appending keeps the list ascending because the only extra member is 0. For column 12 the
        // plain range gives {12} and the retrieve range {0, 12}; for the refused 4097 they give {}
        // and {0}.
        Members expected = GetParam().extra;
        if (c.accepted) {
            expected.push_back(c.column);
        }
        EXPECT_EQ(MembersOf(*range), expected);
        EXPECT_TRUE(HoldsSet(*range));
    }
}

TEST_P(RangeKindTest, ExcludeOnFreshRangeCreatesTheSet)
{
    const auto range = GetParam().make();
    // True although 7 was never a member: the result tells whether the id is within the bounds,
    // not whether something was removed.
    EXPECT_TRUE(range->Exclude(7));
    EXPECT_FALSE(range->Exclude(4097));
    EXPECT_EQ(MembersOf(*range), GetParam().extra);
    EXPECT_EQ(range->IsEmpty(), GetParam().extra.empty());
    EXPECT_TRUE(HoldsSet(*range));
}

TEST_P(RangeKindTest, AssignFromRangeWithoutSetDropsTheSet)
{
    const auto range = GetParam().make();
    range->Include(3);
    range->Include(4);
    range->Assign(TSmartColsRange());
    EXPECT_TRUE(range->IsEmpty());
    EXPECT_FALSE(range->Contains(3));
    EXPECT_FALSE(HoldsSet(*range));
}

TEST_P(RangeKindTest, AssignTakesOverExactlyTheOthersMembers)
{
    TSmartColsRange source;
    source.Include(9);
    source.Include(4096);
    const auto range = GetParam().make();
    range->Include(1);
    range->Assign(source);
    // In the retrieve range, Include(1) had made {0, 1}; neither member survives the assignment.
    EXPECT_EQ(MembersOf(*range), (Members{9, 4096}));

    // A source whose set is empty still passes its set on.
    TSmartColsRange emptied;
    emptied.Exclude(9);
    range->Assign(emptied);
    EXPECT_TRUE(range->IsEmpty());
    EXPECT_TRUE(HoldsSet(*range));

    // The set already exists, so Include adds no AllColumns here and both kinds hold just {2}.
    // Assigning the range to itself must leave that untouched.
    range->Include(2);
    range->Assign(*range);
    EXPECT_EQ(MembersOf(*range), Members{2});

    TColsRange set;
    set.Include(4);
    range->AssignSet(set);
    EXPECT_EQ(MembersOf(*range), Members{4});
}

TEST_P(RangeKindTest, UnionNeedsASetOnTheOtherSide)
{
    const auto range = GetParam().make();
    range->Union(TSmartColsRange());
    EXPECT_FALSE(HoldsSet(*range));

    TSmartColsRange other;
    other.Include(30);
    range->Union(other);
    Members expected = GetParam().extra;
    expected.push_back(30);
    EXPECT_EQ(MembersOf(*range), expected);

    range->Include(5);
    range->Union(*range);
    // Puts 5 before the last member, 30, to keep the expected list ascending: {30} becomes {5,
    // 30}, and {0, 30} becomes {0, 5, 30}. The union of the range with itself adds nothing.
    expected.insert(expected.end() - 1, 5);
    EXPECT_EQ(MembersOf(*range), expected);
}

TEST_P(RangeKindTest, ResetRenewsOnlyAnExistingSet)
{
    const auto fresh = GetParam().make();
    fresh->Reset();
    EXPECT_FALSE(HoldsSet(*fresh));

    const auto range = GetParam().make();
    range->Include(44);
    // Leaves just {44} in both kinds, so an AllColumns found after Reset can only come from the
    // new set. Emptying the old set would give {} for the retrieve range instead of {0}.
    range->Exclude(AllColumns);
    range->Reset();
    EXPECT_TRUE(HoldsSet(*range));
    EXPECT_EQ(MembersOf(*range), GetParam().extra);
}

TEST_P(RangeKindTest, ClearDropsTheSet)
{
    const auto range = GetParam().make();
    range->Include(8);
    range->Clear();
    EXPECT_TRUE(range->IsEmpty());
    EXPECT_FALSE(HoldsSet(*range));
}

TEST(SmartColsRangeTest, CopiesOwnTheirOwnSet)
{
    TSmartColsRange original;
    original.Include(1);

    TSmartColsRange copy(original);
    copy.Include(2);
    TSmartColsRange assigned;
    assigned = original;
    // Empties the assigned range only; the original must still hold 1.
    assigned.Exclude(1);
    EXPECT_EQ(MembersOf(original), Members{1});
    EXPECT_EQ(MembersOf(copy), (Members{1, 2}));
    EXPECT_TRUE(assigned.IsEmpty());

    TSmartColsRange moved(std::move(copy));
    EXPECT_EQ(MembersOf(moved), (Members{1, 2}));
    assigned = std::move(moved);
    EXPECT_EQ(MembersOf(assigned), (Members{1, 2}));
}

TEST(SmartColsRangeTest, BuiltAndAssignedFromASet)
{
    TColsRange set;
    set.Include(0);
    set.Include(77);
    const TSmartColsRange range(set);
    EXPECT_EQ(MembersOf(range), (Members{0, 77}));
    // Added after the range was built, so the range must not see it.
    set.Include(78);
    EXPECT_FALSE(range.Contains(78));

    TSmartColsRange assigned;
    assigned = set;
    EXPECT_EQ(MembersOf(assigned), (Members{0, 77, 78}));
}

TEST(RetrieveColsRangeTest, RestrictsLoadingOnlyWithoutMemberZero)
{
    TRetrieveColsRange range;
    range.Include(12);
    EXPECT_EQ(MembersOf(range), (Members{0, 12}));
    // Only now does the range ask for column 12 alone; with member 0 present it still asked for
    // all columns.
    range.Exclude(AllColumns);
    EXPECT_EQ(MembersOf(range), Members{12});

    TSmartColsRange plain;
    plain.Include(40);
    TRetrieveColsRange taken;
    // The derived operator returns the derived type, which is what lets the result bind to this
    // reference.
    TRetrieveColsRange& result = (taken = plain);
    EXPECT_EQ(&result, &taken);
    EXPECT_EQ(MembersOf(taken), Members{40});

    const TRetrieveColsRange copy(taken);
    EXPECT_EQ(MembersOf(copy), Members{40});
    TRetrieveColsRange assigned;
    assigned = copy;
    EXPECT_EQ(MembersOf(assigned), Members{40});
}

TEST(RetrieveColsRangeTest, CopiedRangeKeepsTheRetrieveKind)
{
    const TRetrieveColsRange fresh;
    // The source has no set, so the copy gets none either. Its first Include then runs the
    // retrieve range's CreateSet and gives {0, 3}; a copy that had turned into a plain range would
    // give {3}.
    TRetrieveColsRange copy(fresh);
    copy.Include(3);
    EXPECT_EQ(MembersOf(copy), (Members{0, 3}));
}

} // namespace
