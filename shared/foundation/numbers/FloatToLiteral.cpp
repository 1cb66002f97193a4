/*
 * Rounds an amount to hundredths, splits it into whole units and hundredths, and joins an optional
 * minus, the whole part and a two-digit "/100" ending. The whole part goes through InWords when
 * FindNumberWords returns a table for the language, and through DigitByDigit otherwise. Pieces may
 * bring spaces of their own or be empty, so SingleSpaced tidies the text as the last step.
 */
#include "shared/foundation/numbers/FloatToLiteral.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/NumberWords.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Velmocommons {

namespace {

// Serves both as the language code that asks for the shell's setting and as the answer when that
// setting matches no symbol.
constexpr int GenericForm = -1;
// The word tables end with millions.
constexpr std::int64_t WordsLimit = 1'000'000'000;

// Folds only A to Z and only in text, so lowerAscii must already be lower case.
bool SameLetters(std::string_view text, std::string_view lowerAscii)
{
    if (text.size() != lowerAscii.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerAscii[i])
            return false;
    }
    return true;
}

int ShellLanguage()
{
    static constexpr std::pair<std::string_view, int> Symbols[] = {
        {"pl", 0}, {"en", 1}, {"de", 2}, {"nl", 5}};
    const std::string value = GTL_LngStr("Numbers", "NumbersToWords");
    for (const auto& [symbol, code] : Symbols)
        if (SameLetters(value, symbol))
            return code;
    return GenericForm;
}

// The word table holds pointers to members of TCurrencyData, so each language chooses which name
// serves which form; form is 0 to 2.
std::string CurrencyName(const TCurrencyData* currency, const TNumberWords& words, int form)
{
    return currency ? currency->*words.currencyNames[form] : std::string();
}

// 0 only for exactly one (of the whole amount for the currency, of its own group for a scale word);
// 1 for numbers ending in 2 to 4 but not 12 to 14; 2 for the rest.
int GrammaticalForm(int groupValue, bool isScaleGroup, std::int64_t whole)
{
    // 22 takes form 1, but 12 takes form 2 because its tens digit is 1. In 1001 the last group is
    // 1 while the whole is not, so the currency gets form 2.
    const int tens = groupValue / 10 % 10;
    const int units = groupValue % 10;
    if (groupValue == 1 && (isScaleGroup || whole == 1))
        return 0;
    return tens != 1 && units >= 2 && units <= 4 ? 1 : 2;
}

// The words of 1 to 999; without the units word for one when the scale word says it.
void AppendGroup(std::string& out, const TNumberWords& words, int value, bool oneInScaleWord)
{
    const int hundreds = value / 100;
    const int tens = value / 10 % 10;
    const int units = value % 10;
    if (hundreds != 0) {
        out += words.hundreds[hundreds];
        out += tens != 0 || units != 0 ? words.afterHundreds : words.afterDigit;
    }
    // 10 to 19 are single words indexed by the units digit, so 10 is teens[0].
    if (tens == 1) {
        out += words.teens[units];
        out += words.afterDigit;
        return;
    }
    // A table with an entry here puts units and tens in one word, units first; an empty entry
    // falls through to tens followed by units.
    if (tens != 0 && units != 0 && !words.unitsBeforeTens[units].empty()) {
        out += words.unitsBeforeTens[units];
        out += words.tens[tens];
        out += words.afterDigit;
        return;
    }
    if (tens != 0) {
        out += words.tens[tens];
        out += words.afterDigit;
    }
    if (units != 0 && !oneInScaleWord) {
        out += (hundreds != 0 && tens == 0 ? words.unitsAfterHundreds : words.units)[units];
        out += words.afterDigit;
    }
}

std::string InWords(std::int64_t whole, const TCurrencyData* currency, const TNumberWords& words)
{
    // The limit also keeps the millions group at 999 or less, within what AppendGroup handles.
    if (whole >= WordsLimit)
        throw EConvertError("Amounts of a thousand million or more cannot be written in words.");
    // Zero needs its own branch, as AppendGroup writes nothing for an empty group.
    if (whole == 0)
        return std::string(words.units[0]) + " " + CurrencyName(currency, words, 2) + " ";

    // 1234567 splits into 1, 234 and 567.
    const int groups[] = {static_cast<int>(whole / 1'000'000), static_cast<int>(whole / 1000 % 1000),
                          static_cast<int>(whole % 1000)};
    const TScaleWords* scales[] = {&words.million, &words.thousand};
    std::string out;
    for (int i = 0; i < 2; ++i) {
        if (groups[i] == 0)
            continue;
        const int form = GrammaticalForm(groups[i], true, whole);
        // Form 0 means the group is exactly 1, and AppendGroup then adds nothing, leaving the
        // scale word to say it.
        AppendGroup(out, words, groups[i], form == 0);
        out += scales[i]->before;
        out += scales[i]->forms[form];
        out += scales[i]->after;
    }
    AppendGroup(out, words, groups[2], false);
    return out + " " + CurrencyName(currency, words, GrammaticalForm(groups[2], false, whole)) + " ";
}

std::string DigitByDigit(std::int64_t whole, const TCurrencyData* currency)
{
    std::string out;
    for (const char digit : std::to_string(whole)) {
        if (!out.empty())
            out += '*';
        out += GTL_GetListItemW2("Numbers", "Digits", digit - '0');
    }
    return out + " " + (currency ? currency->ISO : std::string()) + " ";
}

// Empty currency names leave double spaces behind.
std::string SingleSpaced(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Leading spaces go as well, since out is still empty then.
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace

std::string FloatToLiteral(Currency amount, const TCurrencyData* currency, int language)
{
    // Rounding before the split lets a carry reach the whole units: 1.996 becomes 2 and 00/100.
    const std::int64_t scaled = amount.RoundedTo(2).Scaled();
    // Split by truncating division so that the most negative amounts never overflow.
    std::int64_t whole = scaled / Currency::Scale;
    int hundredths = static_cast<int>(scaled % Currency::Scale / 100);
    // For -12.35 the split gives -12 and -35; both turn positive, and the word in front carries
    // the sign.
    if (scaled < 0) {
        whole = -whole;
        hundredths = -hundredths;
    }

    const TNumberWords* words = FindNumberWords(language == GenericForm ? ShellLanguage() : language);
    std::string text = scaled < 0 ? "minus " : "";
    text += words ? InWords(whole, currency, *words) : DigitByDigit(whole, currency);
    text += static_cast<char>('0' + hundredths / 10);
    text += static_cast<char>('0' + hundredths % 10);
    text += "/100";
    return SingleSpaced(text);
}

std::string FloatToLiteral(double amount, const TCurrencyData* currency, int language)
{
    return FloatToLiteral(Currency::FromDouble(amount), currency, language);
}

} // namespace Velmocommons
