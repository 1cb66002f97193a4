#include "client/invoicelists/list/InvoiceListFilterStates.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"

namespace Clientinvoicelists {

namespace {

constexpr std::uint32_t IssueDateColumn =
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();
constexpr std::uint32_t CustomerColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr std::uint32_t VatNumberColumn = Fieldnames::ComputedFieldId<"customer_vat_number">();
constexpr std::uint32_t PeselColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "pesel">();
constexpr std::uint32_t ProductsColumn = Fieldnames::ListColumnId<"BASICINVOICE_PRODUCTS">();

} // namespace

TInvoiceListFilterStates InvoiceListFilterStates(const std::function<bool(std::uint32_t column)>& hasColumn)
{
    TInvoiceListFilterStates states;
    if (!hasColumn) {
        return states;
    }
    states.period.enabled = hasColumn(IssueDateColumn);
    states.customer.enabled = hasColumn(CustomerColumn);
    states.products.enabled = hasColumn(ProductsColumn);
    const bool vatNumber = hasColumn(VatNumberColumn);
    const bool pesel = hasColumn(PeselColumn);
    states.vatNumber = {vatNumber || !pesel, vatNumber};
    states.pesel = {pesel, pesel};
    return states;
}

} // namespace Clientinvoicelists
