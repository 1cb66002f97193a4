// The document commands of the invoices list over a real kvserver on 127.0.0.1: deleting with and
// without the payment documents, several invoices deleted in one batch post (watched on the wire
// through a relay) and an invoice another session edits ending the batch there, clones and
// duplicates through the list, the clone with payment documents refused without automatic
// numbering, and the typed filters.
#include "client/commons/clones/InvoiceClones.h"
#include "client/commons/store/ObjectStore.h"
#include "client/connection/session/DatabaseClient.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/list/DocumentDeleteRequests.h"
#include "client/invoicelists/windows/tests/InvoicesListFixture.h"
#include "client/listcontrols/filters/windows/ListFilterWnd.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "testsupport/client/OtherSession.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/network/LocalHttpServer.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Clientinvoicelists;
using ClientTest::TLoggedInKvServer;
using Gxdataspace::TPaymentReceipt;
using Gxdataspace::TRegularInvoice;
using InvoiceListsTest::InvoicesListWndOverKvserver;

// Saves what it is asked to edit, as a user pressing OK would.
class TSavingEditor : public Clientcommons::TDocumentEditor
{
public:
    // Stands in for the document window. The number is filled in only when the document has none:
    // a duplicate that keeps FV/4/2026 is left as it is, while a clone arriving without a number
    // gets the one set in number. The result is true in every mode, so the caller goes on as after
    // OK.
    bool EditModal(Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode) override
    {
        modes.push_back(mode);
        auto& document = dynamic_cast<Gxdataspace::TBasicDocument&>(object);
        if (document.Header<"serial_no">().GetValue().empty()) {
            document.Header<"serial_no">().SetValue(number);
        }
        if (mode != Clientcommons::TEditMode::LoadSaved) {
            ConnectionTest::Seed().Save(object);
        }
        return true;
    }
    std::optional<std::uint32_t> ChooseCorrectedInvoiceType() override { return std::nullopt; }

    std::vector<Clientcommons::TEditMode> modes;
    std::string number;
};

// The fields of a form body as they went over the wire (names and values left encoded).
std::vector<std::pair<std::string, std::string>> FormFields(const std::string& body)
{
    // Splits at each "&" and then at the first "=". For "a=1&b" the first pass ends at 3 and gives
    // a with 1; the second starts at 4, finds no further "&", takes the body's end, 5, and gives b
    // with an empty value. An empty body yields one pair of empty strings.
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        fields.emplace_back(pair.substr(0, equals),
                            equals == std::string::npos ? "" : pair.substr(equals + 1));
        // After the last field this is one past the body's size, which ends the loop; a trailing
        // "&" still gives one empty field.
        start = end + 1;
    }
    return fields;
}

// The reply lines of a framed body before its meta block and its digest line.
std::vector<std::string> ReplyLines(const std::string& body)
{
    // The digest is the last line, so it goes first; the guard is needed because pop_back on an
    // empty vector is undefined. Then everything from the meta line on is cut; when there is no
    // such line, find returns the end and nothing is erased.
    std::vector<std::string> lines = Datacore::SplitReplyLines(body);
    if (!lines.empty())
        lines.pop_back();
    lines.erase(std::find(lines.begin(), lines.end(), "<meta>"), lines.end());
    return lines;
}

// The window's connection goes through a relay to the same kvserver while the object lives.
class TRelayedConnection
{
public:
    // The members are built in the order they are declared: FPort takes the server's port before
    // FRelay needs it, and only then is the client's setting switched to the relay's own port. The
    // client must outlive this object.
    explicit TRelayedConnection(Network::TDatabaseClient& client)
        : FClient(client), FPort(client.Settings().Port), FRelay(FPort)
    {
        FClient.Settings().Port = FRelay.Port();
    }
    // Runs before FRelay is destroyed, so the client's setting is back on the server's port while
    // the relay still exists.
    ~TRelayedConnection() { FClient.Settings().Port = FPort; }
    TRelayedConnection(const TRelayedConnection&) = delete;
    TRelayedConnection& operator=(const TRelayedConnection&) = delete;

    const TestSupport::TRecordingRelay& Relay() const { return FRelay; }

private:
    Network::TDatabaseClient& FClient;
    const int FPort;
    TestSupport::TRecordingRelay FRelay;
};

