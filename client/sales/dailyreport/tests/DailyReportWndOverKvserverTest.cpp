// The daily report window against a real kvserver on 127.0.0.1, opened by NewInvoice through the
// sale windows' host editor: two products at 23 % and 8 % picked into its grid, a quantity typed,
// the summary type and a date of sale chosen with keys; saved as PDF, it reads back with type 2, the
// date of sale and both products' groups OR-ed, and the PDF shows the report's body. A report
// without a number is refused and stays open with what was typed. Esc in a cell being edited ends
// the edit only; the next one asks before discarding the typed report. The window drawn at 100 %
// and 200 %.
#include "client/sales/dailyreport/DailyReportWnd.h"

#include "client/commons/factories/InvoiceFactory.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/frames/DateFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/editor/tests/SaleWindowKeys.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dailyreports/DailyRecordsList.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/InvoiceWindowHost.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Clientsales::TDailyReportWnd;
using Gxdataspace::TDailyReport;
using Gxdataspace::TProduct;
using SalesEditorTest::TWindowHostEditor;
using Velmocommons::Currency;

// The two masks are 1 and 40 (8 + 32) and share no bit, so a group lost from either product shows
// in the combined value.
constexpr std::uint32_t GroupsOfChairs = 1u << 0;
constexpr std::uint32_t GroupsOfBread = (1u << 3) | (1u << 5);

// Each test gets fresh windows and both products stored anew. NewReport runs the window, and the
// test's host.drive acts as the user while it is open.
class DailyReportWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // The PDF is written into this folder, so the test stops here if it could not be made.
        ASSERT_TRUE(folder.isValid());
        // The prices are in grosze: 10000 is 100.00 and 500 is 5.00. The two different tax rates
        // let the totals be checked rate by rate.
        SaveProduct("Krzesło dębowe", 23, 10000, GroupsOfChairs);
        SaveProduct("Chleb żytni", 8, 500, GroupsOfBread);
        settings.SellerName = "Piekarnia „Źródło” sp. z o.o.";
        settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
        settings.SellerNIP = "1234563218";
        // With this mode a new report opens with a number already given. The test of the missing
        // number switches it to 0.
        settings.SeqNoMode = 2;
        // The pick window is built first because the report window is given a reference to it.
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        window = std::make_unique<TDailyReportWnd>(server.recorder, settings, *pick);
    }

    // Stores one product straight through the seed connection, without any window.
    static void SaveProduct(const char* name, double rate, std::int64_t netGrosze, std::uint32_t groups)
    {
        TProduct product;
        product.Prop<"name">().SetValue(name);
        product.Prop<"unit_type">().SetValue("szt.");
        product.Prop<"tax_rate">().SetValue(rate);
        product.Prop<"calc_by">().SetValue(1u);
        // Currency counts in ten-thousandths, hence the factor of 100: 500 grosze become 50000,
        // which is 5.00.
        product.Prop<"net_price">().SetValue(Currency::FromScaled(netGrosze * 100));
        product.Prop<"groups">().SetValue(groups);
        // Has to follow the rate and the net price, and come before the save, so that the stored
        // prices agree with each other.
        product.RecalculateDependentPrice();
        ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
    }

    // Opens a new report in the host's window and comes back once it is closed. The result is the
    // stored report's id, or 0 when it was closed without a save.
    std::uint32_t NewReport(TWindowHostEditor& host)
    {
        Gxdataspace::TDocumentType kind = TDailyReport::Kind;
        return Clientcommons::NewInvoice(
            kind, false, nullptr, nullptr,
            {settings, host, ConnectionTest::Seed().Store(), {}, &Gxdataspace::Currencies(), 0});
    }

    template <typename TChild> TChild& Part(const char* name) const
    {
        return GuiTest::Child<TChild>(*window, name);
    }
    Clientdocuments::TProductsGridFrame& Grid() const { return Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame"); }
    Clientnumbering::TSerialNoFrame& Number() const
    {
        return Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame");
    }

    // The rows, the summary type and the date of sale, typed with keys.
    void TypeReport()
    {
        // The 2 matches the two products stored in SetUp, which become the report's two rows.
        ASSERT_NO_FATAL_FAILURE(SalesEditorTest::PickAllProducts(*pick, Grid(), *window, 2));
        // The row is named by its product, so the order in which the picks arrive does not matter.
        // Only the bread gets a typed quantity; the chair keeps the one it was picked with.
        ASSERT_NO_FATAL_FAILURE(SalesEditorTest::TypeIntoCell(Grid(), QStringLiteral("Chleb żytni"),
                                                              Clientdocuments::TGridColumn::Quantity,
                                                              QStringLiteral("40")));
        auto& summary = Part<QRadioButton>("RBSummary");
        summary.setFocus();
        // Space checks the focused radio button, so the type is chosen by keyboard as a user
        // would.
        QTest::keyClick(&summary, Qt::Key_Space);
        QLineEdit& sale = GuiTest::Child<QLineEdit>(Part<Velmocommons::TTDateFrame>("DateOfSaleFrame"), "EDate");
        sale.setFocus();
        // Selecting the old date first makes the typed one replace it.
        sale.selectAll();
        QTest::keyClicks(&sale, "27.06.2026");
        // Tab leaves the field, which finishes the date's entry before anything is saved.
        QTest::keyClick(&sale, Qt::Key_Tab);
    }

    QTemporaryDir folder;
    Companysettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    // Declared before the window so that it is destroyed after it; the window needs its pick
    // window for its whole life.
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TDailyReportWnd> window;
};

