#pragma once

#include <optional>
#include <string>

namespace Gxdataspace {
class TBasicInvoice;
}

namespace Ksef2operations {

struct TKsefOperationContext;

// The invoice's KSeF bytes (FA(3) or FA_RR(1)) generated now, once the user let the generator's
// messages (when there are any) and the preview through; none when he stopped at either, and none
// for a document the official schema refuses, which is only reported.
std::optional<std::string> GeneratedXmlLetThrough(TKsefOperationContext& context,
                                                  const Gxdataspace::TBasicInvoice& invoice, bool online);

} // namespace Ksef2operations
