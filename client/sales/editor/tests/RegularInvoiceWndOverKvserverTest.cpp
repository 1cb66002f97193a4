// The regular invoice window against a real kvserver on 127.0.0.1, opened by NewInvoice through a
// small host editor: a VAT invoice typed key by key (purchaser, issue date, date of sale, payment
// terms, three products at 23 %, 8 % and 5 % with each item's own discount), saved with the
// server's number and read back equal to what the window showed; a refused insert keeps the window
// open with everything typed and nothing stored; Discard after a save answers OK; Esc in the grid
// does not close; Esc on a typed invoice asks first and No keeps it; a date of issue the server refuses keeps
// the typed invoice unsaved, accepted it saves; the dates that follow a typed issue date; a number repeated
// by an attached cash voucher refuses the save; a duplicate copies the stored invoice its number search
// picks; a stock document the server lost is let go; picked products add their GTU groups to legacy document
// groups; a customer with a price list prices the items after the prompt; the window drawn at
// 100 % and 200 %; the grid's button letters pressed from its cell and its open cell editor; an
// invoice switched to euro starts without a rate, says the prices stay, and a rate of 1 is asked.
#include "SaleWindowKeys.h"
#include "testsupport/client/CutTexts.h"
#include "testsupport/client/ShownMnemonics.h"

#include "client/commons/factories/InvoiceFactory.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/documents/frames/PaymentTermsFrame.h"
#include "client/framework/frames/DateFieldRules.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/documents/dialogs/DiscountWnd.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/editor/AdvancedInvoiceWnd.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/sales/frames/documents/DateOfSaleFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/PriceListItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/InvoiceWindowHost.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/RefusingDatesConnection.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Clientsales;
using ClientTest::TLoggedInKvServer;
using GuiTest::MnemonicOf;
using GuiTest::ShownMnemonics;
using GuiTest::TypeInto;
using Gxdataspace::TProduct;
using Gxdataspace::TRegularInvoice;
using SalesEditorTest::TWindowHostEditor;
using Velmocommons::Currency;

// Each test gets its own settings, products pick and window, built in SetUp. A test usually sets
// settings, makes a TWindowHostEditor for the window, puts its key presses and checks into
// host.drive, and calls NewVatInvoice, which shows the window, runs drive and returns the id of
// the stored invoice. What drive has to hand on goes into locals declared before it, because the
// checks on the stored invoice come after that call has returned.
class RegularInvoiceWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp ends just that function, so the macro is what stops
        // this one. Without it the products would be seeded into a server that did not come up.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        struct TSeed
        {
            const char* name;
            // The net price in hundredths of a złoty. SetUp multiplies it by 100, because a
            // Currency is scaled by 10000: 3999 becomes 399900, which the grid shows as 39,99.
            std::int64_t netGrosze;
            double rate;
            // One bit for each product group. The third product has none, so picking all three
            // contributes 0b0001 | 0b0100 = 0b0101, the value the test of legacy document groups
            // builds on.
            std::uint32_t groups;
        } const seeds[] = {
            {"Śruba M8", 125, 23, 0b0001}, {"Mąka żytnia", 450, 5, 0b0100}, {"Łożysko 6204", 3999, 8, 0}};
        for (const TSeed& seed : seeds) {
            TProduct product;
            product.Prop<"groups">().SetValue(seed.groups);
            product.Prop<"name">().SetValue(seed.name);
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(seed.rate);
            product.Prop<"calc_by">().SetValue(1u);
            // The rate, calc_by and the net price are in place before RecalculateDependentPrice
            // runs, since the other price is worked out from them.
            product.Prop<"net_price">().SetValue(Currency::FromScaled(seed.netGrosze * 100));
            product.RecalculateDependentPrice();
            ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        }
        // The seller has to be filled in before an invoice is saved, or the save stops to ask
        // about it. The missing-seller test clears two of these fields again to reach that
        // question.
        ClientTest::UseTestSeller(settings);
        // The pick comes before the window, which is handed a reference to it. The null last
        // argument of the window is the customers pick; without one the purchaser's own pick
        // buttons are not shown, and the test that presses Tab round the form builds another
        // window to have them.
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        window = std::make_unique<TRegularInvoiceWnd>(server.recorder, settings, *pick, nullptr);
    }

    // Runs the factory the way a caller in the client would, with the host as its editor. It
    // returns after host.drive has finished and the window is closed: the id of the stored
    // invoice, or 0 when it was given up. With duplicate set, the window opens with its number
    // search shown instead of as a plain new invoice.
    std::uint32_t NewInvoiceKindOne(TWindowHostEditor& host, bool duplicate)
    {
        Gxdataspace::TDocumentType kind = 1;
        const Clientcommons::TFactoryContext context{settings,
                                                     host,
                                                     ConnectionTest::Seed().Store(),
                                                     [](Gxdataspace::TCustomer*) {},
                                                     &Gxdataspace::Currencies(),
                                                     0};
        return Clientcommons::NewInvoice(kind, duplicate, nullptr, nullptr, context);
    }
    std::uint32_t NewVatInvoice(TWindowHostEditor& host) { return NewInvoiceKindOne(host, false); }

    // A widget of the window by its object name.
    template <typename TChild> TChild& Part(const char* name) const
    {
        return GuiTest::Child<TChild>(*window, name);
    }
    Clientdocuments::TProductsGridFrame& Grid() const { return Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame"); }
    Listcontrols::TSmartListView& List() const { return Grid().ListView(); }
    // Finds a row by the product name the grid shows, giving the first match, or -1 when no row
    // has it. Rows are looked up by name because the tests do not rely on the order in which
    // picked products land in the grid.
    int RowOf(const QString& name) const
    {
        for (int row = 0; row < Grid().GetItemCount(); ++row) {
            if (Cell(row, Clientdocuments::TGridColumn::Name) == name)
                return row;
        }
        return -1;
    }
    // The text the grid shows, thus with a decimal comma, as in 39,99. The row has to exist and
    // the column has to be among those shown now: columns come and go with the settings of the
    // invoice, so their index is asked from the grid's rules at each call.
    QString Cell(int row, Clientdocuments::TGridColumn column) const
    {
        return List().Items().GetItems(row).GetValues(Grid().Rules().Columns().IndexOf(column)).toString();
    }
    // Types as a user does, without opening the editor first. The first character goes to the list
    // and opens the cell editor, which takes the focus; the rest goes to whatever has the focus
    // then, and Return commits. For "20" the list gets "2" and the editor "0". The text must have
    // at least one character, since an empty one opens no editor and fails the check on Editing.
    void TypeIntoCell(int row, Clientdocuments::TGridColumn column, const QString& text)
    {
        List().Items().Select(List().Items().GetItems(row), Grid().Rules().Columns().IndexOf(column));
        List().setFocus();
        GuiTest::TypeText(&List(), text.left(1));
        ASSERT_TRUE(List().Editing());
        GuiTest::TypeText(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // The purchaser, dates, payment terms and agreement, typed.
    void TypeHeader(const QString& purchaser)
    {
        // Only the name and the tax number are given here. The address that the saving test later
        // reads back from the store is typed by TypePurchaser itself.
        ASSERT_NO_FATAL_FAILURE(
            SalesEditorTest::TypePurchaser(Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame"),
                                           purchaser, QStringLiteral("7771234567")));
        TypeInto(&GuiTest::Child<QLineEdit>(Part<Velmocommons::TTDateFrame>("IssueDateFrame"), "EDate"),
                 QStringLiteral("05.03.2024"));
        // Leaving the field by Tab makes the frame take the typed text as its date. The dates that
        // follow the date of issue depend on that, so it happens, and is checked, before the date
        // of sale and the payment terms are touched.
        QTest::keyClick(
            &GuiTest::Child<QLineEdit>(Part<Velmocommons::TTDateFrame>("IssueDateFrame"), "EDate"),
            Qt::Key_Tab);
        EXPECT_EQ(Part<Velmocommons::TTDateFrame>("IssueDateFrame").GetDate(),
                  *Velmocommons::TryEncodeDate(2024, 3, 5));
        // Continuous sale: the whole month, chosen from the frame's menu by keys; the menu opens on
        // the day, the month is next.
        QMenu& saleMenu = GuiTest::Child<QMenu>(Part<TDateOfSaleFrame>("DateOfSaleFrame"), "PopupMenu");
        GuiTest::Child<QToolButton>(Part<TDateOfSaleFrame>("DateOfSaleFrame"), "SBMenu").click();
        // The menu has to be on the screen before it gets the keys, and gone again before the test
        // goes on, because an open popup would take the keys meant for the next field.
        ASSERT_TRUE(QTest::qWaitFor([&saleMenu] { return saleMenu.isVisible(); }));
        QTest::keyClick(&saleMenu, Qt::Key_Down);
        QTest::keyClick(&saleMenu, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&saleMenu] { return !saleMenu.isVisible(); }));
        Clientdocuments::TPaymentTermsFrame& terms =
            Part<Clientdocuments::TPaymentTermsFrame>("PaymentTermsFrame");
        // The window may have lost activation to the popup menu. A widget gets the keyboard focus
        // just in an active window, so without this the hasFocus check below could fail.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        GuiTest::Child<QComboBox>(terms, "CBPaymentMode").setFocus();
        ASSERT_TRUE(GuiTest::Child<QComboBox>(terms, "CBPaymentMode").hasFocus());
        QTest::keyClick(&GuiTest::Child<QComboBox>(terms, "CBPaymentMode"), Qt::Key_Home);
        // Home goes to the first payment mode and Down moves on one at a time until the transfer
        // is reached, so its place in the list does not matter. The limit of 13 steps ends the
        // loop if the transfer is not there, and the check after it then reports the failure.
        for (int step = 0; step < 13 && terms.GetPaymentMode() != Gxdataspace::PaymentFormTransfer; ++step)
            QTest::keyClick(&GuiTest::Child<QComboBox>(terms, "CBPaymentMode"), Qt::Key_Down);
        EXPECT_EQ(terms.GetPaymentMode(), Gxdataspace::PaymentFormTransfer);
        GuiTest::Child<QSpinBox>(terms, "EPaymentTimingCounter").setFocus();
        // The old number is selected first, so that the typed 14 replaces it instead of being
        // added to its digits. Tab then commits the value.
        GuiTest::Child<QSpinBox>(terms, "EPaymentTimingCounter").selectAll();
        GuiTest::TypeText(&GuiTest::Child<QSpinBox>(terms, "EPaymentTimingCounter"), QStringLiteral("14"));
        QTest::keyClick(&GuiTest::Child<QSpinBox>(terms, "EPaymentTimingCounter"), Qt::Key_Tab);
        // Several tests look for this text later as the sign that typed input survived a refused
        // save or an Esc answered No.
        TypeInto(&Part<QLineEdit>("EAgreement"), QStringLiteral("UM/7/2024"));
    }

    // The three products picked from the dictionary.
    void PickProducts()
    {
        // The answer is queued before the click, because the click opens a modal dialog and does
        // not return until that dialog has closed. The same order holds wherever AnswerModals is
        // used here: first the answers, then the action that raises the dialogs, then the check
        // that they were all used.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // Exactly the three products from SetUp. A test that seeds a further product before
            // calling PickProducts would fail here, which is why the price list test types its
            // item by hand.
            ASSERT_EQ(pick->Frame().GetRecordCount(), 3);
            pick->Frame().List().selectAll();
            QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(Grid(), "BAddFromList"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        // Three rows, not four: the empty row a new invoice opens with does not stay beside the
        // picked products.
        ASSERT_EQ(Grid().GetItemCount(), 3);
    }

    // The three products picked, their quantities typed, then each item's own discount.
    void TypeItems()
    {
        ASSERT_NO_FATAL_FAILURE(PickProducts());
        // The cast to TDiscountWnd is by reference, so another dialog appearing here, such as a
        // message box, throws instead of being answered by mistake.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& discounts = dynamic_cast<Clientdocuments::TDiscountWnd&>(modal);
            // RBProducts is chosen before RBIndividualProducts, the same order a user goes through
            // them, and the check after the loop confirms that the second choice is the one that
            // holds.
            for (QRadioButton* radio : {discounts.RBProducts, discounts.RBIndividualProducts}) {
                radio->setFocus();
                QTest::keyClick(radio, Qt::Key_Space);
            }
            EXPECT_TRUE(discounts.RBIndividualProducts->isChecked());
            QTest::keyClick(discounts.focusWidget(), Qt::Key_Return);
        }});
        GuiTest::Child<QAction>(Grid(), "popDiscounts").trigger();
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The invoice itself must carry the new kind of discount before the cells are typed. The
        // saving test reads the same 3 back from the store.
        EXPECT_EQ(dynamic_cast<TRegularInvoice&>(*window->Object()).InvoiceData<"discount_type">().GetValue(),
                  3u);
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        // The discount column has to be among the grid's columns by now, otherwise IndexOf would
        // give no usable index for the typing below.
        ASSERT_TRUE(Grid().Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Discount) >= 0);
        // Quantities and discounts as typed, the discount in percent: "10" on the first product
        // ends up in the store as 0.10. The zero of the last one shows that a product may stay
        // without a discount among the others that have one.
        struct TTyped
        {
            const char* name;
            const char* quantity;
            const char* discount;
        } const typed[] = {{"Śruba M8", "4", "10"}, {"Mąka żytnia", "20", "5"}, {"Łożysko 6204", "2", "0"}};
        // The row is searched for again for each product rather than counted, so the items get
        // their own values in whatever order the pick put them in the grid.
        for (const TTyped& t : typed) {
            const int row = RowOf(QString::fromUtf8(t.name));
            ASSERT_GE(row, 0) << t.name;
            TypeIntoCell(row, Clientdocuments::TGridColumn::Quantity, QString::fromLatin1(t.quantity));
            TypeIntoCell(row, Clientdocuments::TGridColumn::Discount, QString::fromLatin1(t.discount));
        }
    }

    // Tests change these settings after SetUp and before NewVatInvoice, and the window goes by the
    // changed values. With SeqNoMode 2 the window offers a number by itself; with 0 the number
    // stays blank until the test types one.
    Companysettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    // Declared last, so it is destroyed first, before the pick, the product editor and the
    // settings it was built on. A test that builds the window on locals of its own has to reset it
    // before those locals go.
    std::unique_ptr<TRegularInvoiceWnd> window;
};

