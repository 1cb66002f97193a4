// A bookkeeper's first day on a new database, from the keyboard alone: every key goes to the widget
// that has the focus, and Tab is pressed until the focus reaches the control a step needs, so a
// control left out of the tab chain fails the road. The administrator's first login changes the
// initial password and leads through the seller and the numbering; a customer and two products are
// added from their lists with Insert; a VAT invoice gets its purchaser and two rows from the
// dictionaries, is previewed, saved as PDF and saved with Ctrl+S; the invoices list, filtered by the
// buyer, opens it with Enter for a changed quantity; Esc on a changed invoice asks and keeps it;
// Ctrl+Q ends the program, and the next start offers the server that logged in.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/mainwindow/tests/KeySteps.h"
#include "client/framework/languages/GUILanguageSetting.h"
#include "client/app/startup/ClientStartup.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsListWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/listcontrols/filters/windows/ListFilterWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/render/preview/PrintPreviewWnd.h"
#include "client/render/printing/Printing.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerProcess.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace KeyboardRoad {
namespace {

using namespace Velmocommons;
using ClientTest::TKvServerProcess;

// The texts the road types and later compares carry Polish letters, and the customer also Polish
// quotation marks, so they check that such characters survive typing, storing, searching and the
// PDF's text. The names are shared between steps: the customer typed in AddCustomer is picked
// again in FillInvoice, and the product names find their rows in TypeQuantity.
const QString Customer = QStringLiteral("Spółdzielnia „Źródło”");
const QString Bearing = QStringLiteral("Łożysko kulkowe 6204");
const QString Grease = QStringLiteral("Smar litowy ŁT-43");
// Typed twice at the forced change and once more at the second start, where only a login with it
// shows that the change took effect.
const QString NewPassword = QStringLiteral("Żółte hasło 7");

// Null when no widget of the application has the focus, for example when none of its windows is
// active; that is why the steps activate a window before pressing keys.
QWidget* Focused()
{
    return QApplication::focusWidget();
}

using KeySteps::Press;

// A failure here returns from Type alone, since a fatal assertion only leaves the function it
// stands in; the caller goes on unless it checks for itself.
void Type(const QString& text)
{
    ASSERT_NE(Focused(), nullptr) << "nothing to type into";
    GuiTest::TypeText(Focused(), text);
}

// Presses Tab until target or one of its children has the focus; fails naming where it went round.
#define TAB_TO(target) ASSERT_TRUE(GuiTest::TabTo(target))

using KeySteps::Retype;

// Enter on a message box: its default button.
GuiTest::TModalAction EnterAndKeep(QString& text)
{
    // The string is captured by reference, so it must live until the box has been answered.
    // Callers keep it as a local of the function whose key or call opens the box.
    return [&text](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // A modal that is no message box still gets Enter but leaves the text as it was, so the
        // caller's comparison with the expected wording fails on an empty string.
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            text = box->text();
        }
        Press(Qt::Key_Return);
    };
}


