// What the document number field shows in each numbering mode, and when it cannot be typed over.
#include "client/numbering/SerialNoRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientnumbering;

struct TSourceCase
{
    const char* name;
    TSerialNoDocument document;
    std::uint32_t expected;
    int mode;
    TSerialNoSource source;
    bool readOnly;
};

class SerialNoSourceTest : public testing::TestWithParam<TSourceCase>
{
};

TEST_P(SerialNoSourceTest, FollowsTheModeAndTheDocument)
{
    const TSourceCase& c = GetParam();
    EXPECT_EQ(SerialNoSource(c.document, c.expected, c.mode), c.source);
    EXPECT_EQ(SerialNoReadOnly(c.document, c.mode), c.readOnly);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SerialNoSourceTest,
    testing::Values(TSourceCase{"NewInModeNone", {1, false, false}, 0, 0, TSerialNoSource::Empty, false},
                    TSourceCase{"NewInModeLast", {1, false, false}, 0, 1, TSerialNoSource::LastNumber, false},
                    TSourceCase{"NewInModeAuto", {1, false, false}, 0, 2, TSerialNoSource::NextNumber, true},
                    TSourceCase{"StoredInModeAuto", {1, true, false}, 0, 2, TSerialNoSource::OwnNumber, false},
                    TSourceCase{"StoredAsItsKind", {1, true, false}, 1, 2, TSerialNoSource::OwnNumber, false},
                    TSourceCase{"StoredConverted", {1, true, false}, 5, 2, TSerialNoSource::NextNumber, false},
                    TSourceCase{"DuplicateInModeAuto", {1, false, true}, 0, 2, TSerialNoSource::OwnNumber, false},
                    TSourceCase{"UnknownModeAsNone", {1, false, false}, 0, 7, TSerialNoSource::Empty, false}),
    [](const testing::TestParamInfo<TSourceCase>& test) { return std::string(test.param.name); });

TEST(SerialNoKindFilterTest, OnlyTheDocumentsOwnKind)
{
    EXPECT_EQ(SerialNoKindFilter(1), 1U << 1);
    EXPECT_EQ(SerialNoKindFilter(25), 1U << 25);
    EXPECT_EQ(SerialNoKindFilter(0), 0U);
    EXPECT_EQ(SerialNoKindFilter(26), 0U);
}

} // namespace