// A plain copy of what matters in one invoice row, so that rows of the window's invoice and of the
// loaded one can be compared after either has changed. The defaulted comparison goes through the
// fields exactly, the doubles included, so a value that comes back from the store slightly rounded
// counts as a difference.
struct TShownRow
{
    std::string name;
    double rate;
    double quantity;
    double discount;
    Currency gross;
    bool operator==(const TShownRow&) const = default;
};

// Copies the rows and sorts them by product name, so two lists are equal whatever order their rows
// are kept in. It expects a product in each row, and names that do not repeat, since rows with one
// name could come out in either order.
std::vector<TShownRow> RowsOf(const Gxdataspace::TRegularInvoiceRecordsList& rows)
{
    std::vector<TShownRow> shown;
    for (int index = 0; index < rows.GetItemCount(); ++index) {
        const auto* row = rows.GetRecord(index);
        const TProduct& product = *row->GetProduct();
        shown.push_back({product.Prop<"name">().GetValue(), product.Prop<"tax_rate">().GetValue(),
                         row->GetQuantity(), product.Prop<"discount">().GetValue(), row->GetGrossValue()});
    }
    // std::string compares bytes, not Polish letters. In UTF-8 M is 4D, Ł is C5 81 and Ś is C5 9A,
    // so Mąka comes before Łożysko and Śruba after it. The caller's checks by index rely on this
    // order.
    std::sort(shown.begin(), shown.end(),
              [](const TShownRow& a, const TShownRow& b) { return a.name < b.name; });
    return shown;
}

// Three states of one invoice are held against each other: what the window shows before the save,
// what it shows after it, and what a new object loads from the store by id. A value that is lost
// on the way in or on the way out shows up as a difference.
TEST_F(RegularInvoiceWndOverKvserver, ATypedVatInvoiceIsSavedWithTheServersNumberAndReadBack)
{
    settings.SeqNoMode = 2;
    TWindowHostEditor host(*window);
    // These live outside the lambda because it runs inside NewVatInvoice, while the comparison
    // with the stored invoice is made after that call.
    std::string shownNumber;
    std::string shownSummary;
    std::vector<TShownRow> shownRows;
    int refreshes = 0;
    // Counts the requests to refresh the lists. One save must give exactly one; the test of the
    // refused cash voucher expects none.
    window->RefreshLists = [&] { ++refreshes; };
    host.drive = [&] {
        TypeHeader(QStringLiteral("Hurtownia „Żółw” sp. z o.o."));
        TypeItems();
        EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("F-ra VAT")));
        EXPECT_EQ(Part<QLabel>("LOrder").text(), QStringLiteral("Zamówienie: NIE"));
        // The number search belongs to duplicates. The duplicate test checks the opposite, that
        // the same button is shown there.
        EXPECT_FALSE(
            GuiTest::Child<QToolButton>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "SBSearch")
                .isVisible());
        // As the user sees it: after the pending layout of the totals line ran.
        QCoreApplication::processEvents();
        EXPECT_TRUE(GuiTest::TextsWhole(*window));
        EXPECT_TRUE(GuiTest::AmountsAlignedRight(*window));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("RegularInvoiceWnd")));
        // The picture can be compared because the input is fixed: the typed date of 5 March 2024
        // also settles the number and the dates that follow it, so the day on which the test runs
        // does not show.
        GuiTest::ExpectMatchesGoldenImage(
            *window, QString::fromStdString(TestSupport::SourceFolder() + "/golden/RegularInvoiceWnd.png"));
        // Read before the save, while it is just the number the window offers, and compared with
        // the stored one afterwards. The two agree as long as no other invoice takes the number in
        // between.
        shownNumber = Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo();
        EXPECT_FALSE(shownNumber.empty());
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        // A successful save hides the window, but its widgets and its object are still there until
        // NewInvoice returns, so what it shows can be read after this line.
        EXPECT_FALSE(window->isVisible());
        // Shown again after the insert: the stored number and the rows as saved.
        EXPECT_EQ(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo(), shownNumber);
        shownSummary = GuiTest::Child<QLabel>(Grid(), "LSummary").text().toStdString();
        auto& invoice = dynamic_cast<TRegularInvoice&>(*window->Object());
        shownRows = RowsOf(*invoice.GetRecords());
    };
    const std::uint32_t id = NewVatInvoice(host);
    ASSERT_GT(id, 0u);
    EXPECT_EQ(refreshes, 1);

    // A new object with nothing but its id set, so each value checked below was read from the
    // store and cannot be left over from the window.
    TRegularInvoice loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    EXPECT_EQ(loaded.Header<"serial_no">().GetValue(), shownNumber);
    // The first number of the month, built from the typed date of issue: 1, then 03, then 2024.
    EXPECT_EQ(loaded.Header<"serial_no">().GetValue(), "FV/1/03/2024");
    EXPECT_EQ(loaded.Header<"document_type">().GetValue(), 1u);
    EXPECT_EQ(loaded.Header<"date_of_issue">().GetValue(), *Velmocommons::TryEncodeDate(2024, 3, 5));
    EXPECT_EQ(loaded.Header<"agreement">().GetValue(), "UM/7/2024");
    EXPECT_EQ(loaded.GetPurchaser()->Prop<"name">().GetValue(), "Hurtownia „Żółw” sp. z o.o.");
    EXPECT_EQ(loaded.GetPurchaser()->Prop<"address">().GetValue(), "ul. Łąkowa 5, 02-495 Warszawa");
    EXPECT_EQ(loaded.GetPurchaser()->Prop<"nip">().GetValue(), "7771234567");
    EXPECT_EQ(loaded.GetIssuer()->Prop<"name">().GetValue(), "Orvanta Handel sp. z o.o.");
    EXPECT_TRUE(loaded.GetSaleDocumentData()->Prop<"continuous_sale">().GetValue());
    // The date of sale, the VAT date and the fixed payment date followed the typed issue date.
    EXPECT_EQ(loaded.GetSaleDocumentData()->Prop<"date_of_sale">().GetValue(),
              *Velmocommons::TryEncodeDate(2024, 3, 5));
    EXPECT_EQ(loaded.InvoiceData<"vat_date">().GetValue(), *Velmocommons::TryEncodeDate(2024, 3, 5));
    // The stored date stays on 5 March although 14 days were typed: the number of days is kept
    // apart, in counter, and is not added to this date.
    EXPECT_EQ(loaded.GetPaymentTerms()->Prop<"date">().GetValue(), *Velmocommons::TryEncodeDate(2024, 3, 5));
    EXPECT_EQ(loaded.GetPaymentTerms()->Prop<"mode">().GetValue(), Gxdataspace::PaymentFormTransfer);
    EXPECT_EQ(loaded.GetPaymentTerms()->Prop<"counter">().GetValue(), 14);
    EXPECT_EQ(loaded.InvoiceData<"discount_type">().GetValue(), 3u);
    const std::vector<TShownRow> readRows = RowsOf(*loaded.GetRecords());
    ASSERT_EQ(readRows.size(), 3u);
    // This compares the names, rates, quantities, discounts and gross values in one go. The size
    // is asserted before it, because the checks below use fixed indexes.
    EXPECT_EQ(readRows, shownRows);
    // By name as bytes: Mąka, Łożysko, Śruba.
    EXPECT_EQ(readRows[0].rate, 5.0);
    // A typed 5 is stored as the fraction 0.05, which binary doubles cannot hold exactly, so the
    // comparison allows for rounding. The whole-number rates and the zero discount are compared
    // exactly.
    EXPECT_DOUBLE_EQ(readRows[0].discount, 0.05);
    EXPECT_EQ(readRows[1].rate, 8.0);
    EXPECT_EQ(readRows[1].discount, 0.0);
    EXPECT_EQ(readRows[2].rate, 23.0);
    EXPECT_DOUBLE_EQ(readRows[2].discount, 0.10);
    // The window's totals line is that of the stored invoice.
    Grid().SetObjectList(loaded.GetRecords());
    Grid().RefreshItems();
    EXPECT_EQ(GuiTest::Child<QLabel>(Grid(), "LSummary").text().toStdString(), shownSummary);
    // The grid keeps pointing at the rows of the loaded invoice, which is a local and is gone at
    // the end of the test, while the window lives on until the fixture is destroyed. Letting go of
    // the list keeps the grid from reaching into destroyed rows.
    Grid().SetObjectList(nullptr);
}