TEST_F(DailyReportWndOverKvserver, ASummaryTypedWithKeysIsStoredWithItsSaleDateAndBothProductsGroups)
{
    TWindowHostEditor host(*window);
    const QString pdf = folder.filePath(QStringLiteral("raport.pdf"));
    // Filled inside the drive and compared after the load, when the window is already closed.
    std::string shownNumber;
    host.drive = [&] {
        EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("DZS")))
            << window->windowTitle().toStdString();
        EXPECT_EQ(Part<QGroupBox>("GBParameters").title(), QStringLiteral("Parametry:"));
        EXPECT_FALSE(Part<QWidget>("DuplicateFrame").isVisible()) << "not a duplicate";
        EXPECT_FALSE(GuiTest::Child<QToolButton>(Number(), "SBSearch").isVisible()) << "no number search for a new report";
        EXPECT_TRUE(Part<QRadioButton>("RBDetailed").isChecked()) << "a new report is a detailed list";
        ASSERT_NO_FATAL_FAILURE(TypeReport());
        // Lets pending layout and paint events run, so the screenshot shows the finished state.
        QCoreApplication::processEvents();
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("DailyReportWnd")));
        // Making the PDF also stores the report: the id checked below is no longer 0, although
        // BSave was never clicked.
        SalesEditorTest::SaveAsPdf(*window, pdf);
        shownNumber = Number().GetSerialNo();
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved before its PDF";
        // Closes the window after that save, so NewReport still returns the stored id and no
        // question about typed input is expected.
        window->reject();
    };
    const std::uint32_t id = NewReport(host);
    ASSERT_GT(id, 0u);

    // Read into a new object from the store, so these checks see what was written and not what the
    // window holds.
    TDailyReport loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    EXPECT_EQ(loaded.Header<"document_type">().GetValue(), TDailyReport::Kind);
    EXPECT_FALSE(shownNumber.empty());
    EXPECT_EQ(loaded.Header<"serial_no">().GetValue(), shownNumber);
    // The value 2 stands for the summary, the type chosen with RBSummary in TypeReport.
    EXPECT_EQ(loaded.GetReportTypeProperty()->GetValue(), 2u);
    // The optional can be dereferenced directly because 27 June 2026 is a valid date.
    EXPECT_EQ(loaded.GetDateOfSaleProperty()->GetValue(), *Velmocommons::TryEncodeDate(2026, 6, 27));
    // The masks 1 and 40 combine to 41.
    EXPECT_EQ(loaded.InvoiceData<"product_groups">().GetValue(), GroupsOfChairs | GroupsOfBread);
    EXPECT_EQ(loaded.GetSeller()->Prop<"name">().GetValue(), "Piekarnia „Źródło” sp. z o.o.");
    ASSERT_EQ(loaded.GetRecords()->GetItemCount(), 2);
    // 100.00 at 23 % and 40 × 5.00 at 8 %.
    EXPECT_EQ(loaded.GetNetTotalForRate(23), Currency::FromScaled(10000 * 100));
    EXPECT_EQ(loaded.GetNetTotalForRate(8), Currency::FromScaled(20000 * 100));
    // 100.00 plus 23.00 tax is 123.00, and 200.00 plus 16.00 is 216.00. Together they make 339.00,
    // the amount looked for in the PDF as "339,00".
    EXPECT_EQ(loaded.GetGrossTotal(), Currency::FromScaled((12300 + 21600) * 100));
    const std::optional<QString> text = GuiTest::PdfText(pdf);
    ASSERT_TRUE(text.has_value());
    for (const QString& shown : {QStringLiteral("ZESTAWIENIE SPRZEDAŻY nr ") + QString::fromStdString(shownNumber),
                                 QStringLiteral("Data sprzedaży: "), QStringLiteral("339,00")})
        EXPECT_TRUE(text->contains(shown)) << shown.toStdString() << "\n" << text->toStdString();

    // Opened again by its id: the summary and the rows as stored; Esc closes without a save.
    QWidget area;
    // Queued before EditObject, as the window opens and closes inside that call.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, window.get());
        EXPECT_EQ(Number().GetSerialNo(), shownNumber);
        EXPECT_TRUE(Part<QRadioButton>("RBSummary").isChecked());
        EXPECT_EQ(Grid().GetItemCount(), 2);
        // Moves the focus out of the grid without choosing the detailed type. Nothing is changed,
        // so Esc should close the window at once, and no second handler is queued for a question.
        auto& detailed = Part<QRadioButton>("RBDetailed");
        detailed.setFocus();
        QTest::keyClick(&detailed, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window->EditObject(area, id)) << "closed without a save";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(DailyReportWndOverKvserver, AReportWithoutANumberIsRefusedAndKeepsWhatWasTyped)
{
    // Numbers typed by hand: a new report starts without one.
    settings.SeqNoMode = 0;
    // The settings are changed before NewReport opens the report, so the number frame starts in
    // the mode for typed numbers.
    TWindowHostEditor host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeReport());
        EXPECT_FALSE(GuiTest::Child<QLineEdit>(Number(), "ESerialNo").isReadOnly());
        EXPECT_TRUE(GuiTest::Child<QLineEdit>(Number(), "ESerialNo").text().isEmpty());
        QString refusal;
        // Queued while the report window is itself open, because the refusal is a second modal
        // window raised on top of it by the click on Save.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(refusal, QStringLiteral("Nie można zapisać faktury lub rachunku bez nadania im numeru kolejnego."));
        EXPECT_TRUE(window->isVisible());
        // An id of 0 shows that the refused report was not stored. The checks below make sure that
        // the typed type and rows survived the refusal.
        EXPECT_EQ(window->Object()->GetId(), 0u);
        EXPECT_TRUE(Part<QRadioButton>("RBSummary").isChecked());
        EXPECT_EQ(Grid().GetItemCount(), 2);
        // The report still holds typed input, so closing it raises a question, and this handler
        // answers it by discarding.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
    };
    EXPECT_EQ(NewReport(host), 0u);
}

