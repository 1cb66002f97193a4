#include "client/dictionaries/parties/CountryFrame.h"

#include "shared/datamodel/dictionaries/PublicCaches.h"

namespace Clientdictionaries {

namespace {

constexpr std::int32_t CountryIdColumn = 2581;
constexpr std::int32_t CountryCodeColumn = 2582;
constexpr int CountryRows = 24;

} // namespace

TCountryFrame::TCountryFrame(QWidget* parent) : TDictionaryComboFrm(parent)
{
    setObjectName(QStringLiteral("CountryFrame"));
    Rows().IdColumn = CountryIdColumn;
    Rows().TextColumn = CountryCodeColumn;
    Rows().ShowEmpty = true;
    SetSorted(true);
    SetEditable(false);
    SetDropDownCount(CountryRows);
}

void TCountryFrame::LoadCountries()
{
    const std::uint32_t chosen = GetSelectedId();
    AssignDictionary(*Gxdataspace::PartyCountriesDictionary());
    SelectById(chosen);
}

} // namespace Clientdictionaries