// A new invoice saved by keys says its number in the row of buttons, the one the server stored:
// Alt+Z from a field (which types nothing into it), or Tab to Save and Space.
TEST_F(RegularInvoiceWndOverKvserver, SavingANewInvoiceByKeysSaysItsStoredNumber)
{
    settings.SeqNoMode = 2;
    for (const bool altZ : {true, false}) {
        SCOPED_TRACE(altZ ? "Alt+Z" : "Tab to Save, Space");
        // A window of its own and a purchaser of its own each time: nothing typed before completes.
        window = std::make_unique<TRegularInvoiceWnd>(server.recorder, settings, *pick, nullptr);
        // The host is made after the window has been replaced, since it refers to the window of
        // this round.
        TWindowHostEditor host(*window);
        QString said;
        host.drive = [&] {
            TypeHeader(altZ ? QStringLiteral("Piekarnia „Kłos” s.c.")
                            : QStringLiteral("Młyn „Żarna” sp. j."));
            ASSERT_NO_FATAL_FAILURE(PickProducts());
            ASSERT_TRUE(GuiTest::ActivateWindow(*window));
            auto& agreement = Part<QLineEdit>("EAgreement");
            agreement.setFocus();
            if (altZ) {
                // A mnemonic clicks its button a moment after the key, so the save has not
                // necessarily happened when this returns. That is why the test waits for the
                // window to close before it reads the note.
                QTest::keyClick(&agreement, Qt::Key_Z, Qt::AltModifier);
            } else {
                ASSERT_TRUE(GuiTest::TabTo(Part<QPushButton>("BSave")));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); })) << "not saved";
            said = Part<QLabel>("LSavedNote").text();
        };
        const std::uint32_t id = NewVatInvoice(host);
        ASSERT_GT(id, 0u);
        TRegularInvoice loaded;
        loaded.SetId(id);
        ConnectionTest::Seed().Load(loaded);
        const std::string number = loaded.Header<"serial_no">().GetValue();
        ASSERT_FALSE(number.empty());
        // The expected number comes from the loaded invoice, not from the number field, so the
        // note has to name the number that was really stored.
        EXPECT_EQ(said, QString::fromStdString("Zapisano dokument " + number + "."));
        // Also the check that Alt+Z typed no letter into the agreement field, which had the focus
        // when it was pressed.
        EXPECT_EQ(loaded.Header<"agreement">().GetValue(), "UM/7/2024");
        EXPECT_EQ(loaded.GetRecords()->GetItemCount(), 3);
    }
}

// The due date typed over the timing's date by keys (Tab to it, Ctrl+A, a date): left by Tab, and
// saved by Ctrl+S while still typed, it is the date stored; a text that is no date gives way to the
// held date.
TEST_F(RegularInvoiceWndOverKvserver, ADueDateTypedOverTheTimingIsTheDateStored)
{
    settings.SeqNoMode = 2;
    // The mode and the timing come from the settings, so TypeHeader is not needed. The date of
    // issue thus stays today, and with it the date the timing field holds before anything is
    // typed.
    settings.PaymentMode = Gxdataspace::PaymentFormTransfer;
    settings.PaymentTiming = 0;
    const QDate today = Velmocommons::TDateFieldRules::ToQDate(Velmocommons::Now());
    for (const bool leaveByTab : {true, false}) {
        SCOPED_TRACE(leaveByTab ? "left by Tab" : "saved while typed");
        window = std::make_unique<TRegularInvoiceWnd>(server.recorder, settings, *pick, nullptr);
        TWindowHostEditor host(*window);
        // A different date for each round, 14 or 30 days ahead, so the date stored by the first
        // round cannot make the second one pass.
        const QDate due = today.addDays(leaveByTab ? 14 : 30);
        const QString typed = due.toString(QStringLiteral("dd.MM.yyyy"));
        host.drive = [&] {
            ASSERT_NO_FATAL_FAILURE(SalesEditorTest::TypePurchaser(
                Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame"),
                QStringLiteral("Kwiaciarnia „Róża”"), QStringLiteral("7771234567")));
            ASSERT_NO_FATAL_FAILURE(PickProducts());
            auto& terms = Part<Clientdocuments::TPaymentTermsFrame>("PaymentTermsFrame");
            auto& timing = GuiTest::Child<QComboBox>(terms, "CBPaymentTiming");
            ASSERT_TRUE(GuiTest::TabTo(timing));
            // The keys go to the widget that has the focus rather than to the combo box, because
            // inside an editable combo box that is its line edit.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            // February has no 31st day, so this text cannot be taken as a date.
            GuiTest::TypeText(QApplication::focusWidget(), QStringLiteral("31.02.2024"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(timing.currentText(), today.toString(QStringLiteral("dd.MM.yyyy")))
                << "no date: the held one comes back";
            ASSERT_TRUE(GuiTest::TabTo(timing));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            GuiTest::TypeText(QApplication::focusWidget(), typed);
            // In the second round the field is not left: Ctrl+S is pressed with the typed text
            // still in the editor, and the save has to take it in by itself.
            if (leaveByTab) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(timing.currentText(), typed);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); })) << "not saved";
        };
        const std::uint32_t id = NewVatInvoice(host);
        ASSERT_GT(id, 0u);
        TRegularInvoice loaded;
        loaded.SetId(id);
        ConnectionTest::Seed().Load(loaded);
        // The typed date changes the date alone; the timing stays the 0 that came from the
        // settings.
        EXPECT_EQ(loaded.GetPaymentTerms()->Prop<"timing">().GetValue(), 0u);
        EXPECT_EQ(Velmocommons::TDateFieldRules::ToQDate(loaded.GetPaymentTerms()->Prop<"date">().GetValue()),
                  due);
    }
}

