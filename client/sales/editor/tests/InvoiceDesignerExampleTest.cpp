// The invoice designer's sample: VAT invoice F/1/05/09 of one service at 160 net and 22 %, the
// company as seller only when the settings name it whole, and its printout on the edited template.
#include "client/sales/editor/InvoiceDesignerExample.h"

#include "client/render/scripts/SheetSizeSource.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <gtest/gtest.h>

namespace InvoiceDesignerExampleTest {
namespace {

// Each test gets its own settings and template, and reads both the invoice that the example fills
// and the text printed from it.
class InvoiceDesignerExample : public testing::Test
{
protected:
    // Runs once for the whole suite, before the first fixture is built: the data model and the
    // document language are shared by all its tests.
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
    }
    // The currencies are loaded for each test through its own recording connection, so no server
    // is needed.
    InvoiceDesignerExample() { GxdataspaceTest::LoadTwoCurrencies(connection); }

    // Fills the invoice passed in and returns the printed lines joined by line breaks. Pass a new
    // invoice for each call, as the tests do.
    std::string Printout(Gxdataspace::TRegularInvoice& invoice)
    {
        std::vector<std::string> lines;
        Clientsales::BuildDesignerExample(invoice, settings, layout, a4, lines);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    DatacoreTest::TRecordingConnection connection;
    Companysettings::TMySettings settings;
    Companysettings::TInvoiceTemplate layout;
    Docoutput::TFixedSheetSizeSource a4;
};

TEST_F(InvoiceDesignerExample, OneServiceOnTheEditedTemplate)
{
    Gxdataspace::TRegularInvoice invoice;
    const std::string text = Printout(invoice);
    EXPECT_EQ(invoice.GetRecords()->CountNotDeleted(), 1);
    EXPECT_EQ(invoice.Header<"serial_no">().GetValue(), "F/1/05/09");
    for (const char* part : {"F/1/05/09", "Jakaś usługa", "Tutaj wpisano uwagi do faktury", "Jan Kowalski",
                             "123-456-78-90"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

TEST_F(InvoiceDesignerExample, TheCompanySellsWhenTheSettingsNameItWhole)
{
    settings.SellerName = "Orvanta Handel sp. z o.o.";
    settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
    settings.PlaceOfIssue = "Kraków";
    // The name, address and place of issue stay set in both passes; only the NIP changes. Empty,
    // it must keep the company out of the invoice; filled in, it must bring the company in.
    for (const char* nip : {"", "1234563218"}) {
        settings.SellerNIP = nip;
        Gxdataspace::TRegularInvoice invoice;
        Printout(invoice);
        // Compares two truths: for an empty NIP *nip is the terminating zero, so the names must
        // differ; for 1234563218 they must be equal.
        EXPECT_EQ(invoice.GetSeller()->Prop<"name">().GetValue() == settings.SellerName, *nip != '\0') << nip;
        EXPECT_EQ(invoice.Header<"place_of_issue">().GetValue() == "Kraków", *nip != '\0') << nip;
    }
}

} // namespace
} // namespace InvoiceDesignerExampleTest
