#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Gxdataspace {
class TBasicInvoice;
} // namespace Gxdataspace

// The rules of the advanced invoice options window, without Qt: the options as a state, one
// function per user event giving the next state (the options that exclude each other are cleared,
// the intra-Community options pair with their rate), what is enabled and shown for the document
// kind, correction and currencies (a correction keeps the corrected invoice's currency and rate),
// the exemption's legal basis (offered for an exempted invoice and for one with an exempt row), the
// two refusals of OK, and the state read from and written to the invoice. Rate lists hold item 0 "0%" (stored 0.0) and item 1 "n/a" (stored -2.0). Nothing is written to the
// invoice before ApplyAdvancedOptions. Any thread; no failures.
namespace Clientdocuments {

inline constexpr double NotApplicableRate = -2.0;

struct TAdvancedOptions
{
    std::uint32_t territoriality = 0;
    // The list items shown: only while the transaction kind is 1 (EU) or 2 (export).
    std::optional<int> euRateItem;
    std::optional<int> exportRateItem;
    // The invoice's stored rates, which the lists show again and keep for other transaction kinds.
    double storedEuRate = 0.0;
    double storedExportRate = 0.0;
    bool taxatedByCustomer = false;
    bool oss = false;
    bool isg = false;
    bool reverseCharge = false;
    bool splitPayment = false;
    bool simplified = false;
    bool exempted = false;
    std::uint32_t exemptionTitle = 0;
    std::string exemptionTitleDescription;
    bool tp = false;
    bool fp = false;
    bool exciseRefund = false;
    std::uint32_t calculationMode = 3;
    // The currencies as the currency block holds them (it stores them itself) and how a
    // recalculated document converts and prints its amounts.
    std::uint32_t baseCurrency = 0;
    std::uint32_t recalcCurrency = 0;
    bool recalc = false;
    std::uint32_t currencyRecalcMode = 1;
    bool renderCurrencyRecalc = true;
    std::uint32_t currencyRecalcVisibility = 1;
    // The printing languages' codes.
    std::uint32_t language = 0;
    bool useLanguage2 = false;
    std::uint32_t language2 = 0;

    bool operator==(const TAdvancedOptions&) const = default;
};

// The user checked or unchecked one option.
enum class TAdvancedOption { ReverseCharge, Simplified, Exempted, SplitPayment, TaxatedByCustomer, Isg, Oss };

TAdvancedOptions OptionToggled(TAdvancedOptions state, TAdvancedOption option, bool checked);
TAdvancedOptions TerritorialityPicked(TAdvancedOptions state, std::uint32_t territoriality);
// item: 0 "0%", 1 "n/a"; only while the transaction is intra-Community.
TAdvancedOptions EuRatePicked(TAdvancedOptions state, int item);
// A mixed mode on a correction invoice recalculates each value separately.
TAdvancedOptions InvoiceModePicked(TAdvancedOptions state, std::uint32_t documentKind, std::uint32_t mode);

// What the enabling reads besides the state.
struct TAdvancedOptionsFacts
{
    std::uint32_t documentKind = 0;
    bool rrCorrection = false;
    bool marginCorrection = false;
    bool cycleTemplate = false;
    // An exempt (zw) row, whose legal basis the invoice states without being exempted as a whole.
    bool exemptRows = false;
    // A row under another rate, which exempting the whole invoice would make zw.
    bool taxedRows = false;
};

struct TAdvancedOptionsEnabling
{
    bool currencies = false;
    // The conversion mode row and the print switch show while the document is recalculated between
    // PLN and another currency; the visibility list while that prints as well.
    bool recalcModeShown = false;
    bool recalcModeEnabled = false;
    bool recalcVisibilityShown = false;
    bool languages = false;
    bool language2 = false;
    bool copyHeaders = false;
    bool vatDate = false;
    bool isg = false;
    bool oss = false;
    bool taxatedByCustomer = false;
    bool reverseCharge = false;
    bool splitPayment = false;
    bool exempted = false;
    bool simplified = false;
    bool tpAndFp = false;
    bool exciseRefund = false;
    bool exemptionTitle = false;
    bool territoriality = false;
    bool euRateShown = false;
    bool exportRateShown = false;
    bool invoiceMode = false;
    bool productGroups = false;
    bool ksefFooter = false;

    bool operator==(const TAdvancedOptionsEnabling&) const = default;
};

TAdvancedOptionsEnabling AdvancedOptionsEnablingOf(const TAdvancedOptions& state, const TAdvancedOptionsFacts& facts);

// Ticking the exemption is asked about first when it would turn taxed rows into zw: the invoice is
// not exempted as it stands and has such a row.
bool AsksBeforeExempting(bool checked, const TAdvancedOptions& loaded, const TAdvancedOptionsFacts& facts);

enum class TAdvancedOptionsRefusal { None, CurrenciesTheSame, NoExemptionDescription };
// recalculationWithoutPln: the currency frame recalculates between two currencies, neither PLN.
TAdvancedOptionsRefusal AdvancedOptionsRefusalOf(const TAdvancedOptions& state, bool recalculationWithoutPln);

TAdvancedOptions AdvancedOptionsOf(const Gxdataspace::TBasicInvoice& invoice);
TAdvancedOptionsFacts AdvancedOptionsFactsOf(const Gxdataspace::TBasicInvoice& invoice);
// The stored rate of a list: its item while its transaction kind is chosen, else the stored one.
double EuRateOf(const TAdvancedOptions& state);
double ExportRateOf(const TAdvancedOptions& state);
// Writes the state: simplified and exempted through the invoice's own operations; a newly exempted
// invoice is VAT-dated on its issue date.
void ApplyAdvancedOptions(const TAdvancedOptions& state, Gxdataspace::TBasicInvoice& invoice);

} // namespace Clientdocuments
