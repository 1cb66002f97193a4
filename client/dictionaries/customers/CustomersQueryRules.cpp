/*
 * Turns a view, a searched column and a relation range into query parameters and column widths,
 * and typed text into the form a filter compares. Nothing is stored between calls. The widths of
 * each result add up to 1, so a changed share must be taken from the other columns.
 */
#include "client/dictionaries/customers/CustomersQueryRules.h"

#include "shared/foundation/taxids/TaxIdentifiers.h"

namespace Clientdictionaries {

TCustomersQuery CustomersListQuery(int view)
{
    if (view == BasicCustomersView) {
        return {{"0"}, {0.28, 0.28, 0.08, 0.1, 0.1, 0.1, 0.06}};
    }
    return {{"1"}, {0.15, 0.15, 0.08, 0.09, 0.09, 0.1, 0.1, 0.09, 0.09, 0.06}};
}

TCustomersQuery CustomersPickQuery(int view, std::uint32_t searchColumn, std::uint32_t range)
{
    const std::string rangeText = std::to_string(range);
    // The extended view is decided first, so a PESEL search changes nothing there; in the basic
    // view with range 2 it sends four parameters and six widths instead of two and five.
    if (view != BasicCustomersView) {
        return {{"1", rangeText}, {0.19, 0.23, 0.08, 0.09, 0.09, 0.11, 0.11, 0.1}};
    }
    if (searchColumn == CustomerPeselColumn) {
        // The server reads the range second; the fourth parameter adds the PESEL column.
        return {{"0", rangeText, "", "1"}, {0.3, 0.3, 0.07, 0.11, 0.11, 0.11}};
    }
    return {{"0", rangeText}, {0.33, 0.33, 0.08, 0.13, 0.13}};
}

bool IsCustomerSearchColumn(std::uint32_t column)
{
    return column == CustomerNameColumn || column == CustomerVatNumberColumn || column == CustomerPeselColumn;
}

std::string VatNumberFilterValue(std::string_view typed)
{
    return Velmocommons::StripNonAlphanumericCopy(typed);
}

std::string PeselFilterValue(std::string_view typed)
{
    return Velmocommons::DigitsOf(typed);
}

std::string CustomerSearchPhrase(std::uint32_t column, std::string_view typed)
{
    if (column == CustomerVatNumberColumn) {
        return VatNumberFilterValue(typed);
    }
    if (column == CustomerPeselColumn) {
        return PeselFilterValue(typed);
    }
    return std::string(typed);
}

} // namespace Clientdictionaries
