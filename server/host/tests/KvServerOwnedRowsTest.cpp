// A document's rows are written with the document through the kvserver program too: each part of
// an invoice (accepted by KSeF or not), of a WZ and of an order, written on its own by an editor
// without administration or by the administrator, is refused naming the document, and the document
// loads back as it was; a dictionary product stays writable. A duplicate that differs from its
// original is refused as well.
#include "server/framework/sessions/PasswordHash.h"
#include "server/host/tests/KvDatabaseRows.h"
#include "server/host/tests/KvServerClient.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "testsupport/business/GxObjectRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;
using Gxdataspace::TRegInvoiceRecordBase;
using Gxdataspace::TRegularInvoice;
using GxObjectTest::Failure;
using GxObjectTest::ReadReply;

// Runs one kvserver process for the whole suite and sends it writes over HTTP as two logged-in
// users, an editor and the administrator. Each test stores a document through the server itself,
// then sends one object of it, or a new row for it, as a separate request. The reply is compared
// with the exact failure expected, and the stored state is read again to show that the refused
// write left nothing behind. Sessions, the server and the running document number are static, so
// the tests share one database that keeps growing, and none of them may assume it is empty.
constexpr const char* AdministratorPassword = "adminPass1";

// Builds the complete expected reply for code 115. The argument is the caption and the serial
// number already joined, so the first invoice stored gives "VAT invoice FV/1/2026". Tests compare
// the whole reply, which makes the wording and the document named part of what is checked.
std::vector<std::string> Owned(const std::string& document)
{
    return Failure(115, "The record belongs to the document \"" + document +
                            "\" and is saved only with that document.");
}

// An empty reply counts as not served, so a request that brought back no lines cannot pass for a
// success.
bool IsServed(const std::vector<std::string>& reply)
{
    return !reply.empty() && reply[0] != "FAIL";
}

// Needs an invoice with at least one row. The cast is to a reference, so a row of another class
// throws std::bad_cast instead of yielding null.
TRegInvoiceRecordBase& FirstRow(TRegularInvoice& invoice)
{
    return dynamic_cast<TRegInvoiceRecordBase&>(*invoice.GetRecords()->GetItem(0));
}

// The rows of a WZ or an order.
TBasicObjectList& RowsOf(TBasicDataObject& document)
{
    // The pointer cast only asks whether this is a WZ and gives null for anything else. The
    // reference cast below then insists on an order and throws for any third kind of document.
    if (auto* note = dynamic_cast<Gxdataspace::TGoodsDispatchedNote*>(&document)) {
        return *note->GetNoteRecords();
    }
    return *dynamic_cast<Gxdataspace::TOrder&>(document).GetItems();
}

// The order of the values matters: they index the Actions table in Write and the Writes names in
// the first test, so a new or moved value must be matched in both.
enum class TWrite { Insert, Update, Delete };

