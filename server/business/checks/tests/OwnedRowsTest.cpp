// A document's rows are written with the document, whoever sends them: every row of the stored
// trees of an invoice (accepted by KSeF or not), a WZ, an order and a correcting invoice, written on
// its own by insert, update or delete, is refused with nothing stored, but the payment documents an
// invoice lists, which have windows of their own; the dictionaries' customers and products stay
// writable. Over HTTP against a real database.
#include "testsupport/business/GxObjectRequests.h"

#include "server/catalog/tables/BusinessTypeTables.h"
#include "server/framework/sessions/PasswordHash.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace GxObjectTest;
using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;

// Heads the expected refusal together with the sentence Owned builds. The tests compare the whole
// reply, so a write refused for some other reason does not pass for one refused because of its
// owner.
constexpr int OwnsRow = 115;

// The document must be given as NameOf writes it, caption and number together. For a GDN numbered
// WZ/1 the quoted part is "GDN WZ/1".
std::vector<std::string> Owned(const std::string& document)
{
    return Failure(OwnsRow, "The record belongs to the document \"" + document +
                                "\" and is saved only with that document.");
}

// The document as the refusal names it: its kind's caption, as the lists show it, and number.
std::string NameOf(const TBasicDataObject& object)
{
    // The cast is to a reference, so an object that is no document throws std::bad_cast here.
    // Callers pass the document that owns a row, never the row itself.
    const auto& document = dynamic_cast<const Gxdataspace::TBasicDocument&>(object);
    // A kind outside this table gets no caption, and the document is then named by its number
    // alone. Kind 1 with number FV/4 gives "VAT invoice FV/4".
    const std::map<std::uint32_t, std::string> kinds = {
        {1, "VAT invoice "}, {5, "Correcting invoice "}, {11, "Payment receipt (incoming) "}, {18, "GDN "}};
    const auto kind = kinds.find(document.Header<"document_type">().GetValue());
    return (kind != kinds.end() ? kind->second : std::string()) + document.Header<"serial_no">().GetValue();
}

// The rows one of the dumps holds and the other not.
std::vector<std::string> Changed(const std::vector<std::string>& before,
                                 const std::vector<std::string>& after)
{
    // Both dumps must be sorted, which StoredRows sees to. An inserted or deleted row shows up
    // once and an updated one twice, with its old and its new text: "t|1|A" before and "t|1|B"
    // after give both lines.
    std::vector<std::string> changed;
    std::ranges::set_symmetric_difference(before, after, std::back_inserter(changed));
    return changed;
}

bool IsServed(const std::vector<std::string>& reply)
{
    // An empty reply counts as not served, and testing for it first keeps reply[0] from reading
    // past the end.
    return !reply.empty() && reply[0] != "FAIL";
}

// A row of a stored tree by the places of its sub-objects (a list's members are its sub-objects).
using TPath = std::vector<int>;

// Null when the tree has no such place.
TBasicDataObject* At(TBasicDataObject& root, const TPath& path)
{
    // The path {3, 0} leads to the sub-object at place 3 of the root and then to the first one
    // under it. An empty path gives the root itself.
    TBasicDataObject* object = &root;
    for (const int index : path) {
        // The path was collected on another load of the document, so a place may be gone by now.
        // The index is checked before it is used, and the caller reports the null.
        if (index >= object->GetSubObjectCount()) {
            return nullptr;
        }
        object = object->GetSubObject(index);
    }
    return object;
}

// The order matters: CaseName uses the value as an index into its table of texts.
enum class TWrite { Insert, Update, Delete };

// One write to try, described so that it can be repeated on any fresh load of the same kind of
// document. The path is free of a particular tree, but the document pointer leads into the sample
// tree the cases were collected from, so that tree must outlive them.
struct TRowCase
{
    // For an insert the path ends at the list that gets the new member, for an update or delete at
    // the row itself.
    TPath path;
    TWrite write;
    std::uint16_t type;
    // The nearest document above the row; none: the row is itself one that another lists.
    const TBasicDataObject* document;
};

