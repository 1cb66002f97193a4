// The three report formats moved to and from the settings, and what a format dialog confirms.
#include "client/commons/reports/ReportFormats.h"

#include "shared/companysettings/MySettings.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;

TEST(ReportFormatsTest, EachFormatTravelsInItsOwnSettings)
{
    TReportFormats formats;
    formats.SalesRegister.FontSize = 12;
    formats.Lists.MarginLeft = 15;
    formats.StockTaking.FontName = "DejaVu Sans";
    Companysettings::TMySettings settings;
    StoreReportFormats(formats, settings);
    EXPECT_EQ(settings.SalesReportFontSize, 12);
    EXPECT_EQ(settings.ReportFontSize, 9u);
    EXPECT_EQ(settings.ReportMarginLeft, 15);
    EXPECT_EQ(settings.SalesReportMarginLeft, 10u);
    EXPECT_EQ(settings.StockTakingFontName, "DejaVu Sans");

    TReportFormats read;
    LoadReportFormats(settings, read);
    EXPECT_EQ(read.Lists, formats.Lists);
    EXPECT_EQ(read.SalesRegister, formats.SalesRegister);
    EXPECT_EQ(read.StockTaking, formats.StockTaking);
    EXPECT_EQ(DefaultReportFormats().SalesRegister.FontSize, 8);
    EXPECT_EQ(DefaultReportFormats().Lists, (TReportFormat{"Arial", 9, 20, 20, 20, 20}));
}

TEST(ReportFormatsTest, NoEmptyFontNameReachesTheSettings)
{
    const TReportFormat before{"Liberation Serif", 9, 20, 20, 20, 20};
    const TReportFormat confirmed = ConfirmedFormat(before, TReportFormat{"", 11, 5, 6, 7, 8});
    EXPECT_EQ(confirmed, (TReportFormat{"Liberation Serif", 11, 5, 6, 7, 8}));
    EXPECT_EQ(ConfirmedFormat(before, TReportFormat{"Arial", 9, 1, 1, 1, 1}).FontName, "Arial");

    TReportFormats formats;
    formats.Lists.FontName.clear();
    Companysettings::TMySettings settings;
    settings.ReportFontName = "Liberation Serif";
    StoreReportFormats(formats, settings);
    EXPECT_EQ(settings.ReportFontName, "Liberation Serif");
}

TEST(ReportFormatsTest, TheFormatChangedHandlerRunsOncePerChange)
{
    ReportFormatChanged();
    int runs = 0;
    SetReportFormatChangedHandler([&] { ++runs; });
    ReportFormatChanged();
    EXPECT_EQ(runs, 1);
    SetReportFormatChangedHandler({});
    ReportFormatChanged();
    EXPECT_EQ(runs, 1);
}

} // namespace
