#pragma once

#include <string>
#include <vector>

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Gxdataspace {
class TInterestNote;
} // namespace Gxdataspace

// The markup of an interest note on the current printer's sheet by the company's interest note
// template, in the languages the settings give. The note window and the notes' list print through
// it. GUI thread.
namespace Clientaccountingdocs {

void WriteInterestNotePrintout(const Gxdataspace::TInterestNote& note, Clientsettings::TMySettings& settings,
                               std::vector<std::string>& markup);

} // namespace Clientaccountingdocs