// Tab walks the form as it is laid out: the invoice box top to bottom, the purchaser, the payment
// terms, the items and then the action bar; the frames put into the form take their places.
TEST_F(RegularInvoiceWndOverKvserver, TabFollowsTheLayout)
{
    // This test reads the focus chain without pressing a key. The next one presses Tab for real,
    // which also shows frames that move the focus on their own.
    TWindowHostEditor host(*window);
    host.drive = [&] {
        const char* const expected[] = {"CBInvoiceType",
                                        "SerialNoFrame",
                                        "IssueDateFrame",
                                        "DateOfSaleFrame",
                                        "InvoiceScopeFrame",
                                        "BAdvancedEx",
                                        "PurchaserFrame",
                                        "PaymentTermsFrame",
                                        "EAgreement",
                                        "ProductsGridFrame",
                                        "BPrint",
                                        "BSave",
                                        "BCancel"};
        // The widgets Tab stops at, in the order of the focus chain, from the kind list round.
        std::vector<QWidget*> stops;
        QWidget* first = &Part<QComboBox>("CBInvoiceType");
        QWidget* widget = first;
        // The focus chain is a ring, so the walk ends when it is back at the kind list. Hidden and
        // disabled widgets and those that Tab does not stop at are passed over, and the limit of
        // 500 stops ends a walk that does not come back.
        do {
            if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0)
                stops.push_back(widget);
            widget = widget->nextInFocusChain();
        } while (widget != first && stops.size() < 500);
        // Gives the position of the first stop that is the named widget or lies inside it, so a
        // whole frame can be named in the expected order. It gives -1 when Tab stops nowhere in
        // it.
        const auto firstStopIn = [&](const char* name) {
            QWidget& target = Part<QWidget>(name);
            for (std::size_t index = 0; index < stops.size(); ++index) {
                if (stops[index] == &target || target.isAncestorOf(stops[index]))
                    return static_cast<int>(index);
            }
            return -1;
        };
        int previous = -1;
        for (const char* name : expected) {
            const int index = firstStopIn(name);
            EXPECT_GT(index, previous) << name;
            // The highest position so far is kept, so one control out of place gives one failure
            // and does not lower the bar for the next. With the positions 0, 5, 3, 6 only the 3 is
            // reported. A missing control gives -1 and fails too, even as the first, since
            // previous starts at -1 and the comparison is strict.
            previous = std::max(previous, index);
        }
        // Nothing was typed, so the window closes without asking and no answer needs to be queued.
        window->reject();
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
}

