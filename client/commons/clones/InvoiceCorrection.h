#pragma once

#include "client/commons/factories/FactoryContext.h"

#include <cstdint>

// The correction invoice of a saved VAT, margin or VAT RR invoice: the invoice is loaded, fills a
// new correction (one before and after pair per item; to nullify, every after side with quantity
// 0) and the correction is edited in its window through the context's editor. An RR invoice that
// its supplier did not print refuses the fill (the data model's exception passes through, and no
// window opens); so do the server's failures. The function owns what it loads and makes until it
// returns. GUI thread only.
namespace Clientcommons {

// The saved correction's id, 0 when the window did not save it or the type id names none of the
// three invoice classes.
std::uint32_t MakeInvoiceCorrection(std::uint32_t typeId, std::uint32_t id, bool nullify,
                                    const TFactoryContext& context);

} // namespace Clientcommons
