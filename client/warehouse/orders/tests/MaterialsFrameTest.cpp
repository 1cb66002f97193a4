// The materials frame offscreen over an order's materials: "Add item" gives a row of the frame's
// kind handed over by the customer, "Sort" orders the tab's rows by name and Up moves the selected
// row, each pressed by its button.
#include "client/warehouse/orders/MaterialsFrame.h"

#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/warehouse/rules/OrderControls.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/Material.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/products/Product.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace MaterialsFrameTest {
namespace {

using Clientwarehouse::TMaterialsFrame;

// Each test gets a new fixture object, so rows added or reordered in one test don't reach the
// next.
class MaterialsFrame : public testing::Test
{
protected:
    // Runs once, before the first fixture object and its order data are constructed.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        // Added out of name order, so that sorting has to change the rows.
        for (const char* name : {"Wiertarka", "Drewno dębowe", "Szlifierka"})
            AddMaterial(name);
        // The same kind as AddMaterial gives each material, so that all three belong to this
        // frame's tab.
        frame.SetKind(Clientwarehouse::RawMaterial);
        frame.SetObjectList(data.GetMaterials());
        frame.RefreshItems();
        frame.show();
    }

    void AddMaterial(const char* name)
    {
        // The cast is unchecked: it relies on the materials list creating TMaterial objects.
        auto& material = *static_cast<Gxdataspace::TMaterial*>(data.GetMaterials()->AddNew());
        material.Prop<"type">().SetValue(Clientwarehouse::RawMaterial);
        material.GetProduct()->Prop<"name">().SetValue(name);
    }
    void Press(const char* button)
    {
        QTest::mouseClick(&GuiTest::Child<QPushButton>(frame, button), Qt::LeftButton);
    }
    std::vector<QString> ShownNames()
    {
        // Reads the names from the list view and not from the data, so the tests compare the order
        // the user sees.
        std::vector<QString> names;
        for (int row = 0; row < frame.GetItemCount(); ++row)
            names.push_back(
                frame.ListView().Items().GetItems(row).GetValues(TMaterialsFrame::NameCol).toString());
        return names;
    }

    // Declared before the frame, which works on this object's materials list, and so destroyed
    // after it.
    Gxdataspace::TOrderData data;
    TMaterialsFrame frame;
};

TEST_F(MaterialsFrame, AddGivesARowOfTheFramesKindHandedOverByTheCustomer)
{
    Press("BAddMaterial");
    // Three rows from SetUp and the new one. ASSERT ends the test here on a wrong count, before
    // index 3 is read.
    ASSERT_EQ(frame.GetItemCount(), 4);
    const auto& added = dynamic_cast<const Gxdataspace::TMaterial&>(*data.GetMaterials()->GetItem(3));
    EXPECT_EQ(added.Prop<"type">().GetValue(), Clientwarehouse::RawMaterial);
    EXPECT_EQ(added.Prop<"owner">().GetValue(), 2u);
}

TEST_F(MaterialsFrame, SortOrdersTheRowsByNameAndUpMovesTheSelectedOne)
{
    Press("BSort");
    EXPECT_EQ(ShownNames(),
              (std::vector<QString>{QStringLiteral("Drewno dębowe"), QStringLiteral("Szlifierka"),
                                    QStringLiteral("Wiertarka")}));
    // Row 2 is the last after sorting, "Wiertarka". Up swaps it with "Szlifierka" in row 1, which
    // gives an order unlike both the sorted one and the one in SetUp, so a button without effect
    // fails the test.
    frame.ListView().Items().Select(frame.ListView().Items().GetItems(2), TMaterialsFrame::NameCol);
    Press("BUp");
    EXPECT_EQ(ShownNames(),
              (std::vector<QString>{QStringLiteral("Drewno dębowe"), QStringLiteral("Wiertarka"),
                                    QStringLiteral("Szlifierka")}));
}

} // namespace
} // namespace MaterialsFrameTest
