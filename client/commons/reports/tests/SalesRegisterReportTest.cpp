// The sales register as a report: caption, item numbers, sums row and the summary by VAT rate.
#include "client/commons/reports/SalesRegisterReport.h"

#include "ReportsFixture.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;
using ClientcommonsTest::AllRows;
using ClientcommonsTest::FillResult;

// The register's rate and amount columns: rate 870, net 871, VAT 872, gross 873, document total 874.
class SalesRegisterReportTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ClientcommonsTest::LoadPolishShell();
        Velmocommons::SetUserFormatSettings(Velmocommons::PolishFormatSettings());
    }

    void Fill(const std::vector<std::vector<std::string>>& rows)
    {
        FillResult(result,
                   {{864, "Nr", 6}, {874, "Suma netto", 5}, {870, "Stawka", 12}, {871, "Netto", 5},
                    {872, "VAT", 5}, {873, "Brutto", 5}},
                   rows);
    }

    static std::vector<std::string> Rates(const std::vector<TRegisterRateItem>& items)
    {
        std::vector<std::string> texts;
        for (const TRegisterRateItem& item : items) {
            texts.push_back(std::to_string(item.Rate) + ":" + std::to_string(item.Net.ToDouble()));
        }
        return texts;
    }

    static const TRegisterSummaryTexts& Texts()
    {
        static const TRegisterSummaryTexts texts{"Podsumowanie wg stawek:", "Stawka VAT", "Netto", "VAT",
                                                 "Brutto", "Razem"};
        return texts;
    }

    Datacore::TSelectResult result;
};

struct TCaptionCase
{
    int startMonth;
    int endMonth;
    const char* caption;
};

class SalesRegisterCaptionTest : public testing::TestWithParam<TCaptionCase>
{
protected:
    static void SetUpTestSuite() { ClientcommonsTest::LoadPolishShell(); }
};

