// The new means of transport rules by table: enabling by record, box and kind, the required field
// of each kind, and the identifier columns.
#include "client/documents/options/MeansOfTransportRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;

TEST(MeansOfTransportRules, ControlsFollowTheRecordTheBoxAndTheKind)
{
    struct TCase
    {
        bool record;
        bool ticked;
        std::uint32_t kind;
        TNmtEnabling enabling;
    };
    // The first two rows expect everything off, since a missing record or an unticked box
    // outweighs the kind. With both present the first flag is on whatever the kind, and kinds 2
    // and 3 share the third flag but differ in the last two. The unknown kind 9 keeps just the
    // first flag.
    const TCase cases[] = {
        {false, true, 1, {}},
        {true, false, 1, {}},
        {true, true, 1, {true, true, false, false, false}},
        {true, true, 2, {true, false, true, true, false}},
        {true, true, 3, {true, false, true, false, true}},
        {true, true, 9, {true, false, false, false, false}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(NmtEnablingFor(c.record, c.ticked, c.kind), c.enabling) << c.record << c.ticked << c.kind;
}

TEST(MeansOfTransportRules, EachKindRequiresOneField)
{
    struct TCase
    {
        std::uint32_t kind;
        TNmtRequiredField field;
        const char* key;
    };
    // Kinds 2 and 3 require the same field but have different messages, so the message cannot be
    // derived from the field alone. Kind 0 requires nothing and has a null key.
    const TCase cases[] = {{1, TNmtRequiredField::Mileage, "ErrorNoMileage"},
                           {2, TNmtRequiredField::UseHours, "ErrorNoAirUseHours"},
                           {3, TNmtRequiredField::UseHours, "ErrorNoVesselUseHours"},
                           {0, TNmtRequiredField::None, nullptr}};
    for (const TCase& c : cases) {
        const TNmtRequirement requirement = NmtRequirementFor(c.kind);
        EXPECT_EQ(requirement.field, c.field) << c.kind;
        // The null key is checked as a pointer. The others are compared by content, because equal
        // string literals from two source files need not share an address.
        if (c.key == nullptr)
            EXPECT_EQ(requirement.messageKey, nullptr);
        else
            EXPECT_STREQ(requirement.messageKey, c.key);
    }
}

TEST(MeansOfTransportRules, IdentifierColumns)
{
    EXPECT_EQ(LandIdentifierColumn(1), "land_vin");
    EXPECT_EQ(LandIdentifierColumn(2), "land_body_number");
    EXPECT_EQ(LandIdentifierColumn(3), "land_chassis_number");
    EXPECT_EQ(LandIdentifierColumn(4), "land_frame_number");
    // 0 and 5 lie just outside the four known identifiers and give an empty column name, which a
    // caller must check before using it as a column.
    EXPECT_TRUE(LandIdentifierColumn(0).empty());
    EXPECT_TRUE(LandIdentifierColumn(5).empty());
}

} // namespace
