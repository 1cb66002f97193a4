#include "client/accountingdocs/rules/VindicationDocumentRules.h"

#include "shared/datamodel/vindication/VindicationDocument.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <cmath>
#include <cstdlib>

namespace Clientaccountingdocs {

TSourceCurrency CheckSourceInvoiceCurrency(int recordCount, std::uint32_t documentCurrency,
                                           const TSourceInvoiceCurrency& invoice)
{
    if (recordCount == 0)
        return TSourceCurrency::TakeInvoiceCurrency;
    if (invoice.baseCurrency == documentCurrency)
        return TSourceCurrency::Accepted;
    if (invoice.recalculated && invoice.recalcCurrency == documentCurrency)
        return TSourceCurrency::Accepted;
    return TSourceCurrency::Refused;
}

TInterestChange InterestChangeAfterAdvanced(std::uint32_t oldMode, double oldRate, std::uint32_t newMode,
                                            double newRate)
{
    if (newMode != oldMode)
        return TInterestChange::Mode;
    // Rates are kept to 4 decimals of a fraction.
    if (newMode == 1 && std::fabs(newRate - oldRate) > 0.000005)
        return TInterestChange::Rate;
    return TInterestChange::None;
}

std::optional<double> ReadInterestRate(std::string_view text)
{
    std::string typed = Velmocommons::AnsiTrimText(text);
    if (!typed.empty() && typed.back() == '%')
        typed.pop_back();
    for (char& c : typed) {
        if (c == ',')
            c = '.';
    }
    if (typed.empty())
        return 0.0;
    char* end = nullptr;
    const double percent = std::strtod(typed.c_str(), &end);
    if (end == typed.c_str() || *end != '\0' || !std::isfinite(percent))
        return std::nullopt;
    return std::round(std::fabs(percent) / 100.0 * 10000.0) / 10000.0;
}

std::string InterestRateText(double fraction)
{
    return Velmocommons::PercentToText(fraction, false);
}

} // namespace Clientaccountingdocs

namespace Clientaccountingdocs {

TAdvancedEnabling AdvancedEnabling(bool recordsReferToDocuments, bool singleRateChosen, std::uint32_t kind)
{
    return {.currency = !recordsReferToDocuments,
            .singleRate = singleRateChosen,
            .hideSerialNo = kind == Gxdataspace::KindReminder || kind == Gxdataspace::KindDemandForPayment};
}

} // namespace Clientaccountingdocs