class KvServerOwnedRows : public testing::Test
{
protected:
    // Runs once, before the first test. The steps depend on each other: the data model is
    // registered before objects are created, the server must be up before its database is changed,
    // and the editor's row must exist before the editor logs in.
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        // The program is looked up beside the running test binary, through the /proc link, so the
        // working directory does not matter.
        FServer = new KvServerTest::TKvServerRunner(
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kvserver", "owned-rows",
            std::string("[ADMINISTRATOR]\nInitialPassword=") + AdministratorPassword + "\n");
        // Leaves both sessions empty when the server has no port. The failure is reported from
        // SetUp, for each test, rather than here.
        if (FServer->Port() == 0) {
            return;
        }
        // Must come before the administrator's login: in a new database the first password has
        // expired, and a session opened with it is refused everything except the password change.
        ServerTest::RunSql(Database(), TestSupport::PastFirstPasswordChangeSql);
        // Sales department, modification rights, no administration.
        ServerTest::RunSql(Database(), "INSERT INTO tb_users (login, password, name, privileges, signature, "
                                       "active, departments, actions) VALUES ('editor', '" +
                                           Velmoserver::HashPassword("editorPass1", 1000) +
                                           "', 'Editor', 2, 'EDT', 1, 63, 2)");
        // Each user logs in once and the session is reused by all tests. A further login of the
        // administrator would end this session and break the tests that follow.
        FAdministrator =
            KvServerTest::SessionOf(KvServerTest::LogIn(FServer->Port(), "admin", AdministratorPassword));
        FEditor = KvServerTest::SessionOf(KvServerTest::LogIn(FServer->Port(), "editor", "editorPass1"));
    }

    static void TearDownTestSuite()
    {
        delete FServer;
        FServer = nullptr;
    }

    // Fatal assertions here keep a test body from running without a server or with an empty
    // session id, where every refusal would fail for the wrong reason.
    void SetUp() override
    {
        ASSERT_NE(FServer->Port(), 0) << "kvserver did not start";
        ASSERT_FALSE(FAdministrator.empty());
        ASSERT_FALSE(FEditor.empty());
    }

    static std::filesystem::path Database() { return FServer->Folder() / "kv.dat"; }

    // The client version is appended here, so callers pass only the action and its own fields.
    static std::vector<std::string> Request(const std::string& form)
    {
        return ServerTest::CheckedReply(ServerTest::BodyLines(
            KvServerTest::Ask(FServer->Port(), form + KvServerTest::ClientVersion).Body));
    }

    // Sends one object on its own under the given session. An insert or update carries the
    // object's whole XML, while a delete carries only its type and id, so changes made in memory
    // to a part have no effect on its delete request.
    static std::vector<std::string> Write(TWrite write, const TBasicDataObject& object,
                                          const std::string& session)
    {
        static constexpr int Actions[] = {Protocol::ActionInsertObject, Protocol::ActionUpdateObject,
                                          Protocol::ActionDeleteObjects};
        const std::string form = TestSupport::ActionForm(Actions[static_cast<int>(write)]) +
                                 "&sessionid=" + session +
                                 "&objecttype=" + std::to_string(object.GetTypeId());
        return Request(form + (write == TWrite::Delete ? "&id=" + std::to_string(object.GetId())
                                                       : "&objectxml=" + GxObjectTest::XmlField(object)));
    }

    // The stored document as the server loads it, up to its meta block.
    static std::vector<std::string> Loaded(const TBasicDataObject& document)
    {
        std::vector<std::string> lines =
            Request(TestSupport::ActionForm(Protocol::ActionLoadObject) + "&sessionid=" + FAdministrator +
                    "&objecttype=" + std::to_string(document.GetTypeId()) +
                    "&id=" + std::to_string(document.GetId()) + "&mode=0");
        // Without a "<meta>" line the search returns the end and nothing is erased, so a failure
        // reply stays whole and shows up in the comparison.
        lines.erase(std::ranges::find(lines, "<meta>"), lines.end());
        return lines;
    }

    // Stores a one-row invoice through the server, sets its KSeF status directly in the database,
    // then loads it into a new object. The reload matters: the object first sent does not know the
    // status written by SQL, and the returned one must match the stored state.
    static std::unique_ptr<TRegularInvoice> StoredInvoice(std::uint32_t ksefStatus)
    {
        auto invoice = std::make_unique<TRegularInvoice>();
        // The counter is shared by all kinds of documents and raised before use, so numbers never
        // repeat within the suite: FV/1/2026 may be followed by WZ/2 and then ZAM/3.
        invoice->Header<"serial_no">().SetValue("FV/" + std::to_string(++FCount) + "/2026");
        invoice->Header<"document_type">().SetValue(1);
        invoice->GetPurchaser()->Prop<"name">().SetValue("Zakład Szklarski „Wąż”");
        invoice->GetPurchaser()->Prop<"nip">().SetValue("5265877635");
        auto& row = dynamic_cast<TRegInvoiceRecordBase&>(*invoice->GetRecords()->AddNew());
        // Marks the row as new, so that it goes in with the invoice's own insert.
        row.SetInserted(true);
        row.GetProduct()->Prop<"name">().SetValue("Kawa ziarnista");
        row.SetQuantity(2.0);
        // Reading the reply back into the invoice gives it the ids assigned by the server. The
        // UPDATE below and the reload both rely on them.
        EXPECT_TRUE(ReadReply(Write(TWrite::Insert, *invoice, FAdministrator), *invoice));
        ServerTest::RunSql(Database(),
                           "UPDATE tb_basicinvoicedata SET ksef_status = " + std::to_string(ksefStatus) +
                               " WHERE id = " + std::to_string(invoice->GetBasicInvoiceData()->GetId()));
        auto loaded = std::make_unique<TRegularInvoice>();
        loaded->SetId(invoice->GetId());
        EXPECT_TRUE(ReadReply(Loaded(*invoice), *loaded));
        return loaded;
    }

    // A stored WZ or order of one row.
    template <typename TDocument> static std::unique_ptr<TDocument> StoredWithRow(const char* prefix)
    {
        auto document = std::make_unique<TDocument>();
        document->template Header<"serial_no">().SetValue(std::string(prefix) + "/" +
                                                          std::to_string(++FCount));
        document->template Header<"document_type">().SetValue(TDocument::Kind);
        RowsOf(*document).AddNew()->SetInserted(true);
        EXPECT_TRUE(ReadReply(Write(TWrite::Insert, *document, FAdministrator), *document));
        return document;
    }

    // A new member of the list, linked to its owner as the owner's save would link it.
    static std::unique_ptr<TBasicDataObject> NewMember(const TBasicObjectList& list)
    {
        std::unique_ptr<TBasicDataObject> member = Datacore::CreateDataObject(list.GetTypeId(), false);
        member->FindProperty(list.GetLinkColumn())->SetAsString(std::to_string(list.GetOwner()->GetId()));
        // Zero means that the list's rows carry no owner type. Other lists need it beside the id,
        // since the id alone does not say which kind of object owns the row.
        if (list.GetParentTypeColumn() != 0) {
            member->FindProperty(list.GetParentTypeColumn())
                ->SetAsString(std::to_string(list.GetOwner()->GetTypeId()));
        }
        return member;
    }

    // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite, so no test
    // may delete or replace it.
    static inline KvServerTest::TKvServerRunner* FServer = nullptr;
    static inline std::string FAdministrator;
    static inline std::string FEditor;
    static inline int FCount = 0;
};

