#pragma once

#include "client/documents/itemsgrid/rules/ItemsGridTypes.h"

#include <array>
#include <string>
#include <vector>

// The columns one grid mode shows for one document: their order, title keys (section
// PRODUCTSGRIDFRAME), alignment, default editability and width shares, and the position of each
// column kind (-1 when absent). Built again whenever the grid rebuilds its rows. No Qt; any thread.
namespace Clientdocuments {

struct TGridColumnPlan
{
    TGridColumn column = TGridColumn::Name;
    // Empty: the column has no title.
    std::string titleKey;
    TCellAlignment alignment = TCellAlignment::Left;
    bool editable = false;
    double share = 0;
};

class TGridColumnSet
{
public:
    TGridColumnSet() { m_index.fill(-1); }
    TGridColumnSet(TProductsGridMode mode, const TDocumentFacts& facts);

    const std::vector<TGridColumnPlan>& Columns() const { return m_columns; }
    int Count() const { return static_cast<int>(m_columns.size()); }
    // -1 when the mode does not show the column.
    int IndexOf(TGridColumn column) const { return m_index[static_cast<std::size_t>(column)]; }
    bool Has(TGridColumn column) const { return IndexOf(column) >= 0; }
    // index must be below Count.
    TGridColumn KindAt(int index) const { return m_columns.at(static_cast<std::size_t>(index)).column; }
    // The shares divided by their sum, so that they add up to 1; empty without columns.
    std::vector<double> NormalisedShares() const;

private:
    void Add(TGridColumn column, TProductsGridMode mode, const TDocumentFacts& facts);

    std::vector<TGridColumnPlan> m_columns;
    std::array<int, GridColumnKinds> m_index{};
};

} // namespace Clientdocuments
