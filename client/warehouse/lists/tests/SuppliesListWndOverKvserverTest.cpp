// The supplies list against a real kvserver on 127.0.0.1: two supplies of this month are listed with
// their progress, the caption names all and the shown ones, the widths follow the object history; a
// VAT number typed with dashes filters by its digits; Clone is enabled for one selected row only
// and its copy, a draft planned today and saved from the supply window, joins the list selected;
// New opens a draft supply there.
#include "WarehouseListFixture.h"
#include "WarehouseListSteps.h"

#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/warehouse/lists/SuppliesListWnd.h"
#include "client/warehouse/rules/InventoryListRules.h"
#include "client/warehouse/supplies/SupplyWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/OrderListViews.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace SuppliesListTest {
namespace {

using namespace Clientwarehouse;
using Gxdataspace::TSupply;

// The id is worked out at compile time from the field's name, so a row can be searched for the
// progress column by number.
constexpr std::uint32_t ProgressColumn = Fieldnames::ComputedFieldId<"supply_progress">();

class SuppliesListWndOverKvserver : public WarehouseListsTest::TWarehouseListTest<TSupplyWnd, TSuppliesListWnd>
{
protected:
    // The order matters: the base set-up makes the editor that the list is built on, and both
    // supplies are stored before ShowList runs the query, because the rows are read there. A fatal
    // failure in a called function ends only that function, so the calls are wrapped to stop the
    // set-up too.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TWarehouseListTest::SetUp());
        firstId = Store("DST/1/2026", "Hurtownia Łąka sp. z o.o.", "5260250274");
        secondId = Store("DST/2/2026", "Żuraw i syn", "1234563218");
        ASSERT_GT(secondId, 0u);
        list = std::make_unique<TSuppliesListWnd>(server.recorder, settings, *editor);
        ASSERT_NO_FATAL_FAILURE(ShowList(1100, 440));
    }

    // Saves a supply straight to the server's store, without any window, and returns the id the
    // tests look its row up by. The issue date is the whole part of Now, so the supply falls on
    // today whatever the hour and stays within the month the list shows.
    static std::uint32_t Store(const char* number, const char* supplier, const char* nip)
    {
        TSupply supply;
        supply.Header<"serial_no">().SetValue(number);
        supply.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        supply.GetRecipient()->Prop<"name">().SetValue(supplier);
        supply.GetRecipient()->Prop<"nip">().SetValue(nip);
        return ConnectionTest::Seed().Save(supply);
    }
    std::string ProgressText(std::uint32_t id) const { return FieldText(id, ProgressColumn); }

    std::uint32_t firstId = 0;
    std::uint32_t secondId = 0;
};

TEST_F(SuppliesListWndOverKvserver, ListsTheSuppliesWithTheirProgress)
{
    ASSERT_EQ(list->Frame().GetRecordCount(), 2);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Zapisane dostawy (łącznie: 2 / widocznych: 2)"));
    const std::optional<Clientcommons::TSessionUser> user = server.recorder.User();
    // The expected widths depend on whether the logged-in user may see the object history; having
    // no user counts as not having that right.
    EXPECT_EQ(list->Frame().ColumnLayout,
              ScaledViewWidths(Protocol::OrderListViews::Supplies, user.has_value() && user->ProvideObjectsHistory));
    // Nothing ordered yet: nothing received.
    EXPECT_EQ(ProgressText(firstId), ProgressText(secondId));
    // Two missing fields would also compare equal, as FieldText gives "(none)" for both, so this
    // line shows that the column really is there.
    EXPECT_NE(ProgressText(firstId), "(none)");
    EXPECT_TRUE(GuiTest::SaveScreenshots(*list, QStringLiteral("SuppliesListWnd")));
}

TEST_F(SuppliesListWndOverKvserver, AVatNumberTypedWithDashesFiltersByItsDigits)
{
    // The digits typed by the helper are the first supply's VAT number, 5260250274, so one of the
    // two rows stays; the 2 is the row count expected once the filter is cleared.
    WarehouseListsTest::ExpectVatNumberWithDashesFilters(*list, 2);
}

TEST_F(SuppliesListWndOverKvserver, ACloneSavedFromTheSupplyWindowJoinsTheListSelected)
{
    // Besides checking the action, this leaves the second supply's row alone selected, and that is
    // the row the trigger below clones.
    ASSERT_NO_FATAL_FAILURE(WarehouseListsTest::ExpectCloneForOneRowOnly(*list, Action("AClone"), secondId));

    std::uint32_t cloneId = 0;
    // The answer is set up before the trigger, because the trigger is what opens the window. A
    // failed assertion inside returns from the lambda only; cloneId then stays 0 and the check
    // after the trigger stops the test.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, editor.get());
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        TSupply* clone = editor->Supply();
        ASSERT_NE(clone, nullptr);
        // Id 0 marks a supply not stored yet; the clone gets its own id only from the save below.
        EXPECT_EQ(clone->GetId(), 0u);
        EXPECT_EQ(clone->GetSupplyData()->Prop<"status">().GetValue(), 1u);
        EXPECT_EQ(clone->GetSupplyData()->Prop<"planned_delivery">().GetValue(), std::floor(Velmocommons::Now()));
        EXPECT_EQ(clone->GetRecipient()->Prop<"name">().GetValue(), "Żuraw i syn");
        // The click is delivered before mouseClick returns, so the id can be read from the editor
        // right after it.
        QTest::mouseClick(&GuiTest::Child<QPushButton>(GuiTest::Child<QWidget>(modal, "ActionPanel"), "BSave"),
                          Qt::LeftButton);
        cloneId = editor->FObjectId;
    }});
    Action("AClone").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_GT(cloneId, 0u);
    EXPECT_EQ(list->Frame().GetRecordCount(), 3);
    EXPECT_EQ(list->Frame().SelectedKeys(), std::vector<std::int64_t>{cloneId});
}

TEST_F(SuppliesListWndOverKvserver, NewOpensTheSupplyWindowOnADraft)
{
    // Rejecting the window drops the draft, so the list must still hold the two seeded supplies
    // afterwards.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, editor.get());
        ASSERT_NE(editor->Supply(), nullptr);
        EXPECT_EQ(editor->Supply()->GetId(), 0u);
        EXPECT_EQ(editor->Supply()->GetSupplyData()->Prop<"status">().GetValue(), 1u);
        EXPECT_EQ(modal.windowTitle(), QStringLiteral("Dostawa"));
        editor->reject();
    }});
    Action("ANew").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(list->Frame().GetRecordCount(), 2);
}

} // namespace
} // namespace SuppliesListTest
