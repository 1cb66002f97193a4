// The edit window's decisions by tables: which modes make, load and save objects, what OK and
// Cancel do, and the order of the input checks.
#include "client/objectwindows/editwindows/EditWindowRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Velmocommons;

// A window mode and object id with the three decisions that follow from them.
struct TModeCase
{
    int mode;
    std::uint32_t id;
    bool createsOwn;
    bool loads;
    TSaveRequest save;
};

TEST(EditWindowRules, EachModeMakesLoadsAndSavesItsObject)
{
    // Id 0 stands for an object not yet stored. An own object is made in both rows, but with id 17
    // it is also loaded and then updated instead of inserted. A prepared object is never loaded,
    // whatever its id, since the caller has filled it in. A caller's object is neither loaded nor
    // saved here.
    const TModeCase cases[] = {
        {EditModeOwnObject, 0, true, false, TSaveRequest::Insert},
        {EditModeOwnObject, 17, true, true, TSaveRequest::Update},
        {EditModeCallerObject, 0, false, false, TSaveRequest::None},
        {EditModeCallerObject, 17, false, false, TSaveRequest::None},
        {EditModePreparedObject, 0, false, false, TSaveRequest::Insert},
        // A caller that set an id updates instead of inserting.
        {EditModePreparedObject, 17, false, false, TSaveRequest::Update},
        {EditModeNone, 17, false, false, TSaveRequest::None},
    };
    for (const TModeCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " id " + std::to_string(c.id));
        EXPECT_EQ(CreatesOwnObject(c.mode), c.createsOwn);
        EXPECT_EQ(LoadsObject(c.mode, c.id), c.loads);
        EXPECT_EQ(SaveRequestOf(c.mode, c.id), c.save);
    }
    EXPECT_EQ(LoadModeOf(true), Clientcommons::TLoadMode::Read);
    EXPECT_EQ(LoadModeOf(false), Clientcommons::TLoadMode::EditIfFree);
}

// The state of a window at closing, with what OK does and whether Cancel releases a lock.
struct TCloseCase
{
    bool hasObject;
    bool readOnly;
    std::uint32_t id;
    TOkClose ok;
    bool unlocks;
};

TEST(EditWindowRules, OkSavesAnEditableObjectAndCancelUnlocksOnlyWhatThisSessionLocked)
{
    // Unlocking takes an object, an editable window and an id together: of the two editable rows
    // with an object, id 5 unlocks and id 0 does not, and read-only with id 5 does not either. OK
    // does not depend on the id, so both read-only rows stay open.
    const TCloseCase cases[] = {
        {false, false, 0, TOkClose::Close, false},   {true, false, 0, TOkClose::SaveFirst, false},
        {true, false, 5, TOkClose::SaveFirst, true}, {true, true, 5, TOkClose::StayOpen, false},
        {true, true, 0, TOkClose::StayOpen, false},
    };
    for (const TCloseCase& c : cases) {
        // The flags print as digits: "10 id 5" is an editable window with an object whose id is 5.
        SCOPED_TRACE(std::to_string(c.hasObject) + std::to_string(c.readOnly) + " id " +
                     std::to_string(c.id));
        EXPECT_EQ(OkCloseOf(c.hasObject, c.readOnly), c.ok);
        EXPECT_EQ(UnlocksOnCancel(c.hasObject, c.readOnly, c.id), c.unlocks);
    }
}

// Both checks must run in the order a, e, and the input is valid only if both agree. A
// short-circuiting "and" would give the right result but leave just "a" when the controls are
// refused, so the trace is compared as well.
TEST(EditWindowRules, TheExtensionsAreAskedEvenWhenTheControlsWereRefused)
{
    struct TCase
    {
        bool applied;
        bool agreed;
        bool valid;
    };
    const TCase cases[] = {
        {true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const TCase& c : cases) {
        std::string calls;
        const bool valid = ValidateInputInOrder(
            [&] {
                calls += 'a';
                return c.applied;
            },
            [&] {
                calls += 'e';
                return c.agreed;
            });
        EXPECT_EQ(valid, c.valid);
        EXPECT_EQ(calls, "ae");
    }
}

// The question depends on comparing the input recorded at showing with the current input, not on
// whether the user touched anything.
TEST(EditWindowRules, OnlyTypedInputInAnEditableWindowIsAskedAbout)
{
    using TInput = std::vector<std::string>;
    struct TCase
    {
        const char* name;
        bool readOnly;
        // Empty when no input was recorded. That differs from a recorded list with no entries,
        // which is a window without input; neither case asks.
        std::optional<TInput> shown;
        TInput current;
        bool asks;
    };
    // Lists of different lengths count as changed, as in the added row, where two entries become
    // three. A text typed back to its loaded value compares equal and does not ask. A read-only
    // window does not ask even though its lists differ.
    const TCase cases[] = {
        {"untouched", false, TInput{"Kowalski", "1"}, {"Kowalski", "1"}, false},
        {"a text typed", false, TInput{"Kowalski", "1"}, {"Kowalska", "1"}, true},
        {"a box ticked", false, TInput{"Kowalski", "1"}, {"Kowalski", "0"}, true},
        {"a row added", false, TInput{"rows:1", "Śruba"}, {"rows:2", "Śruba", ""}, true},
        {"typed back as loaded", false, TInput{"Kowalski"}, {"Kowalski"}, false},
        {"read only", true, TInput{"Kowalski"}, {"Kowalska"}, false},
        {"never shown", false, std::nullopt, {"Kowalska"}, false},
        {"an empty window", false, TInput{}, {}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AsksBeforeDiscard(c.readOnly, c.shown, c.current), c.asks);
    }
}

} // namespace
