/*
 * Primes the currency cache with canned replies and fills a VAT document with fixed content. The
 * two functions are independent: one works on a recording connection, the other only on the
 * document passed in. The fill sets header, terms, parties and KSeF properties first and then
 * appends the rows through AddRow, which enters net prices because no row names another basis.
 */
#pragma once

// The typical VAT invoice of the printout tests and benchmarks: a seller and a buyer with Polish
// letters, forty items at 23, 8 and 5 %, payment by transfer in 14 days and an accepted KSeF
// number; and the currency list of the zloty (1) and the euro (2) served by a recording connection.

#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/datamodel/SelectReplies.h"
#include "testsupport/datamodel/VatRowsFixture.h"

namespace GxdataspaceTest {

// The day must exist in the calendar, because the result is dereferenced without a check.
inline Velmocommons::TDateTime Date(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

// Loads the two currencies through the connection, which must be the current one.
inline void LoadTwoCurrencies(DatacoreTest::TRecordingConnection& connection)
{
    // This local list only serves to produce the XML of the second reply; the cached list is a
    // separate one.
    Gxdataspace::TCurrenciesList stored;
    // The first pair names its type in full so that the element type of the list can be deduced;
    // the second is then converted to it.
    for (const auto& [id, iso] : {std::pair<std::uint32_t, const char*>{1, "PLN"}, {2, "EUR"}}) {
        Gxdataspace::TCurrency* currency = stored.AddNew();
        currency->SetId(id);
        currency->Prop<"iso">().SetValue(iso);
    }
    // Both replies are queued before the reload that uses them: first the two ids, then the
    // currencies as XML lines.
    connection.client.AddReply(SelectReply({321}, {{"1"}, {"2"}}));
    connection.client.AddReply(XmlLines(stored));
    Gxdataspace::ReloadCurrencies();
    Gxdataspace::Currencies();
}

// Rows are appended, not replaced, so a second call on the same document would leave eighty of
// them.
inline void FillTypicalVatInvoice(TTestVatDocument& document)
{
    Gxdataspace::TRegularInvoice& invoice = document.invoice;
    invoice.Header<"document_type">().SetValue(1u);
    invoice.Header<"serial_no">().SetValue("FV 12/03/2026");
    invoice.Header<"date_of_issue">().SetValue(Date(2026, 3, 14));
    invoice.Header<"place_of_issue">().SetValue("Łódź");
    invoice.Header<"base_currency">().SetValue(1u);
    invoice.Header<"language">().SetValue(0u);
    invoice.Header<"language_2">().SetValue(1u);
    invoice.InvoiceData<"calculation_mode">().SetValue(1u);
    invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Date(2026, 3, 13));
    Gxdataspace::TPaymentTerms& terms = *invoice.GetPaymentTerms();
    terms.Prop<"mode">().SetValue(1u);
    terms.Prop<"timing">().SetValue(1u);
    terms.Prop<"counter">().SetValue(14);
    Gxdataspace::TCustomer& seller = *invoice.GetSeller();
    seller.Prop<"name">().SetValue("Przedsiębiorstwo Źdźbło – gęślą jaźń, żółć Sp. z o.o.");
    seller.Prop<"address">().SetValue("ul. Ślusarska 5\r\n90-001 Łódź");
    seller.Prop<"nip">().SetValue("5261040828");
    Gxdataspace::TCustomer& buyer = *invoice.GetPurchaser();
    buyer.Prop<"name">().SetValue("ĄĘŁŚŻ Hurtownia Świętokrzyska S.A.");
    buyer.Prop<"address">().SetValue("ul. Żeromskiego 12\r\n25-001 Kielce");
    buyer.Prop<"nip">().SetValue("6570011469");
    invoice.SetKsefStatus(Protocol::TKsefStatus::Accepted);
    invoice.InvoiceData<"ksef_render_qrs">().SetValue(true);
    invoice.SetKsefMode(Protocol::TKsefMode::Production);
    // The number repeats the seller's NIP and the issue date (20260314), so a change to either of
    // those belongs here too.
    invoice.InvoiceData<"ksef_no">().SetValue("5261040828-20260314-0100A0B1C2D3-4E");
    invoice.InvoiceData<"ksef_seller_nip">().SetValue("5261040828");
    invoice.InvoiceData<"ksef_date_of_issue">().SetValue(Date(2026, 3, 14));
    invoice.InvoiceData<"ksef_invoice_hash">().SetValue("UtQp9Gpc51y-u3xApZjIjgkpZ01js-J8KflSPW8WzIE=");
    const double rates[] = {23, 8, 5};
    // Rates repeat every three rows and quantities every four, so twelve rows cover each pairing.
    // Row i = 0 costs 1000 grosze at 23 % with quantity 1; row i = 39 costs 1000 + 137 * 39 = 6343
    // grosze, again at 23 %, with quantity 4.
    for (int i = 0; i < 40; ++i) {
        TRowSpec row{1000 + 137 * i, rates[i % 3], double(1 + i % 4)};
        row.name = "Towar nr " + std::to_string(i + 1) + (i % 2 == 0 ? " – śrubokręt" : " – łożysko");
        AddRow(*document.records, row);
    }
}

} // namespace GxdataspaceTest
