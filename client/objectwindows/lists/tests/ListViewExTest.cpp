// The extended list view: every row takes the item height the owner sets, 0 gives back the
// style's height, and owner-drawn rows of two lines fill their 36 pixels.
#include "client/objectwindows/lists/ListViewEx.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Velmocommons::TListViewEx;

// Draws a row's text on two lines: the name above, the note below.
class TTwoLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Splits the cell at half its height, with a margin of 4 pixels at the sides and 1 at the
    // outer edge. In a row of 36 pixels the name gets pixels 1 to 17 and the note 18 to 34, so
    // each has a strip 17 pixels high.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        // The view paints its other cells with the same painter, so the pens set here must not
        // outlive this call.
        painter->save();
        painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
        const QRect top = option.rect.adjusted(4, 1, -4, -option.rect.height() / 2);
        const QRect bottom = option.rect.adjusted(4, option.rect.height() / 2, -4, -1);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(top, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        // The grey of the note would be hard to read on the highlight, so a selected row draws
        // both lines in the highlighted text colour.
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::darkGray));
        painter->drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::ToolTipRole).toString());
        painter->restore();
    }
};

struct THeightCase
{
    int itemHeight;
    // What ItemHeight() returns afterwards; a negative height is kept as 0.
    int kept;
    // -1: the style's row height.
    int rowHeight;
};

TEST(ListViewExTest, EveryRowTakesTheItemHeightAndZeroGivesTheStylesBack)
{
    QStandardItemModel model(3, 1);
    TListViewEx view;
    view.setModel(&model);
    // Read before any height is set, because SetItemHeight may change what the header reports.
    const int styleHeight = view.verticalHeader()->defaultSectionSize();
    EXPECT_EQ(view.ItemHeight(), 0);
    // The cases run in order on one view, so each starts from the height the last one left. That
    // is how 0 is shown to undo both 12 and 50, and -5 to act as 0 does.
    const std::vector<THeightCase> cases = {
        {36, 36, 36}, {12, 12, 12}, {0, 0, -1}, {-5, 0, -1}, {50, 50, 50}, {0, 0, -1},
    };
    for (const THeightCase& c : cases) {
        view.SetItemHeight(c.itemHeight);
        EXPECT_EQ(view.ItemHeight(), c.kept) << c.itemHeight;
        const int expected = c.rowHeight < 0 ? styleHeight : c.rowHeight;
        for (int row = 0; row < model.rowCount(); ++row) {
            EXPECT_EQ(view.rowHeight(row), expected) << c.itemHeight << " row " << row;
        }
        // Rows added later take it too.
        model.appendRow(new QStandardItem(QStringLiteral("później")));
        // The model grows by one row in each case, from 3 rows to 9, so the later cases also
        // resize rows that were added under an earlier height.
        EXPECT_EQ(view.rowHeight(model.rowCount() - 1), expected) << c.itemHeight;
    }
}

TEST(ListViewExTest, OwnerDrawnRowsOfTwoLinesFillTheirHeight)
{
    GuiTest::UseClientLanguages(0);
    QStandardItemModel model;
    const std::pair<const char*, const char*> rows[] = {
        {"JPK_V7M (3) – marzec 2024", "Wysłany, UPO odebrane"},
        {"JPK_FA (4) – kwiecień 2024", "Błąd schematu: pole P_15 w wierszu 12"},
        {"JPK_MAG (2) – maj 2024", "Oczekuje na wysłanie"},
    };
    for (const auto& [name, note] : rows) {
        auto* item = new QStandardItem(QString::fromUtf8(name));
        item->setToolTip(QString::fromUtf8(note));
        model.appendRow(item);
    }
    TListViewEx view;
    view.setModel(&model);
    // A view does not take ownership of its delegate; the parent given here is what frees it.
    view.setItemDelegate(new TTwoLineDelegate(&view));
    view.SetItemHeight(36);
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.horizontalHeader()->setStretchLastSection(true);
    view.resize(360, 140);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // One row is selected so that the screenshot shows the highlight colours beside the plain
    // ones.
    view.selectRow(1);
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_EQ(view.rowHeight(row), 36) << row;
        // The rows follow each other without gaps, at 0, 36 and 72 pixels.
        EXPECT_EQ(view.rowViewportPosition(row), 36 * row) << row;
    }
    ASSERT_TRUE(GuiTest::SaveScreenshots(view, QStringLiteral("ListViewExTwoLineRows")));
}

} // namespace
