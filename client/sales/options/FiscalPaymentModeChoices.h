#pragma once

#include <cstdint>

// The fiscal payment mode list (section FISCALPAYMENTMODEFRAME, key CBFiscalPaymentMode) as item
// <-> stored payment_mode of a fiscal receipt, without widgets: item 0 skips the payment line,
// items 1 to 6 are cash, card, voucher, cheque, credit and other. Any thread; no failures.
namespace Clientsales {

inline constexpr int FiscalPaymentModeItemCount = 7;

// Items 1 to 6 give the same mode; item 0, no selection (-1) and any other item give 0.
std::uint32_t FiscalPaymentModeOfItem(int item);
// Modes 1 to 6 select the same item; any other value selects item 0.
int FiscalPaymentModeItem(std::uint32_t mode);

} // namespace Clientsales
