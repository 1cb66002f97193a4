#pragma once

// The shape every concrete VAT item row shares: four link columns (its list's owner, product,
// quantity, options) and, in this order, the owned product copy, quantity and item options on the
// last three. A light row has none. A row stored before it had options reads with default ones.
// Single-threaded like every data object.

#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/products/Product.h"

#include <cstdint>

namespace Gxdataspace {

// The four columns of a row class, from the id of its first one.
template <std::uint16_t First> inline constexpr TColumn VatItemRowColumns[] = {
    {First, "invoice", TColumnKind::UnsignedInteger},
    {First + 1, "product", TColumnKind::UnsignedInteger},
    {First + 2, "quantity", TColumnKind::UnsignedInteger},
    {First + 3, "options", TColumnKind::UnsignedInteger, "", "GX400ORV25", "KV200ORV25"},
};

template <std::uint16_t Id, std::uint16_t FirstColumn>
class TVatItemRow : public TTableDataObject<VatItemRowColumns<FirstColumn>, TRegInvoiceRecordBase>
{
    using Base = TTableDataObject<VatItemRowColumns<FirstColumn>, TRegInvoiceRecordBase>;

public:
    static constexpr std::uint16_t TypeId = Id;

    explicit TVatItemRow(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                         bool light = false, bool referential = false)
        : Base(Id, owner, linkColumn, referential)
    {
        if (!light)
            this->CreateParts(Base::template ColumnId<"product">(), Base::template ColumnId<"quantity">(),
                              Base::template ColumnId<"options">());
    }
};

} // namespace Gxdataspace
