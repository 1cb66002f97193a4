// The order data window of a final invoice against a real kvserver on 127.0.0.1: a manual chain
// of two down-payment invoices, a VAT and a margin one, picked at once from the saved ones (the
// pick opens on down payments, a whole invoice stays out, a VAT number typed with dashes finds
// them) and each loaded by its own type, moved down and up, saved with the invoice and printed
// under the previous invoices' heading; a stored mode outside 1-3 opens as off and is saved as 3,
// the grids and print boxes follow the modes, an automatic chain accepts blank rows; a manual
// specification with a nameless row is refused on its tab and Cancel then restores the rows and
// the modes; the windows drawn at 100 % and 200 %.
#include "client/sales/chains/InvoiceChainFrame.h"
#include "client/sales/chains/InvoiceChainPickWnd.h"
#include "client/sales/chains/OrderMetricsWnd.h"

#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/render/scripts/SheetSizeSource.h"
#include "client/sales/frames/documents/InvoiceScopeFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/invoiceparts/InvoiceChainItem.h"
#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KsefStatusSeed.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Clientsales;

// The two texts of a chain row as plain values, so that whole chains can be compared in one
// expectation.
struct TChainRow
{
    std::string number;
    std::string ksef;
    bool operator==(const TChainRow&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show rows readably when a
// comparison fails.
void PrintTo(const TChainRow& row, std::ostream* out)
{
    *out << "{" << row.number << ", " << row.ksef << "}";
}

// Reads the rows in their present order, so a move shows up as a different vector. The loop ends
// at the first index for which GetVisibleItem returns null.
std::vector<TChainRow> ChainOf(const Gxdataspace::TBasicInvoice& invoice)
{
    std::vector<TChainRow> rows;
    for (int i = 0;
         const Gxdataspace::TInvoiceChainItem* item = invoice.GetInvoiceChainItems()->GetVisibleItem(i); ++i)
        rows.push_back({item->Prop<"seq_no">().GetValue(), item->Prop<"ksef_no">().GetValue()});
    return rows;
}

class OrderMetricsWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function; the wrapper stops
        // this one too, before it works on a setup that failed.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        final.Header<"document_type">().SetValue(1u);
        final.Header<"serial_no">().SetValue("FV/5/2025");
        final.InvoiceData<"scope">().SetValue(3u);
    }

    // Takes a temporary of either invoice type through the common base and saves it, returning the
    // id, which the tests expect to be above 0. In the scope argument 2 is a down payment and 1 a
    // whole invoice.
    std::uint32_t SaveDownPayment(Gxdataspace::TSaleDocument&& invoice, const char* number, const char* ksef,
                                  unsigned scope)
    {
        invoice.Header<"serial_no">().SetValue(number);
        invoice.Header<"date_of_issue">().SetValue(Today);
        invoice.InvoiceData<"scope">().SetValue(scope);
        invoice.InvoiceData<"ksef_no">().SetValue(ksef);
        invoice.GetPurchaser()->Prop<"name">().SetValue("Hurtownia Żółw");
        // The invoices share one VAT number, so the filter on it cannot be what separates the
        // whole invoice from the down payments.
        invoice.GetPurchaser()->Prop<"nip">().SetValue("7771234567");
        // A KSeF number comes with KSeF's acceptance.
        return ClientTest::SaveWithKsefStatus(invoice, Protocol::TKsefStatus::Accepted);
    }

    // Finds a control by its object name, so the names in the form are part of what these tests
    // rely on.
    template <typename TChild> TChild& Part(const char* name) { return GuiTest::Child<TChild>(window, name); }
    TInvoiceChainFrame& Chain() { return window.ChainFrame(); }
    QToolButton& ChainButton(const char* name) { return GuiTest::Child<QToolButton>(Chain(), name); }

    // Rounding down drops the time of day, leaving a whole date as an invoice carries it.
    const Velmocommons::TDateTime Today = std::floor(Velmocommons::Now());
    Companysettings::TMySettings settings;
    // The declaration order matters: the editor is passed to the product pick, and the pick and
    // the settings to the window. Members are built in this order and destroyed in reverse.
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    Clientdictionaries::TProductsPickWnd productsPick{server.recorder, productEditor};
    TOrderMetricsWnd window{server.recorder, productsPick, settings};
    // final is a keyword only in certain positions in C++, so it is a valid member name.
    Gxdataspace::TRegularInvoice final;
    QWidget host;
};

