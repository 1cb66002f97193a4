/*
 * Fills a new row in a fixed order: quantity and product data, then the tax rate, then the
 * calculation basis, and last the price that depends on them. Each later step may override what
 * the product copy brought, so swapping steps would let the dictionary's values win or leave a
 * price worked out from an old rate. Invoice, correction and order rows take their rate regime and
 * calculation mode from the document; the other rows are given no document, and supply rows stop
 * after the first step. A row without the expected product or type is left untouched. No state is
 * kept between calls.
 */
#include "client/commons/factories/ItemInitialisers.h"

#include "client/commons/factories/PricingCodes.h"
#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>
#include <optional>

namespace Clientcommons {

using Protocol::Code;
using Protocol::TDocumentKind;

using namespace Gxdataspace;

namespace {

constexpr std::uint32_t TerritorialityEu = 1;
constexpr std::uint32_t TerritorialityExport = 2;
// Goes into the same tax_rate column as the percentages, so code reading that column has to expect
// a negative value.
constexpr double RateReverseCharge = -3;

// The VAT regime of a document header, as the rate overrides read it.
struct TRegime
{
    // With these defaults no regime applies: RegimeRate finds no rate and the row keeps its own.
    bool exempted = false;
    bool reverseCharge = false;
    std::uint32_t territoriality = 0;
    double euRate = 0;
    double exportRate = 0;
};

// The first matching test wins, so exemption beats reverse charge and both beat territoriality: an
// exempted document with territoriality 1 and an EU rate of 0 gives the exempt rate, not 0. An
// empty result means that the row's rate stays, which differs from a result of 0, since 0 is
// written to the row.
std::optional<double> RegimeRate(const TRegime& regime)
{
    if (regime.exempted) {
        return VatRateExempt;
    }
    if (regime.reverseCharge) {
        return RateReverseCharge;
    }
    // The rate comes from the document rather than a constant: territoriality 2 with an export
    // rate of 5 gives 5.
    if (regime.territoriality == TerritorialityExport) {
        return regime.exportRate;
    }
    if (regime.territoriality == TerritorialityEu) {
        return regime.euRate;
    }
    return std::nullopt;
}

// The invoice's regime; none for a document that is no invoice.
std::optional<TRegime> InvoiceRegime(const TStockManagingDocument& document)
{
    // An invoice without its data level is treated like a document that is no invoice, because the
    // InvoiceData columns below are read from that level.
    const auto* invoice = dynamic_cast<const TBasicInvoice*>(&document);
    if (invoice == nullptr || invoice->GetBasicInvoiceData() == nullptr) {
        return std::nullopt;
    }
    const std::uint32_t kind = invoice->Header<"document_type">().GetValue();
    // The exempted switch counts only for kinds that allow exemption, so a value left in the
    // column of another kind does not change the rates. The other columns are taken as they stand.
    return TRegime{invoice->InvoiceData<"exempted">().GetValue() && DocumentTypeAllowsExemption(kind),
                   invoice->InvoiceData<"reverse_charge">().GetValue(),
                   invoice->InvoiceData<"territoriality">().GetValue(),
                   invoice->InvoiceData<"eu_transaction_rate">().GetValue(),
                   invoice->InvoiceData<"export_transaction_rate">().GetValue()};
}

// A document without the property counts as ModeNone, which forces neither basis and leaves the
// choice to the product's calc_by.
std::uint32_t CalculationMode(const TStockManagingDocument& document)
{
    const auto* mode = document.GetCalculationModeProperty();
    return mode != nullptr ? mode->GetValue() : Pricing::ModeNone;
}

// Quantity 1 and the product copy, or the default rate and unit without a product.
void FillProductSide(TProduct& target, TProductQuantity* quantity, const TProduct* product, double defaultRate,
                     Companysettings::TMySettings& settings)
{
    // Rows may come without a quantity object; the product is still filled then.
    if (quantity != nullptr) {
        quantity->Prop<"value">().SetValue(1.0);
    }
    // defaultRate matters only without a product. A caller that needs its rate for every row has
    // to write it again after this call, as the VAT RR branches do.
    if (product != nullptr) {
        target.CopyFromDictionaryProduct(*product);
    } else {
        target.Prop<"tax_rate">().SetValue(defaultRate);
        target.Prop<"unit_type">().SetValue(settings.ProductUnit);
    }
}

// Must run after FillProductSide, which writes the rate this may replace, and before the price is
// recalculated.
void ApplyRegime(TProduct& target, const std::optional<TRegime>& regime)
{
    if (!regime) {
        return;
    }
    if (const std::optional<double> rate = RegimeRate(*regime)) {
        target.Prop<"tax_rate">().SetValue(*rate);
    }
}

// Gross entry when nothing says otherwise or the document prices by gross, net entry when it
// prices by net; then the other price follows.
void ApplyCalculationBasis(TProduct& target, std::uint32_t mode)
{
    // With mode 3, calc_by 0 becomes 2 while calc_by 1 stays 1. With mode 1, calc_by 0 becomes 2
    // here and then 1 below, so the document's mode has the last word.
    auto& calcBy = target.Prop<"calc_by">();
    if (calcBy.GetValue() == 0 || mode == Pricing::ModeGross) {
        calcBy.SetValue(Pricing::CalcByGross);
    }
    if (mode == Pricing::ModeNet) {
        calcBy.SetValue(Pricing::CalcByNet);
    }
    // Last, because the dependent price follows from the basis just chosen and the tax rate set
    // earlier.
    target.RecalculateDependentPrice();
}

// Gross is only the fallback for calc_by 0; a product that already carries a basis keeps it. No
// regime or document mode is applied, so the rate is the product's or the company default.
void InitGrossItem(Datacore::TBasicDataObject& row, const TProduct* product, Companysettings::TMySettings& settings)
{
    TProduct* target = RowProduct(row);
    if (target == nullptr) {
        return;
    }
    FillProductSide(*target, RowQuantity(row), product, settings.TaxRate, settings);
    if (target->Prop<"calc_by">().GetValue() == 0) {
        target->Prop<"calc_by">().SetValue(Pricing::CalcByGross);
    }
    target->RecalculateDependentPrice();
}

// The row keeps the product's translated name and unit itself; the sides' products hold none.
void CopyTranslationsIntoRow(TCrtInvoiceRecord& record, const TProduct& product)
{
    // The sides are cleared first, so this happens even when the row or the product has no
    // translation list and nothing is copied below.
    for (TCrtSubrecord* side : {record.GetBefore(), record.GetAfter()}) {
        if (TTranslatedValuesList* values = side->GetProduct()->GetTranslatedValues()) {
            values->MarkAllDeletedOrRemove();
        }
    }
    TTranslatedValuesList* rowValues = record.GetTranslatedValues();
    const TTranslatedValuesList* productValues = product.GetTranslatedValues();
    if (rowValues == nullptr || productValues == nullptr) {
        return;
    }
    const std::uint32_t unit = TProduct::ColumnId<"unit_type">();
    rowValues->CopyColumnValues(*productValues, TProduct::ColumnId<"name">(), TCrtInvoiceRecord::ColumnId<"name">());
    // The product has one unit but the row keeps one for each side, so the same translations are
    // stored under both keys.
    rowValues->CopyColumnValues(*productValues, unit, TCrtInvoiceRecord::BeforeUnitKey);
    rowValues->CopyColumnValues(*productValues, unit, TCrtInvoiceRecord::AfterUnitKey);
}

} // namespace

void InitInvoiceItem(Datacore::TBasicDataObject& row, const TProduct* product, const TStockManagingDocument& document,
                     Companysettings::TMySettings& settings)
{
    TProduct* target = RowProduct(row);
    if (target == nullptr) {
        return;
    }
    // The header level is checked before its column is read; a document without it is handled as
    // an ordinary one.
    const bool rrInvoice = document.GetBasicDocumentData() != nullptr &&
                           document.Header<"document_type">().GetValue() == Code(TDocumentKind::VatRr);
    FillProductSide(*target, RowQuantity(row), product, rrInvoice ? settings.TaxRateRR : settings.TaxRate, settings);
    // A flat-rate farmer is refunded at the flat rate, whatever rate the product sells at.
    if (rrInvoice) {
        target->Prop<"tax_rate">().SetValue(settings.TaxRateRR);
    } else {
        // Skipped for VAT RR, whose fixed rate a regime would otherwise overwrite. A document that
        // is no invoice yields no regime and keeps the rate from the fill.
        ApplyRegime(*target, InvoiceRegime(document));
    }
    ApplyCalculationBasis(*target, CalculationMode(document));
}

void InitCorrectionItem(Datacore::TBasicDataObject& row, const TProduct* product,
                        const TStockManagingDocument& correction, Companysettings::TMySettings& settings)
{
    auto* record = dynamic_cast<TCrtInvoiceRecord*>(&row);
    if (record == nullptr || record->GetBefore() == nullptr || record->GetAfter() == nullptr) {
        return;
    }
    const auto* crtDocument = dynamic_cast<const TCrtDocument*>(&correction);
    // The type of the corrected invoice decides here, not the type of the correction itself.
    const bool correctsRR =
        crtDocument != nullptr && crtDocument->GetCrtDocumentData() != nullptr &&
        crtDocument->GetCrtDocumentData()->Prop<"ci_type">().GetValue() == Code(TDocumentKind::VatRr);
    // Dropping the regime keeps ApplyRegime in the loop below from replacing the VAT RR rate.
    const std::optional<TRegime> regime = correctsRR ? std::nullopt : InvoiceRegime(correction);
    // Both sides get identical starting values: the same quantity of 1, product data, rate and
    // basis.
    for (TCrtSubrecord* side : {record->GetBefore(), record->GetAfter()}) {
        TProduct& target = *side->GetProduct();
        FillProductSide(target, side->GetQuantityObject(), product, settings.TaxRate, settings);
        if (correctsRR) {
            target.Prop<"tax_rate">().SetValue(settings.TaxRateRR);
        }
        ApplyRegime(target, regime);
        ApplyCalculationBasis(target, CalculationMode(correction));
    }
    // Without a product the row's name and translations stay as they were.
    if (product != nullptr) {
        record->Prop<"name">().SetValue(product->Prop<"name">().GetValue());
        CopyTranslationsIntoRow(*record, *product);
    }
    // The sides are recalculated only once the row belongs to a list and the document is a
    // correction, and only after both are completely filled.
    if (record->GetOwner() != nullptr && crtDocument != nullptr) {
        record->GetBefore()->Recalculate();
        record->GetAfter()->Recalculate();
    }
}

void InitOrderItem(Datacore::TBasicDataObject& row, const TProduct* product, const TStockManagingDocument& order,
                   Companysettings::TMySettings& settings)
{
    TProduct* target = RowProduct(row);
    if (target == nullptr) {
        return;
    }
    FillProductSide(*target, RowQuantity(row), product, settings.TaxRate, settings);
    // Orders keep their regime columns in their own data level, so they are read here instead of
    // through InvoiceRegime. Without that level the rate from the fill stays.
    if (const auto* orderDocument = dynamic_cast<const TOrder*>(&order); orderDocument != nullptr &&
                                                                       orderDocument->GetOrderData() != nullptr) {
        const auto& data = *orderDocument->GetOrderData();
        const std::uint32_t kind = order.Header<"document_type">().GetValue();
        ApplyRegime(*target, TRegime{data.Prop<"exempted">().GetValue() && DocumentTypeAllowsExemption(kind),
                                     data.Prop<"reverse_charge">().GetValue(),
                                     data.Prop<"territoriality">().GetValue(),
                                     data.Prop<"eu_transaction_rate">().GetValue(),
                                     data.Prop<"export_transaction_rate">().GetValue()});
    }
    ApplyCalculationBasis(*target, CalculationMode(order));
    // Independent of the regime: the status is set even when the order data is absent.
    if (auto* item = dynamic_cast<TOrderItem*>(&row)) {
        item->Prop<"status">().SetValue(settings.OrderItemStatus);
    }
}

// No basis is chosen and no price recalculated here, so the prices remain as the fill left them.
void InitSupplyItem(Datacore::TBasicDataObject& row, const TProduct* product, Companysettings::TMySettings& settings)
{
    if (TProduct* target = RowProduct(row)) {
        FillProductSide(*target, RowQuantity(row), product, settings.TaxRate, settings);
    }
}

void InitReceiptItem(Datacore::TBasicDataObject& row, const TProduct* product, Companysettings::TMySettings& settings)
{
    InitGrossItem(row, product, settings);
}

void InitMarginItem(Datacore::TBasicDataObject& row, const TProduct* product, Companysettings::TMySettings& settings)
{
    InitGrossItem(row, product, settings);
}

} // namespace Clientcommons
