/*
 * Exercises extended action 13 through requests to the test server and checks both the reply and
 * what the tables then hold. AddNote builds an accounting note and hands it to Save, PayFully
 * posts the batch, and NoteState or AllPayments reads the outcome back with plain SQL. The failure
 * tests put a good document ahead of the bad one, so that an unchanged first document shows the
 * batch was undone. Several tests read tb_payments without a condition, so they need a database
 * with no payments left by another test.
 */
#include "server/framework/sessions/PasswordHash.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/accounting/AccountingNoteRecordsList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/text/StrConv.h"
#include "testsupport/business/GxServerSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ServerTest;

const std::vector<std::string> Ok{"OK"};
const std::vector<std::string> InvalidPaidDocumentsRequest{"FAIL", "7", "Invalid request."};

// GoogleTest builds a new fixture object for each test, so the document numbers start again at
// DOC/1 every time.
class FullyPaidDocuments : public GxServerFixture
{
protected:
    // Saves the document with action 4 under a number of its own (saving refuses a document
    // without one); its header id.
    std::string Save(Gxdataspace::TBasicDocument& document)
    {
        // The counter rises before it is used, so two documents saved in one test never share a
        // number.
        document.GetBasicDocumentData()->Prop<"serial_no">().SetValue("DOC/" + std::to_string(++FNumber));
        std::string xml;
        document.WriteXml(xml, true, false);
        const std::vector<std::string> reply =
            Request(ActionForm(Protocol::ActionInsertObject) + "&sessionid=" + FSessionId +
                    "&objecttype=" + std::to_string(document.GetTypeId()) +
                    "&objectxml=" + Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode(xml)));
        // A failed reply carries its text in the third element, as in FAIL, 7, "Invalid request.";
        // the size check keeps a shorter reply from being read past its end.
        EXPECT_FALSE(reply.empty() || reply.front() == "FAIL") << (reply.size() > 2 ? reply[2] : "no reply");
        // The id is the highest in the notes' table whatever kind was saved, so it belongs to the
        // document only when that is a note. The invoice test drops this value and asks its own
        // table.
        return Rows("SELECT MAX(id) FROM tb_accountingnotes").at(0);
    }

    // An accounting note with one row of that debit and payments of those amounts; its id.
    std::string AddNote(bool storesPayments, const std::string& debit,
                        const std::vector<std::string>& payments = {})
    {
        Gxdataspace::TAccountingNote note;
        // The same code 17 goes into the "documenttype" list when the tests pay a note.
        note.GetBasicDocumentData()->Prop<"document_type">().SetValue(17);
        note.GetAccountingNoteData()->Prop<"store_payment_information">().SetValue(storesPayments);
        // An empty debit leaves the note without rows, which gives a note with nothing due.
        if (!debit.empty()) {
            auto& record = *note.GetRecords()->AddNew();
            record.Prop<"debit">().SetAsString(debit);
            record.SetInserted(true);
        }
        for (const std::string& amount : payments) {
            auto& payment = *note.GetPayments()->AddNew();
            payment.Prop<"amount">().SetAsString(amount);
            payment.SetInserted(true);
        }
        return Save(note);
    }

    // The note's flag and its payments' amounts, in order.
    std::vector<std::string> NoteState(const std::string& id)
    {
        std::vector<std::string> state =
            Rows("SELECT d.store_payment_information FROM tb_accountingnotes n JOIN tb_accountingnotedata d "
                 "ON d.id = n.accounting_note_data WHERE n.id = " +
                 id);
        // A payment's document_id holds the id of the note's data row, not of the note itself, so
        // the join goes through accounting_note_data.
        for (const std::string& amount : Rows("SELECT p.amount FROM tb_payments p JOIN tb_accountingnotes n "
                                              "ON p.document_id = n.accounting_note_data WHERE n.id = " +
                                              id + " ORDER BY p.id")) {
            state.push_back(amount);
        }
        return state;
    }

    std::vector<std::string> PayFully(const std::string& ids, const std::string& kinds)
    {
        return Extended(TExtendedAction::MakeDocumentsFullyPaid, "&id=" + ids + "&documenttype=" + kinds);
    }

    // Whole rows are read, so comparing two results reveals a changed payment as well as an added
    // or removed one.
    std::vector<std::string> AllPayments() { return Rows("SELECT * FROM tb_payments ORDER BY id"); }

    int FNumber = 0;
};

TEST_F(FullyPaidDocuments, EachNoteGetsItsFlagAndAPaymentOfWhatIsDue)
{
    const std::string unflagged = AddNote(false, "100.00");
    const std::string flaggedDue = AddNote(true, "100.00", {"30.00"});
    const std::string settled = AddNote(true, "100.00", {"100.00"});
    const std::string nothingDue = AddNote(false, "");
    const std::string overpaid = AddNote(true, "10.00", {"15.50"});
    // What is due is the debit less the payments: 100 - 30 adds 70, and 10 - 15.5 adds -5.5. The
    // settled note gets no payment because its flag was already set and nothing is due; the empty
    // one lacks the flag and so gets a payment of 0.
    EXPECT_EQ(PayFully(unflagged + ";" + flaggedDue + ";" + settled + ";" + nothingDue + ";" + overpaid,
                       "17;17;17;17;17"),
              Ok);
    EXPECT_EQ(NoteState(unflagged), (std::vector<std::string>{"1", "100.0"}));
    EXPECT_EQ(NoteState(flaggedDue), (std::vector<std::string>{"1", "30.0", "70.0"}));
    EXPECT_EQ(NoteState(settled), (std::vector<std::string>{"1", "100.0"}));
    EXPECT_EQ(NoteState(nothingDue), (std::vector<std::string>{"1", "0.0"}));
    EXPECT_EQ(NoteState(overpaid), (std::vector<std::string>{"1", "15.5", "-5.5"}));
    // A second time nothing is due any more.
    const std::vector<std::string> before = AllPayments();
    // The overpaid note now balances too: 10 - (15.5 - 5.5) = 0, and its flag is set.
    EXPECT_EQ(PayFully(unflagged + ";" + flaggedDue + ";" + overpaid, "17;17;17"), Ok);
    EXPECT_EQ(AllPayments(), before);
}

