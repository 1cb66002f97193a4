// The correction invoice window's layout as a table: by layout and corrected kind, the captions of
// the party groups, the scope, the margin procedure and the current layout's controls; the items
// follow the "correct the items" box and the other date the settlement mode.
#include "client/sales/rules/CrtInvoiceLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Clientsales;

// The legacy layout uses one caption pair for all three kinds, while the current one has separate
// captions for kind 3. Scope and margin depend on the kind alone: 3 disables the scope and 9 shows
// the margin procedure, in either layout.
TEST(CrtInvoiceLayoutTest, LayoutAndCorrectedKindDecideCaptionsAndControls)
{
    struct TCase
    {
        bool legacy;
        std::uint32_t kind;
        const char* seller;
        const char* purchaser;
        bool scope;
        bool margin;
    } const cases[] = {
        {false, 1, "GBIssuer", "GBRecipient", true, false},  {false, 3, "GBIssuerRR", "GBRecipientRR", false, false},
        {false, 9, "GBIssuer", "GBRecipient", true, true},   {true, 1, "GBSeller", "GBPurchaser", true, false},
        {true, 3, "GBSeller", "GBPurchaser", false, false},  {true, 9, "GBSeller", "GBPurchaser", true, true},
    };
    for (const TCase& c : cases) {
        // The last three facts are the same for every case, so any difference in the result comes
        // from the layout or the kind.
        const TCrtInvoiceLayout layout = CrtInvoiceLayoutOf({c.legacy, c.kind, false, true, 1});
        const std::string at = std::to_string(c.kind) + (c.legacy ? " legacy" : " current");
        EXPECT_EQ(std::string(layout.sellerCaptionKey), c.seller) << at;
        EXPECT_EQ(std::string(layout.purchaserCaptionKey), c.purchaser) << at;
        EXPECT_EQ(layout.scopeEnabled, c.scope) << at;
        EXPECT_EQ(layout.marginProcedureShown, c.margin) << at;
        EXPECT_EQ(layout.currentLayoutControlsEnabled, !c.legacy) << at;
        EXPECT_EQ(layout.modeShown, !c.legacy) << at;
        EXPECT_EQ(layout.settlementShown, c.legacy) << at;
    }
}

// Mode 3 enables the other date in the current layout, but the legacy row with the same mode keeps
// it disabled; modes 0, 1 and 2 leave it disabled too. The items follow the fourth fact and the
// duplicate control the third.
TEST(CrtInvoiceLayoutTest, ItemsOtherDateAndDuplicateFollowTheirControls)
{
    struct TCase
    {
        TCrtInvoiceLayoutFacts facts;
        bool items;
        bool otherDate;
        bool duplicate;
    } const cases[] = {
        {{false, 1, false, true, 3}, true, true, false},  {{false, 1, false, false, 2}, false, false, false},
        {{false, 1, true, true, 0}, true, false, true},   {{true, 1, false, true, 3}, true, false, false},
        {{false, 1, false, true, 1}, true, false, false},
    };
    for (const TCase& c : cases) {
        const TCrtInvoiceLayout layout = CrtInvoiceLayoutOf(c.facts);
        EXPECT_EQ(layout.itemsEnabled, c.items) << c.facts.crtMode;
        EXPECT_EQ(layout.otherDateEnabled, c.otherDate) << c.facts.crtMode;
        EXPECT_EQ(layout.duplicateShown, c.duplicate) << c.facts.crtMode;
    }
}

TEST(CrtInvoiceLayoutTest, AnRrCorrectionStoresNoScope)
{
    // Kind 3 drops the chosen scope 2 and yields 0, which agrees with its scope being disabled in
    // the layout; the other two kinds pass the choice through.
    EXPECT_EQ(CrtInvoiceScope(3, 2), 0u);
    EXPECT_EQ(CrtInvoiceScope(1, 2), 2u);
    EXPECT_EQ(CrtInvoiceScope(9, 1), 1u);
}

} // namespace
