#pragma once

#include "client/settings/dialog/SettingsPageList.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// What the administrator's first login on a new company leads him through before the first
// invoice, without Qt: the seller's page of the company settings while the seller has no name or
// no address, then the page of the document numbering while documents are numbered by nobody
// ("nie ingeruj"). Nothing for other users, who cannot change the company's settings. Any thread.
namespace Velmocommons {

std::vector<Clientsettings::TSettingsPageKind> FirstSetUpPages(bool administrator,
                                                                    const Companysettings::TMySettings& settings);

// The key of the one sentence over the settings at the lead-through's page at (an index of pages):
// why they open, and that the numbering follows when it does.
std::string_view FirstSetUpLeadKey(const std::vector<Clientsettings::TSettingsPageKind>& pages, std::size_t at);

} // namespace Velmocommons
