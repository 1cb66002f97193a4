// The client's main road over a real kvserver on 127.0.0.1: kvclient starts and the administrator
// logs in through the login window; from the main window a customer and two products are added in
// their windows from their lists, a VAT invoice is made from the invoices list's New menu, filled
// by keys (the purchaser and the products picked from the dictionaries), previewed (both pages,
// screenshot), printed on a PDF-format printer, saved as PDF through the file dialog and saved;
// both files name the customer, the products and the gross total, the list shows the invoice with
// its number and sums, and Enter on its row opens it again in the same window. A KP made by the
// saved payment documents' New command is typed and saved in the cash slip window, listed selected,
// and Enter on its row opens it there again.
#include "client/app/mainwindow/MainWindow.h"
#include "client/framework/languages/GUILanguageSetting.h"
#include "client/app/startup/ClientStartup.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsListWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/results/SumsStrip.h"
#include "client/framework/windows/WindowManager.h"
#include "client/invoicelists/slips/SlipsListWnd.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/render/preview/PrintPreviewWnd.h"
#include "client/render/printing/Printing.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerProcess.h"
#include "client/framework/windows/HTMLTipWnd.h"
#include "client/settings/dialog/AppSettingsWnd.h"
#include "client/settings/systempages/SettingsPageDigitalSignature.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Velmocommons;

using GuiTest::TypeInto;

// Starts the real client against a server process of its own for each test and drives it by
// clicks, keys and menu commands. A step that opens a modal window queues its handler with
// AnswerModals first, then makes the click or trigger, which comes back once the handler has
// closed the window, and then asks AllModalsAnswered whether it came. Handlers nest: while the
// invoice window is open, its handler queues those for the pick windows, the preview and the file
// dialog. AddCustomer and AddProducts must run before FillInvoice, which expects exactly one
// customer and two products to pick from.
const QString Customer = QStringLiteral("Spółdzielnia „Źródło”");
// Besides being typed and looked for in the PDF files, this name tells FillInvoice which grid row
// gets the quantity 3.
const QString Bearing = QStringLiteral("Łożysko kulkowe 6204");
const QString Grease = QStringLiteral("Smar litowy ŁT-43");
// 3 x 40.00 + 2 x 12.50 = 145.00 net, 33.35 VAT at 23 %.
const QString GrossTotal = QStringLiteral("178,35");