// Walks the tree depth first. A list gives one insert, even when it is empty, and a sub-object
// that is no list gives an update and a delete. The path is one shared buffer, extended before a
// place is handled and shortened after it, so each case takes a copy. The root gets no case of its
// own.
void CollectCases(TBasicDataObject& object, TPath& path, const TBasicDataObject& document,
                  std::vector<TRowCase>& cases)
{
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject& sub = *object.GetSubObject(i);
        // A referential sub-object is passed over with all that lies under it, as ChangeAValue
        // does too.
        if (sub.IsReferential()) {
            continue;
        }
        path.push_back(i);
        if (sub.IsObjectList()) {
            // A throwaway member is made just to learn its class. The list may be empty, so a
            // stored member cannot be asked.
            const std::unique_ptr<TBasicDataObject> member =
                Datacore::CreateDataObject(sub.GetTypeId(), false);
            const bool ofDocuments =
                dynamic_cast<const Gxdataspace::TBasicDocument*>(member.get()) != nullptr;
            // A null document marks a write that must be served: a list of documents takes a new
            // one by its own save. For other lists the nearest document above is kept, to be named
            // in the refusal.
            cases.push_back({path, TWrite::Insert, sub.GetTypeId(), ofDocuments ? nullptr : &document});
        } else {
            const bool isDocument = dynamic_cast<const Gxdataspace::TBasicDocument*>(&sub) != nullptr;
            for (const TWrite write : {TWrite::Update, TWrite::Delete}) {
                cases.push_back({path, write, sub.GetTypeId(), isDocument ? nullptr : &document});
            }
            // Below a listed document the owner changes. A receipt in an invoice may be written by
            // itself, but the rows inside the receipt are refused in the receipt's name, not the
            // invoice's.
            CollectCases(sub, path, isDocument ? sub : document, cases);
        }
        // A list's members are reached through the list, and they belong to the same document as
        // the list does.
        if (sub.IsObjectList()) {
            CollectCases(sub, path, document, cases);
        }
        path.pop_back();
    }
}

// Changes one value the save writes: a text where the row has one, else a number; in a part when
// the row holds nothing but links.
bool ChangeAValue(TBasicDataObject& row)
{
    // The first pass tries to append "X", which a text column takes and a numeric one rejects or
    // reads back differently. The second pass then writes a digit, so the values are tried as
    // texts before any is tried as a number.
    for (const bool text : {true, false}) {
        for (int i = 0; i < row.GetPropertyCount(); ++i) {
            Datacore::TObjectProperty& property = *row.GetProperty(i);
            // Changing a link would point the row at another sub-object instead of altering a
            // value of its own.
            if (row.IsSubObjectLinkColumn(property.GetColumnId())) {
                continue;
            }
            const std::string old = property.AsString();
            // The digit 7 gives way to 8 when the value is 7 already, as writing the same value
            // would change nothing.
            const std::string changed = text ? old + "X" : (old == "7" ? "8" : "7");
            try {
                property.SetAsString(changed);
            } catch (const std::exception&) {
                continue;
            }
            // Reading the value back shows whether the property took it as given. If it was
            // converted to something else, the old value is restored and the next property is
            // tried.
            if (property.AsString() == changed) {
                return true;
            }
            property.SetAsString(old);
        }
    }
    // Lists and referential sub-objects are left out of the search, so the change lands in a part
    // that is the row's own. False means that no value could be changed anywhere in it.
    for (int i = 0; i < row.GetSubObjectCount(); ++i) {
        TBasicDataObject& part = *row.GetSubObject(i);
        if (!part.IsObjectList() && !part.IsReferential() && ChangeAValue(part)) {
            return true;
        }
    }
    return false;
}

