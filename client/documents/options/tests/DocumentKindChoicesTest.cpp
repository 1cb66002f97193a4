// The document lists by table: the kind filter's entries, the kinds' colours, the corrected
// kinds and the calculation method entries.
#include "client/documents/options/DocumentKindChoices.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace Clientdocuments;

TEST(DocumentKindChoices, FilterEntriesAndKinds)
{
    // The index is the list entry and the value is the kind, so entry 4 stands for kind 9 and kind
    // 9 must lead back to entry 4. Checking both directions in one loop catches a table changed on
    // one side alone.
    const std::uint32_t kinds[] = {0, 1, 2, 3, 9, 7, 5, 4, 8, 10, 6};
    for (int entry = 0; entry < 11; ++entry) {
        EXPECT_EQ(DocumentKindOfFilterEntry(entry), kinds[entry]) << entry;
        EXPECT_EQ(FilterEntryOfDocumentKind(kinds[entry]), entry) << entry;
    }
    // An entry outside the list reads as kind 0, the same value as entry 0, so the result alone
    // does not tell the two apart.
    for (const int entry : {-1, 11})
        EXPECT_EQ(DocumentKindOfFilterEntry(entry), 0u);
    // The reverse look-up returns an empty optional instead, because 0 is a real entry.
    for (const std::uint32_t kind : {11u, 23u})
        EXPECT_FALSE(FilterEntryOfDocumentKind(kind).has_value());
}

TEST(DocumentKindChoices, KindColours)
{
    struct TCase
    {
        std::uint32_t kind;
        TKindColour colour;
    };
    // Kinds 0, 1, 10 and 23 share one colour; 23 has no filter entry and still gets a colour.
    const TCase cases[] = {{0, {0x00, 0x00, 0x81}}, {1, {0x00, 0x00, 0x81}}, {3, {0x00, 0x81, 0x00}},
                           {4, {0xA8, 0x60, 0x00}}, {5, {0x80, 0x00, 0x00}}, {6, {0x50, 0x50, 0x50}},
                           {10, {0x00, 0x00, 0x81}}, {23, {0x00, 0x00, 0x81}}};
    for (const TCase& c : cases)
        EXPECT_EQ(DocumentKindColor(c.kind), c.colour) << c.kind;
}

TEST(DocumentKindChoices, CorrectedKindsAndInvoiceModes)
{
    // The flags stand for kinds 1, 2, 9 and 3 in that order, not in numeric order.
    EXPECT_EQ(CorrectedInvoiceKindOf(std::array{true, false, false, false}), 1u);
    // With the second and fourth flags both set the earlier one wins, giving 2 and not 3.
    EXPECT_EQ(CorrectedInvoiceKindOf(std::array{false, true, false, true}), 2u);
    EXPECT_EQ(CorrectedInvoiceKindOf(std::array{false, false, true, false}), 9u);
    EXPECT_EQ(CorrectedInvoiceKindOf(std::array{false, false, false, true}), 3u);
    EXPECT_EQ(CorrectedInvoiceKindOf(std::array{false, false, false, false}), 0u);
    struct TCase
    {
        int entry;
        std::uint32_t mode;
    };
    // Modes are the entry plus one, which leaves 0 free to mean that no entry is chosen.
    for (const TCase& c : {TCase{0, 1}, TCase{1, 2}, TCase{2, 3}}) {
        EXPECT_EQ(InvoiceModeOfEntry(c.entry), c.mode);
        EXPECT_EQ(EntryOfInvoiceMode(c.mode), c.entry);
    }
    EXPECT_EQ(InvoiceModeOfEntry(-1), 0u);
    for (const std::uint32_t mode : {0u, 4u})
        EXPECT_FALSE(EntryOfInvoiceMode(mode).has_value());
}

} // namespace
