// The tables of items: the columns that rows fill, the cells' forms, the framed pairs of rows before
// and after a correction, and rows that repeat a number.
#include "VisualizerFixture.h"

#include <gtest/gtest.h>

namespace VisualizerTest {
namespace {

// Renders hand-written invoices whose Fa part holds item or order rows and compares the table
// lines that come out. Table cuts the table out of the section with the given title, and Headers,
// Cells and Framing reduce it to the part a test looks at. Before and After write input rows,
// while Single, PairFirst and PairSecond spell out the lines expected from them. The helpers rely
// on a tag or a cell being one whole line of the page, so a change in how the page is split into
// lines changes their results.
TLines Table(const TLines& page, const std::string& title)
{
    const TLines row = Section(page, title);
    const auto start = std::find(row.begin(), row.end(), "<table>");
    const auto end = std::find(row.begin(), row.end(), "</table>");
    // A section without a table, or no section at all, gives an empty list. The + 1 keeps the
    // closing line in the result.
    return start == row.end() ? TLines() : TLines(start, end + 1);
}

// The header cells of the table.
TLines Headers(const TLines& table)
{
    // Lines are matched by their beginning, so header cells with and without a class both count,
    // in page order.
    TLines headers;
    for (const std::string& line : table)
        if (line.starts_with("<th"))
            headers.push_back(line);
    return headers;
}

// Collects whole cell lines whose class attribute begins with cellClass. Framing classes come
// after that name, so framed cells are found as well as plain ones.
std::vector<std::string> Cells(const TLines& table, const std::string& cellClass)
{
    std::vector<std::string> cells;
    for (const std::string& line : table)
        if (line.starts_with("<td class=\"" + cellClass))
            cells.push_back(line);
    return cells;
}

TEST(VisualizerRows, ColumnsAreThoseSomeRowFillsTheLastOnTheRightEdge)
{
    struct TCase
    {
        std::string rows;
        TLines headers;
    };
    // The columns are the union over the rows: in the second case the net value comes from row 1
    // and the exchange rate from row 2, and both get a header. In the third case the product
    // column appears without a P_7, because the GTIN is shown in that cell. The right-edge class
    // moves to whichever column is last.
    const TCase cases[] = {
        {Row(1, "<P_7>A</P_7>") + Row(2, "<P_7>B</P_7>"), {"<th >Lp.</th>", "<th  class=\"right-edge\">Towar lub usługa</th>"}},
        {Row(1, "<P_7>A</P_7><P_11>1.00</P_11>") + Row(2, "<KursWaluty>4.3</KursWaluty>"),
         {"<th >Lp.</th>", "<th >Towar lub usługa</th>", "<th >Wartość netto</th>",
          "<th  class=\"right-edge\">Kurs wymiany</th>"}},
        {Row(1, "<UU_ID>u-1</UU_ID><P_6A>2026-03-01</P_6A><GTIN>590</GTIN><P_8B>1</P_8B><P_9A>1</P_9A><P_9B>1.23</P_9B>"
                "<P_10>0.5</P_10><P_11>1</P_11><P_11Vat>0.23</P_11Vat><P_11A>1.23</P_11A><P_12>23</P_12>"
                "<KwotaAkcyzy>0.1</KwotaAkcyzy>"),
         {"<th >Lp.</th>", "<th >UUID</th>", "<th >Data wystawienia</th>", "<th >Towar lub usługa</th>",
          "<th >Ilość / miara</th>", "<th >Cena netto</th>", "<th >Cena brutto</th>", "<th >Rabat</th>",
          "<th >Wartość netto</th>", "<th >Kwota VAT</th>", "<th >Wartość brutto</th>", "<th >% VAT</th>",
          "<th  class=\"right-edge\">Akcyza</th>"}},
    };
    for (const TCase& c : cases) {
        TInvoiceXml xml;
        xml.Fa = c.rows;
        auto document = Read(xml);
        EXPECT_EQ(Headers(Table(Render(*document), "Sprzedane towary i usługi")), c.headers) << c.rows;
    }
    // With no rows the whole section is left out, rather than shown as a table of headers.
    TInvoiceXml none;
    auto empty = Read(none);
    EXPECT_TRUE(Section(Render(*empty), "Sprzedane towary i usługi").empty());
}

// A column that some row fills still gets a cell, empty and framed as the line is, in every other row.
TEST(VisualizerRows, RowsThatLeaveAShownColumnEmptyGetAnEmptyCellFramedAsTheirLine)
{
    TInvoiceXml xml;
    // Row 1 stands alone and the two rows numbered 2 form a pair, with the StanPrzed row first.
    // Row 1 has no amount and the row before has no name, so an empty cell occurs both plain and
    // framed.
    xml.Fa = Row(1, "<P_7>A</P_7>") + Row(2, "<P_11>5.00</P_11><StanPrzed>1</StanPrzed>") +
             Row(2, "<P_7>B</P_7><P_11>7.00</P_11>");
    auto document = Read(xml);
    const TLines table = Table(Render(*document), "Sprzedane towary i usługi");
    // The pair's number cell spans two lines, so the last line has two cells instead of three. The
    // pair has a top frame because a single row stands above it.
    const TLines expected = {"<table>",
                             "<tr>",
                             "<th >Lp.</th>",
                             "<th >Towar lub usługa</th>",
                             "<th  class=\"right-edge\">Wartość netto</th>",
                             "</tr>",
                             "<tr>",
                             "<td class=\"cell-no \">1</td>",
                             "<td class=\"cell-product \">A</td>",
                             "<td class=\"cell-amount \"></td>",
                             "</tr>",
                             "<tr>",
                             "<td class=\"cell-no  framed-top framed-bottom\" rowspan=\"2\">2</td>",
                             "<td class=\"cell-product  framed-top\"></td>",
                             "<td class=\"cell-amount  framed-top\">5.00</td>",
                             "</tr>",
                             "<tr>",
                             "<td class=\"cell-product  framed-bottom\">B</td>",
                             "<td class=\"cell-amount  framed-bottom\">7.00</td>",
                             "</tr>",
                             "</table>"};
    EXPECT_EQ(table, expected);
}

TEST(VisualizerRows, CellsOfQuantityProductAndRate)
{
    struct TCase
    {
        std::string elements;
        std::string cellClass;
        std::string cell;
    };
    // Quantities and the OSS rate are written with six decimals, and the "x" appears when both
    // quantity and unit are present. In the product cell the name comes first, then the codes
    // joined by bars, then the GTU mark; a part that is missing leaves no separator behind.
    const TCase cases[] = {
        {"<P_8A>szt.</P_8A><P_8B>2</P_8B>", "cell-qty", "<td class=\"cell-qty \">2.000000 x szt.</td>"},
        {"<P_8B>2</P_8B>", "cell-qty", "<td class=\"cell-qty \">2.000000</td>"},
        {"<P_8A>kg</P_8A>", "cell-qty", "<td class=\"cell-qty \">kg</td>"},
        {"<P_12>23</P_12>", "cell-rate", "<td class=\"cell-rate \">23%</td>"},
        {"<P_12>zw</P_12>", "cell-rate", "<td class=\"cell-rate \">zw.</td>"},
        {"<P_12_XII>20</P_12_XII>", "cell-rate", "<td class=\"cell-rate \">20.000000 OSS</td>"},
        {"<P_7>Śruba &lt;M8&gt;</P_7><Indeks>I-1</Indeks><GTIN>5901234123457</GTIN><GTU>GTU_06</GTU>", "cell-product",
         "<td class=\"cell-product \">Śruba &lt;M8&gt;<br/>Indeks: I-1 | GTIN: 5901234123457<br/>GTU_06</td>"},
        {"<P_7>Usługa</P_7><P_12_Zal_15>1</P_12_Zal_15><Procedura>WSTO_EE</Procedura>", "cell-product",
         "<td class=\"cell-product \">Usługa<br/>Załącznik 15 | WSTO_EE</td>"},
    };
    for (const TCase& c : cases) {
        TInvoiceXml xml;
        xml.Fa = Row(1, c.elements);
        auto document = Read(xml);
        // One row has one cell of a class, so comparing with a list of one also fails when the
        // cell is missing or doubled.
        EXPECT_EQ(Cells(Table(Render(*document), "Sprzedane towary i usługi"), c.cellClass),
                  std::vector<std::string>{c.cell})
            << c.elements;
    }
}

TEST(VisualizerRows, AMarginInvoiceShowsMarginForEveryRate)
{
    TInvoiceXml xml;
    // These annotations replace the default ones, which carry P_PMarzyN; here P_PMarzy and
    // P_PMarzy_3_1 are set instead, and the other flags stay as they were.
    xml.Annotations = "<Adnotacje><P_16>2</P_16><P_17>2</P_17><P_18>2</P_18><P_18A>2</P_18A><Zwolnienie><P_19N>1"
                      "</P_19N></Zwolnienie><NoweSrodkiTransportu><P_22N>1</P_22N></NoweSrodkiTransportu><P_23>2"
                      "</P_23><PMarzy><P_PMarzy>1</P_PMarzy><P_PMarzy_3_1>1</P_PMarzy_3_1></PMarzy></Adnotacje>";
    // One row has a rate of 23 and the other none. Both must show the margin word, so the rate has
    // to be replaced in the first and the cell filled in the second.
    xml.Fa = Row(1, "<P_7>Obraz</P_7><P_12>23</P_12>") + Row(2, "<P_7>Rama</P_7>");
    auto document = Read(xml);
    const TLines table = Table(Render(*document), "Sprzedane towary i usługi");
    EXPECT_EQ(Headers(table).back(), "<th  class=\"right-edge\">% VAT</th>");
    EXPECT_EQ(Cells(table, "cell-rate"), (std::vector<std::string>{"<td class=\"cell-rate \">marża</td>",
                                                                    "<td class=\"cell-rate \">marża</td>"}));
}

// The ordinal and first data cell of every table line: "1|A", "2 top bottom rowspan|B top", ...
std::vector<std::string> Framing(const TLines& table)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The header line also opens with a row tag, so it is told apart by the cell that follows.
        // Looking one line ahead stays inside the table, as an opening row tag is followed by at
        // least its closing one.
        if (table[i] != "<tr>" || table[i + 1].starts_with("<th"))
            continue;
        // The second line of a pair has no number cell, because the one above spans it. Its first
        // cell is then already the product and is taken alone; elsewhere number and product are
        // joined.
        lines.push_back(table[i + 1] + (table[i + 1].starts_with("<td class=\"cell-no") ? table[i + 2] : ""));
    }
    return lines;
}