// Brings the client to the logged-in main window in the advanced view before each test. googletest
// builds a new fixture for every test, so the server, the folder, the connection and the settings
// are not shared between tests, while what is set through static functions must be set again or
// taken back here.
class MainRoadOverKvserver : public SettingsTestFolder
{
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        // Port 0 means there is no server to log in to; its output goes into the message, as
        // nothing later could tell the cause.
        ASSERT_NE(server.Port(), 0) << server.Output();
        ASSERT_TRUE(folder.isValid());
        // Hands out the address of a member, so TearDown has to take it back before the fixture is
        // destroyed.
        Docoutput::SetJobProgress(&progress);
        // Set before any invoice is printed: the Print button is later clicked with no handler
        // queued for a printer dialog, and the output is read from this path.
        GuiTest::UsePdfPrinter(PrintedPath());
        // kvclient's start: the interface language of its INI file, the administrator's login.
        SaveGUILanguageSetting(IniFile(), 0);
        // Queued before Start, which shows the login window and does not return until it is
        // answered.
        GuiTest::AnswerModals({GuiTest::LogIn(QStringLiteral("127.0.0.1"), server.Port(),
                                              QLatin1String(ClientTest::TKvServerProcess::AdministratorLogin),
                                              QLatin1String(ClientTest::TKvServerProcess::AdministratorPassword))});
        startup = std::make_unique<TClientStartup>(IniFile(), connection);
        ASSERT_EQ(startup->Start(), TClientStartup::TResult::Started);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The settings loaded at the login say whether saved PDF files open; here none does.
        TObjectBaseWnd::SetAutoOpenPDF(false);
        mainWindow = startup->MainWindow();
        // The live settings, edited in place. This has to follow Start, because the login loads
        // the settings and would replace values set earlier.
        Companysettings::TMySettings& settings = startup->Settings();
        settings.InvoiceType = 1;
        settings.SeqNoMode = 2;
        // The switch to the advanced view asks a question first; the Yes is queued for it.
        ClientTest::UseTestSeller(settings);
        // The lists side by side in the advanced view.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        mainWindow->Action("AAdvancedView")->trigger();
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_EQ(mainWindow->Windows().Mode(), 1);
    }
    void TearDown() override
    {
        // googletest calls TearDown even when SetUp failed half way, so there may be no startup or
        // main window yet. The windows are destroyed first, while the client is still logged in,
        // and the logout follows.
        if (startup != nullptr && startup->MainWindow() != nullptr)
            startup->MainWindow()->Windows().DestroyAllWindows();
        connection.Client().Logout();
        // The pointer would otherwise outlive the progress member it points to.
        Docoutput::SetJobProgress(nullptr);
        SettingsTestFolder::TearDown();
    }

    std::filesystem::path IniFile() const { return folder.filePath(QStringLiteral("kvclient.ini")).toStdString(); }
    // Kept apart from SavedPath, so that the check of the printout and the check of the saved file
    // cannot both be met by one file.
    QString PrintedPath() const { return folder.filePath(QStringLiteral("wydruk.pdf")); }
    QString SavedPath() const { return folder.filePath(QStringLiteral("faktura.pdf")); }

    // The first open list window of the type, or null when there is none; the callers assert on it
    // before use. The pointer is borrowed from the window manager.
    template <typename TWindow> TWindow* Shown() const
    {
        for (TListWindow* window : mainWindow->Windows().Windows()) {
            if (auto* found = dynamic_cast<TWindow*>(window))
                return found;
        }
        return nullptr;
    }

    void AddCustomer()
    {
        mainWindow->Action("ARecipientList")->trigger();
        auto* list = Shown<Clientdictionaries::TCustomersListWnd>();
        ASSERT_NE(list, nullptr);
        // The handler fills in the editor that the Add button opens further down. The cast to a
        // reference throws std::bad_cast if some other window comes up, so nothing is typed into a
        // wrong one.
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& editor = dynamic_cast<Clientdictionaries::TCustomerWnd&>(modal);
            Clientdictionaries::TCustomerFrame& frame = *editor.CustomerFrame;
            TypeInto(&GuiTest::Child<QLineEdit>(frame, "EName"), Customer);
            TypeInto(&GuiTest::Child<QPlainTextEdit>(frame, "MAddress"), QStringLiteral("ul. Żwirki 3, 90-001 Łódź"));
            TypeInto(&GuiTest::Child<QLineEdit>(frame, "ENIP"), QStringLiteral("7251801126"));
            QTest::mouseClick(editor.BSave, Qt::LeftButton);
        }});
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("BAdd")), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The list was open before the save, so this also shows that it took in the new customer
        // without being opened again.
        EXPECT_EQ(list->Frame().GetRecordCount(), 1);
    }

    void AddProducts()
    {
        mainWindow->Action("AProductList")->trigger();
        auto* list = Shown<Clientdictionaries::TProductsListWnd>();
        ASSERT_NE(list, nullptr);
        // Prices are typed as a user would, with the decimal comma: "12,50" is 12.50.
        for (const auto& [name, price] : {std::pair{Bearing, QStringLiteral("40")}, std::pair{Grease, QStringLiteral("12,50")}}) {
            GuiTest::AnswerModals({[name, price](QWidget& modal) {
                ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                auto& editor = dynamic_cast<Clientdictionaries::TProductWnd&>(modal);
                TypeInto(&GuiTest::Child<QLineEdit>(editor, "EName"), name);
                TypeInto(&GuiTest::Child<QLineEdit>(editor, "ENetPrice"), price);
                // Tab takes the focus out of the price edit, so its editing is finished before
                // Save is clicked.
                QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "ENetPrice"), Qt::Key_Tab);
                QTest::mouseClick(editor.BSave, Qt::LeftButton);
            }});
            QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("BAdd")), Qt::LeftButton);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
        }
        EXPECT_EQ(list->Frame().GetRecordCount(), 2);
    }

    // The purchaser and the products from their pick windows, the quantities typed.
    static void FillInvoice(Clientsales::TRegularInvoiceWnd& window)
    {
        // The pick list sits inside the modal window as a child, hence findChild instead of a cast
        // of the window itself. Enter on the selected row both picks the customer and closes the
        // window.
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto* pick = modal.findChild<Clientdictionaries::TCustomersPickWnd*>();
            ASSERT_NE(pick, nullptr);
            ASSERT_EQ(pick->Frame().GetRecordCount(), 1);
            QTableView& rows = pick->Frame().List();
            rows.setFocus();
            rows.selectRow(0);
            QTest::keyClick(&rows, Qt::Key_Return);
        }});
        QTest::mouseClick(&GuiTest::Child<QToolButton>(GuiTest::Child<Clientdictionaries::TCustomerFrame>(window, "PurchaserFrame"), "SBName"),
                          Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The pick window had been the active one; the invoice is made active again because the
        // keys that follow need its focus.
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        EXPECT_EQ(GuiTest::Child<QLineEdit>(GuiTest::Child<Clientdictionaries::TCustomerFrame>(window, "PurchaserFrame"), "EName").text(),
                  Customer);

        Clientdocuments::TProductsGridFrame& grid =
            GuiTest::Child<Clientdocuments::TProductsGridFrame>(window, "ProductsGridFrame");
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto* pick = modal.findChild<Clientdictionaries::TProductsPickWnd*>();
            ASSERT_NE(pick, nullptr);
            ASSERT_EQ(pick->Frame().GetRecordCount(), 2);
            // Both products are marked, so a single Enter adds two rows to the grid.
            pick->Frame().List().selectAll();
            QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(grid, "BAddFromList"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        ASSERT_EQ(grid.GetItemCount(), 2);
        Listcontrols::TSmartListView& list = grid.ListView();
        // The columns are looked up in the grid's own rules, so the test does not depend on where
        // they stand.
        const int nameColumn = grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Name);
        const int quantityColumn = grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity);
        for (int row = 0; row < grid.GetItemCount(); ++row) {
            Listcontrols::TSmartListItem& item = list.Items().GetItems(row);
            // The quantity goes by the product's name, not by the row's place, as the order of the
            // picked rows is not assumed. Swapped quantities would give 2 x 40.00 + 3 x 12.50 =
            // 117.50 net instead of 145.00, and the totals checked later would not match.
            const bool bearing = item.GetValues(nameColumn).toString() == Bearing;
            // Selecting the item together with a column makes the quantity cell the one that the
            // typed digits go to.
            list.Items().Select(item, quantityColumn);
            list.setFocus();
            GuiTest::TypeText(&list, bearing ? QStringLiteral("3") : QStringLiteral("2"));
            // Sent to whichever widget has the focus by now, since typing in a cell may have moved
            // it from the list to an editor.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
    }

    static void PreviewBothPages(Clientsales::TRegularInvoiceWnd& window)
    {
        // Filled by the handler while the preview is open and checked after it has closed; the
        // click on the Preview button does not return before that, so the reference stays valid.
        int pages = 0;
        GuiTest::AnswerModals({[&pages](QWidget& modal) {
            auto& preview = dynamic_cast<Docoutput::TPrintPreviewWnd&>(modal);
            pages = preview.Rules().PageCount();
            preview.resize(900, 1000);
            // Lets the resize and the repaint take effect before the screenshot is made.
            QCoreApplication::processEvents();
            EXPECT_TRUE(GuiTest::SaveScreenshots(preview, QStringLiteral("MainRoadInvoicePreview")));
            preview.findChild<QPushButton*>(QStringLiteral("BClose"))->click();
        }});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(window, "BPreview"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(pages, 2) << "the original and its copy";
    }

    void SaveAsPdf(Clientsales::TRegularInvoiceWnd& window) const
    {
        // The file dialog comes up only after the menu's command is chosen, but its answer has to
        // be waiting by then.
        GuiTest::AnswerModals({GuiTest::ChooseFile(SavedPath())});
        QMenu* menu = GuiTest::Child<QToolButton>(window, "BPDF").menu();
        QTest::mouseClick(&GuiTest::Child<QToolButton>(window, "BPDF"), Qt::LeftButton);
        // Here the menu is waited for after the click has returned, unlike the list's New menu,
        // whose key has to be scheduled before the click.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        // It opens on the plain PDF.
        QTest::keyClick(menu, Qt::Key_Return);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
    }

    static void ExpectPrintout(const QString& path, const QString& number)
    {
        // Empty when no text could be had from the file, which ends the check here. Each expected
        // string is then looked for on its own, so that one run names all that are missing, with
        // the whole text beside them.
        const std::optional<QString> text = GuiTest::PdfText(path);
        ASSERT_TRUE(text.has_value()) << path.toStdString();
        for (const QString& expected : {Customer, Bearing, Grease, GrossTotal, number})
            EXPECT_TRUE(text->contains(expected)) << expected.toStdString() << " in " << text->toStdString();
    }

    // Declared first and so destroyed last: the startup goes before the connection, and both go
    // before the server they talk to.
    ClientTest::TKvServerProcess server;
    QTemporaryDir folder;
    GuiTest::TQuietProgress progress;
    Clientcommons::TClientConnection connection;
    std::unique_ptr<TClientStartup> startup;
    // Borrowed from the startup, which has to outlive its use; null until SetUp has logged in.
    TMainWindow* mainWindow = nullptr;
};