// Tab pressed from the kind list goes round the whole form in the order of its layout and comes
// back to the list: no frame sends it back to a control it passed (the number's frame sent it from
// the grid's buttons to the number, the purchaser's NIP kind from its pick button to the kind).
TEST_F(RegularInvoiceWndOverKvserver, TabPressedGoesRoundEveryControlInTheLayoutOrder)
{
    // With the purchaser's pick buttons shown.
    Clientdictionaries::TCustomerWnd customerEditor{server.recorder};
    // The customer editor, the view and the pick are locals of this test, and the window is built
    // on the pick. They therefore have to outlive the window, although the window is a member of
    // the fixture.
    Clientdictionaries::TCustomersListViewWnd customersView;
    Clientdictionaries::TCustomersPickWnd customersPick{server.recorder, customerEditor, customersView};
    window = std::make_unique<TRegularInvoiceWnd>(server.recorder, settings, *pick, &customersPick);
    // Being declared after the customers pick, this guard is destroyed before it and resets the
    // window while the pick still exists. It does so on an early return as well, for example after
    // a failed assertion.
    struct TWindowFirst
    {
        std::unique_ptr<TRegularInvoiceWnd>& window;
        ~TWindowFirst() { window.reset(); } // it holds the pick
    } windowFirst{window};
    TWindowHostEditor host(*window);
    host.drive = [&] {
        QWidget& first = Part<QComboBox>("CBInvoiceType");
        const GuiTest::TTabRound round = GuiTest::PressTabRound(first);
        // Three ways for the round to fail are told apart: Tab gets stuck on a widget, Tab comes
        // back to a widget other than the kind list, or the round closes but leaves out a control
        // that Tab should stop at.
        EXPECT_EQ(round.StuckAt, nullptr) << GuiTest::WidgetPath(round.StuckAt).toStdString();
        EXPECT_EQ(round.ReturnedTo, &first)
            << "Tab came back to " << GuiTest::WidgetPath(round.ReturnedTo).toStdString() << " after "
            << GuiTest::WidgetPaths(round.Visited).toStdString();
        EXPECT_EQ(GuiTest::UnreachedStops(*window, round), std::vector<QWidget*>{})
            << GuiTest::WidgetPaths(GuiTest::UnreachedStops(*window, round)).toStdString();
        const auto firstVisitIn = [&](const char* name) {
            QWidget& target = Part<QWidget>(name);
            const auto found =
                std::find_if(round.Visited.begin(), round.Visited.end(), [&](QWidget* visited) {
                    return visited == &target || target.isAncestorOf(visited);
                });
            return found == round.Visited.end() ? -1 : static_cast<int>(found - round.Visited.begin());
        };
        int previous = -1;
        // Unlike the list in the test above, this one goes into the frames: the purchaser's name,
        // its pick button, the tax number, the kind of number and its pick button must come in
        // just this order, and the grid's buttons after the grid.
        for (const char* name :
             {"CBInvoiceType", "SerialNoFrame", "IssueDateFrame", "DateOfSaleFrame", "InvoiceScopeFrame",
              "BAdvancedEx", "EName", "SBName", "ENIP", "NipType2Frame", "SBNIP", "PaymentTermsFrame",
              "EAgreement", "ProductsGridFrame", "BAddFromList", "BComment", "BPrint", "BSave", "BCancel"}) {
            const int index = firstVisitIn(name);
            EXPECT_GT(index, previous) << name;
            previous = std::max(previous, index);
        }
        window->reject();
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
}

TEST_F(RegularInvoiceWndOverKvserver, ARefusedInsertKeepsTheWindowOpenWithEverythingTyped)
{
    // An invoice that already holds the number typed below, so the server has a reason to refuse
    // the insert. Its id is kept to prove later that the refused attempt stored nothing.
    TRegularInvoice taken;
    taken.Header<"document_type">().SetValue(1u);
    taken.Header<"serial_no">().SetValue("FV/7/2024");
    const std::uint32_t takenId = ConnectionTest::Seed().Save(taken);
    ASSERT_GT(takenId, 0u);

    settings.SeqNoMode = 0;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeHeader(QStringLiteral("Piekarnia Ćma"));
        TypeItems();
        TypeInto(
            &GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
            QStringLiteral("FV/7/2024"));
        QString refusal;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(refusal.isEmpty());
        EXPECT_TRUE(window->isVisible());
        // The object must still count as new. With an id left on it, the second save would no
        // longer be the insert of a new invoice.
        EXPECT_EQ(window->Object()->GetId(), 0u);
        EXPECT_EQ(
            GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame"), "EName")
                .text(),
            QStringLiteral("Piekarnia Ćma"));
        EXPECT_EQ(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo(), "FV/7/2024");
        EXPECT_EQ(Part<QLineEdit>("EAgreement").text(), QStringLiteral("UM/7/2024"));
        EXPECT_EQ(Grid().GetItemCount(), 3);
        EXPECT_EQ(Cell(RowOf(QStringLiteral("Mąka żytnia")), Clientdocuments::TGridColumn::Quantity), QStringLiteral("20"));
        // Esc in the grid keeps the window; the number put right, the same window saves.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        // The grid keeps Esc for its own rows and cells, so the key must not reach the window as a
        // cancel. The focus is asserted first, as Esc pressed elsewhere in a typed invoice asks
        // whether to drop it.
        List().setFocus();
        ASSERT_TRUE(List().hasFocus());
        QTest::keyClick(&List(), Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
        TypeInto(
            &GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
            QStringLiteral("FV/8/2024"));
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewVatInvoice(host);
    // Nothing was stored by the refused insert: the next invoice takes the very next id.
    EXPECT_EQ(id, takenId + 1);
    TRegularInvoice loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    EXPECT_EQ(loaded.Header<"serial_no">().GetValue(), "FV/8/2024");
    EXPECT_EQ(loaded.GetRecords()->GetItemCount(), 3);
}

TEST_F(RegularInvoiceWndOverKvserver, ARefusedIssueDateKeepsTheTypedInvoiceAndAnAcceptedOneSavesIt)
{
    // This connection stands between the window and the server. It refuses dates of issue while
    // its refuse flag is set and keeps the requests it was asked about in asked.
    ClientTest::TRefusingDates dates(server.recorder);
    // The window from SetUp talks to the recorder directly, so another one is built on the
    // refusing connection.
    window = std::make_unique<TRegularInvoiceWnd>(dates, settings, *pick, nullptr);
    settings.SeqNoMode = 0;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeHeader(QStringLiteral("Piekarnia Ćma"));
        TypeInto(
            &GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
            QStringLiteral("FV/3/2024"));
        ASSERT_NO_FATAL_FAILURE(ClientTest::ExpectSaveRefusedForItsDate(
            *window, dates, Protocol::Code(Protocol::TDocumentKind::Vat)));
        EXPECT_EQ(
            GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame"), "EName")
                .text(),
            QStringLiteral("Piekarnia Ćma"));
        // The date went to the server as typed, turned from 05.03.2024 into the year-first form
        // the protocol uses.
        EXPECT_EQ(TLoggedInKvServer::Field(dates.asked[0], "documentdate"), "2024-03-05");

        dates.refuse = false;
        // The empty item is the only question left once the server accepts the date.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(window->isVisible());
        // One request for each press of Save, the refused and the accepted one. The second save
        // must ask again rather than rely on the first answer.
        EXPECT_EQ(dates.asked.size(), 2u);
    };
    const std::uint32_t id = NewVatInvoice(host);
    ASSERT_GT(id, 0u);
    TRegularInvoice loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    EXPECT_EQ(loaded.Header<"serial_no">().GetValue(), "FV/3/2024");
    // The window refers to the local connection, so it has to go before that connection is
    // destroyed at the end of the test.
    window.reset();
}

TEST_F(RegularInvoiceWndOverKvserver, DiscardAfterASaveDuringTheShowingAnswersOk)
{
    settings.SeqNoMode = 0;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeHeader(QStringLiteral("Kwiaciarnia Źdźbło"));
        TypeInto(
            &GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
            QStringLiteral("FV/9/2024"));
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        // A command of the window (print, payments) saves before it runs.
        ASSERT_TRUE(window->SaveObject(false));
        EXPECT_TRUE(GuiTest::AllModalsAnswered()) << "the empty item asks";
        EXPECT_TRUE(window->StoredDuringShowing());
        // The invoice is already stored and nothing was typed since, so Esc closes without a
        // question, as no answer is queued for one.
        QTest::keyClick(&Part<QLineEdit>("EAgreement"), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewVatInvoice(host);
    EXPECT_GT(id, 0u);
    // Although the window was closed by Esc, the result says accepted and the id is returned.
    // Otherwise the caller would treat an invoice that is in the store as one that was given up.
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

// Before, Esc and Anuluj dropped a typed invoice, its rows and contract number, without a word.
TEST_F(RegularInvoiceWndOverKvserver, EscOnATypedInvoiceAsksAndNoKeepsEverything)
{
    // A stored invoice made first gives a known id to count from: if the next one saved at the end
    // gets takenId + 1, neither showing of the window stored anything.
    TRegularInvoice taken;
    taken.Header<"document_type">().SetValue(1u);
    taken.Header<"serial_no">().SetValue("FV/1/2024");
    const std::uint32_t takenId = ConnectionTest::Seed().Save(taken);
    ASSERT_GT(takenId, 0u);
    settings.SeqNoMode = 0;
    // The first showing types nothing and must close without a question. The same window is then
    // shown again with a host of its own, so the second part also runs on a window that was
    // already used once.
    TWindowHostEditor untouched(*window);
    untouched.drive = [&] {
        QTest::keyClick(&Part<QLineEdit>("EAgreement"), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << "nothing typed: closed at once";
    };
    EXPECT_EQ(NewVatInvoice(untouched), 0u);

    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeHeader(QStringLiteral("Stolarnia Wiór"));
        ASSERT_NO_FATAL_FAILURE(PickProducts());
        QString question;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
        // Esc outside the grid, which keeps Esc for its rows.
        Part<QLineEdit>("EAgreement").setFocus();
        QTest::keyClick(&Part<QLineEdit>("EAgreement"), Qt::Key_Escape);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(question.isEmpty());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Part<QLineEdit>("EAgreement").text(), QStringLiteral("UM/7/2024"));
        EXPECT_EQ(
            GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame"), "EName")
                .text(),
            QStringLiteral("Stolarnia Wiór"));
        EXPECT_EQ(Grid().GetItemCount(), 3);

        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        // After the No, the window must ask again at the next attempt to close. This time the
        // typed input is given up, through the Cancel button pressed by Space.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::keyClick(&Part<QPushButton>("BCancel"), Qt::Key_Space);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(window->isVisible());
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
    EXPECT_EQ(window->result(), QDialog::Rejected);
    // Nothing was stored: the next invoice takes the very next id.
    TRegularInvoice next;
    next.Header<"document_type">().SetValue(1u);
    next.Header<"serial_no">().SetValue("FV/2/2024");
    EXPECT_EQ(ConnectionTest::Seed().Save(next), takenId + 1);
}

// Before, Tab past the grid's last cell appended an empty row that had to be deleted by hand.
TEST_F(RegularInvoiceWndOverKvserver, TabLeavesTheGridAndInsertOrCtrlNAddsARow)
{
    TWindowHostEditor host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(PickProducts());
        // Starts in the last of the three rows, and End goes on to its last cell, so the Tab that
        // follows is pressed where the grid has no further cell.
        List().Items().Select(List().Items().GetItems(2), 0);
        List().setFocus();
        QTest::keyClick(&List(), Qt::Key_End);
        QTest::keyClick(&List(), Qt::Key_Tab);
        EXPECT_EQ(Grid().GetItemCount(), 3);
        QWidget* focused = QApplication::focusWidget();
        // The focus must have left both the list and whatever lies inside it, such as a cell
        // editor. A null focus widget counts as a failure.
        EXPECT_TRUE(focused != nullptr && focused != &List() && !List().isAncestorOf(focused))
            << "Tab goes on to the control under the grid";
        List().setFocus();
        QTest::keyClick(&List(), Qt::Key_Insert);
        EXPECT_EQ(Grid().GetItemCount(), 4);
        QTest::keyClick(&List(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(Grid().GetItemCount(), 5);
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
}

// The products pick opens from the grid wide enough for every column's caption and text, the
// prices too, or as wide as the screen when they need more, with no column cut.
TEST_F(RegularInvoiceWndOverKvserver, TheProductsPickOpensWithEveryColumnWhole)
{
    TWindowHostEditor host(*window);
    host.drive = [&] {
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // The columns get their widths some time after the dialog has opened. Measured
            // earlier, the sizes below would not be those the user sees.
            ASSERT_TRUE(QTest::qWaitFor([this] { return pick->Frame().ColumnsFitted(); }));
            const QTableView& list = pick->Frame().List();
            EXPECT_EQ(GuiTest::CutColumns(list), std::vector<int>{}) << "no header or cell is cut";
            int needs = 0;
            // A column needs the wider of its caption and its contents: with a caption of 80 px
            // and a longest text of 120 px it counts for 120. The cast is there because QTableView
            // makes sizeHintForColumn protected, while it is public in QAbstractItemView.
            for (int column = 0; column < list.model()->columnCount(); ++column)
                needs += std::max(list.horizontalHeader()->sectionSizeHint(column),
                                  static_cast<const QAbstractItemView&>(list).sizeHintForColumn(column));
            const int screen = modal.screen()->availableGeometry().width();
            // Either the list has room for the whole sum, or the window is already as wide as the
            // free part of the screen and cannot grow further.
            EXPECT_TRUE(list.viewport()->width() >= needs || modal.width() == screen)
                << "the list has " << list.viewport()->width() << " px of the " << needs
                << " its columns need, in a window " << modal.width() << " px wide on a screen of " << screen;
            EXPECT_TRUE(GuiTest::TextsWhole(modal));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("ProductsPickFromGrid")));
            // Closed without picking, so the invoice stays untouched and the reject that follows
            // does not ask.
            modal.close();
        }});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(Grid(), "BAddFromList"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        window->reject();
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
}

// After a pick from the dictionary, by keys, the keys go on from the highlighted product cell:
// two Right presses reach the quantity.
TEST_F(RegularInvoiceWndOverKvserver, AfterAPickTwoRightsReachTheQuantity)
{
    TWindowHostEditor host(*window);
    host.drive = [&] {
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            QTableView& list = pick->Frame().List();
            list.setFocus();
            // The product is searched for in the cells of the whole table, so the test depends
            // neither on the order of the rows nor on the place of the name column. The check
            // after the loops makes sure that one row was selected.
            for (int row = 0; row < list.model()->rowCount(); ++row)
                for (int column = 0; column < list.model()->columnCount(); ++column)
                    if (list.model()->index(row, column).data().toString() == QStringLiteral("Łożysko 6204"))
                        list.selectRow(row);
            ASSERT_EQ(list.selectionModel()->selectedRows().size(), 1);
            QTest::keyClick(&list, Qt::Key_Return);
        }});
        auto& dictionary = GuiTest::Child<QPushButton>(Grid(), "BAddFromList");
        dictionary.setFocus();
        QTest::keyClick(&dictionary, Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        ASSERT_EQ(Grid().GetItemCount(), 1);
        EXPECT_EQ(List().Items().SelectedCell().column, Grid().Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Name));
        ASSERT_TRUE(List().hasFocus());
        QTest::keyClick(&List(), Qt::Key_Right);
        QTest::keyClick(&List(), Qt::Key_Right);
        EXPECT_EQ(List().Items().SelectedCell().column, Grid().Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity));
        // The digit goes to the widget with the focus, the list, and opens the cell editor there;
        // the Return after it goes to the editor, which has the focus by then.
        GuiTest::TypeText(QApplication::focusWidget(), QStringLiteral("3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Cell(0, Clientdocuments::TGridColumn::Quantity), QStringLiteral("3"));
        // The price came with the pick from the seeded 3999 hundredths, and typing a quantity did
        // not change it.
        EXPECT_EQ(Cell(0, Clientdocuments::TGridColumn::NetPrice), QStringLiteral("39,99"));
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
}

// Insert and Dodaj add a row, Usuń deletes the highlighted one, each by keys: the keys then go on
// from the highlighted cell as after a pick, so two Right presses from its product cell reach the
// quantity of its row.
TEST_F(RegularInvoiceWndOverKvserver, AfterAnInsertOrADeleteTheKeysGoOnFromTheHighlightedCell)
{
    // One command and the state it must leave. The commands run one after another on the same
    // grid, so from, highlighted and rowsAfter count on what the earlier ones did: 3 rows become
    // 4, 5, 4 and 3 again. A command added in the middle changes the numbers of those after it.
    struct TRowCommand
    {
        const char* name;
        // The row whose product cell is highlighted before the command.
        int from;
        std::function<void()> press;
        // The row highlighted after it.
        int highlighted;
        int rowsAfter;
    };
    // Space on the button, which leaves the highlight where it is (Tab would walk it through the
    // grid's cells on its way).
    const auto pressButton = [this](const char* name) {
        auto& button = GuiTest::Child<QAbstractButton>(Grid(), name);
        button.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&button, Qt::Key_Space);
    };
    // A new row goes to the end wherever the highlight was: from row 0 of three to row 3, from row
    // 1 of four to row 4. After a delete the highlight keeps its index, where the next row has
    // moved up, as with row 1; if the last row goes, 3 of 0 to 3, it moves up to row 2.
    const std::vector<TRowCommand> commands = {
        {"Insert", 0, [this] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert); }, 3, 4},
        {"Dodaj", 1, [&] { pressButton("BAddEmpty"); }, 4, 5},
        {"Usun", 1, [&] { pressButton("BDelete"); }, 1, 4},
        {"UsunTheLast", 3, [&] { pressButton("BDelete"); }, 2, 3},
    };
    TWindowHostEditor host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(PickProducts());
        const int name = Grid().Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Name);
        int typed = 1;
        for (const TRowCommand& command : commands) {
            SCOPED_TRACE(command.name);
            List().Items().Select(List().Items().GetItems(command.from), name);
            List().setFocus();
            ASSERT_NO_FATAL_FAILURE(command.press());
            ASSERT_EQ(Grid().GetItemCount(), command.rowsAfter);
            EXPECT_EQ(List().Items().SelectedCell(),
                      (Listcontrols::TSmartListCellPos{command.highlighted, name}));
            // The focus has to be on the list or on something inside it, such as a cell editor.
            // After a press of a button it would otherwise stay on the button, and the arrows
            // would walk between buttons.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus == &List() || List().isAncestorOf(focus))
                << "the keys go to " << GuiTest::WidgetPath(focus).toStdString();
            QTest::keyClick(focus, Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            EXPECT_EQ(List().Items().SelectedCell(),
                      (Listcontrols::TSmartListCellPos{command.highlighted,
                                                       Grid().Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity)}));
            // The quantities run from 2 to 5, a new one for each command. After the last delete,
            // for example, row 2 still shows the 2 typed after Insert, so finding 5 there proves
            // that the typing reached it.
            const QString quantity = QString::number(++typed);
            GuiTest::TypeText(QApplication::focusWidget(), quantity);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(Cell(command.highlighted, Clientdocuments::TGridColumn::Quantity), quantity);
        }
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
}