// The fixture holds one server, one settings folder and up to two client starts, and its helpers
// are the stages of one road. Modal windows block the call that opens them, so each helper hands
// its answers to AnswerModals first, then presses the key that opens the window, then checks
// AllModalsAnswered. The stages depend on each other's data and on mainWindow, which FirstStart
// sets, so they run in the order of the test body.
class KeyboardRoadOverKvserver : public SettingsTestFolder
{
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        // A port of 0 means there is no server to log in to; its output is printed as the reason.
        ASSERT_NE(server.Port(), 0) << server.Output();
        ASSERT_TRUE(folder.isValid());
        Docoutput::SetJobProgress(&progress);
        // The language is written to the settings file before any client start reads it, because
        // later steps compare message texts word for word.
        SaveGUILanguageSetting(IniFile(), 0);
    }
    void TearDown() override
    {
        // Either start may be missing, or have no main window, when the road stopped early, hence
        // both checks. The windows go while the progress object set in SetUp is still in place; it
        // is unhooked only afterwards.
        for (TClientStartup* each : {first.get(), second.get()}) {
            if (each != nullptr && each->MainWindow() != nullptr) {
                each->MainWindow()->Windows().DestroyAllWindows();
            }
        }
        Docoutput::SetJobProgress(nullptr);
        SettingsTestFolder::TearDown();
    }

    // Both starts get this same path, which is how the second one can know the server the first
    // one logged in to.
    std::filesystem::path IniFile() const
    {
        return folder.filePath(QStringLiteral("kvclient.ini")).toStdString();
    }
    QString SavedPath() const { return folder.filePath(QStringLiteral("faktura.pdf")); }

    template <typename TWindow> TWindow* Shown() const
    {
        // The first open window of the wanted type wins, and null means that none is open, so
        // callers use it right after the shortcut that should have opened the list.
        for (TListWindow* window : mainWindow->Windows().Windows()) {
            if (auto* found = dynamic_cast<TWindow*>(window)) {
                return found;
            }
        }
        return nullptr;
    }

    // The login with the initial password, its change, and the seller and numbering pages.
    void FirstStart()
    {
        QString expired;
        QString changed;
        // The six answers stand in the order in which the windows come up during Start: login,
        // notice of the expired password, new password, confirmation, seller, numbering. A window
        // added to or dropped from that sequence shifts the answers after it.
        GuiTest::AnswerModals({GuiTest::LogIn(QStringLiteral("127.0.0.1"), server.Port(),
                                              QLatin1String(TKvServerProcess::AdministratorLogin),
                                              QLatin1String(TKvServerProcess::AdministratorPassword)),
                               EnterAndKeep(expired),
                               [](QWidget& modal) {
                                   ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                                   TAB_TO(GuiTest::Child<QLineEdit>(modal, "EPassword1"));
                                   Type(NewPassword);
                                   TAB_TO(GuiTest::Child<QLineEdit>(modal, "EPassword2"));
                                   Type(NewPassword);
                                   Press(Qt::Key_Return);
                               },
                               EnterAndKeep(changed),
                               [](QWidget& modal) {
                                   ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                                   TAB_TO(GuiTest::Child<QLineEdit>(modal, "EName"));
                                   Type(QStringLiteral("Orvanta Handel sp. z o.o."));
                                   TAB_TO(GuiTest::Child<QPlainTextEdit>(modal, "MAddress"));
                                   Type(QStringLiteral("ul. Długa 1, 00-001 Warszawa"));
                                   // Back to the one-line name field before Enter, because in the
                                   // multi-line address Enter would only add a line.
                                   TAB_TO(GuiTest::Child<QLineEdit>(modal, "EName"));
                                   Press(Qt::Key_Return);
                               },
                               [](QWidget& modal) {
                                   ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                                   TAB_TO(GuiTest::Child<QComboBox>(modal, "CBSeqNoMode"));
                                   Press(Qt::Key_Down);
                                   // Automatic numbering brings the number templates' tip: not again.
                                   GuiTest::AnswerModals({[](QWidget& tip) {
                                       ASSERT_TRUE(GuiTest::ActivateWindow(tip));
                                       TAB_TO(GuiTest::Child<QCheckBox>(tip, "CBDontShow"));
                                       Press(Qt::Key_Space);
                                       Press(Qt::Key_Escape);
                                   }});
                                   Press(Qt::Key_Down);
                                   // Closing the tip leaves no window active, so the numbering
                                   // page is activated again before it gets Enter.
                                   ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                                   Press(Qt::Key_Return);
                               }});
        first = std::make_unique<TClientStartup>(IniFile(), connection);
        // Start runs all six dialogs before it returns, so the two message texts are filled only
        // from here on.
        ASSERT_EQ(first->Start(), TClientStartup::TResult::Started);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(expired, QStringLiteral(
                               "Twoje hasło użytkownika wygasło - zostaniesz poproszony o podanie nowego."));
        EXPECT_EQ(changed, QStringLiteral("Hasło zostało pomyślnie zmienione."));
        // The settings loaded at the login say whether saved PDF files open; here none does.
        TObjectBaseWnd::SetAutoOpenPDF(false);
        mainWindow = first->MainWindow();
        ASSERT_NE(mainWindow, nullptr);
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
        // The lists side by side in the advanced view: Widok, Down to its command, Enter on the
        // question.
        QString asked;
        GuiTest::AnswerModals({EnterAndKeep(asked)});
        Press(Qt::Key_I, Qt::AltModifier);
        // The popup is waited for rather than assumed, and the menu is then taken from the
        // application as whatever popup is active.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Down is pressed until the wanted command is the active one, at most five times, so a
        // command that was moved or disabled ends in the assertion below instead of an endless
        // loop. The keys are sent to the menu itself, not to the focus widget.
        for (int step = 0; step < 5 && menu->activeAction() != mainWindow->Action("AAdvancedView"); ++step) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        ASSERT_EQ(menu->activeAction(), mainWindow->Action("AAdvancedView"));
        QTest::keyClick(menu, Qt::Key_Return);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The question's text is printed on failure, which shows whether the expected question was
        // the one answered.
        ASSERT_EQ(mainWindow->Windows().Mode(), 1) << asked.toStdString();
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
    }

    void AddCustomer()
    {
        Press(Qt::Key_K, Qt::ControlModifier);
        auto* list = Shown<Clientdictionaries::TCustomersListWnd>();
        ASSERT_NE(list, nullptr);
        GuiTest::AnswerModals({[](QWidget& editor) {
            ASSERT_TRUE(GuiTest::ActivateWindow(editor));
            // The fields are looked up inside the customer frame, not in the whole editor window.
            Clientdictionaries::TCustomerFrame& frame =
                *dynamic_cast<Clientdictionaries::TCustomerWnd&>(editor).CustomerFrame;
            TAB_TO(GuiTest::Child<QLineEdit>(frame, "EName"));
            Type(Customer);
            TAB_TO(GuiTest::Child<QPlainTextEdit>(frame, "MAddress"));
            Type(QStringLiteral("ul. Żwirki 3, 90-001 Łódź"));
            TAB_TO(GuiTest::Child<QLineEdit>(frame, "ENIP"));
            Type(QStringLiteral("7251801126"));
            Press(Qt::Key_S, Qt::ControlModifier);
            // A window still visible here means that the save was refused, for instance by a check
            // of the typed data.
            EXPECT_FALSE(editor.isVisible()) << "Ctrl+S saved and closed it";
        }});
        TAB_TO(list->Frame().List());
        Press(Qt::Key_Insert);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The database is new, so the one record is the customer just added, and the list shows it
        // without being reopened.
        EXPECT_EQ(list->Frame().GetRecordCount(), 1);
    }

    void AddProducts()
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
        Press(Qt::Key_P, Qt::ControlModifier);
        auto* list = Shown<Clientdictionaries::TProductsListWnd>();
        ASSERT_NE(list, nullptr);
        for (const auto& [name, price] :
             {std::pair{Bearing, QStringLiteral("40")}, std::pair{Grease, QStringLiteral("12,50")}}) {
            // Name and price are captured by value, so each editor's answer carries its own pair.
            GuiTest::AnswerModals({[name, price](QWidget& editor) {
                ASSERT_TRUE(GuiTest::ActivateWindow(editor));
                TAB_TO(GuiTest::Child<QLineEdit>(editor, "EName"));
                Type(name);
                TAB_TO(GuiTest::Child<QLineEdit>(editor, "ENetPrice"));
                Retype(price);
                // Tab leaves the price field before the shortcut, since Ctrl+S by itself does not
                // move the focus out of the field being edited.
                Press(Qt::Key_Tab);
                Press(Qt::Key_S, Qt::ControlModifier);
                EXPECT_FALSE(editor.isVisible()) << "Ctrl+S saved and closed it";
            }});
            // Needed on each pass: the editor closed in the pass before leaves no window active,
            // and Tab would have nowhere to start.
            ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
            TAB_TO(list->Frame().List());
            Press(Qt::Key_Insert);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
        }
        EXPECT_EQ(list->Frame().GetRecordCount(), 2);
    }

    // Moves the grid's selected cell to the row of product and the quantity column, and types it.
    static void TypeQuantity(Clientdocuments::TProductsGridFrame& grid, const QString& product,
                             const QString& quantity)
    {
        // Columns are found by their meaning and the row by the product's name, so neither the
        // grid's column order nor the order in which the dictionary returned the products matters.
        Listcontrols::TSmartListView& list = grid.ListView();
        const int nameColumn = grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Name);
        const int quantityColumn = grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity);
        TAB_TO(list);
        // Stays -1 when no row has the name, which the assertion after the loop reports; with
        // duplicate names the last row would be taken.
        int row = -1;
        for (int each = 0; each < grid.GetItemCount(); ++each) {
            if (list.Items().GetItems(each).GetValues(nameColumn).toString() == product) {
                row = each;
            }
        }
        ASSERT_GE(row, 0) << product.toStdString();
        // One key per step towards the target: from row 0 to row 1 it is a single Down. The limits
        // of 20 and 30 steps stop a cursor that does not move, and the assertion on the selected
        // cell then names the failure.
        for (int steps = 0; steps < 20 && list.Items().SelectedCell().item != row; ++steps) {
            Press(list.Items().SelectedCell().item < row ? Qt::Key_Down : Qt::Key_Up);
        }
        for (int steps = 0; steps < 30 && list.Items().SelectedCell().column != quantityColumn; ++steps) {
            Press(list.Items().SelectedCell().column < quantityColumn ? Qt::Key_Right : Qt::Key_Left);
        }
        ASSERT_EQ(list.Items().SelectedCell(), (Listcontrols::TSmartListCellPos{row, quantityColumn}));
        // Typing on the selected cell starts its edit and Enter ends it. The value is read back as
        // text, so the quantity must be given exactly as the grid displays it.
        Type(quantity);
        Press(Qt::Key_Return);
        EXPECT_EQ(list.Items().GetItems(row).GetValues(quantityColumn).toString(), quantity);
    }

    void FillInvoice(Clientsales::TRegularInvoiceWnd& window)
    {
        ASSERT_NO_FATAL_FAILURE(KeySteps::PickPurchaser(window, Customer));

        auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(window, "ProductsGridFrame");
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // The pick window sits inside the modal that hosts it, so it is searched for as a
            // child instead of casting the modal itself.
            auto* pick = modal.findChild<Clientdictionaries::TProductsPickWnd*>();
            ASSERT_NE(pick, nullptr);
            TAB_TO(pick->Frame().List());
            // Selects both products at once; the two rows asserted below depend on the dictionary
            // holding just those from AddProducts.
            Press(Qt::Key_A, Qt::ControlModifier);
            Press(Qt::Key_Return);
        }});
        TAB_TO(GuiTest::Child<QPushButton>(grid, "BAddFromList"));
        Press(Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        ASSERT_EQ(grid.GetItemCount(), 2);
        TypeQuantity(grid, Bearing, QStringLiteral("3"));
        TypeQuantity(grid, Grease, QStringLiteral("2"));
    }

    void PreviewAndSaveAsPdf(Clientsales::TRegularInvoiceWnd& window)
    {
        // Filled in by the answer while the preview is open, because the preview is gone by the
        // time the key press returns.
        int pages = 0;
        GuiTest::AnswerModals({[&pages](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            pages = dynamic_cast<Docoutput::TPrintPreviewWnd&>(modal).Rules().PageCount();
            Press(Qt::Key_Escape);
            EXPECT_FALSE(modal.isVisible()) << "Esc closes the preview";
        }});
        TAB_TO(GuiTest::Child<QPushButton>(window, "BPreview"));
        Press(Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(pages, 2) << "the original and its copy";

        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        // Two things are prepared before the button is pressed: the answer to the file dialog and
        // the Enter for the menu that leads to it.
        GuiTest::AnswerModals({GuiTest::ChooseFile(SavedPath())});
        // The menu opens on its first entry, "Zapisz jako PDF".
        GuiTest::WhenMenuShows([](QMenu& menu) {
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        TAB_TO(GuiTest::Child<QToolButton>(window, "BPDF"));
        Press(Qt::Key_Space);
        // The menu does not hold the key's return: the file dialog comes once it is answered.
        ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
    }

    // A new VAT invoice from the list's New button, saved as PDF; then found by its buyer, opened
    // with Enter and changed twice.
    void WalkTheInvoicesList(Clientinvoicelists::TInvoicesListWnd& listWindow)
    {
        Clientinvoicelists::TInvoicesListWnd* list = &listWindow;
        QString number;
        // This answer runs inside the key press on the New button, and the helpers it calls
        // prepare further answers for the windows that open above the invoice.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& window = dynamic_cast<Clientsales::TRegularInvoiceWnd&>(modal);
            // The number is read while the editor is open, to be looked for later in the PDF's
            // text.
            number = QString::fromStdString(
                GuiTest::Child<Clientnumbering::TSerialNoFrame>(window, "SerialNoFrame").GetSerialNo());
            ASSERT_NO_FATAL_FAILURE(FillInvoice(window));
            ASSERT_NO_FATAL_FAILURE(PreviewAndSaveAsPdf(window));
            ASSERT_TRUE(GuiTest::ActivateWindow(window));
            Press(Qt::Key_S, Qt::ControlModifier);
            EXPECT_FALSE(window.isVisible()) << "Ctrl+S saved and closed it";
        }});
        // The list's menu opens at its first item, the VAT invoice.
        GuiTest::WhenMenuShows([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Return); });
        TAB_TO(GuiTest::Child<QPushButton>(*list, "BNew"));
        Press(Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(number.isEmpty()) << "numbered by the set-up's automatic numbering";

        const std::optional<QString> text = GuiTest::PdfText(SavedPath());
        ASSERT_TRUE(text.has_value());
        // The amount is the gross total: 3 x 40.00 + 2 x 12.50 = 145.00 net, and with 23% VAT
        // 145.00 x 1.23 = 178.35, written with a decimal comma.
        for (const QString& expected : {number, Customer, Bearing, Grease, QStringLiteral("178,35")}) {
            EXPECT_TRUE(text->contains(expected)) << expected.toStdString() << " in " << text->toStdString();
        }

        // The list filtered by the buyer shows the invoice; Enter opens it, a changed quantity saved.
        ASSERT_TRUE(GuiTest::ActivateWindow(*list->window()));
        TAB_TO(*list->ValueFilter("CustomerFilter")->Combo());
        // Only the first word of the buyer's name is typed, so the filter has to match on a part
        // of it.
        Type(QStringLiteral("Spółdzielnia"));
        Press(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->Frame().GetRecordCount() == 1; }));
        // 3 x 40.00 + 2 x 12.50, the quantities typed in FillInvoice.
        EXPECT_DOUBLE_EQ(ListedNet(*list), 145.0);
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(modal, "ProductsGridFrame");
            ASSERT_NO_FATAL_FAILURE(TypeQuantity(grid, Bearing, QStringLiteral("4")));
            Press(Qt::Key_S, Qt::ControlModifier);
            EXPECT_FALSE(modal.isVisible());
        }});
        TAB_TO(list->Frame().List());
        Press(Qt::Key_Return);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_DOUBLE_EQ(ListedNet(*list), 185.0) << "4 x 40.00 + 2 x 12.50";

        // Esc on a changed invoice asks; Enter answers No and keeps the window with what was typed.
        QString asked;
        GuiTest::AnswerModals({[&asked](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(modal, "ProductsGridFrame");
            ASSERT_NO_FATAL_FAILURE(TypeQuantity(grid, Grease, QStringLiteral("6")));
            // Esc in the grid ends a cell's edit only: out of the grid it closes the window.
            TAB_TO(GuiTest::Child<QPushButton>(modal, "BSave"));
            // A nested answer: the question opens above the invoice while the invoice's own answer
            // is still running, so it has to be ready before Esc is pressed.
            GuiTest::AnswerModals({EnterAndKeep(asked)});
            Press(Qt::Key_Escape);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            EXPECT_TRUE(modal.isVisible()) << "No keeps the invoice";
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // Saving after the refusal shows that the typed 6 outlived the question; the net value
            // checked at the end depends on it.
            Press(Qt::Key_S, Qt::ControlModifier);
            EXPECT_FALSE(modal.isVisible());
        }});
        // After a modal dialog closes offscreen nothing is active.
        ASSERT_TRUE(GuiTest::ActivateWindow(*list->window()));
        TAB_TO(list->Frame().List());
        Press(Qt::Key_Return);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(asked,
                  QStringLiteral("Wprowadzone dane nie zostały zapisane. Czy zamknąć okno i je porzucić?"));
        EXPECT_DOUBLE_EQ(ListedNet(*list), 235.0) << "4 x 40.00 + 6 x 12.50, kept and saved";
    }

    // The list's net value of its selected invoice.
    static double ListedNet(Clientinvoicelists::TInvoicesListWnd& list)
    {
        const Datacore::TSelectResult& result = list.Query.result;
        // Reads the first visible record whatever is selected, so the value belongs to the invoice
        // only while the buyer filter leaves a single row.
        const Datacore::TSelectRecord* row = list.Frame().GetVisibleRecord(0);
        // No visible row gives -1, which equals none of the expected sums, so an empty list fails
        // the comparison instead of crashing.
        return row == nullptr ? -1
                              : row->GetField(result.IndexOfColumn(
                                                  Fieldnames::ComputedFieldId<"regularinvoice_net_value">()))
                                    ->AsFloat();
    }

    // The first login is left pending, so the client has to go through the password change that
    // FirstStart answers. Members are destroyed in reverse order: both starts go before the
    // connections they were given, and the server goes last.
    TKvServerProcess server{"", TKvServerProcess::TFirstLogin::Pending};
    QTemporaryDir folder;
    GuiTest::TQuietProgress progress;
    Clientcommons::TClientConnection connection;
    // The second start gets a connection of its own, because the first start and its connection
    // still exist at that point.
    Clientcommons::TClientConnection nextConnection;
    std::unique_ptr<TClientStartup> first;
    std::unique_ptr<TClientStartup> second;
    // Not owned: it points into the first start and stays null until FirstStart has succeeded.
    TMainWindow* mainWindow = nullptr;
};