TEST_F(MainRoadOverKvserver, ACustomerProductsAndAVatInvoicePreviewedPrintedAndSavedAsPdf)
{
    AddCustomer();
    AddProducts();
    mainWindow->Action("AInvoiceList")->trigger();
    auto* list = Shown<Clientinvoicelists::TInvoicesListWnd>();
    ASSERT_NE(list, nullptr);
    // Starting from an empty list makes the single record counted after the save the invoice made
    // here.
    ASSERT_EQ(list->Frame().GetRecordCount(), 0);

    // The number is given by the program and not known beforehand. The handler takes it from the
    // window, and the printout, the saved file, the list and the reopened invoice are all compared
    // with it.
    QString number;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& window = dynamic_cast<Clientsales::TRegularInvoiceWnd&>(modal);
        EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("F-ra VAT")));
        FillInvoice(window);
        PreviewBothPages(window);
        EXPECT_EQ(window.Object()->GetId(), 0u) << "a preview saves nothing";
        // The printout is written here, before the number is read, so the later check of the file
        // also shows that the number printed is the one the invoice kept.
        QTest::mouseClick(&GuiTest::Child<QPushButton>(window, "BPrint"), Qt::LeftButton);
        EXPECT_NE(window.Object()->GetId(), 0u) << "printing saves first";
        SaveAsPdf(window);
        number = QString::fromStdString(
            GuiTest::Child<Clientnumbering::TSerialNoFrame>(window, "SerialNoFrame").GetSerialNo());
        // Printing has already stored the invoice, so this save must update it; a second record
        // would make the list's count below 2 instead of 1.
        QTest::mouseClick(&GuiTest::Child<QPushButton>(window, "BSave"), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    }});
    // The New button's menu, its first command by keys: the menu opens with it current.
    auto* newButton = list->findChild<QPushButton*>(QStringLiteral("BNew"));
    ASSERT_NE(newButton, nullptr);
    ASSERT_TRUE(newButton->isEnabled());
    // Scheduled before the click, because the click may not return until the menu it opens is
    // closed. The timer then fires inside the menu's own event loop, waits for the popup and
    // presses Enter there.
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QWidget* menu = QApplication::activePopupWidget();
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(newButton, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // An empty number means that the handler ended before it had filled and saved the invoice;
    // looking for it in the files would then find it anywhere.
    ASSERT_FALSE(number.isEmpty());

    ExpectPrintout(PrintedPath(), number);
    ExpectPrintout(SavedPath(), number);

    // The list shows the saved invoice with its number and sums.
    ASSERT_EQ(list->Frame().GetRecordCount(), 1);
    EXPECT_TRUE(list->windowTitle().contains(QStringLiteral("(łącznie: 1 / widoczne: 1)"))) << list->windowTitle().toStdString();
    // Both are references into the list's current result, and the row is used again below to find
    // its key, so the list must not be queried anew in between. Columns are found by their ids,
    // not by position.
    const Datacore::TSelectResult& result = list->Query.result;
    const Datacore::TSelectRecord& row = *list->Frame().GetVisibleRecord(0);
    EXPECT_EQ(QString::fromStdString(
                  row.GetField(result.IndexOfColumn(
                                   Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">()))
                      ->AsUtf8()),
              number);
    EXPECT_EQ(QString::fromStdString(
                  row.GetField(result.IndexOfColumn(Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">()))
                      ->AsUtf8()),
              Customer);
    EXPECT_DOUBLE_EQ(
        row.GetField(result.IndexOfColumn(Fieldnames::ComputedFieldId<"regularinvoice_net_value">()))
            ->AsFloat(),
        145.0);
    EXPECT_DOUBLE_EQ(
        row.GetField(result.IndexOfColumn(Fieldnames::ComputedFieldId<"regularinvoice_gross_value">()))
            ->AsFloat(),
        178.35);
    // The strip is read with every row selected, after pending events have run. Only the whole
    // part of 178.35 is looked for, so the way the fraction is written does not matter.
    list->Frame().SelectAll();
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->Frame().Sums().CellText(275).contains(QStringLiteral("178"))) << list->Frame().Sums().CellText(275).toStdString();

    // Enter on the row opens the stored invoice in the same window.
    GuiTest::AnswerModals({[&number](QWidget& modal) {
        auto& window = dynamic_cast<Clientsales::TRegularInvoiceWnd&>(modal);
        EXPECT_EQ(window.EditMode(), 1);
        EXPECT_EQ(
            QString::fromStdString(
                GuiTest::Child<Clientnumbering::TSerialNoFrame>(window, "SerialNoFrame").GetSerialNo()),
            number);
        EXPECT_EQ(GuiTest::Child<Clientdocuments::TProductsGridFrame>(window, "ProductsGridFrame").GetItemCount(),
                  2);
        // Closes the stored invoice without saving it, as the reopening is only there to be looked
        // at.
        window.reject();
    }});
    // Every row was selected for the sums; this names the one row that Enter is to open.
    list->Frame().SelectByKey(list->Frame().KeyOf(row));
    list->Frame().List().setFocus();
    QTest::keyClick(&list->Frame().List(), Qt::Key_Return);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());

    QWidget& shot = *list->parentWidget();
    shot.resize(1180, 420);
    // The columns follow the new width after the frame's resize delay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->Frame().ColumnsFitted(); }));
    EXPECT_TRUE(GuiTest::SaveScreenshots(shot, QStringLiteral("MainRoadInvoicesList")));
}

TEST_F(MainRoadOverKvserver, AKpMadeFromTheSavedPaymentDocumentsOpensAgainWithEnter)
{
    mainWindow->Action("ASlipList")->trigger();
    auto* list = Shown<Clientinvoicelists::TSlipsListWnd>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Frame().GetRecordCount(), 0);
    // The keys go to the edits themselves; the window is closed on every way out, so that a failed
    // step cannot leave the test waiting on it.
    GuiTest::AnswerModals({[](QWidget& modal) {
        // The result is not asserted: a return from the handler at this point would leave the
        // window open and the test waiting on it.
        GuiTest::ActivateWindow(modal);
        TypeInto(&GuiTest::Child<QLineEdit>(modal, "ERemitter"), Customer);
        TypeInto(&GuiTest::Child<QLineEdit>(modal, "ERecipient"), QStringLiteral("Orvanta Handel sp. z o.o."));
        TypeInto(&GuiTest::Child<QLineEdit>(modal, "EAmount"), QStringLiteral("123,45"));
        // Enter in the amount edit is the whole save step: the window is expected to be gone right
        // after it, with no button clicked.
        QTest::keyClick(&GuiTest::Child<QLineEdit>(modal, "EAmount"), Qt::Key_Return);
        EXPECT_FALSE(modal.isVisible());
        if (modal.isVisible()) {
            static_cast<QDialog&>(modal).reject();
        }
    }});
    // The New menu's "KP" command.
    ASSERT_TRUE(list->Action("ANewKP")->isEnabled());
    list->Action("ANewKP")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_EQ(list->Frame().GetRecordCount(), 1);
    // Needed by the second half too: Enter is pressed below without selecting any row first.
    ASSERT_EQ(list->Frame().GetSelectedCount(), 1) << "the new KP is selected";

    // Read from the reopened window, so the name has been through the server and back.
    QString remitter;
    GuiTest::AnswerModals({[&remitter](QWidget& modal) {
        remitter = GuiTest::Child<QLineEdit>(modal, "ERemitter").text();
        static_cast<QDialog&>(modal).reject();
    }});
    list->Frame().List().setFocus();
    QTest::keyClick(&list->Frame().List(), Qt::Key_Return);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(remitter, Customer);
}

TEST_F(MainRoadOverKvserver, TheOpenPaymentDocumentsListShowsTheKpThatAnInvoiceSaveMakes)
{
    Companysettings::TMySettings& settings = startup->Settings();
    // Changed before the invoice window is opened; the payment document expected at the end comes
    // from these settings and the invoice's save alone.
    settings.PaymentReceiptAutoCreate = true;
    settings.PaymentReceiptAutoCreateOption = 2;
    AddCustomer();
    AddProducts();
    // Opened before the invoice exists and never opened again, so the record counted at the end
    // can only have come by the open list refreshing itself.
    mainWindow->Action("ASlipList")->trigger();
    auto* slips = Shown<Clientinvoicelists::TSlipsListWnd>();
    ASSERT_NE(slips, nullptr);
    ASSERT_EQ(slips->Frame().GetRecordCount(), 0);

    GuiTest::AnswerModals({[](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& window = dynamic_cast<Clientsales::TRegularInvoiceWnd&>(modal);
        FillInvoice(window);
        QTest::mouseClick(&GuiTest::Child<QPushButton>(window, "BSave"), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        if (window.isVisible()) {
            window.reject();
        }
    }});
    // Started from the main window this time, with no invoices list open; the handler above still
    // gets the same kind of window.
    mainWindow->Action("ANewVAT")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());

    // The list starts on the KP kind.
    ASSERT_EQ(slips->ShownKind(), 11u);
    EXPECT_EQ(slips->Frame().GetRecordCount(), 1) << "the KP made with the invoice";
}

TEST_F(MainRoadOverKvserver, TheSettingsTipShowsBeforeTheSettingsUntilItIsDeclined)
{
    Companysettings::TMySettings& settings = startup->Settings();
    settings.SettingsHint = true;
    // The class names of the windows in the order they came, over both runs of the command; the
    // expectation at the end compares the whole sequence.
    QStringList shown;
    // Notes the window and closes it by Escape. It serves as the second handler of the first run
    // and as the only one of the second.
    const auto escape = [&](QWidget& modal) {
        shown << QLatin1String(modal.metaObject()->className());
        QTest::keyClick(&modal, Qt::Key_Escape);
    };
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               shown << QLatin1String(modal.metaObject()->className());
                               auto& tip = dynamic_cast<Velmocommons::THTMLTipWnd&>(modal);
                               EXPECT_TRUE(GuiTest::SaveScreenshots(tip, QStringLiteral("HTMLTipWnd_settings")));
                               // Opened from the menu, whenever: the first run's sentence is the
                               // first set-up's own.
                               const QString text = tip.Browser->toPlainText();
                               EXPECT_TRUE(text.contains(QStringLiteral("dane firmy"))) << text.toStdString();
                               EXPECT_FALSE(text.contains(QStringLiteral("Zanim wystawisz pierwszy dokument")))
                                   << text.toStdString();
                               // Ticked before the tip is closed, so that closing it can turn the
                               // hint off in the settings.
                               tip.CBDontShow->setChecked(true);
                               tip.BClose->click();
                           },
                           escape});
    mainWindow->Action("AGlobalSettings")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(settings.SettingsHint);
    // Only one handler is queued now. If the tip came again it would take this one, and its name
    // would stand third in the sequence in place of the settings window's.
    GuiTest::AnswerModals({escape});
    mainWindow->Action("AGlobalSettings")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Velmocommons::THTMLTipWnd"),
                                  QStringLiteral("Clientsettings::TAppSettingsWnd"),
                                  QStringLiteral("Clientsettings::TAppSettingsWnd")}));
}

