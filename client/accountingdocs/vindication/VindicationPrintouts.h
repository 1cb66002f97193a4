#pragma once

#include <string>
#include <vector>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TInterestNote;
class TReminder;
} // namespace Gxdataspace

// The markup of a reminder or demand (by its kind's template) and of an interest note (by the
// interest note template) on the current printer's sheet, in the languages the settings give. The
// windows and the lists print through them, so a document prints alike from both. GUI thread.
namespace Clientaccountingdocs {

void WriteReminderPrintout(const Gxdataspace::TReminder& reminder, Companysettings::TMySettings& settings,
                           std::vector<std::string>& markup);
void WriteInterestNotePrintout(const Gxdataspace::TInterestNote& note, Companysettings::TMySettings& settings,
                               std::vector<std::string>& markup);

} // namespace Clientaccountingdocs
