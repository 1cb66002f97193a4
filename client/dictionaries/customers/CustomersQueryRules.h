#pragma once
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the customers list (query 16) and pick window (query 23) send and how they lay out, without
// Qt: the view (1 basic, any other value extended) and, in the pick window, the searched column and
// the relation range (1 purchasers, 2 suppliers, 3 all) decide the parameters and the column widths
// in result order. Typed VAT numbers are compared by their letters and digits, PESELs by digits.
namespace Clientdictionaries {

inline constexpr std::uint32_t CustomerIdColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "id">();
inline constexpr std::uint32_t CustomerNameColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
inline constexpr std::uint32_t CustomerAddressColumn =
    Fieldnames::ColumnId<Gxdataspace::TCustomer, "address">();
inline constexpr std::uint32_t CustomerPeselColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "pesel">();
inline constexpr std::uint32_t CustomerPriceListColumn =
    Fieldnames::ColumnId<Gxdataspace::TCustomer, "price_list">();
inline constexpr std::uint32_t CustomerActiveColumn =
    Fieldnames::ColumnId<Gxdataspace::TCustomer, "active">();
inline constexpr std::uint32_t CustomerVatNumberColumn = Fieldnames::ComputedFieldId<"customer_vat_number">();
inline constexpr int BasicCustomersView = 1;
inline constexpr int ExtendedCustomersView = 2;

struct TCustomersQuery
{
    std::vector<std::string> parameters;
    std::vector<double> widths;
};

TCustomersQuery CustomersListQuery(int view);
TCustomersQuery CustomersPickQuery(int view, std::uint32_t searchColumn, std::uint32_t range);
// Whether the pick window shows a filter for the column.
bool IsCustomerSearchColumn(std::uint32_t column);

std::string VatNumberFilterValue(std::string_view typed);
std::string PeselFilterValue(std::string_view typed);
// The search panel's phrase for its column.
std::string CustomerSearchPhrase(std::uint32_t column, std::string_view typed);

} // namespace Clientdictionaries
