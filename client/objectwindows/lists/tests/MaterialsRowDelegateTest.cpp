// The materials lists' row colours, as a rule and as painted in a table.
#include "client/objectwindows/lists/MaterialsRowDelegate.h"

#include <QImage>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using Velmocommons::MaterialsRowColours;
using Velmocommons::TMaterialsRowColours;

// Fixed colours make the expected bytes independent of the platform's style, and the three unequal
// channels of the base show that each is darkened by itself.
QPalette Palette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(200, 100, 50));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::Button, QColor(240, 240, 240));
    return palette;
}

TEST(MaterialsRowColoursTest, TheRowsStateChoosesTheBackground)
{
    struct TCase
    {
        bool enabled;
        bool selected;
        bool current;
        int row;
        TMaterialsRowColours colours;
    };
    // Selection comes before striping, so row 1 takes the plain highlight colour. A disabled row
    // takes the button colour and is still striped: in row 3, 240 * 0.98 = 235.2 is cut to 235.
    // Being the current row leaves the background as it is and adds white as the second colour.
    const TCase cases[] = {
        {true, false, false, 0, {QColor(200, 100, 50), std::nullopt}},
        // 2 % darker, each channel cut to its byte.
        {true, false, false, 1, {QColor(196, 98, 49), std::nullopt}},
        {true, true, false, 1, {QColor(0, 0, 128), std::nullopt}},
        {false, false, false, 2, {QColor(240, 240, 240), std::nullopt}},
        {false, false, true, 3, {QColor(235, 235, 235), QColor(Qt::white)}},
        {true, true, true, 0, {QColor(0, 0, 128), QColor(Qt::white)}},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(MaterialsRowColours(Palette(), test.enabled, test.selected, test.current, test.row), test.colours)
            << test.enabled << test.selected << test.current << test.row;
    }
}

TEST(MaterialsRowDelegateTest, PaintsEveryOtherRowDarker)
{
    QStandardItemModel model(3, 1);
    QTableView view;
    view.setModel(&model);
    view.setPalette(Palette());
    // The view does not own the delegate, so a local one will do as long as it lives while the
    // view paints.
    Velmocommons::TMaterialsRowDelegate delegate;
    view.setItemDelegate(&delegate);
    view.resize(200, 150);
    view.show();
    const QImage image = view.viewport()->grab().toImage();
    const QRect first = view.visualRect(model.index(0, 0));
    const QRect second = view.visualRect(model.index(1, 0));
    // The sampled point lies about five sixths of the way across an empty cell, away from its
    // edges, so only the background is read.
    EXPECT_EQ(image.pixelColor(first.center() + QPoint(first.width() / 3, 0)), QColor(200, 100, 50));
    EXPECT_EQ(image.pixelColor(second.center() + QPoint(second.width() / 3, 0)), QColor(196, 98, 49));
}

} // namespace
