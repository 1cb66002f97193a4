// The panels of a declared list window: a panel above the list and one left of it, beside the list
// under a splitter; the left one shows in the advanced view only. The side panel's strip stands left
// of the filters, the list and the search, and shows in the simple view only. A button that holds
// its menu opens it in the menu's own loop, and Insert in the list opens it while the button is
// enabled.
#include "client/objectwindows/lists/DeclaredListWindow.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/framework/panels/ListSidePanel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/DictionaryListViews.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Velmocommons;
using namespace Velmocommons::ListCommands;

constexpr std::uint32_t NameColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr std::uint32_t NipColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "nip">();

constexpr TListFilter PanelsListFilters[] = {
    {TListFilterKind::Text, "NameFilter", NameColumn, 2},
    {TListFilterKind::Text, "NipFilter", NipColumn, 1},
};
constexpr TCommand PanelsListCommands[] = {
    Panel("SidePanel", "Left"),
    Put("NipFilter", "SidePanel"),
    Panel("FiltersPanel", "Top"),
    Put("NameFilter", "FiltersPanel"),
};
constexpr TListWindowSpec PanelsListSpec{
    .Name = "CustomersListWnd",
    .Section = "CUSTOMERSLISTWND",
    .View = Protocol::ListViews::Customers,
    .Filters = PanelsListFilters,
    .Commands = PanelsListCommands,
};

constexpr TListFilter StripListFilters[] = {
    {TListFilterKind::Text, "NameFilter", NameColumn, 2},
    {TListFilterKind::Search, "SearchPanel"},
};
constexpr TCommand StripListCommands[] = {
    Panel("FiltersPanel", "Top"),
    Put("NameFilter", "FiltersPanel"),
    Panel("Panel1", "Bottom"),
    Put("SearchPanel", "Panel1"),
};
constexpr TListWindowSpec StripListSpec{
    .Name = "CustomersListWnd",
    .Section = "CUSTOMERSLISTWND",
    .View = Protocol::ListViews::Customers,
    .Filters = StripListFilters,
    .Commands = StripListCommands,
    .SidePanel = true,
};

constexpr auto HeldMenuListCommands = Table(
    OwnAction("ANewOne"),
    MenuOf("PopupMenu", {"AOpen", "ADelete"}),
    MenuOf("PopupNew", {"ANewOne"}),
    Panel("Panel1", "Bottom"),
    ButtonMenu("BNew", "Panel1", "PopupNew"),
    MenuButton("BMenu", "Panel1", "PopupMenu")
);
constexpr TListWindowSpec HeldMenuListSpec{
    .Name = "CustomersListWnd",
    .Section = "CUSTOMERSLISTWND",
    .View = Protocol::ListViews::Customers,
    .Filters = {},
    .Commands = HeldMenuListCommands,
    .InsertShows = "BNew",
};

class TPanelsListWindow : public TDeclaredListWindow
{
public:
    TPanelsListWindow(Clientcommons::TServerConnection& connection, const TListWindowSpec& spec = PanelsListSpec)
        : TDeclaredListWindow(spec, connection, nullptr)
    {
        Build();
    }
};

TEST(DeclaredListWindowPanels, ALeftPanelStandsBesideTheListAndShowsInTheAdvancedViewOnly)
{
    GuiTest::UseClientLanguages(0);
    ClientTest::TRecordingServerConnection connection;
    TPanelsListWindow window(connection);
    window.resize(800, 400);
    window.show();
    QWidget& side = GuiTest::Child<QWidget>(window, "SidePanel");
    auto& splitter = GuiTest::Child<QSplitter>(window, "Splitter");
    ASSERT_EQ(splitter.count(), 2);
    EXPECT_EQ(splitter.widget(0), &side);
    EXPECT_EQ(splitter.widget(1), &window.Frame());
    EXPECT_FALSE(side.isVisible()) << "hidden until the advanced view shows it";
    EXPECT_TRUE(GuiTest::Child<QWidget>(window, "FiltersPanel").isVisible());

    window.ApplyXDIMode(1);
    EXPECT_TRUE(side.isVisible());
    window.ApplyXDIMode(0);
    EXPECT_FALSE(side.isVisible());
}

TEST(DeclaredListWindowPanels, TheSidePanelStripStandsLeftOfTheListsPartsInTheSimpleViewOnly)
{
    GuiTest::UseClientLanguages(0);
    ClientTest::TRecordingServerConnection connection;
    TPanelsListWindow window(connection, StripListSpec);
    window.resize(800, 400);
    window.show();
    auto& strip = GuiTest::Child<TListSidePanel>(window, "SidePanelFrame");
    QWidget& filters = GuiTest::Child<QWidget>(window, "FiltersPanel");
    EXPECT_EQ(strip.FilterPanel, &filters);
    EXPECT_EQ(strip.ResultFrame, &window.Frame());
    EXPECT_EQ(strip.SearchPanel, &GuiTest::Child<QWidget>(window, "SearchPanel"));
    EXPECT_EQ(strip.focusPolicy(), Qt::NoFocus);
    EXPECT_LT(strip.geometry().right(), filters.geometry().left());
    EXPECT_LT(strip.geometry().right(), window.Frame().mapTo(&window, QPoint(0, 0)).x());

    window.ApplyXDIMode(0);
    EXPECT_TRUE(strip.isVisible());
    window.ApplyXDIMode(1);
    EXPECT_FALSE(strip.isVisible());
}

TEST(DeclaredListWindowPanels, AListWithoutTheStripHasNone)
{
    GuiTest::UseClientLanguages(0);
    ClientTest::TRecordingServerConnection connection;
    TPanelsListWindow window(connection);
    EXPECT_EQ(window.findChild<TListSidePanel*>(), nullptr);
    EXPECT_EQ(window.SidePanel, nullptr);
}

// The menu shown by a key press, looked at and closed from inside its own loop; "" when none
// opened.
QString MenuShownBy(const std::function<void()>& press)
{
    QString shown;
    QTimer::singleShot(0, [&shown] {
        if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000)) {
            QWidget* menu = QApplication::activePopupWidget();
            shown = menu->objectName();
            menu->close();
        }
    });
    press();
    QCoreApplication::processEvents();
    return shown;
}

TEST(DeclaredListWindowPanels, AButtonHoldsItsMenuAndInsertOpensItWhileTheButtonIsEnabled)
{
    GuiTest::UseClientLanguages(0);
    ClientTest::TRecordingServerConnection connection;
    TPanelsListWindow window(connection, HeldMenuListSpec);
    window.resize(800, 400);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    auto& held = GuiTest::Child<QPushButton>(window, "BNew");
    ASSERT_NE(held.menu(), nullptr);
    EXPECT_EQ(held.menu(), window.MenuNamed("PopupNew"));
    EXPECT_EQ(GuiTest::Child<QPushButton>(window, "BMenu").menu(), nullptr) << "a menu button only shows its menu";

    QTableView& rows = window.Frame().List();
    rows.setFocus();
    EXPECT_EQ(MenuShownBy([&rows] { QTest::keyClick(&rows, Qt::Key_Insert); }), QStringLiteral("PopupNew"));
    EXPECT_EQ(MenuShownBy([&rows] { QTest::keyClick(&rows, Qt::Key_N, Qt::ControlModifier); }),
              QStringLiteral("PopupNew"));
    held.setEnabled(false);
    EXPECT_EQ(MenuShownBy([&rows] { QTest::keyClick(&rows, Qt::Key_Insert); }), QString());
}

} // namespace
