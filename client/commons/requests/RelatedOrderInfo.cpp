#include "client/commons/requests/RelatedOrderInfo.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/text/StrUtils.h"

namespace Clientcommons {

namespace {

constexpr std::uint32_t LoadOrderReadOnly = 0;

std::string NoOrderCaption()
{
    return Velmocommons::GTL_LngStrW("ORDERS", "RelatedOrderInfo",
                                     Velmocommons::AnsiUpperText(Velmocommons::GTL_LngStrW("NUMBERS", "No")));
}

} // namespace

TRelatedOrderInfo RelatedOrderInfoText(std::uint32_t orderId, std::uint32_t scope)
{
    if (orderId == 0) {
        return {NoOrderCaption(), false};
    }
    Gxdataspace::TOrder order;
    order.SetId(orderId);
    if (!order.ExistsOnServer()) {
        return {NoOrderCaption(), false};
    }
    order.LoadFromServer(LoadOrderReadOnly);
    const char* key = scope == Gxdataspace::TBasicInvoice::ScopeAdvance ? "RelatedOrderInfoDownpayment"
                      : scope == Gxdataspace::TBasicInvoice::ScopeFinal ? "RelatedOrderInfoFinalize"
                                                                         : "RelatedOrderInfo";
    return {Velmocommons::GTL_LngStrW("ORDERS", key, order.Header<"serial_no">().GetValue()), true};
}

} // namespace Clientcommons
