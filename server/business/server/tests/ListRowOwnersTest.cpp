// The rows of a document's lists are written only through their own document: an update that names
// another document's rows is refused whole, over HTTP against a real database.
#include "testsupport/business/GxObjectRequests.h"

#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/protocol/BusinessErrors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace GxObjectTest;

// The reply each forged update must give, compared as a whole, so both the error code and the
// message text are fixed here.
const std::vector<std::string> ForeignRow =
    Failure(Protocol::Code(Protocol::TBusinessError::GXERROR_FOREIGN_LIST_ROW),
            "The save names a list row that belongs to another object.");

// StoredInvoice builds the documents and saves them through the server, Named plants a foreign row
// in a list, and StoredRows and Quantities read the database directly. The checks therefore rest
// on the tables and not on what the objects in memory say.
class ListRowOwners : public GxObjectFixture
{
protected:
    // A stored invoice of that number with items of those quantities and a payment of that amount.
    std::unique_ptr<Gxdataspace::TRegularInvoice> StoredInvoice(const std::string& number,
                                                                const std::vector<double>& quantities,
                                                                const std::string& payment)
    {
        // The invoice is returned as it stands after the store, and the tests read row ids from
        // it, for example through GetId() of a payment, to find the stored rows again.
        auto invoice = std::make_unique<Gxdataspace::TRegularInvoice>();
        invoice->Header<"serial_no">().SetValue(number);
        for (const double quantity : quantities) {
            auto& item = dynamic_cast<Gxdataspace::TRegInvoiceRecordBase&>(*invoice->GetRecords()->AddNew());
            item.GetProduct()->Prop<"name">().SetValue("Towar");
            item.SetQuantity(quantity);
            // Each new row is flagged before the store. The tests mark their other edits the same
            // way, with SetModified and SetDeleted on the single row.
            item.SetInserted(true);
        }
        Gxdataspace::TPayment& paid = *invoice->GetPayments()->AddNew();
        paid.Prop<"amount">().SetAsString(payment);
        paid.SetInserted(true);
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void. The same holds for Named below.
        EXPECT_TRUE(Store(*invoice));
        return invoice;
    }

    // A copy of the row at the end of the list, as a patched client would name it.
    template <typename TRow>
    static TRow& Named(Datacore::TBasicObjectList& list, const Datacore::TBasicDataObject& row)
    {
        // The row goes through its XML form into a new row of the other list, so the copy carries
        // the identity of the foreign row while it lies in the forged document. A list that makes
        // rows of another type ends the test with std::bad_cast from the reference cast.
        std::string xml;
        row.WriteXml(xml, true, false);
        auto& copy = dynamic_cast<TRow&>(*list.AddNew());
        EXPECT_TRUE(copy.UpdateFromXmlText(xml, false));
        return copy;
    }

    // Every stored row of the documents' items, their quantities, payments and headers.
    std::vector<std::string> StoredRows() const
    {
        // Two snapshots are equal only if no row of the four tables was added, removed or changed.
        // ORDER BY id fixes the order, and the table name in front tells which table differs when
        // a comparison fails.
        std::vector<std::string> rows;
        for (const char* table :
             {"tb_reginvoicerecords", "tb_productquantities", "tb_payments", "tb_basicdocumentdata"}) {
            for (const std::string& row : Rows(std::string("SELECT * FROM ") + table + " ORDER BY id")) {
                rows.push_back(std::string(table) + ": " + row);
            }
        }
        return rows;
    }

    // The quantities of one invoice in the order of its items, each followed by a semicolon: items
    // of 2.0 and 3.0 give "2.0;3.0;". An invoice without items gives an empty text, and the inner
    // join leaves out an item whose quantity row is gone.
    std::string Quantities(const Gxdataspace::TRegularInvoice& invoice) const
    {
        // The quantity is a row of its own in tb_productquantities, which the item names by id in
        // its column quantity. The case that swaps this id below depends on that layout.
        std::string text;
        for (const std::string& row : Rows("SELECT q.value FROM tb_reginvoicerecords r JOIN "
                                           "tb_productquantities q ON q.id = r.quantity "
                                           "WHERE r.invoice = " +
                                           std::to_string(invoice.GetId()) + " ORDER BY r.id")) {
            text += row + ";";
        }
        return text;
    }
};