// The space after the class name is where framing classes would follow; it stays in the text when
// there are none.
std::string Single(int ordinal, const std::string& name)
{
    return "<td class=\"cell-no \">" + std::to_string(ordinal) + "</td><td class=\"cell-product \">" + name + "</td>";
}

// Pass true for top after a single row, and false at the head of the table or right below another
// pair, whose bottom frame already draws that edge. The number cell spans both lines, so it
// carries the bottom frame although it is written in the first. With top set, its class reads
// "cell-no", two spaces, "framed-top framed-bottom".
std::string PairFirst(int ordinal, const std::string& name, bool top)
{
    const std::string suffix = top ? " framed-top" : "";
    return "<td class=\"cell-no " + suffix + " framed-bottom\" rowspan=\"2\">" + std::to_string(ordinal) +
           "</td><td class=\"cell-product " + suffix + "\">" + name + "</td>";
}

// Has the product cell alone and the bottom frame regardless of what stands above the pair.
std::string PairSecond(const std::string& name)
{
    return "<td class=\"cell-product  framed-bottom\">" + name + "</td>";
}

// StanPrzed set to 1 marks the state before the correction; the number decides which current row
// it can be paired with.
std::string Before(int number, const std::string& name)
{
    return Row(number, "<P_7>" + name + "</P_7><StanPrzed>1</StanPrzed>");
}

