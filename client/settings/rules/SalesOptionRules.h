#pragma once

// The sales page's rules between its options, without Qt: the domestic options (exemption, reverse
// charge, split payment) exclude a foreign transaction, each intra-Community option excludes the
// others and sets its transaction and VAT rate, and the EU rate unticks an option it contradicts.
// Each operation is what one click does to the options. Rates are in the VAT rate coding: 0 for
// 0 %, NotSubjectRate for a sale not subject to tax. A plain value; any thread.
namespace Clientsettings {

struct TSaleOptions
{
    static constexpr double NotSubjectRate = -2.0;

    // 0 domestic, 1 intra-Community, 2 export.
    int Territoriality = 0;
    double EuRate = 0;
    double ExportRate = 0;
    bool Exempted = false;
    bool ReverseCharge = false;
    bool SplitPayment = false;
    bool TaxatedByCustomer = false;
    bool Isg = false;
    bool Oss = false;
    bool ContinuousSale = false;
    bool PeriodicalSale = false;

    bool operator==(const TSaleOptions&) const = default;

    // A box ticked by the user (unticking changes nothing else).
    void ExemptedChecked();
    void ReverseChargeChecked();
    void SplitPaymentChecked();
    void TaxatedByCustomerChecked();
    void IsgChecked();
    void OssChecked();
    void ContinuousSaleChecked();
    void PeriodicalSaleChecked();
    // The transaction or the EU rate chosen by the user (already stored in the fields).
    void TerritorialityChanged();
    void EuRateChosen();

private:
    // Back to a domestic transaction with 0 % rates and no intra-Community option.
    void ClearForeignOptions();
    // An intra-Community option: the transaction and the EU rate it implies, every other option off.
    void IntraCommunity(double euRate);
};

// What the sales page enables; credit (payment code 10) has no payment term.
struct TSalesEnabling
{
    bool PaymentTiming = false;
    bool PaymentTimingCounter = false;
    bool PaymentTimingLabel = false;
    bool Discount = false;
    bool ExemptionTitle = false;
    bool PriceList = false;
};

inline constexpr int CreditPaymentMode = 10;
// The discount type whose value the page edits: a discount on the whole document.
inline constexpr int DocumentDiscountType = 2;

TSalesEnabling SalesEnabling(int paymentMode, int paymentTiming, int discountType, bool exempted,
                             int priceListRelation);

} // namespace Clientsettings
