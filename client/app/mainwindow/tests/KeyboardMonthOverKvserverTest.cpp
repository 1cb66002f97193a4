// A bookkeeper's month over a real kvserver, from the keyboard alone: every command is opened from
// the main menu by its Alt letter and the arrows (or by its shortcut), every field reached by Tab,
// every question answered by keys. Goods are received from a supplier on a PZ, picked from the
// stock and accepted; an invoice of services at 23 %, 8 % and zw is paid in part and saved with the
// exemption's basis it asks for, then corrected from the invoices list; cash comes in on a KP and
// goes out on a KW; an order of goods is dispatched on a WZ and invoiced, the invoice naming the
// order and its WZ; the customer is reminded of the invoice, what is left netting the correction;
// an invoice issued earlier and paid after its due date is charged statutory interest on an
// interest note; the month's sales register is saved as a PDF to the typed file; the month's JPK_V7M and JPK_FA
// are written to files valid by the official schemas. After each step the test reads back what
// the server stored. The dictionaries and the stock the month starts from are seeded.
#include "client/app/mainwindow/tests/KeySteps.h"
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"

#include "client/accountingdocs/interestnotes/InterestNoteWnd.h"
#include "client/accountingdocs/paymentdocs/PaymentReceiptWnd.h"
#include "client/accountingdocs/reminders/ReminderWnd.h"
#include "client/accountingdocs/rules/InterestNoteRecordColumns.h"
#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"
#include "client/accountingdocs/vindication/VindicationRecordsFrame.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/frames/TodayDate.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/sales/corrections/CrtInvoiceWnd.h"
#include "client/sales/dialogs/ExemptionBasisWnd.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/sales/payments/InvoicePaymentsWnd.h"
#include "client/sales/salesregister/SalesRegisterWnd.h"
#include "client/warehouse/documents/GoodsReceivedNoteRecordsFrame.h"
#include "client/warehouse/documents/GoodsReceivedNoteWnd.h"
#include "client/warehouse/orders/OrderWnd.h"
#include "client/documents/frames/PaymentTermsFrame.h"
#include "client/documents/frames/PaymentTimingFrame.h"
#include "shared/datamodel/dictionaries/InterestRatesList.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteRecordsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentDocumentData.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/StatutoryRates.h"
#include "testsupport/files/FixedToday.h"
#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace KeyboardMonth {
namespace {

using namespace WindowsOverKvserver;
using TReceivedColumn = Clientwarehouse::TGoodsReceivedNoteRecordsFrame::TColumn;

const QString Seller = QStringLiteral("Orvanta Handel sp. z o.o.");
const QString Supplier = QStringLiteral("Hurtownia Śrub „Gwint” sp. z o.o.");
const QString Customer = QStringLiteral("Spółdzielnia „Źródło”");
const std::vector<const char*> Goods{"Łożysko kulkowe 6204", "Smar litowy ŁT-43"};
// The services invoiced at 23 %, 8 % and exempt (zw), none of them in the stock.
const QString Service = QStringLiteral("Przegląd instalacji");
const QString Assembly = QStringLiteral("Montaż stolarki w lokalu mieszkalnym");
const QString Training = QStringLiteral("Szkolenie okresowe BHP");
// The reminder's column of what is left to pay.
constexpr int RemainingColumn = 5;
constexpr const char* Provision = "art. 132 ust. 1 lit. i dyrektywy 2006/112/WE";

#define TAB_TO(target) ASSERT_TRUE(GuiTest::TabTo(target))

using KeySteps::Press;
using KeySteps::Retype;

// The texts of every element of that name, in document order.
std::vector<std::string> Elements(const std::string& xml, const std::string& name)
{
    const std::regex element("<(?:\\w+:)?" + name + "(?: [^>]*)?>([^<]*)</");
    std::vector<std::string> texts;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), element); it != std::sregex_iterator(); ++it)
        texts.push_back((*it)[1]);
    return texts;
}

// A menu that a button's Space opens runs its own loop: Down to each entry of the path once it
// shows, Right into a submenu (named by its menu's object name), Enter on the last.
void ChooseWhenMenuShows(std::vector<QString> path)
{
    GuiTest::WhenMenuShows([path](QMenu& opened) {
        QMenu* menu = &opened;
        for (std::size_t step = 0; step < path.size(); ++step) {
            const bool last = step + 1 == path.size();
            const auto named = [&](QAction* action) {
                if (action == nullptr)
                    return false;
                return last ? action->objectName() == path[step]
                            : action->menu() != nullptr && action->menu()->objectName() == path[step];
            };
            for (int down = 0; down < 20 && !named(menu->activeAction()); ++down)
                QTest::keyClick(menu, Qt::Key_Down);
            if (!named(menu->activeAction())) {
                QTest::keyClick(menu, Qt::Key_Escape);
                FAIL() << "no " << path[step].toStdString() << " in the menu";
            }
            if (last) {
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
            QMenu* submenu = menu->activeAction()->menu();
            QTest::keyClick(menu, Qt::Key_Right);
            ASSERT_TRUE(QTest::qWaitFor([submenu] { return QApplication::activePopupWidget() == submenu; }));
            menu = submenu;
        }
    });
}

void ChooseWhenMenuShows(const QString& objectName)
{
    ChooseWhenMenuShows(std::vector<QString>{objectName});
}

// A PDF's progress window may come first when the machine is slow: the answer waits for the
// window after it.
GuiTest::TModalAction AfterProgress(GuiTest::TModalAction answer)
{
    return [answer](QWidget& modal) {
        if (modal.objectName() == QLatin1String("PreviewProgressWnd")) {
            GuiTest::AnswerModals({AfterProgress(answer)});
            return;
        }
        answer(modal);
    };
}

// Runs the step on a modal and closes the modal when the step left it open, so that a failed step
// is reported rather than waited on.
template <typename TStep> void InModal(QWidget& modal, TStep step)
{
    step();
    if (modal.isVisible()) {
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        modal.close();
    }
}

// A message box answered by Tab to the wanted button and Space; a box of other buttons is closed
// and fails the step.
GuiTest::TModalAction AnswerByKeys(QMessageBox::StandardButton wanted)
{
    return [wanted](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        QAbstractButton* button = box == nullptr ? nullptr : box->button(wanted);
        if (button == nullptr || !GuiTest::ActivateWindow(modal)) {
            modal.close();
            FAIL() << "not the question expected: " << modal.metaObject()->className() << " "
                   << (box != nullptr ? box->text().toStdString() : std::string());
        }
        for (int step = 0; step < 8 && QApplication::focusWidget() != button; ++step)
            QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &modal, Qt::Key_Tab);
        if (QApplication::focusWidget() != button) {
            modal.close();
            FAIL() << "Tab never reaches the button in: " << box->text().toStdString();
        }
        QTest::keyClick(button, Qt::Key_Space);
    };
}

