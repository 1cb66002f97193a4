#pragma once

// The compile-time check of a list's declared view (shared/protocol/ListViews.h) against the query
// table it names: the query returns exactly the view's shown columns, in its order, for every
// payment switch its option parameter can turn on and every history switch, and returns its key
// column. Constant expressions only.
#include "server/business/queries/QueryDefinition.h"
#include "shared/protocol/ListViews.h"

#include <span>

namespace Gxserver {

namespace ListViewCheck {

constexpr bool GroupOn(Protocol::TListColumnGroup group, bool payment, bool history)
{
    return group == Protocol::TListColumnGroup::Always || (group == Protocol::TListColumnGroup::Payment && payment) ||
           (group == Protocol::TListColumnGroup::History && history);
}

constexpr bool Returns(const TQueryDefinition& query, std::uint32_t symbol)
{
    for (const TQueryColumn& column : query.Columns) {
        if (column.Symbol == symbol) {
            return true;
        }
    }
    return false;
}

constexpr bool ReturnsShownColumns(const TQueryDefinition& query, const Protocol::TListView& view, bool payment,
                                   bool history)
{
    const std::uint32_t on = query.Switches | (payment ? Option : Always) | (history ? History : Always);
    std::size_t next = 0;
    for (const TQueryColumn& column : query.Columns) {
        const bool present = (column.When & ~on) == 0 && (column.Unless & on) == 0;
        if (!present || column.Symbol == view.KeyColumn || Protocol::IsHiddenListColumn(view, column.Symbol)) {
            continue;
        }
        while (next < view.Columns.size() && !GroupOn(view.Columns[next].Group, payment, history)) {
            ++next;
        }
        if (next == view.Columns.size() || view.Columns[next].Column != column.Symbol) {
            return false;
        }
        ++next;
    }
    for (; next < view.Columns.size(); ++next) {
        if (GroupOn(view.Columns[next].Group, payment, history)) {
            return false;
        }
    }
    return true;
}

} // namespace ListViewCheck

constexpr bool ViewMatchesQuery(std::span<const TQueryDefinition> definitions, const Protocol::TListView& view)
{
    const TQueryDefinition* query = nullptr;
    for (const TQueryDefinition& definition : definitions) {
        if (definition.Id == view.Query) {
            query = &definition;
        }
    }
    if (query == nullptr || !ListViewCheck::Returns(*query, view.KeyColumn)) {
        return false;
    }
    if (view.Columns.empty()) {
        return true;
    }
    for (const bool payment : {false, true}) {
        // A query without an option parameter never returns its option columns.
        if (payment && query->OptionParameter < 0) {
            continue;
        }
        for (const bool history : {false, true}) {
            if (!ListViewCheck::ReturnsShownColumns(*query, view, payment, history)) {
                return false;
            }
        }
    }
    return true;
}

// Whether every view matches its query in the table.
constexpr bool ViewsMatchQueries(std::span<const TQueryDefinition> definitions,
                                 std::span<const Protocol::TListView> views)
{
    for (const Protocol::TListView& view : views) {
        if (!ViewMatchesQuery(definitions, view)) {
            return false;
        }
    }
    return true;
}

} // namespace Gxserver
