// A command table built of single rows and the rows of menus and panels keeps the layout order; a
// "-" is a separator in a menu, a stretch in a panel.
#include "client/objectwindows/lists/ListCommands.h"

#include <gtest/gtest.h>

#include <string_view>

namespace ListCommandsTest {

using namespace Velmocommons;
using namespace Velmocommons::ListCommands;

constexpr auto Commands = Table(OwnAction("ANew"), MenuOf("PopupMenu", {"AOpen", "-", "ADelete"}),
                                PanelOf("FiltersPanel", "Top", {"NameFilter", "-"}),
                                Panel("Panel1", "Bottom"), MenuOf("PopupNew", {"ANew"}),
                                OwnActions({"AClone", "ACorrect"}));

struct TExpectedRow
{
    TCommandKind Kind;
    std::string_view Name;
    std::string_view Parent;
    std::string_view Target;
};

TEST(ListCommands, ATableKeepsItsRowsAndItsMenusItemsInLayoutOrder)
{
    const TExpectedRow expected[] = {
        {TCommandKind::Action, "ANew", "", ""},
        {TCommandKind::Menu, "PopupMenu", "", ""},
        {TCommandKind::Place, "AOpen", "PopupMenu", "AOpen"},
        {TCommandKind::Separator, "", "PopupMenu", ""},
        {TCommandKind::Place, "ADelete", "PopupMenu", "ADelete"},
        {TCommandKind::ToolBar, "FiltersPanel", "Top", ""},
        {TCommandKind::Place, "NameFilter", "FiltersPanel", "NameFilter"},
        {TCommandKind::Separator, "", "FiltersPanel", ""},
        {TCommandKind::ToolBar, "Panel1", "Bottom", ""},
        {TCommandKind::Menu, "PopupNew", "", ""},
        {TCommandKind::Place, "ANew", "PopupNew", "ANew"},
        {TCommandKind::Action, "AClone", "", ""},
        {TCommandKind::Action, "ACorrect", "", ""},
    };
    ASSERT_EQ(Commands.size(), std::size(expected));
    for (std::size_t i = 0; i < Commands.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Commands[i].Kind, expected[i].Kind);
        EXPECT_EQ(Commands[i].Name, expected[i].Name);
        EXPECT_EQ(Commands[i].Parent, expected[i].Parent);
        EXPECT_EQ(Commands[i].Target, expected[i].Target);
    }
}

} // namespace ListCommandsTest
