// The saved fiscal receipts' list against a real kvserver on 127.0.0.1: receipts of the month with
// their numbers padded to six digits, printed as check pictures and the caption naming all and the
// shown ones; Clone and the invoice submenu need exactly one row; an invoice is refused for a
// receipt that has one and for an unprinted one, also when the row is stale and only the receipt
// loaded with its lock tells; a cancelled invoice window releases the lock, a saved one writes only
// the receipt's link; a goods dispatched note is refused in order (an invoice, no stock-managed
// goods, a warehouse document already, the stock already moved), each receipt unlocked, and a saved
// note is linked to its receipt; the advanced view chooses the period in the side panel's tree,
// from the current month on.
#include "client/objectwindows/lists/ObjectEditor.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/fiscalreceipts/FiscalReceiptsListWnd.h"
#include "client/invoicelists/list/FiscalReceiptListRules.h"
#include "client/invoicelists/list/InvoiceListViewPlan.h"
#include "client/commons/store/ObjectStore.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptRecordsList.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/FiscalReceiptListViews.h"
#include "shared/protocol/RequestFields.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace Clientinvoicelists;
using Gxdataspace::TFiscalReceipt;

// The id comes from the record type and field name at compile time, the same expression
// PadReceiptNumbers uses, so both mean the same column. ShownColumn turns it into a position in
// the shown model.
constexpr std::uint32_t NumberColumn = Fieldnames::ColumnId<Gxdataspace::TFiscalReceiptData, "ordinal_number">();

// The list opens no receipt in these tests.
class TNoEditor : public Velmocommons::TObjectEditor
{
public:
    // Answering false reports that nothing was edited or added, and the id parameters of the two
    // overrides below stay as the caller set them.
    bool EditObject(QWidget&, std::int64_t) override { return false; }
    bool AddObject(QWidget&, std::int64_t&) override { return false; }
    bool AddExternalObject(QWidget&, Datacore::TBasicDataObject&, std::int64_t&) override { return false; }
};

