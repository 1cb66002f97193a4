#pragma once

// The compile-time check of a list's declared view (shared/protocol/ListViews.h) against the query
// table it names: the query returns exactly the view's shown columns, in its order, for every
// choice of the switches a request can turn on (option, switch parameters, history), and returns
// its key column. Constant expressions only.
#include "server/business/queries/QueryDefinition.h"
#include "shared/protocol/ListViews.h"

#include <span>

namespace Gxserver {

namespace ListViewCheck {

constexpr TQuerySwitch SwitchOf(Protocol::TListColumnGroup group)
{
    switch (group) {
    case Protocol::TListColumnGroup::Payment:
        return Option;
    case Protocol::TListColumnGroup::History:
        return History;
    case Protocol::TListColumnGroup::Order:
        return OrderTerms;
    case Protocol::TListColumnGroup::Accounting:
        return Accounting;
    case Protocol::TListColumnGroup::Always:
        break;
    }
    return Always;
}

constexpr bool GroupOn(Protocol::TListColumnGroup group, std::uint32_t on)
{
    return (SwitchOf(group) & ~on) == 0;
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

// The switches a request can turn on or leave off: the option and switch parameters, the history.
constexpr std::uint32_t RequestSwitches(const TQueryDefinition& query)
{
    std::uint32_t switches = History | (query.OptionParameter >= 0 ? Option : Always);
    for (const TSwitchParameter& parameter : query.SwitchParameters) {
        switches |= parameter.Switch;
    }
    return switches;
}

constexpr bool ReturnsShownColumns(const TQueryDefinition& query, const Protocol::TListView& view,
                                   std::uint32_t requested)
{
    const std::uint32_t on = query.Switches | requested;
    std::size_t next = 0;
    for (const TQueryColumn& column : query.Columns) {
        const bool present = (column.When & ~on) == 0 && (column.Unless & on) == 0;
        if (!present || column.Symbol == view.KeyColumn || Protocol::IsHiddenListColumn(view, column.Symbol)) {
            continue;
        }
        while (next < view.Columns.size() && !GroupOn(view.Columns[next].Group, requested)) {
            ++next;
        }
        if (next == view.Columns.size() || view.Columns[next].Column != column.Symbol) {
            return false;
        }
        ++next;
    }
    for (; next < view.Columns.size(); ++next) {
        if (GroupOn(view.Columns[next].Group, requested)) {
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
    // A group that no request can turn on is a view's mistake.
    const std::uint32_t switches = ListViewCheck::RequestSwitches(*query);
    for (const Protocol::TListColumnWidth& column : view.Columns) {
        if (!ListViewCheck::GroupOn(column.Group, switches)) {
            return false;
        }
    }
    // Every choice of the switches a request can make.
    for (std::uint32_t requested = switches;; requested = (requested - 1) & switches) {
        if (!ListViewCheck::ReturnsShownColumns(*query, view, requested)) {
            return false;
        }
        if (requested == 0) {
            break;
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