TEST_F(KeyboardRoadOverKvserver, FromTheFirstLoginToTheNextStartWithoutTheMouse)
{
    // A fatal assertion only leaves the helper it is in, so each stage is wrapped to stop the road
    // here; the later stages would fail without the data of the earlier ones.
    ASSERT_NO_FATAL_FAILURE(FirstStart());
    ASSERT_NO_FATAL_FAILURE(AddCustomer());
    ASSERT_NO_FATAL_FAILURE(AddProducts());

    ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
    Press(Qt::Key_L, Qt::ControlModifier);
    auto* list = Shown<Clientinvoicelists::TInvoicesListWnd>();
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(WalkTheInvoicesList(*list));

    // Ctrl+Q ends the program; the next start offers the server that logged in.
    ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
    Press(Qt::Key_Q, Qt::ControlModifier);
    // The window is hidden but not destroyed, as the first start still holds it, so it can be
    // asked here and cleaned up in TearDown.
    EXPECT_FALSE(mainWindow->isVisible());

    QString offeredHost;
    QString offeredPort;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // Host and port are read before any typing, so they are what the program offers and not
        // something the test entered.
        offeredHost = GuiTest::Child<QComboBox>(modal, "CBPaths").currentText();
        offeredPort = GuiTest::Child<QLineEdit>(modal, "EPort").text();
        TAB_TO(GuiTest::Child<QLineEdit>(modal, "ELogin"));
        Retype(QLatin1String(TKvServerProcess::AdministratorLogin));
        TAB_TO(GuiTest::Child<QLineEdit>(modal, "EPassword"));
        Type(NewPassword);
        Press(Qt::Key_Return);
    }});
    second = std::make_unique<TClientStartup>(IniFile(), nextConnection);
    // Success here also confirms the new password, since no other one is typed at this login.
    EXPECT_EQ(second->Start(), TClientStartup::TResult::Started);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(offeredHost, QStringLiteral("127.0.0.1"));
    // Compared with the running server's port instead of a fixed number, so the offer has to come
    // from what the first start stored.
    EXPECT_EQ(offeredPort, QString::number(server.Port()));
}

} // namespace
} // namespace KeyboardRoad
#undef TAB_TO