// A current row is one without StanPrzed; with no partner of the same number it is an ordinary
// item.
std::string After(int number, const std::string& name)
{
    return Row(number, "<P_7>" + name + "</P_7>");
}

TEST(VisualizerRows, RowsBeforeAndAfterACorrectionArePairedAndFramed)
{
    struct TCase
    {
        const char* name;
        std::string rows;
        std::vector<std::string> lines;
    };
    // The ordinals expected here count table entries, a pair being one, and are not the rows' own
    // numbers: rows 5, 6, 5 become entries 1 and 2. A pair stands where its row before stood, so
    // a5 moves up ahead of a6. When two rows before share the number 3, the later one is paired
    // with the current row and the earlier stays single above it, which is why that pair gets a
    // top frame.
    const TCase cases[] = {
        {"a pair first, apart in the list", Before(5, "b5") + After(6, "a6") + After(5, "a5"),
         {PairFirst(1, "b5", false), PairSecond("a5"), Single(2, "a6")}},
        {"a pair after a single row", After(1, "a1") + Before(2, "b2") + After(2, "a2"),
         {Single(1, "a1"), PairFirst(2, "b2", true), PairSecond("a2")}},
        {"two pairs in a row", Before(1, "b1") + After(1, "a1") + Before(2, "b2") + After(2, "a2"),
         {PairFirst(1, "b1", false), PairSecond("a1"), PairFirst(2, "b2", false), PairSecond("a2")}},
        {"a row before without its current row", Before(7, "b7") + After(8, "a8"), {Single(1, "b7"), Single(2, "a8")}},
        // Repeated numbers: every row keeps a line of its own, none replaces another.
        {"two current rows of one number", After(3, "first") + After(3, "second"),
         {Single(1, "first"), Single(2, "second")}},
        {"two rows before of one number", Before(3, "b-first") + Before(3, "b-second") + After(3, "a"),
         {Single(1, "b-first"), PairFirst(2, "b-second", true), PairSecond("a")}},
    };
    for (const TCase& c : cases) {
        TInvoiceXml xml;
        xml.Fa = c.rows;
        auto document = Read(xml);
        EXPECT_EQ(Framing(Table(Render(*document), "Sprzedane towary i usługi")), c.lines) << c.name;
    }
}

