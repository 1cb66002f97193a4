/*
 * Saves and loads the colours by walking one table that pairs each key with a pointer to its
 * member, so both directions use the same keys.
 */
#include "shared/printouts/templates/DocumentColors.h"

#include <array>
#include <utility>

namespace Docoutput {

namespace {

// A new colour needs a row here and a larger count. A count above the number of rows would leave
// an empty key with a null member pointer.
constexpr std::array<std::pair<std::string_view, TColor TDocumentColors::*>, 7> ColorKeys = {{
    {"OuterText", &TDocumentColors::OuterText},
    {"OuterHeaderText", &TDocumentColors::OuterHeaderText},
    {"CellText", &TDocumentColors::CellText},
    {"HeaderText", &TDocumentColors::HeaderText},
    {"Lines", &TDocumentColors::Lines},
    {"HeaderBackground", &TDocumentColors::HeaderBackground},
    {"CellBackground", &TDocumentColors::CellBackground},
}};

} // namespace

void TDocumentColors::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const
{
    for (const auto& [key, member] : ColorKeys) {
        ini.WriteInteger(section, key, this->*member);
    }
}

void TDocumentColors::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section)
{
    for (const auto& [key, member] : ColorKeys) {
        // The current colour is the default, so load into a fresh object to get the class defaults
        // for missing keys.
        this->*member = ini.ReadInteger(section, key, this->*member);
    }
}

} // namespace Docoutput