// Each test starts from three stored receipts: number 42 printed without an invoice, an unprinted
// one with number 0, and 43 printed and linked to an invoice. The window is already shown and its
// query has run. Receipts a test stores later need another PrepareQuery and RunQuery before they
// can be selected.
class FiscalReceiptsListWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp leaves just that function; the wrapper makes this
        // one return too, before it uses a server that did not start.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        printedId = Store(42, true, 0);
        unprintedId = Store(0, false, 0);
        // The invoice is saved before its receipt because the receipt stores the id that Save
        // returns.
        Gxdataspace::TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue("FV/7/2026");
        invoicedId = Store(43, true, ConnectionTest::Seed().Save(invoice));
        list = std::make_unique<TFiscalReceiptsListWnd>(server.recorder, settings, editor);
        // Takes the place of the invoice window. It counts the call and notes the kind before
        // looking at saveInvoice, so a cancelled draw can be checked as well. Returning 0 means
        // cancelled; otherwise the drawn invoice is really stored and its id goes back to the list
        // for linking.
        list->EditDrawnInvoice = [this](Gxdataspace::TRegularInvoice& drawn, QWidget&) -> std::uint32_t {
            ++invoiceWindows;
            drawnKind = drawn.Header<"document_type">().GetValue();
            if (!saveInvoice)
                return 0;
            drawn.Header<"serial_no">().SetValue("FV/8/2026");
            return ConnectionTest::Seed().Save(drawn);
        };
        list->resize(1000, 460);
        list->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*list));
        // PrepareQuery comes before RunQuery here and in each test that queries again, so the
        // query is built from the current view and period when it runs.
        list->PrepareQuery();
        list->RunQuery();
    }

    // An invoiceId of 0 stores a receipt without an invoice. The link's type is written together
    // with its id, so a receipt made here has both or neither. It gets no goods rows; StoreSale
    // makes receipts with goods.
    std::uint32_t Store(std::int32_t number, bool printed, std::uint32_t invoiceId)
    {
        TFiscalReceipt receipt;
        Gxdataspace::TFiscalReceiptData& data = *receipt.GetFiscalReceiptData();
        data.Prop<"ordinal_number">().SetValue(number);
        data.Prop<"printed">().SetValue(printed);
        data.Prop<"invoice_id">().SetValue(invoiceId);
        data.Prop<"invoice_object_type">().SetValue(invoiceId != 0 ? Gxdataspace::TRegularInvoice::TypeId : 0u);
        return ConnectionTest::Seed().Save(receipt);
    }
    // With stock false the product is saved but gets no stock, and a receipt of it is later
    // refused as having no stock-managed goods. With stock true ten pieces are put in, while a
    // receipt from StoreSale takes two.
    std::uint32_t SaveProduct(const char* name, bool stock)
    {
        Gxdataspace::TProduct product;
        ClientTest::PriceByNet(product, name, 23.0, Velmocommons::Currency::FromScaled(100000));
        const std::uint32_t id = ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        if (stock)
            ClientTest::PutIntoStock(product, 10);
        return id;
    }
    // A printed receipt of two pieces of the product, changed as asked before it is saved.
    template <typename TChange> std::uint32_t StoreSale(std::uint32_t productId, TChange change)
    {
        TFiscalReceipt receipt;
        receipt.GetFiscalReceiptData()->Prop<"printed">().SetValue(true);
        Gxdataspace::TProduct product;
        product.SetId(productId);
        // The product is loaded again by its id, so the receipt's row is filled from the stored
        // product and callers need to keep no more than the id.
        ConnectionTest::Seed().Load(product);
        // AddNew returns a more general record type. The cast is unchecked and relies on a
        // receipt's rows being of this invoice record type.
        auto* row = static_cast<Gxdataspace::TRegInvoiceRecordBase*>(receipt.GetRecords()->AddNew());
        row->SetInserted(true);
        row->GetProduct()->Assign(product, false);
        row->SetQuantity(2);
        // The change runs last, after the printed state and the row are set, so a test can
        // override either of them before the save.
        change(receipt);
        return ConnectionTest::Seed().Save(receipt);
    }
    // The goods dispatched note drawn from the receipt of the id; when refused, the error box's text.
    QString DrawGdn(std::uint32_t id, bool refused)
    {
        list->Frame().SelectByKey(id);
        list->UpdateActions();
        // The command is enabled even for a receipt that will be refused: the reasons are found
        // when the action runs, and the enabled state depends on the selection and the user's
        // rights.
        EXPECT_TRUE(Action("ADrawGDN").isEnabled());
        QString error;
        // The answer has to be queued before the trigger, because a modal box holds the call until
        // it is closed. When no refusal is expected nothing is queued, and the returned text stays
        // empty.
        if (refused)
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
        Action("ADrawGDN").trigger();
        // Fails when a box was expected but did not appear, which the returned text alone would
        // show less clearly.
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return error;
    }
    // Takes the length of the request log noted before an action, so earlier unlocks do not count.
    // Action and id must both match: releasing some other object is no proof that this receipt was
    // released.
    bool UnlockedSince(std::size_t first, std::uint32_t id) const
    {
        for (std::size_t index = first; index < server.recorder.requests.size(); ++index) {
            const Datacore::TRequest& request = server.recorder.requests[index];
            if (ClientTest::TLoggedInKvServer::Field(request, Protocol::RequestFields::Action) ==
                    std::to_string(Protocol::ActionUnlockObjects) &&
                ClientTest::TLoggedInKvServer::Field(request, Protocol::RequestFields::Id) == std::to_string(id))
                return true;
        }
        return false;
    }
    // A note stored as the note window stores one, of the kind; its id.
    static std::uint32_t SaveNote(std::uint32_t kind)
    {
        Gxdataspace::TGoodsDispatchedNote note;
        // The kind is what the list goes by after the window closes: a note of Kind is linked to
        // the receipt, one of CorrectionKind is not.
        note.Header<"document_type">().SetValue(kind);
        note.Header<"serial_no">().SetValue("WZ/" + std::to_string(kind) + "/2026");
        return ConnectionTest::Seed().Save(note);
    }
    // Reads the receipt afresh through the seed store instead of the list, so the checks see what
    // was written and not what a row still shows.
    std::unique_ptr<TFiscalReceipt> Loaded(std::uint32_t id) const
    {
        auto receipt = std::make_unique<TFiscalReceipt>();
        receipt->SetId(id);
        ConnectionTest::Seed().Load(*receipt);
        return receipt;
    }
    // Finds the row by key, since its position depends on sorting, and reads the text the view
    // displays. The fixed answer for a receipt that is not listed cannot be confused with a cell
    // that is empty.
    QString NumberText(std::uint32_t id) const
    {
        for (int row = 0; row < list->Frame().GetRecordCount(); ++row) {
            const Datacore::TSelectRecord& record = *list->Frame().GetVisibleRecord(row);
            if (list->Frame().KeyOf(record) == id)
                return list->Frame().List().model()->index(row, ShownColumn(NumberColumn)).data().toString();
        }
        return QStringLiteral("(none)");
    }
    int ShownColumn(std::uint32_t symbol) const
    {
        // If the view has another kind of model the cast gives null, the loop does not run and the
        // result is -1, the same as for a column that is not shown.
        const auto* model = qobject_cast<const Velmocommons::TResultModel*>(list->Frame().List().model());
        for (int column = 0; model != nullptr && column < model->columnCount(); ++column)
            if (model->Columns()[static_cast<std::size_t>(column)].id == symbol)
                return column;
        return -1;
    }
    // Looks the action up by its object name, so the names used in the tests are tied to those the
    // window gives its actions.
    QAction& Action(const char* name) const { return *list->findChild<QAction*>(QLatin1String(name)); }
    // The VAT invoice drawn from the receipt of the id; when refused, the error box's text.
    QString DrawVat(std::uint32_t id, bool refused)
    {
        list->Frame().SelectByKey(id);
        QString error;
        // Queued ahead of the trigger for the same reason as in DrawGdn: the error box would
        // otherwise wait for an answer inside the call.
        if (refused)
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
        Action("ADrawVATInvoice").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return error;
    }
    // Counts unlocks of whatever object, unlike UnlockedSince. An expected count of exactly one
    // therefore also shows that the lock was not released twice.
    std::size_t UnlocksSince(std::size_t first) const
    {
        std::size_t unlocks = 0;
        for (std::size_t index = first; index < server.recorder.requests.size(); ++index)
            if (ClientTest::TLoggedInKvServer::Field(server.recorder.requests[index], Protocol::RequestFields::Action) ==
                std::to_string(Protocol::ActionUnlockObjects))
                ++unlocks;
        return unlocks;
    }

    // The list holds references to the settings and the editor. Members are destroyed in reverse
    // order, so both must stay declared above the list to outlive it.
    Companysettings::TMySettings settings;
    TNoEditor editor;
    std::uint32_t printedId = 0;
    std::uint32_t unprintedId = 0;
    std::uint32_t invoicedId = 0;
    int invoiceWindows = 0;
    std::uint32_t drawnKind = 0;
    // False plays a user who closes the invoice window without saving; a test sets it to true
    // before drawing to get a stored invoice.
    bool saveInvoice = false;
    std::unique_ptr<TFiscalReceiptsListWnd> list;
};

