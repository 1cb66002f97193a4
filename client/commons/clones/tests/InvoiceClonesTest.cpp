// Clones and duplicates of saved invoices over a real business server on 127.0.0.1: what each
// copy keeps and renews, what it leaves behind, and the package a clone with slips saves.
#include "client/commons/clones/InvoiceClones.h"

#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/business/GxClientFixture.h"
#include "testsupport/client/KsefStatusSeed.h"
#include "testsupport/client/RecordingEditor.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;

// Holds what the clone calls share: client settings, which count as manual numbering until a test
// changes them, and an editor that records the mode of each opening and hands the edited object to
// the inspect hook instead of showing a window.
class InvoiceClonesOverKvserver : public ServerTest::GxClientFixture
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }

    // Stores an invoice in which everything a copy may keep or renew is filled: number, issue
    // date, KSeF number and the payment information flag. An empty field on a copy was therefore
    // cleared by the copying.
    std::uint32_t SaveSource()
    {
        TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue("FV/4/2026");
        invoice.Header<"document_type">().SetValue(1u);
        invoice.Header<"date_of_issue">().SetValue(45000.0);
        invoice.GetBasicInvoiceData()->Prop<"ksef_no">().SetValue("1234567890-20260101-ABCDEF-12");
        invoice.GetBasicInvoiceData()->Prop<"store_payment_information">().SetValue(true);
        // A KSeF number comes with KSeF's acceptance.
        return ClientTest::SaveWithKsefStatus(invoice, Protocol::TKsefStatus::Accepted);
    }

    Companysettings::TMySettings settings;
    CommonsTest::TRecordingEditor editor;
    // The clone is dated by the client and the day expected read after it: one day (the server,
    // in this process, dates by it too).
    TestSupport::TFixedToday fixedToday;
};

// Both choices run against the same saved invoice, and the copy is read inside the hook because
// the function owns it and frees it on return.
TEST_F(InvoiceClonesOverKvserver, DuplicateKeepsTheNumberAndCloneRenewsIt)
{
    const std::uint32_t id = SaveSource();
    ASSERT_GT(id, 0u);
    struct TCase
    {
        bool duplicate;
        std::string number;
        bool marked;
        bool storesPayments;
    };
    // The two rows are opposites: the duplicate keeps FV/4/2026, is marked and does not store
    // payment information; the clone has no number, is unmarked and keeps the source's true flag.
    for (const TCase& c : {TCase{true, "FV/4/2026", true, false}, TCase{false, "", false, true}}) {
        // The starting values are ones the checks must reject: a text that is no expected number
        // and the negation of each expected flag. If the hook never ran, the test would fail
        // instead of passing on defaults.
        std::string number = "(not edited)";
        bool marked = !c.marked;
        bool stores = !c.storesPayments;
        double issued = 0;
        std::string ksef = "(not edited)";
        // The hook refers to locals of this turn of the loop, so it is assigned anew on each turn
        // and must not run after the turn ends.
        editor.inspect = [&](Datacore::TBasicDataObject& object) {
            auto& copy = dynamic_cast<TRegularInvoice&>(object);
            // Id 0 shows that the copy is a new document and did not keep the source's id, which
            // would make a save hit the source.
            EXPECT_EQ(copy.GetId(), 0u);
            number = copy.Header<"serial_no">().GetValue();
            marked = copy.Header<"duplicate">().GetValue();
            stores = copy.GetBasicInvoiceData()->Prop<"store_payment_information">().GetValue();
            issued = copy.Header<"date_of_issue">().GetValue();
            ksef = copy.GetBasicInvoiceData()->Prop<"ksef_no">().GetValue();
        };
        // Starts at 0 so that the 1 expected below can only have been written by the call.
        TDocumentType kind = 0;
        EXPECT_EQ(
            Clientcommons::CloneInvoice(TRegularInvoice::TypeId, id, kind, {c.duplicate, false, {}},
                                        {settings, editor, ConnectionTest::Seed().Store(), {}, nullptr, 0}),
            0u);
        EXPECT_EQ(kind, 1u);
        EXPECT_EQ(number, c.number) << c.duplicate;
        EXPECT_EQ(marked, c.marked) << c.duplicate;
        EXPECT_EQ(stores, c.storesPayments) << c.duplicate;
        // A duplicate repeats the original's issue date and KSeF number. A clone is a new
        // document: it has no KSeF number and is dated today, with floor dropping the time of day
        // so that two moments of one day compare equal.
        if (c.duplicate) {
            EXPECT_EQ(issued, 45000.0);
            EXPECT_FALSE(ksef.empty());
        } else {
            EXPECT_EQ(std::floor(issued), std::floor(Velmocommons::Now()));
            EXPECT_TRUE(ksef.empty());
        }
    }
    // One opening per choice; the count is asserted first because the next line reads the second
    // element.
    ASSERT_EQ(editor.modes.size(), 2u);
    EXPECT_EQ(editor.modes[1], Clientcommons::TEditMode::EditNew);
}

