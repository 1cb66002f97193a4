#pragma once

#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/fieldnames/FieldIds.h"

#include <cstdint>
#include <vector>

// The KSeF columns of an invoice that each operation writes: the set it stores on the server.
namespace Ksef2operations {

template <Gxdataspace::TColumnName Name> constexpr std::uint32_t InvoiceDataColumn()
{
    return Fieldnames::ColumnId<Gxdataspace::TBasicInvoiceData, Name>();
}

template <Gxdataspace::TColumnName... Names> std::vector<std::uint32_t> InvoiceDataColumns()
{
    return {InvoiceDataColumn<Names>()...};
}

inline std::vector<std::uint32_t> SendColumns()
{
    return InvoiceDataColumns<"ksef_session_ref_no", "ksef_ref_no", "ksef_invoice_hash", "ksef_status",
                              "ksef_status_creation_time", "ksef_status_update_time", "ksef_offline_content",
                              "ksef_context_id", "ksef_context_type", "ksef_mode", "ksef_seller_nip",
                              "ksef_date_of_issue">();
}

inline std::vector<std::uint32_t> StatusColumns()
{
    return InvoiceDataColumns<"ksef_no", "ksef_status", "ksef_invoicing_date", "ksef_status_code",
                              "ksef_status_update_time">();
}

inline std::vector<std::uint32_t> UpoColumns()
{
    return InvoiceDataColumns<"ksef_upo", "ksef_upo_hash">();
}

inline std::vector<std::uint32_t> OfflineColumns()
{
    return InvoiceDataColumns<"ksef_cert2_serial_no", "ksef_invoice_hash", "ksef_offline_link2_sign",
                              "ksef_offline_content", "ksef_context_id", "ksef_context_type", "ksef_date_of_issue",
                              "ksef_seller_nip", "ksef_offline", "ksef_status", "ksef_status_creation_time",
                              "ksef_status_update_time", "ksef_mode", "ksef_offline_original_hash">();
}

// A number typed in the status window.
inline std::vector<std::uint32_t> KsefNumberColumns()
{
    return InvoiceDataColumns<"ksef_no">();
}

// What an offline invoice's reset clears: its number, receipt and reference numbers stay.
inline std::vector<std::uint32_t> OfflineResetColumns()
{
    return InvoiceDataColumns<"ksef_status", "ksef_mode", "ksef_context_type", "ksef_offline",
                              "ksef_status_creation_time", "ksef_status_update_time", "ksef_seller_nip",
                              "ksef_date_of_issue", "ksef_invoice_hash", "ksef_cert2_serial_no",
                              "ksef_offline_link2_sign", "ksef_context_id", "ksef_offline_content",
                              "ksef_offline_original_hash">();
}

} // namespace Ksef2operations
