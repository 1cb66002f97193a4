/*
 * Turns the company settings into the header values of a new invoice, step by step on one
 * document. InitInvoiceDefaults reads the kind once and hands it to the helpers, which ask the
 * kind's predicates, the class of the object and the presence of a property before they write.
 * Settings a document has no place for are skipped without notice. Some steps read back what an
 * earlier one wrote, such as the discount type or the price list relation, so their order matters.
 */
#include "client/commons/factories/InvoiceDefaults.h"

#include "client/commons/factories/CurrencyDefaults.h"
#include "client/commons/factories/DocumentDefaults.h"
#include "client/commons/factories/KsefDescriptionDefaults.h"
#include "client/commons/factories/PricingCodes.h"
#include "client/commons/factories/VatRegimeDefaults.h"
#include "client/commons/seller/SellerData.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>
#include <string>

namespace Clientcommons {

using Protocol::Code;
using Protocol::TDocumentKind;

using namespace Gxdataspace;

namespace {

constexpr std::uint32_t NoFund = 0;
constexpr std::uint32_t FundNine = 9;
constexpr std::uint32_t ScopeWhole = 1;

// The invoice's property getters return null where the class has no such property, so one call
// serves every class.
template <class TProperty, class TValue> void SetIfPresent(TProperty* property, TValue value)
{
    if (property != nullptr) {
        property->SetValue(value);
    }
}

// The fallback is converted to the property's own value type, and a missing property reads like
// one that holds it.
template <class TProperty> auto ValueOr(const TProperty* property, decltype(property->GetValue()) otherwise)
{
    return property != nullptr ? property->GetValue() : otherwise;
}

// The settings hold codes as signed numbers and the properties as unsigned ones. A negative
// setting is not caught: -1 would become 4294967295.
std::uint32_t AsUnsignedCode(std::int32_t value)
{
    return static_cast<std::uint32_t>(value);
}

void ApplyLanguages(TBasicInvoice& invoice, std::uint32_t kind, const Companysettings::TMySettings& settings)
{
    if (DocumentTypeUsesDocumentLanguages(kind)) {
        invoice.Header<"language">().SetValue(settings.DocsLanguage);
        invoice.Header<"language_2">().SetValue(settings.DocsLanguage2);
        invoice.Header<"use_language_2">().SetValue(settings.UseDocsLanguage2);
    } else {
        // Only the first language is reset for the other kinds; the second and its flag stay as
        // the document had them.
        invoice.Header<"language">().SetValue(0u);
    }
}

void ApplyPricing(TBasicInvoice& invoice, std::uint32_t kind, const Companysettings::TMySettings& settings)
{
    const bool cyclicTemplate = invoice.IsCycleInvoice();
    const auto discountType = AsUnsignedCode(settings.DiscountType);
    // A discount per item is not given to a daily report or a cyclic template, which then keep the
    // type they had. Any other type is written for every kind: a VAT invoice takes the per-item
    // setting, a daily report does not.
    if ((kind != Code(TDocumentKind::DailyReport) && !cyclicTemplate) ||
        discountType != Pricing::DiscountPerItem) {
        SetIfPresent(invoice.GetDiscountTypeProperty(), discountType);
    }
    // Asks the document and not the setting, since the step above may have held the setting back.
    // The value is written only for a discount on the whole document.
    if (ValueOr(invoice.GetDiscountTypeProperty(), 0u) == Pricing::DiscountWhole) {
        SetIfPresent(invoice.GetDiscountProperty(), settings.DiscountValue);
    }
    if (DocumentTypeUsesPriceList(kind) && !cyclicTemplate) {
        SetIfPresent(invoice.GetPriceListProperty(), settings.PriceListId);
        SetIfPresent(invoice.GetPriceListRelationProperty(), AsUnsignedCode(settings.PriceListRelation));
    }
    // Must follow the price list step, which may just have written this relation from the
    // settings; a daily report goes back to 0 instead of keeping dictionary prices.
    if (kind == Code(TDocumentKind::DailyReport) &&
        ValueOr(invoice.GetPriceListRelationProperty(), 0u) == Pricing::RelationDictionaryPrices) {
        SetIfPresent(invoice.GetPriceListRelationProperty(), 0u);
    }
}

void ApplyVatRegime(TBasicInvoice& invoice, std::uint32_t kind, const Companysettings::TMySettings& settings)
{
    SetIfPresent(invoice.GetCalculationModeProperty(), AsUnsignedCode(settings.InvoiceMode));
    // The last argument is true only for a kind that allows exemption, reverse charge and split
    // payment together; a kind with two of the three passes false.
    ApplyVatRegimeDefaults(*invoice.GetBasicInvoiceData(), settings, DocumentTypeHasTerritoriality(kind),
                           DocumentTypeAllowsExemption(kind) && DocumentTypeAllowsReverseCharge(kind) &&
                               DocumentTypeAllowsSplitPayment(kind));
}

void ApplyPaymentTerms(TBasicInvoice& invoice, const Companysettings::TMySettings& settings)
{
    // Documents that are not sales have no payment terms and leave here. A sale without terms
    // still gets the ownership flag below.
    auto* sale = dynamic_cast<TSaleDocument*>(&invoice);
    if (sale == nullptr || sale->GetSaleDocumentData() == nullptr) {
        return;
    }
    if (TPaymentTerms* terms = sale->GetPaymentTerms()) {
        terms->Prop<"date">().SetValue(Velmocommons::Now());
        terms->Prop<"mode">().SetValue(AsUnsignedCode(settings.PaymentMode));
        terms->Prop<"timing">().SetValue(AsUnsignedCode(settings.PaymentTiming));
        terms->Prop<"counter">().SetValue(settings.PaymentTimingCount);
    }
    sale->GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().SetValue(settings.DelayedOwnership);
}

void ApplySaleKinds(TSaleDocument& sale, const Companysettings::TMySettings& settings)
{
    sale.GetSaleDocumentData()->Prop<"continuous_sale">().SetValue(settings.ContinuousSale);
    sale.GetSaleDocumentData()->Prop<"periodical_sale">().SetValue(settings.PeriodicalSale);
}

void ApplyClassDefaults(TBasicInvoice& invoice, std::uint32_t kind, const Companysettings::TMySettings& settings)
{
    // The first class that matches takes the branch and the rest are not tried, so a class added
    // here that derives from another must stand before it.
    if (auto* regular = dynamic_cast<TRegularInvoice*>(&invoice)) {
        if (kind != Code(TDocumentKind::Internal)) {
            ApplySaleKinds(*regular, settings);
        }
        // Written for every regular invoice, so the flag is also cleared for kinds other than
        // internal. An internal invoice skips the sale kinds above.
        invoice.Header<"undefined_recipient">().SetValue(kind == Code(TDocumentKind::Internal));
    } else if (auto* rr = dynamic_cast<TRRInvoice*>(&invoice)) {
        TRRInvoiceData& data = *rr->GetRRInvoiceData();
        data.Prop<"compensate_fund">().SetValue(settings.CompensateVatRRFund);
        data.Prop<"fund">().SetValue(AsUnsignedCode(settings.VatRRFund));
        data.Prop<"approximate_fund_amount">().SetValue(settings.ApproximateVatRRFund);
        // The fund decides how it is compensated: 0 gives method 1 with a rate per unit, any other
        // gives method 2 with a share of the net. Fund 9 takes 0.002 and fund 4, for example,
        // 0.001. Only the fields of the chosen method are written.
        if (data.Prop<"fund">().GetValue() == NoFund) {
            data.Prop<"fund_compensation_method">().SetValue(1u);
            data.Prop<"fund_per_unit_rate">().SetValue(Velmocommons::Currency::FromScaled(10));
        } else {
            data.Prop<"fund_compensation_method">().SetValue(2u);
            data.Prop<"fund_net_percent">().SetValue(data.Prop<"fund">().GetValue() == FundNine ? 0.002 : 0.001);
        }
    } else if (auto* note = dynamic_cast<TCrtNote*>(&invoice)) {
        // In a correcting note the company stands as the purchaser, so its own name, address and
        // tax number go there.
        if (TCustomer* purchaser = note->GetCrtDocumentData()->GetPurchaser()) {
            purchaser->Prop<"name">().SetValue(settings.SellerName);
            purchaser->Prop<"address">().SetValue(settings.SellerAddress);
            purchaser->Prop<"nip">().SetValue(settings.SellerNIP);
        }
    } else if (auto* correction = dynamic_cast<TCrtInvoice*>(&invoice)) {
        TCrtDocumentData& data = *correction->GetCrtDocumentData();
        // The ci_ values start empty and do not take the company's sale settings, unlike those of
        // a sale document.
        data.Prop<"ci_date_of_sale">().SetValue(0.0);
        data.Prop<"ci_date_of_sale_end">().SetValue(0.0);
        data.Prop<"ci_continuous_sale">().SetValue(false);
        data.Prop<"ci_periodical_sale">().SetValue(false);
    } else if (auto* margin = dynamic_cast<TMarginInvoice*>(&invoice)) {
        ApplySaleKinds(*margin, settings);
        margin->GetMarginInvoiceData()->Prop<"procedure">().SetValue(AsUnsignedCode(settings.MarginProcedure));
    }
}

} // namespace

void InitInvoiceDefaults(TBasicInvoice& invoice, const TFactoryContext& context)
{
    Companysettings::TMySettings& settings = context.settings;
    // The steps below depend on this kind, so document_type must be set before the call; a later
    // change of it does not refill the header.
    const std::uint32_t kind = invoice.Header<"document_type">().GetValue();
    ApplyLanguages(invoice, kind, settings);
    invoice.Header<"date_of_issue">().SetValue(Velmocommons::Now());
    invoice.InvoiceData<"vat_date">().SetValue(Velmocommons::Now());
    invoice.Header<"place_of_issue">().SetValue(settings.PlaceOfIssue);
    ApplyDefaultRemarks(invoice, settings);
    ApplyKsefDescriptionDefaults(invoice, settings);
    invoice.InvoiceData<"render_ksef_additional_descriptions">().SetValue(settings.RenderKsefAdditionalDescriptions);
    if (DocumentTypeHasKsefFooter(kind)) {
        invoice.InvoiceData<"ksef_footer">().SetValue(settings.KsefFooter);
    }
    ApplyPricing(invoice, kind, settings);
    if (TCustomer* issuer = invoice.GetIssuer()) {
        FillSellerData(*issuer, settings, context.countryRule);
    }
    FillSellerParties(invoice, settings, context.countryRule);
    // These two kinds stay in the home currency: the currency setting is passed over and no rate
    // is looked up.
    if (kind != Code(TDocumentKind::VatRr) && kind != Code(TDocumentKind::CorrectingNote)) {
        ApplyBaseCurrency(invoice, AsUnsignedCode(settings.Currency), context.currencies);
    } else {
        invoice.Header<"base_currency">().SetValue(TBasicDocument::HomeCurrency);
    }
    invoice.Header<"printed_by">().SetValue(
        kind == Code(TDocumentKind::VatRr) ? AsUnsignedCode(settings.RRInvPrintedBy) : 0u);
    // All three conditions must hold. The duplicate flag is read here, so a caller has to set it
    // before this function, as NewInvoice does.
    invoice.InvoiceData<"store_payment_information">().SetValue(DocumentTypeStoresPaymentInformation(kind) &&
                                                                !invoice.Header<"duplicate">().GetValue() &&
                                                                settings.StorePaymentInformation);
    ApplyVatRegime(invoice, kind, settings);
    ApplyPaymentTerms(invoice, settings);
    ApplyClassDefaults(invoice, kind, settings);
    // Only a scope of 0 is replaced, so a scope set beforehand survives.
    if (DocumentTypeAllowsAdvanceInvoices(kind) && invoice.InvoiceData<"scope">().GetValue() == 0) {
        invoice.InvoiceData<"scope">().SetValue(ScopeWhole);
    }
}

} // namespace Clientcommons