TEST_F(FiscalReceiptsListWndOverKvserver, ListsTheReceiptsPaddedWithTheirPrintedStateAndCounts)
{
    ASSERT_EQ(list->Frame().GetRecordCount(), 3);
    // The two counts agree because nothing narrows the list. The number of all receipts comes
    // first, then the number shown.
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Zapisane paragony fiskalne (łącznie: 3 / widocznych: 3)"));
    EXPECT_EQ(NumberText(printedId), QStringLiteral("000042"));
    // The unprinted receipt has number 0, and it is filled up to six zeros instead of being left
    // blank.
    EXPECT_EQ(NumberText(unprintedId), QStringLiteral("000000"));
    // The history columns depend on the logged-in user's session, so the expected widths are
    // planned from that session and not written down as a fixed list.
    const std::optional<Clientcommons::TSessionUser> user = server.recorder.User();
    EXPECT_EQ(list->Frame().ColumnLayout,
              PlanListViewColumns(Protocol::FiscalReceiptListViews::FiscalReceipts,
                                  {.objectsHistory = user.has_value() && user->ProvideObjectsHistory})
                  .widths);
    list->Frame().SelectByKey(printedId);
    EXPECT_TRUE(GuiTest::SaveScreenshots(*list, QStringLiteral("FiscalReceiptsListWnd")));
}

