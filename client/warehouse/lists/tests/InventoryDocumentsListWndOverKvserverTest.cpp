// The inventory documents list against a real kvserver on 127.0.0.1: a stored WZ and PZ are listed
// under "All" with "NO" in the accepted column and "-" for the missing order; the kind filter
// chosen with keys asks the server for one kind and names it in the caption; Enter on the PZ opens
// the received note's window; its correction opens on a PZK with the PZ's number and negated
// quantities; a new WZ closed with Cancel stores nothing; a VAT invoice drawn from the WZ gets the
// loaded note, after which drawing again is refused naming the note, and drawing from two notes of
// which one belongs to an order is refused; under "All" the WZ and the PZ are deleted by one request
// each with their own type; both copies of the selected notes print the accepted one only and warn
// once, and the print window prints all shown rows with the headers chosen there; the advanced view
// chooses the period in its side panel from the recent month and leaves the columns it and the bar
// filter out of the header filters; the report saved as CSV holds the listed notes; a VAT number
// typed with dashes filters by its digits.
#include "WarehouseListSteps.h"

#include "client/commons/documentfactories/GoodsNoteFactories.h"
#include "client/commons/factories/DocumentEditor.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/render/printing/Printing.h"
#include "client/warehouse/documents/GoodsDispatchedNoteWnd.h"
#include "client/warehouse/documents/GoodsReceivedNoteWnd.h"
#include "client/warehouse/lists/InventoryDocumentsListWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/RequestFields.h"
#include "shared/schema/CoreSchemaTables.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using namespace Clientwarehouse;
using Gxdataspace::TGoodsDispatchedNote;
using Gxdataspace::TGoodsReceivedNote;

// Columns are addressed by id and not by position, so the tests keep working when the view's
// columns are reordered.
constexpr std::uint32_t AcceptedColumn = Fieldnames::ColumnId<Gxdataspace::TInventoryDocumentData, "accepted">();
constexpr std::uint32_t TypeColumn = Kvschema::ColumnId(Kvschema::Core::Objects, "objtype");
constexpr std::uint32_t OrderNumberColumn = Fieldnames::ComputedFieldId<"inventorydocumentdata_order_serial_no">();
constexpr std::uint32_t NumberColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">();
constexpr std::uint32_t IssueDateColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();
constexpr std::uint32_t CustomerColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr std::uint32_t GrossValueColumn = Fieldnames::ComputedFieldId<"gdn_gross_value">();

// The factories' editor is never asked here: the notes are stored directly.
class TNoEditor : public Clientcommons::TDocumentEditor
{
public:
    bool EditModal(Datacore::TBasicDataObject&, Clientcommons::TEditMode) override { return false; }
    std::optional<std::uint32_t> ChooseCorrectedInvoiceType() override { return std::nullopt; }
};

// The defaults describe the fixture's own WZ. Designated initialisers let a test name just what
// differs: {.number = "WZ/2/2026", .orderId = 77} still means issued today and without a
// recipient.
struct TDispatchedNoteSpec
{
    const char* number = "WZ/1/2026";
    std::uint32_t orderId = 0;
    // Issued today, or so many days ago.
    int daysBack = 0;
    // The recipient's VAT number; none: no recipient.
    const char* recipientNip = nullptr;
};

class InventoryDocumentsListWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    // Builds from the bottom up: the server, the stored notes, the product picker, the two note
    // windows, and at last the list that refers to them. The notes are stored before the first
    // query, so each test starts with one WZ and one PZ shown.
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns from that function alone; the macro makes
        // this one stop too instead of going on without a server.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        settings.SeqNoMode = 2;
        ClientTest::UseTestSeller(settings);
        dispatchedId = StoreDispatchedNote();
        receivedId = StoreReceivedNote();
        ASSERT_GT(dispatchedId, 0u);
        ASSERT_GT(receivedId, 0u);
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        dispatchedWnd = std::make_unique<TGoodsDispatchedNoteWnd>(server.recorder, settings, *pick, nullptr);
        receivedWnd = std::make_unique<TGoodsReceivedNoteWnd>(server.recorder, settings, *pick, nullptr);
        list = std::make_unique<TInventoryDocumentsListWnd>(server.recorder, *dispatchedWnd, *receivedWnd);
        list->resize(list->sizeHint());
        list->show();
        // Simulated keys need an active window with focus, so a window that cannot be activated
        // ends the test here.
        ASSERT_TRUE(GuiTest::ActivateWindow(*list));
        list->PrepareQuery();
        list->RunQuery();
    }

    // Uses the seed's store, not one over server.recorder, which is the connection given to the
    // windows under test.
    Clientcommons::TFactoryContext Context()
    {
        return {settings,
                editor,
                ConnectionTest::Seed().Store(),
                [](Gxdataspace::TCustomer*) {},
                &Gxdataspace::Currencies(),
                0};
    }
    std::uint32_t StoreDispatchedNote(const TDispatchedNoteSpec& spec = {})
    {
        TGoodsDispatchedNote note;
        // The kind is set before the preparation, while the number, date and recipient come after
        // it, so that the test's values are the ones saved.
        note.Header<"document_type">().SetValue(TGoodsDispatchedNote::Kind);
        Clientcommons::PrepareGoodsDispatchedNote(note, nullptr, nullptr, Context());
        note.Header<"serial_no">().SetValue(spec.number);
        // Whole days of the date number: floor drops the time of day, and 400 then gives the
        // midnight that began the day 400 days ago. Zero leaves the date made by the preparation.
        if (spec.daysBack != 0)
            note.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()) - spec.daysBack);
        note.GetInventoryDocumentData()->Prop<"order_id">().SetValue(spec.orderId);
        // The flag and the recipient's data follow the same condition, so a note never claims an
        // undefined recipient while carrying a VAT number.
        note.Header<"undefined_recipient">().SetValue(spec.recipientNip == nullptr);
        if (spec.recipientNip != nullptr) {
            note.GetRecipient()->Prop<"name">().SetValue("Hurtownia Żuraw");
            note.GetRecipient()->Prop<"nip">().SetValue(spec.recipientNip);
        }
        // The record list hands out its base type; the cast is right because the list belongs to a
        // dispatched note.
        auto* row = static_cast<Gxdataspace::TGoodsDispatchedNoteRecord*>(note.GetNoteRecords()->AddNew());
        row->GetProduct()->Prop<"name">().SetValue("Śruba M8");
        row->GetProduct()->Prop<"unit_type">().SetValue("szt.");
        row->SetQuantity(3);
        row->SetInserted(true);
        return ConnectionTest::Seed().Save(note);
    }
    std::uint32_t StoreReceivedNote()
    {
        TGoodsReceivedNote note;
        note.Header<"document_type">().SetValue(TGoodsReceivedNote::Kind);
        Clientcommons::PrepareGoodsReceivedNote(note, nullptr, nullptr, Context());
        // The correction test relies on this number and on the single row of 4 below: it expects a
        // reference to PZ/1/2026 and one quantity of -4.
        note.Header<"serial_no">().SetValue("PZ/1/2026");
        note.Header<"undefined_recipient">().SetValue(true);
        auto* row = static_cast<Gxdataspace::TGoodsReceivedNoteSimpleRecord*>(note.GetNoteRecords()->AddNew());
        row->GetProduct()->Prop<"name">().SetValue("Łożysko 6204");
        row->GetProduct()->Prop<"unit_type">().SetValue("szt.");
        row->SetQuantity(4);
        row->SetInserted(true);
        return ConnectionTest::Seed().Save(note);
    }

    using TShownNote = std::pair<std::uint32_t, std::uint32_t>;
    // Requires the type column in the record, since the found field is used without a null test.
    // The const_cast is there because the lookup needs a non-const record; nothing is changed.
    static std::uint32_t TypeOf(const Datacore::TSelectRecord& record)
    {
        return const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(TypeColumn)->AsUnsigned();
    }
    // The type and id of every shown row, in order: the ids of the two tables may be the same.
    std::vector<TShownNote> Shown() const
    {
        std::vector<TShownNote> notes;
        for (int row = 0; row < list->Frame().GetRecordCount(); ++row) {
            const Datacore::TSelectRecord& record = *list->Frame().GetVisibleRecord(row);
            notes.emplace_back(TypeOf(record), static_cast<std::uint32_t>(list->Frame().KeyOf(record)));
        }
        // Sorted by type, then id, so comparisons do not depend on the order in which the server
        // lists the rows.
        std::sort(notes.begin(), notes.end());
        return notes;
    }
    // Must follow the sorting of Shown(), so the WZ comes first. Tests also use the positions:
    // Both()[0] is the WZ and Both()[1] the PZ.
    std::vector<TShownNote> Both() const
    {
        return {{TGoodsDispatchedNote::TypeId, dispatchedId}, {TGoodsReceivedNote::TypeId, receivedId}};
    }
    // Gives the first shown row of the type. When a test stores a second WZ, this finds just one
    // of them, so selecting both needs a loop over the rows.
    int RowOf(std::uint32_t typeId) const
    {
        for (int row = 0; row < list->Frame().GetRecordCount(); ++row) {
            if (TypeOf(*list->Frame().GetVisibleRecord(row)) == typeId)
                return row;
        }
        // Throwing fails the test at once, where a made-up index would select or read a wrong row.
        throw std::logic_error("no row of the type is shown");
    }
    const Datacore::TSelectRecord& Row(std::uint32_t typeId) const
    {
        return *list->Frame().GetVisibleRecord(RowOf(typeId));
    }
    // Passes the field's raw text through the list's own formatting function, so a test compares
    // what a user would read without painting the cell. A field absent from the record is
    // tolerated.
    static QString CellText(const Datacore::TSelectRecord& record, std::uint32_t column)
    {
        const Datacore::TSelectField* field =
            const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(column);
        return InventoryListCellText(record, column, QString::fromStdString(field == nullptr ? "" : field->GetText()));
    }
    void SelectOnly(std::uint32_t typeId) const { list->Frame().List().selectRow(RowOf(typeId)); }
    // Asks the server through a fresh store, so the answer does not rest on what the list happens
    // to show.
    bool StoredOnServer(std::uint32_t typeId, std::uint32_t id)
    {
        return Clientcommons::TObjectStore(server.recorder).Exists(typeId, id);
    }
    // Collects the type and id of each delete request recorded from index first on. Callers take
    // first from the recorder's size just before the action, which leaves out the requests made by
    // SetUp.
    std::vector<std::pair<std::string, std::string>> DeleteRequestsSince(std::size_t first) const
    {
        std::vector<std::pair<std::string, std::string>> requests;
        for (std::size_t index = first; index < server.recorder.requests.size(); ++index) {
            const Datacore::TRequest& request = server.recorder.requests[index];
            if (ClientTest::TLoggedInKvServer::Field(request, Protocol::RequestFields::Action) ==
                std::to_string(Protocol::ActionDeleteObjects))
                requests.emplace_back(ClientTest::TLoggedInKvServer::Field(request, Protocol::RequestFields::ObjectType),
                                      ClientTest::TLoggedInKvServer::Field(request, Protocol::RequestFields::Id));
        }
        return requests;
    }

    // Declaration order matters, as members are destroyed in reverse: the list goes first, then
    // the note windows, the picker and the product editor it refers to, and the settings after
    // them all. The server belongs to the base class and outlives them.
    Companysettings::TMySettings settings;
    TNoEditor editor;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TGoodsDispatchedNoteWnd> dispatchedWnd;
    std::unique_ptr<TGoodsReceivedNoteWnd> receivedWnd;
    std::unique_ptr<TInventoryDocumentsListWnd> list;
    std::uint32_t dispatchedId = 0;
    std::uint32_t receivedId = 0;
};

