#include "client/render/scripts/TableScript.h"

#include "shared/foundation/text/Utf8.h"
#include "shared/foundation/files/XmlUtils.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

extern char** environ;

using namespace Docoutput;
using Velmocommons::GetXmlAttributeText;
using Velmocommons::GetXmlContentText;
using Velmocommons::GetXmlElementName;
using Velmocommons::XmlDocument;
using Velmocommons::XmlElement;

namespace {

using TLines = std::vector<std::string>;

std::string Joined(const TLines& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Runs xmllint on the document (no network, no DTD loading) and gives its exit status.
int Xmllint(const std::string& document)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kv-tablescript-" + std::to_string(::getpid()) + ".xml");
    std::ofstream(file, std::ios::binary) << document;
    std::string path = file.string();
    char tool[] = "xmllint";
    char noout[] = "--noout";
    char nonet[] = "--nonet";
    char* argv[] = {tool, noout, nonet, path.data(), nullptr};
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, tool, nullptr, nullptr, argv, environ) == 0) {
        ::waitpid(pid, &status, 0);
    }
    std::filesystem::remove(file);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TLines LinesStartingWith(const TLines& lines, std::string_view prefix)
{
    TLines found;
    for (const std::string& line : lines) {
        if (line.starts_with(prefix)) {
            found.push_back(line);
        }
    }
    return found;
}

std::vector<XmlElement> Children(XmlElement element, std::string_view name)
{
    std::vector<XmlElement> found;
    for (XmlElement child : element.ChildElements()) {
        if (GetXmlElementName(child) == name) {
            found.push_back(child);
        }
    }
    return found;
}

std::string AttributeOf(XmlElement element, std::string_view name)
{
    return GetXmlAttributeText(element.Attribute(name), false);
}

// A 2-column grid: heading, one data row, summary.
class TableScript : public testing::Test
{
protected:
    TableScript()
    {
        InitTableScriptParams(Params, Sheets);
        Params.Fields = &Fields;
        Params.Output = &Output;
        Params.ColCount = 2;
        Params.ColWidths = {3, 1};
        Params.ColAligns = {0, 2};
        Params.ColTypes = {6, 5};
        Params.HasHeadingRow = true;
        Params.HasSummary = true;
        Params.Title = "Sprzedaż & zwroty";
    }

    TLines Make(TTableScriptType form)
    {
        Params.OutputForm = form;
        Output.clear();
        EXPECT_TRUE(MakeTableScript(Params));
        return Output;
    }

    const TFixedSheetSizeSource Sheets;
    TLines Fields = {"Nazwa", "Kwota", "Łódź <A>", "12.50", "Razem", "12.50"};
    TLines Output;
    TTableScriptParams Params;
};

} // namespace

TEST(TableScriptParams, InitSetsTheDefaultsAndTheSheetSize)
{
    TTableScriptParams params;
    params.ColCount = 4;
    params.Title = "kept";
    params.HasHeadingRow = true;
    InitTableScriptParams(params, TFixedSheetSizeSource({215.9, 279.4}));
    EXPECT_EQ(params.ColCount, 4U);
    EXPECT_EQ(params.Title, "kept");
    EXPECT_FALSE(params.HasHeadingRow);
    EXPECT_FALSE(params.HasSummary);
    EXPECT_EQ(params.FontName, "Arial");
    EXPECT_EQ(params.FontSize, 10);
    EXPECT_DOUBLE_EQ(params.BorderWidth, 0.1);
    EXPECT_EQ(params.PageWidth, 215);
    EXPECT_EQ(params.PageHeight, 279);
    EXPECT_EQ(params.FooterLeft, 0);
    EXPECT_EQ(params.FooterTop, -10);
    EXPECT_EQ(params.FooterAlign, TableAlignCenter);
    EXPECT_EQ(params.HeaderLeft, 0);
    EXPECT_EQ(params.HeaderTop, 10);
    EXPECT_EQ(params.HeaderAlign, TableAlignCenter);
    EXPECT_EQ(params.PageMargins.Left, 20);
    EXPECT_EQ(params.PageMargins.Top, 20);
    EXPECT_EQ(params.PageMargins.Right, 20);
    EXPECT_EQ(params.PageMargins.Bottom, 20);
}