TEST_F(FiscalReceiptsListWndOverKvserver, CloneAndInvoicingNeedExactlyOneSelectedRow)
{
    // The selection goes through none, three and one row, because the rule is exactly one and not
    // at least one.
    list->Frame().List().clearSelection();
    list->UpdateActions();
    EXPECT_FALSE(Action("ADrawVATInvoice").isEnabled());
    list->Frame().List().selectAll();
    list->UpdateActions();
    EXPECT_FALSE(Action("ADrawProforma").isEnabled()) << "three rows";
    list->Frame().SelectByKey(printedId);
    list->UpdateActions();
    EXPECT_TRUE(Action("ADrawVATMPInvoice").isEnabled());
    EXPECT_TRUE(list->findChild<QMenu*>(QStringLiteral("popDrawInvoice"))->isEnabled());
    // One row is selected at this point, so the selection alone would allow the clone; SetUp
    // leaves CloneReceipt unset, and that keeps the command disabled.
    EXPECT_FALSE(Action("AClone").isEnabled()) << "no clone factory given";
}

TEST_F(FiscalReceiptsListWndOverKvserver, AnInvoiceIsRefusedTwiceOverAndACancelledOneReleasesTheLock)
{
    // Both refusals are decided on the row, one for each reason. The invoiced receipt is printed
    // and the unprinted one has no invoice, so neither message can come from the other check.
    EXPECT_EQ(DrawVat(invoicedId, true), QStringLiteral("Z tym paragonem fiskalnym jest już powiązana faktura."));
    EXPECT_EQ(DrawVat(unprintedId, true), QStringLiteral("Fakturę można wystawić jedynie do wydrukowanego paragonu fiskalnego."));
    EXPECT_EQ(invoiceWindows, 0) << "nothing loaded or shown";

    // The length of the log is noted first, so the unlock counted below belongs to this draw.
    const std::size_t before = server.recorder.requests.size();
    EXPECT_EQ(DrawVat(printedId, false), QString());
    EXPECT_EQ(invoiceWindows, 1);
    EXPECT_EQ(drawnKind, 1u);
    EXPECT_EQ(UnlocksSince(before), 1u) << "the cancelled invoice window releases the receipt";
    EXPECT_EQ(Loaded(printedId)->GetFiscalReceiptData()->Prop<"invoice_id">().GetValue(), 0u);

    // Another user drew an invoice meanwhile: the row still says none, the locked receipt refuses.
    Gxdataspace::TRegularInvoice other;
    other.Header<"serial_no">().SetValue("FV/9/2026");
    const std::uint32_t otherId = ConnectionTest::Seed().Save(other);
    // The change is written through the seed store and the list is not queried again. Its row
    // still shows no invoice, so the check on the row passes and the one on the loaded receipt has
    // to refuse.
    const std::unique_ptr<TFiscalReceipt> stale = Loaded(printedId);
    stale->GetFiscalReceiptData()->Prop<"invoice_id">().SetValue(otherId);
    stale->GetFiscalReceiptData()->Prop<"invoice_object_type">().SetValue(Gxdataspace::TRegularInvoice::TypeId);
    ConnectionTest::Seed().Update(*stale);
    const std::size_t staleStart = server.recorder.requests.size();
    EXPECT_EQ(DrawVat(printedId, true), QStringLiteral("Z tym paragonem fiskalnym jest już powiązana faktura."));
    EXPECT_EQ(invoiceWindows, 1) << "no second invoice window";
    // This refusal comes after the receipt was locked, so it must release the lock itself, just as
    // a cancelled window does.
    EXPECT_EQ(UnlocksSince(staleStart), 1u);
}