// The helpers pair what the list shows with what the store and the recorded requests hold, so a
// test can tell a row that vanished from the view from a document that was deleted.
class InvoiceOperationsOverKvserver : public InvoicesListWndOverKvserver
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // A VAT invoice paid by one KP; the ids of both.
    std::pair<std::uint32_t, std::uint32_t> SavePaidInvoice(const std::string& number)
    {
        // The receipt is added to the invoice and saved together with it; its id is known only
        // after that, hence the second load. On failure the helper reports it and returns zeros
        // for the missing ids, since a fatal assertion cannot be used in a function that returns a
        // value.
        TRegularInvoice invoice;
        auto* receipt = dynamic_cast<TPaymentReceipt*>(invoice.GetPaymentReceipts()->AddNew());
        if (receipt == nullptr) {
            ADD_FAILURE() << "no receipt made";
            return {};
        }
        receipt->Header<"document_type">().SetValue(11u);
        receipt->Header<"serial_no">().SetValue("KP/" + number);
        receipt->SetInserted(true);
        const std::uint32_t id = SaveInvoice(invoice, number, false);
        TRegularInvoice saved;
        saved.SetId(id);
        ConnectionTest::Seed().Load(saved);
        if (saved.GetPaymentReceipts()->GetItemCount() != 1) {
            ADD_FAILURE() << "the receipt was not saved";
            return {id, 0};
        }
        return {id, saved.GetPaymentReceipts()->GetItem(0)->GetId()};
    }

    // The receipt's invoice link; none when the receipt is gone.
    std::optional<std::uint32_t> ReceiptInvoice(std::uint32_t id)
    {
        // Three outcomes are told apart: the invoice's id while linked, 0 when the receipt stands
        // alone, none when the load throws because the record is gone.
        TPaymentReceipt receipt;
        receipt.SetId(id);
        try {
            ConnectionTest::Seed().Load(receipt);
        } catch (...) {
            return std::nullopt;
        }
        return receipt.Prop<"payment_receipt_invoice">().GetValue();
    }

    // The requests sent since the last call: "8" for a delete, the extended action's number else.
    std::vector<std::string> SentDeletes()
    {
        // The recorder holds other requests too; only the delete actions are picked out, in the
        // order they were sent. The raw field texts are compared, and "51" counts only together
        // with "12" or "69".
        std::vector<std::string> sent;
        for (const Datacore::TRequest& request : server.recorder.requests) {
            const std::string action = TLoggedInKvServer::Field(request, "action");
            const std::string extended = TLoggedInKvServer::Field(request, "exaction");
            if (action == "8") {
                sent.push_back(action);
            } else if (action == "51" && (extended == "12" || extended == "69")) {
                sent.push_back(extended);
            }
        }
        // Emptied here, so the next call reports only what came after this one.
        server.recorder.requests.clear();
        return sent;
    }

    TInvoicesListWnd* OpenVatList()
    {
        // Documents must be saved before this call, or the counts the tests check right after it
        // would miss them.
        TInvoicesListWnd* list = OpenList();
        list->SetViewKind(1);
        return list;
    }
};

TEST_F(InvoiceOperationsOverKvserver, DeleteKeepsThePaymentDocumentsOrTakesThemAlong)
{
    const auto [kept, keptReceipt] = SavePaidInvoice("FV/1/2026");
    const auto [taken, takenReceipt] = SavePaidInvoice("FV/2/2026");
    // The link is checked before any delete, or the later 0 and none would prove nothing.
    ASSERT_EQ(ReceiptInvoice(keptReceipt), kept);
    TInvoicesListWnd* list = OpenVatList();
    ASSERT_EQ(list->Frame().GetRecordCount(), 2);

    list->Frame().SelectByKey(kept);
    ASSERT_TRUE(list->ActionDelete->isEnabled());
    server.recorder.requests.clear();
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    list->ActionDelete->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(SentDeletes(), std::vector<std::string>{"69"}) << "detach and delete in one request";
    EXPECT_EQ(ReceiptInvoice(keptReceipt), 0u) << "the KP stays as a document of its own";
    ASSERT_EQ(list->Frame().GetRecordCount(), 1);

    list->Frame().SelectByKey(taken);
    ASSERT_TRUE(list->ADeleteWithSlips->isEnabled());
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    list->ADeleteWithSlips->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The previous SentDeletes call emptied the recorder, so this holds the second command's
    // requests alone. The plain delete takes the receipt with it, and loading the receipt then
    // fails, which reads as none, not as 0.
    EXPECT_EQ(SentDeletes(), std::vector<std::string>{"8"});
    EXPECT_EQ(ReceiptInvoice(takenReceipt), std::nullopt);
    EXPECT_EQ(list->Frame().GetRecordCount(), 0);
}

