// The fiscal receipt window against a real kvserver on 127.0.0.1, opened as the factories open a
// new receipt: typed with keys, printed on the emulator, stored printed with the emulator's number
// and time and then read-only; a VAT invoice drawn from it in the regular invoice window changes
// only the receipt's invoice link. On the vendor's fake printer over 127.0.0.1 every device failure
// shows one error and leaves the receipt unprinted and unsaved, disconnected; a save that fails
// after printing keeps the receipt printed, never prints it twice and asks before it is dropped.
// A goods dispatched note of the printed receipt opens in the owner's note window, also under
// manual numbering, and a saved one is linked to the receipt, which then draws no second one.
// The window drawn at 100 % and 200 % unprinted, printed and with the note hidden.
#include "client/commons/documentfactories/FiscalReceiptFactories.h"
#include "client/commons/factories/DocumentEditor.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/fiscal/devices/FiscalHandlers.h"
#include "client/fiscal/emulator/FiscalEmulator.h"
#include "client/fiscal/novitus/NovitusHandler.h"
#include "client/objectwindows/objectsframe/ObjectsFrame.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/sales/fiscalreceipt/FiscalReceiptWnd.h"
#include "client/sales/frames/FiscalPaymentModeFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/fiscal/FiscalDevice.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/fiscal/FakeNovitusPrinter.h"
#include "testsupport/files/TestFiles.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/RequestFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

using namespace Clientsales;
using ClientTest::TLoggedInKvServer;
using Gxdataspace::TFiscalReceipt;
using Gxdataspace::TProduct;
using Velmocommons::Currency;

// 2026-03-14 10:20:30 by the emulator's clock.
constexpr double EmulatorClock = 46095.0 + (10 * 3600 + 20 * 60 + 30) / 86400.0;

// The factories' editor: the receipt in the window, worked by the test's drive step.
class TReceiptHost : public Clientcommons::TDocumentEditor
{
public:
    explicit TReceiptHost(TInvoiceBaseWnd& window) : FWindow(window) {}
    // Stands in for a modal run without an event loop of its own: show returns at once, drive
    // works the window and the dialog's result is read afterwards. The test must set drive first,
    // as calling an empty std::function throws.
    bool EditModal(Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode) override
    {
        // The object belongs to the caller. The pointer is set before the mode, and cleared below
        // so that the window does not keep it after this call.
        FWindow.FExternalObject = &object;
        FWindow.SetEditMode(static_cast<int>(mode));
        FWindow.show();
        EXPECT_TRUE(GuiTest::ActivateWindow(FWindow));
        drive();
        FWindow.FExternalObject = nullptr;
        return FWindow.result() == QDialog::Accepted;
    }
    std::optional<std::uint32_t> ChooseCorrectedInvoiceType() override { return std::nullopt; }

    std::function<void()> drive;

private:
    TInvoiceBaseWnd& FWindow;
};

// The server refuses every object save while refusing is set, as it does when the database fails.
class TRefusingConnection : public Clientcommons::TServerConnection
{
public:
    explicit TRefusingConnection(Clientcommons::TServerConnection& target) : FTarget(target) {}
    // Throws in place of the server's answer for inserts and updates of objects. Other requests go
    // on to the target, so a test can refuse saves while the window goes on reading.
    std::vector<std::string> Execute(const Datacore::TRequest& request) override
    {
        const std::string action = TLoggedInKvServer::Field(request, Protocol::RequestFields::Action);
        // The request carries its action as text, so the codes are turned into decimal strings for
        // the comparison.
        if (refusing && (action == std::to_string(Protocol::ActionInsertObject) ||
                         action == std::to_string(Protocol::ActionUpdateObject)))
            throw std::runtime_error("Baza danych serwera jest niedostępna.");
        return FTarget.Execute(request);
    }
    std::optional<Clientcommons::TSessionUser> User() const override { return FTarget.User(); }
    std::string ServerHost() const override { return FTarget.ServerHost(); }
    bool MaySendPassword() const override { return FTarget.MaySendPassword(); }

    // Off at first, so a receipt can be typed normally and the refusal switched on in the middle
    // of a test.
    bool refusing = false;

private:
    Clientcommons::TServerConnection& FTarget;
};

