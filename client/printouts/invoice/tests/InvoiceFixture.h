#pragma once

// A typical VAT invoice as the invoice tests print it: a seller and a buyer with Polish letters,
// forty items at 23, 8 and 5 %, payment by transfer in 14 days and a KSeF number with its QR
// code; the Polish and English document shells loaded, the zloty and the euro in the currency list.

#include "client/printouts/invoice/InvoiceScript.h"

#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/datamodel/SelectReplies.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

namespace InvoiceTest {

inline Velmocommons::TDateTime Date(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

class InvoiceFixture : public GxdataspaceTest::VatRowsTestBase
{
protected:
    static void SetUpTestSuite()
    {
        VatRowsTestBase::SetUpTestSuite();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    }

    InvoiceFixture()
    {
        Gxdataspace::TCurrenciesList stored;
        for (const auto& [id, iso] : {std::pair<std::uint32_t, const char*>{1, "PLN"}, {2, "EUR"}}) {
            Gxdataspace::TCurrency* currency = stored.AddNew();
            currency->SetId(id);
            currency->Prop<"iso">().SetValue(iso);
        }
        connection.client.AddReply(GxdataspaceTest::SelectReply({321}, {{"1"}, {"2"}}));
        connection.client.AddReply(GxdataspaceTest::XmlLines(stored));
        Gxdataspace::ReloadCurrencies();
        Gxdataspace::Currencies();
        FillTypicalInvoice();
    }

    void FillTypicalInvoice()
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
        Gxdataspace::TSaleDocumentData& sale = *invoice.GetSaleDocumentData();
        sale.Prop<"date_of_sale">().SetValue(Date(2026, 3, 13));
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
        invoice.InvoiceData<"ksef_status">().SetValue(4u);
        invoice.InvoiceData<"ksef_render_qrs">().SetValue(true);
        invoice.InvoiceData<"ksef_mode">().SetValue(3u);
        invoice.InvoiceData<"ksef_no">().SetValue("5261040828-20260314-0100A0B1C2D3-4E");
        invoice.InvoiceData<"ksef_seller_nip">().SetValue("5261040828");
        invoice.InvoiceData<"ksef_date_of_issue">().SetValue(Date(2026, 3, 14));
        invoice.InvoiceData<"ksef_invoice_hash">().SetValue("UtQp9Gpc51y-u3xApZjIjgkpZ01js-J8KflSPW8WzIE=");
        const double rates[] = {23, 8, 5};
        for (int i = 0; i < 40; ++i) {
            GxdataspaceTest::TRowSpec row{1000 + 137 * i, rates[i % 3], double(1 + i % 4)};
            row.name = "Towar nr " + std::to_string(i + 1) + (i % 2 == 0 ? " – śrubokręt" : " – łożysko");
            AddRow(*document.records, row);
        }
    }

    // The script over the invoice with an A4 sheet and the default invoice template.
    std::vector<std::string> Make(int printMode = 0, int copyCount = 1)
    {
        Docoutput::TInvoiceScript script(A4, Docoutput::TInvoicePrintOptions{});
        script.SetDocument(document.invoice);
        script.SetPrintMode(printMode);
        script.SetCopyCount(copyCount);
        script.SetTemplate(Layout);
        std::vector<std::string> lines;
        script.Make(lines);
        return lines;
    }

    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    DatacoreTest::TRecordingConnection connection;
    Docoutput::TFixedSheetSizeSource A4;
    Clientsettings::TInvoiceTemplate Layout;
};

} // namespace InvoiceTest