TEST_F(InventoryDocumentsListWndOverKvserver, AllListsBothNotesAndTheKindFilterAsksForOne)
{
    EXPECT_EQ(Shown(), Both());
    EXPECT_EQ(CellText(Row(TGoodsDispatchedNote::TypeId), AcceptedColumn), QStringLiteral("NIE"));
    EXPECT_EQ(CellText(Row(TGoodsReceivedNote::TypeId), OrderNumberColumn), QStringLiteral("-"));
    // The caption gives the total and then the shown count, equal while no filter is on.
    EXPECT_TRUE(list->windowTitle().contains(QStringLiteral("(łącznie: 2 / widocznych: 2)")))
        << list->windowTitle().toStdString();
    EXPECT_TRUE(GuiTest::SaveScreenshots(*list, QStringLiteral("InventoryDocumentsListWnd")));

    auto& kinds = GuiTest::Child<QComboBox>(*list, "CBInventoryDocumentType");
    kinds.setFocus();
    // One step down from "All" reaches the WZ kind. The key goes through the same path as a user's
    // choice, so the new query is part of what is tested.
    QTest::keyClick(&kinds, Qt::Key_Down);
    EXPECT_EQ(list->KindFilter(), 18u);
    EXPECT_EQ(Shown(), std::vector<TShownNote>{Both()[0]});
    // The total stays 2 while the shown count drops to 1: the first number is not narrowed by the
    // kind filter.
    EXPECT_TRUE(list->windowTitle().startsWith(QStringLiteral("Zapisane dokumenty WZ (łącznie: 2 / widocznych: 1)")))
        << list->windowTitle().toStdString();
    // Two steps, because another kind stands between 18 and 20 in the box; it is passed over
    // unchecked.
    QTest::keyClick(&kinds, Qt::Key_Down);
    QTest::keyClick(&kinds, Qt::Key_Down);
    EXPECT_EQ(list->KindFilter(), 20u);
    EXPECT_EQ(Shown(), std::vector<TShownNote>{Both()[1]});
}

