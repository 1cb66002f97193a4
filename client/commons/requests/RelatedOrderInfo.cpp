/*
 * Builds the caption by first settling whether the order can be named, then loading it and putting
 * its serial number into a text chosen by the invoice's scope. An order id of 0 and an id the
 * store does not know end in the same caption.
 */
#include "client/commons/requests/RelatedOrderInfo.h"

#include "client/commons/store/ObjectStore.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/text/StrUtils.h"

namespace Clientcommons {

namespace {

std::string NoOrderCaption()
{
    return Velmocommons::GTL_LngStrW("ORDERS", "RelatedOrderInfo",
                                     Velmocommons::AnsiUpperText(Velmocommons::GTL_LngStrW("NUMBERS", "No")));
}

} // namespace

TRelatedOrderInfo RelatedOrderInfoText(TObjectStore& store, std::uint32_t orderId, std::uint32_t scope)
{
    if (orderId == 0) {
        return {NoOrderCaption(), false};
    }
    Gxdataspace::TOrder order;
    order.SetId(orderId);
    // Asked before loading, so an unknown id becomes a caption instead of reaching Load.
    if (!store.Exists(Gxdataspace::TOrder::TypeId, orderId)) {
        return {NoOrderCaption(), false};
    }
    store.Load(order, TLoadMode::Read);
    // A scope that is neither advance nor final falls through to the plain caption.
    const char* key = scope == Gxdataspace::TBasicInvoice::ScopeAdvance ? "RelatedOrderInfoDownpayment"
                      : scope == Gxdataspace::TBasicInvoice::ScopeFinal ? "RelatedOrderInfoFinalize"
                                                                         : "RelatedOrderInfo";
    return {Velmocommons::GTL_LngStrW("ORDERS", key, order.Header<"serial_no">().GetValue()), true};
}

} // namespace Clientcommons