// Each case loads a fresh copy of invoice a, plants one foreign reference in it and sends it as an
// update of a. The reply must be the refusal, and the tables must stay exactly as they were.
TEST_F(ListRowOwners, AnUpdateNamingAnotherDocumentsRowsIsRefusedAndStoresNothing)
{
    auto a = StoredInvoice("A/1", {1.0}, "10.00");
    auto b = StoredInvoice("B/1", {2.0, 3.0}, "20.00");
    // A note's payments lie in the table of the invoices' payments, told apart by their owner's type:
    // the first note's data has the number of a's invoice data.
    Gxdataspace::TAccountingNote note;
    // The note takes part for its payment only. It is stored after both invoices, and its payment
    // is the foreign row of the fifth case.
    note.Header<"serial_no">().SetValue("N/1");
    note.Header<"document_type">().SetValue(17);
    Gxdataspace::TPayment& notePayment = *note.GetPayments()->AddNew();
    notePayment.Prop<"amount">().SetAsString("30.00");
    notePayment.SetInserted(true);
    ASSERT_TRUE(Store(note));
    // A precondition of the fifth case: the note's payment and invoice a's payments have the same
    // document_id. If the numbers differed, comparing them alone would already tell the owners
    // apart and the case would no longer test the owner's type.
    ASSERT_EQ(Value("SELECT document_id FROM tb_payments WHERE id = " +
                    std::to_string(note.GetPayments()->GetItem(0)->GetId())),
              std::to_string(a->GetBasicInvoiceData()->GetId()));
    // Taken after the last store, since each later comparison expects exactly these rows.
    const std::vector<std::string> before = StoredRows();

    // What the forging functions need besides the forged invoice. It is passed as an argument
    // because lambdas that capture something do not convert to the plain function pointer TForge.
    struct TOthers
    {
        const Gxdataspace::TRegularInvoice& b;
        const Gxdataspace::TAccountingNote& note;
    };
    using TForge = void (*)(Gxdataspace::TRegularInvoice & forged, const TOthers& other);
    struct Case
    {
        const char* name;
        TForge forge;
    };
    // The cases cover changing and deleting for items and for payments, then the two less direct
    // ways to reach a foreign row: an equal owner number of another type, and a link from an own
    // row.
    const Case cases[] = {
        {"another invoice's item changed",
         [](Gxdataspace::TRegularInvoice& forged, const TOthers& other) {
             // The copy gets a new value and the modified flag, so a server that went by the row's
             // id alone would set the first quantity of b from 2.0 to 9.0.
             auto& named = Named<Gxdataspace::TRegInvoiceRecordBase>(*forged.GetRecords(),
                                                                     *other.b.GetRecords()->GetItem(0));
             named.SetQuantity(9.0);
             named.SetModified(true);
         }},
        {"another invoice's item deleted",
         [](Gxdataspace::TRegularInvoice& forged, const TOthers& other) {
             // Only the deleted flag is set here. A deletion carries no new value, so the
             // ownership has to be checked for deletions as well as for changes.
             Named<Gxdataspace::TRegInvoiceRecordBase>(*forged.GetRecords(),
                                                       *other.b.GetRecords()->GetItem(0))
                 .SetDeleted(true);
         }},
        {"another invoice's payment changed",
         [](Gxdataspace::TRegularInvoice& forged, const TOthers& other) {
             auto& named =
                 Named<Gxdataspace::TPayment>(*forged.GetPayments(), *other.b.GetPayments()->GetItem(0));
             named.Prop<"amount">().SetAsString("0.01");
             named.SetModified(true);
         }},
        {"another invoice's payment deleted",
         [](Gxdataspace::TRegularInvoice& forged, const TOthers& other) {
             Named<Gxdataspace::TPayment>(*forged.GetPayments(), *other.b.GetPayments()->GetItem(0))
                 .SetDeleted(true);
         }},
        {"a note's payment under the number of the invoice's data",
         [](Gxdataspace::TRegularInvoice& forged, const TOthers& other) {
             // This payment has the document_id of a's own data, so a check of the number alone
             // would accept it. Only the type of the owner shows that it is the note's.
             auto& named =
                 Named<Gxdataspace::TPayment>(*forged.GetPayments(), *other.note.GetPayments()->GetItem(0));
             named.Prop<"amount">().SetAsString("0.01");
             named.SetModified(true);
         }},
        {"an own item naming another invoice's quantity",
         [](Gxdataspace::TRegularInvoice& forged, const TOthers& other) {
             // The item itself belongs to a. Foreign is only the quantity row it names, one step
             // below the list row, so checking the owner of the items is not enough to find it.
             const std::uint32_t quantity =
                 dynamic_cast<const Gxdataspace::TRegInvoiceRecordBase&>(*other.b.GetRecords()->GetItem(0))
                     .GetQuantityObject()
                     ->GetId();
             auto& own = dynamic_cast<Gxdataspace::TRegInvoiceRecordBase&>(*forged.GetRecords()->GetItem(0));
             // The id is changed in both places that hold it, the quantity object and the link
             // column of the item, so that the two agree in what is sent.
             own.GetQuantityObject()->SetId(quantity);
             own.FindProperty(own.GetQuantityObject()->GetLinkColumn())
                 ->SetAsString(std::to_string(quantity));
             // Set after the id was swapped: 9.0 is now the value for the quantity row of b's
             // first item.
             own.SetQuantity(9.0);
             own.SetModified(true);
         }},
    };
    for (const Case& c : cases) {
        // Names the case in each failure message of this round, since all rounds share the same
        // assertions.
        SCOPED_TRACE(c.name);
        // a as its client holds it, its remarks changed: they must not be stored either.
        std::string xml;
        // Every round starts from the XML of the untouched a, so a foreign row planted by one case
        // cannot cause the refusal of the next.
        a->WriteXml(xml, true, false);
        Gxdataspace::TRegularInvoice forged;
        ASSERT_TRUE(forged.UpdateFromXmlText(xml, false));
        forged.Header<"remarks">().SetValue("changed");
        c.forge(forged, TOthers{*b, note});
        EXPECT_EQ(Update(forged), ForeignRow);
        EXPECT_EQ(StoredRows(), before);
    }
    // The quantities are also spelled out, so the result does not rest on the snapshot alone.
    EXPECT_EQ(Quantities(*b), "2.0;3.0;");
    EXPECT_EQ(Quantities(*a), "1.0;");
}

