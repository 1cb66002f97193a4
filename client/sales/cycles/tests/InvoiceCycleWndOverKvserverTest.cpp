// The cyclic invoice window against a real kvserver on 127.0.0.1, typed with keys: a new VAT
// cycle whose purchaser without an address is taken off the list on opening with one warning; a
// described template item, the kind switched to VAT MP, purchasers C, A, B picked at once; "for
// selected only" without ticks refused with nothing sent; "for all purchasers" one insert of three
// VAT MP invoices numbered by the server in the order C, A, B with the settings' place of issue,
// each with a KP of its own number; the cycle saved and read back. Manual numbering refuses a
// generation, a date of issue the server refuses generates nothing, a template without its
// seller refuses the save, Esc in the items grid keeps the
// window; the kind lists follow the cycle's kind, and the template's advanced options change it on
// OK only. A generation larger than one request goes in batches, numbered as one; a refusal amid
// them says how many documents were saved. A cycle of each kind, chosen by keys, issues documents
// of that kind numbered from its series, new and opened again. Drawn at 100 % and 200 %.
#include "client/sales/cycles/InvoiceCycleWnd.h"

#include "client/commons/documentfactories/CycleDocuments.h"
#include "client/commons/store/ObjectStore.h"
#include "client/connection/requests/RequestForm.h"
#include "client/dictionaries/customers/CustomerToCycleAssignmentsFrame.h"
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/sales/editor/AdvancedInvoiceWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/sales/rules/CycleKindChoice.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/packet/PacketSettings.h"
#include "shared/datamodel/cycles/CustomerToCycleAssignment.h"
#include "shared/datamodel/cycles/InvoiceCycleOfDocuments.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/BusinessFields.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LetterWalk.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/RecordingEditor.h"
#include "testsupport/client/RefusingDatesConnection.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

using Clientdocuments::TGridColumn;
using Clientsales::TInvoiceCycleWnd;
using Gxdataspace::TInvoiceCycle;

// The order C, A, B is not alphabetical on purpose: the tests can then tell documents made in the
// list's order from documents made by name, and the sort button has something to change. SetUp
// saves the customers in this order, and the tests expect the picked rows to keep it.
const char* const SavedPurchasers[] = {"Cegielnia Cis", "Apteka Ala", "Browar Bąk"};

// The server refuses every insert after the first, as a full disk would.
class TInsertsAfterTheFirstRefused : public Clientcommons::TServerConnection
{
public:
    // The target is kept by reference only, so whoever builds this wrapper must keep the real
    // connection alive for as long as requests are sent through it.
    explicit TInsertsAfterTheFirstRefused(Clientcommons::TServerConnection& target) : FTarget(target) {}
    std::vector<std::string> Execute(const Datacore::TRequest& request) override
    {
        // The counter moves only for inserts, since && skips the right side for other actions. The
        // first insert sees 0 and passes, the second sees 1 and throws, so loads, date questions
        // and the like still reach the server. A refused insert is thrown before forwarding, so a
        // recorder behind this wrapper never lists it.
        if (ClientTest::TLoggedInKvServer::Field(request, "action") == std::to_string(Protocol::ActionInsertObject) &&
            FInserts++ > 0)
            throw std::runtime_error("Brak miejsca na dysku serwera.");
        return FTarget.Execute(request);
    }
    std::optional<Clientcommons::TSessionUser> User() const override { return FTarget.User(); }
    std::string ServerHost() const override { return FTarget.ServerHost(); }

private:
    Clientcommons::TServerConnection& FTarget;
    int FInserts = 0;
};

