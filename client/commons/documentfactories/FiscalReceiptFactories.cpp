/*
 * Prepares fiscal receipts from defaults, products, an invoice or a goods note, and opens them for
 * editing. PrepareFiscalReceipt lays down the seller, payment mode and pricing before any rows,
 * and both New functions run it ahead of the window. Cloning skips that preparation: it copies the
 * source and resets the fields that tie it to its printing, stock update and linked documents.
 */
#include "client/commons/documentfactories/FiscalReceiptFactories.h"

#include "client/commons/documentfactories/DocumentSteps.h"
#include "client/commons/factories/PriceListPricing.h"
#include "client/commons/factories/PricingCodes.h"
#include "client/commons/seller/SellerData.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientcommons {

using Protocol::Code;
using Protocol::TDocumentKind;

using namespace Gxdataspace;

namespace {

void ApplyReceiptPricing(TFiscalReceipt& receipt, const Companysettings::TMySettings& settings)
{
    const std::uint32_t discountType = Unsigned(settings.DiscountType);
    // A receipt never takes the per-item type from the settings: it becomes a discount on the
    // whole, and other types pass unchanged. The value is kept, so a per-item discount of 5 turns
    // into a whole discount of 5.
    receipt.GetDiscountTypeProperty()->SetValue(discountType == Pricing::DiscountPerItem ? Pricing::DiscountWhole : discountType);
    receipt.GetDiscountProperty()->SetValue(settings.DiscountValue);
    receipt.GetPriceListProperty()->SetValue(settings.PriceListId);
    const std::uint32_t relation = Unsigned(settings.PriceListRelation);
    // The relation is stored as 0 when the kind uses no price list or when the setting means
    // dictionary prices. The price list id above is stored either way.
    receipt.GetPriceListRelationProperty()->SetValue(
        DocumentTypeUsesPriceList(Code(TDocumentKind::FiscalReceipt)) &&
                relation != Pricing::RelationDictionaryPrices
            ? relation
            : 0);
}

} // namespace

bool PrepareFiscalReceipt(TFiscalReceipt& receipt, const TRegularInvoice* source, TProductsList* products,
                          const TFactoryContext& context)
{
    Companysettings::TMySettings& settings = context.settings;
    if (TCustomer* issuer = receipt.GetIssuer()) {
        FillSellerData(*issuer, settings, context.countryRule);
    }
    receipt.GetFiscalReceiptData()->Prop<"payment_mode">().SetValue(settings.FiscalPaymentMode);
    receipt.Header<"undefined_recipient">().SetValue(true);
    ApplyReceiptPricing(receipt, settings);
    if (products != nullptr && source == nullptr) {
        // Runs before the rows are made, because they copy the products and so take over the
        // prices set here. The relation is read back from the receipt, not the settings, since
        // ApplyReceiptPricing may have turned it into 0.
        ApplyPriceListToProducts(context.store, receipt.GetPriceListRelationProperty()->GetValue(),
                                 receipt.GetPriceListProperty()->GetValue(), products);
        AddProductRows(receipt, products, [](Datacore::TBasicDataObject& row, const TProduct& product) {
            if (TProduct* copy = RowProduct(row)) {
                copy->AssignAsNew(product, false);
                // Has to precede the recalculation, which works out the dependent price from the
                // chosen basis.
                copy->Prop<"calc_by">().SetValue(Pricing::CalcByGross);
                copy->RecalculateDependentPrice();
            }
        });
        return true;
    }
    if (source != nullptr && products == nullptr) {
        // A false from the fill makes NewFiscalReceipt return 0 without opening the window.
        return receipt.FillFromInvoice(*source);
    }
    return true;
}

std::uint32_t NewFiscalReceipt(const TRegularInvoice* source, TProductsList* products, const TFactoryContext& context)
{
    TFiscalReceipt receipt;
    if (!PrepareFiscalReceipt(receipt, source, products, context)) {
        return 0;
    }
    return EditObjectModal(context.editor, receipt);
}

std::uint32_t NewFiscalReceiptFromNote(const TStockManagingDocument& note, const TFactoryContext& context)
{
    TFiscalReceipt receipt;
    // The result needs no check: with neither source nor products the function sets the defaults
    // and ends in true.
    PrepareFiscalReceipt(receipt, nullptr, nullptr, context);
    // Comes after the defaults, so that what the note supplies is not overwritten by them.
    receipt.FillFromDocumentWithRecords(note);
    return EditObjectModal(context.editor, receipt);
}

std::uint32_t CloneFiscalReceiptObject(const TFiscalReceipt& source, const TFactoryContext& context)
{
    std::unique_ptr<TFiscalReceipt> copy = CopyAsNew(source);
    // Read once, so that the issue and sale dates are identical. Unlike ClearNumberIssueToday,
    // this keeps the time of day and leaves the number alone.
    const Velmocommons::TDateTime now = Velmocommons::Now();
    copy->Header<"date_of_issue">().SetValue(now);
    copy->GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(now);
    TFiscalReceiptData& data = *copy->GetFiscalReceiptData();
    data.Prop<"time">().SetValue(0.0);
    data.Prop<"ordinal_number">().SetValue(0);
    data.Prop<"printed">().SetValue(false);
    // Id and object type together point to one invoice, so both are cleared; the inventory parent
    // below is such a pair too.
    data.Prop<"invoice_id">().SetValue(0u);
    data.Prop<"invoice_object_type">().SetValue(0u);
    // Without this reset the copy would claim a stock update that was made for the source.
    copy->InvoiceData<"stocks_updated">().SetValue(false);
    copy->InvoiceData<"inventory_parent_id">().SetValue(0u);
    copy->InvoiceData<"inventory_parent_type">().SetValue(0u);
    copy->InvoiceData<"order_id">().SetValue(0u);
    copy->InvoiceData<"scope">().SetValue(0u);
    return EditObjectModal(context.editor, *copy);
}

std::uint32_t CloneFiscalReceipt(std::uint32_t id, const TFactoryContext& context)
{
    return CloneSaved<TFiscalReceipt>(
        context, id, [&](const TFiscalReceipt& source) { return CloneFiscalReceiptObject(source, context); });
}

} // namespace Clientcommons
