// The orders list against a real kvserver on 127.0.0.1: an order due the day after tomorrow, an
// offer of the same date, an order without a date and a draft are listed with their items' progress as
// words, the caption names all and the shown ones, the widths follow the object history; with the
// highlighting on and three days only the due order is red, and not while selected; the
// "Completion" dialog turns it off and saves the user's settings; a VAT number typed with dashes
// filters by its digits; Clone is enabled for one selected row only and its copy, saved from the
// order window, joins the list selected; New opens an offer there.
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/warehouse/lists/OrdersListCompletionsWnd.h"
#include "client/warehouse/lists/OrdersListWnd.h"
#include "client/warehouse/orders/OrderWnd.h"
#include "client/warehouse/rules/InventoryListRules.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/OrderListViews.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace Clientwarehouse;
using Gxdataspace::TOrder;

// The id is worked out from the name at compile time, so the name must match the field the list's
// records carry; with no such field ProgressText gives "(none)".
constexpr std::uint32_t ProgressColumn = Fieldnames::ComputedFieldId<"order_progress">();

// Each test starts with four orders stored on its own server and a list that has already queried
// them. The windows are chained: the list takes the editor, and the editor takes the pick window,
// so Clone and New in the list open the very editor object the tests inspect.
class OrdersListWndOverKvserver : public testing::Test
{
protected:
    // Runs once, before the first fixture object is made, so the data model is registered by the
    // time Store builds an order.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test reaches the list
        // while it is still null; the server's output goes into the failure message.
        ASSERT_TRUE(server.Ready()) << server.Output();
        // The tests compare Polish texts such as "oczekuje", so the language is set before the
        // list is built.
        GuiTest::UseClientLanguages(0);
        settings.SeqNoMode = 2;
        settings.HilightOverdueCompletions = true;
        // With three days, an order due at today + 2 falls inside the highlighted span. The dialog
        // test also expects to find this 3 in its spin box.
        settings.CompletionOverdue = 3;
        // Dropping the time of day keeps the stored completion dates on whole days.
        const double today = std::floor(Velmocommons::Now());
        // The orders differ so that the red rule can be checked one condition at a time: the offer
        // shares this date but has status 4, the third shares status 8 but has no date, and the
        // draft is due even sooner with status 1. This VAT number belongs to this order alone,
        // which the filter test relies on.
        dueId = Store("ZAM/1/2026", 8, today + 2, "Pracownia „Źdźbło” s.c.", "5260250274");
        offerId = Store("ZAM/2/2026", 4, today + 2, "Łódzka Spółdzielnia", "7740001454");
        undatedId = Store("ZAM/3/2026", 8, 0, "Żuraw i syn", "1234563218");
        draftId = Store("ZAM/4/2026", 1, today + 1, "Żuraw i syn", "1234563218");
        ASSERT_GT(draftId, 0u);
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        editor = std::make_unique<TOrderWnd>(server.recorder, settings, *pick, nullptr);
        // The callback stands in for saving: it only counts the calls and reports success, so the
        // tests can tell a confirmed dialog from a cancelled one.
        list = std::make_unique<TOrdersListWnd>(server.recorder, settings, *editor, [this](std::string&) {
            ++settingsSaved;
            return true;
        });
        list->resize(1300, 480);
        list->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*list));
        // The query runs after the orders are stored, and the tests read the record count without
        // waiting, so the rows must be in place once RunQuery returns.
        list->PrepareQuery();
        list->RunQuery();
    }

    // Stores an order without items, which is why its progress reads "oczekuje". A completion of 0
    // stands for no date, and the returned id is the key by which the tests find the row.
    std::uint32_t Store(const char* number, std::uint32_t status, double completion, const char* purchaser,
                        const char* nip)
    {
        TOrder order;
        order.Header<"serial_no">().SetValue(number);
        order.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        order.GetOrderData()->Prop<"status">().SetValue(status);
        order.GetOrderData()->Prop<"completion_date">().SetValue(completion);
        order.GetRecipient()->Prop<"name">().SetValue(purchaser);
        order.GetRecipient()->Prop<"nip">().SetValue(nip);
        return order.SaveToServer();
    }
    // Searches the rows anew on each call, so the helpers see the list as it is at that moment;
    // null means that no row has the id.
    const Datacore::TSelectRecord* RecordOf(std::uint32_t id) const
    {
        for (int row = 0; row < list->Frame().GetRecordCount(); ++row) {
            const Datacore::TSelectRecord* record = list->Frame().GetVisibleRecord(row);
            if (list->Frame().KeyOf(*record) == id)
                return record;
        }
        return nullptr;
    }
    // An id without a row counts as not red, so the negative checks in the first test mean
    // something only after its record count of 4 is asserted.
    bool IsRed(std::uint32_t id, bool selected = false) const
    {
        const Datacore::TSelectRecord* record = RecordOf(id);
        return record != nullptr && list->IsRed(*record, selected);
    }
    std::string ProgressText(std::uint32_t id) const
    {
        // The field lookup is made on a non-const record, while RecordOf hands out a const one;
        // the record is only read here.
        auto* record = const_cast<Datacore::TSelectRecord*>(RecordOf(id));
        const Datacore::TSelectField* field = record == nullptr ? nullptr : record->FindFieldBySymbol(ProgressColumn);
        return field == nullptr ? "(none)" : field->GetText();
    }
    // The result of findChild is dereferenced unchecked, so the name must be the object name of an
    // existing action of the list.
    QAction& Action(const char* name) const { return *list->findChild<QAction*>(QString::fromLatin1(name)); }
    int ShownRows() const { return list->Frame().List().model()->rowCount(); }

    // Declared before productEditor, whose initialiser uses the recorder, and so destroyed after
    // all the windows that were given it.
    ClientTest::TLoggedInKvServer server;
    // The list works on this object itself: after the dialog is confirmed the test reads the
    // changed flag here.
    Clientsettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::uint32_t dueId = 0;
    std::uint32_t offerId = 0;
    std::uint32_t undatedId = 0;
    std::uint32_t draftId = 0;
    int settingsSaved = 0;
    // Members are destroyed in reverse order, so the list goes before the editor it was given, and
    // the editor before the pick window.
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TOrderWnd> editor;
    std::unique_ptr<TOrdersListWnd> list;
};

