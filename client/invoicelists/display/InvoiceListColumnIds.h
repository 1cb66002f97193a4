#pragma once

#include <cstdint>

// The result columns of the invoices list's queries that the list's rules read. Constants only.
namespace Clientinvoicelists::InvoiceListColumn {

inline constexpr std::uint32_t DocumentId = 2701;
inline constexpr std::uint32_t ObjectType = 12;
inline constexpr std::uint32_t DocumentKind = 1792;
inline constexpr std::uint32_t Number = 1793;
inline constexpr std::uint32_t Duplicate = 1799;
inline constexpr std::uint32_t OrderId = 1867;
inline constexpr std::uint32_t OrderNumber = 1917;
inline constexpr std::uint32_t Scope = 1868;
inline constexpr std::uint32_t ScopeText = 1918;
inline constexpr std::uint32_t StoresPayments = 1859;
inline constexpr std::uint32_t PaymentDue = 2794;
inline constexpr std::uint32_t Paid = 2709;
inline constexpr std::uint32_t Remaining = 2710;
inline constexpr std::uint32_t LastPayment = 1194;
inline constexpr std::uint32_t FiscalReceipt = 2711;
inline constexpr std::uint32_t CurrencyIso = 326;

} // namespace Clientinvoicelists::InvoiceListColumn
