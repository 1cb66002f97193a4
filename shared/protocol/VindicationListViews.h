#pragma once

#include "shared/protocol/InvoiceListViews.h"

// The views of the vindication windows' lists, in the shape every list declares (ListViews.h).
// Constant data, any thread.
namespace Protocol {

// The overdue invoices pick: the sales documents of the invoices list by what a reminder or an
// interest note takes from them, in view together: number, issue date, debtor, due date, gross,
// the last payment, paid and what is left (after corrections and payments), currency and fiscal
// receipt. The amount due before corrections and payments is not shown: beside what is left it
// read as still owed.
inline constexpr std::uint32_t OverduePickHiddenColumns[] = {2701, 12,   1792, 2707, 1799, 1859, 2703,
                                                             2704, 1868, 1867, 27,   28,   30};
inline constexpr TListColumnWidth OverduePickColumns[] = {
    {1793, 0.11}, {1795, 0.09}, {422, 0.19},  {2550, 0.10}, {2794, 0.09}, {2705, 0.09},
    {1194, 0.09}, {2709, 0.08}, {2710, 0.08}, {326, 0.04},  {2711, 0.04},
};
inline constexpr TListView OverdueInvoicesPickView{TPredefinedQuery::SalesDocuments, 0, InvoiceListKeyColumn,
                                                   OverduePickHiddenColumns, OverduePickColumns, true};

// The saved interest notes (query 69): the payment columns come with the payment information
// switch, the history columns with the user's object history; the note id and whether it keeps
// its payments are never shown.
inline constexpr std::uint32_t InterestNoteListHidden[] = {1361, 1343};
inline constexpr std::uint32_t InterestNoteListKeyColumn = 1361;
inline constexpr TListColumnWidth InterestNoteListColumns[] = {
    {1793, 0.15},
    {1795, 0.15},
    {422, 0.45},
    {2550, 0.15},
    {2795, 0.15, TListColumnGroup::Payment},
    {2794, 0.15, TListColumnGroup::Payment},
    {1364, 0.15},
    {1194, 0.15, TListColumnGroup::Payment},
    {1365, 0.15, TListColumnGroup::Payment},
    {1366, 0.15, TListColumnGroup::Payment},
    {1367, 0.10},
    {27, 0.12, TListColumnGroup::History},
    {28, 0.12, TListColumnGroup::History},
    {30, 0.18, TListColumnGroup::History},
};
inline constexpr TListView InterestNoteListView{TPredefinedQuery::InterestNotes, 66, InterestNoteListKeyColumn,
                                                InterestNoteListHidden, InterestNoteListColumns};

// The saved reminders and demands (query 67): the id and the kind are never shown; the history
// columns come with the user's object history.
inline constexpr std::uint32_t ReminderListHidden[] = {1271, 1792};
inline constexpr std::uint32_t ReminderListKeyColumn = 1271;
inline constexpr TListColumnWidth ReminderListColumns[] = {
    {1793, 0.11},
    {1795, 0.11},
    {422, 0.26},
    {2550, 0.11},
    {1279, 0.11},
    {1275, 0.11},
    {1276, 0.11},
    {326, 0.08},
    {1278, 0.11},
    {27, 0.11, TListColumnGroup::History},
    {28, 0.11, TListColumnGroup::History},
    {30, 0.15, TListColumnGroup::History},
};
inline constexpr TListView ReminderListView{TPredefinedQuery::Reminders, 61, ReminderListKeyColumn, ReminderListHidden,
                                            ReminderListColumns};

} // namespace Protocol
