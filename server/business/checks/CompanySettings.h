#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Companysettings {
class TMySettings;
}

namespace Gxdataspace {
class TSystemSettings;
}

namespace Gxserver {

class TGxRequest;

// The company settings record (the tb_settings row with the lowest id) as the business hooks read
// it, and settings texts loaded safely. Request thread only.

// Puts the id of the settings row into the object; false when the query fails or finds no row.
bool ReadSettingsRecord(TGxRequest& request, Gxdataspace::TSystemSettings& settings);
// The whole record with its document translations, whatever the user's rights; false with 102 when
// the row cannot be found or read, with the value load's code when that fails.
bool LoadSystemSettings(TGxRequest& request, Gxdataspace::TSystemSettings& settings, int& code);

// Loads an INI text over the settings; false for a text that is no INI text.
bool LoadSettingsText(Companysettings::TMySettings& settings, std::string_view text);

// The numbering mode of new documents (AutomaticNumbering: the server numbers them), with the
// company settings loaded into settings; none with code when they cannot be read or are no INI text.
inline constexpr int AutomaticNumbering = 2;
std::optional<int> NumberingMode(TGxRequest& request, Companysettings::TMySettings& settings, int& code);

} // namespace Gxserver