class KeyboardMonthOverKvserver : public TWindowsOverKvserver
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TWindowsOverKvserver::SetUp());
        Today = Velmocommons::TodayDate();
        Companysettings::TMySettings& settings = startup->Settings();
        settings.SeqNoMode = 2;
        ClientTest::UseTestSeller(settings);
        // The JPK header names the company's address.
        settings.SellerEmail = "biuro@orvanta.pl";
        ASSERT_NO_FATAL_FAILURE(SeedDictionaries());
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
    }

    // The supplier and the customer, and the goods in the stock, ten of each.
    void SeedDictionaries()
    {
        // relation: 2 supplier, 1 purchaser.
        for (const auto& [name, address, nip, relation] :
             {std::tuple{Supplier, "ul. Stalowa 3, 31-200 Kraków", "6762475897", 2u},
              std::tuple{Customer, "ul. Żwirki 3, 90-001 Łódź", "7251801126", 1u}}) {
            Gxdataspace::TCustomer customer;
            customer.Prop<"name">().SetValue(name.toStdString());
            customer.Prop<"address">().SetValue(address);
            customer.Prop<"nip">().SetValue(nip);
            customer.Prop<"relation">().SetValue(relation);
            ASSERT_GT(seed.Save(customer, {.dictionaryParam = 0}), 0u);
        }
        Gxdataspace::TInventoryInsertionsList insertions;
        for (const char* name : Goods) {
            Gxdataspace::TProduct product;
            ClientTest::PriceByNet(product, name, 23.0, Velmocommons::Currency::FromScaled(400000));
            seed.Save(product, {.dictionaryParam = 1});
            auto* insertion = static_cast<Gxdataspace::TInventoryInsertion*>(insertions.AddNew());
            insertion->GetProduct()->Assign(product, false);
            insertion->SetQuantity(10);
            insertion->GetProduct()->Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(250000));
        }
        Clientcommons::AddProductsToInventory(seed.Store().Connection(), insertions);
        for (const auto& [name, rate, net] : {std::tuple{Service, 23.0, 1000000}, std::tuple{Assembly, 8.0, 500000},
                                              std::tuple{Training, -1.0, 4500000}}) {
            Gxdataspace::TProduct product;
            ClientTest::PriceByNet(product, name.toStdString(), rate, Velmocommons::Currency::FromScaled(net));
            ASSERT_GT(seed.Save(product, {.dictionaryParam = 1}), 0u);
        }
    }

    // The main menu opened by its Alt letter, walked by Down to each entry of the path, Right into a
    // submenu and Enter on the command.
    void RunFromMenu(std::initializer_list<const char*> path)
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
        QMenu* menu = mainWindow->Menu(*path.begin());
        ASSERT_NE(menu, nullptr) << *path.begin();
        const qsizetype amp = menu->title().indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << menu->title().toStdString();
        const QChar letter = menu->title().at(amp + 1).toUpper();
        ASSERT_NO_FATAL_FAILURE(Press(Qt::Key(letter.unicode()), Qt::AltModifier));
        ASSERT_TRUE(QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }))
            << "Alt+" << letter.toLatin1() << " opens " << menu->title().toStdString();
        for (auto step = path.begin() + 1; step != path.end(); ++step) {
            QMenu* submenu = mainWindow->Menu(*step);
            QAction* target = submenu != nullptr ? submenu->menuAction() : mainWindow->Action(*step);
            ASSERT_NE(target, nullptr) << *step;
            for (int down = 0; down < 40 && menu->activeAction() != target; ++down)
                QTest::keyClick(menu, Qt::Key_Down);
            ASSERT_EQ(menu->activeAction(), target) << *step;
            if (submenu == nullptr) {
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
            QTest::keyClick(menu, Qt::Key_Right);
            ASSERT_TRUE(QTest::qWaitFor([submenu] { return QApplication::activePopupWidget() == submenu; })) << *step;
            menu = submenu;
        }
        FAIL() << "the path ends at a menu";
    }

    // Arrows from the list's selected cell to the cell; the first key opens its editor, Enter ends it.
    static void TypeIntoCell(Listcontrols::TSmartListView& list, int row, int column, const QString& text)
    {
        TAB_TO(list);
        for (int steps = 0; steps < 20 && list.Items().SelectedCell().item != row; ++steps)
            QTest::keyClick(&list, list.Items().SelectedCell().item < row ? Qt::Key_Down : Qt::Key_Up);
        for (int steps = 0; steps < 30 && list.Items().SelectedCell().column != column; ++steps)
            QTest::keyClick(&list, list.Items().SelectedCell().column < column ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(list.Items().SelectedCell(), (Listcontrols::TSmartListCellPos{row, column}));
        GuiTest::TypeText(&list, text.left(1));
        ASSERT_TRUE(list.Editing());
        GuiTest::TypeText(QApplication::focusWidget(), text.mid(1));
        Press(Qt::Key_Return);
    }

    static int RowOf(Clientwarehouse::TGoodsReceivedNoteRecordsFrame& records, const char* name)
    {
        for (int row = 0; row < records.GetItemCount(); ++row) {
            if (records.ListView().Items().GetItems(row).GetValues(TReceivedColumn::NameColumn).toString() ==
                QString::fromUtf8(name))
                return row;
        }
        return -1;
    }

    // The stock the server reports for each of the goods.
    std::map<std::string, double> StockOnServer()
    {
        Gxdataspace::TGoodsDispatchedNote probe;
        for (const char* name : Goods) {
            auto* row = static_cast<Gxdataspace::TGoodsDispatchedNoteRecord*>(probe.GetNoteRecords()->AddNew());
            row->GetProduct()->Prop<"name">().SetValue(name);
        }
        probe.GetNoteRecords()->RefreshStockInfo(seed.Sender(), true);
        std::map<std::string, double> stock;
        for (int index = 0; index < probe.GetNoteRecords()->GetItemCount(); ++index) {
            const auto* row = probe.GetNoteRecords()->GetRecordAt(index);
            stock[row->GetProduct()->Prop<"name">().GetValue()] = row->availableQuantity;
        }
        return stock;
    }

    // How the accepted PZ is closed: by its Anuluj, or by Escape from where the focus is.
    enum class TClose { Cancel, Escape };

    // Magazyn > Nowy dokument magazynowy > PZ: the supplier completed from its typed letters, both
    // goods from the stock with their quantities and prices, accepted after its two questions.
    void ReceiveGoods(TClose close = TClose::Cancel)
    {
        std::uint32_t noteId = 0;
        GuiTest::AnswerModals({[&noteId, close](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& window = dynamic_cast<Clientwarehouse::TGoodsReceivedNoteWnd&>(modal);
            auto& supplier = GuiTest::Child<Clientdictionaries::TCustomerFrame>(window, "SupplierFrame");
            TAB_TO(GuiTest::Child<QLineEdit>(supplier, "EName"));
            GuiTest::TypeText(&GuiTest::Child<QLineEdit>(supplier, "EName"), QStringLiteral("gwint"));
            QAbstractItemView* popup = GuiTest::Child<QLineEdit>(supplier, "EName").completer()->popup();
            ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); })) << "no completion shown";
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
            ASSERT_TRUE(GuiTest::ActivateWindow(window));
            ASSERT_EQ(GuiTest::Child<QLineEdit>(supplier, "EName").text(), Supplier);

            auto& records = GuiTest::Child<Clientwarehouse::TGoodsReceivedNoteRecordsFrame>(window, "RecordsFrame");
            GuiTest::AnswerModals({[](QWidget& pickModal) {
                ASSERT_TRUE(GuiTest::ActivateWindow(pickModal));
                auto* pick = pickModal.findChild<Clientdictionaries::TProductsPickWnd*>();
                if (pick == nullptr)
                    pick = dynamic_cast<Clientdictionaries::TProductsPickWnd*>(&pickModal);
                ASSERT_NE(pick, nullptr);
                TAB_TO(pick->Frame().List());
                Press(Qt::Key_A, Qt::ControlModifier);
                Press(Qt::Key_Return);
            }});
            TAB_TO(GuiTest::Child<QAbstractButton>(records, "BInventory"));
            Press(Qt::Key_Space);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            ASSERT_TRUE(GuiTest::ActivateWindow(window));
            Listcontrols::TSmartListView& list = records.ListView();
            ASSERT_EQ(records.GetItemCount(), 2);
            for (const auto& [name, quantity, price] : {std::tuple{Goods[0], "5", "24,5"}, std::tuple{Goods[1], "8", "9"}}) {
                const int row = RowOf(records, name);
                ASSERT_GE(row, 0) << name;
                ASSERT_NO_FATAL_FAILURE(TypeIntoCell(list, row, TReceivedColumn::QuantityColumn, QString::fromLatin1(quantity)));
                ASSERT_NO_FATAL_FAILURE(TypeIntoCell(list, row, TReceivedColumn::PriceColumn, QString::fromLatin1(price)));
            }
            // 5 x 24.50 + 8 x 9.00
            EXPECT_EQ(GuiTest::Child<QLabel>(records, "LSummary").text(), QStringLiteral("Wartość razem: 194,50"));

            // A new note is saved first, then accepted.
            GuiTest::AnswerModals({AnswerByKeys(QMessageBox::Yes), AnswerByKeys(QMessageBox::Yes)});
            TAB_TO(GuiTest::Child<QPushButton>(window, "BAccept"));
            Press(Qt::Key_Space);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            noteId = window.Object()->GetId();
            ASSERT_TRUE(GuiTest::ActivateWindow(window));
            if (close == TClose::Escape) {
                Press(Qt::Key_Escape);
            } else {
                TAB_TO(GuiTest::Child<QPushButton>(window, "BCancel"));
                Press(Qt::Key_Space);
            }
            EXPECT_FALSE(window.isVisible());
        }});
        ASSERT_NO_FATAL_FAILURE(RunFromMenu({"MMInventory", "MMNewInventoryDocument", "ANewGRN"}));
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_GT(noteId, 0u);

        Gxdataspace::TGoodsReceivedNote stored;
        stored.SetId(noteId);
        seed.Load(stored);
        EXPECT_TRUE(stored.GetInventoryDocumentData()->Prop<"accepted">().GetValue());
        EXPECT_EQ(stored.GetSupplier()->Prop<"name">().GetValue(), Supplier.toStdString());
        EXPECT_EQ(stored.GetSupplier()->Prop<"nip">().GetValue(), "6762475897");
        EXPECT_EQ(stored.GetNoteRecords()->CountNotDeleted(), 2);
        EXPECT_EQ(StockOnServer(), (std::map<std::string, double>{{Goods[0], 15}, {Goods[1], 18}}));
    }

    // In a pick's list: Ctrl+Down walks the rows and Ctrl+Space toggles each to select just the named.
    static void SelectNamedRows(QTableView& list, const QStringList& names)
    {
        TAB_TO(list);
        Press(Qt::Key_Home, Qt::ControlModifier);
        const auto named = [&list, &names](int row) {
            for (int column = 0; column < list.model()->columnCount(); ++column) {
                if (names.contains(list.model()->index(row, column).data().toString()))
                    return true;
            }
            return false;
        };
        for (int row = 0; row < list.model()->rowCount(); ++row) {
            ASSERT_EQ(list.currentIndex().row(), row);
            if (named(row) != list.selectionModel()->isRowSelected(row, {}))
                Press(Qt::Key_Space, Qt::ControlModifier);
            if (row + 1 < list.model()->rowCount())
                Press(Qt::Key_Down, Qt::ControlModifier);
        }
        ASSERT_EQ(list.selectionModel()->selectedRows().size(), names.size());
    }

    // Space on the grid's button of products from the list, the named ones selected in the pick,
    // Enter: the grid then holds just those.
    static void AddProducts(QWidget& window, Clientdocuments::TProductsGridFrame& grid, const QStringList& names)
    {
        GuiTest::AnswerModals({[names](QWidget& pickModal) {
            InModal(pickModal, [&pickModal, &names] {
                ASSERT_TRUE(GuiTest::ActivateWindow(pickModal));
                auto* pick = pickModal.findChild<Clientdictionaries::TProductsPickWnd*>();
                ASSERT_NE(pick, nullptr);
                ASSERT_NO_FATAL_FAILURE(SelectNamedRows(pick->Frame().List(), names));
                Press(Qt::Key_Return);
            });
        }});
        TAB_TO(GuiTest::Child<QPushButton>(grid, "BAddFromList"));
        Press(Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        ASSERT_EQ(grid.GetItemCount(), names.size());
    }

    // Moves the grid's selected cell to the row of product and the quantity column, and types it.
    static void TypeQuantity(Clientdocuments::TProductsGridFrame& grid, const QString& product, const QString& quantity)
    {
        Listcontrols::TSmartListView& list = grid.ListView();
        const int nameColumn = grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Name);
        const int quantityColumn = grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity);
        int row = -1;
        for (int each = 0; each < grid.GetItemCount(); ++each) {
            if (list.Items().GetItems(each).GetValues(nameColumn).toString() == product)
                row = each;
        }
        ASSERT_GE(row, 0) << product.toStdString();
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(list, row, quantityColumn, quantity));
        EXPECT_EQ(list.Items().GetItems(row).GetValues(quantityColumn).toString(), quantity);
    }

    // The exemption basis asked on save: Alt+Z to the title, Down to the directive, Alt+P to the
    // provision, typed, Enter.
    static void AnswerTheExemptionBasis(QWidget& modal)
    {
        auto* dialog = dynamic_cast<Clientsales::TExemptionBasisWnd*>(&modal);
        if (dialog == nullptr || !GuiTest::ActivateWindow(modal)) {
            modal.close();
            FAIL() << "not the exemption basis: " << modal.metaObject()->className();
        }
        QWidget& title = *GuiTest::Child<QWidget>(*dialog, "ExemptionTitleFrame").focusProxy();
        QTest::keyClick(dialog, Qt::Key_Z, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), &title);
        QTest::keyClick(&title, Qt::Key_Down);
        QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
        auto& provision = GuiTest::Child<QLineEdit>(*dialog, "EExemptionTitleDescription");
        EXPECT_EQ(QApplication::focusWidget(), &provision);
        GuiTest::TypeText(&provision, QString::fromUtf8(Provision));
        QTest::keyClick(&provision, Qt::Key_Return);
        if (dialog->isVisible())
            dialog->reject();
    }

    // Wpłaty from the settlements button's menu: Wpłata... with a part of the gross (on the day
    // typed, when one is given), OK.
    static void PayInPart(Clientsales::TRegularInvoiceWnd& window, const QString& amount, const QString& day = {})
    {
        GuiTest::AnswerModals({[amount, day](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto* payments = dynamic_cast<Clientsales::TInvoicePaymentsWnd*>(&modal);
            if (payments == nullptr) {
                modal.close();
                FAIL() << "not the payments: " << modal.metaObject()->className();
            }
            GuiTest::AnswerModals({[amount, day](QWidget& dialog) {
                ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
                if (!day.isEmpty()) {
                    TAB_TO(GuiTest::Child<QLineEdit>(GuiTest::Child<QWidget>(dialog, "DateFrame"), "EDate"));
                    ASSERT_NO_FATAL_FAILURE(Retype(day));
                }
                TAB_TO(GuiTest::Child<QLineEdit>(dialog, "EAmount"));
                ASSERT_NO_FATAL_FAILURE(Retype(amount));
                TAB_TO(GuiTest::Child<QPushButton>(dialog, "BSave"));
                Press(Qt::Key_Space);
                EXPECT_FALSE(dialog.isVisible());
            }});
            TAB_TO(GuiTest::Child<QPushButton>(modal, "BAddPayment"));
            Press(Qt::Key_Space);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            TAB_TO(GuiTest::Child<QPushButton>(modal, "BOK"));
            Press(Qt::Key_Space);
            EXPECT_FALSE(modal.isVisible());
        }});
        auto& extras = GuiTest::Child<QPushButton>(window, "BExtras");
        if (extras.isVisible()) {
            TAB_TO(extras);
        } else {
            ChooseWhenMenuShows(QStringLiteral("popPayments"));
            TAB_TO(GuiTest::Child<QToolButton>(window, "BSettlements"));
        }
        Press(Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
    }

    // Fakturowanie > Nowa faktura > Faktura VAT: the customer picked, a service at each of 23 %, 8 %
    // and zw picked with their quantities, a part paid, Ctrl+S answered with the exemption's basis.
    std::uint32_t InvoiceAtThreeRates()
    {
        std::uint32_t invoiceId = 0;
        GuiTest::AnswerModals({[&invoiceId](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& window = dynamic_cast<Clientsales::TRegularInvoiceWnd&>(modal);
            ASSERT_NO_FATAL_FAILURE(KeySteps::PickPurchaser(window, Customer));

            auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(window, "ProductsGridFrame");
            ASSERT_NO_FATAL_FAILURE(AddProducts(window, grid, {Service, Assembly, Training}));
            ASSERT_NO_FATAL_FAILURE(TypeQuantity(grid, Service, QStringLiteral("2")));
            ASSERT_NO_FATAL_FAILURE(TypeQuantity(grid, Assembly, QStringLiteral("3")));

            ASSERT_NO_FATAL_FAILURE(PayInPart(window, QStringLiteral("400,00")));
            GuiTest::AnswerModals({AnswerTheExemptionBasis});
            Press(Qt::Key_S, Qt::ControlModifier);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            EXPECT_FALSE(window.isVisible()) << "Ctrl+S saved and closed it";
            invoiceId = window.Object()->GetId();
        }});
        [this] { ASSERT_NO_FATAL_FAILURE(RunFromMenu({"MMInvoices", "MMNewInvoice", "ANewVAT"})); }();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return invoiceId;
    }

    void CheckStoredInvoice(std::uint32_t id)
    {
        ASSERT_GT(id, 0u);
        Gxdataspace::TRegularInvoice stored;
        stored.SetId(id);
        seed.Load(stored);
        EXPECT_EQ(stored.GetPurchaser()->Prop<"name">().GetValue(), Customer.toStdString());
        std::map<std::string, double> rates;
        for (int row = 0; row < stored.GetRecords()->GetItemCount(); ++row) {
            const auto* product = stored.GetRecords()->GetRecord(row)->GetProduct();
            rates[product->Prop<"name">().GetValue()] = product->Prop<"tax_rate">().GetValue();
        }
        EXPECT_EQ(rates, (std::map<std::string, double>{
                             {Service.toStdString(), 23.0}, {Assembly.toStdString(), 8.0}, {Training.toStdString(), -1.0}}));
        EXPECT_EQ(stored.InvoiceData<"exemption_title_description">().GetValue(), Provision);
        EXPECT_FALSE(stored.InvoiceData<"exempted">().GetValue()) << "the zw row alone is exempt";
        // 2 x 123.00 + 3 x 54.00 + 450.00 = 858.00 gross, 400.00 paid.
        const Gxdataspace::TInvoicePaymentsList& payments = *stored.GetPayments();
        ASSERT_EQ(payments.GetItemCount(), 1);
        EXPECT_EQ(payments.GetPaidAmount(), Velmocommons::Currency::FromDouble(400));
        EXPECT_EQ(payments.GetAmountDue(), Velmocommons::Currency::FromDouble(458));
    }

    template <typename TWindow> TWindow* Shown() const
    {
        for (Velmocommons::TListWindow* window : mainWindow->Windows().Windows()) {
            if (auto* found = dynamic_cast<TWindow*>(window))
                return found;
        }
        return nullptr;
    }

    // Ctrl+L, Tab into the list of the one invoice, Menu... > Korekta: the service's after row one
    // piece fewer and the reason typed, Ctrl+S.
    std::uint32_t CorrectInvoice()
    {
        std::uint32_t correctionId = 0;
        [&] {
            ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
            Press(Qt::Key_L, Qt::ControlModifier);
            auto* list = Shown<Clientinvoicelists::TInvoicesListWnd>();
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([list] { return list->Frame().GetRecordCount() == 1; }));
            TAB_TO(list->Frame().List());
            ASSERT_EQ(list->Frame().GetSelectedCount(), 1);
            GuiTest::AnswerModals({[&correctionId](QWidget& modal) {
                ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                auto* window = dynamic_cast<Clientsales::TCrtInvoiceWnd*>(&modal);
                if (window == nullptr) {
                    modal.close();
                    FAIL() << "not the correction: " << modal.metaObject()->className();
                }
                auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(*window, "ProductsGridFrame");
                Listcontrols::TSmartListView& rows = grid.ListView();
                const int nameColumn = grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Name);
                const int quantityColumn = grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity);
                ASSERT_EQ(grid.GetItemCount(), 6) << "a before and an after row per item";
                // The after row, unnamed, follows its before row.
                int after = -1;
                for (int row = 0; row + 1 < grid.GetItemCount(); ++row) {
                    if (rows.Items().GetItems(row).GetValues(nameColumn).toString() == Service)
                        after = row + 1;
                }
                ASSERT_GT(after, 0);
                ASSERT_TRUE(rows.Items().GetItems(after).GetValues(nameColumn).toString().isEmpty());
                ASSERT_NO_FATAL_FAILURE(TypeIntoCell(rows, after, quantityColumn, QStringLiteral("1")));
                TAB_TO(GuiTest::Child<QLineEdit>(*window, "EReason"));
                GuiTest::TypeText(QApplication::focusWidget(), QStringLiteral("Jeden przegląd nie odbył się"));
                Press(Qt::Key_S, Qt::ControlModifier);
                EXPECT_FALSE(window->isVisible()) << "Ctrl+S saved and closed it";
                correctionId = window->Object()->GetId();
                if (window->isVisible())
                    window->reject();
            }});
            ChooseWhenMenuShows(QStringLiteral("ACorrect"));
            TAB_TO(GuiTest::Child<QPushButton>(*list, "BMenu"));
            Press(Qt::Key_Space);
            ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        }();
        return correctionId;
    }

    void CheckStoredCorrection(std::uint32_t id, std::uint32_t invoiceId)
    {
        ASSERT_GT(id, 0u);
        Gxdataspace::TRegularInvoice invoice;
        invoice.SetId(invoiceId);
        seed.Load(invoice);
        Gxdataspace::TCrtInvoice stored;
        stored.SetId(id);
        seed.Load(stored);
        EXPECT_EQ(stored.Corrected<"ci_serial_no">().GetValue(), invoice.Header<"serial_no">().GetValue());
        EXPECT_EQ(stored.CrtData<"crt_reason">().GetValue(), "Jeden przegląd nie odbył się");
        EXPECT_EQ(stored.GetNetTotal(), Velmocommons::Currency::FromDouble(-100));
        EXPECT_EQ(stored.GetVatTotal(), Velmocommons::Currency::FromDouble(-23));
    }

    // A command of Księgowość > Jednolity Plik Kontrolny: its parameters typed, every document
    // listed taken with Enter, the document confirmed with Enter, saved to the file.
    std::string WriteJpk(const char* command, void (*typeParameters)(QWidget&), const QString& path)
    {
        GuiTest::AnswerModals(
            {[typeParameters](QWidget& modal) {
                 InModal(modal, [&] { ASSERT_NO_FATAL_FAILURE(typeParameters(modal)); });
             },
             [](QWidget& modal) {
                 InModal(modal, [&modal] {
                     ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                     TAB_TO(GuiTest::Child<QTableView>(modal, "SelectionView"));
                     Press(Qt::Key_Return);
                 });
             },
             [](QWidget& modal) {
                 ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                 GuiTest::Child<QPlainTextEdit>(modal, "XmlText");
                 QTest::keyClick(&modal, Qt::Key_Return);
             },
             GuiTest::ChooseFile(path), AnswerByKeys(QMessageBox::Ok)});
        [this, command] { ASSERT_NO_FATAL_FAILURE(RunFromMenu({"MMAccountance", "MMJpk", command})); }();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return TestSupport::ReadFile(path.toStdString());
    }

    // JPK-V7M/K of this month, by Tab, Space and the arrows.
    std::string JpkV7OfThisMonth()
    {
        return WriteJpk("AJpkV7", TypeJpkV7Parameters, QString::fromStdString((files / "JPK_V7M.xml").string()));
    }

    // This month, and the company's tax office (none stored yet) picked by its code's digits.
    static void TypeJpkV7Parameters(QWidget& modal)
    {
        ASSERT_NO_FATAL_FAILURE(ChooseThisMonth(modal, "RBMonth", "EYearM", [&modal] {
            TAB_TO(GuiTest::Child<QComboBox>(modal, "JpkTaxOfficeFrame"));
            QTest::keyClicks(QApplication::focusWidget(), "1471");
        }));
    }

    // A period dialog on this month: Space on its monthly choice, Home and Down to the month, the
    // year typed, what the dialog asks besides, Enter.
    static void ChooseThisMonth(QWidget& modal, const char* monthly, const char* year,
                                const std::function<void()>& typeTheRest = {})
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        TAB_TO(GuiTest::Child<QRadioButton>(modal, monthly));
        Press(Qt::Key_Space);
        TAB_TO(GuiTest::Child<QComboBox>(modal, "CBMonth"));
        Press(Qt::Key_Home);
        for (int month = 1; month < Today.month(); ++month)
            Press(Qt::Key_Down);
        TAB_TO(GuiTest::Child<QSpinBox>(modal, year));
        ASSERT_NO_FATAL_FAILURE(Retype(QString::number(Today.year())));
        if (typeTheRest) {
            ASSERT_NO_FATAL_FAILURE(typeTheRest());
        }
        Press(Qt::Key_Return);
    }

    // The file valid by the official schema, with the month's sales documents and their VAT:
    // 46.00 + 12.00 of the invoice, 27.60 of the order's, -23.00 of the correction.
    void CheckJpkV7(const std::string& saved, const std::vector<std::string>& numbers)
    {
        EXPECT_EQ(TestSupport::OfficialXsdErrors(
                      saved, TestSupport::OfficialSchemaFile("jpk-v7m/Schemat_JPK_V7M(3)_v1-0E.xsd")),
                  std::vector<std::string>())
            << saved;
        EXPECT_EQ(Elements(saved, "DowodSprzedazy"), numbers);
        EXPECT_EQ(Elements(saved, "PodatekNalezny"), std::vector<std::string>{"62.60"});
        EXPECT_EQ(Elements(saved, "KodUrzedu"), std::vector<std::string>{"1471"});
    }

    // Fakturowanie > Nowy dokument kasowy > KP or KW: payer, payee and amount typed, Enter saves.
    std::uint32_t CashSlip(const char* command, const QString& remitter, const QString& recipient,
                           const QString& amount)
    {
        std::uint32_t slipId = 0;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& window = dynamic_cast<Clientaccountingdocs::TPaymentReceiptWnd&>(modal);
            TAB_TO(GuiTest::Child<QLineEdit>(window, "ERemitter"));
            ASSERT_NO_FATAL_FAILURE(Retype(remitter));
            TAB_TO(GuiTest::Child<QLineEdit>(window, "ERecipient"));
            ASSERT_NO_FATAL_FAILURE(Retype(recipient));
            TAB_TO(GuiTest::Child<QLineEdit>(window, "EAmount"));
            ASSERT_NO_FATAL_FAILURE(Retype(amount));
            Press(Qt::Key_Return);
            EXPECT_FALSE(window.isVisible()) << "Enter saved and closed it";
            slipId = window.Object()->GetId();
        }});
        [&] { ASSERT_NO_FATAL_FAILURE(RunFromMenu({"MMInvoices", "MMNewSlip", command})); }();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return slipId;
    }

    void CheckStoredSlip(std::uint32_t id, std::uint32_t kind, const QString& remitter, const QString& recipient,
                         double amount)
    {
        ASSERT_GT(id, 0u);
        Gxdataspace::TPaymentReceipt stored;
        stored.SetId(id);
        seed.Load(stored);
        EXPECT_EQ(stored.Header<"document_type">().GetValue(), kind);
        const Gxdataspace::TPaymentDocumentData& data = *stored.GetPaymentDocumentData();
        EXPECT_EQ(data.Prop<"remitter">().GetValue(), remitter.toStdString());
        EXPECT_EQ(data.Prop<"recipient">().GetValue(), recipient.toStdString());
        EXPECT_DOUBLE_EQ(data.Prop<"amount">().GetValue().ToDouble(), amount);
        EXPECT_FALSE(stored.Header<"serial_no">().GetValue().empty()) << "numbered";
    }

    // Tab into the radio buttons' group (to its checked one), the arrows to the named one.
    static void ChooseRadio(QWidget& window, const char* name)
    {
        auto& wanted = GuiTest::Child<QRadioButton>(window, name);
        const auto inGroup = [&wanted] {
            auto* focus = qobject_cast<QRadioButton*>(QApplication::focusWidget());
            return focus != nullptr && focus->parentWidget() == wanted.parentWidget();
        };
        for (int step = 0; step < 40 && !inGroup(); ++step)
            Press(Qt::Key_Tab);
        ASSERT_TRUE(inGroup()) << "Tab never reaches the group of " << name;
        for (const Qt::Key arrow : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
            for (int step = 0; step < 8 && QApplication::focusWidget() != &wanted; ++step)
                Press(arrow);
        }
        ASSERT_EQ(QApplication::focusWidget(), &wanted);
        ASSERT_TRUE(wanted.isChecked());
    }

    // Ctrl+Tab from the focus until the page of that name is shown.
    static void ShowPage(QWidget& window, const char* page)
    {
        auto& pages = GuiTest::Child<QTabWidget>(window, "PageControl");
        QWidget& wanted = GuiTest::Child<QWidget>(window, page);
        for (int step = 0; step < pages.count() && pages.currentWidget() != &wanted; ++step)
            Press(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(pages.currentWidget(), &wanted) << "Ctrl+Tab never shows " << page;
    }

    // Zamówienia > Nowe zamówienie: the customer picked, three of the first goods picked, dispatched
    // in full on a WZ (the order saved first), then invoiced whole from its invoices' page, the
    // invoice saved by Ctrl+S; Ctrl+S saves the order. The ids of the order and the invoice.
    std::pair<std::uint32_t, std::uint32_t> OrderDispatchedAndInvoiced()
    {
        std::pair<std::uint32_t, std::uint32_t> ids;
        GuiTest::AnswerModals({[&ids](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto* window = dynamic_cast<Clientwarehouse::TOrderWnd*>(&modal);
            if (window == nullptr) {
                modal.close();
                FAIL() << "not the order: " << modal.metaObject()->className();
            }
            InModal(*window, [&] { ASSERT_NO_FATAL_FAILURE(WriteOrder(*window, ids.second)); });
            ids.first = window->Object()->GetId();
        }});
        [this] { ASSERT_NO_FATAL_FAILURE(RunFromMenu({"MMOrders", "ANewOrder"})); }();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return ids;
    }

    // The order typed, dispatched and invoiced by keys; the invoice's id comes back in invoiceId.
    static void WriteOrder(Clientwarehouse::TOrderWnd& window, std::uint32_t& invoiceId)
    {
        ASSERT_NO_FATAL_FAILURE(KeySteps::PickPurchaser(window, Customer));
        ASSERT_NO_FATAL_FAILURE(ShowPage(window, "TSProducts"));
        auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(window, "ProductsGridFrame");
        ASSERT_NO_FATAL_FAILURE(AddProducts(window, grid, {QString::fromUtf8(Goods[0])}));
        ASSERT_NO_FATAL_FAILURE(TypeQuantity(grid, QString::fromUtf8(Goods[0]), QStringLiteral("3")));

        // The order is saved first; the dispatch moves every item and makes a WZ.
        GuiTest::AnswerModals({AnswerByKeys(QMessageBox::Yes), [](QWidget& modal) {
                                   InModal(modal, [&modal] {
                                       ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                                       TAB_TO(GuiTest::Child<QPushButton>(modal, "BFullMove"));
                                       Press(Qt::Key_Space);
                                       ASSERT_NO_FATAL_FAILURE(ChooseRadio(modal, "RBAcceptAndMakeDocument"));
                                       // OK asks before it moves the goods; once the window
                                       // closed, the order says the WZ is made.
                                       GuiTest::AnswerModals({AnswerByKeys(QMessageBox::Yes), AnswerByKeys(QMessageBox::Ok)});
                                       TAB_TO(GuiTest::Child<QPushButton>(modal, "BOK"));
                                       Press(Qt::Key_Space);
                                   });
                               }});
        ChooseWhenMenuShows(QStringLiteral("popDispatch"));
        TAB_TO(GuiTest::Child<QToolButton>(grid, "BDispatchAndReturn"));
        Press(Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        ASSERT_TRUE(GuiTest::ActivateWindow(window));

        // The whole order on one invoice, saved as it opens.
        ASSERT_NO_FATAL_FAILURE(ShowPage(window, "TSInvoices"));
        GuiTest::AnswerModals({[](QWidget& modal) {
                                   InModal(modal, [&modal] {
                                       ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                                       Press(Qt::Key_Return);
                                   });
                               },
                               [&invoiceId](QWidget& modal) {
                                   InModal(modal, [&] {
                                       ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                                       auto& invoice = dynamic_cast<Clientsales::TRegularInvoiceWnd&>(modal);
                                       Press(Qt::Key_S, Qt::ControlModifier);
                                       EXPECT_FALSE(invoice.isVisible()) << "Ctrl+S saved and closed it";
                                       invoiceId = invoice.Object()->GetId();
                                   });
                               }});
        TAB_TO(GuiTest::Child<QPushButton>(window, "BAddNewInvoice"));
        Press(Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        Press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(window.isVisible()) << "Ctrl+S saved and closed it";
    }

    // The invoice names the order and its one WZ, which the invoices list's WZ column shows (the
    // list open since the correction lists the new invoice); the three dispatched left the stock.
    void CheckOrderInvoice(std::uint32_t orderId, std::uint32_t invoiceId)
    {
        ASSERT_GT(orderId, 0u);
        ASSERT_GT(invoiceId, 0u);
        Gxdataspace::TRegularInvoice stored;
        stored.SetId(invoiceId);
        seed.Load(stored);
        EXPECT_EQ(stored.InvoiceData<"order_id">().GetValue(), orderId);
        EXPECT_EQ(stored.InvoiceData<"inventory_parent_type">().GetValue(), Gxdataspace::TGoodsDispatchedNote::Kind);
        const std::uint32_t noteId = stored.InvoiceData<"inventory_parent_id">().GetValue();
        ASSERT_GT(noteId, 0u);
        Gxdataspace::TGoodsDispatchedNote note;
        note.SetId(noteId);
        seed.Load(note);
        EXPECT_EQ(note.GetNoteRecords()->CountNotDeleted(), 1);
        EXPECT_EQ(stored.GetGrossTotal(), Velmocommons::Currency::FromDouble(147.6));
        EXPECT_EQ(StockOnServer(), (std::map<std::string, double>{{Goods[0], 12}, {Goods[1], 18}}));

        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
        Press(Qt::Key_L, Qt::ControlModifier);
        auto* list = Shown<Clientinvoicelists::TInvoicesListWnd>();
        ASSERT_NE(list, nullptr);
        Velmocommons::TSelectResultFrame& frame = list->Frame();
        const int wzColumn = frame.Model().ColumnOfId(Fieldnames::ComputedFieldId<"regularinvoice_gdn">());
        ASSERT_GE(wzColumn, 0) << "the list has the WZ column";
        EXPECT_FALSE(frame.List().isColumnHidden(wzColumn));
        // What the WZ column shows in the invoice's row, once the list lists it.
        const auto listedWz = [&frame, invoiceId, wzColumn]() -> std::optional<QString> {
            for (int row = 0; row < frame.Model().rowCount(); ++row) {
                if (frame.KeyOf(*frame.Model().RecordAt(row)) == static_cast<std::int64_t>(invoiceId))
                    return frame.Model().index(row, wzColumn).data().toString();
            }
            return std::nullopt;
        };
        ASSERT_TRUE(QTest::qWaitFor([&listedWz] { return listedWz().has_value(); })) << "the list shows the invoice";
        EXPECT_EQ(listedWz(), QString::fromStdString(note.Header<"serial_no">().GetValue()));
        EXPECT_FALSE(note.Header<"serial_no">().GetValue().empty());
    }

    // Windykacja > Nowy dokument > Przypomnienie o zapłacie of the invoice. What the window shows
    // left to pay comes back in left.
    std::uint32_t RemindOfInvoice(std::uint32_t invoiceId, QString& left)
    {
        const QString invoiceNumber = QString::fromStdString(Number<Gxdataspace::TRegularInvoice>(invoiceId));
        return VindicationDocument<Clientaccountingdocs::TReminderWnd>(
            "ANewReminder", "ReminderRecordsFrame", RemainingColumn,
            [invoiceNumber](Clientaccountingdocs::TOverdueInvoicesPickWnd& pick) {
                // The invoice is not yet due: every invoice of the recipient, the invoice taken.
                TAB_TO(pick.StatusBox());
                Press(Qt::Key_Space);
                ASSERT_FALSE(pick.StatusBox().isChecked());
                ASSERT_NO_FATAL_FAILURE(SelectNamedRows(pick.Frame().List(), {invoiceNumber}));
            },
            left);
    }

    // A command of Windykacja > Nowy dokument: the customer picked as the recipient, the overdue
    // pick opened by Space on its button and answered by choose, Enter taking what it chose,
    // Ctrl+S. What the window shows in that column of its one row comes back in shown.
    template <typename TWindow>
    std::uint32_t VindicationDocument(const char* command, const char* recordsFrame, int column,
                                      const std::function<void(Clientaccountingdocs::TOverdueInvoicesPickWnd&)>& choose,
                                      QString& shown)
    {
        std::uint32_t documentId = 0;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto* window = dynamic_cast<TWindow*>(&modal);
            if (window == nullptr) {
                modal.close();
                FAIL() << "not the document of " << command << ": " << modal.metaObject()->className();
            }
            InModal(*window, [&] {
                ASSERT_NO_FATAL_FAILURE(WriteVindicationDocument(*window, recordsFrame, column, choose, shown));
            });
            documentId = window->Object()->GetId();
        }});
        [this, command] { ASSERT_NO_FATAL_FAILURE(RunFromMenu({"MMPayments", "MMNewPaymentDocument", command})); }();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return documentId;
    }

    static void WriteVindicationDocument(QWidget& window, const char* recordsFrame, int column,
                                         const std::function<void(Clientaccountingdocs::TOverdueInvoicesPickWnd&)>& choose,
                                         QString& shown)
    {
        ASSERT_NO_FATAL_FAILURE(KeySteps::PickParty(window, "RecipientFrame", Customer));
        auto& records = GuiTest::Child<Clientaccountingdocs::TVindicationRecordsFrame>(window, recordsFrame);
        GuiTest::AnswerModals({[&choose](QWidget& pickModal) {
            InModal(pickModal, [&pickModal, &choose] {
                ASSERT_TRUE(GuiTest::ActivateWindow(pickModal));
                auto* pick = pickModal.findChild<Clientaccountingdocs::TOverdueInvoicesPickWnd*>();
                ASSERT_NE(pick, nullptr) << "not the overdue pick: " << pickModal.metaObject()->className();
                ASSERT_NO_FATAL_FAILURE(choose(*pick));
                Press(Qt::Key_Return);
            });
        }});
        TAB_TO(*records.SBPick);
        Press(Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        ASSERT_EQ(records.GetItemCount(), 1);
        shown = records.ListView().Items().GetItems(0).GetValues(column).toString();
        Press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(window.isVisible()) << "Ctrl+S saved and closed it";
    }

    // The reminder names the invoice with its gross net of the correction (858.00 - 123.00), what
    // was paid, and what is left: 335.00.
    void CheckStoredReminder(std::uint32_t id, std::uint32_t invoiceId, const QString& left)
    {
        ASSERT_GT(id, 0u);
        EXPECT_EQ(left, QStringLiteral("335,00"));
        Gxdataspace::TReminder stored;
        stored.SetId(id);
        seed.Load(stored);
        EXPECT_EQ(stored.Header<"document_type">().GetValue(), Gxdataspace::KindReminder);
        EXPECT_EQ(stored.GetRecipient()->Prop<"name">().GetValue(), Customer.toStdString());
        const Gxdataspace::TReminderRecordsList& records = *stored.GetRecords();
        ASSERT_EQ(records.GetItemCount(), 1);
        const Gxdataspace::TReminderRecord& record = *records.GetItem(0);
        EXPECT_EQ(record.Prop<"document_id">().GetValue(), invoiceId);
        EXPECT_EQ(record.Prop<"total_amount">().GetValue(), Velmocommons::Currency::FromDouble(735));
        EXPECT_EQ(record.Prop<"paid_amount">().GetValue(), Velmocommons::Currency::FromDouble(400));
        EXPECT_EQ(record.GetOutstandingAmount(), Velmocommons::Currency::FromDouble(335));
    }

    // Księgowość > Rejestr sprzedaży VAT: this month by keys, Enter; then the register's Menu... >
    // Zestawienia > PDF, the file typed into the field its box's letter reaches, Enter.
    QString SalesRegisterPdf()
    {
        const QString path = QString::fromStdString((files / "rejestr.pdf").string());
        GuiTest::AnswerModals({[](QWidget& modal) {
            InModal(modal, [&modal] { ASSERT_NO_FATAL_FAILURE(ChooseThisMonth(modal, "RBMonth", "EYearM")); });
        }});
        [this] { ASSERT_NO_FATAL_FAILURE(RunFromMenu({"MMAccountance", "ASalesRegister"})); }();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        auto* shown = Shown<Clientsales::TSalesRegisterWnd>();
        EXPECT_NE(shown, nullptr) << "the register opens";
        if (shown == nullptr)
            return path;
        Clientsales::TSalesRegisterWnd& salesRegister = *shown;
        [&] {
            ASSERT_TRUE(GuiTest::ActivateWindow(*salesRegister.window()));
            GuiTest::AnswerModals({[path](QWidget& modal) {
                                       ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                                       const QKeySequence letter = QKeySequence::mnemonic(
                                           GuiTest::Child<QGroupBox>(modal, "GBFile").title());
                                       ASSERT_FALSE(letter.isEmpty()) << "the file's box has a letter";
                                       QTest::keySequence(QApplication::focusWidget(), letter);
                                       auto& file = GuiTest::Child<QLineEdit>(modal, "EFile");
                                       ASSERT_EQ(QApplication::focusWidget(), &file);
                                       ASSERT_NO_FATAL_FAILURE(Retype(path));
                                       Press(Qt::Key_Return);
                                   },
                                   AfterProgress(AnswerByKeys(QMessageBox::Ok))});
            ChooseWhenMenuShows(std::vector<QString>{QStringLiteral("popReports"), QStringLiteral("APdf")});
            TAB_TO(GuiTest::Child<QPushButton>(salesRegister, "BMenu"));
            Press(Qt::Key_Space);
            ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        }();
        return path;
    }

    // The PDF names the month's sales documents and totals their net: 200.00 + 150.00 + 450.00 -
    // 100.00 of the invoice and its correction, and 120.00 of the order's invoice.
    void CheckRegisterPdf(const QString& path, const std::vector<std::string>& numbers)
    {
        std::optional<QString> text = GuiTest::PdfText(path);
        ASSERT_TRUE(text.has_value()) << path.toStdString();
        text->replace(QChar(0xA0), QLatin1Char(' '));
        std::vector<std::string> wholes = numbers;
        wholes.insert(wholes.end(), {"Podsumowanie wg stawek:", "820,00"});
        for (const std::string& whole : wholes)
            EXPECT_TRUE(text->contains(QString::fromStdString(whole))) << whole << " in\n" << text->toStdString();
    }

    // JPK-FA of the month's invoices.
    std::string JpkFaOfThisMonth()
    {
        return WriteJpk("AJpkFa", TypeJpkFaParameters, QString::fromStdString((files / "JPK_FA.xml").string()));
    }

    // The office typed into its combo, the taxpayer's page by its tab's letter, its fields typed,
    // Enter.
    static void TypeJpkFaParameters(QWidget& modal)
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        TAB_TO(GuiTest::Child<QComboBox>(modal, "JpkTaxOfficeFrame"));
        GuiTest::TypeText(QApplication::focusWidget(), QStringLiteral("1471"));
        auto& pages = GuiTest::Child<QTabWidget>(modal, "PageControl");
        const QKeySequence letter = QKeySequence::mnemonic(pages.tabText(pages.indexOf(
            &GuiTest::Child<QWidget>(modal, "TSCompany"))));
        ASSERT_FALSE(letter.isEmpty()) << "the taxpayer's page has a letter";
        QTest::keySequence(QApplication::focusWidget(), letter);
        ASSERT_EQ(pages.currentWidget(), &GuiTest::Child<QWidget>(modal, "TSCompany"));
        for (const auto& [field, text] :
             {std::pair{"EFullName", Seller}, std::pair{"ENIP", QStringLiteral("5261040828")},
              std::pair{"EVoivodship", QStringLiteral("mazowieckie")}, std::pair{"ECounty", QStringLiteral("Warszawa")},
              std::pair{"ECommune", QStringLiteral("Warszawa")}, std::pair{"EStreet", QStringLiteral("Żółkiewskiego")},
              std::pair{"EHouse", QStringLiteral("12")}, std::pair{"ECity", QStringLiteral("Warszawa")},
              std::pair{"EZip", QStringLiteral("00-950")}, std::pair{"EPost", QStringLiteral("Warszawa")}}) {
            TAB_TO(GuiTest::Child<QLineEdit>(modal, field));
            ASSERT_NO_FATAL_FAILURE(Retype(text));
        }
        Press(Qt::Key_Return);
    }

    // Valid by the official schema, with the office and the month's sales documents: their
    // numbers and gross.
    void CheckJpkFa(const std::string& saved, const std::vector<std::string>& numbers)
    {
        EXPECT_EQ(TestSupport::OfficialXsdErrors(saved, TestSupport::OfficialSchemaFile("jpk-fa/Schemat_JPK_FA(4)_v1-0.xsd")),
                  std::vector<std::string>())
            << saved;
        EXPECT_EQ(Elements(saved, "KodUrzedu"), std::vector<std::string>{"1471"});
        EXPECT_EQ(Elements(saved, "P_2A"), numbers);
        EXPECT_EQ(Elements(saved, "P_15"), (std::vector<std::string>{"858.00", "147.60", "-123.00"}));
    }

    // The stored number of the document of that kind and id.
    template <typename TDocument> std::string Number(std::uint32_t id)
    {
        TDocument stored;
        stored.SetId(id);
        seed.Load(stored);
        return stored.template Header<"serial_no">().GetValue();
    }

    static QString Typed(const QDate& day)
    {
        return day.toString(QStringLiteral("dd.MM.yyyy"));
    }
    static Velmocommons::TDateTime DayOf(const QDate& day)
    {
        return *Velmocommons::TryEncodeDate(day.year(), day.month(), day.day());
    }

    // Fakturowanie > Nowa faktura > Faktura VAT issued on the day typed and due 14 days after: the
    // customer picked, ten of the service, paid in full on the day typed, Ctrl+S.
    std::uint32_t InvoicePaidLate(const QDate& issued, const QDate& paid)
    {
        std::uint32_t invoiceId = 0;
        GuiTest::AnswerModals({[&invoiceId, issued, paid](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto* window = dynamic_cast<Clientsales::TRegularInvoiceWnd*>(&modal);
            if (window == nullptr) {
                modal.close();
                FAIL() << "not the invoice: " << modal.metaObject()->className();
            }
            InModal(*window, [&] { ASSERT_NO_FATAL_FAILURE(WriteInvoicePaidLate(*window, issued, paid)); });
            invoiceId = window->Object()->GetId();
        }});
        [this] { ASSERT_NO_FATAL_FAILURE(RunFromMenu({"MMInvoices", "MMNewInvoice", "ANewVAT"})); }();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return invoiceId;
    }

    static void WriteInvoicePaidLate(Clientsales::TRegularInvoiceWnd& window, const QDate& issued, const QDate& paid)
    {
        ASSERT_NO_FATAL_FAILURE(KeySteps::PickPurchaser(window, Customer));
        TAB_TO(GuiTest::Child<QLineEdit>(GuiTest::Child<QWidget>(window, "IssueDateFrame"), "EDate"));
        ASSERT_NO_FATAL_FAILURE(Retype(Typed(issued)));
        Press(Qt::Key_Tab);
        // By transfer: cash is due on the day, with no term to type.
        auto& terms = GuiTest::Child<Clientdocuments::TPaymentTermsFrame>(window, "PaymentTermsFrame");
        TAB_TO(GuiTest::Child<QComboBox>(terms, "CBPaymentMode"));
        Press(Qt::Key_Home);
        for (int step = 0; step < 13 && terms.GetPaymentMode() != Gxdataspace::PaymentFormTransfer; ++step)
            Press(Qt::Key_Down);
        ASSERT_EQ(terms.GetPaymentMode(), Gxdataspace::PaymentFormTransfer);
        // Days after the issue (timing 1) rather than a date from the calendar.
        auto& timing = GuiTest::Child<Clientdocuments::TPaymentTimingFrame>(terms, "PaymentTimingFrame");
        TAB_TO(GuiTest::Child<QComboBox>(timing, "CBPaymentTiming"));
        Press(Qt::Key_Home);
        Press(Qt::Key_Down);
        ASSERT_EQ(timing.GetTiming(), 1u);
        TAB_TO(GuiTest::Child<QSpinBox>(terms, "EPaymentTimingCounter"));
        ASSERT_NO_FATAL_FAILURE(Retype(QStringLiteral("14")));
        Press(Qt::Key_Tab);

        auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(window, "ProductsGridFrame");
        ASSERT_NO_FATAL_FAILURE(AddProducts(window, grid, {Service}));
        ASSERT_NO_FATAL_FAILURE(TypeQuantity(grid, Service, QStringLiteral("10")));
        ASSERT_NO_FATAL_FAILURE(PayInPart(window, QStringLiteral("1230,00"), Typed(paid)));
        Press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(window.isVisible()) << "Ctrl+S saved and closed it";
    }

    // Windykacja > Nowy dokument > Nota odsetkowa of the invoice, taken from the pick of those paid
    // late over all periods. The interest the window shows on the row comes back in shown.
    std::uint32_t InterestNoteOf(std::uint32_t invoiceId, QString& shown)
    {
        const QString invoiceNumber = QString::fromStdString(Number<Gxdataspace::TRegularInvoice>(invoiceId));
        return VindicationDocument<Clientaccountingdocs::TInterestNoteWnd>(
            "ANewInterestNote", "InterestNoteRecordsFrame", Clientaccountingdocs::TInterestNoteColumnIndexes::interestAmount,
            [invoiceNumber](Clientaccountingdocs::TOverdueInvoicesPickWnd& pick) {
                ASSERT_TRUE(pick.StatusBox().isChecked()) << "only the invoices paid late";
                // The invoice may lie in an earlier month: all periods.
                TAB_TO(*pick.PeriodFilter().Combo());
                Press(Qt::Key_Home);
                ASSERT_TRUE(QTest::qWaitFor([&pick] { return pick.Frame().GetRecordCount() == 1; }))
                    << "the pick lists the one invoice paid late";
                ASSERT_NO_FATAL_FAILURE(SelectNamedRows(pick.Frame().List(), {invoiceNumber}));
            },
            shown);
    }

    // The interest by the statutory rates the server holds: each day from the one after the due
    // date to the payment day at 1/365 of the rate in force that day, each rate's share rounded
    // to grosze once.
    static Velmocommons::Currency StatutoryInterest(Velmocommons::Currency amount, Velmocommons::TDateTime due,
                                                    Velmocommons::TDateTime paid)
    {
        Gxdataspace::TInterestRatesList* rates = Gxdataspace::InterestRatesList();
        EXPECT_NE(rates, nullptr);
        if (rates == nullptr)
            return {};
        EXPECT_GT(rates->GetItemCount(), 0) << "the server's table of rates";
        std::map<std::int64_t, std::int64_t> daysAtBasisPoints;
        for (auto day = static_cast<std::int64_t>(due) + 1; day <= static_cast<std::int64_t>(paid); ++day) {
            const Gxdataspace::TInterestRate* inForce = nullptr;
            for (int index = 0; index < rates->GetItemCount(); ++index) {
                const Gxdataspace::TInterestRate* rate = rates->GetItem(index);
                const double first = rate->Prop<"first_day">().GetValue();
                if (first <= static_cast<double>(day) &&
                    (inForce == nullptr || first > inForce->Prop<"first_day">().GetValue()))
                    inForce = rate;
            }
            EXPECT_NE(inForce, nullptr) << "a rate in force on day " << day;
            if (inForce != nullptr)
                ++daysAtBasisPoints[std::llround(inForce->Prop<"rate">().GetValue() * 10000)];
        }
        std::int64_t cents = 0;
        // Ten-thousandths of a zloty x hundredths of a percent x days / 365 days gives 10^-8 zloty.
        for (const auto& [basisPoints, days] : daysAtBasisPoints)
            cents += GxdataspaceTest::DivideRounded(static_cast<std::int64_t>(amount.Scaled()) * basisPoints * days,
                                                    static_cast<std::int64_t>(365) * 1000000);
        return GxdataspaceTest::Cents(cents);
    }

    // The note names the invoice on one row: the 1230.00 paid, its due date and its payment day,
    // with the interest the rates give, which the window showed too.
    void CheckStoredInterestNote(std::uint32_t id, std::uint32_t invoiceId, const QDate& due, const QDate& paid,
                                 const QString& shown)
    {
        ASSERT_GT(id, 0u);
        Gxdataspace::TRegularInvoice invoice;
        invoice.SetId(invoiceId);
        seed.Load(invoice);
        EXPECT_EQ(invoice.Header<"date_of_issue">().GetValue(), DayOf(due.addDays(-14)));
        EXPECT_EQ(invoice.GetPaymentTerms()->Prop<"mode">().GetValue(), Gxdataspace::PaymentFormTransfer);
        EXPECT_EQ(invoice.GetPaymentTerms()->Prop<"counter">().GetValue(), 14);
        ASSERT_EQ(invoice.GetPayments()->GetItemCount(), 1);
        EXPECT_EQ(invoice.GetPayments()->GetItem(0)->Prop<"date">().GetValue(), DayOf(paid));
        EXPECT_EQ(invoice.GetPayments()->GetAmountDue(), Velmocommons::Currency());

        Gxdataspace::TInterestNote stored;
        stored.SetId(id);
        seed.Load(stored);
        EXPECT_EQ(stored.GetRecipient()->Prop<"name">().GetValue(), Customer.toStdString());
        EXPECT_EQ(stored.GetVindicationData()->Prop<"interest_mode">().GetValue(), Gxdataspace::InterestModeStatutory);
        const Gxdataspace::TInterestNoteRecordsList& records = *stored.GetRecords();
        ASSERT_EQ(records.GetItemCount(), 1);
        const Gxdataspace::TInterestNoteRecord& record = *records.GetItem(0);
        EXPECT_EQ(record.Prop<"document_id">().GetValue(), invoiceId);
        EXPECT_EQ(record.Prop<"document_seq_no">().GetValue(), invoice.Header<"serial_no">().GetValue());
        EXPECT_EQ(record.Prop<"amount">().GetValue(), Velmocommons::Currency::FromDouble(1230));
        EXPECT_EQ(record.Prop<"payment_maturity">().GetValue(), DayOf(due));
        EXPECT_EQ(record.Prop<"payment_date">().GetValue(), DayOf(paid));
        EXPECT_EQ(record.GetDaysLate(), static_cast<int>(due.daysTo(paid)));
        const Velmocommons::Currency expected =
            StatutoryInterest(Velmocommons::Currency::FromDouble(1230), DayOf(due), DayOf(paid));
        EXPECT_GT(expected, Velmocommons::Currency());
        EXPECT_EQ(record.GetInterest(), expected);
        EXPECT_EQ(records.GetInterestTotal(), expected);
        EXPECT_EQ(shown, QString::fromStdString(Velmocommons::CurrencyToLocalText(expected, 2, true)));
    }

    // The moment the documents are dated by, held from set-up on so that a run across midnight at a
    // month's end keeps the month's documents in one month.
    TestSupport::TFixedToday FixedToday;
    // Its day, which each period dialog and the late invoice name.
    static inline QDate Today;
    ConnectionTest::TSeedStore seed{connection};
    std::filesystem::path files = TestSupport::FreshTestFolder("keyboardmonth");
};

