#pragma once

#include "client/documents/itemsgrid/rules/GridColumnSet.h"
#include "client/documents/itemsgrid/rules/GridRowObjects.h"
#include "client/documents/itemsgrid/rules/GridSummary.h"
#include "client/documents/itemsgrid/rules/ItemsGridTypes.h"

#include <vector>

namespace Datacore {
class TBasicDataObject;
class TBasicObjectList;
} // namespace Datacore

namespace Gxdataspace {
class TStockManagingDocument;
} // namespace Gxdataspace

// What the items grid decides without widgets, over the attached item list of a document: the
// mode and columns, the rows and their cells, the write-back and recalculation of one edited cell,
// the totals line and the base-price cells. The grid owns neither the list nor its document. While
// an Updating guard lives, cell changes are ignored: the grid holds one around every cell it writes
// itself. GUI thread like the data objects; the data model's errors propagate with the flags reset.
namespace Clientdocuments {

// The outcome of one cell change.
struct TCellChange
{
    // False: the grid was updating and nothing at all happened.
    bool processed = false;
    // The dependent cells to rewrite, in order.
    std::vector<TCellWrite> writes;
};

class TItemsGridRules
{
public:
    // Sets the updating flag for a scope and restores it on every exit.
    class TUpdating
    {
    public:
        explicit TUpdating(TItemsGridRules& rules) : m_flag(rules.m_updating), m_before(rules.m_updating)
        {
            m_flag = true;
        }
        ~TUpdating() { m_flag = m_before; }
        TUpdating(const TUpdating&) = delete;
        TUpdating& operator=(const TUpdating&) = delete;

    private:
        bool& m_flag;
        bool m_before;
    };

    // A list of an item type the grid does not show is refused (false) and leaves the rules as
    // they were; null detaches.
    bool Attach(Datacore::TBasicObjectList* list);
    // Reads the document again (its kind, method, discount type or flags changed) and rebuilds
    // the columns.
    void Refresh();

    Datacore::TBasicObjectList* List() const { return m_list; }
    Gxdataspace::TStockManagingDocument* Document() const { return m_document; }
    TProductsGridMode Mode() const { return m_mode; }
    const TDocumentFacts& Facts() const { return m_facts; }
    const TGridColumnSet& Columns() const { return m_columns; }
    bool Updating() const { return m_updating; }

    // The objects of the rows, in row order: the items not marked deleted; in a correction each
    // item's before and then after side.
    std::vector<Datacore::TBasicDataObject*> RowObjects() const;
    // The cells outside the scope keep their columns' defaults.
    std::vector<TGridCell> CellsOf(const TGridRow& row, TCellScope scope = TCellScope::All) const;
    void WriteBack(const TGridRow& row, const std::vector<TGridCell>& cells) const;
    // The user changed a cell: the row written back, its prices and values recomputed. row may be
    // null and column -1 (nothing recomputed, still processed).
    TCellChange CellChanged(const TGridRow* row, int column, const std::vector<TGridCell>& cells);
    bool IsCalculationBasisCell(const TGridRow& row, int column) const;
    // The list holds one untouched row (pair) only, as a new document's factory leaves it: no name,
    // zero prices, quantity 1. Never in an order specification.
    bool HasOnlyEmptyItem() const;
    // suffix: CurrencySuffix of the document's currency.
    TSummaryLine Summary(bool zeroRateShown, const std::string& suffix) const;

private:
    Datacore::TBasicObjectList* m_list = nullptr;
    Gxdataspace::TStockManagingDocument* m_document = nullptr;
    TProductsGridMode m_mode = TProductsGridMode::Regular;
    TDocumentFacts m_facts;
    TGridColumnSet m_columns;
    bool m_updating = false;
};

} // namespace Clientdocuments
