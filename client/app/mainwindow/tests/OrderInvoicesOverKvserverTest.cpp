// The order's invoices in its group against a real kvserver on 127.0.0.1, typed key by key: on a new
// order of 6 A (23 %) and 5 B (8 %) at 100,00 net, 1 278,00 gross, "Create new invoice..." on the
// invoices tab saves the order after the question and opens the grouped invoice dialog on the whole
// amount; a down payment of 30 % makes an invoice of one gross line per rate (221,40 at 23 %,
// 162,00 at 8 %) that the tab then lists; the next dialog opens on the down payment of the 894,60
// left (70,00 %); the final "tylko pozostała kwota" has the order's line per rate (738,00 and 540,00)
// and the down payment's taken off (-221,40 and -162,00), rows named after the down payment's
// invoice and its date, which the save asks nothing about; a percent of 150 is refused and stays open; Cancel
// makes nothing. Both invoices read back from the server as made and together settle the order.
#include "client/warehouse/orders/tests/OrderWindowFixture.h"

#include "client/app/mainwindow/SalesOrderInvoicing.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateFormat.h"

#include <QRadioButton>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace OrderInvoicesTest {
namespace {

using namespace OrderWindowTest;
using namespace Clientwarehouse;

struct TInvoiceLine
{
    double rate;
    std::int64_t gross;

    bool operator==(const TInvoiceLine&) const = default;
};

class OrderInvoicesOverKvserver : public OrderWndOverKvserver
{
protected:
    void SetUp() override
    {
        OrderWndOverKvserver::SetUp();
        window->SetInvoicing(Clientapp::SalesOrderInvoicing(
            server.recorder, settings, [this](Gxdataspace::TSaleDocument& invoice, QWidget&) {
                auto& regular = dynamic_cast<Gxdataspace::TRegularInvoice&>(invoice);
                lines = LinesOf(regular);
                names = NamesOf(regular);
                complete =
                    (regular.GetMissingDataFlags() & Gxdataspace::TRegularInvoiceBase::MissingRowData) == 0;
                scope = regular.InvoiceData<"scope">().GetValue();
                regular.Header<"serial_no">().SetValue("FV/" + std::to_string(++invoices) + "/2026");
                const std::uint32_t id = Clientcommons::TObjectStore(server.recorder).Insert(regular);
                saved.push_back({id, lines});
                return id;
            }));
    }
    static std::vector<TInvoiceLine> LinesOf(Gxdataspace::TRegularInvoice& regular)
    {
        std::vector<TInvoiceLine> result;
        for (int index = 0; index < regular.GetRecords()->CountNotDeleted(); ++index) {
            const Gxdataspace::TRegInvoiceRecordBase& row = *regular.GetRecords()->GetActiveRecord(index);
            // The order is priced gross, and so are its invoices' lines.
            result.push_back({row.GetProduct()->Prop<"tax_rate">().GetValue(), row.GetGrossValue().Scaled()});
        }
        return result;
    }
    static std::vector<std::string> NamesOf(Gxdataspace::TRegularInvoice& regular)
    {
        std::vector<std::string> result;
        for (int index = 0; index < regular.GetRecords()->CountNotDeleted(); ++index)
            result.push_back(
                regular.GetRecords()->GetActiveRecord(index)->GetProduct()->Prop<"name">().GetValue());
        return result;
    }
    std::vector<TInvoiceLine> StoredLines(std::uint32_t id)
    {
        Gxdataspace::TRegularInvoice stored;
        stored.SetId(id);
        Clientcommons::TObjectStore(server.recorder).Load(stored, Clientcommons::TLoadMode::Read);
        return LinesOf(stored);
    }
    // The dialog of a new invoice in the group, a child of the window.
    QWidget& Dialog() const { return Part<QWidget>("NewGrouppedInvoiceWnd"); }
    template <typename TChild> TChild& InDialog(const char* name) const
    {
        return GuiTest::Child<TChild>(Dialog(), name);
    }
    void Click(const char* name) const
    {
        QTest::mouseClick(&InDialog<QAbstractButton>(name), Qt::LeftButton);
    }
    int ListedInvoices() const
    {
        return GuiTest::Child<Velmocommons::TSelectResultFrame>(Part<QWidget>("InvoiceGroupFrame"),
                                                                "SelectResultFrame")
            .GetRecordCount();
    }
    static std::int64_t Grosze(std::int64_t grosze) { return grosze * 100; }

    struct TSavedInvoice
    {
        std::uint32_t id;
        std::vector<TInvoiceLine> lines;
    };
    std::vector<TInvoiceLine> lines;
    std::vector<std::string> names;
    // No row lacks the data the save and the printout ask for.
    bool complete = false;
    std::vector<TSavedInvoice> saved;
    std::uint32_t scope = 0;
    int invoices = 0;
};

TEST_F(OrderInvoicesOverKvserver, ADownPaymentAndTheFinalInvoiceSplitOverTheOrdersRates)
{
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeSixAndFive());
        OpenTab("TSInvoices");
        EXPECT_EQ(ListedInvoices(), 0);
        auto& add = Part<QPushButton>("BAddNewInvoice");
        ASSERT_TRUE(add.isVisible());