TEST_F(KeyboardMonthOverKvserver, TheMonthsDocumentsTypedByKeysAreWhatTheServerStores)
{
    ASSERT_NO_FATAL_FAILURE(ReceiveGoods());
    const std::uint32_t invoice = InvoiceAtThreeRates();
    ASSERT_NO_FATAL_FAILURE(CheckStoredInvoice(invoice));
    const std::uint32_t correction = CorrectInvoice();
    ASSERT_NO_FATAL_FAILURE(CheckStoredCorrection(correction, invoice));

    const std::uint32_t kp = CashSlip("ANewKP", Customer, Seller, QStringLiteral("250,00"));
    ASSERT_NO_FATAL_FAILURE(CheckStoredSlip(kp, Gxdataspace::KindCashReceived, Customer, Seller, 250.0));
    const std::uint32_t kw = CashSlip("ANewKW", Seller, Supplier, QStringLiteral("194,50"));
    ASSERT_NO_FATAL_FAILURE(CheckStoredSlip(kw, Gxdataspace::KindCashPaidOut, Seller, Supplier, 194.5));

    const auto [order, orderInvoice] = OrderDispatchedAndInvoiced();
    ASSERT_NO_FATAL_FAILURE(CheckOrderInvoice(order, orderInvoice));

    QString left;
    const std::uint32_t reminder = RemindOfInvoice(invoice, left);
    ASSERT_NO_FATAL_FAILURE(CheckStoredReminder(reminder, invoice, left));

    // The month's sales documents as the registers list them: invoices, then corrections.
    const std::vector<std::string> sales{Number<Gxdataspace::TRegularInvoice>(invoice),
                                         Number<Gxdataspace::TRegularInvoice>(orderInvoice),
                                         Number<Gxdataspace::TCrtInvoice>(correction)};
    ASSERT_NO_FATAL_FAILURE(CheckRegisterPdf(SalesRegisterPdf(), sales));
    ASSERT_NO_FATAL_FAILURE(CheckJpkV7(JpkV7OfThisMonth(), sales));
    ASSERT_NO_FATAL_FAILURE(CheckJpkFa(JpkFaOfThisMonth(), sales));
}

