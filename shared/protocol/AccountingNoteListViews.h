#pragma once

#include "shared/protocol/ListViews.h"

#include <cstdint>

// The view of the saved accounting notes' list (query 76) in the shape every list declares
// (ListViews.h): the payment columns come with the payment information switch, the history
// columns with the user's object history. Constant data, any thread.
namespace Protocol {

// The note id, whether it keeps its payments, the rows' titles (searched by the title filter).
inline constexpr std::uint32_t AccountingNoteListHidden[] = {1453, 1481};
inline constexpr std::uint32_t AccountingNoteListKeyColumn = 1471;

inline constexpr TListColumnWidth AccountingNoteListColumns[] = {
    {1793, 0.15},
    {1795, 0.15},
    {422, 0.45},
    {2550, 0.15},
    {2795, 0.15, TListColumnGroup::Payment},
    {2794, 0.15, TListColumnGroup::Payment},
    {1473, 0.15},
    {1474, 0.15},
    {1194, 0.15, TListColumnGroup::Payment},
    {1476, 0.15, TListColumnGroup::Payment},
    {1475, 0.15, TListColumnGroup::Payment},
    {1478, 0.10},
    {27, 0.12, TListColumnGroup::History},
    {28, 0.12, TListColumnGroup::History},
    {30, 0.18, TListColumnGroup::History},
};

inline constexpr TListView AccountingNoteListView{TPredefinedQuery::AccountingNotes, 72, AccountingNoteListKeyColumn,
                                                  AccountingNoteListHidden, AccountingNoteListColumns};

} // namespace Protocol
