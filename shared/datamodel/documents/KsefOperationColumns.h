#pragma once

#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/protocol/KsefStatus.h"

#include <algorithm>
#include <array>
#include <cstdint>

// The columns of an invoice's KSeF state that each KSeF operation of the client stores, by a
// column-restricted update of the invoice. The server lets an invoice that KSeF holds change the
// columns of the operations that may follow its status and no others, so the client's operations
// and the server's seal read one list.
namespace Gxdataspace {

template <TColumnName... Names> constexpr std::array<std::uint32_t, sizeof...(Names)> KsefColumnsOf()
{
    return {TBasicInvoiceData::ColumnId<Names>()...};
}

inline constexpr auto KsefSendColumns =
    KsefColumnsOf<"ksef_session_ref_no", "ksef_ref_no", "ksef_invoice_hash", "ksef_status", "ksef_status_creation_time",
                  "ksef_status_update_time", "ksef_offline_content", "ksef_context_id", "ksef_context_type",
                  "ksef_mode", "ksef_seller_nip", "ksef_date_of_issue">();

inline constexpr auto KsefStatusColumns =
    KsefColumnsOf<"ksef_no", "ksef_status", "ksef_invoicing_date", "ksef_status_code", "ksef_status_update_time">();

inline constexpr auto KsefUpoColumns = KsefColumnsOf<"ksef_upo", "ksef_upo_hash">();

inline constexpr auto KsefOfflineColumns =
    KsefColumnsOf<"ksef_cert2_serial_no", "ksef_invoice_hash", "ksef_offline_link2_sign", "ksef_offline_content",
                  "ksef_context_id", "ksef_context_type", "ksef_date_of_issue", "ksef_seller_nip", "ksef_offline",
                  "ksef_status", "ksef_status_creation_time", "ksef_status_update_time", "ksef_mode",
                  "ksef_offline_original_hash">();

// A number typed in the status window.
inline constexpr auto KsefNumberColumns = KsefColumnsOf<"ksef_no">();

// What an offline invoice's reset clears: its number, receipt and reference numbers stay.
inline constexpr auto KsefOfflineResetColumns =
    KsefColumnsOf<"ksef_status", "ksef_mode", "ksef_context_type", "ksef_offline", "ksef_status_creation_time",
                  "ksef_status_update_time", "ksef_seller_nip", "ksef_date_of_issue", "ksef_invoice_hash",
                  "ksef_cert2_serial_no", "ksef_offline_link2_sign", "ksef_context_id", "ksef_offline_content",
                  "ksef_offline_original_hash">();

// KSeF's receipt of an accepted invoice: its number and invoicing date from the status check, the
// UPO from its fetch. Written once: JPK_V7 reports the number, and the UPO is the office's receipt.
inline constexpr auto KsefReceiptColumns =
    KsefColumnsOf<"ksef_no", "ksef_invoicing_date", "ksef_upo", "ksef_upo_hash">();

// What an update may write into a column of an invoice that KSeF holds in the status: the columns
// of the steps that may follow the status, the receipt's only while empty. An offline invoice takes
// its offline data until it is sent (a send, another offline issue, its reset); a sent one its status
// check; an accepted one its status check again and its UPO. A status that holds nothing frees all.
enum class TKsefColumnUse { Kept, Free, WhileEmpty };

constexpr TKsefColumnUse KsefColumnUse(Protocol::TKsefStatus status, std::uint32_t column)
{
    const auto holds = [column](const auto& columns) { return std::ranges::find(columns, column) != columns.end(); };
    const auto step = [&](bool taken) {
        if (!taken) {
            return TKsefColumnUse::Kept;
        }
        return holds(KsefReceiptColumns) ? TKsefColumnUse::WhileEmpty : TKsefColumnUse::Free;
    };
    switch (status) {
    case Protocol::TKsefStatus::Offline:
        return step(holds(KsefSendColumns) || holds(KsefOfflineColumns) || holds(KsefOfflineResetColumns));
    case Protocol::TKsefStatus::SentOnline:
    case Protocol::TKsefStatus::SentOffline:
        return step(holds(KsefStatusColumns));
    case Protocol::TKsefStatus::Accepted:
        return step(holds(KsefStatusColumns) || holds(KsefUpoColumns));
    default:
        return Protocol::KsefSealsInvoice(status) ? TKsefColumnUse::Kept : TKsefColumnUse::Free;
    }
}

} // namespace Gxdataspace