TEST_F(InventoryDocumentsListWndOverKvserver, EnterOpensThePzInItsWindowAndItsCorrectionNegatesTheRows)
{
    SelectOnly(TGoodsReceivedNote::TypeId);
    bool opened = false;
    std::uint32_t openedId = 0;
    // The answer is queued before the key press, because the modal window keeps keyClick from
    // returning until it is closed.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // Compares addresses: the list has to open the very window it was given, not another of
        // the same class.
        opened = &modal == receivedWnd.get();
        // A message box here is unexpected. Its text is recorded as a failure and the box is
        // closed, so the test fails with a reason instead of hanging.
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            ADD_FAILURE() << box->text().toStdString();
            box->reject();
            return;
        }
        // Read while the window is open, with a guard for a window that holds no object.
        openedId = receivedWnd->Object() == nullptr ? 0 : receivedWnd->Object()->GetId();
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BCancel"), Qt::LeftButton);
    }});
    list->Frame().List().setFocus();
    QTest::keyClick(&list->Frame().List(), Qt::Key_Return);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(opened);
    EXPECT_EQ(openedId, receivedId);

    // The PZ is still the selected row after its window was cancelled, and it is the note to be
    // corrected.
    ASSERT_TRUE(list->Action("ACorrect")->isEnabled());
    std::uint32_t kind = 0;
    std::string corrected;
    std::vector<double> quantities;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // The values are copied out while the window shows the correction; the checks after the
        // trigger use these copies and not the window's object. If the object is of another type,
        // kind stays 0 and the checks fail.
        if (auto* note = dynamic_cast<TGoodsReceivedNote*>(receivedWnd->Object())) {
            kind = note->Header<"document_type">().GetValue();
            corrected = note->GetInventoryDocumentData()->Prop<"referential_document">().GetValue();
            for (int row = 0; row < note->GetNoteRecords()->CountNotDeleted(); ++row)
                quantities.push_back(note->GetNoteRecords()->GetNotDeletedItem(row)->GetQuantity());
        }
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BCancel"), Qt::LeftButton);
    }});
    list->Action("ACorrect")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(kind, TGoodsReceivedNote::CorrectionKind);
    EXPECT_EQ(corrected, "PZ/1/2026");
    // The stored row of 4 becomes -4, and the vector's single element also proves that no further
    // row was added.
    EXPECT_EQ(quantities, std::vector<double>{-4});
    EXPECT_EQ(Shown(), Both()) << "nothing was stored";
}

