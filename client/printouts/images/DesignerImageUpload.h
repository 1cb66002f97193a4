#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "shared/printouts/templates/DocumentTemplate.h"

#include <cstdint>
#include <filesystem>

namespace Companysettings {
class TMySettings;
}

// The upload side of the templates' pictures, before settings are stored: a picture chosen in a
// template (a path and no digest) is sent to the server for the company (global) or the user, and
// its copy kept in the scope's picture folder under base, the template pointing at it with the
// server's digest; a picture the user removed is deleted on the server. A file that is missing or
// larger than 1 MiB is dropped from the template. Request failures propagate; a folder that
// cannot be made leaves the item to be sent again next time. GUI thread.
namespace Docoutput {

inline constexpr std::uintmax_t MaxDesignerImageBytes = 1048576;

void SyncDesignerImages(Clientcommons::TServerConnection& connection, TDocumentTemplate& layout, int designerType,
                        bool global, const std::filesystem::path& base);
// The seven templates with pictures, designer types 1 to 7 in order.
void SyncAllDesignerImages(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                           bool global, const std::filesystem::path& base);

} // namespace Docoutput