// The place of an object of the tree.
TPath DocumentPath(const TBasicDataObject& root, const TBasicDataObject& object)
{
    // The reverse of At: climbs from the object to the root by its owners and puts each place in
    // front of those found so far. The object must lie in the root's tree, for the climb ends
    // nowhere else. The root itself gives an empty path.
    TPath path;
    for (const TBasicDataObject* at = &object; at != &root; at = at->GetOwner()) {
        const TBasicDataObject& owner = *at->GetOwner();
        for (int i = 0; i < owner.GetSubObjectCount(); ++i) {
            if (owner.GetSubObject(i) == at) {
                path.insert(path.begin(), i);
            }
        }
    }
    return path;
}

// Tells the cases apart in a failure message. Path {3, 0} with type 12 and an update reads "type
// 12 at /3/0, update".
std::string CaseName(const TRowCase& c)
{
    static constexpr const char* Writes[] = {"insert into the owner", "update", "delete"};
    std::string path;
    for (const int index : c.path) {
        path += "/" + std::to_string(index);
    }
    return "type " + std::to_string(c.type) + " at " + path + ", " + Writes[static_cast<int>(c.write)];
}

// Adds a second user to the administrator session of the base fixture, so that the same write can
// be tried by both, and keeps the counter from which the documents of a test are numbered.
class OwnedRows : public GxObjectFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, because Sql and LogIn below are its own and work on what it has set
        // up.
        GxObjectFixture::SetUp();
        Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, "
            "actions) "
            "VALUES ('editor', '" +
            Velmoserver::HashPassword("editorPass1", 1000) + "', 'Editor', 2, 'EDT', 1, 63, 2)");
        FEditor = LogIn("editor", "editorPass1");
        // With an empty session the requests would be refused for the wrong reason. A fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_FALSE(FEditor.empty());
    }

    // One counter serves all prefixes, so a number does not come back within a test: the first
    // stored invoice is FV/1 and its receipt KP/2. A repeated number could be refused as a
    // duplicate and hide the reply under test.
    std::string NextNumber(const std::string& prefix) { return prefix + "/" + std::to_string(++FCount); }

    // The session is a parameter, so one row can be sent as either user. The object is left
    // untouched; a caller that needs the server's values reads them from the reply.
    std::vector<std::string> Write(Protocol::TAction action, const TBasicDataObject& object,
                                   const std::string& session) const
    {
        return Request(ServerTest::ActionForm(action) + "&sessionid=" + session + "&objecttype=" +
                       std::to_string(object.GetTypeId()) + "&objectxml=" + XmlField(object));
    }

    // Every row of the tables of the types, read on one connection.
    std::vector<std::string> StoredRows(const std::set<std::uint32_t>& types) const
    {
        std::vector<std::string> rows;
        sqlite3* connection = nullptr;
        // A connection apart from the server's sees what has been committed, so the dump shows the
        // effect of a write and not merely what the reply claims.
        EXPECT_EQ(sqlite3_open(Database().c_str(), &connection), SQLITE_OK);
        for (const Kvschema::TTypeTable& table : Gxserverdatabase::BusinessTypeTables()) {
            if (!types.contains(table.TypeId)) {
                continue;
            }
            sqlite3_stmt* statement = nullptr;
            EXPECT_EQ(sqlite3_prepare_v2(connection, ("SELECT * FROM " + std::string(table.Table)).c_str(),
                                         -1, &statement, nullptr),
                      SQLITE_OK);
            // The expectation above does not stop the function, so a statement that could not be
            // prepared is still null here. The loop is then skipped, and finalizing a null
            // statement does nothing.
            while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
                // The table's name leads the text, so that rows with equal values in two tables
                // stay different in the dump.
                std::string row(table.Table);
                for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                    // SQLite returns a null pointer for an SQL NULL, from which no std::string may
                    // be built.
                    const unsigned char* text = sqlite3_column_text(statement, i);
                    row +=
                        "|" + (text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : "NULL");
                }
                rows.push_back(std::move(row));
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(connection);
        // Changed relies on this order. Sorting also makes the dump independent of the order in
        // which the tables return their rows.
        std::ranges::sort(rows);
        return rows;
    }

    // The stored document as a client loads it; null when it does not load.
    std::unique_ptr<TBasicDataObject> Loaded(const TBasicDataObject& stored) const
    {
        // Loading always goes by the administrator's session, whichever user then makes the write,
        // so the editor's rights have no part in what tree a case starts from.
        std::unique_ptr<TBasicDataObject> loaded = Datacore::CreateDataObject(stored.GetTypeId(), false);
        const std::vector<std::string> reply =
            Request(ServerTest::ActionForm(Protocol::ActionLoadObject) + "&sessionid=" + FSessionId +
                    "&objecttype=" + std::to_string(stored.GetTypeId()) +
                    "&id=" + std::to_string(stored.GetId()) + "&mode=0");
        return ReadReply(reply, *loaded) ? std::move(loaded) : nullptr;
    }

    // The write of the case by the session on a freshly stored document: its reply.
    std::vector<std::string> RunCase(TBasicDataObject& row, const TRowCase& c, const std::string& session)
    {
        switch (c.write) {
        case TWrite::Insert: {
            // The cast is unchecked. It holds because CollectCases makes insert cases for object
            // lists alone.
            auto& list = static_cast<TBasicObjectList&>(row);
            std::unique_ptr<TBasicDataObject> member = Datacore::CreateDataObject(list.GetTypeId(), false);
            // The member is sent outside its list, so this column is what ties it to its owner.
            // Without it the server would get a row that names no document.
            member->FindProperty(list.GetLinkColumn())->SetAsString(std::to_string(list.GetOwner()->GetId()));
            // Zero means that the list has no such column. Where there is one, the owner is named
            // by type as well as by id.
            if (list.GetParentTypeColumn() != 0) {
                member->FindProperty(list.GetParentTypeColumn())
                    ->SetAsString(std::to_string(list.GetOwner()->GetTypeId()));
            }
            // A listed document is expected to be served, so it needs a kind and a number nobody
            // has used. With a blank number it could be refused for that instead.
            if (auto* document = dynamic_cast<Gxdataspace::TBasicDocument*>(member.get())) {
                document->Header<"serial_no">().SetValue(NextNumber("KP"));
                document->Header<"document_type">().SetValue(11);
            }
            return Write(Protocol::ActionInsertObject, *member, session);
        }
        case TWrite::Update:
            // A row of links alone (an invoice's second data level) goes as it is: its lists come along.
            ChangeAValue(row);
            return Write(Protocol::ActionUpdateObject, row, session);
        case TWrite::Delete:
            return Delete(row.GetTypeId(), row.GetId(), session);
        }
        // Reached by no value of the enumeration. An empty reply is neither served nor an expected
        // refusal, so it would fail the case.
        return {};
    }

    // Each row of the document's tree, by each sender: refused and nothing stored, but the payment
    // documents the document lists, which are served. A refusal leaves the document as it was for
    // the next case; a served write has it stored afresh.
    void CheckEveryRow(const std::function<std::unique_ptr<TBasicDataObject>()>& store,
                       const std::string& name, std::uint32_t ksefStatus = 0)
    {
        std::unique_ptr<TBasicDataObject> stored;
        const auto storeAfresh = [&] {
            stored = store();
            // The status is put straight into the table after the save, and again for each new
            // document. Zero leaves what the save wrote. Any other value needs an invoice, since
            // the cast throws for other documents.
            if (ksefStatus != 0) {
                Sql("UPDATE tb_basicinvoicedata SET ksef_status = " + std::to_string(ksefStatus) +
                    " WHERE id = " +
                    std::to_string(
                        dynamic_cast<Gxdataspace::TBasicInvoice&>(*stored).GetBasicInvoiceData()->GetId()));
            }
        };
        storeAfresh();
        // This one load fixes the list of cases for the whole run and is kept to its end, because
        // the cases point at documents inside it.
        const std::unique_ptr<TBasicDataObject> sample = Loaded(*stored);
        ASSERT_NE(sample, nullptr);
        std::vector<TRowCase> cases;
        TPath path;
        CollectCases(*sample, path, *sample, cases);
        // With no cases the loops below would pass without having checked anything.
        ASSERT_FALSE(cases.empty());
        // The dumps cover the tables of the document and of all types met in its tree, so a change
        // in a neighbouring row is noticed too.
        std::set<std::uint32_t> types{sample->GetTypeId()};
        for (const TRowCase& c : cases) {
            types.insert(c.type);
        }
        for (const TRowCase& c : cases) {
            for (const std::string& session : {FEditor, FSessionId}) {
                SCOPED_TRACE(name + ", " + CaseName(c) +
                             (session == FEditor ? ", editor" : ", administrator"));
                // Each attempt gets a new load, as RunCase alters the row it sends and that change
                // must not carry over to the next.
                const std::unique_ptr<TBasicDataObject> tree = Loaded(*stored);
                TBasicDataObject* row = tree != nullptr ? At(*tree, c.path) : nullptr;
                if (row == nullptr) {
                    ADD_FAILURE() << "an earlier write broke the stored document";
                    storeAfresh();
                    continue;
                }
                // The name comes from the current tree, since a document stored afresh has a new
                // number: the sample may say FV/1 while a first served insert has used KP/3 and
                // the invoice is now FV/4. The row was found above, so the documents on the way to
                // it exist as well.
                const std::string document = c.document != nullptr
                                                 ? NameOf(*At(*tree, DocumentPath(*sample, *c.document)))
                                                 : std::string();
                const std::vector<std::string> before = StoredRows(types);
                const std::vector<std::string> reply = RunCase(*row, c, session);
                // A served write must also show in the tables. It leaves the document changed, so
                // the next attempt starts from a new one.
                if (c.document == nullptr) {
                    EXPECT_TRUE(IsServed(reply)) << ::testing::PrintToString(reply);
                    EXPECT_FALSE(Changed(before, StoredRows(types)).empty()) << "the write was stored";
                    storeAfresh();
                } else {
                    EXPECT_EQ(reply, Owned(document));
                    const std::vector<std::string> changed = Changed(before, StoredRows(types));
                    EXPECT_EQ(changed, std::vector<std::string>{}) << "a refusal stores nothing";
                    // Even after a failed expectation the later cases get an intact document, so
                    // one fault is not reported again by each of them.
                    if (!changed.empty()) {
                        storeAfresh();
                    }
                }
            }
        }
    }

    std::unique_ptr<Gxdataspace::TRegularInvoice> StoredInvoice()
    {
        auto invoice = std::make_unique<Gxdataspace::TRegularInvoice>();
        invoice->Header<"serial_no">().SetValue(NextNumber("FV"));
        invoice->Header<"document_type">().SetValue(1);
        invoice->GetPurchaser()->Prop<"name">().SetValue("Zakład Szklarski „Wąż”");
        invoice->GetSeller()->Prop<"name">().SetValue("Hurtownia Żuraw");
        // One member in each of these lists lets CollectCases make update and delete cases for it.
        // An empty list would give an insert alone.
        auto& row = dynamic_cast<Gxdataspace::TRegInvoiceRecordBase&>(*invoice->GetRecords()->AddNew());
        row.SetInserted(true);
        row.GetProduct()->Prop<"name">().SetValue("Kawa ziarnista");
        row.SetQuantity(2.0);
        Gxdataspace::TPayment& payment = *invoice->GetPayments()->AddNew();
        payment.SetInserted(true);
        payment.Prop<"amount">().SetAsString("10.00");
        auto& receipt = dynamic_cast<Gxdataspace::TPaymentReceipt&>(*invoice->GetPaymentReceipts()->AddNew());
        receipt.SetInserted(true);
        receipt.Header<"document_type">().SetValue(11);
        receipt.Header<"serial_no">().SetValue(NextNumber("KP"));
        // Google Test's fatal assertions need a function that returns void, so this one merely
        // records the failure. CheckEveryRow stops later, when the document does not load.
        EXPECT_TRUE(Store(*invoice));
        return invoice;
    }

    std::string FEditor;
    int FCount = 0;
};