        // The new order is saved first; then a down payment of 30 %.
        GuiTest::AnswerModals(
            {GuiTest::Press(QMessageBox::Yes), [&](QWidget& modal) {
                 ASSERT_EQ(&modal, &Dialog());
                 ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                 EXPECT_TRUE(InDialog<QRadioButton>("RBInvoiceScopeWhole").isChecked());
                 EXPECT_TRUE(InDialog<QRadioButton>("RBOrderParsingByItems").isChecked());
                 EXPECT_EQ(
                     InDialog<QLineEdit>("EDownpaymentAmount").text().replace(QChar(0xA0), QLatin1Char(' ')),
                     QStringLiteral("1 278,00"));
                 EXPECT_FALSE(InDialog<QLineEdit>("EDownpaymentPercent").isEnabled());
                 Click("RBInvoiceScopeDownpayment");
                 EXPECT_TRUE(InDialog<QRadioButton>("RBOrderParsingSingle").isChecked());
                 EXPECT_TRUE(InDialog<QLineEdit>("EDownpaymentAmount").isEnabled());
                 Click("RBDownpaymentPercent");
                 QLineEdit& percent = InDialog<QLineEdit>("EDownpaymentPercent");
                 ASSERT_TRUE(percent.isEnabled());
                 EXPECT_FALSE(InDialog<QLineEdit>("EDownpaymentAmount").isEnabled());
                 TypeInto(&percent, QStringLiteral("30"));
                 EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("NewGrouppedInvoiceWnd")));
                 QTest::keyClick(&percent, Qt::Key_Return);
             }});
        QTest::mouseClick(&add, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(scope, 2u);
        EXPECT_EQ(lines, (std::vector<TInvoiceLine>{{23, Grosze(22140)}, {8, Grosze(16200)}}));
        EXPECT_EQ(ListedInvoices(), 1);
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("OrderWnd_invoices")));

        // 150 % is refused and the dialog stays; then the final invoice of what remains.
        QString refusal;
        GuiTest::AnswerModals(
            {[&](QWidget& modal) {
                 ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                 EXPECT_TRUE(InDialog<QRadioButton>("RBInvoiceScopeDownpayment").isChecked());
                 EXPECT_EQ(InDialog<QLineEdit>("EDownpaymentAmount").text(), QStringLiteral("894,60"));
                 EXPECT_EQ(InDialog<QLineEdit>("EDownpaymentPercent").text(), QStringLiteral("70,00"));
                 Click("RBDownpaymentPercent");
                 TypeInto(&InDialog<QLineEdit>("EDownpaymentPercent"), QStringLiteral("150"));
                 // Pressed once this answer returned, so that the refusal it shows is answered.
                 QTimer::singleShot(0, window.get(), [this] {
                     Click("BOK");
                     EXPECT_TRUE(Dialog().isVisible());
                     EXPECT_EQ(InDialog<QLineEdit>("EDownpaymentPercent").text(), QStringLiteral("150,00"));
                     Click("RBInvoiceScopeFinalize");
                     EXPECT_TRUE(InDialog<QComboBox>("CBFinalSettlement").isEnabled());
                     EXPECT_EQ(InDialog<QComboBox>("CBFinalSettlement").currentText(),
                               QStringLiteral("tylko pozostała kwota"));
                     EXPECT_TRUE(InDialog<QRadioButton>("RBOrderParsingSingle").isChecked());
                     Click("BOK");
                 });
             },
             GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
        QTest::mouseClick(&add, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(refusal, QStringLiteral("Procent zaliczki musi być większy od 0 i nie przekraczać 100."));
        EXPECT_EQ(scope, 3u);
        EXPECT_EQ(lines,
                  (std::vector<TInvoiceLine>{
                      {23, Grosze(73800)}, {8, Grosze(54000)}, {23, Grosze(-22140)}, {8, Grosze(-16200)}}));
        // Before, the deductions had no name, and the save and the printout asked about it.
        const std::string deduction =
            "Rozl. częśc.: FV/1/2026 z dn. " +
            Velmocommons::FormatDateTime("dd.mm.yyyy", std::floor(Velmocommons::Now()));
        ASSERT_EQ(names.size(), 4u);
        EXPECT_EQ(names[2], deduction);
        EXPECT_EQ(names[3], deduction);
        EXPECT_TRUE(complete);
        EXPECT_EQ(ListedInvoices(), 2);

        // Cancel makes nothing.
        lines.clear();
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            QTest::keyClick(&modal, Qt::Key_Escape);
        }});
        QTest::mouseClick(&add, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(ListedInvoices(), 2);
        window->reject();
    };
    EXPECT_GT(NewOrder(host, 8), 0u);
    EXPECT_EQ(invoices, 2);

    // Read back from the server: the down payment and the final invoice together settle the
    // order's 1 278,00 gross, rate by rate.
    ASSERT_EQ(saved.size(), 2u);
    std::map<double, std::int64_t> byRate;
    for (const TSavedInvoice& invoice : saved) {
        ASSERT_GT(invoice.id, 0u);
        const std::vector<TInvoiceLine> stored = StoredLines(invoice.id);
        EXPECT_EQ(stored, invoice.lines);
        for (const TInvoiceLine& line : stored)
            byRate[line.rate] += line.gross;
    }
    EXPECT_EQ(byRate, (std::map<double, std::int64_t>{{8, Grosze(54000)}, {23, Grosze(73800)}}));
}

} // namespace
} // namespace OrderInvoicesTest