// The accepted PZ closed by Escape from where its acceptance left the focus, the main window's
// next shortcut (Ctrl+L) opens the invoices list.
TEST_F(KeyboardMonthOverKvserver, AnAcceptedNoteClosedByEscapeLeavesTheMainWindowsShortcutsWorking)
{
    ASSERT_NO_FATAL_FAILURE(ReceiveGoods(TClose::Escape));
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == mainWindow; }))
        << "active: " << GuiTest::WidgetPath(QApplication::activeWindow()).toStdString();
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_L, Qt::ControlModifier));
    auto* list = mainWindow->Registry().Shown("InvoicesListWnd");
    ASSERT_NE(list, nullptr) << "Ctrl+L opened nothing";
    EXPECT_TRUE(list->isVisible());
}

// The month's invoices are issued today, so none is yet late: the interest note is made from an
// invoice of its own, issued 40 days ago, due in 14 days and paid 20 days after that.
TEST_F(KeyboardMonthOverKvserver, AnInterestNoteTypedByKeysChargesTheStatutoryRateForTheDaysLate)
{
    const QDate issued = Today.addDays(-40);
    const QDate due = issued.addDays(14);
    const QDate paid = due.addDays(20);
    const std::uint32_t invoice = InvoicePaidLate(issued, paid);
    ASSERT_GT(invoice, 0u);
    QString shown;
    const std::uint32_t note = InterestNoteOf(invoice, shown);
    ASSERT_NO_FATAL_FAILURE(CheckStoredInterestNote(note, invoice, due, paid, shown));
}

} // namespace
} // namespace KeyboardMonth
#undef TAB_TO