TEST_F(OwnedRows, EveryRowOfAnInvoiceAcceptedByKsefOrNotIsWrittenOnlyWithIt)
{
    // The same replies are expected for both statuses, so the refusal must not depend on what KSeF
    // has answered.
    for (const std::uint32_t status : {4u, 0u}) {
        CheckEveryRow([this] { return StoredInvoice(); }, "invoice of KSeF status " + std::to_string(status),
                      status);
    }
}

TEST_F(OwnedRows, EveryRowOfAWzAnOrderAndACorrectionIsWrittenOnlyWithIt)
{
    CheckEveryRow(
        [this] {
            auto note = std::make_unique<Gxdataspace::TGoodsDispatchedNote>();
            note->Header<"serial_no">().SetValue(NextNumber("WZ"));
            note->Header<"document_type">().SetValue(Gxdataspace::TGoodsDispatchedNote::Kind);
            // The record stays blank. It is there so that the note has a row to update and delete,
            // and ChangeAValue finds something in it to alter.
            note->GetNoteRecords()->AddNew()->SetInserted(true);
            EXPECT_TRUE(Store(*note));
            return note;
        },
        "WZ");
    CheckEveryRow(
        [this] {
            auto order = std::make_unique<Gxdataspace::TOrder>();
            order->Header<"serial_no">().SetValue(NextNumber("ZAM"));
            order->Header<"document_type">().SetValue(Gxdataspace::TOrder::Kind);
            order->GetItems()->AddNew()->SetInserted(true);
            EXPECT_TRUE(Store(*order));
            return order;
        },
        "order");
    CheckEveryRow(
        [this] {
            auto correction = std::make_unique<Gxdataspace::TCrtInvoice>();
            correction->Header<"serial_no">().SetValue(NextNumber("KOR"));
            correction->Header<"document_type">().SetValue(Gxdataspace::TCrtInvoice::Kind);
            correction->GetRecords()->AddNew()->SetInserted(true);
            EXPECT_TRUE(Store(*correction));
            return correction;
        },
        "correcting invoice");
}

