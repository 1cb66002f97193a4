/*
 * Applies the consequences of one click to a plain set of sale options and derives which controls
 * are enabled. The domestic boxes and the transaction or rate handlers expect the clicked value to
 * be in its field already, and then clear what contradicts it. The three intra-Community boxes
 * instead rebuild the foreign part through one shared helper and set their own flag.
 */
#include "client/settings/rules/SalesOptionRules.h"

namespace Clientsettings {

void TSaleOptions::ClearForeignOptions()
{
    // For a domestic sale nothing is touched, not even the two rates.
    if (Territoriality == 0) {
        return;
    }
    Territoriality = 0;
    EuRate = 0;
    ExportRate = 0;
    TaxatedByCustomer = false;
    Oss = false;
    Isg = false;
}

void TSaleOptions::IntraCommunity(double euRate)
{
    Territoriality = 1;
    EuRate = euRate;
    SplitPayment = false;
    ReverseCharge = false;
    Exempted = false;
    TaxatedByCustomer = false;
    Isg = false;
    Oss = false;
}

void TSaleOptions::ExemptedChecked()
{
    ReverseCharge = false;
    SplitPayment = false;
    ClearForeignOptions();
}

void TSaleOptions::ReverseChargeChecked()
{
    Exempted = false;
    SplitPayment = false;
    ClearForeignOptions();
}

void TSaleOptions::SplitPaymentChecked()
{
    ClearForeignOptions();
}

void TSaleOptions::TaxatedByCustomerChecked()
{
    // The helper clears all three intra-Community flags, so the own flag must be set after it.
    IntraCommunity(NotSubjectRate);
    TaxatedByCustomer = true;
}

void TSaleOptions::IsgChecked()
{
    IntraCommunity(0);
    Isg = true;
}

void TSaleOptions::OssChecked()
{
    IntraCommunity(0);
    Oss = true;
}

void TSaleOptions::ContinuousSaleChecked()
{
    PeriodicalSale = false;
}

void TSaleOptions::PeriodicalSaleChecked()
{
    ContinuousSale = false;
}

void TSaleOptions::TerritorialityChanged()
{
    if (Territoriality != 0) {
        SplitPayment = false;
        ReverseCharge = false;
        Exempted = false;
    }
    // The two checks are independent: export (2) passes both and loses both groups,
    // intra-Community (1) only the first, domestic (0) only this one.
    if (Territoriality != 1) {
        TaxatedByCustomer = false;
        Isg = false;
        Oss = false;
    }
}

void TSaleOptions::EuRateChosen()
{
    if (Territoriality != 1) {
        return;
    }
    if (TaxatedByCustomer) {
        TaxatedByCustomer = EuRate == NotSubjectRate;
    } else if (Isg) {
        Isg = EuRate == 0;
    } else if (Oss) {
        // Oss tolerates any EU rate except not subject, while Isg above survives only at 0.
        Oss = EuRate != NotSubjectRate;
    }
}

TSalesEnabling SalesEnabling(int paymentMode, int paymentTiming, int discountType, bool exempted,
                             int priceListRelation)
{
    TSalesEnabling enabling;
    enabling.PaymentTiming = paymentMode != CreditPaymentMode;
    // The counter needs both a non-credit mode and a nonzero timing.
    enabling.PaymentTimingCounter = enabling.PaymentTiming && paymentTiming != 0;
    enabling.PaymentTimingLabel = enabling.PaymentTiming || enabling.PaymentTimingCounter;
    enabling.Discount = discountType == DocumentDiscountType;
    enabling.ExemptionTitle = exempted;
    enabling.PriceList = priceListRelation == 1;
    return enabling;
}

} // namespace Clientsettings
