// Drawing a goods dispatched note from the invoices list over a real kvserver on 127.0.0.1: an
// invoice of an existing order, one already attached to an inventory document, one whose stocks
// were updated and one without stock-managed goods are refused in that order, each unlocked and
// its note window never shown; a note window closed without saving changes nothing; a saved note
// filled from the invoice is linked to it (inventory_parent_type 18).
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/tests/InvoicesListFixture.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/RequestFields.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Clientinvoicelists;
using ClientTest::TLoggedInKvServer;
using Gxdataspace::TRegularInvoice;
using InvoiceListsTest::InvoicesListWndOverKvserver;

// Each test fills the store through the helpers, opens the list and replaces its
// DrawDispatchedNote hook, so that no real note window appears. What the command did is then read
// from the drawn counter, the recorded requests or the stored invoice.
class InvoiceDrawGdnOverKvserver : public InvoicesListWndOverKvserver
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // Saves a product priced 10,00 net (100000 in ten-thousandths) and returns its id. Only with
    // stock set are 10 pieces put into stock; a product saved without it is what leads to
    // ErrorNoStockManagedProducts.
    std::uint32_t SaveProduct(const char* name, bool stock)
    {
        Gxdataspace::TProduct product;
        ClientTest::PriceByNet(product, name, 23.0, Velmocommons::Currency::FromScaled(100000));
        const std::uint32_t id = ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        if (stock)
            ClientTest::PutIntoStock(product, 10);
        return id;
    }
    // A VAT invoice of two pieces of the product, changed as asked before it is saved.
    template <typename TChange> std::uint32_t SaveSale(const std::string& number, std::uint32_t productId, TChange change)
    {
        // The change is applied last, after the recipient and the row are set, so a test can set
        // any field just before SaveInvoice writes the invoice.
        TRegularInvoice invoice;
        invoice.GetRecipient()->Prop<"name">().SetValue("Hurtownia „Żółw”");
        Gxdataspace::TProduct product;
        product.SetId(productId);
        ConnectionTest::Seed().Load(product);
        auto* row = static_cast<Gxdataspace::TRegInvoiceRecordBase*>(invoice.GetRecords()->AddNew());
        row->SetInserted(true);
        row->GetProduct()->Assign(product, false);
        row->SetQuantity(2);
        change(invoice);
        return SaveInvoice(invoice, number, false);
    }
    // UpdateActions is called explicitly, so the enabled state of a command matches the new row
    // before a test triggers it.
    void Select(std::uint32_t id) const
    {
        list->Frame().SelectByKey(id);
        list->UpdateActions();
    }
    // Looks for an unlock of this id among the requests from index first on. Callers take the
    // request count just before the command, so an unlock sent earlier cannot satisfy the check.
    // Fields are compared as decimal text, and only the id is matched, not the object type.
    bool UnlockedSince(std::size_t first, std::uint32_t id) const
    {
        for (std::size_t index = first; index < server.recorder.requests.size(); ++index) {
            const Datacore::TRequest& request = server.recorder.requests[index];
            if (TLoggedInKvServer::Field(request, Protocol::RequestFields::Action) ==
                    std::to_string(Protocol::ActionUnlockObjects) &&
                TLoggedInKvServer::Field(request, Protocol::RequestFields::Id) == std::to_string(id))
                return true;
        }
        return false;
    }
    // The stored invoice's inventory parent: its type and id.
    static std::pair<std::uint32_t, std::uint32_t> StoredParent(std::uint32_t id)
    {
        // Read into a fresh object, so the result is what the store holds and not a copy kept by
        // the list.
        TRegularInvoice invoice;
        invoice.SetId(id);
        ConnectionTest::Seed().Load(invoice);
        return {invoice.InvoiceData<"inventory_parent_type">().GetValue(),
                invoice.InvoiceData<"inventory_parent_id">().GetValue()};
    }

    // Null until a test assigns the opened list; Select must not be called before that.
    TInvoicesListWnd* list = nullptr;
    int drawn = 0;
};