// A row that would leave a document's tree, or join one, by its own save: the KP an invoice lists
// stays with it, and no dictionary row slips into a document.
TEST_F(OwnedRows, ARowMovedIntoOrOutOfADocumentIsRefused)
{
    // Two invoices are needed for a move from one to the other. Each temporary lives until its
    // load has finished, so its id can still be read.
    const std::unique_ptr<TBasicDataObject> a = Loaded(*StoredInvoice());
    const std::unique_ptr<TBasicDataObject> b = Loaded(*StoredInvoice());
    ASSERT_TRUE(a != nullptr && b != nullptr);
    const auto& invoiceA = dynamic_cast<const Gxdataspace::TRegularInvoice&>(*a);
    const auto& invoiceB = dynamic_cast<const Gxdataspace::TRegularInvoice&>(*b);
    Gxdataspace::TCustomer customer;
    customer.Prop<"name">().SetValue("Piekarnia Łan");
    customer.GetBankAccounts()->AddNew()->SetInserted(true);
    ASSERT_TRUE(Store(customer));
    // The reference leads into the customer's own list, so the customer has to stay alive until
    // the moves are built.
    const TBasicDataObject& account = *customer.GetBankAccounts()->GetItem(0);
    Gxdataspace::TPaymentReceipt loose;
    loose.Header<"document_type">().SetValue(11);
    loose.Header<"serial_no">().SetValue(NextNumber("KP"));
    ASSERT_TRUE(Store(loose));

    const auto kpOf = [](const TBasicDataObject& invoice) {
        return std::unique_ptr<TBasicDataObject>(dynamic_cast<const Gxdataspace::TRegularInvoice&>(invoice)
                                                     .GetPaymentReceipts()
                                                     ->GetItem(0)
                                                     ->CreateSameType());
    };
    // A receipt is tied to the invoice's basic data row and not to the invoice, so these are the
    // ids that go into its link column.
    const std::string dataA = std::to_string(invoiceA.GetBasicInvoiceData()->GetId());
    const std::string dataB = std::to_string(invoiceB.GetBasicInvoiceData()->GetId());
    // The document is the one the refusal must name: the one the row would leave or, if it belongs
    // to none, the one it would join. Moving a receipt from the first invoice to the second
    // therefore names the first.
    struct TMove
    {
        const char* name;
        std::unique_ptr<TBasicDataObject> row;
        std::uint32_t column;
        std::string owner;
        const TBasicDataObject& document;
    };
    TMove moves[] = {
        {"a KP moved to another invoice", kpOf(*a), 842, dataB, *a},
        {"a KP taken out of its invoice", kpOf(*a), 842, "0", *a},
        {"a KP of no invoice attached to one", loose.CreateSameType(), 842, dataA, *a},
        {"a dictionary customer's bank account moved into a buyer's copy", account.CreateSameType(),
         customer.GetBankAccounts()->GetLinkColumn(), std::to_string(invoiceB.GetPurchaser()->GetId()), *b},
    };
    for (TMove& move : moves) {
        SCOPED_TRACE(move.name);
        std::set<std::uint32_t> types;
        // A move concerns two owners that may lie in different tables, so the dump takes in all
        // business types.
        for (const Kvschema::TTypeTable& table : Gxserverdatabase::BusinessTypeTables()) {
            types.insert(table.TypeId);
        }
        const std::vector<std::string> before = StoredRows(types);
        move.row->FindProperty(move.column)->SetAsString(move.owner);
        for (const std::string& session : {FEditor, FSessionId}) {
            EXPECT_EQ(Write(Protocol::ActionUpdateObject, *move.row, session), Owned(NameOf(move.document)));
        }
        EXPECT_EQ(Changed(before, StoredRows(types)), std::vector<std::string>{});
    }
}

