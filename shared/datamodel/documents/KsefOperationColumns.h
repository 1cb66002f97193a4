#pragma once

#include "shared/datamodel/documents/BasicInvoiceData.h"

#include <algorithm>
#include <array>
#include <cstdint>

// The columns of an invoice's KSeF state that each KSeF operation of the client stores, by a
// column-restricted update of the invoice. The server lets an invoice that KSeF holds change these
// columns and no others, so the client's operations and the server's seal read one list.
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

// Whether one of the operations above stores the column.
constexpr bool IsKsefOperationColumn(std::uint32_t column)
{
    const auto holds = [column](const auto& columns) { return std::ranges::find(columns, column) != columns.end(); };
    return holds(KsefSendColumns) || holds(KsefStatusColumns) || holds(KsefUpoColumns) || holds(KsefOfflineColumns) ||
           holds(KsefNumberColumns) || holds(KsefOfflineResetColumns);
}

} // namespace Gxdataspace
