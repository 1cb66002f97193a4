/*
 * Creates and clones orders and supplies. A Prepare function fills a document in stages, with the
 * seller, currency, languages and recipient in place before the product rows, and the matching New
 * function then opens it for editing. Orders also carry pricing, VAT regime and assistant data and
 * have their products priced by the default list; supplies do not. Clones skip the preparation and
 * reset only a few fields of the copy.
 */
#include "client/commons/documentfactories/OrderFactories.h"

#include "client/commons/documentfactories/DocumentSteps.h"
#include "client/commons/factories/CurrencyDefaults.h"
#include "client/commons/factories/DocumentDefaults.h"
#include "client/commons/factories/ItemInitialisers.h"
#include "client/commons/factories/PriceListPricing.h"
#include "client/commons/factories/VatRegimeDefaults.h"

namespace Clientcommons {

using namespace Gxdataspace;

namespace {

// The one status for which PrepareOrder sets a completion date.
constexpr std::uint32_t OrderStatusOrder = 8;
// A cloned supply starts again from this status, whatever status the source had.
constexpr std::uint32_t SupplyFirstStatus = 1;

void ApplyOrderLanguages(TBasicDocument& document, const Companysettings::TMySettings& settings)
{
    // Both languages are stored whether or not the second one is switched on.
    document.Header<"language">().SetValue(settings.OrderDocsLanguage);
    document.Header<"language_2">().SetValue(settings.OrderDocsLanguage2);
    document.Header<"use_language_2">().SetValue(settings.UseOrderDocsLanguage2);
}

} // namespace

void PrepareOrder(TOrder& order, const TCustomer* party, TProductsList* products, const TFactoryContext& context)
{
    Companysettings::TMySettings& settings = context.settings;
    TOrderData& data = *order.GetOrderData();
    // The caller must set the status before PrepareOrder, as NewOrder does. With another status
    // completion_date is left untouched.
    if (data.Prop<"status">().GetValue() == OrderStatusOrder) {
        // The setting is a number of days added to a whole day: 45000.0 and 14 give 45014.0, with
        // no time of day.
        data.Prop<"completion_date">().SetValue(Today() + settings.OrderCompletionDate);
    }
    ApplySellerSteps(order, context);
    ApplyBaseCurrency(order, Unsigned(settings.Currency), context.currencies);
    data.Prop<"type">().SetValue(settings.OrderType);
    ApplyOrderLanguages(order, settings);
    order.Header<"place_of_issue">().SetValue(settings.PlaceOfIssue);
    data.Prop<"calculation_mode">().SetValue(Unsigned(settings.InvoiceMode));
    ApplyVatRegimeDefaults(data, settings, true, true);
    data.Prop<"customer_assistant">().SetValue(context.customerAssistant);
    data.Prop<"price_list">().SetValue(settings.PriceListId);
    data.Prop<"price_list_relation">().SetValue(Unsigned(settings.PriceListRelation));
    data.Prop<"discount_type">().SetValue(Unsigned(settings.DiscountType));
    data.Prop<"discount">().SetValue(settings.DiscountValue);
    ApplyRecipient(order, party, context);
    // Reads the relation and list from the order after ApplyRecipient, so a change made to them
    // there would count. It must precede the rows, which are initialised from the priced products.
    ApplyPriceListToProducts(context.store, data.Prop<"price_list_relation">().GetValue(),
                             data.Prop<"price_list">().GetValue(), products);
    AddProductRows(order, products, [&](Datacore::TBasicDataObject& row, const TProduct& product) {
        // The initialiser gets the order as well, so the calculation mode, VAT regime and discount
        // have to be set by now.
        InitOrderItem(row, &product, order, settings);
    });
    ApplyDefaultRemarks(order, settings);
}

std::uint32_t NewOrder(std::uint32_t status, const TCustomer* party, TProductsList* products,
                       const TFactoryContext& context)
{
    TOrder order;
    // Must come before PrepareOrder, which tests the status to decide on the completion date.
    order.GetOrderData()->Prop<"status">().SetValue(status);
    PrepareOrder(order, party, products, context);
    return EditObjectModal(context.editor, order);
}

std::uint32_t CloneOrderObject(const TOrder& source, const TFactoryContext& context)
{
    std::unique_ptr<TOrder> copy = CopyAsNew(source);
    ClearNumberIssueToday(*copy);
    // The clone belongs to the assistant of the present context, not to the source's. Its status
    // and completion date are not reset here.
    copy->GetOrderData()->Prop<"customer_assistant">().SetValue(context.customerAssistant);
    return EditObjectModal(context.editor, *copy);
}

std::uint32_t CloneOrder(std::uint32_t id, const TFactoryContext& context)
{
    return CloneSaved<TOrder>(context, id,
                              [&](const TOrder& source) { return CloneOrderObject(source, context); });
}

void PrepareSupply(TSupply& supply, const TCustomer* party, TProductsList* products, const TFactoryContext& context)
{
    Companysettings::TMySettings& settings = context.settings;
    ApplySellerSteps(supply, context);
    // Passes null where PrepareOrder hands over the context's currencies.
    ApplyBaseCurrency(supply, Unsigned(settings.Currency), nullptr);
    ApplyOrderLanguages(supply, settings);
    supply.Header<"place_of_issue">().SetValue(settings.PlaceOfIssue);
    ApplyDefaultRemarks(supply, settings);
    ApplyRecipient(supply, party, context);
    // The products come as the caller gave them, with no price list applied first. InitSupplyItem
    // does not receive the supply, so a row cannot depend on the header values set above.
    AddProductRows(supply, products, [&](Datacore::TBasicDataObject& row, const TProduct& product) {
        InitSupplyItem(row, &product, settings);
    });
}

std::uint32_t NewSupply(const TCustomer* party, TProductsList* products, const TFactoryContext& context)
{
    TSupply supply;
    PrepareSupply(supply, party, products, context);
    return EditObjectModal(context.editor, supply);
}

std::uint32_t CloneSupplyObject(const TSupply& source, const TFactoryContext& context)
{
    std::unique_ptr<TSupply> copy = CopyAsNew(source);
    ClearNumberIssueToday(*copy);
    // The source's planned delivery belongs to the earlier supply, so the copy starts from today,
    // as a whole day.
    copy->GetSupplyData()->Prop<"planned_delivery">().SetValue(Today());
    copy->GetSupplyData()->Prop<"status">().SetValue(SupplyFirstStatus);
    return EditObjectModal(context.editor, *copy);
}

std::uint32_t CloneSupply(std::uint32_t id, const TFactoryContext& context)
{
    return CloneSaved<TSupply>(context, id,
                               [&](const TSupply& source) { return CloneSupplyObject(source, context); });
}

} // namespace Clientcommons
