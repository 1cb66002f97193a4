/*
 * Builds goods dispatched and goods received notes, new or copied. Both Prepare functions begin
 * with PrepareNote, then set their own data, remarks and recipient, and add the product rows last;
 * the New functions set the kind first and open the window afterwards. The two differ in pricing:
 * dispatched rows follow the default price list, while received rows have their prices blanked.
 * Copying goes through CopyNote instead and opens no window.
 */
#include "client/commons/documentfactories/GoodsNoteFactories.h"

#include "client/commons/documentfactories/DocumentSteps.h"
#include "client/commons/factories/DocumentDefaults.h"
#include "client/commons/factories/ItemInitialisers.h"
#include "client/commons/factories/PriceListPricing.h"
#include "client/commons/seller/SellerData.h"
#include "shared/datamodel/documents/StockRows.h"

namespace Clientcommons {

using namespace Gxdataspace;

namespace {

// The steps both notes begin with: the seller as issuer only, the company's currency and place.
void PrepareNote(TInventoryDocument& note, const TFactoryContext& context)
{
    Companysettings::TMySettings& settings = context.settings;
    // Filled directly and not through ApplySellerSteps, which would also bring in the seller's
    // third and authorized parties.
    if (TCustomer* issuer = note.GetIssuer()) {
        FillSellerData(*issuer, settings, context.countryRule);
    }
    note.Header<"base_currency">().SetValue(Unsigned(settings.Currency));
    // Fixed at 0, while the currency and the place of issue come from the settings.
    note.Header<"language">().SetValue(0u);
    note.Header<"place_of_issue">().SetValue(settings.PlaceOfIssue);
}

void CopyNote(TInventoryDocument& note, const TInventoryDocument& source)
{
    // Has to be first: it brings in the source's values, which the resets below then replace.
    note.AssignAsNew(source, false);
    ClearNumberIssueToday(note);
    TInventoryDocumentData& data = *note.GetInventoryDocumentData();
    // The copy has not been accepted itself and belongs to no order, so these marks of the source
    // must not carry over.
    data.Prop<"accepted">().SetValue(false);
    data.Prop<"referential_document">().SetValue(std::string());
    data.Prop<"order_id">().SetValue(0u);
}

} // namespace

void PrepareGoodsDispatchedNote(TGoodsDispatchedNote& note, const TCustomer* party, TProductsList* products,
                                const TFactoryContext& context)
{
    Companysettings::TMySettings& settings = context.settings;
    PrepareNote(note, context);
    TGoodsDispatchedNoteData& data = *note.GetNoteData();
    // The calculation and discount values go in before the rows, because InitInvoiceItem receives
    // the note and can read them.
    data.Prop<"calculation_mode">().SetValue(Unsigned(settings.InvoiceMode));
    data.Prop<"price_list">().SetValue(settings.PriceListId);
    data.Prop<"price_list_relation">().SetValue(Unsigned(settings.PriceListRelation));
    data.Prop<"discount_type">().SetValue(Unsigned(settings.DiscountType));
    data.Prop<"discount">().SetValue(settings.DiscountValue);
    ApplyDefaultRemarks(note, settings);
    ApplyRecipient(note, party, context);
    // Relation and list are read back from the note after ApplyRecipient, so the values that count
    // are those the note holds by then. Pricing precedes AddProductRows, whose rows are filled
    // from these products.
    ApplyPriceListToProducts(context.store, data.Prop<"price_list_relation">().GetValue(),
                             data.Prop<"price_list">().GetValue(), products);
    AddProductRows(note, products, [&](Datacore::TBasicDataObject& row, const TProduct& product) {
        InitInvoiceItem(row, &product, note, settings);
    });
}

std::uint32_t NewGoodsDispatchedNote(TDocumentType kind, const TCustomer* party, TProductsList* products,
                                     const TFactoryContext& context)
{
    TGoodsDispatchedNote note;
    // Set before the preparation, whose steps receive the note and may depend on its kind.
    note.Header<"document_type">().SetValue(kind);
    PrepareGoodsDispatchedNote(note, party, products, context);
    return EditObjectModal(context.editor, note);
}

void PrepareGoodsReceivedNote(TGoodsReceivedNote& note, const TCustomer* party, TProductsList* products,
                              const TFactoryContext& context)
{
    PrepareNote(note, context);
    note.GetNoteData()->Prop<"include_purchase_prices">().SetValue(context.settings.GRNIncludePurchasePrices);
    ApplyDefaultRemarks(note, context.settings);
    ApplyRecipient(note, party, context);
    AddProductRows(note, products, [](Datacore::TBasicDataObject& row, const TProduct& product) {
        // A row without a product object stays unfilled, but AddProductRows still marks it
        // inserted.
        if (TProduct* copy = RowProduct(row)) {
            copy->AssignAsNew(product, false);
            // Blanked after the copy, which brings in the product's own prices: a product with net
            // 100 and gross 123 gives a row where both are a default Currency value.
            copy->Prop<"net_price">().SetValue(Velmocommons::Currency());
            copy->Prop<"gross_price">().SetValue(Velmocommons::Currency());
        }
    });
}

std::uint32_t NewGoodsReceivedNote(TDocumentType kind, const TCustomer* party, TProductsList* products,
                                   const TFactoryContext& context)
{
    TGoodsReceivedNote note;
    note.Header<"document_type">().SetValue(kind);
    PrepareGoodsReceivedNote(note, party, products, context);
    return EditObjectModal(context.editor, note);
}

bool CopyAsGoodsDispatchedNote(TGoodsDispatchedNote& note, const TGoodsDispatchedNote& source)
{
    // No preparation runs for a copy, so the company's present pricing settings are not applied
    // and the source's values stand.
    CopyNote(note, source);
    return true;
}

bool CopyAsGoodsReceivedNote(TGoodsReceivedNote& note, const TGoodsReceivedNote& source)
{
    CopyNote(note, source);
    return true;
}

} // namespace Clientcommons