// Crosses each part with its writes and both senders. The invoice table holds 15 writes (seven
// parts updated and deleted, one row inserted), which gives 30 refusals per KSeF status and 60 in
// all; the WZ and the order add six each.
TEST_F(KvServerOwnedRows, EachPartOfADocumentIsWrittenOnlyWithIt)
{
    // The part of the stored document, changed as the sender would change it.
    using TPart = std::function<TBasicDataObject&(TBasicDataObject&)>;
    // The type is the one expected of the object actually sent. For an insert that is the new
    // row's type, although the part function then returns the list the row would join.
    struct TPartCase
    {
        const char* name;
        std::uint16_t type;
        TPart part;
        std::vector<TWrite> writes;
    };
    const auto invoice = [](TBasicDataObject& document) -> TRegularInvoice& {
        return dynamic_cast<TRegularInvoice&>(document);
    };
    const TPartCase invoiceParts[] = {
        {"the recipient",
         16,
         [&](TBasicDataObject& d) -> TBasicDataObject& {
             invoice(d).GetPurchaser()->Prop<"nip">().SetValue("7010002137");
             return *invoice(d).GetPurchaser();
         },
         {TWrite::Update, TWrite::Delete}},
        {"the issuer",
         16,
         [&](TBasicDataObject& d) -> TBasicDataObject& {
             invoice(d).GetSeller()->Prop<"name">().SetValue("Hurtownia Żuraw");
             return *invoice(d).GetSeller();
         },
         {TWrite::Update, TWrite::Delete}},
        {"a row's product copy",
         17,
         [&](TBasicDataObject& d) -> TBasicDataObject& {
             FirstRow(invoice(d)).GetProduct()->Prop<"name">().SetValue("Towar");
             return *FirstRow(invoice(d)).GetProduct();
         },
         {TWrite::Update, TWrite::Delete}},
        {"an item row",
         27,
         [&](TBasicDataObject& d) -> TBasicDataObject& {
             FirstRow(invoice(d)).SetQuantity(777.0);
             return FirstRow(invoice(d));
         },
         {TWrite::Update, TWrite::Delete}},
        {"a row's quantity",
         30,
         [&](TBasicDataObject& d) -> TBasicDataObject& {
             FirstRow(invoice(d)).SetQuantity(777.0);
             return *FirstRow(invoice(d)).GetSubObject(1);
         },
         {TWrite::Update, TWrite::Delete}},
        {"the header",
         20,
         [&](TBasicDataObject& d) -> TBasicDataObject& {
             invoice(d).Header<"serial_no">().SetValue("FV/INNY/2026");
             return *invoice(d).GetBasicDocumentData();
         },
         {TWrite::Update, TWrite::Delete}},
        {"the invoice data",
         22,
         [&](TBasicDataObject& d) -> TBasicDataObject& {
             // For an invoice stored with status 4 this would clear the status; for one stored
             // with 0 the value sent equals the stored one. Both are refused alike, so the refusal
             // does not hang on the value having changed.
             invoice(d).InvoiceData<"ksef_status">().SetValue(0u);
             return *invoice(d).GetBasicInvoiceData();
         },
         {TWrite::Update, TWrite::Delete}},
        {"an item row into the invoice",
         27,
         [&](TBasicDataObject& d) -> TBasicDataObject& { return *invoice(d).GetRecords(); },
         {TWrite::Insert}},
    };
    // Runs one table entry against a new document for every write and sender, so no attempt can be
    // influenced by the one before it. Taking the store as a function is what allows a fresh
    // document each time.
    const auto check = [&](const std::function<std::unique_ptr<TBasicDataObject>()>& store,
                           const TPartCase& c, const std::string& documentName) {
        for (const TWrite write : c.writes) {
            for (const std::string& session : {FEditor, FAdministrator}) {
                static constexpr const char* Writes[] = {"insert", "update", "delete"};
                SCOPED_TRACE(documentName + ", " + c.name + ", " + Writes[static_cast<int>(write)] +
                             (session == FEditor ? ", editor" : ", administrator"));
                const std::unique_ptr<TBasicDataObject> document = store();
                // Read before the part function runs, because the header case overwrites the
                // serial number in memory with FV/INNY/2026. The refusal has to name the number
                // that is stored, not the one sent.
                const std::string name =
                    dynamic_cast<Gxdataspace::TBasicDocument&>(*document).Header<"serial_no">().GetValue();
                const std::vector<std::string> before = Loaded(*document);
                TBasicDataObject& part = c.part(*document);
                // Null for an update or delete, where the part inside the document is sent. Both
                // the member and the document stay alive until the last comparison, since the
                // object sent refers into one of them.
                const std::unique_ptr<TBasicDataObject> member =
                    write == TWrite::Insert ? NewMember(dynamic_cast<TBasicObjectList&>(part)) : nullptr;
                TBasicDataObject& sent = member != nullptr ? *member : part;
                // Guards the table itself: without it a part function returning the wrong object
                // could still be refused and pass. Being inside a lambda, a failure leaves only
                // this call of check, and the test goes on with the next entry.
                ASSERT_EQ(sent.GetTypeId(), c.type);
                EXPECT_EQ(Write(write, sent, session), Owned(documentName + name));
                EXPECT_EQ(Loaded(*document), before) << "a refusal stores nothing";
            }
        }
    };
    // The same expected reply for both statuses shows that ownership alone decides, whether or not
    // KSeF has accepted the invoice.
    for (const std::uint32_t status : {4u, 0u}) {
        for (const TPartCase& c : invoiceParts) {
            check([&] { return StoredInvoice(status); }, c, "VAT invoice ");
        }
    }
    struct TOtherDocument
    {
        const char* caption;
        std::function<std::unique_ptr<TBasicDataObject>()> store;
        std::uint16_t rowType;
    };
    // An order's kind has no caption of its own: the refusal names its number.
    const TOtherDocument others[] = {
        {"GDN ", [] { return StoredWithRow<Gxdataspace::TGoodsDispatchedNote>("WZ"); },
         Gxdataspace::TGoodsDispatchedNoteRecord::TypeId},
        {"", [] { return StoredWithRow<Gxdataspace::TOrder>("ZAM"); }, Gxdataspace::TOrderItem::TypeId},
    };
    for (const TOtherDocument& other : others) {
        check(other.store,
              {"a row",
               other.rowType,
               [](TBasicDataObject& d) -> TBasicDataObject& {
                   auto& row = dynamic_cast<TRegInvoiceRecordBase&>(*RowsOf(d).GetItem(0));
                   row.SetQuantity(777.0);
                   return row;
               },
               {TWrite::Update, TWrite::Delete}},
              other.caption);
        check(other.store,
              {"a row into it",
               other.rowType,
               [](TBasicDataObject& d) -> TBasicDataObject& { return RowsOf(d); },
               {TWrite::Insert}},
              other.caption);
    }
}