// Each test gets one stored fiscal product, an emulator with a fixed clock as the active device,
// and a window whose requests go through the refusing connection.
class FiscalReceiptWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // An ASSERT that fails in the base returns only from the base's SetUp; the wrapper ends
        // this one too, instead of going on without a server.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        TProduct product;
        product.Prop<"name">().SetValue("Chleb żytni");
        product.Prop<"fiscal">().SetValue(true);
        product.Prop<"fiscal_name">().SetValue("CHLEB ZYTNI");
        product.Prop<"unit_type">().SetValue("szt.");
        product.Prop<"tax_rate">().SetValue(23.0);
        product.Prop<"calc_by">().SetValue(2u);
        // The tests' totals rest on this price: a quantity of 3 gives 3 * 550 = 1650, checked
        // below as 1650 * 100 in the same scale.
        product.Prop<"gross_price">().SetValue(Currency::FromScaled(550 * 100));
        // Called once the tax rate and the gross price are both in, because the other price is
        // worked out from them.
        product.RecalculateDependentPrice();
        productId = ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        settings.SellerName = "Piekarnia Łąkowa";
        settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
        settings.SellerNIP = "1234563218";
        // The starting point for TypeReceipt: one step down in the payment box leads from this
        // mode to "karta", which is stored as 2.
        settings.FiscalPaymentMode = 1;
        settings.SeqNoMode = 2;
        // A fresh folder keeps receipts of an earlier run out of the count made by
        // EmulatedReceipts.
        folder = TestSupport::FreshTestFolder("fiscalreceiptwnd");
        Clientfiscal::RegisterFiscalHandlers(devices, folder);
        // The cast is unchecked, so the handler registered under this name has to be the emulator.
        emulator = static_cast<Clientfiscal::TFiscalEmulator*>(devices.FindHandlerByName("DavIrizod"));
        // A fixed time makes the printed date predictable: the label must read 14.03.2026
        // 10:20:30.
        emulator->SetClock([] { return EmulatorClock; });
        devices.SetActiveHandler(emulator);
        // The product picker talks to the server directly, so refusing affects the receipt window
        // and not the picking.
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        window = std::make_unique<TFiscalReceiptWnd>(connection, settings, *pick, devices);
    }

    // Goes through the factory that makes new receipts, with the host as its editor. The host's
    // drive step runs inside this call, so whatever drive relies on must be set before it. The
    // answer is the stored id, or 0 when nothing was saved.
    std::uint32_t NewReceipt(TReceiptHost& host)
    {
        const Clientcommons::TFactoryContext context{settings,
                                                     host,
                                                     ConnectionTest::Seed().Store(),
                                                     [](Gxdataspace::TCustomer*) {},
                                                     &Gxdataspace::Currencies(),
                                                     0};
        return Clientcommons::NewFiscalReceipt(nullptr, nullptr, context);
    }

    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    QString LabelText(const char* name) const { return Part<QLabel>(name).text(); }
    Clientdocuments::TProductsGridFrame& Grid() const { return Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame"); }

    // The fiscal product picked into the grid, its quantity typed, payment by card, the NIP ticked.
    void TypeReceipt(const QString& quantity)
    {
        // The answer is queued before the click, because the click opens the picker modally and
        // does not return until it is closed.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // SetUp stores a single product, so selecting everything in the list picks exactly
            // that one.
            ASSERT_EQ(pick->Frame().GetRecordCount(), 1);
            pick->Frame().List().selectAll();
            QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(Grid(), "BAddFiscal"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The picker had the activation; without giving it back to the window the keys typed below
        // could miss their widgets.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        ASSERT_EQ(Grid().GetItemCount(), 1);
        Listcontrols::TSmartListView& list = Grid().ListView();
        // Puts the selection on the quantity cell of the first row, where typing starts the edit.
        list.Items().Select(list.Items().GetItems(0), Grid().Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity));
        list.setFocus();
        // The first character goes to the list and opens the cell's editor; the rest go to the
        // editor, which has the focus by then. "12" is sent as "1" and "2", while "3" leaves
        // nothing for the second step.
        GuiTest::TypeText(&list, quantity.left(1));
        ASSERT_TRUE(list.Editing());
        GuiTest::TypeText(QApplication::focusWidget(), quantity.mid(1));
        // Return goes to the cell's editor and ends the edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QComboBox& mode = *Part<TFiscalPaymentModeFrame>("PaymentModeFrame").CBFiscalPaymentMode;
        mode.setFocus();
        // One step down from the mode set in SetUp.
        QTest::keyClick(&mode, Qt::Key_Down);
        ASSERT_EQ(mode.currentText(), QStringLiteral("karta"));
        QCheckBox& nip = Part<QCheckBox>("CBNIP");
        EXPECT_FALSE(Part<QLineEdit>("ENIP").isEnabled()) << "the NIP waits for its box";
        nip.setFocus();
        // Space ticks the box as a user would, and the toggled handler then enables the NIP field
        // through UpdateControls.
        QTest::keyClick(&nip, Qt::Key_Space);
        ASSERT_TRUE(Part<QLineEdit>("ENIP").isEnabled());
        Part<QLineEdit>("ENIP").setFocus();
        GuiTest::TypeText(&Part<QLineEdit>("ENIP"), QStringLiteral("5260250274"));
    }

    // Print pressed and its question answered Yes; then an error box when one comes.
    void Print(QString* error = nullptr)
    {
        // The answers are used in order: the print question first, then the error box when the
        // caller passes a string for it. Without one, an error box would be a modal that nobody
        // expected.
        QString asked;
        if (error != nullptr)
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, asked),
                                   GuiTest::PressAndKeep(QMessageBox::Ok, *error)});
        else
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, asked)});
        QTest::mouseClick(&Part<QPushButton>("BPrint"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // Just the beginning is compared, enough to tell the print question from another box.
        EXPECT_TRUE(asked.startsWith(QStringLiteral("Paragon zostanie teraz zweryfikowany, wydrukowany"))) << asked.toStdString();
    }

    std::size_t EmulatedReceipts() const
    {
        // The folder may not exist before the first receipt is stored, and iterating over a
        // missing one would throw, so that case counts as 0.
        const std::filesystem::path receipts = emulator->ReceiptsDirectory();
        if (!std::filesystem::exists(receipts))
            return 0;
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(receipts),
                                                      std::filesystem::directory_iterator()));
    }

    // Wraps the fixture's recorder; the window under test gets this one, while the picker and the
    // invoice window use the recorder itself.
    TRefusingConnection connection{server.recorder};
    Companysettings::TMySettings settings;
    std::filesystem::path folder;
    Companysettings::TFiscalDevice devices;
    Clientfiscal::TFiscalEmulator* emulator = nullptr;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    // Declared before the window, which holds a reference to it: members are destroyed in reverse
    // order, so the window goes first.
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TFiscalReceiptWnd> window;
    std::uint32_t productId = 0;
};

