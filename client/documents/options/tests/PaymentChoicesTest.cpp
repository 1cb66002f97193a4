// The payment lists by table: entries to mode codes and back, timing entries, and which due-date
// controls a mode and timing show.
#include "client/documents/options/PaymentChoices.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;

TEST(PaymentChoices, EveryModeHasOneEntryAndBack)
{
    struct TCase
    {
        int entry;
        std::uint32_t mode;
    };
    // Entry and code agree up to 4 and then part: entry 5 is mode 8, entry 8 is mode 5, and the
    // last entry, 12, is mode 7. A list index must therefore go through the look-up before it is
    // stored as a mode. The codes 0 to 12 each occur once, which makes the way back unambiguous.
    const TCase cases[] = {{0, 0},  {1, 1},  {2, 2},  {3, 3},   {4, 4},  {5, 8},  {6, 9},
                           {7, 10}, {8, 5},  {9, 6},  {10, 11}, {11, 12}, {12, 7}};
    for (const TCase& c : cases) {
        EXPECT_EQ(PaymentModeOfEntry(c.entry), c.mode) << c.entry;
        EXPECT_EQ(EntryOfPaymentMode(c.mode), c.entry) << c.mode;
    }
}

TEST(PaymentChoices, NoEntryReadsAsSkipAndUnknownCodesHaveNone)
{
    // -1 is a list with nothing selected, and 13 is the first index past the end.
    for (const int entry : {-1, 13, 100})
        EXPECT_EQ(PaymentModeOfEntry(entry), PaymentModeSkip) << entry;
    // 0xFFFFFFFF is what -1 becomes as an unsigned 32-bit value, so a converted "none" must not
    // match an entry either.
    for (const std::uint32_t mode : {13u, 99u, 0xFFFFFFFFu})
        EXPECT_FALSE(EntryOfPaymentMode(mode).has_value()) << mode;
}

TEST(PaymentChoices, RecordedPaymentsOfferNeitherPaidModeAndSkipFirst)
{
    const auto modes = RecordedPaymentModes();
    // The thirteen modes without 2 and 3 leave eleven.
    ASSERT_EQ(modes.size(), 11u);
    EXPECT_EQ(modes.front().mode, PaymentModeSkip);
    // Skip has no text key, so a caller must test for null before looking up a translation.
    EXPECT_EQ(modes.front().key, nullptr);
    EXPECT_EQ(modes.back().mode, 12u);
    for (const TRecordedPaymentMode& mode : modes) {
        EXPECT_NE(mode.mode, 2u);
        EXPECT_NE(mode.mode, 3u);
    }
}

TEST(PaymentChoices, ModeNamesAndColumns)
{
    EXPECT_STREQ(PaymentModeNameKey(0), "Cash");
    EXPECT_STREQ(PaymentModeNameKey(3), "PaidByTransfer");
    EXPECT_STREQ(PaymentModeNameKey(12), "Mobile");
    EXPECT_EQ(PaymentModeNameKey(7), nullptr) << "skip shows an empty cell";
    EXPECT_EQ(PaymentModeNameKey(13), nullptr);
    struct TCase
    {
        bool extended;
        std::size_t count;
        int percent;
    };
    // The shares add up to 95 and 80, not 100, so a change to one column's width has to be
    // balanced in another or these totals updated.
    for (const TCase& c : {TCase{true, 6, 95}, TCase{false, 3, 80}}) {
        int total = 0;
        for (const TPaymentColumnPlan& plan : PaymentColumns(c.extended))
            total += plan.percent;
        EXPECT_EQ(PaymentColumns(c.extended).size(), c.count);
        EXPECT_EQ(total, c.percent);
        // Remarks has to stay last in both layouts.
        EXPECT_EQ(PaymentColumns(c.extended).back().column, TPaymentColumn::Remarks);
    }
}

TEST(PaymentChoices, TimingEntries)
{
    struct TCase
    {
        int entry;
        std::uint32_t timing;
    };
    // Entries outside 0 to 3 fall back to timing 0, while the reverse look-up of an unknown timing
    // gives no value.
    for (const TCase& c : {TCase{-1, 0}, TCase{0, 0}, TCase{1, 1}, TCase{2, 2}, TCase{3, 3}, TCase{4, 0}})
        EXPECT_EQ(TimingOfEntry(c.entry), c.timing) << c.entry;
    EXPECT_EQ(EntryOfTiming(3), 3);
    EXPECT_FALSE(EntryOfTiming(4).has_value());
}

TEST(PaymentChoices, OnlyCashAndTransferShowTheDueDate)
{
    struct TCase
    {
        std::uint32_t mode;
        std::uint32_t timing;
        bool dueDate;
        bool counter;
        bool calendar;
    };
    // For modes 0 and 1 the timing picks the control: 0 shows the calendar, 1 to 3 the counter,
    // not both. For the other modes listed the timing has no effect; mode 2 with timing 1 still
    // shows nothing.
    const TCase cases[] = {
        {0, 0, true, false, true},  {0, 1, true, true, false},   {1, 2, true, true, false},
        {1, 3, true, true, false},  {1, 0, true, false, true},   {2, 1, false, false, false},
        {3, 0, false, false, false}, {7, 1, false, false, false}, {12, 0, false, false, false},
    };
    for (const TCase& c : cases) {
        const TPaymentTermsLayout layout = PaymentTermsLayoutFor(c.mode, c.timing);
        EXPECT_EQ(layout.dueDate, c.dueDate) << c.mode << "/" << c.timing;
        EXPECT_EQ(layout.counter, c.counter) << c.mode << "/" << c.timing;
        EXPECT_EQ(layout.calendar, c.calendar) << c.mode << "/" << c.timing;
    }
}

} // namespace