TEST_F(FiscalReceiptsListWndOverKvserver, ASavedInvoiceWritesOnlyTheReceiptsLink)
{
    saveInvoice = true;
    // The lists that show invoices hear of the drawn one (the main window refreshes them).
    std::vector<std::pair<std::uint32_t, std::uint32_t>> drawnInvoices;
    list->InvoiceDrawn = [&](std::uint32_t kind, std::uint32_t id) { drawnInvoices.emplace_back(kind, id); };
    // Kept to compare the date of issue afterwards: writing the link must not replace it with the
    // time of the draw.
    const std::unique_ptr<TFiscalReceipt> before = Loaded(printedId);
    EXPECT_EQ(DrawVat(printedId, false), QString());
    const std::unique_ptr<TFiscalReceipt> after = Loaded(printedId);
    const Gxdataspace::TFiscalReceiptData& link = *after->GetFiscalReceiptData();
    ASSERT_NE(link.Prop<"invoice_id">().GetValue(), 0u);
    // The owner is told once, with kind 1 for the VAT invoice and the same id that was stored in
    // the receipt.
    EXPECT_EQ(drawnInvoices, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1u, link.Prop<"invoice_id">().GetValue()}}));
    EXPECT_EQ(link.Prop<"invoice_object_type">().GetValue(), Gxdataspace::TRegularInvoice::TypeId);
    // The number, the printed state and the date were not part of the link, so they must come back
    // as they were.
    EXPECT_EQ(link.Prop<"ordinal_number">().GetValue(), 42);
    EXPECT_TRUE(link.Prop<"printed">().GetValue());
    EXPECT_EQ(after->Header<"date_of_issue">().GetValue(), before->Header<"date_of_issue">().GetValue());
    // The list shows the invoice and refuses a second one.
    EXPECT_EQ(DrawVat(printedId, true), QStringLiteral("Z tym paragonem fiskalnym jest już powiązana faktura."));
    EXPECT_EQ(invoiceWindows, 1);
}

TEST_F(FiscalReceiptsListWndOverKvserver, AGoodsDispatchedNoteIsRefusedInOrderAndASavedOneIsLinked)
{
    const std::uint32_t stocked = SaveProduct("Łożysko 6204", true);
    const std::uint32_t plain = SaveProduct("Usługa montażu", false);
    const std::uint32_t noGoods = StoreSale(plain, [](TFiscalReceipt&) {});
    // Has both a warehouse document and moved stock, so two refusals apply. The message about the
    // document is expected, which proves it is tested before the stock.
    const std::uint32_t attached = StoreSale(stocked, [](TFiscalReceipt& r) {
        r.InvoiceData<"inventory_parent_type">().SetValue(18u);
        r.InvoiceData<"inventory_parent_id">().SetValue(77u);
        r.InvoiceData<"stocks_updated">().SetValue(true);
    });
    const std::uint32_t moved = StoreSale(stocked, [](TFiscalReceipt& r) { r.InvoiceData<"stocks_updated">().SetValue(true); });
    const std::uint32_t free = StoreSale(stocked, [](TFiscalReceipt&) {});
    int drawn = 0;
    // The callback below captures this by reference, so assigning it between draws decides what
    // the next note window returns: 0 is closed without saving, an id is a saved note.
    std::uint32_t savedNote = 0;
    std::string filledFrom;
    list->DrawDispatchedNote = [&](const Gxdataspace::TSaleDocument& receipt, QWidget&) {
        ++drawn;
        filledFrom = std::to_string(receipt.GetId());
        return savedNote;
    };
    // These receipts were stored after the query in SetUp, so without a new one SelectByKey would
    // find no rows for them.
    list->PrepareQuery();
    list->RunQuery();

    // The row tells of the invoice: nothing is loaded.
    EXPECT_EQ(DrawGdn(invoicedId, true),
              QStringLiteral("Nie można wystawić dokumentu WZ do paragonu fiskalnego powiązanego z fakturą. Wystaw "
                             "dokument WZ lub przyjmij wydanie z poziomu tej faktury."));
    // The refusals stand in the order in which ReceiptGdnRefusalKey tests them. Each is found on
    // the loaded receipt, so each must also release its lock.
    const std::pair<std::uint32_t, QString> refusals[] = {
        {noGoods, QStringLiteral("Ten paragon fiskalny nie zawiera towarów magazynowych.")},
        {attached, QStringLiteral("Dokument magazynowy powiązany z tym paragonem fiskalnym już istnieje.")},
        {moved, QStringLiteral("Towary wymienione w tym paragonie fiskalnym zostały już wydane.")},
    };
    for (const auto& [id, text] : refusals) {
        const std::size_t before = server.recorder.requests.size();
        EXPECT_EQ(DrawGdn(id, true), text);
        EXPECT_TRUE(UnlockedSince(before, id)) << id;
    }
    EXPECT_EQ(drawn, 0) << "no note window for a refused receipt";

    // A note window closed without saving changes nothing and releases the receipt.
    std::size_t before = server.recorder.requests.size();
    EXPECT_EQ(DrawGdn(free, false), QString());
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(filledFrom, std::to_string(free));
    EXPECT_TRUE(UnlockedSince(before, free));
    EXPECT_EQ(Loaded(free)->InvoiceData<"inventory_parent_id">().GetValue(), 0u);

    // A note stored as another kind (its window made it a correction) is not the receipt's.
    savedNote = SaveNote(Gxdataspace::TGoodsDispatchedNote::CorrectionKind);
    EXPECT_EQ(DrawGdn(free, false), QString());
    EXPECT_EQ(Loaded(free)->InvoiceData<"inventory_parent_id">().GetValue(), 0u);

    // A saved note is linked to the receipt, which another note then refuses.
    savedNote = SaveNote(Gxdataspace::TGoodsDispatchedNote::Kind);
    EXPECT_EQ(DrawGdn(free, false), QString());
    const std::unique_ptr<TFiscalReceipt> linked = Loaded(free);
    EXPECT_EQ(linked->InvoiceData<"inventory_parent_type">().GetValue(), Gxdataspace::TGoodsDispatchedNote::Kind);
    EXPECT_EQ(linked->InvoiceData<"inventory_parent_id">().GetValue(), savedNote);
    EXPECT_TRUE(linked->GetFiscalReceiptData()->Prop<"printed">().GetValue());
    // Saving the link must leave the goods alone: the single row made by StoreSale is still there.
    EXPECT_EQ(linked->GetRecords()->GetItemCount(), 1);
    before = server.recorder.requests.size();
    EXPECT_EQ(DrawGdn(free, true), QStringLiteral("Dokument magazynowy powiązany z tym paragonem fiskalnym już istnieje."));
    EXPECT_TRUE(UnlockedSince(before, free));
    // The three windows are the one closed without saving, the correction and the linked note. The
    // last draw was refused before a window opened.
    EXPECT_EQ(drawn, 3);
}