TEST_F(OwnedRows, TheDictionariesCustomersAndProductsStayWritable)
{
    for (const std::string& session : {FEditor, FSessionId}) {
        SCOPED_TRACE(session == FEditor ? "editor" : "administrator");
        // A document's copies of them do not tie the dictionary's rows.
        StoredInvoice();
        Gxdataspace::TCustomer customer;
        customer.Prop<"name">().SetValue("Piekarnia Łan");
        Gxdataspace::TProduct product;
        product.Prop<"name">().SetValue("Chleb żytni");
        for (TBasicDataObject* row :
             {static_cast<TBasicDataObject*>(&customer), static_cast<TBasicDataObject*>(&product)}) {
            // The reply is read back into the row, which gives it the id that the update, the
            // query and the delete below depend on.
            ASSERT_TRUE(ReadReply(Write(Protocol::ActionInsertObject, *row, session), *row));
            // The query below reads the name column, so this works as long as the first property
            // of both types is the one stored there.
            row->FindProperty(row->GetProperty(0)->GetColumnId())->SetAsString("Nowa nazwa");
            EXPECT_TRUE(IsServed(Write(Protocol::ActionUpdateObject, *row, session)));
            EXPECT_EQ(Value("SELECT name FROM " +
                            std::string(row == &customer ? "tb_customers" : "tb_products") +
                            " WHERE id = " + std::to_string(row->GetId())),
                      "Nowa nazwa");
            EXPECT_EQ(Delete(row->GetTypeId(), row->GetId(), session), (std::vector<std::string>{"OK"}));
        }
    }
}

} // namespace
