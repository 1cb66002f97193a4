#pragma once

#include "shared/protocol/ListViews.h"

#include <array>
#include <cstdint>

// The views of the saved payment documents' list, indexed by the kind choice: all kinds, KP, KW and
// remittance forms, in the shape every list declares (ListViews.h). All four queries return the same
// columns; the KP and KW rows are cash slips (type 52), the remittance rows transfer forms (51).
// Constant data, any thread.
namespace Protocol {

// Document id, object type, document kind, customer and parent link.
inline constexpr std::uint32_t PaymentDocumentListHidden[] = {791, 12, 1792, 797, 2702};
inline constexpr std::uint32_t PaymentDocumentListKeyColumn = 791;

inline constexpr TListColumnWidth PaymentDocumentListColumns[] = {
    {1793, 0.09}, {1795, 0.09}, {784, 0.2},  {782, 0.2},
    {795, 0.13},  {793, 0.09},  {786, 0.09}, {794, 0.09},
    {796, 0.06},  {27, 0.08, TListColumnGroup::History}, {28, 0.08, TListColumnGroup::History},
    {30, 0.12, TListColumnGroup::History},
};

inline constexpr std::array<TListView, 4> PaymentDocumentListViews{{
    {TPredefinedQuery::PaymentDocuments, 0, PaymentDocumentListKeyColumn, PaymentDocumentListHidden,
     PaymentDocumentListColumns},
    {TPredefinedQuery::IncomingPaymentReceipts, 52, PaymentDocumentListKeyColumn, PaymentDocumentListHidden,
     PaymentDocumentListColumns},
    {TPredefinedQuery::OutgoingPaymentReceipts, 52, PaymentDocumentListKeyColumn, PaymentDocumentListHidden,
     PaymentDocumentListColumns},
    {TPredefinedQuery::RemittanceForms, 51, PaymentDocumentListKeyColumn, PaymentDocumentListHidden,
     PaymentDocumentListColumns},
}};

} // namespace Protocol