TEST_F(InventoryDocumentsListWndOverKvserver, ANewWzClosedWithCancelStoresNothing)
{
    std::uint32_t kind = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // An id of 0 marks a note not yet stored. For an existing note or another type kind stays
        // 0, so the later comparison checks both the newness and the type.
        if (auto* note = dynamic_cast<TGoodsDispatchedNote*>(dispatchedWnd->Object()); note != nullptr && note->GetId() == 0)
            kind = note->Header<"document_type">().GetValue();
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BCancel"), Qt::LeftButton);
    }});
    list->Action("ANewGDN")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(kind, TGoodsDispatchedNote::Kind);
    EXPECT_EQ(Shown(), Both());
}

TEST_F(InventoryDocumentsListWndOverKvserver, AnInvoicedNoteAndAnOrdersNoteAreNotInvoicedAgain)
{
    std::vector<std::pair<std::uint32_t, std::vector<std::string>>> drawn;
    // Stands in for the sale document windows: it records the kind and the note numbers, then
    // really saves an invoice. The refusal expected further down depends on that saved invoice, so
    // recording the call alone would not do.
    list->DrawSaleDocument = [&](std::uint32_t kind, const std::vector<const Gxdataspace::TStockManagingDocument*>& notes,
                                 QWidget&) -> std::uint32_t {
        std::vector<std::string> numbers;
        for (const Gxdataspace::TStockManagingDocument* note : notes)
            numbers.push_back(note->Header<"serial_no">().GetValue());
        drawn.emplace_back(kind, numbers);
        Gxdataspace::TRegularInvoice invoice;
        invoice.Header<"document_type">().SetValue(kind);
        invoice.FillFromDocumentWithRecords(*notes.front());
        // Set after filling from the note, so that the filling cannot replace it.
        invoice.Header<"serial_no">().SetValue("FV/1/2026");
        return ConnectionTest::Seed().Save(invoice);
    };
    SelectOnly(TGoodsDispatchedNote::TypeId);
    // Brings the actions in line with the new selection at once. QAction::trigger does nothing on
    // a disabled action, so the enabled state is asserted before each drawing.
    list->UpdateActions();
    ASSERT_TRUE(list->Action("ADrawVAT")->isEnabled());
    list->Action("ADrawVAT")->trigger();
    // One call, of kind 1, with the number of the loaded note.
    EXPECT_EQ(drawn, (std::vector<std::pair<std::uint32_t, std::vector<std::string>>>{{1u, {"WZ/1/2026"}}}));

    QString refusal;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    list->Action("ADrawReceipt")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal, QStringLiteral("Z dokumentu WZ WZ/1/2026 wystawiono już dokument sprzedaży."));
    // Still one entry: the refusal came before DrawSaleDocument was called a second time.
    EXPECT_EQ(drawn.size(), 1u);

    // A note of an order, even one the server no longer holds, is not invoiced with another.
    ASSERT_GT(StoreDispatchedNote({.number = "WZ/2/2026", .orderId = 77}), 0u);
    // The second WZ was stored behind the list's back and appears only after a new reading.
    list->RefreshList();
    list->Frame().SelectAll();
    list->UpdateActions();
    EXPECT_FALSE(list->Action("ADrawVAT")->isEnabled()) << "a PZ is selected too";
    list->Frame().List().clearSelection();
    // Adds each WZ row to the selection through the selection model, which leaves the rows chosen
    // before it selected. SelectOnly would not do, as it works on one row.
    for (int row = 0; row < list->Frame().GetRecordCount(); ++row) {
        if (TypeOf(*list->Frame().GetVisibleRecord(row)) == TGoodsDispatchedNote::TypeId)
            list->Frame().List().selectionModel()->select(list->Frame().List().model()->index(row, 0),
                                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Three notes are shown, two of them WZ; this makes sure the refusal below concerns two notes.
    ASSERT_EQ(list->Frame().GetSelectedCount(), 2);
    list->UpdateActions();
    ASSERT_TRUE(list->Action("ADrawVAT")->isEnabled());
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    list->Action("ADrawVAT")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // Just the beginning is compared. WZ/1/2026 is already invoiced, yet the expected text differs
    // from the earlier refusal, which tells the two cases apart.
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Nie można wystawić faktury (rachunku) do dokumentu magazynowego"))) << refusal.toStdString();
    EXPECT_EQ(drawn.size(), 1u);
}

TEST_F(InventoryDocumentsListWndOverKvserver, AllDeletesEachNoteByARequestOfItsOwnType)
{
    list->Frame().SelectAll();
    // Taken together with the clearing of batches before the key press, so that both records cover
    // this deletion alone.
    const std::size_t first = server.recorder.requests.size();
    server.recorder.batches.clear();
    // Deleting asks for confirmation; the answer has to be waiting before the Delete key is sent.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    list->Frame().List().setFocus();
    QTest::keyClick(&list->Frame().List(), Qt::Key_Delete);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // A single entry of 2: two requests travelling together, not two posts of one.
    EXPECT_EQ(server.recorder.batches, std::vector<std::size_t>{2}) << "both requests in one batch post";
    std::vector<std::pair<std::string, std::string>> requests = DeleteRequestsSince(first);
    // The order of the requests within the batch is not part of the test, so they are sorted
    // before comparing.
    std::sort(requests.begin(), requests.end());
    EXPECT_EQ(requests, (std::vector<std::pair<std::string, std::string>>{
                            {std::to_string(TGoodsDispatchedNote::TypeId), std::to_string(dispatchedId)},
                            {std::to_string(TGoodsReceivedNote::TypeId), std::to_string(receivedId)}}));
    // The rows gone from the list and the notes gone from the server are checked separately, since
    // a list could drop rows that are still stored.
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(StoredOnServer(TGoodsDispatchedNote::TypeId, dispatchedId));
    EXPECT_FALSE(StoredOnServer(TGoodsReceivedNote::TypeId, receivedId));
}

TEST_F(InventoryDocumentsListWndOverKvserver, BothCopiesOfAnAcceptedAndANotAcceptedNotePrintOneAndWarnOnce)
{
    TGoodsReceivedNote received;
    received.SetId(receivedId);
    Clientcommons::TObjectStore(server.recorder).Load(received, Clientcommons::TLoadMode::Read);
    // Accepts the PZ through the server, leaving the WZ not accepted. The assertion that follows
    // reads the same object, so the operation must also have updated the note passed to it.
    Clientcommons::SendInventoryOperation(server.recorder, received, {.stockIn = true});
    ASSERT_TRUE(received.GetInventoryDocumentData()->Prop<"accepted">().GetValue());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath(QStringLiteral("dokumenty.pdf"));
    GuiTest::TQuietProgress progress;
    // The pointer is kept outside this test while progress is a local, so it is set back to null
    // once the printing is done.
    Docoutput::SetJobProgress(&progress);
    GuiTest::UsePdfPrinter(printed);
    // The acceptance happened without the list knowing; it is read again so that its rows carry
    // the new state.
    list->RefreshList();
    list->Frame().SelectAll();
    QString warning;
    int warnings = 0;
    // The documents' progress window may come first; the warning follows the run.
    GuiTest::AnswerModals({GuiTest::CountWarning(warnings, warning)});
    // Two notes are selected and one is accepted, so the result is 1. It counts documents, not
    // copies: the original and the copy of the PZ are both found in the file below.
    EXPECT_EQ(list->PrintDocuments(3, true), 1);
    Docoutput::SetJobProgress(nullptr);
    EXPECT_EQ(warnings, 1);
    // Compared with the translation entry itself, so a changed wording does not break the test.
    EXPECT_EQ(warning,
              QString::fromStdString(Velmocommons::GTL_LngStr("INVENTORYDOCUMENTSLISTWND", "CantPrintIncomplete")));
    const std::optional<QString> text = GuiTest::PdfText(printed);
    // Reading the PDF may give nothing; the assertion protects the dereferences after it.
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QStringLiteral("PRZYJĘCIE ZEWNĘTRZNE nr PZ/1/2026"))) << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("oryginał")));
    EXPECT_TRUE(text->contains(QStringLiteral("kopia")));
    EXPECT_FALSE(text->contains(QStringLiteral("WYDANIE ZEWNĘTRZNE"))) << "the note not accepted is not printed";

    // The print window: all shown rows, selected or not, with the copies only.
    list->Frame().SelectNone();
    // The counter is shared with the first printing and would otherwise end at 2.
    warnings = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        GuiTest::Child<QRadioButton>(modal, "RBAll").click();
        auto& headers = GuiTest::Child<QComboBox>(modal, "CBInventoryDocumentHeaders");
        headers.setFocus();
        QTest::keyClick(&headers, Qt::Key_Down);
        // Queued from inside the first answer, because the warning opens while the click on BPrint
        // is still being handled.
        GuiTest::AnswerModals({GuiTest::CountWarning(warnings, warning)});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BPrint"), Qt::LeftButton);
    }});
    Docoutput::SetJobProgress(&progress);
    // Again 1: all shown rows are chosen, but the WZ is still not accepted, which also explains
    // the single warning.
    EXPECT_EQ(list->PrintDocumentsByWindow(), 1);
    Docoutput::SetJobProgress(nullptr);
    EXPECT_EQ(warnings, 1);
    // The second printing goes to the same path, so the missing word for the original also shows
    // that the earlier output was replaced.
    const std::optional<QString> copies = GuiTest::PdfText(printed);
    ASSERT_TRUE(copies.has_value());
    EXPECT_TRUE(copies->contains(QStringLiteral("kopia")));
    EXPECT_FALSE(copies->contains(QStringLiteral("oryginał"))) << "the copy only";
}