TEST(VisualizerRows, OrderRowsAreGroupedAndTheValueSpansTheColumns)
{
    // Order rows use element names of their own, such as NrWierszaZam and P_7Z, so the fixture's
    // Row cannot build them.
    const auto orderRow = [](int number, const std::string& elements) {
        return "<ZamowienieWiersz><NrWierszaZam>" + std::to_string(number) + "</NrWierszaZam>" + elements +
               "</ZamowienieWiersz>";
    };
    struct TCase
    {
        const char* name;
        std::string order;
        // The generator leaves out a value it has not got.
        bool valueOmitted;
        TLines expected; // the section's lines from the container on
    };
    // The value alone gives a plain box; with rows it becomes the last line of the table, spanning
    // both columns. In the last case row number 4 is shown as ordinal 1, and the number column,
    // being the sole one, takes the right edge.
    const TCase cases[] = {
        {"the value alone",
         "<WartoscZamowienia>100.00</WartoscZamowienia>",
         false,
         {"<div class=\"section-container-left\">", "<div class=\"section-container-header\">Zamówienie</div>",
          KeyValue("Wartość zamówienia", "100.00"), "</div>", "</div>"}},
        {"rows of names, a pair and the value",
         "<WartoscZamowienia>100.00</WartoscZamowienia>" + orderRow(1, "<P_7Z>Przed</P_7Z><StanPrzedZ>1</StanPrzedZ>") +
             orderRow(1, "<P_7Z>Po &amp; teraz</P_7Z>"),
         false,
         {"<div class=\"table-container\">", "<div class=\"section-container-header-table\">Zamówienie</div>",
          "<table>", "<tr>", "<th >Lp.</th>", "<th  class=\"right-edge\">Towar lub usługa</th>", "</tr>", "<tr>",
          "<td class=\"cell-no  framed-bottom\" rowspan=\"2\">1</td>", "<td class=\"cell-product \">Przed</td>",
          "</tr>", "<tr>", "<td class=\"cell-product  framed-bottom\">Po &amp; teraz</td>", "</tr>", "<tr>",
          "<td colspan=\"2\" class=\"cell-total cell-summary\">", KeyValue("Wartość zamówienia", "100.00"), "</td>",
          "</tr>", "</table>", "</div>", "</div>"}},
        {"rows of numbers only, no value",
         "<WartoscZamowienia>0</WartoscZamowienia>" + orderRow(4, ""),
         true,
         {"<div class=\"table-container\">", "<div class=\"section-container-header-table\">Zamówienie</div>",
          "<table>", "<tr>", "<th  class=\"right-edge\">Lp.</th>", "</tr>", "<tr>", "<td class=\"cell-no \">1</td>",
          "</tr>", "</table>", "</div>", "</div>"}},
    };
    for (const TCase& c : cases) {
        TInvoiceXml xml;
        xml.Fa = "<Zamowienie>" + c.order + "</Zamowienie>";
        auto document = Read(xml);
        // Set on the tree after reading, because the text of the last case does hold a value, 0.
        // With the flag on, the page must leave the value out instead of printing that zero.
        document->Document().Fa.Zamowienie.WartoscZamowienia.Omitted = c.valueOmitted;
        const TLines page = Render(*document);
        // The header's class differs between the plain box and the table, so the search goes by
        // the title and its closing tag.
        const auto header = std::find_if(page.begin(), page.end(), [](const std::string& line) {
            return line.find(">Zamówienie</div>") != std::string::npos;
        });
        // Ends the test if there is no header, since the iterators below are computed from it.
        ASSERT_NE(header, page.end()) << c.name;
        // Starts at the container line just above the header and takes as many lines as the case
        // lists, so what follows on the page is not compared. The page must have that many lines
        // left.
        const TLines fromContainer(header - 1, header - 1 + static_cast<std::ptrdiff_t>(c.expected.size()));
        EXPECT_EQ(fromContainer, c.expected) << c.name;
    }
    TInvoiceXml none;
    // The document made by Read is a temporary that lives to the end of the whole expression, so
    // it outlasts the rendering. With no order the header is not found and the result is an empty
    // list.
    EXPECT_TRUE(RowStartingWith(Render(*Read(none)), "Zamówienie</div>").empty());
}

} // namespace
} // namespace VisualizerTest
