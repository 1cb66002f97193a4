/*
 * Copies tax markings between a document's data level and the plain TTaxMarkings and TOwnTaxSets
 * values. The templates do the column access; the overloads for invoice and order differ in the
 * data level they pass in and, on storing, in how the sets to overwrite are chosen. An invoice
 * asks its own legacy columns through OwnTaxSetsOf, while an order passes both flags as true.
 */
#include "client/dictionaries/rules/TaxMarkingsRules.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/orders/Order.h"

namespace Clientdictionaries {

namespace {

// The invoice's and the order's data levels name these columns alike.
template <typename TData> TTaxMarkings ReadMarkings(const TData& data)
{
    return {.productGroups = data.template Prop<"product_groups">().GetValue(),
            .renderProductGroups = data.template Prop<"render_product_groups">().GetValue(),
            .procedures = data.template Prop<"procedures">().GetValue(),
            .renderProcedures = data.template Prop<"render_procedures">().GetValue()};
}

// The legacy columns serve as flags here. WriteMarkings leaves them alone, so storing markings
// does not change which sets the document owns.
template <typename TData> TOwnTaxSets ReadOwnSets(const TData& data)
{
    return {.productGroups = data.template Prop<"legacy_product_groups">().GetValue(),
            .procedures = data.template Prop<"legacy_procedures">().GetValue()};
}

template <typename TData> void WriteMarkings(TData& data, const TTaxMarkings& shown, TOwnTaxSets written)
{
    // With the flag false the column keeps its value, even where the shown set differs from it.
    if (written.productGroups) {
        data.template Prop<"product_groups">().SetValue(shown.productGroups);
    }
    if (written.procedures) {
        data.template Prop<"procedures">().SetValue(shown.procedures);
    }
    data.template Prop<"render_product_groups">().SetValue(shown.renderProductGroups);
    data.template Prop<"render_procedures">().SetValue(shown.renderProcedures);
}

} // namespace

TTaxMarkings MarkingsOf(const Gxdataspace::TBasicInvoice& invoice)
{
    return ReadMarkings(*invoice.GetBasicInvoiceData());
}

TTaxMarkings MarkingsOf(const Gxdataspace::TOrder& order)
{
    return ReadMarkings(*order.GetOrderData());
}

TOwnTaxSets OwnTaxSetsOf(const Gxdataspace::TBasicInvoice& invoice)
{
    return ReadOwnSets(*invoice.GetBasicInvoiceData());
}

TOwnTaxSets OwnTaxSetsOf(const Gxdataspace::TOrder& order)
{
    return ReadOwnSets(*order.GetOrderData());
}

void StoreMarkings(Gxdataspace::TBasicInvoice& invoice, const TTaxMarkings& shown)
{
    WriteMarkings(*invoice.GetBasicInvoiceData(), shown, OwnTaxSetsOf(invoice));
}

void StoreMarkings(Gxdataspace::TOrder& order, const TTaxMarkings& shown)
{
    // Both flags are fixed, so the order's legacy columns, which OwnTaxSetsOf reads, have no say
    // in what is stored.
    WriteMarkings(*order.GetOrderData(), shown, {.productGroups = true, .procedures = true});
}

} // namespace Clientdictionaries
