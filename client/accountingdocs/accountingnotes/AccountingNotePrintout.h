#pragma once

#include <string>
#include <vector>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TAccountingNote;
} // namespace Gxdataspace

// The markup of an accounting note with the headers (1 original, 2 copy, 3 both) on the current
// printer's sheet, by the company's accounting note template, coming back to the interface
// language shown now. The note window and the list print through it. GUI thread.
namespace Clientaccountingdocs {

void WriteAccountingNotePrintout(const Gxdataspace::TAccountingNote& note, int headers,
                                 Companysettings::TMySettings& settings, std::vector<std::string>& markup);

} // namespace Clientaccountingdocs
