#pragma once

#include <string>
#include <vector>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TInventoryDocument;
} // namespace Gxdataspace

// The markup of a goods dispatched or received note (or its correction) by its kind's script on
// the company's template of that kind, sized for the current printer, the interface language active
// again afterwards; nothing for another document. headers: 1 the original, 2 the copy, any other
// both. GUI thread.
namespace Clientwarehouse {

void WriteNotePrintout(const Gxdataspace::TInventoryDocument& note, int headers, Companysettings::TMySettings& settings,
                       std::vector<std::string>& markup);

} // namespace Clientwarehouse
