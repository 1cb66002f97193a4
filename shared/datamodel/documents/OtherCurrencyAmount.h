#pragma once

// An amount of a document in the document's other currency, by the header's exchange rate (quoted
// in zloty per denominator units of the foreign currency): a document in a foreign currency gives
// zloty (amount x rate / denominator), a document in zloty gives the recalculation currency (amount x
// denominator / rate). 2 decimals, halves away from zero. A rate or denominator of 0 or less leaves
// the amount as it is. Used wherever a document's amounts meet another document's currency.

#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/foundation/numbers/Currency.h"

namespace Gxdataspace {

Velmocommons::Currency AmountInOtherCurrency(Velmocommons::Currency amount, const TBasicDocumentData& header);

} // namespace Gxdataspace