TEST_F(TableScript, XhtmlGoldenLines)
{
    EXPECT_EQ(
        Make(tsHTML),
        (TLines{
            R"(<?xml version="1.0" encoding="utf-8"?>)",
            R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "DTD/xhtml1-transitional.dtd">)",
            R"(<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="pl" lang="pl">)",
            "<head>",
            R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8" />)",
            "<title>Sprzedaż &amp; zwroty</title>",
            "</head>",
            "<body>",
            R"(<span style="font-family:Arial;font-size:10pt">)",
            R"(<p style="font-weight:bold;text-align:center">Sprzedaż &amp; zwroty</p>)",
            R"(<table width="100%" border="1" cellspacing="1" cellpadding="1">)",
            R"(<tr style="vertical-align:top">)",
            R"(<td style="font-weight:bold;text-align:left;width:75%" >Nazwa</td>)",
            R"(<td style="font-weight:bold;text-align:right;width:25%" >Kwota</td>)",
            "</tr>",
            R"(<tr style="vertical-align:top">)",
            R"(<td style=";text-align:left;" >Łódź &lt;A&gt;</td>)",
            R"(<td style=";text-align:right;" >12.50</td>)",
            "</tr>",
            R"(<tr style="vertical-align:top">)",
            R"(<td style="font-weight:bold;text-align:left;" >Razem</td>)",
            R"(<td style="font-weight:bold;text-align:right;" >12.50</td>)",
            "</tr>",
            "</table>",
            "</span></body></html>",
        }));
}

TEST_F(TableScript, MarkupGoldenLines)
{
    Params.Header = "#pagenum#";
    Params.Footer = "Wydruk \"listy\"";
    Params.ColWidths = {0.75, 0.25};
    const TLines expected = {
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        "<document>",
        "<head><title>Sprzedaż &amp; zwroty</title></head>",
        R"(<page autodimensions="off" adjustpadding="on" fontface="Arial" fontsize="10pt" width="210mm" )"
        R"(height="297mm" padding-left="20mm" padding-top="20mm" padding-right="20mm" padding-bottom="20mm" />)",
        "<body>",
        R"(<textfield position="absolute" filltype="pagenum" left="0mm" top="10mm" textalign="center" />)",
        R"(<text position="absolute" left="0mm" top="-10mm" textalign="center">Wydruk &quot;listy&quot;</text>)",
        R"(<p fontbold="on" textalign="center">Sprzedaż &amp; zwroty</p>)",
        R"(<table transparent="on" cellpadding="2pt" border-right="0.10mm" border-top="0.10mm" )"
        R"(cellborder-bottom="0.10mm" cellborder-left="0.10mm"><columns>)",
        R"(<col width="75%" textalign="left" />)",
        R"(<col width="25%" textalign="right" />)",
        "</columns>",
        "<trow>",
        R"(<tcell fontbold="on" >Nazwa</tcell>)",
        R"(<tcell fontbold="on" >Kwota</tcell>)",
        "</trow>",
        "<trow>",
        "<tcell >Łódź &lt;A&gt;</tcell>",
        "<tcell >12.50</tcell>",
        "</trow>",
        "<trow>",
        R"(<tcell fontbold="on" >Razem</tcell>)",
        R"(<tcell fontbold="on" >12.50</tcell>)",
        "</trow>",
        "</table>",
        "</body></document>",
    };
    EXPECT_EQ(Make(tsDocRender), expected);
    EXPECT_EQ(Make(tsPDF), expected);
}