// The items grid's "WZ" takes a mnemonic among the window's own; no two shown texts share one.
TEST_F(FiscalReceiptWndOverKvserver, TheGridsWzHasAFreeMnemonic)
{
    TReceiptHost host(*window);
    host.drive = [&] {
        const QToolButton& gdn = GuiTest::Child<QToolButton>(Grid(), "BGDN");
        ASSERT_TRUE(gdn.isVisibleTo(window.get()));
        // A null mnemonic means the button got no letter; the next check then looks for a letter
        // given twice in the window.
        EXPECT_FALSE(GuiTest::MnemonicOf(gdn.text()).isNull()) << gdn.text().toStdString();
        GuiTest::ExpectNoSharedMnemonic(*window);
        window->reject();
    };
    // The drive step rejects the window, so nothing is saved and the id is 0.
    EXPECT_EQ(NewReceipt(host), 0u);
}

// Runs in three stages: a new receipt is typed, printed and closed; it is loaded from the store
// and checked; then it is opened again by its id to draw a VAT invoice, and the stored receipt is
// compared with its earlier state.
TEST_F(FiscalReceiptWndOverKvserver, PrintedOnTheEmulatorItIsStoredReadOnlyAndDrawsOneInvoice)
{
    // EmulatedReceipts counts what the emulator stores, so storing must be on for the count of 1
    // below.
    emulator->SetStorePrintedReceipts(true);
    TReceiptHost host(*window);
    host.drive = [&] {
        // The device gives the number, so before the print there is none to show.
        EXPECT_EQ(LabelText("LSeqNo"), QStringLiteral("Numer: ???"));
        EXPECT_EQ(LabelText("LPrinted"), QStringLiteral("Wydrukowany: NIE"));
        EXPECT_EQ(LabelText("LInvoice"), QStringLiteral("Faktura: NIE"));
        EXPECT_FALSE(Part<QWidget>("BPDF").isVisible());
        EXPECT_TRUE(Part<QWidget>("ImportantNoteVisible").isVisible());
        ASSERT_NO_FATAL_FAILURE(TypeReceipt(QStringLiteral("3")));
        // Lets pending paint and layout events run before the picture is taken.
        QCoreApplication::processEvents();
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("FiscalReceiptWnd_unprinted")));

        ASSERT_NO_FATAL_FAILURE(Print());
        EXPECT_TRUE(window->isVisible()) << "printing keeps the window open";
        // An object that was not stored has the id 0, so this shows that the print saved without
        // Save being pressed.
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved by the print";
        EXPECT_EQ(LabelText("LSeqNo"), QStringLiteral("Numer: 000001"));
        EXPECT_EQ(LabelText("LPrinted"), QStringLiteral("Wydrukowany: TAK"));
        EXPECT_EQ(LabelText("LDateOfIssue"), QStringLiteral("Data i czas: 14.03.2026 10:20:30"));
        // The commands and fields that could change a printed receipt are checked by their object
        // names.
        for (const char* name : {"BPrint", "BSave", "PaymentModeFrame", "CBNIP", "ENIP", "BFiscalDevice"})
            EXPECT_FALSE(Part<QWidget>(name).isEnabled()) << name;
        EXPECT_TRUE(Part<QPushButton>("BInvoice").isEnabled());
        EXPECT_FALSE(GuiTest::Child<QPushButton>(Grid(), "BAddFiscal").isEnabled())
            << "no rows added to a printed receipt";
        EXPECT_FALSE(GuiTest::Child<QToolButton>(Grid(), "BDelete").isEnabled());
        EXPECT_TRUE(GuiTest::Child<QToolButton>(Grid(), "BGDN").isEnabled())
            << "a printed receipt's goods are dispatched from it";
        EXPECT_EQ(GuiTest::WithoutMnemonic(Part<QPushButton>("BCancel").text()), QStringLiteral("Zamknij"));
        EXPECT_FALSE(GuiTest::MnemonicOf(Part<QPushButton>("BCancel").text()).isNull()) << "Zamknij has a letter";
        GuiTest::ExpectNoSharedMnemonic(*window);
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("FiscalReceiptWnd_printed")));
        // Hiding the note writes to the settings and swaps the panels at once, without a save of
        // the receipt.
        QTest::mouseClick(&Part<QPushButton>("BHideImportantNote"), Qt::LeftButton);
        EXPECT_FALSE(settings.FiscalReceiptsNote);
        EXPECT_FALSE(Part<QWidget>("ImportantNoteVisible").isVisible());
        EXPECT_TRUE(Part<QWidget>("ImportantNoteHidden").isVisible());
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("FiscalReceiptWnd_notehidden")));
        // Nothing typed is lost: Esc closes without a question.
        QTest::keyClick(&Part<QPushButton>("BShowImportantNote"), Qt::Key_Escape);
    };
    // Set so that BInvoice can be enabled, as the window requires a callback for it. It answers 0,
    // meaning no invoice was saved, and is replaced in the second stage.
    window->EditDrawnInvoice = [](Gxdataspace::TRegularInvoice&, QWidget&) { return 0u; };
    const std::uint32_t id = NewReceipt(host);
    // The window was closed by Esc, yet the id is there because the print had already stored the
    // receipt.
    ASSERT_GT(id, 0u) << "a receipt saved by its print counts as saved";
    EXPECT_EQ(EmulatedReceipts(), 1u);

    TFiscalReceipt printed;
    printed.SetId(id);
    ConnectionTest::Seed().Load(printed);
    const Gxdataspace::TFiscalReceiptData& data = *printed.GetFiscalReceiptData();
    EXPECT_TRUE(data.Prop<"printed">().GetValue());
    EXPECT_EQ(data.Prop<"ordinal_number">().GetValue(), 1);
    EXPECT_EQ(data.Prop<"payment_mode">().GetValue(), 2u);
    // Dates are counted in days, so 1 / 86400 allows a difference of one second.
    EXPECT_NEAR(printed.GetIssueDateTime(), EmulatorClock, 1.0 / 86400);
    EXPECT_FALSE(printed.Header<"undefined_recipient">().GetValue());
    EXPECT_EQ(printed.GetPurchaser()->Prop<"nip">().GetValue(), "5260250274");
    ASSERT_EQ(printed.GetRecords()->GetItemCount(), 1);
    // Three pieces at 550 make 1650, in the scale used for the price in SetUp.
    EXPECT_EQ(printed.GetGrossTotal(), Currency::FromScaled(1650 * 100));

    // A VAT invoice drawn from the stored receipt in the regular invoice window.
    TRegularInvoiceWnd invoiceWindow(server.recorder, settings, *pick, nullptr);
    // A second host works the invoice window, nested in the receipt window's own run.
    TReceiptHost invoiceHost(invoiceWindow);
    std::string invoiceNumber;
    invoiceHost.drive = [&] {
        auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(invoiceWindow, "ProductsGridFrame");
        EXPECT_EQ(grid.GetItemCount(), 1);
        auto& purchaser = GuiTest::Child<Clientdictionaries::TCustomerFrame>(invoiceWindow, "PurchaserFrame");
        // The NIP typed into the receipt has come over to the invoice's purchaser; the name and
        // address are typed here.
        EXPECT_EQ(GuiTest::Child<QLineEdit>(purchaser, "ENIP").text(), QStringLiteral("5260250274"));
        GuiTest::Child<QLineEdit>(purchaser, "EName").setFocus();
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(purchaser, "EName"), QStringLiteral("Zakład Gęśli sp. z o.o."));
        GuiTest::Child<QPlainTextEdit>(purchaser, "MAddress").setFocus();
        GuiTest::TypeText(&GuiTest::Child<QPlainTextEdit>(purchaser, "MAddress"), QStringLiteral("ul. Żytnia 3, 01-014 Warszawa"));
        // The receipt knew only the purchaser's NIP: the rest is asked for, and Yes saves.
        QString asked;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, asked)});
        // The answer queued above meets the question about missing purchaser data that this click
        // raises.
        QTest::mouseClick(&GuiTest::Child<QPushButton>(invoiceWindow, "BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(asked, QStringLiteral("Nie podano wszystkich wymaganych danych nabywcy. Mimo to kontynuować?"));
        // Read after the save, so it is the number the receipt's label has to show.
        invoiceNumber = static_cast<Gxdataspace::TRegularInvoice*>(invoiceWindow.Object())->Header<"serial_no">().GetValue();
    };
    // Passes on the result of the factories' modal edit as the id the invoice was saved with,
    // which is what DrawInvoice expects.
    window->EditDrawnInvoice = [&](Gxdataspace::TRegularInvoice& invoice, QWidget&) {
        return Clientcommons::EditObjectModal(invoiceHost, invoice);
    };
    QWidget area;
    // EditObject runs the window modally this time, so the steps are queued as an answer to a
    // modal and not given to a drive function.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, window.get());
        EXPECT_FALSE(Part<QWidget>("BPrint").isEnabled()) << "never printed twice";
        EXPECT_EQ(LabelText("LSeqNo"), QStringLiteral("Numer: 000001"));
        // Triggered directly, without opening the button's menu; it is the same action that the
        // menu would show.
        Part<QAction>("popDrawVAT").trigger();
        EXPECT_FALSE(invoiceNumber.empty());
        // StoreInvoiceLink has stored the link and refreshed the labels by the time the trigger
        // returns.
        EXPECT_EQ(LabelText("LInvoice"), QStringLiteral("Faktura: ") + QString::fromStdString(invoiceNumber));
        EXPECT_FALSE(Part<QPushButton>("BInvoice").isEnabled()) << "one invoice per receipt";
        QTest::keyClick(&Part<QPushButton>("BCancel"), Qt::Key_Escape);
    }});
    // True although Esc closed the window: the link was stored while it was open, and that counts
    // as a change.
    EXPECT_TRUE(window->EditObject(area, id)) << "the invoice link was stored during the showing";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());

    TFiscalReceipt linked;
    linked.SetId(id);
    // Loaded afresh from the store, so the checks see what was saved and not what the window
    // holds. The object named printed still has the values from before the link.
    ConnectionTest::Seed().Load(linked);
    const Gxdataspace::TFiscalReceiptData& link = *linked.GetFiscalReceiptData();
    EXPECT_NE(link.Prop<"invoice_id">().GetValue(), 0u);
    EXPECT_EQ(link.Prop<"invoice_object_type">().GetValue(), Gxdataspace::TRegularInvoice::TypeId);
    // Nothing else of the receipt changed.
    EXPECT_EQ(link.Prop<"ordinal_number">().GetValue(), data.Prop<"ordinal_number">().GetValue());
    EXPECT_EQ(link.Prop<"time">().GetValue(), data.Prop<"time">().GetValue());
    EXPECT_EQ(link.Prop<"payment_mode">().GetValue(), data.Prop<"payment_mode">().GetValue());
    EXPECT_TRUE(link.Prop<"printed">().GetValue());
    EXPECT_EQ(linked.Header<"serial_no">().GetValue(), printed.Header<"serial_no">().GetValue());
    EXPECT_EQ(linked.Header<"date_of_issue">().GetValue(), printed.Header<"date_of_issue">().GetValue());
    EXPECT_EQ(linked.GetGrossTotal(), printed.GetGrossTotal());
    EXPECT_EQ(linked.GetRecords()->GetItemCount(), 1);

    Gxdataspace::TRegularInvoice invoice;
    invoice.SetId(link.Prop<"invoice_id">().GetValue());
    ConnectionTest::Seed().Load(invoice);
    EXPECT_EQ(invoice.Header<"serial_no">().GetValue(), invoiceNumber);
    // popDrawVAT stands for the VAT kind, whose code is 1.
    EXPECT_EQ(invoice.Header<"document_type">().GetValue(), 1u);
    EXPECT_EQ(invoice.GetGrossTotal(), Currency::FromScaled(1650 * 100));
}