TEST_F(RegularInvoiceWndOverKvserver, ABlankNumberStopsTheSaveBeforeAnyQuestion)
{
    settings.SeqNoMode = 0;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        QString said;
        // One answer is queued and its text compared, though the invoice also has an empty item,
        // which a save would otherwise ask about. The number is thus checked first and the save
        // goes no further.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, said)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(said,
                  QStringLiteral("Nie można zapisać faktury lub rachunku bez nadania im numeru kolejnego."));
        EXPECT_TRUE(window->isVisible());
        window->reject();
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
}

// Before, the missing-seller question had Yes as its default, and the seller could be entered only
// after cancelling the invoice and all that was typed into it.
TEST_F(RegularInvoiceWndOverKvserver, TheMissingSellerIsEnteredFromItsQuestionAndTheInvoiceKept)
{
    settings.SeqNoMode = 2;
    settings.SellerName.clear();
    settings.SellerAddress.clear();
    int sellerEdits = 0;
    // As the settings dialog's seller page stores them.
    window->EditCompanySeller = [&] {
        ++sellerEdits;
        settings.SellerName = "Łąka sp. z o.o.";
        settings.SellerAddress = "ul. Żwirki 5, 00-950 Warszawa";
        return true;
    };
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeHeader(QStringLiteral("Hurtownia „Żółw” sp. z o.o."));
        ASSERT_NO_FATAL_FAILURE(PickProducts());
        QString asked;
        QString offered;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            asked = dynamic_cast<QMessageBox&>(modal).text();
            offered = GuiTest::Child<QPushButton>(modal, "BOpen").text();
            // Enter presses the default button. The checks below show that this is No: the window
            // stays open with its three rows.
            QTest::keyClick(&modal, Qt::Key_Return);
        }});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(asked,
                  QStringLiteral("Nie podano wszystkich wymaganych danych sprzedawcy. Mimo to kontynuować?"));
        EXPECT_EQ(offered, QStringLiteral("&Dane sprzedawcy..."));
        EXPECT_TRUE(window->isVisible()) << "Enter answered No: nothing saved, nothing lost";
        EXPECT_EQ(Grid().GetItemCount(), 3);

        // Alt+D is the mnemonic of "&Dane sprzedawcy...". It opens the seller editor from the
        // question, and the save then goes on by itself, without a second press of Save.
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            QTest::keyClick(&modal, Qt::Key_D, Qt::AltModifier);
        }});
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        // The shortcut goes to the widget with the focus, or to the window itself when nothing in
        // it has the focus.
        QTest::keyClick(window->focusWidget() != nullptr ? window->focusWidget() : window.get(), Qt::Key_S,
                        Qt::ControlModifier);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(window->isVisible()) << "saved with the seller entered";
    };
    const std::uint32_t id = NewVatInvoice(host);
    ASSERT_GT(id, 0u);
    EXPECT_EQ(sellerEdits, 1);
    TRegularInvoice loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    // The invoice took the seller entered during the save, not the empty one it was opened with.
    EXPECT_EQ(loaded.GetIssuer()->Prop<"name">().GetValue(), "Łąka sp. z o.o.");
    EXPECT_EQ(loaded.GetIssuer()->Prop<"address">().GetValue(), "ul. Żwirki 5, 00-950 Warszawa");
    EXPECT_EQ(loaded.GetRecords()->GetItemCount(), 3);
}

TEST_F(RegularInvoiceWndOverKvserver, TheAdvancedOptionsChangeTheInvoiceOnlyOnOk)
{
    TWindowHostEditor host(*window);
    host.drive = [&] {
        auto& invoice = dynamic_cast<TRegularInvoice&>(*window->Object());
        // Builds the answer for the options dialog, ending with the given key. The key is captured
        // by value, because the inner lambda runs when the dialog opens, after this call has
        // returned and its parameter is gone.
        const auto pressSimplified = [&](Qt::Key close) {
            return [&, close](QWidget& modal) {
                ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                QCheckBox* simplified = &GuiTest::Child<QCheckBox>(modal, "CBSimplified");
                simplified->setFocus();
                QTest::keyClick(simplified, Qt::Key_Space);
                QTest::keyClick(modal.focusWidget(), close);
            };
        };
        // The same Space is pressed both times, and it toggles. Had the first, cancelled visit
        // changed the invoice, the second would turn the option off again and the last check on it
        // would fail.
        GuiTest::AnswerModals({pressSimplified(Qt::Key_Escape)});
        Part<QAction>("popSettings").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(invoice.InvoiceData<"simplified">().GetValue());
        GuiTest::AnswerModals({pressSimplified(Qt::Key_Return)});
        Part<QAction>("popSettings").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(invoice.InvoiceData<"simplified">().GetValue());
        // The option also has to reach the purchaser's frame, which keeps a flag of its own for
        // it.
        EXPECT_TRUE(Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame").Flags().simplified);
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
}

// Before, the rate of a euro never rated showed 1,0000 after the switch, nothing said the rows kept
// their figures, and the invoice was stored at that rate without a word.
TEST_F(RegularInvoiceWndOverKvserver, AnInvoiceSwitchedToEuroStartsWithoutARateAndARateOfOneIsAsked)
{
    settings.SeqNoMode = 2;
    // The window is given the shared list of currencies, so it is read anew before the test relies
    // on the euro having no rate.
    Gxdataspace::ReloadCurrencies();
    TWindowHostEditor host(*window);
    // A mark that differs from an empty text: if the dialog does not get as far as the rate, the
    // comparison with an empty string at the end fails instead of passing by chance.
    QString rateAfterTheSwitch = QStringLiteral("(not shown)");
    QString note;
    QString question;
    QString refusal;
    host.drive = [&] {
        TypeHeader(QStringLiteral("Hurtownia „Żółw” sp. z o.o."));
        TypeItems();
        // Chooses the row by the currency code in its second column, so the order of the list does
        // not matter.
        const auto pickEuro = [](QWidget& currencies) {
            ASSERT_TRUE(GuiTest::ActivateWindow(currencies));
            auto& list = GuiTest::Child<QTreeWidget>(currencies, "List");
            for (int row = 0; row < list.topLevelItemCount(); ++row)
                if (list.topLevelItem(row)->text(1) == QStringLiteral("EUR"))
                    list.setCurrentItem(list.topLevelItem(row));
            list.setFocus();
            QTest::keyClick(&list, Qt::Key_Return);
        };
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& change =
                GuiTest::Child<QToolButton>(GuiTest::Child<QWidget>(modal, "BaseCurrencyFrame"), "SBChange");
            change.setFocus();
            // A dialog opened from within a dialog: the inner answer is queued inside the handler
            // of the outer one, just before the key that opens the list of currencies, and is
            // checked before the handler goes on.
            GuiTest::AnswerModals({pickEuro});
            QTest::keyClick(&change, Qt::Key_Space);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            auto& recalc = GuiTest::Child<QCheckBox>(modal, "CBRecalc");
            // Space toggles the box, so it is pressed only when the box is not checked yet.
            if (!recalc.isChecked()) {
                recalc.setFocus();
                QTest::keyClick(&recalc, Qt::Key_Space);
            }
            auto& rate = GuiTest::Child<QLineEdit>(modal, "EExchangeRate");
            ASSERT_TRUE(rate.isVisible());
            rateAfterTheSwitch = rate.text();
            const auto& shown = GuiTest::Child<QLabel>(modal, "LPricesAsTheyStand");
            // The label exists whether or not it is shown, so its text counts just when the user
            // can see it.
            note = shown.isVisible() ? shown.text() : QString();
            // OK with no rate is refused; a typed 1 goes.
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
            // The rate is still empty, so the dialog refuses it and must stay open. The 1 typed
            // next is a valid rate and closes it; that it was probably not meant is asked later,
            // at the save.
            QTest::keyClick(&rate, Qt::Key_Return);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            ASSERT_TRUE(modal.isVisible());
            rate.setFocus();
            QTest::keyClicks(&rate, QStringLiteral("1"));
            QTest::keyClick(&rate, Qt::Key_Return);
        }});
        Part<QAction>("popSettings").trigger();
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // Enter on the question is No: nothing is stored and the window stays.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            // The text is kept for the check at the end if the dialog is a message box. With
            // another kind of dialog the question stays empty and that check fails.
            if (auto* box = qobject_cast<QMessageBox*>(&modal))
                question = box->text();
            EXPECT_TRUE(GuiTest::ActivateWindow(modal));
            QTest::keyClick(modal.focusWidget() != nullptr ? modal.focusWidget() : &modal, Qt::Key_Return);
        }});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->Object()->GetId(), 0u);
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);

    EXPECT_EQ(rateAfterTheSwitch, QString()) << "the euro was never rated";
    EXPECT_EQ(note.toStdString(),
              "Ceny pozycji nie są przeliczane: zostają takie, jak wpisano, jako ceny w walucie EUR.");
    EXPECT_EQ(refusal.toStdString(), "Kurs wymiany musi być liczbą większą od zera, a jego mianownik liczbą "
                                     "całkowitą nie mniejszą niż 1.");
    EXPECT_EQ(question.toStdString(),
              "Kurs wymiany waluty EUR na złote wynosi 1,0000, a więc zapewne nie został "
              "podany. Czy mimo to zapisać dokument z takim kursem?");
}

