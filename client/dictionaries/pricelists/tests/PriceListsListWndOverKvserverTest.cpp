// The price lists list against a real kvserver on 127.0.0.1: it shows the stored price lists with
// their entries' count; Clone is offered for exactly one selected row and opens a copy without its
// name, which typed and saved is listed selected beside its source with the source's entries; a
// cancelled clone leaves the list as it was; the list at 100 % and 200 %.
#include "client/dictionaries/pricelists/PriceListItemsFrame.h"
#include "client/dictionaries/pricelists/PriceListWnd.h"
#include "client/dictionaries/pricelists/PriceListsListWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/Product.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;
using Velmocommons::Currency;

// Each test starts with one stored price list of one entry, and with the list window already shown
// and filled.
class PriceListsListWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        Gxdataspace::TProduct product;
        product.Prop<"name">().SetValue("Młotek");
        product.Prop<"tax_rate">().SetValue(23.0);
        const std::uint32_t productId = ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        Gxdataspace::TPriceList list;
        list.Prop<"name">().SetValue("Hurt");
        Gxdataspace::TPriceListItem& entry = *list.GetItems()->AddNew();
        entry.SetInserted(true);
        entry.Prop<"product">().SetValue(productId);
        // Net 9.50 and gross 11.69, in ten-thousandths: 9.50 × 1.23 = 11.685, rounded to two
        // decimals.
        entry.Prop<"net_price">().SetValue(Currency::FromScaled(95000));
        entry.Prop<"gross_price">().SetValue(Currency::FromScaled(116900));
        sourceId = ConnectionTest::Seed().Save(list, {.dictionaryParam = 0});
        // Created only now, when the server is running and the price list is stored, so the first
        // query already finds it.
        window = std::make_unique<TPriceListsListWnd>(server.recorder, settings, editor);
        window->resize(560, 320);
        window->show();
        // The query is prepared and run by hand, in this order; the tests count on the row being
        // there when SetUp ends.
        window->PrepareQuery();
        window->RunQuery();
    }
    static std::unique_ptr<Gxdataspace::TPriceList> Stored(std::uint32_t id)
    {
        auto list = std::make_unique<Gxdataspace::TPriceList>();
        list->SetId(id);
        ConnectionTest::Seed().Load(*list);
        return list;
    }

    Companysettings::TMySettings settings;
    TProductWnd productEditor{server.connection};
    TPriceListWnd editor{server.connection, productEditor};
    // Holds references to settings and editor. Members are destroyed in reverse order, so its
    // place after them makes the window go first.
    std::unique_ptr<TPriceListsListWnd> window;
    std::uint32_t sourceId = 0;
};

TEST_F(PriceListsListWndOverKvserver, ACloneOpensWithoutItsNameAndIsListedSelectedOnceSaved)
{
    Velmocommons::TSelectResultFrame& frame = window->Frame();
    ASSERT_EQ(frame.GetRecordCount(), 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Cenniki"));
    // Waits until the columns have their final widths, so the screenshots do not catch the list
    // half laid out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.ColumnsFitted(); }));
    EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("PriceListsListWnd")));
    QAction& clone = *window->Action("AClone");
    // Called directly after each change of selection, so the checks do not depend on when the
    // window would update its actions itself.
    window->UpdateActions();
    EXPECT_FALSE(clone.isEnabled()) << "no row selected";
    frame.SelectByKey(sourceId);
    window->UpdateActions();
    ASSERT_TRUE(clone.isEnabled());

    // Start values that no right answer has. The name is expected to be empty, so an empty start
    // would pass even if the answer never ran.
    QString shownName = QStringLiteral("?");
    int shownEntries = -1;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // The clone opens in the very editor given to the window's constructor, not in one of its
        // own; that is why the answer can use the fixture's editor directly.
        ASSERT_EQ(&modal, &editor);
        ASSERT_TRUE(GuiTest::ActivateWindow(editor));
        auto& name = GuiTest::Child<QLineEdit>(editor, "EName");
        shownName = name.text();
        shownEntries = editor.Frame().GetItemCount();
        name.setFocus();
        GuiTest::TypeText(&name, QStringLiteral("Hurt 2"));
        editor.BSave->click();
    }});
    // Returns only after the editor has closed and the list was refreshed, so the values noted in
    // the answer can be compared at once.
    clone.trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shownName, QString());
    EXPECT_EQ(shownEntries, 1);
    ASSERT_EQ(frame.GetRecordCount(), 2);
    const std::vector<std::int64_t> selected = frame.SelectedKeys();
    ASSERT_EQ(selected.size(), 1u);
    // After the refresh the selection must be on the copy; the source's key would mean that the
    // old selection had merely been kept.
    ASSERT_NE(selected.front(), sourceId);
    const auto copy = Stored(static_cast<std::uint32_t>(selected.front()));
    EXPECT_EQ(copy->Prop<"name">().GetValue(), "Hurt 2");
    ASSERT_NE(copy->GetItems()->GetVisibleItem(0), nullptr);
    EXPECT_EQ(copy->GetItems()->GetVisibleItem(0)->Prop<"net_price">().GetValue(), Currency::FromScaled(95000));
    // The source is loaded again as well, to show that its entry was copied and not moved to the
    // new price list.
    EXPECT_EQ(Stored(sourceId)->GetItems()->GetVisibleItem(0)->Prop<"net_price">().GetValue(),
              Currency::FromScaled(95000));
}

TEST_F(PriceListsListWndOverKvserver, ACancelledCloneLeavesTheListAsItWas)
{
    window->Frame().SelectByKey(sourceId);
    window->UpdateActions();
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        editor.BCancel->click();
    }});
    window->Action("AClone")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(window->Frame().GetRecordCount(), 1);
    // A cancelled clone yields id 0, and CloneSelected returns before refreshing, so the row
    // selected at the start is still selected.
    EXPECT_EQ(window->Frame().SelectedKeys(), (std::vector<std::int64_t>{sourceId}));
}

} // namespace