// Printed by keys, the receipt leaves the focus on "Zamknij", which Return presses; Esc in its
// rows, which are no longer edited, closes it too.
TEST_F(FiscalReceiptWndOverKvserver, APrintedReceiptClosesByReturnOnZamknijAndByEscInItsRows)
{
    // Both passes use the same window, so the second also shows that a new receipt starts
    // unprinted after a printed one.
    for (const bool escInRows : {false, true}) {
        SCOPED_TRACE(escInRows ? "Esc in the rows" : "Return on Zamknij");
        TReceiptHost host(*window);
        host.drive = [&] {
            ASSERT_NO_FATAL_FAILURE(TypeReceipt(QStringLiteral("1")));
            // Queued before the key is pressed, since the print question blocks until it is
            // answered.
            GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
            auto& print = Part<QPushButton>("BPrint");
            print.setFocus();
            QTest::keyClick(&print, Qt::Key_Space);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            ASSERT_EQ(LabelText("LPrinted"), QStringLiteral("Wydrukowany: TAK"));
            ASSERT_TRUE(GuiTest::ActivateWindow(*window));
            auto& close = Part<QPushButton>("BCancel");
            // PrintDocument ends by giving the focus to this button, and the Return below depends
            // on it.
            ASSERT_EQ(QApplication::focusWidget(), &close);
            if (escInRows) {
                Grid().ListView().setFocus();
                // Sent to the list itself: before the print the grid may keep Esc for its own use,
                // but with a printed receipt it must reach the window.
                QTest::keyClick(&Grid().ListView(), Qt::Key_Escape);
            } else {
                // Return presses a focused button only while autoDefault is on, which
                // UpdateControls turns on for the closing caption.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            EXPECT_FALSE(window->isVisible());
            // After a failed check the window is closed by hand, so the next pass does not start
            // with it open.
            if (window->isVisible())
                window->reject();
        };
        window->EditDrawnInvoice = [](Gxdataspace::TRegularInvoice&, QWidget&) { return 0u; };
        EXPECT_GT(NewReceipt(host), 0u);
    }
}

// Draws the note twice from one printed receipt: the first attempt ends unsaved and must leave no
// trace, the second answers an id and must be linked and stored.
TEST_F(FiscalReceiptWndOverKvserver, ADispatchedNoteOpensInTheNoteWindowAndASavedOneIsLinked)
{
    TProduct stocked;
    stocked.SetId(productId);
    ConnectionTest::Seed().Load(stocked);
    Gxdataspace::TInventoryInsertionsList insertions;
    // The list makes the entry and hands back a base pointer, which is cast to the type the list
    // holds.
    auto* insertion = static_cast<Gxdataspace::TInventoryInsertion*>(insertions.AddNew());
    insertion->GetProduct()->Assign(stocked, false);
    // Ten pieces go into stock, enough for the two sold on the receipt.
    insertion->SetQuantity(10);
    Clientcommons::AddProductsToInventory(ConnectionTest::Seed().Store().Connection(), insertions);
    // The note's window numbers it: no automatic numbering is needed.
    settings.SeqNoMode = 0;
    // What the owner's window answers: 0 stands for a note closed without saving. The callback
    // captures it by reference, so changing it later changes the next answer.
    std::uint32_t noteId = 0;
    std::vector<std::uint32_t> drawnFrom;
    window->EditDrawnGdn = [&](const Gxdataspace::TSaleDocument& receipt, QWidget& caller) {
        EXPECT_EQ(&caller, window.get());
        EXPECT_EQ(receipt.GetRecords()->GetItemCount(), 1);
        // The ids are collected to show both that the callback ran and that it was given the
        // stored receipt.
        drawnFrom.push_back(receipt.GetId());
        return noteId;
    };
    TReceiptHost host(*window);
    std::uint32_t stored = 0;
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeReceipt(QStringLiteral("2")));
        ASSERT_NO_FATAL_FAILURE(Print());
        // The id is kept for the loading after the window has closed.
        stored = window->Object()->GetId();
        ASSERT_GT(stored, 0u);
        ASSERT_TRUE(GuiTest::Child<QAction>(Grid(), "popDrawGDN").isEnabled());
        // Closed without saving: no question, no notice, no link.
        GuiTest::Child<QAction>(Grid(), "popDrawGDN").trigger();
        // One call so far, with the id the print stored.
        ASSERT_EQ(drawnFrom, std::vector<std::uint32_t>{stored});
        EXPECT_EQ(static_cast<TFiscalReceipt*>(window->Object())->InvoiceData<"inventory_parent_id">().GetValue(), 0u);
        EXPECT_TRUE(GuiTest::Child<QAction>(Grid(), "popDrawGDN").isEnabled());
        // From here on the callback answers as if a note had been saved under this id. No such
        // note is made, because the test looks only at the receipt's link.
        noteId = 777;
        GuiTest::Child<QAction>(Grid(), "popDrawGDN").trigger();
        EXPECT_EQ(drawnFrom.size(), 2u);
        // The command goes off as soon as the link is set, without the window being opened again.
        EXPECT_FALSE(GuiTest::Child<QAction>(Grid(), "popDrawGDN").isEnabled())
            << "a linked receipt draws no second note";
        QTest::keyClick(&Part<QPushButton>("BCancel"), Qt::Key_Escape);
    };
    EXPECT_GT(NewReceipt(host), 0u);
    EXPECT_TRUE(GuiTest::AllModalsAnswered()) << "no box asked or told";
    ASSERT_GT(stored, 0u);
    TFiscalReceipt linked;
    linked.SetId(stored);
    // Read back from the store: the link has arrived there, and the printed state, the number and
    // the rows are as they were.
    ConnectionTest::Seed().Load(linked);
    EXPECT_EQ(linked.InvoiceData<"inventory_parent_type">().GetValue(), Gxdataspace::TGoodsDispatchedNote::Kind);
    EXPECT_EQ(linked.InvoiceData<"inventory_parent_id">().GetValue(), 777u);
    EXPECT_TRUE(linked.GetFiscalReceiptData()->Prop<"printed">().GetValue());
    EXPECT_EQ(linked.GetFiscalReceiptData()->Prop<"ordinal_number">().GetValue(), 1);
    EXPECT_EQ(linked.GetRecords()->GetItemCount(), 1);
}

