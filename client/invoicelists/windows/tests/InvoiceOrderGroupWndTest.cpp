// The order group's commands of the invoices list over a real kvserver on 127.0.0.1, with the order
// columns shown: an order of 6 A (23 %) and 5 B (8 %) at 100,00 net (1 278,00 gross) with a 30 %
// down payment FV/1; the four commands are offered for its row only; "Filter group" leaves the
// order's invoices in the list; "New in group" opens the dialog on the down payment of the 894,60
// left, and the final "tylko pozostała kwota" has the order's gross line per rate (738,00 and
// 540,00) and the down payment's taken off (-221,40 and -162,00), its window offering the order data over a chain of the down payment; "Open group"
// lists both invoices under the order's number, its "create new invoice" leads to the dialog, whose
// Cancel makes nothing and lets go of the group's edit locks, so that another user's session can lock
// both invoices; "Open parent order" opens the order by its id.
#include "client/commons/store/ObjectStore.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/invoicelists/windows/tests/InvoicesListFixture.h"
#include "client/sales/groups/InvoiceGroupFrame.h"
#include "client/sales/groups/InvoiceGroupWnd.h"
#include "client/sales/groups/NewGrouppedInvoiceWnd.h"
#include "client/sales/rules/RegularInvoiceControls.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/orders/InvoiceGroup.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/OrderInvoices.h"
#include "testsupport/client/OrderOfTwoRates.h"
#include "testsupport/client/OtherSession.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace InvoiceOrderGroupTest {
namespace {

using Gxdataspace::TRegularInvoice;
using InvoiceListsTest::InvoicesListWndOverKvserver;

struct TInvoiceLine
{
    double rate;
    std::int64_t gross;

    bool operator==(const TInvoiceLine&) const = default;
};

std::int64_t Grosze(std::int64_t grosze)
{
    return grosze * 100;
}

class InvoiceOrderGroupOverKvserver : public InvoicesListWndOverKvserver
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    void SetUp() override
    {
        InvoicesListWndOverKvserver::SetUp();
        settings.ShowOrderTerms = true;
        settings.InvoiceType = 1;
        SaveOrder();
        downPayment = SaveDownPayment();
        ASSERT_GT(downPayment, 0u);
        unrelated = SaveInvoice("FV/9/2026", false);
        list = OpenList();
        ASSERT_NE(list, nullptr);
        list->EditNewInvoice = [this](Gxdataspace::TSaleDocument& invoice, QWidget&) {
            auto& regular = dynamic_cast<TRegularInvoice&>(invoice);
            lines = LinesOf(regular);
            scope = regular.InvoiceData<"scope">().GetValue();
            orderData = Clientsales::RegularInvoiceControlsOf(regular, Clientsales::TRegularInvoiceVariant::Regular)
                            .orderMetricsEnabled;
            chained = regular.GetInvoiceChainItems()->CountNotDeleted();
            return made = SaveInvoice(regular, "FV/2/2026", false);
        };
        list->OpenOrder = [this](std::uint32_t id, QWidget&) {
            openedOrder = id;
            return false;
        };
    }

    void SaveOrder()
    {
        order.Header<"serial_no">().SetValue("ZAM/1/2026");
        order.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        ASSERT_NE(order.GetCalculationModeProperty(), nullptr);
        ClientTest::AddItemsOfTwoRates(order);
        orderId = ConnectionTest::Seed().Save(order);
        ASSERT_GT(orderId, 0u);
        order.SetId(orderId);
        ConnectionTest::Seed().Load(order);
    }
    std::uint32_t SaveDownPayment()
    {
        Gxdataspace::TInvoiceGroup group(order);
        ConnectionTest::Seed().Load(group);
        TRegularInvoice invoice;
        invoice.Header<"document_type">().SetValue(1u);
        Gxdataspace::GroupedInvoiceParams params;
        params.group = &group;
        params.order = &order;
        params.kind = 1;
        params.rowsMode = 1;
        params.amountKind = 2;
        params.scope = 2;
        params.fraction = 0.3;
        if (!Gxdataspace::FillFromInvoices(invoice, params)) {
            ADD_FAILURE() << params.errorText;
            return 0;
        }
        return SaveInvoice(invoice, "FV/1/2026", false);
    }
    static std::vector<TInvoiceLine> LinesOf(TRegularInvoice& invoice)
    {
        std::vector<TInvoiceLine> result;
        for (int index = 0; index < invoice.GetRecords()->CountNotDeleted(); ++index) {
            const Gxdataspace::TRegInvoiceRecordBase& row = *invoice.GetRecords()->GetActiveRecord(index);
            result.push_back({row.GetProduct()->Prop<"tax_rate">().GetValue(), row.GetGrossValue().Scaled()});
        }
        return result;
    }
    void Select(std::uint32_t id) const
    {
        list->Frame().SelectByKey(id);
        list->UpdateActions();
    }
    std::vector<bool> OrderCommands() const
    {
        return {list->AFilterGroup->isEnabled(), list->AOpenGroup->isEnabled(),
                list->ANewInGroup->isEnabled(), list->AShowOrder->isEnabled()};
    }
    Clientsales::TNewGrouppedInvoiceWnd& Dialog() const { return list->GroupedInvoiceWnd(); }
    template <typename TChild> TChild& InDialog(const char* name) const
    {
        return GuiTest::Child<TChild>(Dialog(), name);
    }
    void Click(const char* name) const
    {
        QTest::mouseClick(&InDialog<QAbstractButton>(name), Qt::LeftButton);
    }

