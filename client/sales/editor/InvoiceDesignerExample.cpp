/*
 * Fills an invoice the caller hands in with fixed sample data and prints it through the invoice
 * script into the caller's list of strings. The goods row comes first, then the header, the
 * parties and the payment terms, and the script gets the document only once all of them are set.
 * The invoice is changed in place and nothing here clears its rows, so a second call on the same
 * object adds a second row.
 */
#include "client/sales/editor/InvoiceDesignerExample.h"

#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/designed/SampleParties.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/foundation/dates/DateUtils.h"

namespace Clientsales {

namespace {

// One page marked original and copy.
constexpr int OriginalAndCopyOnOnePage = 3;

} // namespace

void BuildDesignerExample(Gxdataspace::TRegularInvoice& invoice, const Companysettings::TMySettings& settings,
                          const Docoutput::TDocumentTemplate& layout, const Docoutput::TSheetSizeSource& sheets,
                          std::vector<std::string>& output)
{
    // Read once, so that the dates of issue, sale and payment hold the same moment.
    const Velmocommons::TDateTime now = Velmocommons::Now();
    auto* row = dynamic_cast<Gxdataspace::TRegInvoiceRecordBase*>(invoice.GetRecords()->AddNew());
    Gxdataspace::TProduct& product = *row->GetProduct();
    product.Prop<"name">().SetValue("Jakaś usługa");
    product.Prop<"unit_type">().SetValue("usł.");
    product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromDouble(160));
    product.Prop<"tax_rate">().SetValue(22.0);
    product.Prop<"calc_by">().SetValue(1u);
    // Must follow the price, tax rate and calc_by above: the dependent price is worked out from
    // what the product holds at this call.
    product.RecalculateDependentPrice();
    row->SetQuantity(1.0);
    invoice.Header<"document_type">().SetValue(1u);
    invoice.Header<"serial_no">().SetValue("F/1/05/09");
    invoice.Header<"date_of_issue">().SetValue(now);
    invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(now);
    invoice.Header<"base_currency">().SetValue(1u);
    invoice.Header<"remarks">().SetValue("Tutaj wpisano uwagi do faktury");
    Docoutput::FillSampleSeller(*invoice.GetSeller(), settings);
    invoice.Header<"place_of_issue">().SetValue(Docoutput::SamplePlaceOfIssue(settings));
    Docoutput::FillSamplePrivatePerson(*invoice.GetPurchaser());
    Gxdataspace::TPaymentTerms& terms = *invoice.GetPaymentTerms();
    terms.Prop<"mode">().SetValue(static_cast<std::uint32_t>(settings.PaymentMode));
    terms.Prop<"date">().SetValue(now);
    Docoutput::TInvoiceScript script(sheets, Docoutput::InvoicePrintOptions(settings));
    script.SetDocument(invoice);
    script.SetPrintMode(OriginalAndCopyOnOnePage);
    script.SetCopyCount(0);
    // The template and the other script settings have to be in place before Make, which writes the
    // printout.
    script.SetTemplate(layout);
    script.Make(output);
}

} // namespace Clientsales
