/*
 * Offers the VIES countries as a list whose values are positions in ViesCountryCodes, counted from
 * 1. GetCode and SetCode translate between those values and the codes.
 */
#include "client/lookups/vies/ViesClientCountryCodeFrame.h"

#include "client/lookups/regon/LookupWindows.h"
#include "client/lookups/vies/ViesRules.h"

#include <QComboBox>

namespace Clientlookups {

namespace {

constexpr const char* CountrySection = "VIESCLIENTCOUNTRYCODEFRAME";

} // namespace

TViesClientCountryCodeFrame::TViesClientCountryCodeFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    SetEmptyText(QStringLiteral("---"));
    SetShowEmpty(true);
    SetDropDownCount(32);
    // Comes after the settings above; in the base constructor a virtual call would not yet reach
    // this FillItems.
    Rebuild(true);
}

std::string TViesClientCountryCodeFrame::GetCode() const
{
    return ViesValueToCode(GetSelectedValue());
}

void TViesClientCountryCodeFrame::SetCode(std::string_view code)
{
    SelectValue(ViesCodeToValue(code));
}

void TViesClientCountryCodeFrame::FillItems()
{
    for (std::size_t i = 0; i < ViesCountryCodes.size(); ++i) {
        const std::string key = "VIESCOUNTRY_" + std::string(ViesCountryCodes[i]);
        // Index 0 becomes value 1, matching the conversions in GetCode and SetCode.
        AddItem(static_cast<std::int32_t>(i + 1), LookupText(CountrySection, key.c_str()));
    }
}

} // namespace Clientlookups