TEST_F(FullyPaidDocuments, AnInvoiceWithoutItemsGetsItsFlagAndAPaymentOfNothing)
{
    Gxdataspace::TRegularInvoice invoice;
    invoice.GetBasicDocumentData()->Prop<"document_type">().SetValue(1);
    Save(invoice);
    const std::string id = Rows("SELECT MAX(id) FROM tb_regularinvoices").at(0);
    EXPECT_EQ(PayFully(id, "1"), Ok);
    EXPECT_EQ(Rows("SELECT d.store_payment_information FROM tb_regularinvoices i JOIN tb_basicinvoicedata d "
                   "ON d.id = i.basic_invoice_data WHERE i.id = " +
                   id),
              std::vector<std::string>{"1"});
    // The payment row carries 22, not the invoice's own kind 1: it is the code under which
    // payments hang on the invoice data.
    EXPECT_EQ(Rows("SELECT amount, document_type FROM tb_payments"), std::vector<std::string>{"0.0|22"});
}

TEST_F(FullyPaidDocuments, SkippedKindsAndEmptyListsChangeNothing)
{
    const std::string note = AddNote(false, "5.00");
    EXPECT_EQ(PayFully("", ""), Ok);
    EXPECT_EQ(PayFully(note, "11"), Ok);
    EXPECT_EQ(PayFully(note, "23"), Ok);
    EXPECT_EQ(PayFully(note + ";" + note, "0;26"), Ok);
    // A single "0" means the flag is still off and there is no payment row, since NoteState would
    // append the amounts after it.
    EXPECT_EQ(NoteState(note), std::vector<std::string>{"0"});
    // Trailing separators add no position.
    EXPECT_EQ(PayFully(note + ";", "17;"), Ok);
    EXPECT_EQ(NoteState(note), (std::vector<std::string>{"1", "5.0"}));
}

TEST_F(FullyPaidDocuments, ListsOfDifferentLengthsOrMissingFieldsAreInvalid)
{
    const std::string note = AddNote(false, "5.00");
    EXPECT_EQ(PayFully(note + ";7", "17"), InvalidPaidDocumentsRequest);
    EXPECT_EQ(Extended(TExtendedAction::MakeDocumentsFullyPaid, "&id=" + note), InvalidPaidDocumentsRequest);
    EXPECT_EQ(Extended(TExtendedAction::MakeDocumentsFullyPaid, "&documenttype=17"), InvalidPaidDocumentsRequest);
    // The first pair of the uneven lists was valid by itself, yet the note stays untouched.
    EXPECT_EQ(NoteState(note), std::vector<std::string>{"0"});
}

TEST_F(FullyPaidDocuments, AMissingDocumentUndoesTheWholeBatch)
{
    const std::string first = AddNote(false, "5.00");
    const std::string third = AddNote(false, "6.00");
    EXPECT_EQ(PayFully(first + ";999;" + third, "17;17;17"),
              (std::vector<std::string>{"FAIL", "14", "Object does not exist."}));
    EXPECT_EQ(NoteState(first), std::vector<std::string>{"0"});
    EXPECT_EQ(NoteState(third), std::vector<std::string>{"0"});
    EXPECT_EQ(AllPayments(), std::vector<std::string>{});
}

TEST_F(FullyPaidDocuments, ANoteOpenForEditingElsewhereUndoesTheWholeBatch)
{
    const std::string first = AddNote(false, "5.00");
    const std::string edited = AddNote(false, "6.00");
    Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active) VALUES ('editor', '" +
        Velmoserver::HashPassword("editorPass1", 1000) + "', 'Editor', 1, 'ED', 1)");
    const std::string other = LogIn("editor", "editorPass1");
    ASSERT_FALSE(other.empty());
    const std::vector<std::string> load =
        Request(ActionForm(Protocol::ActionLoadObject) + "&sessionid=" + other +
                "&objecttype=72&id=" + edited + "&mode=1");
    // Stops the test here if the load failed, because the note would then not be held by the other
    // session and the expected error 6 would prove nothing.
    ASSERT_FALSE(load.empty() || load.front() == "FAIL");
    EXPECT_EQ(PayFully(first + ";" + edited, "17;17"),
              (std::vector<std::string>{"FAIL", "6", "Object already in use."}));
    EXPECT_EQ(NoteState(first), std::vector<std::string>{"0"});
    EXPECT_EQ(AllPayments(), std::vector<std::string>{});
}

} // namespace
