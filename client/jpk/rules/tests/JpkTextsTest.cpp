// The report's lines, the proposed file names, the save dialog's filters, the VAT qualifications and the taxpayer's cleaning.
#include "client/jpk/rules/JpkFileNames.h"
#include "client/jpk/rules/JpkReportLines.h"
#include "client/jpk/rules/JpkSaveFilters.h"
#include "client/jpk/rules/JpkTexts.h"
#include "client/jpk/rules/VatQualifications.h"

#include <gtest/gtest.h>

namespace JpkTextsTest {

using namespace Clientjpk;

TEST(JpkReportLines, InvalidValuesWithAndWithoutTheDocument)
{
    // An empty attribute selects the wording for a field, a filled one the wording that names the
    // attribute and its field. The document is optional in the strict sense: nullopt leaves the
    // ending out, while an empty string still adds "Dokument: " with nothing after it. The value
    // x&y must come through without escaping.
    const struct
    {
        const char* Element;
        const char* Attribute;
        std::optional<std::string> Document;
        const char* Expected;
    } cases[] = {
        {"KodUrzedu", "", std::nullopt,
         "Nieprawidłowa lub niedopuszczalna wartość (\"x&y\") pola \"KodUrzedu\" struktury JPK."},
        {"P_2A", "", "FV 1/03/2026",
         "Nieprawidłowa lub niedopuszczalna wartość (\"x&y\") pola \"P_2A\" struktury JPK. Dokument: FV 1/03/2026"},
        {"KodFormularza", "kodSystemowy", std::nullopt,
         "Nieprawidłowa lub niedopuszczalna wartość (\"x&y\") atrybutu \"kodSystemowy\" pola \"KodFormularza\" "
         "struktury JPK."},
        {"P_13_1", "", "", "Nieprawidłowa lub niedopuszczalna wartość (\"x&y\") pola \"P_13_1\" struktury JPK. Dokument: "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InvalidValueLine("x&y", c.Element, c.Attribute, c.Document), c.Expected);
}

TEST(JpkReportLines, SkippedDocuments)
{
    EXPECT_EQ(NoPlnValuesLine("FV 2/2026"), "Dokument FV 2/2026 nie posiada wartości w PLN i został pominięty.");
    EXPECT_EQ(NoCurrencyValuesLine("FV 3", "EUR"), "Dokument FV 3 nie posiada wartości w EUR i został pominięty.");
    // For an unknown type only the document's number and the type's code are required in the line;
    // the rest of the wording is free.
    EXPECT_NE(UnknownDocumentTypeLine("ZZ 1", 999).find("ZZ 1"), std::string::npos);
    EXPECT_NE(UnknownDocumentTypeLine("ZZ 1", 999).find("999"), std::string::npos);
    EXPECT_FALSE(MissingDocumentColumnsLine().empty());
}

TEST(JpkFileNames, ProposedNames)
{
    const auto day = [](int y, int m, int d) { return *Velmocommons::TryEncodeDate(y, m, d); };
    EXPECT_EQ(JpkFileName("JPK_FA", day(2026, 3, 1), day(2026, 3, 31)), "JPK_FA_2026-03-01_2026-03-31.xml");
    // Month and day are padded to two digits but the year is not, so 987 stays three digits long.
    // The 0.75 is a part of a day and must neither show in the name nor round the date up to
    // 2024-12-06.
    EXPECT_EQ(JpkFileName("JPK_FA", day(987, 1, 9), day(2024, 12, 5) + 0.75), "JPK_FA_987-01-09_2024-12-05.xml");
}

TEST(VatQualifications, TheTwelveCodesAndTexts)
{
    // The codes are the powers of two from 1 to 2048, one bit each, so several qualifications can
    // be held in one integer without clashing. The order of the rows is checked too, as item i is
    // compared with row i.
    const struct
    {
        std::int32_t Code;
        const char* Key;
        const char* Polish;
    } expected[] = {
        {1, "VATQUALIFICATION_KRAJ", "sprzedaż krajowa"},
        {2, "VATQUALIFICATION_ZAGRANICA", "sprzedaż poza krajem"},
        {4, "VATQUALIFICATION_WDT", "WDT"},
        {8, "VATQUALIFICATION_EKSPORT", "eksport towarów"},
        {16, "VATQUALIFICATION_WNT", "WNT"},
        {32, "VATQUALIFICATION_IMPORT_TOWAROW", "import towarów"},
        {64, "VATQUALIFICATION_IMPORT_USLUG", "import usług"},
        {128, "VATQUALIFICATION_SPRZEDAZ_PODATNIK_NABYWCA", "sprzedaż opodatkowana u nabywcy"},
        {256, "VATQUALIFICATION_NABYCIE_ST", "nabycie środków trwałych"},
        {512, "VATQUALIFICATION_NABYCIE_PODATNIK_NABYWCA", "nabycie opodatkowane u nabywcy"},
        {1024, "VATQUALIFICATION_NABYCIE_POZOSTALE", "nabycie pozostałe"},
        {2048, "VATQUALIFICATION_INNE", "inne"},
    };
    const auto items = VatQualificationItems();
    // Has to stop the test on a mismatch, because the loop runs to items.size() and would index
    // past the end of the expected table if there were more items.
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].Code, expected[i].Code);
        // STREQ compares the characters; EXPECT_EQ on two char pointers would compare their
        // addresses.
        EXPECT_STREQ(items[i].Key, expected[i].Key);
        EXPECT_STREQ(items[i].Polish, expected[i].Polish);
        // The English text is only required to be present, unlike the key and the Polish text,
        // which must match exactly.
        EXPECT_NE(std::string(items[i].English), "");
    }
}

