// Generated from the catalog's tables; edit the tables, not this file.
#include "server/catalog/generated/LinkFields.h"

namespace Gxserverdatabase {

namespace {

constexpr std::uint32_t Carriers2762[] = {28, 32, 35, 38, 44, 45, 58, 51, 52,
                                          61, 66, 72, 81, 84, 86, 96, 99, 108};
constexpr std::uint32_t Carriers2702[] = {28, 32, 35, 38, 44, 45, 58, 86};
constexpr std::uint32_t Carriers202[] = {28, 32, 35, 45, 86};
constexpr std::uint32_t Carriers272[] = {28};
constexpr std::uint32_t Carriers502[] = {32};
constexpr std::uint32_t Carriers542[] = {35};
constexpr std::uint32_t Carriers602[] = {38};
constexpr std::uint32_t Carriers662[] = {44, 58};
constexpr std::uint32_t Carriers692[] = {44};
constexpr std::uint32_t Carriers732[] = {45};
constexpr std::uint32_t Carriers1162[] = {58};
constexpr std::uint32_t Carriers792[] = {51, 52};
constexpr std::uint32_t Carriers793[] = {51, 52};
constexpr std::uint32_t Carriers822[] = {51};
constexpr std::uint32_t Carriers823[] = {51};
constexpr std::uint32_t Carriers842[] = {52};
constexpr std::uint32_t Carriers1272[] = {61};
constexpr std::uint32_t Carriers1362[] = {66};
constexpr std::uint32_t Carriers1402[] = {61, 66};
constexpr std::uint32_t Carriers1472[] = {72};
constexpr std::uint32_t Carriers1592[] = {81, 84};
constexpr std::uint32_t Carriers1662[] = {81};
constexpr std::uint32_t Carriers1712[] = {84};
constexpr std::uint32_t Carriers1762[] = {86};
constexpr std::uint32_t Carriers2192[] = {96};
constexpr std::uint32_t Carriers2252[] = {99};
constexpr std::uint32_t Carriers2402[] = {108};

// In field registration order.
constexpr TLinkField Links[] = {
    {2762, "basic_document_data", Carriers2762},
    {2702, "basic_invoice_data", Carriers2702},
    {202, "sale_document_data", Carriers202},
    {272, "regular_invoice_data", Carriers272},
    {502, "receipt_data", Carriers502},
    {542, "margin_invoice_data", Carriers542},
    {602, "daily_report_data", Carriers602},
    {662, "crt_document_data", Carriers662},
    {692, "crt_note_data", Carriers692},
    {732, "rr_invoice_data", Carriers732},
    {1162, "crt_invoice_data", Carriers1162},
    {792, "payment_document_data", Carriers792},
    {793, "payment_document_invoice", Carriers793},
    {822, "remittance_form_data", Carriers822},
    {823, "remittance_form_invoice", Carriers823},
    {842, "payment_receipt_invoice", Carriers842},
    {1402, "vindication_document_data", Carriers1402},
    {1272, "reminder_data", Carriers1272},
    {1362, "interest_note_data", Carriers1362},
    {1472, "accounting_note_data", Carriers1472},
    {1592, "inventory_document_data", Carriers1592},
    {1662, "goods_dispatched_note_data", Carriers1662},
    {1712, "goods_received_note_data", Carriers1712},
    {1762, "fiscal_receipt_data", Carriers1762},
    {2192, "order_data", Carriers2192},
    {2252, "supply_data", Carriers2252},
    {2402, "stock_taking_data", Carriers2402},
};

} // namespace

std::span<const TLinkField> LinkFields()
{
    return Links;
}

} // namespace Gxserverdatabase