TEST_F(InvoiceOperationsOverKvserver, SeveralInvoicesGoInOneBatchPostWithOneSessionAndOneReply)
{
    std::vector<std::uint32_t> saved;
    for (const char* number : {"FV/5/2026", "FV/6/2026", "FV/7/2026"})
        saved.push_back(SaveInvoice(number, false));
    TInvoicesListWnd* list = OpenVatList();
    ASSERT_EQ(list->Frame().GetRecordCount(), 3);
    list->Frame().SelectAll();
    server.recorder.batches.clear();
    std::vector<TestSupport::TLocalHttpServer::TPost> posts;
    std::vector<std::string> replies;
    {
        // The relay lives only in this block. Posts and replies are copied out before it ends,
        // because the relay and its records go with it, and the later checks then reach the server
        // directly.
        TRelayedConnection relayed(server.connection.Client());
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        // Here the delete comes from the Delete key and not from an action's trigger, so the list
        // is given the focus first.
        list->Frame().List().setFocus();
        QTest::keyClick(&list->Frame().List(), Qt::Key_Delete);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        posts = relayed.Relay().Posts();
        replies = relayed.Relay().Replies();
    }
    EXPECT_EQ(server.recorder.batches, std::vector<std::size_t>{3});
    EXPECT_EQ(list->Frame().GetRecordCount(), 0);
    for (const std::uint32_t id : saved)
        EXPECT_FALSE(Clientcommons::TObjectStore(server.recorder).Exists(TRegularInvoice::TypeId, id)) << id;

    // One post carries the deletes (the list's query follows it): each of the three detaches and
    // deletes, the second and third named "1_" and "2_", and one session id closes the post.
    ASSERT_EQ(replies.size(), posts.size());
    // Only a post with at least two requests has a field prefixed "1_", so this name tells the
    // batch from the list's query.
    const auto batch = [](const TestSupport::TLocalHttpServer::TPost& post) {
        return post.Body.find("1_action=") != std::string::npos;
    };
    ASSERT_EQ(std::ranges::count_if(posts, batch), 1);
    const std::size_t at = static_cast<std::size_t>(std::ranges::find_if(posts, batch) - posts.begin());
    std::vector<std::pair<std::string, std::string>> fields = FormFields(posts[at].Body);
    std::erase_if(fields, [](const auto& field) { return field.first == "clientlang"; });
    std::vector<std::string> names;
    std::vector<std::string> ids;
    for (const auto& [name, value] : fields) {
        names.push_back(name);
        // The suffix matches id, 1_id and 2_id, but also sessionid, which is therefore excluded by
        // name.
        if (name.ends_with("id") && name != "sessionid")
            ids.push_back(value);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"action", "exaction", "objecttype", "id", "1_action",
                                               "1_exaction", "1_objecttype", "1_id", "2_action", "2_exaction",
                                               "2_objecttype", "2_id", "sessionid"}));
    // Calling back on an empty vector is undefined, so this must stop the test first.
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(fields.back().second, server.connection.Client().SessionId());
    std::vector<std::string> savedIds;
    for (const std::uint32_t id : saved)
        savedIds.push_back(std::to_string(id));
    // The batch follows the order of the selection, which need not be that of saving, so both
    // lists are sorted. Sorting as text is enough, since both sides are sorted the same way.
    std::ranges::sort(ids);
    std::ranges::sort(savedIds);
    EXPECT_EQ(ids, savedIds);
    EXPECT_EQ(ReplyLines(replies[at]), std::vector<std::string>{"OK"}) << "one reply for the batch";
}

