// The goods notes' kind combo as tables: the kind at each index and back, and what a switch hands
// the numbering and whether the corrected note's number stays.
#include "client/warehouse/rules/NoteKinds.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientwarehouse;

TEST(NoteKindsTest, IndexesAndKindsMapBothWays)
{
    const struct
    {
        TNoteKinds kinds;
        int index;
        std::uint32_t kind;
    } cases[] = {
        {DispatchedNoteKinds, 0, 18}, {DispatchedNoteKinds, 1, 19}, {ReceivedNoteKinds, 0, 20},
        {ReceivedNoteKinds, 1, 21},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NoteKindAt(c.kinds, c.index), c.kind);
        EXPECT_EQ(NoteKindIndex(c.kinds, c.kind), c.index);
    }
    EXPECT_EQ(NoteKindAt(DispatchedNoteKinds, -1), 0u);
    EXPECT_EQ(NoteKindAt(DispatchedNoteKinds, 2), 0u);
    EXPECT_EQ(NoteKindIndex(DispatchedNoteKinds, 20), -1);
    EXPECT_EQ(NoteKindIndex(ReceivedNoteKinds, 5), -1);
}

TEST(NoteKindsTest, SwitchingGivesTheNumberingItsPreviousKind)
{
    const struct
    {
        const char* name;
        TNoteKinds kinds;
        std::uint32_t oldKind;
        int newIndex;
        std::uint32_t initialKind;
        TNoteKindChange expected;
    } cases[] = {
        // WZ -> WZK -> WZ: the number is proposed for the correction, then the first one returns.
        {"WZ to WZK", DispatchedNoteKinds, 18, 1, 18, {19, 18, false}},
        {"back to WZ", DispatchedNoteKinds, 19, 0, 18, {18, 0, false}},
        // A correction opened as one keeps the corrected number when it becomes a plain WZ.
        {"WZK opened to WZ", DispatchedNoteKinds, 19, 0, 19, {18, 19, true}},
        {"WZK opened, back to WZK", DispatchedNoteKinds, 18, 1, 19, {19, 0, false}},
        {"PZ to PZK", ReceivedNoteKinds, 20, 1, 20, {21, 20, false}},
        {"PZK opened to PZ", ReceivedNoteKinds, 21, 0, 21, {20, 21, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoteKindChange(c.kinds, c.oldKind, c.newIndex, c.initialKind), c.expected) << c.name;
}

} // namespace
