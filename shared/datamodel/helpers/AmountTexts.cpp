/*
 * Builds printed money text in two steps: the number is written with separators taken from the
 * shell's texts, then the currency's sign or ISO code goes before or after it.
 * FormatCurrencyAmount loads the settings anew on every call, so a changed text or active shell
 * shows in the next amount with nothing to reset. The symbol comes from the cached currency list,
 * its side from the shell.
 */
#include "shared/datamodel/helpers/AmountTexts.h"

#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Gxdataspace {

namespace {

constexpr std::string_view NumbersSection = "NUMBERS";

std::string ShellNumberText(std::string_view key, std::string_view whenEmpty)
{
    const std::string text = Velmocommons::GTL_LngStr(NumbersSection, key);
    return text.empty() ? std::string(whenEmpty) : text;
}

// The first character of the format that is none of the letters; empty when there is none.
std::string SeparatorOf(std::string_view format, std::string_view letters)
{
    for (const char c : format)
        if (letters.find(c) == std::string_view::npos)
            return std::string(1, c);
    return {};
}

// Letter case does not matter, so "Before" counts too. An empty or any other text means the symbol
// goes after the amount.
bool IsBefore(std::string_view key)
{
    return Velmocommons::AnsiLowerText(Velmocommons::GTL_LngStr(NumbersSection, key)) == "before";
}

// The sign the exception rule stands for: it matches no shipped currency sign, so every non-empty
// sign is used.
constexpr std::string_view ShellBoundSign = "z ";

} // namespace

void LoadNumberFormatSettings(Velmocommons::TFormatSettings& format)
{
    // The reset clears what an earlier load left in a reused object, including fields not set
    // below.
    format = {};
    format.decimalSeparator = ShellNumberText("DecimalSeparator", ",");
    format.thousandSeparator = ShellNumberText("ThousandSeparator", " ");
    format.shortDateFormat = Velmocommons::GTL_LngStr(NumbersSection, "DateFormat");
    // The format letters are compared in lower case: "dd.mm.yyyy" gives ".", while "yyyymmdd"
    // holds nothing but letters and gives an empty separator.
    format.dateSeparator = SeparatorOf(format.shortDateFormat, "dmy");
    format.longTimeFormat = Velmocommons::GTL_LngStr(NumbersSection, "TimeFormat");
    format.timeSeparator = SeparatorOf(format.longTimeFormat, "hn");
}

std::string FormatCurrencyAmount(Velmocommons::Currency amount, std::uint32_t currencyId, bool useSign,
                                 unsigned decimals)
{
    Velmocommons::TFormatSettings format;
    LoadNumberFormatSettings(format);
    std::string text = Velmocommons::CurrencyToLocalText(amount, static_cast<int>(decimals), format);
    AppendCurrencySymbol(text, currencyId, useSign);
    return text;
}

std::string FormatCurrencyAmountDigits(Velmocommons::Currency amount, unsigned decimals,
                                       std::uint32_t currencyId, bool useSign)
{
    // Whole amounts need FormatCurrencyAmount: 1234567.8912 with 0 decimals is "1 234 568" there
    // and "1 234 567,89" here.
    return FormatCurrencyAmount(amount, currencyId, useSign, decimals == 0 ? 2 : decimals);
}

void AppendCurrencySymbol(std::string& text, std::uint32_t currencyId, bool useSign)
{
    if (currencyId == 0)
        return;
    const TCurrency* currency = Currencies().FindById(currencyId);
    if (currency == nullptr)
        return;
    const std::string& sign = currency->Prop<"sign">().GetValue();
    // A sign equal to ShellBoundSign is used only if the shell's "Head"/"Symbol" text is "pl" in
    // any letter case; otherwise the ISO code takes its place.
    const bool signAllowed = sign != ShellBoundSign ||
                             Velmocommons::AnsiLowerText(Velmocommons::GTL_LngStr("Head", "Symbol")) == "pl";
    if (useSign && !sign.empty() && signAllowed)
        text = IsBefore("CurrencySignPos") ? sign + " " + text : text + " " + sign;
    else {
        // The ISO code has its own position text, so sign and code can stand on different sides.
        const std::string& iso = currency->Prop<"iso">().GetValue();
        text = IsBefore("CurrencyISOCodePos") ? iso + " " + text : text + " " + iso;
    }
}

} // namespace Gxdataspace
