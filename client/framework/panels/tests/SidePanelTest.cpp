// The side panel of the list windows: where its bars go beside the panels, the squares of the result
// bar, and the panel drawn beside a filters panel, a result frame and a search panel.
#include "client/framework/panels/ListSidePanel.h"
#include "client/framework/panels/SidePanelBars.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

TEST(SidePanelBarsTest, BarsStandLevelWithTheVisiblePanels)
{
    const TPanelSpan filters{0, 71, true};
    const TPanelSpan result{76, 206, true};
    const TPanelSpan search{287, 71, true};
    const TSideBars all = SideBarsOf(filters, result, search, 358);
    // Each of these bars is one pixel in from both ends of its panel: 71 high gives 69, starting
    // at 1.
    EXPECT_EQ(all.filter, (TBarSpan{1, 69}));
    EXPECT_EQ(all.result, (TBarSpan{77, 204}));
    // The search bar begins below the result frame, not at its own panel's top of 287: 76 + 206 =
    // 282, so it starts at 283, and 358 - 282 leaves 76.
    EXPECT_EQ(all.search, (TBarSpan{283, 76}));

    // A hidden panel and one that was never set come to the same: no bar.
    const TSideBars hiddenFilters = SideBarsOf(TPanelSpan{0, 71, false}, result, std::nullopt, 358);
    EXPECT_FALSE(hiddenFilters.filter.has_value());
    EXPECT_TRUE(hiddenFilters.result.has_value());
    EXPECT_FALSE(hiddenFilters.search.has_value());

    const TSideBars noFrame = SideBarsOf(filters, std::nullopt, search, 358);
    EXPECT_FALSE(noFrame.filter.has_value() || noFrame.result.has_value() || noFrame.search.has_value());
}

TEST(SidePanelBarsTest, TheResultBarCarriesASquareEvery32Pixels)
{
    // The heights stand on both sides of a limit: at 32 the first square would need 24 < 24, at 33
    // it has 24 < 25; at 65 the second has 56 < 57.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {32, {}}, {33, {24}}, {60, {24}}, {65, {24, 56}}, {204, {24, 56, 88, 120, 152, 184}},
    };
    for (const auto& [height, tops] : cases) {
        SCOPED_TRACE(height);
        EXPECT_EQ(ResultBarSquares(height), tops);
    }
}

TEST(ListSidePanelTest, DrawsItsBarsBesideThePanels)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    // Without margins the strip and the column both start at the window's top, so a label's y() is
    // also a position on the strip.
    row->setContentsMargins(0, 0, 0, 0);
    auto* side = new TListSidePanel;
    auto* column = new QVBoxLayout;
    auto* filters = new QLabel(QStringLiteral("Filtry"));
    filters->setFixedHeight(60);
    auto* result = new QLabel(QStringLiteral("Lista"));
    auto* search = new QLabel(QStringLiteral("Szukaj"));
    search->setFixedHeight(40);
    column->addWidget(filters);
    column->addWidget(result, 1);
    column->addWidget(search);
    row->addWidget(side);
    row->addLayout(column, 1);
    side->FilterPanel = filters;
    side->ResultFrame = result;
    side->SearchPanel = search;
    window.resize(300, 360);
    window.show();
    side->UpdateBars();
    const QImage picture = side->grab().toImage();
    // For a width of 26 this is 13; middle - 8 is then column 5, left of the squares, which cover
    // 8 to 15.
    const int middle = side->width() / 2;
    // Silver bars, a white square 24 pixels into the result bar, the button face between the bars.
    EXPECT_EQ(picture.pixelColor(middle - 8, filters->y() + 5), QColor(Qt::lightGray));
    // One pixel of inset, 24 down to the square and 4 to its middle.
    EXPECT_EQ(picture.pixelColor(middle, result->y() + 1 + 24 + 4), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(middle - 8, search->y() + 10), QColor(Qt::lightGray));
    ASSERT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ListSidePanel")));
}

} // namespace
