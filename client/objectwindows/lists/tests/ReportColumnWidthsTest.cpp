// The printed report's columns from their texts: the shares by the widest texts when they fit,
// the widest words kept whole when only they fit, their proportions when not even they do; and a
// register's fields measured so that its numbers, dates and amounts get the room of their text.
#include "client/objectwindows/lists/ReportColumnWidths.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Velmocommons::ColumnSharesFromTexts;
using Velmocommons::TColumnTextWidths;

struct TCase
{
    const char* Name;
    std::vector<TColumnTextWidths> Columns;
    double Available;
    std::vector<double> Shares;
};

TEST(ReportColumnWidths, SharesFollowTheTextsThatFit)
{
    const TCase cases[] = {
        {"widest texts fit: their proportions", {{10, 20}, {30, 30}, {5, 50}}, 200, {0.2, 0.3, 0.5}},
        {"only the words fit: each its word, the rest by what it lacks",
         {{20, 20}, {10, 60}, {10, 30}},
         80,
         {20.0 / 80, (10 + 40 * 50.0 / 70) / 80, (10 + 40 * 20.0 / 70) / 80}},
        {"not even the words fit: their proportions", {{60, 60}, {40, 100}}, 50, {0.6, 0.4}},
        {"nothing to show", {{0, 0}, {0, 0}}, 100, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<double> shares = ColumnSharesFromTexts(c.Columns, c.Available);
        ASSERT_EQ(shares.size(), c.Shares.size());
        for (std::size_t i = 0; i < shares.size(); ++i) {
            EXPECT_NEAR(shares[i], c.Shares[i], 1e-9) << i;
        }
        if (!shares.empty()) {
            EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), 1.0, 1e-9);
        }
    }
}

TEST(ReportColumnWidths, ARegistersNumbersDatesAndAmountsGetTheRoomOfTheirText)
{
    const std::vector<std::string> fields{
        "Lp.", "Numer",          "Data wystawienia", "Nabywca",                                     "Brutto",
        "1",   "FV/1/12/2026",   "29.12.2026",       "Przedsiębiorstwo Handlowo-Usługowe Żuraw Sp. z o.o.", "1 280,00",
        "2",   "FV/12/12/2026",  "30.12.2026",       "Jan Kowalski",                                 "123 456,78"};
    Docoutput::TTableScriptParams params;
    params.Fields = &fields;
    params.ColCount = 5;
    params.FontName = "Arial";
    params.FontSize = 8;
    params.PageWidth = 210;
    params.PageMargins = {20, 20, 20, 20};
    Velmocommons::FitColumnsToTexts(params);
    ASSERT_EQ(params.ColWidths.size(), 5u);

    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(72 / 0.0254));
    device.setDotsPerMeterY(qRound(72 / 0.0254));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    const QFontMetricsF metrics(font, &device);
    const auto textMm = [&metrics](const char* text) {
        return metrics.horizontalAdvance(QString::fromUtf8(text)) * 25.4 / 72;
    };
    const double available = 170;
    // Whole percents of the table, as the markup prints them, hold the text and the cell's padding.
    const auto printedMm = [&](std::size_t column) { return std::floor(params.ColWidths[column] * 100) * available / 100; };
    EXPECT_GT(printedMm(1), textMm("FV/12/12/2026") + 1.4);
    EXPECT_GT(printedMm(2), textMm("30.12.2026") + 1.4);
    EXPECT_GT(printedMm(4), textMm("123 456,78") + 1.4);
    EXPECT_GT(printedMm(3), textMm("Przedsiębiorstwo") + 1.4) << "a name wraps only between its words";
    EXPECT_NEAR(std::accumulate(params.ColWidths.begin(), params.ColWidths.end(), 0.0), 1.0, 1e-9);
}

} // namespace
