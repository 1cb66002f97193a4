/*
 * Binds an item list to the grid's mode, document facts and columns, and answers the grid's
 * questions from them. Attach sets the list and mode, and Refresh derives the document, facts and
 * columns, which the other methods use as they stand; after a change in the document Refresh must
 * run again. An edit goes through CellChanged, which writes the cells into the row's objects,
 * recalculates, and returns the dependent cells to rewrite.
 */
#include "client/documents/itemsgrid/rules/ItemsGridRules.h"

#include "client/documents/itemsgrid/rules/DocumentFacts.h"
#include "client/documents/itemsgrid/rules/GridRecalculation.h"
#include "client/documents/itemsgrid/rules/GridRowObjects.h"
#include "client/documents/itemsgrid/rules/GridRowMapping.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datamodel/corrections/CrtRecordBase.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/products/Product.h"

namespace Clientdocuments {

using C = TGridColumn;
using M = TProductsGridMode;
using Velmocommons::Currency;

bool TItemsGridRules::Attach(Datacore::TBasicObjectList* list)
{
    // Assigning a fresh object resets every member together, so no facts or columns of the former
    // document remain.
    if (list == nullptr) {
        *this = TItemsGridRules();
        return true;
    }
    // The mode is settled before any member changes, which is what lets a refused list leave the
    // current attachment intact.
    const std::optional<TProductsGridMode> mode = ModeOfItemType(list->GetTypeId());
    if (!mode)
        return false;
    m_list = list;
    m_mode = *mode;
    Refresh();
    return true;
}

// The order matters: the facts are read from the document, and the columns are built from the
// facts.
void TItemsGridRules::Refresh()
{
    m_document = m_list != nullptr ? DocumentOfList(*m_list) : nullptr;
    m_facts = FactsOfDocument(m_document, m_mode);
    m_columns = TGridColumnSet(m_mode, m_facts);
}

// A correction with three items, one of them deleted, gives four rows: before and after of the
// first remaining item, then of the second. Without a list there are no rows.
std::vector<Datacore::TBasicDataObject*> TItemsGridRules::RowObjects() const
{
    std::vector<Datacore::TBasicDataObject*> rows;
    if (m_list == nullptr)
        return rows;
    for (int index = 0; index < m_list->GetItemCount(); ++index) {
        Datacore::TBasicDataObject* item = m_list->GetItem(index);
        if (item == nullptr || item->IsDeleted())
            continue;
        if (m_mode != TProductsGridMode::Correction) {
            rows.push_back(item);
        } else if (const auto* correction = dynamic_cast<const Gxdataspace::TCrtRecordBase*>(item)) {
            rows.push_back(correction->GetBefore());
            rows.push_back(correction->GetAfter());
        }
    }
    return rows;
}

std::vector<TGridCell> TItemsGridRules::CellsOf(const TGridRow& row, TCellScope scope) const
{
    return TGridRowMapping(m_mode, m_facts, m_columns, scope).CellsOf(row);
}

void TItemsGridRules::WriteBack(const TGridRow& row, const std::vector<TGridCell>& cells) const
{
    // The -1 says that no price column was edited.
    TGridRowMapping(m_mode, m_facts, m_columns).WriteBack(row, cells, -1);
}

// Returns unprocessed while a guard lives. Otherwise the change counts as processed, even when a
// missing row or a column out of range leaves nothing to do.
TCellChange TItemsGridRules::CellChanged(const TGridRow* row, int column, const std::vector<TGridCell>& cells)
{
    TCellChange change;
    if (m_updating)
        return change;
    change.processed = true;
    if (row == nullptr || column < 0 || column >= m_columns.Count())
        return change;
    // Cell changes arriving during the write-back and recalculation are ignored, and the flag is
    // restored even if one of them throws.
    TUpdating updating(*this);
    const C edited = m_columns.KindAt(column);
    const bool priceColumn = edited == C::NetPrice || edited == C::GrossPrice;
    const bool vatRows = m_mode != TProductsGridMode::Receipt && m_mode != TProductsGridMode::Margin;
    const bool mixed = m_facts.calculationMode != CalculationNet && m_facts.calculationMode != CalculationGross;
    // Under the mixed method both prices show; only the edited one says how many decimals to keep.
    const int editedPriceColumn = vatRows && priceColumn && mixed ? column : -1;
    TGridRowMapping(m_mode, m_facts, m_columns).WriteBack(*row, cells, editedPriceColumn);
    // Must follow the write-back: RecalculateRow is given the row but not the cells, so it can see
    // the edit only through the row's objects.
    change.writes = RecalculateRow(*row, edited, m_mode, m_columns);
    return change;
}

bool TItemsGridRules::IsCalculationBasisCell(const TGridRow& row, int column) const
{
    // The range tests come first so that KindAt is not asked for a column that does not exist.
    return column >= 0 && column < m_columns.Count() && IsCalculationBasis(row, m_columns.KindAt(column), m_mode);
}

TSummaryLine TItemsGridRules::Summary(bool zeroRateShown, const std::string& suffix) const
{
    return m_list != nullptr ? SummaryOf(*m_list, m_mode, m_facts, zeroRateShown, suffix) : TSummaryLine{};
}

} // namespace Clientdocuments

namespace Clientdocuments {

namespace {

// A missing quantity does not count as one. The exact comparison works because 1.0 has an exact
// floating-point form.
bool IsOne(const Gxdataspace::TProductQuantity* quantity)
{
    return quantity != nullptr && quantity->Prop<"value">().GetValue() == 1.0;
}

} // namespace

bool TItemsGridRules::HasOnlyEmptyItem() const
{
    const std::vector<Datacore::TBasicDataObject*> rows = RowObjects();
    // A correction item contributes two rows, so one untouched item means two rows there and one
    // elsewhere.
    if (m_mode == M::OrderSpecification || rows.size() != (m_mode == M::Correction ? 2u : 1u))
        return false;
    for (const Datacore::TBasicDataObject* object : rows) {
        const TGridRow row(*object);
        const Gxdataspace::TProduct* product = row.Product();
        if (product == nullptr || !IsOne(row.Quantity()))
            return false;
        // A price without a column is not tested: a net-method grid has no gross price column, so
        // a nonzero gross price there does not make the row count as filled.
        const bool zeroNet = !m_columns.Has(C::NetPrice) || product->Prop<"net_price">().GetValue() == Currency();
        const bool zeroGross =
            !m_columns.Has(C::GrossPrice) || product->Prop<"gross_price">().GetValue() == Currency();
        if (!zeroNet || !zeroGross)
            return false;
        const Gxdataspace::TCrtInvoiceRecord* correction = row.Correction();
        // For a correction the name lies on the correction item, so both sides test the same name
        // and the product's own is not looked at.
        const std::string name = correction != nullptr ? correction->Prop<"name">().GetValue()
                                                       : product->Prop<"name">().GetValue();
        // In these three modes a product symbol alone does not make the row count as filled.
        const bool symbolCounts = m_mode != M::FiscalReceipt && m_mode != M::Receipt && m_mode != M::Correction;
        if (!name.empty() || (symbolCounts && !product->Prop<"symbol">().GetValue().empty()))
            return false;
    }
    return true;
}

} // namespace Clientdocuments
