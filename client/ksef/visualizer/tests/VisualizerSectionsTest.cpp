// The sections of amounts, payment and parties: the VAT summary's forms, charges and deductions,
// bank accounts and payment terms, third parties, annotations, footer and attachments.
#include "VisualizerFixture.h"

#include <gtest/gtest.h>

namespace VisualizerTest {
namespace {

// The lines of the first row of sections whose header holds the title, from its table or box on.
TLines SectionLines(const std::string& fa, const std::string& title, const std::string& root = {})
{
    // The fixture's invoice fills whatever is not passed here, so a test writes just the elements
    // it is about. A page without a section of that title gives an empty list, which lets a caller
    // test for absence with empty().
    TInvoiceXml xml;
    xml.Fa = fa;
    xml.Root = root;
    auto document = Read(xml);
    return Section(Render(*document), title);
}

TEST(VisualizerSections, TheVatSummaryByRateOrTheTotalAlone)
{
    // Opening tag shared by the net, VAT and PLN cells, so an expected cell is this prefix, the
    // amount and the closing tag. The total's own value cell has further classes and is checked
    // apart.
    const std::string amount = "<td class=\"cell-value cell-amount\">";
    struct TCase
    {
        const char* name;
        std::string amounts;
        std::string title;
        TLines rows; // from the header row of the table to the total's key cell
    };
    // A single W amount brings the PLN column into the whole table: P_14_3W of 2.15 fills the 5%
    // row, and the other rows show a dash there. In that same 5% row the absent P_14_3 is shown as
    // 0.00, while zw and marża get a dash for VAT. The total's key spans the columns before the
    // last, so colspan is 2 with three columns and 3 with four.
    const TCase cases[] = {
        {"23% only",
         "<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1>",
         "Podsumowanie wg % VAT",
         {"<tr>", "<th>% VAT</th>", "<th>Wart. netto</th>", "<th>Kwota VAT</th>", "</tr>", "<tr>",
          "<td class=\"cell-key cell-rate\">23%</td>", amount + "100.00</td>", amount + "23.00</td>", "</tr>", "<tr>",
          "<td colspan=\"2\" class=\"cell-key cell-total-key cell-total\">Należność łącznie:</td>"}},
        {"VAT in PLN switched on by one W amount, with dashes",
         "<P_13_3>10.00</P_13_3><P_13_5>5.00</P_13_5><P_14_5>1.00</P_14_5><P_14_3W>2.15</P_14_3W>"
         "<P_13_7>-7.50</P_13_7><P_13_11>3.00</P_13_11>",
         "Podsumowanie wg % VAT",
         {"<tr>", "<th>% VAT</th>", "<th>Wart. netto</th>", "<th>Kwota VAT</th>", "<th>Kwota VAT PLN</th>", "</tr>",
          "<tr>", "<td class=\"cell-key cell-rate\">5%</td>", amount + "10.00</td>", amount + "0.00</td>",
          amount + "2.15</td>", "</tr>", "<tr>", "<td class=\"cell-key cell-rate\">OSS</td>", amount + "5.00</td>",
          amount + "1.00</td>", amount + "-</td>", "</tr>", "<tr>", "<td class=\"cell-key cell-rate\">zw</td>",
          amount + "-7.50</td>", amount + "-</td>", amount + "-</td>", "</tr>", "<tr>",
          "<td class=\"cell-key cell-rate\">marża</td>", amount + "3.00</td>", amount + "-</td>", amount + "-</td>",
          "</tr>", "<tr>", "<td colspan=\"3\" class=\"cell-key cell-total-key cell-total\">Należność łącznie:</td>"}},
        {"no rates: the box of the total",
         "",
         "Podsumowanie",
         {"<tr>", "<td class=\"cell-key cell-total-key cell-total\">Należność łącznie:</td>"}},
    };
    for (const TCase& c : cases) {
        const TLines section = SectionLines(c.amounts, c.title);
        // The slice below starts at index 4 and is as long as the expected rows, so the size must
        // be proved first. The "23% only" case expects 12 lines and so needs at least 16. ASSERT
        // ends the test here, since iterators past the end would be undefined behaviour.
        ASSERT_GE(section.size(), 4u + c.rows.size()) << c.name;
        EXPECT_EQ(section[1], "<div class=\"table-container-left\">") << c.name;
        // The four lines before the first table row are skipped, and the comparison stops at the
        // total's key cell, so what follows that cell is left to the check below.
        EXPECT_EQ(TLines(section.begin() + 4, section.begin() + 4 + static_cast<std::ptrdiff_t>(c.rows.size())), c.rows)
            << c.name;
        // The total is the invoice's own amount, not a sum of the rows. The second case's net
        // amounts come to 10.00 + 5.00 - 7.50 + 3.00 = 10.50, and the case without rates has none,
        // yet all three expect 123.00.
        EXPECT_TRUE(Contains(section, "<td class=\"cell-value cell-total-value cell-total\">123.00</td>")) << c.name;
    }
}

TEST(VisualizerSections, ChargesAndDeductionsWithWhatRemains)
{
    // The first reason carries escaped angle brackets: the reader turns them into characters and
    // the page has to escape them again, so the expected cell reads the same as the XML.
    const std::string charges = "<Obciazenia><Kwota>50.00</Kwota><Powod>Transport &lt;ekspres&gt;</Powod></Obciazenia>"
                                "<Obciazenia><Kwota>10.00</Kwota><Powod>Opakowanie</Powod></Obciazenia>";
    const std::string heading = "<tr><th colspan=\"2\" class=\"right-edge\">";
    struct TCase
    {
        const char* name;
        std::string settlement;
        TLines lines; // inside the table
    };
    // The summary row depends on the sum element and is not worked out from the entries: the
    // charges give SumaObciazen and get "Razem obciążenia", the deduction has no sum and gets no
    // such row. The closing heading follows the element present, DoZaplaty or DoRozliczenia. The
    // figures fit the invoice's total of 123.00: plus 60.00 is 183.00 to pay, less 200.00 leaves
    // 77.00 overpaid.
    const TCase cases[] = {
        {"charges with their sum, then what is due",
         charges + "<SumaObciazen>60.00</SumaObciazen><DoZaplaty>183.00</DoZaplaty>",
         {heading + "Obciążenia</th></tr>", "<tr>", "<td>Transport &lt;ekspres&gt;</td>",
          "<td class=\"cell-amount\">50.00</td>", "</tr>", "<tr>", "<td>Opakowanie</td>",
          "<td class=\"cell-amount\">10.00</td>", "</tr>",
          "<tr><td class=\"cell-summary-key\">Razem obciążenia</td><td class=\"cell-amount cell-summary-value\">60.00"
          "</td></tr>",
          heading + "Do zapłaty</th></tr>", "<tr>",
          "<td class=\"cell-summary-key\">Należność do zapłaty z uwzględn. rozliczeń</td>",
          "<td class=\"cell-amount cell-summary-value\">183.00</td>", "</tr>"}},
        {"a deduction without its sum, then what is to settle",
         "<Odliczenia><Kwota>200.00</Kwota><Powod>Zaliczka</Powod></Odliczenia><DoRozliczenia>77.00</DoRozliczenia>",
         {heading + "Odliczenia</th></tr>", "<tr>", "<td>Zaliczka</td>", "<td class=\"cell-amount\">200.00</td>", "</tr>",
          heading + "Do rozliczenia</th></tr>", "<tr>",
          "<td class=\"cell-summary-key\">Nadpłata do rozliczenia/zwrotu z uwzględn. rozliczeń</td>",
          "<td class=\"cell-amount cell-summary-value\">77.00</td>", "</tr>"}},
    };
    for (const TCase& c : cases) {
        const TLines section = SectionLines("<Rozliczenie>" + c.settlement + "</Rozliczenie>", "Obciążenia i odliczenia");
        // Both searches compare whole lines, so the table's tags have to stand on lines of their
        // own without attributes.
        const auto start = std::find(section.begin(), section.end(), "<table>");
        const auto end = std::find(section.begin(), section.end(), "</table>");
        // The slice begins one past the opening tag, so that tag must have been found before start
        // is advanced. The comparison then covers the whole table, and an extra or missing row
        // fails it.
        ASSERT_NE(start, section.end()) << c.name;
        EXPECT_EQ(TLines(start + 1, end), c.lines) << c.name;
    }
    // An amount due without any charge or deduction opens no section of this title.
    EXPECT_TRUE(SectionLines("<Rozliczenie><DoZaplaty>1.00</DoZaplaty></Rozliczenie>", "Obciążenia i odliczenia").empty());
}

TEST(VisualizerSections, BankAccountsPrecedeThePaymentTerms)
{
    // The same account serves as the seller's own and as the factor's, so the two cases differ by
    // the element around it. The ampersand in the bank's name checks escaping within the table.
    const std::string account = "<NrRB>61109010140000071219812874</NrRB><SWIFT>BSKPPLPP</SWIFT>"
                                "<NazwaBanku>Bank &amp; Spółka</NazwaBanku>";
    struct TCase
    {
        const char* name;
        std::string payment;
        std::vector<std::string> headers; // the tables' and boxes' titles in order
        std::vector<std::string> lines;   // lines the page holds
    };
    // In the factor's case the XML gives the payment term before the account while the page is
    // expected to show the account first, so the order is the visualizer's and not the document's.
    // An account alone brings no box of payment terms. A partial advance does bring one, although
    // it stands outside Platnosc, and "Brak informacji" then says that no payment was stated.
    const TCase cases[] = {
        {"own accounts only",
         "<Platnosc><RachunekBankowy>" + account + "</RachunekBankowy></Platnosc>",
         {"Rachunki bankowe"},
         {"<td>61109010140000071219812874</td>", "<td class=\"cell-swift\">BSKPPLPP</td>", "<td>Bank &amp; Spółka</td>",
          "<td></td>"}},
        {"a factor's account and a payment term",
         "<Platnosc><TerminPlatnosci><Termin>2026-03-16</Termin></TerminPlatnosci><RachunekBankowyFaktora>" + account +
             "</RachunekBankowyFaktora></Platnosc>",
         {"Rachunki bankowe faktora", "Warunki płatności"},
         {KeyValue("Zapłacono", "Brak informacji")}},
        {"partial advances without a payment",
         "<ZaliczkaCzesciowa><P_6Z>2026-03-01</P_6Z><P_15Z>50.00</P_15Z><KursWalutyZW>4.30</KursWalutyZW>"
         "</ZaliczkaCzesciowa>",
         {"Warunki płatności"},
         {KeyValue("Zapłacono", "Brak informacji")}},
        {"no payment at all", "", {}, {}},
    };
    for (const TCase& c : cases) {
        TInvoiceXml xml;
        xml.Fa = c.payment;
        auto document = Read(xml);
        const TLines page = Render(*document);
        // Titles are gathered in page order, so one comparison checks which sections exist, how
        // often and in what order. For the invoice without payment data the list has to stay
        // empty.
        std::vector<std::string> headers;
        // The closing bracket before the title and the end tag after it make the match exact.
        // Without the end tag "Rachunki bankowe" would also be found in "Rachunki bankowe faktora"
        // and the factor's case would collect two headers.
        for (const std::string& line : page)
            for (const char* title : {"Rachunki bankowe", "Rachunki bankowe faktora", "Warunki płatności"})
                if (line.find(std::string(">") + title + "</div>") != std::string::npos)
                    headers.push_back(title);
        EXPECT_EQ(headers, c.headers) << c.name;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(Contains(page, line)) << c.name << ": " << line;
    }
}

TEST(VisualizerSections, ThirdPartiesStandTwoToARow)
{
    // Builds one third party whose identity is the same each time; the role elements passed in are
    // what tells the boxes apart.
    const auto party = [](const std::string& role) {
        return "<Podmiot3><DaneIdentyfikacyjne><NIP>7811767696</NIP><Nazwa>Strona</Nazwa></DaneIdentyfikacyjne>" +
               role + "</Podmiot3>";
    };
    const std::string left = "<div class=\"section-container-left\"><div class=\"section-container-header\">";
    const std::string right = "<div class=\"section-container-right\"><div class=\"section-container-header\">";
    struct TCase
    {
        std::string parties;
        std::vector<std::string> boxes; // the boxes' opening lines after the parties' row, by row
    };
    TInvoiceXml probe;
    // Takes the box title for a role code from the binding's own enum description, by reading a
    // small invoice with that role. The expectation thus follows the binding's text instead of
    // repeating it. The probe is captured by reference and its Root is overwritten at each call.
    const auto roleTitle = [&](const std::string& code) {
        probe.Root = party("<Rola>" + code + "</Rola>");
        auto document = Read(probe);
        const auto& rola = document->Document().Podmiot3.Items[0]->Rola;
        return rola.Value->EnumDescriptionOf(rola.Value->GetValue());
    };
    const std::string factor = roleTitle("1");
    // With an empty description the expected line would be the bare opening of a box, and a box
    // with no title would pass as correct.
    ASSERT_FALSE(factor.empty());
    // Three parties show the wrap: left and right in the first row, then a new row that starts on
    // the left again. The middle one has no coded role but RolaInna, and its title is then
    // "Podmiot trzeci inny" rather than the text of OpisRoli.
    const TCase cases[] = {
        {party("<Rola>1</Rola>"), {"row", left + factor}},
        {party("<Rola>1</Rola>") + party("<RolaInna>1</RolaInna><OpisRoli>Gwarant</OpisRoli>") + party("<Rola>1</Rola>"),
         {"row", left + factor, right + "Podmiot trzeci inny", "row", left + factor}},
    };
    for (const TCase& c : cases) {
        TInvoiceXml xml;
        xml.Root = c.parties;
        auto document = Read(xml);
        const TLines page = Render(*document);
        // The stretch examined runs from the seller's header up to the header of the annotations,
        // so the seller has to come first on the page. Boxes after the annotations do not enter
        // the comparison.
        const auto seller = std::find_if(page.begin(), page.end(),
                                         [](const std::string& line) { return line.find(">Sprzedawca<") != std::string::npos; });
        const auto notes = std::find_if(page.begin(), page.end(),
                                        [](const std::string& line) { return line.find(">Adnotacje<") != std::string::npos; });
        std::vector<std::string> boxes;
        // The seller's own row was opened before the seller's header, so no row marker has been
        // met yet when the walk begins. Until the first marker boxes are passed over, which keeps
        // the rest of the seller's row out of the list.
        bool partiesRowDone = false;
        for (auto line = seller; line != notes; ++line) {
            if (*line == "<div class=\"section-containers-row\">") {
                partiesRowDone = true;
                boxes.push_back("row");
            } else if (partiesRowDone && (line->starts_with(left) || line->starts_with(right))) {
                // Cutting at the first end tag leaves the box's opening and its title, the form in
                // which the expected entries are built; the opening of the content on the same
                // line is dropped.
                boxes.push_back(line->substr(0, line->find("</div>")));
            }
        }
        // The row that holds the annotations is opened before their header, so its marker was
        // collected too. For one party the list is row, box, row, and taking off the last leaves
        // the two expected entries.
        boxes.pop_back(); // the annotations' row
        EXPECT_EQ(boxes, c.boxes) << c.parties;
    }
}

TEST(VisualizerSections, AnnotationsShowTheExemptionAndTheNewMeansOfTransport)
{
    TInvoiceXml xml;
    // The exemption and the new means of transport are filled in, while the margin procedure is
    // declared as not applying. One invoice therefore tests both the lines that must vanish and
    // one that must stay.
    xml.Annotations = "<Adnotacje><P_16>2</P_16><P_17>2</P_17><P_18>2</P_18><P_18A>2</P_18A><Zwolnienie><P_19>1</P_19>"
                      "<P_19A>art. 43 ust. 1 pkt 37</P_19A></Zwolnienie><NoweSrodkiTransportu><P_22>1</P_22>"
                      "<P_42_5>2</P_42_5><NowySrodekTransportu><P_22A>2026-02-01</P_22A><P_NrWierszaNST>1"
                      "</P_NrWierszaNST><P_22BMK>Škoda</P_22BMK><P_22B>1500</P_22B></NowySrodekTransportu>"
                      "</NoweSrodkiTransportu><P_23>2</P_23><PMarzy><P_PMarzyN>1</P_PMarzyN></PMarzy></Adnotacje>";
    // TP belongs to Fa and not to Adnotacje, yet its line is expected among the annotations.
    xml.Fa = "<TP>1</TP>";
    auto document = Read(xml);
    const TLines row = Section(Render(*document), "Adnotacje");
    // A reference into the document, so the document has to outlive it. The captions looked up
    // through it keep the binding's wording out of the test.
    const auto& notes = document->Document().Fa.Adnotacje;
    // Details given for a subject have to replace its "Nie" line; both at once would make the page
    // contradict itself. The margin procedure has no details and keeps its "Nie".
    EXPECT_FALSE(Contains(row, KeyValue("Nowe środki transportu", "Nie", 0, "section-container-content-no-value")));
    EXPECT_FALSE(Contains(row, KeyValue("Zwolnienie z podatku", "Nie", 0, "section-container-content-no-value")));
    EXPECT_TRUE(Contains(row, KeyValue("Procedura marży", "Nie", 0, "section-container-content-no-value")));
    EXPECT_TRUE(Contains(row, KeyValue(notes.Zwolnienie.ZwolnienieOpcje.P_19A.Caption(), "art. 43 ust. 1 pkt 37", 1)));
    EXPECT_TRUE(Contains(row, KeyValue("Podmioty powiązane", "1", 0, "section-container-content-yes-value")));
    EXPECT_TRUE(Contains(row, "<div class=\"section-container-right\"><div class=\"section-container-header\">"
                              "Nowe środki transportu</div><div class=\"section-container-content\">"));
    // The vehicle's fields are indented one level in the box on the right, and the make has a
    // letter outside the Polish alphabet, which must come through unchanged.
    EXPECT_TRUE(Contains(row, KeyValue(notes.NoweSrodkiTransportu.NoweSrodkiTransportuOpcje.NowySrodekTransportu.Item(0)
                                           .P_22BMK.Caption(),
                                       "Škoda", 1)));
}

TEST(VisualizerSections, TheFooterBesideTheQrCodeOrAnEmptyRow)
{
    TInvoiceXml xml;
    xml.Root = "<Stopka><Informacje><StopkaFaktury>Dziękujemy &amp; zapraszamy</StopkaFaktury></Informacje></Stopka>";
    auto document = Read(xml);
    Ksefvisualizer::TKsef2InvoiceVisualizer visualizer;
    // Without a verification link the footer stands alone and no picture path is set. The first
    // and last lines show that the section still forms a complete row, closed by the clearing
    // element.
    const TLines footerOnly = Section(Render(visualizer, *document), "Stopka");
    EXPECT_TRUE(visualizer.QrImagePath.empty());
    EXPECT_TRUE(footerOnly.front() == "<div class=\"section-containers-row\">" &&
                footerOnly.back() == "<div class=\"clear\"></div></div>");
    EXPECT_TRUE(Contains(footerOnly, KeyValue("Stopka faktury", "Dziękujemy &amp; zapraszamy", 1)));

    // The same visualizer is used again, now with a link. Its ampersand and quotes have to be
    // escaped inside the href, as a bare quote would end the attribute early.
    visualizer.VerificationLink = "https://qr-test.ksef.mf.gov.pl/invoice/5265877635/02-03-2026/abc?x=1&y=\"2\"";
    const TLines both = Section(Render(visualizer, *document), "Stopka");
    EXPECT_TRUE(Contains(both, "<div class=\"section-container-right\"><div class=\"section-container-header\">Kod QR"
                               "</div><div class=\"section-container-content\">"));
    EXPECT_TRUE(Contains(both, "<a href=\"https://qr-test.ksef.mf.gov.pl/invoice/5265877635/02-03-2026/abc?x=1&amp;"
                               "y=&quot;2&quot;\" target=\"__blank\" class=\"qr-code-link\"><img src=\"file://" +
                                   visualizer.QrImagePath + "\" class=\"qr-code-image\" /></a>"));
    EXPECT_TRUE(Contains(both, "<div></div>"));

    // A link that is not a web address is shown, never offered to follow.
    visualizer.VerificationLink = "javascript:alert(1)";
    const TLines script = Section(Render(visualizer, *document), "Stopka");
    EXPECT_TRUE(Contains(script, "<img src=\"file://" + visualizer.QrImagePath + "\" class=\"qr-code-image\" />"));
    for (const std::string& line : script)
        EXPECT_EQ(line.find("<a href"), std::string::npos) << line;

    TInvoiceXml plain;
    const TLines page = Render(*Read(plain));
    // Searching backwards finds the last row on the page. The base of a reverse iterator points
    // one past the element found, so base() - 1 is the row's opening line itself. The slice from
    // there shows that without footer and link the row is still written, empty, before the page is
    // closed.
    const auto last = std::find(page.rbegin(), page.rend(), "<div class=\"section-containers-row\">");
    EXPECT_EQ(TLines(last.base() - 1, page.end()),
              (TLines{"<div class=\"section-containers-row\">", "<div class=\"clear\"></div></div>",
                      "</div></center></body></html>"}));
}

TEST(VisualizerSections, AttachmentBlocksAreNumberedAndTheirTablesFollowTheDocument)
{
    TInvoiceXml xml;
    // The blocks complement each other: the first has a heading and metadata but no text, the
    // second has paragraphs and tables but no heading. Its first table has a description and a
    // row, the second has neither and ends in a sum.
    xml.Root = "<Zalacznik><BlokDanych><ZNaglowek>Warunki &lt;umowy&gt;</ZNaglowek><MetaDane><ZKlucz>K</ZKlucz>"
               "<ZWartosc>V</ZWartosc></MetaDane></BlokDanych><BlokDanych><Tekst><Akapit>Raz</Akapit><Akapit>Dwa"
               "</Akapit></Tekst><Tabela><Opis>Opis</Opis><TNaglowek><Kol Typ=\"txt\"><NKom>A</NKom></Kol><Kol Typ=\"dec\">"
               "<NKom>B</NKom></Kol></TNaglowek><Wiersz><WKom>a</WKom><WKom>b</WKom></Wiersz></Tabela>"
               "<Tabela><TNaglowek><Kol Typ=\"txt\"><NKom>Jedyna</NKom></Kol></TNaglowek><Suma><SKom>9</SKom></Suma>"
               "</Tabela></BlokDanych></Zalacznik>";
    auto document = Read(xml);
    const TLines page = Render(*document);
    const auto start = std::find(page.begin(), page.end(), "<div class=\"attachments\">");
    ASSERT_NE(start, page.end());
    // The page's last line closes the document and is left out. In the rest, absent parts leave no
    // empty element behind, the separator stands between the blocks and not after the last, and
    // right-edge marks the last column: B of A and B, and "Jedyna" although it is also the first.
    EXPECT_EQ(TLines(start, page.end() - 1),
              (TLines{"<div class=\"attachments\">", "<div class=\"attachments-header\">Załączniki</div>",
                      "<div class=\"attachments-datablock-header-header\">Załącznik nr 1</div>",
                      "<div class=\"attachments-datablock-header-text\">Warunki &lt;umowy&gt;</div>",
                      "<div class=\"attachments-datablock-metadata-header\">Metadane</div>",
                      "<table class=\"attachments-table\">",
                      "<tr><th>Klucz</th><th class=\"right-edge\">Wartość</th></tr>", "<tr><td>K</td><td>V</td></tr>",
                      "</table>", "<div class=\"attachments-hr\"></div>",
                      "<div class=\"attachments-datablock-header-header\">Załącznik nr 2</div>",
                      "<div class=\"attachments-datablock-text-header\">Tekst</div>",
                      "<div class=\"attachments-datablock-text-text-container\">",
                      "<div class=\"attachments-datablock-text-text\">Raz</div>",
                      "<div class=\"attachments-datablock-text-text\">Dwa</div>", "</div>",
                      "<div class=\"attachments-datablock-table-header\">Tabela</div>",
                      "<div class=\"attachments-datablock-table-description\">Opis</div>",
                      "<table class=\"attachments-table\">", "<tr>", "<th>A</th>", "<th class=\"right-edge\">B</th>",
                      "</tr>", "<tr>", "<td>a</td>", "<td>b</td>", "</tr>", "</table>",
                      "<div class=\"attachments-datablock-table-header\">Tabela</div>",
                      "<table class=\"attachments-table\">", "<tr>", "<th class=\"right-edge\">Jedyna</th>", "</tr>",
                      "<tr>", "<td class=\"cell-sum\">9</td>", "</tr>", "</table>", "</div>"}));
}

} // namespace
} // namespace VisualizerTest
