#pragma once

// What the JPK_FA parameters window holds and decides, without Qt: the values as the controls show
// them, what the flow reads of them, the checks on Next in their order with the page and focus each
// leaves, the coupling of the structure format and the currency scope, and the round trip of the
// tax office and the taxpayer through the settings (stored cleaned, the seller's where nothing is
// stored). Any thread; no failures.

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Companysettings {
class TMySettings;
}

namespace Clientjpk {

// All documents in PLN or recalculated to PLN; in one chosen base currency; each in its own.
enum class TCurrencyScope { PlnOnly, OneCurrency, AnyCurrency };

struct TJpkTaxpayer
{
    std::string FullName{}, Nip{}, Regon{}, Voivodship{}, County{}, Commune{}, Street{}, House{}, Flat{}, City{}, Zip{}, Post{};

    bool operator==(const TJpkTaxpayer&) const = default;
};

// The controls' values; indexes are the combos' items.
struct TJpkFaParameters
{
    Velmocommons::TDateTime BeginDate = 0;
    Velmocommons::TDateTime EndDate = 0;
    int DateTypeIndex = 0;
    bool Vat = true, VatMp = true, Correction = true, Margin = true;
    // Empty: no office chosen.
    std::string TaxOfficeCode;
    int FormatIndex = 3;
    TCurrencyScope Scope = TCurrencyScope::PlnOnly;
    // The currency of the one-currency scope (0: none) and its ISO code.
    std::uint32_t CurrencyId = 0;
    std::string CurrencyCode;
    // As typed.
    TJpkTaxpayer Taxpayer;
};

inline constexpr std::uint32_t JpkPlnCurrencyId = 1;

// The first and last day of the month of a date: the window's dates when it is made.
TJpkFaParameters InitialJpkFaParameters(Velmocommons::TDateTime today);
// What every showing resets: format (4), first submission, all currencies in their own; PLN as the
// chosen currency when none is.
void ResetJpkFaParametersOnShow(TJpkFaParameters& parameters);

// Document kinds as a set of bits (bit n: kind n).
std::uint32_t JpkFaDocumentKinds(const TJpkFaParameters& parameters);
// 1 issue, 2 sale, 3 VAT date.
int JpkDateType(int dateTypeIndex);
// 0 to 3 ("JPK-FA (1)" to "JPK-FA (4)").
int JpkFaFormat(const TJpkFaParameters& parameters);
bool JpkFaPlnOnly(const TJpkFaParameters& parameters);
// 1 for PLN only, the chosen currency for one currency, 0 for all.
std::uint32_t JpkFaCurrencyId(const TJpkFaParameters& parameters);
// Trimmed; NIP letters and digits without a leading PL, REGON digits.
TJpkTaxpayer CleanedTaxpayer(const TJpkTaxpayer& typed);

enum class TJpkFaPage { General, Company };
enum class TJpkFaFocus { None, Vat, BeginDate, Nip };

struct TJpkFaRefusal
{
    // Key of the window's section.
    const char* MessageKey;
    TJpkFaPage Page;
    TJpkFaFocus Focus;

    // The keys are compared as texts: equal literals need not share an address.
    bool operator==(const TJpkFaRefusal& other) const
    {
        return std::string_view(MessageKey) == other.MessageKey && Page == other.Page && Focus == other.Focus;
    }
};

// The first check on Next that fails; none: the window closes with OK. The taxpayer's NIP must be
// a valid one, never a placeholder.
std::optional<TJpkFaRefusal> CheckJpkFaNext(const TJpkFaParameters& parameters);

// The scope of all currencies only with the formats (3) and (4).
bool AnyCurrencyAllowed(int formatIndex);
bool CurrencyChoiceEnabled(TCurrencyScope scope);
// A format chosen while every currency is in scope moves the scope to PLN only when it forbids it.
void ChooseJpkFaFormat(TJpkFaParameters& parameters, int formatIndex);
// A scope chosen: all currencies under a format that forbids it moves the format to (4).
void ChooseCurrencyScope(TJpkFaParameters& parameters, TCurrencyScope scope);

// The tax office and taxpayer from the settings (the window shows them as stored); a taxpayer
// field not stored yet shows the seller's.
void LoadJpkFaSettings(TJpkFaParameters& parameters, const Companysettings::TMySettings& settings);
// The office and the cleaned taxpayer into the settings.
void SaveJpkFaSettings(const TJpkFaParameters& parameters, Companysettings::TMySettings& settings);

} // namespace Clientjpk