TEST_F(RegularInvoiceWndOverKvserver, ANumberOfAnAttachedCashVoucherRefusesTheSave)
{
    settings.SeqNoMode = 0;
    TWindowHostEditor host(*window);
    int refreshes = 0;
    window->RefreshLists = [&] { ++refreshes; };
    host.drive = [&] {
        auto& invoice = dynamic_cast<TRegularInvoice&>(*window->Object());
        // The voucher is added to the invoice in memory, so the two numbers clash inside one
        // document and not with something already stored. The cast gives null for another type,
        // which the assertion catches.
        auto* voucher = dynamic_cast<Gxdataspace::TBasicDocument*>(invoice.AddKp());
        ASSERT_NE(voucher, nullptr);
        voucher->Header<"serial_no">().SetValue("KP/5/2024");
        TypeInto(
            &GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
            QStringLiteral("KP/5/2024"));
        QString said;
        // Three dialogs in this order: two questions answered Yes, then the refusal, whose text is
        // kept. The number is compared after those questions, so with fewer answers the test would
        // not get that far.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Yes),
                               GuiTest::PressAndKeep(QMessageBox::Ok, said)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(said, QStringLiteral(
                            "Faktura lub rachunek nie może mieć takiego samego numeru kolejnego jak jeden z "
                            "dołączonych dokumentów płatności."));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(invoice.GetId(), 0u);
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(RegularInvoiceWndOverKvserver, ADuplicateCopiesTheStoredInvoicePickedByItsNumberSearch)
{
    TRegularInvoice original;
    original.Header<"serial_no">().SetValue("FV/11/2024");
    original.Header<"date_of_issue">().SetValue(*Velmocommons::TryEncodeDate(2024, 4, 2));
    original.GetPurchaser()->Prop<"name">().SetValue("Zakład Szklarski „Wąż”");
    original.Header<"agreement">().SetValue("UM/11");
    const std::uint32_t originalId = ConnectionTest::Seed().Save(original);
    ASSERT_GT(originalId, 0u);

    settings.SeqNoMode = 0;
    TWindowHostEditor host(*window);
    std::uint32_t askedFilter = 0;
    // Replaces the list the user would search in. It notes the filter the window asks with and
    // gives back the seeded invoice at once, so no dialog has to be answered.
    window->PickStoredDocument = [&](std::uint32_t kindFilter) -> std::optional<TStoredDocument> {
        askedFilter = kindFilter;
        return TStoredDocument{1, originalId};
    };
    host.drive = [&] {
        EXPECT_TRUE(
            GuiTest::Child<QToolButton>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "SBSearch")
                .isVisible());
        QTest::mouseClick(
            &GuiTest::Child<QToolButton>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "SBSearch"),
            Qt::LeftButton);
        EXPECT_NE(askedFilter, 0u);
        EXPECT_EQ(
            GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame"), "EName")
                .text(),
            QStringLiteral("Zakład Szklarski „Wąż”"));
        EXPECT_EQ(Part<QLineEdit>("EAgreement").text(), QStringLiteral("UM/11"));
        // A duplicate carries the number of its original; it is the title and the additional date
        // frame that mark it as a duplicate.
        EXPECT_EQ(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo(), "FV/11/2024");
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("(duplikat)")))
            << window->windowTitle().toStdString();
        EXPECT_TRUE(Part<Velmocommons::TTDateFrame>("DuplicateFrame").isVisible());
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    NewInvoiceKindOne(host, true);
}

TEST_F(RegularInvoiceWndOverKvserver, AStockDocumentTheServerNoLongerHoldsIsLetGo)
{
    TRegularInvoice stored;
    stored.Header<"serial_no">().SetValue("FV/12/2024");
    const std::uint32_t storedId = ConnectionTest::Seed().Save(stored);
    ASSERT_GT(storedId, 0u);
    // Two parents: one that is in the store, whose id must be kept, and one 500 ids beyond it,
    // which is not there and must be cleared to 0.
    struct TCase
    {
        std::uint32_t parentId;
        std::uint32_t kept;
    } const cases[] = {{storedId, storedId}, {storedId + 500, 0}};
    for (const TCase& c : cases) {
        TRegularInvoice invoice;
        invoice.InvoiceData<"inventory_parent_id">().SetValue(c.parentId);
        invoice.InvoiceData<"inventory_parent_type">().SetValue(1u);
        // The window is given the local invoice directly, without NewInvoice, and SetEditMode
        // makes it look up the parent. The pointer is taken back right after, since the invoice
        // lives for one round of the loop.
        window->FExternalObject = &invoice;
        window->SetEditMode(2);
        window->FExternalObject = nullptr;
        EXPECT_EQ(invoice.InvoiceData<"inventory_parent_id">().GetValue(), c.kept) << c.parentId;
        // Id and type go together: a type left without its id would point to no document.
        EXPECT_EQ(invoice.InvoiceData<"inventory_parent_type">().GetValue(), c.kept == 0 ? 0u : 1u)
            << c.parentId;
        // The grid still refers to the rows of this round's invoice, so it has to let go of them
        // before that invoice is destroyed.
        Grid().SetObjectList(nullptr);
    }
}

TEST_F(RegularInvoiceWndOverKvserver, PickedProductsAddTheirGroupsToLegacyDocumentGroups)
{
    TWindowHostEditor host(*window);
    host.drive = [&] {
        auto& invoice = dynamic_cast<TRegularInvoice&>(*window->Object());
        invoice.InvoiceData<"legacy_product_groups">().SetValue(true);
        // A bit that none of the seeded products has. With their groups it gives 0b1000 | 0b0001 |
        // 0b0100 = 0b1101, so the test sees both that the new groups are added and that the old
        // one is not overwritten.
        invoice.InvoiceData<"product_groups">().SetValue(0b1000u);
        ASSERT_NO_FATAL_FAILURE(PickProducts());
        EXPECT_EQ(invoice.InvoiceData<"product_groups">().GetValue(), 0b1101u);
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
}

TEST_F(RegularInvoiceWndOverKvserver, ALegacyExemptionTiesTheSaleAndTheVatDateToATypedIssueDate)
{
    TWindowHostEditor host(*window);
    host.drive = [&] {
        auto& invoice = dynamic_cast<TRegularInvoice&>(*window->Object());
        invoice.InvoiceData<"exempted">().SetValue(true);
        invoice.InvoiceData<"legacy_exempted_dates">().SetValue(true);
        auto& sale = *invoice.GetSaleDocumentData();
        // The two dates of January differ from each other and from the date typed later, so a date
        // that moved can be told from one that was left alone.
        sale.Prop<"periodical_sale">().SetValue(true);
        sale.Prop<"date_of_sale">().SetValue(*Velmocommons::TryEncodeDate(2024, 1, 10));
        sale.Prop<"date_of_sale_end">().SetValue(*Velmocommons::TryEncodeDate(2024, 1, 20));
        // The invoice was changed behind the window's back, so its values have to be put into the
        // controls before the frames can show or follow them.
        window->ObjectToControls(false);
        EXPECT_FALSE(Part<TDateOfSaleFrame>("DateOfSaleFrame").isEnabled());
        TypeInto(&GuiTest::Child<QLineEdit>(Part<Velmocommons::TTDateFrame>("IssueDateFrame"), "EDate"),
                 QStringLiteral("07.02.2024"));
        QTest::keyClick(
            &GuiTest::Child<QLineEdit>(Part<Velmocommons::TTDateFrame>("IssueDateFrame"), "EDate"),
            Qt::Key_Tab);
        const Velmocommons::TDateTime issued = *Velmocommons::TryEncodeDate(2024, 2, 7);
        EXPECT_EQ(sale.Prop<"date_of_sale">().GetValue(), issued);
        EXPECT_EQ(sale.Prop<"date_of_sale_end">().GetValue(), *Velmocommons::TryEncodeDate(2024, 1, 20));
        EXPECT_EQ(invoice.InvoiceData<"vat_date">().GetValue(), issued);
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
}

TEST_F(RegularInvoiceWndOverKvserver, ACustomerWithAPriceListPricesTheItemsAfterThePrompt)
{
    // The order of the saves matters: the price list entry needs the id of the product, and the
    // customer needs the id of the price list.
    TProduct screw;
    screw.Prop<"name">().SetValue("Wkręt 4x40");
    screw.Prop<"unit_type">().SetValue("szt.");
    screw.Prop<"tax_rate">().SetValue(23.0);
    const std::uint32_t screwId = ConnectionTest::Seed().Save(screw, {.dictionaryParam = 1});
    Gxdataspace::TPriceList wholesale;
    wholesale.Prop<"name">().SetValue("Hurt");
    Gxdataspace::TPriceListItem& entry = *wholesale.GetItems()->AddNew();
    entry.SetInserted(true);
    entry.Prop<"product">().SetValue(screwId);
    entry.Prop<"calc_by">().SetValue(1u);
    // 9900 is 0.99 in the scale of 10000, and the gross price is that with 23 % added: 0.99 × 1.23
    // = 1.2177, thus 12177.
    entry.Prop<"net_price">().SetValue(Currency::FromScaled(9900));
    entry.Prop<"gross_price">().SetValue(Currency::FromScaled(12177));
    entry.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(2));
    const std::uint32_t priceList = ConnectionTest::Seed().Save(wholesale);
    Gxdataspace::TCustomer customer;
    customer.Prop<"name">().SetValue("Hurtownia Żuraw");
    customer.Prop<"price_list">().SetValue(priceList);
    const std::uint32_t customerId = ConnectionTest::Seed().Save(customer, {.dictionaryParam = 1});
    ASSERT_GT(customerId, 0u);

    // New invoices take their prices from the customer's price list.
    settings.PriceListRelation = 2;
    TWindowHostEditor host(*window);
    QString prompt;
    host.drive = [&] {
        // Row 0 is the empty row a new invoice opens with.
        TypeIntoCell(0, Clientdocuments::TGridColumn::Name, QStringLiteral("Wkręt 4x40"));
        // A price unlike the one on the list, so the change to 0,99 can be seen. It is typed with
        // a point and shown with a comma.
        TypeIntoCell(0, Clientdocuments::TGridColumn::NetPrice, QStringLiteral("2.00"));
        EXPECT_EQ(Cell(0, Clientdocuments::TGridColumn::NetPrice), QStringLiteral("2,00"));
        Gxdataspace::TCustomer chosen;
        chosen.SetId(customerId);
        ConnectionTest::Seed().Load(chosen);
        // Queued before ReplaceCustomer, because that call itself raises the prompt and returns
        // after it was answered.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, prompt)});
        Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame").ReplaceCustomer(chosen);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame"), "EName").text(),
                  QStringLiteral("Hurtownia Żuraw"));
        EXPECT_EQ(Cell(0, Clientdocuments::TGridColumn::NetPrice), QStringLiteral("0,99"));
        const auto& invoice = dynamic_cast<TRegularInvoice&>(*window->Object());
        // The cell alone could show a new price over an old one in the invoice, so the product in
        // the invoice row is checked too.
        EXPECT_EQ(invoice.GetRecords()->GetRecord(0)->GetProduct()->Prop<"net_price">().GetValue(),
                  Currency::FromScaled(9900));
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    NewVatInvoice(host);
    EXPECT_EQ(prompt, QStringLiteral(
                          "Zapisano ustawienia cennika. Czy zaktualizować ceny produktów na liście zgodnie "
                          "z wybranymi ustawieniami?"));
}

} // namespace