TEST_F(InvoiceOperationsOverKvserver, AnInvoiceAnotherSessionEditsEndsTheBatchThere)
{
    for (const char* number : {"FV/5/2026", "FV/6/2026", "FV/7/2026"})
        SaveInvoice(number, false);
    TInvoicesListWnd* list = OpenVatList();
    ASSERT_EQ(list->Frame().GetRecordCount(), 3);
    list->Frame().SelectAll();
    // In the order the batch sends them.
    const std::vector<TListedDocument> documents =
        ListedDocuments(list->Frame().SelectedRecords(), list->ObjectTypeId);
    ASSERT_EQ(documents.size(), 3u);
    ClientTest::TOtherSession other(server.FServer.Port());
    ASSERT_TRUE(other.Ready());
    // The middle document is held by the other session, which leaves one before it and one after
    // it in the batch. The session object stays alive to the end of the test, so the hold lasts
    // through the delete.
    other.Edit<TRegularInvoice>(documents[1].id);

    server.recorder.batches.clear();
    QString refusal;
    // Two boxes come up in turn: the question, answered Yes, and then the refusal, whose text is
    // kept.
    GuiTest::AnswerModals(
        {GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    list->ADeleteWithSlips->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // All three requests went out in one batch; the stop comes from the server's side, not from a
    // shorter batch.
    EXPECT_EQ(server.recorder.batches, std::vector<std::size_t>{3});
    EXPECT_TRUE(refusal.contains(QStringLiteral("Obiekt jest już w użyciu."))) << refusal.toStdString();
    // The one before is deleted; the refused one and the one after it stay, and the list says so.
    Clientcommons::TObjectStore store(server.recorder);
    EXPECT_FALSE(store.Exists(TRegularInvoice::TypeId, documents[0].id));
    EXPECT_TRUE(store.Exists(TRegularInvoice::TypeId, documents[1].id));
    EXPECT_TRUE(store.Exists(TRegularInvoice::TypeId, documents[2].id));
    EXPECT_EQ(list->Frame().GetRecordCount(), 2);
}

TEST_F(InvoiceOperationsOverKvserver, DeclinedDeleteSendsNothing)
{
    const auto [id, receipt] = SavePaidInvoice("FV/3/2026");
    TInvoicesListWnd* list = OpenVatList();
    list->Frame().SelectByKey(id);
    server.recorder.requests.clear();
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
    list->ADeleteWithSlips->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(SentDeletes().empty());
    EXPECT_EQ(ReceiptInvoice(receipt), id);
}

TEST_F(InvoiceOperationsOverKvserver, CloneAndDuplicateAppearSelectedInTheList)
{
    const std::uint32_t source = SaveInvoice("FV/4/2026", false);
    TInvoicesListWnd* list = OpenList();
    TSavingEditor editor;
    // The hook runs the real clone code with the saving editor in place of a window. It captures
    // the local editor by reference, so a number set later in the test reaches the next clone.
    list->CloneDocument = [this, &editor](const TListedDocument& document, Gxdataspace::TDocumentType& kind,
                                          const Clientcommons::TCloneChoice& choice) {
        return Clientcommons::CloneInvoice(
            document.typeId, document.id, kind, choice,
            {settings, editor, ConnectionTest::Seed().Store(), {}, nullptr, 0});
    };
    list->SetViewKind(1);
    list->Frame().SelectNone();
    EXPECT_FALSE(list->ADuplicate->isEnabled()) << "nothing selected";
    list->Frame().SelectByKey(source);
    ASSERT_TRUE(list->ADuplicate->isEnabled());
    list->ADuplicate->trigger();
    ASSERT_EQ(list->Frame().GetRecordCount(), 2);
    const std::vector<std::int64_t> selected = list->Frame().SelectedKeys();
    ASSERT_EQ(selected.size(), 1u);
    ASSERT_NE(selected[0], source);
    TRegularInvoice duplicate;
    duplicate.SetId(static_cast<std::uint32_t>(selected[0]));
    ConnectionTest::Seed().Load(duplicate);
    // The editor's number is still empty here, so this one can only have come from the source.
    EXPECT_EQ(duplicate.Header<"serial_no">().GetValue(), "FV/4/2026");
    EXPECT_TRUE(duplicate.Header<"duplicate">().GetValue());

    // A clone has no number until its window gives it one.
    list->Frame().SelectByKey(source);
    // The duplicate had taken over the selection, so the source is selected again above. The
    // number is set only now, and EditModal puts it into the clone, which comes without one.
    editor.number = "FV/5/2026";
    list->AClone->trigger();
    ASSERT_EQ(list->Frame().GetRecordCount(), 3);
    ASSERT_EQ(list->Frame().SelectedKeys().size(), 1u);
    TRegularInvoice clone;
    clone.SetId(static_cast<std::uint32_t>(list->Frame().SelectedKeys()[0]));
    ConnectionTest::Seed().Load(clone);
    EXPECT_FALSE(clone.Header<"duplicate">().GetValue());
}

TEST_F(InvoiceOperationsOverKvserver, CloneWithSlipsIsRefusedWithoutAutomaticNumbering)
{
    const auto [id, receipt] = SavePaidInvoice("FV/6/2026");
    TInvoicesListWnd* list = OpenList();
    // One entry per call of the hook, with the choice it was given; empty means the refusal came
    // before anything was cloned.
    std::vector<bool> asked;
    list->CloneDocument = [&asked](const TListedDocument&, Gxdataspace::TDocumentType&,
                                   const Clientcommons::TCloneChoice& choice) {
        asked.push_back(choice.withPaymentDocuments);
        return 0u;
    };
    list->SetViewKind(1);
    list->Frame().SelectByKey(id);
    ASSERT_TRUE(list->ACloneWithSlips->isEnabled());
    QString shown;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, shown)});
    list->ACloneWithSlips->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(shown.contains(QStringLiteral("automatyczne numerowanie"))) << shown.toStdString();
    EXPECT_TRUE(asked.empty());

    // The same list is used on: the changed setting must take effect at the next command, without
    // reopening the window. No answer is queued, as no refusal is expected.
    settings.SeqNoMode = 2;
    list->ACloneWithSlips->trigger();
    EXPECT_EQ(asked, std::vector<bool>{true});
    list->SetViewKind(4);
    EXPECT_FALSE(list->ACloneWithSlips->isEnabled()) << "no correcting note is cloned with slips";
}