// The source gets a cash receipt of its own, so an empty list on the clone means that the receipt
// was left out and not that there was none to copy.
TEST_F(InvoiceClonesOverKvserver, CopiesLeaveThePaymentDocumentsBehind)
{
    TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FV/5/2026");
    invoice.Header<"document_type">().SetValue(1u);
    auto* receipt = dynamic_cast<TPaymentReceipt*>(invoice.GetPaymentReceipts()->AddNew());
    ASSERT_NE(receipt, nullptr);
    receipt->Header<"document_type">().SetValue(11u);
    receipt->Header<"serial_no">().SetValue("KP/1/2026");
    receipt->SetInserted(true);
    const std::uint32_t id = ConnectionTest::Seed().Save(invoice);
    // No list has -1 items, so an edit that never happened is told apart from an empty list.
    int receipts = -1;
    editor.inspect = [&receipts](Datacore::TBasicDataObject& object) {
        receipts = dynamic_cast<TRegularInvoice&>(object).GetPaymentReceipts()->GetItemCount();
    };
    TDocumentType kind = 0;
    // The empty choice takes the defaults: a clone, not a duplicate, and without payment
    // documents.
    Clientcommons::CloneInvoice(TRegularInvoice::TypeId, id, kind, {},
                                {settings, editor, ConnectionTest::Seed().Store(), {}, nullptr, 0});
    EXPECT_EQ(receipts, 0);
    // The source's id is valid here, so the 0 comes from the shifted type id, which names no
    // invoice class.
    EXPECT_EQ(Clientcommons::CloneInvoice(TRegularInvoice::TypeId + 1000, id, kind, {},
                                          {settings, editor, ConnectionTest::Seed().Store(), {}, nullptr, 0}),
              0u);
}

class CloneWithSlipsOverKvserver : public InvoiceClonesOverKvserver
{
protected:
    // A VAT invoice paid by two KP whose numbers no template makes.
    std::uint32_t SaveSourceWithSlips()
    {
        TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue("FV/6/2026");
        invoice.Header<"document_type">().SetValue(1u);
        // Two slips are needed to see consecutive numbering, and a number copied from the source
        // would show up as KP-A or KP-B.
        for (const char* number : {"KP-A", "KP-B"}) {
            auto* receipt = dynamic_cast<TPaymentReceipt*>(invoice.GetPaymentReceipts()->AddNew());
            receipt->Header<"document_type">().SetValue(11u);
            receipt->Header<"serial_no">().SetValue(number);
            receipt->SetInserted(true);
        }
        return ConnectionTest::Seed().Save(invoice);
    }

    // Automatic numbering has to be switched on twice: in the database for the server, which gives
    // the numbers, and in the client settings, which the clone function consults before it asks or
    // saves. Both tests call it after saving the source, whose numbers are set by hand.
    void NumberAutomatically()
    {
        Sql("UPDATE tb_settings SET global_settings = '[SERIALS]\r\nSerialNoMode=2\r\n'");
        settings.SeqNoMode = 2;
    }