// Three places where a print can fail, in the order the device meets them: connecting, matching
// the tax rates and closing the receipt. The expected outcome is the same for them: one error box,
// an unprinted receipt and nothing stored.
TEST_F(FiscalReceiptWndOverKvserver, EachDeviceFailureShowsOneErrorAndLeavesTheReceiptUnprintedAndUnsaved)
{
    // Rate A matches the product's 23 %, so with this table a receipt gets past the check of
    // rates.
    const std::string allRates = "<ptu name=\"A\">23.00%</ptu><ptu name=\"B\">8.00%</ptu><ptu name=\"C\">5.00%</ptu>"
                                 "<ptu name=\"D\">0.00%</ptu><ptu name=\"E\">free</ptu><ptu name=\"F\">---</ptu>"
                                 "<ptu name=\"G\">---</ptu>";
    struct TCase
    {
        const char* name;
        // The port string of the fake printer, or none: a port that refuses the connection.
        bool reachable;
        std::string rates;
        bool failClose;
        // The beginning of the message; the closing error goes on with a text from the device, so
        // the test uses startsWith.
        QString error;
    };
    const TCase cases[] = {
        {"refused connection", false, allRates, false,
         QStringLiteral("Nie można zainicjować wybranego urządzenia fiskalnego.")},
        {"a rate the device lacks", true,
         "<ptu name=\"A\">8.00%</ptu><ptu name=\"B\">5.00%</ptu><ptu name=\"C\">---</ptu><ptu name=\"D\">---</ptu>"
         "<ptu name=\"E\">---</ptu><ptu name=\"F\">---</ptu><ptu name=\"G\">---</ptu>",
         false, QStringLiteral("Paragon zawiera stawki VAT, które nie są zaprogramowane w wybranym urządzeniu fiskalnym.")},
        {"an error while closing", true, allRates, true,
         QStringLiteral("Błąd komunikacji z urządzeniem, nie można wydrukować paragonu. Komunikat błędu: ")},
    };
    // Each case stands alone, with its own window as well, since a window is bound to one registry
    // for its lifetime.
    for (const TCase& c : cases) {
        // A printer and a device registry of their own: a handler reads the printer's rates once.
        ClientfiscalTest::TFakeNovitusPrinter printer{ClientfiscalTest::TFakeNovitusPrinter::TKind::Tcp};
        // Set before the window is made and printing starts, so the handler reads this case's
        // rates.
        printer.TaxRates = c.rates;
        if (c.failClose)
            printer.FailOn("<receipt action=\"close\"", 8);
        Companysettings::TFiscalDevice caseDevices;
        Clientfiscal::RegisterFiscalHandlers(caseDevices, folder);
        auto* novitus = static_cast<Clientfiscal::TNovitusHandler*>(caseDevices.FindHandlerByName("Novitus"));
        ASSERT_NE(novitus, nullptr);
        // The unreachable case points to a local port where no printer listens, with short
        // timeouts so that a failure comes quickly.
        novitus->SetPortConfigString(c.reachable ? printer.PortString()
                                                 : "PortName=TCP/IP;Host=127.0.0.1;Port=1;ConnectionTimeout=500;Timeout=500");
        caseDevices.SetActiveHandler(novitus);
        // Replaces the fixture's window, which prints through the fixture's registry with the
        // emulator.
        window = std::make_unique<TFiscalReceiptWnd>(connection, settings, *pick, caseDevices);
        TReceiptHost host(*window);
        host.drive = [&] {
            ASSERT_NO_FATAL_FAILURE(TypeReceipt(QStringLiteral("2")));
            QString error;
            // Two boxes are expected, the question and then the error; a missing one leaves an
            // answer unused and fails in Print.
            ASSERT_NO_FATAL_FAILURE(Print(&error));
            EXPECT_TRUE(error.startsWith(c.error)) << c.name << ": " << error.toStdString();
            // The failed print returns before the save, so the object keeps the id 0.
            EXPECT_EQ(window->Object()->GetId(), 0u) << c.name << ": nothing saved";
            EXPECT_FALSE(
                static_cast<TFiscalReceipt*>(window->Object())->GetFiscalReceiptData()->Prop<"printed">().GetValue())
                << c.name;
            EXPECT_FALSE(novitus->GetConnected()) << c.name << ": disconnected";
            EXPECT_TRUE(Part<QWidget>("BPrint").isEnabled()) << c.name << ": printed again from the start";
            EXPECT_EQ(LabelText("LSeqNo"), QStringLiteral("Numer: ???")) << c.name;
            // The receipt is neither printed nor saved, so closing asks about the typed input, and
            // the answer discards it.
            GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
            QTest::keyClick(&Part<QPushButton>("BCancel"), Qt::Key_Escape);
            EXPECT_TRUE(GuiTest::AllModalsAnswered()) << c.name;
        };
        EXPECT_EQ(NewReceipt(host), 0u) << c.name;
        // The window belongs to the fixture and would outlive this case's registry, to which it
        // holds a reference, so it is destroyed first.
        window.reset();
        const std::vector<std::string> commands = printer.Commands();
        // Shows how far each case got: the closing command is sent once where the closing itself
        // fails, and not at all where the connection or the rates stop the print earlier.
        EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                                [](const std::string& command) { return command.starts_with("<receipt action=\"close\""); }),
                  c.failClose ? 1 : 0)
            << c.name;
    }
}