// Fixture for the cycle window over a running server. SetUp seeds customers, sends the settings
// and makes an empty VAT cycle; Open shows it, TypeCycle and PickPurchasers fill it by keys and
// mouse, Generate runs the menu item. Results are read with Stored and InsertsSent rather than
// from the window, so a test sees what really reached the server. Tests that need another
// connection replace the window before they call Open or OpenTyped.
class InvoiceCycleWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal assertion leaves only the function it stands in, so each call that may contain
        // one is wrapped; without the wrapper SetUp would go on with no server behind it.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        for (const char* name : SavedPurchasers) {
            Gxdataspace::TCustomer customer;
            customer.Prop<"name">().SetValue(name);
            // The address must not be empty: the window takes purchasers without one off the list
            // when it opens, as the first test shows with its blank customer.
            customer.Prop<"address">().SetValue("ul. Łąkowa 5, 02-495 Warszawa");
            ASSERT_GT(ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0}), 0u);
        }
        // All settings have to be in place before the packet is built further down, since the
        // server receives a text made at that moment. A later change to this object is seen by the
        // window alone until the packet is sent again.
        settings.SeqNoMode = 2;
        settings.PlaceOfIssue = "Kraków";
        ClientTest::UseTestSeller(settings);
        // With this on, each generated invoice brings its own KP, which the first test counts as
        // exactly one per invoice and checks for a number of its own.
        settings.PaymentReceiptAutoCreate = true;
        settings.PaymentReceiptAutoCreateOption = 2;
        // The server numbers what arrives without a number only under its automatic numbering.
        Clientcommons::TObjectStore(server.connection)
            .Extended(Protocol::TExtendedAction::SetSettingsPacket,
                      {{std::string(Protocol::BusinessFields::Settings),
                        Companysettings::PacketText(Companysettings::GlobalSettingsPacket(settings))}});
        const Clientcommons::TFactoryContext context{settings, editor,  ConnectionTest::Seed().Store(),
                                                     {},       nullptr, 0};
        // Kind 1 is the plain VAT invoice. The cycle gets its template here, before any window
        // sees it, so a test can still alter the template or add purchasers before Open.
        ASSERT_TRUE(Clientcommons::InitCycleInvoice(cycle, 1, context));
        // The window talks through the recorder, whose request list InsertsSent counts, while the
        // fixture's own loads and settings go straight to the server's connection.
        window = std::make_unique<TInvoiceCycleWnd>(server.recorder, settings, productsPick, customersPick);
    }

    // The new cycle shown as the cycles list shows it: a new object in mode 3.
    void Open()
    {
        // The object and the zero id are set before the mode and the mode before show, so the
        // window opens on this very cycle. It edits the object itself and not a copy: the tests
        // read changes made in the window straight from the cycle member.
        window->FExternalObject = &cycle;
        window->FObjectId = 0;
        window->SetEditMode(3);
        window->show();
        // Key presses are sent to the application's focus widget, which exists only while a window
        // of the application is active; without this check a later typing step would fail far from
        // its cause.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        QCoreApplication::processEvents();
    }

    // Looks the part up by object name on each call instead of keeping a reference, because some
    // tests replace the window and a kept reference would then point into the destroyed one.
    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    Clientdocuments::TProductsGridFrame& Grid() const { return Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame"); }
    Clientdictionaries::TCustomerToCycleAssignmentsFrame& Purchasers() const
    {
        return Part<Clientdictionaries::TCustomerToCycleAssignmentsFrame>("CustomerToCycleAssignmentsFrame");
    }

    void TypeIntoCell(int row, TGridColumn column, const QString& text)
    {
        // The cell is found by the column's meaning, turned into a position by the grid's own
        // rules, so the tests do not depend on how the columns are arranged for a kind of
        // document.
        Listcontrols::TSmartListView& list = Grid().ListView();
        list.Items().Select(list.Items().GetItems(row), Grid().Rules().Columns().IndexOf(column));
        list.setFocus();
        // The first character typed on the list opens the cell's edit, the rest goes to that edit,
        // which has the focus by then, and Enter ends it. For "100.00" the list receives "1" and
        // the edit "00.00". The text must hold at least one character, or no edit opens and the
        // assertion on Editing fails.
        GuiTest::TypeText(&list, text.left(1));
        ASSERT_TRUE(list.Editing());
        GuiTest::TypeText(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // The description, one item of 100.00 net and the kind VAT MP, typed.
    void TypeCycle()
    {
        Part<QLineEdit>("EDescription").setFocus();
        GuiTest::TypeText(&Part<QLineEdit>("EDescription"), QStringLiteral("Abonament „Źródło” co miesiąc"));
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, TGridColumn::Name, QStringLiteral("Abonament serwisowy")));
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, TGridColumn::NetPrice, QStringLiteral("100.00")));
        // One press of Down takes the kind list from row 0 to row 1, document type 2. The check of
        // the index relies on the list standing at row 0, so this is meant for a newly opened VAT
        // cycle and not for a second call.
        auto& kinds = Part<QComboBox>("CBVAT");
        kinds.setFocus();
        QTest::keyClick(&kinds, Qt::Key_Down);
        ASSERT_EQ(kinds.currentIndex(), 1);
    }

    // The three saved customers, picked at once in the customers pick window.
    void PickPurchasers()
    {
        Part<QTabWidget>("PGC").setCurrentWidget(&Part<QWidget>("TSCustomers"));
        // The answer is queued before the click, because the click does not return until the modal
        // pick window has closed.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // Three rows are just the customers seeded in SetUp. The blank purchaser of the first
            // test lives only in the cycle and was never saved, so it does not show up here.
            ASSERT_EQ(customersPick.Frame().GetRecordCount(), 3);
            customersPick.Frame().List().selectAll();
            customersPick.Frame().List().setFocus();
            QTest::keyClick(&customersPick.Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(Purchasers().SBPick, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The closed modal may leave no window active, and the steps that follow need the focus in
        // the cycle window again.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    }

    void OpenTyped()
    {
        // The steps depend on each other: the window must be active before typing, and the
        // purchasers come last. The window is left on the purchasers' page, so a test that goes on
        // in the items grid has to turn back to the invoice's page first.
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NO_FATAL_FAILURE(TypeCycle());
        ASSERT_NO_FATAL_FAILURE(PickPurchasers());
    }

    // The generation's menu item chosen, its boxes answered in turn.
    void Generate(const char* item, std::initializer_list<GuiTest::TModalAction> answers)
    {
        // Each action answers one box, in the order the boxes appear, and the last check fails
        // when fewer boxes came than were announced. A successful run takes two, Yes to the
        // question and OK to the result; a refusal before the question takes a single OK.
        GuiTest::AnswerModals(answers);
        Part<QAction>(item).trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }

    int InsertsSent() const
    {
        // Counts requests and not documents: one insert can carry several invoices. The recorder's
        // list is gone through from its start, so the tests compare with a count taken beforehand
        // instead of expecting a fixed number.
        int inserts = 0;
        for (const Datacore::TRequest& request : server.recorder.requests)
            inserts += ClientTest::TLoggedInKvServer::Field(request, "action") == std::to_string(Protocol::ActionInsertObject)
                           ? 1
                           : 0;
        return inserts;
    }

    // The regular invoice the server holds under the id; none when it holds no such invoice.
    std::unique_ptr<Gxdataspace::TRegularInvoice> Stored(std::uint32_t id)
    {
        // Asking for existence first lets a test state that a document was not made, with a null
        // result in place of a failing load. The tests pass 1, 2, 3 and so on, counting on the
        // generated invoices being the first of their type on this server.
        if (!Clientcommons::TObjectStore(server.connection).Exists(Gxdataspace::TRegularInvoice::TypeId, id))
            return nullptr;
        auto invoice = std::make_unique<Gxdataspace::TRegularInvoice>();
        invoice->SetId(id);
        Clientcommons::TObjectStore(server.connection).Load(*invoice, Clientcommons::TLoadMode::Read);
        return invoice;
    }

    // Members are destroyed in reverse order of declaration, and the order here follows from that:
    // the pick windows come after the editors they refer to, and the cycle window comes last, so
    // it goes while the settings, the pick windows and the cycle member still exist.
    Companysettings::TMySettings settings;
    CommonsTest::TRecordingEditor editor;
    Clientdictionaries::TProductWnd productEditor{server.connection};
    Clientdictionaries::TProductsPickWnd productsPick{server.recorder, productEditor};
    Clientdictionaries::TCustomerWnd customerEditor{server.connection};
    Clientdictionaries::TCustomersListViewWnd customersView;
    Clientdictionaries::TCustomersPickWnd customersPick{server.recorder, customerEditor, customersView};
    TInvoiceCycle cycle;
    std::unique_ptr<TInvoiceCycleWnd> window;
};

TEST_F(InvoiceCycleWndOverKvserver, ATypedCycleIssuesOneNumberedDocumentPerPurchaserInTheListsOrder)
{
    // A purchaser whose customer lost its address never reaches the generation.
    Gxdataspace::TCustomerToCycleAssignment& blank = *cycle.GetAssignments()->AddNew();
    // Only the name is set; the missing address is what makes the window drop this purchaser on
    // opening.
    blank.GetCustomer()->Prop<"name">().SetValue("Dom bez adresu");
    blank.SetInserted(true);
    QString warning;
    // Queued before Open, since the warning appears while the window is being shown and would
    // otherwise block the test.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, warning)});
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(warning.toStdString(), Velmocommons::GTL_LngStr("INVOICECYCLEWND", "BlankDeleteWarn"));
    // Counted without the deleted rows, because the list may keep a removed assignment marked as
    // deleted, and the plain item count would then not show the removal.
    EXPECT_EQ(cycle.GetAssignments()->CountNotDeleted(), 0);
    EXPECT_EQ(Grid().GetItemCount(), 1) << "the template's one empty row";

    ASSERT_NO_FATAL_FAILURE(TypeCycle());
    ASSERT_NO_FATAL_FAILURE(PickPurchasers());
    auto& pages = Part<QTabWidget>("PGC");
    EXPECT_EQ(pages.tabText(pages.indexOf(&Part<QWidget>("TSCustomers"))), QStringLiteral("&Nabywcy (3)"))
        << "the count follows the rows, the tab keeps its letter";
    EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("InvoiceCycleWndPurchasers")));
    pages.setCurrentWidget(&Part<QWidget>("TSInvoice"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("InvoiceCycleWnd")));

    const int insertsBefore = InsertsSent();
    QString refusal;
    // One answer only: the refusal has to come before the question whether to generate, and a
    // second box would be left without an answer.
    Generate("popGenerateSelected", {GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    EXPECT_EQ(refusal.toStdString(), Velmocommons::GTL_LngStr("INVOICECYCLEWND", "ErrorNoSelectedCustomers"));
    EXPECT_EQ(InsertsSent(), insertsBefore) << "nothing sent";

    int refreshes = 0;
    window->RefreshLists = [&] { ++refreshes; };
    Generate("popGenerateAll", {GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Ok)});
    EXPECT_EQ(InsertsSent(), insertsBefore + 1) << "one insert for all three";
    EXPECT_EQ(refreshes, 1) << "the invoices and slips lists";
    std::vector<std::string> names, numbers;
    std::set<std::string> kpNumbers;
    for (std::uint32_t id = 1; id <= 3; ++id) {
        const std::unique_ptr<Gxdataspace::TRegularInvoice> invoice = Stored(id);
        ASSERT_NE(invoice, nullptr) << id;
        names.push_back(invoice->GetPurchaser()->Prop<"name">().GetValue());
        numbers.push_back(invoice->Header<"serial_no">().GetValue());
        EXPECT_EQ(invoice->Header<"document_type">().GetValue(), 2u) << "VAT MP, although a copy of the regular template";
        EXPECT_EQ(invoice->Header<"place_of_issue">().GetValue(), "Kraków");
        ASSERT_EQ(invoice->GetRecords()->GetItemCount(), 1);
        ASSERT_EQ(invoice->GetPaymentReceipts()->CountNotDeleted(), 1);
        // The cast to a reference throws when the KP is no basic document, which fails the test
        // instead of reading a wrong object.
        const auto& kp = dynamic_cast<const Gxdataspace::TBasicDocument&>(*invoice->GetFirstKp());
        EXPECT_FALSE(kp.Header<"serial_no">().GetValue().empty());
        kpNumbers.insert(kp.Header<"serial_no">().GetValue());
    }
    EXPECT_EQ(Stored(4), nullptr) << "one document per purchaser";
    EXPECT_EQ(names, (std::vector<std::string>{"Cegielnia Cis", "Apteka Ala", "Browar Bąk"}));
    // An empty first number would count as less than any other text and let the next comparison
    // pass, so it is ruled out first.
    ASSERT_FALSE(numbers[0].empty());
    // The numbers are compared as text, character by character. That agrees with their order for
    // the few documents made here, but a counter going from 9 to 10 would break it, since "10"
    // sorts before "9"; a test with more purchasers needs another comparison.
    EXPECT_LT(numbers[0], numbers[1]);
    EXPECT_LT(numbers[1], numbers[2]);
    EXPECT_EQ(kpNumbers.size(), 3u) << "each KP has a number of its own";

    // Only Save stores the cycle itself, with its template and its purchasers in their order.
    QTest::mouseClick(window->BSave, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    // Open set the id to 0, so a positive value shows that saving stored the cycle and handed its
    // new id back to the window.
    ASSERT_GT(window->FObjectId, 0u);
    TInvoiceCycle loaded;
    loaded.SetId(window->FObjectId);
    Clientcommons::TObjectStore(server.connection).Load(loaded, Clientcommons::TLoadMode::Read);
    EXPECT_EQ(loaded.Prop<"description">().GetValue(), "Abonament „Źródło” co miesiąc");
    EXPECT_EQ(loaded.Prop<"document_type">().GetValue(), 2u);
    // Exactly three: the blank purchaser dropped on opening must not come back from the server
    // with the saved cycle.
    ASSERT_EQ(loaded.GetAssignments()->GetItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(loaded.GetAssignments()->GetItem(i)->GetCustomer()->Prop<"name">().GetValue(), SavedPurchasers[i]);
    // The template is a regular invoice although the cycle's kind is VAT MP; the kind is kept in
    // the cycle's own field, checked just above.
    auto& invoiceTemplate = dynamic_cast<Gxdataspace::TRegularInvoice&>(*loaded.GetTemplate());
    ASSERT_EQ(invoiceTemplate.GetRecords()->GetItemCount(), 1);
    EXPECT_EQ(invoiceTemplate.GetRecords()->GetRecord(0)->GetProduct()->Prop<"name">().GetValue(), "Abonament serwisowy");

    // Opened again from the list: the purchasers sorted by name and saved in that order.
    const std::uint32_t id = window->FObjectId;
    // With no external object the window loads the cycle by FObjectId, which still holds the id
    // from the save. Leaving the old pointer would show the object in memory and prove nothing
    // about what was stored.
    window->FExternalObject = nullptr;
    window->SetEditMode(1);
    window->show();
    ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    QCoreApplication::processEvents();
    EXPECT_EQ(Part<QLineEdit>("EDescription").text(), QStringLiteral("Abonament „Źródło” co miesiąc"));
    ASSERT_EQ(Purchasers().GetItemCount(), 3);
    QTest::mouseClick(&GuiTest::Child<QToolButton>(Purchasers(), "BSort"), Qt::LeftButton);
    QTest::mouseClick(window->BSave, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    TInvoiceCycle sorted;
    sorted.SetId(id);
    Clientcommons::TObjectStore(server.connection).Load(sorted, Clientcommons::TLoadMode::Read);
    std::vector<std::string> order;
    // Rows marked as deleted are passed over, so the order compared is that of the purchasers
    // still on the cycle. C, A, B from the first save must have become A, B, C.
    for (int i = 0; i < sorted.GetAssignments()->GetItemCount(); ++i)
        if (sorted.GetAssignments()->GetItem(i)->IsNotDeleted())
            order.push_back(sorted.GetAssignments()->GetItem(i)->GetCustomer()->Prop<"name">().GetValue());
    EXPECT_EQ(order, (std::vector<std::string>{"Apteka Ala", "Browar Bąk", "Cegielnia Cis"}));
}

// A generation larger than one request holds goes in several requests, each within the cap but for
// a single document larger than it, and the documents are numbered in the purchasers' order as one
// request would number them.
TEST_F(InvoiceCycleWndOverKvserver, AGenerationLargerThanOneRequestGoesInBatchesInTheListsOrder)
{
    ASSERT_NO_FATAL_FAILURE(OpenTyped());
    // Runs one generation under the given cap and returns the size of each insert it sent. Only
    // requests recorded after the start are looked at, so a second call is not mixed with the
    // first, and each body is measured in the form encoding, joined pairs included.
    const auto generate = [&](std::size_t cap) {
        window->MaxRequestBytes = cap;
        const std::size_t from = server.recorder.requests.size();
        Generate("popGenerateAll", {GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Ok)});
        std::vector<std::size_t> bodies;
        for (std::size_t at = from; at < server.recorder.requests.size(); ++at) {
            const Datacore::TRequest& request = server.recorder.requests[at];
            if (ClientTest::TLoggedInKvServer::Field(request, "action") != std::to_string(Protocol::ActionInsertObject))
                continue;
            std::vector<std::string> pairs;
            Network::WriteFields(request, pairs);
            bodies.push_back(Network::JoinFormPairs(pairs).size());
        }
        return bodies;
    };
    // Below one document: each goes alone.
    const std::vector<std::size_t> single = generate(1);
    ASSERT_EQ(single.size(), 3u);
    const std::size_t largest = *std::max_element(single.begin(), single.end());
    // Room for two documents but not three: two requests.
    const std::size_t cap = 2 * largest + 4096 + largest / 2;
    const std::vector<std::size_t> paired = generate(cap);
    ASSERT_EQ(paired.size(), 2u);
    for (const std::size_t body : paired)
        EXPECT_LE(body + 4096, cap);
    const auto* progress = window->findChild<QWidget*>(QStringLiteral("GenerateDocsProgressWnd"));
    EXPECT_EQ(progress, nullptr) << "the progress window goes with its generation";

    std::vector<std::string> names, numbers;
    // The same typed cycle was generated twice, so ids 1 to 3 come from the first run and 4 to 6
    // from the second, each run in the order C, A, B whatever the split into requests.
    for (std::uint32_t id = 1; id <= 6; ++id) {
        const std::unique_ptr<Gxdataspace::TRegularInvoice> invoice = Stored(id);
        ASSERT_NE(invoice, nullptr) << id;
        names.push_back(invoice->GetPurchaser()->Prop<"name">().GetValue());
        numbers.push_back(invoice->Header<"serial_no">().GetValue());
    }
    EXPECT_EQ(Stored(7), nullptr);
    EXPECT_EQ(names, (std::vector<std::string>{"Cegielnia Cis", "Apteka Ala", "Browar Bąk", "Cegielnia Cis",
                                               "Apteka Ala", "Browar Bąk"}));
    // Strictly less, so a repeated or an empty number fails too, both between the requests of a
    // run and between the two runs.
    for (std::size_t at = 1; at < numbers.size(); ++at)
        EXPECT_LT(numbers[at - 1], numbers[at]) << at;
}

// A refusal after the first request keeps what it stored and says how much that is.
TEST_F(InvoiceCycleWndOverKvserver, ARefusalAmidTheBatchesSaysHowManyDocumentsWereSaved)
{
    // Wrapped around the recorder, so the first insert is still recorded and stored by the real
    // server while the later ones end here.
    TInsertsAfterTheFirstRefused refusing(server.recorder);
    // The window takes its connection when it is built, so it has to be replaced before it is
    // opened; the pick windows stay on the ordinary connection and pick as usual.
    window = std::make_unique<TInvoiceCycleWnd>(refusing, settings, productsPick, customersPick);
    ASSERT_NO_FATAL_FAILURE(OpenTyped());
    // One document per request makes the refusal fall between documents: the first is stored, the
    // second request fails, which gives the "1 z 3" in the message.
    window->MaxRequestBytes = 1;
    int refreshes = 0;
    window->RefreshLists = [&] { ++refreshes; };
    QString error;
    Generate("popGenerateAll", {GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, error)});
    EXPECT_EQ(error.toStdString(), "Brak miejsca na dysku serwera.\n\nZapisano 1 z 3 dokumentów; dla pozostałych "
                                   "nabywców dokumentów nie utworzono.");
    EXPECT_EQ(refreshes, 1) << "the lists show the one saved";
    ASSERT_NE(Stored(1), nullptr);
    EXPECT_EQ(Stored(1)->GetPurchaser()->Prop<"name">().GetValue(), "Cegielnia Cis");
    EXPECT_EQ(Stored(2), nullptr);
}

TEST_F(InvoiceCycleWndOverKvserver, ManualNumberingRefusesAGenerationAndEscInTheGridKeepsTheWindow)
{
    // Changed only in the client's settings; the server keeps the automatic numbering it was sent
    // in SetUp. The refusal therefore comes from the window itself, before any insert is sent.
    settings.SeqNoMode = 0;
    ASSERT_NO_FATAL_FAILURE(OpenTyped());
    const int insertsBefore = InsertsSent();
    QString refusal;
    Generate("popGenerateAll", {GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    EXPECT_EQ(refusal.toStdString(), Velmocommons::GTL_LngStr("INVOICECYCLEWND", "ErrorNoAutoNumber"));
    EXPECT_EQ(InsertsSent(), insertsBefore);

    ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    // OpenTyped ended on the purchasers' page, and a widget on a hidden page cannot take the
    // focus.
    Part<QTabWidget>("PGC").setCurrentWidget(&Part<QWidget>("TSInvoice"));
    Grid().ListView().setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &Grid().ListView());
    QTest::keyClick(&Grid().ListView(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible()) << "Esc ends an edit in the grid, never the window";
    // Elsewhere Esc cancels, asking before the typed cycle is lost.
    Part<QLineEdit>("EDescription").setFocus();
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    QTest::keyClick(&Part<QLineEdit>("EDescription"), Qt::Key_Escape);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(InsertsSent(), insertsBefore) << "the cycle is not saved";
}

TEST_F(InvoiceCycleWndOverKvserver, ARefusedIssueDateGeneratesNothingAndAnAcceptedOneGenerates)
{
    // Refuses every date until its flag is turned off and keeps the questions it was asked, so the
    // test can look at what the window sent.
    ClientTest::TRefusingDates dates(server.recorder);
    window = std::make_unique<TInvoiceCycleWnd>(dates, settings, productsPick, customersPick);
    ASSERT_NO_FATAL_FAILURE(OpenTyped());
    const int insertsBefore = InsertsSent();
    QString refusal;
    Generate("popGenerateAll", {GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    EXPECT_EQ(refusal, QString::fromUtf8(ClientTest::DateRefusal));
    EXPECT_EQ(InsertsSent(), insertsBefore);
    EXPECT_EQ(Stored(1), nullptr);
    EXPECT_TRUE(window->isVisible());
    // One question covers the whole generation; it is not repeated for each of the three
    // purchasers.
    ASSERT_EQ(dates.asked.size(), 1u);
    EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(dates.asked[0], "documenttype"), "2") << "the cycle's kind, VAT MP";

    // The same window and typed cycle are used again, which shows that a refused date leaves the
    // cycle ready for another try.
    dates.refuse = false;
    Generate("popGenerateAll", {GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Ok)});
    EXPECT_EQ(InsertsSent(), insertsBefore + 1);
    EXPECT_NE(Stored(1), nullptr);
    // Generating documents does not save the cycle, so closing the window still asks about the
    // typed input.
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    window->reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(InvoiceCycleWndOverKvserver, ATemplateWithoutItsSellerIsRefusedForSavingAndGenerating)
{
    // Blanked before the window opens, so the template arrives already incomplete. Both ways out,
    // generating and saving, must run into the same check.
    cycle.GetTemplate()->GetIssuer()->Prop<"name">().SetValue("");
    ASSERT_NO_FATAL_FAILURE(OpenTyped());
    const int insertsBefore = InsertsSent();
    QString refusal;
    Generate("popGenerateAll", {GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    EXPECT_EQ(refusal.toStdString(), Velmocommons::GTL_LngStr("INVOICECYCLEWND", "SellerBlanksWarn"));
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    QTest::mouseClick(window->BSave, Qt::LeftButton);
    // The refusal text still holds the first box's words, so comparing it alone would pass even if
    // saving showed nothing; this check is what proves that the second box appeared.
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal.toStdString(), Velmocommons::GTL_LngStr("INVOICECYCLEWND", "SellerBlanksWarn"));
    EXPECT_TRUE(window->isVisible()) << "the cycle keeps what was typed";
    EXPECT_EQ(InsertsSent(), insertsBefore);
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    window->reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(InvoiceCycleWndOverKvserver, EachKindShowsItsOwnListAndTemplate)
{
    struct TCase
    {
        std::uint32_t kind;
        const char* shown;
    } const cases[] = {{1, "CBVAT"}, {9, "CBMargin"}, {7, "CBReceipt"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.kind);
        TInvoiceCycle made;
        const Clientcommons::TFactoryContext context{settings, editor,  ConnectionTest::Seed().Store(),
                                                     {},       nullptr, 0};
        ASSERT_TRUE(Clientcommons::InitCycleInvoice(made, c.kind, context));
        // The window is used again for each kind, so the object, the id and the mode are set anew
        // each time, as Open does for the fixture's cycle.
        window->FExternalObject = &made;
        window->FObjectId = 0;
        window->SetEditMode(3);
        window->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        // Exactly one of the three lists may be visible. The comparison goes through string_view,
        // because == on two plain char pointers would compare addresses and not the names.
        for (const char* list : {"CBVAT", "CBMargin", "CBReceipt"})
            EXPECT_EQ(Part<QComboBox>(list).isVisible(), std::string_view(list) == c.shown) << list;
        EXPECT_EQ(Grid().GetItemCount(), 1) << "the template of the kind, with its one empty row";
        // Nothing was typed, so the window closes without a question and no answer is queued.
        window->reject();
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(InvoiceCycleWndOverKvserver, TheAdvancedOptionsChangeTheTemplateOnlyOnOk)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Reads the value from the cycle's template at each call, so every check sees the state after
    // the dialog has closed.
    const auto reverseCharge = [&] { return cycle.GetTemplate()->InvoiceData<"reverse_charge">().GetValue(); };
    ASSERT_FALSE(reverseCharge());
    // Cancel goes first. The click toggles the box, so if Cancel had kept the change, the second
    // round would open with the box ticked and the click would clear it, and the test would fail
    // there as well.
    for (const bool ok : {false, true}) {
        GuiTest::AnswerModals({[&](QWidget& modal) {
            auto& options = dynamic_cast<Clientsales::TAdvancedInvoiceWnd&>(modal);
            ASSERT_TRUE(options.CBReverseCharge->isEnabled());
            options.CBReverseCharge->click();
            QTest::mouseClick(ok ? options.BOK : options.BCancel, Qt::LeftButton);
        }});
        QTest::mouseClick(&Part<QPushButton>("BAdvanced"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(reverseCharge(), ok);
    }
    // The rows show the reverse charge now, which a Cancel asks about.
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    window->reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(window->isVisible());
}

// A cycle of each kind the window offers: chosen as the kind choice window and the kind list offer
// it, by keys, the documents it issues are of that kind and numbered from that kind's series.
struct TIssuedKind
{
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    Clientsales::TCycleKindChoice choice;
    int vatRow; // the row of "Rodzaj dokumentu" chosen with Down; -1 where the list has one row
    std::uint32_t kind;
    // Must match the prefix the test builds from the kind, "C" + 7 + "/" = "C7/" for a receipt;
    // the two are written separately and have to be changed together.
    const char* prefix;
};

class InvoiceCycleKindsOverKvserver : public InvoiceCycleWndOverKvserver,
                                      public testing::WithParamInterface<TIssuedKind>
{
};

TEST_P(InvoiceCycleKindsOverKvserver, IssueDocumentsOfTheirKindNumberedFromItsSeries)
{
    const TIssuedKind& c = GetParam();
    // Each kind numbered from a series of its own, so that the numbers tell the series apart.
    for (const std::uint32_t kind : {1u, 2u, 6u, 7u, 9u})
        settings.SeqNoTemplates().FindByType(kind)->Prefix = std::string("C") + std::to_string(kind) + "/";
    // The packet sent in SetUp was made before these prefixes existed, and the server does the
    // numbering, so the settings must be sent again before anything is generated.
    Clientcommons::TObjectStore(server.connection)
        .Extended(Protocol::TExtendedAction::SetSettingsPacket,
                  {{std::string(Protocol::BusinessFields::Settings),
                    Companysettings::PacketText(Companysettings::GlobalSettingsPacket(settings))}});
    TInvoiceCycle made;
    const Clientcommons::TFactoryContext context{settings, editor, ConnectionTest::Seed().Store(), {}, nullptr, 0};
    ASSERT_TRUE(Clientcommons::InitCycleInvoice(made, Clientsales::CycleKindOf(c.choice), context));
    window->FExternalObject = &made;
    window->FObjectId = 0;
    window->SetEditMode(3);
    window->show();
    ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    QCoreApplication::processEvents();

    Part<QLineEdit>("EDescription").setFocus();
    GuiTest::TypeText(&Part<QLineEdit>("EDescription"), QStringLiteral("Abonament"));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, TGridColumn::Name, QStringLiteral("Abonament serwisowy")));
    // A receipt's price is typed as gross, that of the other kinds as net.
    const TGridColumn price = c.kind == Protocol::Code(Protocol::TDocumentKind::Receipt)
                                  ? TGridColumn::GrossPrice
                                  : TGridColumn::NetPrice;
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, price, QStringLiteral("100.00")));
    // Margin and receipt cycles have -1 and leave the VAT list alone. For the others Down is
    // pressed once per row: none for VAT, one for VAT MP, two for pro forma.
    if (c.vatRow >= 0) {
        auto& kinds = Part<QComboBox>("CBVAT");
        ASSERT_TRUE(kinds.isVisible());
        kinds.setFocus();
        for (int row = 0; row < c.vatRow; ++row)
            QTest::keyClick(&kinds, Qt::Key_Down);
        ASSERT_EQ(kinds.currentIndex(), c.vatRow);
    }
    ASSERT_NO_FATAL_FAILURE(PickPurchasers());
    Generate("popGenerateAll", {GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Ok)});

    // The kinds do not all share one type of data object, so the type is taken from the template;
    // the ids checked below are counted within that type.
    const std::uint16_t type = made.GetTemplate()->GetTypeId();
    for (std::uint32_t id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Clientcommons::TObjectStore(server.connection).Exists(type, id));
        std::unique_ptr<Datacore::TBasicDataObject> loaded = Datacore::CreateDataObject(type, false);
        loaded->SetId(id);
        Clientcommons::TObjectStore(server.connection).Load(*loaded, Clientcommons::TLoadMode::Read);
        const auto& document = dynamic_cast<const Gxdataspace::TBasicDocument&>(*loaded);
        EXPECT_EQ(document.Header<"document_type">().GetValue(), c.kind);
        // A search backwards from position 0 can match only at the start, so the result is 0 when
        // the number begins with the prefix and npos otherwise.
        EXPECT_EQ(document.Header<"serial_no">().GetValue().rfind(c.prefix, 0), 0u)
            << document.Header<"serial_no">().GetValue();
    }
    EXPECT_FALSE(Clientcommons::TObjectStore(server.connection).Exists(type, 4)) << "one document per purchaser";

    QTest::mouseClick(window->BSave, Qt::LeftButton);
    ASSERT_FALSE(window->isVisible());
    TInvoiceCycle saved;
    saved.SetId(window->FObjectId);
    Clientcommons::TObjectStore(server.connection).Load(saved, Clientcommons::TLoadMode::Read);
    EXPECT_EQ(saved.Prop<"document_type">().GetValue(), c.kind);

    // Opened again as saved, it issues the same kind.
    const std::uint32_t cycleId = window->FObjectId;
    // Clearing the pointer makes the window load the saved cycle by id instead of showing the
    // object still in memory.
    window->FExternalObject = nullptr;
    window->FObjectId = cycleId;
    window->SetEditMode(1);
    window->show();
    ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    QCoreApplication::processEvents();
    if (c.vatRow >= 0) {
        EXPECT_EQ(Part<QComboBox>("CBVAT").currentIndex(), c.vatRow);
    }
    // No purchasers are picked this time; the three come with the saved cycle.
    Generate("popGenerateAll", {GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Ok)});
    // The saved cycle's templates took the next id of each table.
    for (std::uint32_t id = 5; id <= 7; ++id) {
        SCOPED_TRACE(id);
        std::unique_ptr<Datacore::TBasicDataObject> loaded = Datacore::CreateDataObject(type, false);
        loaded->SetId(id);
        Clientcommons::TObjectStore(server.connection).Load(*loaded, Clientcommons::TLoadMode::Read);
        EXPECT_EQ(dynamic_cast<const Gxdataspace::TBasicDocument&>(*loaded).Header<"document_type">().GetValue(), c.kind);
    }
    window->reject();
}

// VAT, VAT MP and pro forma start from the same choice and differ only in the row picked in the
// window, while margin and receipt are settled by the choice itself. A new kind needs its own row
// here and its number in the prefix loop of the test.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InvoiceCycleKindsOverKvserver,
    testing::Values(TIssuedKind{"Vat", Clientsales::TCycleKindChoice::Vat, 0, 1, "C1/"},
                    TIssuedKind{"VatMp", Clientsales::TCycleKindChoice::Vat, 1, 2, "C2/"},
                    TIssuedKind{"ProForma", Clientsales::TCycleKindChoice::Vat, 2, 6, "C6/"},
                    TIssuedKind{"Margin", Clientsales::TCycleKindChoice::Margin, -1, 9, "C9/"},
                    TIssuedKind{"Receipt", Clientsales::TCycleKindChoice::Receipt, -1, 7, "C7/"}),
    [](const testing::TestParamInfo<TIssuedKind>& issued) { return std::string(issued.param.name); });

} // namespace

// Ctrl+Tab turns the page from wherever the focus is on the invoice's page, the items grid and an
// open cell's edit too, and back from the purchasers' page.
TEST_F(InvoiceCycleWndOverKvserver, CtrlTabTurnsToThePurchasersFromTheItemsGrid)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(TypeCycle());
    ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    auto& pages = Part<QTabWidget>("PGC");
    Listcontrols::TSmartListView& grid = Grid().ListView();
    // Three starting points: the grid itself, a cell edit opened in it with Enter, and the
    // description. The open edit is the hardest, as the key first reaches the edit and not the
    // window.
    const std::function<void()> focusings[] = {
        [&grid] { grid.setFocus(); },
        [&grid] {
            grid.setFocus();
            QTest::keyClick(&grid, Qt::Key_Return);
        },
        [this] { Part<QLineEdit>("EDescription").setFocus(); },
    };
    for (const auto& focus : focusings) {
        pages.setCurrentWidget(&Part<QWidget>("TSInvoice"));
        focus();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The path is taken before the key is sent, because the focus moves with the page and a
        // failure should name where the key was pressed.
        const std::string from = GuiTest::WidgetPath(QApplication::focusWidget()).toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(pages.currentWidget(), &Part<QWidget>("TSCustomers")) << "from " << from;
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The same key turns back: with two pages, the one after the last is the first again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(pages.currentWidget(), &Part<QWidget>("TSInvoice")) << "back, from " << from;
    }
}