TEST_F(DailyReportWndOverKvserver, EscEndsACellEditFirstAndThenAsksBeforeClosing)
{
    TWindowHostEditor host(*window);
    // Both flags start at the opposite of what is expected, so the test fails if the drive stops
    // before setting them.
    bool editingAfterEsc = true, openAfterEsc = false;
    QString asked;
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(SalesEditorTest::PickAllProducts(*pick, Grid(), *window, 2));
        Listcontrols::TSmartListView& list = Grid().ListView();
        // Looked up by name, as the test does not rely on the order of the rows.
        const int row = SalesEditorTest::RowOf(Grid(), QStringLiteral("Chleb żytni"));
        list.Items().Select(list.Items().GetItems(row),
                            Grid().Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity));
        list.setFocus();
        // Typing on the selected cell starts its edit. The focus then moves to the cell's editor,
        // so the first Esc is sent to the focus widget and not to the list.
        GuiTest::TypeText(&list, QStringLiteral("7"));
        ASSERT_TRUE(list.Editing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Both states are taken right after the first Esc, before the second one can change them.
        editingAfterEsc = list.Editing();
        openAfterEsc = window->isVisible();
        // Queued only now because the first Esc should raise no question. The handler notes the
        // question's text and then hands the same window on to be answered with discard.
        GuiTest::AnswerModals({[&asked](QWidget& modal) {
            if (auto* box = qobject_cast<QMessageBox*>(&modal))
                asked = box->text();
            GuiTest::DiscardTypedInput()(modal);
        }});
        // The edit has ended, so this Esc is no longer the cell's and reaches the window, which
        // asks before closing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    // The typed report was discarded, so nothing was stored and there is no id.
    EXPECT_EQ(NewReport(host), 0u);
    EXPECT_FALSE(editingAfterEsc);
    EXPECT_TRUE(openAfterEsc) << "the first Esc is the cell's";
    EXPECT_FALSE(window->isVisible()) << "the second closes the window";
    EXPECT_FALSE(asked.isEmpty());
}

} // namespace
