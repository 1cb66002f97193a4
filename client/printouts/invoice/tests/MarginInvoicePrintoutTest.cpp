// A margin invoice's printout: its title and number line with the procedure named under it in
// the document languages, and the whole markup of a second-hand goods invoice against the stored
// file in golden/ (KV_UPDATE_GOLDEN=1 rewrites it).

#include "InvoiceFixture.h"

#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/margin/MarginInvoiceRecord.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "testsupport/files/TestFiles.h"

using namespace InvoiceTest;

namespace MarginPrintoutTest {

// Holds one second-hand sale, filled once by the constructor. The tests vary the procedure and,
// where needed, the language, then render through MakeMargin. GoogleTest builds a new fixture for
// each test, so what one test sets on the invoice does not reach the next.
class MarginInvoicePrintout : public InvoiceFixture
{
protected:
    MarginInvoicePrintout()
    {
        invoice.Header<"document_type">().SetValue(9u);
        invoice.Header<"serial_no">().SetValue("FM 7/03/2026");
        invoice.Header<"date_of_issue">().SetValue(Date(2026, 3, 14));
        invoice.Header<"place_of_issue">().SetValue("Łódź");
        invoice.Header<"base_currency">().SetValue(1u);
        // Sold on 13 March and issued on 14 March, so the two dates can be told apart in the
        // markup.
        invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Date(2026, 3, 13));
        invoice.GetSeller()->Prop<"name">().SetValue("Antykwariat Źródło Sp. z o.o.");
        invoice.GetSeller()->Prop<"nip">().SetValue("5261040828");
        invoice.GetPurchaser()->Prop<"name">().SetValue("Józef Żółkiewski");
        Gxdataspace::TMarginInvoiceRecord& record = *invoice.GetRecords()->AddNew();
        record.GetProduct()->Prop<"name">().SetValue("Zegar kominkowy, mosiądz");
        record.GetProduct()->Prop<"unit_type">().SetValue("szt.");
        record.SetGrossPrice(Velmocommons::Currency::FromDouble(2450));
        record.SetQuantity(1);
    }

    // Writes the procedure into the shared invoice and renders it with a new script, so it can be
    // called repeatedly within a test. The procedure stays on the invoice until the next call
    // overwrites it.
    std::vector<std::string> MakeMargin(unsigned procedure)
    {
        invoice.GetMarginInvoiceData()->Prop<"procedure">().SetValue(procedure);
        Docoutput::TInvoiceScript script(A4, {});
        script.SetDocument(invoice);
        script.SetPrintMode(1);
        script.SetTemplate(Layout);
        std::vector<std::string> lines;
        script.Make(lines);
        return lines;
    }

    // The text of the title block: the first line with the big font.
    static std::string Title(const std::vector<std::string>& lines)
    {
        // Cuts from behind the first closing bracket up to the last closing text tag. The content
        // stays escaped, which is why the expected strings spell line breaks as character
        // references. Without a 12pt line the result is empty.
        for (const std::string& line : lines)
            if (line.starts_with("<text fontsize=\"12pt\""))
                return line.substr(line.find('>') + 1, line.rfind("</text>") - line.find('>') - 1);
        return {};
    }

    Gxdataspace::TMarginInvoice invoice;
};

TEST_F(MarginInvoicePrintout, TitleNamesNumberAndProcedure)
{
    struct TCase
    {
        unsigned Procedure;
        bool English;
        const char* Title;
    };
    const std::string number = "FAKTURA VAT MARŻA nr FM 7/03/2026&#13;&#10;";
    // In a bilingual title both languages share a line, parted by two bars, and the line break
    // follows the second one.
    const TCase cases[] = {
        {0, false, ""},
        {1, false, "procedura marży dla biur podróży&#13;&#10;"},
        {2, false, "procedura marży - towary używane&#13;&#10;"},
        {3, false, "procedura marży - dzieła sztuki&#13;&#10;"},
        {4, false, "procedura marży - przedmioty kolekcjonerskie i antyki&#13;&#10;"},
        // An unknown procedure keeps the title without a procedure line.
        {7, false, ""},
        {3, true, "procedura marży - dzieła sztuki||margin scheme - works of art&#13;&#10;"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Procedure);
        // The invoice is kept between the cases, so the language is set again for each one, also
        // when it goes back to Polish.
        invoice.Header<"language">().SetValue(c.English ? 1u : 0u);
        // The title has three parts: the number line, the procedure line if there is one, and the
        // word for the original. Procedure 2 in Polish gives the number line, the used goods line
        // and "oryginał"; procedure 0 goes straight from the number to "oryginał".
        const std::string expected =
            (c.English ? "FAKTURA VAT MARŻA nr FM 7/03/2026||VAT MARGIN INVOICE no FM 7/03/2026&#13;&#10;"
                       : number) +
            c.Title + (c.English ? "original" : "oryginał");
        EXPECT_EQ(Title(MakeMargin(c.Procedure)), expected);
    }
}

TEST_F(MarginInvoicePrintout, UsedGoodsInvoiceMatchesStoredMarkup)
{
    // Procedure 2 is the used goods case of the table above. The language is left as the invoice
    // starts with it.
    TestSupport::ExpectMatchesGoldenFile(Joined(MakeMargin(2)),
                                         TestSupport::SourceFolder() + "/golden/margin-used-goods.markup");
}

} // namespace MarginPrintoutTest
