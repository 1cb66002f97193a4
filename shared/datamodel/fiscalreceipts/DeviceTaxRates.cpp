/*
 * Finds a VAT rate among the positions the fiscal device reports and turns the position into the
 * letter a receipt line carries. Both queries go through one search, so they settle on the same
 * position. The message builder is separate and needs no device, only the rate.
 */
#include "shared/datamodel/fiscalreceipts/DeviceTaxRates.h"

#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Gxdataspace {

namespace {

constexpr int LetteredRates = 7;

// The index of the first device rate equal to the rate; -1 when none.
int FirstDeviceRate(TFiscalDeviceHandler& handler, double rate)
{
    const int count = handler.GetTaxRateCount();
    for (int j = 0; j < count; ++j)
        if (handler.GetTaxRates(j) == rate)
            return j;
    return -1;
}

} // namespace

bool DeviceHasTaxRate(TFiscalDeviceHandler& handler, double rate)
{
    return FirstDeviceRate(handler, rate) >= 0;
}

std::string DeviceTaxRateLetter(TFiscalDeviceHandler& handler, double rate)
{
    const int j = FirstDeviceRate(handler, rate);
    // Position 0 gives A, 1 gives B and 6 gives G. Position 7 yields the same empty string as a
    // rate that was not found.
    if (j < 0 || j >= LetteredRates)
        return {};
    return std::string(1, static_cast<char>('A' + j));
}

std::string NoDeviceTaxRateMessage(double rate)
{
    std::string text = Velmocommons::GTL_LngStr("FISCALRECEIPTWND", "ErrorTaxRateWithoutLetter",
                                                Velmocommons::VatRateToText(rate, false, true));
    // An empty translation is replaced by the built-in Polish sentence, which names the rate too.
    if (text.empty())
        text = "Stawka VAT " + Velmocommons::VatRateToText(rate, false, true) +
               " nie jest zaprogramowana w urządzeniu fiskalnym na żadnej z pozycji A-G.";
    return text;
}

} // namespace Gxdataspace
