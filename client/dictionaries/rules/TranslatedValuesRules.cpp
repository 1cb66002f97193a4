/*
 * Supplies the column looks and widths for a grid of translations. A constant table keyed by
 * column id answers what a column looks like, and TranslatedColumnShares turns weights into
 * fractions of the width: it starts with LanguageColumnWeight, adds one weight for each shown
 * column and divides them by their sum.
 */
#include "client/dictionaries/rules/TranslatedValuesRules.h"

#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/products/Product.h"

#include <algorithm>
#include <numeric>

namespace Clientdictionaries {

namespace {

struct TKnownColumn
{
    std::uint32_t id;
    TTranslatedColumnLook look;
};

constexpr TKnownColumn KnownColumns[] = {
    {Gxdataspace::TProduct::ColumnId<"name">(), {"NameCol", {50, 100}, TTranslatedAlignment::Left}},
    {Gxdataspace::TProduct::ColumnId<"symbol">(), {"SymbolCol", {25, 100}, TTranslatedAlignment::Centre}},
    {Gxdataspace::TProduct::ColumnId<"unit_type">(), {"UnitTypeCol", {25, 100}, TTranslatedAlignment::Centre}},
    {Gxdataspace::TSettlement::ColumnId<"reason">(), {"SettlementReasonCol", {75, 75}, TTranslatedAlignment::Left}},
};

} // namespace

std::optional<TTranslatedColumnLook> BaseTranslatedColumnLook(std::uint32_t columnId)
{
    for (const TKnownColumn& column : KnownColumns)
        if (column.id == columnId)
            return column.look;
    return std::nullopt;
}

bool ReceiptTranslatesColumn(std::uint32_t columnId)
{
    return columnId == Gxdataspace::TProduct::ColumnId<"name">() ||
           columnId == Gxdataspace::TProduct::ColumnId<"unit_type">();
}

double LanguageColumnWeight(int shownColumns)
{
    // Up to four columns give 0.1, five give 0.125, six or more give 0.15.
    return std::clamp(0.025 * shownColumns, 0.1, 0.15);
}

std::vector<double> TranslatedColumnShares(const std::optional<std::vector<TColumnWeight>>& weights,
                                           int shownColumns, int translatableColumns)
{
    std::vector<double> shares{LanguageColumnWeight(shownColumns)};
    for (int i = 0; i < shownColumns; ++i) {
        if (!weights) {
            // Three shown of four translatable columns get 0.225 each; with 0.1 for the language
            // the total is 0.775, which the scaling below brings to 1.
            shares.push_back(0.9 / translatableColumns);
            continue;
        }
        // The list needs a weight for each shown column, in the same order; at() throws
        // std::out_of_range on a shorter one.
        const TColumnWeight& given = weights->at(static_cast<std::size_t>(i));
        // The cast makes 50 of 100 give 0.5, where integer division would give 0.
        shares.push_back(given.weight != 0 && given.base != 0 ? static_cast<double>(given.weight) / given.base : 0.1);
    }
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    for (double& share : shares)
        share /= total;
    return shares;
}

} // namespace Clientdictionaries
