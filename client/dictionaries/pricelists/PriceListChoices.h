#pragma once

#include "client/dictionaries/parties/FixedChoiceFrame.h"

// How a document takes its prices: 0 from the product dictionary, 1 from the price list chosen for
// the document, 2 from the price list of its customer.
namespace Clientdictionaries {

inline constexpr TFixedChoice PriceListRelationChoices[] = {{0, "PRICELISTRELATION_NONE"},
                                                            {1, "PRICELISTRELATION_ARBITRARY"},
                                                            {2, "PRICELISTRELATION_CUSTOMER"}};
inline constexpr TFixedChoices PriceListRelationTable{"PriceListRelationFrame", "DBALIASES",
                                                      PriceListRelationChoices};

using TPriceListRelationFrame = TFixedChoiceFrameOf<PriceListRelationTable>;

} // namespace Clientdictionaries