TEST_F(TableScript, WorkbookGoldenLines)
{
    Fields = {"Data", "Kwota", "2024-05-01T00:00:00", "12.5"};
    Params.ColTypes = {8, 5};
    Params.HasSummary = true;
    EXPECT_EQ(
        Make(tsXLS),
        (TLines{
            R"(<?xml version="1.0" encoding="UTF-8"?>)",
            R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet")",
            R"( xmlns:x="urn:schemas-microsoft-com:office:excel")",
            R"( xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet")",
            R"( xmlns:html="http://www.w3.org/TR/REC-html40">)",
            "<Styles>",
            R"(<Style ss:ID="hdr" ss:Name="Header">)",
            R"(<Font ss:Bold="1"/>)",
            "</Style>",
            R"(<Style ss:ID="LongDateStr">)",
            R"(<NumberFormat ss:Format="Long Date"/>)",
            "</Style>",
            R"(<Style ss:ID="LongTimeStr">)",
            R"(<NumberFormat ss:Format="Long Time"/>)",
            "</Style>",
            R"(<Style ss:ID="GeneralDateStr">)",
            R"(<NumberFormat ss:Format="General Date"/>)",
            "</Style>",
            "</Styles>",
            R"(<Worksheet ss:Name="Sprzedaż &amp; zwroty">)",
            "<Table>",
            R"(<Column ss:Index="2" ss:AutoFitWidth="0" ss:Width="110"/>)",
            R"(<Column ss:Index="3" ss:AutoFitWidth="0" ss:Width="110"/>)",
            R"(<Row ss:StyleID="hdr">)",
            R"(<Cell><Data ss:Type="String">Data</Data></Cell>)",
            R"(<Cell><Data ss:Type="String">Kwota</Data></Cell>)",
            "</Row>",
            "<Row>",
            R"(<Cell ss:StyleID="LongDateStr"><Data ss:Type="DateTime">2024-05-01T00:00:00</Data></Cell>)",
            R"(<Cell><Data ss:Type="Number">12.5</Data></Cell>)",
            "</Row>",
            "</Table></Worksheet></Workbook>",
        }));
}

TEST_F(TableScript, WorkbookCellTypesFollowTheColumnTypes)
{
    struct TTypeCase
    {
        unsigned Type;
        const char* Cell;
    };
    const TTypeCase cases[] = {
        {1, R"(<Cell><Data ss:Type="Boolean">v</Data></Cell>)"},
        {2, R"(<Cell><Data ss:Type="Number">v</Data></Cell>)"},
        {3, R"(<Cell><Data ss:Type="Number">v</Data></Cell>)"},
        {4, R"(<Cell><Data ss:Type="Number">v</Data></Cell>)"},
        {5, R"(<Cell><Data ss:Type="Number">v</Data></Cell>)"},
        {6, R"(<Cell><Data ss:Type="String">v</Data></Cell>)"},
        {7, R"(<Cell ss:StyleID="GeneralDateStr"><Data ss:Type="DateTime">v</Data></Cell>)"},
        {8, R"(<Cell ss:StyleID="LongDateStr"><Data ss:Type="DateTime">v</Data></Cell>)"},
        {9, R"(<Cell ss:StyleID="LongTimeStr"><Data ss:Type="DateTime">v</Data></Cell>)"},
        {10, R"(<Cell><Data ss:Type="String">v</Data></Cell>)"},
        {99, R"(<Cell><Data ss:Type="String">v</Data></Cell>)"},
    };
    Params.ColCount = 1;
    Params.HasHeadingRow = false;
    Params.HasSummary = true; // no emphasis in a workbook
    for (const TTypeCase& c : cases) {
        Fields = {"v"};
        Params.ColTypes = {c.Type};
        const TLines lines = Make(tsXLS);
        ASSERT_GE(lines.size(), 4U);
        EXPECT_EQ(lines[lines.size() - 4], "<Row>") << c.Type;
        EXPECT_EQ(lines[lines.size() - 3], c.Cell) << c.Type;
    }
    // Missing column types count as text rather than being read past.
    Params.ColTypes.clear();
    EXPECT_EQ(Make(tsXLS)[Output.size() - 3], R"(<Cell><Data ss:Type="String">v</Data></Cell>)");
}