TEST_F(InventoryDocumentsListWndOverKvserver, TheAdvancedViewChoosesThePeriodInTheSidePanelFromTheRecentMonth)
{
    // 400 days back lies well outside a recent month, so the note must be hidden at first and
    // appear once the period is widened.
    const std::uint32_t oldId = StoreDispatchedNote({.number = "WZ/9/2025", .daysBack = 400});
    ASSERT_GT(oldId, 0u);
    // The window is made anew for the advanced view.
    list = std::make_unique<TInventoryDocumentsListWnd>(server.recorder, *dispatchedWnd, *receivedWnd);
    // The mode is chosen before the window is shown and the query prepared, so the first query
    // already uses the side panel's period.
    list->ApplyXDIMode(1);
    list->resize(list->sizeHint());
    list->show();
    ASSERT_TRUE(GuiTest::ActivateWindow(*list));
    list->PrepareQuery();
    list->RunQuery();
    EXPECT_TRUE(GuiTest::Child<QWidget>(*list, "AdvancedFiltersPanel").isVisible());
    EXPECT_FALSE(GuiTest::Child<QWidget>(*list, "PeriodFilter").isVisible()) << "the bar's period is the simple view's";
    // Three notes are stored by now; seeing two proves that the starting period leaves out the old
    // one.
    EXPECT_EQ(Shown(), Both()) << "this month's notes";
    // The side panel and the bar filter these columns, so their headers do not.
    EXPECT_TRUE(list->Filters().IsColumnFilterable(NumberColumn));
    for (const std::uint32_t held : {CustomerColumn, IssueDateColumn, GrossValueColumn})
        EXPECT_FALSE(list->Filters().IsColumnFilterable(held)) << held;
    // Lets the pending layout events run, as the panel's width is measured next.
    QCoreApplication::processEvents();
    EXPECT_GT(GuiTest::Child<QWidget>(*list, "AdvancedFiltersPanel").width(), 100) << "the tree is readable";
    EXPECT_TRUE(GuiTest::SaveScreenshots(*list, QStringLiteral("InventoryDocumentsListWnd_advanced")));

    // "All" is the tree's first node.
    QTreeWidget& tree = *list->AdvancedPeriodFilter().Tree();
    tree.setFocus();
    // Home moves to the first node, and the change of the current node alone has to start the new
    // query.
    QTest::keyClick(&tree, Qt::Key_Home);
    const std::vector<TShownNote> all = Shown();
    EXPECT_EQ(all.size(), 3u);
    // The count of 3 does not say which note was added, so the old one is looked for by type and
    // id.
    EXPECT_NE(std::find(all.begin(), all.end(), TShownNote{TGoodsDispatchedNote::TypeId, oldId}), all.end());
}