// Unticking "open after saving" on the PDF page of the user's own settings stops saved PDF files
// from opening at once, without a load of the settings.
TEST_F(MainRoadOverKvserver, UntickingOpenAfterSaveInTheUsersSettingsStopsSavedPdfsOpening)
{
    Companysettings::TMySettings& settings = startup->Settings();
    // With the hint on, a tip could come up before the settings window and take its handler.
    settings.SettingsHint = false;
    settings.AutoOpenPDF = true;
    // SetUp turned opening off, so both the setting and the static flag are turned on first;
    // otherwise the expectations at the end would hold without the box being touched. The flag
    // outlives the test, and the next SetUp sets it again.
    TObjectBaseWnd::SetAutoOpenPDF(true);
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& dialog = dynamic_cast<Clientsettings::TAppSettingsWnd&>(modal);
        ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
        auto* page = dialog.Page<Clientsettings::TSettingsPageDigitalSignature>();
        ASSERT_NE(page, nullptr) << "the administrator keeps the PDF section as his own";
        dialog.SelectPage(page);
        auto& open = GuiTest::Child<QCheckBox>(*page, "CBAutoOpenPDF");
        // Space toggles the box, so it ends up unticked only if it was ticked to begin with; this
        // also shows that the page took over the setting made above.
        ASSERT_TRUE(open.isChecked());
        open.setFocus();
        QTest::keyClick(&open, Qt::Key_Space);
        QTest::mouseClick(dialog.BOK, Qt::LeftButton);
    }});
    mainWindow->Action("AUserSettings")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The stored setting and the flag the windows go by are separate values, and OK has to change
    // both.
    EXPECT_FALSE(settings.AutoOpenPDF);
    EXPECT_FALSE(TObjectBaseWnd::AutoOpenPDF());
}

} // namespace