TEST_F(TableScript, WorksheetNameIsCutAndCleanedBeforeEscaping)
{
    struct TNameCase
    {
        std::string Title;
        std::string Name;
    };
    const TNameCase cases[] = {
        {"Lista", "Lista"},
        {"Zestawienie sprzedaży za rok 2024 - oddział", "Zestawienie sprzedaży za rok 20"},
        {"a/b\\c:d*e?f[g]h", "a_b_c_d_e_f_g_h"},
        // 31 characters are cut before "&" is escaped: no entity is cut apart.
        {std::string(30, 'x') + "&&&", std::string(30, 'x') + "&amp;"},
        {"ąęśćżźńłóĄĘŚĆŻŹŃŁÓąęśćżźńłóĄĘŚĆŻŹŃŁÓ", "ąęśćżźńłóĄĘŚĆŻŹŃŁÓąęśćżźńłóĄĘŚĆ"},
        {"<\"'>", "&lt;&quot;&apos;&gt;"},
        {"", ""},
    };
    for (const TNameCase& c : cases) {
        Params.Title = c.Title;
        const TLines lines = Make(tsXLS);
        EXPECT_EQ(lines.at(19), "<Worksheet ss:Name=\"" + c.Name + "\">") << c.Title;
        const XmlDocument doc = XmlDocument::Parse(Joined(lines));
        const std::string name = AttributeOf(Children(doc.Root(), "Worksheet").at(0), "ss:Name");
        EXPECT_LE(Velmocommons::Utf8Length(name), 31U);
        EXPECT_EQ(name.find_first_of("[]:*?/\\"), std::string::npos);
    }
}

TEST_F(TableScript, XhtmlWidthsAreScaledToWholePercent)
{
    struct TWidthCase
    {
        std::vector<double> Given;
        std::vector<std::string> Percent;
    };
    const TWidthCase cases[] = {
        {{2, 1, 1}, {"50%", "25%", "25%"}},
        {{0, -1, 2}, {"25%", "25%", "50%"}}, // non-positive widths become 1
        {{2, 1}, {"33%", "33%", "33%"}},     // too few widths: all 1
        {{29, 71, 1e-300}, {"29%", "71%", "0%"}},
        // Widths that are no finite number count as 1.
        {{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 2},
         {"25%", "25%", "50%"}},
    };
    Params.ColCount = 3;
    Params.HasHeadingRow = false;
    Params.HasSummary = false;
    Fields = {"a", "b", "c"};
    for (const TWidthCase& c : cases) {
        Params.ColWidths = c.Given;
        const TLines lines = Make(tsHTML);
        for (std::size_t col = 0; col < 3; ++col) {
            EXPECT_NE(lines.at(12 + col).find("width:" + c.Percent[col]), std::string::npos)
                << lines.at(12 + col);
        }
    }
}

TEST_F(TableScript, MarkupWidthsAreTheGivenFractions)
{
    Params.ColCount = 3;
    Params.ColWidths = {0.29, 0, 1e300};
    Params.ColAligns = {1};
    Fields.clear();
    EXPECT_EQ(LinesStartingWith(Make(tsDocRender), "<col "),
              (TLines{R"(<col width="29%" textalign="left" />)", R"(<col width="100%" textalign="left" />)",
                      R"(<col width="1000000000000%" textalign="left" />)"}));
}

TEST_F(TableScript, HeaderAndFooterFieldsOnlyForTheExactWords)
{
    struct TFieldCase
    {
        std::string Header;
        std::string Line;
    };
    const TFieldCase cases[] = {
        {"#pagenum#",
         R"(<textfield position="absolute" filltype="pagenum" left="5mm" top="7mm" textalign="right" />)"},
        {"#pagecount#",
         R"(<textfield position="absolute" filltype="pagecount" left="5mm" top="7mm" textalign="right" />)"},
        {"#date#",
         R"(<textfield position="absolute" filltype="date" left="5mm" top="7mm" textalign="right" />)"},
        {"#time#",
         R"(<textfield position="absolute" filltype="time" left="5mm" top="7mm" textalign="right" />)"},
        {"#datetime#",
         R"(<textfield position="absolute" filltype="datetime" left="5mm" top="7mm" textalign="right" />)"},
        {"#PAGENUM#", R"(<text position="absolute" left="5mm" top="7mm" textalign="right">#PAGENUM#</text>)"},
        {"Strona #pagenum#",
         R"(<text position="absolute" left="5mm" top="7mm" textalign="right">Strona #pagenum#</text>)"},
    };
    Params.HeaderLeft = 5;
    Params.HeaderTop = 7;
    Params.HeaderAlign = TableAlignRight;
    for (const TFieldCase& c : cases) {
        Params.Header = c.Header;
        EXPECT_EQ(Make(tsDocRender).at(5), c.Line) << c.Header;
    }
    Params.Header.clear();
    Params.Footer = "#date#";
    Params.FooterAlign = 7;
    EXPECT_EQ(Make(tsDocRender).at(5),
              R"(<textfield position="absolute" filltype="date" left="0mm" top="-10mm" textalign="" />)");
}

