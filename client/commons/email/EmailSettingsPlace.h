#pragma once

#include <cstdint>

// Where a user edits the e-mail settings from the send window: his own settings when his scope
// keeps the e-mail section, else, for an administrator, the company's; nobody else may. No Qt.
namespace Clientcommons {

enum class TEmailSettingsPlace
{
    Personal,
    Company,
    Refused,
};

TEmailSettingsPlace EmailSettingsPlaceOf(std::int32_t privileges, std::int32_t settingsScope);

} // namespace Clientcommons