TEST(JpkTexts, Cleaning)
{
    // Tabs, spaces and line ends go from both ends only; the spaces between the words stay, and so
    // does the leading Ł, which is two bytes in UTF-8.
    EXPECT_EQ(TrimmedText("\t  Łąka sp. z o.o.\r\n"), "Łąka sp. z o.o.");
    EXPECT_EQ(TrimmedText("   "), "");
    // Letters survive here, so the PL prefix stays in front of the ten digits, whereas DigitsOnly
    // below drops the x as well as the hyphen and the space.
    EXPECT_EQ(LettersAndDigits("PL 526-104-08-28"), "PL5261040828");
    EXPECT_EQ(LettersAndDigits("- - -"), "");
    EXPECT_EQ(DigitsOnly("14-01 23x"), "140123");
}

TEST(JpkSaveNameFilters, EachPairOfTheShellTextBecomesANameFilter)
{
    using Filters = std::vector<std::string>;
    // The shell text alternates description and patterns, separated by |. The result has the form
    // a Qt name filter takes: patterns in brackets, parted by spaces, so "*.xml;*.XML" turns into
    // "(*.xml *.XML)". The pattern *.* is rewritten as *, which also matches names without a dot.
    // Brackets already in the description are replaced, not doubled.
    const struct
    {
        const char* Text;
        Filters Expected;
    } cases[] = {
        {"Dokumenty XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*", {"Dokumenty XML (*.xml)", "Wszystkie pliki (*)"}},
        {"XML documents (*.xml)|*.xml|All files (*.*)|*.*", {"XML documents (*.xml)", "All files (*)"}},
        // The pair's patterns count, not those the description names.
        {"Pliki JPK|*.xml;*.XML", {"Pliki JPK (*.xml *.XML)"}},
        {"Dokumenty XML (*.txt)|*.xml", {"Dokumenty XML (*.xml)"}},
        // A description without its patterns, or a half pair, is no filter.
        {"Dokumenty XML (*.xml)", {}},
        {"|*.xml|Wszystkie pliki|", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JpkSaveNameFilters(c.Text), c.Expected) << c.Text;
}

} // namespace JpkTextsTest

#include "client/jpk/rules/JpkTaxOffices.h"

namespace JpkTaxOfficesTest {

TEST(JpkTaxOffices, TheOfficesOfTheBindingInItsOrder)
{
    const auto& offices = Clientjpk::JpkTaxOffices();
    // Checked with ASSERT since front() and back() below need a list that isn't empty.
    ASSERT_EQ(offices.size(), 400u);
    EXPECT_EQ(Clientjpk::JpkTaxOfficeText(offices.front()), "0202 - URZĄD SKARBOWY W BOLESŁAWCU");
    EXPECT_EQ(Clientjpk::JpkTaxOfficeText(offices.back()), "3271 - ZACHODNIOPOMORSKI URZĄD SKARBOWY W SZCZECINIE");
    // Returns an iterator, so a code that is not listed gives end(); test for that before reading
    // Name.
    const auto find = [&](const std::string& code) {
        return std::find_if(offices.begin(), offices.end(), [&](const auto& office) { return office.Code == code; });
    };
    ASSERT_NE(find("1436"), offices.end());
    EXPECT_EQ(find("1436")->Name, "DRUGI URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE");
    EXPECT_EQ(find("1471")->Name, "PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE");
    EXPECT_EQ(find("3024"), offices.end());
    // Strictly ascending codes also rule out duplicates. The codes are compared as text, which
    // agrees with numeric order as long as they have the same number of digits, hence the leading
    // zero in 0202.
    for (std::size_t i = 1; i < offices.size(); ++i)
        EXPECT_LT(offices[i - 1].Code, offices[i].Code) << i;
}

} // namespace JpkTaxOfficesTest
