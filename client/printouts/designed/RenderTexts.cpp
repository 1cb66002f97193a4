/*
 * Turns alignments into markup words and amounts into literal text, choosing which currency names
 * go along. The overload without a dictionary parameter passes the program's own to the other one,
 * but answers id 0 itself and so does not touch the dictionary.
 */
#include "client/printouts/designed/RenderTexts.h"

#include "shared/foundation/numbers/FloatToLiteral.h"

namespace Docoutput {

std::string AlignmentToRenderStr(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::taLeftJustify:
        return "left";
    case TAlignment::taRightJustify:
        return "right";
    case TAlignment::taCenter:
        return "center";
    }
    // Reached when a number outside the three cases was cast to TAlignment.
    return {};
}

std::string AmountInWordsStr(double amount, int /*precision*/, std::uint32_t currencyId, int language,
                             const Gxdataspace::TCurrenciesList& currencies)
{
    const Gxdataspace::TCurrency* currency = currencyId == 0 ? nullptr : currencies.FindById(currencyId);
    if (currency == nullptr) {
        return Velmocommons::FloatToLiteral(amount, nullptr, language);
    }
    // Kept in a local variable because FloatToLiteral receives its address.
    const Velmocommons::TCurrencyData names = currency->Words();
    return Velmocommons::FloatToLiteral(amount, &names, language);
}

std::string AmountInWordsStr(double amount, int precision, std::uint32_t currencyId, int language)
{
    if (currencyId == 0) {
        return Velmocommons::FloatToLiteral(amount, nullptr, language);
    }
    return AmountInWordsStr(amount, precision, currencyId, language, Gxdataspace::Currencies());
}

} // namespace Docoutput