TEST_P(SalesRegisterCaptionTest, NamesTheMonthOrTheQuarter)
{
    const Velmocommons::TDateTime start = *Velmocommons::TryEncodeDate(2024, GetParam().startMonth, 1);
    const Velmocommons::TDateTime end =
        *Velmocommons::TryEncodeDate(2024, GetParam().endMonth, Velmocommons::DaysInMonth(2024, GetParam().endMonth));
    EXPECT_EQ(SalesRegisterCaption("Rejestr sprzedaży VAT", start, end), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Periods, SalesRegisterCaptionTest,
                         testing::Values(TCaptionCase{3, 3, "Rejestr sprzedaży VAT marzec 2024"},
                                         TCaptionCase{1, 1, "Rejestr sprzedaży VAT styczeń 2024"},
                                         TCaptionCase{1, 3, "Rejestr sprzedaży VAT I kwartał 2024"},
                                         TCaptionCase{4, 6, "Rejestr sprzedaży VAT II kwartał 2024"},
                                         TCaptionCase{10, 12, "Rejestr sprzedaży VAT IV kwartał 2024"}));

TEST_F(SalesRegisterReportTest, EqualRatesMergeAndTheHighestComesFirst)
{
    Fill({{"1", "300", "8", "100", "8", "108"},
          {"1", "300", "23", "200", "46", "246"},
          {"2", "50", "-1", "50", "0", "50"},
          {"3", "10", "23", "10", "2.3", "12.3"},
          {"4", "7", "8.01", "7", "0.56", "7.56"}});
    EXPECT_EQ(Rates(RegisterRateSummary(AllRows(result))),
              (std::vector<std::string>{"23.000000:210.000000", "8.010000:7.000000", "8.000000:100.000000",
                                        "-1.000000:50.000000"}));
}

TEST_F(SalesRegisterReportTest, TheSummaryListsRatesThenTheTotal)
{
    Fill({{"1", "300", "8", "100", "8", "108"},
          {"1", "300", "23", "200", "46", "246"},
          {"2", "50", "-1", "50", "0", "50"}});
    const std::vector<std::string> markup = RateSummaryLines(RegisterRateSummary(AllRows(result)), Docoutput::tsPDF, Texts());
    ASSERT_EQ(markup.size(), 7u);
    EXPECT_TRUE(markup[0].starts_with("<p fontbold=\"on\" margin-top=\"4ln\">Podsumowanie wg stawek:</p><table"));
    EXPECT_EQ(markup[1], "<trow fontbold=\"on\"><tcell>Stawka VAT</tcell><tcell>Netto</tcell><tcell>VAT</tcell>"
                         "<tcell>Brutto</tcell></trow>");
    EXPECT_EQ(markup[2], "<trow><tcell>23%</tcell><tcell>200,00</tcell><tcell>46,00</tcell><tcell>246,00</tcell></trow>");
    EXPECT_EQ(markup[3], "<trow><tcell>8%</tcell><tcell>100,00</tcell><tcell>8,00</tcell><tcell>108,00</tcell></trow>");
    EXPECT_EQ(markup[4], "<trow><tcell>zw.</tcell><tcell>50,00</tcell><tcell>0,00</tcell><tcell>50,00</tcell></trow>");
    EXPECT_EQ(markup[5], "<trow fontbold=\"on\"><tcell>Razem</tcell><tcell>350,00</tcell><tcell>54,00</tcell>"
                         "<tcell>404,00</tcell></trow>");
    EXPECT_EQ(markup[6], "</table>");

    const std::vector<std::string> html = RateSummaryLines(RegisterRateSummary(AllRows(result)), Docoutput::tsHTML, Texts());
    ASSERT_EQ(html.size(), 7u);
    EXPECT_EQ(html[0], "<p><strong>Podsumowanie wg stawek:</strong></p><table width=\"50%\" border=\"1\" "
                       "cellspacing=\"1\" cellpadding=\"1\">");
    EXPECT_EQ(html[4], "<tr><td style=\"text-align:center\">zw.</td><td style=\"text-align:right\">50,00</td>"
                       "<td style=\"text-align:right\">0,00</td><td style=\"text-align:right\">50,00</td></tr>");
    EXPECT_TRUE(RateSummaryLines(RegisterRateSummary(AllRows(result)), Docoutput::tsXLS, Texts()).empty());
}

TEST_F(SalesRegisterReportTest, AnEmptyRegisterStillHasItsTitleAndAZeroTotal)
{
    Fill({});
    const std::vector<std::string> markup = RateSummaryLines(RegisterRateSummary(AllRows(result)), Docoutput::tsDocRender, Texts());
    ASSERT_EQ(markup.size(), 4u);
    EXPECT_NE(markup[1].find("Stawka VAT"), std::string::npos);
    EXPECT_EQ(markup[2], "<trow fontbold=\"on\"><tcell>Razem</tcell><tcell>0,00</tcell><tcell>0,00</tcell>"
                         "<tcell>0,00</tcell></trow>");
}

TEST_F(SalesRegisterReportTest, TextsAreEscapedForTheRenderer)
{
    Fill({});
    TRegisterSummaryTexts texts = Texts();
    texts.Total = "A<B & C";
    const std::vector<std::string> markup = RateSummaryLines({}, Docoutput::tsPDF, texts);
    EXPECT_NE(markup[2].find("A&lt;B &amp; C"), std::string::npos) << markup[2];
}

TEST(InsertBeforeBodyTest, GoesBeforeTheFirstBodyEnd)
{
    std::vector<std::string> document{"<html><body>", "<table/>", "</body></html>", "</body>"};
    InsertBeforeBody(document, {"<p>S</p>", "<table/>"});
    EXPECT_EQ(document, (std::vector<std::string>{"<html><body>\n<table/>\n<p>S</p>\n<table/>\n</body></html>\n</body>"}));

    std::vector<std::string> bodiless{"<doc>", "</doc>"};
    InsertBeforeBody(bodiless, {"<p>S</p>"});
    EXPECT_EQ(bodiless, (std::vector<std::string>{"<doc>", "</doc>"}));
}

TEST_F(SalesRegisterReportTest, ItemNumbersCountThePrintedRowsOnly)
{
    TRegisterItemNumbers numbers;
    std::vector<std::string> fields;
    numbers.AppendHeading(fields, Docoutput::tsPDF, "Lp.");
    numbers.AppendNumber(fields, Docoutput::tsPDF);
    numbers.AppendNumber(fields, Docoutput::tsPDF);
    numbers.AppendHeading(fields, Docoutput::tsHTML, "Lp.");
    numbers.AppendNumber(fields, Docoutput::tsHTML);
    numbers.AppendHeading(fields, Docoutput::tsXLS, "Lp.");
    numbers.AppendNumber(fields, Docoutput::tsXLS);
    EXPECT_EQ(fields, (std::vector<std::string>{"Lp.", "1", "2", "Lp.", "1"}));
}

TEST_F(SalesRegisterReportTest, TheSumsRowSumsTheRateAmountsOfTheGivenRows)
{
    Fill({{"1", "300", "8", "100", "8", "108"}, {"1", "300", "23", "200", "46", "246"}, {"2", "50", "-1", "50", "0", "50"}});
    std::vector<std::string> fields;
    // Net (871) is left out of the report; the document total (874) is never summed.
    EXPECT_TRUE(AppendRegisterSumsRow(fields, Docoutput::tsPDF, result, {0, 1, 2, 4, 5}, AllRows(result)));
    EXPECT_EQ(fields, (std::vector<std::string>{"", "", "", "", "54,00", "404,00"}));

    fields.clear();
    const std::vector<const Datacore::TSelectRecord*> selected{result.GetRecord(1)};
    EXPECT_TRUE(AppendRegisterSumsRow(fields, Docoutput::tsHTML, result, {3}, selected));
    EXPECT_EQ(fields, (std::vector<std::string>{"", "200,00"}));

    fields.clear();
    EXPECT_FALSE(AppendRegisterSumsRow(fields, Docoutput::tsXLS, result, {3}, AllRows(result)));
    EXPECT_TRUE(fields.empty());
}

TEST(ItemNumberColumnTest, GoesInFrontNarrowAndCentred)
{
    Docoutput::TTableScriptParams params;
    params.ColCount = 2;
    params.ColWidths = {0.5, 0.5};
    params.ColAligns = {Docoutput::TableAlignLeft, Docoutput::TableAlignRight};
    params.ColTypes = {6, 5};
    AddItemNumberColumn(params);
    EXPECT_EQ(params.ColCount, 3u);
    EXPECT_EQ(params.ColWidths, (Docoutput::TTableScriptColWidths{0.035, 0.5, 0.5}));
    EXPECT_EQ(params.ColAligns, (Docoutput::TTableScriptColAligns{1, 0, 2}));
    EXPECT_EQ(params.ColTypes.size(), 3u);
}

} // namespace
