#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/products/ProductsList.h"

#include <cstdint>
#include <memory>

// What the factories of orders, supplies, warehouse, vindication, accounting and fiscal documents
// share: the seller steps, today's date, editing a made document, and cloning a saved one. The
// factory owns the document while its window edits it and destroys it afterwards, also when the
// window or a request raises (those failures pass through). GUI thread only.
namespace Clientcommons {

// The issuer is the seller; the document takes the seller's third and authorized parties (or,
// for a kind that carries none, loses them).
void ApplySellerSteps(Gxdataspace::TBasicDocument& document, const TFactoryContext& context);
// Today without the time of day.
Velmocommons::TDateTime Today();
// A copy is issued today and numbered anew.
void ClearNumberIssueToday(Gxdataspace::TBasicDocument& copy);

// A settings value that a column holds unsigned.
inline std::uint32_t Unsigned(std::int32_t value)
{
    return static_cast<std::uint32_t>(value);
}

// One inserted row per product, in order, filled by fill(row, product); nothing without products.
template <class TFill>
void AddProductRows(Gxdataspace::TStockManagingDocument& document, const Gxdataspace::TProductsList* products, TFill fill)
{
    Datacore::TBasicObjectList* rows = document.GetRecords();
    if (products == nullptr || rows == nullptr) {
        return;
    }
    for (int i = 0; i < products->GetItemCount(); ++i) {
        if (Datacore::TBasicDataObject* row = rows->AddNew()) {
            fill(*row, *products->GetItem(i));
            row->SetInserted(true);
        }
    }
}

// A new document of the source's class holding the source's values as a new object.
template <class TDocument> std::unique_ptr<TDocument> CopyAsNew(const TDocument& source)
{
    auto copy = std::make_unique<TDocument>();
    copy->AssignAsNew(source, false);
    return copy;
}

// Loads the saved document of the id (read-only, with its sub-objects) through the context's store
// and hands it to clone.
template <class TDocument, class TClone>
std::uint32_t CloneSaved(const TFactoryContext& context, std::uint32_t id, TClone clone)
{
    TDocument source;
    source.SetId(id);
    context.store.Load(source, TLoadMode::Read);
    return clone(static_cast<const TDocument&>(source));
}

} // namespace Clientcommons