TEST_F(OrderMetricsWndOverKvserver, TwoDownPaymentsOfTwoTypesArePickedReorderedSavedAndPrinted)
{
    // Three invoices are stored: two down payments of different types, which should be offered,
    // and a whole invoice, which should not.
    ASSERT_GT(
        SaveDownPayment(Gxdataspace::TRegularInvoice(), "FZ/1/2025", "7771234567-20250303-ABCDEF-12", 2), 0u);
    ASSERT_GT(SaveDownPayment(Gxdataspace::TMarginInvoice(), "FM/1/2025", "", 2), 0u);
    ASSERT_GT(SaveDownPayment(Gxdataspace::TRegularInvoice(), "FV/9/2025", "", 1), 0u);
    // The chain starts as off, so the test can watch the grid open when manual is chosen.
    final.InvoiceData<"invoice_chain_mode">().SetValue(3u);

    // Starting at -1 makes the expectations fail if the inner handler does not run, since real
    // counts and scopes are not negative.
    int listed = -1, filtered = -1;
    std::int32_t openedScope = -1;
    std::string vatTyped;
    std::vector<TChainRow> afterDown;
    // The answer is registered before Edit is called, because Edit blocks in exec and the handler
    // has to run while the dialog is open.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, &window);
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        Part<QTabWidget>("PageControl").setCurrentWidget(&Part<QWidget>("TSInvoiceChain"));
        EXPECT_FALSE(Chain().isEnabled()) << "off: nothing typed by hand";
        // A real click is needed: ModeClicked hangs on buttonClicked, which setChecked would not
        // raise.
        QTest::mouseClick(&Part<QRadioButton>("RBInvoiceChainManual"), Qt::LeftButton);
        EXPECT_TRUE(Chain().isEnabled());
        EXPECT_TRUE(Part<QCheckBox>("CBRenderInvoiceChain").isChecked());
        // The pick opens a second modal window from within the first, so its answer is registered
        // before the click on SBPick.
        GuiTest::AnswerModals({[&](QWidget& pickHost) {
            ASSERT_TRUE(GuiTest::ActivateWindow(pickHost));
            TInvoiceChainPickWnd& pick = window.ChainPick();
            // The values are read while the pick is open and compared after the order window has
            // closed.
            openedScope = pick.ScopeFilter().GetSelectedValue();
            listed = pick.Frame().GetRecordCount();
            QLineEdit* vat = pick.TextFilter("VatNumberFilter")->ValueEdit();
            vat->setFocus();
            // Typed through the keyboard, so textEdited fires and the dashes are removed as they
            // appear.
            GuiTest::TypeText(vat, QStringLiteral("777-123-45-67"));
            vatTyped = vat->text().toStdString();
            // The count should still be 2: both down payments carry this number, so the filter has
            // to keep them both.
            filtered = pick.Frame().GetRecordCount();
            EXPECT_TRUE(GuiTest::SaveScreenshots(pickHost, QStringLiteral("InvoiceChainPickWnd")));
            // Both rows are selected and Return takes them together, which exercises picking
            // several at once.
            pick.Frame().List().selectAll();
            pick.Frame().List().setFocus();
            QTest::keyClick(&pick.Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(Chain().SBPick, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_EQ(Chain().GetItemCount(), 2);
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("OrderMetricsWnd_Chain")));
        Listcontrols::TSmartListItems& rows = Chain().ListView().Items();
        // Select the first row, for which moving up has to be off.
        rows.Select(rows.GetItems(0), TInvoiceChainFrame::SeqNoColumn);
        EXPECT_FALSE(ChainButton("BUp").isEnabled()) << "the first row";
        QTest::mouseClick(&ChainButton("BDown"), Qt::LeftButton);
        // Taken from the invoice and not from the grid, which shows that a move reaches the
        // document before OK.
        afterDown = ChainOf(final);
        // The selection stays with the moved row, now at index 1 of 2, so moving down is off.
        EXPECT_FALSE(ChainButton("BDown").isEnabled()) << "the last row";
        // Moves the row back, so the saved order should equal the picked order again.
        QTest::mouseClick(&ChainButton("BUp"), Qt::LeftButton);
        Part<QTabWidget>("PageControl").setCurrentWidget(&Part<QWidget>("TSOrderSpecification"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("OrderMetricsWnd_Specification")));
        QTest::mouseClick(&Part<QPushButton>("BOK"), Qt::LeftButton);
    }});
    ASSERT_TRUE(window.Edit(final, host));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(openedScope, 2) << "down payments";
    EXPECT_EQ(listed, 2) << "the whole invoice stays out";
    EXPECT_EQ(vatTyped, "7771234567");
    EXPECT_EQ(filtered, 2);
    const std::vector<TChainRow> picked{{"FZ/1/2025", "7771234567-20250303-ABCDEF-12"}, {"FM/1/2025", ""}};
    // One move down swaps the two rows: FM/1/2025 first, then FZ/1/2025.
    EXPECT_EQ(afterDown, (std::vector<TChainRow>{picked[1], picked[0]}));
    EXPECT_EQ(ChainOf(final), picked);
    // The mode went in as 3 and comes out as 2, the stored number of manual; the click on it also
    // ticked the print box.
    EXPECT_EQ(final.InvoiceData<"invoice_chain_mode">().GetValue(), 2u);
    EXPECT_TRUE(final.InvoiceData<"render_invoice_chain">().GetValue());

    const std::uint32_t id = ConnectionTest::Seed().Save(final);
    ASSERT_GT(id, 0u);
    // A fresh object loaded by id shows what was stored, apart from what the edited object still
    // holds in memory.
    Gxdataspace::TRegularInvoice loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    EXPECT_EQ(ChainOf(loaded), picked);
    // The expected lines contain translated text, so the document language has to be loaded before
    // the script makes them.
    ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
    Docoutput::TFixedSheetSizeSource a4;
    Companysettings::TInvoiceTemplate layout;
    Docoutput::TInvoiceScript script(a4, Docoutput::TInvoicePrintOptions{});
    script.SetDocument(loaded);
    script.SetPrintMode(1);
    script.SetTemplate(layout);
    std::vector<std::string> lines;
    script.Make(lines);
    // Earlier invoices are dated as "yyyy-mm-dd", whatever the page's own date format.
    const std::string date = Velmocommons::FormatDateTime("yyyy-mm-dd", Today);
    // Whole lines are compared. FM/1/2025 has no KSeF number, so its line goes straight from the
    // number to the date, without the slash and second number of the FZ/1/2025 line.
    for (const std::string& line :
         {std::string("<p>Wcześniej wystawione faktury częściowe (zaliczkowe):"),
          "- FZ/1/2025 / 7771234567-20250303-ABCDEF-12 z dn. " + date, "- FM/1/2025 z dn. " + date})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST_F(OrderMetricsWndOverKvserver, StoredModesOpenAsTheyAreOrOffAndTheGridsFollow)
{
    // 4 lies outside the stored modes 1 to 3 and has to open as off.
    final.InvoiceData<"order_specification_mode">().SetValue(4u);
    final.InvoiceData<"invoice_chain_mode">().SetValue(1u);
    // The added row stays blank on purpose: a manual chain would be refused for it, an automatic
    // one is not.
    final.GetInvoiceChainItems()->AddNew();
    // Most of these start at the opposite of the expected value, so a handler that does not run
    // cannot pass the test.
    bool specificationOff = false, specificationPrinted = true, specificationGrid = true;
    bool chainAutomatic = false, chainGrid = true, manualGrid = false;
    GuiTest::AnswerModals({[&](QWidget&) {
        specificationOff = Part<QRadioButton>("RBOrderSpecificationNone").isChecked();
        specificationPrinted = Part<QCheckBox>("CBRenderOrderSpecification").isChecked();
        specificationGrid = window.SpecificationFrame().isEnabled();
        chainAutomatic = Part<QRadioButton>("RBInvoiceChainAuto").isChecked();
        chainGrid = Chain().isEnabled();
        // Manual is chosen just long enough to see the grid open; going back to off then lets OK
        // pass and clears the print box.
        QTest::mouseClick(&Part<QRadioButton>("RBOrderSpecificationManual"), Qt::LeftButton);
        manualGrid = window.SpecificationFrame().isEnabled();
        QTest::mouseClick(&Part<QRadioButton>("RBOrderSpecificationNone"), Qt::LeftButton);
        QTest::mouseClick(&Part<QPushButton>("BOK"), Qt::LeftButton);
    }});
    EXPECT_TRUE(window.Edit(final, host)) << "an automatic chain accepts its blank row";
    EXPECT_TRUE(specificationOff);
    EXPECT_FALSE(specificationPrinted);
    EXPECT_FALSE(specificationGrid);
    EXPECT_TRUE(chainAutomatic);
    EXPECT_FALSE(chainGrid);
    EXPECT_TRUE(manualGrid);
    // Off is written in its regular form, so the stored 4 has become 3.
    EXPECT_EQ(final.InvoiceData<"order_specification_mode">().GetValue(), 3u);
    EXPECT_EQ(final.InvoiceData<"invoice_chain_mode">().GetValue(), 1u);
    EXPECT_FALSE(final.InvoiceData<"render_order_specification">().GetValue());
    // The test does not set this flag. It comes from the print box, which opening in automatic
    // mode had ticked.
    EXPECT_TRUE(final.InvoiceData<"render_invoice_chain">().GetValue());
}

TEST_F(OrderMetricsWndOverKvserver, ANamelessManualRowIsRefusedOnItsTabAndCancelRestoresRowsAndModes)
{
    // The starting values differ from what the refused OK will write, so each restored value can
    // be told from a leftover one.
    final.InvoiceData<"order_specification_mode">().SetValue(3u);
    final.InvoiceData<"invoice_chain_mode">().SetValue(2u);
    final.InvoiceData<"render_invoice_chain">().SetValue(true);
    // A chain row that exists before editing, to show that switching the chain off and cancelling
    // leave it in place.
    Gxdataspace::TInvoiceChainItem& stored = *final.GetInvoiceChainItems()->AddNew();
    stored.Prop<"seq_no">().SetValue("FZ/1/2025");
    stored.SetInserted(false);
    QString message;
    QWidget* tabAtFault = nullptr;
    GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        QTest::mouseClick(&Part<QRadioButton>("RBOrderSpecificationManual"), Qt::LeftButton);
        // Adds a row without a product name, the gap that a manual specification is refused for.
        QTest::mouseClick(&GuiTest::Child<QPushButton>(window.SpecificationFrame(), "BAddEmpty"),
                          Qt::LeftButton);
        ASSERT_EQ(window.SpecificationFrame().GetItemCount(), 1);
        // Leaves the chain tab current, so the refusal has to turn the page back to the
        // specification.
        Part<QTabWidget>("PageControl").setCurrentWidget(&Part<QWidget>("TSInvoiceChain"));
        // Gives the refused OK something to undo in the chain as well: its mode goes from 2 to 3
        // and its print flag is cleared.
        QTest::mouseClick(&Part<QRadioButton>("RBInvoiceChainNone"), Qt::LeftButton);
        // The refusal opens a message box inside the click on BOK, so its answer and the place for
        // its text are prepared first.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        QTest::mouseClick(&Part<QPushButton>("BOK"), Qt::LeftButton);
        // Reached with the window still open, because done returned without closing it.
        tabAtFault = Part<QTabWidget>("PageControl").currentWidget();
        // Cancelling after the refusal is the case under test, since the modes are already in the
        // invoice by now.
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
    }});
    EXPECT_FALSE(window.Edit(final, host));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Należy podać przynajmniej nazwy zamówionych towarów."));
    EXPECT_EQ(tabAtFault, &Part<QWidget>("TSOrderSpecification"));
    // The refused OK had written 2 for manual here; Cancel brings the 3 back.
    EXPECT_EQ(final.InvoiceData<"order_specification_mode">().GetValue(), 3u) << "the modes are back too";
    EXPECT_EQ(final.InvoiceData<"invoice_chain_mode">().GetValue(), 2u);
    EXPECT_TRUE(final.InvoiceData<"render_invoice_chain">().GetValue());
    // The nameless row went straight into the invoice's list, and restoring the copy removes it
    // again.
    EXPECT_EQ(final.GetOrderSpecificationItems()->CountNotDeleted(), 0);
    EXPECT_EQ(ChainOf(final), (std::vector<TChainRow>{{"FZ/1/2025", ""}}));
}

} // namespace
