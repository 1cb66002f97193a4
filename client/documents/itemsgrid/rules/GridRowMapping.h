#pragma once

#include "client/documents/itemsgrid/rules/GridColumnSet.h"
#include "client/documents/itemsgrid/rules/ItemsGridTypes.h"

#include <string>
#include <vector>

namespace Clientdocuments {
class TGridRow;
} // namespace Clientdocuments

// Between one grid row and its object: the texts and editability of every cell of the row, and
// the write-back of typed texts into the item, its product and quantity. Prices are read from
// their texts as exact amounts (4 decimals); the digits typed after the separator give the
// product's price decimals (more than 2: 4, else 2). Texts the number parsers refuse read as 0.
// Marker and correction texts come from section PRODUCTSGRIDFRAME. GUI thread like the data
// objects.
namespace Clientdocuments {

// The captions of the order item statuses (section DBALIASES), in the order of their values.
std::vector<std::string> OrderStatusCaptions();

class TGridRowMapping
{
public:
    // All three must outlive the mapping. The scope names the cells CellsOf builds.
    TGridRowMapping(TProductsGridMode mode, const TDocumentFacts& facts, const TGridColumnSet& columns,
                    TCellScope scope = TCellScope::All)
        : m_mode(mode), m_facts(facts), m_columns(columns), m_scope(scope)
    {
    }

    // One cell per column of the set; the cells outside the scope keep their columns' defaults.
    std::vector<TGridCell> CellsOf(const TGridRow& row) const;
    // cells: one per column, as the row holds them. editedPriceColumn, when not -1, is the one price
    // cell whose digits give the price decimals (the mixed method's edited price).
    void WriteBack(const TGridRow& row, const std::vector<TGridCell>& cells, int editedPriceColumn) const;

private:
    void FillVatRow(const TGridRow& row, std::vector<TGridCell>& cells) const;
    void FillGrossRow(const TGridRow& row, std::vector<TGridCell>& cells) const;
    void FillCorrectionRow(const TGridRow& row, std::vector<TGridCell>& cells) const;
    void FillMarker(const TGridRow& row, std::vector<TGridCell>& cells) const;
    void ReadVatRow(const TGridRow& row, const std::vector<TGridCell>& cells, int editedPriceColumn) const;
    void ReadGrossRow(const TGridRow& row, const std::vector<TGridCell>& cells) const;
    void ReadCorrectionRow(const TGridRow& row, const std::vector<TGridCell>& cells,
                           int editedPriceColumn) const;
    // The cell of a column kind, or null when the set has no such column or the scope leaves it out.
    TGridCell* Cell(std::vector<TGridCell>& cells, TGridColumn column) const;
    const TGridCell* Cell(const std::vector<TGridCell>& cells, TGridColumn column) const;

    TProductsGridMode m_mode;
    const TDocumentFacts& m_facts;
    const TGridColumnSet& m_columns;
    TCellScope m_scope;
};

} // namespace Clientdocuments
