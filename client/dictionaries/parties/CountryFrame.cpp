/*
 * Sets up a combo box that offers the shared party countries by their code, sorted and not
 * editable, with an empty row for no country.
 */
#include "client/dictionaries/parties/CountryFrame.h"

#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/parties/Country.h"
#include "shared/fieldnames/FieldIds.h"

namespace Clientdictionaries {

namespace {

constexpr std::int32_t CountryIdColumn = Fieldnames::ColumnId<Gxdataspace::TCountry, "id">();
constexpr std::int32_t CountryCodeColumn = Fieldnames::ColumnId<Gxdataspace::TCountry, "value">();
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
    // The choice is read before the rows are assigned anew and selected again by id, so reloading
    // the countries doesn't lose it.
    const std::uint32_t chosen = GetSelectedId();
    AssignDictionary(*Gxdataspace::PartyCountriesDictionary());
    SelectById(chosen);
}

} // namespace Clientdictionaries