    // The count stays text, as the query returns it; the test compares it only with an earlier
    // count.
    std::string InvoiceCount() const { return Rows("SELECT COUNT(*) FROM tb_regularinvoices")[0]; }
};

TEST_F(CloneWithSlipsOverKvserver, ThePackageIsSavedWithDistinctConsecutiveSlipNumbers)
{
    const std::uint32_t source = SaveSourceWithSlips();
    ASSERT_GT(source, 0u);
    NumberAutomatically();
    int questions = 0;
    TDocumentType kind = 0;
    // The callback counts and consents at once: the first call raises questions to 1, and 1 > 0 is
    // true.
    const std::uint32_t id = Clientcommons::CloneInvoice(
        TRegularInvoice::TypeId, source, kind, {false, true, [&questions] { return ++questions > 0; }},
        {settings, editor, ConnectionTest::Seed().Store(), {}, nullptr, 0});
    ASSERT_GT(id, 0u);
    EXPECT_NE(id, source);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(kind, 1u);
    ASSERT_EQ(editor.modes.size(), 1u);
    EXPECT_EQ(editor.modes[0], Clientcommons::TEditMode::LoadSaved) << "the window opens the saved package";

    // Read back from the server into a fresh object, so the checks below see what was stored and
    // not what the window held.
    TRegularInvoice clone;
    clone.SetId(id);
    ConnectionTest::Seed().Load(clone);
    const std::string number = clone.Header<"serial_no">().GetValue();
    // Asserted before the cut below: substr(4) drops exactly the four characters FV/1, and what
    // follows is the part the slips must share. With FV/1/2026 the suffix is /2026 and the slips
    // are KP/1/2026 and KP/2/2026.
    ASSERT_TRUE(number.starts_with("FV/1")) << number;
    const std::string suffix = number.substr(4);
    std::vector<std::string> slips;
    for (int i = 0; i < clone.GetPaymentReceipts()->GetItemCount(); ++i) {
        slips.push_back(dynamic_cast<TPaymentReceipt*>(clone.GetPaymentReceipts()->GetItem(i))
                            ->Header<"serial_no">()
                            .GetValue());
    }
    // Comparing whole vectors checks the count and the order of the slips along with their
    // numbers.
    EXPECT_EQ(slips, (std::vector<std::string>{"KP/1" + suffix, "KP/2" + suffix}));
}

// The two refusals run in this order because the settings start out manual and are switched
// between the calls. The question counter runs on: 0 after the first call, 1 after the second.
TEST_F(CloneWithSlipsOverKvserver, RefusedWithoutAutomaticNumberingOrWhenTheUserSaysNo)
{
    const std::uint32_t source = SaveSourceWithSlips();
    ASSERT_GT(source, 0u);
    // Counted after the source is saved, so the source is part of both counts and any difference
    // would be a stored clone.
    const std::string before = InvoiceCount();
    TDocumentType kind = 0;
    int questions = 0;
    // Builds a confirmation with a fixed answer. The answer is captured by value because the
    // parameter is gone once the outer call returns; the counter is captured by reference so that
    // both confirmations share it.
    const auto ask = [&questions](bool answer) {
        return [&questions, answer] {
            ++questions;
            return answer;
        };
    };
    // The user would agree here, so only the numbering mode can be the cause of the refusal.
    EXPECT_EQ(Clientcommons::CloneInvoice(TRegularInvoice::TypeId, source, kind, {false, true, ask(true)},
                                          {settings, editor, ConnectionTest::Seed().Store(), {}, nullptr, 0}),
              0u);
    EXPECT_EQ(questions, 0) << "manual numbering refuses before asking";
    NumberAutomatically();
    EXPECT_EQ(Clientcommons::CloneInvoice(TRegularInvoice::TypeId, source, kind, {false, true, ask(false)},
                                          {settings, editor, ConnectionTest::Seed().Store(), {}, nullptr, 0}),
              0u);
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(editor.modes.empty());
    // A package is stored before its window opens, so the absence of a window alone would not
    // prove that nothing was saved; the unchanged count does.
    EXPECT_EQ(InvoiceCount(), before);
}

} // namespace
