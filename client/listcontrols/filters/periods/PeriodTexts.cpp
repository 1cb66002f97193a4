/*
 * Looks up the names of months and quarters and other period texts in one shared section, passing
 * the Polish wording along with each key.
 */
#include "client/listcontrols/filters/periods/PeriodTexts.h"

#include "client/listcontrols/filters/rules/FilterTexts.h"

namespace Listcontrols {

namespace {

constexpr std::string_view PeriodSection = "PERIODFILTERS";

} // namespace

QString MonthName(int month)
{
    // The month number serves as the position in the list, so the word for All has to stay first:
    // 0 is Wszystkie and 1 is Styczeń.
    return FilterListItem(PeriodSection, "Months",
                          "Wszystkie;Styczeń;Luty;Marzec;Kwiecień;Maj;Czerwiec;Lipiec;Sierpień;Wrzesień;"
                          "Październik;Listopad;Grudzień;",
                          month);
}

QString QuarterName(int quarter)
{
    return FilterListItem(PeriodSection, "Quarters", "Wszystkie;I kwartał;II kwartał;III kwartał;IV kwartał;",
                          quarter);
}

QString PeriodText(std::string_view key, std::string_view polish)
{
    return FilterText(PeriodSection, key, polish);
}

} // namespace Listcontrols