    Gxdataspace::TOrder order;
    std::uint32_t orderId = 0;
    std::uint32_t downPayment = 0;
    std::uint32_t unrelated = 0;
    TInvoicesListWnd* list = nullptr;
    std::vector<TInvoiceLine> lines;
    std::uint32_t scope = 0;
    std::uint32_t made = 0;
    std::uint32_t openedOrder = 0;
    bool orderData = false;
    int chained = 0;
};

TEST_F(InvoiceOrderGroupOverKvserver, TheCommandsWorkOnTheGroupOfTheSelectedInvoicesOrder)
{
    Select(unrelated);
    EXPECT_EQ(OrderCommands(), (std::vector<bool>{false, false, false, false}));
    Select(downPayment);
    EXPECT_EQ(OrderCommands(), (std::vector<bool>{true, true, true, true}));

    // Filter group: the unrelated invoice goes.
    ASSERT_EQ(list->Frame().GetRecordCount(), 2);
    list->AFilterGroup->trigger();
    ASSERT_EQ(list->Frame().GetRecordCount(), 1);
    EXPECT_EQ(list->Frame().KeyOf(*list->Frame().GetVisibleRecord(0)),
              static_cast<std::int64_t>(downPayment));

    // New in group: the final invoice of what remains, rate by rate.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, &Dialog());
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_TRUE(InDialog<QRadioButton>("RBInvoiceScopeDownpayment").isChecked());
        EXPECT_EQ(InDialog<QLineEdit>("EDownpaymentAmount").text(), QStringLiteral("894,60"));
        Click("RBInvoiceScopeFinalize");
        EXPECT_EQ(InDialog<QComboBox>("CBFinalSettlement").currentText(),
                  QStringLiteral("tylko pozostała kwota"));
        EXPECT_TRUE(InDialog<QRadioButton>("RBOrderParsingSingle").isChecked());
        Click("BOK");
    }});
    Select(downPayment);
    list->ANewInGroup->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(scope, 3u);
    EXPECT_EQ(lines, (std::vector<TInvoiceLine>{
                         {23, Grosze(73800)}, {8, Grosze(54000)}, {23, Grosze(-22140)}, {8, Grosze(-16200)}}));
    // Its window offers "Zaliczkowanie..." over a chain of the down payment.
    EXPECT_TRUE(orderData);
    EXPECT_EQ(chained, 1);
    const std::uint32_t finalInvoice = made;
    ASSERT_GT(finalInvoice, 0u);
    EXPECT_EQ(list->Frame().GetRecordCount(), 2);

    // Open group: both invoices under the order's number; its new invoice leads to the dialog,
    // whose Cancel makes nothing.
    made = 0;
    int listed = 0;
    QString caption;
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               Clientsales::TInvoiceGroupWnd& group = list->GroupWnd();
                               ASSERT_EQ(&modal, &group);
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               listed = group.GroupFrame().Frame().GetRecordCount();
                               caption = modal.windowTitle();
                               EXPECT_TRUE(
                                   GuiTest::SaveScreenshots(modal, QStringLiteral("InvoiceGroupWnd")));
                               QTest::mouseClick(&GuiTest::Child<QPushButton>(group.GroupFrame(), "BAddNewInvoice"), Qt::LeftButton);
                           },
                           [&](QWidget& modal) {
                               ASSERT_EQ(&modal, &Dialog());
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               QTest::keyClick(&modal, Qt::Key_Escape);
                           }});
    Select(downPayment);
    list->AOpenGroup->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(caption, QStringLiteral("Grupa faktur [ZAM/1/2026]"));
    EXPECT_EQ(made, 0u);

    // The group's invoices are free for another session; one this session holds is not.
    ClientTest::TOtherSession other(server.FServer.Port());
    ASSERT_TRUE(other.Ready());
    EXPECT_TRUE(other.Locks<TRegularInvoice>(downPayment));
    EXPECT_TRUE(other.Locks<TRegularInvoice>(finalInvoice));
    TRegularInvoice held;
    held.SetId(downPayment);
    Clientcommons::TObjectStore(server.recorder).Load(held, Clientcommons::TLoadMode::Edit);
    EXPECT_FALSE(other.Locks<TRegularInvoice>(downPayment));
    Clientcommons::TObjectStore(server.recorder).Unlock(held);

    // Open parent order: the order by its id.
    Select(downPayment);
    list->AShowOrder->trigger();
    EXPECT_EQ(openedOrder, orderId);
}

} // namespace
} // namespace InvoiceOrderGroupTest