TEST_F(InvoiceDrawGdnOverKvserver, RefusalsComeInOrderAndEachDocumentIsUnlocked)
{
    const std::uint32_t stocked = SaveProduct("Łożysko 6204", true);
    const std::uint32_t plain = SaveProduct("Usługa montażu", false);
    Gxdataspace::TOrder order;
    order.Header<"serial_no">().SetValue("ZAM/1/2026");
    const std::uint32_t orderId = ConnectionTest::Seed().Save(order);
    ASSERT_GT(orderId, 0u);
    // FV/1 and FV/2 also have stocks_updated set, the flag that alone refuses FV/3. They still
    // expect their own messages, which shows that the order and the inventory parent are checked
    // before it. FV/4 has none of these fields set and fails only on its product.
    const struct
    {
        std::uint32_t id;
        const char* section;
        const char* key;
    } cases[] = {
        {SaveSale("FV/1", stocked,
                  [&](TRegularInvoice& i) {
                      i.InvoiceData<"order_id">().SetValue(orderId);
                      i.InvoiceData<"stocks_updated">().SetValue(true);
                  }),
         "ORDERS", "ErrorStocksToOrderRelated"},
        {SaveSale("FV/2", stocked,
                  [](TRegularInvoice& i) {
                      i.InvoiceData<"inventory_parent_id">().SetValue(77u);
                      i.InvoiceData<"inventory_parent_type">().SetValue(18u);
                      i.InvoiceData<"stocks_updated">().SetValue(true);
                  }),
         "INVOICESLISTWND", "ErrorInvoiceAlreadyAttachedToInventory"},
        {SaveSale("FV/3", stocked, [](TRegularInvoice& i) { i.InvoiceData<"stocks_updated">().SetValue(true); }),
         "INVOICESLISTWND", "ErrorInvoiceWithAcceptedDispatch"},
        {SaveSale("FV/4", plain, [](TRegularInvoice&) {}), "INVOICESLISTWND", "ErrorNoStockManagedProducts"},
    };
    list = OpenList();
    ASSERT_NE(list, nullptr);
    list->DrawDispatchedNote = [this](const Gxdataspace::TSaleDocument&, QWidget&) {
        ++drawn;
        return 0u;
    };
    list->RefreshList();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Select(c.id);
        ASSERT_TRUE(list->ADrawGDN->isEnabled());
        // Taken after the selection and just before the command, so only this document's unlock
        // counts.
        const std::size_t before = server.recorder.requests.size();
        QString said;
        // The answer is queued first, because trigger does not return until the message box is
        // closed.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, said)});
        list->ADrawGDN->trigger();
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(said.toStdString(), Velmocommons::GTL_LngStr(c.section, c.key));
        EXPECT_TRUE(UnlockedSince(before, c.id));
    }
    EXPECT_EQ(drawn, 0) << "no note window for a refused document";
}

TEST_F(InvoiceDrawGdnOverKvserver, ANoteClosedUnsavedChangesNothingASavedOneIsLinked)
{
    const std::uint32_t id = SaveSale("FV/5", SaveProduct("Łożysko 6204", true), [](TRegularInvoice&) {});
    list = OpenList();
    ASSERT_NE(list, nullptr);
    // The hook captures these by reference: the first run sees save as false, the second as true,
    // without a new hook.
    bool save = false;
    std::uint32_t noteId = 0;
    list->DrawDispatchedNote = [&](const Gxdataspace::TSaleDocument& sale, QWidget&) -> std::uint32_t {
        ++drawn;
        if (!save)
            return 0;
        Gxdataspace::TGoodsDispatchedNote note;
        note.Header<"document_type">().SetValue(Gxdataspace::TGoodsDispatchedNote::Kind);
        note.Header<"serial_no">().SetValue("WZ/5/2026");
        // The invoice's one row must give one row of the note, and the recipient's name must come
        // over with its Polish letters and quotes.
        sale.FillDerivedDocument(note);
        EXPECT_EQ(note.GetNoteRecords()->CountNotDeleted(), 1);
        EXPECT_EQ(note.GetRecipient()->Prop<"name">().GetValue(), "Hurtownia „Żółw”");
        noteId = ConnectionTest::Seed().Save(note);
        // The id tells the command that a note was saved; the 0 above means the window was closed
        // without saving.
        return noteId;
    };
    list->RefreshList();
    Select(id);
    std::size_t before = server.recorder.requests.size();
    list->ADrawGDN->trigger();
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(UnlockedSince(before, id));
    EXPECT_EQ(StoredParent(id).second, 0u) << "nothing changed";
    save = true;
    Select(id);
    before = server.recorder.requests.size();
    list->ADrawGDN->trigger();
    ASSERT_GT(noteId, 0u);
    EXPECT_TRUE(UnlockedSince(before, id));
    // Both halves must match: the kind of the note and the id the hook returned.
    EXPECT_EQ(StoredParent(id), std::make_pair(Gxdataspace::TGoodsDispatchedNote::Kind, noteId));
}

} // namespace
