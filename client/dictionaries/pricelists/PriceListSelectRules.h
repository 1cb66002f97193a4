#pragma once

#include <cstdint>

// What the dialog that sets a document's price list decides, without Qt: which relations the caller
// allows (from the product dictionary always; the document's own price list and the customer's one
// when allowed), which relation it opens on when the preset one is not allowed (arbitrary moves on to
// customer bound, customer bound to none), and whether OK may close (the arbitrary relation needs a
// price list).
namespace Clientdictionaries {

inline constexpr int NoPriceListRelation = 0;
inline constexpr int ArbitraryPriceListRelation = 1;
inline constexpr int CustomerPriceListRelation = 2;

struct TPriceListChoicesAllowed
{
    bool arbitrary = true;
    bool customerBound = true;
};

struct TPriceListSelectState
{
    bool arbitraryEnabled = true;
    bool priceListEnabled = true;
    bool customerBoundEnabled = true;
};

TPriceListSelectState PriceListSelectState(int relation, const TPriceListChoicesAllowed& allowed);
// The relation the dialog shows for the preset one.
int ShownPriceListRelation(int relation, const TPriceListChoicesAllowed& allowed);
bool CanConfirmPriceList(int relation, std::uint32_t priceListId);

} // namespace Clientdictionaries