// Ids are AUTOINCREMENT, so the next one is known: a row planted for an owner not yet stored would
// join the next document stored under that id. Refused for either sender, and nothing stored.
TEST_F(KvServerOwnedRows, ARowForAnOwnerNotYetStoredIsRefused)
{
    const auto invoice = [](TBasicDataObject& document) -> TRegularInvoice& {
        return dynamic_cast<TRegularInvoice&>(document);
    };
    struct TPlantCase
    {
        const char* name;
        std::function<std::unique_ptr<TBasicDataObject>()> store;
        // The list of the stored document's kind that the row joins.
        std::function<TBasicObjectList&(TBasicDataObject&)> list;
        // What the row carries besides its link.
        std::function<void(TBasicDataObject&)> fill;
    };
    // For rows whose link alone is enough to provoke the refusal.
    const auto nothing = [](TBasicDataObject&) {};
    const TPlantCase cases[] = {
        {"a KP of an invoice", [] { return StoredInvoice(0); },
         [&](TBasicDataObject& d) -> TBasicObjectList& { return *invoice(d).GetPaymentReceipts(); },
         [](TBasicDataObject& row) {
             auto& slip = dynamic_cast<Gxdataspace::TPaymentReceipt&>(row);
             slip.Header<"document_type">().SetValue(11);
             slip.Header<"serial_no">().SetValue("KP/" + std::to_string(++FCount) + "/2026");
         }},
        {"a payment of an invoice", [] { return StoredInvoice(0); },
         [&](TBasicDataObject& d) -> TBasicObjectList& { return *invoice(d).GetPayments(); },
         [](TBasicDataObject& row) {
             row.FindProperty(Gxdataspace::TPayment::ColumnId<"amount">())->SetAsString("999.00");
         }},
        {"an item row of an invoice", [] { return StoredInvoice(0); },
         [&](TBasicDataObject& d) -> TBasicObjectList& { return *invoice(d).GetRecords(); }, nothing},
        {"a row of a WZ", [] { return StoredWithRow<Gxdataspace::TGoodsDispatchedNote>("WZ"); },
         [](TBasicDataObject& d) -> TBasicObjectList& { return RowsOf(d); }, nothing},
        {"an item of an order", [] { return StoredWithRow<Gxdataspace::TOrder>("ZAM"); },
         [](TBasicDataObject& d) -> TBasicObjectList& { return RowsOf(d); }, nothing},
    };
    for (const TPlantCase& c : cases) {
        for (const std::string& session : {FEditor, FAdministrator}) {
            SCOPED_TRACE(std::string(c.name) + (session == FEditor ? ", editor" : ", administrator"));
            const std::unique_ptr<TBasicDataObject> document = c.store();
            const TBasicObjectList& list = c.list(*document);
            const std::unique_ptr<TBasicDataObject> row = NewMember(list);
            // Replaces the link set by NewMember with the id after the owner's. The owner has just
            // been stored, so with an id of 7 the row names 8, the id the next one would receive.
            row->FindProperty(list.GetLinkColumn())
                ->SetAsString(std::to_string(list.GetOwner()->GetId() + 1));
            c.fill(*row);
            // Taken after the document is stored and compared over the database's rows. Loading a
            // document would not do here, since the owner named by the row does not exist and a
            // stray row would go unseen.
            const std::vector<std::string> before = KvServerTest::DatabaseRows(Database());
            EXPECT_EQ(Write(TWrite::Insert, *row, session),
                      Failure(118,
                              "The record names an owner that is not stored: a record joins only an owner "
                              "already stored."));
            EXPECT_EQ(KvServerTest::DatabaseRows(Database()), before) << "a refusal stores nothing";
        }
    }
}

