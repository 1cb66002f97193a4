#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the settings pages show values that the settings text codes otherwise, without Qt. The
// settings text's codes always hold; the pages map their controls onto them. Any thread.
namespace Clientsettings {

// The pages' choice lists item by item, in the codes of the settings text.
// The exemption's basis: the VAT act, the EU directive, another basis.
inline constexpr std::array<int, 3> ExemptionTitleCodes{1, 2, 3};
// The transfer form's kind: outgoing (the company's own), incoming.
inline constexpr std::array<int, 2> RemittanceTypeCodes{1, 0};
inline constexpr int OutgoingRemittance = 1;
// The transfer form's payment: bank transfer, cash deposit.
inline constexpr std::array<int, 2> RemittancePaymentModeCodes{1, 0};
// A reminder's requested payment date counts from the document's issue or from its receipt.
inline constexpr std::array<int, 2> ReminderDateModeCodes{1, 2};
// Only an incoming transfer form says whom it is for; an outgoing one keeps purpose 0.
bool RemittancePurposeEnabled(int remittanceType);

// The VAT RR fund choice: a fund (0-9), or NoFundDeduction when nothing is deducted.
inline constexpr int NoFundDeduction = 100;
int VatRRFundChoice(int fund, bool compensate);
struct TVatRRFund
{
    int Fund = 0;
    bool Compensate = false;
    bool operator==(const TVatRRFund&) const = default;
};
TVatRRFund VatRRFundOfChoice(int choice);

// When the printouts keep Polish headers beside other languages: the pair of switches
// (EnforcePolishHeaders, EnforcePolishHeadersIfNeeded).
enum class THeaderMode { Always, IfNeeded, Never };
struct THeaderSwitches
{
    bool Enforce = false;
    bool IfNeeded = false;
    bool operator==(const THeaderSwitches&) const = default;
};
THeaderMode HeaderModeOf(THeaderSwitches switches);
THeaderSwitches HeaderSwitchesOf(THeaderMode mode);

// The stock planning of orders: current stocks always, reserved quantities (bit 2) and planned
// supplies (bit 4) as ticked.
inline constexpr std::uint32_t StocksCurrent = 1;
inline constexpr std::uint32_t StocksOrdered = 2;
inline constexpr std::uint32_t StocksSupplies = 4;
std::uint32_t StocksAvailabilityOf(bool ordered, bool supplies);

// The EU and export rate choices: item 0 "0%" (0), item 1 "n.p." (not subject, -2).
int TransactionRateItem(double rate);
double TransactionRateOfItem(int item);

// A percent typed by the user ("13,5" or "13.5") as a number; nothing for another text.
std::optional<double> PercentOfText(std::string_view text);
// A percent for its edit: the shortest text, with the decimal separator given.
std::string PercentText(double percent, char decimalSeparator);
// The interest rate is stored as a fraction of 1, the discount as a percent (4 decimals).
double FractionOfPercent(double percent);
double PercentOfFraction(double fraction);
double RoundedPercent(double percent);

} // namespace Clientsettings