TEST_F(TableScript, EmphasisFollowsHeadingAndSummary)
{
    struct TEmphasisCase
    {
        bool Heading;
        bool Summary;
        std::vector<bool> Bold;
    };
    const TEmphasisCase cases[] = {
        {false, false, {false, false, false}},
        {true, false, {true, false, false}},
        {false, true, {false, false, true}},
        {true, true, {true, false, true}},
    };
    for (const TEmphasisCase& c : cases) {
        Params.HasHeadingRow = c.Heading;
        Params.HasSummary = c.Summary;
        const TLines cells = LinesStartingWith(Make(tsDocRender), "<tcell");
        ASSERT_EQ(cells.size(), 6U);
        for (std::size_t row = 0; row < 3; ++row) {
            const std::string& cell = cells[row * 2];
            EXPECT_EQ(cell.starts_with(R"(<tcell fontbold="on" >)"), c.Bold[row]) << cell;
        }
    }
}

TEST_F(TableScript, UnusableGridsWriteNothing)
{
    Output = {"before"};
    Fields = {"1", "2", "3", "4", "5", "6", "7"};
    Params.ColCount = 3;
    Params.OutputForm = tsHTML;
    EXPECT_FALSE(MakeTableScript(Params));
    Params.ColCount = 0;
    Fields.clear();
    EXPECT_FALSE(MakeTableScript(Params));
    Params.ColCount = 1;
    Params.Fields = nullptr;
    EXPECT_FALSE(MakeTableScript(Params));
    Params.Fields = &Fields;
    Params.OutputForm = static_cast<TTableScriptType>(9);
    EXPECT_FALSE(MakeTableScript(Params));
    Params.Output = nullptr;
    Params.OutputForm = tsHTML;
    EXPECT_FALSE(MakeTableScript(Params));
    EXPECT_EQ(Output, TLines{"before"});
}

TEST_F(TableScript, NoCellsGiveATableWithoutRows)
{
    Fields.clear();
    Params.ColCount = 3;
    Params.Header = "#pagenum#";
    Params.OutputForm = tsDocRender;
    Output = {"kept"};
    ASSERT_TRUE(MakeTableScript(Params));
    EXPECT_EQ(Output.front(), "kept");
    EXPECT_EQ(
        Output.at(6),
        R"(<textfield position="absolute" filltype="pagenum" left="0mm" top="10mm" textalign="center" />)");
    EXPECT_EQ(Output.at(7), R"(<p fontbold="on" textalign="center">Sprzedaż &amp; zwroty</p>)");
    EXPECT_EQ(Output.at(Output.size() - 3), "</columns>");
    EXPECT_EQ(Output.at(Output.size() - 2), "</table>");
}

TEST_F(TableScript, KeepsTheCallersCellsAndLines)
{
    const TLines cells = Fields;
    Output = {"line 1", "line 2"};
    Params.OutputForm = tsHTML;
    ASSERT_TRUE(MakeTableScript(Params));
    EXPECT_EQ(Fields, cells);
    EXPECT_EQ(Output[0], "line 1");
    EXPECT_EQ(Output[1], "line 2");
    EXPECT_EQ(Output[2], R"(<?xml version="1.0" encoding="utf-8"?>)");
    // A second form of the same grid is escaped once, not twice.
    const std::string workbook = Joined(Make(tsXLS));
    EXPECT_NE(workbook.find(">Łódź &lt;A&gt;<"), std::string::npos);
    EXPECT_EQ(workbook.find("&amp;lt;"), std::string::npos);
}