// Rows no document holds are the dictionaries' own: written on their own by either sender.
TEST_F(KvServerOwnedRows, ADictionaryProductStaysWritable)
{
    for (const std::string& session : {FEditor, FAdministrator}) {
        SCOPED_TRACE(session == FEditor ? "editor" : "administrator");
        Gxdataspace::TProduct product;
        product.Prop<"name">().SetValue("Chleb żytni");
        // The reply supplies the product's id, which the update, the load and the delete all need,
        // so a failure here ends the test.
        ASSERT_TRUE(ReadReply(Write(TWrite::Insert, product, session), product));
        product.Prop<"name">().SetValue("Chleb razowy");
        EXPECT_TRUE(IsServed(Write(TWrite::Update, product, session)));
        Gxdataspace::TProduct stored;
        ASSERT_TRUE(ReadReply(Loaded(product), stored));
        EXPECT_EQ(stored.Prop<"name">().GetValue(), "Chleb razowy");
        EXPECT_EQ(Write(TWrite::Delete, product, session), (std::vector<std::string>{"OK"}));
    }
}

// A duplicate carries its original's content: one with another buyer is refused, nothing stored.
TEST_F(KvServerOwnedRows, ADuplicateThatDiffersFromItsOriginalIsRefused)
{
    const std::unique_ptr<TRegularInvoice> original = StoredInvoice(0);
    const std::string number = original->Header<"serial_no">().GetValue();
    // Counts by serial number, which a duplicate shares with its original: 1 means only the
    // original is stored, 2 that a duplicate has joined it. The query runs anew at each call.
    const auto countOf = [&] {
        return ServerTest::QueryRows(
            Database(), "SELECT COUNT(*) FROM tb_basicdocumentdata WHERE serial_no = '" + number + "'");
    };
    TRegularInvoice duplicate;
    duplicate.MakeDuplicate(*original);
    // The only difference from the original, made after MakeDuplicate has copied the content.
    duplicate.GetPurchaser()->Prop<"name">().SetValue("Inny nabywca");
    EXPECT_EQ(Write(TWrite::Insert, duplicate, FEditor),
              Failure(116, "The duplicate differs from the document \"VAT invoice " + number +
                               "\" it duplicates: a duplicate carries the original's content, with only its "
                               "duplicate mark and date its own."));
    EXPECT_EQ(countOf(), std::vector<std::string>{"1"});
    // The control case: an unaltered duplicate from the same sender is accepted, so the refusal
    // above comes from the changed buyer and not from the editor's rights or from duplicates in
    // general.
    TRegularInvoice same;
    same.MakeDuplicate(*original);
    EXPECT_TRUE(IsServed(Write(TWrite::Insert, same, FEditor)));
    EXPECT_EQ(countOf(), std::vector<std::string>{"2"});
}

} // namespace
