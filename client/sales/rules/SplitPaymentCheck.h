#pragma once

#include "client/commons/documentchecks/DocumentChecks.h"
#include "shared/foundation/numbers/Currency.h"

#include <optional>

namespace Gxdataspace {
class TSaleDocument;
} // namespace Gxdataspace

// Whether a sale must be marked for split payment and is not, without Qt: a kind that allows the
// mark, goods or services of annex 15 to the VAT Act (a row's product marked "attachment 15", or the
// procedure bit "MPP" on a row or on the document) and a total gross amount above PLN 15,000, a foreign-currency total converted at the
// invoice's exchange rate. The save then offers to set the mark. Amounts are exact; any thread.
namespace Clientsales {

struct TSplitPaymentFacts
{
    bool kindAllows = false;
    bool marked = false;
    bool annexGoods = false;
    Velmocommons::Currency grossPln;
};

// The offer, default Yes; its Yes sets the mark, its No saves the invoice as it is.
inline constexpr Clientcommons::TDocumentCheck SplitPaymentOffer{Clientcommons::TCheckAnswer::Offer,
                                                                 "SplitPaymentPrompt", ""};

// The threshold of the obligation: a total above it, not at it.
inline constexpr Velmocommons::Currency SplitPaymentThreshold =
    Velmocommons::Currency::FromScaled(15000 * Velmocommons::Currency::Scale);

std::optional<Clientcommons::TDocumentCheck> SplitPaymentCheck(const TSplitPaymentFacts& facts);

TSplitPaymentFacts SplitPaymentFactsOf(const Gxdataspace::TSaleDocument& invoice);

} // namespace Clientsales
