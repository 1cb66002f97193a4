#pragma once

// FA(3) documents for the visualizer's tests (the published samples, trees filled by hand and
// trees from the generator) and their pages as lists of lines.

#include "client/ksef/visualizer/Ksef2InvoiceVisualizer.h"

#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace VisualizerTest {

using TLines = std::vector<std::string>;

inline std::filesystem::path SamplesFolder()
{
    return TestSupport::OfficialSchemasFolder().parent_path() / "samples" / "fa3";
}

// The document read from the text; the test fails when it is not well-formed.
inline std::unique_ptr<KsefFa_v3_0::TKsefFa> Read(const std::string& xml)
{
    auto schema = std::make_unique<KsefFa_v3_0::TKsefFa>();
    schema->Initialize();
    EXPECT_TRUE(schema->RootDocument->LoadFromXml(xml));
    return schema;
}

inline std::unique_ptr<KsefFa_v3_0::TKsefFa> ReadSample(const std::string& relative)
{
    return Read(TestSupport::ReadFile(SamplesFolder() / relative));
}

// A template's #name# placeholders replaced by the text of the table (the name in lower case).
inline std::string WithPlaceholders(std::string text, const std::vector<std::pair<std::string, std::string>>& values)
{
    for (const auto& [name, value] : values)
        text = std::regex_replace(text, std::regex("#" + name + "#", std::regex::icase), value);
    return text;
}

// The parts of a small invoice written by hand; the reader finds elements in any order, so each
// part is appended inside its parent.
struct TInvoiceXml
{
    std::string P2 = "FV 1/2026";
    // Inside Podmiot1, Podmiot2 (null: no buyer), the root, Fa.
    std::string Seller;
    std::string Buyer = "<DaneIdentyfikacyjne><NIP>6808208874</NIP><Nazwa>Nabywca</Nazwa></DaneIdentyfikacyjne>"
                        "<JST>2</JST><GV>2</GV>";
    bool HasBuyer = true;
    std::string Root;
    std::string Fa;
    // The whole Adnotacje element; empty: none (read without validation).
    std::string Annotations = "<Adnotacje><P_16>2</P_16><P_17>2</P_17><P_18>2</P_18><P_18A>2</P_18A>"
                              "<Zwolnienie><P_19N>1</P_19N></Zwolnienie><NoweSrodkiTransportu><P_22N>1</P_22N>"
                              "</NoweSrodkiTransportu><P_23>2</P_23><PMarzy><P_PMarzyN>1</P_PMarzyN></PMarzy>"
                              "</Adnotacje>";
};

inline std::string Text(const TInvoiceXml& x)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Faktura xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\">"
           "<Naglowek><KodFormularza kodSystemowy=\"FA (3)\" wersjaSchemy=\"1-0E\">FA</KodFormularza>"
           "<WariantFormularza>3</WariantFormularza><DataWytworzeniaFa>2026-03-02T10:00:00Z</DataWytworzeniaFa>"
           "</Naglowek><Podmiot1><DaneIdentyfikacyjne><NIP>5265877635</NIP><Nazwa>Sprzedawca</Nazwa>"
           "</DaneIdentyfikacyjne><Adres><KodKraju>PL</KodKraju><AdresL1>ul. Kępa 3</AdresL1></Adres>" +
           x.Seller + "</Podmiot1>" + (x.HasBuyer ? "<Podmiot2>" + x.Buyer + "</Podmiot2>" : std::string()) +
           x.Root + "<Fa><KodWaluty>PLN</KodWaluty><P_1>2026-03-02</P_1><P_2>" + x.P2 +
           "</P_2><P_15>123.00</P_15>" + x.Annotations + "<RodzajFaktury>VAT</RodzajFaktury>" + x.Fa +
           "</Fa></Faktura>";
}

// Read without validation when the invoice lacks what the schema requires (a buyer, annotations).
inline std::unique_ptr<KsefFa_v3_0::TKsefFa> Read(const TInvoiceXml& x)
{
    auto schema = std::make_unique<KsefFa_v3_0::TKsefFa>();
    schema->Initialize();
    schema->IgnoreValidation = !x.HasBuyer || x.Annotations.empty();
    EXPECT_TRUE(schema->RootDocument->LoadFromXml(Text(x)));
    return schema;
}

// One invoice row of the number with the elements given.
inline std::string Row(int number, const std::string& elements)
{
    return "<FaWiersz><NrWierszaFa>" + std::to_string(number) + "</NrWierszaFa>" + elements + "</FaWiersz>";
}

inline TLines Render(Ksefvisualizer::TKsef2InvoiceVisualizer& visualizer, KsefFa_v3_0::TKsefFa& document)
{
    visualizer.Document = &document;
    TLines lines;
    visualizer.Render(&lines);
    return lines;
}

inline TLines Render(KsefFa_v3_0::TKsefFa& document, const std::string& ksefNumber = {})
{
    Ksefvisualizer::TKsef2InvoiceVisualizer visualizer;
    visualizer.KsefNumber = ksefNumber;
    return Render(visualizer, document);
}

inline std::string Joined(const TLines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The lines from the first that contains from up to (not including) the next line that contains
// the marker "section-containers-row" or "attachments\"", or the end: one row of sections.
inline TLines RowStartingWith(const TLines& lines, const std::string& from)
{
    const auto start = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.find(from) != std::string::npos; });
    if (start == lines.end())
        return {};
    auto end = std::find_if(start + 1, lines.end(), [](const std::string& line) {
        return line == "<div class=\"section-containers-row\">" || line == "<div class=\"attachments\">" ||
               line == "</div></center></body></html>";
    });
    return TLines(start, end);
}

// The lines of the row of sections whose first box has this title.
inline TLines Section(const TLines& lines, const std::string& title)
{
    const std::string header = ">" + title + "</div>";
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& line) { return line.find(header) != std::string::npos; });
    if (at == lines.end())
        return {};
    auto start = at;
    while (start != lines.begin() && *start != "<div class=\"section-containers-row\">")
        --start;
    return RowStartingWith(TLines(start, lines.end()), "<div class=\"section-containers-row\">");
}

inline bool Contains(const TLines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline std::string KeyValue(const std::string& key, const std::string& value, unsigned level = 0,
                            const std::string& valueClass = "section-container-content-value")
{
    return "<div class=\"section-container-content-key-value indent-level-" + std::to_string(level) +
           "\"><span class=\"section-container-content-key\">" + key + ":</span> <span class=\"" + valueClass +
           "\">" + value + "</span></div>";
}

} // namespace VisualizerTest