// The page keys pressed on the kind combo turn the pages and leave the kind as it is: the cycle then
// makes VAT documents, not the combo's next kind.
TEST_F(InvoiceCycleWndOverKvserver, PageKeysOnTheKindComboTurnThePagesAndKeepTheKind)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Typed step by step instead of through TypeCycle, which would move the kind to VAT MP; this
    // test needs it to stay on row 0.
    Part<QLineEdit>("EDescription").setFocus();
    GuiTest::TypeText(&Part<QLineEdit>("EDescription"), QStringLiteral("Abonament"));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, TGridColumn::Name, QStringLiteral("Abonament serwisowy")));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, TGridColumn::NetPrice, QStringLiteral("100.00")));
    auto& pages = Part<QTabWidget>("PGC");
    auto& kinds = Part<QComboBox>("CBVAT");
    ASSERT_EQ(kinds.currentIndex(), 0) << "VAT";
    struct TPageKey
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // A combo box by itself changes its row on page keys, so the check of the index below would
    // catch a key that reached the combo instead of the pages.
    for (const TPageKey forward : {TPageKey{Qt::Key_PageDown, Qt::ControlModifier},
                                   TPageKey{Qt::Key_Tab, Qt::ControlModifier}}) {
        SCOPED_TRACE(static_cast<int>(forward.key));
        pages.setCurrentWidget(&Part<QWidget>("TSInvoice"));
        kinds.setFocus();
        QTest::keyClick(&kinds, forward.key, forward.modifiers);
        EXPECT_EQ(pages.currentWidget(), &Part<QWidget>("TSCustomers"));
        EXPECT_EQ(kinds.currentIndex(), 0) << "the kind stays";
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The next key goes to whatever has the focus, so the focus must have left the combo on
        // the hidden page for the way back to be tested at all.
        EXPECT_TRUE(Part<QWidget>("TSCustomers").isAncestorOf(QApplication::focusWidget()))
            << "the focus goes to the page shown";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(pages.currentWidget(), &Part<QWidget>("TSInvoice")) << "Ctrl+PgUp turns back";
    }
    kinds.setFocus();
    // Only the kind is checked here, not the page; PickPurchasers turns to the purchasers' page
    // itself, so the test goes on from either one.
    QTest::keyClick(&kinds, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(kinds.currentIndex(), 0);
    ASSERT_NO_FATAL_FAILURE(PickPurchasers());
    Generate("popGenerateAll", {GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Ok)});
    // The index of the combo alone would not show a kind changed behind it, so the type is read
    // from the stored invoices.
    for (std::uint32_t id = 1; id <= 3; ++id) {
        const std::unique_ptr<Gxdataspace::TRegularInvoice> invoice = Stored(id);
        ASSERT_NE(invoice, nullptr) << id;
        EXPECT_EQ(invoice->Header<"document_type">().GetValue(), 1u) << "VAT";
    }
}

// The letters hold over both pages: Utwórz dokumenty and the Nabywcy tab keep theirs on each.
TEST_F(InvoiceCycleWndOverKvserver, TheLettersAreOneOfAKindAndStayOnBothPages)
{
    // Purchasers are picked first because the tab's caption is rewritten with their number,
    // "&Nabywcy (3)", and that is where its letter could get lost.
    ASSERT_NO_FATAL_FAILURE(OpenTyped());
    GuiTest::ExpectLettersHold(*window, QStringLiteral("InvoiceCycleWnd"));
}
