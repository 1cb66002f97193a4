/*
 * Carries a change of an invoice's tax settings over to its active specification rows.
 * ApplyTaxSettings first settles the target settings, then compares them with the old ones to
 * learn whether the mode or the tax columns changed, and only then walks the rows. Each row gets
 * its given price before its rate.
 */
#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

namespace Gxdataspace {

namespace {

// Mode and domestic rate are left out, so a change of the domestic rate alone leaves the rows'
// rates as they are.
bool TaxColumnsDiffer(const TTaxSettings& a, const TTaxSettings& b)
{
    return a.reverseCharge != b.reverseCharge || a.exempted != b.exempted || a.territoriality != b.territoriality ||
           a.euTransactionRate != b.euTransactionRate || a.exportTransactionRate != b.exportTransactionRate;
}

// The order of the tests is the priority: exempted wins over reverse charge, and both win over
// territoriality.
double RateOfSettings(const TTaxSettings& settings)
{
    if (settings.exempted)
        return Velmocommons::VatRateExempt;
    if (settings.reverseCharge)
        return Velmocommons::VatRateUndefined;
    switch (settings.territoriality) {
    case 0:
        return settings.domesticRate;
    case 1:
        return settings.euTransactionRate;
    case 2:
        return settings.exportTransactionRate;
    default:
        return 0.0;
    }
}

} // namespace

TBasicInvoice* TOrderSpecificationItemsList::GetInvoice() const
{
    return dynamic_cast<TBasicInvoice*>(GetDocument());
}

void TOrderSpecificationItemsList::ApplyTaxSettings(const TTaxSettings& oldSettings, const TTaxSettings* newSettings)
{
    TTaxSettings settings;
    if (newSettings != nullptr) {
        settings = *newSettings;
    } else {
        const TVatRowTerms terms = GetTerms();
        settings.territoriality = terms.territoriality;
        settings.euTransactionRate = terms.euTransactionRate;
        settings.exportTransactionRate = terms.exportTransactionRate;
        settings.reverseCharge = terms.reverseCharge;
        settings.exempted = terms.exempted;
        settings.calculationMode = terms.calculationMode;
        settings.domesticRate = oldSettings.domesticRate;
    }
    // Only a switch into a per-rate mode changes the given price. Going from 3 to 1 resets every
    // row with a product; going from 1 to 3 keeps each row's calc_by.
    const bool modeChanged = settings.calculationMode != oldSettings.calculationMode &&
                             (settings.calculationMode == static_cast<unsigned>(TCalculationMode::FromNetPerRate) ||
                              settings.calculationMode == static_cast<unsigned>(TCalculationMode::FromGrossPerRate));
    const bool taxChanged = TaxColumnsDiffer(oldSettings, settings);
    ForEachActiveRecord([&](TRegInvoiceRecordBase& item) {
        if (modeChanged)
            item.SetCalcBy(settings.calculationMode);
        TProduct* product = item.GetProduct();
        if (!taxChanged || product == nullptr)
            return;
        // A fiscal product on plain domestic terms does not take domesticRate; it is left to the
        // row's own refresh, which in the base row changes nothing.
        if (product->Prop<"fiscal">().GetValue() && !settings.reverseCharge && !settings.exempted &&
            settings.territoriality == 0)
            item.RefreshProductFromDictionary(true);
        else
            product->Prop<"tax_rate">().SetValue(RateOfSettings(settings));
        // The rate may have moved while the given price stayed, so the other price has to follow.
        product->RecalculateDependentPrice();
    });
}

// A row without a product counts as unnamed; a list without active rows answers false.
bool TOrderSpecificationItemsList::HasUnnamedItem() const
{
    bool unnamed = false;
    ForEachActiveRecord([&](const TRegInvoiceRecordBase& item) {
        unnamed = unnamed || item.GetProduct() == nullptr || !item.GetProduct()->HasName();
    });
    return unnamed;
}

} // namespace Gxdataspace