// The counterpart of the refusals: one update changes, deletes and adds rows of the invoice
// itself, and changes its payment. A check that refused too much would fail here.
TEST_F(ListRowOwners, AnUpdateOfAnInvoicesOwnRowsIsServed)
{
    auto a = StoredInvoice("A/1", {1.0, 4.0}, "10.00");
    auto b = StoredInvoice("B/1", {2.0}, "20.00");
    auto& payment = dynamic_cast<Gxdataspace::TPayment&>(*a->GetPayments()->GetItem(0));
    payment.Prop<"amount">().SetAsString("15.00");
    payment.SetModified(true);
    Datacore::TBasicObjectList& rows = *a->GetRecords();
    auto& changed = dynamic_cast<Gxdataspace::TRegInvoiceRecordBase&>(*rows.GetItem(0));
    changed.SetQuantity(5.0);
    changed.SetModified(true);
    // The deleted item is the one of 4.0, a quantity that no other row of this test has, so the
    // count at the end can look for it by value.
    rows.GetItem(1)->SetDeleted(true);
    auto& added = dynamic_cast<Gxdataspace::TRegInvoiceRecordBase&>(*rows.AddNew());
    added.GetProduct()->Prop<"name">().SetValue("Nowy");
    added.SetQuantity(6.0);
    added.SetInserted(true);

    EXPECT_NE(Update(*a).at(0), "FAIL");
    // From 1.0 and 4.0 the change makes 5.0, the deletion takes 4.0 away and the new item adds 6.0
    // at the end, as it has the highest id.
    EXPECT_EQ(Quantities(*a), "5.0;6.0;");
    EXPECT_EQ(Quantities(*b), "2.0;");
    // The query runs over the payments of both invoices: a's goes from 10.00 to 15.00, and b's
    // stays at 20.
    EXPECT_EQ(Rows("SELECT amount FROM tb_payments ORDER BY id"), (std::vector<std::string>{"15.0", "20.0"}));
    // The deleted row took its quantity with it.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tb_productquantities WHERE value = 4.0"), "0");
}

} // namespace