TEST_F(InvoiceOperationsOverKvserver, TypedFiltersKeepTheMatchingRows)
{
    const auto saveWith = [this](const char* number, std::initializer_list<const char*> products) {
        Gxdataspace::TRegularInvoice invoice;
        for (const char* name : products) {
            auto* row = static_cast<Gxdataspace::TRegInvoiceRecordBase*>(invoice.GetRecords()->AddNew());
            row->SetInserted(true);
            row->GetProduct()->Prop<"name">().SetValue(name);
            row->SetQuantity(1);
        }
        return SaveInvoice(invoice, number, false);
    };
    // Three rows but two products: "Wkręt 4x40" and "wkręt 4x40" differ only in case.
    saveWith("FV/7/2026", {"Wkręt 4x40", "Śruba M8"});
    saveWith("FV/8/2026", {"wkręt 4x40"});
    TInvoicesListWnd* list = OpenVatList();
    ASSERT_EQ(list->Frame().GetRecordCount(), 2);
    Listcontrols::TListFilterWnd& customer = *list->ValueFilter("CustomerFilter");
    Listcontrols::TListFilterWnd& vatNumber = *list->ValueFilter("VatNumberFilter");
    Listcontrols::TListFilterWnd& products = *list->ValueFilter("ProductsFilter");
    // The products filter offers each product once, whatever its letter case.
    QStringList choices;
    for (int i = 0; i < products.Combo()->count(); ++i) {
        // Lowered, because the test does not settle which spelling is offered. The order does
        // matter: "śruba" must come before "wkręt", which is neither the order of the rows nor
        // that of the character codes, where "ś" follows "w".
        choices.push_back(products.Combo()->itemText(i).toLower());
    }
    EXPECT_EQ(choices, (QStringList{QStringLiteral("śruba m8"), QStringLiteral("wkręt 4x40")}));
    for (Listcontrols::TListFilterWnd* filter :
         {&customer, &vatNumber, list->ValueFilter("PeselFilter"), &products}) {
        EXPECT_TRUE(filter->IsTextEntry());
    }
    EXPECT_TRUE(customer.parentWidget()->isEnabled());
    // The VAT ID is typed as printed: only its letters and digits are compared.
    QTest::mouseClick(vatNumber.CheckButton(), Qt::LeftButton);
    // The click switches the filter on; the text typed below narrows the list only while it is
    // active.
    ASSERT_TRUE(vatNumber.IsActive());
    vatNumber.Combo()->setFocus();
    QTest::keyClicks(vatNumber.Combo(), QStringLiteral("PL 123-45"));
    EXPECT_EQ(vatNumber.GetValue(0), QStringLiteral("PL12345"));
    EXPECT_EQ(list->Frame().GetRecordCount(), 0) << "no invoice has that buyer";
    // Unchecking the filter, not clearing its text, is what brings both rows back.
    QTest::mouseClick(vatNumber.CheckButton(), Qt::LeftButton);
    EXPECT_EQ(list->Frame().GetRecordCount(), 2);
    QWidget& shot = *list->parentWidget();
    shot.resize(1180, 420);
    EXPECT_TRUE(GuiTest::SaveScreenshots(shot, QStringLiteral("InvoicesListFilters")));
}

} // namespace