TEST_F(InventoryDocumentsListWndOverKvserver, TheReportSavedAsCsvHoldsTheListedNotes)
{
    QMenu* popup = list->PopupMenu();
    ASSERT_NE(popup, nullptr);
    // Relies on the reports submenu being the last entry of the popup menu.
    QMenu* reports = popup->actions().back()->menu();
    ASSERT_NE(reports, nullptr) << "the report commands end the menu";
    QStringList names;
    for (const QAction* action : reports->actions())
        names << action->objectName();
    // Both the names and their order are fixed here, so adding or moving a report command means
    // changing this list.
    EXPECT_EQ(names, (QStringList{"ACsv", "AXls", "APdf", "AHtml", "APrint", "APreview", "APrinter", "APrintFormat"}));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("dokumenty.csv"));
    GuiTest::TQuietProgress progress;
    Docoutput::SetJobProgress(&progress);
    // Two answers in the order the windows open: the file dialog first, then a message box closed
    // with OK.
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               auto& name = GuiTest::Child<QLineEdit>(modal, "EFile");
                               name.setFocus();
                               // The typed path must replace any name already in the field, not be
                               // appended to it.
                               name.selectAll();
                               GuiTest::TypeText(&name, file);
                               QTest::keyClick(&name, Qt::Key_Return);
                           },
                           GuiTest::Press(QMessageBox::Ok)});
    list->Action("ACsv")->trigger();
    // Cleared before the local progress object goes out of scope.
    Docoutput::SetJobProgress(nullptr);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray csv = written.readAll();
    // The rest of the report's layout is left unchecked; the numbers suffice to show that both
    // notes were written.
    for (const char* number : {"WZ/1/2026", "PZ/1/2026"})
        EXPECT_TRUE(csv.contains(number)) << number << "\n" << csv.toStdString();
}

TEST_F(InventoryDocumentsListWndOverKvserver, AVatNumberTypedWithDashesFiltersByItsDigits)
{
    // The number is stored as plain digits, and neither of the fixture's notes has a recipient.
    // This WZ is therefore the one row that a matching filter can leave.
    ASSERT_GT(StoreDispatchedNote({.number = "WZ/3/2026", .recipientNip = "5260250274"}), 0u);
    list->RefreshList();
    // Confirms the starting point of three rows, without which a narrowed list would prove
    // nothing.
    ASSERT_EQ(list->Frame().GetRecordCount(), 3);
    WarehouseListsTest::ExpectVatNumberWithDashesFilters(*list, 3);
    EXPECT_TRUE(GuiTest::Child<QWidget>(*list, "SearchPanel").isVisible()) << "beside the buttons";
}

} // namespace
