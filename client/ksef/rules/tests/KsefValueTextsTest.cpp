// The windows' value texts as tables: moments in KSeF's form or nothing for 0, and the receipt's
// context from the first identifier it gives.
#include "client/ksef/rules/KsefValueTexts.h"

#include "shared/foundation/dates/DateTimeCore.h"

#include <gtest/gtest.h>

namespace {

using namespace Ksefrules;

TEST(KsefValueTextsTest, MomentsReadAsKsefWritesThemAndZeroAsNothing)
{
    const Velmocommons::TDateTime moment =
        *Velmocommons::TryEncodeDate(2026, 1, 31) + *Velmocommons::TryEncodeTime(23, 5, 9);
    EXPECT_EQ(KsefDateTimeText(moment), "2026-01-31 23:05:09 UTC");
    EXPECT_EQ(KsefDateText(moment), "2026-01-31");
    EXPECT_EQ(KsefDateTimeText(0), "");
    EXPECT_EQ(KsefDateText(0), "");
}

TEST(KsefValueTextsTest, TheReceiptsContextIsItsFirstIdentifier)
{
    struct TCase
    {
        const char* nip;
        const char* vatUe;
        const char* internal;
        TUpoContext context;
    };
    const TCase cases[] = {
        {"5265877635", "DE123", "5265877635-00001", {"NIP", "5265877635"}},
        {"", "DE123", "5265877635-00001", {"NIP-VATUE", "DE123"}},
        {"", "", "5265877635-00001", {"wewnętrzny", "5265877635-00001"}},
        {"", "", "", {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(UpoContextOf(c.nip, c.vatUe, c.internal), c.context) << c.nip << c.vatUe << c.internal;
}

} // namespace