// The device succeeds and the server refuses. The receipt must then count as printed in the
// window, offer Save and not Print, and ask before it is dropped.
TEST_F(FiscalReceiptWndOverKvserver, ASaveRefusedAfterPrintingKeepsTheReceiptPrintedAndRetriesTheSaveOnly)
{
    TReceiptHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeReceipt(QStringLiteral("1")));
        // Switched on after the typing and before the print: the emulator does not need the
        // server, so the print works and the save after it fails.
        connection.refusing = true;
        QString refusal;
        // The second box here is the save's error, not a device's.
        ASSERT_NO_FATAL_FAILURE(Print(&refusal));
        EXPECT_EQ(refusal, QStringLiteral("Baza danych serwera jest niedostępna."));
        // The insert was refused, so there is still no id, although the label below already shows
        // the receipt as printed.
        EXPECT_EQ(window->Object()->GetId(), 0u);
        EXPECT_EQ(LabelText("LPrinted"), QStringLiteral("Wydrukowany: TAK"));
        EXPECT_FALSE(Part<QWidget>("BPrint").isEnabled()) << "never printed twice";
        EXPECT_TRUE(Part<QWidget>("BSave").isEnabled()) << "the save can be retried";

        // Closing asks first; No keeps the printed receipt.
        QString asked;
        // Answering No makes CanCloseOnCancel return false at once, so one answer is enough and
        // the window stays open.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, asked)});
        QTest::keyClick(&Part<QPushButton>("BCancel"), Qt::Key_Escape);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(asked.startsWith(QStringLiteral("Paragon został wydrukowany, ale nie udało się go zapisać.")))
            << asked.toStdString();
        EXPECT_TRUE(window->isVisible());

        // The server works again, and the same receipt is saved with its printed number, without
        // another print.
        connection.refusing = false;
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    };
    const std::uint32_t id = NewReceipt(host);
    // The id shows that pressing Save both stored the receipt and closed the window as accepted.
    ASSERT_GT(id, 0u);
    // The emulator numbers its receipts, so a last number of 1 means the retry did not print
    // again.
    EXPECT_EQ(emulator->LastReceiptNumber(), 1) << "printed once";
    TFiscalReceipt stored;
    stored.SetId(id);
    // The stored receipt must carry what the device gave it before the refusal: the printed flag
    // and the number 1.
    ConnectionTest::Seed().Load(stored);
    EXPECT_TRUE(stored.GetFiscalReceiptData()->Prop<"printed">().GetValue());
    EXPECT_EQ(stored.GetFiscalReceiptData()->Prop<"ordinal_number">().GetValue(), 1);
}

} // namespace