TEST_F(FiscalReceiptsListWndOverKvserver, TheAdvancedViewChoosesThePeriodInTheSidePanelFromThisMonth)
{
    TFiscalReceipt old;
    // Four hundred days back is outside the current month on whatever day the test runs; floor
    // drops the time of day.
    old.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()) - 400);
    old.GetFiscalReceiptData()->Prop<"ordinal_number">().SetValue(7);
    const std::uint32_t oldId = ConnectionTest::Seed().Save(old);
    // The view is switched before the query is prepared, so the period is taken from the side
    // panel's tree.
    list->ApplyXDIMode(1);
    list->PrepareQuery();
    list->RunQuery();
    EXPECT_TRUE(GuiTest::Child<QWidget>(*list, "AdvancedFiltersPanel").isVisible());
    EXPECT_FALSE(GuiTest::Child<QWidget>(*list, "PeriodFilter").isVisible()) << "the bar's period is the simple view's";
    // Four receipts are stored by now; the old one is left out by the period the tree starts with.
    EXPECT_EQ(list->Frame().GetRecordCount(), 3) << "this month's receipts";
    EXPECT_EQ(NumberText(oldId), QStringLiteral("(none)"));
    // Lets the pending layout events run, since the panel's width is not settled until then.
    QCoreApplication::processEvents();
    EXPECT_GT(GuiTest::Child<QWidget>(*list, "AdvancedFiltersPanel").width(), 100) << "the tree is readable";
    EXPECT_TRUE(GuiTest::SaveScreenshots(*list, QStringLiteral("FiscalReceiptsListWnd_advanced")));

    // "All" is the tree's first node.
    QTreeWidget& tree = *list->AdvancedPeriodFilter().Tree();
    // Home moves to the first node by keyboard, as a user would. The test runs no query itself
    // here: choosing the node has to refresh the list.
    tree.setFocus();
    QTest::keyClick(&tree, Qt::Key_Home);
    EXPECT_EQ(list->Frame().GetRecordCount(), 4);
    EXPECT_EQ(NumberText(oldId), QStringLiteral("000007"));
    // The count of all receipts follows the chosen period too, so both numbers are now 4.
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Zapisane paragony fiskalne (łącznie: 4 / widocznych: 4)"));
}

} // namespace