// Before, the grid's own buttons had no mnemonic: they take their texts after the window gave its
// buttons theirs.
TEST_F(RegularInvoiceWndOverKvserver, TheGridsButtonsHaveMnemonicsNoneTakenTwice)
{
    TWindowHostEditor host(*window);
    host.drive = [&] {
        Clientdocuments::TProductsGridFrame& grid = Grid();
        // The letters in use and the controls that show them, taken once the window is up and its
        // buttons have their final texts. The letters are kept in lower case, which is why a
        // letter of a button's text is lowered before it is looked up.
        std::vector<std::pair<QChar, QString>> taken = ShownMnemonics(*window);
        // Each of them has a mnemonic, unless every letter of its text is taken already; WZ takes a
        // letter of a button that moves on (W of Zaawansowane..., Z of Zapisz).
        const auto named = [&](const char* name) -> QAbstractButton& {
            return GuiTest::Child<QAbstractButton>(grid, name);
        };
        for (QAbstractButton* button : {&named("BAddEmpty"), &named("BAddFromList"), &named("BGDN"),
                                        &named("BDiscounts"), &named("BComment")}) {
            EXPECT_TRUE(button->isVisibleTo(window.get())) << button->objectName().toStdString();
            // A button may go without a mnemonic just when it had no choice. For the text WZ that
            // means both w and z must be in the list of taken letters; one free letter is enough
            // to fail.
            if (MnemonicOf(button->text()).isNull()) {
                for (const QChar letter : button->text())
                    EXPECT_TRUE(!letter.isLetter() || std::any_of(taken.begin(), taken.end(),
                                                                  [&](const auto& entry) {
                                                                      return entry.first == letter.toLower();
                                                                  }))
                        << button->text().toStdString() << ": " << QString(letter).toStdString()
                        << " is free";
            }
        }
        EXPECT_FALSE(MnemonicOf(named("BAddEmpty").text()).isNull());
        EXPECT_FALSE(MnemonicOf(named("BGDN").text()).isNull());
        EXPECT_FALSE(MnemonicOf(named("BComment").text()).isNull());
        EXPECT_EQ(GuiTest::WithoutMnemonic(named("BAddEmpty").text()), QStringLiteral("Dodaj"));
        EXPECT_EQ(GuiTest::WithoutMnemonic(named("BGDN").text()), QStringLiteral("WZ"));
        EXPECT_EQ(GuiTest::WithoutMnemonic(named("BComment").text()), QStringLiteral("Uwagi"));
        // The document's own commands (its PDF and e-mail menu, its settlement) keep a letter too.
        for (const char* name : {"BPDF", "BSettlements"}) {
            const QAbstractButton& command = GuiTest::Child<QAbstractButton>(*window, name);
            EXPECT_TRUE(command.isVisibleTo(window.get())) << name;
            EXPECT_FALSE(MnemonicOf(command.text()).isNull()) << name << '=' << command.text().toStdString();
        }
        // Where the letters run short, the printer's choice and the issuer's default give theirs up.
        EXPECT_FALSE(MnemonicOf(named("BDiscounts").text()).isNull());
        GuiTest::ExpectNoSharedMnemonic(*window);
        // The mnemonic presses the button: Dodaj adds a row.
        const int rows = grid.GetItemCount();
        grid.ListView().setFocus();
        // Sent with the focus in the grid, where the keys are normally used for moving between
        // cells and typing into them.
        QTest::keySequence(window.get(), QKeySequence::mnemonic(named("BAddEmpty").text()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return grid.GetItemCount() == rows + 1; }))
            << "a mnemonic clicks after a moment";
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
}

// Alt with the letter a grid's button shows presses it while the keys go to the grid, its
// highlighted cell or an open cell editor (the press comes a moment after the key, as a button's
// mnemonic animates its click); with the focus there no two controls show one letter.
TEST_F(RegularInvoiceWndOverKvserver, TheGridsButtonLettersPressThemFromTheGrid)
{
    // The three visible effects a press can have, each needing its own way to wait for it and to
    // clean up after it.
    enum class TDone { RowAdded, PickOpened, MenuShown };
    struct TButtonCase
    {
        const char* name;
        TDone done;
    };
    const std::vector<TButtonCase> cases = {{"BAddEmpty", TDone::RowAdded},
                                            {"BAddFromList", TDone::PickOpened},
                                            {"BGDN", TDone::MenuShown},
                                            {"BDiscounts", TDone::MenuShown},
                                            {"BComment", TDone::MenuShown}};
    struct TFocusCase
    {
        const char* name;
        bool editing;
    };
    // Together with the five buttons this makes ten rounds on one invoice. Rounds must therefore
    // leave no menu, dialog or editor open for the next one.
    const TFocusCase focuses[] = {{"the highlighted cell", false}, {"an open cell editor", true}};
    TWindowHostEditor host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(PickProducts());
        const int price = Grid().Rules().Columns().IndexOf(Clientdocuments::TGridColumn::NetPrice);
        for (const TFocusCase& focus : focuses) {
            for (const TButtonCase& entry : cases) {
                SCOPED_TRACE(std::string(entry.name) + " from " + focus.name);
                ASSERT_TRUE(GuiTest::ActivateWindow(*window));
                // A round that began in a cell editor may leave it open. Esc closes it without
                // committing the typed 1, so the next round starts from a plain highlighted cell.
                if (List().Editing()) {
                    ASSERT_NE(QApplication::focusWidget(), nullptr);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                }
                ASSERT_FALSE(List().Editing());
                List().Items().Select(List().Items().GetItems(0), price);
                List().setFocus();
                if (focus.editing) {
                    // One typed character opens the editor, which then has the focus, and so the
                    // letter below is pressed from inside it.
                    GuiTest::TypeText(&List(), QStringLiteral("1"));
                    ASSERT_TRUE(List().Editing());
                }
                GuiTest::ExpectNoSharedMnemonic(*window);
                auto& button = GuiTest::Child<QAbstractButton>(Grid(), entry.name);
                const QChar letter = MnemonicOf(button.text());
                ASSERT_FALSE(letter.isNull()) << button.text().toStdString();
                // Counted anew in each round, since the rounds of the Dodaj button leave their
                // rows in the grid.
                const int rows = Grid().GetItemCount();
                bool pickOpened = false;
                if (entry.done == TDone::PickOpened) {
                    GuiTest::AnswerModals({[&](QWidget& modal) {
                        // Any modal dialog would use up the queued answer, so the test also makes
                        // sure that it is the products pick, by looking for the pick's list inside
                        // it. Esc then closes it with nothing added.
                        pickOpened = modal.isAncestorOf(&pick->Frame().List());
                        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                        QTest::keyClick(modal.focusWidget() != nullptr ? modal.focusWidget() : &modal,
                                        Qt::Key_Escape);
                    }});
                }
                // The key is sent as a Latin-1 character, so the letter a button shows has to be
                // one of those.
                QTest::keyClick(QApplication::focusWidget(), letter.toLatin1(), Qt::AltModifier);
                switch (entry.done) {
                case TDone::RowAdded:
                    EXPECT_TRUE(QTest::qWaitFor([&] { return Grid().GetItemCount() == rows + 1; }));
                    break;
                case TDone::PickOpened:
                    EXPECT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
                    EXPECT_TRUE(pickOpened);
                    break;
                case TDone::MenuShown: {
                    QMenu* menu = GuiTest::Child<QToolButton>(Grid(), entry.name).menu();
                    ASSERT_NE(menu, nullptr);
                    EXPECT_TRUE(
                        QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }));
                    // An open menu takes the keys, so it has to be closed, and seen to be closed,
                    // before the next round presses its letter.
                    if (menu->isVisible())
                        QTest::keyClick(menu, Qt::Key_Escape);
                    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
                    break;
                }
                }
            }
        }
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
}
