// The closing paragraphs of a correction invoice: its difference in words in the printed currency
// (the recalculation currency when only recalculated values print), and the settlement typed in a
// legacy-layout correction, left out when blank or when the layout is the current one.

#include "CorrectionFixture.h"

#include "shared/datamodel/corrections/CrtInvoiceData.h"

#include <algorithm>

using namespace InvoiceTest;

namespace {

class CorrectionTotals : public CorrectionPrintFixture
{
protected:
    std::vector<std::string> Lines()
    {
        TCorrectionBodyScript script(A4, Options);
        script.SetDocument(correction);
        script.SetTemplate(Layout);
        std::vector<std::string> lines;
        script.Make(lines);
        return lines;
    }

    // The lines that hold part.
    static std::vector<std::string> Holding(const std::vector<std::string>& lines, const std::string& part)
    {
        std::vector<std::string> found;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
        return found;
    }
};

TEST_F(CorrectionTotals, TheDifferenceIsSpelledOutOnceInTheDocumentLanguage)
{
    // -12.30 for the screwdriver and -6.30 for the bearing.
    const std::vector<std::string> lines = Holding(Lines(), "Kwota korekty: ");
    ASSERT_EQ(lines.size(), 2u) << "the original and its copy";
    EXPECT_NE(lines[0].find("-18,60"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Słownie: minus osiemnaście"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("60/100"), std::string::npos) << lines[0];

    correction.Header<"language">().SetValue(1u);
    const std::vector<std::string> english = Holding(Lines(), "Correction amount: ");
    ASSERT_FALSE(english.empty());
    EXPECT_NE(english[0].find("In words: minus eighteen"), std::string::npos) << english[0];
}

TEST_F(CorrectionTotals, OnlyRecalculatedValuesSpellTheRecalculatedDifference)
{
    correction.Header<"base_currency">().SetValue(2u);
    correction.Header<"recalc_currency">().SetValue(1u);
    correction.Header<"recalc_between_currencies">().SetValue(true);
    correction.Header<"render_currency_recalc">().SetValue(true);
    correction.Header<"currency_recalc_visibility">().SetValue(2u);
    correction.Header<"exchange_rate">().SetValue(4.0);
    correction.Header<"denominator">().SetValue(1u);
    // -18.60 in the base currency at 4.0 is -74.40 in the recalculation currency.
    const std::vector<std::string> lines = Holding(Lines(), "Kwota korekty: ");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("-74,40"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("minus siedemdziesiąt cztery"), std::string::npos) << lines[0];
}

TEST_F(CorrectionTotals, OnlyALegacyCorrectionPrintsItsTypedSettlement)
{
    struct TCase
    {
        bool Legacy;
        const char* Settlement;
        std::size_t Paragraphs;
    };
    for (const TCase& c : {TCase{true, "Potrącenie z następnej faktury", 2}, TCase{true, "   ", 0},
                           TCase{false, "Potrącenie z następnej faktury", 0}}) {
        SCOPED_TRACE(std::string(c.Settlement) + (c.Legacy ? " legacy" : " current"));
        correction.CrtData<"legacy_layout">().SetValue(c.Legacy);
        correction.CrtData<"settlement">().SetValue(c.Settlement);
        const std::vector<std::string> lines = Holding(Lines(), "Sposób rozliczenia: ");
        ASSERT_EQ(lines.size(), c.Paragraphs);
        for (const std::string& line : lines)
            EXPECT_NE(line.find("Sposób rozliczenia: Potrącenie z następnej faktury</p>"), std::string::npos) << line;
    }
}

} // namespace