TEST_F(OrdersListWndOverKvserver, ListsTheOrdersWithTheirProgressAndTheDueOneInRed)
{
    ASSERT_EQ(list->Frame().GetRecordCount(), 4);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Zapisane zamówienia (łącznie: 4 / widocznych: 4)"));
    const std::optional<Clientcommons::TSessionUser> user = server.recorder.User();
    // The expected widths depend on the logged-in user's history setting; without a user they are
    // taken as if it were off.
    EXPECT_EQ(list->Frame().ColumnLayout,
              ScaledViewWidths(Protocol::OrderListViews::Orders, user.has_value() && user->ProvideObjectsHistory));
    // No order has items yet: all await.
    EXPECT_EQ(ProgressText(dueId), "oczekuje");
    EXPECT_TRUE(IsRed(dueId));
    // The same record loses its red while selected, so only the selected argument makes the
    // difference.
    EXPECT_FALSE(IsRed(dueId, true));
    EXPECT_FALSE(IsRed(offerId));
    EXPECT_FALSE(IsRed(undatedId));
    EXPECT_FALSE(IsRed(draftId));
    EXPECT_TRUE(GuiTest::SaveScreenshots(*list, QStringLiteral("OrdersListWnd")));
}

TEST_F(OrdersListWndOverKvserver, TheCompletionDialogTurnsTheHighlightingOffAndSavesTheSettings)
{
    // The answer is queued before the click because the click opens a modal dialog, and the lambda
    // has to close it. A failed ASSERT inside returns from the lambda only, hence the
    // AllModalsAnswered check afterwards.
    GuiTest::AnswerModals({[this](QWidget& modal) {
        ASSERT_EQ(&modal, &list->CompletionsWnd());
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        TOrdersListCompletionsWnd& dialog = list->CompletionsWnd();
        EXPECT_TRUE(dialog.CBHighlightOverdue->isChecked());
        EXPECT_EQ(dialog.EOverdue->value(), 3);
        EXPECT_TRUE(dialog.EOverdue->isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("OrdersListCompletionsWnd")));
        // Space toggles the box, which was just seen checked, so one press turns the highlighting
        // off and disables the number of days.
        QTest::keyClick(dialog.CBHighlightOverdue, Qt::Key_Space);
        EXPECT_FALSE(dialog.EOverdue->isEnabled());
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
    }});
    QTest::mouseClick(&GuiTest::Child<QPushButton>(*list, "BCompletions"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(settings.HilightOverdueCompletions);
    EXPECT_EQ(settingsSaved, 1);
    EXPECT_FALSE(IsRed(dueId));

    // Cancel stores nothing and saves nothing.
    GuiTest::AnswerModals({[](QWidget& modal) {
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BCancel"), Qt::LeftButton);
    }});
    QTest::mouseClick(&GuiTest::Child<QPushButton>(*list, "BCompletions"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // Still 1 from the confirmed round above: cancelling did not reach the callback.
    EXPECT_EQ(settingsSaved, 1);
}

TEST_F(OrdersListWndOverKvserver, AVatNumberTypedWithDashesFiltersByItsDigits)
{
    QLineEdit* edit = list->TextFilter("VatNumberFilter")->ValueEdit();
    edit->setFocus();
    // The stored number is 5260250274, so these dashes must be ignored for the row to match; the
    // other three orders have different numbers, which leaves one row.
    GuiTest::TypeText(edit, QStringLiteral("526-025-02-74"));
    // Waits with the event loop running, as the filter need not have taken effect when the typing
    // ends.
    EXPECT_TRUE(QTest::qWaitFor([this] { return ShownRows() == 1; }));
    edit->clear();
    EXPECT_TRUE(QTest::qWaitFor([this] { return ShownRows() == 4; }));
}

TEST_F(OrdersListWndOverKvserver, ACloneSavedFromTheOrderWindowJoinsTheListSelected)
{
    list->Frame().List().selectAll();
    // Called by hand so that the action's state is brought up to date with the selection before it
    // is checked.
    list->UpdateActions();
    EXPECT_FALSE(Action("AClone").isEnabled());
    list->Frame().SelectByKey(draftId);
    list->UpdateActions();
    ASSERT_TRUE(Action("AClone").isEnabled());

    std::uint32_t cloneId = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, editor.get());
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        TOrder* clone = editor->Order();
        ASSERT_NE(clone, nullptr);
        // Id 0 marks a document not yet saved, so the window holds a copy and not the draft
        // itself.
        EXPECT_EQ(clone->GetId(), 0u);
        EXPECT_EQ(clone->GetOrderData()->Prop<"status">().GetValue(), 1u);
        EXPECT_EQ(clone->GetRecipient()->Prop<"name">().GetValue(), "Żuraw i syn");
        QTest::mouseClick(&GuiTest::Child<QPushButton>(GuiTest::Child<QWidget>(modal, "ActionPanel"), "BSave"),
                          Qt::LeftButton);
        // The fixture owns the editor, so its id can be read after the click on Save; cloneId
        // stays 0 if the answer stops earlier, and the check after the trigger catches that.
        cloneId = editor->FObjectId;
    }});
    Action("AClone").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_GT(cloneId, 0u);
    EXPECT_EQ(list->Frame().GetRecordCount(), 5);
    // The selection has moved from the draft that was cloned to the new row, the fifth after the
    // four from SetUp.
    EXPECT_EQ(list->Frame().SelectedKeys(), std::vector<std::int64_t>{cloneId});
}

TEST_F(OrdersListWndOverKvserver, NewOpensTheOrderWindowOnADocumentOfTheStatus)
{
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, editor.get());
        ASSERT_NE(editor->Order(), nullptr);
        EXPECT_EQ(editor->Order()->GetId(), 0u);
        EXPECT_EQ(editor->Order()->GetOrderData()->Prop<"status">().GetValue(), 4u);
        // Closes the window without saving, so the list must still have its four records.
        editor->reject();
    }});
    Action("AAddNewOffer").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(list->Frame().GetRecordCount(), 4);
}

} // namespace
