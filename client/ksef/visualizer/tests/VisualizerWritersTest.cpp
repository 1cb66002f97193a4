// The page frame and the common writers: the title, the classes and texts of value lines, the
// country names, escaping, and the indentation of nested elements.
#include "VisualizerFixture.h"

#include <gtest/gtest.h>

namespace VisualizerTest {
namespace {

using Ksefvisualizer::TKsef2InvoiceVisualizer;

TEST(VisualizerWriters, TheTitleIsTheKsefNumberElseTheInvoiceNumber)
{
    struct TCase
    {
        std::string ksefNumber;
        bool document;
        std::string title; // empty: no title line
    };
    // The first case also shows the invoice number escaped again after the reader has decoded it.
    // In the second the KSeF number wins although the document has a number too. With neither a
    // number nor a document the title line is left out, not written empty.
    const TCase cases[] = {
        {"", true, "<title>12/2024 &lt;A&amp;B&gt;</title>"},
        {"5265877635-20260302-0100A0B1C2D3-4E", true, "<title>5265877635-20260302-0100A0B1C2D3-4E</title>"},
        {"", false, ""},
    };
    for (const TCase& c : cases) {
        TInvoiceXml xml;
        xml.P2 = "12/2024 &lt;A&amp;B&gt;";
        auto document = Read(xml);
        TKsef2InvoiceVisualizer visualizer;
        visualizer.KsefNumber = c.ksefNumber;
        // The visualizer gets a bare pointer while the local variable keeps ownership, so the
        // document has to live until WritePageHead returns. The same holds for the list behind
        // Output.
        visualizer.Document = c.document ? document.get() : nullptr;
        TLines head;
        visualizer.Output = &head;
        visualizer.WritePageHead();
        // The optional title makes the difference between two and three lines. ASSERT guards the
        // reads by index and of the last line that follow.
        ASSERT_EQ(head.size(), c.title.empty() ? 2u : 3u) << c.ksefNumber;
        EXPECT_EQ(head[0], "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
        if (!c.title.empty()) {
            EXPECT_EQ(head[1], c.title);
        }
        // The stylesheet and the opening of the body are one line, so its beginning and its end
        // are checked on the same element, whether or not a title precedes it.
        EXPECT_TRUE(head.back().starts_with("<style>body { font-family: Arial;"));
        EXPECT_TRUE(head.back().ends_with("</style></head><body><center><div class=\"document-container\">"));
    }
}

TEST(VisualizerWriters, ChoiceValuesAreColouredByWhetherTheyHoldOne)
{
    struct TCase
    {
        const char* name;
        std::string buyer;
        std::string annotations;
        std::string expected;
    };
    const std::string no = "section-container-content-no-value";
    const std::string yes = "section-container-content-yes-value";
    TInvoiceXml plain;
    // The colour follows the value held, but the text depends on the kind of field: P_16 shows its
    // raw 1 or 2, while JST and GV show "Tak" or "Nie". The cases with plain.Buyer rely on the
    // fixture's buyer having "no" for both.
    const TCase cases[] = {
        {"TeDWybor1_2 holding 1", plain.Buyer, "<P_16>1</P_16>", KeyValue("Metoda kasowa", "1", 0, yes)},
        {"TeDWybor1_2 holding 2", plain.Buyer, "<P_16>2</P_16>", KeyValue("Metoda kasowa", "2", 0, no)},
        {"JST 1", "<DaneIdentyfikacyjne><NIP>6808208874</NIP></DaneIdentyfikacyjne><JST>1</JST><GV>2</GV>", "",
         KeyValue("JST", "Tak", 0, yes)},
        {"JST 2", plain.Buyer, "", KeyValue("JST", "Nie", 0, no)},
        {"GV 1", "<DaneIdentyfikacyjne><NIP>6808208874</NIP></DaneIdentyfikacyjne><JST>2</JST><GV>1</GV>", "",
         KeyValue("GV", "Tak", 0, yes)},
        {"GV 2", plain.Buyer, "", KeyValue("GV", "Nie", 0, no)},
    };
    for (const TCase& c : cases) {
        TInvoiceXml xml;
        xml.Buyer = c.buyer;
        // A case without annotations keeps the fixture's own. Otherwise P_16 is put first and the
        // remaining elements are given with their negative values, so the block is complete and
        // P_16 alone varies.
        if (!c.annotations.empty())
            xml.Annotations = "<Adnotacje>" + c.annotations +
                              "<P_17>2</P_17><P_18>2</P_18><P_18A>2</P_18A><Zwolnienie><P_19N>1</P_19N></Zwolnienie>"
                              "<NoweSrodkiTransportu><P_22N>1</P_22N></NoweSrodkiTransportu><P_23>2</P_23>"
                              "<PMarzy><P_PMarzyN>1</P_PMarzyN></PMarzy></Adnotacje>";
        auto document = Read(xml);
        EXPECT_TRUE(Contains(Render(*document), c.expected)) << c.name;
    }
    // A TeDWybor1 marker (the value 1 only) set by the reader.
    TInvoiceXml xml;
    xml.Fa = "<FP>1</FP>";
    auto document = Read(xml);
    EXPECT_TRUE(Contains(Section(Render(*document), "Adnotacje"), KeyValue("F-ra do paragonu", "1", 0, yes)));
}

TEST(VisualizerWriters, CountryCodesShowTheServicesNameButNotUnderTaxPrefixOrEuCode)
{
    TInvoiceXml xml;
    // PL and DE each occur twice in this invoice: once as the country of an address and once as a
    // tax prefix or EU code. That is what lets the test tell a translated country from a code that
    // must stay as it is.
    xml.Seller = "<PrefiksPodatnika>PL</PrefiksPodatnika>";
    xml.Buyer = "<DaneIdentyfikacyjne><KodUE>DE</KodUE><NrVatUE>123456789</NrVatUE><Nazwa>Käufer</Nazwa>"
                "</DaneIdentyfikacyjne><Adres><KodKraju>DE</KodKraju><AdresL1>Hauptstr. 1</AdresL1></Adres>"
                "<JST>2</JST><GV>2</GV>";
    auto document = Read(xml);

    // Static, so that the lambda below can use it without a capture. A lambda that captures
    // nothing converts to a plain function pointer, which the Function case needs.
    static std::vector<std::string> asked;
    const auto polish = [](const std::string& code, std::string& text) {
        asked.push_back(code);
        if (code == "DE")
            text = "Niemcy";
        else if (code == "PL")
            text = "Polska";
    };
    enum class TService { Hook, Function, Neither };
    struct TCase
    {
        TService service;
        std::string buyerCountry;
        std::vector<std::string> asked;
    };
    // With a service it is asked once for the seller's country and once for the buyer's, in page
    // order. A question about the prefix or the EU code would lengthen the list and fail the
    // comparison.
    const TCase cases[] = {
        {TService::Hook, "Niemcy", {"PL", "DE"}},
        {TService::Function, "Niemcy", {"PL", "DE"}},
        {TService::Neither, "DE", {}}, // the code: the binding gives countries no texts
    };
    for (const TCase& c : cases) {
        // The list outlives each pass because it is static, so the questions of the previous case
        // have to be dropped first.
        asked.clear();
        TKsef2InvoiceVisualizer visualizer;
        TKsef2InvoiceVisualizer* seen = nullptr;
        if (c.service == TService::Hook)
            visualizer.CountryNameHook = [&](TKsef2InvoiceVisualizer& self, const std::string& code, std::string& text) {
                seen = &self;
                polish(code, text);
            };
        else if (c.service == TService::Function)
            visualizer.CountryNameFunction = +polish;
        const TLines page = Render(visualizer, *document);
        EXPECT_EQ(asked, c.asked);
        if (c.service == TService::Hook) {
            // The hook must receive the very visualizer that is rendering, not a copy, so the
            // addresses are compared.
            EXPECT_EQ(seen, &visualizer);
        }
        const TLines parties = Section(page, "Sprzedawca");
        EXPECT_TRUE(Contains(parties, KeyValue("Kraj", c.buyerCountry, 1)));
        // Never a service's name: the tax prefix and the EU code keep their own texts.
        EXPECT_TRUE(Contains(parties, KeyValue("Prefiks podatnika", "PL")));
        EXPECT_TRUE(Contains(parties, KeyValue("Kod UE", "DE", 1)));
    }
}

TEST(VisualizerWriters, TextsAreEscapedOnceAndPolishLettersStayUtf8)
{
    struct TCase
    {
        std::string xmlText;
        std::string pageText;
    };
    // The XML text is decoded by the reader and escaped once by the page. Escaping twice would
    // turn the first case into "A &amp;lt; B", and not at all would let the last one make bold
    // text. Quotes may stand bare in XML text but come out as &quot;.
    const TCase cases[] = {
        {"A &lt; B", "A &lt; B"},
        {"Kowalski &amp; Syn", "Kowalski &amp; Syn"},
        {"\"Źdźbło\" – gęślą jaźń", "&quot;Źdźbło&quot; – gęślą jaźń"},
        {"&lt;b&gt;bold&lt;/b&gt;", "&lt;b&gt;bold&lt;/b&gt;"},
    };
    for (const TCase& c : cases) {
        TInvoiceXml xml;
        xml.Buyer = "<DaneIdentyfikacyjne><NIP>6808208874</NIP><Nazwa>" + c.xmlText +
                    "</Nazwa></DaneIdentyfikacyjne><JST>2</JST><GV>2</GV>";
        // The same text goes into the buyer's name and into a product row, as value lines and
        // table cells are checked separately.
        xml.Fa = Row(1, "<P_7>" + c.xmlText + "</P_7>");
        auto document = Read(xml);
        const TLines page = Render(*document);
        EXPECT_TRUE(Contains(page, KeyValue("Nazwa", c.pageText, 1))) << c.xmlText;
        EXPECT_TRUE(Contains(page, "<td class=\"cell-product \">" + c.pageText + "</td>")) << c.xmlText;
    }
}

TEST(VisualizerWriters, NestedElementsIndentOneLevelPerNodeBeyondTheStylesheetsLevels)
{
    // Fa/WarunkiTransakcji/Transport/Przewoznik/DaneIdentyfikacyjne/... : a value four and five
    // complex levels below a section's content.
    TInvoiceXml xml;
    xml.Fa = "<WarunkiTransakcji><Transport><RodzajTransportu>3</RodzajTransportu><Przewoznik>"
             "<DaneIdentyfikacyjne><NIP>6808208874</NIP><Nazwa>Przewoźnik</Nazwa></DaneIdentyfikacyjne>"
             "<AdresPrzewoznika><KodKraju>PL</KodKraju><AdresL1>ul. Długa 1</AdresL1></AdresPrzewoznika>"
             "</Przewoznik><OpisLadunku>1</OpisLadunku></Transport></WarunkiTransakcji>";
    auto document = Read(xml);
    TKsef2InvoiceVisualizer visualizer;
    visualizer.Document = document.get();
    TLines lines;
    visualizer.Output = &lines;
    auto& root = document->Document();
    // Started at the root, Fa itself takes level 0, then the terms, the transport, the carrier and
    // its identity take 1 to 4, so the name lands on level 5.
    visualizer.WriteChildren(root, 0, nullptr, nullptr);
    const std::string carrierName = KeyValue("Nazwa", "Przewoźnik", 5);
    EXPECT_TRUE(Contains(lines, carrierName));
    // Clearing keeps lines of the first pass from satisfying the checks of the second. Started at
    // Fa, everything moves up one level: the identity's header is at 3 and the name at 4.
    lines.clear();
    visualizer.WriteChildren(root.Fa, 0, nullptr, nullptr);
    EXPECT_TRUE(Contains(lines, KeyValue("Nazwa", "Przewoźnik", 4)));
    EXPECT_TRUE(Contains(lines, "<div class=\"section-container-content-node-header indent-level-3\">" +
                                    root.Fa.WarunkiTransakcji.Transport.Item(0).Przewoznik.DaneIdentyfikacyjne.Caption() +
                                    "</div>"));
}

TEST(VisualizerWriters, YesNoLinesAndTheSectionFrames)
{
    // No document is set, as these writers work from their arguments alone and need just the
    // output list.
    TKsef2InvoiceVisualizer visualizer;
    TLines lines;
    visualizer.Output = &lines;
    visualizer.WriteYesNo("Procedura marży", false, 0);
    visualizer.WriteYesNo("A & B", true, 2);
    visualizer.OpenWideLeftSection("Faktury <zaliczkowe>");
    // Comparing the whole list shows that each call adds exactly one line. Captions and titles are
    // passed raw and escaped by the writers. The wide section's line leaves its box and its
    // content open, so closing them is up to whoever opened it.
    EXPECT_EQ(lines, (TLines{
                         KeyValue("Procedura marży", "Nie", 0, "section-container-content-no-value"),
                         KeyValue("A &amp; B", "Tak", 2, "section-container-content-yes-value"),
                         "<div class=\"section-container-left-ext\"><div class=\"section-container-header\">"
                         "Faktury &lt;zaliczkowe&gt;</div><div class=\"section-container-content\">",
                     }));
}

} // namespace
} // namespace VisualizerTest
