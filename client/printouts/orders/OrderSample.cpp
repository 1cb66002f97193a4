/*
 * Fills an order with fixed sample content and values from the company settings, and renders it to
 * markup lines. SampleOrderMarkup makes a fresh order, has FillSampleOrder fill it and runs one
 * TOrderScript over it. The script keeps pointers to the order and the layout, so both have to
 * live until Make has returned.
 */
#include "client/printouts/orders/OrderSample.h"

#include "client/printouts/designed/SampleParties.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/orders/OrderScript.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"

namespace Docoutput {

namespace {

constexpr int CompletionDays = 7;

} // namespace

void FillSampleOrder(Gxdataspace::TOrder& order, const Companysettings::TMySettings& settings,
                     Velmocommons::TDateTime now)
{
    // Adds an item and removes none, so the order passed in should be empty.
    auto* item = static_cast<Gxdataspace::TOrderItem*>(order.GetItems()->AddNew());
    Gxdataspace::TProduct& product = *item->GetProduct();
    product.Prop<"name">().SetValue("Jakaś usługa");
    product.Prop<"unit_type">().SetValue("usł.");
    product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromDouble(160));
    product.Prop<"tax_rate">().SetValue(22.0);
    product.Prop<"calc_by">().SetValue(1u);
    // Comes after the net price, the rate and calc_by, which have to be in place first. At 160 net
    // and 22 % the gross price is 195.20.
    product.RecalculateDependentPrice();
    item->GetQuantityObject()->Prop<"value">().SetValue(1.0);
    order.Header<"serial_no">().SetValue("Z/1/05/09");
    order.Header<"date_of_issue">().SetValue(now);
    // Dates count in days: 14 March 2026 plus 7 gives 21 March.
    order.GetOrderData()->Prop<"completion_date">().SetValue(now + CompletionDays);
    FillSampleSeller(*order.GetIssuer(), settings);
    order.Header<"place_of_issue">().SetValue(settings.PlaceOfIssue);
    FillSamplePrivatePerson(*order.GetRecipient());
    Gxdataspace::TPaymentTerms& terms = *order.GetPaymentTerms();
    terms.Prop<"mode">().SetValue(static_cast<std::uint32_t>(settings.PaymentMode));
    terms.Prop<"date">().SetValue(now);
    order.Header<"base_currency">().SetValue(1u);
    order.Header<"remarks">().SetValue("Uwagi przeznaczone dla klienta");
}

std::vector<std::string> SampleOrderMarkup(const TDocumentTemplate& layout, const TSheetSizeSource& sheets,
                                           const Companysettings::TMySettings& settings, Velmocommons::TDateTime now)
{
    Gxdataspace::TOrder order;
    FillSampleOrder(order, settings, now);
    // Orders take just the interface language and the form of the payment term from the invoice
    // options.
    const TInvoicePrintOptions shared = InvoicePrintOptions(settings);
    TOrderScript script(sheets, {shared.GuiLanguage, shared.PaymentTimingAsDate});
    script.SetDocument(order);
    script.SetKind(TOrderPrintoutKind::Order);
    script.SetTemplate(layout);
    std::vector<std::string> lines;
    script.Make(lines);
    return lines;
}

} // namespace Docoutput
