/*
 * Holds the dialog's decisions as pure functions of the relation, the permissions and the price
 * list id.
 */
#include "client/dictionaries/pricelists/PriceListSelectRules.h"

namespace Clientdictionaries {

TPriceListSelectState PriceListSelectState(int relation, const TPriceListChoicesAllowed& allowed)
{
    return {.arbitraryEnabled = allowed.arbitrary,
            .priceListEnabled = allowed.arbitrary && relation == ArbitraryPriceListRelation,
            .customerBoundEnabled = allowed.customerBound};
}

// The order of the two steps matters: with neither choice allowed, relation 1 first becomes 2 and
// then 0. Relation 0 passes through unchanged.
int ShownPriceListRelation(int relation, const TPriceListChoicesAllowed& allowed)
{
    if (relation == ArbitraryPriceListRelation && !allowed.arbitrary) {
        relation = CustomerPriceListRelation;
    }
    if (relation == CustomerPriceListRelation && !allowed.customerBound) {
        relation = NoPriceListRelation;
    }
    return relation;
}

bool CanConfirmPriceList(int relation, std::uint32_t priceListId)
{
    return relation != ArbitraryPriceListRelation || priceListId != 0;
}

} // namespace Clientdictionaries
