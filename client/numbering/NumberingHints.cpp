/*
 * Holds one process-wide callback and forwards each hint to it; while the callback is empty, a
 * hint is dropped silently.
 */
#include "client/numbering/NumberingHints.h"

namespace Clientnumbering {

namespace {

TNumberingHintOffer& Offer()
{
    static TNumberingHintOffer offer;
    return offer;
}

} // namespace

void SetNumberingHintOffer(TNumberingHintOffer offer)
{
    Offer() = std::move(offer);
}

void OfferNumberingHint(TNumberingHint hint, QWidget& caller)
{
    if (Offer())
        Offer()(hint, caller);
}

} // namespace Clientnumbering