TEST_F(TableScript, BorderWidthHasTwoDecimalsWhateverTheLocale)
{
    Params.BorderWidth = 0.255;
    EXPECT_EQ(LinesStartingWith(Make(tsDocRender), "<table"),
              TLines{R"(<table transparent="on" cellpadding="2pt" border-right="0.26mm" border-top="0.26mm" )"
                     R"(cellborder-bottom="0.26mm" cellborder-left="0.26mm"><columns>)"});
    Params.BorderWidth = 1;
    EXPECT_NE(LinesStartingWith(Make(tsDocRender), "<table").at(0).find(R"(cellborder-left="1.00mm")"),
              std::string::npos);
}

TEST_F(TableScript, EveryFormIsWellFormedXmlForXmllint)
{
    Fields = {"A & B", "\"quoted\"", std::string("tab\there\x01", 9), "line\r\nbreak", "<tag>", "Zażółć"};
    Params.Header = "Nagłówek <1>";
    Params.Footer = "#pagecount#";
    ASSERT_NE(Xmllint("<table><tr></table>"), 0) << "the checker itself refuses broken XML";
    for (const TTableScriptType form : {tsHTML, tsDocRender, tsXLS}) {
        EXPECT_EQ(Xmllint(Joined(Make(form))), 0) << "form " << form;
    }
}

TEST_F(TableScript, XhtmlReadsBackAsTheGrid)
{
    Fields = {"A & B", "\"q\"", "line\r\nbreak", "Zażółć", "<x>", ""};
    const XmlDocument doc = XmlDocument::Parse(Joined(Make(tsHTML)));
    EXPECT_EQ(GetXmlElementName(doc.Root()), "html");
    const XmlElement body = Children(doc.Root(), "body").at(0);
    const XmlElement span = Children(body, "span").at(0);
    EXPECT_EQ(AttributeOf(span, "style"), "font-family:Arial;font-size:10pt");
    const XmlElement table = Children(span, "table").at(0);
    const std::vector<XmlElement> rows = Children(table, "tr");
    ASSERT_EQ(rows.size(), 3U);
    std::vector<std::string> cells;
    for (XmlElement row : rows) {
        for (XmlElement cell : Children(row, "td")) {
            cells.push_back(GetXmlContentText(cell, 0));
        }
    }
    EXPECT_EQ(cells, Fields);
}

TEST_F(TableScript, SpreadsheetReadsBackAsTheGrid)
{
    Fields = {"Nazwa", "Kwota", "A & B <c>", "1.5", "line\r\nbreak", "-2", "Zażółć \"gęślą\"", "3e2"};
    Params.ColTypes = {6, 4};
    Params.HasSummary = false;
    const XmlDocument doc = XmlDocument::Parse(Joined(Make(tsXLS)));
    EXPECT_EQ(GetXmlElementName(doc.Root()), "Workbook");
    const std::vector<XmlElement> styles = Children(Children(doc.Root(), "Styles").at(0), "Style");
    ASSERT_EQ(styles.size(), 4U);
    EXPECT_EQ(AttributeOf(styles[0], "ss:ID"), "hdr");
    const XmlElement sheet = Children(doc.Root(), "Worksheet").at(0);
    EXPECT_EQ(AttributeOf(sheet, "ss:Name"), "Sprzedaż & zwroty");
    const XmlElement table = Children(sheet, "Table").at(0);
    EXPECT_EQ(Children(table, "Column").size(), 2U);
    const std::vector<XmlElement> rows = Children(table, "Row");
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(AttributeOf(rows[0], "ss:StyleID"), "hdr");
    std::vector<std::string> texts;
    std::vector<std::string> types;
    for (XmlElement row : rows) {
        for (XmlElement cell : Children(row, "Cell")) {
            const XmlElement data = Children(cell, "Data").at(0);
            texts.push_back(GetXmlContentText(data, 0));
            types.push_back(AttributeOf(data, "ss:Type"));
        }
    }
    EXPECT_EQ(texts, Fields);
    EXPECT_EQ(types,
              (TLines{"String", "String", "String", "Number", "String", "Number", "String", "Number"}));
}
